#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/strings.h"
#include "dravix/draw/styled/styled_log_drawers.h"
#include "dravix/draw/styled/title_block.h"
#include "tests/dravix/draw/column_drawer_fixture.h"
#include "tests/dravix/draw/styled_drawer_fixture.h"
#include "tests/dravix/draw/dxf_entities.h"

using namespace dravix;

// Levels 10 and 70 (cells 83 and 84): rows 10 levels apart, y1 = 0 down to
// y7 = -600 on the test sheet (y = (10 - level) x 10).
class TitleBlockTest : public ColumnDrawerTest {
 protected:
  void SetUp() override {
    ColumnDrawerTest::SetUp();
    TextTable& z = Tables().Z;
    z[83] = "10", z[84] = "70";
    z[5] = "B-1", z[3] = "東京都", z[4] = "国土局";
    z[34] = "平成", z[6] = "0", z[7] = "4", z[8] = "1";
    z[35] = "令和", z[9] = "H1", z[10] = "5", z[11] = "30";
    z[41] = "主任技術者", z[42] = "ABCDEFG", z[43] = "現場代理人", z[44] = "ABCD";
    z[13] = "12.5", z[37] = "20";
    z[24] = "90", z[25] = "0", z[26] = "90";
  }
  std::vector<DrawnEntity> Block(EntityHandle* next = nullptr) {
    return ReadDrawnEntities(Drawn(
        [](plat::fs::FileWriter& out, EntityHandle h) {
          return DrawLogTitleBlock(out, Tables(), ColumnTestSheet(), h, "TX", "LN");
        },
        next));
  }
};

TEST_F(TitleBlockTest, LinesThenTextsInOrder) {
  EntityHandle next = 0;
  const auto all = Block(&next);
  EXPECT_EQ(next, 1000 + static_cast<int>(all.size()));
  // 23 groups: 15 single lines, 8 strip lines, 4 single, 7 columns, 2 single.
  const int lines = 15 + 8 + 4 + 7 + 2;
  for (int i = 0; i < lines; ++i) {
    EXPECT_EQ(all[i].type, "LINE") << i;
    EXPECT_EQ(all[i].layer, "LN") << i;
  }
  EXPECT_EQ(all[lines].type, "TEXT");
  // The rows: y1 = 0, y2 = -100, ..., y7 = -600.
  EXPECT_DOUBLE_EQ(all[0].y, 0.0);
  EXPECT_DOUBLE_EQ(all[1].y, -600.0);
  EXPECT_DOUBLE_EQ(all[7].y, -300.0);  // line 8 at y4, from 86
  EXPECT_DOUBLE_EQ(all[7].x, 86.0);
  EXPECT_DOUBLE_EQ(all[17].x, 133.25);  // the strip of q1
  EXPECT_DOUBLE_EQ(all[18].x, 149.25);
  const std::vector<std::string> texts = {
      // Without latitude and longitude their cells stay empty: marks alone say nothing.
      "ボーリング名", "B-1", "調査位置", "東京都", " 北緯 ", "", "発注機関", "国土局", "調査期間",
      "平成元年4月1日～平成元年5月30日", " 東経 ", "", "調査業者名", "", "",
      "主任", "技術者", "ABC", "DEFG", "現場", "代理人", "ABCD"};
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(all[lines + i].text, texts[i]) << i;
  // The label style: fitted, height from the template; the engineer titles at
  // the middle of y3 and y4 + 1 and at y4 + 1.
  EXPECT_EQ(all[lines].alignH, 5);
  EXPECT_DOUBLE_EQ(all[lines].y, -99.0);
  EXPECT_DOUBLE_EQ(all[lines + 15].y, (-200.0 - 299.0) / 2);
  EXPECT_DOUBLE_EQ(all[lines + 16].y, -299.0);
  EXPECT_DOUBLE_EQ(all[lines + 21].y, -299.0);
  EXPECT_NE(FindDrawnText(all, " 12.50 m"), nullptr);
  EXPECT_NE(FindDrawnText(all, " 20.00 m"), nullptr);
  EXPECT_NE(FindDrawnText(all, "使"), nullptr);
  // The dials come last: the third angle's arrow is the final three lines.
  EXPECT_EQ(all.back().type, "LINE");
  EXPECT_EQ(all.back().layer, "LN");
}

