// The test's own readers of what the two programs write: the exchange file
// (BEDnnnn.XML), the editor log file (.zqw), the Stelvo log file (.bor) and
// the texts of a simplified and a styled log drawing. Each gives the facts
// of one log as plain keys ("layer 1.70", "spt 3.15") with their values, so
// that the outputs of one log can be set side by side. None calls a rule of
// the programs.
#pragma once

#include <cstdlib>
#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/text.h"
#include "tests/dravix/draw/dxf_entities.h"

namespace xout {

// Facts of one output: key -> value (CP932). A family is the first word of
// a key ("year", "layer", ...).
using Facts = std::map<std::string, std::string>;

inline std::string Family(const std::string& key) { return key.substr(0, key.find(' ')); }

// ---- Small text helpers -------------------------------------------------

inline std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

inline std::vector<std::string> Split(const std::string& line, char by) {
  std::vector<std::string> f;
  std::size_t at = 0;
  while (true) {
    const std::size_t end = line.find(by, at);
    f.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return f;
}

// The fields of a line separated by runs of blanks.
inline std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> out;
  for (const std::string& w : Split(line, ' '))
    if (!w.empty()) out.push_back(w);
  return out;
}

// A plain decimal number written whole ("-0.65", "39.23", "5"); false for
// anything else (full-width digits, units, prefixes, commas).
inline bool ReadNumber(const std::string& text, double& value) {
  static const std::regex form("^-?[0-9]{1,9}(\\.[0-9]{1,9})?$");
  if (!std::regex_match(text, form)) return false;
  value = std::stod(text);
  return true;
}

// A number as "%.2f", any other text as itself in brackets: [６．６３].
inline std::string Depth(const std::string& text) {
  double v = 0;
  if (!ReadNumber(text, v)) return "[" + text + "]";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", v + 0.0);
  return buf;
}

// A title value, when the output gives one.
inline void Given(std::map<std::string, std::string>& f, const std::string& key, const std::string& text) {
  if (!text.empty()) f[key] = Depth(text);
}

// Degrees, minutes and seconds as "d m s.ss".
inline std::string Angle(const std::string& d, const std::string& m, const std::string& s) {
  double dv = 0, mv = 0, sv = 0;
  if (!ReadNumber(d, dv) || !ReadNumber(m, mv) || !ReadNumber(s, sv)) return "[" + d + " " + m + " " + s + "]";
  char buf[96];
  std::snprintf(buf, sizeof buf, "%.0f %.0f %.2f", dv, mv, sv);
  return buf;
}

// The month and day of a date's last two parts ("2012-08-02", "12/08/02",
// "8/2") as "8-2"; "" when they are no numbers.
inline std::string MonthDay(const std::string& month, const std::string& day) {
  double m = 0, d = 0;
  if (!ReadNumber(month, m) || !ReadNumber(day, d) || m < 0 || d < 0) return "";
  return std::to_string(static_cast<int>(m)) + "-" + std::to_string(static_cast<int>(d));
}

inline std::string DateMonthDay(const std::string& date, char by) {
  const std::vector<std::string> p = Split(date, by);
  return p.size() >= 2 ? MonthDay(p[p.size() - 2], p.back()) : "";
}

// An era and a year of it as the calendar year; a year with no era stays
// "N?" (no era stated).
inline std::string CalendarYear(const std::string& era, const std::string& year) {
  static const std::map<std::string, int> eras = {
      {"明治", 1867}, {"大正", 1911}, {"昭和", 1925}, {"平成", 1988}, {"令和", 2018},
      {"M", 1867},    {"T", 1911},    {"S", 1925},    {"H", 1988},    {"R", 2018}};
  double n = 0;
  const bool first = year == "元";
  if (!first && !ReadNumber(year, n)) return "[" + era + year + "]";
  if (n >= 1000) return std::to_string(static_cast<int>(n));
  const auto e = eras.find(era);
  if (e == eras.end()) return era.empty() ? std::to_string(static_cast<int>(n)) + "?" : "[" + era + year + "]";
  return std::to_string(e->second + (first ? 1 : static_cast<int>(n)));
}

// The characters of a CP932 text.
inline std::vector<std::string> Chars(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    const std::size_t n = ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) && i + 1 < text.size() ? 2 : 1;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

// A number as people type it in a title: full-width digits, a reference
// mark before it (T.P., GL-) or a unit after it (m) read as its value,
// "%.2f"; anything else in brackets as Depth gives it.
inline std::string TypedNumber(const std::string& text) {
  static const std::map<std::string, std::string> wide = {
      {"０", "0"}, {"１", "1"}, {"２", "2"}, {"３", "3"}, {"４", "4"}, {"５", "5"}, {"６", "6"},
      {"７", "7"}, {"８", "8"}, {"９", "9"}, {"．", "."}, {"－", "-"}, {"　", " "}};
  std::string plain;
  for (const std::string& ch : Chars(text)) {
    const auto w = wide.find(ch);
    plain += w == wide.end() ? ch : w->second;
  }
  const std::size_t first = plain.find_first_not_of(' '), last = plain.find_last_not_of(' ');
  plain = first == std::string::npos ? "" : plain.substr(first, last - first + 1);
  for (const char* prefix : {"T.P.", "TP", "GL-", "GL"})
    if (plain.rfind(prefix, 0) == 0) plain = plain.substr(std::string(prefix).size());
  if (!plain.empty() && plain.back() == 'm') plain.pop_back();
  double v = 0;
  return ReadNumber(plain, v) ? Depth(plain) : "[" + text + "]";
}

// The full-width Roman numerals of a classification read as Latin letters
// (the post-processing of every log turns them so).
inline std::string LatinNumerals(const std::string& text) {
  static const std::map<std::string, std::string> roman = {
      {"Ⅰ", "I"}, {"Ⅱ", "II"}, {"Ⅲ", "III"}, {"Ⅳ", "IV"}, {"Ⅴ", "V"},
      {"Ⅵ", "VI"}, {"Ⅶ", "VII"}, {"Ⅷ", "VIII"}, {"Ⅸ", "IX"}, {"Ⅹ", "X"}};
  std::string out;
  for (const std::string& ch : Chars(text)) {
    const auto r = roman.find(ch);
    out += r == roman.end() ? ch : r->second;
  }
  return out;
}

// The classifications of a rock log's S rows, column by column.
inline const std::vector<std::pair<int, std::string>>& RockFields() {
  static const std::vector<std::pair<int, std::string>> fields = {
      {3, "硬軟"}, {4, "コア形状"}, {5, "割れ目"}, {6, "風化"}, {7, "変質"}, {8, "岩級"}};
  return fields;
}

// ---- The exchange file --------------------------------------------------

// The leaves of every element block named tag, in order: name -> text.
inline std::vector<std::map<std::string, std::string>> XmlBlocks(const std::string& xml, const std::string& tag) {
  std::vector<std::map<std::string, std::string>> blocks;
  const std::string open = "<" + tag + ">\r\n", close = "</" + tag + ">\r\n";
  for (std::size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
    const std::size_t end = xml.find(close, at);
    if (end == std::string::npos) break;
    std::map<std::string, std::string> leaves;
    for (const std::string& line : Lines(xml.substr(at + open.size(), end - at - open.size()))) {
      static const std::regex leaf("^<([^<>/]+)>([^<]*)</([^<>]+)>$");
      std::smatch m;
      if (std::regex_match(line, m, leaf) && m[1] == m[3]) {
        std::string v = m[2];
        for (const auto& [entity, ch] : {std::pair<std::string, std::string>{"&lt;", "<"}, {"&gt;", ">"},
                                         {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}})
          for (std::size_t p = v.find(entity); p != std::string::npos; p = v.find(entity, p + ch.size()))
            v.replace(p, entity.size(), ch);
        leaves[m[1]] = v;
      }
    }
    blocks.push_back(leaves);
  }
  return blocks;
}

// The blows and centimetres of a count as "b/cm".
inline std::string Count(long blows, double cm) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%ld/%.0f", blows, cm);
  return buf;
}

