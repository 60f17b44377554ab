// The well structure column of the styled log (sheet: depth d at
// y = 100 - 10 d; row 1 from x 5 to 25).
#include <string>

#include "dravix/dxf/patterns/pattern_cores.h"
#include "tests/dravix/draw/styled_drawer_fixture.h"

using namespace dravix;

class StyledWellTest : public StyledColumnTest {
 protected:
  void Section(int r, const char* bottom, const char* kind) {
    Tables().T(r, 1) = bottom;
    Tables().T(r, 2) = kind;
  }
};

TEST_F(StyledWellTest, PerforatedWinsOverSealed) {
  Section(1, "2.00", "有孔遮水");
  EntityHandle afterFill = 0;
  const std::string fill = Drawn(
      [](plat::fs::FileWriter& out, EntityHandle h) {
        return DrawWellFillPattern(out, "L", h, 5.0, 80.0, 25.0, 100.0, 1.0);
      },
      &afterFill);
  ASSERT_NE(fill.find("CIRCLE"), std::string::npos);
  // The fill, then the lines at the section's top and bottom.
  const std::string top = plat::Format("%X", afterFill), bottom = plat::Format("%X", afterFill + 1);
  EntityHandle next = 0;
  EXPECT_EQ(Run(DrawWellColumn, 1, 0, 1.8, &next),
            fill + Line(top.c_str(), "L", "5.000000", "100.000000", "25.000000", "100.000000") +
                Line(bottom.c_str(), "L", "5.000000", "80.000000", "25.000000", "80.000000"));
  EXPECT_EQ(next, afterFill + 2);
}

TEST_F(StyledWellTest, SealedSectionInTwiceTheWidthStrips) {
  Style(1, "8");
  Section(1, "1.00", "なし");
  Section(2, "3.00", "遮水");
  const auto all = Entities(DrawWellColumn, 1, 0, 1.8);
  // Two boundary lines per section; the box of 16 strips: 4 sides, 15 dividers.
  EXPECT_EQ(CountEntities(all, "LINE", "L"), 2 + 4 + 15 + 2);
  EXPECT_EQ(CountEntities(all, "TEXT", "T"), 0);
}

TEST_F(StyledWellTest, AWidthBeyondAnySheetSealsInAtMostTwoThousandStrips) {
  Style(1, "99999999999");
  Section(1, "3.00", "遮水");
  EXPECT_EQ(CountEntities(Entities(DrawWellColumn, 1, 0, 1.8), "LINE", "L"), 4 + 1999 + 2);
  // A width far below zero: the box alone.
  Style(1, "-99999999999");
  EXPECT_EQ(CountEntities(Entities(DrawWellColumn, 1, 0, 1.8), "LINE", "L"), 4 + 2);
}

TEST_F(StyledWellTest, UnperforatedLabelOverHalfAMetre) {
  const struct {
    const char* top;
    const char* bottom;
    const char* cell101;
    int labels;
  } cases[] = {{"1.00", "1.50", "1", 0}, {"1.00", "1.51", "1", 1}, {"0.30", "0.80", "1", 0},
               {"1.00", "1.51", "0", 0}, {"1.00", "1.51", "", 0},   {"1.00", "3.00", "2", 1}};
  for (const auto& c : cases) {
    Section(1, c.top, "なし");
    Section(2, c.bottom, "無孔管");
    Tables().Z[101] = c.cell101;
    const auto all = Entities(DrawWellColumn, 1, 0, 1.8);
    EXPECT_EQ(CountEntities(all, "TEXT", "T"), c.labels) << c.bottom << " " << c.cell101;
    if (c.labels) {
      EXPECT_NE(FindDrawnText(all, "無孔"), nullptr);
    }
    EXPECT_EQ(CountEntities(all, "LINE", "L"), 4);
  }
}

TEST_F(StyledWellTest, OnlyRowsOneToThirty) {
  for (int r = 1; r <= 32; ++r) Tables().T(r, 1) = plat::Format("%d.00", r);
  const auto all = Entities(DrawWellColumn, 1, 0, 1.8);
  EXPECT_EQ(CountEntities(all, "LINE", "L"), 60);
  for (const auto& e : all) EXPECT_GE(e.y, 100.0 - 10 * 30 - 1e-9);
}

TEST_F(StyledWellTest, EmptyTableOrAbsentRowWritesNothing) {
  EXPECT_EQ(Run(DrawWellColumn, 1, 0, 1.8), "");
  Section(1, "1.00", "有孔");
  for (int row : {0, 50}) {
    EntityHandle next = 0;
    EXPECT_EQ(Run(DrawWellColumn, row, 0, 1.8, &next), "");
    EXPECT_EQ(next, 1000);
  }
}

TEST_F(StyledWellTest, ARowPastTheBuiltEdgesWritesNothing) {
  // Row 2's width is not a number: the well item in row 3 has no column and
  // is absent rather than drawn from x 0.
  Section(1, "1.00", "なし");
  Section(2, "3.00", "遮水");
  Style(3, "8");
  ASSERT_FALSE(Run(DrawWellColumn, 3, 0, 1.8).empty());
  Cell(2, 2) = "x";
  BuildEdges();
  EntityHandle next = 0;
  EXPECT_EQ(Run(DrawWellColumn, 3, 0, 1.8, &next), "");
  EXPECT_EQ(next, kFirstEntityHandle);
}
