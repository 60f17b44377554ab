// The styled log's depth scale, graph grids, logarithmic scale and the scale
// labels of the graph columns, on the column-drawer sheet (depth d at
// y = 100 - 10 d).
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "dravix/draw/styled/log_scale.h"
#include "dravix/program_state.h"
#include "tests/dravix/draw/styled_drawer_fixture.h"

using namespace dravix;

namespace {

// Style rows 1..49 of filler columns 1 wide, then code in row 50.
void FillTo49(std::vector<std::pair<const char*, const char*>>& rows) {
  for (int i = 0; i < 49; ++i) rows.push_back({"9999", "1"});
}

}  // namespace

class StyledScalesTest : public StyledItemsTest {};

TEST_F(StyledScalesTest, DepthScaleNumbersAndTicks) {
  Style({{"1001", "8"}, {"1003", "11"}});  // edges 5, 13, 24
  EntityHandle next = 0;
  const std::vector<DrawnEntity> e = Draw(DrawDepthScale, 1001, 18.0, &next);
  std::vector<std::string> numbers;
  std::vector<double> halfTicks;
  int wholeTicks = 0;
  for (const auto& x : e) {
    if (x.type == "TEXT") {
      numbers.push_back(x.text);
      EXPECT_DOUBLE_EQ(x.x, 12.5);
      // Centred on its metre; the last, on the frame's bottom line, stands
      // on it (centred there it would reach out of the frame).
      const int k = std::atoi(x.text.c_str());
      EXPECT_DOUBLE_EQ(x.y, 100 - 10 * k + (k == 18 ? 0.25 : 0.0)) << k;
      EXPECT_EQ(x.alignV, k == 18 ? 0 : 2) << k;
      EXPECT_EQ(x.alignH, 2);
      EXPECT_EQ(x.layer, "TX");
      continue;
    }
    ASSERT_EQ(x.type, "LINE");
    EXPECT_EQ(x.layer, "LN");
    EXPECT_DOUBLE_EQ(x.y, x.y2);
    const double length = std::fabs(x.x2 - x.x);
    EXPECT_TRUE(x.x == 5.0 || x.x == 24.0) << x.x;  // the column's left edge, the log's right edge
    EXPECT_DOUBLE_EQ(x.x2, x.x == 5.0 ? x.x + length : x.x - length);
    if (std::fabs(length - 1.2) < 1e-9) {
      ++wholeTicks;
      EXPECT_NE(x.y, 100.0);  // none at depth 0
    } else {
      EXPECT_NEAR(length, 0.6, 1e-9);
      if (x.x == 5.0) halfTicks.push_back((100 - x.y) / 10);
    }
  }
  std::vector<std::string> expectNumbers;
  std::vector<double> expectHalf;
  for (int k = 1; k <= 18; ++k) expectNumbers.push_back(std::to_string(k));
  for (int k = 0; k < 18; ++k) expectHalf.push_back(k + 0.5);
  EXPECT_EQ(numbers, expectNumbers);
  EXPECT_EQ(wholeTicks, 36);
  ASSERT_EQ(halfTicks.size(), expectHalf.size());
  for (std::size_t i = 0; i < halfTicks.size(); ++i) EXPECT_NEAR(halfTicks[i], expectHalf[i], 1e-9);
  EXPECT_EQ(next, 1000 + static_cast<int>(e.size()));
}

