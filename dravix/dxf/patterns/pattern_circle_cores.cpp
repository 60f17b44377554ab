/*
 * Draws the circle-lattice patterns from a table of parameter rows keyed by code. Both public
 * cores forward to one row-walking routine, either staggered or not. DrawCirclePatternRow picks
 * the core from a row's flag, and DrawWellFillPattern draws the code-0 row. Each drawer takes a
 * handle and returns the pen's next handle, so calls can be chained.
 */
#include <iterator>

#include "dravix/dxf/patterns/pattern_cores.h"

namespace dravix {

namespace {

// The parameter rows of the circle cores (code 0: the well fill).
constexpr CirclePatternRow kCircleRows[] = {
    {3300, 6, 8, 2, 2, 15, 0, 3, 2, true},   {3400, 7, 8, 2, 2, 17, 0, 3, 3, true},
    {3500, 9, 8, 2, 2, 18, 0, 4, 4, true},   {3600, 6.5, 8, 2, 2, 28, 1, 3, 3, true},
    {3800, 8.5, 8, 2, 2, 32, 1, 4, 4, true}, {1400, 7, 8, 1, 2, 36, 1, 5, 5, true},
    {300, 6, 8, 2, 2, 32, 1, 3, 2, true},    {4500, 8, 8, 2, 2, 32, 1, 4, 3, true},
    {0, 6, 4, 2, 1, 15, 0, 3, 2, true},      {200, 8, 8, 2, 2, 18, 0, 4, 4, false},
    {400, 8, 8, 2, 2, 32, 1, 4, 4, false},   {4400, 7, 8, 1, 2, 36, 1, 6, 6, false},
};

// For example, the well-fill row (p1 6, p2 4, p3 2, p4 1, p5 15) at w 60 gives a 10, step 20,
// pitch 15 and r 4. The first row sits at y2 - 15 with centres x1 + 10, 30 and 50, and the next at
// y2 - 30 with x1 + 20 and 40.
EntityHandle CircleRows(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                        const PatternBox& box, double p1, double p2, double p3, double p4, double p5, int inner,
                        int nA, int nB, bool staggered) {
  // An unusable box returns the handle unchanged, so no handles are consumed.
  if (box.TooSmall()) return handle;
  const double w = box.W();
  const double a = w / p1;
  const double step = a * p3;
  const double pitch = w / p2 * p4;
  const double r = w / p5;
  // Parameters that would not step down (or on) would never end the rows.
  if (!(pitch > 0) || !(step > 0) || !(r > 0)) return handle;
  // Wholly right of the fill edge; a circle touching it counts, whatever the
  // rounding of the lattice (the tolerance of every drawer).
  const double e = box.Edge() - kPatternTolerance;
  PatternPen pen(out, layer, handle, box);
  bool even = true;
  // A row is drawn only while its circles' bottoms, y - r, stay above y1. Because even starts
  // true, the first row holds nA circles.
  for (double y = box.y2 - w / p2; y > box.y1 + r; y -= pitch, even = !even) {
    const int n = even ? nA : nB;
    // Unstaggered rows all start at x1 + a. Staggered odd rows shift right by a, which is half a
    // step when p3 is 2.
    const double first = box.x1 + (even || !staggered ? a : 2 * a);
    for (int k = 0; k < n; ++k) {
      const double x = first + k * step;
      if (!(x > e + r)) continue;
      pen.Circle(x, y, r);
      // The inner circle shares the centre and is drawn only after its outer circle.
      if (inner) pen.Circle(x, y, 0.6 * r);
    }
  }
  return pen.Handle();
}

}  // namespace

EntityHandle DrawCirclePatternCore(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                                   double x1, double y1, double x2, double y2, double fill, double p1, double p2,
                                   double p3, double p4, double p5, int inner, int nA, int nB) {
  return CircleRows(out, layer, handle, {x1, y1, x2, y2, fill}, p1, p2, p3, p4, p5, inner, nA, nB, true);
}

EntityHandle DrawCirclePatternCore2(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                                    double x1, double y1, double x2, double y2, double fill, double p1, double p2,
                                    double p3, double p4, double p5, int inner, int n) {
  return CircleRows(out, layer, handle, {x1, y1, x2, y2, fill}, p1, p2, p3, p4, p5, inner, n, n, false);
}

// A linear scan; the table's codes are distinct, and the pointer refers into the static table.
const CirclePatternRow* FindCirclePatternRow(int code) {
  for (const CirclePatternRow& row : kCircleRows)
    if (row.code == code) return &row;
  return nullptr;
}

EntityHandle DrawCirclePatternRow(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                                  double x1, double y1, double x2, double y2, double fill,
                                  const CirclePatternRow& row) {
  // Unstaggered rows pass nA as their per-row count, so their nB is never read.
  if (row.staggered)
    return DrawCirclePatternCore(out, layer, handle, x1, y1, x2, y2, fill, row.p1, row.p2, row.p3, row.p4, row.p5,
                                 row.inner, row.nA, row.nB);
  return DrawCirclePatternCore2(out, layer, handle, x1, y1, x2, y2, fill, row.p1, row.p2, row.p3, row.p4, row.p5,
                                row.inner, row.nA);
}

EntityHandle DrawWellFillPattern(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                                 double y1, double x2, double y2, double fill) {
  // The table holds a code-0 row, so this lookup finds it.
  return DrawCirclePatternRow(out, layer, handle, x1, y1, x2, y2, fill, *FindCirclePatternRow(0));
}

}  // namespace dravix
