// Every mark of none our data-file writers put where a value is missing
// (the .bor's 9999, -1 and "@", the .zqw's empty field) comes back from the
// file as no value: a log with one value missing at a time, written and read
// back by our own reader, gives that value empty and invents nothing; layers
// keep their names (a colour slice its layer's, a layer without a name none);
// what the .bor has no place for is named when it is written.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/import_post.h"
#include "common/log_readers.h"
#include "common/log_text.h"
#include "common/number_text.h"
#include "common/open_account.h"
#include "common/table_cells.h"
#include "dravix/log_cells.h"
#include "dravix/log_tables.h"
#include "dravix/program_state.h"
#include "dravix/readers/stelvo_file.h"
#include "dravix/readers/tivra_file.h"
#include "dravix/readers/tpj_reader.h"
#include "tests/dravix/dravix_fixture.h"

namespace {

using dravix::LogTables;
using namespace borlex::table_cells;

// A cell of the tables by the table's letter.
struct Cell {
  char table;
  int row, column;
};

// The same text, or the same number however written ("10", "10.00").
bool Same(const std::string& a, const std::string& b) {
  double x = 0, y = 0;
  return a == b || (borlex::HasNumber(borlex::ReadNumberText(a, &x)) &&
                    borlex::HasNumber(borlex::ReadNumberText(b, &y)) && x == y);
}

std::string& At(LogTables& t, const Cell& c) {
  switch (c.table) {
    case 'Z': return t.Z[c.column];
    case 'A': return t.A(c.row, c.column);
    case 'C': return t.C(c.row, c.column);
    case 'E': return t.E(c.row, c.column);
    case 'N': return t.N(c.row, c.column);
    case 'J': return t.J(c.row, c.column);
    case 'W': return t.W(c.row, c.column);
    default: return t.G(c.row, c.column);
  }
}

class StelvoNoneTest : public DravixTest {
 protected:
  void SetUp() override {
    DravixTest::SetUp();
    dravix::SetStelvoDefaults();
  }
  LogTables& T() { return dravix::Tables(); }

