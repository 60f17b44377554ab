// The hole, drilling and classification columns: texts between the running
// end and each row's depth, boundaries where the row flags a value.
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "dravix/draw/styled/text_columns.h"
#include "dravix/program_state.h"
#include "dravix/settings.h"
#include "tests/dravix/draw/styled_drawer_fixture.h"

using namespace dravix;
using V = std::vector<std::string>;

TEST_F(TextColumnTest, FlaggedCellsOfTheHoleDrillingAndClassificationColumns) {
  // Code 21 at h 1.8: lines from the top + 0.05 at 0.18 m, offset -0.1.
  // Four lines from 0.00 end at 0.77: below 0.50, so that row's boundary and
  // the next flagged empty row's are led down to 0.77; an empty row without
  // its bit leaves no trace; the next text starts at 0.77. In a
  // classification column a row without a class is a band of its own: it
  // ends at 1.00 with a line there, and the next text starts at 1.00.
  struct Case {
    const char* what;
    StyledDrawer drawer;
    int variant;
    borlex::TextTable LogTables::*table;
    int textColumn, flagColumn;
    const char* bit;
    bool emptyRowIsABand = false;
  } cases[] = {
      {"hole wall, column 3 bit 0x4", DrawHoleColumn, 3, &LogTables::H, 3, 7, "4"},
      {"hole bit, column 4 bit 0x8", DrawHoleColumn, 4, &LogTables::H, 4, 7, "8"},
      {"hole diameter, column 2 bit 0x2", DrawHoleColumn, 2, &LogTables::H, 2, 7, "2"},
      {"drilling, column 4 bit 0x4", DrawDrillingColumn, 3, &LogTables::J, 4, 10, "4"},
      {"drilling, column 9 bit 0x80", DrawDrillingColumn, 8, &LogTables::J, 9, 10, "128"},
      {"classification, column 5 bit 0x20", DrawClassificationColumn, 5, &LogTables::S, 5, 9, "32", true},
      {"classification, column 8 bit 0x100", DrawClassificationColumn, 8, &LogTables::S, 8, 9, "256", true},
  };
  for (const auto& c : cases) {
    Fresh();
    Style(3, 21);
    borlex::TextTable& t = Tables().*c.table;
    const char* depths[] = {"0.50", "0.60", "1.00", "2.00"};
    const char* texts[] = {"A\r\nB\r\nC\r\nD", "", "", "E"};
    const char* bits[] = {c.bit, c.bit, "0", c.bit};
    for (int r = 1; r <= 4; ++r) {
      t(r, 1) = depths[r - 1];
      t(r, c.textColumn) = texts[r - 1];
      t(r, c.flagColumn) = bits[r - 1];
    }
    const V first = {"TEXT 10.50 99.40 A", "TEXT 10.50 97.60 B", "TEXT 10.50 95.80 C", "TEXT 10.50 94.00 D"};
    if (c.emptyRowIsABand)
      EXPECT_EQ(Draw(c.drawer, c.variant, 1.8),
                Concat({first, Leader("95.00", "92.30"), Leader("94.00", "92.30"), Leader("90.00", "90.00"),
                        {"TEXT 10.50 89.40 E"}, Leader("80.00", "80.00")}))
          << c.what;
    else
      EXPECT_EQ(Draw(c.drawer, c.variant, 1.8),
                Concat({first, Leader("95.00", "92.30"), Leader("94.00", "92.30"), {"TEXT 10.50 91.70 E"},
                        Leader("80.00", "80.00")}))
          << c.what;
  }
}

TEST_F(TextColumnTest, HoleColumnVariants) {
  Style(3, 8);
  LogTables& t = Tables();
  Row(t.H, 1, {"1.00", "φ66", "VP", "", "", "", "6"});
  Row(t.H, 2, {"2.00", "", "", "", "", "x", "0"});
  // Variant 1 pairs columns 2 and 3; a row with neither and no bit leaves no trace.
  EXPECT_EQ(Draw(DrawHoleColumn, 1, 1.8),
            Concat({{"TEXT 20.00 99.75 φ66", "TEXT 20.00 97.70 VP"}, Leader("90.00", "90.00")}));
  // Variant 5 and any other draw nothing.
  for (int v : {0, 5, 7}) EXPECT_TRUE(Draw(DrawHoleColumn, v, 1.8).empty()) << v;
}

