// The groundwater levels of BoringTable_W (item 1027) and the rows of the
// second water-level table BoringTable_w in the styled log.
#include <algorithm>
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

constexpr double kTextInset = 0.2;  // a text keeps this far inside the column's edges

// The texts of one reading stand over each other, not on each other: those
// above the level are stacked upwards from the lowest in the order of their
// places (each keeps its place where it is free), then the stack moves down
// as one below the readings and marks already written when it would cover
// them; a text hanging below the level moves down alone.
void LayOutReading(TextRoom& room, std::vector<PlacedText>& texts) {
  std::vector<PlacedText*> above;
  for (PlacedText& t : texts)
    if (!t.Box().blank && t.alignV != 3) above.push_back(&t);
  std::stable_sort(above.begin(), above.end(), [](const PlacedText* a, const PlacedText* b) { return a->y < b->y; });
  TextBox stack;
  for (PlacedText* t : above) {
    if (!stack.blank && t->Box().bottom < stack.top + kTextSpacing) t->y += stack.top + kTextSpacing - t->Box().bottom;
    const TextBox b = t->Box();
    stack = stack.blank ? b : TextBox{std::min(stack.left, b.left), stack.bottom, std::max(stack.right, b.right), b.top,
                                      false};
  }
  const double drop = stack.blank ? 0.0 : room.DropToFree(stack);
  for (PlacedText* t : above) {
    t->y -= drop;
    room.Take(t->Box());
  }
  for (PlacedText& t : texts) {
    if (t.alignV != 3) continue;
    t.y -= room.DropToFree(t.Box());
    room.Take(t.Box());
  }
}

}  // namespace

DRAVIX_STYLED_DRAWER(DrawStyledGroundwaterColumn) {
  ColumnPen col(out, tables, sheet, state, rowOrCode, handle, textLayer, lineLayer, height);
  if (!col.Present()) return handle;
  const double L = col.column.left, R = col.column.right;
  const double x = col.column.kind == 0 ? 0.75 * L + 0.25 * R : col.column.kind == 2 ? 0.25 * L + 0.75 * R
                                                                                        : col.column.anchor;
  const TextTable& W = tables.W;
  const double h1 = 0.1 * height;
  // The marks take their room first: no reading's text is laid over one.
  TextRoom room;
  for (int r = 1; r <= kWaterRows && StartsNumeric(W(r, kWaterLevelColumn)); ++r) {
    const double v = -Real(W(r, kWaterLevelColumn));
    if (v < kDeepestAbove || !(plat::ParseInt(W(r, kWaterFlagsColumn)) & kMark)) continue;
    const double Y = sheet.LevelToSheetY(v);
    room.Take({x - 2.0, Y - sheet.ScaleToSheetY(1.5), x + 2.0, Y + sheet.ScaleToSheetY(1.0), false});
  }
  for (int r = 1; r <= kWaterRows && StartsNumeric(W(r, kWaterLevelColumn)); ++r) {
    const double v = -Real(W(r, kWaterLevelColumn));
    if (v < kDeepestAbove) continue;
    const int flags = plat::ParseInt(W(r, kWaterFlagsColumn));
    std::vector<PlacedText> texts;
    auto text = [&](double depth, int mode, const std::string& t) {
      texts.push_back(BoundaryText(sheet, col.column.anchor, depth, mode, height, col.column.kind, t));
      texts.back().FitWidth(R - L - 2 * kTextInset);
      texts.back().KeepWithin(L + kTextInset, R - kTextInset);
    };
    if (flags & kMark) {
      col.handle = DrawWaterLevelMark(out, sheet, lineLayer, col.handle, x, v, 1.0, 1.0, 0);
      const double Y = sheet.LevelToSheetY(v);
      const double y2 = Y - sheet.ScaleToSheetY(0.75), y3 = Y - sheet.ScaleToSheetY(1.5);
      out.Write(DxfLine(lineLayer, col.handle++, x - 2.0, Y, x + 2.0, Y));
      out.Write(DxfLine(lineLayer, col.handle++, x - 1.0, y2, x + 1.0, y2));
      out.Write(DxfLine(lineLayer, col.handle++, x - 0.5, y3, x + 0.5, y3));
      text(v - 0.8 * h1, 0, LevelText(v));
    }
    if (flags & kSecondText) text(v - 2 * h1, 0, W(r, kWaterDateColumn));
    if (flags & kThirdOnLevel)
      text(v, 0, W(r, kWaterRemarkColumn));
    else if (flags & kThirdBelow)
      text(v + h1, 3, W(r, kWaterRemarkColumn));
    else
      text(v - h1, 0, W(r, kWaterRemarkColumn));
    LayOutReading(room, texts);
    for (const PlacedText& t : texts) out.Write(t.Entity(textLayer, col.handle++));
  }
  return col.handle;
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
  for (int r = 1; r <= kWaterRows && StartsNumeric(w(r, kWaterLevelColumn)); ++r) {
    const double d = Real(w(r, kWaterLevelColumn));
    const int flags = plat::ParseInt(w(r, 8));
    if (variant == 1) {
      col.Text(p, d, -1, w(r, kWaterDateColumn));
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
  return col.handle;
}

}  // namespace dravix
