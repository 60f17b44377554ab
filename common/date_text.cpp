#include "common/date_text.h"

#include <ctime>
#include <vector>

#include "common/number_text.h"
#include "common/strings.h"
#include "platform/text.h"

namespace borlex {
namespace {

// The ASCII form of a full-width character a date may be typed with, 0 for
// any other.
char AsciiOf(unsigned char lead, unsigned char trail) {
  if (lead == 0x82) return FullWidthAlnumAscii(lead, trail);
  if (lead != 0x81) return 0;
  switch (trail) {
    case 0x5E: return '/';  // ／
    case 0x7C: return '-';  // －
    case 0x44: return '.';  // ．
    case 0x40: return ' ';  // full-width space
    default: return 0;
  }
}

// The text with full-width digits, letters and marks in ASCII and the outer
// blanks gone; changed tells whether a full-width form was turned.
std::string Normalized(std::string_view text, bool& changed) { return TurnFullWidth(text, AsciiOf, true, changed); }

struct Era {
  const char* name;
  char letter;
  int base;  // the Western year before its first
  int firstMonth, firstDay;  // its first day in the year base + 1
};
const Era kEras[] = {
    {"明治", 'M', 1867, 1, 1},   {"大正", 'T', 1911, 7, 30}, {"昭和", 'S', 1925, 12, 25},
    {"平成", 'H', 1988, 1, 8}, {"令和", 'R', 2018, 5, 1},
};

// A date as one number for comparing: yyyymmdd.
long DayKey(int year, int month, int day) { return year * 10000L + month * 100L + day; }

bool StartsWith(const std::string& s, std::size_t at, const char* text) {
  return s.compare(at, std::char_traits<char>::length(text), text) == 0;
}

// A part of a date: its number and how many digits gave it (0 for 元).
struct Part {
  int value = 0;
  int digits = 0;
};

bool ReadPart(const std::string& s, std::size_t& i, Part& part, bool eraYear) {
  if (eraYear && StartsWith(s, i, "元")) {
    part = {1, 0};
    i += std::char_traits<char>::length("元");
    return true;
  }
  part = {};
  while (i < s.size() && s[i] >= '0' && s[i] <= '9' && part.digits < 5) {
    part.value = part.value * 10 + (s[i] - '0');
    ++part.digits;
    ++i;
  }
  return part.digits >= 1 && part.digits <= 4;
}

// The separator after a part: one of "/-." or a kanji 年 月 日; "" at the end.
std::string ReadSeparator(const std::string& s, std::size_t& i) {
  if (i >= s.size()) return {};
  if (s[i] == '/' || s[i] == '-' || s[i] == '.') return std::string(1, s[i++]);
  for (const char* k : {"年", "月", "日"})
    if (StartsWith(s, i, k)) {
      i += std::char_traits<char>::length(k);
      return k;
    }
  return "?";
}

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysIn(int month, int year, bool yearKnown) {
  static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && yearKnown && year > 0 && !IsLeapYear(year)) return 28;
  return kDays[month - 1];
}

// The Western year of two digits typed: the latest year ending so that is
// not after this year.
int TwoDigitYear(int twoDigits) {
  const int thisYear = ThisYear();
  const int year = thisYear / 100 * 100 + twoDigits;
  return year <= thisYear ? year : year - 100;
}

}  // namespace

int ThisYear() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#if defined(_WIN32)
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return local.tm_year + 1900;
}

std::string ChosenYearNote(int typed, int year) {
  return typed < 0 ? std::string() : plat::Format(" (%02d → %d年)", typed, year);
}

