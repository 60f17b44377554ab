#include "dravix/draw/styled/style_column.h"

#include <algorithm>
#include <cmath>

#include "common/number_text.h"
#include "dravix/draw/label_targets.h"
#include "dravix/draw/styled/column_text.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/styled/style_items.h"
#include "dravix/draw/styled/text_columns.h"
#include "dravix/log_cells.h"
#include "platform/text.h"

namespace dravix {

int StyledLastEdgeNumber(const StyledLogState& state) {
  const int n = state.edgeCount - 1;
  if (n < 0) return 0;
  return n > kStyleRowsLooked ? kStyleRowsLooked : n;
}

double StyledLastEdge(const StyledLogState& state) {
  return state.edges[static_cast<std::size_t>(StyledLastEdgeNumber(state))];
}

bool StyledColumnEdges(const StyledLogState& state, int row, double& left, double& right) {
  if (row < 1 || row > kStyleRowsLooked || row > StyledLastEdgeNumber(state)) return false;
  const auto& e = state.edges;
  left = e[static_cast<std::size_t>(row - 1)];
  right = e[static_cast<std::size_t>(row)];
  return true;
}

bool IsDrawnStyleRow(const StyledLogState& state, int row) {
  return row >= 1 && row <= kLastDrawnStyleRow && row <= StyledLastEdgeNumber(state);
}

StyleColumn StyleColumnOfRow(const LogTables& tables, const StyledLogState& state, int row) {
  StyleColumn c;
  if (!IsDrawnStyleRow(state, row)) return c;
  StyledColumnEdges(state, row, c.left, c.right);
  c.code = StyleItemAlignCode(tables, row);
  c.kind = StyleItemAlignKind(tables, row);
  c.anchor = TextAnchorX(c.kind, c.left, c.right);
  return c;
}

ColumnPen::ColumnPen(plat::fs::FileWriter& writer, const LogTables& logTables, const SheetTransform& transform,
                     const StyledLogState& run, int styleRow, EntityHandle first, const std::string& texts,
                     const std::string& lines, double textHeight)
    : out(writer), tables(logTables), sheet(transform), state(run), row(styleRow), handle(first), textLayer(texts),
      lineLayer(lines), height(textHeight), column(StyleColumnOfRow(logTables, run, styleRow)) {}

int ColumnPen::WidthValue() const { return StyleCellInteger(tables.StyleItemTable(row, kStyleWidthColumn)); }

int ColumnPen::BoxStrips() const {
  const int width = WidthValue();
  if (width < 0) return 0;  // no strips, and no overflow of twice a large negative
  return width > kMaxBoxStrips / 2 ? kMaxBoxStrips : 2 * width;
}

double ColumnPen::Text(double upper, double lower, int mode, const std::string& text) {
  return TextAt(column.left, column.right, column.anchor, upper, lower, mode, text);
}

double ColumnPen::TextAt(double left, double right, double anchor, double upper, double lower, int mode,
                         const std::string& text) {
  // Texts close together move down below the ones this pen wrote before.
  double end = lower;
  handle = DrawColumnText(end, out, sheet, row, handle, textLayer, lineLayer, height, left, right, anchor, upper,
                          lower, column.code, column.kind, mode, text, &room);
  return end;
}

double ColumnPen::Paired(double upper, double lower, const std::string& first, const std::string& second, int flag,
                         int secondFlag) {
  double end = upper;
  handle = DrawPairedColumnText(end, out, sheet, row, handle, textLayer, lineLayer, height, column.left, column.right,
                                column.anchor, upper, lower, column.code, column.kind, -1, first, second, flag,
                                secondFlag);
  return end;
}

void ColumnPen::Across(double depth) {
  const double y = sheet.LevelToSheetY(depth);
  out.Write(DxfLine(lineLayer, handle++, column.left, y, column.right, y));
}

void ColumnPen::Boundary(double depth, double pushed) {
  handle = DrawBoundaryLeader(out, handle, lineLayer, column.left, column.right, sheet.LevelToSheetY(depth),
                              sheet.LevelToSheetY(pushed), sheet.LevelToSheetY(depth), kBoundarySlant);
}

std::string ColumnPen::DepthText(double depth, double elevation, double angle) {
  std::string text;
  FormatLevel(text, depth, elevation, angle, 0, "%5.2f");
  return text;
}

namespace {

constexpr double kLeaderAfter = 0.1;  // a depth text moved further than this is led to its line
constexpr double kLeaderInset = 0.3;  // a leader starts on its line this far inside the column
constexpr std::size_t kMostTextsBetweenLines = 40;
constexpr double kOpenRoom = 1000.0;  // the room below the last line when the frame has no bottom
constexpr double kLongestLeader = 10.0;  // sheet mm: a text farther from its row is not read as its
constexpr double kReachStep = 0.05;      // the steps a text is tried at within its reach
constexpr double kBesideTexts = 0.5;     // a leader running beside the column's texts keeps this far off
// What a reader still takes as standing by its row: a leader this long, a
// text reaching this far past its row's lines or this near a row too thin for
// it, a leader at most this far inside another text's box. A placement within
// these stands; one set again keeps the margins above (a leader of at most
// kLongestLeader touching no other text).
constexpr double kReadLeader = 10.5, kReadInRow = 0.15, kReadBesideThinRow = 2.0, kReadThrough = 0.1;

}  // namespace

BoundaryTextsApart::BoundaryTextsApart(double frameTop, double frameBottom) {
  lines_.push_back(frameTop);
  if (frameBottom < frameTop) lines_.push_back(frameBottom);
  else openBelow_ = true;
}

void BoundaryTextsApart::Add(double lineY, const PlacedText& text) {
  const TextBox box = text.Box();
  lines_.push_back(lineY);
  lineOf_.push_back(lineY);
  labels_.emplace_back(lineY, lineY);
  blocks_.push_back({text.y, box.top - text.y, text.y - box.bottom, 0});
  texts_.push_back(text);
  ofRow_.push_back(0);
  side_.push_back(0);
}

void BoundaryTextsApart::Line(double lineY) { lines_.push_back(lineY); }

void BoundaryTextsApart::AddAt(double markY, const PlacedText& text, double rowTopY, double rowBottomY) {
  const TextBox box = text.Box();
  lineOf_.push_back(markY);
  labels_.emplace_back(std::max(rowTopY, rowBottomY), std::min(rowTopY, rowBottomY));
  blocks_.push_back({text.y, box.top - text.y, text.y - box.bottom, 0});
  texts_.push_back(text);
  ofRow_.push_back(1);
  side_.push_back(0);
}

bool BoundaryTextsApart::BetweenLines() const {
  // Inside the frame too: never set below its bottom or above its top.
  const double top = lines_[0], bottom = openBelow_ ? -HUGE_VAL : lines_[1];
  for (const LaneBlock& b : blocks_)
    if (b.placed + b.above > top + 1e-9 || b.placed - b.below < bottom - 1e-9) return false;
  for (const LaneBlock& b : blocks_)
    for (double y : lines_)
      if (y > b.placed - b.below && y < b.placed + b.above) return false;
  return true;
}

void BoundaryTextsApart::SetApart() {
  if (openBelow_ && !blocks_.empty()) {
    double lowest = *std::min_element(lines_.begin(), lines_.end());
    for (const LaneBlock& b : blocks_) lowest = std::min(lowest, b.wanted - b.below);
    lines_.push_back(lowest - kOpenRoom);
  }
  SetBlocksApart(blocks_, lines_, kTextSpacing, kTextSpacing, kMostTextsBetweenLines);
}

TextBox BoundaryTextsApart::BoxOf(std::size_t k) const {
  PlacedText t = texts_[k];
  t.y = blocks_[k].placed;
  return t.Box();
}

bool BoundaryTextsApart::Led(std::size_t k) const {
  return std::fabs(blocks_[k].placed - blocks_[k].wanted) > kLeaderAfter;
}

Leader BoundaryTextsApart::LeaderOf(std::size_t k, double left, double right) const {
  const TextBox box = BoxOf(k);
  const bool leftSide = side_[k] == 0 ? box.left - left >= right - box.right : side_[k] % 2 == 1;
  double x = leftSide ? left + kLeaderInset : right - kLeaderInset;
  if (side_[k] >= 3) {
    // From just beside the column's texts: a shorter leader, running up or
    // down beside them.
    double side = leftSide ? HUGE_VAL : -HUGE_VAL;
    for (std::size_t j = 0; j < blocks_.size(); ++j) {
      const TextBox b = BoxOf(j);
      if (!b.blank) side = leftSide ? std::min(side, b.left - kBesideTexts) : std::max(side, b.right + kBesideTexts);
    }
    x = leftSide ? std::max(x, side) : std::min(x, side);
  }
  return LeaderTo(x, lineOf_[k], box, kTextSpacing);
}

std::vector<char> BoundaryTextsApart::NearRows(double left, double right) const {
  const double longest = kReadLeader, past = kReadInRow, beside = kReadBesideThinRow, inset = kReadThrough;
  const std::size_t n = blocks_.size();
  std::vector<char> near(n, 1);
  std::vector<Leader> leaders(n);
  for (std::size_t k = 0; k < n; ++k)
    if (Led(k)) leaders[k] = LeaderOf(k, left, right);
  for (std::size_t k = 0; k < n; ++k) {
    if (!ofRow_[k]) continue;
    const TextBox box = BoxOf(k);
    const auto [top, bottom] = labels_[k];
    const double tall = box.top - box.bottom;
    const bool inRow = box.bottom >= bottom - past && box.top <= top + past;
    const bool byThinRow = top - bottom <= tall && box.bottom - top <= beside && bottom - box.top <= beside;
    if (inRow || (!Led(k) && byThinRow)) continue;
    if (!Led(k)) {
      near[k] = 0;
      continue;
    }
    const Leader& l = leaders[k];
    bool clear = std::hypot(l.x2 - l.x1, l.y2 - l.y1) <= longest;
    for (std::size_t j = 0; j < n && clear; ++j)
      if (j != k && (LeaderThrough(l, BoxOf(j), inset) || (Led(j) && !LeadersKeepApart({l, leaders[j]}, 0.0))))
        clear = false;
    near[k] = clear;
  }
  return near;
}

void BoundaryTextsApart::ChooseSides(double left, double right) {
  std::vector<Leader> chosen;
  auto clear = [&](std::size_t k, const Leader& l) {
    if (std::hypot(l.x2 - l.x1, l.y2 - l.y1) > kLongestLeader) return false;
    for (std::size_t j = 0; j < blocks_.size(); ++j)
      if (j != k && LeaderThrough(l, BoxOf(j), 0.0)) return false;
    for (const Leader& c : chosen)
      if (!LeadersKeepApart({l, c}, 0.0)) return false;
    return true;
  };
  for (std::size_t k = 0; k < blocks_.size(); ++k) {
    side_[k] = 0;
    if (!Led(k)) continue;
    // From the roomier edge as before, else from the other; else from beside
    // the column's texts on either side.
    const char roomier = LeaderOf(k, left, right).x1 < (left + right) / 2 ? 1 : 2;
    const char other = static_cast<char>(3 - roomier);
    bool found = clear(k, LeaderOf(k, left, right));
    for (const char side : {other, static_cast<char>(roomier + 2), static_cast<char>(other + 2)}) {
      if (found) break;
      side_[k] = side;
      found = clear(k, LeaderOf(k, left, right));
    }
    if (!found) side_[k] = 0;
    chosen.push_back(LeaderOf(k, left, right));
  }
}

bool BoundaryTextsApart::KeepNearRows(double left, double right) {
  auto allNear = [&] {
    const std::vector<char> near = NearRows(left, right);
    return std::all_of(near.begin(), near.end(), [](char c) { return c != 0; });
  };
  if (allNear()) return true;
  const std::vector<LaneBlock> setApart = blocks_;
  const std::vector<char> standing = NearRows(left, right);
  ChooseSides(left, right);
  if (allNear()) return true;
  // Each text within reach of its row: its leader, from beside the column's
  // texts to its box's side, no longer than kLongestLeader. Where leaders
  // would still run through the texts they pass, the texts led are set at
  // the left of the column's texts, their leaders running up or down
  // beside them all.
  const std::size_t n = blocks_.size();
  const std::vector<PlacedText> standingTexts = texts_;
  double leftmost = HUGE_VAL;
  for (std::size_t k = 0; k < n; ++k)
    if (const TextBox b = texts_[k].Box(); !b.blank) leftmost = std::min(leftmost, b.left);
  auto alignLed = [&] {
    for (std::size_t k = 0; k < n; ++k)
      if (ofRow_[k] && Led(k)) texts_[k].x += leftmost - texts_[k].Box().left;
  };
  auto reachOf = [&](bool aligned) {
    std::vector<double> reach(n, 0.0);
    for (std::size_t k = 0; k < n; ++k) {
      if (!ofRow_[k]) continue;
      LaneBlock& b = blocks_[k];
      const double wantedMiddle = b.wanted + (b.above - b.below) / 2;
      b.placed = b.wanted + 1000.0;  // far off, so the leader reaches the box's side
      if (aligned) texts_[k].x += leftmost - texts_[k].Box().left;
      double across = HUGE_VAL;
      for (const char side : {char{3}, char{4}}) {
        side_[k] = side;
        const Leader l = LeaderOf(k, left, right);
        across = std::min(across, std::fabs(l.x2 - l.x1));
      }
      side_[k] = 0;
      texts_[k] = standingTexts[k];
      b.placed = setApart[k].placed;
      const double offset = std::fabs(wantedMiddle - lineOf_[k]) + kTextSpacing;
      if (across < kLongestLeader)
        reach[k] = std::max(0.0, std::sqrt(kLongestLeader * kLongestLeader - across * across) - offset);
    }
    return reach;
  };
  for (const bool keepStanding : {true, false}) {
    for (const bool aligned : {false, true}) {
      std::vector<double> r = reachOf(aligned);
      if (keepStanding)
        for (std::size_t k = 0; k < n; ++k)
          if (standing[k] && std::fabs(setApart[k].placed - setApart[k].wanted) <= kLeaderAfter) r[k] = 0.0;
      std::vector<LaneBlock> blocks = setApart;
      if (!SetWithinReach(blocks, lines_, kTextSpacing, kTextSpacing, r, kReachStep)) continue;
      blocks_ = blocks;
      if (aligned) alignLed();
      ChooseSides(left, right);
      if (allNear()) return true;
      texts_ = standingTexts;
    }
  }
  blocks_ = setApart;
  ChooseSides(left, right);
  return false;
}

void BoundaryTextsApart::Write(ColumnPen& pen, PlacedText text) {
  if (next_ >= blocks_.size()) return;
  const LaneBlock& b = blocks_[next_];
  const auto [labelTop, labelBottom] = labels_[next_];
  if (ofRow_[next_]) text.x = texts_[next_].x;  // a text led from beside the others set at their left
  const double lineY = lineOf_[next_++];
  text.y = b.placed;
  if (!text.Box().blank)
    NoteLabelTarget({pen.handle, pen.column.left, labelBottom, pen.column.right, labelTop, false});
  pen.out.Write(text.Entity(pen.textLayer, pen.handle++));
  if (std::fabs(b.placed - b.wanted) <= kLeaderAfter) return;
  const TextBox box = text.Box();
  const double left = pen.column.left, right = pen.column.right;
  const bool leftRoom = box.left - left >= right - box.right;
  const Leader l = side_[next_ - 1] != 0 ? LeaderOf(next_ - 1, left, right)
                                         : LeaderTo(leftRoom ? left + kLeaderInset : right - kLeaderInset, lineY, box,
                                                    kTextSpacing);
  pen.out.Write(DxfLine(pen.lineLayer, pen.handle++, l.x1, l.y1, l.x2, l.y2));
}

namespace {

// The sizes a crowded column's texts are tried at, of the pen's height.
constexpr double kTextScales[] = {1.0, 0.85, 0.7, 0.6};

// The rows' texts at one size set apart: each shown text, or with share
// rows too thin for their text sharing the label of a like neighbour
// (ShareLikeRows), one label standing for the run (led to its row).
struct RowTextsSet {
  std::vector<PlacedText> texts;
  std::vector<std::size_t> labelOf;  // the row whose text labels each row; SIZE_MAX none
  BoundaryTextsApart apart;
  bool oneLine = true, between = false, near = false;
};

RowTextsSet SetRowTexts(const ColumnPen& pen, const std::vector<RowText>& rows, double frameTop, double frameBottom,
                        double height, bool share) {
  const SheetTransform& sheet = pen.sheet;
  RowTextsSet set{std::vector<PlacedText>(rows.size()), std::vector<std::size_t>(rows.size(), SIZE_MAX),
                  BoundaryTextsApart(frameTop, frameBottom)};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const RowText& r = rows[i];
    auto oneLine = [&](double h) {
      return OneLineColumnText(sheet, h, pen.column.left, pen.column.right, pen.column.anchor, r.top, r.bottom,
                               pen.column.code, pen.column.kind, r.text, set.texts[i]);
    };
    if (oneLine(height)) continue;
    // A text the column wraps: where its row holds its lines, the column is
    // written as it wraps; where they would hang across the row's lower line,
    // the text alone is written smaller on one line, down to the last of
    // kTextScales of the pen's height.
    bool smaller = false;
    if (!WrappedLinesFitInterval(height, pen.column.left, pen.column.right, r.top, r.bottom, pen.column.code, r.text))
      for (const double scale : kTextScales) {
        const double h = std::floor(pen.height * scale * 10 + 1e-9) / 10;
        if (h < height - 1e-9 && h > 0 && oneLine(h)) {
          smaller = true;
          break;
        }
      }
    if (!smaller) {
      set.oneLine = false;
      return set;
    }
  }
  auto thin = [&](std::size_t i) {
    const TextBox box = set.texts[i].Box();
    return sheet.LevelToSheetY(rows[i].top) - sheet.LevelToSheetY(rows[i].bottom) <
           box.top - box.bottom + 2 * kTextSpacing;
  };
  std::vector<LikeRow> like;
  for (std::size_t i = 0; i < rows.size(); ++i)
    like.push_back({sheet.LevelToSheetY(rows[i].top), sheet.LevelToSheetY(rows[i].bottom), !thin(i),
                    !set.texts[i].Box().blank, i > 0 && rows[i - 1].text == rows[i].text});
  std::vector<SharedLabel> labels;
  if (share) labels = ShareLikeRows(like, kLongestLeader);
  else
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (like[i].shown) labels.push_back({i, i, i});
  std::size_t next = 0;
  for (std::size_t i = 0; i < rows.size();) {
    if (next == labels.size() || labels[next].first != i) {
      if (rows[i].line) set.apart.Line(sheet.LevelToSheetY(rows[i].bottom));
      ++i;
      continue;
    }
    const SharedLabel& l = labels[next++];
    const RowText& t = rows[l.at];
    set.apart.AddAt(sheet.LevelToSheetY((t.top + t.bottom) / 2), set.texts[l.at], sheet.LevelToSheetY(rows[i].top),
                    sheet.LevelToSheetY(rows[l.last].bottom));
    for (std::size_t k = i; k <= l.last; ++k) {
      set.labelOf[k] = l.at;
      if (rows[k].line) set.apart.Line(sheet.LevelToSheetY(rows[k].bottom));
    }
    i = l.last + 1;
  }
  set.apart.SetApart();
  set.between = set.apart.BetweenLines();
  set.near = set.between && set.apart.KeepNearRows(pen.column.left, pen.column.right);
  return set;
}

}  // namespace

