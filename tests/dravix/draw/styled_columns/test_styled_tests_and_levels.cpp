// The in-situ test, sample and water-level columns of the styled log
// (sheet: depth d at y = 100 - 10 d; row 1 from x 5 to 25).
#include <cmath>
#include <string>

#include "tests/dravix/draw/styled_drawer_fixture.h"

using namespace dravix;

using StyledTestsAndLevelsTest = StyledColumnTest;

TEST_F(StyledTestsAndLevelsTest, InSituDepthsByFlagsInVariantZero) {
  Style(1, "20", "8");  // texts of an interval hang from its top
  const struct {
    const char* flags;
    std::string expected;
  } cases[] = {
      {"33",  // 0x21: a line at the top, the top depth, the bottom depth
       Line("3E8", "L", "5.000000", "85.000000", "25.000000", "85.000000") +
           Text("3E9", "T", "15.000000", "85.250000", "2.0", " 1.50", "0.8", "     1", "     0") +
           Text("3EA", "T", "15.000000", "84.750000", "2.0", " 2.00", "0.8", "     1", "     3")},
      {"0", Text("3E8", "T", "15.000000", "85.250000", "2.0", " 1.50", "0.8", "     1", "     0")},
      {"16",  // 0x10: a line at the bottom
       Text("3E8", "T", "15.000000", "85.250000", "2.0", " 1.50", "0.8", "     1", "     0") +
           Line("3E9", "L", "5.000000", "80.000000", "25.000000", "80.000000")},
  };
  for (const auto& c : cases) {
    Tables().G(1, 1) = "1.50";
    Tables().G(1, 2) = "2.00";
    Tables().G(1, 8) = c.flags;
    StyledLogValues values;
    values.elevation = 12.0;  // depths, not levels, whatever the elevation
    EXPECT_EQ(Run(DrawStyledInSituTestColumn, 1, 0, 2.0, nullptr, values), c.expected) << c.flags;
  }
}

TEST_F(StyledTestsAndLevelsTest, InSituTextsWithLinesAndLeaders) {
  TextTable& G = Tables().G;
  G(1, 1) = "1.00", G(1, 2) = "2.00", G(1, 3) = "ab", G(1, 4) = "cd", G(1, 8) = "68";  // 0x44
  G(2, 1) = "3.00", G(2, 2) = "", G(2, 3) = "skipped";
  G(3, 1) = "4.00", G(3, 2) = "5.00", G(3, 3) = "ef", G(3, 4) = "gh";
  G(4, 1) = "", G(5, 1) = "6.00", G(5, 2) = "7.00", G(5, 3) = "after the end";
  const struct {
    int variant;
    std::vector<std::string> texts;
    int lines;
  } cases[] = {{1, {"ab", "ef"}, 4}, {2, {"cd", "gh"}, 4}, {3, {"cd", "ab", "gh", "ef"}, 4}, {4, {}, 0}};
  for (const auto& c : cases) {
    const auto all = Entities(DrawStyledInSituTestColumn, 1, c.variant, 2.0);
    EXPECT_EQ(Texts(all), c.texts) << c.variant;
    EXPECT_EQ(CountEntities(all, "LINE", "L"), c.lines) << c.variant;
  }
}

