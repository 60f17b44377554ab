// The relative-density and consistency labels at the depths of their lists.
#include <string>
#include <vector>

#include "dravix/program_state.h"
#include "tests/dravix/draw/styled_drawer_fixture.h"

using namespace dravix;

// Item 1021 spans x 5 to 15 (centred), item 1022 x 15 to 25 (right-aligned);
// depth d lies at y = 100 - 10 d.
class RdRcLabelsTest : public StyledItemTest {
 protected:
  void SetUp() override {
    StyledItemTest::SetUp();
    Style({{"1021", "10", "5"}, {"1022", "10", "6"}});
  }
  // Layers 0-2, 2-4, 4-6, 6-8 m, each with one test at its middle less 0.85.
  void Boring(const char* code, std::initializer_list<const char*> blows) {
    TextTable& a = Tables().A;
    TextTable& c = Tables().C;
    int i = 1;
    for (const char* b : blows) {
      a(i, 1) = std::to_string(2 * i) + ".00";
      a(i, 2) = "砂";
      a(i, 5) = code;
      c(i, 1) = std::to_string(2 * i - 1) + ".00";
      c(i, 2) = b;
      ++i;
    }
    BuildRdRcLabelLists(Tables(), state, 200, 300, 1.8);
  }
};

TEST_F(RdRcLabelsTest, ClassesOfTheTestsInTheirLayers) {
  // N 2, 4, 35, 50 at 1.15, 3.15, 5.15, 7.15 (y 88.5, 68.5, 48.5, 28.5).
  Boring("1200.3", {"2/30", "4/30", "35/30", "50/30"});
  EntityHandle next = 0;
  EXPECT_EQ(Joined(Described(DrawRdLabels, 1, 0, 1.8, &next)),
            Joined({"T|rd1|10.00|88.50|1|TX", "T|rd2|10.00|68.50|1|TX", "T|rd4|10.00|48.50|1|TX",
                    "T|rd5|10.00|28.50|1|TX"}));
  EXPECT_EQ(next, 1004);
  EXPECT_EQ(Joined(Described(DrawRcLabels, 2, 0, 1.8, &next)),
            Joined({"T|rc1|24.80|88.50|2|TX", "T|rc2|24.80|68.50|2|TX", "T|rc5|24.80|48.50|2|TX",
                    "T|rc5|24.80|28.50|2|TX"}));
  EXPECT_EQ(next, 1004);
}

TEST_F(RdRcLabelsTest, LabelBytes) {
  Boring("1200.1", {"4/30"});
  EXPECT_EQ(Drawn([&](plat::fs::FileWriter& out, EntityHandle h) {
              return DrawRdLabels(out, Tables(), Sheet(), state, 1, 0, h, "TX", "LN", 1.8, {});
            }),
            Text("3E8", "TX", "10.000000", "88.500000", "1.8", "rd2", "0.8", "     1", "     0"));
}

TEST_F(RdRcLabelsTest, NoTestsInNamedLayersDrawNothing) {
  // Only the first entries of the lists are read: entry 0 holds no label.
  TextTable& a = Tables().A;
  a(1, 1) = "2.00";
  a(1, 2) = "砂";
  a(1, 5) = "1200.3";
  Tables().C(1, 1) = "3.00";
  Tables().C(1, 2) = "10/30";
  BuildRdRcLabelLists(Tables(), state, 200, 300, 1.8);
  for (StyledDrawer drawer : {DrawRdLabels, DrawRcLabels}) {
    EntityHandle next = 0;
    EXPECT_TRUE(Described(drawer, 1, 0, 1.8, &next).empty());
    EXPECT_EQ(next, 1000);
  }
  // Lists never built since the start of the run.
  ResetProgramState();
  Style({{"1021", "10", "5"}});
  EXPECT_TRUE(Described(DrawRdLabels, 1, 0, 1.8).empty());
}

TEST_F(RdRcLabelsTest, NegativeDepthsSkippedAndTheEndMark) {
  LabelList& rd = state.rd;
  rd.count = 4;
  rd.depths[1] = 1.0;
  rd.classes[1] = 0;
  rd.depths[2] = -1.0;  // skipped
  rd.classes[2] = 1;
  rd.depths[3] = -99.9;  // ends the list
  rd.classes[3] = 2;
  rd.depths[4] = 3.0;
  rd.classes[4] = 3;
  EXPECT_EQ(Joined(Described(DrawRdLabels, 1, 0, 1.8)), Joined({"T|rd1|10.00|90.00|1|TX"}));
}

TEST_F(RdRcLabelsTest, RowFiftyDrawsNothingRowFortyNineDraws) {
  Boring("1200.1", {"10/30"});
  TextTable& style = Tables().StyleItemTable;
  for (int r = 1; r <= 50; ++r) {
    style(r, 1) = "1001";
    style(r, 2) = "4";
    style(r, 20) = "4";
  }
  BuildEdges();
  EntityHandle next = 0;
  EXPECT_TRUE(Described(DrawRdLabels, 50, 0, 1.8, &next).empty());
  EXPECT_EQ(next, 1000);
  // Row 49 spans x 197 to 201; left-aligned 0.2 inside.
  EXPECT_EQ(Joined(Described(DrawRdLabels, 49, 0, 1.8)), Joined({"T|rd3|197.20|88.50|0|TX"}));
  EXPECT_TRUE(Described(DrawRdLabels, 0, 0, 1.8).empty());
}
