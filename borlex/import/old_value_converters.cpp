#include "borlex/import/old_value_converters.h"

#include <cmath>

#include "common/date_text.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "platform/text.h"

namespace borlex {

namespace {

// The text after its first n characters.
std::string DropCharacters(const std::string& text, int n) {
  std::size_t p = 0;
  for (int i = 0; i < n && p < text.size(); ++i) p += plat::CharLength(text, p);
  return text.substr(p);
}

// The text before the delimiter, the whole text when it is absent or first.
std::string Before(const std::string& text, const char* delim) {
  std::string out;
  StrBeforeOrAll(out, text, delim);
  return out;
}

}  // namespace

std::string NormalizeOldDate(const std::string& text) {
  // A period by its year and month, or year alone, stays whole: it is no
  // month and day of a year held apart.
  if (ReadDatePeriod(text)) return text;
  if (int y = 0, m = 0, d = 0; ReadOldDate(text, y, m, d) && (y >= 1900 || y == 0))
    return plat::Format("%02d/%02d", m, d);
  std::string date = text;
  // A date the rule reads as it stands, with a year from 1900 on, loses its
  // year ("2003年04月05日"); an era or two-digit year is kept whole.
  DateValue read;
  if (ReadDateText(text, &read) == DateRead::Plain && read.hasYear && read.year >= 1900) {
    if (text.size() >= 6) date = DropCharacters(text, 5);
  } else if (text.compare(0, 5, "0000-") == 0) {
    date = text.substr(5);
  }
  return StrReplaceAll(date, "-", "/");
}

bool ReadOldDate(const std::string& text, int& year, int& month, int& day) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return false;
  const std::string t = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  int parts[3] = {0, 0, 0};
  std::size_t p = 0;
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      if (p >= t.size() || (t[p] != '-' && t[p] != '/') || (i == 2 && t[p] != t[4])) return false;
      ++p;
    }
    const std::size_t start = p;
    while (p < t.size() && t[p] >= '0' && t[p] <= '9' && p - start < 4) parts[i] = parts[i] * 10 + (t[p++] - '0');
    const std::size_t digits = p - start;
    if (i == 0 ? digits != 4 : digits < 1 || digits > 2) return false;
  }
  if (p != t.size() || parts[1] > 12 || parts[2] > 31) return false;
  year = parts[0];
  month = parts[1];
  day = parts[2];
  return true;
}

std::string GetDatePart(const std::string& text, int part) {
  if (int y = 0, m = 0, d = 0; ReadOldDate(text, y, m, d)) {
    switch (part) {
      case 1: return plat::Format("%04d", y);
      case 2: return plat::Format("%02d", m);
      case 3: return plat::Format("%02d", d);
      default: return {};
    }
  }
  if (text.size() < 10) return {};
  std::size_t from, to;  // bytes from..to-1
  switch (part) {
    case 1: from = 0, to = 4; break;
    case 2: from = 5, to = 7; break;
    case 3: from = 8, to = 10; break;
    default: return {};
  }
  // Whole characters only: a character cut at either end is left out.
  std::size_t p = 0;
  while (p < from) p += plat::CharLength(text, p);
  const std::size_t end = plat::CharBoundaryAtOrBefore(text, to);
  return end > p ? text.substr(p, end - p) : std::string();
}

std::string ConvertToEmpty(const std::string&) { return {}; }

std::string ConvertNumberToLetterCode(const std::string& text) {
  switch (ReadCellInteger(text)) {
    case 100: return "-";
    case 250: return "T";
    case 300: return "D";
    case 807: return "F";
    default: return "A";
  }
}

std::string ConvertWaterLevelKind(const std::string& text) {
  double v = 0;
  if (!HasNumber(ReadNumberText(text, &v))) return {};
  v = std::fabs(v);
  const bool finite = std::isfinite(v);
  const int tens = finite ? static_cast<int>(std::fmod(std::floor(v / 10), 10)) : 0;
  const int units = finite ? static_cast<int>(std::fmod(std::floor(v), 10)) : 0;
  std::string kind;
  if (tens == 1) kind = "清水位";
  if (tens == 2) kind = "泥水位";
  if (units == 1) kind = kind.empty() ? "水位無し" : kind + "無し";
  return kind;
}

std::string ConvertRdColumn(const std::string& text) {
  const int n = ReadCellInteger(text);
  return n % 10 == 0 && n >= 10 && n <= 50 ? "rd" + std::to_string(n / 10) : "";
}

std::string ConvertRcColumn(const std::string& text) {
  const int n = ReadCellInteger(text);
  return n % 10 == 0 && n >= 10 && n <= 50 ? "rc" + std::to_string(n / 10) : "";
}

std::string ConvertCoreBitKind(const std::string& tube, const std::string& bit) {
  const std::string x = Before(tube, "コア");
  const std::string y = Before(bit, "クラウン");
  return !x.empty() && !y.empty() ? x + "/" + y : x + y;
}

std::string ConvertCasingKind(const std::string& text) {
  // A text that is no number is no code: kept as the file gives it.
  if (ReadNumberText(text) == NumberRead::NotNumber) return text;
  switch (ReadCellInteger(text)) {
    case 1: return "保孔管なし";
    case 2: return "有孔区間";
    case 3: return "無孔区間";
    case 4: return "遮水区間";
    case 9: return "その他";
    default: return {};
  }
}

std::string ConvertTwoToEight(const std::string& text) { return ReadCellInteger(text) == 2 ? "8" : ""; }

}  // namespace borlex
