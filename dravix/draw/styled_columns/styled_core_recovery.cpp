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

#include "common/number_text.h"
#include "dravix/draw/styled/column_text.h"
#include "dravix/draw/graph_area.h"
#include "dravix/draw/label_targets.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/styled/styled_log_drawers.h"
#include "dravix/draw/styled/text_columns.h"
#include "dravix/draw/text_room.h"
#include "dravix/log_cells.h"
#include "dravix/post_process.h"
#include "dravix/program_state.h"
#include "dravix/values_not_drawn.h"
#include "platform/text.h"

namespace dravix {

namespace {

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
constexpr double kMostFromPlace = 5.0;   // a value stands at most this far from what it labels, else on a leader
constexpr double kNarrowestValue = 0.5;  // a value's width factor is narrowed no further than this to stand free
constexpr double kNarrowingCost = 0.5;   // a tenth of width factor narrowed counts as this far from what it labels

// The value's whole part (within the range of int).
int WholePart(double value) { return plat::SaturateToInt(std::trunc(value)); }

// The value as a whole number in the quantity's brackets.
std::string ValueText(const std::string& format, double value) {
  return FillBracketFormat(format, plat::Format("%d", WholePart(value)));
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

// The distance from (x, y) to box (0 inside it).
double PointToBox(double x, double y, const TextBox& b) {
  return std::hypot(std::max({0.0, b.left - x, x - b.right}), std::max({0.0, b.bottom - y, y - b.top}));
}

// The point of segment s nearest (x, y).
std::pair<double, double> NearestOn(const Leader& s, double x, double y) {
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, len2 = dx * dx + dy * dy;
  const double u = len2 > 0 ? std::clamp(((x - s.x1) * dx + (y - s.y1) * dy) / len2, 0.0, 1.0) : 0.0;
  return {s.x1 + u * dx, s.y1 + u * dy};
}

// How far box stands from segment s: 0 where they meet, else the least of
// the distances from s's ends to the box and from the box's corners to s.
double BoxToSegment(const TextBox& box, const Leader& s) {
  if (SegmentMeetsBox(s, box, 0.0)) return 0.0;
  double least = std::min(PointToBox(s.x1, s.y1, box), PointToBox(s.x2, s.y2, box));
  for (const double x : {box.left, box.right})
    for (const double y : {box.bottom, box.top}) {
      const auto [px, py] = NearestOn(s, x, y);
      least = std::min(least, std::hypot(px - x, py - y));
    }
  return least;
}

struct Scale {
  double left, right, unit;
  double At(double value) const { return left + value * unit; }
};

// The sheet y of a row's top and bottom lines: the metre a value belongs to.
struct RowBand {
  double top, bottom;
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
    bool value = false;  // a value written, not a bar or mark
  };
  std::vector<Kept> kept;  // the boxes of both rooms, with the room each keeps
  std::vector<Leader> joins;  // the lines joining the points
  std::vector<double> grid;   // the x of the scale's lines down the column
  std::vector<Leader> leaders;  // from what a value labels to a value set farther off, drawn last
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
  bool ClearOfGrid(const TextBox& box) const {
    for (const double x : grid)
      if (box.left < x + kMarkClearance && box.right > x - kMarkClearance) return false;
    return true;
  }

  // The least sideways move that sets box between two of the scale's lines
  // (or a line and left or right), clear of them both; 0 when it is already
  // or when no room holds it.
  double IntoGap(const TextBox& box, double left, double right) const {
    std::vector<double> edges = {left};
    for (const double x : grid) {
      edges.push_back(x - kMarkClearance);
      edges.push_back(x + kMarkClearance);
    }
    edges.push_back(right);
    const double w = box.right - box.left;
    double best = 0.0;
    bool found = false;
    for (std::size_t k = 0; k + 1 < edges.size(); k += 2) {
      const double from = edges[k], to = edges[k + 1];
      if (to - from < w - 1e-9) continue;
      const double x = std::clamp(box.left, from, to - w);
      if (!found || std::abs(x - box.left) < std::abs(best)) {
        best = x - box.left;
        found = true;
      }
    }
    return best;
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

  // A leader to box from the point of what a value labels nearest it (a
  // point's mark of half size mark: from the mark's edge).
  static Leader LeaderFrom(const Leader& of, double mark, const TextBox& box) {
    const auto [x, y] = NearestOn(of, (box.left + box.right) / 2, (box.bottom + box.top) / 2);
    Leader l = LeaderTo(x, y, box, kTextGap / 2);
    const double length = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
    if (mark > 0 && length > mark + kMarkClearance) {
      const double u = (mark + kMarkClearance) / length;
      l.x1 += u * (l.x2 - l.x1);
      l.y1 += u * (l.y2 - l.y1);
    }
    return l;
  }
  // Whether a leader passes clear of every bar, mark and value but the one
  // it starts at (of every value only, with overMarks).
  bool LeaderClear(const Leader& l, bool overMarks = false) const {
    for (const Kept& k : kept)
      if ((k.value || !overMarks) && PointToBox(l.x1, l.y1, k.box) > kMarkClearance && SegmentMeetsBox(l, k.box, 0.0))
        return false;
    return true;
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

  // A place moved into its row's band and the column, narrowed to room.
  static PlacedText IntoRow(PlacedText t, const RowBand& row, double left, double right, double room) {
    t.FitWidth(room);
    t.KeepWithin(left, right);
    const TextBox b = t.Box();
    if (b.top > row.top) t.y -= b.top - row.top;
    else if (b.bottom < row.bottom) t.y += row.bottom - b.bottom;
    return t;
  }

  // The values of the three graphs share the column and must not cover each
  // other, a bar, a mark, a line joining the points or a line of the scale:
  // a value takes the first free of its places in order, each above the
  // line, then below it; a point's value (mark not 0: the half size of the
  // point's mark) each also moved sideways just clear of its mark, then
  // centred just above or below the mark. With none free, the place that the
  // least sideways move frees. Each place is tried as given, then moved up
  // and down by half a text's height and the spacing at a time within along
  // (sheet units): a point's value two texts' heights, an RQD value along
  // its bar. A value these leave farther than kMostFromPlace from what it
  // labels (of: its point, its bar, or the depth's line across the column
  // for a value written at an edge or centred) goes to the nearest free
  // place, narrowed if need be, led to it when farther still (when only a
  // leader across a bar or mark keeps it in its row, over those). It stays
  // within the column, narrowed to fit, and within its row's band (row)
  // whenever the band holds it: a value is read against its own metre.
  void Value(double depth, std::initializer_list<Placement> places, double mark, const std::string& text,
             double along, const Leader& of, const RowBand& row) {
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
    // A value is read against its metre: wherever it moves, it stays inside
    // its row's band when the band holds it (a thinner row's value may stand
    // beside it, led to its point).
    const TextBox first = tries.front().Box();
    const bool holds = row.top - row.bottom >= first.top - first.bottom + 1e-6;
    auto inRow = [&](const TextBox& b) { return !holds || (b.bottom >= row.bottom - 1e-6 && b.top <= row.top + 1e-6); };
    std::erase_if(tries, [&](const PlacedText& p) { return !inRow(p.Box()); });
    if (tries.empty()) tries.push_back(IntoRow(BoundaryText(col.sheet, places.begin()->anchor, depth, places.begin()->mode,
                                                            col.height, places.begin()->kind, text), row, left, right, room));
    // The first free place; else the one the least sideways move frees. A
    // value that these keep near what it labels stands there.
    PlacedText t = tries.front();
    double off = 0.0;  // how far it moved from its first place
    auto free = std::find_if(tries.begin(), tries.end(), [&](const PlacedText& p) { return Free(p.Box()); });
    bool placed = free != tries.end();
    if (placed) {
      t = *free;
      off = std::abs(t.y - tries.front().y);
    } else {
      for (PlacedText candidate : tries) {
        double moved = 0.0;
        const double from = std::abs(candidate.y - tries.front().y);  // from its first place
        if (Slide(candidate, left, right, moved) && (!placed || from + std::abs(moved) < off)) {
          t = candidate;
          off = from + std::abs(moved);
          placed = true;
        }
      }
    }
    bool led = false;
    if (!placed || off > kMostFromPlace || BoxToSegment(t.Box(), of) > kMostFromPlace) {
      // Else the free place nearest what it labels, each place also narrowed
      // (a narrowing counts as a little distance) and slid; one farther than
      // kMostFromPlace is led to it. With no free place at all, the first
      // place narrowed, set between two of the scale's lines and moved down
      // clear of the others, led back. Never on a line of the scale.
      // Besides its places, one in each room between the scale's lines at
      // each height within twice that reach (four times when none is free),
      // as near what it labels as the room lets.
      std::vector<double> lanes = {left};
      for (const double x : grid) {
        lanes.push_back(x - kMarkClearance);
        lanes.push_back(x + kMarkClearance);
      }
      lanes.push_back(right);
      placed = false;
      bool overMarks = false;  // its leader may cross a bar or mark (never a value) to keep it in its row
      for (const double within : {2 * kMostFromPlace, 4 * kMostFromPlace}) {
        overMarks = holds && within > 2 * kMostFromPlace;
        std::vector<PlacedText> pool = tries;
        double low = std::min(of.y1, of.y2) - within, high = std::max(of.y1, of.y2) + within;
        if (holds) {  // the heights of its row
          low = std::max(low, row.bottom + (first.top - first.bottom) / 2);
          high = std::min(high, row.top - (first.top - first.bottom) / 2);
        }
        for (double yc = low; yc <= high + 1e-9; yc += step / 2)
          for (std::size_t k = 0; k + 1 < lanes.size(); k += 2) {
            PlacedText c = tries.front();
            c.alignH = 0, c.alignV = 2;
            const double w = TextWidth(c.text, c.height, kNarrowestValue);
            const double nearest = NearestOn(of, (left + right) / 2, yc).first;
            c.x = std::clamp(nearest - w / 2, lanes[k], std::max(lanes[k], lanes[k + 1] - w));
            c.y = yc;
            pool.push_back(c);
          }
        double best = 0.0;
        for (const PlacedText& p : pool)
          for (const double factor : {p.widthFactor, 0.7, 0.6, kNarrowestValue}) {
            if (factor != p.widthFactor && factor >= p.widthFactor - 1e-9) continue;
            PlacedText c = p;
            c.widthFactor = factor;
            c.KeepWithin(left, right);
            double moved = 0.0;
            if (!inRow(c.Box()) || (!Free(c.Box()) && !Slide(c, left, right, moved))) continue;
            const double away = BoxToSegment(c.Box(), of);
            const double cost = away + kNarrowingCost * std::round((p.widthFactor - c.widthFactor) * 10);
            if (placed && cost >= best - 1e-9) continue;
            if (away > kMostFromPlace && !LeaderClear(LeaderFrom(of, mark, c.Box()), overMarks)) continue;
            t = c;
            best = cost;
            placed = true;
          }
        if (placed) break;
      }
      if (!placed) {
        t = tries.front();
        t.widthFactor = std::min(t.widthFactor, kNarrowestValue);
        t.KeepWithin(left, right);
        t.x += IntoGap(t.Box(), left, right);
        t.y -= DropToFree(t.Box());
        // Never out of its metre: at its row's foot rather than below it.
        if (!inRow(t.Box())) t.y += row.bottom - t.Box().bottom;
      }
      // (A leader that would run through another value is left out.)
      led = BoxToSegment(t.Box(), of) > kMostFromPlace && LeaderClear(LeaderFrom(of, mark, t.Box()), overMarks);
    }
    values.Take(t.Box());
    kept.push_back({t.Box(), kTextSpacing, true});
    NoteLabelTarget({col.handle, col.column.left, row.bottom, col.column.right, row.top, true});
    col.out.Write(t.Entity(col.textLayer, col.handle++));
    if (led) {
      joins.push_back(LeaderFrom(of, mark, t.Box()));
      leaders.push_back(joins.back());
    }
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
  const bool centred = borlex::ReadCellInteger(tables.Z[98]) != 0;
  bool drawn = false, restart = true;
  double p = 0.0, q = 0.0;
  for (int r = 1; r <= borlex::kCoreLengthRows && StartsNumeric(o(r, kCoreDepthColumn)); ++r) {
    double value = 0.0;
    if (!CoreGraphValue(o(r, kCoreValueColumn), true, value)) {
      restart = true;
      continue;
    }
    const int flags = borlex::ReadCellInteger(o(r, kCoreFlagsColumn));
    const double d = Real(o(r, kCoreDepthColumn));
    const double t = drawn && p > d - 1.0 ? p : d - 1.0;
    const double x = s.At(value);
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
    const std::string text = ValueText(format, value);
    const double along = std::max(0.0, std::abs(yd - yt) / 2 - col.height);
    // A value centred in the column labels its depth; else its bar.
    const double ym = sheet.LevelToSheetY((t + d) / 2);
    const RowBand row{yt, yd};
    if (centred)
      g.Value((t + d) / 2, {Placement{xm, xm, xm, 1, 0}, right, left}, 0.0, text, along,
              {sheet.ToSheetX(s.left), ym, sheet.ToSheetX(s.right), ym}, row);
    else g.Value((t + d) / 2, {right, left}, 0.0, text, along, {X, yt, X, yd}, row);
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
  const bool atEdge = borlex::ReadCellInteger(tables.Z[recovery ? 97 : 98]) != 0;
  bool newLine = true;
  double pd = 0.0, q = 0.0;
  for (int r = 1; r <= borlex::kCoreLengthRows && StartsNumeric(table(r, kCoreDepthColumn)); ++r) {
    double value = 0.0;
    if (!CoreGraphValue(table(r, 2), recovery, value)) {
      newLine = true;
      continue;
    }
    const int flags = borlex::ReadCellInteger(table(r, kCoreFlagsColumn));
    if (flags & kNewLine) newLine = true;
    double d = Real(table(r, kCoreDepthColumn));
    // The row: from the row above's depth (a metre above the first) to its own.
    const double rowTop = r > 1 ? Real(table(r - 1, kCoreDepthColumn)) : d - 1.0;
    const RowBand row{sheet.LevelToSheetY(rowTop), sheet.LevelToSheetY(d)};
    if (!(flags & kAtRowDepth)) d = (d + rowTop) / 2;
    // A point at an end of the scale has its mark inside the graph, clear of
    // the column's edge and of what stands beyond it.
    double x = s.At(value);
    if (x >= s.left && x <= s.right) x = std::clamp(x, s.left + kMarkSize, s.right - kMarkSize);
    const double X = sheet.ToSheetX(x), Y = sheet.LevelToSheetY(d);
    Placement at{}, other{};
    if (recovery && !atEdge) {
      const int place = borlex::ReadCellInteger(table(r, kCoreValueColumn));
      at = {x, x, x, WholePart(value) > kRecoveryRightAbove ? 2 : 0,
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
    // A value at the column's edge labels its depth; else its point.
    // (A point beyond the scale is drawn where it lies; its value stays in
    // the column, labelling the edge it passed.)
    const double inside = std::clamp(X, sheet.ToSheetX(s.left), sheet.ToSheetX(s.right));
    const Leader of =
        atEdge ? Leader{sheet.ToSheetX(s.left), Y, sheet.ToSheetX(s.right), Y} : Leader{inside, Y, inside, Y};
    g.Value(d, {at, other}, atEdge ? 0.0 : kMarkSize, ValueText(format, value),
            2 * (col.height + kTextSpacing), of, row);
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
  for (const Leader& l : g.leaders) col.out.Write(DxfLine(col.lineLayer, col.handle++, l.x1, l.y1, l.x2, l.y2));
  return col.handle;
}

}  // namespace dravix
