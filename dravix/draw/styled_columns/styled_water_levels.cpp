// The groundwater levels of BoringTable_W (item 1027) and the rows of the
// second water-level table BoringTable_w in the styled log.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/number_text.h"
#include "common/strings.h"
#include "dravix/draw/styled/column_text.h"
#include "dravix/draw/styled/graph_legend.h"
#include "dravix/draw/graph_area.h"
#include "dravix/draw/label_targets.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/strips/strip_drawers.h"
#include "dravix/draw/styled/styled_log_drawers.h"
#include "dravix/draw/styled/text_columns.h"
#include "dravix/draw/text_room.h"
#include "dravix/log_cells.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr int kWaterRows = 50;
constexpr double kDeepestAbove = -8.0;  // a level further above the ground is left out

// Flags of column 4 of the groundwater levels.
constexpr int kMark = 0x1;
constexpr int kSecondText = 0x2;
constexpr int kThirdOnLevel = 0x8;
constexpr int kThirdBelow = 0x10;

// Flag of column 8 of the second table.
constexpr int kDashed = 0x1;

// v by a printf format of one real; a value that shows as zero (a negated
// zero, or one too small for the digits) is written as zero, without "-".
std::string Fixed(const char* format, double v) {
  const std::string text = plat::Format(format, v);
  if (text.find('-') == std::string::npos || text.find_first_of("123456789") != std::string::npos) return text;
  return plat::Format(format, 0.0);
}

// The level as written beside its mark: a depth plainly, a height above the
// ground with its sign.
std::string LevelText(double v) { return v >= 0 ? Fixed("%4.2f", v) : Fixed("%+4.2f", -v); }

constexpr double kTextInset = 0.2;   // a text keeps this far inside the column's edges
constexpr double kMarkHalf = 2.0;    // the half width of a water-level mark's level line
constexpr double kMarkGap = 0.3;     // between a mark and the texts beside it
constexpr double kMarksApart = 0.3;  // marks closer than this share one
constexpr double kLeastRoom = 4.0;   // the narrowest room beside the marks the texts are set in
constexpr double kLeaderAfter = 0.1; // a block moved further than this from its level gets a leader
constexpr double kLeaderRun = 1.5;   // the room between the marks' lines and the texts their leaders cross
constexpr double kTableRun = 2.5;    // the same for a table's fan: its leaders, rising up to a centimetre,
                                     // stay a pen apart at the rows they reach
constexpr double kLongestLead = 10.0;  // a table's leader reaches at most this far
constexpr double kSharedLeadIn = 0.6;  // the shared row's leader meets its level's line this far in from where
                                       // the line ends, a pen clear of the leader of the row beside it
constexpr double kReadingGap = 0.5;  // text heights between two readings' blocks
constexpr double kLineLift = 0.25;   // a text stands this far above the line it belongs to

// One reading's texts: a stack over its level line, the first nearest the
// line, and a text hanging below it; the block's anchor is the level line.
struct Reading {
  double level = 0;  // sheet y of the mark's level
  std::vector<std::string> above;
  std::string below;
};

// The texts of the readings set beside their marks, in one lane between top
// and bottom (sheet y): each reading's block stands on its level where it
// is free; where readings crowd, the blocks move apart as little as they can,
// a visible gap apart, and every block moved is joined to its level by a
// leader from markX (where the level's line ends) across a run kept free
// for leaders to the block's edge. The texts are written at textX with
// alignment alignH, narrowed to width.
struct Lane {
  double textX = 0, width = 0, markX = 0, markLift = 0;
  int alignH = 0;
  double markLeft = 0, markRight = 0;  // the marks' level lines, what each reading's texts label
};

constexpr double kPenWidth = 0.5;  // leaders closer than this print as one
constexpr double kRowLift = 0.25;  // a table row's text above the rule under it
constexpr double kNarrowestRow = 0.6;  // a row listing readings of one level is narrowed at most to this
// The sizes a table's rows are tried at, of the text's size.
constexpr std::array<double, 4> kTableScales = {1.0, 0.85, 0.7, 0.6};

