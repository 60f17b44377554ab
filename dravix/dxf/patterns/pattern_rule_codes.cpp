// Codes drawn row by row with their own tests: 900 (forked strokes), 4200
// (brick bond), 9100 and 9200 (full-height lines).
#include <algorithm>
#include <span>

#include "dravix/dxf/patterns/pattern_codes.h"

namespace dravix {

namespace {

constexpr double kTol = kPatternTolerance;

// Full-height lines at x1 + j w/8, each drawn when at the fill edge or right of it.
EntityHandle FullHeightLines(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                             const PatternBox& box, std::initializer_list<int> eighths) {
  if (box.TooSmall()) return handle;
  PatternPen pen(out, layer, handle, box);
  for (int j : eighths) {
    const double x = box.x1 + j * box.W() / 8;
    if (x >= box.Edge() - kTol) pen.Line(x, box.y1, x, box.y2);
  }
  return pen.Handle();
}

}  // namespace

EntityHandle DrawPattern900(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                            double y1, double x2, double y2, double fill) {
  const PatternBox box{x1, y1, x2, y2, fill};
  if (box.TooSmall()) return handle;
  const double w = box.W();
  const double s = w / 6;
  const double edge = box.Edge() - kTol;
  PatternPen pen(out, layer, handle, box);
  for (double y = y2 - w / 8; y - w / 16 >= y1 - kTol; y -= w / 4) {
    for (double at : {1.0 / 6, 1.0 / 2, 5.0 / 6}) {
      const double x = x1 + at * w;
      if (x < edge) continue;
      if (x - 0.3 * s >= edge) pen.Line(x, y, x - 0.3 * s, y + w / 16);
      pen.Line(x, y, x, y - w / 16);
      pen.Line(x, y, x + 0.7 * s, y + w / 16);
    }
  }
  return pen.Handle();
}

EntityHandle DrawPattern4200(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill) {
  const PatternBox box{x1, y1, x2, y2, fill};
  if (box.TooSmall()) return handle;
  const double w = box.W();
  const double edge = box.Edge() - kTol;
  PatternPen pen(out, layer, handle, box);
  // Course after course from the top: its joints (at w/4 and 3w/4, then at
  // w/2, alternately), cut at y1, then the rule under it.
  bool quarters = true;
  for (double top = y2; top > y1 + kTol; top -= w / 4, quarters = !quarters) {
    const double under = top - w / 4;
    const double end = std::max(under, y1);
    static constexpr double kQuarters[] = {0.25, 0.75}, kHalf[] = {0.5};
    for (double at : quarters ? std::span<const double>(kQuarters) : std::span<const double>(kHalf)) {
      const double x = x1 + at * w;
      if (x >= edge) pen.Line(x, top, x, end);
    }
    if (under >= y1 - kTol) pen.Line(std::max(box.Edge(), x1), under, x2, under);
  }
  return pen.Handle();
}

EntityHandle DrawPattern9100(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill) {
  return FullHeightLines(out, layer, handle, {x1, y1, x2, y2, fill}, {1, 2, 3, 4, 5, 6, 7});
}

EntityHandle DrawPattern9200(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill) {
  handle = FullHeightLines(out, layer, handle, {x1, y1, x2, y2, fill}, {2, 4, 6});
  return DrawPeriodCode(9200, out, layer, handle, x1, y1, x2, y2, fill);
}

}  // namespace dravix
