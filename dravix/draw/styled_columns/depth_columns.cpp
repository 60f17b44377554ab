// The styled log's depth scale (metre numbers and ticks at the column's left
// edge and the log's right edge) and the boundary columns of elevation,
// depth and thickness, with their boundary lines.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "common/strings.h"
#include "dravix/draw/graph_area.h"
#include "dravix/draw/label_targets.h"
#include "dravix/draw/styled/column_text.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/styled/style_column.h"
#include "dravix/draw/styled/style_items.h"
#include "dravix/draw/styled/styled_grid_kit.h"
#include "dravix/draw/styled/styled_log_drawers.h"
#include "dravix/draw/text_room.h"
#include "dravix/log_cells.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr int kLayerRows = 200;
constexpr int kLineBit = 1;
constexpr int kTextBit = 64;
constexpr double kNumberHeight = 2.0;  // a metre number of the depth scale
constexpr double kNumberGap = 0.25;    // between a metre number and the frame line it stands on
constexpr double kLeaderAfter = 0.1;   // a boundary text moved further than this is led to its line
constexpr double kLeaderInset = 0.3;   // a leader starts on its line this far inside the column
constexpr std::size_t kMostLabelsBetweenLines = 40;

// Ticks of length at the left edge and the log's right edge, at y.
EntityHandle Ticks(plat::fs::FileWriter& out, const std::string& layer, EntityHandle h, double left, double last,
                   double y, double length) {
  out.Write(DxfLine(layer, h++, left, y, left + length, y));
  out.Write(DxfLine(layer, h++, last, y, last - length, y));
  return h;
}

}  // namespace

DRAVIX_STYLED_DRAWER(DrawDepthScale) {
  double left = 0.0, right = 0.0;
  // Without its column the scale has no left edge to stand on: nothing.
  if (!StyledColumnEdges(state, FindStyleItem(tables, rowOrCode), left, right)) return handle;
  const double last = StyledLastEdge(state);
  const double numberX = state.edges[1] - 0.5;
  const double frameTop = sheet.LevelToSheetY(values.top), frameBottom = sheet.LevelToSheetY(values.bottom);
  ForEachWholeMetre(values.top, values.bottom, [&](int k) {
    const double y = sheet.LevelToSheetY(k);
    if (k != 0) handle = Ticks(out, lineLayer, handle, left, last, y, 1.2);
    if (k != 0 || std::fabs(values.top) > 0.001) {
      // Centred on its metre, unless that reaches past the frame: then it
      // stands on its metre inside the frame (the last one above the
      // frame's bottom line).
      double at = y;
      int alignV = kAlignMiddle;
      if (y - kNumberHeight / 2 < frameBottom) at = std::max(y, frameBottom) + kNumberGap, alignV = kAlignBaseline;
      else if (y + kNumberHeight / 2 > frameTop) at = std::min(y, frameTop) - kNumberGap, alignV = kAlignTop;
      out.Write(DxfText(textLayer, handle++, numberX, at, numberX, at, kNumberHeight, plat::Format("%d", k), 0.0, 0.5,
                        kAlignRight, alignV));
    }
    if (k + 0.5 < values.bottom) handle = Ticks(out, lineLayer, handle, left, last, sheet.LevelToSheetY(k + 0.5), 0.6);
  });
  return handle;
}

DRAVIX_STYLED_DRAWER(DrawDepthColumns) {
  if (!IsDrawnStyleRow(state, rowOrCode)) return handle;
  const StyleColumn own = StyleColumnOfRow(tables, state, rowOrCode);
  // The row whose column takes the texts: elevations, depths or this one.
  const int textRow = variant == 1 ? values.row1002 : variant == 2 ? values.row1003 : variant == 6 ? rowOrCode : 0;
  const bool texts = IsDrawnStyleRow(state, textRow);
  const StyleColumn column = StyleColumnOfRow(tables, state, textRow);
  const LogTables& t = tables;
  // First the boundaries: their lines, and their texts just above them.
  struct Boundary {
    double y = 0;
    bool line = false;
    bool labelled = false;
    PlacedText label;
  };
  std::vector<Boundary> boundaries;
  std::vector<double> lines{sheet.LevelToSheetY(values.top), sheet.LevelToSheetY(values.bottom)};
  double previous = 0.0;
  for (int i = 1;
       i <= kLayerRows && borlex::IsNumericText(t.A(i, kGeologyDepthColumn), borlex::BangMark::Accepted) >= 1; ++i) {
    const double depth = borlex::ReadCellNumber(t.A(i, kGeologyDepthColumn));
    const int flags = borlex::ReadCellInteger(t.A(i, kGeologyFlagsColumn));
    Boundary b;
    b.y = sheet.LevelToSheetY(depth);
    b.line = (flags & kLineBit) != 0;
    if (b.line) lines.push_back(b.y);
    if (flags & (kLineBit | kTextBit)) {
      const double thickness = depth - previous;
      previous = depth;
      std::string text;
      if ((flags & kTextBit) && texts) {
        if (variant == 1) b.labelled = FormatLevel(text, depth, values.elevation, values.angle, 1, "%7.2f") != 0;
        else if (variant == 2) text = plat::Format("%5.2f", depth), b.labelled = true;
        else text = plat::Format("%4.2f", thickness), b.labelled = true;
        if (b.labelled) b.label = BoundaryText(sheet, column.anchor, depth, 0, height, column.kind, text);
      }
    }
    boundaries.push_back(b);
  }
  // Texts of close boundaries would print over each other: they are set
  // apart between the column's lines, each as near its own as the others
  // allow, and one moved is led to its line.
  std::vector<LaneBlock> blocks;
  for (const Boundary& b : boundaries)
    if (b.labelled) {
      const TextBox box = b.label.Box();
      blocks.push_back({b.label.y, box.top - b.label.y, b.label.y - box.bottom, 0});
    }
  SetBlocksApart(blocks, lines, kTextSpacing, kTextSpacing, kMostLabelsBetweenLines);
  std::size_t k = 0;
  for (Boundary& b : boundaries) {
    if (b.line) out.Write(DxfLine(lineLayer, handle++, own.left, b.y, own.right, b.y));
    if (!b.labelled) continue;
    const LaneBlock& placed = blocks[k++];
    b.label.y = placed.placed;
    if (!b.label.Box().blank) NoteLabelTarget({handle, column.left, b.y, column.right, b.y, false});
    out.Write(b.label.Entity(textLayer, handle++));
    if (std::fabs(placed.placed - placed.wanted) <= kLeaderAfter) continue;
    const TextBox box = b.label.Box();
    const bool leftRoom = box.left - column.left >= column.right - box.right;
    const Leader l = LeaderTo(leftRoom ? column.left + kLeaderInset : column.right - kLeaderInset, b.y, box,
                              kTextSpacing);
    out.Write(DxfLine(lineLayer, handle++, l.x1, l.y1, l.x2, l.y2));
  }
  return handle;
}

}  // namespace dravix
