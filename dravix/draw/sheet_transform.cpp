#include "dravix/draw/sheet_transform.h"

#include <cmath>

#include "dravix/program_state.h"

namespace dravix {

namespace {

constexpr double kMillimetresPerMetre = 1000.0;

// A scale denominator from a malformed cross-section header (zero, negative)
// would divide by zero or mirror the drawing: the standard 1:100 stands in.
double Denominator(double scale) { return scale > 0 ? scale : 100.0; }

}  // namespace

SheetTransform& TheSheetTransform() { return ProgramState().sheet; }

double UnitX() { return Settings().reals[kUnitXLine]; }
double UnitY() { return Settings().reals[kUnitYLine]; }

double ToSheetX(double x) {
  const double origin = TheSheetTransform().originX * kMillimetresPerMetre /
                        Denominator(ProgramState().source.horizontalScale);
  return (origin + x) * UnitX();
}

double ScaleToSheetX(double length) { return UnitX() * length; }
double ScaleToSheetY(double length) { return UnitY() * length; }

double LevelToSheetY(double v) {
  return (TheSheetTransform().topLevel - v) * kMillimetresPerMetre /
         Denominator(ProgramState().source.verticalScale) * UnitY();
}

double Interpolate(double a, double b, double c, double d, double e) {
  if (std::fabs(c - b) < 0.000001) return 0;
  return d + (a - b) / (c - b) * (e - d);
}

}  // namespace dravix
