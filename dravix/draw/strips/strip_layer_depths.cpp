// The depth labels of the layer boundaries beside the log column.
#include "dravix/draw/graph_area.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/strips/strip_drawers.h"
#include "dravix/log_cells.h"
#include "dravix/program_state.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr int kShowDepthsLine = 28;
constexpr int kTextHeightLine = 14;
constexpr int kLabelOffsetLine = 27;
constexpr int kDepthShown = 0x4;  // boundary flag: the depth is written

}  // namespace

EntityHandle DrawLayerDepthLabels(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                                  const std::string& layer, EntityHandle handle, double x1, double x2,
                                  int flagPointsLeft) {
  const ConversionSettings& s = Settings();
  if (s.ints[kShowDepthsLine] == 0) return handle;
  const TextTable& a = t.A;
  const bool left = flagPointsLeft == 0;  // the flag points right: the labels stand left of the column
  const double x =
      left ? x1 - sheet.ScaleToSheetX(s.reals[kLabelOffsetLine]) : x2 + sheet.ScaleToSheetX(s.reals[kLabelOffsetLine]);
  for (int row = 1; row <= a.RowLimit() && StartsNumeric(a(row, kGeologyDepthColumn)); ++row) {
    if (!(plat::ParseInt(a(row, kGeologyFlagsColumn)) & kDepthShown)) continue;
    const double depth = plat::ParseNumber(a(row, kGeologyDepthColumn));
    handle = PutText(out, layer, handle, x, sheet.LevelToSheetY(depth), sheet.ScaleToSheetY(s.reals[kTextHeightLine]),
                     plat::Format("%.2f", depth), 0.5, left ? kAlignRight : kAlignLeft, kAlignBottom);
  }
  return handle;
}

}  // namespace dravix