DateRead ReadDateText(std::string_view text, DateValue* value) {
  bool changed = false;
  const std::string s = Normalized(text, changed);
  if (s.empty()) return DateRead::Empty;
  std::size_t i = 0;
  const Era* era = nullptr;
  for (const Era& e : kEras) {
    if (StartsWith(s, 0, e.name)) {
      era = &e;
      i = std::char_traits<char>::length(e.name);
    } else if (s[0] == e.letter || s[0] == e.letter + ('a' - 'A')) {
      era = &e;
      i = 1;
      if (i < s.size() && s[i] == '.') ++i;  // H.20.4.14
    }
    if (era) break;
  }
  // Parts and the separators after them.
  std::vector<Part> parts;
  std::vector<std::string> seps;
  while (parts.size() < 3) {
    Part p;
    if (!ReadPart(s, i, p, era != nullptr && parts.empty())) return DateRead::NotDate;
    parts.push_back(p);
    const std::string sep = ReadSeparator(s, i);
    if (sep == "?") return DateRead::NotDate;
    seps.push_back(sep);
    if (sep.empty() || sep == "日") break;
  }
  if (i != s.size()) return DateRead::NotDate;
  // A date of noughts alone (0000-00-00, 0-0-0, 0年0月0日) names no day at
  // all: none given, as a year of 0 is; never a year read from nothing. A
  // month and day of noughts ("00/00") stay, for a year given beside them.
  bool noughts = era == nullptr && parts.size() == 3;
  for (const Part& p : parts) noughts = noughts && p.value == 0;
  if (noughts) return DateRead::Empty;
  const bool kanji = seps[0] == "年" || seps[0] == "月";
  DateValue d;
  if (parts.size() == 3) {
    // Year, month, day: one ASCII separator twice, or 年 月 and an optional 日.
    if (kanji ? !(seps[0] == "年" && seps[1] == "月" && (seps[2].empty() || seps[2] == "日"))
              : !(seps[1] == seps[0] && seps[2].empty()))
      return DateRead::NotDate;
    const Part& y = parts[0];
    if (era) {
      if (y.digits > 2 || y.value < 1) return DateRead::NotDate;
      d.year = era->base + y.value;
      changed = true;
    } else if (y.digits == 4) {
      d.year = y.value;
    } else if (y.digits <= 2) {
      d.year = TwoDigitYear(y.value);
      d.typedYear = y.value;
      changed = true;
    } else {
      return DateRead::NotDate;
    }
    d.hasYear = true;
    d.month = parts[1].value;
    d.day = parts[2].value;
    if (parts[1].digits > 2 || parts[2].digits > 2) return DateRead::NotDate;
  } else if (parts.size() == 2 && !era) {
    // Month and day: an ASCII separator once, or 月 and an optional 日.
    if (kanji ? !(seps[0] == "月" && (seps[1].empty() || seps[1] == "日")) : !seps[1].empty())
      return DateRead::NotDate;
    if (parts[0].digits > 2 || parts[1].digits > 2) return DateRead::NotDate;
    d.month = parts[0].value;
    d.day = parts[1].value;
  } else {
    return DateRead::NotDate;
  }
  if (d.month > 12 || d.day > 31) return DateRead::NotDate;
  if (d.month >= 1 && d.day > DaysIn(d.month, d.year, d.hasYear)) return DateRead::NotDate;
  if (value) *value = d;
  return changed ? DateRead::Repaired : DateRead::Plain;
}

DateRead ReadYearText(std::string_view text, int* year, int* typed) {
  if (typed) *typed = -1;
  bool changed = false;
  std::string s = Normalized(text, changed);
  if (s.empty()) return DateRead::Empty;
  const std::size_t nen = std::char_traits<char>::length("年");
  if (s.size() > nen && s.compare(s.size() - nen, nen, "年") == 0) s.erase(s.size() - nen);
  // A year of 0 stands for one not given, as a month or day of 0 does.
  if (s.find_first_not_of('0') == std::string::npos) return DateRead::Empty;
  // The year read as the year of a whole date: the date rule decides.
  DateValue d;
  const DateRead read = ReadDateText(s + "/1/1", &d);
  if (!HasDate(read) || !d.hasYear) return DateRead::NotDate;
  if (year) *year = d.year;
  if (typed) *typed = d.typedYear;
  return changed || read == DateRead::Repaired ? DateRead::Repaired : DateRead::Plain;
}

DateRead ReadLogDate(std::string_view date, std::string_view yearField, DateValue* value) {
  DateValue d;
  const DateRead read = ReadDateText(date, &d);
  if (!HasDate(read)) return read;
  int year = 0;
  const DateRead yearRead = d.hasYear ? DateRead::Empty : ReadYearText(yearField, &year);
  if (HasDate(yearRead)) {
    // The year field's year must hold the day (29 February).
    if (d.month >= 1 && d.day >= 1 && d.day > DaysIn(d.month, year, true)) return DateRead::NotDate;
    d.year = year;
    d.hasYear = true;
  }
  if (value) *value = d;
  return read == DateRead::Repaired || yearRead == DateRead::Repaired ? DateRead::Repaired : read;
}

