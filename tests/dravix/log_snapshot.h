// The non-empty cells of the log tables a reader fills, and their differences
// from the cells expected, one line per cell.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "dravix/log_tables.h"
#include "platform/text.h"

namespace log_snapshot {

// One cell of a named table; the table name is the single letter under which Snapshot lists it.
struct Cell {
  std::string table;
  int row;
  int col;
  std::string value;  // CP932; "" removes a cell in a list of changes
};

using CellMap = std::map<std::tuple<std::string, int, int>, std::string>;

// Duplicate keys keep the last value given.
inline CellMap ToMap(const std::vector<Cell>& cells) {
  CellMap m;
  for (const auto& c : cells) m[{c.table, c.row, c.col}] = c.value;
  return m;
}

// Takes the map by value, so the caller's expected cells stay as they were; an empty value erases
// the cell, and any other value sets or replaces it.
inline CellMap Apply(CellMap m, const std::vector<Cell>& changes) {
  for (const auto& c : changes) {
    if (c.value.empty())
      m.erase({c.table, c.row, c.col});
    else
      m[{c.table, c.row, c.col}] = c.value;
  }
  return m;
}

// Only the tables listed here are compared, and empty cells are left out, so clearing a cell and
// never filling it look the same.
inline CellMap Snapshot(const dravix::LogTables& t) {
  const std::pair<const char*, const borlex::TextTable*> tables[] = {
      {"Z", &t.Z}, {"A", &t.A}, {"C", &t.C}, {"c", &t.c}, {"E", &t.E}, {"F", &t.F}, {"G", &t.G}, {"H", &t.H},
      {"V", &t.V}, {"v", &t.v}, {"I", &t.I}, {"J", &t.J}, {"K", &t.K}, {"r", &t.r}, {"e", &t.e}, {"N", &t.N},
      {"n", &t.n}, {"O", &t.O}, {"o", &t.o}, {"m", &t.m}, {"P", &t.P}, {"k", &t.k}, {"R", &t.R}, {"S", &t.S},
      {"T", &t.T}, {"U", &t.U}, {"W", &t.W}, {"w", &t.w}, {"Y", &t.Y}};
  CellMap m;
  for (const auto& [name, table] : tables)
    for (int r = 0; r < table->Rows(); ++r)
      for (int c = 0; c < table->Cols(); ++c)
        if (!(*table)(r, c).empty()) m[{name, r, c}] = (*table)(r, c);
  return m;
}

// Converts the CP932 text to UTF-8 and escapes CR and LF, so each cell stays on one line of the
// diff.
inline std::string Show(const std::string& cp932) {
  std::string s;
  for (char ch : plat::Cp932ToUtf8(cp932)) {
    if (ch == '\r') s += "\\r";
    else if (ch == '\n') s += "\\n";
    else s += ch;
  }
  return "\"" + s + "\"";
}

// "" when equal.
inline std::string Diff(const CellMap& expected, const CellMap& actual) {
  // Each line is written as a Cell initializer, so it can be pasted into an expected list. A
  // missing cell gets "", which Apply reads as a removal; a changed cell shows the actual value
  // with the expected one in a comment; and an unexpected cell is listed last.
  std::ostringstream out;
  for (const auto& [key, value] : expected) {
    const auto it = actual.find(key);
    const auto& [table, row, col] = key;
    if (it == actual.end())
      out << "{\"" << table << "\", " << row << ", " << col << ", \"\"}, // missing " << Show(value) << "\n";
    else if (it->second != value)
      out << "{\"" << table << "\", " << row << ", " << col << ", " << Show(it->second) << "}, // expected "
          << Show(value) << "\n";
  }
  for (const auto& [key, value] : actual) {
    const auto& [table, row, col] = key;
    if (!expected.count(key))
      out << "{\"" << table << "\", " << row << ", " << col << ", " << Show(value) << "}, // unexpected\n";
  }
  return out.str();
}

}  // namespace log_snapshot
