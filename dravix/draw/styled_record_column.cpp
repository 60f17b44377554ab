/*
 * Binds one style row of the styled log to a writer and a pair of layers so the record drawers can
 * draw into that column. The constructor reads the row's edges, alignment and text anchor once.
 * Each drawing call then writes its entities and advances the shared running handle, turning
 * depths into sheet y through LevelToSheetY.
 */
#include "dravix/draw/styled_record_column.h"

#include "dravix/draw/column_text.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/style_items.h"
#include "dravix/program_state.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr double kLeaderSlant = 0.6;

}  // namespace

RecordColumn::RecordColumn(plat::fs::FileWriter& writer, int row, EntityHandle first, const std::string& texts,
                           const std::string& lines, double textHeight)
    : out(writer), textLayer(texts), lineLayer(lines), height(textHeight), handle(first), row_(row),
      present_(row >= 1 && row <= kLastDrawnStyleRow) {
  // An absent row keeps zero edges and reads no style items, so callers check Present before
  // drawing.
  if (!present_) return;
  const StyledLogState& state = TheStyledLog();
  left_ = state.edges[row - 1];
  right_ = state.edges[row];
  alignCode_ = StyleItemAlignCode(row);
  alignKind_ = StyleItemAlignKind(row);
  anchorX_ = TextAnchorX(alignKind_, left_, right_);
}

int RecordColumn::WidthValue() const { return plat::ParseInt(Tables().StyleItemTable(row_, 2)); }

void RecordColumn::Across(double depth) {
  const double y = LevelToSheetY(depth);
  out.Write(DxfLine(lineLayer, handle++, left_, y, right_, y));
}

double RecordColumn::Text(double upper, double lower, int mode, const std::string& text) {
  // end starts at lower, and DrawColumnText overwrites it with the depth where the text ends.
  double end = lower;
  handle = DrawColumnText(end, out, row_, handle, textLayer, lineLayer, height, left_, right_, anchorX_, upper, lower,
                          alignCode_, alignKind_, mode, text);
  return end;
}

void RecordColumn::Leader(double depth, double pushed) {
  handle = DrawBoundaryLeader(out, handle, lineLayer, left_, right_, LevelToSheetY(depth), LevelToSheetY(pushed),
                              LevelToSheetY(depth), kLeaderSlant);
}

std::string RecordColumn::DepthText(double depth, double elevation, double angle) {
  std::string text;
  FormatLevel(text, depth, elevation, angle, 0, "%5.2f");
  return text;
}

std::string FillBracketFormat(const std::string& format, const std::string& text) {
  // Only the first "%s" is filled, and a format without one comes back unchanged, dropping the
  // text.
  const std::size_t at = format.find("%s");
  if (at == std::string::npos) return format;
  return format.substr(0, at) + text + format.substr(at + 2);
}

}  // namespace dravix
