// The value lists of log rows (Lugeon detail data P, tracer readings r and
// JACIC Q) and the depths of the rows that carry them (and of JACIC R), read
// by both programs: Borlex's import (ImportTivraLine, ImportJacicLine) and
// Dravix's open (the dispatcher's ParseTivraLine, ParseJacicLine). Each value
// is kept in plain form or named in the account of the open, exactly; a row
// whose depth cannot be placed is named and the next row takes its place.
#include <string>
#include <vector>

#include "common/log_account.h"
#include "common/log_fields.h"
#include "common/log_readers.h"
#include "common/open_account.h"
#include "common/shared_state.h"
#include "dravix/readers/source_kind.h"
#include "tests/dravix/dravix_fixture.h"

using namespace dravix;

namespace {

struct Cell {
  char table;  // 'P', 'r' or 'R'
  int row, column;
  std::string text;
};

struct Named {
  const char* heading;
  std::string item;
  int count;
  int line = 0;  // of the source, the signature line 1; 0: the record's first row
};

const TextTable& TableOf(const borlex::RecordTables& t, char table) {
  return table == 'P' ? t.P : table == 'r' ? t.r : t.R;
}

// A P line: depths, the seven fixed fields, then list (from field 10).
std::string Lugeon(const std::string& top, const std::string& bottom, const std::string& list) {
  return top + "," + bottom + ",1,2,3,4,5,6,7," + list;
}

// count values "0.1," "0.2," ... from start (tenths), joined by ",", and the
// list they make.
std::string Values(int count, int start = 1) {
  std::string out;
  for (int i = 0; i < count; ++i) out += (i ? "," : "") + plat::Format("%d.%d", (start + i) / 10, (start + i) % 10);
  return out;
}
std::string List(int count, int start = 1) { return count ? Values(count, start) + "," : ""; }

const char* const kFullWidth = borlex::kAccountFullWidthNumber;
const char* const kNotNumber = borlex::kAccountNotNumber;
const char* const kMissing = borlex::kAccountValueMissing;
const char* const kOverLimit = borlex::kAccountOverLimit;
const char* const kOutOfRange = borlex::kAccountOutOfRange;

}  // namespace

class ValueListTest : public DravixTest {};