inline Facts ReadExchangeFile(const std::string& xml) {
  Facts f;
  for (const auto& b : XmlBlocks(xml, "調査期間")) {
    const std::string start = b.count("調査期間_開始年月日") ? b.at("調査期間_開始年月日") : "";
    if (!start.empty()) f["year"] = start.size() >= 4 ? CalendarYear("", start.substr(0, 4)) : "[" + start + "]";
  }
  for (auto b : XmlBlocks(xml, "ボーリング基本情報")) {
    Given(f, "elevation", b["孔口標高"]);
    Given(f, "depth", b["総削孔長"]);
  }
  for (auto b : XmlBlocks(xml, "経度緯度情報")) {
    if (!b["緯度_度"].empty()) f["latitude"] = Angle(b["緯度_度"], b["緯度_分"], b["緯度_秒"]);
    if (!b["経度_度"].empty()) f["longitude"] = Angle(b["経度_度"], b["経度_分"], b["経度_秒"]);
  }
  const std::string layer = "工学的地質区分名現場土質名";
  for (auto b : XmlBlocks(xml, layer)) f["layer " + Depth(b[layer + "_下端深度"])] = b[layer + "_" + layer];
  for (auto b : XmlBlocks(xml, "色調")) f["colour " + Depth(b["色調_下端深度"])] = b["色調_色調名"];
  for (auto b : XmlBlocks(xml, "標準貫入試験")) {
    long blows = 0;
    double mm = 0;
    bool any = false;
    for (const char* part : {"0_100", "100_200", "200_300"}) {
      double n = 0, p = 0;
      if (ReadNumber(b[std::string("標準貫入試験_") + part + "打撃回数"], n) &&
          ReadNumber(b[std::string("標準貫入試験_") + part + "貫入量"], p))
        blows += static_cast<long>(n), mm += p, any = true;
    }
    double n = 0, p = 0;
    if (!any && ReadNumber(b["標準貫入試験_合計打撃回数"], n) && ReadNumber(b["標準貫入試験_合計貫入量"], p))
      blows = static_cast<long>(n), mm = p, any = true;
    f["spt " + Depth(b["標準貫入試験_開始深度"])] = any ? Count(blows, mm / 10) : "";
  }
  // A class by its state, else by its code: "10" the first class, "20" the
  // second, ...
  auto word = [](const std::string& state, const std::string& code, const std::vector<std::string>& words) {
    double n = 0;
    if (!state.empty() || !ReadNumber(code, n)) return state;
    const int i = static_cast<int>(n) / 10 - 1;
    return i >= 0 && i < static_cast<int>(words.size()) ? words[i] : "[" + code + "]";
  };
  const std::vector<std::string> density = {"非常に緩い", "緩い", "中位", "密な", "非常に密な"};
  const std::vector<std::string> consistency = {"非常に軟い", "軟らかい", "中位", "硬い", "非常に硬い", "固結した"};
  for (auto b : XmlBlocks(xml, "相対密度稠度"))
    f["class " + Depth(b["相対密度稠度_下端深度"])] = word(b["相対密度_状態"], b["相対密度_コード"], density) + "|" +
                                                      word(b["相対稠度_状態"], b["相対稠度_コード"], consistency);
  int water = 0;
  for (auto b : XmlBlocks(xml, "孔内水位")) {
    f["water " + std::to_string(++water)] = Depth(b["孔内水位_孔内水位"]);
    f["waterdate " + std::to_string(water)] = DateMonthDay(b["孔内水位_測定年月日"], '-');
  }
  for (auto b : XmlBlocks(xml, "試料採取"))
    f["sample " + Depth(b["試料採取_上端深度"])] = Depth(b["試料採取_下端深度"]) + " " + b["試料採取_試料番号"];
  // The rock classifications, a section each, by the field a log's class row
  // gives them in.
  for (const auto& [section, field] :
       {std::pair<const char*, const char*>{"硬軟区分", "硬軟"}, {"ボーリングコアの形状区分", "コア形状"},
        {"割れ目の状態区分", "割れ目"}, {"風化の程度区分", "風化"}, {"熱水変質の程度区分", "変質"}, {"岩級区分", "岩級"}})
    for (auto b : XmlBlocks(xml, section))
      f[std::string("rock ") + field + " " + Depth(b[std::string(section) + "_下端深度"])] = b[std::string(section) + "_" + section];
  for (const auto& [section, leaf, family] :
       {std::tuple<const char*, const char*, const char*>{"コア採取率", "採取率", "recovery"},
        {"最大コア長", "コア長", "corelength"}, {"RQD", "RQD", "rqd"}})
    for (auto b : XmlBlocks(xml, section))
      f[std::string(family) + " " + Depth(b[std::string(section) + "_下端深度"])] = Depth(b[std::string(section) + "_" + leaf]);
  // An empty Lugeon value is a test without one, as in the log.
  for (auto b : XmlBlocks(xml, "ルジオン試験"))
    if (!b["ルジオン試験_ルジオン値"].empty())
      f["lugeon " + Depth(b["ルジオン試験_上端深度"])] = Depth(b["ルジオン試験_ルジオン値"]);
  return f;
}

