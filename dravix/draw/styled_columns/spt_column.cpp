// The standard penetration test columns of the styled log: the N value, the
// test interval, the blows of each 10 cm part, and the penetration of tests
// of 0 and of 50 blows. One routine serves the five items by variant. Counts
// are read by the count rule: a test whose count is a word (自沈, 貫入不能)
// or no count keeps its test and its text as typed, never a number from its
// first digits; blows without penetration (50/0) have no converted N.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "common/strings.h"
#include "common/test_count.h"
#include "dravix/draw/styled/column_text.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/styled/style_column.h"
#include "dravix/draw/styled/style_items.h"
#include "dravix/draw/styled/styled_log_drawers.h"
#include "dravix/draw/text_room.h"
#include "dravix/log_cells.h"
#include "dravix/numeric_cell.h"
#include "dravix/program_state.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr int kEndDepthLine = 58;  // 0 above the end line, 1 below, 2 not shown
constexpr double kBarWidth = 0.4;
constexpr double kCloseNextTest = 0.6;
constexpr double kNeverClose = 9.0;
constexpr double kColumnTextWidthFactor = 0.8;  // the width factor DrawColumnText writes with
constexpr double kTextOffset = 0.25;             // a text stands this far above or below its depth's line

// A text right-aligned in width places, as "%3d" sets a number.
std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// A part of the column: its edges, text anchor and the span of its bar.
struct SubColumn {
  double left, right, anchor, barLeft, barRight;
};

SubColumn MakeSubColumn(int kind, double a, double b, double h) {
  const double m = TextAnchorX(kind, a, b);
  SubColumn s{a, b, m, a, b};
  if (kind == 0) {
    s.barRight = std::fmin(a + 2 * h, b);
  } else if (kind == 2) {
    s.barLeft = std::fmax(a, b - 2 * h);
  } else {
    s.barLeft = std::fmax(a, m - h);
    s.barRight = std::fmin(m + h, b);
  }
  return s;
}

// The penetration test column's pen and its measures.
struct SptCall {
  ColumnPen& pen;
  plat::fs::FileWriter& out;
  const SheetTransform& sheet;
  const std::string& lineLayer;
  int kind;
  double h, left, right, anchor;

  void Text(double l, double r, double x, double upper, double lower, int mode, const std::string& text) {
    pen.TextAt(l, r, x, upper, lower, mode, text);
  }
  void Line(double x1, double y1, double x2, double y2) { out.Write(DxfLine(lineLayer, pen.handle++, x1, y1, x2, y2)); }
  void Across(double depth) { Line(left, sheet.LevelToSheetY(depth), right, sheet.LevelToSheetY(depth)); }
};

// One test as drawn: s start, L true length, e drawn end, t text depth.
struct Test {
  double s, length, e, trueEnd, t;
};

Test MeasureTest(const std::string& start, const borlex::TestCount& count, double h) {
  Test x;
  x.s = borlex::ReadCellNumber(start);
  x.length = borlex::TestPenetration(count, 30) * 0.01;
  const double lc = x.length < 0.03 ? 0.03 : x.length > 0.9 ? 0.9 : x.length;
  x.e = x.s + lc;
  x.trueEnd = x.s + x.length;
  x.t = std::fmin(x.e - 0.15 * h, x.s + lc / 2);
  return x;
}

std::string NValueText(double n) {
  const double whole = std::trunc(n);
  if (std::fabs(n) < 1e9 && std::fabs(n - whole) < 0.001) return plat::Format("%2d", static_cast<int>(whole));
  return plat::Format("%.1f", n);
}

// A test whose count gives no penetration (自沈, 貫入不能, a text) has its
// start alone: its end was not measured. Planned first (texts and lines
// noted), then drawn with the texts where they were set apart.
void DrawInterval(SptCall& c, BoundaryTextsApart& texts, bool drawing, const Test& x, bool measured, bool nextClose,
                  double elevation, double angle) {
  std::string s;
  FormatLevel(s, x.s, elevation, angle, 0, "%5.2f");
  const double ys = c.sheet.LevelToSheetY(x.s), ye = c.sheet.LevelToSheetY(x.e);
  const PlacedText start = BoundaryText(c.sheet, c.anchor, x.s, 0, c.h, c.kind, s);
  const int place = Settings().ints[kEndDepthLine];
  PlacedText end;
  if (measured && place != 2) {
    FormatLevel(s, x.trueEnd, elevation, angle, 0, "%5.2f");
    end = BoundaryText(c.sheet, c.anchor, x.e, place == 0 || nextClose ? 0 : 3, c.h, c.kind, s);
  }
  if (!drawing) {
    texts.Add(ys, start);
    if (!measured) return;
    if (place == 2) texts.Line(ye);
    else texts.Add(ye, end);
    return;
  }
  c.Across(x.s);
  texts.Write(c.pen, start);
  if (!measured) return;
  c.pen.handle = WriteDxfDividedBox(c.out, c.lineLayer, c.pen.handle, c.left, ys, c.left + kBarWidth, ye, 3);
  c.Across(x.e);
  if (place != 2) texts.Write(c.pen, end);
}

