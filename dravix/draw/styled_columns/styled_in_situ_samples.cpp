// The in-situ tests of BoringTable_G and the samples of BoringTable_E in
// the styled log: depth texts, lines across and the tests' or samples' own
// texts, with the boundaries a text pushed down.
#include <algorithm>

#include "common/number_text.h"
#include "dravix/draw/graph_area.h"
#include "dravix/draw/styled/column_text.h"
#include "dravix/draw/styled/style_column.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/styled/styled_log_drawers.h"
#include "dravix/draw/styled/text_columns.h"
#include "dravix/draw/styled/vertical_text.h"
#include "dravix/log_cells.h"
#include "dravix/program_state.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr int kInSituRows = 100;
constexpr int kSampleRows = 200;
constexpr int kSampleBottomModeLine = 67;

// Flags of column 8 of the in-situ tests.
constexpr int kTopLine = 0x1;              // variant 0
constexpr int kTopLineOfText = 0x4;        // variants 1 to 3
constexpr int kBottomLine = 0x10;          // variant 0
constexpr int kBottomDepthText = 0x20;     // variant 0
constexpr int kBottomLeader = 0x40;        // variants 1 to 3

// Flags of column 6 of the samples (variant 4).
constexpr int kSampleTopLeader = 0x2;
constexpr int kSampleBottomLeader = 0x4;

// The mode of a sample's bottom-depth text: setting 1 hangs it below the
// line, any other value stands it above.
int SampleBottomMode() { return Settings().ints[kSampleBottomModeLine] == 1 ? 3 : 0; }

}  // namespace

DRAVIX_STYLED_DRAWER(DrawStyledInSituTestColumn) {
  ColumnPen col(out, tables, sheet, state, rowOrCode, handle, textLayer, lineLayer, height);
  if (!col.Present() || variant < 0 || variant > 3) return handle;
  const TextTable& G = tables.G;
  for (int r = 1; r <= kInSituRows && StartsNumeric(G(r, kInSituTopColumn)); ++r) {
    if (!StartsNumeric(G(r, kInSituBottomColumn))) continue;
    const double t = Real(G(r, kInSituTopColumn)), b = Real(G(r, kInSituBottomColumn));
    const int flags = borlex::ReadCellInteger(G(r, kInSituFlagsColumn));
    double e = t;
    if (variant == 0) {
      if (flags & kTopLine) col.Across(t);
      col.Text(t, t, 0, ColumnPen::DepthText(t, values.elevation, values.angle));
      if (flags & kBottomLine) col.Across(b);
      if (flags & kBottomDepthText)
        e = std::max(col.Text(t, b, -1, ColumnPen::DepthText(b, values.elevation, values.angle)), b);
      continue;
    }
    if (variant == 1) e = col.Text(t, b, -1, G(r, kInSituNameColumn));
    if (variant == 2) e = col.Text(t, t, 0, G(r, kInSituResultColumn));
    if (variant == 3) {
      col.Text(t, t, 0, G(r, kInSituResultColumn));
      e = col.Text(t, b, -1, G(r, kInSituNameColumn));
    }
    if (flags & kTopLineOfText) col.Across(t);
    if (flags & kBottomLeader) col.Boundary(b, e);
  }
  return col.handle;
}

DRAVIX_STYLED_DRAWER(DrawStyledSampleColumn) {
  ColumnPen col(out, tables, sheet, state, rowOrCode, handle, textLayer, lineLayer, height);
  if (!col.Present()) return handle;
  const TextTable& E = tables.E;
  int n = 0;
  while (n < kSampleRows && StartsNumeric(E(n + 1, kSampleTopColumn))) ++n;
  const double h = height;
  const StyleColumn& c = col.column;
  // The depth texts of close samples are set apart before any is drawn.
  BoundaryTextsApart depths(sheet.LevelToSheetY(values.top), sheet.LevelToSheetY(values.bottom));
  if (variant == 1) {
    for (int r = 1; r <= n; ++r) {
      const bool hasBottom = StartsNumeric(E(r, kSampleBottomColumn));
      const double t = Real(E(r, kSampleTopColumn)), b = hasBottom ? Real(E(r, kSampleBottomColumn)) : t;
      depths.Add(sheet.LevelToSheetY(t), BoundaryText(sheet, c.anchor, t, 0, h, c.kind,
                                                      ColumnPen::DepthText(t, values.elevation, values.angle)));
      if (hasBottom)
        depths.Add(sheet.LevelToSheetY(b), BoundaryText(sheet, c.anchor, b, SampleBottomMode(), h, c.kind,
                                                        ColumnPen::DepthText(b, values.elevation, values.angle)));
    }
    depths.SetApart();
  }
  double p = 0.0;
  for (int r = 1; r <= n; ++r) {
    // A sample without its bottom depth stands at its top.
    const bool hasBottom = StartsNumeric(E(r, kSampleBottomColumn));
    const double t = Real(E(r, kSampleTopColumn)), b = hasBottom ? Real(E(r, kSampleBottomColumn)) : t;
    const int flags = borlex::ReadCellInteger(E(r, kSampleFlagsColumn));
    double end = b;
    switch (variant) {
      case 1:
        depths.Write(col, BoundaryText(sheet, c.anchor, t, 0, h, c.kind,
                                       ColumnPen::DepthText(t, values.elevation, values.angle)));
        if (hasBottom)
          depths.Write(col, BoundaryText(sheet, c.anchor, b, SampleBottomMode(), h, c.kind,
                                         ColumnPen::DepthText(b, values.elevation, values.angle)));
        col.Across(t);
        if (!hasBottom) break;
        col.Across(b);
        col.handle = WriteDxfDividedBox(out, lineLayer, col.handle, col.column.left, sheet.LevelToSheetY(t),
                                        col.column.left + 0.4, sheet.LevelToSheetY(b), 3);
        break;
      case 2: col.Text(t, b, -1, E(r, kSampleNumberColumn)); break;
      case 3: {
        // A sample too short for its text stands at its bottom.
        const double m = b - t < 0.1 * h ? b : (t + b + 0.1 * h) / 2;
        const double y = sheet.LevelToSheetY(m);
        const std::string& method = E(r, kSampleMethodColumn);
        // The method labels its sample's interval (a depth's line for a sample without its bottom).
        if (method.find_first_not_of(' ') != std::string::npos)
          NoteColumnLabel(sheet, col.handle, c.left, c.right, t, b, false);
        col.handle = DrawCentredText(out, textLayer, col.handle, col.column.left, y, col.column.right, y, h, 0.0, 0.6,
                                     0, method);
        // The circle rings a method's one-character mark; drawn over a
        // method's name it would hide it.
        if (!method.empty() && plat::CharLength(method, 0) >= method.size())
          out.Write(DxfCircle(lineLayer, col.handle++, (col.column.left + col.column.right) / 2, y + 0.5 * h, 0.7 * h));
        break;
      }
      case 4:
        p = std::max(p, t);
        end = col.Text(t, b, -1, E(r, kSampleTestColumn));
        if (flags & kSampleTopLeader) col.Boundary(t, p);
        if (flags & kSampleBottomLeader) col.Boundary(b, end);
        break;
      default:
        return handle;
    }
    p = std::max(b, end);
  }
  return col.handle;
}

}  // namespace dravix
