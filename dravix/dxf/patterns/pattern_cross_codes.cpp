// Codes 2300..3100: crosses and strokes on the lattice of the crosses, each
// motif a list of strokes from its anchor (x, y), in widths; the cell runs
// from y down to y - w/9.
#include <algorithm>
#include <iterator>

#include "dravix/dxf/patterns/pattern_codes.h"
#include "dravix/dxf/patterns/pattern_cores.h"

namespace dravix {

namespace {

constexpr double h = 1.0 / 18;  // half the cell's width
constexpr double d = 1.0 / 9;   // the cell's depth

constexpr MotifStroke k2300[] = {{-h, 0, h, -d}, {-h, -d, h, 0}};
constexpr MotifStroke k2400[] = {{-1.0 / 54, 0, -1.0 / 54, -d}, {1.0 / 54, 0, 1.0 / 54, -d}, {-h, -h, h, -h}};
constexpr MotifStroke k2500[] = {{0, 0, 0, -d}, {-h, -1.0 / 27, h, -1.0 / 27}, {-h, -2.0 / 27, h, -2.0 / 27}};
constexpr MotifStroke k2700[] = {{0, 0, 0, -d}, {-h, 0, h, 0}};
constexpr MotifStroke k2800[] = {{0, 0, 0, -d}, {-h, -d, h, -d}};
constexpr MotifStroke k2900[] = {{-h, 0, -h, -d}, {-h, -d, h, -d}};
constexpr MotifStroke k3000[] = {{0, -d, -h, 0}, {0, -d, h, 0}};
constexpr MotifStroke k3100[] = {{0, 0, -h, -d}, {0, 0, h, -d}};

struct CrossCode {
  int code;
  std::span<const MotifStroke> strokes;
};

constexpr CrossCode kCrossCodes[] = {{2300, k2300}, {2400, k2400}, {2500, k2500}, {2700, k2700},
                                     {2800, k2800}, {2900, k2900}, {3000, k3000}, {3100, k3100}};

}  // namespace

EntityHandle DrawCrossCode(int code, plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                           double x1, double y1, double x2, double y2, double fill) {
  const auto* row = std::find_if(std::begin(kCrossCodes), std::end(kCrossCodes),
                                 [code](const CrossCode& c) { return c.code == code; });
  if (row == std::end(kCrossCodes)) return handle;
  return DrawCrossLatticeStrokes(out, layer, handle, x1, y1, x2, y2, fill, row->strokes);
}

}  // namespace dravix
