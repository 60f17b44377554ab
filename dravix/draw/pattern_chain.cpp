/*
 * Walks diagonal rows of points across a pattern box and draws pattern 1 as circles placed on
 * them.
 */
#include "dravix/draw/pattern_codes.h"
#include "dravix/draw/pattern_cores.h"

namespace dravix {

void WalkDiagonalChains(const PatternBox& box, const DiagonalChain& chain, double limit,
                        const std::function<void(double x, double y)>& motif) {
  const double w = box.W();
  const double s = chain.step * w;
  const double pitch = chain.pitch * w;
  // A step or pitch of zero or less would never move the walk forward, so nothing is drawn.
  if (!(s > 0) || !(pitch > 0)) return;
  // Each chain starts pitch lower than the one before, from the box's firstB height, until its
  // start drops below limit.
  for (double start = box.By(chain.firstB); start >= limit; start -= pitch) {
    double x = box.Ax(chain.firstA);
    double y = start;
    // A positive count fixes how many points a chain has. Otherwise the chain runs while x stays
    // right of box.x1. Each point is s left of and s below the one before.
    for (int k = 0; chain.count > 0 ? k < chain.count : x > box.x1; ++k, x -= s, y -= s) {
      if (y < limit) break;
      motif(x, y);
    }
  }
}
EntityHandle DrawPattern1(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                          double y1, double x2, double y2, double fill) {
  const PatternBox box{x1, y1, x2, y2, fill};
  if (box.TooSmall()) return handle;
  const double r = box.W() / 18;
  // A circle is kept only if its centre stands at least r past box.Edge(), less the tolerance, so
  // it does not cross that edge.
  const double edge = box.Edge() + r - kPatternTolerance;
  PatternPen pen(out, layer, handle);
  WalkDiagonalChains(box, {1.0 / 12, 1.0 / 12, 1.0 / 6, 6}, y1 + r, [&](double x, double y) {
    if (x >= edge) pen.Circle(x, y, r);
  });
  return pen.Handle();
}

}  // namespace dravix
