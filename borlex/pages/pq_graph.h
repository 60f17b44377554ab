// The P-Q graph of a Lugeon test: injection rate Q across, effective pressure
// P upwards, each scaled from 0 to its maximum onto the plot. Pure functions,
// so that what is drawn can be checked without a screen.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/types.h"

namespace borlex {

// v of the range a..b mapped onto c..d; 0 when the range is narrower than
// 0.01. A result beyond -999999.9..99999.9 (a point far past the maximum)
// is held at the edge of c..d it lies beyond.
double ScaleToAxis(double v, double a, double b, double c, double d);

// One measured point as the grid holds it.
struct PqRow {
  std::string number, p, q;
};

// The polyline of test n in logical units (origin bottom left, y upwards)
// on a plot w wide and h high: the rows whose number the number rule reads
// as n (by its whole part), in their order, up to the first whose P or Q it
// does not read. Nothing for n <= 0.
std::vector<ui::Point> PqCurvePoints(const std::vector<PqRow>& rows, int n, double pressureMax,
                                     double injectionMax, int w, int h);

}  // namespace borlex
