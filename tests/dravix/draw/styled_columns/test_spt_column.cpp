// The standard penetration test columns: N value, interval, blows per part,
// and the penetration of tests of 0 and 50 blows, at text height 1.6.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dravix/program_state.h"
#include "tests/dravix/draw/drawing_text_check.h"
#include "tests/dravix/draw/styled_drawer_fixture.h"

using namespace dravix;

namespace {

// Depth d lies at y = 100 - 10 d; the item's column spans x 15 to 35
// (centred, anchor 25); the quarters of variant 3 are 5 wide.
std::string T(const std::string& text, const char* x, const char* y) {
  return "T|" + text + "|" + x + "|" + y + "|1|TX";
}
std::string L(const char* x1, const char* y1, const char* x2, const char* y2) {
  return std::string("L|") + x1 + "|" + y1 + "|" + x2 + "|" + y2 + "|LN";
}
// The 0.4 wide bar in three strips from y1 down to y2 at the left edge.
std::vector<std::string> Bar(const char* y1, const char* y2) {
  return {L("15.00", y1, "15.00", y2), L("15.00", y2, "15.40", y2), L("15.40", y1, "15.40", y2),
          L("15.00", y1, "15.40", y1), L("15.13", y1, "15.13", y2), L("15.27", y1, "15.27", y2)};
}
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

class SptColumnTest : public StyledItemTest {
 protected:
  void SetUp() override {
    StyledItemTest::SetUp();
    Style({{"1001", "10", ""}, {"3103", "20", "5"}});
  }
  struct Test {
    const char* start;
    const char* blows;
    const char* part1 = "";
    const char* part2 = "";
    const char* part3 = "";
  };
  void Tests(std::initializer_list<Test> tests) {
    TextTable& c = Tables().C;
    int i = 1;
    for (const Test& t : tests) {
      c(i, 1) = t.start;
      c(i, 2) = t.blows;
      c(i, 3) = t.part1;
      c(i, 4) = t.part2;
      c(i, 5) = t.part3;
      ++i;
    }
  }
};

TEST_F(SptColumnTest, CasesByVariant) {
  struct Case {
    const char* what;
    std::vector<Test> tests;
    int variant;
    int endLine;  // settings line 58
    std::vector<std::string> expected;
  };
  // Blow counts of the whole test over the first part: upper texts 0.25 above
  // the text depth t, lower texts 0.25 below it.
  const Case cases[] = {
      {"10/30: N at t = 5.06", {{"5.00", "10/30"}}, 1, 0, {T("10", "25.00", "49.15")}},
      {"10/30: the interval",
       {{"5.00", "10/30"}},
       2,
       0,
       std::vector<std::string>{L("15.00", "50.00", "35.00", "50.00"), T(" 5.00", "25.00", "50.25")} +
           Bar("50.00", "47.00") + std::vector<std::string>{L("15.00", "47.00", "35.00", "47.00"),
                                                            T(" 5.30", "25.00", "47.25")}},
      {"10/30 with parts 3, 4/5 and empty",
       {{"5.00", "10/30", "3", "4/5", ""}},
       3,
       0,
       {T(" 10", "32.50", "49.65"), L("30.90", "49.40", "34.10", "49.60"), T("300", "32.50", "49.15"),
        T("  3", "17.50", "49.65"), T("", "17.50", "49.15"),
        T("  4", "22.50", "49.65"), L("20.90", "49.40", "24.10", "49.60"), T(" 50", "22.50", "49.15"),
        T("   ", "27.50", "49.65"), T("", "27.50", "49.15"), L("15.00", "47.00", "35.00", "47.00")}},
      {"10/30 has no 0 or 50 blows", {{"5.00", "10/30"}}, 4, 0, {}},
      {"10/30 has no 0 or 50 blows (5)", {{"5.00", "10/30"}}, 5, 0, {}},
      {"50/7: N 214.3 above the start depth", {{"10.00", "50/7"}}, 1, 0, {T("214.3", "25.00", "1.45")}},
      {"50/7: 70 between 9.59 and 10.07",
       {{"10.00", "50/7"}},
       5,
       0,
       {T("70", "25.00", "2.50"), L("15.00", "-0.70", "35.00", "-0.70")}},
      {"50/7 is not a test of 0 blows", {{"10.00", "50/7"}}, 4, 0, {}},
      {"0/45: 450 and a line at 2.45",
       {{"2.00", "0/45"}},
       4,
       0,
       {T("450", "25.00", "78.70"), L("15.00", "75.50", "35.00", "75.50")}},
      {"0/45: N 0", {{"2.00", "0/45"}}, 1, 0, {T(" 0", "25.00", "77.65")}},
      {"60/120 drawn to 3.90, its end text 4.20",
       {{"3.00", "60/120"}},
       2,
       0,
       std::vector<std::string>{L("15.00", "70.00", "35.00", "70.00"), T(" 3.00", "25.00", "70.25")} +
           Bar("70.00", "61.00") + std::vector<std::string>{L("15.00", "61.00", "35.00", "61.00"),
                                                            T(" 4.20", "25.00", "61.25")}},
      {"2/1 drawn 0.03 long: t = s - 0.21", {{"6.00", "2/1"}}, 1, 0, {T("60", "25.00", "41.85")}},
      {"2/1: the bar 0.03 long",
       {{"6.00", "2/1"}},
       2,
       2,
       std::vector<std::string>{L("15.00", "40.00", "35.00", "40.00"), T(" 6.00", "25.00", "40.25")} +
           Bar("40.00", "39.70") + std::vector<std::string>{L("15.00", "39.70", "35.00", "39.70")}},
      {"10/0: no converted N, the count written as typed", {{"7.00", "10/0"}}, 1, 0, {T("10/0", "25.00", "31.85")}},
      {"7 without a slash: 300 below the total",
       {{"5.00", "7"}},
       3,
       0,
       {T("  7", "32.50", "49.65"), L("30.90", "49.40", "34.10", "49.60"), T("300", "32.50", "49.15"),
        T("   ", "17.50", "49.65"), T("", "17.50", "49.15"), T("   ", "22.50", "49.65"), T("", "22.50", "49.15"),
        T("   ", "27.50", "49.65"), T("", "27.50", "49.15"), L("15.00", "47.00", "35.00", "47.00")}},
      {"50 without a slash: penetration 300",
       {{"5.00", "50"}},
       5,
       0,
       {T("300", "25.00", "50.20"), L("15.00", "47.00", "35.00", "47.00")}},
      {"0 without a slash: penetration 300",
       {{"5.00", "0"}},
       4,
       0,
       {T("300", "25.00", "50.20"), L("15.00", "47.00", "35.00", "47.00")}},
      {"a word keeps its test and stands as typed, an empty start ends the walk",
       {{"1.00", "10/30"}, {"2.00", "貫入不能"}, {"3.00", "20/30"}, {"", "5/30"}, {"5.00", "30/30"}},
       1,
       0,
       {T("10", "25.00", "89.15"), T("貫入不能", "25.00", "79.15"), T("20", "25.00", "69.15")}},
      {"no count stands as typed in the N column, never its first digits",
       {{"1.00", "12.5"}, {"2.00", "15(10)"}, {"3.00", "1e1"}},
       1,
       0,
       {T("12.5", "25.00", "89.15"), T("15(10)", "25.00", "79.15"), T("1e1", "25.00", "69.15")}},
      {"50/0 has no converted N: written as typed",
       {{"4.00", "50/0"}},
       1,
       0,
       {T("50/0", "25.00", "61.85")}},
      {"自沈 without a measured end: the start depth alone",
       {{"2.00", "自沈"}},
       2,
       0,
       {L("15.00", "80.00", "35.00", "80.00"), T(" 2.00", "25.00", "80.25")}},
      {"a start depth led by \"!\" counts as a number and does not end the walk",
       {{"1.00", "10/30"}, {"!", ""}, {"3.00", "20/30"}},
       1,
       0,
       {T("10", "25.00", "89.15"), T("20", "25.00", "69.15")}},
      {"another variant draws nothing", {{"5.00", "10/30"}}, 6, 0, {}},
  };
  for (const Case& c : cases) {
    Tables().C.Clear(0, 301, 0, 7);
    std::vector<Test> tests = c.tests;
    TextTable& table = Tables().C;
    for (std::size_t i = 0; i < tests.size(); ++i) {
      table(static_cast<int>(i) + 1, 1) = tests[i].start;
      table(static_cast<int>(i) + 1, 2) = tests[i].blows;
      table(static_cast<int>(i) + 1, 3) = tests[i].part1;
      table(static_cast<int>(i) + 1, 4) = tests[i].part2;
      table(static_cast<int>(i) + 1, 5) = tests[i].part3;
    }
    Settings().ints[58] = c.endLine;
    EntityHandle next = 0;
    EXPECT_EQ(Joined(Described(DrawSptColumn, 2, c.variant, 1.6, &next)), Joined(c.expected)) << c.what;
    EXPECT_EQ(next, 1000 + static_cast<int>(c.expected.size())) << c.what;
  }
}

TEST_F(SptColumnTest, EndDepthPlacedByLine58AndTheNextTest) {
  // The first test ends at 5.30; its end text goes 0.25 above (47.25) or
  // below (46.75) the end line, or is not written.
  struct Case {
    int line58;
    const char* nextStart;
    const char* y;  // nullptr: no end text
  } cases[] = {
      {0, "6.30", "47.25"}, {1, "6.30", "46.75"}, {1, "5.80", "47.25"},
      {1, "5.90", "47.25"}, {2, "5.80", nullptr},
  };
  for (const Case& c : cases) {
    Tests({{"5.00", "10/30"}, {c.nextStart, "10/30"}});
    Settings().ints[58] = c.line58;
    const std::vector<std::string> drawn = Described(DrawSptColumn, 2, 2, 1.6);
    const std::string wanted = c.y ? T(" 5.30", "25.00", c.y) : "";
    int endTexts = 0;
    int lines = 0;
    for (const std::string& e : drawn) {
      endTexts += e.rfind("T| 5.30|", 0) == 0;
      lines += e[0] == 'L';
      if (c.y && e.rfind("T| 5.30|", 0) == 0) {
        EXPECT_EQ(e, wanted) << c.line58 << " " << c.nextStart;
      }
    }
    EXPECT_EQ(endTexts, c.y ? 1 : 0) << c.line58 << " " << c.nextStart;
    EXPECT_EQ(lines, 16) << "lines and bars do not depend on the end text";
  }
  // A next row whose count is a word is a test: close, so the end goes above.
  Tests({{"5.00", "10/30"}, {"5.50", "自沈"}});
  Settings().ints[58] = 1;
  const auto drawn = Described(DrawSptColumn, 2, 2, 1.6);
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), T(" 5.30", "25.00", "47.25")), drawn.end());
}

