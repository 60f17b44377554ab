// The interval text columns: depths, running ends, formats, row rules and
// boundaries of each drawer; the depth the observation notes need.
#include <functional>

#include "dravix/program_state.h"
#include "tests/dravix/draw/styled_drawer_fixture.h"

using namespace dravix;
using V = std::vector<std::string>;

TEST_F(TextColumnTest, IntervalColumnsStartBelowTheTextAbove) {
  // Code 21 wraps from the top (+0.05, offset -0.1) at 0.2 m a line for h 2.0.
  // Five lines from 1.35 end at 2.40: the next row's top boundary is led from
  // 2.00 at the edges down to 2.40, where its text starts.
  struct Case {
    const char* what;
    StyledDrawer drawer;
    borlex::TextTable LogTables::*table;
  } cases[] = {
      {"geologic ages", DrawStyledColumnA, &LogTables::N},
      {"strata", DrawStyledColumnB, &LogTables::n},
      {"instruments", DrawStyledColumnD, &LogTables::U},
  };
  for (const auto& c : cases) {
    Fresh();
    Style(3, 21);
    borlex::TextTable& t = Tables().*c.table;
    // Row 1's five lines run from 85.90 (0.60 below y 86.50) down to 77.90 in steps of 2.00, so
    // they end at y 76.00, below the row's bottom at 2.00.
    Row(t, 1, {"1.35", "2.00", "A\r\nB\r\nC\r\nD\r\nE"});
    Row(t, 2, {"2.00", "5.00", "F"});
    Row(t, 3, {"6.00", "", "G"});  // no bottom: at its top, no bottom line
    Row(t, 4, {"7.00", "8.00", "H"});
    EntityHandle next = 0;
    // The flat leader at 86.50 is row 1's top. Row 1's bottom and row 2's top both start at 2.00
    // (y 80) and are led to 76.00. G stands 0.60 below its top 6.00, while row 4 draws both
    // boundaries at 30 and 20.
    EXPECT_EQ(Draw(c.drawer, 0, 2.0, {}, 3, &next),
              Concat({{"TEXT 10.50 85.90 A", "TEXT 10.50 83.90 B", "TEXT 10.50 81.90 C", "TEXT 10.50 79.90 D",
                       "TEXT 10.50 77.90 E"},
                      Leader("86.50", "86.50"), Leader("80.00", "76.00"),
                      {"TEXT 10.50 75.40 F"},
                      Leader("80.00", "76.00"), Leader("50.00", "50.00"),
                      {"TEXT 10.50 39.40 G"},
                      Leader("40.00", "40.00"),
                      {"TEXT 10.50 29.40 H"},
                      Leader("30.00", "30.00"), Leader("20.00", "20.00")}))
        << c.what;
    // Eight texts and seven leaders of three lines each make 8 + 21 = 29 entities after handle
    // 1000.
    EXPECT_EQ(next, 1029) << c.what;
  }
}

