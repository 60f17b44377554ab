#include "dravix/draw/styled/style_column.h"

#include <algorithm>
#include <cmath>

#include "common/number_text.h"
#include "dravix/draw/label_targets.h"
#include "dravix/draw/styled/column_text.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/styled/style_items.h"
#include "dravix/draw/styled/text_columns.h"
#include "dravix/log_cells.h"
#include "platform/text.h"

namespace dravix {

int StyledLastEdgeNumber(const StyledLogState& state) {
  const int n = state.edgeCount - 1;
  if (n < 0) return 0;
  return n > kStyleRowsLooked ? kStyleRowsLooked : n;
}

double StyledLastEdge(const StyledLogState& state) {
  return state.edges[static_cast<std::size_t>(StyledLastEdgeNumber(state))];
}

bool StyledColumnEdges(const StyledLogState& state, int row, double& left, double& right) {
  if (row < 1 || row > kStyleRowsLooked || row > StyledLastEdgeNumber(state)) return false;
  const auto& e = state.edges;
  left = e[static_cast<std::size_t>(row - 1)];
  right = e[static_cast<std::size_t>(row)];
  return true;
}

bool IsDrawnStyleRow(const StyledLogState& state, int row) {
  return row >= 1 && row <= kLastDrawnStyleRow && row <= StyledLastEdgeNumber(state);
}

StyleColumn StyleColumnOfRow(const LogTables& tables, const StyledLogState& state, int row) {
  StyleColumn c;
  if (!IsDrawnStyleRow(state, row)) return c;
  StyledColumnEdges(state, row, c.left, c.right);
  c.code = StyleItemAlignCode(tables, row);
  c.kind = StyleItemAlignKind(tables, row);
  c.anchor = TextAnchorX(c.kind, c.left, c.right);
  return c;
}

ColumnPen::ColumnPen(plat::fs::FileWriter& writer, const LogTables& logTables, const SheetTransform& transform,
                     const StyledLogState& run, int styleRow, EntityHandle first, const std::string& texts,
                     const std::string& lines, double textHeight)
    : out(writer), tables(logTables), sheet(transform), state(run), row(styleRow), handle(first), textLayer(texts),
      lineLayer(lines), height(textHeight), column(StyleColumnOfRow(logTables, run, styleRow)) {}

int ColumnPen::WidthValue() const { return StyleCellInteger(tables.StyleItemTable(row, kStyleWidthColumn)); }

int ColumnPen::BoxStrips() const {
  const int width = WidthValue();
  if (width < 0) return 0;  // no strips, and no overflow of twice a large negative
  return width > kMaxBoxStrips / 2 ? kMaxBoxStrips : 2 * width;
}

double ColumnPen::Text(double upper, double lower, int mode, const std::string& text) {
  return TextAt(column.left, column.right, column.anchor, upper, lower, mode, text);
}

double ColumnPen::TextAt(double left, double right, double anchor, double upper, double lower, int mode,
                         const std::string& text) {
  // Texts close together move down below the ones this pen wrote before.
  double end = lower;
  handle = DrawColumnText(end, out, sheet, row, handle, textLayer, lineLayer, height, left, right, anchor, upper,
                          lower, column.code, column.kind, mode, text, &room);
  return end;
}

double ColumnPen::Paired(double upper, double lower, const std::string& first, const std::string& second, int flag,
                         int secondFlag) {
  double end = upper;
  handle = DrawPairedColumnText(end, out, sheet, row, handle, textLayer, lineLayer, height, column.left, column.right,
                                column.anchor, upper, lower, column.code, column.kind, -1, first, second, flag,
                                secondFlag);
  return end;
}

void ColumnPen::Across(double depth) {
  const double y = sheet.LevelToSheetY(depth);
  out.Write(DxfLine(lineLayer, handle++, column.left, y, column.right, y));
}

void ColumnPen::Boundary(double depth, double pushed) {
  handle = DrawBoundaryLeader(out, handle, lineLayer, column.left, column.right, sheet.LevelToSheetY(depth),
                              sheet.LevelToSheetY(pushed), sheet.LevelToSheetY(depth), kBoundarySlant);
}

std::string ColumnPen::DepthText(double depth, double elevation, double angle) {
  std::string text;
  FormatLevel(text, depth, elevation, angle, 0, "%5.2f");
  return text;
}

namespace {

constexpr double kLeaderAfter = 0.1;  // a depth text moved further than this is led to its line
constexpr double kLeaderInset = 0.3;  // a leader starts on its line this far inside the column
constexpr std::size_t kMostTextsBetweenLines = 40;
constexpr double kOpenRoom = 1000.0;  // the room below the last line when the frame has no bottom

}  // namespace

BoundaryTextsApart::BoundaryTextsApart(double frameTop, double frameBottom) {
  lines_.push_back(frameTop);
  if (frameBottom < frameTop) lines_.push_back(frameBottom);
  else openBelow_ = true;
}

void BoundaryTextsApart::Add(double lineY, const PlacedText& text) {
  const TextBox box = text.Box();
  lines_.push_back(lineY);
  lineOf_.push_back(lineY);
  labels_.emplace_back(lineY, lineY);
  blocks_.push_back({text.y, box.top - text.y, text.y - box.bottom, 0});
}

void BoundaryTextsApart::Line(double lineY) { lines_.push_back(lineY); }

void BoundaryTextsApart::AddAt(double markY, const PlacedText& text, double rowTopY, double rowBottomY) {
  const TextBox box = text.Box();
  lineOf_.push_back(markY);
  labels_.emplace_back(std::max(rowTopY, rowBottomY), std::min(rowTopY, rowBottomY));
  blocks_.push_back({text.y, box.top - text.y, text.y - box.bottom, 0});
}

bool BoundaryTextsApart::BetweenLines() const {
  // Inside the frame too: never set below its bottom or above its top.
  const double top = lines_[0], bottom = openBelow_ ? -HUGE_VAL : lines_[1];
  for (const LaneBlock& b : blocks_)
    if (b.placed + b.above > top + 1e-9 || b.placed - b.below < bottom - 1e-9) return false;
  for (const LaneBlock& b : blocks_)
    for (double y : lines_)
      if (y > b.placed - b.below && y < b.placed + b.above) return false;
  return true;
}

void BoundaryTextsApart::SetApart() {
  if (openBelow_ && !blocks_.empty()) {
    double lowest = *std::min_element(lines_.begin(), lines_.end());
    for (const LaneBlock& b : blocks_) lowest = std::min(lowest, b.wanted - b.below);
    lines_.push_back(lowest - kOpenRoom);
  }
  SetBlocksApart(blocks_, lines_, kTextSpacing, kTextSpacing, kMostTextsBetweenLines);
}

void BoundaryTextsApart::Write(ColumnPen& pen, PlacedText text, bool noted) {
  if (next_ >= blocks_.size()) return;
  const LaneBlock& b = blocks_[next_];
  const auto [labelTop, labelBottom] = labels_[next_];
  const double lineY = lineOf_[next_++];
  text.y = b.placed;
  if (noted && !text.Box().blank)
    NoteLabelTarget({pen.handle, pen.column.left, labelBottom, pen.column.right, labelTop, false});
  pen.out.Write(text.Entity(pen.textLayer, pen.handle++));
  if (std::fabs(b.placed - b.wanted) <= kLeaderAfter) return;
  const TextBox box = text.Box();
  const double left = pen.column.left, right = pen.column.right;
  const bool leftRoom = box.left - left >= right - box.right;
  const Leader l = LeaderTo(leftRoom ? left + kLeaderInset : right - kLeaderInset, lineY, box, kTextSpacing);
  pen.out.Write(DxfLine(pen.lineLayer, pen.handle++, l.x1, l.y1, l.x2, l.y2));
}

bool WriteRowTextsApart(ColumnPen& pen, const std::vector<RowText>& rows, double frameTop, double frameBottom,
                        bool noted) {
  const SheetTransform& sheet = pen.sheet;
  std::vector<PlacedText> texts(rows.size());
  std::vector<bool> shown(rows.size());
  BoundaryTextsApart apart(frameTop, frameBottom);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const RowText& r = rows[i];
    if (!OneLineColumnText(sheet, pen.height, pen.column.left, pen.column.right, pen.column.anchor, r.top, r.bottom,
                           pen.column.code, pen.column.kind, r.text, texts[i]))
      return false;
    shown[i] = !texts[i].Box().blank;
    if (shown[i])
      apart.AddAt(sheet.LevelToSheetY((r.top + r.bottom) / 2), texts[i], sheet.LevelToSheetY(r.top),
                  sheet.LevelToSheetY(r.bottom));
    if (r.line) apart.Line(sheet.LevelToSheetY(r.bottom));
  }
  apart.SetApart();
  if (!apart.BetweenLines()) return false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (shown[i]) apart.Write(pen, texts[i], noted);
    else if (rows[i].blankWritten) pen.out.Write(texts[i].Entity(pen.textLayer, pen.handle++));
    if (rows[i].line) pen.Boundary(rows[i].bottom, rows[i].bottom);
  }
  return true;
}

}  // namespace dravix
