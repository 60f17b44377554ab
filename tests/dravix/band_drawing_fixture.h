// One layer's band of the geology column drawn into memory, as the log
// drawings draw it: a layer named so, read from an editor log with the
// pattern update on through the shipped name masters; one pattern code
// alone on a band of the same width; and the box a written entity covers.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/fs.h"
#include "tests/dravix/dravix_fixture.h"
#include "tests/dravix/dxf/patterns/pattern_test_kit.h"

// The box an entity covers: the ends of a line, a circle's box, the points of
// an arc's sweep, an ellipse's box by its major axis.
struct EntityBox {
  double left = 1e300, bottom = 1e300, right = -1e300, top = -1e300;
  void Add(double x, double y) {
    left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, y), top = std::max(top, y);
  }
};
inline EntityBox Covered(const WrittenEntity& e) {
  EntityBox b;
  const double x = e.Get("10"), y = e.Get("20");
  if (e.type == "LINE") {
    b.Add(x, y);
    b.Add(e.Get("11"), e.Get("21"));
  } else if (e.type == "CIRCLE") {
    const double r = e.Get("40");
    b.Add(x - r, y - r);
    b.Add(x + r, y + r);
  } else if (e.type == "ARC") {
    const double r = e.Get("40"), from = e.Get("50");
    double sweep = e.Get("51") - from;
    while (sweep < 0) sweep += 360;
    for (int step = 0; step <= 360; ++step) {  // the sweep in 361 points, both ends included
      const double t = (from + sweep * step / 360) * 3.14159265358979323846 / 180;
      b.Add(x + r * std::cos(t), y + r * std::sin(t));
    }
  } else if (e.type == "ELLIPSE") {
    const double m = std::hypot(e.Get("11"), e.Get("21"));
    b.Add(x - m, y - m);
    b.Add(x + m, y + m);
  }
  return b;
}


class BandDrawingTest : public DravixTest {
 protected:
  static constexpr double kBandWidth = 10;    // sheet millimetres
  static constexpr double kBandDepth = 10;    // metres: 100 mm at 1:100
  static constexpr double kBandHeight = 100;  // sheet millimetres

  // The shipped master into the data folder, read as the geology-name tables
  // (flag 0 the DXF pattern map, 1 the geology-name master); no message.
  void Load(const std::string& master, int flag);
  // One layer named so, depth metres deep, read into the log tables as row 1
  // with the pattern update on or off; its pattern code.
  long ReadLayer(const std::string& name, double depth = kBandDepth, int patternUpdate = 1);
  // The band of one layer named so, width millimetres wide and depth metres
  // deep; the layer's pattern code in *code.
  std::vector<WrittenEntity> Band(const std::string& name, long* code = nullptr, double width = kBandWidth,
                                  double depth = kBandDepth);
  // One pattern code alone through the symbol dispatch, filling a band
  // kBandWidth wide and height millimetres high (a layer depth / 10 metres
  // deep draws the same box).
  std::vector<WrittenEntity> Pattern(long code, double height = kBandHeight);
  // The entities draw writes.
  std::vector<WrittenEntity> Drawn(const std::function<void(plat::fs::FileWriter&)>& draw);
};
