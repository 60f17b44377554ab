/*
 * Draws three angle dial cells of the styled log as DXF entities: a half dial of 0 to 180 degrees
 * (DrawHoleAngleCell), a full compass (DrawAzimuthCell) and a quarter dial of 0 to 90 degrees
 * (DrawQuarterAngleCell). Each cell sets up a Dial over the writer, sheet, layers and a running
 * handle. It writes its fixed labels, axes and arc or circle first. It then writes the cell's
 * value text and arrow when the value passes Numeric and Angle. Each entity takes the next handle,
 * and the handle after the last is returned.
 */
#include "dravix/draw/styled/dials.h"

#include <cmath>

#include "common/number_text.h"
#include "common/strings.h"
#include "dravix/draw/sheet_transform.h"
#include "platform/text.h"

namespace dravix {

namespace {

// The pi that DegreesToRadians uses to turn degrees into radians.
constexpr double kPi = 3.14159;

// The degree labels in digits, the half-width semi-voiced mark as the degree
// sign.
constexpr const char* kDeg0 = "0ﾟ";
constexpr const char* kDeg90 = "90ﾟ";
constexpr const char* kDeg180 = "180ﾟ";
constexpr const char* kDeg270 = "270ﾟ";

// The drawing of one dial cell: texts on the text layer, figures on the line
// layer, the running handle.
struct Dial {
  // The Dial holds references, so it must not outlive the writer, sheet or layer names it was
  // built from; only handle is its own and is read back by the caller.
  plat::fs::FileWriter& out;
  const SheetTransform& sheet;
  EntityHandle handle;
  const std::string& textLayer;
  const std::string& lineLayer;

