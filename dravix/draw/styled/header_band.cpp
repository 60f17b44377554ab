// The ruling of the styled log's header band: its frame, the separators
// between the columns, the rules under the group headings (under every
// column the heading spans), and the fixed sub-divisions of the blow counts
// per 100 mm.
#include <string>

#include "common/number_text.h"
#include "common/strings.h"
#include "dravix/draw/styled/style_items.h"
#include "dravix/draw/styled/styled_grid_kit.h"
#include "dravix/draw/styled/styled_log_drawers.h"
#include "dravix/log_cells.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr int kGroupCodes[] = {3100, 3200, 3300, 3400, 3500, 3600, 3700, 3800};

bool IsGroupCode(int code) {
  for (int g : kGroupCodes)
    if (code == g) return true;
  return false;
}

int GroupOf(int code) { return borlex::FloorToStep(code, 100); }

bool IsGroupMember(int code) { return code != GroupOf(code) && IsGroupCode(GroupOf(code)); }

}  // namespace

DRAVIX_STYLED_DRAWER(DrawHeaderBandLines) {
  const StyledLogState& s = state;
  const auto& y = s.headerRowLines;
  const auto& edge = s.edges;
  const int n = StyledLastEdgeNumber(state);
  auto line = [&](double x1, double y1, double x2, double y2) {
    out.Write(DxfLine(lineLayer, handle++, x1, y1, x2, y2));
  };
  line(edge[0], y[1], edge[0], y[13]);
  line(edge[n], y[1], edge[n], y[13]);
  line(edge[0], y[1], edge[n], y[1]);
  line(edge[0], y[13], edge[n], y[13]);

  const TextTable& style = tables.StyleItemTable;
  int groupEnd = 0;
  int openGroup = 0;  // the group whose heading spans the columns up to groupEnd
  for (int k = 1; k <= n; ++k) {
    double top = y[1];
    const int code = StyleCellInteger(style(k, kStyleCodeColumn));
    if (IsGroupCode(code)) {
      const int span = StyleCellInteger(style(k, kStyleSpanColumn));
      // A span past every edge ends no column; kept there so k + span
      // cannot overflow.
      groupEnd = span > kStyleEdges ? kStyleEdges : k + span;
      openGroup = code;
    }
    // A column under a group heading is ruled as the group's member, whatever
    // its own code: the heading's text runs across it, so no slanting line
    // may strike it through.
    int group = 0;
    if (IsGroupMember(code)) group = GroupOf(code);
    else if (!IsGroupCode(code) && groupEnd >= k) group = openGroup;
    if (group != 0) {
      top = group == 3500 ? y[5] : y[3];
      line(edge[k - 1], top, edge[k], top);
    }
    if (code == 3402) top = y[13];
    if (k < n) line(edge[k], y[13], edge[k], top);
    if (k == groupEnd && k < n) {
      line(edge[k], y[1], edge[k], top);
      groupEnd = 0;
      openGroup = 0;
    }
  }

  double left = 0.0, right = 0.0;
  if (const int r = FindStyleItem(tables, 3501); StyledColumnEdges(state, r, left, right))
    line(left, y[3], edge[r + 1 <= n ? r + 1 : n], y[3]);
  if (StyledColumnEdges(state, FindStyleItem(tables, 3104), left, right)) {
    const double q = (right - left) / 4;
    line(left, y[6], left + 3 * q, y[6]);
    for (int k = 1; k <= 3; ++k) line(left + k * q, y[6], left + k * q, y[13]);
  }
  return handle;
}

}  // namespace dravix
