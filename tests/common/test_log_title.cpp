#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>

#include "common/log_title.h"
#include "common/table_cells.h"

namespace {

using namespace borlex;

const char* ReadName(DateRead r) {
  switch (r) {
    case DateRead::Empty: return "empty";
    case DateRead::Plain: return "plain";
    case DateRead::Repaired: return "repaired";
    case DateRead::NotDate: return "none";
  }
  return "?";
}

const char* ReadName(NumberRead r) {
  switch (r) {
    case NumberRead::Empty: return "empty";
    case NumberRead::Plain: return "plain";
    case NumberRead::Repaired: return "repaired";
    case NumberRead::NotNumber: return "none";
  }
  return "?";
}

// The era the title states is the era read; the era-year table only where
// it states none. era / eraYear: the date by the calendar.
TEST(LogTitleDate, TheEraTheTitleStatesIsTheEraRead) {
  const struct {
    const char* era;
    const char* year;
    const char* month;
    const char* day;
    const char* read;
    int western;
    const char* calendarEra;
    int eraYear;
  } cases[] = {
      {"平成", "5", "4", "1", "plain", 1993, "平成", 5},
      {"昭和", "5", "4", "1", "plain", 1930, "昭和", 5},
      {"H", "5", "4", "1", "plain", 1993, "平成", 5},
      {"S", "50", "", "", "plain", 1975, "昭和", 50},
      {" 平成 ", " 5 ", "", "", "plain", 1993, "平成", 5},
      {"平成", "5年", "", "", "plain", 1993, "平成", 5},
      {"Ｈ", "５", "", "", "repaired", 1993, "平成", 5},
      {"平成", "２１", "8", "1", "repaired", 2009, "平成", 21},
      // Past the era's end: the year as the calendar has it, named.
      {"平成", "33", "4", "1", "repaired", 2021, "令和", 3},
      {"平成", "31", "4", "30", "plain", 2019, "平成", 31},
      {"平成", "31", "5", "1", "repaired", 2019, "令和", 1},
      {"平成", "31", "", "", "plain", 2019, "平成", 31},
      // The first year of an era.
      {"令和", "元", "5", "1", "plain", 2019, "令和", 1},
      {"平成", "元", "", "", "plain", 1989, "平成", 1},
      {"平成_元", "", "", "", "plain", 1989, "平成", 1},
      {"平成", "0", "", "", "repaired", 1989, "平成", 1},
      // No era stated: the title's year rule.
      {"", "5", "4", "1", "plain", 2023, "令和", 5},
      {"", "30", "", "", "plain", 2018, "平成", 30},
      {"", "50", "", "", "plain", 1975, "昭和", 50},
      {"", "H5", "", "", "repaired", 1993, "平成", 5},
      {"西暦", "21", "", "", "plain", 2009, "平成", 21},
      // A year that says its own era, or a Western year.
      {"令和", "H5", "", "", "repaired", 1993, "平成", 5},
      {"平成", "2009", "", "", "plain", 2009, "平成", 21},
      // Nothing, or no year.
      {"平成", "", "4", "1", "empty", 0, nullptr, 0},
      {"", "", "", "", "empty", 0, nullptr, 0},
      {"平成", "5x", "", "", "none", 0, nullptr, 0},
      {"平成", "100", "", "", "none", 0, nullptr, 0},
      {"", "元", "", "", "none", 0, nullptr, 0},
  };
  for (const auto& c : cases) {
    const LogTitleDate d = ReadLogTitleDate(c.era, c.year, c.month, c.day);
    const std::string what = std::string(c.era) + "|" + c.year + "|" + c.month + "|" + c.day;
    EXPECT_STREQ(ReadName(d.read), c.read) << what;
    EXPECT_EQ(d.year, c.western) << what;
    if (c.calendarEra) {
      ASSERT_NE(d.era.name, nullptr) << what;
      EXPECT_STREQ(d.era.name, c.calendarEra) << what;
      EXPECT_EQ(d.era.year, c.eraYear) << what;
    }
  }
}

TEST(LogTitleDate, MonthAndDayByTheNumberRuleAndTheTypedEraAndYear) {
  const LogTitleDate d = ReadLogTitleDate("平成", "５", "１２", "x");
  EXPECT_EQ(d.month, 12);
  EXPECT_EQ(d.day, kDatePartNone);
  EXPECT_EQ(d.typed, "平成５");
  EXPECT_EQ(ReadLogTitleDate("平成", "5", "", "").month, kDatePartEmpty);
}

// Each date's era stands in its own cell; a title giving one era (a TPJ
// log's date line) gives it for the end too.
TEST(LogTitleDate, TheEndTakesTheStartsEraWhereItGivesNone) {
  TextTable z(kTitleRows + 2, 1);
  z[kTitleStartDate] = "5";
  z[kTitleEndDate] = "2";
  z[kTitleStartEraCell] = "平成";
  EXPECT_EQ(ReadLogTitleDate(z, kTitleStartDate).year, 1993);
  EXPECT_EQ(ReadLogTitleDate(z, kTitleEndDate).year, 1990);
  z[kTitleEndEraCell] = "令和";
  EXPECT_EQ(ReadLogTitleDate(z, kTitleEndDate).year, 2020);
  EXPECT_EQ(TitleEraCell(z, kTitleEndDate), "令和");
  EXPECT_EQ(TitleEraCell(z, kTitleStartDate), "平成");
}

// An elevation or a depth in the forms people type: full-width digits, a
// unit, the elevation's datum, a depth below the ground; what is no number
// stays none (never its text, never its first digits).
TEST(TitleNumber, ElevationAndDepthInTheFormsPeopleType) {
  enum Kind { kElevation, kDepth };
  const struct {
    Kind kind;
    const char* cell;
    const char* read;
    bool unitOrPrefix;
    const char* written;  // "%.2f" as the exchange file takes it
  } cases[] = {
      {kElevation, "6.63", "plain", false, "6.63"},
      {kElevation, "-1.2", "plain", false, "-1.20"},
      {kElevation, "６．６３", "repaired", false, "6.63"},
      {kElevation, "6.63m", "repaired", true, "6.63"},
      {kElevation, "6.63 m", "repaired", true, "6.63"},
      {kElevation, "６．６３ｍ", "repaired", true, "6.63"},
      {kElevation, "T.P.6.63", "repaired", true, "6.63"},
      {kElevation, "TP 6.63m", "repaired", true, "6.63"},
      {kElevation, "Ｔ．Ｐ．６．６３", "repaired", true, "6.63"},
      {kElevation, "T.P.-1.20m", "repaired", true, "-1.20"},
      {kElevation, "179.245", "plain", false, "179.245"},
      {kElevation, "6,63", "none", false, ""},
      {kElevation, "6.63mm", "none", false, ""},
      {kElevation, "A.P.6.63", "none", false, ""},
      {kElevation, "GL-5.45", "none", false, ""},
      {kElevation, "約6.6", "none", false, ""},
      {kElevation, "m", "none", false, ""},
      {kElevation, "", "empty", false, ""},
      {kElevation, "　", "empty", false, ""},
      {kDepth, "5.45", "plain", false, "5.45"},
      {kDepth, "5", "plain", false, "5.00"},
      {kDepth, "5.45m", "repaired", true, "5.45"},
      {kDepth, "GL-5.45", "repaired", true, "5.45"},
      {kDepth, "G.L.-5.4m", "repaired", true, "5.40"},
      {kDepth, "GL - 5.45", "repaired", true, "5.45"},
      {kDepth, "ＧＬ－５．４５", "repaired", true, "5.45"},
      {kDepth, "５．４５", "repaired", false, "5.45"},
      {kDepth, "GL5.45", "none", false, ""},
      {kDepth, "GL+5.45", "none", false, ""},
      {kDepth, "T.P.5.45", "none", false, ""},
      {kDepth, "5,45", "none", false, ""},
  };
  for (const auto& c : cases) {
    const TitleNumber n = c.kind == kElevation ? ReadTitleElevation(c.cell) : ReadTitleDepth(c.cell);
    EXPECT_STREQ(ReadName(n.read), c.read) << c.cell;
    EXPECT_EQ(n.unitOrPrefix, c.unitOrPrefix) << c.cell;
    EXPECT_EQ(TitleNumberText(n, "%.2f"), c.written) << c.cell;
  }
  EXPECT_DOUBLE_EQ(ReadTitleElevation("T.P.6.63m").value, 6.63);
  EXPECT_DOUBLE_EQ(ReadTitleDepth("GL-5.45").value, 5.45);
  EXPECT_EQ(TitleNumberNote("GL-5.45", ReadTitleDepth("GL-5.45")), " (GL-5.45 → 5.45)");
}

// The drilled length is the title's own cell: the depth line (an editor
// log's writer sets it from the last layer) is never read as one.
TEST(TitleNumber, TheDrilledLengthIsTheTitlesOwnCellAlone) {
  const struct {
    const char* drilled;
    const char* depthLine;
    const char* written;
  } cases[] = {
      {"", "8.00", ""},       {" ", "GL-5.45", ""}, {"20.00", "19.50", "20.00"},
      {"５．４５", "", "5.45"}, {"5,45", "5.45", ""},  {"", "", ""},
  };
  for (const auto& c : cases) {
    TextTable z(kTitleRows + 2, 1);
    z[table_cells::kTitleDrilledLength] = c.drilled;
    z[table_cells::kTitleGeologyBottom] = c.depthLine;
    EXPECT_EQ(TitleNumberText(ReadDrilledLength(z), "%.2f"), c.written) << c.drilled << "|" << c.depthLine;
  }
}

// A year, month and day are judged as one date by the date rule, as a water
// reading's date is: a day the calendar does not have is no date (never the
// next day), its year and the date as typed kept for what can hold text.
TEST(LogTitleDate, ADayTheCalendarDoesNotHaveIsNoDate) {
  const struct {
    const char *era, *year, *month, *day;
    bool noSuchDay;
    int western;
    const char* typed;
  } cases[] = {
      {"平成", "25", "2", "29", true, 2013, "平成25年2月29日"},
      {"平成", "24", "2", "29", false, 2012, "平成24年2月29日"},
      {"", "2012", "13", "1", true, 2012, "2012年13月1日"},
      {"令和", "2", "4", "31", true, 2020, "令和2年4月31日"},
      {"令和", "2", "4", "30", false, 2020, "令和2年4月30日"},
      {"平成", "5", "4", "", false, 1993, "平成5年4月日"},
      {"平成", "5", "", "", false, 1993, "平成5年月日"},
      {"平成", "5", "0", "0", false, 1993, "平成5年0月0日"},
      {"平成", "5年", "4x", "32", false, 1993, "平成5年4x月32日"},  // month named on its own
      {" H ", "5年", "４", "３０", false, 1993, "H5年４月３０日"},
      {"H", "5", "4", "31", true, 1993, "H5年4月31日"},
  };
  for (const auto& c : cases) {
    const std::string what = std::string(c.era) + "|" + c.year + "|" + c.month + "|" + c.day;
    const LogTitleDate d = ReadLogTitleDate(c.era, c.year, c.month, c.day);
    EXPECT_EQ(d.noSuchDay, c.noSuchDay) << what;
    EXPECT_EQ(d.read == DateRead::NotDate, c.noSuchDay) << what;
    EXPECT_EQ(d.year, c.western) << what;
    EXPECT_EQ(TypedTitleDate(c.era, c.year, c.month, c.day), c.typed) << what;
  }
}

// The title's numbers every output names by one table: each cell once, by
// the reader of its kind.
TEST(TitleNumber, OneTableOfTheTitlesNumbers) {
  const std::pair<int, const char*> expected[] = {
      {table_cells::kTitleCollarElevation, "孔口標高"}, {table_cells::kTitleDrilledLength, "総削孔長"},
      {table_cells::kTitleLatitude, "緯度_度"},       {table_cells::kTitleLatitude + 1, "緯度_分"},
      {table_cells::kTitleLatitude + 2, "緯度_秒"},   {table_cells::kTitleLongitude, "経度_度"},
      {table_cells::kTitleLongitude + 1, "経度_分"},  {table_cells::kTitleLongitude + 2, "経度_秒"}};
  ASSERT_EQ(std::size(expected), std::size(kTitleNumberFields));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(kTitleNumberFields[i].cell, expected[i].first) << i;
    EXPECT_STREQ(kTitleNumberFields[i].name, expected[i].second) << i;
  }
  // "GL-5.45" is a depth, "T.P.6.63" an elevation, neither a coordinate's part.
  EXPECT_EQ(kTitleNumberFields[0].read("T.P.6.63").read, NumberRead::Repaired);
  EXPECT_EQ(kTitleNumberFields[1].read("GL-5.45").read, NumberRead::Repaired);
  EXPECT_EQ(kTitleNumberFields[2].read("GL-5.45").read, NumberRead::NotNumber);
}

