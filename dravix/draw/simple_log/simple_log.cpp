// The simplified log: the shared frame, then the columns' contents in order.
#include <cmath>

#include "common/number_text.h"
#include "dravix/draw/geology_column.h"
#include "dravix/draw/graph_area.h"
#include "dravix/draw/graphs/graph_drawers.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/simple_log/simple_log.h"
#include "dravix/draw/strips/strip_drawers.h"
#include "dravix/log_cells.h"
#include "dravix/program_state.h"
#include "platform/text.h"

namespace dravix {

namespace {

const std::string& Layer(int line) { return Settings().texts[static_cast<std::size_t>(line)]; }
int ItemInt(const LogTables& t, int row, int col) { return borlex::ReadCellInteger(t.ActiveItemTable(row, col)); }

// True for four source-kind codes read from the section header; only the N value graph's call
// below uses it, passing 1 when it holds and 0 otherwise.
bool IsSwedishSource(const LogTables& t) {
  const int kind = borlex::ReadCellInteger(t.SectionHeader[kHeaderSourceKind]);
  return kind == 75 || kind == 76 || kind == 300 || kind == 302;
}

// Whether p is a strip placement code (0..7); other codes draw no strip.
bool IsStripPlacement(int p) { return p >= 0 && p <= 7; }

// A strip beside column by placement code p (0..7): odd codes right of the
// right edge, even codes left of the mid; false for other codes.
bool StripEdges(const SimpleLogFrame& f, int p, double width, double& x1, double& x2) {
  if (!IsStripPlacement(p)) return false;
  // Odd codes take the right edge of column (p + 1) / 2 and even codes the mid of column (p + 2) /
  // 2: for example, p = 3 gives right[2], p = 0 gives mid[1] and p = 6 gives mid[4].
  if (p % 2 == 1) {
    x1 = f.right[static_cast<std::size_t>((p + 1) / 2)];
    x2 = x1 + width;
  } else {
    x2 = f.mid[static_cast<std::size_t>((p + 2) / 2)];
    x1 = x2 - width;
  }
  return true;
}

// x (sheet millimetres) of a water mark reaching half either side of it,
// moved where the mark would reach into a graph column's box (and hide the
// plotted line) to the nearest side of a column where it is clear of every
// column's box (over the log column it would hide the pattern).
double ClearOfGraphBoxes(const SimpleLogFrame& f, double x, double half) {
  constexpr double kClear = 0.3;
  auto clearOf = [&](double at, std::size_t from, std::size_t to) {
    for (std::size_t c = from; c <= to; ++c)
      if (f.present[c] && at + half + kClear > f.mid[c] + 1e-9 && at - half - kClear < f.right[c] - 1e-9) return false;
    return true;
  };
  // The first test covers only the graph columns (3 and 4), so a mark over the log or rock class
  // column keeps its x.
  if (clearOf(x, 3, 4)) return x;
  // The candidates sit just outside each present column's box and must be clear of all four boxes;
  // the nearest one wins. With no clear candidate, x is returned unchanged. For example, with half
  // 1 and column 3 spanning 40..60, x = 45 yields the candidates 38.7 and 61.3, and 38.7 is chosen
  // if it is clear.
  double best = x, distance = HUGE_VAL;
  for (std::size_t c = 1; c <= 4; ++c) {
    if (!f.present[c]) continue;
    for (double at : {f.mid[c] - half - kClear, f.right[c] + half + kClear})
      if (clearOf(at, 1, 4) && std::fabs(at - x) < distance) best = at, distance = std::fabs(at - x);
  }
  return best;
}

}  // namespace

// Graph columns 1 and 2 sit in frame slots 3 and 4, and each holds up to four graphs. In item row
// column, cell j names the graph's kind and cell 4 + j gives its full-scale value. Row 0 cell 4 +
// column gives the reversal, which is passed on as its raw integer.
EntityHandle DrawGraphSlots(plat::fs::FileWriter& out, const LogTables& t, EntityHandle h, const SimpleLogFrame& f,
                            const SimpleLogModes& modes, int maxKind) {
  const SheetTransform& sheet = f.sheet;
  const std::string& texts = Layer(23);
  const std::string& lines = Layer(25);
  for (int column = 1; column <= 2; ++column) {
    const auto c = static_cast<std::size_t>(column + 2);
    if (!f.present[c]) continue;
    // All four graphs of a column are drawn between the same two edges, overlaid in one box.
    const double x1 = sheet.ToSheetX(f.mid[c]), x2 = sheet.ToSheetX(f.right[c]);
    const int reversed = ItemInt(t, 0, 4 + column);
    for (int j = 1; j <= 4; ++j) {
      const int kind = ClassifyGraphName(t.ActiveItemTable(column, j));
      const double full = borlex::ReadCellNumber(t.ActiveItemTable(column, 4 + j));
      // A name that matches no kind, or a kind above maxKind, is skipped. DrawSimpleLog passes 8,
      // which admits every kind.
      if (kind < 1 || kind > maxKind) continue;
      switch (kind) {
        case 1:
          h = DrawGraphColumnA(out, t, sheet, texts, lines, h, x1, x2, full, reversed, IsSwedishSource(t) ? 1 : 0,
                               modes.nValueMode, GraphGridLines(t, f, c));
          break;
        case 2: h = DrawRqdGraph(out, t, sheet, texts, lines, h, x1, x2, full, reversed, 1); break;
        case 3: h = DrawCoreLengthGraph(out, t, sheet, texts, lines, h, x1, x2, full, reversed, 0); break;
        case 4: h = DrawLugeonGraph(out, t, sheet, texts, lines, h, x1, x2, full, reversed); break;
        case 5:
          h = DrawSwedishGraph(out, t, sheet, texts, lines, h, x1, x2, full, reversed, modes.swedishMarkMode,
                               modes.swedishGapMode);
          break;
        case 6: h = DrawQuGraph(out, t, sheet, texts, lines, h, x1, x2, full, reversed); break;
        case 7: h = DrawGraphColumnC(out, t, sheet, texts, lines, h, x1, x2, full, reversed, GraphGridLines(t, f, c)); break;
        case 8: h = DrawGraphColumnB(out, t, sheet, texts, lines, h, x1, x2, full, reversed, GraphGridLines(t, f, c)); break;
        default: break;
      }
    }
  }
  return h;
}

EntityHandle DrawSimpleLogStrips(plat::fs::FileWriter& out, const LogTables& t, EntityHandle h,
                                 const SimpleLogFrame& f) {
  const SheetTransform& sheet = f.sheet;
  const ConversionSettings& s = Settings();
  double x1 = 0, x2 = 0;
  if (StripEdges(f, ItemInt(t, 0, kItemSamplePosition), s.reals[68], x1, x2))
    h = DrawSampleColumn(out, t, sheet, Layer(26), h, sheet.ToSheetX(x1), sheet.ToSheetX(x2));
  if (StripEdges(f, ItemInt(t, 0, kItemTestMarkPosition), s.reals[69], x1, x2))
    h = DrawInSituTestColumn(out, t, sheet, Layer(26), h, sheet.ToSheetX(x1), sheet.ToSheetX(x2));
  return h;
}

// This must run before drawing, because DrawSimpleLog and the strip drawers take the tables as
// const.
void PrepareSimpleLogTables(LogTables& t) {
  if (IsStripPlacement(ItemInt(t, 0, kItemTestMarkPosition))) FillInSituTestBottoms(t);
}

EntityHandle DrawSimpleLog(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet, double offset,
                           EntityHandle handle, int geologyFlag, int swedishMarkMode, int swedishGapMode,
                           int nValueMode, TextBox* header) {
  SimpleLogFrame f;
  // A chart width of -1 keeps the water-level code out of the layout, so a "水位" column becomes
  // graph column 2. The call also fills f, including the transform at the log's origin.
  EntityHandle h = DrawSimpleLogFrame(out, t, sheet, offset, handle, -1.0, f);
  if (header) *header = f.header;
  const SheetTransform& at = f.sheet;
  if (f.present[1]) {
    h = DrawGeologyColumn(out, t, at, Layer(24), h, f.mid[1], f.right[1], geologyFlag);
    h = DrawLayerDepthLabels(out, t, at, Layer(21), h, at.ToSheetX(f.mid[1]), at.ToSheetX(f.right[1]),
                             f.flagPointsLeft ? 1 : 0);
    h = DrawFaultZoneMarks(out, t, at, Layer(24), h, at.ToSheetX(f.mid[1]), at.ToSheetX(f.right[1]));
  }
  if (f.present[2])
    h = DrawRockClassColumn(out, t, at, Layer(23), Layer(25), h, at.ToSheetX(f.mid[2]), at.ToSheetX(f.right[2]));
  // The braces fill SimpleLogModes in its field order: geologyFlag, then swedishMarkMode, then
  // swedishGapMode, then nValueMode.
  h = DrawGraphSlots(out, t, h, f, {geologyFlag, swedishMarkMode, swedishGapMode, nValueMode}, 8);
  h = DrawSimpleLogStrips(out, t, h, f);

  // Water levels by the section header's width, percentage and placement.
  const borlex::TextTable& sh = t.SectionHeader;
  const double w = borlex::ReadCellNumber(sh[kHeaderWaterMarkWidth]);
  const double q = borlex::ReadCellNumber(sh[kHeaderWaterPercent]);
  const int p = borlex::ReadCellInteger(sh[kHeaderWaterPlacement]);
  // Placement codes outside 0..5 leave the mark at the first column's mid, w wide to the right.
  // For codes 1 and 3, it starts at right[1] or right[2]. For codes 0 and 2, it runs leftward from
  // mid[1] or mid[2]. For codes 4 and 5, it is a single x at q percent across graph column 1 or 2;
  // for example, q = 50 puts it halfway across.
  double x1 = f.FirstMid(), x2 = x1 + w;
  if (p == 1 || p == 3) {
    x1 = f.right[static_cast<std::size_t>((p + 1) / 2)];
    x2 = x1 + w;
  } else if (p == 0 || p == 2) {
    x1 = f.mid[static_cast<std::size_t>((p + 2) / 2)];
    x2 = x1 - w;
  } else if (p == 4 || p == 5) {
    const auto c = static_cast<std::size_t>(p - 1);
    x1 = x2 = f.mid[c] + (f.right[c] - f.mid[c]) * q * 0.01;
  }
  // Only x2 is moved off the graph boxes, and x1 keeps its place.
  x2 = ClearOfGraphBoxes(f, x2, WaterLevelMarkHalfWidth());
  // The returned handle is 10 past the water-level column's own return value.
  return DrawWaterLevelColumn(out, t, at, Layer(24), h, at.ToSheetX(x1), at.ToSheetX(x2)) + 10;
}

}  // namespace dravix
