// Patterns given by their first period: a list of entities in widths, a
// point (a, b) standing at (x2 - a w, y2 - b w), repeated lower by the period
// for as long as rows fit in the box.
//
// A row is a motif's entities (consecutive entities joined into one motif
// belong to the row of its first) that share the y of their first point or
// centre; a row is written only when its lowest point is at or above y1. A
// motif is drawn when its leftmost point is at or right of the fill edge
// (less the tolerance); rules run across the whole width and are cut at the
// fill edge instead.
#pragma once

#include <span>
#include <string>

#include "dravix/dxf/patterns/pattern_pen.h"

namespace dravix {

enum class PeriodShape : unsigned char { Line, Circle, Arc, Rule };

struct PeriodEntity {
  PeriodShape shape;
  double a1, b1, a2, b2;     // a line's ends; the centre (a1, b1) of a circle or arc; a rule's b1
  double r, start, end;      // radius in widths, arc angles in degrees (counter-clockwise)
  bool joined;               // one motif with the entity before it
};

constexpr PeriodEntity PeriodLine(double a1, double b1, double a2, double b2) {
  return {PeriodShape::Line, a1, b1, a2, b2, 0, 0, 0, false};
}
// A horizontal dash from x1 + t1 w to x1 + t2 w at b.
constexpr PeriodEntity PeriodDash(double t1, double t2, double b) { return PeriodLine(1 - t1, b, 1 - t2, b); }
constexpr PeriodEntity PeriodCircle(double a, double b, double r) {
  return {PeriodShape::Circle, a, b, a, b, r, 0, 0, false};
}
constexpr PeriodEntity PeriodArc(double a, double b, double r, double start, double end) {
  return {PeriodShape::Arc, a, b, a, b, r, start, end, false};
}
constexpr PeriodEntity PeriodRule(double b) { return {PeriodShape::Rule, 1, b, 0, b, 0, 0, 0, false}; }
constexpr PeriodEntity Joined(PeriodEntity e) {
  e.joined = true;
  return e;
}

// The fill tests other than the general one.
enum class PeriodFill : unsigned char {
  General,
  Centre,           // an arc when its centre is at the fill edge or right of it
  StrokeSides,      // a stroke down to the left by its lower end against E + w/36, one down to the right by its
                    // upper end against E - w/18
  CentreLessSixth,  // a circle when its centre less w/6 is at the fill edge or right of it
};
// The bottom rules other than the lowest point of the row.
enum class PeriodBottom : unsigned char {
  Lowest,
  ArcCentres,  // arc rows while their centres are at or above y1 (the pen cuts what reaches below)
  HalfArcs,    // circle rows while their centres are; a circle reaching below y1 becomes an upper half arc
};

struct PeriodPattern {
  double period;  // in widths
  std::span<const PeriodEntity> entities;
  PeriodFill fill = PeriodFill::General;
  PeriodBottom bottom = PeriodBottom::Lowest;
  double halfArcRadius = 0;  // in widths; 0: the circle's own radius
};

EntityHandle DrawPeriodPattern(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                               double y1, double x2, double y2, double fill, const PeriodPattern& pattern);

}  // namespace dravix
