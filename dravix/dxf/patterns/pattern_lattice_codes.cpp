/*
 * Binds lattice codes to the shared cores. Single-core codes forward with a fixed start flag.
 * Combined codes draw a base core and then an overlay in the same box, passing the handle the
 * first returns into the second so that the second continues from the first's next handle.
 */
#include "dravix/dxf/patterns/pattern_codes.h"
#include "dravix/dxf/patterns/pattern_cores.h"

namespace dravix {

EntityHandle DrawPattern1100(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill) {
  // Start flag 1 means the top row holds three triangles, after which rows alternate with two.
  return DrawLinePatternCore1100(out, layer, handle, x1, y1, x2, y2, fill, 1);
}

EntityHandle DrawPattern2100(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill) {
  return DrawLinePatternCore2100(out, layer, handle, x1, y1, x2, y2, fill);
}

EntityHandle DrawPattern2200(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill) {
  // The overlay must take the handle returned here; passing the original one would restart its
  // numbering from the same handle as the crosses.
  handle = DrawLinePatternCore2100(out, layer, handle, x1, y1, x2, y2, fill);
  return DrawCircleOverlay(out, layer, handle, x1, y1, x2, y2, fill);
}

EntityHandle DrawPattern4100(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill) {
  return DrawLinePatternCore4100(out, layer, handle, x1, y1, x2, y2, fill);
}

EntityHandle DrawPattern5000(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill) {
  // Draws nested triangles beginning with a row of three.
  return DrawHatchPatternCore8300(out, layer, handle, x1, y1, x2, y2, fill, 1);
}

EntityHandle DrawPattern5100(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill) {
  handle = DrawLinePatternCore1100(out, layer, handle, x1, y1, x2, y2, fill, 1);
  return DrawCircleOverlay(out, layer, handle, x1, y1, x2, y2, fill);
}

EntityHandle DrawPattern5200(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill) {
  // Start flag 0 means the top row holds two triangles, at x1 + w/3 and x1 + 2w/3, so the arcs lie
  // over a lattice begun the other way from 5100.
  handle = DrawLinePatternCore1100(out, layer, handle, x1, y1, x2, y2, fill, 0);
  return DrawArcOverlay(out, layer, handle, x1, y1, x2, y2, fill);
}

EntityHandle DrawPattern5300(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill) {
  handle = DrawLinePatternCore1100(out, layer, handle, x1, y1, x2, y2, fill, 0);
  // The paired strokes always walk the lattice begun with three, whatever flag the triangles used.
  return DrawLinePatternCore4100(out, layer, handle, x1, y1, x2, y2, fill);
}

EntityHandle DrawPattern5400(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double fill) {
  handle = DrawHatchPatternCore8300(out, layer, handle, x1, y1, x2, y2, fill, 0);
  return DrawLinePatternCore4100(out, layer, handle, x1, y1, x2, y2, fill);
}

// Writes nothing and returns the handle unchanged, so the next drawer starts from the same handle.
EntityHandle DrawPatternNone(plat::fs::FileWriter&, const std::string&, EntityHandle handle, double, double, double,
                             double, double) {
  return handle;
}

}  // namespace dravix