EraYear EraOfDate(const DateValue& date, std::string_view preferred) {
  // The first and last day the date may be, for what it does not give.
  const bool monthKnown = date.month >= 1 && date.month <= 12;
  const long first = DayKey(date.year, monthKnown ? date.month : 1, monthKnown && date.day >= 1 ? date.day : 1);
  const long last = DayKey(date.year, monthKnown ? date.month : 12, monthKnown && date.day >= 1 ? date.day : 31);
  const Era* atFirst = nullptr;
  const Era* kept = nullptr;
  for (std::size_t i = 0; i < std::size(kEras); ++i) {
    const Era& e = kEras[i];
    const long from = DayKey(e.base + 1, e.firstMonth, e.firstDay);
    const long to = i + 1 < std::size(kEras)
                        ? DayKey(kEras[i + 1].base + 1, kEras[i + 1].firstMonth, kEras[i + 1].firstDay) - 1
                        : DayKey(9999, 12, 31);
    if (first >= from && first <= to) atFirst = &e;
    if (!preferred.empty() && preferred == e.name && last >= from && first <= to) kept = &e;
  }
  const Era* era = kept ? kept : atFirst;
  if (!era) return {};
  return {era->name, date.year - era->base};
}

int EraBaseYear(std::string_view name) {
  for (const Era& e : kEras)
    if (name == e.name) return e.base;
  return -1;
}

DateRead ReadTitleYearText(std::string_view text, int* year) {
  bool changed = false;
  std::string s = Normalized(text, changed);
  const std::size_t nen = std::char_traits<char>::length("年");
  if (s.size() > nen && s.compare(s.size() - nen, nen, "年") == 0) s.erase(s.size() - nen);
  if (!s.empty() && s.size() <= 2 && s.find_first_not_of("0123456789") == std::string::npos) {
    const int y = (s[0] - '0') * (s.size() == 2 ? 10 : 1) + (s.size() == 2 ? s[1] - '0' : 0);
    if (y == 0) return DateRead::Empty;
    int western = 0;
    if (y <= 31 && 2018 + y <= ThisYear() && y <= 28)
      western = 2018 + y;  // 令和
    else if (y <= 31)
      western = 1988 + y;  // 平成
    else if (y <= 68)
      western = 1925 + y;  // 昭和
    else
      western = 1900 + y;
    if (year) *year = western;
    return changed ? DateRead::Repaired : DateRead::Plain;
  }
  return ReadYearText(text, year);
}

int ReadDatePartText(std::string_view text, bool* repaired) {
  double value = 0;
  const NumberRead read = ReadNumberText(text, &value);
  if (repaired) *repaired = read == NumberRead::Repaired;
  if (read == NumberRead::Empty) return kDatePartEmpty;
  if (!HasNumber(read) || value < 0 || value > 99 || value != static_cast<int>(value)) return kDatePartNone;
  return static_cast<int>(value);
}

bool ReadDatePeriod(std::string_view v, DateValue* value) {
  const auto digits = [&v](std::size_t from, std::size_t n) {
    for (std::size_t i = from; i < from + n; ++i)
      if (v[i] < '0' || v[i] > '9') return false;
    return true;
  };
  if (!(v.size() == 4 && digits(0, 4)) && !(v.size() == 7 && digits(0, 4) && v[4] == '-' && digits(5, 2)))
    return false;
  DateValue d;
  d.year = (v[0] - '0') * 1000 + (v[1] - '0') * 100 + (v[2] - '0') * 10 + (v[3] - '0');
  d.month = v.size() == 7 ? (v[5] - '0') * 10 + (v[6] - '0') : 0;
  d.hasYear = true;
  if (d.year == 0 || d.month > 12) return false;
  if (value) *value = d;
  return true;
}

bool NamesItsDay(const DateValue& date) { return date.month != 0 || date.day == 0; }

std::string ExchangeDateText(const DateValue& date) {
  return plat::Format("%04d-%02d-%02d", date.hasYear ? date.year : 0, date.month, date.day);
}

}  // namespace borlex
