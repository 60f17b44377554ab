// The N values of the standard penetration tests plotted as lines between
// marks over the graph grid of their column. 自沈 is N 0 on the axis with its
// word beside it; 貫入不能 and blows without penetration (50/0) have no
// converted N and stand at the scale's end, as an N past it does.
#include "dravix/draw/styled_columns/n_value_plot.h"

#include <algorithm>
#include <cmath>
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
// A word stands by its mark this near it (sheet mm); moved off the lines
// through it, it is tried at steps along the graph up to the farthest.
constexpr double kBesideMark = 2.0, kAlongStep = 0.5, kFarthestAlong = 4.0;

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

  // The points first: a word beside one keeps clear of the lines that meet
  // it, the connector to the next point among them.
  struct Point {
    int row;
    double depth, x, n;
    bool first;  // starts a new line: no connector from the previous point
    borlex::TestCount count;
  };
  std::vector<Point> points;
  bool first = true;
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
    points.push_back({i, depth, (n < maximum ? n : maximum) * unit, n, first, count});
    first = false;
  }
  // The connectors, each from the previous point to its own.
  std::vector<Leader> lines(points.size());
  for (std::size_t k = 1; k < points.size(); ++k) {
    const Point& a = points[k - 1];
    const Point& b = points[k];
    lines[k] = {left + a.x, sheet.LevelToSheetY(a.n > maximum ? a.depth + kBeyondScale : a.depth), left + b.x,
                sheet.LevelToSheetY(b.n > maximum ? b.depth - kBeyondScale : b.depth)};
  }
  // Whether a line of the graph runs through a word's box: a connector, or
  // the line across the column at a whole metre.
  auto struck = [&](const TextBox& box) {
    for (std::size_t k = 1; k < points.size(); ++k)
      if (!points[k].first && LeaderThrough(lines[k], box, 0.0)) return true;
    bool across = false;
    ForEachWholeMetre(values.top, values.bottom, [&](int m) {
      const double y = sheet.LevelToSheetY(m);
      across = across || (y > box.bottom && y < box.top);
    });
    return across;
  };
  for (std::size_t k = 0; k < points.size(); ++k) {
    const Point& p = points[k];
    const int i = p.row;
    if (!p.first) out.Write(DxfLine(lineLayer, handle++, lines[k].x1, lines[k].y1, lines[k].x2, lines[k].y2));
    handle = DrawNValueMark(out, tables, sheet, handle, textLayer, lineLayer, left + p.x, p.depth, i, p.n, maximum);
    // The word of the record (自沈, 貫入不能) beside its mark, with the
    // test's note unless the note already says it.
    std::string note = t(i, kSptRemarkColumn);
    if (p.count.kind != borlex::TestCountKind::Count && plat::FindText(note, p.count.typed) == std::string::npos)
      note = note.empty() ? p.count.typed : p.count.typed + " " + note;
    if (note.empty()) continue;
    const double n = p.n;
    const bool low = n < 30.0;
    const double markX = left + p.x;
    // Right of a low mark, left of a high one (and of the tick of a count
    // beyond the scale), between two grid lines.
    const double from = low ? markX + kMarkRadius + kWordGap : left;
    const double to = low ? left + width : (n <= maximum ? markX - kMarkRadius : markX - kOverLine) - kWordGap;
    const PlacedText typed = BoundaryText(sheet, low ? markX + 4.0 : markX - 3.0, p.depth + 0.05 * height, 0, height,
                                          low ? kAlignLeft : kAlignRight, note);
    PlacedText word = typed;
    SetBetweenGridLines(word, grid, from, to, low, kWordGap);
    // Where a line runs through it there (its mark's connectors, a metre's
    // line at its mark) or the grid's rooms set it away from its mark: just
    // above its mark's depth, else just below (off the mark's line, a tick
    // beyond the scale no longer in its way), else a little farther along;
    // the first that is clear and beside its mark, else the first clear.
    const double y = sheet.LevelToSheetY(p.depth);
    const double markLeft = markX - kMarkRadius - (n > maximum ? kOverLine : 0.0), markRight = markX + kMarkRadius;
    auto beside = [&](const TextBox& b) {
      const double dx = std::max({0.0, markLeft - b.right, b.left - markRight});
      const double dy = std::max({0.0, b.bottom - y, y - b.top});
      return std::hypot(dx, dy) <= kBesideMark;
    };
    auto offLine = [&](PlacedText moved, bool up) {
      moved.y = up ? y + kWordGap : y - kWordGap - height;
      return moved;
    };
    std::vector<PlacedText> places = {word, offLine(word, true), offLine(word, false)};
    if (!low) {
      PlacedText near = typed;
      SetBetweenGridLines(near, grid, from, markX - kMarkRadius - kWordGap, false, kWordGap);
      places.push_back(offLine(near, true));
      places.push_back(offLine(near, false));
    }
    for (double along = kAlongStep; along <= kFarthestAlong + 1e-9; along += kAlongStep) {
      PlacedText moved = typed;
      SetBetweenGridLines(moved, grid, low ? from + along : from, low ? to : to - along, low, kWordGap);
      places.insert(places.end(), {moved, offLine(moved, true), offLine(moved, false)});
    }
    if (struck(word.Box()) || !beside(word.Box())) {
      const PlacedText* clear = nullptr;
      for (const PlacedText& at : places) {
        if (struck(at.Box())) continue;
        if (beside(at.Box())) {
          clear = &at;
          break;
        }
        if (clear == nullptr) clear = &at;
      }
      if (clear != nullptr) word = *clear;
    }
    // The word labels its mark: the circle, and the tick of a count beyond the scale.
    if (!word.Box().blank)
      NoteLabelTarget({handle, markX - kMarkRadius - (n > maximum ? kOverLine : 0.0), y, markX + kMarkRadius, y, false});
    out.Write(word.Entity(textLayer, handle++));
  }
  return handle;
}

}  // namespace dravix
