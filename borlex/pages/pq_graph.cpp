#include "borlex/pages/pq_graph.h"

#include <algorithm>

#include "common/strings.h"
#include "platform/text.h"

namespace borlex {

double ScaleToAxis(double v, double a, double b, double c, double d) {
  const double r = b - a;
  if (r < 0.01) return 0;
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
    if (plat::ParseInt(row.number) != n) continue;
    if (IsNumericText(row.p) <= 0 || IsNumericText(row.q) <= 0) break;
    const double x = ScaleToAxis(plat::ParseNumber(row.q), 0, injectionMax, 2, w);
    const double y = ScaleToAxis(plat::ParseNumber(row.p), 0, pressureMax, 0, h);
    points.push_back({static_cast<int>(x), static_cast<int>(y)});
  }
  return points;
}

}  // namespace borlex
