#include "dravix/draw/graph_area.h"

#include <cmath>

#include "common/strings.h"
#include "platform/text.h"

namespace dravix {

std::optional<GraphArea> MakeGraphArea(double x1, double x2, double fullScale, int reversed) {
  GraphArea a;
  a.reversed = reversed == 1;
  a.start = a.reversed ? x2 : x1;
  a.end = a.reversed ? x1 : x2;
  if (fullScale == 0 || !std::isfinite(fullScale)) return std::nullopt;
  a.unit = (a.end - a.start) / fullScale;
  if (!std::isfinite(a.unit) || !std::isfinite(a.start) || !std::isfinite(a.end)) return std::nullopt;
  return a;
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
