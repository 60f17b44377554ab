// The rows of the second water-level table BoringTable_w in the styled log
// (items 3601..3603).
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/number_text.h"
#include "common/strings.h"
#include "dravix/draw/label_targets.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/styled/column_text.h"
#include "dravix/draw/styled/graph_legend.h"
#include "dravix/draw/styled/styled_log_drawers.h"
#include "dravix/draw/styled/text_columns.h"
#include "dravix/draw/styled_columns/water_level_texts.h"
#include "dravix/draw/text_room.h"
#include "dravix/log_cells.h"
#include "dravix/numeric_cell.h"
#include "platform/text.h"

namespace dravix {

namespace {

using namespace water_texts;

constexpr int kWaterRows = 50;

// Flag of column 8 of the second table.
constexpr int kDashed = 0x1;

// A reading of the second table: its line across the column at its depth
// and its text, which belongs to that line.
struct LineText {
  double depth = 0;
  std::string text;
  bool dashed = false;  // a reading before the day's work, as the heading's legend shows it
};

void ReadingLine(ColumnPen& col, bool dashed, double x1, double y, double x2) {
  col.handle = WriteReadingLine(col.out, col.lineLayer, col.handle, dashed, x1, y, x2);
}

constexpr double kLineClearance = 0.2;  // between a text and the lines across its column
constexpr double kLeaderReach = 1.2;    // how far a leader runs across the column to its line

constexpr double kTickLead = 0.3;  // a tick reaches this far before its text and after it
constexpr double kLaneGap = 0.8;   // between the ticks of neighbouring lanes

// Readings too dense for leaders: each reading's text stands on a short
// tick at its own depth (or hangs under it where a line of the column passes
// through its place), and ticks whose texts would crowd are set side by side
// in lanes across the column, each in the first lane free at its depth; the
// lanes as wide as the widest text, narrowed to fit the column.
EntityHandle WriteTickLanes(ColumnPen& col, const std::vector<double>& fixed, const std::vector<LineText>& rows) {
  const StyleColumn& c = col.column;
  const double h = col.height;
  struct Tick {
    double y = 0, hi = 0, lo = 0;
    bool below = false;
    std::size_t lane = 0;
  };
  std::vector<Tick> ticks(rows.size());
  std::vector<std::size_t> order;
  double widest = 0.0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Tick& t = ticks[i];
    t.y = col.sheet.LevelToSheetY(rows[i].depth);
    t.hi = t.y + kLineClearance, t.lo = t.y - kLineClearance;
    if (!PlacedText{0, 0, h, 0.8, 0, 0, rows[i].text}.Box().blank) {
      t.hi = t.y + kLineLift + h + kTextSpacing;
      for (double f : fixed)
        if (f > t.y + 1e-6 && f < t.hi + kLineClearance) t.below = true;
      if (t.below) t.hi = t.y + kLineClearance, t.lo = t.y - kLineLift - h - kTextSpacing;
      widest = std::max(widest, TextWidth(rows[i].text, h, 0.8));
    }
    if (std::isfinite(t.y)) order.push_back(i);
  }
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return ticks[a].y > ticks[b].y; });
  std::vector<double> lowest;  // of each lane, what its ticks reach down to
  for (std::size_t i : order) {
    Tick& t = ticks[i];
    std::size_t k = 0;
    while (k < lowest.size() && lowest[k] < t.hi) ++k;
    if (k == lowest.size()) lowest.push_back(t.lo);
    t.lane = k, lowest[k] = t.lo;
  }
  const double room = c.right - c.left - 2 * kTextInset;
  const double lanes = static_cast<double>(std::max<std::size_t>(lowest.size(), 1));
  const double slot = std::min(widest + 2 * kTickLead + kLaneGap, (room + kLaneGap) / lanes);
  const double tick = std::max(slot - kLaneGap, kTextSpacing);  // a column narrower than its gaps
  auto laneLeft = [&](const Tick& t) {
    const double at = static_cast<double>(t.lane) * slot;
    return c.kind == 2 ? c.right - kTextInset - at - tick : c.left + kTextInset + at;
  };
  for (std::size_t i : order) {
    const double x = laneLeft(ticks[i]), y = ticks[i].y;
    ReadingLine(col, rows[i].dashed, x, y, x + tick);
  }
  for (std::size_t i : order) {
    if (PlacedText{0, 0, h, 0.8, 0, 0, rows[i].text}.Box().blank) continue;
    const Tick& t = ticks[i];
    PlacedText text{laneLeft(t) + kTickLead, t.below ? t.y - kLineLift : t.y + kLineLift, h, 0.8, 0, t.below ? 3 : 0,
                    rows[i].text};
    text.FitWidth(tick - 2 * kTickLead);
    NoteLabelTarget({col.handle, c.left, t.y, c.right, t.y, false});  // its reading's line
    col.out.Write(text.Entity(col.textLayer, col.handle++));
  }
  return col.handle;
}