  // A log with a value in every place the cases empty.
  void Fill() {
    LogTables& t = T();
    dravix::ClearBoringTables(t);
    auto& z = t.Z;
    z[kTitleSurveyName] = "調査";
    z[kTitleBoringName] = "B-1";
    z[kTitleElevationCaption] = "TP";
    z[kTitleCollarElevation] = "12.50";
    z[kTitleHoleAngle] = "90";
    z[kTitleHoleAzimuth] = "0";
    z[kTitleGroundSlope] = "0";
    for (int cell : {51, 52, 53, 54, 55, 56}) z[cell] = "10";
    z[kTitleDateLead] = "平成";
    for (int cell = 6; cell <= 11; ++cell) z[cell] = cell == 6 || cell == 9 ? "20" : "5";
    z[kTitleSiteCode] = "K-1";
    t.A(1, 1) = "2.00", t.A(1, 2) = "砂", t.A(1, 4) = "黄灰";
    t.A(2, 1) = "5.00", t.A(2, 2) = "粘土", t.A(2, 4) = "暗灰";
    t.C(1, 1) = "1.15", t.C(1, 2) = "3", t.C(1, 3) = "1", t.C(1, 4) = "1", t.C(1, 5) = "1";
    t.E(1, 1) = "1.00", t.E(1, 2) = "1.80", t.E(1, 3) = "T-1", t.E(1, 4) = "乱さない", t.E(1, 5) = "試料";
    t.E(2, 1) = "3.00", t.E(2, 2) = "3.80", t.E(2, 3) = "T-2", t.E(2, 4) = "乱さない", t.E(2, 5) = "試料";
    t.N(1, 1) = "0.00", t.N(1, 2) = "5.00", t.N(1, 3) = "沖積層";
    t.J(1, 1) = "1.00", t.J(1, 2) = "4/10";
    t.W(1, 1) = "1.20", t.W(1, 2) = "9/30", t.W(1, 4) = "3";
    t.W(2, 1) = "2.40", t.W(2, 2) = "10/2", t.W(2, 4) = "3";
    t.G(1, 1) = "4.00", t.G(1, 2) = "孔内載荷";
  }
  // The file written from the tables by the format's writer ('b' .bor, 'z'
  // .zqw) and read back by its reader.
  void WriteAndReadBack(char format) {
    if (format == 'b') {
      ReadBack(dravix::ComposeStelvoFile(T()));
      return;
    }
    const std::string file = dravix::ComposeTivraFile(T());
    dravix::ClearBoringTables(T());
    borlex::ImportReaders() = {};
    for (const std::string& line : borlex::SplitLogLines(file)) dravix::ParseTivraLine(T(), line, 0);
  }
  void ReadBack(const std::string& file) {
    dravix::ClearBoringTables(T());
    dravix::TpjReader() = {};
    std::size_t at = 0;
    while (at < file.size()) {
      std::size_t end = file.find("\r\n", at);
      if (end == std::string::npos) end = file.size();
      dravix::ParseTpjLine(file.substr(at, end - at));
      at = end + 2;
    }
  }
};

// Each value missing (or no number, which the file cannot hold either)
// comes back empty; the cells named beside it keep what they held.
TEST_F(StelvoNoneTest, EveryMarkOfNoneReadsBackAsNoValue) {
  const struct Case {
    const char* what;
    std::vector<Cell> emptied;  // emptied before writing, empty after reading
    const char* typed;          // what the emptied cells hold instead ("" for nothing)
    std::vector<std::pair<Cell, const char*>> kept;
  } cases[] = {
      {"elevation", {{'Z', 0, kTitleCollarElevation}}, "", {{{'Z', 0, kTitleHoleAngle}, "90"}}},
      {"elevation no number", {{'Z', 0, kTitleCollarElevation}}, "不明", {}},
      {"latitude seconds", {{'Z', 0, 53}}, "", {{{'Z', 0, 52}, "10"}}},
      {"longitude seconds", {{'Z', 0, 56}}, "", {{{'Z', 0, 55}, "10"}}},
      {"latitude degrees and minutes", {{'Z', 0, 51}, {'Z', 0, 52}}, "", {{{'Z', 0, 53}, "10.00"}}},
      {"hole angle", {{'Z', 0, kTitleHoleAngle}}, "", {{{'Z', 0, kTitleCollarElevation}, "12.50"}}},
      {"survey dates", {{'Z', 0, 6}, {'Z', 0, 7}, {'Z', 0, 8}, {'Z', 0, 9}, {'Z', 0, 10}, {'Z', 0, 11}}, "", {}},
      {"boring name", {{'Z', 0, kTitleBoringName}}, "", {}},
      {"site code", {{'Z', 0, kTitleSiteCode}}, "", {}},
      {"layer name", {{'A', 1, 2}}, "", {{{'A', 1, 1}, "2.00"}, {{'A', 2, 2}, "粘土"}}},
      {"layer colour", {{'A', 2, 4}}, "", {{{'A', 2, 2}, "粘土"}}},
      {"test interval", {{'C', 1, 4}}, "", {{{'C', 1, 3}, "1"}, {{'C', 1, 5}, "1"}}},
      {"sample bottom", {{'E', 1, 2}}, "", {{{'E', 1, 1}, "1.00"}, {{'E', 2, 2}, "3.80"}}},
      {"sample bottom no number", {{'E', 1, 2}}, "不明", {{{'E', 1, 1}, "1.00"}, {{'E', 2, 1}, "3.00"}}},
      {"sample number and method", {{'E', 1, 3}, {'E', 1, 4}}, "", {{{'E', 1, 2}, "1.80"}}},
      {"sample test", {{'E', 1, 5}}, "", {{{'E', 2, 5}, "試料"}}},
      {"age bottom", {{'N', 1, 2}}, "", {{{'N', 1, 1}, "0.00"}, {{'N', 1, 3}, "沖積層"}}},
      {"age name", {{'N', 1, 3}}, "", {{{'N', 1, 2}, "5.00"}}},
      {"drilling date", {{'J', 1, 2}}, "", {{{'J', 1, 1}, "1.00"}}},
      {"water level", {{'W', 1, 1}}, "", {{{'W', 1, 2}, "9/30"}, {{'W', 2, 1}, "2.40"}}},
      {"water level no number", {{'W', 1, 1}}, "不明", {{{'W', 1, 2}, "9/30"}, {{'W', 2, 1}, "2.40"}}},
      {"water date", {{'W', 1, 2}}, "", {{{'W', 1, 1}, "1.20"}, {{'W', 2, 2}, "10/2"}}},
      {"in-situ test name", {{'G', 1, 2}}, "", {{{'G', 1, 1}, "4.00"}}},
  };
  for (const char format : {'b', 'z'})
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(format == 'b' ? ".bor " : ".zqw ") + c.what);
    // A value that is no number the .zqw keeps as typed.
    if (format == 'z' && *c.typed) continue;
    Fill();
    for (const Cell& cell : c.emptied) At(T(), cell) = c.typed;
    borlex::CurrentOpenAccount().Clear();
    WriteAndReadBack(format);
    for (const Cell& cell : c.emptied)
      EXPECT_EQ(At(T(), cell), "") << cell.table << " " << cell.row << " " << cell.column;
    for (const auto& [cell, value] : c.kept)
      EXPECT_TRUE(Same(At(T(), cell), value)) << cell.table << " " << cell.row << " " << cell.column << " "
                                              << At(T(), cell);
    // Nowhere a number the log did not give: no 9999 (m, or a -9999 level),
    // no level at the ground, no "-1" pair.
    for (int r = 1; r <= 3; ++r) {
      for (int col = 1; col <= 6; ++col)
        for (char table : {'A', 'C', 'E', 'N', 'J', 'W', 'G'}) {
          const std::string& v = At(T(), {table, r, col});
          EXPECT_EQ(v.find("9999"), std::string::npos) << table << r << "," << col << " " << v;
          EXPECT_EQ(v.find("-1/"), std::string::npos) << table << r << "," << col << " " << v;
        }
      EXPECT_NE(T().W(r, 1), "0.0");
    }
    for (int cell = 1; cell <= 60; ++cell) EXPECT_EQ(T().Z[cell].find("9999"), std::string::npos) << cell;
  }
}