TEST_F(TextColumnTest, AlignmentByTheFirstTextOfTheBitColumn) {
  struct Case {
    const char* what;
    const char* first;
    V expected;
  } cases[] = {
      // Code 2: on the depth line, centred (x 20); every later row too.
      {"a Latin first text: horizontal and centred", "ab", {"TEXT 20.00 90.25 ab", "TEXT 20.00 80.25 cd"}},
      // Code 12: down the column one character at a time, centred.
      {"a Japanese first text: vertical", "あい",
       {"TEXT 20.00 96.10 あ", "TEXT 20.00 94.30 い", "TEXT 20.00 86.10 c", "TEXT 20.00 84.30 d"}},
  };
  for (const auto& c : cases) {
    Fresh();
    Style(3, 99);
    Row(Tables().H, 1, {"1.00", "", "", "", "", "", "0"});  // empty: the choice waits
    Row(Tables().H, 2, {"2.00", "", "", "", "", c.first, "0"});
    Row(Tables().H, 3, {"3.00", "", "", "", "", "cd", "0"});
    const V drawn = Draw(DrawHoleColumn, 6, 1.8);
    ASSERT_EQ(drawn.size(), c.expected.size()) << c.what;
    // Only the texts and their column matter here; the vertical writer places the characters.
    for (std::size_t i = 0; i < drawn.size(); ++i)
      EXPECT_EQ(drawn[i].substr(0, 11) + drawn[i].substr(drawn[i].rfind(' ')),
                c.expected[i].substr(0, 11) + c.expected[i].substr(c.expected[i].rfind(' ')))
          << c.what << " " << drawn[i];
  }
  EXPECT_EQ(ChooseByFirstCharacter("", 2, 12), 99);
  EXPECT_EQ(ChooseByFirstCharacter("a", 2, 12), 2);
  EXPECT_EQ(ChooseByFirstCharacter("ｱ", 2, 12), 2);  // half-width katakana: one byte
  EXPECT_EQ(ChooseByFirstCharacter("表", 2, 12), 12);
}

TEST_F(TextColumnTest, DrillingFirstColumnAboveItsDepthLine) {
  // h 2.0; code 8 centres at x 20; the column's left edge is 10.
  struct Case {
    const char* what;
    int line70;
    const char* text;
    V expected;
  } cases[] = {
      {"a/b with line 70 = 1: a fraction", 1, "12/34",
       {"TEXT 10.40 72.20 12", "TEXT 11.00 70.10 34", "LINE 10.70 72.10 13.00 72.20"}},
      {"a/b with line 70 = 0: the whole text on the line", 0, "12/34", {"TEXT 20.00 70.25 12/34"}},
      {"no slash with line 70 = 1", 1, "1234", {"TEXT 20.00 70.25 1234"}},
      {"line 70 = 2 is not 1", 2, "12/34", {"TEXT 20.00 70.25 12/34"}},
  };
  for (const auto& c : cases) {
    Fresh();
    Style(3, 8);
    Settings().ints[70] = c.line70;
    Row(Tables().J, 1, {"3.00", c.text, "", "", "", "", "", "", "", "0"});
    EXPECT_EQ(Draw(DrawDrillingColumn, 1, 2.0), c.expected) << c.what;
  }
  // With bit 0x1 the fraction's row gets its boundary at the depth.
  Tables().J(1, 10) = "1";
  Settings().ints[70] = 1;
  Tables().J(1, 2) = "12/34";
  EXPECT_EQ(Draw(DrawDrillingColumn, 1, 2.0),
            Concat({{"TEXT 10.40 72.20 12", "TEXT 11.00 70.10 34", "LINE 10.70 72.10 13.00 72.20"},
                    Leader("70.00", "70.00")}));
}

TEST_F(TextColumnTest, DrillingPairsColumnsSevenAndNine) {
  Style(3, 8);
  Row(Tables().J, 1, {"2.00", "", "", "", "", "", "P", "", "Q", "32"});
  EXPECT_EQ(Draw(DrawDrillingColumn, 9, 1.8),
            Concat({{"TEXT 20.00 99.75 P", "TEXT 20.00 97.70 Q"}, Leader("80.00", "80.00")}));
  for (int v : {0, 10}) EXPECT_TRUE(Draw(DrawDrillingColumn, v, 1.8).empty()) << v;
}

TEST_F(TextColumnTest, RowsAfterTheHoleAndDrillingTablesAreNeverDrawn) {
  Style(3, 8);
  LogTables& t = Tables();
  for (int r = 1; r <= 102; ++r) Row(t.H, r, {plat::Format("%d", r).c_str(), plat::Format("h%d", r).c_str()});
  for (int r = 1; r <= 202; ++r) Row(t.J, r, {plat::Format("%d", r).c_str(), plat::Format("j%d", r).c_str()});
  const V holes = Draw(DrawHoleColumn, 2, 1.8);
  ASSERT_EQ(holes.size(), 100u);
  EXPECT_EQ(holes.back(), "TEXT 20.00 -890.25 h100");  // hanging from the running end 99
  // Column 2 stands on its depth line.
  const V drilling = Draw(DrawDrillingColumn, 1, 1.8);
  ASSERT_EQ(drilling.size(), 200u);
  EXPECT_EQ(drilling.back(), "TEXT 20.00 -1899.75 j200");
}

