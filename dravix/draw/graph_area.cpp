/*
 * Maps graph values to sheet x, spaces the label rows of point labels, and writes single DXF
 * entities, each call returning the next free handle.
 */
#include "dravix/draw/graph_area.h"

#include <algorithm>
#include <cmath>

#include "dravix/draw/label_targets.h"

#include "common/strings.h"
#include "platform/text.h"

namespace dravix {

std::optional<GraphArea> MakeGraphArea(double x1, double x2, double fullScale, int reversed) {
  GraphArea a;
  a.reversed = reversed == 1;
  // The edges are swapped before the check. With x1 = 10, x2 = 50 and full scale 100, unit is 0.4.
  // Reversed, start is 50 and unit is -0.4, so At(25) is 40.
  a.start = a.reversed ? x2 : x1;
  a.end = a.reversed ? x1 : x2;
  if (fullScale == 0 || !std::isfinite(fullScale)) return std::nullopt;
  a.unit = (a.end - a.start) / fullScale;
  // A huge span over a tiny full scale can still overflow, so the result is checked as well.
  if (!std::isfinite(a.unit) || !std::isfinite(a.start) || !std::isfinite(a.end)) return std::nullopt;
  return a;
}

void NotePointLabelRows(std::vector<PointLabel> labels, double left, double right, double openHalf) {
  // Sorts by descending y; the stable sort keeps the input order of labels at equal y.
  std::stable_sort(labels.begin(), labels.end(), [](const PointLabel& a, const PointLabel& b) { return a.y > b.y; });
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const double y = labels[i].y;
    // Labels at y 30, 20 and 14 give the rows 25..35, 17..25 and 11..17. The top row mirrors its
    // lower half, and the bottom row its upper half.
    double above = i > 0 ? (labels[i - 1].y - y) / 2 : -1, below = i + 1 < labels.size() ? (y - labels[i + 1].y) / 2 : -1;
    if (above < 0) above = below < 0 ? openHalf : below;
    if (below < 0) below = above;
    NoteLabelTarget({labels[i].text, std::min(left, right), y - below, std::max(left, right), y + above, true});
  }
}

bool HoldsText(const std::string& text, const char* what) { return plat::FindText(text, what) != std::string::npos; }

EntityHandle PutLine(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1, double y1,
                     double x2, double y2) {
  out.Write(DxfLine(layer, handle, x1, y1, x2, y2));
  return handle + 1;
}

EntityHandle PutCircle(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x, double y,
                       double radius) {
  out.Write(DxfCircle(layer, handle, x, y, radius));
  return handle + 1;
}

EntityHandle PutText(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x, double y,
                     double height, const std::string& text, double widthFactor, int alignH, int alignV) {
  out.Write(DxfText(layer, handle, x, y, x, y, height, text, 0.0, widthFactor, alignH, alignV));
  return handle + 1;
}

}  // namespace dravix