TEST_F(TextColumnTest, PointAndFromThePreviousDepthColumns) {
  // Each case fills its own table through fill. Core lengths are cut to whole numbers (85.7, 40.2
  // and 12.9 give 85, 40 and 12), while core masses are rounded to one decimal (1.26 gives 1.3).
  struct Case {
    const char* what;
    StyledDrawer drawer;
    int variant;
    int code;
    std::function<void(LogTables&)> fill;
    V expected;
  } cases[] = {
      {"a remark at 3.00 after a text ending at 3.50 is given 3.50..3.00", DrawStyledColumnC, 0, 21,
       [](LogTables& t) {
         // X stands at its own depth 3.25 (y 67.50), and its one line ends at 3.50. Y's depth 3.00
         // lies above that, so Y is drawn from 3.50 and ends at 3.75 (y 62.50).
         Row(t.k, 1, {"3.25", "X"});
         Row(t.k, 2, {"3.00", "Y"});
       },
       Concat({{"TEXT 10.50 66.90 X"}, Leader("67.50", "65.00"), {"TEXT 10.50 64.40 Y"}, Leader("70.00", "62.50")})},
      {"core mass 1.26 shows 1.3, a dash row is passed over", DrawCoreMassColumn, 0, 8,
       [](LogTables& t) {
         // The full-width dash row is passed over together with its depth, so 2.04 spans 1.00 to
         // 3.00 (text at 89.75, boundary at 70). Row 4 has no depth and ends the table, so row 5
         // is never drawn.
         Row(t.m, 1, {"1.00", "1.26"});
         Row(t.m, 2, {"2.00", "－"});
         Row(t.m, 3, {"3.00", "2.04"});
         Row(t.m, 4, {"", "9"});
         Row(t.m, 5, {"5.00", "9"});
       },
       Concat({{"TEXT 20.00 99.75 1.3"}, Leader("90.00", "90.00"), {"TEXT 20.00 89.75 2.0"},
               Leader("70.00", "70.00")})},
      {"core length 85.7 shows 85", DrawCoreLengthColumn, 1, 8, [](LogTables& t) { Row(t.O, 1, {"2.00", "85.7"}); },
       Concat({{"TEXT 20.00 99.75 85"}, Leader("80.00", "80.00")})},
      // A value the number rule does not read is written as typed, not as
      // its first digits.
      {"a core mass that is no number stands as typed", DrawCoreMassColumn, 0, 8,
       [](LogTables& t) {
         Row(t.m, 1, {"1.00", "1.2x"});
         Row(t.m, 2, {"3.00", "2.04"});
       },
       Concat({{"TEXT 20.00 99.75 1.2x"}, Leader("90.00", "90.00"), {"TEXT 20.00 89.75 2.0"},
               Leader("70.00", "70.00")})},
      {"a core length that is no number stands as typed", DrawCoreLengthColumn, 1, 8,
       [](LogTables& t) { Row(t.O, 1, {"2.00", "85x"}); },
       Concat({{"TEXT 20.00 99.75 85x"}, Leader("80.00", "80.00")})},
      {"maximum core length from the second table", DrawCoreLengthColumn, 2, 8,
       [](LogTables& t) { Row(t.o, 1, {"1.50", "40.2", "12.9"}); },
       Concat({{"TEXT 20.00 99.75 40"}, Leader("85.00", "85.00")})},
      {"RQD from its third column", DrawCoreLengthColumn, 3, 8,
       [](LogTables& t) { Row(t.o, 1, {"1.50", "40.2", "12.9"}); },
       Concat({{"TEXT 20.00 99.75 12"}, Leader("85.00", "85.00")})},
      {"core length variant 4 draws nothing", DrawCoreLengthColumn, 4, 8,
       [](LogTables& t) { Row(t.o, 1, {"1.50", "40.2", "12.9"}); }, {}},
      {"relative density from column 2", DrawDensityColumn, 2, 8, [](LogTables& t) { Row(t.e, 1, {"1.00", "rd", "rc"}); },
       Concat({{"TEXT 20.00 89.75 rd"}, Leader("90.00", "90.00")})},
      {"consistency from column 3", DrawDensityColumn, 3, 8, [](LogTables& t) { Row(t.e, 1, {"1.00", "rd", "rc"}); },
       Concat({{"TEXT 20.00 89.75 rc"}, Leader("90.00", "90.00")})},
      {"density variant 1 draws nothing", DrawDensityColumn, 1, 8,
       [](LogTables& t) { Row(t.e, 1, {"1.00", "rd", "rc"}); }, {}},
      {"soil classes 1.0, 1.0, 2.5: the second starts where the first ended", DrawSoilClassColumn, 0, 21,
       [](LogTables& t) {
         // Each class starts at its own depth but never above the end of the one before. a ends at
         // 1.25, so b starts there (text 86.90) and ends at 1.50 (y 85). c at 2.5 has room and
         // starts at its depth.
         Row(t.I, 1, {"1.0", "a"});
         Row(t.I, 2, {"1.0", "b"});
         Row(t.I, 3, {"2.5", "c"});
       },
       Concat({{"TEXT 10.50 89.40 a"}, Leader("90.00", "87.50"), {"TEXT 10.50 86.90 b"}, Leader("90.00", "85.00"),
               {"TEXT 10.50 74.40 c"}, Leader("75.00", "72.50")})},
      {"crush degree: a row without a bottom is passed over, one without a top ends", DrawCrushDegreeColumn, 0, 8,
       [](LogTables& t) {
         // Row q has a top but no bottom and is passed over, and row s has no top and ends the
         // table, so t is never drawn. Rows p and r each draw both boundaries.
         Row(t.v, 1, {"1.00", "2.00", "p"});
         Row(t.v, 2, {"2.50", "", "q"});
         Row(t.v, 3, {"3.00", "4.00", "r"});
         Row(t.v, 4, {"", "5.00", "s"});
         Row(t.v, 5, {"6.00", "7.00", "t"});
       },
       Concat({{"TEXT 20.00 89.75 p"}, Leader("90.00", "90.00"), Leader("80.00", "80.00"), {"TEXT 20.00 69.75 r"},
               Leader("70.00", "70.00"), Leader("60.00", "60.00")})},
      // Each layer's note (its colour) in the layer's own interval: from 0.0
      // for every layer they would all stand at the top, over each other.
      {"layer notes each in its own layer, a boundary only with bit 0x20", DrawStyledColumnE, 0, 8,
       [](LogTables& t) {
         // Column 4 holds the note and column 7 the bits: 32 draws u's boundary at 2.00, 16 draws
         // none, and w starts at u's depth 2.00 (text at 79.75).
         Row(t.A, 1, {"2.00", "", "", "u", "", "", "32"});
         Row(t.A, 2, {"3.00", "", "", "w", "", "", "16"});
       },
       Concat({{"TEXT 20.00 99.75 u"}, Leader("80.00", "80.00"), {"TEXT 20.00 79.75 w"}})},
      // n3 would stand 0.2 under n2, over it: it moves down below n2.
      {"notes: 5.00-5.02 after one ending at 5.00 starts at 5.03", DrawStyledColumnF, 0, 8,
       [](LogTables& t) {
         Row(t.K, 1, {"4.00", "5.00", "", "n1", ""});
         Row(t.K, 2, {"5.00", "5.02", "", "n2", "0"});
         // The trailing blanks of n3 are dropped from its text. n3 stands 2.20 below n2 at 47.25,
         // not at its own depth 5.00.
         Row(t.K, 3, {"5.00", "6.00", "", "n3  ", "1"});
       },
       Concat({{"TEXT 20.00 59.75 n1"}, Leader("50.00", "50.00"), {"TEXT 20.00 49.45 n2", "TEXT 20.00 47.25 n3"},
               Leader("40.00", "40.00")})},
  };
  for (const auto& c : cases) {
    Fresh();
    Style(3, c.code);
    c.fill(Tables());
    EXPECT_EQ(Draw(c.drawer, c.variant, 2.0), c.expected) << c.what;
  }
}

