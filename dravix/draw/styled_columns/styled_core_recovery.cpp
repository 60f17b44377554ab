// The core measurements of the styled log on one scale of 0 to 100 across
// the column: the RQD outline of BoringTable_o (variant 3 only), the core
// recovery line of BoringTable_O with crosses and the maximum core length
// line of BoringTable_o with circles, each value written beside it.
#include <algorithm>
#include <string>
#include <vector>

#include "dravix/draw/styled/column_text.h"
#include "dravix/draw/graph_area.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/styled/styled_log_drawers.h"
#include "dravix/draw/styled/text_columns.h"
#include "dravix/draw/text_room.h"
#include "dravix/log_cells.h"
#include "dravix/post_process.h"
#include "dravix/program_state.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr int kCoreRows = 250;
constexpr int kRecoveryBracketLine = 46;
constexpr int kLengthBracketLine = 47;
constexpr int kRqdBracketLine = 48;
constexpr int kRecoveryRightAbove = 90;  // a larger value stands left of its point

// Flags of column 4.
constexpr int kAtRowDepth = 0x02;
constexpr int kNewLine = 0x04;
constexpr int kStepFromLeft = 0x08;
constexpr int kClosedBottom = 0x10;

constexpr double kMarkSize = 0.4;  // half a cross, a circle's radius
constexpr double kTextGap = 0.5;
constexpr double kTextInset = 0.2;  // a value keeps this far inside the column's edges

// The value as a whole number in the quantity's brackets.
std::string ValueText(const std::string& format, const std::string& cell) {
  return FillBracketFormat(format, plat::Format("%d", plat::ParseInt(cell)));
}

struct Scale {
  double left, right, unit;
  double At(double value) const { return left + value * unit; }
};

// One value text: left and right x, anchor x, alignment kind and mode.
struct Placement {
  double left, right, anchor;
  int kind, mode;
};

// The values of the three graphs share the column and must not cover each
// other: a value takes its own place when that is free, else the first free
// of: its place on the other side of the line, the other side of its point
// (other) above, then below the line; with none free, its own place moved
// down clear of the others. It stays within the column, narrowed to fit.
void PutValue(ColumnPen& col, TextRoom& room, double depth, const Placement& at, const Placement& other,
              const std::string& text) {
  const double left = col.column.left + kTextInset, right = col.column.right - kTextInset;
  std::vector<PlacedText> tries;
  for (const Placement& p : {at, other})
    for (const int mode : {p.mode, p.mode == 3 ? 0 : 3}) {
      PlacedText t = BoundaryText(col.sheet, p.anchor, depth, mode, col.height, p.kind, text);
      t.FitWidth(right - left);
      t.KeepWithin(left, right);
      tries.push_back(t);
    }
  auto free = std::find_if(tries.begin(), tries.end(), [&](const PlacedText& t) { return room.Free(t.Box()); });
  PlacedText t = free != tries.end() ? *free : tries.front();
  t.y -= room.DropToFree(t.Box());
  room.Take(t.Box());
  col.out.Write(t.Entity(col.textLayer, col.handle++));
}

void PutLine(ColumnPen& col, double x1, double y1, double x2, double y2) {
  col.out.Write(DxfLine(col.lineLayer, col.handle++, x1, y1, x2, y2));
}

// The RQD bars: each reaches at most a metre above its depth and never above
// the previous bar's bottom; the step at its top comes from the previous
// bar's value (from the left edge after a gap in the values or by flag).
void DrawRqdOutline(ColumnPen& col, TextRoom& room, const Scale& s) {
  const LogTables& tables = col.tables;
  const SheetTransform& sheet = col.sheet;
  const TextTable& o = tables.o;
  const std::string format = GetBracketFormat(Settings().texts[kRqdBracketLine]);
  const bool centred = plat::ParseInt(tables.Z[98]) != 0;
  bool drawn = false, restart = true;
  double p = 0.0, q = 0.0;
  for (int r = 1; r <= kCoreRows && StartsNumeric(o(r, kCoreDepthColumn)); ++r) {
    if (!StartsNumeric(o(r, kCoreValueColumn))) {
      restart = true;
      continue;
    }
    const int flags = plat::ParseInt(o(r, kCoreFlagsColumn));
    const double d = Real(o(r, kCoreDepthColumn));
    const double t = drawn && p > d - 1.0 ? p : d - 1.0;
    const double x = s.At(Real(o(r, kCoreValueColumn)));
    if (restart) {
      q = x;
      restart = false;
    }
    if (flags & kStepFromLeft) q = s.left;
    const double X = sheet.ToSheetX(x), yt = sheet.LevelToSheetY(t), yd = sheet.LevelToSheetY(d);
    PutLine(col, sheet.ToSheetX(q), yt, X, yt);
    PutLine(col, X, yt, X, yd);
    PutLine(col, X + 0.1, yt, X + 0.1, yd);
    if (flags & kClosedBottom) PutLine(col, sheet.ToSheetX(s.left), yd, X, yd);
    const double xm = (s.left + s.right) / 2;
    const Placement at = centred ? Placement{xm, xm, xm, 1, 0} : Placement{X, X, X + kTextGap, 0, 0};
    const Placement other = centred ? at : Placement{X, X, X - kTextGap, 2, 0};
    PutValue(col, room, (t + d) / 2, at, other, ValueText(format, o(r, kCoreValueColumn)));
    p = d;
    q = x;
    drawn = true;
  }
}

