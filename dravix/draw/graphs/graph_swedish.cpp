// The Swedish weight sounding graph on its composite scale.
#include <cmath>

#include "common/number_text.h"
#include "common/test_count.h"
#include "dravix/draw/graph_area.h"
#include "dravix/draw/graphs/graph_drawers.h"
#include "dravix/draw/label_targets.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/text_room.h"
#include "dravix/log_cells.h"
#include "dravix/program_state.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr int kLabelHeightLine = 16;
constexpr int kSoundingRows = 150;
constexpr double kLinearTop = 200;  // the scale is linear up to this value

int SwedishFullScale(double fullScale) {
  const double whole = std::floor(fullScale + 0.001);
  return whole == 200 || whole == 400 || whole == 800 ? static_cast<int>(whole) : 800;
}

}  // namespace

double SwedishScaleFraction(double value, int fullScale) {
  if (!(value > 0.01)) return 0.0;
  double d = 0;
  switch (fullScale) {
    case 200: d = 0.76; break;
    case 400: d = 0.6135; break;
    case 800: d = 0.514; break;
    default: return 0.0;
  }
  if (value <= kLinearTop) return d * value / kLinearTop;
  return Interpolate(std::log(value - 100), std::log(100.0), std::log(static_cast<double>(fullScale)), d, 1.0);
}

EntityHandle DrawSwedishGraph(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                              const std::string& textLayer, const std::string& lineLayer, EntityHandle handle,
                              double x1, double x2, double fullScale, int reversed, int markMode, int gapMode) {
  const int full = SwedishFullScale(fullScale);
  const double start = reversed == 1 ? x2 : x1;
  const double width = reversed == 1 ? x1 - x2 : x2 - x1;
  const TextTable& c = t.c;
  const double height = sheet.ScaleToSheetY(Settings().reals[kLabelHeightLine]);
  double top = 0;  // the start of the next interval
  bool joins = false;
  double prevX = 0;
  TextRoom marks;
  for (int row = 1;
       row <= kSoundingRows && (!c(row, kSoundingDepthColumn).empty() || !c(row, kSoundingValueColumn).empty());
       ++row) {
    if (c(row, kSoundingDepthColumn).empty()) continue;
    const double depth = borlex::ReadCellNumber(c(row, kSoundingDepthColumn));
    // A row without a value, or with one the number rule does not read (named
    // after the open), is invalid data: no step, and the gap mode says where
    // the next interval starts.
    const std::optional<double> quantity = borlex::SwedishQuantity(c(row, kSoundingValueColumn), c(row, kSoundingFurtherColumn));
    if (!quantity) {
      joins = false;
      if (gapMode > 0) top = depth;
      continue;
    }
    double f = SwedishScaleFraction(*quantity, full);
    const bool over = markMode != 0 && f > 1.00001;
    if (over) f = 1.0;
    const double x = start + f * width;
    const double yTop = sheet.LevelToSheetY(top);
    const double y = sheet.LevelToSheetY(depth);
    if (joins) handle = PutLine(out, lineLayer, handle, prevX, yTop, x, yTop);
    handle = PutLine(out, lineLayer, handle, x, yTop, x, y);
    // Rows over the scale closer than a mark's height share the mark above.
    const PlacedText mark{x, y, height, 0.5, kAlignLeft, kAlignMiddle, markMode == 2 ? ">" : "→"};
    if (over && (markMode == 2 || markMode == 3) && marks.Free(mark.Box())) {
      marks.Take(mark.Box());
      NoteLabelTarget({handle, x, y, x, y});  // the mark stands at the point it marks
      handle = PutText(out, textLayer, handle, x, y, height, mark.text, 0.5, kAlignLeft, kAlignMiddle);
    }
    joins = true;
    prevX = x;
    top = depth;
  }
  return handle;
}

}  // namespace dravix
