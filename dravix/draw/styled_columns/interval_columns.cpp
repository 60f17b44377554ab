// The interval text columns of the styled log: one routine walks a log table
// and writes each row's text between two depths with its boundary lines; each
// drawer is a row of data telling it what to read and how.
#include <algorithm>
#include <vector>

#include "common/number_text.h"
#include "common/strings.h"
#include "dravix/draw/graph_area.h"
#include "dravix/draw/styled/column_text.h"
#include "dravix/draw/styled/style_column.h"
#include "dravix/draw/styled/styled_log_drawers.h"
#include "dravix/draw/styled/text_columns.h"
#include "platform/text.h"

namespace dravix {

namespace {

using Table = borlex::TextTable borlex::RecordTables::*;

// Where a row stops the walk or is passed over.
enum class RowRule {
  StopWithoutTop,          // the walk ends at a row whose column 1 is not a number
  TopWithoutBottom,        // as StopWithoutTop; a row without a numeric column 2 stands at its top (no bottom line)
  SkipWithoutBottom,       // as StopWithoutTop; a row without a numeric column 2 is passed over
  SkipWithoutValue,        // as StopWithoutTop; a row whose text column is not a number is passed over
};

// The interval a row's text is given (t: column 1, e: the running end).
enum class DepthRule {
  Interval,      // max(e, t) .. column 2
  Point,         // max(e, t) .. t
  FromPrevious,  // e .. t
  OwnLayer,      // the previous row's t (0.0 for the first) .. t: a layer's own interval
  Notes,         // max(t, e + 0.03) .. column 2
};

enum class TextFormat { Plain, OneDecimal, IntegerPart, TrailingBlanksRemoved };

enum class Boundaries {
  TopAndBottom,        // (t, top, t) and (bottom, n, bottom)
  Bottom,              // (bottom, n, bottom)
  BottomWhenLayerBit,  // as Bottom when bit 0x20 of column 7 is set
  BottomWhenNoteShown, // as Bottom when column 5 is not a number or is 1
};

// n, the depth a row pushes its bottom boundary to, and what the running end
// becomes after the row.
enum class RunningEnd {
  LargerOfTextEndAndBottom,  // n = max(text end, bottom); e = n
  TextEnd,                   // n = text end; e = n
  NoRunningEnd,              // n = max(text end, bottom); no running end
};

struct IntervalColumn {
  Table table;
  int rows;
  RowRule rule;
  DepthRule depth;
  int textColumn;
  TextFormat format;
  Boundaries boundaries;
  RunningEnd running;
};

using RT = borlex::RecordTables;
using enum RowRule;
using enum DepthRule;
using enum TextFormat;
using enum Boundaries;
using enum RunningEnd;

// clang-format off
constexpr IntervalColumn kAges         {&RT::N, 20,  TopWithoutBottom,       Interval,     3, Plain,                 TopAndBottom,        LargerOfTextEndAndBottom};
constexpr IntervalColumn kStrata       {&RT::n, 20,  TopWithoutBottom,       Interval,     3, Plain,                 TopAndBottom,        LargerOfTextEndAndBottom};
constexpr IntervalColumn kInstruments  {&RT::U, 20,  TopWithoutBottom,       Interval,     3, Plain,                 TopAndBottom,        LargerOfTextEndAndBottom};
constexpr IntervalColumn kRemarks      {&RT::k, 20,  StopWithoutTop,         Point,        2, Plain,                 Bottom,              LargerOfTextEndAndBottom};
constexpr IntervalColumn kDensity2     {&RT::e, 25,  StopWithoutTop,         Point,        2, Plain,                 Bottom,              LargerOfTextEndAndBottom};
constexpr IntervalColumn kDensity3     {&RT::e, 25,  StopWithoutTop,         Point,        3, Plain,                 Bottom,              LargerOfTextEndAndBottom};
constexpr IntervalColumn kCoreMass     {&RT::m, 20,  SkipWithoutValue,       FromPrevious, 2, OneDecimal,            Bottom,              LargerOfTextEndAndBottom};
constexpr IntervalColumn kCoreLength1  {&RT::O, 250, SkipWithoutValue,       FromPrevious, 2, IntegerPart,           Bottom,              LargerOfTextEndAndBottom};
constexpr IntervalColumn kCoreLength2  {&RT::o, 250, SkipWithoutValue,       FromPrevious, 2, IntegerPart,           Bottom,              LargerOfTextEndAndBottom};
constexpr IntervalColumn kCoreLength3  {&RT::o, 250, SkipWithoutValue,       FromPrevious, 3, IntegerPart,           Bottom,              LargerOfTextEndAndBottom};
constexpr IntervalColumn kLayerNotes   {&RT::A, 200, StopWithoutTop,         OwnLayer,     4, Plain,                 BottomWhenLayerBit,  NoRunningEnd};
constexpr IntervalColumn kObservations {&RT::K, 200, StopWithoutTop,         Notes,        4, TrailingBlanksRemoved, BottomWhenNoteShown, TextEnd};
constexpr IntervalColumn kSoilClasses  {&RT::I, 25,  StopWithoutTop,         Point,        2, Plain,                 Bottom,              LargerOfTextEndAndBottom};
constexpr IntervalColumn kCrushDegrees {&RT::v, 30,  SkipWithoutBottom,      Interval,     3, Plain,                 TopAndBottom,        LargerOfTextEndAndBottom};
// clang-format on

constexpr int kLayerBoundaryBit = 0x20;

// A note's lines end in CR LF. A column that wraps its texts breaks lines
// there; one written whole gets the lines joined by a blank, so that no line
// end reaches a TEXT entity (it would break the file's group structure).
std::string NoteText(const std::string& cell, int alignCode) {
  std::string text = RemoveTrailingBlanks(cell);
  if (alignCode >= 21 && alignCode <= 23) return text;
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) text.pop_back();
  std::string joined;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    joined += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
  }
  return joined;
}

