#include "dravix/draw/styled/styled_grid_kit.h"

#include "dravix/draw/styled/style_items.h"
#include "dravix/program_state.h"

namespace dravix {

namespace {

constexpr int kNValueScaleLine = 51;  // 1: 60 by 10, 2: 100 by 20, else 50 by 10
constexpr int kDottedGridLine = 60;   // 1: graph grids dotted

}  // namespace

NValueGraphScale NValueGraphScaleOfSettings() {
  switch (Settings().ints[kNValueScaleLine]) {
    case 1: return {60, 10};
    case 2: return {100, 20};
    default: return {50, 10};
  }
}

EntityHandle WriteGraphGridLine(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                                double y1, double x2, double y2) {
  out.Write(Settings().ints[kDottedGridLine] == 1 ? DxfDotLine(layer, handle, x1, y1, x2, y2)
                                     : DxfLine(layer, handle, x1, y1, x2, y2));
  // Each call writes exactly one entity, so the next free handle is one past the handle used.
  return handle + 1;
}

}  // namespace dravix