// A key the writer had no number for (a sample's or an age's top, a layer's
// bottom, a drilling row's depth) leaves its row out, named; the rows after
// it are read.
TEST_F(StelvoNoneTest, ARowWithoutItsDepthIsLeftOutAndNamed) {
  const struct Case {
    const char* what;
    Cell key;
    Cell next;  // the row after it, which moves up one
    const char* nextValue;
  } cases[] = {
      {"sample top", {'E', 1, 1}, {'E', 1, 1}, "3.00"},
      {"drilling depth", {'J', 1, 1}, {'J', 1, 1}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fill();
    At(T(), c.key) = "1.0.0";  // starts like a number: a row; no number: written 9999
    const std::string file = dravix::ComposeStelvoFile(T());
    borlex::CurrentOpenAccount().Clear();
    ReadBack(file);
    EXPECT_EQ(At(T(), c.next), c.nextValue);
    EXPECT_EQ(borlex::CurrentOpenAccount().CountUnder(borlex::kAccountValueMissing), 1);
  }
}

// A layer without a name is written "@" and comes back without one, never
// with the name of the layer below; colour slices of a layer carry its name
// and classes, and a slice below the last layer none.
TEST_F(StelvoNoneTest, LayerNamesAcrossColourSlicesAndNamelessLayers) {
  Fill();
  LogTables& t = T();
  const struct {
    const char *depth, *name, *colour, *code, *flags;
  } rows[] = {
      {"1.00", "", "", "", ""},       {"1.70", "", "暗茶", "", "2048"}, {"2.70", "花崗斑岩", "淡褐灰", "200.1", "36"},
      {"4.00", "", "灰", "", "2048"}, {"5.00", "ひん岩", "", "", ""},   {"6.00", "", "白", "", "2048"},
  };
  for (int r = 1; r <= 6; ++r) {
    const auto& row = rows[r - 1];
    t.A(r, 1) = row.depth, t.A(r, 2) = row.name, t.A(r, 4) = row.colour, t.A(r, 5) = row.code, t.A(r, 7) = row.flags;
  }
  t.C(1, 1) = "1.85";  // N 3 in the slice 1.70..2.70
  const std::string file = dravix::ComposeStelvoFile(t);
  const char kGeology[] =
      "\r\n1.00 @ @ @ @\r\n-1\r\n"
      "1.70 花崗斑岩 暗茶 @ @\r\n-1\r\n"
      "2.70 花崗斑岩 淡褐灰 非常に緩い @\r\n-1\r\n"
      "4.00 ひん岩 灰 @ @\r\n-1\r\n"
      "5.00 ひん岩 @ @ @\r\n-1\r\n"
      "6.00 @ 白 @ @\r\n-1\r\n-1\r\n";
  EXPECT_NE(file.find(kGeology), std::string::npos) << file;
  ReadBack(file);
  const char* const names[] = {"", "花崗斑岩", "花崗斑岩", "ひん岩", "ひん岩", ""};
  for (int r = 1; r <= 6; ++r) {
    EXPECT_EQ(t.A(r, 1), rows[r - 1].depth) << r;
    EXPECT_EQ(t.A(r, 2), names[r - 1]) << r;
    EXPECT_EQ(t.A(r, 4), rows[r - 1].colour) << r;
  }
}

// The .zqw writes a colour slice as the nameless row it is, its slice bit
// kept in its flags: the editor's rows without a name are no layers. Read
// back for Borlex's sections, the log's layers are those it had (the layer
// without a name named, the slices not: they are colour boundaries); read
// back by Dravix, every row is the one written, each slice still a slice of
// the layer below it, whose name its drawings and the .bor carry across.
TEST_F(StelvoNoneTest, ColourSlicesInTheEditorLogStayColourBoundaries) {
  Fill();
  LogTables& t = T();
  const struct {
    const char *depth, *name, *second, *colour, *code, *flags, *join;
  } rows[] = {
      {"1.00", "", "", "", "", "", ""},
      {"1.70", "", "", "暗茶", "", "2048", ""},
      {"2.70", "砂岩", "泥岩", "淡褐灰", "200.1", "292", "･"},
      {"4.00", "", "", "灰", "", "2080", ""},
      {"5.00", "ひん岩", "", "", "", "4", ""},
      {"6.00", "", "", "白", "", "2048", ""},
  };
  for (int r = 1; r <= 6; ++r) {
    const auto& row = rows[r - 1];
    t.A(r, 1) = row.depth, t.A(r, 2) = row.name, t.A(r, 3) = row.second, t.A(r, 4) = row.colour;
    t.A(r, 5) = row.code, t.A(r, 7) = row.flags, t.A(r, 10) = row.join;
  }
  const std::string file = dravix::ComposeTivraFile(t);
  const char kGeology[] =
      "$$A_\r\n"
      "1.00,,,,,,,,,,\r\n"
      "1.70,,,暗茶,,,2048,,,,\r\n"
      "2.70,砂岩,泥岩,淡褐灰,200.1,,292,,,･,\r\n"
      "4.00,,,灰,,,2080,,,,\r\n"
      "5.00,ひん岩,,,,,4,,,,\r\n"
      "6.00,,,白,,,2048,,,,\r\n"
      "$$C_\r\n";
  EXPECT_NE(file.find(kGeology), std::string::npos) << file;

  auto back = std::make_unique<borlex::ExchangeTables>();
  borlex::ImportReaders() = {};
  borlex::TivraTargets targets = borlex::BorlexTivraTargets(*back);
  targets.forSections = true;
  borlex::CurrentOpenAccount().Clear();
  for (const std::string& line : borlex::SplitLogLines(file)) borlex::ParseTivraLine(line, 0, targets);
  int nameless = 0;
  for (const auto& e : borlex::CurrentOpenAccount().Entries())
    if (e.item == "地層 岩石土名") nameless += e.count;
  EXPECT_EQ(nameless, 1);
  for (int r = 1; r <= 6; ++r) {
    SCOPED_TRACE(r);
    const auto& row = rows[r - 1];
    EXPECT_EQ(back->A(r, kGeologyDepthColumn), row.depth);
    EXPECT_EQ(back->A(r, kGeologyNameColumn), row.name);
    EXPECT_EQ(back->A(r, kGeologyColourColumn), row.colour);
    // The layer without a name is marked so; a slice is none.
    const int flags = borlex::ReadCellInteger(back->A(r, kGeologyFlagsColumn));
    EXPECT_EQ((flags & kGeologyNamelessLayerBit) != 0, r == 1);
    EXPECT_EQ(borlex::IsColourSlice(back->A, r), (borlex::ReadCellInteger(row.flags) & kGeologyColourSliceBit) != 0);
  }

  // Dravix reads the file back to the rows written (a layer's code composed
  // from its name where it had none), and writes the slices again to the
  // same bytes.
  LogTables& again = T();
  dravix::ClearBoringTables(again);
  borlex::ImportReaders() = {};
  for (const std::string& line : borlex::SplitLogLines(file)) dravix::ParseTivraLine(again, line, 0);
  for (int r = 1; r <= 6; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(borlex::LayerRowOf(again.A, r, 6), r == 2 ? 3 : r == 4 ? 5 : r == 6 ? 0 : r);
  }
  const std::string written = dravix::ComposeTivraFile(again);
  for (const char* slice : {"\r\n1.70,,,暗茶,,,2048,,,,\r\n", "\r\n4.00,,,灰,,,2080,,,,\r\n", "\r\n6.00,,,白,,,2048,,,,\r\n"})
    EXPECT_NE(written.find(slice), std::string::npos) << slice;
}

// What a water reading holds that the record has no place for (a year, a
// remark, a level the log marks not) is named when the file is written; a
// level not marked keeps its reading's date in the file.
TEST_F(StelvoNoneTest, AWaterReadingsYearRemarkAndUnmarkedLevelAreNamed) {
  Fill();
  LogTables& t = T();
  t.W(1, 2) = "2021/9/30";
  t.W(2, 3) = "孔内水位";
  t.W(2, 7) = "2012";
  t.W(3, 1) = "3.10", t.W(3, 2) = "10/3", t.W(3, 4) = "2";
  borlex::CurrentOpenAccount().Clear();
  dravix::NameValuesNotWritten(t);
  const auto& entries = borlex::CurrentOpenAccount().Entries();
  std::vector<std::string> items;
  for (const auto& e : entries)
    if (e.heading == std::string(dravix::kAccountBorNoPlace)) items.push_back(e.item);
  const std::vector<std::string> expected = {"孔内水位 1.20m 年 2021", "孔内水位 2.40m 年 2012",
                                             "孔内水位 2.40m 備考 孔内水位", "孔内水位 水位 3.10"};
  EXPECT_EQ(items, expected);
  const std::string file = dravix::ComposeStelvoFile(t);
  EXPECT_NE(file.find("\r\n1200 -1.20 9 30\r\n1200 -2.40 10 2\r\n1200 9999.0 10 3\r\n"), std::string::npos) << file;
}

}  // namespace
