// The N values of the standard penetration tests plotted as lines between
// marks over the graph grid of their column. 自沈 is N 0 on the axis with its
// word beside it; 貫入不能 and blows without penetration (50/0) have no
// converted N and stand at the scale's end, as an N past it does.
#include "dravix/draw/styled_columns/n_value_plot.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "common/number_text.h"
#include "common/strings.h"
#include "common/test_count.h"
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
#include "dravix/numeric_cell.h"
#include "dravix/program_state.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr int kSymbolLine = 57;  // the graph symbol the settings dialog edits
constexpr double kMarkRadius = 0.4;
constexpr double kOverLine = 4.0;
constexpr double kBeyondScale = 0.1;  // connectors meet an off-scale point this far off its depth

constexpr double kWordGap = 0.4;  // between a word and a mark, a tick or a grid line

}  // namespace

EntityHandle DrawNValueMark(plat::fs::FileWriter& out, const LogTables& tables, const SheetTransform& sheet,
                            EntityHandle handle, const std::string& /*textLayer*/, const std::string& lineLayer,
                            double x, double depth, int testRow, double n, double maximum) {
  const int style = Settings().ints[kSymbolLine];
  const double y = sheet.LevelToSheetY(depth);
  auto circle = [&] { out.Write(DxfCircle(lineLayer, handle++, x, y, kMarkRadius)); };
  if (style == 0) {
    circle();
    return handle;
  }
  if (style != 1 && style != 2) return handle;
  // 自沈 is a point on the axis; an N of 0 over the full 30 cm is marked off it.
  const borlex::TestCount count = borlex::ReadTestCount(tables.C(testRow, kSptBlowsColumn));
  const bool onScale = (n > 0.0 && n <= maximum) ||
                       (n == 0.0 && (count.kind == borlex::TestCountKind::SelfSinking ||
                                     borlex::TestPenetration(count, 30) < 30));
  if (onScale || style == 2) circle();
  if (!onScale) {
    const double to = n > maximum ? x - kOverLine : x + kOverLine;
    out.Write(DxfLine(lineLayer, handle++, x, y, to, y));
  }
  return handle;
}

DRAVIX_STYLED_DRAWER(DrawNValuePlot) {
  const int row = rowOrCode;
  if (!IsDrawnStyleRow(state, row)) return handle;
  const TextTable& t = tables.C;
  const double left = StyleColumnOfRow(tables, state, row).left;
  const double maximum = NValueGraphScaleOfSettings().maximum;
  int width = StyleCellInteger(tables.StyleItemTable(row, kStyleWidthColumn));
  if (width < 1) width = 50;
  const double unit = width / maximum;

  std::vector<double> grid;  // the grid's lines and the column's edges
  const int step = NValueGraphScaleOfSettings().step > 0 ? NValueGraphScaleOfSettings().step : 10;
  for (int v = 0; v < maximum; v += step) grid.push_back(left + v * unit);
  grid.push_back(left + width);

  bool first = true;
  double prevDepth = 0.0, prevX = 0.0, prevN = 0.0;
  for (int i = 1; i <= borlex::kSptRows && StartsNumeric(t(i, kSptDepthColumn)); ++i) {
    // The count by the count rule: 自沈 at the axis, 貫入不能 and blows
    // without penetration (50/0) beyond the scale; a text that is no count
    // is not plotted (the open named it).
    const borlex::TestCount count = borlex::ReadTestCount(t(i, kSptBlowsColumn));
    const bool selfSinking = count.kind == borlex::TestCountKind::SelfSinking;
    if (!count.HasN() && !count.BeyondScale() && !selfSinking) {
      first = true;
      continue;
    }
    if (StartsNumeric(t(i, kSptBreakColumn)) && borlex::ReadCellInteger(t(i, kSptBreakColumn)) == 1) first = true;
    const double start = borlex::ReadCellNumber(t(i, kSptDepthColumn));
    const double end = start + borlex::TestPenetration(count, 30) * 0.01;
    const double depth = (start + end) / 2;
    const double n = count.BeyondScale() ? std::numeric_limits<double>::infinity() : borlex::TestNValue(count, 30);
    const double x = (n < maximum ? n : maximum) * unit;
    if (!first) {
      const double y1 = sheet.LevelToSheetY(prevN > maximum ? prevDepth + kBeyondScale : prevDepth);
      const double y2 = sheet.LevelToSheetY(n > maximum ? depth - kBeyondScale : depth);
      out.Write(DxfLine(lineLayer, handle++, left + prevX, y1, left + x, y2));
    }
    first = false;
    handle = DrawNValueMark(out, tables, sheet, handle, textLayer, lineLayer, left + x, depth, i, n, maximum);
    // The word of the record (自沈, 貫入不能) beside its mark, with the
    // test's note unless the note already says it.
    std::string note = t(i, kSptRemarkColumn);
    if (count.kind != borlex::TestCountKind::Count && plat::FindText(note, count.typed) == std::string::npos)
      note = note.empty() ? count.typed : count.typed + " " + note;
    if (!note.empty()) {
      const bool low = n < 30.0;
      const double markX = left + x;
      // Right of a low mark, left of a high one (and of the tick of a count
      // beyond the scale), between two grid lines.
      const double from = low ? markX + kMarkRadius + kWordGap : left;
      const double to = low ? left + width : (n <= maximum ? markX - kMarkRadius : markX - kOverLine) - kWordGap;
      PlacedText word = BoundaryText(sheet, low ? markX + 4.0 : markX - 3.0, depth + 0.05 * height, 0, height,
                                     low ? kAlignLeft : kAlignRight, note);
      SetBetweenGridLines(word, grid, from, to, low, kWordGap);
      // The word labels its mark: the circle, and the tick of a count beyond the scale.
      const double y = sheet.LevelToSheetY(depth);
      if (!word.Box().blank)
        NoteLabelTarget({handle, markX - kMarkRadius - (n > maximum ? kOverLine : 0.0), y, markX + kMarkRadius, y, false});
      out.Write(word.Entity(textLayer, handle++));
    }
    prevDepth = depth;
    prevX = x;
    prevN = n;
  }
  return handle;
}

}  // namespace dravix