TEST_F(TextColumnTest, NoteLineEndsNeverReachATextEntity) {
  // Notes hold CR LF after every line: a wrapping code breaks lines there,
  // a code writing one TEXT joins them by a blank.
  struct Case {
    int code;
    V expected;
  } cases[] = {
      {21, {"TEXT 10.50 89.40 ab", "TEXT 10.50 87.40 cd"}},
      {8, {"TEXT 20.00 89.75 ab cd"}},
      {2, {"TEXT 20.00 80.25 ab cd"}},
  };
  for (const auto& c : cases) {
    Fresh();
    Style(3, c.code);
    // The note also ends with CR LF, and no empty third line or trailing blank comes of it. Code 8
    // hangs the one text 0.25 below the top 1.00 (89.75), and code 2 stands it 0.25 above the
    // bottom 2.00 (80.25).
    Row(Tables().K, 1, {"1.00", "2.00", "", "ab\r\ncd\r\n", "0"});
    EXPECT_EQ(Draw(DrawStyledColumnF, 0, 2.0), c.expected) << c.code;
  }
}

TEST_F(TextColumnTest, DensityRowsAfterTheTwentyFifthAreNeverDrawn) {
  Style(3, 8);
  // Each drawn row gives a text followed by a three-line leader, so 25 rows make 100 entities and
  // the 25th text is entity 96.
  for (int r = 1; r <= 27; ++r) Row(Tables().e, r, {plat::Format("%d.00", r).c_str(), plat::Format("d%d", r).c_str()});
  const V drawn = Draw(DrawDensityColumn, 2, 2.0);
  EXPECT_EQ(drawn.size(), 25u * 4);
  EXPECT_EQ(drawn[24 * 4], "TEXT 20.00 -150.25 d25");  // hanging 0.25 from 25.00 at -150
  for (const auto& e : drawn) EXPECT_EQ(e.find("d26"), std::string::npos);
}

