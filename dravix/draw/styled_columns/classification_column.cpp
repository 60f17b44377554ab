// The rock and core classification columns of the styled log, and the marks
// of the classification depths in the depth and elevation columns.
#include <string>
#include <vector>

#include "common/number_text.h"
#include "dravix/draw/styled/column_text.h"
#include "dravix/draw/graph_area.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/styled/style_column.h"
#include "dravix/draw/styled/style_items.h"
#include "dravix/draw/styled/styled_log_drawers.h"
#include "dravix/draw/styled/text_columns.h"
#include "dravix/log_cells.h"
#include "dravix/values_not_drawn.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr int kFlagsColumn = 9;
constexpr int kDepthLineBit = 0x1;
constexpr int kDepthLabelBit = 0x2;

// The depth line and labels of each flagged classification row in the depth
// (1003) and elevation (1002) columns, written with the alignment code of
// the classification item.
void MarkClassificationDepths(ColumnPen& pen, const std::vector<int>& kept, const StyledLogValues& v) {
  const LogTables& tables = pen.tables;
  const SheetTransform& sheet = pen.sheet;
  const StyledLogState& state = pen.state;
  const borlex::TextTable& t = tables.S;
  const bool depthColumn = IsDrawnStyleRow(state, v.row1003);
  const bool levelColumn = IsDrawnStyleRow(state, v.row1002);
  const StyleColumn depths = StyleColumnOfRow(tables, state, v.row1003);
  const StyleColumn levels = StyleColumnOfRow(tables, state, v.row1002);
  auto label = [&](const StyleColumn& c, int row, double d, const std::string& text) {
    double end = d;
    pen.handle = DrawColumnText(end, pen.out, sheet, row, pen.handle, pen.textLayer, pen.lineLayer, pen.height,
                                c.left, c.right, c.anchor, d, d, pen.column.code, c.kind, 0, text);
  };
  for (const int r : kept) {
    const double d = borlex::ReadCellNumber(t(r, kClassDepthColumn));
    const int bits = borlex::ReadCellInteger(t(r, kFlagsColumn));
    const double y = sheet.LevelToSheetY(d);
    if (bits & kDepthLineBit) {
      if (levelColumn) pen.handle = PutLine(pen.out, pen.lineLayer, pen.handle, levels.left, y, levels.right, y);
      if (depthColumn) pen.handle = PutLine(pen.out, pen.lineLayer, pen.handle, depths.left, y, depths.right, y);
    }
    if (bits & kDepthLabelBit) {
      if (depthColumn) label(depths, v.row1003, d, plat::Format("%5.2f", d));
      std::string level;
      if (levelColumn && FormatLevel(level, d, v.elevation, v.angle, 1, "%7.2f") != 0)
        label(levels, v.row1002, d, level);
    }
  }
}

}  // namespace

DRAVIX_STYLED_DRAWER(DrawClassificationColumn) {
  if (!IsDrawnStyleRow(state, rowOrCode)) return handle;
  if (variant != 1 && (variant < 3 || variant > 8)) return handle;
  ColumnPen pen(out, tables, sheet, state, rowOrCode, handle, textLayer, lineLayer, height);
  const borlex::TextTable& t = tables.S;
  // The rows drawn: a row above the row before it has no band (the open
  // named it), and leaves neither text nor boundary nor depth mark.
  std::vector<int> kept;
  const std::vector<bool> back = ClassRowsRunningBack(t);
  for (int r = 1; r <= borlex::kClassificationRows && StartsNumeric(t(r, kClassDepthColumn)); ++r)
    if (!back[static_cast<std::size_t>(r)]) kept.push_back(r);
  const std::size_t rows = kept.size();
  if (variant == 1) {
    if (state.classificationHeadingDrawn >= 1) MarkClassificationDepths(pen, kept, values);
    return pen.handle;
  }
  // In a column that holds a class anywhere, a row without one is a band of
  // its own, left empty: the next class starts below it, and a line at the
  // depth parts it from a class band above or below (the topsoil over the
  // rock does not read as the rock's class). A column without any class
  // stays blank.
  bool used = false;
  for (const int r : kept) used = used || !t(r, variant).empty();
  // Classes of one line each: those of rows too thin for them set apart
  // between the column's lines and led to their rows, never pushed down
  // the column one below another, away from their rows.
  if (used) {
    std::vector<RowText> cells;
    double previous = 0.0;
    for (std::size_t k = 0; k < rows; ++k) {
      const int r = kept[k];
      const double d = borlex::ReadCellNumber(t(r, kClassDepthColumn));
      const std::string& text = t(r, variant);
      const bool flagged = (borlex::ReadCellInteger(t(r, kFlagsColumn)) & (1 << variant)) != 0;
      const bool change = k + 1 < rows && text.empty() != t(kept[k + 1], variant).empty();
      cells.push_back({previous, d, text, flagged || change, false});
      previous = d;
    }
    if (WriteRowTextsApart(pen, cells, sheet.LevelToSheetY(values.top), sheet.LevelToSheetY(values.bottom)))
      return pen.handle;
  }
  double e = 0.0;
  for (std::size_t k = 0; k < rows; ++k) {
    const int r = kept[k];
    const double d = borlex::ReadCellNumber(t(r, kClassDepthColumn));
    const std::string& text = t(r, variant);
    const bool flagged = (borlex::ReadCellInteger(t(r, kFlagsColumn)) & (1 << variant)) != 0;
    const bool last = k + 1 == rows;
    const bool nextEmpty = !last && t(kept[k + 1], variant).empty();
    if (used && !flagged && !last && text.empty() != nextEmpty) {
      // A change between a class and none.
      const double end = text.empty() ? (e > d ? e : d) : pen.Text(e, d, -1, text);
      pen.Boundary(d, end);
      e = end;
    } else if (used && !flagged && text.empty()) {
      e = e > d ? e : d;
    } else {
      e = pen.FlaggedCell(e, d, text, flagged, [&] { return pen.Text(e, d, -1, text); });
    }
  }
  return pen.handle;
}

}  // namespace dravix