// Readings too dense for leaders of their own blocks, set as engineers keep
// daily records: readings whose texts would crowd one another are listed in
// a small table beside their marks, a row a level from the highest down (the
// level first, then what each of its readings says), what all the rows say
// alike written once in a row over them (or under them, where that brings
// the rows nearer their readings). Each table stands where its farthest row
// is nearest its reading, and tables and lone readings that would still
// crowd are joined into one. Beside the marks, every row (and the shared
// row) is led from where its reading's line ends to the table's edge: rows
// and readings in one order, so no two leaders cross. Tables whose rows
// cannot all be led within reach are written smaller; at the smallest size
// still out of reach, they stand unled at the text's size. A lone reading
// stands on its line.
EntityHandle WriteReadingTables(plat::fs::FileWriter& out, const std::string& textLayer,
                                const std::string& lineLayer, EntityHandle handle, double height, const Lane& lane,
                                const std::vector<Reading>& readings, double top, double bottom) {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < readings.size(); ++i)
    if (!readings[i].above.empty() || !readings[i].below.empty()) order.push_back(i);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return readings[a].level > readings[b].level; });
  // A table's rows: their text's height and pitch (written smaller where a
  // table cannot lead its rows to their readings at the text's size).
  double rowHeight = height, rowLift = kRowLift, pitch = height + 2 * kRowLift;
  auto aboveOf = [&](const Reading& r) {
    const double n = static_cast<double>(r.above.size());
    return r.above.empty() ? 0.0 : kLineLift + n * height + (n - 1) * kTextSpacing;
  };
  auto belowOf = [&](const Reading& r) { return r.below.empty() ? 0.0 : kLineLift + height; };
  // One table's rows (its members' order, top down): the texts the
  // readings do not share, and the shared. Readings of one level share its
  // row: the level once, then what each of them says, over as many lines
  // as the table's width needs (narrowed at most to kNarrowestRow); a
  // line's reading is the first it lists.
  struct Rows {
    std::vector<std::string> rows;
    std::vector<std::size_t> reading;  // of each line, the member it lists first
    std::vector<bool> first;           // a row's first line (the one led to its level)
    std::string heading;
  };
  // Tables beside the marks leave a run for their leaders: the wider fan
  // where every table's rows can still be led within reach, else the
  // narrower one, whose tables are wider and so shorter.
  const bool led = lane.markLift == 0.0;
  Lane table = lane;
  double rowWidth = 0.0;
  auto runOf = [&](double run) {
    table = lane;
    if (led && lane.width > kLeastRoom + run) {
      table.textX += lane.alignH == 2 ? -run : run;
      table.width -= run;
    }
    rowWidth = table.width - kTextSpacing;
  };
  auto rowsOf = [&](const std::vector<std::size_t>& members) {
    std::vector<std::vector<std::string>> parts;
    for (std::size_t i : members) {
      parts.push_back(readings[i].above);
      if (!readings[i].below.empty()) parts.back().push_back(readings[i].below);
    }
    std::vector<bool> shared(parts.front().size(), false);
    for (std::size_t j = 1; j < shared.size(); ++j) {
      shared[j] = true;
      for (const auto& p : parts) shared[j] = shared[j] && p.size() == parts.front().size() && p[j] == parts.front()[j];
    }
    Rows r;
    for (std::size_t j = 0; j < shared.size(); ++j)
      if (shared[j]) r.heading += (r.heading.empty() ? "" : " ") + parts.front()[j];
    for (std::size_t m = 0; m < parts.size(); ++m) {
      const auto& p = parts[m];
      std::string said;  // what the reading says beside its level
      for (std::size_t j = 1; j < p.size(); ++j)
        if (j >= shared.size() || !shared[j]) said += (said.empty() ? "" : " ") + p[j];
      const bool sameLevel = m > 0 && readings[members[m]].level == readings[members[m - 1]].level &&
                             parts[m - 1].front() == p.front() && !said.empty();
      if (sameLevel && TextWidth(r.rows.back() + " " + said, rowHeight, kNarrowestRow) <= rowWidth) {
        r.rows.back() += " " + said;
        continue;
      }
      r.rows.push_back(sameLevel ? said : said.empty() ? p.front() : p.front() + " " + said);
      r.reading.push_back(m);
      r.first.push_back(!sameLevel);
    }
    return r;
  };
  // The sheet y a cluster reaches from (hi) and to (lo).
  struct Extent {
    double hi, lo;
    bool sharedBelow = false;  // the shared row stands under the table's rows
    double far = 0.0;          // from the row farthest from its reading to that reading
  };
  auto extentOf = [&](const std::vector<std::size_t>& members) {
    if (members.size() == 1) {
      const Reading& r = readings[members.front()];
      return Extent{r.level + lane.markLift + aboveOf(r), r.level + lane.markLift - belowOf(r)};
    }
    const Rows r = rowsOf(members);
    const bool shared = !r.heading.empty();
    const double tall = pitch * static_cast<double>(r.rows.size() + (shared ? 1 : 0));
    // The table's top that brings the row farthest from its reading (the
    // shared row's: the nearest of its readings) as near as it can be, the
    // shared row over the others or, where that brings them nearer (a table
    // held under the ground's line), under them.
    Extent best{HUGE_VAL, 0};
    double bestFar = HUGE_VAL;
    for (bool below : {false, true}) {
      if (below && !shared) break;
      std::vector<std::pair<double, double>> places;  // of each row led: its middle from the top, its level
      auto middle = [&](std::size_t k) { return pitch * (static_cast<double>(k) + 0.5); };
      if (shared)
        places.push_back(below ? std::pair{middle(r.rows.size()), readings[members.back()].level}
                            : std::pair{middle(0), readings[members.front()].level});
      for (std::size_t k = 0; k < r.rows.size(); ++k)
        if (r.first[k]) places.push_back({middle(k + (shared && !below ? 1 : 0)), readings[members[r.reading[k]]].level});
      double least = HUGE_VAL, most = -HUGE_VAL;
      for (const auto& [from, level] : places) {
        least = std::min(least, level + lane.markLift + from);
        most = std::max(most, level + lane.markLift + from);
      }
      double hi = (least + most) / 2;
      hi = std::min(hi, top);
      hi = std::max(hi, bottom + tall);
      double far = 0.0;
      for (const auto& [from, level] : places) far = std::max(far, std::fabs(hi - from - level - lane.markLift));
      if (far < bestFar - 1e-9) bestFar = far, best = Extent{hi, hi - tall, below, far};
    }
    return best;
  };
  const double gap = std::max(kTextSpacing, kReadingGap * height);
  std::vector<std::vector<std::size_t>> clusters;
  // The tables and lone readings with the run given; whether every table's
  // leaders reach their readings.
  auto plan = [&](double run, double scale) {
    runOf(run);
    // The file keeps a text's height to one decimal: cut down, as it is written.
    rowHeight = scale == 1.0 ? height : std::floor(scale * height * 10 + 1e-9) / 10;
    rowLift = kRowLift * rowHeight / height, pitch = rowHeight + 2 * rowLift;
    clusters.clear();
    for (std::size_t i : order) clusters.push_back({i});
    for (std::size_t k = 0; k + 1 < clusters.size();) {
      if (extentOf(clusters[k + 1]).hi + gap > extentOf(clusters[k]).lo) {
        clusters[k].insert(clusters[k].end(), clusters[k + 1].begin(), clusters[k + 1].end());
        clusters.erase(clusters.begin() + static_cast<std::ptrdiff_t>(k + 1));
        k = k > 0 ? k - 1 : 0;
      } else {
        ++k;
      }
    }
    const double across = std::fabs(table.textX - lane.markX) - kTextSpacing + kSharedLeadIn;
    bool reached = true;
    for (const auto& members : clusters)
      reached = reached && (members.size() == 1 || std::hypot(across, extentOf(members).far) <= kLongestLead);
    return reached;
  };
  // The wider run first, then the narrower, at each size in turn; a table
  // that no size leads within reach stands unled at the text's size.
  bool planned = false;
  for (double scale : kTableScales)
    for (double run : {kTableRun, kLeaderRun})
      planned = planned || plan(run, scale);
  if (!planned) plan(kTableRun, 1.0);
  // A text and what it labels: the level lines from hi down to lo.
  auto put = [&](const Lane& at, double h, double y, int alignV, const std::string& text, double width, double hi,
                 double lo) {
    PlacedText t{at.textX, y, h, 0.8, at.alignH, alignV, text};
    t.FitWidth(width);
    if (!t.Box().blank) NoteLabelTarget({handle, lane.markLeft, lo, lane.markRight, hi, false});
    out.Write(t.Entity(textLayer, handle++));
    return t.Box();
  };
  for (const auto& members : clusters) {
    if (members.size() == 1) {
      const Reading& r = readings[members.front()];
      double y = r.level + lane.markLift + kLineLift;
      for (const std::string& text : r.above) {
        put(lane, height, y, 0, text, lane.width, r.level, r.level);
        y += height + kTextSpacing;
      }
      if (!r.below.empty())
        put(lane, height, r.level + lane.markLift - kLineLift, 3, r.below, lane.width, r.level, r.level);
      continue;
    }
    const Rows rows = rowsOf(members);
    const Extent e = extentOf(members);
    double left = HUGE_VAL, right = -HUGE_VAL, y = e.hi;
    std::vector<double> rules;
    const double highest = readings[members.front()].level, lowest = readings[members.back()].level;
    struct Lead {
      double level, middle, from;  // its reading's level, the row's middle, where it leaves the level's line
    };
    std::vector<Lead> leads;
    // A row labelling the levels hi down to lo, led (when ledTo) to the
    // level at, leaving its line inset from where the line ends.
    auto row = [&](const std::string& text, double hi, double lo, bool ledTo, double at, double inset) {
      y -= pitch;
      const TextBox b = put(table, rowHeight, y + rowLift, 0, text, rowWidth, hi, lo);
      left = std::min(left, b.left), right = std::max(right, b.right);
      if (ledTo) rules.push_back(y);
      else rules.back() = y;  // a row's further line stands in its frame
      // A shared row's leader leaves its line inset where it runs away from
      // the rows' leaders (up from the highest level, down from the lowest),
      // else where they leave it too.
      const double middle = y + pitch / 2;
      if (inset != 0.0 && (at == highest ? middle < at : middle > at)) inset = 0.0;
      if (ledTo) leads.push_back({at, middle, lane.markX + (lane.alignH == 2 ? inset : -inset)});
    };
    if (!rows.heading.empty() && !e.sharedBelow) row(rows.heading, highest, lowest, true, highest, kSharedLeadIn);
    for (std::size_t k = 0; k < rows.rows.size(); ++k) {
      const double level = readings[members[rows.reading[k]]].level;
      row(rows.rows[k], level, level, rows.first[k], level, 0.0);
    }
    if (!rows.heading.empty() && e.sharedBelow) row(rows.heading, highest, lowest, true, lowest, kSharedLeadIn);
    rules.pop_back();  // the frame's bottom
    left -= kTextSpacing, right += kTextSpacing;  // within the lane: clear of the column's edge
    handle = PutLine(out, lineLayer, handle, left, e.hi, right, e.hi);
    for (double r : rules) handle = PutLine(out, lineLayer, handle, left, r, right, r);
    handle = PutLine(out, lineLayer, handle, left, e.lo, right, e.lo);
    handle = PutLine(out, lineLayer, handle, left, e.hi, left, e.lo);
    handle = PutLine(out, lineLayer, handle, right, e.hi, right, e.lo);
    // A table too tall for its readings (more than a column can lead within
    // reach) stands without leaders, each row opening with its level.
    const double edge = lane.alignH == 2 ? right : left;
    bool reached = led;
    for (const Lead& l : leads) reached = reached && std::hypot(edge - l.from, l.middle - l.level) <= kLongestLead;
    if (!reached) continue;
    for (const Lead& l : leads) handle = PutLine(out, lineLayer, handle, l.from, l.level, edge, l.middle);
  }
  return handle;
}

