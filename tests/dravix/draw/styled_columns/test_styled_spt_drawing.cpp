// A whole styled log (kind 8) with names, fault zones, the N-value plot, the
// penetration test columns and the rd/rc labels: the plot's marks by the
// graph symbol, and the file audited by ezdxf.
#include <cmath>
#include <string>
#include <vector>

#include "dravix/draw/section/section.h"
#include "dravix/dxf/dxf_file.h"
#include "dravix/program_state.h"
#include "dravix/style_file.h"
#include "tests/dravix/draw/styled_drawing_fixture.h"
#include "tests/dravix/draw/dxf_entities.h"
#include "tests/dravix/dxf/dxf_test_file.h"

using namespace dravix;

class StyledSptDrawingTest : public StyledDrawingTest {
 protected:
  StyledSptDrawingTest() : StyledDrawingTest("TXT", "LIN") {}
  void SetUp() override {
    StyledDrawingTest::SetUp();
    LogTables& t = Tables();
    t.Z[45] = "8.00";
    // Plot column from x 5 + 16 + 20 = 41 to 81.
    const char* style[][3] = {{"1005", "16", "5"}, {"1006", "20", "21"}, {"3101", "40", "5"},
                              {"3102", "8", "5"},  {"3103", "12", "6"},  {"3104", "24", "5"},
                              {"1021", "7", "5"},  {"1022", "7", "6"},   {"1003", "10", "6"}};
    t.StyleItemTable(0, 1) = "3 土質標準貫入試験";
    for (int r = 1; r <= 9; ++r)
      for (int c : {1, 2, 20}) t.StyleItemTable(r, c) = style[r - 1][c == 1 ? 0 : c == 2 ? 1 : 2];
    const char* layers[][4] = {{"0.30", "表土", "1000", "130"}, {"0.50", "シルト混じり砂", "1200.3", "130"},
                               {"4.00", "砂", "1200.1", "130"}, {"8.00", "粘土", "1100.2", "130"}};
    for (int i = 1; i <= 4; ++i) {
      t.A(i, 1) = layers[i - 1][0];
      t.A(i, 2) = layers[i - 1][1];
      t.A(i, 5) = layers[i - 1][2];
      t.A(i, 7) = layers[i - 1][3];
    }
    t.V(1, 1) = "2.20";
    t.V(1, 2) = "2.60";
    t.V(1, 4) = "15";
  }
  std::vector<DrawnEntity> Save() {
    {
      plat::fs::FileWriter out;
      EXPECT_TRUE(out.Create("C:\\styled.dxf"));
      WriteLogDxfFile(out, 8);
      EXPECT_TRUE(out.Close());
    }
    std::string bytes;
    plat::fs::ReadWholeFile("C:\\styled.dxf", bytes);
    return ReadDrawnEntities(bytes);
  }
};

TEST_F(StyledSptDrawingTest, PlotCirclesAreTheTestsOnTheScale) {
  // Maximum 50: N 4, 12, 2 and 30 are on the scale; 70 and 214.3 beyond it,
  // 0 over 45 cm at its left end; 自沈 is N 0 on the axis, a circle.
  const char* tests[][2] = {{"1.00", "4"},   {"2.00", "12/30"}, {"3.00", "70/30"}, {"4.00", "0/45"},
                            {"5.00", "自沈"}, {"5.50", "2/30"},  {"6.00", "50/7"},  {"7.00", "30"}};
  for (int i = 1; i <= 8; ++i) {
    Tables().C(i, 1) = tests[i - 1][0];
    Tables().C(i, 2) = tests[i - 1][1];
  }
  Settings().ints[51] = 0;
  const struct {
    int style;
    int circles;
    int sideLines;
  } cases[] = {{0, 8, 0}, {1, 5, 3}, {2, 8, 3}};
  for (const auto& c : cases) {
    Settings().ints[57] = c.style;
    const auto all = Save();
    int circles = 0;
    int sideLines = 0;
    for (const DrawnEntity& e : all) {
      const bool inPlot = e.x >= 41.0 - 1e-9 && e.x <= 81.0 + 1e-9 && e.layer == "LIN";
      circles += inPlot && e.type == "CIRCLE";
      sideLines += inPlot && e.type == "LINE" && e.y == e.y2 && std::abs(std::abs(e.x2 - e.x) - 4.0) < 1e-9;
    }
    EXPECT_EQ(circles, c.circles) << c.style;
    EXPECT_EQ(sideLines, c.sideLines) << c.style;
  }
  // The fault zone's depths, the labels and the names are there.
  const auto all = Save();
  for (const char* text : {" 2.20", " 2.60", "rd2", "rd3", "rd5", "rc1", "シルト混じり砂", "214.3", "450", "自沈"})
    EXPECT_NE(FindDrawnText(all, text), nullptr) << text;
  const DxfCheck check = CheckDxf(root / "styled.dxf");
  EXPECT_EQ(check.status, 0) << check.report;
}

TEST_F(StyledSptDrawingTest, TextsCloseTogetherAreNotPrintedOverEachOther) {
  // Samples 1.00-1.30 and 1.35-1.65 and in-situ tests 0.05 m apart: at 1:100
  // their depth texts stand 0.5 mm apart. Two narrow percentage graphs side
  // by side: the labels at their common edge reach into their graphs.
  LogTables& t = Tables();
  const char* style[][3] = {{"3301", "10", "5"}, {"3201", "10", "5"}, {"2301", "10", "5"}, {"2302", "10", "5"}};
  for (int r = 10; r <= 13; ++r)
    for (int c : {1, 2, 20}) t.StyleItemTable(r, c) = style[r - 10][c == 1 ? 0 : c == 2 ? 1 : 2];
  t.E(1, 1) = "1.00", t.E(1, 2) = "1.30", t.E(2, 1) = "1.35", t.E(2, 2) = "1.65";
  t.G(1, 1) = "3.00", t.G(1, 2) = "3.05", t.G(2, 1) = "3.05", t.G(2, 2) = "3.30";
  const auto all = Save();
  for (const char* text : {" 1.30", " 1.35", " 3.00", " 3.05"}) EXPECT_NE(FindDrawnText(all, text), nullptr) << text;
  const DxfCheck check = CheckDxf(root / "styled.dxf", root / "styled.png");
  EXPECT_EQ(check.status, 0) << check.report;
}
