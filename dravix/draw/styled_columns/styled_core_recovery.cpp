// The core measurements of the styled log on one scale of 0 to 100 across
// the column: the RQD outline of BoringTable_o (variant 3 only), the core
// recovery line of BoringTable_O with crosses and the maximum core length
// line of BoringTable_o with circles, each value written beside it.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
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
constexpr double kMarkClearance = 0.05;  // the least room between a value and a bar or mark
constexpr double kLineClearance = 0.1;   // the least room between a value and a line joining points
constexpr int kMostSteps = 8;            // a value moved up or down by at most this many text heights
constexpr double kMostFromPlace = 4.5;   // a value kept clear of the scale's lines moves at most this far

// The value as a whole number in the quantity's brackets.
std::string ValueText(const std::string& format, const std::string& cell) {
  return FillBracketFormat(format, plat::Format("%d", plat::ParseInt(cell)));
}

// The stretch of segment s between from and to (of y when across is true, else
// of x): the least and greatest x (across) or y it reaches there; false when
// it does not pass between them.
bool SegmentSpanWithin(const Leader& s, bool across, double from, double to, double& low, double& high) {
  const double a0 = across ? s.y1 : s.x1, a1 = across ? s.y2 : s.x2;  // along the band's axis
  const double b0 = across ? s.x1 : s.y1, b1 = across ? s.x2 : s.y2;
  double t0 = 0.0, t1 = 1.0;
  const double da = a1 - a0;
  if (std::abs(da) < 1e-12) {
    if (a0 < from || a0 > to) return false;
  } else {
    double u0 = (from - a0) / da, u1 = (to - a0) / da;
    if (u0 > u1) std::swap(u0, u1);
    t0 = std::max(t0, u0);
    t1 = std::min(t1, u1);
    if (t0 > t1) return false;
  }
  const double p = b0 + t0 * (b1 - b0), q = b0 + t1 * (b1 - b0);
  low = std::min(p, q);
  high = std::max(p, q);
  return true;
}

