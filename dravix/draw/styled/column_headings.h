// The column headings of the styled log's header band: each style item's up
// to four heading lines (text, kind of placement, top and bottom header
// positions), legends named by "@<letter>@<count>", and the fixed
// sub-heading of the blow counts per 100 mm.
#pragma once

#include <string>

#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/styled/style_items.h"
#include "dravix/dxf/entity_writer.h"
#include "dravix/log_tables.h"
#include "platform/fs.h"

namespace dravix {

// The heading of one item code: nothing for an item the style does not
// hold. Sets the state's classification-heading flag for the items
// 1031..1036.
EntityHandle DrawColumnHeading(plat::fs::FileWriter& out, const LogTables& tables, const SheetTransform& sheet,
                               StyledLogState& state, int code, EntityHandle handle, const std::string& textLayer,
                               const std::string& lineLayer, int unused);

// The legend letters "ABCDEFGHJKLMN": the legend row of a letter (1..13),
// 0 for any other character.
int LegendRowOfLetter(char letter);

}  // namespace dravix
