/*
 * Lays out text and leader lines in one column of the styled log: a row's column takes its left
 * and right edges from the styled log's edge list, plus its alignment and anchor, and ColumnPen
 * draws into it. Each drawing call stores the handle its drawer returns, so later calls keep
 * numbering entities from there.
 */
#include "dravix/draw/column_text.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/style_items.h"
#include "dravix/draw/text_columns.h"
#include "platform/text.h"

namespace dravix {

// True for rows 1 through kStyleRowsLooked - 1, so that both edges[row - 1] and edges[row] are
// read.
bool IsDrawnStyleRow(int row) { return row >= 1 && row + 1 <= kStyleRowsLooked; }

StyleColumn StyleColumnOfRow(int row) {
  StyleColumn c;
  // A row outside that range gets a default column.
  if (!IsDrawnStyleRow(row)) return c;
  const StyledLogState& s = TheStyledLog();
  c.left = s.edges[row - 1];
  c.right = s.edges[row];
  c.code = StyleItemAlignCode(row);
  c.kind = StyleItemAlignKind(row);
  c.anchor = TextAnchorX(c.kind, c.left, c.right);
  return c;
}

std::string RemoveTrailingBlanks(const std::string& text) {
  std::size_t n = text.size();
  while (n > 0 && text[n - 1] == ' ') --n;
  return text.substr(0, n);
}

double ColumnPen::Text(double upper, double lower, int mode, const std::string& text) {
  // The returned end starts at lower; Paired starts its end at upper instead.
  double end = lower;
  handle = DrawColumnText(end, out, row, handle, textLayer, lineLayer, height, column.left, column.right,
                          column.anchor, upper, lower, column.code, column.kind, mode, text);
  return end;
}

double ColumnPen::Paired(double upper, double lower, const std::string& first, const std::string& second, int flag,
                         int secondFlag) {
  double end = upper;
  handle = DrawPairedColumnText(end, out, row, handle, textLayer, lineLayer, height, column.left, column.right,
                                column.anchor, upper, lower, column.code, column.kind, -1, first, second, flag,
                                secondFlag);
  return end;
}

void ColumnPen::Boundary(double depth, double pushed) {
  handle = DrawBoundaryLeader(out, handle, lineLayer, column.left, column.right, LevelToSheetY(depth),
                              LevelToSheetY(pushed), LevelToSheetY(depth), kBoundarySlant);
}

int ChooseByFirstCharacter(const std::string& text, int singleByte, int doubleByte) {
  // An empty text gives 99, whatever the two choices are.
  if (text.empty()) return 99;
  return plat::IsLeadByte(static_cast<unsigned char>(text[0])) ? doubleByte : singleByte;
}

}  // namespace dravix