TEST_F(TextColumnTest, StyleRowsOutsideOneToFortyNineDrawNothing) {
  const std::pair<StyledDrawer, int> drawers[] = {
      {DrawStyledColumnA, 0},     {DrawStyledColumnB, 0},     {DrawStyledColumnC, 0},
      {DrawStyledColumnD, 0},     {DrawStyledColumnE, 0},     {DrawStyledColumnF, 0},
      {DrawCoreMassColumn, 0},    {DrawCoreLengthColumn, 1},  {DrawDensityColumn, 2},
      {DrawSoilClassColumn, 0},   {DrawCrushDegreeColumn, 0}, {DrawDensityClassColumn, 0},
      {DrawHoleColumn, 2},        {DrawDrillingColumn, 2},    {DrawClassificationColumn, 3}};
  LogTables& t = Tables();
  for (borlex::TextTable* table : {&t.N, &t.n, &t.U, &t.k, &t.m, &t.O, &t.I, &t.v, &t.A, &t.K, &t.S, &t.e, &t.H, &t.J})
    Row(*table, 1, {"1.00", "2.00", "3", "x", "1", "1", "32", "", "256", "2"});
  for (int row : {0, 49, 50, 51}) {
    // Row 0 gets no style of its own, so row 1 is styled in its place. Only 49 draws; 0, 50 and 51
    // draw nothing and leave next at the first handle.
    Style(row < 1 ? 1 : row, 8);
    for (const auto& [d, variant] : drawers) {
      EntityHandle next = 0;
      const V drawn = Draw(d, variant, 2.0, {}, row, &next);
      EXPECT_EQ(drawn.empty(), row != 49) << row << " " << variant;
      EXPECT_EQ(next == kFirstEntityHandle, row != 49) << row << " " << variant;
    }
  }
}

TEST_F(TextColumnTest, StyleRowsPastTheBuiltEdgesDrawNothing) {
  // Row 2's width is not a number: the edges end at row 1, so the item in
  // row 3 has no column and is absent, not drawn at the sheet's left edge.
  const std::pair<StyledDrawer, int> drawers[] = {
      {DrawStyledColumnA, 0},     {DrawCoreMassColumn, 0},  {DrawDensityColumn, 2},
      {DrawDensityClassColumn, 0}, {DrawHoleColumn, 2},      {DrawDrillingColumn, 2},
      {DrawClassificationColumn, 3}};
  LogTables& t = Tables();
  for (borlex::TextTable* table : {&t.N, &t.m, &t.e, &t.S, &t.H, &t.J})
    Row(*table, 1, {"1.00", "2.00", "3", "x", "1", "1", "32", "", "256", "2"});
  Style(3, 8);
  // Every drawer draws while the edges are intact, so the empty results below come from the broken
  // width alone.
  for (const auto& [d, variant] : drawers) EXPECT_FALSE(Draw(d, variant, 2.0).empty()) << variant;
  Cell(2, 2) = "x";
  BuildEdges();
  for (const auto& [d, variant] : drawers) {
    EntityHandle next = 0;
    EXPECT_TRUE(Draw(d, variant, 2.0, {}, 3, &next).empty()) << variant;
    EXPECT_EQ(next, kFirstEntityHandle) << variant;
  }
}

