// The geology name column of the styled log, the fault-zone depths in the
// depth and elevation columns beside the geology column, and the slip
// surfaces of a column of their own.
#include <algorithm>
#include <string>

#include "common/number_text.h"
#include "common/strings.h"
#include "dravix/draw/geology_column.h"
#include "dravix/draw/styled/column_text.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/styled/style_column.h"
#include "dravix/draw/styled/style_items.h"
#include "dravix/draw/styled/styled_log_drawers.h"
#include "dravix/draw/strips/strip_drawers.h"
#include "dravix/log_cells.h"
#include "dravix/numeric_cell.h"
#include "dravix/program_state.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr int kNameFlagLeader = 2;
constexpr int kNameFlagName = 128;
constexpr int kNameFlagSecondName = 256;
constexpr int kSymbolJoinLine = 50;  // how column 8 joins the name
constexpr int kFaultZoneRows = 20;

// The text a layer row shows: its name, its second name between the joining
// texts, and column 8 joined as setting line 50 says.
std::string LayerNameText(const TextTable& a, int i, int flags) {
  std::string text;
  if (flags & kNameFlagName) text = a(i, 2);
  if ((flags & kNameFlagSecondName) && !a(i, 3).empty()) text += a(i, 10) + a(i, 3) + a(i, 11);
  if ((flags & kNameFlagName) && !a(i, 8).empty()) {
    const int join = Settings().ints[kSymbolJoinLine];
    if (join == 1) text += " (" + a(i, 8) + ")";
    else if (join == 2) text += " " + a(i, 8);
  }
  return text;
}

// The name flags a layer row is drawn by. The alternation split sets the
// second-name bit on every alternation, whatever the log asked: of a layer
// whose name is not drawn, half an alternation (「・泥岩互層」 of 砂岩・泥岩互層)
// would name another soil, so it is not drawn alone.
int DrawnNameFlags(const TextTable& a, int i, int flags) {
  if (!(flags & kNameFlagName) && plat::FindText(a(i, kGeologyJoinAfterColumn), "互層") != std::string::npos)
    flags &= ~kNameFlagSecondName;
  return flags;
}

}  // namespace

DRAVIX_STYLED_DRAWER(DrawGeologyNames) {
  const int row = rowOrCode;
  if (!IsDrawnStyleRow(state, row)) return handle;
  const StyleColumn c = StyleColumnOfRow(tables, state, row);
  const TextTable& a = tables.A;
  double upper = 0.0;
  for (int i = 1; i <= borlex::kGeologyRows && StartsNumeric(a(i, kGeologyDepthColumn)); ++i) {
    const double depth = borlex::ReadCellNumber(a(i, kGeologyDepthColumn));
    const int flags = DrawnNameFlags(a, i, borlex::ReadCellInteger(a(i, kGeologyFlagsColumn)));
    // A row of a colour or class finer than the layers is a slice of the
    // layer below it: the layer's name stands within the whole layer, from
    // the boundary above its first slice, not in its last slice alone.
    if (IsLayerSlice(a, i) && !(flags & (kNameFlagLeader | kNameFlagName | kNameFlagSecondName))) continue;
    // A layer without text still keeps a name pushed past it above the next.
    double next = upper > depth ? upper : depth;
    if (flags & (kNameFlagName | kNameFlagSecondName)) {
      double outDepth = depth;
      handle = DrawColumnText(outDepth, out, sheet, row, handle, textLayer, lineLayer, height, c.left, c.right,
                              c.anchor, upper, depth, c.code, c.kind, -1, LayerNameText(a, i, flags));
      next = outDepth > depth ? outDepth : depth;
    }
    if (flags & kNameFlagLeader)
      handle = DrawBoundaryLeader(out, handle, lineLayer, c.left, c.right, sheet.LevelToSheetY(depth),
                                  sheet.LevelToSheetY(next), sheet.LevelToSheetY(depth), kBoundarySlant);
    upper = next;
  }
  return handle;
}

DRAVIX_STYLED_DRAWER(DrawFaultZoneDepths) {
  if (!IsDrawnStyleRow(state, rowOrCode)) return handle;
  const bool hasDepth = IsDrawnStyleRow(state, values.row1003);
  const bool hasLevel = IsDrawnStyleRow(state, values.row1002);
  const StyleColumn depthColumn = StyleColumnOfRow(tables, state, values.row1003);
  const StyleColumn levelColumn = StyleColumnOfRow(tables, state, values.row1002);
  auto line = [&](const StyleColumn& c, double depth) {
    const double y = sheet.LevelToSheetY(depth);
    out.Write(DxfLine(lineLayer, handle++, c.left, y, c.right, y));
  };
  auto text = [&](const StyleColumn& c, double depth, const std::string& s) {
    double unused = 0.0;
    handle = DrawColumnText(unused, out, sheet, rowOrCode, handle, textLayer, lineLayer, height, c.left, c.right,
                            c.anchor, depth, depth, c.code, c.kind, 0, s);
  };
  const TextTable& v = tables.V;
  for (int i = 1; i <= kFaultZoneRows && StartsNumeric(v(i, kFaultTopColumn)); ++i) {
    const double top = borlex::ReadCellNumber(v(i, kFaultTopColumn));
    const double bottom =
        StartsNumeric(v(i, kFaultBottomColumn)) ? borlex::ReadCellNumber(v(i, kFaultBottomColumn)) : top;
    const int flags = borlex::ReadCellInteger(v(i, 4));
    const struct {
      double depth;
      int lineBit, textBit;
    } ends[] = {{top, 1, 2}, {bottom, 4, 8}};
    for (const auto& end : ends) {
      if (flags & end.lineBit) {
        if (hasDepth) line(depthColumn, end.depth);
        if (hasLevel) line(levelColumn, end.depth);
      }
      if (!(flags & end.textBit)) continue;
      std::string s;
      if (hasDepth) {
        FormatLevel(s, end.depth, values.elevation, values.angle, 0, "%5.2f");
        text(depthColumn, end.depth, s);
      }
      if (hasLevel && FormatLevel(s, end.depth, values.elevation, values.angle, 1, "%7.2f") == 1)
        text(levelColumn, end.depth, s);
    }
  }
  return handle;
}

// Each zone of the fault and slip-surface table closed by lines at its two
// depths, with its figure, and its text (column 3) between them or, where
// the zone is thinner than the text, hanging from its top.
DRAVIX_STYLED_DRAWER(DrawSlipSurfaceColumn) {
  ColumnPen col(out, tables, sheet, state, rowOrCode, handle, textLayer, lineLayer, height);
  if (!col.Present()) return handle;
  col.handle = DrawFaultZoneMarks(out, tables, sheet, lineLayer, col.handle, col.column.left, col.column.right);
  const TextTable& v = tables.V;
  double end = 0.0;
  for (int i = 1; i <= kFaultZoneRows && StartsNumeric(v(i, kFaultTopColumn)); ++i) {
    const double top = std::max(borlex::ReadCellNumber(v(i, kFaultTopColumn)), end);
    const double bottom =
        StartsNumeric(v(i, kFaultBottomColumn)) ? borlex::ReadCellNumber(v(i, kFaultBottomColumn)) : top;
    if (v(i, kFaultNatureColumn).empty()) continue;
    end = col.Text(top, std::max(top, bottom), -1, v(i, kFaultNatureColumn));
  }
  return col.handle;
}

}  // namespace dravix
