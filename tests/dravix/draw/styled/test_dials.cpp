/*
 * Checks the dial cells (hole angle, azimuth and quarter angle), the arrow they draw and the
 * degree-to-radian fold they rely on. Dial runs one cell on a fixed box and reads its entities
 * back. Shaft then takes the arrow's shaft from the five LINE entities of a dial with an arrow.
 * Cases compare the shaft's direction and length, the value text and the number of TEXT labels.
 */
#include <cmath>
#include <string>
#include <vector>

#include "dravix/draw/styled/dials.h"
#include "tests/dravix/draw/column_drawer_fixture.h"
#include "tests/dravix/draw/styled_drawer_fixture.h"
#include "tests/dravix/draw/dxf_entities.h"

using namespace dravix;

class DialTest : public ColumnDrawerTest {
 protected:
  using Cell = EntityHandle (*)(plat::fs::FileWriter&, const SheetTransform&, EntityHandle, const std::string&,
                                const std::string&, double, double, double, double, const std::string&);
  // Every case uses the same box numbers, so expected geometry is fixed; the shaft length 1.16 *
  // 0.26 * 20.0 = 6.032 checked below follows from the 20.0 here.
  std::vector<DrawnEntity> Dial(Cell cell, const std::string& value) {
    return ReadDrawnEntities(Drawn([&](plat::fs::FileWriter& out, EntityHandle h) {
      return cell(out, ColumnTestSheet(), h, "T", "L", 20.0, 60.0, 40.0, 40.0, value);
    }));
  }
  // The shaft of the arrow a dial wrote: its direction (unit vector) and
  // length; false when the dial has no arrow (fewer than three lines after
  // its two dial lines).
  static bool Shaft(const std::vector<DrawnEntity>& all, double& dx, double& dy, double& length) {
    std::vector<const DrawnEntity*> lines;
    for (const auto& e : all)
      if (e.type == "LINE") lines.push_back(&e);
    // Exactly five lines means the two dial lines plus DrawArrow's three; any other count is read
    // as no arrow.
    if (lines.size() != 5) return false;
    // DrawArrow writes the shaft first (all[0] in ArrowShaftAndTwoFixedBarbs), so the shaft is the
    // third line overall.
    const DrawnEntity& s = *lines[2];
    length = std::hypot(s.x2 - s.x, s.y2 - s.y);
    // Dividing by the length gives a unit vector; a shaft from (30, 50) to (30, 43.968) gives (0,
    // -1).
    dx = (s.x2 - s.x) / length;
    dy = (s.y2 - s.y) / length;
    return true;
  }
};

// Angles fold into one turn before converting with pi as 3.14159: -90 becomes 270, giving 270 *
// 3.14159 / 180 = 4.712385, and 450 becomes 90, giving 1.570795.
TEST(DegreesToRadians, FoldsIntoOneTurnWithTheFivePlacePi) {
  const struct {
    double degrees, radians;
  } cases[] = {{0, 0}, {90, 1.570795}, {-90, 4.712385}, {360, 0}, {450, 1.570795}, {180, 3.14159}};
  // A tolerance of 1e-12 separates the five-place pi from the full one, which would differ by
  // about 1.3e-6 at 90 degrees.
  for (const auto& c : cases) EXPECT_NEAR(DegreesToRadians(c.degrees), c.radians, 1e-12) << c.degrees;
}

TEST_F(DialTest, ArrowShaftAndTwoFixedBarbs) {
  EntityHandle next = 0;
  const auto all = ReadDrawnEntities(Drawn(
      [](plat::fs::FileWriter& out, EntityHandle h) { return DrawArrow(out, h, "T", "L", 10.0, 20.0, 0.0, 5.0); },
      &next));
  // Handles start at 1000 and advance by one for each entity, so three entities leave 1003.
  EXPECT_EQ(next, 1003);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].layer, "L");
  // The shaft runs 1.16 times the last argument: 10 + 1.16 * 5.0 = 15.8 along angle 0.
  EXPECT_NEAR(all[0].x2, 15.8, 1e-6);
  EXPECT_NEAR(all[0].y2, 20.0, 1e-6);
  for (int i = 1; i < 3; ++i) {
    EXPECT_NEAR(std::hypot(all[i].x2 - all[i].x, all[i].y2 - all[i].y), 2.0, 1e-5);
    // Each barb leaves the tip at 162 degrees from the shaft, so it ends 2.0 * cos(18 degrees)
    // back from x 15.8.
    EXPECT_NEAR(all[i].x2, 15.8 - 2.0 * std::cos(0.1 * 3.14159), 1e-5);
  }
  EXPECT_GT(all[1].y2, 20.0);  // +162 degrees: up and back
  EXPECT_LT(all[2].y2, 20.0);
}