TEST_F(StyledTestsAndLevelsTest, SampleTextAndCircleOfAShortSampleAtItsBottom) {
  const struct {
    const char* top;
    const char* bottom;
    double y;  // of the text's depth
  } cases[] = {{"2.00", "2.10", 79.0}, {"2.00", "3.00", 100 - 10 * (2.0 + 3.0 + 0.18) / 2}};
  for (const auto& c : cases) {
    Tables().E(1, 1) = c.top;
    Tables().E(1, 2) = c.bottom;
    Tables().E(1, 4) = "S";  // a method's one-character mark, ringed
    const auto all = Entities(DrawStyledSampleColumn, 1, 3, 1.8);
    ASSERT_EQ(all.size(), 2u) << c.bottom;
    EXPECT_EQ(all[0].text, "S");
    EXPECT_NEAR(all[0].x, 15.0, 1e-9);
    EXPECT_NEAR(all[0].y, c.y, 1e-9) << c.bottom;
    EXPECT_EQ(all[1].type, "CIRCLE");
    EXPECT_NEAR(all[1].y, c.y + 0.9, 1e-9) << c.bottom;
  }
  const std::string bytes = Run(DrawStyledSampleColumn, 1, 3, 1.8);
  EXPECT_NE(bytes.find(" 40\r\n1.260000\r\n"), std::string::npos);  // radius 0.7 h
  // A method's name is written plainly: a circle would hide it.
  for (const char* name : {"S-1", "シンウォール"}) {
    Tables().E(1, 4) = name;
    const auto all = Entities(DrawStyledSampleColumn, 1, 3, 1.8);
    ASSERT_EQ(all.size(), 1u) << name;
    EXPECT_EQ(all[0].text, name);
  }
}

TEST_F(StyledTestsAndLevelsTest, SampleBottomDepthModeBySetting) {
  Tables().E(1, 1) = "1.00";
  Tables().E(1, 2) = "1.50";
  const struct {
    int setting;
    double y;
    const char* alignV;
  } cases[] = {{0, 85.25, "     0"}, {1, 84.75, "     3"}, {2, 85.25, "     0"}, {-1, 85.25, "     0"}};
  for (const auto& c : cases) {
    Settings().ints[67] = c.setting;
    const std::string bytes = Run(DrawStyledSampleColumn, 1, 1, 1.8);
    const auto all = ReadDrawnEntities(bytes);
    // Two depths, two lines across and the divided strip of 4 + 2 lines.
    ASSERT_EQ(all.size(), 10u);
    EXPECT_EQ(all[1].text, " 1.50");
    EXPECT_NEAR(all[1].y, c.y, 1e-9) << c.setting;
    const std::string second = bytes.substr(bytes.find(" 1.50"));
    EXPECT_EQ(second.substr(second.find(" 73\r\n") + 5, 6), c.alignV) << c.setting;
  }
}

TEST_F(StyledTestsAndLevelsTest, DepthTextsCloseTogetherStandClearOfEachOther) {
  // At 1:100 two depths 0.05 m apart stand 0.5 mm apart: a text at a depth
  // line moves down below those written before it; the first keeps its place.
  const struct {
    StyledDrawer drawer;
    int variant;
    const char* firstText;
    double firstY;
  } cases[] = {
      {DrawStyledSampleColumn, 1, " 1.00", 90.25},      // " 1.30" and " 1.35"
      {DrawStyledInSituTestColumn, 0, " 1.00", 90.25},  // top depths 1.00, 1.05, 1.35
      {DrawStyledInSituTestColumn, 2, "a", 90.25},      // results at 1.00 and 1.05
  };
  Settings().ints[67] = 0;  // a sample's bottom depth stands above its line
  TextTable& E = Tables().E;
  E(1, 1) = "1.00", E(1, 2) = "1.30", E(2, 1) = "1.35", E(2, 2) = "1.65";
  TextTable& G = Tables().G;
  G(1, 1) = "1.00", G(1, 2) = "1.05", G(1, 4) = "a";
  G(2, 1) = "1.05", G(2, 2) = "1.30", G(2, 4) = "b";
  G(3, 1) = "1.35", G(3, 2) = "1.65", G(3, 4) = "c";
  for (const auto& c : cases) {
    const auto all = Entities(c.drawer, 1, c.variant, 1.8);
    EXPECT_EQ(OverlappingTexts(all), "") << c.variant;
    const DrawnEntity* first = FindDrawnText(all, c.firstText);
    ASSERT_NE(first, nullptr) << c.variant;
    EXPECT_NEAR(first->y2, c.firstY, 1e-9) << c.variant;
  }
}