std::string CellText(TextFormat format, const std::string& cell, int alignCode) {
  switch (format) {
    // A value the number rule reads in its format, any other text as typed.
    case OneDecimal:
    case IntegerPart: {
      double v = 0;
      if (!borlex::HasNumber(borlex::ReadNumberText(cell, &v))) return borlex::TrimBlanks(cell);
      return format == OneDecimal ? plat::Format("%.1f", v) : plat::Format("%d", borlex::ReadCellInteger(cell));
    }
    case TrailingBlanksRemoved: return NoteText(cell, alignCode);
    case Plain: break;
  }
  return cell;
}

bool BottomDrawn(Boundaries b, const borlex::TextTable& t, int r) {
  switch (b) {
    case TopAndBottom:
    case Bottom: return true;
    case BottomWhenLayerBit: return (borlex::ReadCellInteger(t(r, 7)) & kLayerBoundaryBit) != 0;
    case BottomWhenNoteShown: return !StartsNumeric(t(r, 5)) || borlex::ReadCellInteger(t(r, 5)) == 1;
  }
  return false;
}

// A column of the layers' own intervals (the colour rows and class rows
// dividing a layer among them) whose texts are each one line, set apart as
// the labels of thin seams are (WriteRowTextsApart).
bool DrawLayerTextsApart(const IntervalColumn& c, ColumnPen& pen, const StyledLogValues& values) {
  const borlex::TextTable& t = pen.tables.*c.table;
  std::vector<RowText> rows;
  double previous = 0.0;
  for (int r = 1; r <= c.rows && StartsNumeric(t(r, 1)); ++r) {
    const double depth = Real(t(r, 1));
    rows.push_back({previous, depth, CellText(c.format, t(r, c.textColumn), pen.column.code),
                    BottomDrawn(c.boundaries, t, r)});
    previous = depth;
  }
  return WriteRowTextsApart(pen, rows, pen.sheet.LevelToSheetY(values.top), pen.sheet.LevelToSheetY(values.bottom));
}

