// The water levels: marks and their short lines; marks of close levels
// shared.
#include <algorithm>
#include <cmath>

#include "common/number_text.h"
#include "dravix/draw/graph_area.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/strips/strip_drawers.h"
#include "dravix/log_cells.h"
#include "dravix/program_state.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr int kMarkHeightLine = 14;
constexpr double kMarkHalfWidth = 0.6;  // of the mark height
constexpr double kLineHalfWidth = 0.8;  // of the mark height: the level's line
constexpr double kMarkGap = 0.3;        // sheet mm: marks closer than this share one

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

std::vector<std::vector<std::size_t>> GroupWaterLevelMarks(const SheetTransform& sheet, const WaterMarkShape& shape,
                                                           const std::vector<double>& levels, double gap) {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (std::isfinite(sheet.LevelToSheetY(levels[i]))) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return sheet.LevelToSheetY(levels[a]) > sheet.LevelToSheetY(levels[b]);
  });
  double drop = 0.0;
  for (const auto& [under, half] : shape.under) drop = std::max(drop, under);
  const double rise = sheet.ScaleToSheetY(shape.triangleHeight);
  std::vector<std::vector<std::size_t>> groups;
  double lowest = 0.0;  // sheet y of the last group's lowest level
  for (std::size_t i : order) {
    const double y = sheet.LevelToSheetY(levels[i]);
    // Drawn alone, this mark's triangle would reach into the group's mark.
    if (!groups.empty() && y + rise > lowest - drop - gap) groups.back().push_back(i);
    else groups.push_back({i});
    lowest = y;
  }
  return groups;
}

EntityHandle DrawSharedWaterLevelMark(plat::fs::FileWriter& out, const SheetTransform& sheet, const std::string& layer,
                                      EntityHandle handle, double x, const WaterMarkShape& shape,
                                      const std::vector<double>& levels) {
  if (levels.empty()) return handle;
  handle = DrawWaterLevelMark(out, sheet, layer, handle, x, levels.front(), shape.triangleHalf, shape.triangleHeight,
                              shape.fill);
  double last = HUGE_VAL;
  for (double level : levels) {
    const double y = sheet.LevelToSheetY(level);
    if (std::fabs(y - last) < 1e-6) continue;  // one line for readings at one level
    handle = PutLine(out, layer, handle, x - shape.lineHalf, y, x + shape.lineHalf, y);
    last = y;
  }
  for (const auto& [under, half] : shape.under)
    handle = PutLine(out, layer, handle, x - half, last - under, x + half, last - under);
  return handle;
}

double WaterLevelMarkHalfWidth() {
  return std::max(kMarkHalfWidth, kLineHalfWidth) * Settings().reals[kMarkHeightLine];
}

EntityHandle DrawWaterLevelColumn(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                                  const std::string& layer, EntityHandle handle, double /*x1*/, double x2) {
  const TextTable& w = t.W;
  const double h = Settings().reals[kMarkHeightLine];
  std::vector<double> levels;
  for (int row = 1; row <= CountWaterReadings(t); ++row) {
    if (!HasWaterLevel(t, row)) continue;  // a reading without water: no mark
    if (HoldsText(w(row, kWaterRemarkColumn), "無し") || HoldsText(w(row, kWaterRemarkColumn), "認")) continue;
    // A level that is no number has no mark (the open named it).
    if (double level = 0; borlex::HasNumber(borlex::ReadNumberText(w(row, kWaterLevelColumn), &level)))
      levels.push_back(-level);
  }
  WaterMarkShape shape;
  shape.triangleHalf = sheet.ScaleToSheetX(kMarkHalfWidth * h);
  shape.triangleHeight = h;
  shape.lineHalf = sheet.ScaleToSheetX(kLineHalfWidth * h);
  shape.under = {{sheet.ScaleToSheetY(0.3 * h), sheet.ScaleToSheetX(0.4 * h)}};
  // Each group drawn where its first reading comes.
  std::vector<std::vector<std::size_t>> groups =
      GroupWaterLevelMarks(sheet, shape, levels, sheet.ScaleToSheetY(kMarkGap));
  std::sort(groups.begin(), groups.end(),
            [](const auto& a, const auto& b) { return *std::min_element(a.begin(), a.end()) <
                                                      *std::min_element(b.begin(), b.end()); });
  for (const auto& group : groups) {
    std::vector<double> shared;
    for (std::size_t i : group) shared.push_back(levels[i]);
    handle = DrawSharedWaterLevelMark(out, sheet, layer, handle, x2, shape, shared);
  }
  return handle;
}

}  // namespace dravix
