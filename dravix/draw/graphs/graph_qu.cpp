// The qu graph: one circle per value.
#include <algorithm>

#include "dravix/draw/graph_area.h"
#include "dravix/draw/graphs/graph_drawers.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/log_cells.h"
#include "dravix/program_state.h"
#include "platform/text.h"

namespace dravix {

EntityHandle DrawQuGraph(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                         const std::string& /*textLayer*/, const std::string& lineLayer, EntityHandle handle, double x1,
                         double x2, double fullScale, int reversed) {
  const std::optional<GraphArea> area = MakeGraphArea(x1, x2, fullScale, reversed);
  if (!area) return handle;
  const TextTable& c = t.C;
  const double radius = sheet.ScaleToSheetY(std::max(0.16 * Settings().reals[16], 0.2));
  for (int row = 1; row <= borlex::kSptRows && StartsNumeric(c(row, kSptDepthColumn)); ++row) {
    if (!StartsNumeric(c(row, 3))) continue;
    handle = PutCircle(out, lineLayer, handle, area->At(plat::ParseNumber(c(row, 3))),
                       sheet.LevelToSheetY(plat::ParseNumber(c(row, kSptDepthColumn))), radius);
  }
  return handle;
}

}  // namespace dravix