TEST_F(StyledTestsAndLevelsTest, SampleLeadersOfVariantFour) {
  TextTable& E = Tables().E;
  E(1, 1) = "1.00", E(1, 2) = "1.20", E(1, 5) = "x", E(1, 6) = "6";  // both leaders
  E(2, 1) = "3.00", E(2, 2) = "x";                                    // no bottom: at its top
  E(3, 1) = "5.00", E(3, 2) = "6.00", E(3, 5) = "y";
  const auto all = Entities(DrawStyledSampleColumn, 1, 4, 1.8);
  EXPECT_EQ(Texts(all), (std::vector<std::string>{"x", "", "y"}));
  EXPECT_EQ(CountEntities(all, "LINE", "L"), 6);
}

TEST_F(StyledTestsAndLevelsTest, GroundwaterLevelsAndTheirTexts) {
  TextTable& W = Tables().W;
  W(1, 1) = "9.5", W(1, 4) = "1";     // 9.5 m above the ground: left out
  W(2, 1) = "-1.5", W(2, 4) = "1";    // 1.5 m deep
  W(3, 1) = "0.35", W(3, 4) = "1";    // 0.35 m above the ground
  W(4, 1) = "-3.0", W(4, 2) = "b", W(4, 3) = "c", W(4, 4) = "2";
  const auto all = Entities(DrawStyledGroundwaterColumn, 1, 0, 1.8);
  // A reading's texts from its level up: the level, the remark, the date;
  // an empty remark writes nothing.
  EXPECT_EQ(Texts(all), (std::vector<std::string>{"1.50", "+0.35", "c", "b"}));
  // Each mark: a triangle of three lines and three short lines; readings
  // far apart need no leader, but the one above the ground: its mark stands
  // on the ground's line, the frame's top (y 100), over which the heading
  // stands, and its text under the top, led to its mark.
  EXPECT_EQ(CountEntities(all, "LINE", "L"), 13);
  EXPECT_LE(FindDrawnText(all, "+0.35")->y + 1.8, 100.0);
  double highest = -1e9;
  for (const DrawnEntity& e : all)
    if (e.type == "LINE") highest = std::max({highest, e.y, e.y2});
  EXPECT_LE(highest, 100.0 + 1.0 + 1e-9);  // the triangle's top, a text height at most over the ground
  // The level text stands on the level's line, beside the mark.
  EXPECT_NEAR(FindDrawnText(all, "1.50")->y, 100 - 10 * 1.5 + 0.25, 1e-9);
  EXPECT_NEAR(FindDrawnText(all, "c")->y, 100 - 10 * 3.0 + 0.25, 1e-9);
  EXPECT_NEAR(FindDrawnText(all, "b")->y, 100 - 10 * 3.0 + 0.25 + 1.8 + 0.2, 1e-9);
  EXPECT_GT(FindDrawnText(all, "1.50")->x, 15.0 + 2.0);  // right of the centred mark's line
}

// A level the number rule does not read has no mark (it is named after the
// open), never one at the ground's line, and ends none of the readings after
// it.
TEST_F(StyledTestsAndLevelsTest, AGroundwaterLevelThatIsNoNumberIsNoMark) {
  TextTable& W = Tables().W;
  W(1, 1) = "-1.5", W(1, 4) = "1";
  W(2, 1) = "-2.0x", W(2, 4) = "1";
  W(3, 1) = "不明", W(3, 4) = "1";
  W(4, 1) = "-3.0", W(4, 4) = "1";
  const auto all = Entities(DrawStyledGroundwaterColumn, 1, 0, 1.8);
  EXPECT_EQ(Texts(all), (std::vector<std::string>{"1.50", "3.00"}));
  EXPECT_EQ(CountEntities(all, "LINE", "L"), 12);
}