// ---- The editor log file ------------------------------------------------

// The data lines of each section by its letter.
inline std::map<char, std::vector<std::string>> ZqwSections(const std::string& bytes) {
  std::map<char, std::vector<std::string>> s;
  char letter = 0;
  for (const std::string& line : Lines(bytes)) {
    // A marker of two characters or fewer names no section: the lines after
    // it stay in the section before.
    if (line.rfind("$$", 0) == 0) {
      if (line.size() > 2) letter = line[2];
      continue;
    }
    if (letter) s[letter].push_back(line);
  }
  return s;
}

// The fields of an editor log line: "," between fields, double quotes
// around a field that holds one, "" for a quote inside.
inline std::vector<std::string> CsvFields(const std::string& line) {
  std::vector<std::string> f(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char ch = line[i];
    if (quoted) {
      if (ch == '"' && i + 1 < line.size() && line[i + 1] == '"') f.back() += '"', ++i;
      else if (ch == '"') quoted = false;
      else f.back() += ch;
    } else if (ch == '"') {
      quoted = true;
    } else if (ch == ',') {
      f.emplace_back();
    } else {
      f.back() += ch;
    }
    // The second byte of a double-byte character is never a quote or a comma in CP932.
    if (static_cast<unsigned char>(ch) >= 0x81 && static_cast<unsigned char>(ch) <= 0x9F && i + 1 < line.size())
      f.back() += line[++i];
    else if (static_cast<unsigned char>(ch) >= 0xE0 && static_cast<unsigned char>(ch) <= 0xFC && i + 1 < line.size())
      f.back() += line[++i];
  }
  return f;
}

