#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <utility>

#include "dravix/dxf/patterns/pattern_cores.h"

namespace dravix {

namespace {

// The lattice of the triangles, crosses and strokes: rows from y2 - w/16,
// w/4 apart, while rowGoesOn(y); a row with flag 1 holds 3 motifs at
// x1 + w/6 + k w/3, a row with flag 0 holds 2 at x1 + w/3 + k w/3; the flag
// flips each row.
template <typename RowTest, typename Motif>
void WalkTriangleLattice(const PatternBox& box, int startFlag, RowTest rowGoesOn, Motif motif) {
  const double w = box.W();
  int flag = startFlag != 0 ? 1 : 0;
  for (double y = box.y2 - w / 16; rowGoesOn(y); y -= w / 4, flag = 1 - flag) {
    const int n = flag == 1 ? 3 : 2;
    const double first = box.x1 + (flag == 1 ? w / 6 : w / 3);
    for (int k = 0; k < n; ++k) motif(first + k * w / 3, y);
  }
}

// One triangle, apex (x, y), base at y - height, against the fill edge with
// its tolerance: the left side when wholly right of it, the right side when
// the apex is, then the part of the base right of it.
void Triangle(PatternPen& pen, double x, double y, double halfWidth, double height, double edge) {
  const double base = y - height;
  if (x - halfWidth > edge) pen.Line(x, y, x - halfWidth, base);
  if (x >= edge) {
    pen.Line(x, y, x + halfWidth, base);
    const double left = std::min(std::max(edge, x - halfWidth), x + halfWidth);
    pen.Line(left, base, x + halfWidth, base);
  }
}

// Crosses and paired strokes: a row while its motifs' cells end above y1, a
// motif when its left x - w/18 is at the fill edge or right of it. A box
// lower than the first row with its margin (a thin seam) still shows that
// row, its cells centred on the box and cut at its edges.
template <typename Motif>
EntityHandle CrossLattice(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                          const PatternBox& box, Motif motif) {
  if (box.TooSmall()) return handle;
  const double w = box.W();
  const double edge = box.Edge() - kPatternTolerance;
  PatternPen pen(out, layer, handle, box);
  auto cell = [&](double x, double y) {
    if (x - w / 18 >= edge) motif(pen, x, y, w);
  };
  if (box.y2 - w / 16 - w / 9 > box.y1) {
    WalkTriangleLattice(box, 1, [&](double y) { return y - w / 9 > box.y1; }, cell);
  } else {
    PatternBox row = box;
    row.y2 = (box.y1 + box.y2) / 2 + w / 18 + w / 16;
    bool first = true;
    WalkTriangleLattice(row, 1, [&](double) { return std::exchange(first, false); }, cell);
  }
  return pen.Handle();
}

// Triangles: a row while its apexes stand above y1 + w/8; motif(pen, x, y,
// w, edge) draws the triangles of the apex (x, y).
template <typename Motif>
EntityHandle TriangleLattice(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                             const PatternBox& box, int startFlag, Motif motif) {
  if (box.TooSmall()) return handle;
  const double w = box.W();
  const double edge = box.Edge() - kPatternTolerance;
  PatternPen pen(out, layer, handle, box);
  WalkTriangleLattice(
      box, startFlag, [&](double y) { return y > box.y1 + w / 8; },
      [&](double x, double y) { motif(pen, x, y, w, edge); });
  return pen.Handle();
}

// The leftmost x of an arc drawn counter-clockwise from start to end degrees.
double ArcLeftmost(double cx, double r, double start, double end) {
  const double sweepTo180 = std::fmod(180 - start + 360, 360);
  const double sweep = std::fmod(end - start + 360, 360);
  if (sweepTo180 <= sweep) return cx - r;
  const double rad = std::numbers::pi / 180;
  return std::min(cx + r * std::cos(start * rad), cx + r * std::cos(end * rad));
}

}  // namespace

EntityHandle DrawLinePatternCore1100(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                                     double x1, double y1, double x2, double y2, double fill, int startFlag) {
  return TriangleLattice(out, layer, handle, {x1, y1, x2, y2, fill}, startFlag,
                         [](PatternPen& pen, double x, double y, double w, double edge) {
                           const double e = w / 8;
                           Triangle(pen, x, y, 0.6 * e, e, edge);
                         });
}

EntityHandle DrawLinePatternCore2100(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                                     double x1, double y1, double x2, double y2, double fill) {
  return CrossLattice(out, layer, handle, {x1, y1, x2, y2, fill}, [](PatternPen& pen, double x, double y, double w) {
    pen.Line(x, y, x, y - w / 9);
    pen.Line(x - w / 18, y - w / 18, x + w / 18, y - w / 18);
  });
}

EntityHandle DrawLinePatternCore4100(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                                     double x1, double y1, double x2, double y2, double fill) {
  return CrossLattice(out, layer, handle, {x1, y1, x2, y2, fill}, [](PatternPen& pen, double x, double y, double w) {
    pen.Line(x - w / 36, y, x - 1.1 * w / 18, y - w / 9);
    pen.Line(x + w / 36, y, x + 1.1 * w / 18, y - w / 9);
  });
}

EntityHandle DrawCrossLatticeStrokes(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                                     double x1, double y1, double x2, double y2, double fill,
                                     std::span<const MotifStroke> strokes) {
  return CrossLattice(out, layer, handle, {x1, y1, x2, y2, fill}, [&](PatternPen& pen, double x, double y, double w) {
    for (const MotifStroke& s : strokes) pen.Line(x + s.dx1 * w, y + s.dy1 * w, x + s.dx2 * w, y + s.dy2 * w);
  });
}

EntityHandle DrawHatchPatternCore8300(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                                      double x1, double y1, double x2, double y2, double fill, int startFlag) {
  // Apex drop, half width and height of the four triangles, in widths.
  struct Nested {
    double drop, halfWidth, height;
  };
  static constexpr Nested kNested[] = {
      {0, 0.0675, 0.9}, {0.01875, 0.0525, 0.7}, {0.0375, 0.0375, 0.5}, {0.05625, 0.0225, 0.3}};
  return TriangleLattice(out, layer, handle, {x1, y1, x2, y2, fill}, startFlag,
                         [](PatternPen& pen, double x, double y, double w, double edge) {
                           for (const Nested& t : kNested)
                             Triangle(pen, x, y - t.drop * w, t.halfWidth * w, t.height * w, edge);
                         });
}

EntityHandle DrawCircleOverlay(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                               double y1, double x2, double y2, double fill) {
  const PatternBox box{x1, y1, x2, y2, fill};
  if (box.TooSmall()) return handle;
  const double w = box.W();
  const double r = w / 60;
  const double edge = box.Edge() - kPatternTolerance;
  static constexpr double kTwo[] = {1.0 / 3, 2.0 / 3};
  static constexpr double kThree[] = {1.0 / 6, 1.0 / 2, 5.0 / 6};
  PatternPen pen(out, layer, handle, box);
  bool even = true;
  for (double y = y2 - w / 8; y - r >= y1; y -= w / 4, even = !even) {
    for (double at : even ? std::span<const double>(kTwo) : std::span<const double>(kThree)) {
      const double x = x1 + at * w;
      if (x - r >= edge) pen.Circle(x, y, r);
    }
  }
  return pen.Handle();
}

EntityHandle DrawArcOverlay(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                            double y1, double x2, double y2, double fill) {
  const PatternBox box{x1, y1, x2, y2, fill};
  if (box.TooSmall()) return handle;
  const double w = box.W();
  const double r = w / 10;
  const double edge = box.Edge() - kPatternTolerance;
  // Centre (a, b) in widths from the top right corner, start and end degrees.
  struct ArcAt {
    double a, b, start, end;
  };
  static constexpr ArcAt kPeriod[] = {{13.0 / 15, 13.0 / 80, 10, 170},
                                      {1.0 / 2, 1.0 / 16, 170, 10},
                                      {2.0 / 15, 13.0 / 80, 10, 170},
                                      {2.0 / 3, 33.0 / 80, 15, 165},
                                      {1.0 / 3, 33.0 / 80, 15, 165}};
  PatternPen pen(out, layer, handle, box);
  // A period while its top arc's centre lies above y1; an arc while its
  // circle lies wholly above y1.
  for (double top = 0; box.By(top + 1.0 / 16) > y1; top += 0.5) {
    for (const ArcAt& arc : kPeriod) {
      const double x = box.Ax(arc.a);
      const double y = box.By(top + arc.b);
      if (y - r >= y1 && ArcLeftmost(x, r, arc.start, arc.end) >= edge) pen.Arc(x, y, r, arc.start, arc.end);
    }
  }
  return pen.Handle();
}

}  // namespace dravix