// The blows of the whole test and of its three parts, each over its
// penetration in millimetres; a cell that is no count as typed. The
// fractions stand below the line that ends the test before (cellTop, a sheet
// y); a test too short for its fraction has its end line led down below it,
// as a layer's boundary is led below a name longer than the layer. Returns
// the sheet y below which the next fraction stands.
double DrawBlows(SptCall& c, const Test& x, bool measured, const TextTable& t, int i, double cellTop) {
  const double q = (c.right - c.left) * 0.25;
  // The fraction reaches kTextOffset and a text height above and below its
  // depth; moved down as far as it reaches above the cell.
  const double reach = kTextOffset + c.h;
  const double wantedY = c.sheet.LevelToSheetY(x.t);
  const double metre = c.sheet.LevelToSheetY(0.0) - c.sheet.LevelToSheetY(1.0);
  const double over = wantedY + reach - (cellTop - kTextSpacing);
  const Test at = over > 0 && metre > 0 ? Test{x.s, x.length, x.e, x.trueEnd, x.t + over / metre} : x;
  const struct {
    int quarter, cell;
  } order[] = {{3, 2}, {0, 3}, {1, 4}, {2, 5}};
  for (const auto& o : order) {
    const double a = c.left + o.quarter * q;
    const SubColumn sub = MakeSubColumn(c.kind, a, a + q, c.h);
    const borlex::TestCount count = borlex::ReadTestCount(t(i, o.cell));
    const bool isCount = count.kind == borlex::TestCountKind::Count;
    // A text that is no count stands as typed where it fits its quarter; one
    // wider is left to the N value column, which writes it whole.
    std::string upper = isCount ? plat::Format("%3d", count.blows) : RightAligned(count.typed, 3);
    if (!isCount && TextWidth(upper, c.h, kColumnTextWidthFactor) > sub.right - sub.left) upper.clear();
    c.Text(sub.left, sub.right, sub.anchor, at.t - 0.15 * c.h, at.t, 0, upper);
    std::string lower;
    if (isCount && (count.hasPenetration || o.cell == 2)) {
      c.Line(sub.barLeft, c.sheet.LevelToSheetY(at.t), sub.barRight, c.sheet.LevelToSheetY(at.t - 0.02));
      lower = RightAligned(count.hasPenetration ? count.penetrationMillimetres : "300", 3);
    }
    c.Text(sub.left, sub.right, sub.anchor, at.t, at.t, 3, lower);
  }
  const double bottom = c.sheet.LevelToSheetY(at.t) - reach;
  if (!measured) return std::min(cellTop, bottom);
  const double ye = c.sheet.LevelToSheetY(x.e);
  if (ye <= bottom - kTextSpacing || metre <= 0) {
    c.Line(c.left, ye, c.left + 4 * q, ye);
    return std::min(cellTop, ye);
  }
  const double pushed = bottom - kTextSpacing;
  c.pen.Boundary(x.e, x.e + (ye - pushed) / metre);
  return pushed;
}

// The penetration of a test stopped at the given blow count.
void DrawStoppedTest(SptCall& c, const Test& x, const borlex::TestCount& count, int stoppedAt) {
  if (count.kind != borlex::TestCountKind::Count || count.blows != stoppedAt) return;
  const std::string text = count.hasPenetration ? RightAligned(count.penetrationMillimetres, 2) : "300";
  c.Text(c.left, c.right, c.anchor, x.t - 0.15 * c.h, x.e, -1, text);
  c.Across(x.e);
}

// The N value column's text: N by the count; a record without a converted N
// (50/0, 自沈, 貫入不能, a text that is no count) as typed.
std::string NColumnText(const borlex::TestCount& count) {
  if (count.HasN()) return NValueText(borlex::TestNValue(count, 30));
  return count.kind == borlex::TestCountKind::Count ? count.plain : count.typed;
}

}  // namespace

DRAVIX_STYLED_DRAWER(DrawSptColumn) {
  const int row = rowOrCode;
  if (!IsDrawnStyleRow(state, row)) return handle;
  ColumnPen pen(out, tables, sheet, state, row, handle, textLayer, lineLayer, height);
  const StyleColumn& col = pen.column;
  SptCall c{pen, out, sheet, lineLayer, col.kind, height, col.left, col.right, col.anchor};
  const TextTable& t = tables.C;
  BoundaryTextsApart depths(sheet.LevelToSheetY(values.top), sheet.LevelToSheetY(values.bottom));
  double cellTop = sheet.LevelToSheetY(values.top);
  // The interval column is walked twice: its texts are set apart before
  // anything is drawn.
  for (int pass = variant == 2 ? 0 : 1; pass <= 1; ++pass) {
    if (pass == 1 && variant == 2) depths.SetApart();
    for (int i = 1; i <= borlex::kSptRows && StartsNumeric(t(i, kSptDepthColumn)); ++i) {
      // Every test with a count cell is kept; one whose count gives no
      // penetration is placed as over the 30 cm it is measured by.
      const borlex::TestCount count = borlex::ReadTestCount(t(i, kSptBlowsColumn));
      if (count.kind == borlex::TestCountKind::Empty) continue;
      const bool measured = count.kind == borlex::TestCountKind::Count;
      const Test x = MeasureTest(t(i, kSptDepthColumn), count, height);
      switch (variant) {
        case 1: c.Text(c.left, c.right, c.anchor, x.t - 0.15 * height, x.t, 3, NColumnText(count)); break;
        case 2: {
          const bool nextShown = i + 1 <= borlex::kSptRows && StartsNumeric(t(i + 1, kSptDepthColumn)) &&
                                 borlex::ReadTestCount(t(i + 1, kSptBlowsColumn)).kind != borlex::TestCountKind::Empty;
          const double next = nextShown ? borlex::ReadCellNumber(t(i + 1, kSptDepthColumn)) : x.trueEnd + kNeverClose;
          DrawInterval(c, depths, pass == 1, x, measured, next - x.e <= kCloseNextTest + 1e-9, values.elevation,
                       values.angle);
          break;
        }
        case 3: cellTop = DrawBlows(c, x, measured, t, i, cellTop); break;
        case 4: DrawStoppedTest(c, x, count, 0); break;
        case 5: DrawStoppedTest(c, x, count, 50); break;
        default: break;
      }
    }
  }
  return pen.handle;
}

}  // namespace dravix
