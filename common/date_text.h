// Dates as people write them into a log's date fields: every reader and
// writer of both programs that takes a date from a field goes through here,
// so that a water reading's or a drilling day's date is read alike whatever
// form it was typed in, and a text that is no date is told apart.
#pragma once

#include <string>
#include <string_view>

namespace borlex {

// A date read from a field. A month or day of 0 stands for one not given
// (the older exchange files write "2002-04-00"); a date without a year (the
// logs' own "4/12") has hasYear false and year 0.
struct DateValue {
  int year = 0;
  int month = 0;
  int day = 0;
  bool hasYear = false;
  int typedYear = -1;  // a two-digit year as typed, whose century the rule chose (year)
};

// This year, by the clock: a two-digit year never lands after it.
int ThisYear();

// The words that say which year a two-digit year was read as, for the
// account of an open (" (65 → 1965年)"); "" when typed is below 0.
std::string ChosenYearNote(int typed, int year);

enum class DateRead {
  Empty,     // nothing but blanks, or a date of noughts alone (0000-00-00, 0-0-0, 0年0月0日): none given
  Plain,     // a date whose year, month and day stand as written
  Repaired,  // a date once full-width forms went, or its year turned Western (an era, two digits)
  NotDate    // anything else
};

// Reads a date in the forms people write: year, month and day separated by
// "/", "-" or "." (the same separator twice: 2008/04/11, 2008-4-11,
// 2008.4.11), or by 年 月 日 (2008年4月11日); month and day alone (4/11,
// 4月11日); the year of four digits, of two (08/04/11: the latest year
// ending so that is not after this year: 65 is 1965, 08 is 2008), or of
// an era (H20/04/14, H.20.4.14, 平成20年4月14日, 令和元年5月1日; M T S H R
// and their names). Full-width digits, letters, slash, minus, point and
// blanks read as their ASCII forms. The month is 0..12, the day 0..31 and
// within its month. value is set for Plain and Repaired only.
DateRead ReadDateText(std::string_view text, DateValue* value = nullptr);

inline bool HasDate(DateRead r) { return r == DateRead::Plain || r == DateRead::Repaired; }

// A year field as the date rule reads a date's year: four digits, two
// (never after this year), or an era year (H17, Ｈ１７, 平成17, 平成17年,
// 令和元年), full-width forms read as their ASCII ones; a year of 0 ("0",
// "0000") is none given (Empty). year is set for Plain and Repaired (an era
// or two-digit year turned Western, full-width forms); typed to the two
// digits of a two-digit year (else -1).
DateRead ReadYearText(std::string_view text, int* year = nullptr, int* typed = nullptr);

// The survey year of a log's title: a bare number of one or two digits is an
// era year (1..31 Reiwa, else Heisei where Reiwa would lie after this year;
// 29..31 Heisei, 32..68 Shōwa) and 69..99 a two-digit Western year (1969..
// 1999); every other form as ReadYearText reads a year (2008, H20, 令和8,
// full-width forms). Plain for a bare number or four digits.
DateRead ReadTitleYearText(std::string_view text, int* year = nullptr);

// The date of a log row: its date field read by ReadDateText; a date
// without its own year takes the row's year field (the editor log keeps the
// year in a field of its own) read by ReadYearText. A month and day that
// are no day of that year (2/29 in 2005) are no date; a year field that is
// no year leaves the date without one (its reader names the field).
DateRead ReadLogDate(std::string_view date, std::string_view yearField, DateValue* value = nullptr);

// The era a Western date falls in by the calendar (明治 from 1868, 大正 from
// 1912-07-30, 昭和 from 1926-12-25, 平成 from 1989-01-08, 令和 from
// 2019-05-01) and the year in it; a month or day of 0 is one not known, and
// where the eras' change falls in what is not known, preferred (an era's
// name) is kept when the date may lie in it, else the earlier era is taken.
// name is null for a year before 明治.
struct EraYear {
  const char* name = nullptr;
  int year = 0;
};
EraYear EraOfDate(const DateValue& date, std::string_view preferred = {});

// The Western year before the first year of the era named ("平成" gives
// 1988, so that 平成5 is 1988 + 5); -1 for a name that is no era's.
int EraBaseYear(std::string_view name);

// A month or day that a title keeps in a cell of its own, read by the number
// rule: its whole value from 0 to 99 (full-width digits read; repaired, when
// given, tells whether they were); kDatePartEmpty for an empty cell,
// kDatePartNone for one that holds no such number ("x", "4.5", "6日").
inline constexpr int kDatePartEmpty = -1;
inline constexpr int kDatePartNone = -2;
int ReadDatePartText(std::string_view text, bool* repaired = nullptr);

// A period written by its year alone or its year and month, as the title
// writes one whose day (and month) was not given: "2004", "2004-12"; value
// then holds it with the parts not given 0 (2004-12-00). Year 0000 is none.
bool ReadDatePeriod(std::string_view text, DateValue* value = nullptr);

// The exchange files' own spelling of a date not given.
inline constexpr const char* kNoDateGiven = "0000-00-00";

// Whether a date read names its day as the exchange files write one, each
// part 0 where not known (2002-04-00, 2002-00-00, 0000-04-12): never a day
// without its month ("2009-00-16", which would be read as another date).
// Every open of both programs judges a date field so, the older files'
// records and the current files' elements alike.
bool NamesItsDay(const DateValue& date);

// The date as the exchange file writes it, "yyyy-mm-dd"; a year not known
// is written 0000, as the logs' month-and-day dates always were.
std::string ExchangeDateText(const DateValue& date);

}  // namespace borlex
