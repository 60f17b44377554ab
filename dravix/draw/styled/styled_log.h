// The borehole log in the editor's style (conversion kind 8): the sheet laid
// out from the title cells and the style items, the fixed heading, the title
// block, the column frame and one drawer call per item code in a fixed order.
#pragma once

#include <string>

#include "dravix/draw/sheet_transform.h"
#include "dravix/dxf/entity_writer.h"
#include "dravix/log_tables.h"
#include "platform/fs.h"

namespace dravix {

// The layout values of the title cells and the settings.
struct StyledLogLayout {
  std::string textLayer;  // settings line 17
  std::string lineLayer;  // settings line 18
  double x0 = 0;          // title level: 0.2 - cell 81
  double captionBottom = 0;  // cell 82
  double headerTop = 0;   // cell 85, a negative depth
  double t0 = 0;          // caption row pitch before its 1.2 limit
  double r1 = 0, r2 = 0, r3 = 0;  // caption levels, R3 the highest
  double v1 = 0, v2 = 0, v3 = 0, v4 = 0;  // caption labels, values, rule ends
  double elevation = 0;   // cell 13, or -999.99
  double angle = 0;       // cell 24 in (0.1, 180], else 0
};
StyledLogLayout ComputeStyledLogLayout(const LogTables& tables);

// Settings line 59 as the notes' text height: 1.8 outside 0.9..3.1.
double StyledNoteTextHeight(const std::string& line59);
// The bottom of all columns: the deepest of the notes' need, the section
// depth (the depth line, cell 45) and the drilled length (cell 37, as the
// title block reads it), rounded to a whole metre, plus one.
double StyledDrawingDepth(double notesDepth, double sectionDepth, double cell37);

// The whole ENTITIES section of the drawing.
void WriteStyledLogEntities(plat::fs::FileWriter& out, const LogTables& tables, const SheetTransform& sheet);

}  // namespace dravix