// Whether segment s comes within clearance of box.
bool SegmentMeetsBox(const Leader& s, const TextBox& box, double clearance) {
  double low = 0.0, high = 0.0;
  return !box.blank &&
         SegmentSpanWithin(s, true, box.bottom - clearance, box.top + clearance, low, high) &&
         high > box.left - clearance && low < box.right + clearance;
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

// The graphs are walked twice: first to learn where the RQD bars, the marks
// and the lines joining the points stand (nothing is written), then to write
// them with their values, each value placed clear of every bar, mark and
// line and of the values before it.
struct CoreGraphs {
  ColumnPen& col;
  TextRoom marks{kMarkClearance};  // the bars and marks
  TextRoom values;                 // the values written
  struct Kept {
    TextBox box;
    double spacing;
  };
  std::vector<Kept> kept;  // the boxes of both rooms, with the room each keeps
  std::vector<Leader> joins;  // the lines joining the points
  std::vector<double> grid;   // the x of the scale's lines down the column
  bool measuring = true;

  // The width of the narrowest room between two of the scale's lines (or a
  // line and an edge of the column) that a value can stand in.
  double NarrowestRoom() const {
    double least = col.column.right - col.column.left;
    double from = col.column.left;
    for (const double x : grid) {
      least = std::min(least, x - from);
      from = x;
    }
    return std::min(least, col.column.right - from);
  }
  bool gridHeld = true;  // values keep clear of the scale's lines
  bool ClearOfGrid(const TextBox& box) const {
    if (!gridHeld) return true;
    for (const double x : grid)
      if (box.left < x + kMarkClearance && box.right > x - kMarkClearance) return false;
    return true;
  }

  // A line of an RQD bar: the values keep clear of it.
  void Bar(double x1, double y1, double x2, double y2) {
    if (measuring) TakeMark({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), false});
    else col.out.Write(DxfLine(col.lineLayer, col.handle++, x1, y1, x2, y2));
  }
  // A line joining two points: the values keep clear of it too.
  void Join(double x1, double y1, double x2, double y2) {
    if (measuring) joins.push_back({x1, y1, x2, y2});
    else col.out.Write(DxfLine(col.lineLayer, col.handle++, x1, y1, x2, y2));
  }
  // The cross of a core recovery point.
  void Cross(double X, double Y) {
    if (measuring) return Mark(X, Y);
    col.out.Write(DxfLine(col.lineLayer, col.handle++, X - kMarkSize, Y - kMarkSize, X + kMarkSize, Y + kMarkSize));
    col.out.Write(DxfLine(col.lineLayer, col.handle++, X - kMarkSize, Y + kMarkSize, X + kMarkSize, Y - kMarkSize));
  }
  // The circle of a maximum core length point.
  void Circle(double X, double Y) {
    if (measuring) return Mark(X, Y);
    col.out.Write(DxfCircle(col.lineLayer, col.handle++, X, Y, kMarkSize));
  }
  void Mark(double X, double Y) { TakeMark({X - kMarkSize, Y - kMarkSize, X + kMarkSize, Y + kMarkSize, false}); }
  void TakeMark(const TextBox& box) {
    marks.Take(box);
    kept.push_back({box, kMarkClearance});
  }

  bool Free(const TextBox& box) const {
    if (!ClearOfGrid(box) || !marks.Free(box) || !values.Free(box)) return false;
    for (const Leader& j : joins)
      if (SegmentMeetsBox(j, box, kLineClearance)) return false;
    return true;
  }
  // How far box must move down to stand clear of the marks, the values and
  // the joining lines.
  double DropToFree(const TextBox& box) const {
    // Within the box's columns a joining line covers the heights it passes
    // through there: as a box it never moves, so it is measured once.
    std::vector<TextBox> lines;
    for (const Leader& j : joins) {
      double low = 0.0, high = 0.0;
      if (SegmentSpanWithin(j, false, box.left - kLineClearance, box.right + kLineClearance, low, high))
        lines.push_back({box.left, low, box.right, high, false});
    }
    double dy = 0.0;
    for (int step = 0; step < 10000; ++step) {
      const TextBox lowered = box.Lowered(dy);
      double more = std::max(marks.DropToFree(lowered), values.DropToFree(lowered));
      for (const TextBox& l : lines)
        if (lowered.bottom < l.top + kLineClearance && l.bottom < lowered.top + kLineClearance)
          more = std::max(more, lowered.top - l.bottom + kLineClearance + 1e-9);
      if (more <= 0.0) break;
      dy += more;
    }
    return dy;
  }
  // The least sideways move that brings t clear of every bar, mark, line and
  // value within left..right (0 when it stands free); false when there is none.
  bool Slide(PlacedText& t, double left, double right, double& moved) const {
    const TextBox b = t.Box();
    const double w = b.right - b.left;
    std::vector<std::pair<double, double>> banned;  // where the box's left edge may not stand
    for (const Kept& k : kept)
      if (k.box.bottom - k.spacing < b.top && b.bottom < k.box.top + k.spacing)
        banned.emplace_back(k.box.left - k.spacing - w, k.box.right + k.spacing);
    // A joining line bans what it covers across the box's heights.
    for (const Leader& j : joins) {
      double low = 0.0, high = 0.0;
      if (SegmentSpanWithin(j, true, b.bottom - kLineClearance, b.top + kLineClearance, low, high))
        banned.emplace_back(low - kLineClearance - w, high + kLineClearance);
    }
    if (gridHeld)
      for (const double x : grid) banned.emplace_back(x - kMarkClearance - w, x + kMarkClearance);
    auto allowed = [&](double x) {
      if (x < left - 1e-9 || x + w > right + 1e-9) return false;
      for (const auto& [low, high] : banned)
        if (x > low && x < high) return false;
      return true;
    };
    std::vector<double> at = {b.left, left, right - w};
    for (const auto& [low, high] : banned) {
      at.push_back(low - 1e-6);
      at.push_back(high + 1e-6);
    }
    bool found = false;
    double best = 0.0;
    for (const double x : at)
      if (allowed(x) && (!found || std::abs(x - b.left) < std::abs(best - b.left))) {
        best = x;
        found = true;
      }
    if (!found) return false;
    moved = best - b.left;
    t.x += moved;
    return Free(t.Box());
  }

  // The values of the three graphs share the column and must not cover each
  // other, a bar, a mark or a line joining the points: a value takes the
  // first free of its places in order, each above the line, then below it; a
  // point's value (mark not 0: the half size of the point's mark) each also
  // moved sideways just clear of its mark, then centred just above or below
  // the mark. With none free, the place that the least sideways move frees;
  // with none, its first place moved down clear of the others. It stays
  // within the column, narrowed to fit. Each place is tried as given, then
  // moved up and down by half a text's height and the spacing at a time
  // within along (sheet units): a point's value two texts' heights, an RQD
  // value along its bar.
  void Value(double depth, std::initializer_list<Placement> places, double mark, const std::string& text,
             double along) {
    if (measuring) return;
    const double left = col.column.left + kTextInset, right = col.column.right - kTextInset;
    const double beside = mark > 0 ? mark + 2 * kMarkClearance : 0.0;
    const double Y = col.sheet.LevelToSheetY(depth);
    std::vector<PlacedText> tries;
    // A value wider than the room between two of the scale's lines would be
    // struck by one wherever it stood: narrowed to that room.
    const double room = std::min(right - left, NarrowestRoom() - 2 * kMarkClearance - 2 * kTextInset);
    auto add = [&](PlacedText t) {
      t.FitWidth(room);
      t.KeepWithin(left, right);
      tries.push_back(t);
    };
    // Its places, then up and down by half a text's height and spacing a
    // step while within along (the lines joining the points leave gaps of
    // about that size beside a point).
    const double step = (col.height + kTextSpacing) / 2;
    const double reach = along / step;  // steps each way, at most 2 kMostSteps (none when not a number)
    const int steps = reach >= 2 * kMostSteps ? 2 * kMostSteps : reach >= 1.0 ? static_cast<int>(reach) : 0;
    for (int k = 0; k <= 2 * steps; ++k) {
      const double dy = (k % 2 == 1 ? 1 : -1) * ((k + 1) / 2) * step;
      for (const Placement& p : places)
        for (const int mode : {p.mode, p.mode == 3 ? 0 : 3}) {
          PlacedText t = BoundaryText(col.sheet, p.anchor, depth, mode, col.height, p.kind, text);
          t.y += dy;
          add(t);
          if (beside > 0 && p.kind != 1) {
            t.x += p.kind == 0 ? beside : -beside;
            add(t);
          }
        }
      if (k == 0 && beside > 0)
        for (const int mode : {0, 3}) {
          PlacedText t = BoundaryText(col.sheet, places.begin()->anchor, depth, mode, col.height, 1, text);
          t.y = mode == 0 ? Y + beside : Y - beside;
          add(t);
        }
    }
    // Clear of the scale's lines when that keeps the value near what it
    // labels; else as near as it can stand, a line of the scale or not.
    auto choose = [&](double& off) {
      auto free = std::find_if(tries.begin(), tries.end(), [&](const PlacedText& t) { return Free(t.Box()); });
      PlacedText t = free != tries.end() ? *free : tries.front();
      off = free != tries.end() ? std::abs(t.y - tries.front().y) : 0.0;
      if (free == tries.end()) {
        bool slid = false;
        double least = 0.0;
        for (PlacedText candidate : tries) {
          double moved = 0.0;
          const double from = std::abs(candidate.y - tries.front().y);  // from its first place
          if (Slide(candidate, left, right, moved) && (!slid || from + std::abs(moved) < least)) {
            t = candidate;
            least = from + std::abs(moved);
            slid = true;
          }
        }
        off = least;
        if (!slid) {
          const double drop = DropToFree(t.Box());
          t.y -= drop;
          off = drop;
        }
      }
      return t;
    };
    double off = 0.0;
    gridHeld = true;
    PlacedText t = choose(off);
    if (off > kMostFromPlace) {
      gridHeld = false;
      t = choose(off);
      gridHeld = true;
    }
    values.Take(t.Box());
    kept.push_back({t.Box(), kTextSpacing});
    col.out.Write(t.Entity(col.textLayer, col.handle++));
  }
};