bool WriteRowTextsApart(ColumnPen& pen, const std::vector<RowText>& rows, double frameTop, double frameBottom) {
  // As they stand at the pen's height; where that leaves a text away from
  // its row, like rows share a label, then the texts are written smaller.
  RowTextsSet set = SetRowTexts(pen, rows, frameTop, frameBottom, pen.height, false);
  if (!set.oneLine) return false;
  for (const double scale : kTextScales) {
    if (set.near) break;
    for (const bool share : {false, true}) {
      if (scale == 1.0 && !share) continue;
      // Cut to the tenth the file keeps a text's height in.
      const double height = scale == 1.0 ? pen.height : std::floor(pen.height * scale * 10 + 1e-9) / 10;
      if (!(height > 0)) continue;
      RowTextsSet smaller = SetRowTexts(pen, rows, frameTop, frameBottom, height, share);
      if (smaller.oneLine && smaller.near) {
        set = std::move(smaller);
        break;
      }
    }
  }
  if (!set.between) return false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::size_t label = set.labelOf[i];
    if (label == SIZE_MAX) {
      if (rows[i].blankWritten) pen.out.Write(set.texts[i].Entity(pen.textLayer, pen.handle++));
    } else if (i == 0 || set.labelOf[i - 1] != label) {
      set.apart.Write(pen, set.texts[label]);
    }
    if (rows[i].line) pen.Boundary(rows[i].bottom, rows[i].bottom);
  }
  return true;
}

}  // namespace dravix