EntityHandle DrawIntervalColumn(const IntervalColumn& c, plat::fs::FileWriter& out, const LogTables& tables,
                                const SheetTransform& sheet, const StyledLogState& state, int row, EntityHandle handle,
                                const std::string& textLayer, const std::string& lineLayer, double height,
                                const StyledLogValues& values) {
  if (!IsDrawnStyleRow(state, row)) return handle;
  ColumnPen pen(out, tables, sheet, state, row, handle, textLayer, lineLayer, height);
  if (c.depth == OwnLayer && DrawLayerTextsApart(c, pen, values)) return pen.handle;
  const borlex::TextTable& t = tables.*c.table;
  double e = 0.0;
  double previous = 0.0;  // the previous row's depth
  for (int r = 1; r <= c.rows; ++r) {
    if (!StartsNumeric(t(r, 1))) break;
    const bool bottomNumeric = StartsNumeric(t(r, 2));
    if (c.rule == SkipWithoutBottom && !bottomNumeric) continue;
    if (c.rule == SkipWithoutValue && !StartsNumeric(t(r, c.textColumn))) continue;
    const double depth = borlex::ReadCellNumber(t(r, 1));
    double top = 0.0;
    double bottom = depth;
    switch (c.depth) {
      case Interval: top = std::max(e, depth); bottom = bottomNumeric ? borlex::ReadCellNumber(t(r, 2)) : top; break;
      case Point: top = std::max(e, depth); break;
      case FromPrevious: top = e; break;
      case OwnLayer: top = previous; break;
      case Notes: top = std::max(depth, e + kNoteGap); bottom = borlex::ReadCellNumber(t(r, 2)); break;
    }
    const double end = pen.Text(top, bottom, -1, CellText(c.format, t(r, c.textColumn), pen.column.code));
    const double n = c.running == TextEnd ? end : std::max(end, bottom);
    if (c.boundaries == TopAndBottom) pen.Boundary(depth, top);
    if (BottomDrawn(c.boundaries, t, r) && (c.rule != TopWithoutBottom || bottomNumeric)) pen.Boundary(bottom, n);
    if (c.running != NoRunningEnd) e = n;
    previous = depth;
  }
  return pen.handle;
}

#define DRAW_INTERVAL_COLUMN(column) \
  DrawIntervalColumn(column, out, tables, sheet, state, rowOrCode, handle, textLayer, lineLayer, height, values)

}  // namespace

DRAVIX_STYLED_DRAWER(DrawStyledColumnA) { return DRAW_INTERVAL_COLUMN(kAges); }
DRAVIX_STYLED_DRAWER(DrawStyledColumnB) { return DRAW_INTERVAL_COLUMN(kStrata); }
DRAVIX_STYLED_DRAWER(DrawStyledColumnC) { return DRAW_INTERVAL_COLUMN(kRemarks); }
DRAVIX_STYLED_DRAWER(DrawStyledColumnD) { return DRAW_INTERVAL_COLUMN(kInstruments); }
DRAVIX_STYLED_DRAWER(DrawStyledColumnE) { return DRAW_INTERVAL_COLUMN(kLayerNotes); }
DRAVIX_STYLED_DRAWER(DrawStyledColumnF) { return DRAW_INTERVAL_COLUMN(kObservations); }
DRAVIX_STYLED_DRAWER(DrawCoreMassColumn) { return DRAW_INTERVAL_COLUMN(kCoreMass); }
DRAVIX_STYLED_DRAWER(DrawSoilClassColumn) { return DRAW_INTERVAL_COLUMN(kSoilClasses); }
DRAVIX_STYLED_DRAWER(DrawCrushDegreeColumn) { return DRAW_INTERVAL_COLUMN(kCrushDegrees); }

DRAVIX_STYLED_DRAWER(DrawDensityColumn) {
  if (variant == 2) return DRAW_INTERVAL_COLUMN(kDensity2);
  if (variant == 3) return DRAW_INTERVAL_COLUMN(kDensity3);
  return handle;
}

DRAVIX_STYLED_DRAWER(DrawCoreLengthColumn) {
  if (variant == 1) return DRAW_INTERVAL_COLUMN(kCoreLength1);
  if (variant == 2) return DRAW_INTERVAL_COLUMN(kCoreLength2);
  if (variant == 3) return DRAW_INTERVAL_COLUMN(kCoreLength3);
  return handle;
}

}  // namespace dravix
