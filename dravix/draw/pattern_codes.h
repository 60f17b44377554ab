// The pattern drawers of the geology codes built on the shared cores, and the
// drawer that draws nothing. Each has the form of a pattern drawer
// (pattern_pen.h).
#pragma once

#include <string>

#include "dravix/draw/pattern_cores.h"
#include "dravix/draw/pattern_pen.h"

namespace dravix {

// Circles w/18 on diagonal chains from the top right corner.
EntityHandle DrawPattern1(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                          double y1, double x2, double y2, double fill);

// Codes 200, 300, 400, 1400, 3300, 3400, 3500, 3600, 3800, 4400, 4500: the
// circle cores with the code's parameter row.
template <int Code>
EntityHandle DrawCirclePattern(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                               double y1, double x2, double y2, double fill) {
  // Code is a template argument, so each code gets its own function in the pattern drawer form;
  // the parameter row is looked up on every call.
  const CirclePatternRow* row = FindCirclePatternRow(Code);
  // For a code with no row, nothing is drawn and the handle given is returned. With a row, the
  // shared circle core does all the drawing.
  return row ? DrawCirclePatternRow(out, layer, handle, x1, y1, x2, y2, fill, *row) : handle;
}

EntityHandle DrawPattern1100(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill);  // also 8100
EntityHandle DrawPattern2100(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill);
EntityHandle DrawPattern2200(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill);
EntityHandle DrawPattern4100(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill);
EntityHandle DrawPattern5000(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill);  // also 8300
EntityHandle DrawPattern5100(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill);
EntityHandle DrawPattern5200(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill);
EntityHandle DrawPattern5300(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill);
EntityHandle DrawPattern5400(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill);

// Code 9900: writes nothing.
EntityHandle DrawPatternNone(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill);

}  // namespace dravix