// A line through one point per row of the table, the value written at each
// point, then the point's mark (a cross for the core recovery, a circle for
// the maximum core length).
enum class Quantity { Recovery, Length };

void DrawPointLine(ColumnPen& col, TextRoom& room, const Scale& s, Quantity what) {
  const bool recovery = what == Quantity::Recovery;
  const LogTables& tables = col.tables;
  const SheetTransform& sheet = col.sheet;
  const TextTable& table = recovery ? tables.O : tables.o;
  const std::string format =
      GetBracketFormat(Settings().texts[recovery ? kRecoveryBracketLine : kLengthBracketLine]);
  const bool atEdge = plat::ParseInt(tables.Z[recovery ? 97 : 98]) != 0;
  bool newLine = true;
  double pd = 0.0, q = 0.0;
  for (int r = 1; r <= kCoreRows && StartsNumeric(table(r, kCoreDepthColumn)); ++r) {
    if (!StartsNumeric(table(r, 2))) {
      newLine = true;
      continue;
    }
    const int flags = plat::ParseInt(table(r, kCoreFlagsColumn));
    if (flags & kNewLine) newLine = true;
    double d = Real(table(r, kCoreDepthColumn));
    if (!(flags & kAtRowDepth)) d = (d + (r > 1 ? Real(table(r - 1, kCoreDepthColumn)) : d - 1.0)) / 2;
    const double x = s.At(Real(table(r, 2)));
    const double X = sheet.ToSheetX(x), Y = sheet.LevelToSheetY(d);
    Placement at{}, other{};
    if (recovery && !atEdge) {
      const int place = plat::ParseInt(table(r, kCoreValueColumn));
      at = {x, x, x, plat::ParseInt(table(r, 2)) > kRecoveryRightAbove ? 2 : 0,
            place == 0 ? 0 : place == 1 ? 2 : 3};
      other = at;
      other.kind = 2 - at.kind;
    } else if (recovery) {
      at = other = {0.0, 0.0, s.right - kTextGap, 2, 0};
    } else if (!atEdge) {
      at = {X, X, X - kTextGap, 2, 0};
      other = {X, X, X + kTextGap, 0, 0};
    } else {
      at = other = {0.0, 0.0, s.left + kTextGap, 0, 0};
    }
    PutValue(col, room, d, at, other, ValueText(format, table(r, 2)));
    if (newLine) newLine = false;
    else PutLine(col, sheet.ToSheetX(q), sheet.LevelToSheetY(pd), X, Y);
    if (recovery) {
      PutLine(col, X - kMarkSize, Y - kMarkSize, X + kMarkSize, Y + kMarkSize);
      PutLine(col, X - kMarkSize, Y + kMarkSize, X + kMarkSize, Y - kMarkSize);
    } else {
      col.out.Write(DxfCircle(col.lineLayer, col.handle++, X, Y, kMarkSize));
    }
    pd = d;
    q = x;
  }
}

}  // namespace

DRAVIX_STYLED_DRAWER(DrawCoreRecoveryColumn) {
  ColumnPen col(out, tables, sheet, state, rowOrCode, handle, textLayer, lineLayer, height);
  if (!col.Present() || (variant != 1 && variant != 3)) return handle;
  const Scale s{col.column.left, col.column.right, (col.column.right - col.column.left) * 0.01};
  TextRoom room;
  if (variant == 3) DrawRqdOutline(col, room, s);
  DrawPointLine(col, room, s, Quantity::Recovery);
  DrawPointLine(col, room, s, Quantity::Length);
  return col.handle;
}

}  // namespace dravix
