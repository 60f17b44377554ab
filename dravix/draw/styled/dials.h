// The title block's three angle dials: the hole angle (a half dial from
// straight down to straight up), the azimuth (a compass) and a third angle
// (a quarter dial from horizontal to vertical), each with its labels, value
// text and an arrow at the value; and the angle and arrow helpers they share.
#pragma once

#include <string>

#include "dravix/draw/sheet_transform.h"
#include "dravix/dxf/entity_writer.h"
#include "platform/fs.h"

namespace dravix {

// Radians in [0, 2 * 3.14159): a negative angle has 360 added once.
double DegreesToRadians(double degrees);
// A shaft 1.16 length long from (x, y) at angle radians and two barbs 2.0
// long from its tip; handle + 3. textLayer is not used.
EntityHandle DrawArrow(plat::fs::FileWriter& out, EntityHandle handle, const std::string& textLayer,
                       const std::string& lineLayer, double x, double y, double angle, double length);

// The cells: x1..x2 before the sheet's ToSheetX, y1 (top) and y2 (bottom) as sheet y;
// value is the title cell's text.
EntityHandle DrawHoleAngleCell(plat::fs::FileWriter& out, const SheetTransform& sheet, EntityHandle handle,
                               const std::string& textLayer, const std::string& lineLayer, double x1, double y1,
                               double x2, double y2, const std::string& value);
EntityHandle DrawAzimuthCell(plat::fs::FileWriter& out, const SheetTransform& sheet, EntityHandle handle,
                             const std::string& textLayer, const std::string& lineLayer, double x1, double y1,
                             double x2, double y2, const std::string& value);
EntityHandle DrawQuarterAngleCell(plat::fs::FileWriter& out, const SheetTransform& sheet, EntityHandle handle,
                                  const std::string& textLayer, const std::string& lineLayer, double x1, double y1,
                                  double x2, double y2, const std::string& value);

}  // namespace dravix
