/*
 * Draws a logarithmic axis: dotted division lines and 1-2-5 labels between a lower and an upper
 * value. Both functions first put the range in order, swapping the x ends with it, then walk
 * decades upward from the truncated logarithm of the lower value and stop at the first value at or
 * past the upper one.
 */
#include "dravix/draw/styled/log_scale.h"

#include <cmath>
#include <utility>

#include "dravix/draw/sheet_transform.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr double kTiny = 0.000001;
constexpr int kMaxDecades = 1000;

// A label value: "%.g" below 1, else its whole number (beyond the range of a
// long without a fraction).
std::string LabelText(double v) {
  if (v < 1.0) return plat::Format("%.g", v);
  // 0.001 is added before truncation so that a product just below a whole number, such as
  // 19.999999 from the power of ten, prints as 20.
  const double whole = v + 0.001;
  if (whole < 9.0e18) return plat::Format("%ld", static_cast<long>(whole));
  return plat::Format("%.0f", std::trunc(whole));
}

}  // namespace

EntityHandle DrawLogScaleLines(plat::fs::FileWriter& out, EntityHandle handle, const std::string& layer,
                               double leftX, double rightX, double topY, double bottomY, double lower, double upper,
                               int subdivisions) {
  // Unlike the labels, an empty range still uses up one handle.
  if (lower < kTiny || upper < kTiny) return handle + 1;
  lower = std::fabs(lower);
  upper = std::fabs(upper);
  if (upper < lower) {
    std::swap(lower, upper);
    std::swap(leftX, rightX);
  }
  if (upper - lower < kTiny) return handle + 1;
  const int n = subdivisions < 0 || subdivisions > 9 ? 5 : subdivisions;
  const double a = std::log10(lower);
  const double b = std::log10(upper);
  const double d0 = std::trunc(a);
  // Lower 1, upper 100, n 9: a 0, b 2, d0 0; 1 is skipped as not above a, lines fall at 2..9, 10
  // and 20..90, and 100 ends the walk, so no line lands on either end.
  for (int j = 0; j <= kMaxDecades; ++j) {
    // m runs 1..n, then jumps to 10 to end the decade; with n 0 or 1 only the powers of ten are
    // drawn.
    for (int m = 1; m < 10; m = m < n ? m + 1 : 10) {
      const double v = std::log10(m) + j + d0;
      if (v >= b) return handle;
      if (v > a) out.Write(DxfDotLine(layer, handle++, Interpolate(v, a, b, leftX, rightX), topY,
                                      Interpolate(v, a, b, leftX, rightX), bottomY));
    }
  }
  return handle;
}

EntityHandle DrawLogScaleLabels(plat::fs::FileWriter& out, EntityHandle handle, const std::string& layer, double xa,
                                double xb, double y1, double y2, double a, double b, double height) {
  if (a < kTiny || b < kTiny) return handle;
  a = std::fabs(a);
  b = std::fabs(b);
  if (b < a) {
    std::swap(a, b);
    std::swap(xa, xb);
  }
  if (b - a < kTiny) return handle;
  const double la = std::log10(a);
  const double lb = std::log10(b);
  const double d0 = std::trunc(la);
  if (d0 >= lb) return handle;
  const double p = std::pow(10.0, d0);
  static const int kMantissas[] = {1, 2, 5};
  for (int e = 0; e <= kMaxDecades; ++e) {
    for (int mantissa : kMantissas) {
      const double t = std::log10(mantissa) + e + d0;
      if (t >= lb) return handle;
      if (!(t > la)) continue;
      // For a 1 and b 100 this gives 2, 5, 10, 20 and 50; x is linear in the logarithm, so 10
      // stands halfway between xa and xb.
      const double v = mantissa * std::pow(10.0, e) * p;
      const double x = xa + (t - la) / (lb - la) * (xb - xa);
      out.Write(DxfText(layer, handle++, x, y1, x, y2, height, LabelText(v), 0.0, 0.8, 1, 0));
    }
  }
  return handle;
}

}  // namespace dravix
