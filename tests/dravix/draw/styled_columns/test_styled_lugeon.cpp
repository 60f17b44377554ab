// The Lugeon column of the styled log: result texts with their flags and
// brackets, the full-scale text, and the pressure-flow diagram of a test
// section (sheet: depth d at y = 100 - 10 d; row 1 from x 5, 20 wide).
#include <string>

#include "dravix/draw/styled_columns/styled_lugeon.h"
#include "tests/dravix/draw/styled_drawer_fixture.h"

using namespace dravix;

class StyledLugeonTest : public StyledColumnTest {
 protected:
  // A test section from top to bottom with pressure and flow full scales.
  void Section(int r, const char* top, const char* bottom, const char* pmax = "", const char* qmax = "",
               const char* points = "") {
    TextTable& P = Tables().P;
    P(r, 1) = top;
    P(r, 2) = bottom;
    P(r, 7) = pmax;
    P(r, 8) = qmax;
    P(r, 10) = points;
  }
};

TEST_F(StyledLugeonTest, ScaleHelpers) {
  const struct {
    double value, top, bottom, full, depth;
  } depths[] = {{2.0, 1.0, 2.0, 4.0, 1.5}, {0.0, 1.0, 2.0, 4.0, 2.0}, {4.0, 1.0, 2.0, 4.0, 1.0},
                {1.0, 1.0, 2.0, 0.09, 0.0}, {-1e6, 1.0, 2.0, 1.0, 0.0}, {1e6, 1.0, 2.0, 1.0, 0.0}};
  for (const auto& c : depths)
    EXPECT_DOUBLE_EQ(PressureToSectionDepth(c.value, c.top, c.bottom, c.full), c.depth) << c.value;
  const struct {
    double value, full, width, offset;
  } offsets[] = {{5.0, 10.0, 20.0, 10.0}, {12.0, 10.0, 20.0, 24.0}, {5.0, 0.05, 20.0, 0.0},
                 {-60.0, 10.0, 20.0, 0.0}, {6000.0, 10.0, 20.0, 0.0}};
  for (const auto& c : offsets) EXPECT_DOUBLE_EQ(ValueToColumnOffset(c.value, c.full, c.width), c.offset) << c.value;
}

TEST_F(StyledLugeonTest, ResultTextsByFlagsAndBracket) {
  Settings().texts[45] = "《　》";
  const struct {
    const char* flags;
    const char* first;
    const char* second;
  } cases[] = {{"", "《85》", "12"},          {"1", "《85以上》", "12"},     {"2", "《(85)》", "12"},
               {"3", "《(85以上)》", "12"},   {"4", "《85》", "12以上"},     {"8", "《85》", "(12)"},
               {"12", "《85》", "(12以上)"}, {"15", "《(85以上)》", "(12以上)"}};
  for (const auto& c : cases) {
    Section(1, "1.00", "2.00");
    Tables().P(1, 3) = "85";
    Tables().P(1, 4) = "12";
    Tables().P(1, 9) = c.flags;
    const auto all = Entities(DrawStyledLugeonColumn, 1, 1, 1.6);
    ASSERT_EQ(all.size(), 2u) << c.flags;
    EXPECT_EQ(all[0].text, c.first) << c.flags;
    EXPECT_EQ(all[1].text, c.second) << c.flags;
    // Hung below 60 % and 30 % of the section.
    EXPECT_NEAR(all[0].y, 100 - 16 - 0.25, 1e-9);
    EXPECT_NEAR(all[1].y, 100 - 13 - 0.25, 1e-9);
  }
}

TEST_F(StyledLugeonTest, FullScaleByPrecision) {
  Settings().ints[82] = 3;
  Section(1, "1.00", "2.00", "2.5");
  Section(2, "3.00", "4.00", "");
  const auto all = Entities(DrawStyledLugeonColumn, 1, 2, 1.6);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].text, "2.50");
  EXPECT_NEAR(all[0].y, 90 - 0.25, 1e-9);
}

TEST_F(StyledLugeonTest, CurveSolidToThePeakDottedAfter) {
  const struct {
    const char* what;
    const char* points;
    int solid, dotted, circles;
  } cases[] = {
      {"peak at point 3", "1,0.5,2,1,3,2,2,2.5,1,3", 2, 2, 5},
      {"equal peaks at 2 and 4: the first", "1,0.5,3,1,2,2,3,2.5,1,3", 1, 3, 5},
      {"one valid point", "1,2,3,x", 0, 0, 1},
      {"no points", "", 0, 0, 0},
  };
  for (const auto& c : cases) {
    Section(1, "1.00", "2.00", "4", "4", c.points);
    const std::string bytes = Run(DrawStyledLugeonColumn, 1, 3, 1.6);
    // Three axis lines come before the curve.
    EXPECT_EQ(SolidLines(bytes), 3 + c.solid) << c.what;
    EXPECT_EQ(DotLines(bytes), c.dotted) << c.what;
    EXPECT_EQ(Count(bytes, "CIRCLE"), c.circles) << c.what;
  }
  // Pressure 2 of 4 at mid-section, flow 1 of 4 a quarter across.
  Section(1, "1.00", "2.00", "4", "4", "2,1");
  const auto all = Entities(DrawStyledLugeonColumn, 1, 3, 1.6);
  ASSERT_EQ(all.back().type, "CIRCLE");
  EXPECT_NEAR(all.back().x, 10.0, 1e-9);
  EXPECT_NEAR(all.back().y, 85.0, 1e-9);
}