TEST_F(DialTest, ArrowsPointAtTheValue) {
  const struct {
    const char* what;
    Cell cell;
    const char* value;
    bool arrow;
    double dx, dy;
    const char* valueText;
  } cases[] = {
      {"hole 90 right", DrawHoleAngleCell, "90", true, 1, 0, "90ﾟ"},
      {"hole 0 down", DrawHoleAngleCell, "0", true, 0, -1, "0ﾟ"},
      {"hole 180 up", DrawHoleAngleCell, "180", true, 0, 1, "180ﾟ"},
      {"hole -5 nothing", DrawHoleAngleCell, "-5", false, 0, 0, nullptr},
      {"hole empty", DrawHoleAngleCell, "", false, 0, 0, nullptr},
      {"azimuth 0 up", DrawAzimuthCell, "0", true, 0, 1, "0ﾟ"},
      {"azimuth 90 right", DrawAzimuthCell, "90", true, 1, 0, "90ﾟ"},
      {"azimuth 270 left", DrawAzimuthCell, "270", true, -1, 0, "270ﾟ"},
      {"azimuth 400 text only", DrawAzimuthCell, "400", false, 0, 0, "400ﾟ"},
      {"azimuth -5 text only", DrawAzimuthCell, "-5", false, 0, 0, "-5ﾟ"},
      {"third 90 down", DrawQuarterAngleCell, "90", true, 0, -1, "90ﾟ"},
      {"third 0 right", DrawQuarterAngleCell, "0", true, 1, 0, "0ﾟ"},
      {"third 95.5 text only", DrawQuarterAngleCell, "95.5", false, 0, 0, "95.ﾟ"},
      // A text the number rule does not read: as typed, no arrow from its
      // first digits.
      {"hole 12x text only", DrawHoleAngleCell, "12x", false, 0, 0, "12xﾟ"},
      {"azimuth 90x text only", DrawAzimuthCell, "90x", false, 0, 0, "90xﾟ"},
      {"third 1O text only", DrawQuarterAngleCell, "1O", false, 0, 0, "1Oﾟ"},
      {"third -- text only", DrawQuarterAngleCell, "--", false, 0, 0, "--ﾟ"},
  };
  for (const auto& c : cases) {
    const auto all = Dial(c.cell, c.value);
    double dx = 0, dy = 0, length = 0;
    // ASSERT stops at the first case whose arrow presence is wrong, so later checks never read a
    // missing shaft.
    ASSERT_EQ(Shaft(all, dx, dy, length), c.arrow) << c.what;
    if (c.arrow) {
      EXPECT_NEAR(dx, c.dx, 1e-4) << c.what;
      EXPECT_NEAR(dy, c.dy, 1e-4) << c.what;
      EXPECT_NEAR(length, 1.16 * 0.26 * 20.0, 1e-5) << c.what;
    }
    // A null valueText means no value text is drawn, so it adds none to the TEXT count either.
    if (c.valueText) {
      EXPECT_NE(FindDrawnText(all, c.valueText), nullptr) << c.what;
    }
    const int texts = CountEntities(all, "TEXT", "T");
    // The azimuth dial writes eight fixed labels and the other two write five; a drawn value text
    // adds one more.
    EXPECT_EQ(texts, (c.cell == DrawAzimuthCell ? 8 : 5) + (c.valueText ? 1 : 0)) << c.what;
  }
}

TEST_F(DialTest, HoleAngleLabelsExactlyAsShown) {
  const auto all = Dial(DrawHoleAngleCell, "");
  ASSERT_EQ(all.size(), 8u);
  const char* texts[] = {"180ﾟ", "上", "下", "0ﾟ", "90ﾟ"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(all[i].text, texts[i]);
  EXPECT_EQ(all[7].type, "ARC");
  // "下" spans from yc - R/2 to yc.
  EXPECT_NEAR(all[2].y, 50.0 - 2.6, 1e-9);
  EXPECT_NEAR(all[2].y2, 50.0, 1e-9);
  // Among the azimuth dial's eight labels, "0ﾟ" is the seventh entity.
  EXPECT_EQ(Dial(DrawAzimuthCell, "")[6].text, "0ﾟ");
}

TEST_F(DialTest, ValueTextNeverCutsACharacter) {
  // As with "95.5" shown as "95.", the value text is cut short, but "12あ" drops "あ" entirely
  // rather than keep half of it.
  EXPECT_NE(FindDrawnText(Dial(DrawAzimuthCell, "1あい"), "1あﾟ"), nullptr);
  EXPECT_NE(FindDrawnText(Dial(DrawAzimuthCell, "12あ"), "12ﾟ"), nullptr);
}