TEST_F(TitleBlockTest, EqualLevelsPutEveryRowOnOneY) {
  Tables().Z[84] = "10";
  const auto all = Block();
  for (int i = 0; i < 10; ++i) EXPECT_DOUBLE_EQ(all[i].y, 0.0) << i;
}

TEST_F(TitleBlockTest, EmptyDatesPrintNoUnitsAndLongValuesStayInTheirCells) {
  TextTable& z = Tables().Z;
  const struct {
    const char *y1, *m1, *d1, *y2, *m2, *d2, *period;
  } cases[] = {
      {"", "", "", "", "", "", ""},  // not "平成年月日～令和年月日"
      {"5", "4", "10", "", "", "", "平成5年4月10日～"},
      {"", "", "", "5", "4", "18", "～令和5年4月18日"},
  };
  for (const auto& c : cases) {
    z[6] = c.y1, z[7] = c.m1, z[8] = c.d1, z[9] = c.y2, z[10] = c.m2, z[11] = c.d2;
    const auto all = Block();
    const DrawnEntity* label = FindDrawnText(all, "調査期間");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ((label + 1)->text, c.period) << c.period;
  }
  // A location of 60 double-byte characters, 3.0 high at 0.8, would need 192
  // mm from 104.2; its cell ends at 222. Narrower than 0.5 smears, so it is
  // written at 0.5 and lowered to the tenth that ends 0.5 before the cell's
  // end (120 mm at 3.0 gives 2.9). A short one keeps 0.8 and its height.
  std::string location;
  for (int i = 0; i < 60; ++i) location += "地";
  z[3] = location;
  const auto all = Block();
  const DrawnEntity* value = FindDrawnText(all, location);
  const DrawnEntity* name = FindDrawnText(all, "B-1");
  ASSERT_NE(value, nullptr);
  ASSERT_NE(name, nullptr);
  EXPECT_DOUBLE_EQ(value->widthFactor, 0.5);
  EXPECT_DOUBLE_EQ(value->height, 2.9);
  EXPECT_LE(DrawnTextBox(*value).right, 222.0 - 0.5 + 1e-9);
  EXPECT_DOUBLE_EQ(name->widthFactor, 0.8);
  EXPECT_DOUBLE_EQ(name->height, 3.0);
}

TEST_F(TitleBlockTest, CoordinatesFromTheirCells) {
  TextTable& z = Tables().Z;
  z[51] = "35", z[52] = "40", z[53] = "12.5";
  EXPECT_NE(FindDrawnText(Block(), " 35ﾟ40'12.5\""), nullptr);
}

TEST(FormatEraDate, YearsMonthsAndDays) {
  const struct {
    const char *year, *month, *day, *expected;
  } cases[] = {{"1", "4", "10", "平成1年4月10日"},
               {"0", "4", "1", "平成元年4月1日"},
               {"H1", "4", "1", "平成元年4月1日"},
               {"", "", "", "平成年月日"},
               // A year that is no year stands as typed, whole.
               {"あい", "4", "1", "平成あい年4月1日"},
               {"aあ", "4", "1", "平成aあ年4月1日"},
               {"1e20", "-1e20", "-1e30", "平成1e20年-1e20月-1e30日"},
               // Full-width digits are numbers; a text that is no number
               // stands as typed, never its first digits.
               {"１２", "４", "１", "平成12年4月1日"},
               {"2.5x", "1O", "-inf", "平成2.5x年1O月-inf日"},
               {"5", "4x", "1日", "平成5年4x月1日"}};
  for (const auto& c : cases) {
    std::string out = "stale";
    FormatEraDate(out, "平成", c.year, c.month, c.day);
    EXPECT_EQ(out, c.expected) << c.year;
  }
}

// The era and year as the one title reader reads them, whole: never their
// first two bytes (平成5 once drew 平年, 令和元 令年, S60 S6年, H30 平成H3年).
// A date the calendar does not have stands as typed, never as another day.
TEST(FormatEraDate, TheEraAndYearAsTheTitleReaderReadsThem) {
  const struct {
    const char *era, *year, *month, *day, *expected;
  } cases[] = {
      {"", "平成5", "4", "1", "平成5年4月1日"},     {"", "令和元", "5", "1", "令和元年5月1日"},
      {"", "S60", "4", "1", "昭和60年4月1日"},     {"平成", "H30", "4", "1", "平成30年4月1日"},
      {"H", "5", "4", "1", "平成5年4月1日"},       {"", "Ｈ２０", "4", "1", "平成20年4月1日"},
      {"平成", "33", "4", "1", "令和3年4月1日"},   {"平成", "31", "5", "1", "令和元年5月1日"},
      {"", "2008", "4", "1", "平成20年4月1日"},    {"昭和", "64", "1", "7", "昭和64年1月7日"},
      {"平成", "25", "2", "29", "平成25年2月29日"}, {"", "2012", "13", "1", "2012年13月1日"},
      {"令和", "2", "4", "31", "令和2年4月31日"},  {"平成", "5", "", "", "平成5年月日"},
  };
  for (const auto& c : cases) {
    std::string out;
    FormatEraDate(out, c.era, c.year, c.month, c.day);
    EXPECT_EQ(out, c.expected) << c.era << c.year;
  }
}

