// The N-value plot of the styled log: one mark per standard penetration test.
#pragma once

#include <string>

#include "dravix/draw/sheet_transform.h"
#include "dravix/dxf/entity_writer.h"
#include "dravix/log_tables.h"
#include "platform/fs.h"

namespace dravix {

// The mark of test row testRow at sheet x and depth, by the graph symbol of
// settings line 57: 0 a circle; 1 a circle for 0 < N <= maximum (or N = 0
// over less than 30 cm), else a 4.0 line to the left above the maximum or to
// the right at N <= 0; 2 as 1 with the circle in the line cases too. All on
// lineLayer; the next free handle.
EntityHandle DrawNValueMark(plat::fs::FileWriter& out, const LogTables& tables, const SheetTransform& sheet,
                            EntityHandle handle, const std::string& textLayer, const std::string& lineLayer, double x,
                            double depth, int testRow, double n, double maximum);

}  // namespace dravix