TEST_F(StyledScalesTest, DepthScaleZeroOnlyBelowTheTopAndNothingWithoutItsColumn) {
  Style({{"1003", "11"}, {"1001", "8"}});  // 1001 in row 2: edges 16..24
  top = 0.3;
  std::vector<DrawnEntity> e = Draw(DrawDepthScale, 1001, 2.0);
  EXPECT_EQ(Texts(e), (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_DOUBLE_EQ(Of(e, "TEXT")[0].x, 15.5);  // edge 1 - 0.5, whatever the row
  EXPECT_DOUBLE_EQ(Of(e, "LINE")[0].x, 16.0);  // the half tick at 0.5 from the column's left edge
  top = 0.0;
  // Absent, or in a row past the last numeric width: nothing at all.
  for (auto rows : {std::vector<std::pair<const char*, const char*>>{{"1003", "11"}},
                    std::vector<std::pair<const char*, const char*>>{{"1003", "11"}, {"1002", "x"}, {"1001", "8"}}}) {
    Style(rows);
    EntityHandle next = 0;
    EXPECT_TRUE(Draw(DrawDepthScale, 1001, 18.0, &next).empty());
    EXPECT_EQ(next, 1000);
  }
}

TEST_F(StyledScalesTest, GraphGridByScaleSetting) {
  const struct {
    int line51;
    const char* width;
    std::vector<double> offsets;
  } cases[] = {
      {2, "30", {0, 6, 12, 18, 24}},
      {0, "30", {0, 6, 12, 18, 24}},
      {7, "30", {0, 6, 12, 18, 24}},
      {1, "30", {0, 5, 10, 15, 20, 25}},
      {2, "30.9", {0, 6, 12, 18, 24}},    // the width read as an integer
      {2, "0.5", {0, 10, 20, 30, 40}},    // below 1: taken as 50
  };
  for (const auto& c : cases) {
    Settings().ints[51] = c.line51;
    Style({{"1001", "8"}, {"3101", c.width}});
    EntityHandle next = 0;
    const std::vector<DrawnEntity> e = Draw(DrawGraphGrid, 3101, 3.0, &next);
    ASSERT_EQ(e.size(), c.offsets.size() + 4) << c.line51 << " " << c.width;
    for (std::size_t i = 0; i < c.offsets.size(); ++i) {
      EXPECT_NEAR(e[i].x - 13.0, c.offsets[i], 1e-9) << c.line51 << " " << c.width;
      EXPECT_DOUBLE_EQ(e[i].x2, e[i].x);
      EXPECT_DOUBLE_EQ(e[i].y, 100.0);
      EXPECT_DOUBLE_EQ(e[i].y2, 70.0);
    }
    const double right = state.edges[2];
    for (int k = 0; k <= 3; ++k) {
      const DrawnEntity& h = e[c.offsets.size() + k];
      EXPECT_DOUBLE_EQ(h.x, 13.0);
      EXPECT_DOUBLE_EQ(h.x2, right);
      EXPECT_DOUBLE_EQ(h.y, 100.0 - 10 * k);
    }
    EXPECT_EQ(next, 1000 + static_cast<int>(e.size()));
  }
}

TEST_F(StyledScalesTest, GridsDottedBySettingLine60) {
  Style({{"3101", "30"}, {"2301", "20"}, {"3501", "20"}});
  Tables().Z[71] = "1";
  Tables().Z[72] = "100";
  const StyledLogValues values{0.0, 2.0};
  auto bytes = [&](StyledDrawer drawer, int code) {
    return Drawn([&](plat::fs::FileWriter& out, EntityHandle h) {
      return drawer(out, Tables(), Sheet(), state, code, 0, h, "TX", "LN", 0.0, values);
    });
  };
  for (int line60 : {0, 1, 2}) {
    Settings().ints[60] = line60;
    const int dotted = line60 == 1 ? 1 : 0;
    EXPECT_EQ(Count(bytes(DrawGraphGrid, 3101), "DOT\r\n"), dotted * (5 + 3)) << line60;
    EXPECT_EQ(Count(bytes(DrawFifthGrid, 2301), "DOT\r\n"), dotted * (4 + 3)) << line60;
    // The log grid's division lines are always dotted, its metre lines never.
    const std::string log = bytes(DrawLogGraphGrid, 3501);
    EXPECT_EQ(Count(log, "DOT\r\n"), 17) << line60;
    EXPECT_EQ(Count(log, "CONTINUOUS\r\n"), 3) << line60;
  }
}

TEST_F(StyledScalesTest, FifthGridQuartersAndMetres) {
  Style({{"1001", "8"}, {"2302", "20"}});
  EntityHandle next = 0;
  const std::vector<DrawnEntity> e = Draw(DrawFifthGrid, 2302, 1.5, &next);
  ASSERT_EQ(e.size(), 6u);
  for (int k = 1; k <= 4; ++k) EXPECT_DOUBLE_EQ(e[k - 1].x, 13.0 + 4 * k);
  EXPECT_DOUBLE_EQ(e[4].y, 100.0);
  EXPECT_DOUBLE_EQ(e[5].y, 90.0);
  EXPECT_EQ(next, 1006);
}

TEST_F(StyledScalesTest, AbsentOrRowFiftyItemsDrawNothing) {
  // Five absent grids of fifths advance the handle by five.
  EntityHandle h = 1000;
  const StyledLogValues values{0.0, 5.0};
  const std::string bytes = Drawn([&](plat::fs::FileWriter& out, EntityHandle) {
    for (int code : {2301, 2302, 3202, 3204, 3205})
      h = DrawFifthGrid(out, Tables(), Sheet(), state, code, 0, h, "TX", "LN", 0.0, values);
    return h;
  });
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(h, 1005);

  std::vector<std::pair<const char*, const char*>> rows;
  FillTo49(rows);
  for (const char* code : {"3101", "2301", "3501", "1004"}) {
    rows.resize(49);
    rows.push_back({code, "20"});
    Style(rows);
    ASSERT_EQ(FindStyleItem(Tables(), std::atoi(code)), 50);
    const struct {
      StyledDrawer drawer;
      int rowOrCode, advance;
    } calls[] = {{DrawGraphGrid, std::atoi(code), 0}, {DrawFifthGrid, std::atoi(code), 1},
                 {DrawLogGraphGrid, std::atoi(code), 1}, {DrawDepthColumns, 50, 0}};
    Tables().A(1, 1) = "2.00";
    Tables().A(1, 7) = "65";
    for (const auto& c : calls) {
      EntityHandle next = 0;
      EXPECT_TRUE(Draw(c.drawer, c.rowOrCode, 5.0, &next, 6).empty()) << code;
      EXPECT_EQ(next, 1000 + c.advance) << code;
    }
  }
}

TEST_F(StyledScalesTest, LogGridLinesAtEachValueOfEachDecade) {
  Style({{"1001", "8"}, {"3501", "30"}});  // 13..43
  const struct {
    const char* lower;
    const char* upper;
    int lines;
    double first;  // x of the first division line
  } cases[] = {
      {"1", "1000", 26, 13 + std::log10(2.0) / 3 * 30},
      {"", "", 17, 13 + std::log10(2.0) / 2 * 30},
      {"0", "x", 17, 13 + std::log10(2.0) / 2 * 30},
      {"1000", "1", 26, 43 - std::log10(2.0) / 3 * 30},  // mirrored: each end keeps its x
      {"10", "10", 0, 0},
  };
  for (const auto& c : cases) {
    Tables().Z[71] = c.lower;
    Tables().Z[72] = c.upper;
    EntityHandle next = 0;
    const std::vector<DrawnEntity> e = Draw(DrawLogGraphGrid, 3501, 2.0, &next);
    ASSERT_EQ(e.size(), static_cast<std::size_t>(c.lines + 3)) << c.lower << " " << c.upper;
    if (c.lines > 0) {
      EXPECT_NEAR(e[0].x, c.first, 1e-6) << c.lower;
    }
    for (int i = 0; i < c.lines; ++i) {
      EXPECT_DOUBLE_EQ(e[i].y, 100.0);
      EXPECT_DOUBLE_EQ(e[i].y2, 80.0);
      EXPECT_GT(e[i].x, 13.0);
      EXPECT_LT(e[i].x, 43.0);
    }
    // An empty range still takes one handle before the metre lines.
    EXPECT_EQ(next, 1000 + static_cast<int>(e.size()) + (c.lines == 0 ? 1 : 0)) << c.lower;
  }
}

TEST_F(StyledScalesTest, LogScaleLinesBySubdivisions) {
  const struct {
    double lower, upper;
    int n, lines;
  } cases[] = {
      {1, 1000, 9, 26}, {1, 1000, 5, 14}, {1, 1000, 12, 14}, {1, 1000, -1, 14}, {1, 1000, 1, 2},
      {1, 1000, 0, 2},  {0.05, 100, 9, 27}, {0, 100, 9, -1},  {1, 0.0000001, 9, -1}, {-1, 100, 9, -1},
  };
  for (const auto& c : cases) {
    EntityHandle next = 0;
    const std::vector<DrawnEntity> e = ReadDrawnEntities(Drawn(
        [&](plat::fs::FileWriter& out, EntityHandle h) {
          return DrawLogScaleLines(out, h, "LN", 0.0, 30.0, 10.0, 0.0, c.lower, c.upper, c.n);
        },
        &next));
    const int lines = c.lines < 0 ? 0 : c.lines;
    EXPECT_EQ(static_cast<int>(e.size()), lines) << c.lower << " " << c.upper << " " << c.n;
    EXPECT_EQ(next, 1000 + (c.lines < 0 ? 1 : lines)) << c.lower << " " << c.n;
  }
}

TEST_F(StyledScalesTest, LogScaleLabelsOneTwoFive) {
  const struct {
    double a, b;
    std::vector<std::string> labels;
  } cases[] = {
      {1, 1000, {"2", "5", "10", "20", "50", "100", "200", "500"}},
      {0.05, 100, {"0.1", "0.2", "0.5", "1", "2", "5", "10", "20", "50"}},
      {0.02, 100, {"0.1", "0.2", "0.5", "1", "2", "5", "10", "20", "50"}},
      {0.001, 0.1, {"0.002", "0.005", "0.01", "0.02", "0.05"}},
      {3, 40, {"5", "10", "20"}},
      {10, 10.5, {}},
      {0, 1000, {}},
      {1, 0, {}},
      {-5, 1000, {}},
      {7, 7, {}},
  };
  for (const auto& c : cases) {
    EntityHandle next = 0;
    const std::vector<DrawnEntity> e = ReadDrawnEntities(Drawn(
        [&](plat::fs::FileWriter& out, EntityHandle h) {
          return DrawLogScaleLabels(out, h, "TX", 10.0, 40.0, 5.0, 5.0, c.a, c.b, 1.2);
        },
        &next));
    EXPECT_EQ(Texts(e), c.labels) << c.a << " " << c.b;
    EXPECT_EQ(next, 1000 + static_cast<int>(c.labels.size()));
  }
}

TEST_F(StyledScalesTest, LogScaleLabelsKeepTheirEndsWhenReversed) {
  auto first = [&](double a, double b) {
    const std::vector<DrawnEntity> e = ReadDrawnEntities(Drawn([&](plat::fs::FileWriter& out, EntityHandle h) {
      return DrawLogScaleLabels(out, h, "TX", 10.0, 40.0, 5.0, 6.0, a, b, 1.2);
    }));
    EXPECT_FALSE(e.empty());
    return e.empty() ? DrawnEntity{} : e.front();
  };
  const DrawnEntity forward = first(1, 1000), reversed = first(1000, 1);
  EXPECT_EQ(forward.text, "2");
  EXPECT_EQ(reversed.text, "2");
  EXPECT_NEAR(forward.x, 10 + std::log10(2.0) / 3 * 30, 1e-6);
  EXPECT_NEAR(reversed.x, 40 - std::log10(2.0) / 3 * 30, 1e-6);
  EXPECT_DOUBLE_EQ(forward.y, 5.0);
  EXPECT_DOUBLE_EQ(forward.y2, 6.0);
}

TEST_F(StyledScalesTest, LabelsMovedAtACommonEdgeStandClearOfTheirOtherNeighbours) {
  // Two percentage graphs side by side: the first's "100" ends just before
  // their common edge and the second's " 0" starts just after it, reaching
  // into their own graphs; at narrow graphs the "100" would cover "80". No
  // label is narrowed below half its width (digits smear on paper): at 8 mm
  // even the second graph's "100" cannot stand beside its "80" and is left
  // out, as the first graph's is.
  const struct {
    const char* width;
    bool hundredNarrowed, lastKept;
  } cases[] = {{"8", true, false}, {"9", true, true}, {"10", true, true}, {"12", true, true}, {"20", false, true}};
  for (const auto& c : cases) {
    Style({{"1001", "8"}, {"2301", c.width}, {"2302", c.width}});
    const std::vector<DrawnEntity> e = Draw(DrawGraphScaleLabels, 0, 0.0);
    EXPECT_EQ(OverlappingTexts(e), "") << c.width;
    // Every label away from the common edge keeps its place and width.
    const double w = std::atof(c.width);
    for (const char* label : {"20", "40", "60", "80"}) {
      int found = 0;
      for (const DrawnEntity& d : e)
        if (d.text == label) {
          ++found;
          EXPECT_EQ(d.widthFactor, 0.8) << c.width << " " << label;
        }
      EXPECT_EQ(found, 2) << c.width << " " << label;
    }
    EXPECT_NEAR(FindDrawnText(e, "80")->x, 13.0 + 0.8 * w, 1e-9) << c.width;
    // The first graph's "100" ends 0.1 before the edge, narrowed or left out
    // where it would reach "80"; the second graph's ends 0.1 before its
    // right edge, inside its graph.
    const DrawnEntity* hundred = nullptr;
    const DrawnEntity* last = nullptr;
    for (const DrawnEntity& d : e) {
      if (d.text == "100" && d.x < 13.0 + w + 1e-9) hundred = &d;
      if (d.text == "100" && d.x > 13.0 + w + 1e-9) last = &d;
    }
    for (const DrawnEntity& d : e) EXPECT_GE(d.widthFactor, 0.5) << c.width << " " << d.text;
    ASSERT_EQ(last != nullptr, c.lastKept) << c.width;
    if (last != nullptr) {
      EXPECT_NEAR(last->x, 13.0 + 2 * w - 0.1, 1e-9) << c.width;
      EXPECT_EQ(last->alignH, 2) << c.width;
    }
    if (hundred != nullptr) {
      EXPECT_NEAR(hundred->x, 13.0 + w - 0.1, 1e-9) << c.width;
      EXPECT_EQ(hundred->alignH, 2) << c.width;
      EXPECT_EQ(hundred->widthFactor < 0.8, c.hundredNarrowed) << c.width;
    } else {
      EXPECT_TRUE(c.hundredNarrowed) << c.width << ": left out";
    }
  }
}

TEST_F(StyledScalesTest, GraphScaleLabelsOfTheThreeGraphs) {
  // Columns: 3101 13..43, 2301 43..63, 3501 63..93 (edges from 5, 1001 8 wide).
  Style({{"1001", "8"}, {"3101", "30"}, {"2301", "20"}, {"3501", "30"}});
  Tables().Z[71] = "1";
  Tables().Z[72] = "100";
  const struct {
    int line51;
    std::vector<std::string> nValue;
    double lastX;
  } cases[] = {
      {1, {" 0", "10", "20", "30", "40", "50", "60"}, 42.9},
      {2, {" 0", "20", "40", "60", "80", "100"}, 42.9},
      {3, {" 0", "10", "20", "30", "40", "50"}, 42.9},
  };
  for (const auto& c : cases) {
    Settings().ints[51] = c.line51;
    EntityHandle next = 0;
    const std::vector<DrawnEntity> e = Draw(DrawGraphScaleLabels, 0, 0.0, &next);
    std::vector<std::string> expect = c.nValue;
    for (const char* p : {" 0", "20", "40", "60", "80", "100"}) expect.push_back(p);
    for (const char* l : {"2", "5", "10", "20", "50"}) expect.push_back(l);
    EXPECT_EQ(Texts(e), expect) << c.line51;
    ASSERT_EQ(e.size(), expect.size());
    const std::size_t n = c.nValue.size();
    // The labels at a graph's edges stand inside it, 0.1 from the edge: the
    // edge's line would strike them.
    EXPECT_DOUBLE_EQ(e[0].x, 13.1);
    EXPECT_EQ(e[0].alignH, 0);
    EXPECT_NEAR(e[1].x, 13.0 + 30.0 * (c.line51 == 2 ? 20 : 10) / (c.line51 == 1 ? 60 : c.line51 == 2 ? 100 : 50),
                1e-9);
    // The N graph's last label and the percentage graph's " 0" at their
    // common edge 43: the one ends 0.1 before it, the other starts 0.1 after
    // it. Every other label but the graphs' end labels is centred on its value.
    EXPECT_DOUBLE_EQ(e[n - 1].x, c.lastX);
    EXPECT_EQ(e[n - 1].alignH, 2);
    EXPECT_DOUBLE_EQ(e[n].x, 43.1);
    EXPECT_EQ(e[n].alignH, 0);
    EXPECT_DOUBLE_EQ(e[n + 5].x, 62.9);  // the percentage graph's 100 ends 0.1 before its right edge
    EXPECT_EQ(e[n + 5].alignH, 2);
    for (std::size_t i = 0; i < e.size(); ++i) {
      EXPECT_DOUBLE_EQ(e[i].y, 112.2);  // 0.2 above the band's bottom line
      if (i != 0 && i != n - 1 && i != n && i != n + 5) {
        EXPECT_EQ(e[i].alignH, 1) << i;
      }
      EXPECT_EQ(e[i].layer, "TX");
    }
    EXPECT_EQ(next, 1000 + static_cast<int>(e.size()));
  }
  // Without the four graphs, or with an empty logarithmic range: nothing of theirs.
  Tables().Z[71] = "";
  Style({{"1001", "8"}, {"3501", "30"}});
  EntityHandle next = 0;
  EXPECT_TRUE(Draw(DrawGraphScaleLabels, 0, 0.0, &next).empty());
  EXPECT_EQ(next, 1000);
}
