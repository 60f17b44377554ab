// One layer's band of the geology column drawn into memory, as the log
// drawings draw it: a layer named so, read from an editor log with the
// pattern update on through the shipped name masters; and one pattern code
// alone on a band of the same width.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/fs.h"
#include "tests/dravix/dravix_fixture.h"
#include "tests/dravix/dxf/patterns/pattern_test_kit.h"

class BandDrawingTest : public DravixTest {
 protected:
  static constexpr double kBandWidth = 10;    // sheet millimetres
  static constexpr double kBandDepth = 10;    // metres: 100 mm at 1:100
  static constexpr double kBandHeight = 100;  // sheet millimetres

  // The shipped master into the data folder, read as the geology-name tables
  // (flag 0 the DXF pattern map, 1 the geology-name master); no message.
  void Load(const std::string& master, int flag);
  // One layer named so, depth metres deep, read into the log tables as row 1;
  // its pattern code.
  long ReadLayer(const std::string& name, double depth = kBandDepth);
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
