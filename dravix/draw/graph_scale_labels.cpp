// The scale numbers of the styled log's graph columns along the bottom line
// of the header band: the N-value graph by settings line 51, the two
// percentage graphs 0 to 100, and the logarithmic graph of title cells 71
// and 72.
#include <string>

#include "dravix/draw/log_scale.h"
#include "dravix/draw/style_items.h"
#include "dravix/draw/styled_grid_kit.h"
#include "dravix/draw/styled_log_drawers.h"
#include "dravix/program_state.h"
#include "platform/text.h"

namespace dravix {

DRAVIX_STYLED_DRAWER(DrawGraphScaleLabels) {
  const double y = TheStyledLog().headerRowLines[13] + 0.2;
  auto label = [&](double x, const std::string& text) {
    out.Write(DxfText(textLayer, handle++, x, y, x, y, 1.2, text, 0.0, 0.8, 1, 0));
  };
  double left = 0.0, right = 0.0;
  if (StyledColumnEdges(FindStyleItem(3101), left, right)) {
    const NValueGraphScale scale = NValueGraphScaleOfSettings();
    const double unit = (right - left) / scale.maximum;
    for (int v = 0; v < scale.maximum; v += scale.step) label(left + v * unit, plat::Format("%2d", v));
    label(right - 0.4, plat::Format("%d", scale.maximum));
  }
  for (int code : {2301, 2302}) {
    if (!StyledColumnEdges(FindStyleItem(code), left, right)) continue;
    const double unit = (right - left) * 0.01;
    for (int v = 0; v <= 100; v += 20) label(left + v * unit, plat::Format("%2d", v));
  }
  if (StyledColumnEdges(FindStyleItem(3501), left, right)) {
    const LogTables& t = Tables();
    handle = DrawLogScaleLabels(out, handle, textLayer, left, right, y, y, plat::ParseNumber(t.Z[71]),
                                plat::ParseNumber(t.Z[72]), 1.2);
  }
  return handle;
}

}  // namespace dravix
