// A logarithmic axis of the styled log: its dotted division lines and its
// labels at 1, 2 and 5 times the powers of ten.
#pragma once

#include <string>

#include "dravix/dxf/entity_writer.h"
#include "platform/fs.h"

namespace dravix {

// Dotted vertical lines from topY to bottomY at the values m x 10^j
// (m = 1..subdivisions, 5 when outside 0..9) strictly between the lower and
// upper value, leftX standing for the lower and rightX for the upper value
// (exchanged with the values when upper < lower). Without a range (a value
// below 0.000001, or the two closer than that) nothing is written and the
// handle + 1 comes back.
EntityHandle DrawLogScaleLines(plat::fs::FileWriter& out, EntityHandle handle, const std::string& layer,
                               double leftX, double rightX, double topY, double bottomY, double lower, double upper,
                               int subdivisions);

// Labels of 1, 2 and 5 times the powers of ten strictly between a and b,
// xa standing for a and xb for b; "%.g" below 1, else the whole number.
// TEXT from (x, y1) to (x, y2), centred, width factor 0.8.
EntityHandle DrawLogScaleLabels(plat::fs::FileWriter& out, EntityHandle handle, const std::string& layer, double xa,
                                double xb, double y1, double y2, double a, double b, double height);

}  // namespace dravix