EntityHandle WriteReadings(plat::fs::FileWriter& out, const std::string& textLayer, const std::string& lineLayer,
                           EntityHandle handle, double height, Lane lane, const std::vector<Reading>& readings,
                           double top, double bottom) {
  std::vector<LaneBlock> blocks;
  for (const Reading& r : readings) {
    LaneBlock b;
    if (r.above.empty() && r.below.empty()) continue;  // nothing to set
    const double n = static_cast<double>(r.above.size());
    b.above = r.above.empty() ? 0.0 : kLineLift + n * height + (n - 1) * kTextSpacing;
    b.below = r.below.empty() ? 0.0 : kLineLift + height;
    // The texts stay below the frame's top, where the heading stands above
    // them, even for a level above the ground: such a one wants the highest
    // place under the top and is led to its mark.
    b.wanted = std::min(r.level + lane.markLift, top - b.above);
    bottom = std::min(bottom, b.wanted - b.below);
    blocks.push_back(b);
  }
  const double gap = std::max(kTextSpacing, kReadingGap * height);
  SetBlocksApart(blocks, {top, bottom}, gap, 0.0);
  // The blocks back in the order of the readings, an empty one where it stands.
  for (std::size_t i = readings.size(), k = blocks.size(); i-- > 0;) {
    if (readings[i].above.empty() && readings[i].below.empty()) {
      blocks.insert(blocks.begin() + static_cast<std::ptrdiff_t>(k), LaneBlock{readings[i].level + lane.markLift, 0, 0,
                                                                             readings[i].level + lane.markLift});
    } else {
      --k;
    }
  }
  auto moved = [&](std::size_t i) {
    return std::fabs(blocks[i].placed - (readings[i].level + lane.markLift)) > kLeaderAfter;
  };
  // Texts beside the marks leave a run for the leaders, so that a leader
  // passes no other level's line end.
  const Lane original = lane;
  const bool beside = lane.markLift == 0.0;
  bool anyMoved = false;
  for (std::size_t i = 0; i < readings.size(); ++i) anyMoved = anyMoved || moved(i);
  if (beside && anyMoved && lane.width > kLeastRoom + kLeaderRun) {
    lane.textX += lane.alignH == 2 ? -kLeaderRun : kLeaderRun;
    lane.width -= kLeaderRun;
  }
  // A leader from where the level's line ends to the block's edge.
  auto leaderOf = [&](std::size_t i) {
    const Reading& r = readings[i];
    const LaneBlock& b = blocks[i];
    const double edge = lane.alignH == 2 ? lane.textX + kMarkGap : lane.textX - kMarkGap;
    return Leader{lane.markX, r.level + lane.markLift, edge,
                  r.above.empty() ? b.placed - kLineLift - height / 2 : b.placed + kLineLift + height / 2};
  };
  std::vector<Leader> leaders;
  for (std::size_t i = 0; i < readings.size(); ++i)
    if (moved(i)) leaders.push_back(leaderOf(i));
  if (!LeadersKeepApart(leaders, kPenWidth))
    return WriteReadingTables(out, textLayer, lineLayer, handle, height, original, readings, top, bottom);
  for (std::size_t i = 0; i < readings.size(); ++i) {
    const Reading& r = readings[i];
    const LaneBlock& b = blocks[i];
    auto put = [&](double y, int alignV, const std::string& text) {
      PlacedText t{lane.textX, y, height, 0.8, lane.alignH, alignV, text};
      t.FitWidth(lane.width);
      if (!t.Box().blank) NoteLabelTarget({handle, lane.markLeft, r.level, lane.markRight, r.level, false});
      out.Write(t.Entity(textLayer, handle++));
    };
    double y = b.placed + kLineLift;
    for (const std::string& text : r.above) {
      put(y, 0, text);
      y += height + kTextSpacing;
    }
    if (!r.below.empty()) put(b.placed - kLineLift, 3, r.below);
    if (moved(i)) {
      const Leader l = leaderOf(i);
      out.Write(DxfLine(lineLayer, handle++, l.x1, l.y1, l.x2, l.y2));
    }
  }
  return handle;
}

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

