/*
 * Reads the styled log's column edges and two graph-grid settings. Edge numbers are clamped both
 * to the edges present and to kStyleRowsLooked, so style row r spans edges r - 1 and r only when
 * both exist.
 */
#include "dravix/draw/styled_grid_kit.h"

#include "dravix/draw/style_items.h"
#include "dravix/program_state.h"

namespace dravix {

int StyledLastEdgeNumber() {
  const int n = TheStyledLog().edgeCount - 1;
  if (n < 0) return 0;
  return n > kStyleRowsLooked ? kStyleRowsLooked : n;
}

bool StyledColumnEdges(int row, double& left, double& right) {
  if (row < 1 || row > kStyleRowsLooked || row > StyledLastEdgeNumber()) return false;
  const auto& e = TheStyledLog().edges;
  left = e[static_cast<std::size_t>(row - 1)];
  right = e[static_cast<std::size_t>(row)];
  return true;
}

double StyledLastEdge() { return TheStyledLog().edges[static_cast<std::size_t>(StyledLastEdgeNumber())]; }

NValueGraphScale NValueGraphScaleOfSettings() {
  // Any value other than 1 or 2 falls back to the 50/10 scale.
  switch (Settings().ints[51]) {
    case 1: return {60, 10};
    case 2: return {100, 20};
    default: return {50, 10};
  }
}

EntityHandle WriteGraphGridLine(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                                double y1, double x2, double y2) {
  // A setting of 1 writes the grid line dotted, and each line uses one handle.
  out.Write(Settings().ints[60] == 1 ? DxfDotLine(layer, handle, x1, y1, x2, y2)
                                     : DxfLine(layer, handle, x1, y1, x2, y2));
  return handle + 1;
}

}  // namespace dravix
