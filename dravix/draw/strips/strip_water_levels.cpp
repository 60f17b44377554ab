// The water levels: marks and their short lines.
#include "dravix/draw/graph_area.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/strips/strip_drawers.h"
#include "dravix/log_cells.h"
#include "dravix/program_state.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr int kMarkHeightLine = 14;
constexpr int kWaterRows = 50;
constexpr double kMarkHalfWidth = 0.6;  // of the mark height

}  // namespace

EntityHandle DrawWaterLevelMark(plat::fs::FileWriter& out, const SheetTransform& sheet, const std::string& layer,
                                EntityHandle handle, double x, double level, double w, double h, int fill) {
  const double y = sheet.LevelToSheetY(level);
  const double hh = sheet.ScaleToSheetY(h);
  handle = PutLine(out, layer, handle, x - w, y + hh, x, y);
  handle = PutLine(out, layer, handle, x + w, y + hh, x, y);
  handle = PutLine(out, layer, handle, x - w, y + hh, x + w, y + hh);
  // Inner lines at heights counted down from the top side.
  if (fill == 1) {
    for (double t : {0.15, 0.30, 0.45}) {
      const double at = y + (1 - t + 0.05) * hh;
      handle = PutLine(out, layer, handle, x - (1 - 2 * t) * w, at, x + (1 - 2 * t) * w, at);
    }
  } else if (fill == 2) {
    for (double t : {0.3, 0.7}) {
      const double at = y + (1 - t + 0.05) * hh;
      handle = PutLine(out, layer, handle, x - 0.4 * w, at, x + 0.4 * w, at);
    }
  }
  return handle;
}

EntityHandle DrawWaterLevelColumn(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                                  const std::string& layer, EntityHandle handle, double /*x1*/, double x2) {
  const TextTable& w = t.W;
  const double h = Settings().reals[kMarkHeightLine];
  for (int row = 1; row <= kWaterRows && StartsNumeric(w(row, kWaterLevelColumn)); ++row) {
    if (HoldsText(w(row, kWaterRemarkColumn), "無し") || HoldsText(w(row, kWaterRemarkColumn), "認")) continue;
    const double level = -plat::ParseNumber(w(row, kWaterLevelColumn));
    const double y = sheet.LevelToSheetY(level);
    handle = DrawWaterLevelMark(out, sheet, layer, handle, x2, level, sheet.ScaleToSheetX(kMarkHalfWidth * h), h, 0);
    handle = PutLine(out, layer, handle, x2 - sheet.ScaleToSheetX(0.8 * h), y, x2 + sheet.ScaleToSheetX(0.8 * h), y);
    const double below = y - sheet.ScaleToSheetY(0.3 * h);
    handle =
        PutLine(out, layer, handle, x2 - sheet.ScaleToSheetX(0.4 * h), below, x2 + sheet.ScaleToSheetX(0.4 * h), below);
  }
  return handle;
}

}  // namespace dravix