TEST_F(TextColumnTest, NoteDepthsByLinesOfTheColumnWidth) {
  // One note at 1.00 (bottom 1.00) at h 1.8: it ends 1.00 + (lines + 1) x 0.18.
  struct Case {
    const char* what;
    double width;
    std::string text;
    double end;
  } cases[] = {
      {"40 bytes in lines of 20", 20.4, std::string(40, 'a'), 1.54},
      {"41 bytes take a third line", 20.4, std::string(41, 'a'), 1.72},
      {"a lead byte as byte 20 makes that line 21 bytes", 20.4, std::string(19, 'a') + "あ" + std::string(20, 'b'),
       1.54},
      {"a trail byte as byte 20 keeps the line at 20", 20.4, std::string(18, 'a') + "あ" + std::string(21, 'b'), 1.72},
      {"two letters, two line ends, two letters", 20.4, "ab\r\n\r\ncd", 1.72},
      {"trailing blanks removed", 20.4, "ab     ", 1.36},
      {"an empty note", 20.4, "", 1.19},
      {"only blanks count as empty", 20.4, "   ", 1.19},
      {"lines of at most 250 bytes", 300.0, std::string(250, 'a'), 1.36},
      {"251 bytes in two lines", 300.0, std::string(251, 'a'), 1.54},
      {"a lone line feed", 20.4, "ab\ncd", 1.54},
  };
  for (const auto& c : cases) {
    Fresh();
    // Top and bottom are both at 1.00, so each note's end depends on its line count alone.
    Row(Tables().K, 1, {"1.00", "1.00", "", ""});
    Tables().K(1, 4) = c.text;
    // 40 bytes make two lines, 1.00 + 3 x 0.18 = 1.54, and 41 bytes make three, 1.72. 250 bytes
    // fit one line even in the 300 wide column (1.36). A lone line feed and an empty middle line
    // between two CR LF each count as a line break.
    EXPECT_NEAR(FindNoteTextEndDepth(Tables(), 1.8, c.width), c.end, 1e-9) << c.what;
  }
}

TEST_F(TextColumnTest, NoteDepthsFollowTheRunningEnd) {
  LogTables& t = Tables();
  EXPECT_DOUBLE_EQ(FindNoteTextEndDepth(Tables(), 1.8, 20.0), 0.0);  // no notes
  Row(t.K, 1, {"1.00", "3.00", "", "ab"});    // room enough: ends at its bottom
  EXPECT_NEAR(FindNoteTextEndDepth(Tables(), 1.8, 20.0), 3.0, 1e-9);
  Row(t.K, 2, {"1.00", "3.10", "", "cd"});    // starts at 3.03, needs 0.36
  Row(t.K, 3, {"", "", "", "ef"});
  Row(t.K, 4, {"9.00", "9.50", "", "gh"});    // after the end of the table
  // Row 3 has no depths and ends the table, so row 4 at 9.00 is not counted; the end is row 2's
  // 3.03 + 0.36 = 3.39.
  EXPECT_NEAR(FindNoteTextEndDepth(Tables(), 1.8, 20.0), 3.39, 1e-9);
  // A column narrower than one byte holds no notes.
  EXPECT_DOUBLE_EQ(FindNoteTextEndDepth(Tables(), 1.8, 0.0), 0.0);
  EXPECT_DOUBLE_EQ(FindNoteTextEndDepth(Tables(), 1.8, 0.4), 0.0);
}