TEST_F(SptColumnTest, PartCellsThatAreNoCountStandAsTyped) {
  // Whole, right-aligned in three places: never cut to what would read as a
  // count ("12.5" as "12.") nor through a character; one wider than its
  // quarter (5.0 here) is left to the N value column.
  const struct {
    const char* cell;
    std::string upper;
  } cases[] = {{"abc", "abc"}, {"abcd", "abcd"}, {"ab", " ab"},   {"aあ", "aあ"},
               {"abあ", "abあ"}, {"あい", "あい"}, {"12.5", "12.5"}, {"15(10)", ""}};
  for (const auto& c : cases) {
    Tests({{"5.00", "10/30", c.cell}});
    const auto drawn = Described(DrawSptColumn, 2, 3, 1.6);
    ASSERT_GE(drawn.size(), 5u);
    EXPECT_EQ(drawn[3], T(c.upper, "17.50", "49.65")) << c.cell;
    EXPECT_EQ(drawn[4], T("", "17.50", "49.15")) << c.cell;
  }
}

TEST_F(SptColumnTest, BarSpansFollowTheAlignment) {
  // Left: from the quarter's left edge 2h wide; right: 2h up to its right
  // edge; both held inside a quarter narrower than 2h.
  Tests({{"5.00", "10/30"}});
  const struct {
    const char* width;
    const char* align;
    std::string bar;
  } cases[] = {
      {"20", "4", L("20.00", "49.40", "23.20", "49.60")},
      {"20", "6", L("21.80", "49.40", "25.00", "49.60")},
      {"8", "4", L("11.00", "49.40", "13.00", "49.60")},
      {"8", "6", L("11.00", "49.40", "13.00", "49.60")},
      {"8", "5", L("11.00", "49.40", "13.00", "49.60")},
  };
  for (const auto& c : cases) {
    Style({{"3104", c.width, c.align}});
    const auto drawn = Described(DrawSptColumn, 1, 3, 1.6);
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn[1], c.bar) << c.width << " " << c.align;
  }
}

