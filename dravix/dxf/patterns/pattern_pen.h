// What every geology pattern drawer shares: its box with the fill edge, and a
// pen that writes entities onto one layer with the running handle, inside
// the filled part of the box.
//
// A drawer takes (file, layer, handle, x1, y1, x2, y2, fill fraction) in
// drawing units, (x1, y1) the lower left and (x2, y2) the upper right corner,
// and returns the handle after the last entity it wrote. Every length of a
// pattern is a fixed multiple of the box width w; the height only decides how
// many rows fit. The fill fraction f fills the part of the box from the fill
// edge E = x2 - w f to x2; motifs are laid out on the full box, so a partial
// fill shows the right-hand part of the very lattice a full one shows.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "dravix/dxf/entity_writer.h"
#include "platform/fs.h"

namespace dravix {

using PatternDrawer = EntityHandle (*)(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                                       double x1, double y1, double x2, double y2, double fill);

// The tolerance of the size test and, in favour of drawing, of the fill edge
// and of the pen's region.
constexpr double kPatternTolerance = 1e-6;
// The highest box filled, in box widths: far beyond any layer of a log, and
// low enough that a depth read as 1e11 m cannot keep a drawing writing rows
// for hours.
constexpr double kMaxPatternHeightInWidths = 4000;

struct PatternBox {
  double x1, y1, x2, y2, fill;

  double W() const { return x2 - x1; }
  double Edge() const { return x2 - W() * fill; }
  // Narrower or lower than the tolerance, not finite (rows would never
  // end) or higher than any log's layer: nothing is drawn.
  bool TooSmall() const {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2) || !std::isfinite(fill))
      return true;
    return !(W() >= kPatternTolerance) || !(y2 - y1 >= kPatternTolerance) ||
           y2 - y1 > kMaxPatternHeightInWidths * W();
  }
  // The point (a, b) counted in widths leftwards from x2 and downwards from y2.
  double Ax(double a) const { return x2 - a * W(); }
  double By(double b) const { return y2 - b * W(); }
};

// Where a pen may draw: the filled part of a box, from the fill edge (never
// left of x1) to x2 and from y1 to y2.
struct PenRegion {
  double left, bottom, right, top;

  static PenRegion Filled(const PatternBox& box) { return {std::max(box.x1, box.Edge()), box.y1, box.x2, box.y2}; }
  // The whole of a box given by any two corners (the group symbols).
  static PenRegion Spanned(double x1, double y1, double x2, double y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  }
  bool Holds(double x, double y, double slack) const {
    return x >= left - slack && x <= right + slack && y >= bottom - slack && y <= top + slack;
  }
};

// Writes the entities of one pattern, each kept inside the pen's region: an
// entity inside it (to the tolerance) is written exactly as given, one that
// crosses its edge is cut there (a line to its piece inside, a circle, arc
// or ellipse to its arcs inside, each written as an arc in its own
// direction), one wholly outside is left out. So no motif of any pattern
// can reach into the next layer or the neighbouring part of a split band,
// whatever the height of the box.
class PatternPen {
 public:
  PatternPen(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, const PenRegion& region)
      : out_(out), layer_(layer), handle_(handle), region_(region) {}
  PatternPen(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, const PatternBox& box)
      : PatternPen(out, layer, handle, PenRegion::Filled(box)) {}

  void Line(double x1, double y1, double x2, double y2);
  void Circle(double x, double y, double r);
  // Counter-clockwise from start to end degrees.
  void Arc(double x, double y, double r, double startDegrees, double endDegrees);
  // (axisX, axisY) the major-axis end relative to the centre.
  void Ellipse(double x, double y, double axisX, double axisY, double ratio);
  EntityHandle Handle() const { return handle_; }

 private:
  plat::fs::FileWriter& out_;
  const std::string& layer_;
  EntityHandle handle_;
  PenRegion region_;
};

}  // namespace dravix