// A count cell of the editor log ("12", "2/39") as blows and centimetres,
// an interval with the given reference length.
inline bool ReadCountCell(const std::string& cell, double reference, long& blows, double& cm) {
  const std::vector<std::string> p = Split(cell, '/');
  double b = 0, c = reference;
  if (p.size() > 2 || !ReadNumber(p[0], b) || (p.size() == 2 && !ReadNumber(p[1], c))) return false;
  blows = static_cast<long>(b);
  cm = c;
  return true;
}

inline Facts ReadZqw(const std::string& bytes) {
  Facts f;
  auto s = ZqwSections(bytes);
  auto z = [&](std::size_t line) { return line <= s['Z'].size() ? s['Z'][line - 1] : std::string(); };
  // The title lines as typed: a number as people type it read as its value
  // (TypedNumber); the depth is the drilled length's line (37), line 45 the
  // last layer's bottom, which the writer sets.
  if (!z(6).empty()) f["year"] = CalendarYear(z(34), z(6));
  if (!z(13).empty()) f["elevation"] = TypedNumber(z(13));
  if (!z(37).empty()) f["depth"] = TypedNumber(z(37));
  for (const auto& [key, line] : {std::pair<const char*, int>{"latitude", 14}, {"longitude", 15}}) {
    const std::vector<std::string> a = Split(z(line), ',');
    if (a.size() == 3 && !a[0].empty()) f[key] = Angle(TypedNumber(a[0]), TypedNumber(a[1]), TypedNumber(a[2]));
  }
  for (const std::string& row : s['A']) {
    std::vector<std::string> c = CsvFields(row);
    c.resize(12);
    // An alternation is its two names with the texts around the second
    // (砂岩 ・ 泥岩 互層); another second name is joined as the .bor joins it.
    // A nameless row flagged as a colour slice (2048) is a colour boundary
    // inside the layer below it, no layer.
    const std::string before = c[9].find_first_not_of(' ') == std::string::npos ? "" : c[9];
    const bool slice = c[1].empty() && c[2].empty() && (std::atol(c[6].c_str()) & 2048) != 0;
    if (!slice)
      f["layer " + Depth(c[0])] = c[2].empty()                ? c[1]
                                  : c[10].rfind("互層", 0) == 0 ? c[1] + before + c[2] + c[10]
                                                              : c[1] + "･" + c[2];
    if (!c[3].empty()) f["colour " + Depth(c[0])] = c[3];
  }
  for (const std::string& row : s['S']) {
    std::vector<std::string> c = CsvFields(row);
    c.resize(10);
    // A classification's colour stands at its depth where the layers give none.
    if (!c[1].empty() && !f.count("colour " + Depth(c[0]))) f["colour " + Depth(c[0])] = c[1];
    for (const auto& [column, field] : RockFields())
      if (!c[column - 1].empty()) f["rock " + field + " " + Depth(c[0])] = LatinNumerals(c[column - 1]);
  }
  for (const auto& [letter, column, family] :
       {std::tuple<char, int, const char*>{'O', 2, "recovery"}, {'o', 2, "corelength"}, {'o', 3, "rqd"},
        {'P', 4, "lugeon"}})
    for (const std::string& row : s[letter]) {
      const std::vector<std::string> c = CsvFields(row);
      if (c.size() >= static_cast<std::size_t>(column) && !c[column - 1].empty())
        f[std::string(family) + " " + Depth(c[0])] = Depth(c[column - 1]);
    }
  for (const std::string& row : s['C']) {
    std::vector<std::string> c = CsvFields(row);
    c.resize(8);
    long sum = 0, b = 0;
    double cm = 0, p = 0;
    bool any = false;
    for (int k = 2; k <= 4; ++k)
      if (ReadCountCell(c[k], 10, b, p)) sum += b, cm += p, any = true;
    if (!any && ReadCountCell(c[1], 30, b, p)) sum = b, cm = p, any = true;
    f["spt " + Depth(c[0])] = any ? Count(sum, cm) : "";
  }
  int water = 0;
  for (const std::string& row : s['W']) {
    const std::vector<std::string> c = CsvFields(row);
    f["water " + std::to_string(++water)] = Depth(c[0]);
    f["waterdate " + std::to_string(water)] = c.size() > 1 ? DateMonthDay(c[1], '/') : "";
  }
  for (const std::string& row : s['E']) {
    std::vector<std::string> c = CsvFields(row);
    c.resize(7);
    f["sample " + Depth(c[0])] = Depth(c[1]) + " " + c[2];
  }
  return f;
}

