/*
 * Finds the routine that draws a layer's pattern code and calls it. A code listed in kAliases is
 * first replaced by its target, and the result is looked up by binary search in the ascending
 * kSymbols table. A code that is absent, or whose entry holds nullptr, draws nothing, and the
 * caller gets its handle back unchanged. Group codes 10000..10004 use their own five-slot table,
 * indexed by the code minus 10000.
 */
#include "dravix/draw/geology_symbol.h"

#include <algorithm>
#include <iterator>

#include "dravix/draw/pattern_codes.h"

namespace dravix {

namespace {

struct SymbolEntry {
  int code;
  PatternDrawer draw;  // nullptr: the code's pattern is not drawn yet
};

// Every code that draws a pattern, ascending.
constexpr SymbolEntry kSymbols[] = {
    {1, DrawPattern1}, {2, nullptr}, {3, nullptr}, {4, nullptr}, {5, nullptr}, {6, nullptr}, {7, nullptr},
    {8, nullptr}, {10, nullptr}, {20, nullptr}, {30, nullptr}, {40, nullptr}, {50, nullptr},
    {100, nullptr}, {200, DrawCirclePattern<200>}, {300, DrawCirclePattern<300>}, {400, DrawCirclePattern<400>},
    {500, nullptr}, {600, nullptr}, {700, nullptr}, {800, nullptr}, {900, nullptr},
    {1100, DrawPattern1100}, {1200, nullptr}, {1300, nullptr}, {1400, DrawCirclePattern<1400>}, {1500, nullptr},
    {1600, nullptr}, {1700, nullptr},
    {2100, DrawPattern2100}, {2200, DrawPattern2200}, {2300, nullptr}, {2400, nullptr}, {2500, nullptr},
    {2600, nullptr}, {2700, nullptr}, {2800, nullptr}, {2900, nullptr}, {3000, nullptr}, {3100, nullptr},
    {3300, DrawCirclePattern<3300>}, {3400, DrawCirclePattern<3400>}, {3500, DrawCirclePattern<3500>},
    {3600, DrawCirclePattern<3600>}, {3800, DrawCirclePattern<3800>},
    {4100, DrawPattern4100}, {4200, nullptr}, {4300, nullptr}, {4400, DrawCirclePattern<4400>},
    {4500, DrawCirclePattern<4500>}, {4600, nullptr}, {4700, nullptr}, {4800, nullptr}, {4900, nullptr},
    {5000, DrawPattern5000}, {5100, DrawPattern5100}, {5200, DrawPattern5200}, {5300, DrawPattern5300},
    {5400, DrawPattern5400},
    {6100, nullptr}, {6200, nullptr}, {6300, nullptr}, {6400, nullptr}, {6800, nullptr}, {6900, nullptr},
    {8100, DrawPattern1100}, {8200, nullptr}, {8300, DrawPattern5000}, {8400, nullptr}, {8500, nullptr},
    {8600, nullptr}, {8700, nullptr},
    {9100, nullptr}, {9200, nullptr}, {9300, nullptr}, {9900, DrawPatternNone},
};

// Codes drawing the pattern of another.
constexpr struct {
  // A target is not looked up again in kAliases, so it must be a code that kSymbols holds itself.
  int code, target;
} kAliases[] = {
    {10010, 8100}, {10020, 8200}, {10030, 8300}, {10040, 8400}, {10050, 8500}, {10060, 8600}, {10070, 8700},
    {10091, 9100}, {10092, 9200}, {10093, 9300}, {10094, 6800},
};

// Group symbols of codes 10000..10004 (their figures are not drawn yet).
constexpr EntityHandle (*kGroupSymbols[5])(plat::fs::FileWriter&, const std::string&, EntityHandle, double, double,
                                           double, double) = {};

}  // namespace

// Linear scan that takes the first match; any code not listed returns itself. For example, 10030
// becomes 8300, and 8300 draws with DrawPattern5000.
int GeologySymbolTarget(int code) {
  for (const auto& alias : kAliases)
    if (alias.code == code) return alias.target;
  return code;
}

PatternDrawer FindGeologySymbolDrawer(int code) {
  const int target = GeologySymbolTarget(code);
  // lower_bound depends on kSymbols staying sorted by ascending code; an entry placed out of order
  // could be missed.
  const auto* it = std::lower_bound(std::begin(kSymbols), std::end(kSymbols), target,
                                    [](const SymbolEntry& e, int c) { return e.code < c; });
  // lower_bound yields the first code not less than the target, so an exact match is still
  // checked. For example, 9 lands on the entry for 10 and gives nullptr.
  return it != std::end(kSymbols) && it->code == target ? it->draw : nullptr;
}

EntityHandle DrawGeologySymbol(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, int code,
                               double x1, double y1, double x2, double y2, double fill) {
  const PatternDrawer draw = FindGeologySymbolDrawer(code);
  // Without a drawer no entity is written, so the handle passes through unused.
  return draw ? draw(out, layer, handle, x1, y1, x2, y2, fill) : handle;
}

EntityHandle DrawGroupSymbol(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, int code,
                             double x1, double y1, double x2, double y2) {
  // The range test comes before the indexing, keeping the index within 0..4; a null slot draws
  // nothing.
  if (code < 10000 || code > 10004 || !kGroupSymbols[code - 10000]) return handle;
  return kGroupSymbols[code - 10000](out, layer, handle, x1, y1, x2, y2);
}

}  // namespace dravix