TEST_F(TextColumnTest, ClassificationDepthMarksOnlyAfterTheHeading) {
  // Item 1036 in row 3; the depth column (1003) in row 4 from 30 to 40 with
  // code 2 (centred), the elevation column (1002) in row 5 from 40 to 50 with
  // code 1 (left, x 40.2). Bits 0x1 and 0x2 at 2.50.
  Style(3, 8);
  Style(4, 2, 30.0, 40.0);
  Style(5, 1, 40.0, 50.0);
  Row(Tables().S, 1, {"2.50", "", "x", "", "", "", "", "", "3"});
  StyledLogValues v;
  v.row1003 = 4;
  v.row1002 = 5;
  v.elevation = 10.0;
  EXPECT_TRUE(Draw(DrawClassificationColumn, 1, 1.6, v).empty());
  state.classificationHeadingDrawn = 1;
  EXPECT_EQ(Draw(DrawClassificationColumn, 1, 1.6, v),
            (V{"LINE 40.00 75.00 50.00 75.00", "LINE 30.00 75.00 40.00 75.00", "TEXT 35.00 75.25  2.50",
               "TEXT 40.20 75.25    7.50"}));
  // No elevation: the depth only.
  v.elevation = -999.99;
  EXPECT_EQ(Draw(DrawClassificationColumn, 1, 1.6, v),
            (V{"LINE 40.00 75.00 50.00 75.00", "LINE 30.00 75.00 40.00 75.00", "TEXT 35.00 75.25  2.50"}));
  // Absent columns get nothing; variant 2 and 9 write nothing at all.
  EXPECT_TRUE(Draw(DrawClassificationColumn, 1, 1.6, {}).empty());
  for (int variant : {0, 2, 9}) EXPECT_TRUE(Draw(DrawClassificationColumn, variant, 1.6, v).empty()) << variant;
}

TEST_F(TextColumnTest, ARowWithoutClassesLeavesItsBandEmptyBoundedByALine) {
  // Sheet: depth d at y = 100 - 10 d. The classes of each case are drawn in
  // every variant that holds them; no text and no band may reach into the
  // rows that hold none, and a line across the column stands at each change
  // between a class band and an empty one. Bits 0x1f8: every variant's
  // boundary at a row with classes; the rows without classes flag nothing.
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> rows;  // depth, class ("" none)
    std::vector<std::pair<double, double>> empty;           // bands without classes
    std::vector<double> lines;                              // depths of the lines across
  } cases[] = {
      {"topsoil over rock", {{"0.50", ""}, {"2.00", "CL"}, {"5.00", "CM"}}, {{0.0, 0.5}}, {0.5, 2.0, 5.0}},
      {"two empty rows over rock", {{"0.30", ""}, {"0.80", ""}, {"3.00", "CH"}}, {{0.0, 0.8}}, {0.8, 3.0}},
      {"a gap between classes", {{"1.00", "CL"}, {"2.00", ""}, {"4.00", "CM"}}, {{1.0, 2.0}}, {1.0, 2.0, 4.0}},
      {"no class below", {{"1.50", "CM"}, {"3.00", ""}}, {{1.5, 3.0}}, {1.5}},
  };
  for (const auto& c : cases) {
    for (int variant = 3; variant <= 8; ++variant) {
      Fresh();
      Style(3, 21);
      int r = 1;
      for (const auto& [depth, cls] : c.rows)
        Row(Tables().S, r++, {depth, "", cls, cls, cls, cls, cls, cls, *cls ? "504" : "0"});
      const std::vector<DrawnEntity> drawn = ReadDrawnEntities(Run(DrawClassificationColumn, 3, variant, 1.6));
      const std::string what = std::string(c.what) + " variant " + std::to_string(variant);
      int texts = 0;
      std::vector<double> across;  // the depths of the lines from edge to edge
      for (const DrawnEntity& e : drawn) {
        if (e.type == "LINE") {
          for (const auto& [top, bottom] : c.empty)  // no line inside an empty band
            EXPECT_FALSE(std::min(e.y, e.y2) < 100 - 10 * top - 1e-6 &&
                         std::max(e.y, e.y2) > 100 - 10 * bottom + 1e-6)
                << what << ": line at " << e.y << " to " << e.y2;
          if (std::abs(e.x - 10.0) < 1e-6) across.push_back((100 - e.y) / 10);
          continue;
        }
        ASSERT_EQ(e.type, "TEXT");
        ++texts;
        // The text's box (from its baseline, middle or top by the height) stays out of every empty band.
        const double bottom = e.alignV == 2 ? e.y - e.height / 2 : e.alignV == 3 ? e.y - e.height : e.y;
        for (const auto& [top, low] : c.empty)
          EXPECT_TRUE(bottom + e.height <= 100 - 10 * low + 1e-6 || bottom >= 100 - 10 * top - 1e-6)
              << what << ": " << e.text << " at " << e.y;
      }
      EXPECT_GE(texts, 1) << what;
      for (double depth : c.lines)
        EXPECT_NE(std::find_if(across.begin(), across.end(), [&](double a) { return std::abs(a - depth) < 1e-6; }),
                  across.end())
            << what << ": a line at " << depth;
    }
  }
}
