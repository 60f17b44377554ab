#include "dravix/dxf/patterns/pattern_pen.h"

#include <array>
#include <numbers>

namespace dravix {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;
// Parameters closer than this are one point of a curve.
constexpr double kSameParameter = 1e-12;

// A curve c + u cos t + v sin t: a circle of radius r has u = (r, 0) and
// v = (0, r), an ellipse its major axis as u and the minor one as v, so that
// t is the angle of a circle and the parameter of a DXF ellipse.
struct Curve {
  double cx, cy, ux, uy, vx, vy;
  double X(double t) const { return cx + ux * std::cos(t) + vx * std::sin(t); }
  double Y(double t) const { return cy + uy * std::cos(t) + vy * std::sin(t); }
};

// A piece of a curve, from < to (radians; to may pass 2 pi).
struct Span {
  double from, to;
};

// A few values in a fixed array: a curve crosses the four edges of a
// region at most eight times, so it has at most five pieces inside.
template <typename T>
struct Few {
  std::array<T, 12> items{};
  std::size_t size = 0;
  void Add(T v) {
    if (size < items.size()) items[size++] = v;
  }
  T* begin() { return items.data(); }
  T* end() { return items.data() + size; }
};

// t moved by whole turns into [t0, t0 + 2 pi).
double IntoTurn(double t, double t0) { return t0 + std::fmod(std::fmod(t - t0, kTwoPi) + kTwoPi, kTwoPi); }

// The parameters inside (t0, t0 + sweep) where the coordinate c + a cos t +
// b sin t takes the value level (crossing it, not touching).
void Crossings(double c, double a, double b, double level, double t0, double sweep, Few<double>& ts) {
  const double amplitude = std::hypot(a, b);
  if (!(amplitude > 0)) return;
  const double q = (level - c) / amplitude;
  if (!(q > -1 && q < 1)) return;
  const double phase = std::atan2(b, a), half = std::acos(q);
  for (double t : {phase + half, phase - half}) {
    t = IntoTurn(t, t0);
    if (t > t0 && t < t0 + sweep) ts.Add(t);
  }
}

// Whether the curve from t0 over sweep lies in the region widened by slack:
// its ends and the extremes of each coordinate that the sweep passes.
bool SweepInside(const Curve& k, double t0, double sweep, const PenRegion& region, double slack) {
  Few<double> ts;
  ts.Add(t0);
  ts.Add(t0 + sweep);
  for (double phase : {std::atan2(k.vx, k.ux), std::atan2(k.vy, k.uy)})
    for (double t : {phase, phase + std::numbers::pi}) {
      t = IntoTurn(t, t0);
      if (t <= t0 + sweep) ts.Add(t);
    }
  for (double t : ts)
    if (!region.Holds(k.X(t), k.Y(t), slack)) return false;
  return true;
}

// The pieces of the curve from t0 over sweep that lie inside the region, in
// the curve's direction. A closed curve (a whole circle or ellipse) joins the
// piece that ends at its start with the one that begins there.
Few<Span> InsideSpans(const Curve& k, double t0, double sweep, const PenRegion& region, bool closed) {
  Few<double> ts;
  ts.Add(t0);
  Crossings(k.cx, k.ux, k.vx, region.left, t0, sweep, ts);
  Crossings(k.cx, k.ux, k.vx, region.right, t0, sweep, ts);
  Crossings(k.cy, k.uy, k.vy, region.bottom, t0, sweep, ts);
  Crossings(k.cy, k.uy, k.vy, region.top, t0, sweep, ts);
  ts.Add(t0 + sweep);
  std::sort(ts.begin(), ts.end());
  Few<Span> spans;
  for (std::size_t i = 0; i + 1 < ts.size; ++i) {
    const double a = ts.items[i], b = ts.items[i + 1];
    if (!(b - a > kSameParameter)) continue;
    const double m = (a + b) / 2;
    if (!region.Holds(k.X(m), k.Y(m), 0)) continue;
    if (spans.size > 0 && spans.items[spans.size - 1].to >= a - kSameParameter)
      spans.items[spans.size - 1].to = b;
    else
      spans.Add({a, b});
  }
  if (closed && spans.size >= 2 && spans.items[0].from <= t0 + kSameParameter &&
      spans.items[spans.size - 1].to >= t0 + sweep - kSameParameter) {
    spans.items[spans.size - 1].to = spans.items[0].to + kTwoPi;
    std::copy(spans.begin() + 1, spans.end(), spans.begin());
    --spans.size;
  }
  return spans;
}

// A span's ends rounded inwards to steps of unit (the precision they are
// written with), in [0, turn); false when nothing is left of it.
bool RoundInwards(double from, double to, double unit, double turn, double& start, double& end) {
  const double a = std::ceil(from / unit - 1e-6), b = std::floor(to / unit + 1e-6);
  if (!(b > a)) return false;
  const auto wrap = [&](double steps) {
    const double v = std::fmod(steps * unit, turn);
    return v < 0 ? v + turn : v + 0.0;  // + 0.0: never "-0.0"
  };
  start = wrap(a);
  end = wrap(b);
  return true;
}

bool AllFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

void PatternPen::Line(double x1, double y1, double x2, double y2) {
  if (!AllFinite({x1, y1, x2, y2})) return;
  const PenRegion& r = region_;
  constexpr double s = kPatternTolerance;
  if (!r.Holds(x1, y1, s) || !r.Holds(x2, y2, s)) {
    // The piece inside the region (Liang-Barsky), a line along an edge
    // kept to the tolerance; each end that was cut is put on the edge.
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0, t1 = 1;
    const auto keep = [&](double p, double q) {  // the part where p t <= q
      if (p == 0) return q >= -s;
      const double t = q / p;
      if (p < 0) t0 = std::max(t0, t);
      else t1 = std::min(t1, t);
      return t0 <= t1;
    };
    if (!keep(-dx, x1 - r.left) || !keep(dx, r.right - x1) || !keep(-dy, y1 - r.bottom) || !keep(dy, r.top - y1))
      return;
    const auto onRegion = [&](double& x, double& y) {
      x = std::clamp(x, r.left, r.right);
      y = std::clamp(y, r.bottom, r.top);
    };
    double ax = x1 + t0 * dx, ay = y1 + t0 * dy, bx = x1 + t1 * dx, by = y1 + t1 * dy;
    if (t0 > 0) onRegion(ax, ay);
    if (t1 < 1) onRegion(bx, by);
    if (!(std::hypot(bx - ax, by - ay) >= kPatternTolerance)) return;
    x1 = ax, y1 = ay, x2 = bx, y2 = by;
  }
  out_.Write(DxfLine(layer_, handle_++, x1, y1, x2, y2));
}

void PatternPen::Circle(double x, double y, double r) {
  if (!AllFinite({x, y, r}) || !(r > 0)) return;
  const Curve k{x, y, r, 0, 0, r};
  if (SweepInside(k, 0, kTwoPi, region_, kPatternTolerance)) {
    out_.Write(DxfCircle(layer_, handle_++, x, y, r));
    return;
  }
  double start = 0, end = 0;
  for (const Span& span : InsideSpans(k, 0, kTwoPi, region_, true))
    if (RoundInwards(span.from / kRadiansPerDegree, span.to / kRadiansPerDegree, 0.1, 360, start, end))
      out_.Write(DxfArc(layer_, handle_++, x, y, r, start, end));
}

void PatternPen::Arc(double x, double y, double r, double startDegrees, double endDegrees) {
  if (!AllFinite({x, y, r, startDegrees, endDegrees}) || !(r > 0)) return;
  const Curve k{x, y, r, 0, 0, r};
  double sweepDegrees = std::fmod(std::fmod(endDegrees - startDegrees, 360) + 360, 360);
  if (sweepDegrees == 0) sweepDegrees = 360;
  const double t0 = startDegrees * kRadiansPerDegree, sweep = sweepDegrees * kRadiansPerDegree;
  if (SweepInside(k, t0, sweep, region_, kPatternTolerance)) {
    out_.Write(DxfArc(layer_, handle_++, x, y, r, startDegrees, endDegrees));
    return;
  }
  double start = 0, end = 0;
  for (const Span& span : InsideSpans(k, t0, sweep, region_, false))
    if (RoundInwards(span.from / kRadiansPerDegree, span.to / kRadiansPerDegree, 0.1, 360, start, end))
      out_.Write(DxfArc(layer_, handle_++, x, y, r, start, end));
}

void PatternPen::Ellipse(double x, double y, double axisX, double axisY, double ratio) {
  if (!AllFinite({x, y, axisX, axisY, ratio}) || !(std::hypot(axisX, axisY) > 0)) return;
  const Curve k{x, y, axisX, axisY, -ratio * axisY, ratio * axisX};
  if (SweepInside(k, 0, kTwoPi, region_, kPatternTolerance)) {
    out_.Write(DxfEllipse(layer_, handle_++, x, y, axisX, axisY, ratio));
    return;
  }
  double start = 0, end = 0;
  for (const Span& span : InsideSpans(k, 0, kTwoPi, region_, true))
    if (RoundInwards(span.from, span.to, kEllipseParameterStep, kTwoPi, start, end))
      out_.Write(DxfEllipseArc(layer_, handle_++, x, y, axisX, axisY, ratio, start, end));
}

}  // namespace dravix
