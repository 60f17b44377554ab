// The geology symbol dispatch: a pattern code to its pattern drawer.
#pragma once

#include <string>

#include "dravix/dxf/patterns/pattern_pen.h"

namespace dravix {

// The code whose pattern a code draws (the geology names' GeologyPatternOf:
// 10010..10070 by tens draw 8100..8700, 10091..10093 9100..9300, 10094
// 6800); every other code draws its own.
int GeologySymbolTarget(int code);
// The drawer of a code (after the alias), or nullptr when it draws nothing.
PatternDrawer FindGeologySymbolDrawer(int code);

// Draws the pattern of code in the box (X1, Y1)-(X2, Y2), drawing units, with
// the fill fraction; a code without a pattern writes nothing and returns the
// handle unchanged.
EntityHandle DrawGeologySymbol(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, int code,
                               double x1, double y1, double x2, double y2, double fill);

// The group symbol of codes 10000..10004 over the box of a whole layer group.
EntityHandle DrawGroupSymbol(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, int code,
                             double x1, double y1, double x2, double y2);

}  // namespace dravix
