// The hole (diameter, wall, bit) and drilling record columns of the styled
// log: one text column of the table per item, each row's boundary drawn when
// the row flags a value in that column.
#include "common/number_text.h"
#include "dravix/draw/graph_area.h"
#include "dravix/draw/styled/column_text.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/styled/style_items.h"
#include "dravix/draw/styled/styled_log_drawers.h"
#include "dravix/draw/styled/text_columns.h"
#include "dravix/log_cells.h"
#include "dravix/program_state.h"
#include "dravix/settings.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr int kHoleFlagsColumn = 7;
constexpr int kDrillingFlagsColumn = 10;
constexpr int kFractionLine = 70;  // 1: a drilling text "a/b" drawn as a fraction
constexpr int kAlignByFirstCharacter = 99;

// "a/b" above the depth line: a over a slanted rule, b below it; returns the
// next handle. Both label the record's interval from upper to the depth.
EntityHandle DrawFraction(ColumnPen& pen, double upper, double depth, const std::string& text, std::size_t slash) {
  const double y = pen.sheet.LevelToSheetY(depth);
  const double h = pen.height;
  const double left = pen.column.left;
  EntityHandle handle = pen.handle;
  const std::string parts[] = {text.substr(0, slash), text.substr(slash + 1)};
  for (EntityHandle k = 0; k < 2; ++k)
    if (parts[k].find_first_not_of(' ') != std::string::npos)
      NoteColumnLabel(pen.sheet, handle + k, pen.column.left, pen.column.right, upper, depth, false);
  handle = PutText(pen.out, pen.textLayer, handle, left + 0.4, y + h + 0.2, h, text.substr(0, slash), 0.8,
                   kAlignLeft, kAlignBaseline);
  handle = PutText(pen.out, pen.textLayer, handle, left + 1.0, y + 0.1, h, text.substr(slash + 1), 0.8, kAlignLeft,
                   kAlignBaseline);
  return PutLine(pen.out, pen.lineLayer, handle, left + 0.7, y + h + 0.1, left + 3.0, y + h + 0.2);
}

}  // namespace

DRAVIX_STYLED_DRAWER(DrawHoleColumn) {
  if (!IsDrawnStyleRow(state, rowOrCode)) return handle;
  if (variant != 1 && variant != 2 && variant != 3 && variant != 4 && variant != 6) return handle;
  ColumnPen pen(out, tables, sheet, state, rowOrCode, handle, textLayer, lineLayer, height);
  const borlex::TextTable& t = tables.H;
  double e = 0.0;
  for (int r = 1; r <= borlex::kHoleRows && StartsNumeric(t(r, kHoleDepthColumn)); ++r) {
    const double d = borlex::ReadCellNumber(t(r, kHoleDepthColumn));
    const int bits = borlex::ReadCellInteger(t(r, kHoleFlagsColumn));
    if (variant == 1) {
      e = pen.Paired(e, d, t(r, kHoleDiameterColumn), t(r, kHoleProtectionColumn), (bits & 0x2) != 0,
                     (bits & 0x4) != 0);
      continue;
    }
    const std::string& text = t(r, variant);
    // A style asking for the writing by the first text: horizontal for a
    // single-byte character, vertical for a double-byte one, from then on.
    if (variant == 6 && pen.column.code == kAlignByFirstCharacter && !text.empty()) {
      pen.column.code = ChooseByFirstCharacter(text, 2, 12);
      pen.column.kind = 1;
      pen.column.anchor = TextAnchorX(1, pen.column.left, pen.column.right);
    }
    e = pen.FlaggedCell(e, d, text, (bits & (1 << (variant - 1))) != 0, [&] { return pen.Text(e, d, -1, text); });
  }
  return pen.handle;
}

DRAVIX_STYLED_DRAWER(DrawDrillingColumn) {
  if (!IsDrawnStyleRow(state, rowOrCode) || variant < 1 || variant > 9) return handle;
  ColumnPen pen(out, tables, sheet, state, rowOrCode, handle, textLayer, lineLayer, height);
  const borlex::TextTable& t = tables.J;
  const bool fractions = Settings().ints[kFractionLine] == 1;
  double e = 0.0;
  for (int r = 1; r <= borlex::kDrillingRows && StartsNumeric(t(r, kDrillingDepthColumn)); ++r) {
    const double d = borlex::ReadCellNumber(t(r, kDrillingDepthColumn));
    const int bits = borlex::ReadCellInteger(t(r, kDrillingFlagsColumn));
    if (variant == 9) {
      e = pen.Paired(e, d, t(r, kDrillingWaterSupplyColumn), t(r, kDrillingWaterKindColumn), (bits & 0x20) != 0,
                     (bits & 0x80) != 0);
      continue;
    }
    const std::string& text = t(r, variant + 1);
    const bool flagged = (bits & (1 << (variant - 1))) != 0;
    e = pen.FlaggedCell(e, d, text, flagged, [&] {
      if (variant != 1) return pen.Text(e, d, -1, text);
      // The first column stands just above its depth line.
      if (const std::size_t slash = plat::FindChar(text, '/'); fractions && slash != std::string::npos) {
        pen.handle = DrawFraction(pen, e, d, text, slash);
        return d;
      }
      return pen.Text(d, d, 0, text);
    });
  }
  return pen.handle;
}

}  // namespace dravix