// The RQD bars: each reaches at most a metre above its depth and never above
// the previous bar's bottom; the step at its top comes from the previous
// bar's value (from the left edge after a gap in the values or by flag).
void DrawRqdOutline(CoreGraphs& g, const Scale& s) {
  const ColumnPen& col = g.col;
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
    g.Bar(sheet.ToSheetX(q), yt, X, yt);
    g.Bar(X, yt, X, yd);
    g.Bar(X + 0.1, yt, X + 0.1, yd);
    if (flags & kClosedBottom) g.Bar(sheet.ToSheetX(s.left), yd, X, yd);
    const double xm = (s.left + s.right) / 2;
    const Placement right{X, X, X + kTextGap, 0, 0}, left{X, X, X - kTextGap, 2, 0};
    const std::string text = ValueText(format, o(r, kCoreValueColumn));
    const double along = std::max(0.0, std::abs(yd - yt) / 2 - col.height);
    if (centred) g.Value((t + d) / 2, {Placement{xm, xm, xm, 1, 0}, right, left}, 0.0, text, along);
    else g.Value((t + d) / 2, {right, left}, 0.0, text, along);
    p = d;
    q = x;
    drawn = true;
  }
}

// A line through one point per row of the table, the value written at each
// point, then the point's mark (a cross for the core recovery, a circle for
// the maximum core length).
enum class Quantity { Recovery, Length };