TEST_F(ValueListTest, EveryValueAndRowIsKeptOrNamedInBothPrograms) {
  const std::string lugeonItem = "ルジオン試験 詳細データ";
  const std::string tracerItem = "トレーサー検層 値";
  struct Case {
    const char* what;
    bool jacic;
    std::vector<std::string> lines;  // after the signature
    std::vector<Cell> cells;
    std::vector<Named> named;  // in the order entered
  } cases[] = {
      // Lugeon detail data
      {"P plain", false, {"$$P", Lugeon("5.00", "6.00", "0.20,0.90,0.39,1.76")},
       {{'P', 1, 1, "5.00"}, {'P', 1, 10, "0.20,0.90,0.39,1.76,"}}, {}},
      {"P trailing commas", false, {"$$P", Lugeon("5.00", "6.00", "0.20,0.90,,,")},
       {{'P', 1, 10, "0.20,0.90,"}}, {}},
      {"P full-width values", false,
       {"$$P", Lugeon("5.00", "6.00", "０．２０,0.90,\x81\x40１．５\x81\x40, 2 ")},
       {{'P', 1, 10, "0.20,0.90,1.5,2,"}}, {{kFullWidth, lugeonItem, 2}}},
      {"P value no number", false, {"$$P", Lugeon("5.00", "6.00", "0.20,x,0.39,,1.76")},
       {{'P', 1, 10, "0.20,"}}, {{kNotNumber, lugeonItem, 3}}},
      {"P value after a gap", false, {"$$P", Lugeon("5.00", "6.00", "1.5,,2")}, {{'P', 1, 10, "1.5,"}},
       {{kMissing, lugeonItem, 1}}},
      {"P first value missing", false, {"$$P", Lugeon("5.00", "6.00", ",0.20,0.90")}, {{'P', 1, 10, ""}},
       {{kMissing, lugeonItem, 2}}},
      {"P past 80", false, {"$$P", Lugeon("5.00", "6.00", Values(85))}, {{'P', 1, 10, List(80)}},
       {{kOverLimit, lugeonItem + " (上限 80個)", 5}}},
      {"P past 80, no number past it", false, {"$$P", Lugeon("5.00", "6.00", Values(80) + ",x,,1")},
       {{'P', 1, 10, List(80)}}, {{kOverLimit, lugeonItem + " (上限 80個)", 2}}},
      // Lugeon depths
      {"P full-width depths", false, {"$$P", Lugeon("５．００", "\x81\x40６．００", "0.20,0.90")},
       {{'P', 1, 1, "5.00"}, {'P', 1, 2, "6.00"}, {'P', 1, 10, "0.20,0.90,"}},
       {{kFullWidth, "ルジオン試験 上端深度", 1}, {kFullWidth, "ルジオン試験 下端深度", 1}}},
      {"P top no number", false,
       {"$$P", Lugeon("x5.00", "6.00", "0.20,0.90"), Lugeon("7.00", "8.00", "0.30,1.10")},
       {{'P', 1, 1, "7.00"}, {'P', 1, 10, "0.30,1.10,"}, {'P', 2, 1, ""}},
       {{kNotNumber, "ルジオン試験 上端深度", 1}}},
      {"P top empty", false, {"$$P", Lugeon("", "6.00", "0.20"), Lugeon("7.00", "8.00", "0.30")},
       {{'P', 1, 1, "7.00"}, {'P', 2, 1, ""}}, {{kNotNumber, "ルジオン試験 上端深度", 1}}},
      {"P bottom negative", false, {"$$P", Lugeon("5.00", "-6.00", "0.20"), Lugeon("7.00", "8.00", "0.30")},
       {{'P', 1, 1, "7.00"}, {'P', 2, 1, ""}}, {{kOutOfRange, "ルジオン試験 下端深度", 1}}},
      {"P bottom beyond reach", false, {"$$P", Lugeon("5.00", "1e300", "0.20"), Lugeon("7.00", "8.00", "0.30")},
       {{'P', 1, 1, "7.00"}}, {{kOutOfRange, "ルジオン試験 下端深度", 1}}},
      {"P blank line", false, {"$$P", Lugeon("5.00", "6.00", "0.20"), ",,", Lugeon("7.00", "8.00", "0.30")},
       {{'P', 1, 1, "5.00"}, {'P', 2, 1, "7.00"}}, {}},
      {"JACIC P value after a gap", true, {"$$P", Lugeon("5.00", "6.00", "1.5,,2")}, {{'P', 1, 10, "1.5,"}},
       {{kMissing, lugeonItem, 1}}},
      {"JACIC P bottom NaN", true, {"$$P", Lugeon("5.00", "NaN", "1.5"), Lugeon("7.00", "8.00", "0.30")},
       {{'P', 1, 1, "7.00"}, {'P', 1, 2, "8.00"}}, {{kNotNumber, "ルジオン試験 下端深度", 1}}},
      // the editor's tracer readings
      {"r plain", false, {"$$r", "2.0,1,0.1,0.2,0.3"},
       {{'r', 1, 1, "2.0"}, {'r', 1, 2, "1"}, {'r', 1, 3, "0.1,0.2,0.3,"}}, {}},
      {"r value no number", false, {"$$r", "2.0,3.5,0.1,0.2,x,0.3"}, {{'r', 1, 3, "0.1,0.2,"}},
       {{kNotNumber, tracerItem, 2}}},
      {"r full-width and a gap", false, {"$$r", "2.0,0,０．１,,0.3,0.4"}, {{'r', 1, 3, "0.1,"}},
       {{kFullWidth, tracerItem, 1}, {kMissing, tracerItem, 2}}},
      {"r past 25", false, {"$$r", "2.0,0," + Values(30)}, {{'r', 1, 3, List(25)}},
       {{kOverLimit, tracerItem + " (上限 25個)", 5}}},
      {"r depth beyond reach", false, {"$$r", "10001,0,0.1", "3.0,0,0.2"},
       {{'r', 1, 1, "3.0"}, {'r', 1, 3, "0.2,"}, {'r', 2, 1, ""}}, {{kOutOfRange, "トレーサー検層 深度", 1}}},
      {"r depth full-width", false, {"$$r", "２．０,0,0.1"}, {{'r', 1, 1, "2.0"}, {'r', 1, 3, "0.1,"}},
       {{kFullWidth, "トレーサー検層 深度", 1}}},
      // JACIC tracer readings (Q) and judgements (R): the first line is their heading
      {"Q", true, {"$$Q", "トレーサー検層", "3.0,1.2,1.3,a,1.4"},
       {{'r', 1, 1, "3.0"}, {'r', 1, 2, "0"}, {'r', 1, 3, "1.2,1.3,"}}, {{kNotNumber, tracerItem, 2}}},
      {"Q full-width value", true, {"$$Q", "h", "3.0,１．２,1.3"}, {{'r', 1, 3, "1.2,1.3,"}},
       {{kFullWidth, tracerItem, 1}}},
      {"Q past 25", true, {"$$Q", "h", "3.0," + Values(26)}, {{'r', 1, 3, List(25)}},
       {{kOverLimit, tracerItem + " (上限 25個)", 1}}},
      {"Q depth no number", true, {"$$Q", "h", "inf,1,2", "4.0,3"},
       {{'r', 1, 1, "4.0"}, {'r', 1, 2, "0"}, {'r', 1, 3, "3,"}, {'r', 2, 1, ""}},
       {{kNotNumber, "トレーサー検層 深度", 1}}},
      {"Q depth full-width", true, {"$$Q", "h", "３．０,1"}, {{'r', 1, 1, "3.0"}, {'r', 1, 3, "1,"}},
       {{kFullWidth, "トレーサー検層 深度", 1}}},
      {"Q blank line", true, {"$$Q", "h", "", "3.0,1"}, {{'r', 1, 1, "3.0"}}, {}},
      {"R bottom no number", true, {"$$R", "判定結果", "2.50,良,x", "3.0,4.0,流動層あり"},
       {{'R', 1, 1, "3.0"}, {'R', 1, 2, "4.0"}, {'R', 1, 3, "流動層あり"}, {'R', 2, 1, ""}},
       {{kNotNumber, "トレーサー判定 下端深度", 1}}},
      {"R top negative", true, {"$$R", "h", "-1.0,2.0,a", "3.0,4.0,b"}, {{'R', 1, 1, "3.0"}},
       {{kOutOfRange, "トレーサー判定 上端深度", 1}}},
      {"R full-width", true, {"$$R", "h", "３．０,４．０,b"}, {{'R', 1, 1, "3.0"}, {'R', 1, 2, "4.0"}},
       {{kFullWidth, "トレーサー判定 上端深度", 1}, {kFullWidth, "トレーサー判定 下端深度", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const bool dravixReads : {false, true}) {
      SCOPED_TRACE(dravixReads ? "Dravix" : "Borlex");
      borlex::ImportReaders() = {};
      borlex::CurrentOpenAccount().Clear();
      ClearBoringTables(Tables());
      borlex::BoringTables() = borlex::ExchangeTables();
      std::vector<std::string> lines = {c.jacic ? "$$_JPAWLG5" : "$$_JAPAW100"};
      lines.insert(lines.end(), c.lines.begin(), c.lines.end());
      for (std::size_t n = 0; n < lines.size(); ++n) {
        borlex::LogSourceLine() = static_cast<int>(n + 1);
        if (dravixReads)
          DispatchSourceLine(c.jacic ? 500 : 510, lines[n], 0);
        else if (c.jacic)
          borlex::ImportJacicLine(lines[n], borlex::BoringTables());
        else
          borlex::ImportTivraLine(lines[n], borlex::BoringTables());
      }
      const borlex::RecordTables& t =
          dravixReads ? static_cast<const borlex::RecordTables&>(Tables()) : borlex::BoringTables();
      for (const Cell& cell : c.cells)
        EXPECT_EQ(TableOf(t, cell.table)(cell.row, cell.column), cell.text)
            << cell.table << " " << cell.row << "," << cell.column;
      // A row left out for its depth names its other values, at the line
      // its depth is named at; the rest of the account is as listed.
      std::vector<borlex::AccountEntry> entries;
      int leftOutLine = 0;
      for (const auto& e : borlex::CurrentOpenAccount().Entries())
        if (e.heading == borlex::kAccountInRecordLeftOut) {
          EXPECT_TRUE(leftOutLine == 0 || leftOutLine == e.line);
          leftOutLine = e.line;
        } else {
          entries.push_back(e);
        }
      bool depthRefused = false;
      for (const Named& n : c.named)
        depthRefused = depthRefused || ((n.heading == kNotNumber || n.heading == kOutOfRange) &&
                                        n.item.find("深度") != std::string::npos);
      EXPECT_EQ(leftOutLine != 0, depthRefused);
      ASSERT_EQ(entries.size(), c.named.size());
      for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].heading, c.named[i].heading);
        EXPECT_EQ(entries[i].item, c.named[i].item);
        EXPECT_EQ(entries[i].count, c.named[i].count);
        // The signature, the marker, and for Q and R their heading come first.
        const int firstRow = c.lines[0] == "$$Q" || c.lines[0] == "$$R" ? 4 : 3;
        EXPECT_EQ(entries[i].line, c.named[i].line ? c.named[i].line : firstRow);
      }
    }
  }
}