// ---- The Stelvo log file ------------------------------------------------

// A real field: the writer's 9999 (no value) reads as none.
inline std::string BorReal(const std::string& field) {
  double v = 0;
  if (ReadNumber(field, v) && (v >= 9998.995 || v <= -9998.995)) return "";
  return Depth(field);
}

// A text field: "@" is empty, "_" a blank.
inline std::string BorText(const std::string& field) {
  if (field == "@") return "";
  std::string s = field;
  for (char& ch : s)
    if (ch == '_') ch = ' ';
  return s;
}

inline Facts ReadBor(const std::string& bytes) {
  Facts f;
  const std::vector<std::string> lines = Lines(bytes);
  if (lines.size() < 22) return f;
  // Title: line 7 latitude, 8 longitude, 10 the date, 14 the elevation.
  for (const auto& [key, line] : {std::pair<const char*, int>{"latitude", 7}, {"longitude", 8}}) {
    const std::vector<std::string> a = Words(lines[line]);
    if (a.size() == 3 && a[0] != "-1") f[key] = Angle(a[0], a[1], a[2]);
  }
  const std::vector<std::string> date = Words(lines[10]);
  if (date.size() >= 2) {
    if (date[0] == "平成_元") f["year"] = "1989";
    else if (date[0] != "@" && date[1] != "-1") f["year"] = CalendarYear(date[0], date[1]);
  }
  const std::vector<std::string> elevation = Words(lines[14]);
  if (!elevation.empty()) {
    static const std::regex tail("(-?[0-9]+\\.[0-9]+)$");
    std::smatch m;
    const std::string value = std::regex_search(elevation[0], m, tail) ? BorReal(m[1]) : "[" + elevation[0] + "]";
    if (!value.empty()) f["elevation"] = value;
  }
  // Layer records from line 21, each closed by "-1", the block by one more.
  std::size_t i = 21;
  while (i < lines.size() && lines[i] != "-1") {
    const std::vector<std::string> w = Words(lines[i]);
    if (w.size() >= 5) {
      const std::string bottom = Depth(w[0]);
      f["layer " + bottom] = BorText(w[1]);
      if (!BorText(w[2]).empty()) f["colour " + bottom] = BorText(w[2]);
      if (w[3] != "@" || w[4] != "@") f["class " + bottom] = BorText(w[3]) + "|" + BorText(w[4]);
    }
    while (i < lines.size() && lines[i] != "-1") ++i;
    ++i;
  }
  // Tests: start, end, three pairs of blows and centimetres (-1 none).
  for (++i; i < lines.size() && lines[i] != "-1"; ++i) {
    const std::vector<std::string> w = Words(lines[i]);
    if (w.size() != 8) continue;
    long sum = 0;
    double cm = 0, b = 0, c = 0;
    bool any = false;
    for (int k = 0; k < 3; ++k)
      if (ReadNumber(w[2 + 2 * k], b) && ReadNumber(w[3 + 2 * k], c) && b >= 0)
        sum += static_cast<long>(b), cm += c, any = true;
    f["spt " + Depth(w[0])] = any ? Count(sum, cm) : "";
  }
  // Samples: top, bottom, number, method.
  for (++i; i < lines.size() && lines[i] != "-1"; ++i) {
    const std::vector<std::string> w = Words(lines[i]);
    if (w.size() >= 3) f["sample " + BorReal(w[0])] = Depth(BorReal(w[1])) + " " + BorText(w[2]);
  }
  // Water readings: "1200 level year kind", the level as depth below the
  // ground (the editor log's sign turned).
  int water = 0;
  for (; i < lines.size(); ++i) {
    const std::vector<std::string> w = Words(lines[i]);
    if (w.size() >= 2 && w[0] == "1200") {
      double level = 0;
      const std::string marked = BorReal(w[1]);
      f["water " + std::to_string(++water)] = marked.empty() || !ReadNumber(w[1], level) ? Depth(marked) : Depth(std::to_string(-level));
      f["waterdate " + std::to_string(water)] = w.size() >= 4 ? MonthDay(w[2], w[3]) : "";
    }
  }
  return f;
}

