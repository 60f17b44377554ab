// What every geology pattern drawer shares: its box with the fill edge, and a
// pen that writes entities onto one layer with the running handle.
//
// A drawer takes (file, layer, handle, x1, y1, x2, y2, fill fraction) in
// drawing units, (x1, y1) the lower left and (x2, y2) the upper right corner,
// and returns the handle after the last entity it wrote. Every length of a
// pattern is a fixed multiple of the box width w; the height only decides how
// many rows fit. The fill fraction f fills the part of the box from the fill
// edge E = x2 - w f to x2; motifs are laid out on the full box, so a partial
// fill shows the right-hand part of the very lattice a full one shows.
#pragma once

#include <cmath>
#include <string>

#include "dravix/dxf/entity_writer.h"
#include "platform/fs.h"

namespace dravix {

using PatternDrawer = EntityHandle (*)(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                                       double x1, double y1, double x2, double y2, double fill);

// The tolerance of the size test and, in favour of drawing, of the fill edge.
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

class PatternPen {
 public:
  PatternPen(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle)
      : out_(out), layer_(layer), handle_(handle) {}

  void Line(double x1, double y1, double x2, double y2) { out_.Write(DxfLine(layer_, handle_++, x1, y1, x2, y2)); }
  void Circle(double x, double y, double r) { out_.Write(DxfCircle(layer_, handle_++, x, y, r)); }
  void Arc(double x, double y, double r, double startDegrees, double endDegrees) {
    out_.Write(DxfArc(layer_, handle_++, x, y, r, startDegrees, endDegrees));
  }
  void Ellipse(double x, double y, double axisX, double axisY, double ratio) {
    out_.Write(DxfEllipse(layer_, handle_++, x, y, axisX, axisY, ratio));
  }
  EntityHandle Handle() const { return handle_; }

 private:
  plat::fs::FileWriter& out_;
  const std::string& layer_;
  EntityHandle handle_;
};

}  // namespace dravix
