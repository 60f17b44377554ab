// The qu graph: one circle per value.
#include <algorithm>

#include "common/number_text.h"
#include "dravix/draw/graph_area.h"
#include "dravix/draw/graphs/graph_drawers.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/log_cells.h"
#include "dravix/program_state.h"
#include "dravix/values_not_drawn.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr int kQuValueColumn = 3;  // the value plotted (the readers' first 10 cm)

}  // namespace

EntityHandle DrawQuGraph(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                         const std::string& /*textLayer*/, const std::string& lineLayer, EntityHandle handle, double x1,
                         double x2, double fullScale, int reversed) {
  const std::optional<GraphArea> area = MakeGraphArea(x1, x2, fullScale, reversed);
  if (!area) return handle;
  const TextTable& c = t.C;
  const double radius = sheet.ScaleToSheetY(std::max(0.16 * Settings().reals[16], 0.2));
  // Rows end at the first depth that does not start numerically.
  for (int row = 1; row <= borlex::kSptRows && StartsNumeric(c(row, kSptDepthColumn)); ++row) {
    double value = 0;
    // A value QuGraphValue rejects only skips its row; later rows are still plotted.
    if (!QuGraphValue(c(row, kQuValueColumn), value)) continue;
    handle = PutCircle(out, lineLayer, handle, area->At(value),
                       sheet.LevelToSheetY(borlex::ReadCellNumber(c(row, kSptDepthColumn))), radius);
  }
  return handle;
}

}  // namespace dravix
