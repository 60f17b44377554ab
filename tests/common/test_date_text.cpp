#include <gtest/gtest.h>

#include <string>

#include "common/date_text.h"
#include "common/log_values.h"
#include "common/open_account.h"

namespace {

using namespace borlex;

// Every form the date fields of the logs come in, and what is no date.
TEST(ReadDateText, ReadsTheFormsPeopleWriteDatesIn) {
  const struct {
    std::string text;
    DateRead read;
    const char* exchange;  // as the exchange file writes it
  } cases[] = {
      {"2008/04/11", DateRead::Plain, "2008-04-11"},
      {"2008-04-11", DateRead::Plain, "2008-04-11"},
      {"2008.4.11", DateRead::Plain, "2008-04-11"},
      {"2008-4-1", DateRead::Plain, "2008-04-01"},
      {" 2008/04/11 ", DateRead::Plain, "2008-04-11"},
      {"2008年4月11日", DateRead::Plain, "2008-04-11"},
      {"2008年4月11", DateRead::Plain, "2008-04-11"},
      {"4/12", DateRead::Plain, "0000-04-12"},  // the logs' own form: no year
      {"04/12", DateRead::Plain, "0000-04-12"},
      {"4月12日", DateRead::Plain, "0000-04-12"},
      {"4/0", DateRead::Plain, "0000-04-00"},  // a day not given
      {"2002-04-00", DateRead::Plain, "2002-04-00"},
      {"08/04/11", DateRead::Repaired, "2008-04-11"},
      {"20/4/15", DateRead::Repaired, "2020-04-15"},
      {"98/4/15", DateRead::Repaired, "1998-04-15"},
      {"H20/04/14", DateRead::Repaired, "2008-04-14"},
      {"H20.4.14", DateRead::Repaired, "2008-04-14"},
      {"H.20.4.14", DateRead::Repaired, "2008-04-14"},
      {"h20-4-14", DateRead::Repaired, "2008-04-14"},
      {"Ｈ２０／４／１４", DateRead::Repaired, "2008-04-14"},
      {"平成20年4月14日", DateRead::Repaired, "2008-04-14"},
      {"令和元年5月1日", DateRead::Repaired, "2019-05-01"},
      {"R2/1/31", DateRead::Repaired, "2020-01-31"},
      {"S63/12/31", DateRead::Repaired, "1988-12-31"},
      {"昭和39年10月10日", DateRead::Repaired, "1964-10-10"},
      {"T12/9/1", DateRead::Repaired, "1923-09-01"},
      {"M45/7/29", DateRead::Repaired, "1912-07-29"},
      {"２００８／０４／１１", DateRead::Repaired, "2008-04-11"},
      {"２００８－０４－１１", DateRead::Repaired, "2008-04-11"},
      {"４／１２", DateRead::Repaired, "0000-04-12"},
      {"2008/2/29", DateRead::Plain, "2008-02-29"},
      {"2/29", DateRead::Plain, "0000-02-29"},
      {"", DateRead::Empty, ""},
      {"　 ", DateRead::Empty, ""},
      // Noughts alone name no day: none given, never a year 2000 from "0".
      {"0000-00-00", DateRead::Empty, ""},
      {"0-0-0", DateRead::Empty, ""},
      {"00/00/00", DateRead::Empty, ""},
      {"0年0月0日", DateRead::Empty, ""},
      {"０－０－０", DateRead::Empty, ""},
      {"00/00", DateRead::Plain, "0000-00-00"},  // month and day beside a year field
      {"0000-04-12", DateRead::Plain, "0000-04-12"},
      {"00/04/12", DateRead::Repaired, "2000-04-12"},  // a two-digit year 00 with its day
      {"H0/0/0", DateRead::NotDate, ""},
      {"2007/2/29", DateRead::NotDate, ""},
      {"2008/04/31", DateRead::NotDate, ""},
      {"20/4", DateRead::NotDate, ""},  // a month 20
      {"2008/13/01", DateRead::NotDate, ""},
      {"2008/04-11", DateRead::NotDate, ""},
      {"2008/04/11/", DateRead::NotDate, ""},
      {"208/04/11", DateRead::NotDate, ""},
      {"2008", DateRead::NotDate, ""},
      {"4.12m", DateRead::NotDate, ""},
      {"晴れ", DateRead::NotDate, ""},
      {"H/4/14", DateRead::NotDate, ""},
      {"H2008/4/14", DateRead::NotDate, ""},
      {"H20/4", DateRead::NotDate, ""},
      {"2008年4/11", DateRead::NotDate, ""},
      {"2008/4/11\x82", DateRead::NotDate, ""},  // half a character
      {"/", DateRead::NotDate, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    DateValue d;
    EXPECT_EQ(ReadDateText(c.text, &d), c.read);
    if (HasDate(c.read)) {
      EXPECT_EQ(ExchangeDateText(d), c.exchange);
    }
  }
}

// Whether a date names its day as the exchange files write one: a part
// not known is 0, but a day never stands without its month.
TEST(ReadDateText, ADayWithoutItsMonthNamesNoDay) {
  const struct {
    const char* text;
    bool names;
  } cases[] = {
      {"2009-00-16", false}, {"2021-00-11", false}, {"0000-00-05", false}, {"2009-00-00", true},
      {"1988-10-00", true},  {"0000-04-12", true},  {"2008-04-11", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    DateValue d;
    ASSERT_TRUE(HasDate(ReadDateText(c.text, &d)));
    EXPECT_EQ(NamesItsDay(d), c.names);
  }
}

TEST(ReadDateText, ALogRowsDateTakesItsYearFieldWhenItHoldsNone) {
  const struct {
    const char* date;
    const char* year;
    DateRead read;
    const char* exchange;  // "" no date
  } cases[] = {
      {"4/12", "2005", DateRead::Plain, "2005-04-12"},
      {"4/12", "98", DateRead::Repaired, "1998-04-12"},    // two digits, as a date's year
      {"4/12", "05", DateRead::Repaired, "2005-04-12"},
      {"4/12", "H17", DateRead::Repaired, "2005-04-12"},   // an era year
      {"4/12", "平成17", DateRead::Repaired, "2005-04-12"},
      {"4/12", "平成17年", DateRead::Repaired, "2005-04-12"},
      {"4/12", "Ｈ１７", DateRead::Repaired, "2005-04-12"},
      {"4/12", "", DateRead::Plain, "0000-04-12"},         // no year given
      {"4/12", "0", DateRead::Plain, "0000-04-12"},
      {"4/12", "去年", DateRead::Plain, "0000-04-12"},     // no year: its reader names the field
      {"2008/04/12", "2005", DateRead::Plain, "2008-04-12"},  // the date's own year
      {"2/29", "2005", DateRead::NotDate, ""},              // a day the year does not have
      {"2/29", "2004", DateRead::Plain, "2004-02-29"},
      {"2/29", "", DateRead::Plain, "0000-02-29"},
      {"H20/4/12", "", DateRead::Repaired, "2008-04-12"},
  };
  for (const auto& c : cases) {
    DateValue d;
    EXPECT_EQ(ReadLogDate(c.date, c.year, &d), c.read) << c.date << " " << c.year;
    if (*c.exchange) {
      EXPECT_EQ(ExchangeDateText(d), c.exchange) << c.date << " " << c.year;
    }
  }
}

TEST(ReadDateText, YearFieldsAreReadAsTheDateRuleReadsAYear) {
  const struct {
    const char* text;
    DateRead read;
    int year;
  } cases[] = {
      {"2005", DateRead::Plain, 2005}, {"05", DateRead::Repaired, 2005},   {"98", DateRead::Repaired, 1998},
      {"H17", DateRead::Repaired, 2005}, {"令和元年", DateRead::Repaired, 2019}, {"", DateRead::Empty, 0},
      {"0000", DateRead::Empty, 0},    {"17x", DateRead::NotDate, 0},      {"123", DateRead::NotDate, 0},
  };
  for (const auto& c : cases) {
    int year = 0;
    EXPECT_EQ(ReadYearText(c.text, &year), c.read) << c.text;
    EXPECT_EQ(year, c.year) << c.text;
  }
}

// The readers' use: a date read as typed, one read from an era or in
// full-width digits named as read, one that is no date named and emptied.
TEST(LogValues, DateFieldsAreReadOrNamed) {
  OpenAccount& account = CurrentOpenAccount();
  account.Clear();
  std::string plain = "2008/04/11", era = "H20/04/14", none = "昨日";
  EXPECT_TRUE(TakeDateField(plain, "孔内水位", "月日", true));
  EXPECT_TRUE(TakeDateField(era, "孔内水位", "月日", true));
  EXPECT_FALSE(TakeDateField(none, "孔内水位", "月日", true));
  EXPECT_EQ(plain, "2008/04/11");
  EXPECT_EQ(era, "H20/04/14");
  EXPECT_EQ(none, "");
  EXPECT_EQ(account.CountUnder(kAccountDateRead), 1);
  EXPECT_EQ(account.CountUnder(kAccountNotDate), 1);
  account.Clear();
}

// The era of a date by the calendar, each change on its first day; where
// the change falls in what the date does not give, the era given is kept
// when the date may lie in it.
TEST(EraOfDate, ErasChangeOnTheirFirstDay) {
  const struct {
    int year, month, day;
    const char* preferred;
    const char* era;
    int eraYear;
  } cases[] = {
      {2026, 4, 6, "", "令和", 8},        {2026, 4, 6, "平成", "令和", 8},  {2019, 4, 30, "", "平成", 31},
      {2019, 5, 1, "", "令和", 1},        {2019, 5, 1, "平成", "令和", 1},  {2019, 0, 0, "", "平成", 31},
      {2019, 0, 0, "令和", "令和", 1},    {2019, 5, 0, "平成", "令和", 1},  {1989, 1, 7, "", "昭和", 64},
      {1989, 1, 8, "", "平成", 1},        {1989, 1, 0, "平成", "平成", 1},  {1926, 12, 24, "", "大正", 15},
      {1926, 12, 25, "", "昭和", 1},      {1912, 7, 30, "", "大正", 1},     {1912, 7, 29, "", "明治", 45},
      {1868, 1, 1, "", "明治", 1},
  };
  for (const auto& c : cases) {
    DateValue d;
    d.year = c.year, d.month = c.month, d.day = c.day, d.hasYear = true;
    const EraYear e = EraOfDate(d, c.preferred);
    ASSERT_NE(e.name, nullptr) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(std::string(e.name), c.era) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(e.year, c.eraYear) << c.year << "-" << c.month << "-" << c.day;
  }
  DateValue early;
  early.year = 1800;
  EXPECT_EQ(EraOfDate(early).name, nullptr);
}

}  // namespace
