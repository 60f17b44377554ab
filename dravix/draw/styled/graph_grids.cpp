// The grids of the styled log's graph columns: the N-value grid of the scale
// of settings line 51, the grid of fifths, and the logarithmic grid of the
// range in title cells 71 and 72; each with a line across at every metre.
#include <string>

#include "common/number_text.h"
#include "dravix/draw/styled/log_scale.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/styled/style_column.h"
#include "dravix/draw/styled/style_items.h"
#include "dravix/draw/styled/styled_grid_kit.h"
#include "dravix/draw/styled/styled_log_drawers.h"
#include "dravix/log_cells.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr double kTiny = 0.000001;

// The column of a grid item: rows 1..49 with built edges.
bool GridColumn(const LogTables& tables, const StyledLogState& state, int code, double& left, double& right) {
  const int row = FindStyleItem(tables, code);
  return IsDrawnStyleRow(state, row) && StyledColumnEdges(state, row, left, right);
}

// A line across the column at each whole metre, dotted by setting or not.
EntityHandle MetreLines(plat::fs::FileWriter& out, const SheetTransform& sheet, const std::string& layer,
                        EntityHandle handle, double left, double right, const StyledLogValues& v, bool byLineType) {
  ForEachWholeMetre(v.top, v.bottom, [&](int k) {
    const double y = sheet.LevelToSheetY(k);
    if (byLineType) {
      handle = WriteGraphGridLine(out, layer, handle, left, y, right, y);
    } else {
      out.Write(DxfLine(layer, handle++, left, y, right, y));
    }
  });
  return handle;
}

double LogRangeEnd(const std::string& cell, double fallback) {
  const double v = borlex::ReadCellNumber(cell);
  return v > kTiny ? v : fallback;
}

}  // namespace

DRAVIX_STYLED_DRAWER(DrawGraphGrid) {
  double left = 0.0, right = 0.0;
  if (!GridColumn(tables, state, rowOrCode, left, right)) return handle;
  const NValueGraphScale scale = NValueGraphScaleOfSettings();
  int width = StyleCellInteger(tables.StyleItemTable(FindStyleItem(tables, rowOrCode), kStyleWidthColumn));
  if (width < 1) width = 50;
  const double unit = static_cast<double>(width) / scale.maximum;
  const double top = sheet.LevelToSheetY(values.top), bottom = sheet.LevelToSheetY(values.bottom);
  for (int v = 0; v < scale.maximum; v += scale.step) {
    const double x = left + v * unit;
    handle = WriteGraphGridLine(out, lineLayer, handle, x, top, x, bottom);
  }
  return MetreLines(out, sheet, lineLayer, handle, left, right, values, true);
}

DRAVIX_STYLED_DRAWER(DrawFifthGrid) {
  double left = 0.0, right = 0.0;
  if (!GridColumn(tables, state, rowOrCode, left, right)) return handle + 1;
  const double top = sheet.LevelToSheetY(values.top), bottom = sheet.LevelToSheetY(values.bottom);
  for (int k = 1; k <= 4; ++k) {
    const double x = left + k * (right - left) * 0.2;
    handle = WriteGraphGridLine(out, lineLayer, handle, x, top, x, bottom);
  }
  return MetreLines(out, sheet, lineLayer, handle, left, right, values, true);
}

DRAVIX_STYLED_DRAWER(DrawLogGraphGrid) {
  double left = 0.0, right = 0.0;
  if (!GridColumn(tables, state, rowOrCode, left, right)) return handle + 1;
  const LogTables& t = tables;
  handle = DrawLogScaleLines(out, handle, lineLayer, left, right, sheet.LevelToSheetY(values.top),
                             sheet.LevelToSheetY(values.bottom), LogRangeEnd(t.Z[kTitleLogGraphLow], 1.0),
                             LogRangeEnd(t.Z[kTitleLogGraphHigh], 100.0), 9);
  return MetreLines(out, sheet, lineLayer, handle, left, right, values, false);
}

}  // namespace dravix
