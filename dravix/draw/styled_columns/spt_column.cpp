// The standard penetration test columns of the styled log: the N value, the
// test interval, the blows of each 10 cm part, and the penetration of tests
// of 0 and of 50 blows. One routine serves the five items by variant.
#include <climits>
#include <cmath>
#include <string>

#include "common/strings.h"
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

// The integer before the first "/" (of the whole text without one).
int BlowsOf(const std::string& cell) { return borlex::ParseBlowCount(cell, INT_MAX); }

// Whether the cell has a "/", and the integer after it in millimetres.
bool MillimetresOf(const std::string& cell, long long& millimetres) {
  std::string after;
  if (borlex::StrAfter(after, cell, "/") == 0) return false;
  millimetres = plat::ParseInt(after) * 10LL;
  return true;
}

// The first three bytes right-aligned in three places, as "%3.3s", but never
// cut through a double-byte character.
std::string ThreeBytes(const std::string& cell) {
  const std::string kept = plat::CutAtCharBoundary(cell, 3);
  return std::string(3 - kept.size(), ' ') + kept;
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

Test MeasureTest(const std::string& start, const std::string& blows, double h) {
  Test x;
  x.s = plat::ParseNumber(start);
  x.length = borlex::ParsePenetration(blows, 30) * 0.01;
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

void DrawInterval(SptCall& c, const Test& x, bool nextClose, double elevation, double angle) {
  std::string s;
  c.Across(x.s);
  FormatLevel(s, x.s, elevation, angle, 0, "%5.2f");
  c.Text(c.left, c.right, c.anchor, x.s, x.s, 0, s);
  c.pen.handle = WriteDxfDividedBox(c.out, c.lineLayer, c.pen.handle, c.left, c.sheet.LevelToSheetY(x.s),
                                    c.left + kBarWidth, c.sheet.LevelToSheetY(x.e), 3);
  c.Across(x.e);
  const int place = Settings().ints[kEndDepthLine];
  if (place == 2) return;
  FormatLevel(s, x.trueEnd, elevation, angle, 0, "%5.2f");
  c.Text(c.left, c.right, c.anchor, x.e, x.e, place == 0 || nextClose ? 0 : 3, s);
}

// The blows of the whole test and of its three parts, each over its
// penetration in millimetres.
void DrawBlows(SptCall& c, const Test& x, const TextTable& t, int i) {
  const double q = (c.right - c.left) * 0.25;
  const struct {
    int quarter, cell;
  } order[] = {{3, 2}, {0, 3}, {1, 4}, {2, 5}};
  for (const auto& o : order) {
    const double a = c.left + o.quarter * q;
    const SubColumn sub = MakeSubColumn(c.kind, a, a + q, c.h);
    const std::string& cell = t(i, o.cell);
    const bool numeric = StartsNumeric(cell);
    c.Text(sub.left, sub.right, sub.anchor, x.t - 0.15 * c.h, x.t, 0,
           numeric ? plat::Format("%3d", BlowsOf(cell)) : ThreeBytes(cell));
    std::string lower;
    long long millimetres = 300;
    const bool slash = numeric && MillimetresOf(cell, millimetres);
    if (slash || (numeric && o.cell == 2)) {
      c.Line(sub.barLeft, c.sheet.LevelToSheetY(x.t), sub.barRight, c.sheet.LevelToSheetY(x.t - 0.02));
      lower = plat::Format("%3lld", millimetres);
    }
    c.Text(sub.left, sub.right, sub.anchor, x.t, x.t, 3, lower);
  }
  c.Line(c.left, c.sheet.LevelToSheetY(x.e), c.left + 4 * q, c.sheet.LevelToSheetY(x.e));
}

// The penetration of a test stopped at the given blow count.
void DrawStoppedTest(SptCall& c, const Test& x, const std::string& blows, int stoppedAt) {
  if (BlowsOf(blows) != stoppedAt) return;
  long long millimetres = 0;
  const std::string text =
      MillimetresOf(blows, millimetres) ? plat::Format("%2lld", millimetres) : plat::Format("%d", 300);
  c.Text(c.left, c.right, c.anchor, x.t - 0.15 * c.h, x.e, -1, text);
  c.Across(x.e);
}

}  // namespace

DRAVIX_STYLED_DRAWER(DrawSptColumn) {
  const int row = rowOrCode;
  if (!IsDrawnStyleRow(state, row)) return handle;
  ColumnPen pen(out, tables, sheet, state, row, handle, textLayer, lineLayer, height);
  const StyleColumn& col = pen.column;
  SptCall c{pen, out, sheet, lineLayer, col.kind, height, col.left, col.right, col.anchor};
  const TextTable& t = tables.C;
  for (int i = 1; i <= borlex::kSptRows && StartsNumeric(t(i, kSptDepthColumn)); ++i) {
    const std::string& blows = t(i, kSptBlowsColumn);
    if (!StartsNumeric(blows)) continue;
    const Test x = MeasureTest(t(i, kSptDepthColumn), blows, height);
    switch (variant) {
      case 1:
        c.Text(c.left, c.right, c.anchor, x.t - 0.15 * height, x.t, 3,
               NValueText(borlex::ConvertToNValue(blows, 30)));
        break;
      case 2: {
        const bool nextShown = i + 1 <= borlex::kSptRows && StartsNumeric(t(i + 1, kSptDepthColumn)) &&
                               StartsNumeric(t(i + 1, kSptBlowsColumn));
        const double next = nextShown ? plat::ParseNumber(t(i + 1, kSptDepthColumn)) : x.trueEnd + kNeverClose;
        DrawInterval(c, x, next - x.e <= kCloseNextTest + 1e-9, values.elevation, values.angle);
        break;
      }
      case 3: DrawBlows(c, x, t, i); break;
      case 4: DrawStoppedTest(c, x, blows, 0); break;
      case 5: DrawStoppedTest(c, x, blows, 50); break;
      default: break;
    }
  }
  return pen.handle;
}

}  // namespace dravix