  // Text takes an x already on the sheet, while Line, Arc, Circle and Arrow pass their x through
  // ToSheetX; y values are used as given. y2 moves only the second alignment point and defaults to
  // y.
  void Text(double x, double y, double height, const std::string& text, int alignH = 1, double y2 = NAN) {
    out.Write(DxfText(textLayer, handle++, x, y, x, std::isnan(y2) ? y : y2, height, text, 0.0, 0.8, alignH, 3));
  }
  void Line(double x1, double y1, double x2, double y2) {
    out.Write(DxfLine(lineLayer, handle++, sheet.ToSheetX(x1), y1, sheet.ToSheetX(x2), y2));
  }
  void Arc(double x, double y, double r, double from, double to) {
    out.Write(DxfArc(lineLayer, handle++, sheet.ToSheetX(x), y, r, from, to));
  }
  void Circle(double x, double y, double r) { out.Write(DxfCircle(lineLayer, handle++, sheet.ToSheetX(x), y, r)); }
  // DrawArrow writes three LINEs and hands back the next free handle.
  void Arrow(double x, double y, double degrees, double length) {
    handle = DrawArrow(out, handle, textLayer, lineLayer, sheet.ToSheetX(x), y, DegreesToRadians(degrees), length);
  }
};

// The value text: at most the first three bytes of the cell (never half a
// character) and the degree sign.
std::string ValueText(const std::string& value) { return plat::CutAtCharBoundary(value, 3) + "ﾟ"; }

bool Numeric(const std::string& value) { return borlex::IsNumericText(value) >= 1; }

// The angle the arrow points by: the value by the number rule. A text that
// starts like a number but is none ("12x") keeps its text and draws no arrow.
bool Angle(const std::string& value, double& v) { return borlex::HasNumber(borlex::ReadNumberText(value, &v)); }

}  // namespace

// Any angle maps into [0, 2π): a negative angle gets one turn added and then only the fraction of
// a turn is kept. Examples: -90 becomes 270, 0.75 turn, 1.5π; 450 is 1.25 turns, keeps 0.25, π/2;
// -450 becomes -90, turns -0.25, floor -1, 0.75 turn.
double DegreesToRadians(double degrees) {
  if (degrees < 0) degrees += 360.0;
  const double turns = degrees / 360.0;
  return (turns - std::floor(turns)) * 2 * kPi;
}

EntityHandle DrawArrow(plat::fs::FileWriter& out, EntityHandle handle, const std::string& /*textLayer*/,
                       const std::string& lineLayer, double x, double y, double angle, double length) {
  // The shaft is 1.16 times length, reaching past the dial's radius. The two barbs are always 2.0
  // long and set back 0.9π and 1.1π from the shaft, 18 degrees either side of its reverse.
  const double tx = x + 1.16 * length * std::cos(angle);
  const double ty = y + 1.16 * length * std::sin(angle);
  out.Write(DxfLine(lineLayer, handle++, x, y, tx, ty));
  for (const double barb : {angle + 2.827431, angle + 3.455749})
    out.Write(DxfLine(lineLayer, handle++, tx, ty, tx + 2.0 * std::cos(barb), ty + 2.0 * std::sin(barb)));
  return handle;
}

EntityHandle DrawHoleAngleCell(plat::fs::FileWriter& out, const SheetTransform& sheet, EntityHandle handle,
                               const std::string& textLayer, const std::string& lineLayer, double x1, double y1,
                               double x2, double y2, const std::string& value) {
  Dial d{out, sheet, handle, textLayer, lineLayer};
  // The radius is 0.26 of the cell height (y1 above y2): a 20-high cell gives r = 5.2, and the
  // axes reach 1.2r = 6.24 from the centre.
  const double r = 0.26 * (y1 - y2);
  const double yc = y1 + (y2 - y1) / 2;
  const double xa = x1 + 0.36 * (x2 - x1);
  const double xl = (sheet.ToSheetX(x1) + sheet.ToSheetX(xa)) / 2;
  const double xr = (sheet.ToSheetX(xa + 1.2 * r) + sheet.ToSheetX(x2)) / 2;
  const double yt = (yc + r + y1) / 2;
  d.Text(xl, yt, 1.0, kDeg180);
  d.Text(xl, yc + r, 2.0, "上");
  d.Text(xl, yc - r / 2, 2.0, "下", 1, yc);
  d.Text(xl, yc - r, 1.0, kDeg0);
  d.Text(xr, yc + r / 2, 1.0, kDeg90);
  d.Line(xa, yc + 1.2 * r, xa, yc - 1.2 * r);
  d.Line(xa, yc, xa + 1.2 * r, yc);
  d.Arc(xa, yc, r, 270.0, 90.0);
  if (Numeric(value)) {
    double v = 0;
    const bool angle = Angle(value, v);
    // A number outside -0.1..180.1 draws neither value text nor arrow; a text like "12x" shows its
    // text without an arrow.
    if (!angle || (v >= -0.1 && v <= 180.1)) {
      d.Text(sheet.ToSheetX(xa + r), yc - r, 2.0, ValueText(value), 0);
      // Rotating by -90 makes 0 point down, 90 point right and 180 point up, matching the labels.
      if (angle) d.Arrow(xa, yc, v - 90, r);
    }
  }
  return d.handle;
}

EntityHandle DrawAzimuthCell(plat::fs::FileWriter& out, const SheetTransform& sheet, EntityHandle handle,
                             const std::string& textLayer, const std::string& lineLayer, double x1, double y1,
                             double x2, double y2, const std::string& value) {
  Dial d{out, sheet, handle, textLayer, lineLayer};
  const double r = 0.26 * (y1 - y2);
  const double yc = y1 + (y2 - y1) / 2;
  const double xc = x1 + (x2 - x1) / 2;
  const double xw = (sheet.ToSheetX(x1) + sheet.ToSheetX(xc - 1.2 * r)) / 2;
  const double xe = (sheet.ToSheetX(x2) + sheet.ToSheetX(xc + 1.2 * r)) / 2;
  const double yn = (yc + r + y1) / 2;
  d.Text(sheet.ToSheetX(xc - 0.72 * r), yn, 2.0, "北");
  d.Text(sheet.ToSheetX(xc - 0.72 * r), yc - 1.2 * r, 1.0, kDeg180);
  d.Text(xw, yc + r / 2, 1.0, kDeg270);
  d.Text(xw, yc - 0.3 * r, 2.0, "西");
  d.Text(xe, yc + r / 2, 1.0, kDeg90);
  d.Text(xe, yc - 0.3 * r, 2.0, "東");
  d.Text(sheet.ToSheetX(xc + 0.6 * r), yn, 1.0, kDeg0);
  d.Text(sheet.ToSheetX(xc + 0.6 * r), yc - r, 2.0, "南");
  d.Line(xc, yc + 1.2 * r, xc, yc - 1.2 * r);
  d.Line(xc - 1.2 * r, yc, xc + 1.2 * r, yc);
  d.Circle(xc, yc, r);
  if (Numeric(value)) {
    d.Text(xw, yn, 2.0, ValueText(value));
    double v = 0;
    // 360 - v + 90 turns compass bearings into drawing angles: v = 0 gives 450, straight up to 北;
    // v = 90 gives 360, right to 東. The value text is written even when the number is out of
    // range.
    if (Angle(value, v) && v >= -0.1 && v <= 360.1) d.Arrow(xc, yc, 360 - v + 90, r);
  }
  return d.handle;
}

EntityHandle DrawQuarterAngleCell(plat::fs::FileWriter& out, const SheetTransform& sheet, EntityHandle handle,
                                  const std::string& textLayer, const std::string& lineLayer, double x1, double y1,
                                  double x2, double y2, const std::string& value) {
  Dial d{out, sheet, handle, textLayer, lineLayer};
  const double r = 0.26 * (y1 - y2);
  const double yc = y1 + (y2 - y1) / 2;
  const double xc = x1 + (x2 - x1) / 2;
  const double xl = (sheet.ToSheetX(x1) + sheet.ToSheetX(xc)) / 2;
  const double xr = (sheet.ToSheetX(xc + 1.2 * r) + sheet.ToSheetX(x2)) / 2;
  d.Text(xl, yc + r / 2, 2.0, "鉛");
  d.Text(xl, yc - 0.4 * r, 2.0, "直");
  d.Text(sheet.ToSheetX(xc + 0.6 * r), yc + 0.9 * r, 2.0, "水平");
  d.Text(xr, yc + r / 2, 1.0, kDeg0);
  d.Text(sheet.ToSheetX(xc - 0.6 * r), yc - 1.2 * r, 1.0, kDeg90);
  d.Line(xc, yc, xc, yc - 1.2 * r);
  d.Line(xc, yc, xc + 1.2 * r, yc);
  d.Arc(xc, yc, r, 270.0, 0.0);
  if (Numeric(value)) {
    d.Text(sheet.ToSheetX(xc + 1.2 * r), yc - r, 2.0, ValueText(value));
    double v = 0;
    // 360 - v puts 0 along the horizontal to the right and 90 at 270 degrees, straight down,
    // matching the labels.
    if (Angle(value, v) && v >= -0.1 && v <= 90.1) d.Arrow(xc, yc, 360 - v, r);
  }
  return d.handle;
}

}  // namespace dravix