TEST_F(StyledTestsAndLevelsTest, GroundwaterMarkAndThirdTextPlacement) {
  // Left-aligned items put the mark a quarter in, right-aligned three quarters.
  const struct {
    const char* align;
    double x;
  } marks[] = {{"7", 10.0}, {"9", 20.0}, {"8", 15.0}};
  Tables().W(1, 1) = "-2.0";
  Tables().W(1, 4) = "1";
  for (const auto& m : marks) {
    Style(1, "20", m.align);
    const auto all = Entities(DrawStyledGroundwaterColumn, 1, 0, 1.8);
    ASSERT_GE(all.size(), 4u);
    EXPECT_NEAR(all[3].x, m.x - 2.0, 1e-9) << m.align;  // the long line under the mark
    EXPECT_NEAR(all[3].y, 80.0, 1e-9);
  }
  const struct {
    const char* flags;
    double y;
  } texts[] = {{"0", 80.25}, {"8", 80.25}, {"24", 80.25}, {"16", 80.0 - 0.25}};  // on the level, or hanging below
  for (const auto& t : texts) {
    Tables().W(1, 3) = "c";
    Tables().W(1, 4) = t.flags;
    const auto all = Entities(DrawStyledGroundwaterColumn, 1, 0, 1.8);
    ASSERT_NE(FindDrawnText(all, "c"), nullptr);
    EXPECT_NEAR(FindDrawnText(all, "c")->y, t.y, 1e-9) << t.flags;
  }
}

TEST_F(StyledTestsAndLevelsTest, ReadingsAQuarterMetreApartStandClearOfEachOther) {
  // Five readings with mark, remark and date: by the offsets alone a reading's
  // value, remark and date stand 0.4 to 1.8 mm apart at a height of 1.8, and a
  // reading 2.5 mm lower covers the one above.
  TextTable& W = Tables().W;
  const char* const levels[] = {"-2.30", "-2.55", "-2.80", "-3.05", "-3.30"};
  for (int r = 1; r <= 5; ++r)
    W(r, 1) = levels[r - 1], W(r, 2) = "無水掘り", W(r, 3) = plat::Format("4/%d", 10 + r), W(r, 4) = "3";
  const auto all = Entities(DrawStyledGroundwaterColumn, 1, 0, 1.8);
  std::vector<const DrawnEntity*> texts;
  for (const auto& e : all)
    if (e.type == "TEXT" && !e.text.empty()) texts.push_back(&e);
  ASSERT_EQ(texts.size(), 15u);
  // Every text stands on its baseline, centred in the column: two are clear
  // of each other when their baselines are a text height apart.
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j)
      EXPECT_GE(std::fabs(texts[i]->y - texts[j]->y), 1.8 - 1e-9) << texts[i]->text << " / " << texts[j]->text;
  // The blocks of three lines stand as one run centred on their levels, a
  // visible gap apart: the middle reading's value on its own level, the
  // others led to their lines. The marks would print over each other: one
  // triangle on the highest level, a line at each level, the two short lines
  // under the lowest; four leaders.
  EXPECT_NEAR(FindDrawnText(all, "2.80")->y, 100 - 10 * 2.8 + 0.25, 1e-9);
  // A block reaches 0.25 + 3 x 1.8 + 2 x 0.2 above its line, 0.9 below the next.
  EXPECT_NEAR(FindDrawnText(all, "2.30")->y - FindDrawnText(all, "4/12")->y, 6.05 + 0.9 - (1.8 + 0.2), 1e-9);
  EXPECT_EQ(CountEntities(all, "LINE", "L"), 3 + 5 + 2 + 4);
  EXPECT_GT(FindDrawnText(all, "4/11")->y, FindDrawnText(all, "2.30")->y);
}

