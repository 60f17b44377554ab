// The groundwater levels of BoringTable_W (item 1027) and the rows of the
// second water-level table BoringTable_w in the styled log.
#include <algorithm>
#include <cmath>
#include <vector>

#include "dravix/draw/styled/column_text.h"
#include "dravix/draw/graph_area.h"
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
constexpr double kDash = 0.8;

// Flags of column 4 of the groundwater levels.
constexpr int kMark = 0x1;
constexpr int kSecondText = 0x2;
constexpr int kThirdOnLevel = 0x8;
constexpr int kThirdBelow = 0x10;

// Flag of column 8 of the second table.
constexpr int kDashed = 0x1;

// The level as written beside its mark: a depth plainly, a height above the
// ground with its sign.
std::string LevelText(double v) { return v >= 0 ? plat::Format("%4.2f", v) : plat::Format("%+4.2f", -v); }

constexpr double kTextInset = 0.2;   // a text keeps this far inside the column's edges
constexpr double kMarkHalf = 2.0;    // the half width of a water-level mark's level line
constexpr double kMarkGap = 0.3;     // between a mark and the texts beside it
constexpr double kLeastRoom = 4.0;   // the narrowest room beside the marks the texts are set in
constexpr double kLeaderAfter = 0.5; // a block further than this many text heights from its mark gets a leader
constexpr double kLineLift = 0.25;   // a text stands this far above the line it belongs to

// One reading's texts: a stack over its level line, the first nearest the
// line, and a text hanging below it; the block's anchor is the level line.
struct Reading {
  double level = 0;  // sheet y of the mark's level
  std::vector<std::string> above;
  std::string below;
};

// The texts of the readings set beside their marks, in one lane: each
// reading's block stands on its level where it is free; where readings
// crowd, the blocks move apart as little as they can and one that ends up
// further than half a text height from its level is joined to its mark by a
// leader from markX (the mark's end) to the block's edge at textX. The texts
// are written at textX with alignment alignH, narrowed to width.
struct Lane {
  double textX = 0, width = 0, markX = 0, markLift = 0;
  int alignH = 0;
};

EntityHandle WriteReadings(plat::fs::FileWriter& out, const std::string& textLayer, const std::string& lineLayer,
                           EntityHandle handle, double height, const Lane& lane, const std::vector<Reading>& readings) {
  std::vector<LaneBlock> blocks;
  for (const Reading& r : readings) {
    LaneBlock b;
    b.wanted = r.level + lane.markLift;
    const double n = static_cast<double>(r.above.size());
    b.above = r.above.empty() ? 0.0 : kLineLift + n * height + (n - 1) * kTextSpacing;
    b.below = r.below.empty() ? 0.0 : kLineLift + height;
    blocks.push_back(b);
  }
  SetInLane(blocks, kTextSpacing);
  for (std::size_t i = 0; i < readings.size(); ++i) {
    const Reading& r = readings[i];
    const LaneBlock& b = blocks[i];
    auto put = [&](double y, int alignV, const std::string& text) {
      PlacedText t{lane.textX, y, height, 0.8, lane.alignH, alignV, text};
      t.FitWidth(lane.width);
      out.Write(t.Entity(textLayer, handle++));
    };
    double y = b.placed + kLineLift;
    for (const std::string& text : r.above) {
      put(y, 0, text);
      y += height + kTextSpacing;
    }
    if (!r.below.empty()) put(b.placed - kLineLift, 3, r.below);
    if (std::fabs(b.placed - b.wanted) > kLeaderAfter * height && (!r.above.empty() || !r.below.empty())) {
      const double edge = lane.alignH == 2 ? lane.textX + kMarkGap : lane.textX - kMarkGap;
      out.Write(DxfLine(lineLayer, handle++, lane.markX, r.level + lane.markLift, edge,
                        r.above.empty() ? b.placed - kLineLift - height / 2 : b.placed + kLineLift + height / 2));
    }
  }
  return handle;
}

// A text of an interval of the second table: between the lines at its two
// depths.
struct IntervalText {
  double upper = 0, lower = 0;
  std::string text;
};

constexpr double kLineClearance = 0.2;  // between a text and the lines across its column
constexpr double kLeaderReach = 1.2;    // how far a leader runs across the column to its line

