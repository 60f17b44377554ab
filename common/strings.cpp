#include "common/strings.h"

#include <climits>
#include <cmath>
#include <string_view>
#include <vector>

#include "common/date_text.h"
#include "common/message_ids.h"
#include "common/number_text.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace borlex {

namespace {


bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool IsDoubleByteAt(std::string_view s, std::size_t pos) { return plat::CharLength(s, pos) == 2; }

// How a field ended.
enum class FieldEnd { Comma, Mark, Text };

// The first field of text; see SplitCsvField. A mark (when not 0) outside a
// quoted value ends the field as the start of the next record. end says
// what ended it; the position returned is after the comma, at the mark, or
// the end of the text (also at a line feed).
bool IsPad(char c) { return c == ' ' || c == '\t'; }

// The field's layout: padIsLayout says the blanks and tabs beside its commas
// are layout (a log's), not value. Where they are, the field is read without
// them, a quoted field as well as a plain one (blanks and tabs are ASCII,
// never the trail byte of a double-byte character).
std::size_t SplitField(std::string& out, std::string_view whole, bool* loneQuote, char mark, FieldEnd& end,
                       bool padIsLayout = false) {
  out.clear();
  std::size_t lead = 0;
  while (padIsLayout && lead < whole.size() && IsPad(whole[lead])) ++lead;
  const std::string_view text = whole.substr(lead);
  // Where a field ends outside quotes: a comma, the mark, a line feed or the
  // end of the text (after the field's trailing layout).
  const auto skipPad = [&](std::size_t q) {
    while (padIsLayout && q < text.size() && IsPad(text[q])) ++q;
    return q;
  };
  const auto endsField = [&](std::size_t q) {
    q = skipPad(q);
    return q >= text.size() || text[q] == ',' || text[q] == '\n' || (mark != 0 && text[q] == mark);
  };
  std::size_t p = 0;
  // The first quote after an opening one that is not half of "": the
  // closing quote when the field ends right after it.
  std::size_t single = std::string_view::npos;
  if (!text.empty() && text[0] == '"') {
    // A quoted field: up to its closing quote, "" standing for one quote.
    std::string quoted;
    for (std::size_t q = 1; q < text.size() && text[q] != '\n';) {
      if (text[q] == '"') {
        if (q + 1 < text.size() && text[q + 1] == '"') {
          quoted += '"';
          q += 2;
          continue;
        }
        single = q;
        if (endsField(q + 1)) {
          out = std::move(quoted);
          p = skipPad(q + 1);
        }
        break;
      }
      const std::size_t n = plat::CharLength(text, q);
      quoted.append(text.substr(q, n));
      q += n;
    }
  }
  // A quote that opens no quoted field (it never closes, or text follows
  // its closing quote: "砂"混じり) is a character of a plain field, which
  // ends at the next comma. Nothing typed is dropped.
  const bool plain = p == 0;
  while (p < text.size()) {
    const char c = text[p];
    if (c == '\n') break;
    if (c == ',') {
      end = FieldEnd::Comma;
      break;
    }
    if (mark != 0 && c == mark) {
      end = FieldEnd::Mark;
      break;
    }
    const std::size_t n = plat::CharLength(text, p);
    out.append(text.substr(p, n));
    p += n;
  }
  if (plain && padIsLayout)
    while (!out.empty() && IsPad(out.back())) out.pop_back();
  // A lone opening quote: none closes it within its field.
  if (plain && !text.empty() && text[0] == '"' && (single == std::string_view::npos || single >= p) &&
      loneQuote != nullptr)
    *loneQuote = true;
  if (p < text.size() && text[p] == ',') return lead + p + 1;
  if (p < text.size() && mark != 0 && text[p] == mark) return lead + p;
  end = FieldEnd::Text;
  return whole.size();
}

std::size_t SplitField(std::string& out, std::string_view text, bool* loneQuote, bool padIsLayout = false) {
  FieldEnd end = FieldEnd::Text;
  const std::size_t next = SplitField(out, text, loneQuote, 0, end, padIsLayout);
  return end == FieldEnd::Comma ? next : 0;
}

}  // namespace

