// What the styled log's scale, grid and heading drawers share: the whole
// metres of a depth range, the N-value graph scale, and the grid line of the
// chosen line type. A style row's column: style_column.h.
#pragma once

#include <string>

#include "dravix/draw/styled/style_column.h"
#include "dravix/dxf/entity_writer.h"
#include "platform/fs.h"

namespace dravix {

// Whole metres k from the integer part of top to bottom inclusive; at most
// 10000 of them.
constexpr int kMaxWholeMetres = 10000;
template <typename F>
void ForEachWholeMetre(double top, double bottom, F f) {
  if (!(top > -kMaxWholeMetres && top < kMaxWholeMetres)) return;
  const int first = static_cast<int>(top);
  for (int k = first; k <= bottom && k - first < kMaxWholeMetres; ++k) f(k);
}

// The N-value graph's maximum and step by settings line 51: 1 gives 60 by
// 10, 2 gives 100 by 20, any other value 50 by 10.
struct NValueGraphScale {
  int maximum;
  int step;
};
NValueGraphScale NValueGraphScaleOfSettings();

// One LINE of a graph grid: dotted when settings line 60 is 1, else
// continuous. Returns handle + 1.
EntityHandle WriteGraphGridLine(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                                double y1, double x2, double y2);

}  // namespace dravix
