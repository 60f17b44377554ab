// The groundwater levels of BoringTable_W (item 1027) and the rows of the
// second water-level table BoringTable_w in the styled log.
#include "dravix/draw/graph_area.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/strip_drawers.h"
#include "dravix/draw/styled_log_drawers.h"
#include "dravix/draw/text_columns.h"
#include "dravix/program_state.h"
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

}  // namespace

DRAVIX_STYLED_DRAWER(DrawStyledGroundwaterColumn) {
  ColumnPen col(out, rowOrCode, handle, textLayer, lineLayer, height);
  if (!col.Present()) return handle;
  const double L = col.column.left, R = col.column.right;
  const double x = col.column.kind == 0 ? 0.75 * L + 0.25 * R : col.column.kind == 2 ? 0.25 * L + 0.75 * R
                                                                                        : col.column.anchor;
  const TextTable& W = Tables().W;
  const double h1 = 0.1 * height;
  for (int r = 1; r <= kWaterRows && StartsNumeric(W(r, 1)); ++r) {
    const double v = -Real(W(r, 1));
    if (v < kDeepestAbove) continue;
    const int flags = plat::ParseInt(W(r, 4));
    if (flags & kMark) {
      col.handle = DrawWaterLevelMark(out, lineLayer, col.handle, x, v, 1.0, 1.0, 0);
      const double Y = LevelToSheetY(v);
      const double y2 = Y - ScaleToSheetY(0.75), y3 = Y - ScaleToSheetY(1.5);
      out.Write(DxfLine(lineLayer, col.handle++, x - 2.0, Y, x + 2.0, Y));
      out.Write(DxfLine(lineLayer, col.handle++, x - 1.0, y2, x + 1.0, y2));
      out.Write(DxfLine(lineLayer, col.handle++, x - 0.5, y3, x + 0.5, y3));
      col.Text(v - 0.8 * h1, v - 0.8 * h1, 0, LevelText(v));
    }
    if (flags & kSecondText) col.Text(v - 2 * h1, v - 2 * h1, 0, W(r, 2));
    if (flags & kThirdOnLevel) col.Text(v, v, 0, W(r, 3));
    else if (flags & kThirdBelow) col.Text(v + h1, v + h1, 3, W(r, 3));
    else col.Text(v - h1, v - h1, 0, W(r, 3));
  }
  return col.handle;
}

DRAVIX_STYLED_DRAWER(DrawStyledWaterLevel2Column) {
  ColumnPen col(out, rowOrCode, handle, textLayer, lineLayer, height);
  if (!col.Present() || variant < 1 || variant > 3) return handle;
  const TextTable& w = Tables().w;
  // A first depth above the ground opens the column a metre higher.
  double p = 0.0;
  if (StartsNumeric(w(1, 1)) && Real(w(1, 1)) < 0.0) p = Real(w(1, 1)) - 1.0;
  auto value = [&](int r, int c) { return plat::Format("%5.2f", Real(w(r, c))); };
  for (int r = 1; r <= kWaterRows && StartsNumeric(w(r, 1)); ++r) {
    const double d = Real(w(r, 1));
    const int flags = plat::ParseInt(w(r, 8));
    if (variant == 1) {
      col.Text(p, d, -1, w(r, 2));
      if (flags & kDashed)
        col.handle = WriteDxfDashedLineH(out, lineLayer, col.handle, col.column.left, LevelToSheetY(d), col.column.right,
                                         LevelToSheetY(d), kDash, kDash);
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