int IsNumericText(const std::string& text, BangMark bang) {
  std::size_t p = 0;
  while (p < text.size() && IsWhiteSpace(text[p])) ++p;
  if (p == text.size()) return -1;
  if (text[p] == '!') return bang == BangMark::Accepted ? 1 : 0;
  return std::string_view("1234567890.+-").find(text[p]) != std::string_view::npos ? 1 : 0;
}

int FloorToStep(double value, int step) {
  if (step == 0) return 0;
  return plat::SaturateToInt(step * std::floor(value / step + 0.0000001));
}

int GetDecimalDigit(double value, int place) {
  if (value <= 0 || value > 99999.9) return 0;
  switch (place) {
    case 1:
    case 10:
    case 100:
    case 1000: return FloorToStep(value, place) - FloorToStep(value, 10 * place);
    case 10000: return FloorToStep(value, 10000);
    default: return 0;
  }
}

int EraYearToAD(const std::string& text) {
  int year = 0;
  return HasDate(ReadTitleYearText(text, &year)) ? year : -99;
}

int EraYearToAD(int y) {
  if (y <= 0) return -99;
  return EraYearToAD(plat::Format("%d", y));
}

int CheckExponentFormat(const std::string& text) {
  if (text.empty()) return -1;
  const std::size_t e = plat::FindChar(text, 'E');
  if (e == std::string::npos || e < 3) {
    ui::MessageBoxId(kMsgNotExponentForm, ui::MbButtons::Ok);
    return 2;
  }
  // The mantissa is read whole by the number rule: "1.5x" is no mantissa.
  double mantissa = 0;
  if (!HasNumber(ReadNumberText(std::string_view(text).substr(0, e), &mantissa)) || mantissa < 0.999999 ||
      mantissa >= 10) {
    ui::MessageBoxId(kMsgMantissaRange, ui::MbButtons::Ok);
    return 1;
  }
  return 0;
}

int StrBefore(std::string& out, const std::string& text, const std::string& delim) {
  const std::size_t p = plat::FindText(text, delim);
  if (p == std::string::npos) {
    out.clear();
    return -1;
  }
  out = text.substr(0, p);
  return static_cast<int>(p);
}

int StrBeforeOrAll(std::string& out, const std::string& text, const std::string& delim) {
  const std::size_t p = plat::FindText(text, delim);
  if (p == std::string::npos || p == 0) {
    out = text;
    return p == 0 ? 1 : 0;
  }
  out = text.substr(0, p);
  return static_cast<int>(p) + 1;
}

int StrAfter(std::string& out, const std::string& text, const std::string& delim) {
  const std::size_t p = plat::FindText(text, delim);
  if (p == std::string::npos) {
    out.clear();
    return 0;
  }
  out = text.substr(p + delim.size());
  return static_cast<int>(p) + 1;
}

std::string TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

std::string StrReplaceAll(const std::string& text, const std::string& find, const std::string& replacement) {
  if (find.empty()) return text;
  std::string out;
  std::size_t from = 0;
  for (std::size_t p; (p = plat::FindText(text, find, from)) != std::string::npos; from = p + find.size()) {
    out.append(text, from, p - from);
    out += replacement;
  }
  out.append(text, from, std::string::npos);
  return out;
}

std::string GetElementText(std::string_view line, std::string_view open, std::string_view close) {
  const std::size_t o = plat::FindText(line, open);
  if (o == std::string::npos) return {};
  const std::size_t start = o + open.size();
  const std::size_t c = plat::FindText(line, close, start);
  if (c == std::string::npos || c == start) return {};
  std::size_t end = c;
  while (end > start && IsWhiteSpace(line[end - 1])) --end;
  return std::string(line.substr(start, end - start));
}

