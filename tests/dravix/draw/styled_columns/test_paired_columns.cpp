// One or two texts in one interval, and the classification column with the
// density or consistency text recorded at the same depth.
#include <functional>

#include "dravix/draw/styled/text_columns.h"
#include "dravix/program_state.h"
#include "tests/dravix/draw/styled_drawer_fixture.h"

using namespace dravix;
using V = std::vector<std::string>;

TEST_F(TextColumnTest, PairedTextsInOneInterval) {
  // h 1.8: a line is 0.205 m, two lines 0.41. Code 8 hangs a text 0.25 below
  // its upper depth at x 20 and reports its lower depth.
  struct Case {
    const char* what;
    // Upper and lower bound the interval: 1.00 to 1.40 is 0.40 m, under the 0.41 that two lines
    // need, so A and B join on one line; 1.00 to 1.42 leaves room, so B stands 2.05 lower, at y
    // 87.70.
    double upper, lower;
    const char *first, *second;
    // In these cases the first flag adds a leader at the lower depth (2.0, y 80), and the second
    // flag with no texts leads from y 80 down to y 75, the upper depth 2.5.
    int flag, secondFlag;
    V expected;
    // The depth the call writes back: the lower depth, except where lower lies above upper (2.0
    // against 2.5), where it is the upper depth.
    double end;
  } cases[] = {
      {"under two lines: one text joined by a blank", 1.0, 1.40, "A", "B", 0, 0, {"TEXT 20.00 89.75 A B"}, 1.40},
      {"two lines and more: first above, second a line lower", 1.0, 1.42, "A", "B", 0, 0,
       {"TEXT 20.00 89.75 A", "TEXT 20.00 87.70 B"}, 1.42},
      {"only the second", 1.0, 2.0, "", "B", 0, 0, {"TEXT 20.00 89.75 B"}, 2.0},
      {"only the first, flagged", 1.0, 2.0, "A", "", 1, 0, Concat({{"TEXT 20.00 89.75 A"}, Leader("80.00", "80.00")}),
       2.0},
      {"neither, the second flag: the boundary led to the running end", 2.5, 2.0, "", "", 0, 1, Leader("80.00", "75.00"),
       2.5},
      {"neither, no flag: no trace", 2.5, 2.0, "", "", 0, 0, {}, 2.5},
  };
  Style(3, 8);
  for (const auto& c : cases) {
    // Starting at -1, a call that never writes end fails the check below.
    double end = -1;
    EXPECT_EQ(Listed(Drawn([&](plat::fs::FileWriter& out, EntityHandle h) {
                return DrawPairedColumnText(end, out, Sheet(), 3, h, "T", "L", 1.8, 10.0, 30.0, 20.0, c.upper, c.lower,
                                            8, 1, -1, c.first, c.second, c.flag, c.secondFlag);
              })),
              c.expected)
        << c.what;
    EXPECT_NEAR(end, c.end, 1e-9) << c.what;
  }
}

// Classification rows go in t.S and density rows in t.e; a density row recorded at the same depth
// as a classification is drawn a line under it, and the others come after it in a second pass.
TEST_F(TextColumnTest, ClassificationsWithTheDensityAtTheSameDepth) {
  struct Case {
    const char* what;
    std::function<void(LogTables&)> fill;
    V expected;
  } cases[] = {
      {"4.05 pairs with 4.10, bit 0x100 or not the boundary is drawn",
       [](LogTables& t) {
         // The ninth cell, 256, is bit 0x100; with or without it, the boundary at 4.05 is drawn at
         // y 59.50.
         Row(t.S, 1, {"4.05", "", "S1", "", "", "", "", "", "256"});
         Row(t.e, 1, {"4.10", "", "E1"});
       },
       Concat({{"TEXT 20.00 99.75 S1", "TEXT 20.00 97.70 E1"}, Leader("59.50", "59.50")})},
      {"4.20 does not pair with 4.10: the density comes in the second pass, without boundary",
       [](LogTables& t) {
         // 4.20 and 4.10 do not pair, so S2 and its boundary at y 58.00 come first, and E1 is then
         // drawn alone at the top, y 99.75.
         Row(t.S, 1, {"4.20", "", "S2", "", "", "", "", "", "0"});
         Row(t.e, 1, {"4.10", "", "E1"});
       },
       Concat({{"TEXT 20.00 99.75 S2"}, Leader("58.00", "58.00"), {"TEXT 20.00 99.75 E1"}})},
      {"a density row matched twice is shown twice and not in the second pass",
       [](LogTables& t) {
         Row(t.S, 1, {"4.05", "", "S1"});
         // S2 at 4.12 pairs with E1 again, so E1 shows twice and only E5 is left for the second
         // pass.
         Row(t.S, 2, {"4.12", "", "S2"});
         Row(t.e, 1, {"4.10", "", "E1"});
         Row(t.e, 2, {"5.00", "", "E5"});
       },
       // S2 E1 hangs from 4.05 over the 0.07 m to 4.12: that boundary is led
       // down past it, not drawn through it.
       Concat({{"TEXT 20.00 99.75 S1", "TEXT 20.00 97.70 E1"}, Leader("59.50", "59.50"), {"TEXT 20.00 59.25 S2 E1"},
               Leader("58.80", "57.35"), {"TEXT 20.00 99.75 E5"}})},
      {"an empty classification without a pair still draws its boundary",
       [](LogTables& t) {
         Row(t.S, 1, {"1.00", "", "S1"});
         // This row has a depth but no text: it still adds a boundary at y 85.
         Row(t.S, 2, {"1.50", "", ""});
       },
       Concat({{"TEXT 20.00 99.75 S1"}, Leader("90.00", "90.00"), Leader("85.00", "85.00")})},
      {"no classifications: every density row in the second pass up to the end of its table",
       [](LogTables& t) {
         Row(t.e, 1, {"1.00", "", "E1"});
         Row(t.e, 2, {"2.00", "", "E2"});
         // The empty depth ends the density table, so E4 is never drawn.
         Row(t.e, 3, {"", "", "E3"});
         Row(t.e, 4, {"4.00", "", "E4"});
       },
       {"TEXT 20.00 99.75 E1", "TEXT 20.00 89.75 E2"}},
  };
  for (const auto& c : cases) {
    Fresh();
    Style(3, 8);
    c.fill(Tables());
    EXPECT_EQ(Draw(DrawDensityClassColumn, 0, 1.8), c.expected) << c.what;
  }
}
