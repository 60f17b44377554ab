// The core graphs of BoringTable_o: RQD and maximum core length.
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/number_text.h"
#include "dravix/draw/graph_area.h"
#include "dravix/draw/graphs/graph_drawers.h"
#include "dravix/draw/label_targets.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/text_room.h"
#include "dravix/log_cells.h"
#include "dravix/program_state.h"
#include "dravix/values_not_drawn.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr int kLabelHeightLine = 16;
constexpr int kRqdRestart = 0x8;      // the outline starts again from the start edge
constexpr int kRqdLabelled = 0x20;    // the row's value is labelled
constexpr int kCoreAtDepth = 0x2;     // the point stands at the row's depth
constexpr int kCoreNewLine = 0x4;     // the line starts again
// The first row has no row above it, so its interval starts 1 m above its depth.
constexpr double kFirstRowSpan = 1.0;  // metres above the first row's depth

}  // namespace

// Draws RQD as a stepped outline. Each row adds a horizontal line at its interval's top, from the
// previous x to its value's x, and then a vertical line down to its depth. With rows at 2 m (40)
// and 3 m (60), full scale 100 and edges 0..50, this gives 0→20 at 1 m, 20 down to 2 m, 20→30 at 2
// m, and 30 down to 3 m.
EntityHandle DrawRqdGraph(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                          const std::string& textLayer, const std::string& lineLayer, EntityHandle handle, double x1,
                          double x2, double fullScale, int reversed, int label) {
  const std::optional<GraphArea> area = MakeGraphArea(x1, x2, fullScale, reversed);
  if (!area) return handle;
  const TextTable& o = t.o;
  const double height = Settings().reals[kLabelHeightLine];
  const double labelShift = sheet.ScaleToSheetX(0.4 * height) * (area->reversed ? -1 : 1);
  double prevX = area->start;
  for (int row = 1; row <= o.RowLimit() && StartsNumeric(o(row, kCoreDepthColumn)); ++row) {
    const double depth = borlex::ReadCellNumber(o(row, kCoreDepthColumn));
    // The top comes from the previous row's depth even when that row had no value, so a gap does
    // not stretch the next bar.
    const double top = row == 1 ? depth - kFirstRowSpan : borlex::ReadCellNumber(o(row - 1, kCoreDepthColumn));
    double v = 0;
    if (!CoreGraphValue(o(row, kCoreValueColumn), true, v)) {
      prevX = area->start;  // no value: the next row starts from the edge
      continue;
    }
    const int flags = borlex::ReadCellInteger(o(row, kCoreFlagsColumn));
    if (flags & kRqdRestart) prevX = area->start;
    const double x = area->At(v);
    const double yTop = sheet.LevelToSheetY(top);
    const double yBottom = sheet.LevelToSheetY(depth);
    handle = PutLine(out, lineLayer, handle, prevX, yTop, x, yTop);
    handle = PutLine(out, lineLayer, handle, x, yTop, x, yBottom);
    if (label && (flags & kRqdLabelled)) {
      // Beyond the bar, towards the end edge; where it would pass that edge,
      // on the bar's other side, so that it stays in the graph.
      const std::string text = plat::Format("〔%d〕", plat::SaturateToInt(std::trunc(v)));
      const double h = sheet.ScaleToSheetY(height), w = TextWidth(text, h, 0.5);
      // Goes towards the end when the text fits before the end edge, or when placing it on the
      // other side would cross the start edge.
      const bool towardsEnd = std::abs(x + labelShift - area->start) + w <= std::abs(area->end - area->start) ||
                              std::abs(x - labelShift - area->start) < w;
      // Notes the label's row under the handle that PutText is about to use; the row spans the
      // graph's full width over the interval.
      NoteLabelTarget({handle, std::min(area->start, area->end), yBottom, std::max(area->start, area->end), yTop, true});
      handle = PutText(out, textLayer, handle, towardsEnd ? x + labelShift : x - labelShift,
                       sheet.LevelToSheetY((top + depth) / 2), h, text, 0.5,
                       area->reversed == towardsEnd ? kAlignRight : kAlignLeft, kAlignMiddle);
    }
    prevX = x;
  }
  return handle;
}

// Joins the core-length points into a polyline. A row without a value, or flagged kCoreNewLine,
// starts a new segment, and every valued row gets a label when label is set.
EntityHandle DrawCoreLengthGraph(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                                 const std::string& textLayer, const std::string& lineLayer, EntityHandle handle,
                                 double x1, double x2, double fullScale, int reversed, int label) {
  const std::optional<GraphArea> area = MakeGraphArea(x1, x2, fullScale, reversed);
  if (!area) return handle;
  const TextTable& o = t.o;
  bool startsLine = true;
  double prevX = 0, prevY = 0;
  std::vector<PointLabel> labelled;
  for (int row = 1; row <= o.RowLimit() && StartsNumeric(o(row, kCoreDepthColumn)); ++row) {
    const double depth = borlex::ReadCellNumber(o(row, kCoreDepthColumn));
    const double top = row == 1 ? depth - kFirstRowSpan : borlex::ReadCellNumber(o(row - 1, kCoreDepthColumn));
    double v = 0;
    if (!CoreGraphValue(o(row, 2), false, v)) {
      startsLine = true;
      continue;
    }
    const int flags = borlex::ReadCellInteger(o(row, kCoreFlagsColumn));
    const double x = area->At(v);
    const double y = sheet.LevelToSheetY(flags & kCoreAtDepth ? depth : (top + depth) / 2);
    if (!startsLine && !(flags & kCoreNewLine)) handle = PutLine(out, lineLayer, handle, prevX, prevY, x, y);
    if (label) {
      // Centred over its point, kept within the graph's edges.
      const std::string text = plat::Format("%d", plat::SaturateToInt(std::trunc(v)));
      const double h = sheet.ScaleToSheetY(1.6), half = TextWidth(text, h, 0.5) / 2;
      const double low = std::min(area->start, area->end) + half, high = std::max(area->start, area->end) - half;
      // Clamps the centre so that the text's half-width stays within the edges. A text wider than
      // the graph makes low exceed high, which std::clamp does not allow, so the point's x is kept
      // instead.
      const double at = low <= high ? std::clamp(x, low, high) : x;
      labelled.push_back({handle, y});
      handle = PutText(out, textLayer, handle, at, y + sheet.ScaleToSheetY(0.1), h, text, 0.5, kAlignCentre,
                       kAlignBottom);
    }
    startsLine = false;
    prevX = x;
    prevY = y;
  }
  // Half a metre of depth on the sheet is the row half-height for a label standing alone.
  NotePointLabelRows(labelled, x1, x2, std::fabs(sheet.LevelToSheetY(0.5) - sheet.LevelToSheetY(0.0)));
  return handle;
}

}  // namespace dravix