std::string ToUpperCp932(const std::string& text) {
  std::string out = text;
  for (std::size_t p = 0; p < out.size();) {
    const std::size_t n = plat::CharLength(out, p);
    const auto lead = static_cast<unsigned char>(out[p]);
    if (n == 1 && lead >= 'a' && lead <= 'z') {
      out[p] = static_cast<char>(lead - 'a' + 'A');
    } else if (n == 2 && lead == 0x82) {
      const auto trail = static_cast<unsigned char>(out[p + 1]);
      if (trail >= 0x81 && trail <= 0x9A) out[p + 1] = static_cast<char>(trail - 0x21);  // ａ-ｚ -> Ａ-Ｚ
    }
    p += n;
  }
  return out;
}

std::string GetFullWidthAlnumTail(const std::string& text) {
  static const std::string_view kDigitsAndUnits = "０１２３４５６７８９ｍ㎜㎝㎞㎎㎏㎡①②③④⑤⑥⑦⑧⑨⑩";
  static const std::string_view kLetters = "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ";
  if (text.size() < 2) return {};

  // The double-byte characters of a set, as a table of their codes.
  using CodeTable = std::vector<bool>;
  const auto tableOf = [](std::string_view set) {
    CodeTable t(65536);
    for (std::size_t p = 0; p + 1 < set.size(); p += plat::CharLength(set, p))
      if (IsDoubleByteAt(set, p)) t[static_cast<unsigned char>(set[p]) * 256u + static_cast<unsigned char>(set[p + 1])] = true;
    return t;
  };
  static const CodeTable kDigitsAndUnitsTable = tableOf(kDigitsAndUnits);
  static const CodeTable kLettersTable = tableOf(kLetters);
  // The first double-byte character of s that is one of set; npos when none.
  const auto findAny = [](std::string_view s, const CodeTable& set) {
    for (std::size_t p = 0; p < s.size(); p += plat::CharLength(s, p))
      if (IsDoubleByteAt(s, p) && set[static_cast<unsigned char>(s[p]) * 256u + static_cast<unsigned char>(s[p + 1])])
        return p;
    return std::string_view::npos;
  };
  std::size_t found = findAny(text, kDigitsAndUnitsTable);
  // Upper-casing keeps every character's length, so positions carry over.
  if (found == std::string::npos) found = findAny(ToUpperCp932(text), kLettersTable);
  if (found == std::string::npos) return {};
  return (found > 0 ? "…" : "") + text.substr(found);
}

int SplitCsvField(std::string& out, const std::string& text, bool* loneQuote) {
  return static_cast<int>(SplitField(out, text, loneQuote));
}

std::vector<std::string> SplitCsvLine(std::string_view line, int count, bool* loneQuote, bool padIsLayout) {
  std::vector<std::string> fields;
  for (std::string_view rest = line;;) {
    if (count >= 0 && static_cast<int>(fields.size()) == count) break;
    fields.emplace_back();
    const std::size_t next = SplitField(fields.back(), rest, loneQuote, padIsLayout);
    if (next == 0) break;
    rest.remove_prefix(next);
    if (rest.empty()) break;  // "a,b," has two fields
  }
  return fields;
}

std::vector<std::vector<std::string>> SplitCsvRecords(std::string_view text, char mark) {
  std::vector<std::vector<std::string>> records;
  const std::size_t first = text.find(mark);
  if (first == std::string_view::npos) return records;
  std::string_view rest = text.substr(first);
  while (!rest.empty() && rest.front() != '\n') {
    if (rest.front() == mark) {
      records.emplace_back();
      rest.remove_prefix(1);
      continue;
    }
    std::string field;
    FieldEnd end = FieldEnd::Text;
    rest.remove_prefix(SplitField(field, rest, nullptr, mark, end));
    records.back().push_back(std::move(field));
    if (end == FieldEnd::Text) break;
  }
  return records;
}

int GetCsvField(std::string& out, const std::string& line, int n) {
  out.clear();
  if (line.empty()) return -1;
  if (n < 1) return 0;
  std::vector<std::string> fields = SplitCsvLine(line, n);
  if (static_cast<int>(fields.size()) < n) return 0;
  out = std::move(fields.back());
  return 1;
}

}  // namespace borlex
