// The well structure of BoringTable_T in the styled log (item 2052):
// perforated sections filled with circles, sealed sections as a finely
// divided box, unperforated sections optionally labelled, each section
// bounded by a line at its top and bottom.
#include "common/number_text.h"
#include "dravix/draw/graph_area.h"
#include "dravix/dxf/patterns/pattern_cores.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/styled/styled_log_drawers.h"
#include "dravix/draw/styled/text_columns.h"
#include "dravix/log_cells.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr int kWellRows = 30;
constexpr int kLabelCell = 101;
// Thinner unperforated sections stay unlabelled; the margin keeps a section
// of exactly 0.5 m (0.80 - 0.30) from counting as thicker.
constexpr double kLabelledAbove = 0.5 + 1e-9;

}  // namespace

DRAVIX_STYLED_DRAWER(DrawWellColumn) {
  ColumnPen col(out, tables, sheet, state, rowOrCode, handle, textLayer, lineLayer, height);
  if (!col.Present()) return handle;
  const TextTable& T = tables.T;
  const bool labelled = borlex::ReadCellInteger(tables.Z[kLabelCell]) != 0;
  const int strips = col.BoxStrips();
  const double x1 = col.column.left, x2 = col.column.right;
  double previous = 0.0;
  for (int r = 1; r <= kWellRows && StartsNumeric(T(r, kCasingDepthColumn)); ++r) {
    const double depth = borlex::ReadCellNumber(T(r, kCasingDepthColumn));
    const std::string& kind = T(r, kCasingKindColumn);
    const double yTop = sheet.LevelToSheetY(previous), yBottom = sheet.LevelToSheetY(depth);
    if (HoldsText(kind, "有孔")) {
      col.handle = DrawWellFillPattern(out, lineLayer, col.handle, x1, yBottom, x2, yTop, 1.0);
    } else if (HoldsText(kind, "遮")) {
      col.handle = WriteDxfDividedBox(out, lineLayer, col.handle, x1, yBottom, x2, yTop, strips);
    } else if (HoldsText(kind, "無孔")) {
      if (labelled && depth - previous > kLabelledAbove) col.Text(previous, depth, -1, "無孔");
    }
    col.Across(previous);
    col.Across(depth);
    previous = depth;
  }
  return col.handle;
}

}  // namespace dravix