TEST_F(StyledTestsAndLevelsTest, SecondWaterLevelTextsStandOnTheirOwnLines) {
  // A reading's text belongs to its line: with any one-line alignment (here
  // the top, which would hang it from the reading before) it stands on it.
  Style(1, "20", "8");
  TextTable& w = Tables().w;
  w(1, 1) = "-0.50", w(1, 2) = "a", w(1, 6) = "1.5", w(1, 8) = "1";
  w(2, 1) = "2.00", w(2, 2) = "b", w(2, 6) = "x";
  // Variant 3: the value of column 6 on the line at -0.50.
  auto all = Entities(DrawStyledWaterLevel2Column, 1, 3, 1.8);
  ASSERT_EQ(Texts(all), std::vector<std::string>{" 1.50"});
  EXPECT_NEAR(FindDrawnText(all, " 1.50")->y, 105.0 + 0.25, 1e-9);
  EXPECT_EQ(CountEntities(all, "LINE", "L"), 2);
  // Variant 1: each observation's text (column 2) on its line; the first
  // line dashed, the second solid.
  const std::string bytes = Run(DrawStyledWaterLevel2Column, 1, 1, 1.8);
  all = ReadDrawnEntities(bytes);
  EXPECT_EQ(Texts(all), (std::vector<std::string>{"a", "b"}));
  EXPECT_NEAR(FindDrawnText(all, "a")->y, 105.0 + 0.25, 1e-9);
  EXPECT_NEAR(FindDrawnText(all, "b")->y, 80.0 + 0.25, 1e-9);
  EXPECT_GT(CountEntities(all, "LINE", "L"), 2);  // dashes of 0.8 over 20 mm
  // Wrapped texts fill the interval from the reading before: the first from
  // a metre above a negative first depth, from 0.0 after a positive one.
  Style(1, "20", "21");
  const struct {
    const char* first;
    double y;
  } wrapped[] = {{"-0.50", 100.0 + 14.5 - 0.1}, {"0.50", 100.0 - 0.5 - 0.1}};
  for (const auto& c : wrapped) {
    w(1, 1) = c.first;
    all = Entities(DrawStyledWaterLevel2Column, 1, 3, 1.8);
    ASSERT_NE(FindDrawnText(all, " 1.50"), nullptr) << c.first;
    EXPECT_NEAR(FindDrawnText(all, " 1.50")->y, c.y, 1e-9) << c.first;
    EXPECT_NEAR(FindDrawnText(all, " 1.50")->x, 5.5, 1e-9) << c.first;
  }
}

TEST_F(StyledTestsAndLevelsTest, CrowdedSecondWaterLevelTextsAreLedToTheirOwnLines) {
  // Readings a day apart going up and down (1 mm apart at 3.10 and 3.20): a
  // text that cannot stand on its line moves into the room between the
  // nearest lines whose texts stand and is led to its own line, which starts
  // where the leader ends; the other lines run across. Bytes: the lines in
  // the order of the readings, then each text and its leader.
  Style(1, "20", "4");
  TextTable& w = Tables().w;
  const char* const rows[][2] = {{"3.20", "d0"}, {"3.55", "d1"}, {"3.10", "d2"}, {"4.05", "d3"}, {"3.80", "d4"}};
  for (int r = 1; r <= 5; ++r) w(r, 1) = rows[r - 1][0], w(r, 2) = rows[r - 1][1];
  StyledLogValues values;
  values.bottom = 10.0;
  // Texts 1.8 high, width factor 0.8: "dN" 1.92 wide from x 5.2. Only d0
  // (3.20, the 3.10 line 1 mm above) cannot stand: its room runs from 0.2
  // under the 3.10 line down to 0.2 over the text standing on 3.55, and the
  // 3.20 line starts 0.3 + 1.2 right of it.
  const std::string expected =
      Line("3E8", "L", "8.620000", "68.000000", "25.000000", "68.000000") +
      Line("3E9", "L", "5.000000", "64.500000", "25.000000", "64.500000") +
      Line("3EA", "L", "5.000000", "69.000000", "25.000000", "69.000000") +
      Line("3EB", "L", "5.000000", "59.500000", "25.000000", "59.500000") +
      Line("3EC", "L", "5.000000", "62.000000", "25.000000", "62.000000") +
      Text("3ED", "T", "5.200000", "67.000000", "1.8", "d0", "0.8", "     0", "     0") +
      Line("3EE", "L", "7.420000", "67.900000", "8.620000", "68.000000") +
      Text("3EF", "T", "5.200000", "64.750000", "1.8", "d1", "0.8", "     0", "     0") +
      Text("3F0", "T", "5.200000", "69.250000", "1.8", "d2", "0.8", "     0", "     0") +
      Text("3F1", "T", "5.200000", "59.750000", "1.8", "d3", "0.8", "     0", "     0") +
      Text("3F2", "T", "5.200000", "62.250000", "1.8", "d4", "0.8", "     0", "     0");
  EXPECT_EQ(Run(DrawStyledWaterLevel2Column, 1, 1, 1.8, nullptr, values), expected);
}

