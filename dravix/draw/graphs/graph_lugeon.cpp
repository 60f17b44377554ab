// The Lugeon bars of BoringTable_P.
#include <algorithm>

#include "common/number_text.h"
#include "dravix/draw/graph_area.h"
#include "dravix/draw/graphs/graph_drawers.h"
#include "dravix/draw/label_targets.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/log_cells.h"
#include "dravix/program_state.h"
#include "platform/text.h"

namespace dravix {

namespace {

// Index into Settings().reals of the label height in sheet millimetres; it is turned into drawing
// units by sheet.ScaleToSheetY when the text is written.
constexpr int kLabelHeightLine = 16;
// Upper bound on rows read; the loop also ends at the first row whose top or bottom depth does not
// start numerically, so a blank row ends the graph.
constexpr int kLugeonRows = 30;
constexpr int kAtLeast = 0x4;        // the value is a lower bound: "以上"
constexpr int kLabelInsideAbove = 9;  // a longer bar holds its label

}  // namespace

EntityHandle DrawLugeonGraph(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                             const std::string& textLayer, const std::string& lineLayer, EntityHandle handle, double x1,
                             double x2, double fullScale, int reversed) {
  // With no area (a full scale of 0, for one) nothing is written and the handle comes back
  // unchanged.
  const std::optional<GraphArea> area = MakeGraphArea(x1, x2, fullScale, reversed);
  if (!area) return handle;
  const TextTable& p = t.P;
  const double height = Settings().reals[kLabelHeightLine];
  for (int row = 1;
       row <= kLugeonRows && StartsNumeric(p(row, kLugeonTopColumn)) && StartsNumeric(p(row, kLugeonBottomColumn));
       ++row) {
    const std::string& value = p(row, kLugeonValueColumn);
    // A value the number rule does not read ("12x") draws no bar, as an
    // empty one; it is named after the open.
    double v = 0;
    if (!borlex::HasNumber(borlex::ReadNumberText(value, &v))) continue;
    const double top = borlex::ReadCellNumber(p(row, kLugeonTopColumn));
    const double bottom = borlex::ReadCellNumber(p(row, kLugeonBottomColumn));
    const double x = area->At(v);
    const double yTop = sheet.LevelToSheetY(top);
    const double yBottom = sheet.LevelToSheetY(bottom);
    // These four lines close the bar's outline from the axis start to the value's x between the
    // interval's top and bottom.
    handle = PutLine(out, lineLayer, handle, area->start, yBottom, area->start, yTop);
    handle = PutLine(out, lineLayer, handle, area->start, yTop, x, yTop);
    handle = PutLine(out, lineLayer, handle, x, yBottom, x, yTop);
    handle = PutLine(out, lineLayer, handle, area->start, yBottom, x, yBottom);

    const std::string label = value + (borlex::ReadCellInteger(p(row, kLugeonFlagsColumn)) & kAtLeast ? "以上" : "");
    // Outside the bar the label stands 0.6 past its end, on the side the values grow towards.
    double at = x + sheet.ScaleToSheetX(area->reversed ? -0.6 : 0.6);
    int align = area->reversed ? kAlignRight : kAlignLeft;
    // A value whose whole part is above 9 is centred inside the bar, halfway between the axis
    // start and the bar's end: "12" goes inside, "8" stays outside.
    if (borlex::ReadCellInteger(value) > kLabelInsideAbove) {
      at = (area->start + x) / 2;
      align = kAlignCentre;
    }
    // The value of its test's interval.
    NoteLabelTarget({handle, std::min(x1, x2), std::min(yTop, yBottom), std::max(x1, x2), std::max(yTop, yBottom), true});
    // The label sits at the middle depth of the interval: top 10 and bottom 15 put it at 12.5.
    handle = PutText(out, textLayer, handle, at, sheet.LevelToSheetY((top + bottom) / 2), sheet.ScaleToSheetY(height),
                     label, 0.5, align, kAlignMiddle);
  }
  return handle;
}

}  // namespace dravix
