// The groundwater levels of BoringTable_W (item 1027) in the styled log.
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
#include "dravix/draw/styled_columns/water_level_texts.h"
#include "dravix/draw/text_room.h"
#include "dravix/log_cells.h"
#include "platform/text.h"

namespace dravix {

namespace water_texts {

std::string Fixed(const char* format, double v) {
  const std::string text = plat::Format(format, v);
  if (text.find('-') == std::string::npos || text.find_first_of("123456789") != std::string::npos) return text;
  return plat::Format(format, 0.0);
}

}  // namespace water_texts

namespace {

using namespace water_texts;

constexpr double kDeepestAbove = -8.0;  // a level further above the ground is left out

// Flags of column 4 of the groundwater levels.
constexpr int kMark = 0x1;
constexpr int kSecondText = 0x2;
constexpr int kThirdOnLevel = 0x8;
constexpr int kThirdBelow = 0x10;

// The level as written beside its mark: a depth plainly, a height above the
// ground with its sign.
std::string LevelText(double v) { return v >= 0 ? Fixed("%4.2f", v) : Fixed("%+4.2f", -v); }

constexpr double kMarkHalf = 2.0;    // the half width of a water-level mark's level line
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

constexpr double kRowLift = 0.25;  // a table row's text above the rule under it
constexpr double kNarrowestRow = 0.6;  // a row listing readings of one level is narrowed at most to this
// The sizes a table's rows are tried at, of the text's size; no smaller than
// the last, and no text narrower than kLeastWidth: a row that would be is
// written over more lines.
constexpr std::array<double, 4> kTableScales = {1.0, 0.85, 0.7, 0.6};
constexpr double kLeastWidth = 0.5;
// Leaders of one table's fan stay this far apart along their whole run, so
// that the eye follows each from its row to its mark; readings whose
// leaders would come closer share one, led to the span of their levels.
constexpr double kFanApart = 1.0;

// A table's text in lines each at most width wide at kLeastWidth: broken at
// its blanks, a word wider than a line cut between two characters.
std::vector<std::string> LinesWithin(const std::string& text, double height, double width) {
  auto fits = [&](const std::string& s) { return TextWidth(s, height, kLeastWidth) <= width + 1e-9; };
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t blank = plat::FindChar(text, ' ', at);
    if (blank == std::string::npos) blank = text.size();
    std::string word = text.substr(at, blank - at);
    at = blank + 1;
    if (word.empty()) continue;
    if (!line.empty() && fits(line + " " + word)) {
      line += " " + word;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    while (!fits(word)) {
      std::size_t cut = plat::CharLength(word, 0);  // at least one character a line
      while (cut < word.size() && fits(word.substr(0, cut + plat::CharLength(word, cut))))
        cut += plat::CharLength(word, cut);
      lines.push_back(word.substr(0, cut));
      word.erase(0, cut);
    }
    line = word;
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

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
    std::vector<std::string> heading;  // the shared row's lines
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
    std::string heading;
    for (std::size_t j = 0; j < shared.size(); ++j)
      if (shared[j]) heading += (heading.empty() ? "" : " ") + parts.front()[j];
    if (!heading.empty()) r.heading = LinesWithin(heading, rowHeight, rowWidth);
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
      // A row too wide to read in one line: its level over the rest.
      const auto lines = LinesWithin(sameLevel ? said : said.empty() ? p.front() : p.front() + " " + said, rowHeight,
                                     rowWidth);
      for (std::size_t k = 0; k < lines.size(); ++k) {
        r.rows.push_back(lines[k]);
        r.reading.push_back(m);
        r.first.push_back(!sameLevel && k == 0);
      }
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
    const std::size_t headed = r.heading.size();
    const double tall = pitch * static_cast<double>(r.rows.size() + headed);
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
      const double headingMiddle = pitch * static_cast<double>(headed) / 2;
      if (shared)
        places.push_back(below ? std::pair{pitch * static_cast<double>(r.rows.size()) + headingMiddle,
                                           readings[members.back()].level}
                               : std::pair{headingMiddle, readings[members.front()].level});
      for (std::size_t k = 0; k < r.rows.size(); ++k)
        if (r.first[k]) places.push_back({middle(k + (below ? 0 : headed)), readings[members[r.reading[k]]].level});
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
  // leaders reach their readings: each row its own (or, shared, the
  // middle of the table the span of its readings).
  auto plan = [&](double run, double scale, bool shared) {
    runOf(run);
    // The file keeps a text's height to one decimal: cut down, as it is written.
    rowHeight = scale == 1.0 ? height
                             : std::max(std::floor(scale * height * 10 + 1e-9) / 10,
                                        std::ceil(kTableScales.back() * height * 10 - 1e-9) / 10);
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
    for (const auto& members : clusters) {
      if (members.size() == 1) continue;
      const Extent e = extentOf(members);
      const double middle = (e.hi + e.lo) / 2, hi = readings[members.front()].level,
                   lo = readings[members.back()].level;
      const double far = shared ? std::max({0.0, middle - hi, lo - middle}) : e.far;
      reached = reached && std::hypot(across, far) <= kLongestLead;
    }
    return reached;
  };
  // The wider run first, then the narrower, at each size in turn; then the
  // same with rows sharing leaders. A table that no size leads within reach
  // stands unled at the text's size.
  bool planned = false;
  for (bool shared : {false, true})
    for (double scale : kTableScales)
      for (double run : {kTableRun, kLeaderRun})
        planned = planned || plan(run, scale, shared);
  if (!planned) plan(kTableRun, 1.0, false);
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
    const double highest = readings[members.front()].level, lowest = readings[members.back()].level;
    // The table's lines top down: the shared row's (heading) and the rows'.
    struct TableLine {
      std::string text;
      bool heading = false;
      bool first = false;  // a row's first line
      double level = 0;    // of the reading it lists first
    };
    std::vector<TableLine> lines;
    auto headingLines = [&] {
      for (const std::string& text : rows.heading) lines.push_back({text, true, lines.empty() || !lines.back().heading});
    };
    if (!e.sharedBelow) headingLines();
    for (std::size_t k = 0; k < rows.rows.size(); ++k)
      lines.push_back({rows.rows[k], false, rows.first[k], readings[members[rows.reading[k]]].level});
    if (e.sharedBelow) headingLines();
    std::vector<PlacedText> texts;
    double left = HUGE_VAL, right = -HUGE_VAL;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const double y = e.hi - pitch * static_cast<double>(k + 1);  // the rule under it
      texts.push_back({table.textX, y + rowLift, rowHeight, 0.8, table.alignH, 0, lines[k].text});
      texts.back().FitWidth(rowWidth);
      left = std::min(left, texts.back().Box().left), right = std::max(right, texts.back().Box().right);
    }
    left -= kTextSpacing, right += kTextSpacing;  // within the lane: clear of the column's edge
    const double edge = lane.alignH == 2 ? right : left;
    // The rows led in one fan from their levels to the table's side, rows
    // and readings in one order. A run of rows led together (their levels
    // hi down to lo, their lines top down to bottom) takes one leader from
    // the point of its span nearest its lines' middle; runs whose leaders
    // would come closer than kFanApart join, and so does the shared row,
    // when it is led alone, with the rows' one run.
    struct Run {
      double hi, lo, top, bottom;
    };
    std::vector<Run> runs;
    std::vector<std::size_t> runOfLine(lines.size(), 0);
    double headingTop = 0, headingBottom = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const double over = e.hi - pitch * static_cast<double>(k), under = over - pitch;
      if (lines[k].heading) {
        if (lines[k].first) headingTop = over;
        headingBottom = under;
      } else if (lines[k].first || runs.empty()) {
        runs.push_back({lines[k].level, lines[k].level, over, under});
      } else {
        runs.back().bottom = under;
      }
      runOfLine[k] = runs.empty() ? 0 : runs.size() - 1;
    }
    const bool headed = !rows.heading.empty();
    bool headingLed = headed;
    auto runLeader = [&](const Run& r) {
      const double middle = (r.top + r.bottom) / 2;
      return Leader{lane.markX, std::clamp(middle, r.lo, r.hi), edge, middle};
    };
    // The shared row's leader leaves its level's line inset where it runs
    // away from the rows' leaders (up from the highest level, down from the
    // lowest), else where they leave it too.
    auto headingLeader = [&] {
      const double at = e.sharedBelow ? lowest : highest, middle = (headingTop + headingBottom) / 2;
      const double inset = (e.sharedBelow ? middle > at : middle < at) ? 0.0 : kSharedLeadIn;
      return Leader{lane.markX + (lane.alignH == 2 ? inset : -inset), at, edge, middle};
    };
    std::vector<Leader> fan;
    for (bool joined = true; joined;) {
      joined = false;
      fan.clear();
      for (const Run& r : runs) fan.push_back(runLeader(r));
      if (headingLed) fan.insert(e.sharedBelow ? fan.end() : fan.begin(), headingLeader());
      // A run whose leader would reach too far joins the run beside it on
      // the side of its lines, whose span comes nearer them.
      for (std::size_t i = 0; i < runs.size() && runs.size() > 1 && !joined; ++i) {
        const Leader l = runLeader(runs[i]);
        if (std::hypot(l.x2 - l.x1, l.y2 - l.y1) <= kLongestLead) continue;
        const std::size_t at = l.y2 > l.y1 ? (i > 0 ? i - 1 : 0) : (i + 1 < runs.size() ? i : i - 1);
        runs[at].lo = runs[at + 1].lo, runs[at].bottom = runs[at + 1].bottom;
        runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(at + 1));
        for (std::size_t& r : runOfLine)
          if (r > at) --r;
        joined = true;
      }
      // The shared row too far from its readings to be led alone: it heads
      // the rows, all one run led to the span of every reading.
      if (!joined && headingLed) {
        const Leader l = headingLeader();
        if (std::hypot(l.x2 - l.x1, l.y2 - l.y1) > kLongestLead) {
          runs.front().lo = runs.back().lo, runs.front().bottom = runs.back().bottom;
          runs.resize(1);
          std::fill(runOfLine.begin(), runOfLine.end(), 0);
          headingLed = false, joined = true;
        }
      }
      for (std::size_t i = 0; i + 1 < fan.size() && !joined; ++i) {
        if (LeadersKeepApart({fan[i], fan[i + 1]}, kFanApart)) continue;
        const bool heading = headingLed && (e.sharedBelow ? i + 2 == fan.size() : i == 0);
        if (heading && runs.size() == 1) {
          headingLed = false;  // the shared row heads the one run, whose span is all its readings'
        } else {
          // Two runs join; beside the shared row, the run next to it with the one beyond.
          std::size_t at = headingLed && !e.sharedBelow ? i - (heading ? 0 : 1) : i;
          if (heading && e.sharedBelow) at = runs.size() - 2;
          runs[at].lo = runs[at + 1].lo, runs[at].bottom = runs[at + 1].bottom;
          runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(at + 1));
          for (std::size_t& r : runOfLine)
            if (r > at) --r;
        }
        joined = true;
      }
    }
    // A table too tall for its readings (more than a column can lead within
    // reach) stands without leaders, each row opening with its level and
    // labelling its own.
    bool reached = led;
    for (const Leader& l : fan) reached = reached && std::hypot(l.x2 - l.x1, l.y2 - l.y1) <= kLongestLead;
    std::vector<double> rules;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const TableLine& line = lines[k];
      double hi = line.level, lo = line.level;
      if (line.heading || (reached && !headingLed && runs.size() == 1)) hi = highest, lo = lowest;
      else if (reached) hi = runs[runOfLine[k]].hi, lo = runs[runOfLine[k]].lo;
      if (!texts[k].Box().blank) NoteLabelTarget({handle, lane.markLeft, lo, lane.markRight, hi, false});
      out.Write(texts[k].Entity(textLayer, handle++));
      // A row's further lines stand in its frame.
      const double under = e.hi - pitch * static_cast<double>(k + 1);
      if (line.first || rules.empty()) rules.push_back(under);
      else rules.back() = under;
    }
    rules.pop_back();  // the frame's bottom
    handle = PutLine(out, lineLayer, handle, left, e.hi, right, e.hi);
    for (double r : rules) handle = PutLine(out, lineLayer, handle, left, r, right, r);
    handle = PutLine(out, lineLayer, handle, left, e.lo, right, e.lo);
    handle = PutLine(out, lineLayer, handle, left, e.hi, left, e.lo);
    handle = PutLine(out, lineLayer, handle, right, e.hi, right, e.lo);
    if (!reached) continue;
    // A run of several levels: its span joined where the level lines end.
    for (const Run& r : runs)
      if (r.hi > r.lo) handle = PutLine(out, lineLayer, handle, lane.markX, r.hi, lane.markX, r.lo);
    for (const Leader& l : fan) handle = PutLine(out, lineLayer, handle, l.x1, l.y1, l.x2, l.y2);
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

}  // namespace dravix
