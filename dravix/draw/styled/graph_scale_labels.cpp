// The scale numbers of the styled log's graph columns along the bottom line
// of the header band: the N-value graph by settings line 51, the two
// percentage graphs 0 to 100, and the logarithmic graph of title cells 71
// and 72.
#include <algorithm>
#include <string>
#include <vector>

#include "common/number_text.h"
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
// A label so moved, or standing beside its graph's edge from the start,
// reaches further into its graph: where it would stand on its other
// neighbour it is narrowed to the room left, or left out.
// startsGraph[i]: labels[i] is the first of its graph.
void SeparateNeighbours(std::vector<PlacedText>& labels, const std::vector<bool>& startsGraph) {
  enum Moved { kStays = 0, kEndsAtEdge = 1, kStartsAtEdge = 2 };  // flags
  std::vector<int> moved(labels.size(), kStays);
  // The labels at a graph's edges already stand beside them, inside.
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (startsGraph[i] && labels[i].alignH == 0) moved[i] |= kStartsAtEdge;
    if (labels[i].alignH == 2) moved[i] |= kEndsAtEdge;
  }
  for (std::size_t i = 1; i < labels.size(); ++i) {
    if (!startsGraph[i]) continue;
    PlacedText& a = labels[i - 1];
    PlacedText& b = labels[i];
    TextRoom room;
    room.Take(a.Box());
    if (room.Free(b.Box()) || b.x < a.x - kTextSpacing || (a.alignH == 2 && b.alignH == 0)) continue;
    a.alignH = 2;
    a.x -= kTextSpacing / 2;
    b.alignH = 0;
    b.x += kTextSpacing / 2;
    moved[i - 1] |= kEndsAtEdge;
    moved[i] |= kStartsAtEdge;
  }
  std::vector<PlacedText> kept;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    PlacedText l = labels[i];
    TextRoom other;
    double room = 1e9;
    if ((moved[i] & kEndsAtEdge) && !kept.empty()) {
      other.Take(kept.back().Box());
      room = std::min(room, l.Box().right - kept.back().Box().right - kTextSpacing - 1e-6);
    }
    if ((moved[i] & kStartsAtEdge) && i + 1 < labels.size()) {
      other.Take(labels[i + 1].Box());
      room = std::min(room, labels[i + 1].Box().left - l.Box().left - kTextSpacing - 1e-6);
    }
    if (!other.Free(l.Box())) {
      if (room <= 0) continue;
      l.FitWidth(room);
      if (!other.Free(l.Box())) continue;
    }
    kept.push_back(l);
  }
  labels = kept;
}

}  // namespace

DRAVIX_STYLED_DRAWER(DrawGraphScaleLabels) {
  const double y = state.headerRowLines[13] + 0.2;
  std::vector<PlacedText> labels;
  std::vector<bool> startsGraph;
  // A label centred on its line; the labels at a graph's edges stand inside
  // it beside the edge (its line is the column's edge, which would strike them).
  auto label = [&](double x, const std::string& text, bool first, bool last = false) {
    if (first) labels.push_back({x + kTextSpacing / 2, y, 1.2, 0.8, 0, 0, text});
    else if (last) labels.push_back({x - kTextSpacing / 2, y, 1.2, 0.8, 2, 0, text});
    else labels.push_back({x, y, 1.2, 0.8, 1, 0, text});
    startsGraph.push_back(first);
  };
  auto write = [&] {
    SeparateNeighbours(labels, startsGraph);
    for (const PlacedText& l : labels) out.Write(l.Entity(textLayer, handle++));
    labels.clear();
  };
  double left = 0.0, right = 0.0;
  if (StyledColumnEdges(state, FindStyleItem(tables, 3101), left, right)) {
    const NValueGraphScale scale = NValueGraphScaleOfSettings();
    const double unit = (right - left) / scale.maximum;
    for (int v = 0; v < scale.maximum; v += scale.step) label(left + v * unit, plat::Format("%2d", v), v == 0);
    label(right, plat::Format("%d", scale.maximum), false, true);
  }
  for (int code : {2301, 2302}) {
    if (!StyledColumnEdges(state, FindStyleItem(tables, code), left, right)) continue;
    const double unit = (right - left) * 0.01;
    for (int v = 0; v <= 100; v += 20) label(left + v * unit, plat::Format("%2d", v), v == 0, v == 100);
  }
  write();
  if (StyledColumnEdges(state, FindStyleItem(tables, 3501), left, right)) {
    const LogTables& t = tables;
    handle = DrawLogScaleLabels(out, handle, textLayer, left, right, y, y,
                                borlex::ReadCellNumber(t.Z[kTitleLogGraphLow]),
                                borlex::ReadCellNumber(t.Z[kTitleLogGraphHigh]), 1.2);
  }
  return handle;
}

}  // namespace dravix
