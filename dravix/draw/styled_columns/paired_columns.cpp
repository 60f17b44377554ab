// The column of classification texts beside the density or consistency text
// recorded at the same depth, and its cell of one or two texts.
#include "common/number_text.h"
#include "dravix/draw/styled/column_text.h"
#include "dravix/draw/graph_area.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/styled/styled_log_drawers.h"
#include "dravix/draw/styled/text_columns.h"
#include "dravix/log_cells.h"
#include "dravix/values_not_drawn.h"
#include "platform/text.h"

#include <array>
#include <cmath>
#include <vector>

namespace dravix {

// Writes first and second into the interval from upperDepth to lowerDepth of one column and stores
// in outDepth the depth the writing reaches, so the caller can start its next text there.
EntityHandle DrawPairedColumnText(double& outDepth, plat::fs::FileWriter& out, const SheetTransform& sheet, int row,
                                  EntityHandle handle, const std::string& textLayer, const std::string& lineLayer,
                                  double height, double leftX, double rightX, double anchorX, double upperDepth,
                                  double lowerDepth, int alignCode, int alignKind, int mode, const std::string& first,
                                  const std::string& second, int flag, int secondFlag) {
  // The depth one text line takes, e.g. height 2.5 gives 0.275.
  const double line = height * 0.1 + 0.025;
  auto text = [&](double upper, double lower, const std::string& t) {
    double end = lower;
    handle = DrawColumnText(end, out, sheet, row, handle, textLayer, lineLayer, height, leftX, rightX, anchorX, upper,
                            lower, alignCode, alignKind, mode, t);
    return end;
  };
  const bool flagged = flag != 0 || secondFlag != 0;
  double end = upperDepth;
  if (!first.empty() && !second.empty()) {
    if (lowerDepth - upperDepth < 2 * line) {
      end = text(upperDepth, lowerDepth, first + " " + second);
    } else {
      // The first text is kept one line short of the bottom and the second starts one line down;
      // only the second's end is kept as the reach.
      text(upperDepth, lowerDepth - line, first);
      end = text(upperDepth + line, lowerDepth, second);
    }
  } else if (!first.empty() || !second.empty()) {
    end = text(upperDepth, lowerDepth, first.empty() ? second : first);
  } else if (flagged) {
    end = upperDepth > lowerDepth ? upperDepth : lowerDepth;
  }
  // The slanted boundary runs from the row's lower depth to where its writing ended, only when
  // either flag is set.
  if (flagged)
    handle = DrawBoundaryLeader(out, handle, lineLayer, leftX, rightX, sheet.LevelToSheetY(lowerDepth),
                                sheet.LevelToSheetY(end), sheet.LevelToSheetY(lowerDepth), kBoundarySlant);
  outDepth = end;
  return handle;
}

namespace {

constexpr int kDensityRows = 200;
constexpr int kClassificationBoundaryBit = 0x100;  // bit 8 of column 9
constexpr double kSameDepth = 0.1;                 // a density row this close pairs with a classification

enum Mark : int { kNotShown = 0, kShownBeside = 1, kEndOfTable = -1 };

}  // namespace

DRAVIX_STYLED_DRAWER(DrawDensityClassColumn) {
  if (!IsDrawnStyleRow(state, rowOrCode)) return handle;
  ColumnPen pen(out, tables, sheet, state, rowOrCode, handle, textLayer, lineLayer, height);
  const LogTables& t = tables;
  // Indexed 1..kDensityRows; every entry starts as kNotShown.
  std::array<int, kDensityRows + 1> marks{};
  double e = 0.0;
  const std::vector<bool> back = ClassRowsRunningBack(t.S);  // rows without a band: not drawn
  for (int r = 1; r <= borlex::kClassificationRows && StartsNumeric(t.S(r, kClassDepthColumn)); ++r) {
    if (back[static_cast<std::size_t>(r)]) continue;
    const double d = borlex::ReadCellNumber(t.S(r, kClassDepthColumn));
    const int flag = (borlex::ReadCellInteger(t.S(r, kClassBitsColumn)) & kClassificationBoundaryBit) != 0 ? 1 : 0;
    std::string second;
    // The density table is searched from its first row for each classification, ending at its
    // first row without a numeric depth.
    for (int i = 1; i <= kDensityRows; ++i) {
      if (!StartsNumeric(t.e(i, kDensityDepthColumn))) {
        marks[i] = kEndOfTable;
        break;
      }
      // A classification at 2.00 pairs with a density row at 2.05 (0.05 < 0.1).
      if (std::fabs(borlex::ReadCellNumber(t.e(i, kDensityDepthColumn)) - d) < kSameDepth) {
        marks[i] = kShownBeside;
        second = t.e(i, kConsistencyColumn);
        break;
      }
    }
    e = pen.Paired(e, d, t.S(r, 3), second, flag, 1);
  }
  // The density texts no classification took, without boundary lines.
  e = 0.0;
  for (int i = 1; i <= kDensityRows && StartsNumeric(t.e(i, kDensityDepthColumn)); ++i) {
    if (marks[i] == kShownBeside) continue;
    const double d = borlex::ReadCellNumber(t.e(i, kDensityDepthColumn));
    const double end = pen.Text(e, d, -1, t.e(i, kConsistencyColumn));
    // The next unpaired text starts below both this text's end and its depth, e.g. end 3.2 at
    // depth 3.0 gives 3.2.
    e = end > d ? end : d;
  }
  return pen.handle;
}

}  // namespace dravix
