#include "dravix/draw/sheet_transform.h"

#include <cmath>

#include "dravix/readers/opened_source.h"
#include "dravix/settings.h"

namespace dravix {

namespace {

constexpr double kMillimetresPerMetre = 1000.0;

// A scale denominator from a malformed cross-section header (zero, negative)
// would divide by zero or mirror the drawing: the standard 1:100 stands in.
double Denominator(double scale) { return scale > 0 ? scale : 100.0; }

}  // namespace

double SheetTransform::ToSheetX(double x) const {
  return (originX * kMillimetresPerMetre / Denominator(horizontalScale) + x) * unitX;
}

double SheetTransform::LevelToSheetY(double v) const {
  return (topLevel - v) * kMillimetresPerMetre / Denominator(verticalScale) * unitY;
}

SheetTransform SheetTransformOf(const ConversionSettings& settings, const OpenedSource& source) {
  SheetTransform t;
  t.horizontalScale = source.horizontalScale;
  t.verticalScale = source.verticalScale;
  t.unitX = settings.reals[kUnitXLine];
  t.unitY = settings.reals[kUnitYLine];
  return t;
}

double Interpolate(double a, double b, double c, double d, double e) {
  if (std::fabs(c - b) < 0.000001) return 0;
  return d + (a - b) / (c - b) * (e - d);
}

}  // namespace dravix
