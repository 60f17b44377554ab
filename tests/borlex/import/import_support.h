// Reading a fixture log file the way the hub's log-file import does, and
// snapshots of the non-empty cells of the record tables.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "common/format_detect.h"
#include "common/record_tables.h"
#include "borlex/import/import_dispatch.h"
#include "common/log_readers.h"
#include "common/open_account.h"
#include "platform/text.h"
#include "platform/ui/headless.h"

namespace import_test {

inline std::string FixturePath(const std::string& name) {
  return std::string(TEST_SOURCE_DIR) + "/borlex/import/fixtures/" + name;
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lines of a text, each with its line end as read.
inline std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < bytes.size()) {
    std::size_t nl = bytes.find('\n', from);
    std::size_t end = nl == std::string::npos ? bytes.size() : nl + 1;
    lines.push_back(bytes.substr(from, end - from));
    from = end;
  }
  return lines;
}

inline std::string JoinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l;
  return out;
}

// The hub's log-file import up to the post-processing: detection on the first
// 7 lines, tables emptied once a code is found, every line from the detecting
// one on to the dispatch. Returns the code.
inline int ImportLines(const std::vector<std::string>& lines) {
  using namespace borlex;
  DensityConsistencyKind() = 0;
  int code = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (code < 1 && i < 7) {
      code = DetectDataFileFormat(lines[i]);
      if (code >= 1) {
        ClearExchangeTables(BoringTables());
        ClearBoringTable_X(BoringTables());
      }
    }
    if (code >= 10) ImportParseLine(code, lines[i]);
  }
  return code;
}

struct Cell {
  std::string table;
  int row;
  int col;
  std::string value;
};

using CellMap = std::map<std::tuple<std::string, int, int>, std::string>;

inline CellMap ToMap(const std::vector<Cell>& cells) {
  CellMap m;
  for (const auto& c : cells) m[{c.table, c.row, c.col}] = c.value;
  return m;
}

// The expected cells after changes: a change with an empty value removes the cell.
inline CellMap Apply(CellMap m, const std::vector<Cell>& changes) {
  for (const auto& c : changes) {
    if (c.value.empty())
      m.erase({c.table, c.row, c.col});
    else
      m[{c.table, c.row, c.col}] = c.value;
  }
  return m;
}

// The non-empty cells of every table of the set.
inline CellMap Snapshot(const borlex::ExchangeTables& t) {
  const std::pair<const char*, const borlex::TextTable*> tables[] = {
      {"Z", &t.Z}, {"A", &t.A}, {"C", &t.C}, {"c", &t.c}, {"E", &t.E}, {"F", &t.F}, {"G", &t.G},
      {"H", &t.H}, {"V", &t.V}, {"v", &t.v}, {"I", &t.I}, {"J", &t.J}, {"K", &t.K}, {"r", &t.r},
      {"e", &t.e}, {"N", &t.N}, {"n", &t.n}, {"O", &t.O}, {"o", &t.o}, {"m", &t.m}, {"P", &t.P},
      {"Spare", &t.Spare}, {"k", &t.k}, {"R", &t.R}, {"S", &t.S}, {"T", &t.T}, {"U", &t.U},
      {"W", &t.W}, {"w", &t.w}, {"Y", &t.Y}, {"X", &t.X}, {"t", &t.t}};
  CellMap m;
  for (const auto& [name, table] : tables)
    for (int r = 0; r < table->Rows(); ++r)
      for (int c = 0; c < table->Cols(); ++c)
        if (!(*table)(r, c).empty()) m[{name, r, c}] = (*table)(r, c);
  return m;
}

inline std::string Show(const std::string& cp932) {
  std::string s;
  for (char ch : plat::Cp932ToUtf8(cp932)) {
    if (ch == '\r') s += "\\r";
    else if (ch == '\n') s += "\\n";
    else s += ch;
  }
  return "\"" + s + "\"";
}

// "" when equal, else one line per differing cell.
inline std::string Diff(const CellMap& expected, const CellMap& actual) {
  std::ostringstream out;
  for (const auto& [key, value] : expected) {
    auto it = actual.find(key);
    const auto& [table, row, col] = key;
    if (it == actual.end())
      out << table << "(" << row << "," << col << ") missing, expected " << Show(value) << "\n";
    else if (it->second != value)
      out << table << "(" << row << "," << col << ") is " << Show(it->second) << ", expected " << Show(value) << "\n";
  }
  for (const auto& [key, value] : actual) {
    const auto& [table, row, col] = key;
    if (!expected.count(key)) out << table << "(" << row << "," << col << ") unexpected " << Show(value) << "\n";
  }
  return out.str();
}

// A headless front end (message boxes are answered by default) and fresh
// tables and reader states for each test.
class ImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::SetFrontEnd(&fe);
    borlex::BoringTables() = borlex::ExchangeTables();
    borlex::ImportReaders() = borlex::ImportReaderStates();
    borlex::DensityConsistencyKind() = 0;
    borlex::CurrentOpenAccount().Clear();
  }
  void TearDown() override { ui::SetFrontEnd(nullptr); }
  ui::Headless fe;
};

}  // namespace import_test
