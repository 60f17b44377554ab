// Realistic logs of every format changed the ways files from other programs
// and hand edits change them: rows past a table's limit, one depth written in
// full-width digits or as no number, the file in UTF-8, CR or CR CR LF line
// ends. Shared
// by the tests of Borlex's log import and of Dravix's open.
#pragma once

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "common/open_account.h"
#include "tests/common/encoded_twins.h"

namespace log_mutation {

// The lines of a CP932 text, without their ends (the fixtures end lines by CR LF or LF).
inline std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < bytes.size()) {
    std::size_t end = bytes.find('\n', from);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    from = end + 1;
  }
  return lines;
}

inline std::string Join(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
  std::string out;
  for (const auto& l : lines) out += l + end;
  return out;
}

// Where a format's depth rows stand: the indexes of their lines, and their
// depth field (separator, field from 1).
struct DepthRows {
  std::vector<std::size_t> lines;
  char separator = ',';
  int field = 1;
};

// The rows of record letter in a "$$" log: the lines after "$$<letter>" up to
// the next marker, blank ones aside.
inline DepthRows RecordRows(const std::vector<std::string>& lines, char letter, int field = 1) {
  DepthRows rows;
  rows.field = field;
  bool in = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // A "$$" line shorter than a marker is neither marker nor row.
    if (lines[i].rfind("$$", 0) == 0) {
      if (lines[i].size() >= 3) in = lines[i][2] == letter;
      continue;
    }
    if (in && !lines[i].empty()) rows.lines.push_back(i);
  }
  return rows;
}

// The lines that start with prefix (a GTJ record code, a TPJ layer line).
inline DepthRows PrefixedRows(const std::vector<std::string>& lines, const std::string& prefix, int field) {
  DepthRows rows;
  rows.separator = ' ';
  rows.field = field;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind(prefix, 0) == 0) rows.lines.push_back(i);
  return rows;
}

// Field n (from 1) of line; blanks separate as one run when separator is ' '.
inline std::pair<std::size_t, std::size_t> FieldSpan(const std::string& line, char separator, int n) {
  std::size_t i = 0;
  for (int f = 1;; ++f) {
    if (separator == ' ')
      while (i < line.size() && line[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != separator) ++i;
    if (f == n) return {start, i};
    if (i >= line.size()) return {line.size(), line.size()};
    ++i;
  }
}

inline std::string DepthOf(const std::string& line, const DepthRows& r) {
  const auto [from, to] = FieldSpan(line, r.separator, r.field);
  return line.substr(from, to - from);
}

inline std::string WithDepth(const std::string& line, const DepthRows& r, const std::string& depth) {
  const auto [from, to] = FieldSpan(line, r.separator, r.field);
  return line.substr(0, from) + depth + line.substr(to);
}

// ASCII digits, point and minus as their full-width forms (CP932 bytes).
inline std::string FullWidth(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c >= '0' && c <= '9') out += std::string("\x82") + static_cast<char>(0x4F + (c - '0'));
    else if (c == '.') out += "\x81\x44";
    else if (c == '-') out += "\x81\x7C";
    else out += c;
  }
  return out;
}

// The log with count rows more after its last depth row, each a copy of that
// row 0.10 m deeper than the one before it, from the deepest row.
inline std::string WithRowsAdded(const std::string& bytes, const DepthRows& r, int count,
                                 const std::function<std::vector<std::string>(const std::string&)>& rowLines =
                                     nullptr) {
  std::vector<std::string> lines = Lines(bytes);
  const std::size_t last = r.lines.back();
  const std::string row = lines[last];
  double depth = 0;
  for (std::size_t i : r.lines) depth = std::max(depth, std::stod(DepthOf(lines[i], r)));
  std::vector<std::string> added;
  for (int i = 0; i < count; ++i) {
    depth += 0.10;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", depth);
    const std::string line = WithDepth(row, r, text);
    if (rowLines) {
      for (const auto& l : rowLines(line)) added.push_back(l);
    } else {
      added.push_back(line);
    }
  }
  // After the last row and whatever belongs to it (a TPJ layer's notes and
  // closing line).
  std::size_t at = last + 1;
  if (rowLines) {
    const std::string closing = rowLines(row).back();
    while (at < lines.size() && lines[at].rfind(closing, 0) != 0) ++at;
    if (at < lines.size()) ++at;
  }
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
  return Join(lines);
}

// The log with the depth of its depth row n replaced by depth.
inline std::string WithDepthOfRow(const std::string& bytes, const DepthRows& r, std::size_t n,
                                  const std::string& depth) {
  std::vector<std::string> lines = Lines(bytes);
  lines[r.lines[n]] = WithDepth(lines[r.lines[n]], r, depth);
  return Join(lines);
}

// rows without the first whose depth is depth ("depth|..."): what a table
// holds once that row is not placed, whatever order it is sorted in.
inline std::vector<std::string> WithoutDepth(std::vector<std::string> rows, const std::string& depth) {
  for (auto it = rows.begin(); it != rows.end(); ++it)
    if (it->rfind(depth + "|", 0) == 0) {
      rows.erase(it);
      break;
    }
  return rows;
}

// What account holds under heading, the values of the logs' value lists
// aside (the fixtures hold Lugeon and tracer values that are no number, on
// purpose): what it says of the rows.
inline int RowsUnder(const borlex::OpenAccount& account, const char* heading) {
  int n = 0;
  for (const auto& e : account.Entries())
    if (e.heading == heading && e.item.rfind("ルジオン試験 詳細データ", 0) != 0 && e.item.rfind("トレーサー検層 値", 0) != 0)
      n += e.count;
  return n;
}

// A text of bytes or more, of kana.
inline std::string Kana(std::size_t bytes) {
  std::string s;
  while (s.size() < bytes) s += "あ";
  return s;
}

// A value in a form of the value-forms hunts: what the line holds, what the
// value is as the one field rule reads it, whether its row is to be named (a
// lone opening quote). The forms of a blank-separated log are the first 8; a
// comma-separated log's add the quoted ones.
struct ValueForm {
  std::string written, read;
  bool named = false;
};

inline ValueForm ValueFormOf(const std::string& v, unsigned pick, bool csv) {
  switch (pick % (csv ? 12 : 8)) {
    case 0: return {v, v};
    case 1: return {"旧TPJ孔" + v, "旧TPJ孔" + v};
    case 2: return {v + "GTJ", v + "GTJ"};
    case 3: return {v + "$$C" + v, v + "$$C" + v};
    case 4: return {v + Kana(2700), v + Kana(2700)};
    case 5: return {Kana(10050) + v, Kana(10050) + v};
    case 6: return {v + "\"5\"" + v, v + "\"5\"" + v};  // quotes inside a value
    case 7: return {"TPJ" + v, "TPJ" + v};
    case 8: return {"\"" + v + ",a\"\"b\"", v + ",a\"b"};  // quoted: a comma and a doubled quote
    case 9: return {"\"" + v, "\"" + v, true};             // a lone opening quote
    case 10: return {"\"" + v + "\"", v};
    default: return {"\"\"" + v, "\"\"" + v};  // quotes with text after them: no quoting, kept
  }
}

inline std::string AsUtf8(const std::string& bytes) { return IconvBytes(bytes, "CP932", "UTF-8"); }
inline std::string WithCrEnds(const std::string& bytes) { return Join(Lines(bytes), "\r"); }
// Every CR LF written once more through a text-mode write.
inline std::string WithCrCrLfEnds(const std::string& bytes) { return Join(Lines(bytes), "\r\r\n"); }

}  // namespace log_mutation
