// The depth labels of the layer boundaries beside the log column.
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/number_text.h"
#include "dravix/draw/graph_area.h"
#include "dravix/draw/label_targets.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/strips/strip_drawers.h"
#include "dravix/draw/text_room.h"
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

std::vector<LayerDepthLabel> PlaceLayerDepthLabels(const LogTables& t, const SheetTransform& sheet, double x1,
                                                   double x2, int flagPointsLeft) {
  const ConversionSettings& s = Settings();
  std::vector<LayerDepthLabel> labels;
  if (s.ints[kShowDepthsLine] == 0) return labels;
  const TextTable& a = t.A;
  const bool left = flagPointsLeft == 0;  // the flag points right: the labels stand left of the column
  const double x =
      left ? x1 - sheet.ScaleToSheetX(s.reals[kLabelOffsetLine]) : x2 + sheet.ScaleToSheetX(s.reals[kLabelOffsetLine]);
  const double height = sheet.ScaleToSheetY(s.reals[kTextHeightLine]);
  for (int row = 1; row <= a.RowLimit() && StartsNumeric(a(row, kGeologyDepthColumn)); ++row) {
    if (!(borlex::ReadCellInteger(a(row, kGeologyFlagsColumn)) & kDepthShown)) continue;
    // A depth that is no number has no place (its reader named it).
    double depth = 0;
    if (!borlex::HasNumber(borlex::ReadNumberText(a(row, kGeologyDepthColumn), &depth))) continue;
    const double y = sheet.LevelToSheetY(depth);
    labels.push_back({y, PlacedText{x, y, height, 0.5, left ? kAlignRight : kAlignLeft, kAlignBottom,
                                    plat::Format("%.2f", depth)},
                      false});
  }
  // The labels of close boundaries (a thin seam) would print over each
  // other: they are set apart, each as near its boundary as the others
  // allow; one moved is led to its boundary.
  std::vector<LaneBlock> blocks;
  for (const LayerDepthLabel& l : labels) {
    const TextBox box = l.text.Box();
    blocks.push_back({l.lineY, box.top - l.lineY, l.lineY - box.bottom, 0});
  }
  const double spacing = std::max(kTextSpacing * sheet.unitY, 0.2 * height);
  SetBlocksApart(blocks, {}, spacing, 0.0);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    labels[i].text.y = blocks[i].placed;
    labels[i].moved = std::fabs(blocks[i].placed - blocks[i].wanted) > 0.05 * height;
  }
  return labels;
}

EntityHandle DrawLayerDepthLabels(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                                  const std::string& layer, EntityHandle handle, double x1, double x2,
                                  int flagPointsLeft) {
  const bool left = flagPointsLeft == 0;
  for (const LayerDepthLabel& l : PlaceLayerDepthLabels(t, sheet, x1, x2, flagPointsLeft)) {
    // The boundary's end at the column's edge, where a moved label's leader starts.
    NoteLabelTarget({handle, left ? x1 : x2, l.lineY, left ? x1 : x2, l.lineY});
    out.Write(l.text.Entity(layer, handle++));
    if (!l.moved) continue;
    const Leader leader = LeaderTo(left ? x1 : x2, l.lineY, l.text.Box(), 0.2 * l.text.height);
    handle = PutLine(out, layer, handle, leader.x1, leader.y1, leader.x2, leader.y2);
  }
  return handle;
}

}  // namespace dravix