// The interval texts where the item's alignment puts them; a one-line text
// too tall for its interval, or crowded by its neighbours, moves to the
// nearest room between the lines across the column (lines, sheet y) and is
// led to its own line (the lower one), so that no text stands on a line.
EntityHandle WriteIntervalTexts(ColumnPen& col, const std::vector<double>& lines,
                                const std::vector<IntervalText>& texts) {
  const SheetTransform& sheet = col.sheet;
  const StyleColumn& c = col.column;
  const double h = col.height;
  const bool oneLine = (c.code >= 0 && c.code <= 9) || c.code == 99;
  std::vector<PlacedText> placed;
  std::vector<const IntervalText*> of;
  std::vector<LaneBlock> blocks;
  for (const IntervalText& t : texts) {
    if (t.text.empty()) continue;
    if (!oneLine) {
      col.Text(t.upper, t.lower, -1, t.text);
      continue;
    }
    // The text's top where DrawColumnText puts it by the alignment code.
    double top = sheet.LevelToSheetY(t.upper) - 0.25;
    if (c.code <= 3 || c.code == 99) top = sheet.LevelToSheetY(t.lower) + 0.25 + h;
    else if (c.code <= 6 && t.lower - t.upper >= 0.1 * h)
      top = sheet.LevelToSheetY((t.upper + t.lower) / 2 - 0.05 * h);
    PlacedText text{c.anchor, top, h, 0.8, c.kind, 3, t.text};
    // Room for a leader beside it, on the side away from its alignment.
    text.FitWidth(c.right - c.left - 2 * kTextInset - kLeaderReach - kMarkGap);
    text.KeepWithin(c.left + kTextInset, c.right - kTextInset);
    placed.push_back(text);
    of.push_back(&t);
    blocks.push_back({top - h / 2, h / 2, h / 2, top - h / 2});
  }
  if (!SetBetweenLines(blocks, lines, kTextSpacing, kLineClearance)) SetInLane(blocks, kTextSpacing);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    PlacedText& text = placed[i];
    text.y = blocks[i].placed + h / 2;
    col.out.Write(text.Entity(col.textLayer, col.handle++));
    const double lineY = sheet.LevelToSheetY(of[i]->lower);
    const double upperY = sheet.LevelToSheetY(of[i]->upper);
    const TextBox box = text.Box();
    if (box.bottom >= std::min(lineY, upperY) - 1e-6 && box.top <= std::max(lineY, upperY) + 1e-6) continue;
    // Led from the middle of its side to its own line.
    const bool leftSide = c.kind == 2;
    const double from = leftSide ? box.left - kMarkGap : box.right + kMarkGap;
    const double to = leftSide ? std::max(c.left + kTextInset, from - kLeaderReach)
                               : std::min(c.right - kTextInset, from + kLeaderReach);
    col.out.Write(DxfLine(col.lineLayer, col.handle++, from, blocks[i].placed, to, lineY));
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
  std::vector<Reading> readings;
  for (int r = 1; r <= kWaterRows && StartsNumeric(W(r, kWaterLevelColumn)); ++r) {
    const double v = -Real(W(r, kWaterLevelColumn));
    if (v < kDeepestAbove) continue;
    const int flags = plat::ParseInt(W(r, kWaterFlagsColumn));
    Reading reading;
    reading.level = sheet.LevelToSheetY(v);
    if (flags & kMark) {
      col.handle = DrawWaterLevelMark(out, sheet, lineLayer, col.handle, x, v, 1.0, 1.0, 0);
      const double Y = reading.level;
      const double y2 = Y - sheet.ScaleToSheetY(0.75), y3 = Y - sheet.ScaleToSheetY(1.5);
      out.Write(DxfLine(lineLayer, col.handle++, x - kMarkHalf, Y, x + kMarkHalf, Y));
      out.Write(DxfLine(lineLayer, col.handle++, x - 1.0, y2, x + 1.0, y2));
      out.Write(DxfLine(lineLayer, col.handle++, x - 0.5, y3, x + 0.5, y3));
      reading.above.push_back(LevelText(v));
    }
    const std::string& remark = W(r, kWaterRemarkColumn);
    const bool remarkShown = !PlacedText{0, 0, 1, 1, 0, 0, remark}.Box().blank;
    if (remarkShown && (flags & kThirdOnLevel)) reading.above.insert(reading.above.begin(), remark);
    if (remarkShown && !(flags & kThirdOnLevel) && !(flags & kThirdBelow)) reading.above.push_back(remark);
    if (remarkShown && (flags & kThirdBelow) && !(flags & kThirdOnLevel)) reading.below = remark;
    if ((flags & kSecondText) && !W(r, kWaterDateColumn).empty()) reading.above.push_back(W(r, kWaterDateColumn));
    readings.push_back(reading);
  }
  return WriteReadings(out, textLayer, lineLayer, col.handle, height, lane, readings);
}

DRAVIX_STYLED_DRAWER(DrawStyledWaterLevel2Column) {
  ColumnPen col(out, tables, sheet, state, rowOrCode, handle, textLayer, lineLayer, height);
  if (!col.Present() || variant < 1 || variant > 3) return handle;
  const TextTable& w = tables.w;
  // A first depth above the ground opens the column a metre higher.
  double p = 0.0;
  if (StartsNumeric(w(1, kWaterLevelColumn)) && Real(w(1, kWaterLevelColumn)) < 0.0)
    p = Real(w(1, kWaterLevelColumn)) - 1.0;
  std::vector<double> lines = {sheet.LevelToSheetY(std::min(0.0, p)), sheet.LevelToSheetY(0.0),
                               sheet.LevelToSheetY(values.bottom)};
  auto value = [&](int r, int c) { return plat::Format("%5.2f", Real(w(r, c))); };
  std::vector<IntervalText> intervalTexts;
  for (int r = 1; r <= kWaterRows && StartsNumeric(w(r, kWaterLevelColumn)); ++r) {
    const double d = Real(w(r, kWaterLevelColumn));
    const int flags = plat::ParseInt(w(r, 8));
    lines.push_back(sheet.LevelToSheetY(d));
    if (variant == 1) {
      intervalTexts.push_back({p, d, w(r, kWaterDateColumn)});
      if (flags & kDashed)
        col.handle = WriteDxfDashedLineH(out, lineLayer, col.handle, col.column.left, sheet.LevelToSheetY(d),
                                         col.column.right, sheet.LevelToSheetY(d), kDash, kDash);
      else
        col.Across(d);
    } else if (variant == 2) {
      if (StartsNumeric(w(r, 3))) col.Text(p, p, 3, value(r, 3));
      if (StartsNumeric(w(r, 4))) col.Text(d, d, 0, value(r, 4));
      col.Across(d);
    } else {
      if (StartsNumeric(w(r, 6))) intervalTexts.push_back({p, d, value(r, 6)});
      col.Across(d);
    }
    p = d;
  }
  return WriteIntervalTexts(col, lines, intervalTexts);
}

}  // namespace dravix