// The readings' lines and texts. Each text stands on its own line (where
// the item's alignment puts it across the column) when no other line passes
// through its place; a crowded one moves into the room between the nearest
// lines whose texts stand, with the others of that room, and is led to its
// own line, which then starts where the leaders end: so no leader crosses
// another reading's line. fixed: the column's lines that are no reading's
// (sheet y). Texts of the wrapping, vertical and rotated codes go into the
// interval from the reading before, as the item places them.
EntityHandle WriteLineTexts(ColumnPen& col, const std::vector<double>& fixed, double firstUpper,
                            const std::vector<LineText>& rows) {
  const SheetTransform& sheet = col.sheet;
  const StyleColumn& c = col.column;
  const double h = col.height;
  const std::size_t n = rows.size();
  auto lineAt = [&](const LineText& r, double from, double to) {
    ReadingLine(col, r.dashed, from, sheet.LevelToSheetY(r.depth), to);
  };
  const bool oneLine = (c.code >= 0 && c.code <= 9) || c.code == 99;
  if (!oneLine) {
    double upper = firstUpper;
    for (const LineText& r : rows) lineAt(r, c.left, c.right);
    for (const LineText& r : rows) {
      if (!r.text.empty()) col.Text(std::min(upper, r.depth), std::max(upper, r.depth), -1, r.text);
      upper = r.depth;
    }
    return col.handle;
  }
  std::vector<double> y(n);
  std::vector<PlacedText> texts(n);
  for (std::size_t i = 0; i < n; ++i) {
    y[i] = sheet.LevelToSheetY(rows[i].depth);
    texts[i] = {c.anchor, y[i] + kLineLift, h, 0.8, c.kind, 0, rows[i].text};
    // Room for a leader beside it, on the side away from its alignment.
    texts[i].FitWidth(c.right - c.left - 2 * kTextInset - kLeaderReach - kMarkGap);
    texts[i].KeepWithin(c.left + kTextInset, c.right - kTextInset);
  }
  // A text stands on its line when no other line comes into its place.
  auto standTop = [&](std::size_t i) { return y[i] + kLineLift + h; };
  std::vector<bool> stands(n, true);
  for (std::size_t i = 0; i < n; ++i) {
    if (rows[i].text.empty()) continue;
    auto into = [&](double other) { return other > y[i] - 1e-6 && other < standTop(i) + kLineClearance; };
    for (double f : fixed)
      if (f > y[i] + 1e-6 && into(f)) stands[i] = false;
    for (std::size_t j = 0; j < n; ++j)
      if (j != i && into(y[j])) stands[i] = false;
  }
  // Lines whose text stands (or that have none) and the column's own lines
  // bound the rooms of the moved texts; a room too small for them takes in
  // the room below, or above, with the line between.
  struct Bound {
    double y;
    int reading;  // -1: a line of the column
  };
  std::vector<bool> bounding = stands;
  std::vector<std::size_t> movedRows;
  for (std::size_t i = 0; i < n; ++i)
    if (!bounding[i]) movedRows.push_back(i);
  std::vector<std::vector<std::size_t>> rooms;
  std::vector<std::pair<double, double>> roomSpans;  // top, bottom
  for (bool again = !movedRows.empty(); again;) {
    again = false;
    std::vector<Bound> bounds;
    for (double f : fixed) bounds.push_back({f, -1});
    for (std::size_t i = 0; i < n; ++i)
      if (bounding[i]) bounds.push_back({y[i], static_cast<int>(i)});
    std::sort(bounds.begin(), bounds.end(), [](const Bound& a, const Bound& b) { return a.y > b.y; });
    rooms.assign(bounds.size() + 1, {});
    roomSpans.assign(bounds.size() + 1, {HUGE_VAL, -HUGE_VAL});
    for (std::size_t k = 0; k <= bounds.size(); ++k) {
      if (k > 0) roomSpans[k].first = bounds[k - 1].y - kLineClearance;
      if (k < bounds.size()) {
        const int r = bounds[k].reading;
        roomSpans[k].second = r >= 0 && !rows[r].text.empty() ? standTop(r) + kTextSpacing
                                                               : bounds[k].y + kLineClearance;
      }
    }
    movedRows.clear();
    for (std::size_t i = 0; i < n; ++i) {
      if (bounding[i] || rows[i].text.empty()) continue;
      movedRows.push_back(i);
      std::size_t k = 0;
      while (k < bounds.size() && bounds[k].y > y[i] + 1e-6) ++k;
      rooms[k].push_back(i);
    }
    for (std::size_t k = 0; k < rooms.size() && !again; ++k) {
      const double need = static_cast<double>(rooms[k].size()) * (h + kTextSpacing) - kTextSpacing;
      if (rooms[k].empty() || need <= roomSpans[k].first - roomSpans[k].second) continue;
      // The line below gives way first, then the one above.
      for (std::size_t side : {k, k - 1}) {
        if (side >= bounds.size() || bounds[side].reading < 0) continue;
        bounding[static_cast<std::size_t>(bounds[side].reading)] = false;
        again = true;
        break;
      }
    }
  }
  // Each room's moved texts set between its bounds, nearest their lines.
  for (std::size_t k = 0; k < rooms.size(); ++k) {
    if (rooms[k].empty()) continue;
    std::vector<LaneBlock> blocks;
    for (std::size_t i : rooms[k]) {
      const TextBox box = texts[i].Box();
      blocks.push_back({(box.top + box.bottom) / 2, h / 2, h / 2, 0});
    }
    const double roomTop = std::isfinite(roomSpans[k].first) ? roomSpans[k].first : HUGE_VAL;
    const double roomBottom = std::isfinite(roomSpans[k].second) ? roomSpans[k].second : -HUGE_VAL;
    double highest = -HUGE_VAL, lowest = HUGE_VAL;
    for (const LaneBlock& b : blocks) {
      highest = std::max(highest, b.wanted + h);
      lowest = std::min(lowest, b.wanted - h);
    }
    SetBlocksApart(blocks, {std::min(roomTop, highest + 100 * h), std::max(roomBottom, lowest - 100 * h)},
                   kTextSpacing, 0.0);
    for (std::size_t m = 0; m < rooms[k].size(); ++m) texts[rooms[k][m]].y = blocks[m].placed - h / 2;
  }
  // The leaders end where the moved readings' lines start.
  const bool leftSide = c.kind == 2;
  double ends = leftSide ? c.right : c.left;
  for (std::size_t i : movedRows) {
    const TextBox box = texts[i].Box();
    ends = leftSide ? std::min(ends, box.left - kMarkGap - kLeaderReach)
                    : std::max(ends, box.right + kMarkGap + kLeaderReach);
  }
  ends = std::clamp(ends, c.left, c.right);
  std::vector<Leader> leaders;
  for (std::size_t i = 0; i < n; ++i) {
    if (rows[i].text.empty() || bounding[i]) continue;
    const TextBox box = texts[i].Box();
    leaders.push_back({leftSide ? box.left - kMarkGap : box.right + kMarkGap, (box.top + box.bottom) / 2, ends, y[i]});
  }
  if (!LeadersKeepApart(leaders, kPenWidth)) return WriteTickLanes(col, fixed, rows);
  for (std::size_t i = 0; i < n; ++i) {
    if (bounding[i]) lineAt(rows[i], c.left, c.right);
    else if (leftSide) lineAt(rows[i], c.left, ends);
    else lineAt(rows[i], ends, c.right);
  }
  for (std::size_t i = 0, led = 0; i < n; ++i) {
    if (rows[i].text.empty()) continue;
    if (!texts[i].Box().blank) NoteLabelTarget({col.handle, c.left, y[i], c.right, y[i], false});  // its reading's line
    col.out.Write(texts[i].Entity(col.textLayer, col.handle++));
    if (bounding[i]) continue;
    const Leader& l = leaders[led++];
    col.out.Write(DxfLine(col.lineLayer, col.handle++, l.x1, l.y1, l.x2, l.y2));
  }
  return col.handle;
}

}  // namespace