void DrawPointLine(CoreGraphs& g, const Scale& s, Quantity what) {
  const bool recovery = what == Quantity::Recovery;
  const ColumnPen& col = g.col;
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
    // A point at an end of the scale has its mark inside the graph, clear of
    // the column's edge and of what stands beyond it.
    double x = s.At(Real(table(r, 2)));
    if (x >= s.left && x <= s.right) x = std::clamp(x, s.left + kMarkSize, s.right - kMarkSize);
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
    g.Value(d, {at, other}, atEdge ? 0.0 : kMarkSize, ValueText(format, table(r, 2)),
            2 * (col.height + kTextSpacing));
    if (newLine) newLine = false;
    else g.Join(sheet.ToSheetX(q), sheet.LevelToSheetY(pd), X, Y);
    if (recovery) g.Cross(X, Y);
    else g.Circle(X, Y);
    pd = d;
    q = x;
  }
}

}  // namespace

DRAVIX_STYLED_DRAWER(DrawCoreRecoveryColumn) {
  ColumnPen col(out, tables, sheet, state, rowOrCode, handle, textLayer, lineLayer, height);
  if (!col.Present() || (variant != 1 && variant != 3)) return handle;
  const Scale s{col.column.left, col.column.right, (col.column.right - col.column.left) * 0.01};
  CoreGraphs g{col};
  // The scale's lines at every fifth of the column (drawn with its grid).
  for (int k = 1; k <= 4; ++k) g.grid.push_back(col.column.left + k * (col.column.right - col.column.left) * 0.2);
  for (const bool measuring : {true, false}) {
    g.measuring = measuring;
    if (variant == 3) DrawRqdOutline(g, s);
    DrawPointLine(g, s, Quantity::Recovery);
    DrawPointLine(g, s, Quantity::Length);
  }
  return col.handle;
}

}  // namespace dravix
