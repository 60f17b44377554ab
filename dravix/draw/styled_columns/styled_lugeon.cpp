// Items 3401 (results as texts), 3402 (pressure full scale) and 3403 (the
// pressure-flow diagram of each test section) from BoringTable_P.
#include "dravix/draw/styled_columns/styled_lugeon.h"

#include <vector>

#include "common/number_text.h"
#include "common/strings.h"
#include "dravix/draw/graph_area.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/styled/style_items.h"
#include "dravix/draw/styled/styled_log_drawers.h"
#include "dravix/draw/styled/text_columns.h"
#include "dravix/log_cells.h"
#include "dravix/post_process.h"
#include "dravix/program_state.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr int kLugeonRows = 30;
constexpr int kFirstBracketLine = 45;  // bracket style of the first result
constexpr int kReferencePressureLine = 81;
constexpr int kPrecisionLine = 82;
constexpr int kDefaultGraphWidth = 50;
constexpr double kSmallestFullScale = 0.1;
constexpr double kPointRadius = 0.6;

// Flags of column 9.
constexpr int kFirstAtLeast = 0x1;
constexpr int kFirstInParentheses = 0x2;
constexpr int kSecondAtLeast = 0x4;
constexpr int kSecondInParentheses = 0x8;

bool InRange(double r) { return r >= -100.0 && r <= 9999.9; }

bool IsNumber(const std::string& cell) { return borlex::HasNumber(borlex::ReadNumberText(cell)); }

// A result value with "以上" and parentheses by the two flags.
std::string ResultText(const std::string& value, int flags, int atLeast, int inParentheses) {
  std::string s = value;
  if (flags & atLeast) s += "以上";
  if (flags & inParentheses) s = "(" + s + ")";
  return s;
}

struct Point {
  double pressure, flow;
};

// Pairs of fields 1 and 2, 3 and 4, ... up to 40 points, to the first pair
// with a field that is no number (by the number rule: "12x" ends the curve
// and is named after the open).
std::vector<Point> ReadPoints(const std::string& list) {
  std::vector<Point> points;
  std::string p, q;
  for (int i = 0; i < kLugeonPlotPoints; ++i) {
    borlex::GetCsvField(p, list, 2 * i + 1);
    borlex::GetCsvField(q, list, 2 * i + 2);
    if (!IsNumber(p) || !IsNumber(q)) break;
    points.push_back({Real(p), Real(q)});
  }
  return points;
}

// The diagram's axes, the line from the lower point to the reference
// pressure and the axis labels of one test section.
void DrawDiagramFrame(ColumnPen& col, const TextTable& P, int r, double t, double b, double width) {
  const SheetTransform& sheet = col.sheet;
  const double L = col.column.left, R = col.column.right;
  const double Qr = Real(P(r, 4)), Pmax = Real(P(r, 7)), Qmax = Real(P(r, 8));
  // The line needs its lower point and a Lugeon value the number rule reads
  // (an empty value is 0); what it does not read is named after the open.
  if (IsNumber(P(r, 5)) && IsNumber(P(r, 6)) &&
      borlex::ReadNumberText(P(r, 4)) != borlex::NumberRead::NotNumber) {
    const double y1 = PressureToSectionDepth(Real(P(r, 5)), t, b, Pmax);
    const double x1 = L + ValueToColumnOffset(Real(P(r, 6)), Qmax, width);
    double y2 = PressureToSectionDepth(Settings().reals[kReferencePressureLine], t, b, Pmax);
    double x2 = L + ValueToColumnOffset(Qr, Qmax, width);
    if (Qr > Qmax && x2 - x1 > 0.1) {
      const double xe = L + ValueToColumnOffset(Qmax, Qmax, width);
      y2 = y1 + (y2 - y1) * (xe - x1) / (x2 - x1);
      x2 = xe;
    }
    // A reference pressure above the full scale would carry the line up into
    // the diagram of the section above: it ends at this section's top.
    if (y2 < t && y1 >= t && y1 - y2 > 0.001) {
      x2 = x1 + (x2 - x1) * (y1 - t) / (y1 - y2);
      y2 = t;
    }
    col.out.Write(DxfLine(col.lineLayer, col.handle++, sheet.ToSheetX(x1), sheet.LevelToSheetY(y1),
                          sheet.ToSheetX(x2), sheet.LevelToSheetY(y2)));
  }
  const double Y = sheet.LevelToSheetY(b);
  const double yTop = sheet.LevelToSheetY(t);
  col.out.Write(DxfLine(col.lineLayer, col.handle++, L, Y, R, Y));
  col.out.Write(DxfLine(col.lineLayer, col.handle++, L, Y + 0.2, R, Y + 0.2));
  col.out.Write(DxfLine(col.lineLayer, col.handle++, L + 0.2, yTop, L + 0.2, Y));
  auto text = [&](double x, double y, const std::string& s, int alignH, int alignV) {
    col.out.Write(DxfText(col.textLayer, col.handle++, x, y, x, y, col.height, s, 0.0, 0.5, alignH, alignV));
  };
  if (StartsNumeric(P(r, 7))) text(L + 0.5, yTop - 0.5, "P", kAlignLeft, kAlignTop);
  if (StartsNumeric(P(r, 8))) {
    text(R - 0.5, Y + 0.5, "Q", kAlignRight, kAlignBaseline);
    text(R - 0.5, Y - 0.4, P(r, 8), kAlignRight, kAlignTop);
  }
}

