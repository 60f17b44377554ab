// The test's own reading of a source log, the start of every comparison:
// each value the log holds as a fact with the keys of output_readers.h
// ("layer 1.70", "rock 岩級 5.10", "rqd 2.00"), the texts it was typed as
// (what a message names), and the judge of whether a message names a value:
// a line giving the field and the value as words of their own. None of it
// calls a rule of the programs.
#pragma once

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/cross_output/output_readers.h"

namespace xout {

// A source log read: its facts, the texts each was typed as, the joining
// texts its layer rows give (no part of a name), and the year of the
// survey's start as written in its era ("" when no era is given).
struct Source {
  Facts facts;
  std::map<std::string, std::vector<std::string>> typed;
  std::set<std::string> joins;
  std::string eraYear;
};

// ---- Names -----------------------------------------------------------------

// A layer name as its words: the marks that join two names or bracket the
// second ("･", "・", "(", "（", "、") and the joining texts the log gives are
// spelling, not name, so 砂岩･泥岩互層 and 砂岩・泥岩互層, シルト(砂) and
// シルト･砂 are one name.
inline std::string NameWords(const std::string& name, const std::set<std::string>& joins) {
  static const std::set<std::string> marks = {"\xA5", "・", "(", ")", "（", "）", "、", "\xA4", " ", "　"};
  std::string out;
  for (const std::string& ch : Chars(name))
    if (!marks.count(ch) && !joins.count(ch)) out += ch;
  return out;
}

// ---- The section logs ------------------------------------------------------

// A log of "$$" sections (editor, JACIC and harbour logs): every title
// value, layer, colour, test, classification, core value, Lugeon value,
// water reading and sample it holds, read as the editor log's reader above
// reads them (the logs share its sections), with the texts each was typed as.
// A title may give its coordinates in cells 51..56 alone; a landslide log
// gives its readings' depth below the ground in field 3.
inline Source ReadSectionLog(const std::string& bytes, bool landslide) {
  Source src;
  src.facts = ReadZqw(bytes);
  Facts& f = src.facts;
  auto s = ZqwSections(bytes);
  auto typed = [&](const std::string& key, std::initializer_list<std::string> texts) {
    for (const std::string& t : texts)
      if (!t.empty()) src.typed[key].push_back(t);
  };
  auto z = [&](std::size_t line) { return line <= s['Z'].size() ? s['Z'][line - 1] : std::string(); };
  typed("year", {z(6)});
  if (!z(6).empty() && !z(34).empty()) src.eraYear = z(6);
  typed("elevation", {z(13)});
  typed("depth", {z(37)});
  for (const auto& [key, line, cell] : {std::tuple<const char*, int, int>{"latitude", 14, 51}, {"longitude", 15, 54}}) {
    std::vector<std::string> a = Split(z(line), ',');
    if (a.size() != 3 || a[0].empty()) a = {z(cell), z(cell + 1), z(cell + 2)};
    if (a[0].empty()) continue;
    f[key] = Angle(TypedNumber(a[0]), TypedNumber(a[1]), TypedNumber(a[2]));
    typed(key, {a[0], a[1], a[2]});
  }
  for (const std::string& row : s['A']) {
    std::vector<std::string> c = CsvFields(row);
    c.resize(12);
    typed("layer " + Depth(c[0]), {c[1], c[2]});
    typed("colour " + Depth(c[0]), {c[3]});
    for (int j : {9, 10})
      if (c[j].find_first_not_of(' ') != std::string::npos)
        for (const std::string& ch : Chars(c[j])) src.joins.insert(ch);
  }
  for (const std::string& row : s['S']) {
    std::vector<std::string> c = CsvFields(row);
    c.resize(10);
    typed("colour " + Depth(c[0]), {c[1]});
    for (const auto& [column, field] : RockFields()) typed("rock " + field + " " + Depth(c[0]), {c[column - 1]});
  }
  for (const std::string& row : s['C']) {
    const std::vector<std::string> c = CsvFields(row);
    for (std::size_t k = 1; k < c.size() && k <= 4; ++k) typed("spt " + Depth(c[0]), {c[k]});
  }
  for (const std::string& row : s['E']) {
    const std::vector<std::string> c = CsvFields(row);
    if (c.size() >= 3) typed("sample " + Depth(c[0]), {c[1], c[2]});
  }
  for (const auto& [letter, column, family] :
       {std::tuple<char, int, const char*>{'O', 2, "recovery"}, {'o', 2, "corelength"}, {'o', 3, "rqd"},
        {'P', 4, "lugeon"}})
    for (const std::string& row : s[letter]) {
      const std::vector<std::string> c = CsvFields(row);
      if (c.size() >= static_cast<std::size_t>(column)) typed(std::string(family) + " " + Depth(c[0]), {c[column - 1]});
    }
  int water = 0;
  for (const std::string& row : s['W']) {
    const std::vector<std::string> c = CsvFields(row);
    const std::string n = std::to_string(++water);
    std::string level = c[0];
    if (landslide) {
      double depth = 0;
      level = c.size() > 2 && ReadNumber(c[2], depth) ? Depth(std::to_string(-depth)) : c.size() > 2 ? c[2] : "";
      f["water " + n] = Depth(level);
    }
    typed("water " + n, {level});
    if (c.size() > 1) typed("waterdate " + n, {c[1]});
  }
  return src;
}

// ---- Messages --------------------------------------------------------------

// The words of each item line of a message: split at blanks (full-width
// ones too) and at the corner brackets a value stands in after its field
// (上端深度「1.50」), the brackets around a repaired value and the "m" of a
// depth taken off.
inline std::vector<std::vector<std::string>> MessageWords(const std::string& message) {
  std::vector<std::vector<std::string>> lines;
  std::size_t at = 0;
  while (at < message.size()) {
    std::size_t end = message.find('\n', at);
    if (end == std::string::npos) end = message.size();
    std::string line;
    for (const std::string& ch : Chars(message.substr(at, end - at)))
      line += ch == "　" || ch == "「" || ch == "」" ? std::string(" ") : ch;
    at = end + 1;
    std::vector<std::string> words;
    for (std::string w : Words(line)) {
      while (!w.empty() && (w.front() == '(' || w.front() == '[')) w.erase(0, 1);
      while (!w.empty() && (w.back() == ')' || w.back() == ']' || w.back() == ',')) w.pop_back();
      if (!w.empty()) words.push_back(w);
    }
    lines.push_back(words);
  }
  return lines;
}

// The words a message names a fact's field by.
inline std::vector<std::string> FieldWords(const std::string& key) {
  const std::string family = Family(key);
  static const std::map<std::string, std::vector<std::string>> words = {
      {"year", {"調査期間", "開始年月日", "年"}},
      {"elevation", {"孔口標高"}},
      {"depth", {"総削孔長"}},
      {"latitude", {"緯度"}},
      {"longitude", {"経度"}},
      {"layer", {"地層", "工学的地質区分名現場土質名"}},
      {"colour", {"色調"}},
      {"spt", {"打撃回数", "0-10cm", "10-20cm", "20-30cm"}},
      {"water", {"水位", "孔内水位"}},
      {"waterdate", {"月日", "測定年月日"}},
      {"sample", {"試料採取", "試料番号"}},
      {"recovery", {"採取率"}},
      {"corelength", {"最大コア長", "コア長"}},
      {"rqd", {"RQD"}},
      {"lugeon", {"ルジオン値"}}};
  if (family == "rock") return {Split(key, ' ')[1]};
  const auto w = words.find(family);
  return w == words.end() ? std::vector<std::string>{} : w->second;
}

// Whether a message word names field: the word itself, or an element path
// or name that holds it as a part ("<標題情報>/<孔口標高>", "硬軟区分_硬軟区分",
// "緯度(秒)").
inline bool NamesField(const std::string& word, const std::string& field) {
  std::string w = word;
  for (char& ch : w)
    if (ch == '<' || ch == '>' || ch == '/' || ch == '_' || ch == '(' || ch == ')') ch = ' ';
  for (const std::string& part : Words(w))
    if (part.rfind(field, 0) == 0) return true;
  return false;
}

// Whether a message word is value: the same text, or the same number.
inline bool IsValue(const std::string& word, const std::string& value) {
  if (word == value) return true;
  double a = 0, b = 0;
  return ReadNumber(word, a) && ReadNumber(value, b) && std::abs(a - b) < 0.005;
}

// Whether message names the fact key of source: one item line gives its
// field and, as a word of its own, the value or a text the log typed it as
// (every part of a value of several words, each on a line with the field).
inline bool Named(const std::vector<std::vector<std::string>>& lines, const Source& source, const std::string& key) {
  std::vector<std::string> values;
  const auto t = source.typed.find(key);
  if (t != source.typed.end()) values = t->second;
  const auto f = source.facts.find(key);
  // A text the readers take for no number stands in brackets: the message
  // gives it bare.
  if (f != source.facts.end() && !f->second.empty())
    values.push_back(f->second.size() > 2 && f->second.front() == '[' && f->second.back() == ']'
                         ? f->second.substr(1, f->second.size() - 2)
                         : f->second);
  const std::vector<std::string> fields = FieldWords(key);
  if (values.empty() || fields.empty()) return false;
  auto onALine = [&](const std::string& value) {
    for (const std::vector<std::string>& words : lines) {
      bool field = false, named = false;
      for (const std::string& w : words) {
        for (const std::string& name : fields) field |= NamesField(w, name);
        named |= IsValue(w, value);
      }
      if (field && named) return true;
    }
    return false;
  };
  for (const std::string& value : values) {
    const std::vector<std::string> parts = Words(value);
    bool all = !parts.empty();
    for (const std::string& part : parts) all = all && onALine(part);
    if (all) return true;
  }
  return false;
}

}  // namespace xout