// A GTJ log's Lugeon detail values (record 4011) are blank-separated: read as
// the other logs' lists are.
TEST_F(ValueListTest, GtjDetailValuesAreKeptOrNamed) {
  struct Case {
    const char* values;
    const char* list;
    const char* heading;  // nullptr: nothing named
    int count;
  } cases[] = {
      {"0.20 0.90  0.39 1.76", "0.20,0.90,0.39,1.76,", nullptr, 0},
      {"0.20 ０．９０ 0.39", "0.20,0.90,0.39,", kFullWidth, 1},
      {"0.20 x 0.39 1.76", "0.20,", kNotNumber, 3},
      {"0.20 @ 0.39", "0.20,", kMissing, 1},
      {"1_2_3", "", kNotNumber, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values);
    ResetProgramState();
    borlex::CurrentOpenAccount().Clear();
    for (const std::string& line :
         std::vector<std::string>{"GTJ", "04010 1 2.00 3.00 a b c d e f", std::string("04011 ") + c.values})
      DispatchSourceLine(kSourceGtj, line, 0);
    EXPECT_EQ(Tables().P(1, 10), c.list);
    const auto& entries = borlex::CurrentOpenAccount().Entries();
    ASSERT_EQ(entries.size(), c.heading ? 1u : 0u);
    if (c.heading) {
      EXPECT_EQ(entries[0].heading, c.heading);
      EXPECT_EQ(entries[0].item, "ルジオン試験 詳細データ");
      EXPECT_EQ(entries[0].count, c.count);
    }
  }
}
