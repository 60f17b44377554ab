/*
 * Maps a geology code to the drawer that writes its pattern as DXF entities, and calls that
 * drawer. A code first passes through GeologySymbolTarget, so several codes can share one pattern.
 * The target is then looked up by binary search in kSymbols, whose codes are sorted ascending.
 * Some rows reuse another code's drawer, for example 4800 with DrawRowPattern<4300>. Group symbols
 * 10000..10004 do not use that table: they come from a five-slot array indexed by code - 10000.
 * Every path passes the running handle in and returns the next free handle.
 */
#include "dravix/dxf/patterns/geology_symbol.h"

#include <algorithm>
#include <iterator>

#include "common/geology_names.h"
#include "dravix/dxf/patterns/pattern_codes.h"

namespace dravix {

namespace {

// One row of kSymbols. kSymbols must stay ascending by code, or the lower_bound lookup in
// FindGeologySymbolDrawer misses entries.
struct SymbolEntry {
  int code;
  PatternDrawer draw;
};

// Every code that draws a pattern, ascending.
constexpr SymbolEntry kSymbols[] = {
    {1, DrawPattern1}, {2, DrawChainPattern<2>}, {3, DrawChainPattern<3>}, {4, DrawChainPattern<4>},
    {5, DrawChainPattern<5>}, {6, DrawChainPattern<6>}, {7, DrawChainPattern<7>}, {8, DrawChainPattern<8>},
    {10, DrawChainPattern<10>}, {20, DrawChainPattern<20>}, {30, DrawChainPattern<30>}, {40, DrawChainPattern<40>},
    {50, DrawChainPattern<50>}, {60, DrawChainPattern<60>},
    {100, DrawRowPattern<100>}, {200, DrawCirclePattern<200>}, {300, DrawCirclePattern<300>},
    {400, DrawCirclePattern<400>}, {500, DrawRowPattern<500>}, {600, DrawRowPattern<600>},
    {700, DrawRowPattern<700>}, {800, DrawRowPattern<800>}, {900, DrawPattern900},
    {1100, DrawPattern1100}, {1200, DrawRowPattern<1200>}, {1300, DrawRowPattern<1300>},
    {1400, DrawCirclePattern<1400>}, {1500, DrawRowPattern<1500>}, {1600, DrawRowPattern<1600>},
    {1700, DrawRowPattern<1700>},
    {2100, DrawPattern2100}, {2200, DrawPattern2200}, {2300, DrawCrossPattern<2300>}, {2400, DrawCrossPattern<2400>},
    {2500, DrawCrossPattern<2500>}, {2600, DrawRowPattern<2600>}, {2700, DrawCrossPattern<2700>},
    {2800, DrawCrossPattern<2800>}, {2900, DrawCrossPattern<2900>}, {3000, DrawCrossPattern<3000>},
    {3100, DrawCrossPattern<3100>}, {3200, DrawRowPattern<3200>},
    {3300, DrawCirclePattern<3300>}, {3400, DrawCirclePattern<3400>}, {3500, DrawCirclePattern<3500>},
    {3600, DrawCirclePattern<3600>}, {3700, DrawRowPattern<3700>}, {3800, DrawCirclePattern<3800>},
    {4100, DrawPattern4100}, {4200, DrawPattern4200}, {4300, DrawRowPattern<4300>}, {4400, DrawCirclePattern<4400>},
    {4500, DrawCirclePattern<4500>}, {4600, DrawRowPattern<4600>}, {4700, DrawRowPattern<4700>},
    {4800, DrawRowPattern<4300>}, {4900, DrawRowPattern<4900>},
    {5000, DrawPattern5000}, {5100, DrawPattern5100}, {5200, DrawPattern5200}, {5300, DrawPattern5300},
    {5400, DrawPattern5400},
    {6100, DrawRowPattern<6100>}, {6200, DrawRowPattern<6200>}, {6300, DrawRowPattern<6300>},
    {6400, DrawRowPattern<6400>}, {6500, DrawRowPattern<6500>}, {6600, DrawRowPattern<6600>},
    {6700, DrawRowPattern<6700>}, {6800, DrawRowPattern<6800>}, {6900, DrawRowPattern<6800>},
    {7100, DrawRowPattern<7100>}, {7200, DrawRowPattern<7200>},
    {8100, DrawPattern1100}, {8200, DrawRowPattern<8200>}, {8300, DrawPattern5000}, {8400, DrawRowPattern<1200>},
    {8500, DrawRowPattern<1700>}, {8600, DrawRowPattern<8600>}, {8700, DrawRowPattern<8700>},
    {9100, DrawPattern9100}, {9200, DrawPattern9200}, {9300, DrawRowPattern<9300>}, {9900, DrawPatternNone},
};

// Group symbols of codes 10000..10004.
constexpr EntityHandle (*kGroupSymbols[5])(plat::fs::FileWriter&, const std::string&, EntityHandle, double, double,
                                           double, double) = {DrawGroupSymbol10000, DrawGroupSymbol10001,
                                                              DrawGroupSymbol10002, DrawGroupSymbol10003,
                                                              DrawGroupSymbol10004};

}  // namespace

// Only the alias step: whatever GeologyPatternOf returns for the code, taken as an int.
int GeologySymbolTarget(int code) { return static_cast<int>(borlex::GeologyPatternOf(code)); }

PatternDrawer FindGeologySymbolDrawer(int code) {
  const int target = GeologySymbolTarget(code);
  // lower_bound gives the first row whose code is not below target. A code that is absent lands on
  // the next larger code: target 9 lands on 10.
  const auto* it = std::lower_bound(std::begin(kSymbols), std::end(kSymbols), target,
                                    [](const SymbolEntry& e, int c) { return e.code < c; });
  // Requires an exact match, so target 9 yields nullptr rather than the drawer of 10. An alias
  // such as 10010 goes to target 8100 and finds DrawPattern1100.
  return it != std::end(kSymbols) && it->code == target ? it->draw : nullptr;
}

EntityHandle DrawGeologySymbol(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, int code,
                               double x1, double y1, double x2, double y2, double fill) {
  const PatternDrawer draw = FindGeologySymbolDrawer(code);
  // A code without a drawer writes nothing and hands back the same handle, so the caller's handle
  // sequence stays unbroken.
  return draw ? draw(out, layer, handle, x1, y1, x2, y2, fill) : handle;
}

EntityHandle DrawGroupSymbol(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, int code,
                             double x1, double y1, double x2, double y2) {
  // Checks the range before indexing: code 10003 uses slot 3, while 9999 or 10005 returns the
  // handle untouched. Group symbols take no fill fraction.
  if (code < 10000 || code > 10004 || !kGroupSymbols[code - 10000]) return handle;
  return kGroupSymbols[code - 10000](out, layer, handle, x1, y1, x2, y2);
}

}  // namespace dravix
