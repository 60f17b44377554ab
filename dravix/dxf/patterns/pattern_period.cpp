/*
 * Draws a pattern given by one period of entities in box widths, repeated lower by the period
 * until no row fits. Plan runs once first and gives each entity its motif's fill test and its
 * row's lowest point, worked out with LeftA, LowB and OwnTestA. The draw loop then skips rows
 * reaching below y1 and motifs left of the fill edge, and a PatternPen clips and writes the rest.
 */
#include "dravix/dxf/patterns/pattern_period.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace dravix {

namespace {

constexpr double kSameRow = 1e-9;  // rows are told apart in widths

// Whether an arc drawn counter-clockwise from start to end passes angle.
bool ArcPasses(double start, double end, double angle) {
  // The +720 keeps fmod's argument positive; both sides become counter-clockwise offsets from
  // start. Example: start 270, end 90, angle 0 gives 90 <= 180, so true.
  return std::fmod(angle - start + 720, 360) <= std::fmod(end - start + 720, 360);
}

// Leftmost a and lowest b of an entity, in widths (a grows leftwards, b
// downwards).
double LeftA(const PeriodEntity& e) {
  switch (e.shape) {
    case PeriodShape::Line:
    case PeriodShape::Rule:
      return std::max(e.a1, e.a2);
    case PeriodShape::Circle:
      return e.a1 + e.r;
    case PeriodShape::Arc: {
      // Angle 180 points left, so an arc through it reaches a1 + r; otherwise its leftmost point
      // is an end, at a = a1 - r cos.
      if (ArcPasses(e.start, e.end, 180)) return e.a1 + e.r;
      const double rad = std::numbers::pi / 180;
      return e.a1 - e.r * std::min(std::cos(e.start * rad), std::cos(e.end * rad));
    }
  }
  return e.a1;
}

double LowB(const PeriodEntity& e) {
  switch (e.shape) {
    case PeriodShape::Line:
    case PeriodShape::Rule:
      return std::max(e.b1, e.b2);
    case PeriodShape::Circle:
      return e.b1 + e.r;
    case PeriodShape::Arc: {
      if (ArcPasses(e.start, e.end, 270)) return e.b1 + e.r;
      const double rad = std::numbers::pi / 180;
      return e.b1 - e.r * std::min(std::sin(e.start * rad), std::sin(e.end * rad));
    }
  }
  return e.b1;
}

// The a that must lie at the fill edge or right of it for the entity alone.
double OwnTestA(const PeriodEntity& e, PeriodFill fill) {
  switch (fill) {
    case PeriodFill::Centre:
      return e.a1;
    case PeriodFill::CentreLessSixth:
      return e.a1 + 1.0 / 6;
    case PeriodFill::StrokeSides: {
      const bool upperFirst = e.b1 <= e.b2;
      const double upperA = upperFirst ? e.a1 : e.a2, lowerA = upperFirst ? e.a2 : e.a1;
      // A larger a on the lower end means a stroke down to the left, tested by its lower end less
      // w/36; otherwise the upper end plus w/18.
      return lowerA > upperA ? lowerA + 1.0 / 36 : upperA - 1.0 / 18;
    }
    case PeriodFill::General:
      break;
  }
  return LeftA(e);
}

struct Planned {
  double testA;    // of the motif
  double rowLowB;  // of the row
};

// Each entity's motif test and its row's lowest point.
std::vector<Planned> Plan(const PeriodPattern& p) {
  const std::size_t n = p.entities.size();
  std::vector<double> key(n), low(n), test(n);
  std::vector<bool> arcRow(n);
  std::size_t motif = 0;  // the first entity of the current motif
  for (std::size_t i = 0; i < n; ++i) {
    const PeriodEntity& e = p.entities[i];
    // A motif starts at the first entity and at each one not joined; its head's b1 is the row key.
    if (i == 0 || !e.joined) motif = i;
    const PeriodEntity& head = p.entities[motif];
    key[i] = head.b1;
    arcRow[i] = (p.bottom == PeriodBottom::ArcCentres && head.shape == PeriodShape::Arc) ||
                (p.bottom == PeriodBottom::HalfArcs && head.shape == PeriodShape::Circle);
    low[i] = arcRow[i] ? e.b1 : LowB(e);
    test[i] = OwnTestA(e, p.fill);
    // Each joined entity raises the test of the motif so far to the largest a, the leftmost
    // requirement, and takes that test too, so a motif is drawn whole or not at all.
    if (motif != i) {
      for (std::size_t j = motif; j < i; ++j) test[j] = std::max(test[j], test[i]);
      test[i] = test[motif];
    }
  }
  std::vector<Planned> plan(n);
  for (std::size_t i = 0; i < n; ++i) {
    double rowLow = low[i];
    // A row is the entities whose head b1 agree within kSameRow and that share the special-bottom
    // flag; the largest b among them is the row's lowest point.
    for (std::size_t j = 0; j < n; ++j)
      if (arcRow[j] == arcRow[i] && std::abs(key[j] - key[i]) < kSameRow) rowLow = std::max(rowLow, low[j]);
    plan[i] = {test[i], rowLow};
  }
  return plan;
}

}  // namespace

EntityHandle DrawPeriodPattern(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                               double y1, double x2, double y2, double fill, const PeriodPattern& pattern) {
  const PatternBox box{x1, y1, x2, y2, fill};
  if (box.TooSmall() || !(pattern.period > 0)) return handle;
  const double w = box.W();
  const double edge = box.Edge() - kPatternTolerance;
  const double bottom = y1 - kPatternTolerance;
  const std::vector<Planned> plan = Plan(pattern);
  PatternPen pen(out, layer, handle, box);
  for (int n = 0;; ++n) {
    const double top = n * pattern.period;
    bool anyRow = false;
    for (std::size_t i = 0; i < plan.size(); ++i) {
      if (box.By(top + plan[i].rowLowB) < bottom) continue;
      anyRow = true;
      const PeriodEntity& e = pattern.entities[i];
      const double x = box.Ax(e.a1), y = box.By(top + e.b1);
      switch (e.shape) {
        case PeriodShape::Rule:
          pen.Line(std::max(box.Edge(), x1), y, x2, y);
          continue;
        case PeriodShape::Line:
          if (box.Ax(plan[i].testA) >= edge) pen.Line(x, y, box.Ax(e.a2), box.By(top + e.b2));
          continue;
        case PeriodShape::Circle:
          if (box.Ax(plan[i].testA) < edge) continue;
          if (pattern.bottom == PeriodBottom::HalfArcs && y - e.r * w < bottom)
            pen.Arc(x, y, (pattern.halfArcRadius > 0 ? pattern.halfArcRadius : e.r) * w, 0, 180);
          else
            pen.Circle(x, y, e.r * w);
          continue;
        case PeriodShape::Arc:
          if (box.Ax(plan[i].testA) >= edge) pen.Arc(x, y, e.r * w, e.start, e.end);
          continue;
      }
    }
    // anyRow is set for fitting rows whatever the fill test says; each period lies lower, so the
    // first period without one ends the loop, and an empty entity list ends it at once.
    if (!anyRow) break;
  }
  return pen.Handle();
}

}  // namespace dravix
