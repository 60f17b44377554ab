// The tracer logging columns of the styled log: judgement marks over their
// intervals and the curves on a logarithmic scale (sheet: depth d at
// y = 100 - 10 d; row 1 from x 5, 30 wide).
#include <cmath>
#include <string>

#include "dravix/draw/styled_columns/styled_tracer.h"
#include "tests/dravix/draw/styled_drawer_fixture.h"

using namespace dravix;

class StyledTracerTest : public StyledColumnTest {
 protected:
  void SetUp() override {
    StyledColumnTest::SetUp();
    Style(1, "30");
  }
  void Judgement(int r, const char* top, const char* bottom, const char* text) {
    Tables().R(r, 1) = top;
    Tables().R(r, 2) = bottom;
    Tables().R(r, 3) = text;
  }
  void Reading(int r, const char* depth, const char* marker, const char* values) {
    Tables().r(r, 1) = depth;
    Tables().r(r, 2) = marker;
    Tables().r(r, 3) = values;
  }
  void Scale(const char* lo, const char* hi) {
    Tables().Z[71] = lo;
    Tables().Z[72] = hi;
  }
};

TEST_F(StyledTracerTest, JudgementKindFromTheFirstEightBytes) {
  const struct {
    const char* text;
    int kind;
  } cases[] = {{"↓上向き", 3}, {"上向き", 2}, {"下向き", 3}, {"流動", 1}, {"非", 4}, {"■", 4},
               {"その他", 9}, {"→", 1},      {"↑", 2},      {"", 0},      {"abcdefgh→", 0},
               {"abcdefg→", 0},  // the arrow straddles byte 8
               {"abcdef→", 1},   {"ありません", 0}};
  for (const auto& c : cases) EXPECT_EQ(TracerJudgementKind(c.text), c.kind) << c.text;
}

TEST_F(StyledTracerTest, JudgementDrawingsByKind) {
  Style(1, "8", "5");
  const struct {
    const char* text;
    std::vector<std::string> texts;
    int lines;
  } cases[] = {{"↓上", {"↓"}, 4},  // the arrow, a line at the top and the bottom's leader
               {"■", {}, 4 + 15},   // a box of 2 x 8 strips
               {"そ", {}, 2},
               {"xxxxxxxx↑", {}, 0}};
  for (const auto& c : cases) {
    Judgement(1, "1.00", "2.00", c.text);
    const auto all = Entities(DrawStyledTracerJudgementColumn, 1, 0, 1.8);
    EXPECT_EQ(Texts(all), c.texts) << c.text;
    EXPECT_EQ(CountEntities(all, "LINE", "L"), c.lines) << c.text;
  }
}

TEST_F(StyledTracerTest, AWidthBeyondAnySheetBoxesInAtMostTwoThousandStrips) {
  Style(1, "99999999999", "5");
  Judgement(1, "1.00", "2.00", "■");
  EXPECT_EQ(CountEntities(Entities(DrawStyledTracerJudgementColumn, 1, 0, 1.8), "LINE", "L"), 4 + 1999);
}

TEST_F(StyledTracerTest, LogScalePutsDecadesAtThirds) {
  Scale("1", "1000");
  Reading(1, "1.00", "", "10");
  Reading(2, "2.00", "", "100");
  const auto all = Entities(DrawStyledTracerCurveColumn, 1, 0, 1.8);
  // A line across at the run's first row, the curve's one segment, the label.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[1].type, "LINE");
  EXPECT_NEAR(all[1].x, 15.0, 1e-9);
  EXPECT_NEAR(all[1].y, 90.0, 1e-9);
  EXPECT_NEAR(all[1].x2, 25.0, 1e-9);
  EXPECT_NEAR(all[1].y2, 80.0, 1e-9);
  EXPECT_EQ(all[2].text, "B.G.");
  EXPECT_NEAR(all[2].x, 15.0, 1e-9);
  EXPECT_NEAR(all[2].y, 89.75, 1e-9);
  EXPECT_EQ(all[2].alignH, 2);
}

TEST_F(StyledTracerTest, AnEmptyFieldBreaksOnlyItsCurve) {
  Scale("1", "1000");
  Reading(1, "1.00", "", "1.5,2,3,4,5");
  Reading(2, "2.00", "", "1.5,2,3,,5");
  Reading(3, "3.00", "", "1.5,2,3,4,5");
  const auto all = Entities(DrawStyledTracerCurveColumn, 1, 0, 1.8);
  // One line across, two segments for each of curves 1, 2, 3, 5, none for 4.
  EXPECT_EQ(CountEntities(all, "LINE", "L"), 1 + 4 * 2);
  const double x4 = 5 + 30 * std::log10(4.0) / 3;
  for (const auto& e : all) {
    const bool atFour = std::abs(e.x - x4) < 1e-6 || std::abs(e.x2 - x4) < 1e-6;
    EXPECT_FALSE(e.type == "LINE" && atFour);
  }
}

TEST_F(StyledTracerTest, LabelsFromCellSeventyThree) {
  Scale("1", "1000");
  Tables().Z[73] = "5,10";
  Tables().Z[70] = "min";
  Reading(1, "1.00", "", "2,3,4,5,6,7");
  EXPECT_EQ(Texts(Entities(DrawStyledTracerCurveColumn, 1, 0, 1.8)),
            (std::vector<std::string>{"B.G.", "0min", "5min", "10min"}));
  // A text label takes no unit.
  Tables().Z[73] = "a";
  EXPECT_EQ(Texts(Entities(DrawStyledTracerCurveColumn, 1, 0, 1.8)),
            (std::vector<std::string>{"B.G.", "0min", "a"}));
}

TEST_F(StyledTracerTest, RunsRestartTheCurvesAndTheWorkCellIsEmptied) {
  Scale("1", "1000");
  Reading(1, "1.00", "", "10");
  Reading(2, "2.00", "1", "10");  // ends the first run
  Reading(3, "3.00", "", "100");  // starts the second
  Reading(4, "4.00", "", "100");
  const auto all = Entities(DrawStyledTracerCurveColumn, 1, 0, 1.8);
  // Lines across at rows 1, 2 and 3; segments 1-2 and 3-4; a label per run.
  EXPECT_EQ(CountEntities(all, "LINE", "L"), 5);
  EXPECT_EQ(Texts(all), (std::vector<std::string>{"B.G.", "B.G."}));
  for (int r = 1; r <= 40; ++r) EXPECT_EQ(Tables().r(r, 0), "") << r;
}

TEST_F(StyledTracerTest, NoScaleOrAbsentRowWritesNothing) {
  Reading(1, "1.00", "", "10");
  Judgement(1, "1.00", "2.00", "→");
  Scale("0", "1000");
  EXPECT_EQ(Run(DrawStyledTracerCurveColumn, 1, 0, 1.8), "");
  Scale("1", "");
  EXPECT_EQ(Run(DrawStyledTracerCurveColumn, 1, 0, 1.8), "");
  Scale("1", "1000");
  for (StyledDrawer d : {DrawStyledTracerCurveColumn, DrawStyledTracerJudgementColumn})
    for (int row : {0, 50}) {
      EntityHandle next = 0;
      EXPECT_EQ(Run(d, row, 0, 1.8, &next), "");
      EXPECT_EQ(next, 1000);
    }
}