// The measured points: solid up to the first highest pressure, dotted after
// it, a circle at every point.
void DrawMeasuredCurve(ColumnPen& col, const std::string& list, double t, double b, double Pmax, double Qmax,
                       double width) {
  const SheetTransform& sheet = col.sheet;
  const std::vector<Point> points = ReadPoints(list);
  std::size_t peak = 0;
  for (std::size_t i = 1; i < points.size(); ++i)
    if (points[i].pressure > points[peak].pressure) peak = i;
  double px = 0.0, py = 0.0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double x = sheet.ToSheetX(col.column.left + ValueToColumnOffset(points[i].flow, Qmax, width));
    const double y = sheet.LevelToSheetY(PressureToSectionDepth(points[i].pressure, t, b, Pmax));
    if (i > 0)
      col.out.Write(i <= peak ? DxfLine(col.lineLayer, col.handle++, px, py, x, y)
                              : DxfDotLine(col.lineLayer, col.handle++, px, py, x, y));
    col.out.Write(DxfCircle(col.lineLayer, col.handle++, x, y, kPointRadius));
    px = x;
    py = y;
  }
}

}  // namespace

double PressureToSectionDepth(double value, double top, double bottom, double full) {
  if (full < kSmallestFullScale) return 0.0;
  const double r = top + (bottom - top) * (full - value) / full;
  return InRange(r) ? r : 0.0;
}

double ValueToColumnOffset(double value, double full, double width) {
  if (full < kSmallestFullScale) return 0.0;
  const double r = value / full * width;
  return InRange(r) ? r : 0.0;
}

DRAVIX_STYLED_DRAWER(DrawStyledLugeonColumn) {
  ColumnPen col(out, tables, sheet, state, rowOrCode, handle, textLayer, lineLayer, height);
  if (!col.Present()) return handle;
  int width = col.WidthValue();
  if (width < 1) width = kDefaultGraphWidth;
  const std::string bracket = GetBracketFormat(Settings().texts[kFirstBracketLine]);
  const TextTable& P = tables.P;
  for (int r = 1; r <= kLugeonRows && StartsNumeric(P(r, kLugeonTopColumn)) && StartsNumeric(P(r, kLugeonBottomColumn));
       ++r) {
    const double t = Real(P(r, kLugeonTopColumn)), b = Real(P(r, kLugeonBottomColumn));
    const double Pmax = Real(P(r, kLugeonPressureScaleColumn)), Qmax = Real(P(r, kLugeonFlowScaleColumn));
    const int flags = borlex::ReadCellInteger(P(r, kLugeonFlagsColumn));
    if (variant == 3) {
      DrawDiagramFrame(col, P, r, t, b, width);
      if (Pmax >= kSmallestFullScale && Qmax >= kSmallestFullScale)
        DrawMeasuredCurve(col, P(r, kLugeonDetailColumn), t, b, Pmax, Qmax, width);
    } else if (variant == 2) {
      if (StartsNumeric(P(r, kLugeonPressureScaleColumn)))
        col.Text(t, t, 3, FormatByPrecision(P(r, kLugeonPressureScaleColumn), Settings().ints[kPrecisionLine]));
    } else if (variant == 1) {
      if (StartsNumeric(P(r, kLugeonCriticalColumn))) {
        const double at = t + (b - t) * 0.6;
        col.Text(at, at, 3,
                 FillBracketFormat(bracket,
                                   ResultText(P(r, kLugeonCriticalColumn), flags, kFirstAtLeast, kFirstInParentheses)));
      }
      if (StartsNumeric(P(r, kLugeonValueColumn))) {
        const double at = t + (b - t) * 0.3;
        col.Text(at, at, 3, ResultText(P(r, kLugeonValueColumn), flags, kSecondAtLeast, kSecondInParentheses));
      }
    }
  }
  return col.handle;
}

}  // namespace dravix
