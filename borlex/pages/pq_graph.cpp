/*
 * Computes the P-Q polyline as plain coordinates. ScaleToAxis maps one value linearly, and
 * PqCurvePoints applies it to Q for x and to P for y of each row of test n.
 */
#include "borlex/pages/pq_graph.h"

#include <algorithm>
#include <cmath>

#include "common/number_text.h"

namespace borlex {

double ScaleToAxis(double v, double a, double b, double c, double d) {
  const double r = b - a;
  // A reversed range is negative and also falls below 0.01, so it gives 0 as well.
  if (r < 0.01) return 0;
  // Example: v 5 on 0..10 mapped onto 2..102 gives 2 + 0.5 × 100 = 52.
  const double t = c + (v - a) / r * (d - c);
  if (t > 99999.9) return std::max(c, d);
  if (t < -999999.9) return std::min(c, d);
  return t;
}

std::vector<ui::Point> PqCurvePoints(const std::vector<PqRow>& rows, int n, double pressureMax,
                                     double injectionMax, int w, int h) {
  std::vector<ui::Point> points;
  if (n <= 0) return points;
  for (const PqRow& row : rows) {
    double number = 0, p = 0, q = 0;
    if (!HasNumber(ReadNumberText(row.number, &number)) || std::trunc(number) != n) continue;
    // Rows of other tests are only skipped, but the first row of test n whose P or Q is unreadable
    // ends the whole curve.
    if (!HasNumber(ReadNumberText(row.p, &p)) || !HasNumber(ReadNumberText(row.q, &q))) break;
    // x is mapped onto 2..w, so a Q of 0 lands at 2 rather than at the left edge.
    const double x = ScaleToAxis(q, 0, injectionMax, 2, w);
    const double y = ScaleToAxis(p, 0, pressureMax, 0, h);
    points.push_back({static_cast<int>(x), static_cast<int>(y)});
  }
  return points;
}

}  // namespace borlex
