// The sample strip and the in-situ test strip.
#include <cmath>

#include "common/number_text.h"
#include "dravix/draw/graph_area.h"
#include "dravix/draw/label_targets.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/strips/strip_drawers.h"
#include "dravix/log_cells.h"
#include "dravix/program_state.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr int kUndisturbedLine = 64;
constexpr int kDisturbedLine = 65;
constexpr int kInSituLine = 66;
constexpr int kInSituTextLayerLine = 21;
constexpr int kInSituTextHeightLine = 14;
constexpr int kDisturbed = 0x1;      // sample flag: a disturbed sample
constexpr int kInSituTopLine = 0x1;  // in-situ text flag: a line at the top depth
// Both in-situ loops stop at row 100, or earlier at the first top cell that does not start with a
// number.
constexpr int kInSituRows = 100;
// A test at 12.50 m with no length is drawn from 12.50 to 12.51, so its box keeps some height.
constexpr double kShortestTest = 0.01;  // metres drawn for a test without length

// The vertical alignment of an in-situ text by its code: 1 middle, 2 top.
int InSituAlignV(int code) {
  if (code == 1) return kAlignMiddle;
  if (code == 2) return kAlignTop;
  // Any other code, 0 included, aligns the text on its baseline.
  return kAlignBaseline;
}

}  // namespace

EntityHandle DrawSampleColumn(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                              const std::string& layer, EntityHandle handle, double x1, double x2) {
  const TextTable& e = t.E;
  const ConversionSettings& s = Settings();
  for (int row = 1; row <= e.RowLimit() && StartsNumeric(e(row, kSampleTopColumn)); ++row) {
    const int flags = borlex::ReadCellInteger(e(row, kSampleFlagsColumn));
    const int fill = s.ints[flags & kDisturbed ? kDisturbedLine : kUndisturbedLine];
    if (fill != 0 && fill != 1) continue;
    // A sample without its bottom depth is drawn at its top, as a test is.
    const double top = borlex::ReadCellNumber(e(row, kSampleTopColumn));
    double bottom = 0;
    if (!borlex::HasNumber(borlex::ReadNumberText(e(row, kSampleBottomColumn), &bottom))) bottom = top + kShortestTest;
    // The box's lower y comes first; the last argument is 4 for a divided box and 1 for a plain
    // one.
    handle = WriteDxfDividedBox(out, layer, handle, x1, sheet.LevelToSheetY(bottom), x2, sheet.LevelToSheetY(top),
                                fill == 1 ? 4 : 1);
  }
  return handle;
}

void FillInSituTestBottoms(LogTables& t) {
  TextTable& g = t.G;
  for (int row = 1; row <= kInSituRows && StartsNumeric(g(row, kInSituTopColumn)); ++row)
    if (!StartsNumeric(g(row, kInSituBottomColumn))) g(row, kInSituBottomColumn) = g(row, kInSituTopColumn);
}

EntityHandle DrawInSituTestColumn(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                                  const std::string& layer, EntityHandle handle, double x1, double x2) {
  const TextTable& g = t.G;
  const ConversionSettings& s = Settings();
  const int fill = s.ints[kInSituLine];
  for (int row = 1; row <= kInSituRows && StartsNumeric(g(row, kInSituTopColumn)); ++row) {
    const double top = borlex::ReadCellNumber(g(row, kInSituTopColumn));
    double bottom = top;
    if (!borlex::HasNumber(borlex::ReadNumberText(g(row, kInSituBottomColumn), &bottom))) bottom = top;
    // A bottom within 1 mm of the top is treated as no length.
    if (std::fabs(bottom - top) < 0.001) bottom = top + kShortestTest;
    const double yTop = sheet.LevelToSheetY(top);
    const double yBottom = sheet.LevelToSheetY(bottom);
    switch (fill) {
      case 0:
        handle = WriteDxfDividedBox(out, layer, handle, x1, yBottom, x2, yTop, 1);
        // The hatch takes the smaller y first, so it does not depend on which way LevelToSheetY
        // runs.
        handle = WriteDxfDiagonalHatch(out, layer, handle, x1, std::fmin(yTop, yBottom), x2, std::fmax(yTop, yBottom));
        break;
      case 1:
        handle = WriteDxfDividedBox(out, layer, handle, x1, yBottom, x2, yTop, 4);
        break;
      case 2: {
        const std::string& text = g(row, kInSituTextColumn);
        if (borlex::ReadCellInteger(text) & kInSituTopLine) handle = PutLine(out, layer, handle, x1, yTop, x2, yTop);
        if (!text.empty()) {
          // The target is noted with the handle the text is about to take, before that handle is
          // incremented.
          NoteLabelTarget({handle, (x1 + x2) / 2, yTop, (x1 + x2) / 2, yTop});  // the test's top in the strip
          out.Write(DxfText(s.texts[kInSituTextLayerLine], handle++, (x1 + x2) / 2, yTop, (x1 + x2) / 2, yTop,
                            sheet.ScaleToSheetY(s.reals[kInSituTextHeightLine]), text, 0.0, 1.0, kAlignCentre,
                            InSituAlignV(borlex::ReadCellInteger(g(row, kInSituAlignColumn)))));
        }
        break;
      }
      default:
        // Unlike samples, an in-situ setting outside 0 to 2 still draws a plain box.
        handle = WriteDxfDividedBox(out, layer, handle, x1, yBottom, x2, yTop, 1);
        break;
    }
  }
  return handle;
}

}  // namespace dravix