TEST_F(SptColumnTest, RowsOutsideOneToFortyNineDrawNothing) {
  Tests({{"5.00", "10/30", "3", "4/5", "6"}});
  TextTable& style = Tables().StyleItemTable;
  for (int r = 1; r <= 50; ++r) {
    style(r, 1) = r == 50 ? "3104" : "1001";
    style(r, 2) = "4";
  }
  BuildEdges();
  for (int row : {0, 50, -1}) {
    EntityHandle next = 0;
    EXPECT_TRUE(Described(DrawSptColumn, row, 3, 1.6, &next).empty()) << row;
    EXPECT_EQ(next, 1000) << row;
  }
  EXPECT_EQ(Described(DrawSptColumn, 49, 3, 1.6).size(), 11u);
}

TEST_F(SptColumnTest, AShortTestAfterAnotherKeepsItsTextsClearOfTheLines) {
  // 50 blows in 7 cm, 20 cm after a test that ended at 5.80: the lines at
  // 5.80, 6.00 and 6.07 stand 2 and 0.7 apart, too close for the depth
  // texts or the fraction 50 over 70 (1.6 high) between them.
  Tests({{"5.50", "2/30"}, {"6.00", "50/7"}, {"7.00", "30/30"}});
  Settings().ints[58] = 0;
  StyledLogValues frame;
  frame.bottom = 10.0;
  auto slanted = [](const DrawnEntity& e) { return e.type == "LINE" && e.x != e.x2 && e.y != e.y2; };
  for (int variant : {2, 3}) {
    const std::string bytes = Run(DrawSptColumn, 2, variant, 1.6, nullptr, frame);
    const drawing_check::Report r = drawing_check::Check(bytes);
    EXPECT_GE(r.texts, 6) << variant;
    for (const std::string& f : r.faults) ADD_FAILURE() << "variant " << variant << ": " << f;
    const std::vector<DrawnEntity> all = ReadDrawnEntities(bytes);
    if (variant == 2) {
      // Every depth written; those moved off their lines led back to them.
      for (const char* depth : {" 5.50", " 5.80", " 6.00", " 6.07", " 7.00", " 7.30"})
        EXPECT_NE(FindDrawnText(all, depth), nullptr) << depth;
      EXPECT_GE(std::count_if(all.begin(), all.end(), slanted), 1);
    } else {
      // The 50/7 test's end line (6.07, y 39.30) is led down below its
      // fraction from both edges of the column.
      int ends = 0;
      for (const DrawnEntity& e : all) {
        ends += slanted(e) && std::fabs(e.x - 15.0) < 1e-6 && std::fabs(e.y - 39.30) < 1e-6;
        ends += slanted(e) && std::fabs(e.x2 - 35.0) < 1e-6 && std::fabs(e.y2 - 39.30) < 1e-6;
      }
      EXPECT_EQ(ends, 2);
    }
  }
}