TEST_F(StyledLugeonTest, NoCurveBelowAFullScaleOfATenth) {
  Section(1, "1.00", "2.00", "0.05", "4", "1,0.5,2,1");
  EXPECT_EQ(Count(Run(DrawStyledLugeonColumn, 1, 3, 1.6), "CIRCLE"), 0);
  Section(1, "1.00", "2.00", "4", "0.05", "1,0.5,2,1");
  EXPECT_EQ(Count(Run(DrawStyledLugeonColumn, 1, 3, 1.6), "CIRCLE"), 0);
}

TEST_F(StyledLugeonTest, PressureLineCutAtTheRightEdge) {
  // Qr 12 over a flow full scale of 10 and W 20: from (5, depth 3) towards
  // (29, depth 2), cut at x 25, 20/24 of the way.
  Settings().reals[81] = 5.0;
  Section(1, "1.00", "3.00", "10", "10");
  Tables().P(1, 4) = "12";
  Tables().P(1, 5) = "0";
  Tables().P(1, 6) = "0";
  const auto all = Entities(DrawStyledLugeonColumn, 1, 3, 1.6);
  ASSERT_GE(all.size(), 1u);
  EXPECT_EQ(all[0].type, "LINE");
  EXPECT_NEAR(all[0].x, 5.0, 1e-9);
  EXPECT_NEAR(all[0].y, 70.0, 1e-9);
  EXPECT_NEAR(all[0].x2, 25.0, 1e-9);
  EXPECT_NEAR(all[0].y2, 100 - 10 * (3.0 - 20.0 / 24.0), 1e-6);
  // A flow within the scale is not cut.
  Tables().P(1, 4) = "8";
  const auto inside = Entities(DrawStyledLugeonColumn, 1, 3, 1.6);
  EXPECT_NEAR(inside[0].x2, 21.0, 1e-9);
  EXPECT_NEAR(inside[0].y2, 80.0, 1e-9);
}

TEST_F(StyledLugeonTest, PressureLineCutAtTheSectionTop) {
  // A reference pressure of 5 over a full scale of 4: from (5, depth 3)
  // towards (15, depth 0.5), cut at the top (depth 1), 2/2.5 of the way. A
  // flow past its full scale is cut at the right edge first, which here
  // ends the line within the section.
  const struct {
    const char* flow;
    double x2, y2;
  } cases[] = {{"5", 13.0, 90.0}, {"2.5", 9.0, 90.0}, {"15", 25.0, 100 - 10 * (3.0 - 2.5 * 20.0 / 30.0)}};
  Settings().reals[81] = 5.0;
  for (const auto& c : cases) {
    Section(1, "1.00", "3.00", "4", "10");
    Tables().P(1, 4) = c.flow;
    Tables().P(1, 5) = "0";
    Tables().P(1, 6) = "0";
    const auto all = Entities(DrawStyledLugeonColumn, 1, 3, 1.6);
    ASSERT_GE(all.size(), 1u);
    EXPECT_EQ(all[0].type, "LINE");
    EXPECT_NEAR(all[0].x, 5.0, 1e-9) << c.flow;
    EXPECT_NEAR(all[0].y, 70.0, 1e-9) << c.flow;
    EXPECT_NEAR(all[0].x2, c.x2, 1e-6) << c.flow;
    EXPECT_NEAR(all[0].y2, c.y2, 1e-6) << c.flow;
  }
}

TEST_F(StyledLugeonTest, DiagramAxesAndLabels) {
  Section(1, "1.00", "2.00", "4", "10");
  const std::string bytes = Run(DrawStyledLugeonColumn, 1, 3, 1.6);
  EXPECT_EQ(bytes, Line("3E8", "L", "5.000000", "80.000000", "25.000000", "80.000000") +
                       Line("3E9", "L", "5.000000", "80.200000", "25.000000", "80.200000") +
                       Line("3EA", "L", "5.200000", "90.000000", "5.200000", "80.000000") +
                       Text("3EB", "T", "5.500000", "89.500000", "1.6", "P", "0.5", "     0", "     3") +
                       Text("3EC", "T", "24.500000", "80.500000", "1.6", "Q", "0.5", "     2", "     0") +
                       Text("3ED", "T", "24.500000", "79.600000", "1.6", "10", "0.5", "     2", "     3"));
}

TEST_F(StyledLugeonTest, AbsentRowsAndOtherVariantsWriteNothing) {
  Section(1, "1.00", "2.00", "4", "10", "1,2");
  Tables().P(1, 3) = "5";
  for (int row : {0, 50, -1}) {
    EntityHandle next = 0;
    EXPECT_EQ(Run(DrawStyledLugeonColumn, row, 3, 1.6, &next), "") << row;
    EXPECT_EQ(next, 1000);
  }
  EXPECT_EQ(Run(DrawStyledLugeonColumn, 1, 4, 1.6), "");
  // The walk stops at the first section without a numeric bottom.
  Section(1, "1.00", "x");
  Section(2, "3.00", "4.00");
  Tables().P(2, 3) = "5";
  EXPECT_EQ(Run(DrawStyledLugeonColumn, 1, 1, 1.6), "");
}