DRAVIX_STYLED_DRAWER(DrawStyledGroundwaterColumn) {
  ColumnPen col(out, tables, sheet, state, rowOrCode, handle, textLayer, lineLayer, height);
  if (!col.Present()) return handle;
  const double L = col.column.left, R = col.column.right;
  const double x = col.column.kind == 0 ? 0.75 * L + 0.25 * R : col.column.kind == 2 ? 0.25 * L + 0.75 * R
                                                                                        : col.column.anchor;
  const TextTable& W = tables.W;
  // The texts stand beside the marks, on the wider side; a column too narrow
  // for that sets them over the whole width, above the marks.
  Lane lane;
  if (R - x >= x - L) {
    lane = {x + kMarkHalf + kMarkGap, R - kTextInset - (x + kMarkHalf + kMarkGap), x + kMarkHalf, 0.0, 0};
  } else {
    lane = {x - kMarkHalf - kMarkGap, x - kMarkHalf - kMarkGap - (L + kTextInset), x - kMarkHalf, 0.0, 2};
  }
  if (lane.width < kLeastRoom) lane = {col.column.anchor, R - L - 2 * kTextInset, x, 1.0, col.column.kind};
  lane.markLeft = x - kMarkHalf, lane.markRight = x + kMarkHalf;
  struct Row {
    double v;
    int flags;
    int row;
  };
  std::vector<Row> rows;
  for (int r = 1; r <= CountWaterReadings(tables); ++r) {
    if (!HasWaterLevel(tables, r)) continue;  // a reading without water: no mark
    const double v = -Real(W(r, kWaterLevelColumn));
    if (v >= kDeepestAbove) rows.push_back({v, borlex::ReadCellInteger(W(r, kWaterFlagsColumn)), r});
  }
  // The marks: close levels share one, drawn where its first reading comes.
  WaterMarkShape shape;
  shape.triangleHalf = 1.0, shape.triangleHeight = 1.0, shape.lineHalf = kMarkHalf;
  shape.under = {{sheet.ScaleToSheetY(0.75), 1.0}, {sheet.ScaleToSheetY(1.5), 0.5}};
  // A level above the ground is marked on the ground's line, the frame's top
  // (over it stands the heading); its text gives its height ("+1.20").
  auto markedAt = [](double v) { return std::max(v, 0.0); };
  std::vector<double> marked;
  for (const Row& row : rows)
    if (row.flags & kMark) marked.push_back(markedAt(row.v));
  std::vector<std::vector<std::size_t>> groups = GroupWaterLevelMarks(sheet, shape, marked, kMarksApart);
  std::sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
    return *std::min_element(a.begin(), a.end()) < *std::min_element(b.begin(), b.end());
  });
  for (const auto& group : groups) {
    std::vector<double> levels;
    for (std::size_t m : group) levels.push_back(marked[m]);
    col.handle = DrawSharedWaterLevelMark(out, sheet, lineLayer, col.handle, x, shape, levels);
  }
  std::vector<Reading> readings;
  for (const Row& row : rows) {
    Reading reading;
    reading.level = sheet.LevelToSheetY(markedAt(row.v));
    if (row.flags & kMark) reading.above.push_back(LevelText(row.v));
    const std::string& remark = W(row.row, kWaterRemarkColumn);
    const bool remarkShown = !PlacedText{0, 0, 1, 1, 0, 0, remark}.Box().blank;
    const int flags = row.flags;
    if (remarkShown && (flags & kThirdOnLevel)) reading.above.insert(reading.above.begin(), remark);
    if (remarkShown && !(flags & kThirdOnLevel) && !(flags & kThirdBelow)) reading.above.push_back(remark);
    if (remarkShown && (flags & kThirdBelow) && !(flags & kThirdOnLevel)) reading.below = remark;
    if ((flags & kSecondText) && !W(row.row, kWaterDateColumn).empty())
      reading.above.push_back(W(row.row, kWaterDateColumn));
    readings.push_back(reading);
  }
  const double top = sheet.LevelToSheetY(0.0);
  const double bottom = values.bottom > 0.0 ? sheet.LevelToSheetY(values.bottom) : -HUGE_VAL;
  return WriteReadings(out, textLayer, lineLayer, col.handle, height, lane, readings, top, bottom);
}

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
