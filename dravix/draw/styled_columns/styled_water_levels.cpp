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
constexpr double kLeaderIndent = 2.0;  // the room a leader takes before a text in a column of lines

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
  auto value = [&](int r, int c) { return plat::Format("%5.2f", Real(w(r, c))); };
  std::vector<Reading> observations;
  for (int r = 1; r <= kWaterRows && StartsNumeric(w(r, kWaterLevelColumn)); ++r) {
    const double d = Real(w(r, kWaterLevelColumn));
    const int flags = plat::ParseInt(w(r, 8));
    if (variant == 1) {
      Reading reading;
      reading.level = sheet.LevelToSheetY(d);
      std::string text = w(r, kWaterDateColumn);
      if (!text.empty()) text += "  ";
      reading.above.push_back(text + plat::Format("%.2f", d));
      observations.push_back(reading);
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
      if (StartsNumeric(w(r, 6))) col.Text(p, d, -1, value(r, 6));
      col.Across(d);
    }
    p = d;
  }
  if (variant == 1) {
    // Each observation's date and level just above its line; crowded ones
    // move apart, led back to their line from the column's edge.
    const StyleColumn& c = col.column;
    const double inset = kLeaderIndent + kTextInset;
    Lane lane{c.kind == 2 ? c.right - inset : c.left + inset, c.right - c.left - inset - kTextInset,
              c.kind == 2 ? c.right - kTextInset : c.left + kTextInset, 0.0, c.kind == 2 ? 2 : 0};
    col.handle = WriteReadings(out, textLayer, lineLayer, col.handle, height, lane, observations);
  }
  return col.handle;
}

}  // namespace dravix
