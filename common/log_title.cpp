#include "common/log_title.h"

#include <algorithm>
#include <initializer_list>

#include "common/strings.h"
#include "common/table_cells.h"
#include "platform/text.h"

namespace borlex {
namespace {

constexpr std::string_view kFirstYear = "元";

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The value of one or two ASCII digits.
int SmallNumber(const std::string& digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

// The era an era cell states ("平成", "H", "Ｈ"), by the date rule: its name
// and the Western year before its first; false for a cell that states none.
bool StatedEra(const std::string& lead, std::string& name, int& base) {
  if (lead.empty()) return false;
  DateValue first;
  if (!HasDate(ReadDateText(lead + "1/1/1", &first)) || !first.hasYear) return false;
  // The era at the end of its first year is the era itself.
  DateValue end{first.year, 12, 31, true};
  const EraYear era = EraOfDate(end);
  if (!era.name) return false;
  name = era.name;
  base = first.year - 1;
  return true;
}

// The ASCII form of a full-width character of a title number (digits,
// point, signs, letters of a unit or prefix, the blank), 0 for any other.
char AsciiOf(unsigned char lead, unsigned char trail) {
  if (lead == 0x82) return FullWidthAlnumAscii(lead, trail);
  if (lead != 0x81) return 0;
  switch (trail) {
    case 0x44: return '.';  // ．
    case 0x7C: return '-';  // － and −
    case 0x7B: return '+';  // ＋
    case 0x40: return ' ';  // full-width space
    default: return 0;
  }
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

void TrimLeft(std::string& s) {
  std::size_t b = 0;
  while (b < s.size() && IsBlank(s[b])) ++b;
  s.erase(0, b);
}

void TrimRight(std::string& s) {
  while (!s.empty() && IsBlank(s.back())) s.pop_back();
}

// Takes one of heads from the front of s (blanks after it too).
bool TakeHead(std::string& s, std::initializer_list<std::string_view> heads) {
  for (std::string_view h : heads)
    if (s.compare(0, h.size(), h) == 0) {
      s.erase(0, h.size());
      TrimLeft(s);
      return true;
    }
  return false;
}

enum class Prefix { None, Datum, GroundLevel };

TitleNumber ReadTitleNumber(std::string_view cell, Prefix prefix) {
  TitleNumber n;
  std::string s = TurnFullWidth(cell, AsciiOf, true, n.fullWidth);
  if (s.empty()) return n;
  // The unit after the number, one "m" ("6.63mm" stays no number).
  if (prefix != Prefix::None && (s.back() == 'm' || s.back() == 'M')) {
    s.pop_back();
    TrimRight(s);
    n.unitOrPrefix = true;
  }
  if (prefix == Prefix::Datum) {
    n.unitOrPrefix = TakeHead(s, {"T.P.", "T.P", "TP.", "TP"}) || n.unitOrPrefix;
  } else if (prefix == Prefix::GroundLevel && TakeHead(s, {"G.L.", "GL.", "GL"})) {
    // A depth below the ground: "GL-5.45" is 5.45; no other sign after it.
    if (s.empty() || s[0] != '-') {
      n.read = NumberRead::NotNumber;
      n.unitOrPrefix = false;
      return n;
    }
    s.erase(0, 1);
    TrimLeft(s);
    n.unitOrPrefix = true;
  }
  const NumberRead read = ReadNumberText(s, &n.value);
  if (!HasNumber(read)) {
    n.read = NumberRead::NotNumber;
    n.value = 0;
    n.unitOrPrefix = false;  // what it held is no number with a unit
    return n;
  }
  n.plain = NormalizeNumberText(s);
  n.read = n.fullWidth || n.unitOrPrefix ? NumberRead::Repaired : NumberRead::Plain;
  return n;
}

// The date as the era and year read, before its day is judged.
LogTitleDate ReadEraAndYear(std::string_view era, std::string_view year, std::string_view month,
                            std::string_view day) {
  LogTitleDate out;
  out.month = ReadDatePartText(month);
  out.day = ReadDatePartText(day);
  std::string lead = NormalizeNumberText(era);
  out.typed = TrimBlanks(era) + TrimBlanks(year);
  // An era written with its first year ("平成_元", as some programs give it).
  bool firstYear = false;
  for (std::string_view tail : {std::string_view("_元"), kFirstYear})
    if (EndsWith(lead, tail)) {
      lead.erase(lead.size() - tail.size());
      firstYear = true;
      break;
    }
  bool fullWidth = false;
  std::string y = TurnFullWidth(year, AsciiOf, true, fullWidth);
  if (EndsWith(y, "年")) y.erase(y.size() - std::string_view("年").size());
  if (y.empty() && !firstYear) return out;
  // A year of 0 in an era is its first year, as the title's drawing writes it (元年).
  const bool bare = y.empty() || y == kFirstYear || (AllDigits(y) && y.size() <= 2);
  std::string eraName;
  int base = 0;
  if (bare && StatedEra(lead, eraName, base)) {
    const bool zero = !y.empty() && y != kFirstYear && y.find_first_not_of('0') == std::string::npos;
    const bool first = y.empty() || y == kFirstYear || zero;
    const int inEra = first ? 1 : SmallNumber(y);
    out.year = base + inEra;
    DateValue d{out.year, out.month >= 1 && out.month <= 12 ? out.month : 0, 0, true};
    d.day = d.month && out.day >= 1 && out.day <= 31 ? out.day : 0;
    out.era = EraOfDate(d, eraName);
    // Read as stated; named where the year is not as the calendar writes it
    // (平成33 is 令和3), typed in full-width digits or as 0.
    const bool asCalendar = out.era.name && eraName == out.era.name;
    out.read = fullWidth || zero || !asCalendar ? DateRead::Repaired : DateRead::Plain;
    return out;
  }
  out.read = ReadTitleYearText(year, &out.year);
  if (!HasDate(out.read)) {
    out.year = 0;
    return out;
  }
  // A bare era year read by the table stays in the table's era where the
  // date may lie in it (1 is 令和元年 even when no month says so).
  std::string tableEra;
  if (AllDigits(y) && y.size() <= 2)
    for (const char* letter : {"M", "T", "S", "H", "R"})
      if (StatedEra(letter, eraName, base) && out.year - base == SmallNumber(y)) tableEra = eraName;
  DateValue d{out.year, out.month >= 1 && out.month <= 12 ? out.month : 0, 0, true};
  d.day = d.month && out.day >= 1 && out.day <= 31 ? out.day : 0;
  out.era = EraOfDate(d, tableEra);
  return out;
}

// The part as typed and its unit, the unit not doubled ("5年" stays).
std::string TypedPart(std::string_view part, std::string_view unit) {
  std::string out = TrimBlanks(part);
  return EndsWith(out, unit) ? out : out + std::string(unit);
}

}  // namespace

LogTitleDate ReadLogTitleDate(std::string_view era, std::string_view year, std::string_view month,
                              std::string_view day) {
  LogTitleDate out = ReadEraAndYear(era, year, month, day);
  // The day by the date rule, as a water reading's: 29 February of a year
  // without one and a month 13 are no date (never the next day or month).
  if (!HasDate(out.read) || out.month == kDatePartNone || out.day == kDatePartNone) return out;
  const std::string date = plat::Format("%04d/%d/%d", out.year, std::max(out.month, 0), std::max(out.day, 0));
  if (ReadDateText(date) != DateRead::NotDate) return out;
  out.read = DateRead::NotDate;
  out.noSuchDay = true;
  out.era = {};
  return out;
}

std::string TypedTitleDate(std::string_view era, std::string_view year, std::string_view month,
                           std::string_view day) {
  return TrimBlanks(era) + TypedPart(year, "年") + TypedPart(month, "月") + TypedPart(day, "日");
}

std::string TypedTitleDate(const TextTable& z, int first) {
  return TypedTitleDate(TitleEraCell(z, first), z[first], z[first + 1], z[first + 2]);
}

const std::string& TitleEraCell(const TextTable& z, int first) {
  if (first != kTitleStartDate && !TrimBlanks(z[kTitleEndEraCell]).empty()) return z[kTitleEndEraCell];
  return z[kTitleStartEraCell];
}

LogTitleDate ReadLogTitleDate(const TextTable& z, int first) {
  return ReadLogTitleDate(TitleEraCell(z, first), z[first], z[first + 1], z[first + 2]);
}

TitleNumber ReadTitleElevation(std::string_view cell) { return ReadTitleNumber(cell, Prefix::Datum); }

TitleNumber ReadTitleDepth(std::string_view cell) { return ReadTitleNumber(cell, Prefix::GroundLevel); }

TitleNumber ReadDrilledLength(const TextTable& z) { return ReadTitleDepth(z[kTitleDrilledLength]); }

TitleNumber ReadTitleCoordinatePart(std::string_view cell) { return ReadTitleNumber(cell, Prefix::None); }

TitleCoordinate ReadTitleCoordinate(const TextTable& z, int first) {
  return {ReadTitleCoordinatePart(z[first]), ReadTitleCoordinatePart(z[first + 1]),
          ReadTitleCoordinatePart(z[first + 2])};
}

std::string TitleNumberText(const TitleNumber& n, const char* format) {
  return HasNumber(n.read) ? FormatKeepingDigits(format, n.plain) : std::string();
}

std::string TitleNumberNote(std::string_view cell, const TitleNumber& n) {
  return plat::Format(" (%s → %s)", TrimBlanks(cell).c_str(), n.plain.c_str());
}

const TitleNumberField kTitleNumberFields[kTitleNumberFieldCount] = {
    {kTitleCollarElevation, "孔口標高", ReadTitleElevation}, {kTitleDrilledLength, "総削孔長", ReadTitleDepth},
    {kTitleLatitude, "緯度_度", ReadTitleCoordinatePart},    {kTitleLatitude + 1, "緯度_分", ReadTitleCoordinatePart},
    {kTitleLatitude + 2, "緯度_秒", ReadTitleCoordinatePart}, {kTitleLongitude, "経度_度", ReadTitleCoordinatePart},
    {kTitleLongitude + 1, "経度_分", ReadTitleCoordinatePart},
    {kTitleLongitude + 2, "経度_秒", ReadTitleCoordinatePart}};

}  // namespace borlex
