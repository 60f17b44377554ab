#include "borlex/import/own_judgement_codes.h"

#include <map>
#include <set>
#include <string_view>

#include "borlex/sections/record_formats.h"
#include "borlex/sections/token_lines.h"
#include "common/strings.h"
#include "platform/text.h"

namespace borlex {

namespace {

constexpr int kOwnFirst = 900;
constexpr int kOwnLast = 999;

// A code that is a whole number (not "1a", "1.5" or "-3"): its value.
bool WholeCode(const std::string& code, int& n) { return plat::ParseWholeInt(code, n) && n >= 0; }

// The codes of one table: a whole-number code by its value ("011" and "11"
// are one code), any other by its text ("1a" and "1b" stay two codes).
std::string CodeKey(const std::string& code) {
  int n = 0;
  return WholeCode(code, n) ? plat::Format("#%d", n) : code;
}

bool IsOwnCode(const std::string& code) {
  int n = 0;
  return WholeCode(code, n) && n >= kOwnFirst && n <= kOwnLast;
}

// Calls f(line begin, line length) for each line of text (ends kept).
template <class F>
void ForEachLine(const std::string& text, F f) {
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    f(start, end - start);
    start = end;
  }
}

bool IsTableCodeTag(std::string_view tag) { return tag.ends_with("判定表_コード"); }

// text with the value of every line whose tag passes isCode replaced through
// codes (by CodeKey); other lines as they stand.
template <class IsCode>
std::string Recoded(const std::string& text, IsCode isCode, const std::map<std::string, std::string>& codes) {
  std::string out;
  ForEachLine(text, [&](std::size_t at, std::size_t n) {
    const std::string_view line(text.data() + at, n);
    const std::string tag = GetElementText(line, "<", ">");
    const std::size_t open = line.find('>');
    const std::size_t close = open == std::string_view::npos ? open : line.find('<', open + 1);
    if (!isCode(tag) || close == std::string_view::npos) {
      out += line;
      return;
    }
    const std::string raw(line.substr(open + 1, close - open - 1));
    const std::size_t last = raw.find_last_not_of(' ');
    const std::string code = last == std::string::npos ? std::string() : raw.substr(0, last + 1);
    const auto it = code.empty() ? codes.end() : codes.find(CodeKey(code));
    if (it == codes.end()) {
      out += line;
      return;
    }
    out += line.substr(0, open + 1);
    out += it->second;
    out += line.substr(close);
  });
  return out;
}

}  // namespace

std::vector<RenumberedJudgementTable> RenumberOwnJudgementCodes(ExchangeTables& tables) {
  std::vector<RenumberedJudgementTable> renumbered;
  for (const GeologyClassItem& item : GeologyClassTagTable) {
    const int tableSection = item.judgeTableCode / 10;
    const int dataSection = item.sectionCode / 10;
    std::string& table = tables.carriedSections[tableSection];
    if (table.empty()) continue;
    // The table's codes in their order, and the 9xx codes it already uses.
    std::vector<std::string> codes;
    std::set<int> used;
    ForEachLine(table, [&](std::size_t at, std::size_t n) {
      const std::string_view line(table.data() + at, n);
      if (!IsTableCodeTag(GetElementText(line, "<", ">"))) return;
      std::string code = GetElementText(line, ">", "<");
      const std::size_t last = code.find_last_not_of(' ');
      code = last == std::string::npos ? std::string() : code.substr(0, last + 1);
      if (code.empty()) return;
      if (IsOwnCode(code))
        used.insert(plat::ParseInt(code));
      else
        codes.push_back(code);
    });
    if (codes.empty()) continue;
    RenumberedJudgementTable r;
    r.table = TheSectionNames().names[tableSection];
    std::map<std::string, std::string> byKey;
    for (const std::string& code : codes) {
      if (byKey.count(CodeKey(code))) continue;
      // 9 before the code's last two digits where that is free ("011" is
      // 911), else the first free one.
      int wanted = -1;
      if (IsNumericText(code) > 0) {
        const int n = plat::ParseInt(code);
        if (n >= 0 && !used.count(kOwnFirst + n % 100)) wanted = kOwnFirst + n % 100;
      }
      for (int c = kOwnFirst; wanted < 0 && c <= kOwnLast; ++c)
        if (!used.count(c)) wanted = c;
      if (wanted < 0) break;  // more than a hundred codes: the rest stay
      used.insert(wanted);
      byKey[CodeKey(code)] = plat::Format("%03d", wanted);
      r.codes.emplace_back(code, byKey[CodeKey(code)]);
    }
    table = Recoded(table, IsTableCodeTag, byKey);
    const std::string codeTag = item.format.FieldAt(item.format.FieldCount()).text;
    std::string& data = tables.carriedSections[dataSection];
    data = Recoded(data, [&](std::string_view tag) { return tag == codeTag; }, byKey);
    renumbered.push_back(std::move(r));
  }
  return renumbered;
}

std::string RenumberedCodesReport(const std::vector<RenumberedJudgementTable>& renumbered) {
  if (renumbered.empty()) return std::string();
  std::string text = "判定表のコードが9xxでないため9xxに付け替えました(区分のコードも同じく).\n";
  for (const RenumberedJudgementTable& r : renumbered) {
    text += "　" + r.table;
    for (std::size_t i = 0; i < r.codes.size(); ++i)
      text += (i == 0 ? " " : ", ") + r.codes[i].first + "→" + r.codes[i].second;
    text += "\n";
  }
  return text;
}

}  // namespace borlex