// The end of the survey takes the start's era where its own cell gives none
// (a TPJ log's one date line), as the title reader reads it.
TEST_F(TitleBlockTest, TheEndTakesTheStartsEraAsTheTitleReaderReadsIt) {
  TextTable& z = Tables().Z;
  z[34] = "平成", z[6] = "31", z[7] = "4", z[8] = "30";
  z[35] = "", z[9] = "31", z[10] = "5", z[11] = "1";
  const auto all = Block();
  const DrawnEntity* label = FindDrawnText(all, "調査期間");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ((label + 1)->text, "平成31年4月30日～令和元年5月1日");
}

TEST_F(TitleBlockTest, EngineerTitlesSplitByTheirRules) {
  const struct {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {{"", {}},
               {"ABCD", {"ABCD"}},
               {"主任技術者", {"主任", "技術者"}},
               {"ABCDEFG", {"ABC", "DEFG"}},
               {"現場代理人", {"現場", "代理人"}},
               {"ボーリング責任者", {"ボーリン", "グ責任者"}},
               {"AB@CDEF", {"AB", "CDEF"}},
               {"@ABCDE", {"@ABCDE", "ABCDE"}},
               {"技術者です", {"技術者です", "技術者です"}}};
  for (const auto& c : cases) {
    EntityHandle next = 0;
    const auto all = ReadDrawnEntities(Drawn(
        [&](plat::fs::FileWriter& out, EntityHandle h) {
          return DrawTitleCellText(out, "T", h, 10, 50, 20, 40, 2.4, c.text);
        },
        &next));
    ASSERT_EQ(all.size(), c.lines.size()) << c.text;
    EXPECT_EQ(next, 1000 + static_cast<int>(c.lines.size()));
    for (std::size_t i = 0; i < all.size(); ++i) {
      EXPECT_EQ(all[i].text, c.lines[i]) << c.text;
      EXPECT_DOUBLE_EQ(all[i].y, all.size() == 2 && i == 0 ? 45.0 : 40.0) << c.text;
      EXPECT_EQ(all[i].alignH, 5);
    }
  }
}

// The whole block of a filled title table, byte for byte, against entities
// written out by hand from the block's rules: levels -8.0 and -4.3 (rows that
// do not fall on whole units), one engineer title for each split rule, a
// latitude but no longitude (its cell left empty), era years 30 and 0, an azimuth past its dial
// (text, no arrow), from handle 1010 as in the drawing.
TEST_F(ColumnDrawerTest, TitleBlockOfAFilledTableByteForByte) {
  TextTable& z = Tables().Z;
  const struct {
    int cell;
    const char* value;
  } cells[] = {{83, "-8.0"},       {84, "-4.3"},        {5, "B-12"},          {3, "東京都千代田区"},
               {51, "35"},         {52, "41"},          {53, "22.5"},         {4, "国土交通省"},
               {34, "平成"},       {6, "30"},           {7, "4"},             {8, "1"},
               {35, "令和"},       {9, "0"},            {10, "12"},           {11, "25"},
               {39, "地質調査株式会社"}, {40, "東京支店"}, {41, "主任技術者"},   {42, "ボーリング責任者"},
               {43, "現場@代理人"}, {44, "コア鑑定者"},  {16, "山田太郎"},      {17, "鈴木一郎"},
               {18, "佐藤花子"},   {76, "第1234号"},    {12, "T.P."},         {13, "12.5"},
               {20, "YBM-05"},     {37, "25.3"},        {22, "NFAD-6"},       {23, "MG-10"},
               {24, "45"},         {25, "400"},         {26, "30"}};
  for (const auto& c : cells) z[c.cell] = c.value;
  plat::fs::FileWriter out;
  ASSERT_TRUE(out.Create("C:\\block.bin"));
  const EntityHandle next = DrawLogTitleBlock(out, Tables(), ColumnTestSheet(), 1010, "TX", "LN");
  ASSERT_TRUE(out.Close());
  std::string bytes;
  plat::fs::ReadWholeFile("C:\\block.bin", bytes);
  std::ifstream in(TEST_SOURCE_DIR "/dravix/draw/styled/fixtures/title_block.dxf", std::ios::binary);
  const std::string expected((std::istreambuf_iterator<char>(in)), {});
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(next, 0x478);
  // Compared entity by entity, so that a difference names its handle.
  const auto split = [](const std::string& s) {
    std::vector<std::string> entities;
    for (std::size_t from = 0; from < s.size();) {
      std::size_t end = s.find("\r\n  0\r\n", from + 1);
      end = end == std::string::npos ? s.size() : end + 2;
      entities.push_back(s.substr(from, end - from));
      from = end;
    }
    return entities;
  };
  const auto got = split(bytes);
  const auto want = split(expected);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << "entity " << i;
  EXPECT_EQ(bytes, expected);
}

// The collar elevation and the log's depth as the title reader reads them:
// "%6.2f m" of a value in full-width digits or with its unit, the elevation's
// datum (T.P.) or a depth below the ground (GL-) read; a text that is no
// number is not drawn (never as typed, never its first digits), as every
// output leaves it out.
TEST_F(TitleBlockTest, LengthsAsTheTitleReaderReadsThem) {
  TextTable& z = Tables().Z;
  const struct {
    const char* typed;
    const char* elevation;  // "" when not drawn
    const char* depth;
  } cases[] = {
      {"12.5", " 12.50 m", " 12.50 m"},   {"12.5m", " 12.50 m", " 12.50 m"}, {"１２．５", " 12.50 m", " 12.50 m"},
      {"１２．５ｍ", " 12.50 m", " 12.50 m"}, {"T.P.12.5", " 12.50 m", ""},     {"GL-12.5", "", " 12.50 m"},
      {"1O", "", ""},                     {" -3x ", "", ""},                 {"12,5", "", ""},
  };
  auto count = [](const std::vector<DrawnEntity>& all, const std::string& text) {
    int found = 0;
    for (const auto& e : all) found += e.type == "TEXT" && e.text == text;
    return found;
  };
  for (const auto& c : cases) {
    z[13] = c.typed, z[37] = c.typed;
    const auto all = Block();
    const std::string elevation = c.elevation, depth = c.depth, typed = borlex::TrimBlanks(c.typed);
    if (elevation == depth && !elevation.empty()) {
      EXPECT_EQ(count(all, elevation), 2) << c.typed;
    } else if (!elevation.empty() || !depth.empty()) {
      EXPECT_EQ(count(all, elevation.empty() ? depth : elevation), 1) << c.typed;
    }
    EXPECT_EQ(count(all, typed), 0) << c.typed;
  }
  // A title without a drilled length shows none: its depth line (an editor
  // log's writer sets it from the last layer) is no drilled length, as the
  // exchange file's 総削孔長 leaves it empty.
  z[13] = "", z[37] = "", z[45] = "8.00";
  EXPECT_EQ(count(Block(), "  8.00 m"), 0);
  z[37] = " ";
  EXPECT_EQ(count(Block(), "  8.00 m"), 0);
  z[37] = "7.5";
  EXPECT_EQ(count(Block(), "  8.00 m"), 0);
  EXPECT_EQ(count(Block(), "  7.50 m"), 1);
}

// A coordinate's parts as the title reader reads them: full-width digits as
// their number, a part that is no number drawn as none.
TEST_F(TitleBlockTest, CoordinatesAsTheTitleReaderReadsThem) {
  TextTable& z = Tables().Z;
  z[51] = "３５", z[52] = "２９", z[53] = "３６．２";
  z[54] = "135", z[55] = "5x", z[56] = "31.3";
  bool latitude = false, longitude = false;
  for (const auto& e : Block()) {
    latitude |= e.type == "TEXT" && e.text == " 35ﾟ29'36.2\"";
    longitude |= e.type == "TEXT" && e.text == "135ﾟ'31.3\"";
  }
  EXPECT_TRUE(latitude);
  EXPECT_TRUE(longitude);
}