// A coordinate's parts by the number rule: full-width read, no unit or
// prefix taken, the digits as typed; a part that is no number gives nothing.
TEST(TitleNumber, CoordinatePartsByTheNumberRule) {
  const struct {
    const char* cell;
    const char* read;
    const char* text;
  } cases[] = {
      {"35", "plain", "35"},          {"１３９", "repaired", "139"}, {"30.25", "plain", "30.25"},
      {"１２．５", "repaired", "12.5"}, {"", "empty", ""},           {"35m", "none", ""},
      {"T.P.35", "none", ""},         {"35度", "none", ""},           {"3,5", "none", ""},
  };
  for (const auto& c : cases) {
    const TitleNumber n = ReadTitleCoordinatePart(c.cell);
    EXPECT_STREQ(ReadName(n.read), c.read) << c.cell;
    EXPECT_EQ(TitleCoordinate::Text(n), c.text) << c.cell;
  }
  TextTable z(kTitleRows + 2, 1);
  z[table_cells::kTitleLongitude] = "１３９";
  z[table_cells::kTitleLongitude + 1] = "45";
  z[table_cells::kTitleLongitude + 2] = "30,25";
  const TitleCoordinate c = ReadTitleCoordinate(z, table_cells::kTitleLongitude);
  EXPECT_EQ(TitleCoordinate::Text(c.degree) + " " + TitleCoordinate::Text(c.minute) + " " +
                TitleCoordinate::Text(c.second),
            "139 45 ");
}

}  // namespace
