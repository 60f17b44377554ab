// The pattern drawers of the geology codes built on the shared cores, and the
// drawer that draws nothing. Each has the form of a pattern drawer
// (pattern_pen.h).
#pragma once

#include <string>

#include "dravix/dxf/patterns/pattern_cores.h"
#include "dravix/dxf/patterns/pattern_pen.h"

namespace dravix {

// Circles w/18 on diagonal chains from the top right corner.
EntityHandle DrawPattern1(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                          double y1, double x2, double y2, double fill);

// A drawer of a family of codes: the code, then what a pattern drawer takes.
using CodeDrawer = EntityHandle (*)(int code, plat::fs::FileWriter& out, const std::string& layer,
                                    EntityHandle handle, double x1, double y1, double x2, double y2, double fill);
// The family's drawer bound to one of its codes, as a pattern drawer.
template <CodeDrawer Draw, int Code>
EntityHandle DrawBoundCode(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                           double y1, double x2, double y2, double fill) {
  return Draw(Code, out, layer, handle, x1, y1, x2, y2, fill);
}

// Codes 200, 300, 400, 1400, 3300, 3400, 3500, 3600, 3800, 4400, 4500: the
// circle cores with the code's parameter row.
inline EntityHandle DrawCircleCode(int code, plat::fs::FileWriter& out, const std::string& layer,
                                   EntityHandle handle, double x1, double y1, double x2, double y2, double fill) {
  const CirclePatternRow* row = FindCirclePatternRow(code);
  return row ? DrawCirclePatternRow(out, layer, handle, x1, y1, x2, y2, fill, *row) : handle;
}
template <int Code>
inline constexpr PatternDrawer DrawCirclePattern = DrawBoundCode<DrawCircleCode, Code>;

EntityHandle DrawPattern1100(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill);  // also 8100
EntityHandle DrawPattern2100(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill);
EntityHandle DrawPattern2200(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill);
EntityHandle DrawPattern4100(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill);
EntityHandle DrawPattern5000(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill);  // also 8300
EntityHandle DrawPattern5100(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill);
EntityHandle DrawPattern5200(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill);
EntityHandle DrawPattern5300(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill);
EntityHandle DrawPattern5400(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill);

// The diagonal chain codes 1..8 and 10, 20, 30, 40, 50 (pattern_chain).
EntityHandle DrawChainCode(int code, plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                           double x1, double y1, double x2, double y2, double fill);
template <int Code>
inline constexpr PatternDrawer DrawChainPattern = DrawBoundCode<DrawChainCode, Code>;

// Codes 2300..3100 but 2600: crosses and strokes on the lattice of the crosses.
EntityHandle DrawCrossCode(int code, plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                           double x1, double y1, double x2, double y2, double fill);
template <int Code>
inline constexpr PatternDrawer DrawCrossPattern = DrawBoundCode<DrawCrossCode, Code>;

// Codes drawn from one period of entities: 100, 500..800, 1200, 1300, 1500,
// 1600, 1700, 2600, 4300, 4600, 4700, 4900, 6100..6400, 6800, 8200, 8600,
// 8700, 9300, the ticks of 9200, and our own rock looks 3200, 3700 and
// 6500..6700, 7100 and 7200 (pattern_period_codes).
EntityHandle DrawPeriodCode(int code, plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                            double x1, double y1, double x2, double y2, double fill);
template <int Code>
inline constexpr PatternDrawer DrawRowPattern = DrawBoundCode<DrawPeriodCode, Code>;

// Forked strokes in rows of three (code 900).
EntityHandle DrawPattern900(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                            double y1, double x2, double y2, double fill);
// Brick bond (code 4200).
EntityHandle DrawPattern4200(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill);
// Seven full-height lines (code 9100).
EntityHandle DrawPattern9100(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill);
// Three full-height lines, then ticks (code 9200).
EntityHandle DrawPattern9200(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill);

// The figure of group code 10000..10004 over the box of a whole layer group;
// any box, however small, gets its lines (pattern_group_symbols).
EntityHandle DrawGroupSymbolFigure(int code, plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                                   double x1, double y1, double x2, double y2);
template <int Code>
EntityHandle DrawGroupSymbolCode(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                                 double y1, double x2, double y2) {
  return DrawGroupSymbolFigure(Code, out, layer, handle, x1, y1, x2, y2);
}
inline constexpr auto DrawGroupSymbol10000 = DrawGroupSymbolCode<10000>;
inline constexpr auto DrawGroupSymbol10001 = DrawGroupSymbolCode<10001>;
inline constexpr auto DrawGroupSymbol10002 = DrawGroupSymbolCode<10002>;
inline constexpr auto DrawGroupSymbol10003 = DrawGroupSymbolCode<10003>;
inline constexpr auto DrawGroupSymbol10004 = DrawGroupSymbolCode<10004>;

// Code 9900: writes nothing.
EntityHandle DrawPatternNone(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill);

}  // namespace dravix
