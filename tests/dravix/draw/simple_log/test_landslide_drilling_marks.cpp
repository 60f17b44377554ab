// The landslide chart's marks of the drilling records: on each reading's day
// a bar at 1.0 mm into the reading's strip, from the top down to the deepest
// drilling record of that day, with a foot 1 mm wide; coordinates worked out
// by hand on the fixture's sheet (1:100, depth 0 at y = 100).
#include <cmath>
#include <string>
#include <vector>

#include "dravix/draw/simple_log/simple_log.h"
#include "tests/dravix/draw/column_drawer_fixture.h"
#include "tests/dravix/draw/dxf_entities.h"

using namespace dravix;

class LandslideDrillingMarksTest : public ColumnDrawerTest {
 protected:
  void SetUp() override {
    ColumnDrawerTest::SetUp();
    ConversionSettings& s = Settings();
    for (int line = 21; line <= 26; ++line) s.texts[static_cast<std::size_t>(line)] = plat::Format("L%d", line);
    s.reals[1] = 8.0;  // log column 8 mm wide after a 1 mm gap: 1..9
    s.reals[6] = 1.0;
    Tables().ActiveItemTable(0, 1) = "柱状図";
    Tables().ActiveItemTable(0, 2) = "水位変動";  // the chart after its 4 mm gap: x0 = 13
    Tables().SectionHeader[8] = "8.00";
    // Three readings (strips from 13.0, 20.5 and 28.0), levels close enough
    // that the chart steps run straight from mark to mark.
    const char* readings[][2] = {{"1.20", "4/10"}, {"1.30", "2003/04/11"}, {"1.40", "4/12"}};
    for (int r = 1; r <= 3; ++r) Tables().w(r, 1) = readings[r - 1][0], Tables().w(r, 2) = readings[r - 1][1];
  }
  std::vector<DrawnEntity> Landslide() {
    return ReadDrawnEntities(
        Drawn([](plat::fs::FileWriter& out, EntityHandle h) {
          return DrawLandslideLog(out, Tables(), kSheet, 0.0, h);
        }));
  }
  static int Lines(const std::vector<DrawnEntity>& all, double x1, double y1, double x2, double y2) {
    int n = 0;
    for (const auto& e : all)
      n += e.type == "LINE" && e.layer == "L25" && std::fabs(e.x - x1) < 1e-6 && std::fabs(e.y - y1) < 1e-6 &&
           std::fabs(e.x2 - x2) < 1e-6 && std::fabs(e.y2 - y2) < 1e-6;
    return n;
  }
};

TEST_F(LandslideDrillingMarksTest, EachReadingsDayShowsTheDeepestDrillingOfThatDay) {
  const auto without = Landslide();
  const char* drilling[][2] = {
      {"1.00", "4/10"}, {"3.50", "4/10"}, {"2.00", "04/10"},  // 4/10: deepest 3.50
      {"5.00", "4/11"},                                      // the reading's year form matches by month and day
      {"7.00", "5/11"},                                      // another month: no reading
      {"", "4/12"},                                          // not a record: the table ends here
      {"9.00", "4/12"},                                      // beyond the end: not counted
  };
  for (int r = 1; r <= 7; ++r) Tables().J(r, 1) = drilling[r - 1][0], Tables().J(r, 2) = drilling[r - 1][1];
  ASSERT_EQ(CountFilledRowsJ(Tables(), 1), 5);
  const auto with = Landslide();

  // Reading 1, strip 13.0: bar at 14.0 from y 100 to (10 - 3.5) x 10 = 65.
  EXPECT_EQ(Lines(with, 14.0, 100.0, 14.0, 65.0), 1);
  EXPECT_EQ(Lines(with, 13.5, 65.0, 14.5, 65.0), 1);
  // Reading 2, strip 20.5: bar at 21.5 down to 5.00 m, y 50.
  EXPECT_EQ(Lines(with, 21.5, 100.0, 21.5, 50.0), 1);
  EXPECT_EQ(Lines(with, 21.0, 50.0, 22.0, 50.0), 1);
  // Reading 3 (4/12) has no counted record; nothing else is added.
  EXPECT_EQ(CountEntities(with, "LINE", "L25"), CountEntities(without, "LINE", "L25") + 4);
  EXPECT_EQ(with.size(), without.size() + 4);
  for (const auto& e : without) EXPECT_FALSE(e.type == "LINE" && std::fabs(e.x - 14.0) < 1e-6);
}

// Readings without a day, and drilling records without one, never match.
// An empty date is written as nothing, never "00/00" (its strip's dashed
// line then starts higher, so the entities are not counted against a drawing
// with dates).
TEST_F(LandslideDrillingMarksTest, NoDayNoMark) {
  Tables().w(1, 2) = "";
  Tables().w(2, 2) = "";
  Tables().w(3, 2) = "";
  Tables().J(1, 1) = "2.00";
  Tables().J(2, 1) = "3.00", Tables().J(2, 2) = "x";
  for (const auto& e : Landslide()) {
    for (double bar : {14.0, 21.5, 29.0})
      EXPECT_FALSE(e.type == "LINE" && std::fabs(e.x - bar) < 1e-6 && std::fabs(e.x2 - bar) < 1e-6) << bar;
    EXPECT_EQ(e.text.find("00/00"), std::string::npos) << e.text;
  }
}
