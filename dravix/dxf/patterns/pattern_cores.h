// The shared cores of the geology patterns: lattices of circles, triangles,
// crosses, strokes and nested triangles, the dot and arc overlays laid over
// them, and the diagonal chain scheme. Each core takes the eight arguments of
// a pattern drawer (pattern_pen.h) and its own parameters, and returns the
// next handle; a box narrower or lower than 1e-6 writes nothing.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "dravix/dxf/patterns/pattern_pen.h"

namespace dravix {

// Rows of circles from y2 - w/p2, every (w/p2) p4 lower while above y1 + r,
// r = w/p5, x step (w/p1) p3. Even rows (the first included) hold nA circles
// from x1 + w/p1, odd rows nB from x1 + 2 w/p1. A circle is drawn when its
// centre lies right of E + r (less the
// tolerance); with the inner flag a circle of 0.6 r follows it.
EntityHandle DrawCirclePatternCore(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                                   double x1, double y1, double x2, double y2, double fill, double p1, double p2,
                                   double p3, double p4, double p5, int inner, int nA, int nB);
// As above without the stagger: every row holds n circles from x1 + w/p1.
EntityHandle DrawCirclePatternCore2(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                                    double x1, double y1, double x2, double y2, double fill, double p1, double p2,
                                    double p3, double p4, double p5, int inner, int n);

// One parameter row of the circle cores: the codes drawn by them and the
// well fill (code 0).
struct CirclePatternRow {
  int code;
  double p1, p2, p3, p4, p5;
  int inner;
  int nA, nB;
  bool staggered;  // DrawCirclePatternCore; otherwise DrawCirclePatternCore2 with nA per row
};
// The row of a code, or nullptr.
const CirclePatternRow* FindCirclePatternRow(int code);
EntityHandle DrawCirclePatternRow(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                                  double x1, double y1, double x2, double y2, double fill, const CirclePatternRow& row);
// The fill of the well column: circles w/15, 3 and 2 a row, rows w/4 apart.
EntityHandle DrawWellFillPattern(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                                 double y1, double x2, double y2, double fill);

// Triangles with the apex up, rows w/4 apart from y2 - w/16 while above
// y1 + w/8: 3 a row at x1 + w/6 + k w/3 when the start flag is 1, 2 at
// x1 + w/3 + k w/3 when 0, the flag flipping each row. A triangle the fill
// edge cuts keeps its right side and the part of its base right of the edge.
EntityHandle DrawLinePatternCore1100(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                                     double x1, double y1, double x2, double y2, double fill, int startFlag);
// Crosses on the triangle lattice begun with a row of three.
EntityHandle DrawLinePatternCore2100(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                                     double x1, double y1, double x2, double y2, double fill);
// Pairs of strokes spreading downwards on the lattice of the crosses.
EntityHandle DrawLinePatternCore4100(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                                     double x1, double y1, double x2, double y2, double fill);
// Four nested triangles per motif on the triangle lattice. The triangles are
// tall (up to 0.9 w): those of the lowest rows are cut at y1 by the pen.
EntityHandle DrawHatchPatternCore8300(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                                      double x1, double y1, double x2, double y2, double fill, int startFlag);
// Dots w/60 in the gaps of the triangle and cross lattices.
EntityHandle DrawCircleOverlay(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                               double y1, double x2, double y2, double fill);
// Five arcs w/10 per period of w/2 over the triangles.
EntityHandle DrawArcOverlay(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                            double y1, double x2, double y2, double fill);

// The diagonal chains: chain after chain pitch widths apart from the first
// motif (a, b) (in widths from the top right corner), each stepping step to
// the left and down (or down, when given) for up to count motifs (count 0:
// while x stays right of x1). A chain may hold parallel lines, begun lower by
// the offsets of lines (in widths) and walked one after another.
struct DiagonalChain {
  double firstA, firstB;  // in widths
  double step;            // s, in widths
  int count;
  double pitch = 1.3;  // in widths
  double down = 0;     // the step down, in widths; 0: as step
  int lineCount = 1;
  double lines[3] = {0, 0, 0};
};
// Calls motif(k, x, y) for the k-th motif of each line of each chain: a
// chain is begun while its first motif's y is at or above limit, and a line
// stops at its first motif below limit.
void WalkDiagonalChains(const PatternBox& box, const DiagonalChain& chain, double limit,
                        const std::function<void(int k, double x, double y)>& motif);

// One stroke of a motif, its ends relative to the motif's anchor, in widths.
struct MotifStroke {
  double dx1, dy1, dx2, dy2;
};
// The lattice of the crosses (rows from y2 - w/16, w/4 apart, 3 motifs at
// x1 + w/6 + k w/3 then 2 at x1 + w/3 + k w/3, a row while y - w/9 > y1, a
// motif when x - w/18 is at the fill edge or right of it) with a motif of
// strokes drawn in order.
EntityHandle DrawCrossLatticeStrokes(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                                     double x1, double y1, double x2, double y2, double fill,
                                     std::span<const MotifStroke> strokes);

}  // namespace dravix