DRAVIX_STYLED_DRAWER(DrawStyledWaterLevel2Column) {
  ColumnPen col(out, tables, sheet, state, rowOrCode, handle, textLayer, lineLayer, height);
  if (!col.Present() || variant < 1 || variant > 3) return handle;
  const TextTable& w = tables.w;
  // A first depth above the ground opens the column a metre higher.
  double p = 0.0;
  if (double first = 0; borlex::HasNumber(borlex::ReadNumberText(w(1, kWaterLevelColumn), &first)) && first < 0.0)
    p = first - 1.0;
  const double firstUpper = p;
  // A value the number rule reads in "%5.2f"; any other text as typed.
  auto value = [&](int r, int c) {
    double v = 0;
    return borlex::HasNumber(borlex::ReadNumberText(w(r, c), &v)) ? Fixed("%5.2f", v) : borlex::TrimBlanks(w(r, c));
  };
  std::vector<LineText> readings;
  // Every reading up to the first row with neither level nor date; one whose
  // level the number rule does not read has no place in the column (it is
  // named after the open), never the ground's line.
  for (int r = 1; r <= kWaterRows && !(borlex::TrimBlanks(w(r, kWaterLevelColumn)).empty() &&
                                       borlex::TrimBlanks(w(r, kWaterDateColumn)).empty());
       ++r) {
    double d = 0;
    if (!borlex::HasNumber(borlex::ReadNumberText(w(r, kWaterLevelColumn), &d))) continue;
    const int flags = borlex::ReadCellInteger(w(r, 8));
    if (variant == 1) {
      readings.push_back({d, w(r, kWaterDateColumn), (flags & kDashed) != 0});
    } else if (variant == 2) {
      if (StartsNumeric(w(r, 3))) col.Text(p, p, 3, value(r, 3));
      if (StartsNumeric(w(r, 4))) col.Text(d, d, 0, value(r, 4));
      col.Across(d);
    } else {
      readings.push_back({d, StartsNumeric(w(r, 6)) ? value(r, 6) : std::string(), false});
    }
    p = d;
  }
  if (variant == 2) return col.handle;
  const std::vector<double> fixed = {sheet.LevelToSheetY(std::min(0.0, firstUpper)), sheet.LevelToSheetY(0.0),
                                     sheet.LevelToSheetY(values.bottom)};
  return WriteLineTexts(col, fixed, firstUpper, readings);
}

}  // namespace dravix
