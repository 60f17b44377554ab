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

// A code as the file gives it, trailing blanks cut; "" for an empty or blank one.
std::string TrimmedCode(std::string_view raw) {
  const std::size_t last = raw.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(raw.substr(0, last + 1));
}

// The new codes of one table. Codes are told apart by their text ("011" and
// "11", "1a" and "1b" are two codes); a classification row's code that is no
// code's text finds the one code of its value ("11" the table's "011"), when
// only one has it. Entries without a code are given theirs in order.
struct NewCodes {
  std::map<std::string, std::string> byText;
  std::map<int, std::string> byValue;  // "" where two codes share the value
  std::vector<std::string> forEmpty;   // the codes of the entries without one, in order

  const std::string* Find(const std::string& code) const {
    if (const auto it = byText.find(code); it != byText.end()) return &it->second;
    int n = 0;
    if (!WholeCode(code, n)) return nullptr;
    const auto it = byValue.find(n);
    return it == byValue.end() || it->second.empty() ? nullptr : &it->second;
  }
};

// text with the value of every line whose tag passes isCode replaced through
// codes; other lines as they stand. In a table (forTable) an entry without a
// code takes the next of codes.forEmpty; a row without one keeps it empty.
template <class IsCode>
std::string Recoded(const std::string& text, IsCode isCode, const NewCodes& codes, bool forTable) {
  std::string out;
  std::size_t nextEmpty = 0;
  ForEachLine(text, [&](std::size_t at, std::size_t n) {
    const std::string_view line(text.data() + at, n);
    const std::string tag = GetElementText(line, "<", ">");
    const std::size_t open = line.find('>');
    const std::size_t close = open == std::string_view::npos ? open : line.find('<', open + 1);
    const bool emptyElement = open != std::string_view::npos && open > 0 && line[open - 1] == '/';
    if (!isCode(emptyElement ? tag.substr(0, tag.size() - 1) : tag) ||
        (close == std::string_view::npos && !emptyElement)) {
      out += line;
      return;
    }
    const std::string code = emptyElement ? std::string() : TrimmedCode(line.substr(open + 1, close - open - 1));
    const std::string* to = nullptr;
    if (code.empty()) {
      if (forTable && nextEmpty < codes.forEmpty.size()) to = &codes.forEmpty[nextEmpty++];
    } else {
      to = codes.Find(code);
    }
    if (to == nullptr) {
      out += line;
      return;
    }
    if (emptyElement) {
      const std::string name = tag.substr(0, tag.size() - 1);
      out += line.substr(0, line.find('<'));
      out += "<" + name + ">" + *to + "</" + name + ">";
      out += line.substr(open + 1);
      return;
    }
    out += line.substr(0, open + 1);
    out += *to;
    out += line.substr(close);
  });
  return out;
}

// Whether a line of text holds an element with a value that is not blank.
bool HoldsAnyValue(const std::string& text) {
  bool holds = false;
  ForEachLine(text, [&](std::size_t at, std::size_t n) {
    const std::string_view line(text.data() + at, n);
    const std::size_t open = line.find('>');
    if (holds || open == std::string_view::npos || open == 0 || line[open - 1] == '/') return;
    const std::size_t close = line.find('<', open + 1);
    if (close == std::string_view::npos) return;
    holds = line.substr(open + 1, close - open - 1).find_first_not_of(' ') != std::string_view::npos;
  });
  return holds;
}

}  // namespace

std::vector<RenumberedJudgementTable> RenumberOwnJudgementCodes(ExchangeTables& tables) {
  std::vector<RenumberedJudgementTable> renumbered;
  for (const GeologyClassItem& item : GeologyClassTagTable) {
    const int tableSection = item.judgeTableCode / 10;
    const int dataSection = item.sectionCode / 10;
    std::string& table = tables.carriedSections[tableSection];
    if (table.empty()) continue;
    // The table's codes in their order ("" for an entry without one), and
    // the 9xx codes it already uses.
    std::vector<std::string> codes;
    std::set<int> used;
    ForEachLine(table, [&](std::size_t at, std::size_t n) {
      const std::string_view line(table.data() + at, n);
      std::string tag = GetElementText(line, "<", ">");
      const bool emptyElement = tag.ends_with('/');
      if (emptyElement) tag.pop_back();
      if (!IsTableCodeTag(tag)) return;
      const std::string code = emptyElement ? std::string() : TrimmedCode(GetElementText(line, ">", "<"));
      if (int own = 0; IsOwnCode(code) && WholeCode(code, own))
        used.insert(own);
      else
        codes.push_back(code);
    });
    // A table whose entries hold nothing at all (a file's empty template)
    // gains no code: a code there would be a value the file never had.
    if (codes.empty() || !HoldsAnyValue(table)) continue;
    RenumberedJudgementTable r;
    r.table = TheSectionNames().names[tableSection];
    NewCodes byCode;
    for (const std::string& code : codes) {
      if (!code.empty() && byCode.byText.count(code)) continue;
      // 9 before the code's last two digits where that is free ("011" is
      // 911), else the first free one.
      int wanted = -1;
      int n = 0;
      if (WholeCode(code, n) && !used.count(kOwnFirst + n % 100)) wanted = kOwnFirst + n % 100;
      for (int c = kOwnFirst; wanted < 0 && c <= kOwnLast; ++c)
        if (!used.count(c)) wanted = c;
      if (wanted < 0) break;  // more than a hundred codes: the rest stay
      used.insert(wanted);
      const std::string to = plat::Format("%03d", wanted);
      if (code.empty()) {
        byCode.forEmpty.push_back(to);
      } else {
        byCode.byText[code] = to;
        if (WholeCode(code, n)) {
          const auto [it, added] = byCode.byValue.try_emplace(n, to);
          if (!added) it->second.clear();
        }
      }
      r.codes.emplace_back(code, to);
    }
    table = Recoded(table, IsTableCodeTag, byCode, true);
    const std::string codeTag = item.format.FieldAt(item.format.FieldCount()).text;
    std::string& data = tables.carriedSections[dataSection];
    data = Recoded(data, [&](std::string_view tag) { return tag == codeTag; }, byCode, false);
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
      text += (i == 0 ? " " : ", ") + (r.codes[i].first.empty() ? std::string("(空)") : r.codes[i].first) + "→" +
              r.codes[i].second;
    text += "\n";
  }
  return text;
}

}  // namespace borlex