// ---- The drawings -------------------------------------------------------

inline std::vector<std::string> DrawnTexts(const std::string& dxf) {
  std::vector<std::string> texts;
  for (const DrawnEntity& e : ReadDrawnEntities(dxf))
    if (e.type == "TEXT") texts.push_back(e.text);
  return texts;
}

// The simplified log's header rows " <caption>：<value>m ": elevation first,
// then the depth; a row with its caption and no value gives none, any other
// value is kept in brackets.
inline Facts ReadSimpleLog(const std::string& dxf) {
  Facts f;
  static const std::regex row("^ .*：\\s*(\\S*) $");
  const char* keys[] = {"elevation", "depth"};
  int n = 0;
  for (const std::string& t : DrawnTexts(dxf)) {
    std::smatch m;
    if (n >= 2 || !std::regex_match(t, m, row)) continue;
    const std::string value = m[1];
    if (value.size() > 1 && value.back() == 'm') f[keys[n]] = Depth(value.substr(0, value.size() - 1));
    else if (!value.empty()) f[keys[n]] = "[" + value + "]";
    ++n;
  }
  return f;
}

// The styled log's title block: each value follows its label.
inline Facts ReadStyledLog(const std::string& dxf) {
  Facts f;
  const std::vector<std::string> texts = DrawnTexts(dxf);
  static const std::regex period("^(明治|大正|昭和|平成|令和|[MTSHR]?)\\s*([0-9]+|元)年.*");
  static const std::regex metres("^\\s*(\\S+)\\s*m$");
  static const std::regex angle("^\\s*([0-9]+)ﾟ([0-9]+)'([0-9.]+)\"$");
  for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
    std::smatch m;
    const std::string& next = texts[i + 1];
    if (texts[i] == "調査期間" && !f.count("year"))
      if (!next.empty() && next.find_first_not_of(" ") != std::string::npos && next.find_first_of("0123456789") != std::string::npos)
        f["year"] = std::regex_match(next, m, period) ? CalendarYear(m[1], m[2]) : "[" + next + "]";
    if ((texts[i] == " 北緯 " || texts[i] == " 東経 ") && std::regex_match(next, m, angle))
      f[texts[i] == " 北緯 " ? "latitude" : "longitude"] = Angle(m[1], m[2], m[3]);
    for (const auto& [label, key] : {std::pair<const char*, const char*>{"孔口標高", "elevation"}, {"総削孔長", "depth"}})
      if (texts[i] == label && !f.count(key))
        for (std::size_t k = i + 1; k < texts.size() && k <= i + 5; ++k)
          if (std::regex_match(texts[k], m, metres)) {
            f[key] = Depth(m[1]);
            break;
          }
  }
  return f;
}

}  // namespace xout
