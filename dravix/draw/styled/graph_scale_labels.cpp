// The scale numbers of the styled log's graph columns along the bottom line
// of the header band: the N-value graph by settings line 51, the two
// percentage graphs 0 to 100, and the logarithmic graph of title cells 71
// and 72.
#include <string>
#include <vector>

#include "dravix/draw/styled/log_scale.h"
#include "dravix/draw/styled/style_items.h"
#include "dravix/draw/styled/styled_grid_kit.h"
#include "dravix/draw/styled/styled_log_drawers.h"
#include "dravix/draw/text_room.h"
#include "dravix/log_cells.h"
#include "platform/text.h"

namespace dravix {

namespace {

// Two graphs side by side put the last label of one and the first of the
// next at their common edge: those two stand apart, the first ending and the
// second starting just beside the edge; every other label keeps its place.
void SeparateNeighbours(std::vector<PlacedText>& labels) {
  for (std::size_t i = 1; i < labels.size(); ++i) {
    PlacedText& a = labels[i - 1];
    PlacedText& b = labels[i];
    TextRoom room;
    room.Take(a.Box());
    if (room.Free(b.Box()) || b.x < a.x - kTextSpacing) continue;
    a.alignH = 2;
    a.x -= kTextSpacing / 2;
    b.alignH = 0;
    b.x += kTextSpacing / 2;
  }
}

}  // namespace

DRAVIX_STYLED_DRAWER(DrawGraphScaleLabels) {
  const double y = state.headerRowLines[13] + 0.2;
  std::vector<PlacedText> labels;
  auto label = [&](double x, const std::string& text) { labels.push_back({x, y, 1.2, 0.8, 1, 0, text}); };
  auto write = [&] {
    SeparateNeighbours(labels);
    for (const PlacedText& l : labels) out.Write(l.Entity(textLayer, handle++));
    labels.clear();
  };
  double left = 0.0, right = 0.0;
  if (StyledColumnEdges(state, FindStyleItem(tables, 3101), left, right)) {
    const NValueGraphScale scale = NValueGraphScaleOfSettings();
    const double unit = (right - left) / scale.maximum;
    for (int v = 0; v < scale.maximum; v += scale.step) label(left + v * unit, plat::Format("%2d", v));
    label(right - 0.4, plat::Format("%d", scale.maximum));
  }
  for (int code : {2301, 2302}) {
    if (!StyledColumnEdges(state, FindStyleItem(tables, code), left, right)) continue;
    const double unit = (right - left) * 0.01;
    for (int v = 0; v <= 100; v += 20) label(left + v * unit, plat::Format("%2d", v));
  }
  write();
  if (StyledColumnEdges(state, FindStyleItem(tables, 3501), left, right)) {
    const LogTables& t = tables;
    handle = DrawLogScaleLabels(out, handle, textLayer, left, right, y, y, plat::ParseNumber(t.Z[kTitleLogGraphLow]),
                                plat::ParseNumber(t.Z[kTitleLogGraphHigh]), 1.2);
  }
  return handle;
}

}  // namespace dravix