TEST_F(StyledTestsAndLevelsTest, SecondWaterLevelValuesAroundTheBoundary) {
  TextTable& w = Tables().w;
  w(1, 1) = "1.00", w(1, 3) = "0.5", w(1, 4) = "2.25";
  const auto all = Entities(DrawStyledWaterLevel2Column, 1, 2, 1.8);
  ASSERT_EQ(Texts(all), (std::vector<std::string>{" 0.50", " 2.25"}));
  EXPECT_NEAR(all[0].y, 100.0 - 0.25, 1e-9);  // under the previous boundary (0.0)
  EXPECT_NEAR(all[1].y, 90.0 + 0.25, 1e-9);   // above its own
  EXPECT_EQ(all[2].type, "LINE");
}

// A value the number rule does not read stands as typed, not as its first digits.
TEST_F(StyledTestsAndLevelsTest, SecondWaterLevelValuesThatAreNoNumberStandAsTyped) {
  TextTable& w = Tables().w;
  w(1, 1) = "1.00", w(1, 3) = "0.5x", w(1, 4) = " 1O ";
  EXPECT_EQ(Texts(Entities(DrawStyledWaterLevel2Column, 1, 2, 1.8)), (std::vector<std::string>{"0.5x", "1O"}));
  w(1, 6) = "2-3";
  const auto all = Entities(DrawStyledWaterLevel2Column, 1, 3, 1.8);
  int found = 0;
  for (const auto& e : all) found += e.type == "TEXT" && e.text == "2-3";
  EXPECT_EQ(found, 1);
}

// A reading whose level is no number has no place in the column (never the
// ground's line) and ends none of the readings after it.
TEST_F(StyledTestsAndLevelsTest, SecondWaterLevelReadingsGoOnPastALevelThatIsNoNumber) {
  TextTable& w = Tables().w;
  w(1, 1) = "1.00", w(1, 4) = "0.5";
  w(2, 1) = "不明", w(2, 2) = "4/11", w(2, 4) = "0.6";
  w(3, 1) = "2.5x", w(3, 4) = "0.8";
  w(4, 1) = "3.00", w(4, 4) = "0.7";
  EXPECT_EQ(Texts(Entities(DrawStyledWaterLevel2Column, 1, 2, 1.8)), (std::vector<std::string>{" 0.50", " 0.70"}));
}

TEST_F(StyledTestsAndLevelsTest, AbsentRowsWriteNothing) {
  Tables().G(1, 1) = "1", Tables().G(1, 2) = "2";
  Tables().E(1, 1) = "1", Tables().E(1, 2) = "2";
  Tables().W(1, 1) = "-1", Tables().W(1, 4) = "1";
  Tables().w(1, 1) = "1";
  for (StyledDrawer d : {DrawStyledInSituTestColumn, DrawStyledSampleColumn, DrawStyledGroundwaterColumn,
                         DrawStyledWaterLevel2Column})
    for (int row : {0, 50}) {
      EntityHandle next = 0;
      EXPECT_EQ(Run(d, row, 1, 1.8, &next), "");
      EXPECT_EQ(next, 1000);
    }
}
