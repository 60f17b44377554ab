// The header readers of the field-data programs' test files: the title cells
// and the depths at the transfer line, the cone's penetration record.
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "borlex/delivery/imported_log_fields.h"
#include "borlex/import/field_test_readers.h"
#include "common/log_account.h"
#include "common/open_account.h"
#include "common/shared_state.h"
#include "common/swedish_reader.h"
#include "common/table_cells.h"

using namespace borlex;

namespace {

std::string Fixture(const char* name) {
  std::ifstream in(std::string(TEST_SOURCE_DIR) + "/borlex/delivery/fixtures/" + name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void ReadAll(const std::string& bytes, void (*reader)(const std::string&, RecordTables&), RecordTables& t) {
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) reader(line + "\n", t);
}

// Each line with its number in the source, as the data-sheet dialog reads a file.
void ReadNumbered(const std::string& bytes, void (*reader)(const std::string&, RecordTables&), RecordTables& t) {
  std::istringstream in(bytes);
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    LogSourceLine() = ++n;
    reader(line + "\r\n", t);
  }
}

// A header record of lines lines (after "$$Z" on line 1), line n "h<n>" but
// those given.
std::string Header(int lines, std::initializer_list<std::pair<int, std::string>> given) {
  std::string out = "$$Z\n";
  for (int n = 1; n <= lines; ++n) {
    std::string line = "h" + std::to_string(n);
    for (const auto& [at, text] : given)
      if (at == n) line = text;
    out += line + "\n";
  }
  return out;
}

// The readers of the test files the data-sheet dialog takes: the header's
// length, where its date and depths stand, the record the account names.
struct HeaderReader {
  const char* name;
  void (*read)(const std::string&, RecordTables&);
  int lines, date, top, bottom;
  const char* record;
};
constexpr HeaderReader kHeaderReaders[] = {
    {"permeability", ReadPermeabilityTestLogLine, 32, 4, 25, 26, "見出し"},
    {"load", ReadLoadTestLogLine, 26, 8, 3, 3, "見出し"},
    {"cone", ReadConeTestLogLine, 32, 7, 0, 0, "見出し"},
    {"sounding", ImportSwedishLine, 32, 7, 0, 0, "標題"},
};

}  // namespace

// The test date of each reader's header by the one date rule: a whole date
// in another spelling on the year line split and named as read, an era
// year turned Western and named, a date without its year or with a part
// that is no number left out and named, one that is no calendar day kept
// as typed and named; what the dialog shows of it, and the account's words
// with the line.
TEST(FieldTestReaders, HeaderDatesByTheDateRule) {
  const struct {
    const char *year, *month, *day;
    const char* shown;    // the date the dialog shows (ImportedDate)
    const char* heading;  // nullptr: nothing named
    const char* item;
    int line;  // of the date's year line: 0, 1 the month's, 2 the day's
  } cases[] = {
      {"5", "6", "7", "2023-06-07", nullptr, "", 0},
      {" 2008 ", "\t4", "6 ", "2008-04-06", nullptr, "", 0},
      {"令和8年4月6日", "", "", "2026-04-06", kAccountDateRead, "見出し 試験年月日 (令和8年4月6日 → 2026-04-06)", 0},
      {"R8.4.6", "", "", "2026-04-06", kAccountDateRead, "見出し 試験年月日 (R8.4.6 → 2026-04-06)", 0},
      {"H20/4/6", "", "", "2008-04-06", kAccountDateRead, "見出し 試験年月日 (H20/4/6 → 2008-04-06)", 0},
      {"08/4/6", "", "", "2008-04-06", kAccountDateRead, "見出し 試験年月日 (08/4/6 → 2008-04-06)", 0},
      {"2026-04-06", "", "", "2026-04-06", kAccountDateRead, "見出し 試験年月日 (2026-04-06 → 2026-04-06)", 0},
      {"H20", "4", "6", "2008-04-06", kAccountDateRead, "見出し 試験年月日 年 (H20 → 2008年)", 0},
      {"2008", "４", "６", "2008-04-06", kAccountFullWidthNumber, "見出し 試験年月日", 1},
      {"4/6", "", "", "", kAccountValueMissing, "見出し 試験年月日 年", 0},
      {"04-06", "", "", "", kAccountValueMissing, "見出し 試験年月日 年", 0},
      {"", "4", "6", "", kAccountValueMissing, "見出し 試験年月日 年", 0},
      {"0", "4", "6", "", kAccountValueMissing, "見出し 試験年月日 年", 0},
      {"0000-00-00", "", "", "", kAccountNotDate, "見出し 試験年月日 年", 0},
      {"2015-02-29", "", "", "", kAccountNotDate, "見出し 試験年月日 年", 0},
      {"平成", "4", "6", "", kAccountNotDate, "見出し 試験年月日 年", 0},
      {"2015", "2", "29", "2015-02-29", kAccountDateKept, "見出し 試験年月日", 0},
      {"2011", "13", "1", "2011-13-01", kAccountDateKept, "見出し 試験年月日", 0},
      {"2008", "x", "6", "", kAccountNotDate, "見出し 試験年月日 月", 1},
      {"2008", "4.5", "6", "", kAccountNotDate, "見出し 試験年月日 月", 1},
      {"2008", "", "6", "", kAccountNotDate, "見出し 試験年月日 月", 1},
      {"2008", "4", "6日", "", kAccountNotDate, "見出し 試験年月日 日", 2},
      {"2008", "4", "", "2008-04-00", nullptr, "", 0},
      {"", "", "", "", nullptr, "", 0},
  };
  for (const HeaderReader& r : kHeaderReaders)
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(r.name) + " " + c.year + "/" + c.month + "/" + c.day);
      ResetSharedState();
      CurrentOpenAccount().Clear();
      ExchangeTables t;
      ReadNumbered(Header(r.lines, {{r.date, c.year}, {r.date + 1, c.month}, {r.date + 2, c.day}}), r.read, t);
      for (int first : {kTitleStartDate, kTitleEndDate})
        EXPECT_EQ(ImportedDate(t.Z[first], t.Z[first + 1], t.Z[first + 2]), c.shown);
      // The depths lines "h3", "h25" are no numbers: named apart.
      std::vector<AccountEntry> dated;
      for (const AccountEntry& e : CurrentOpenAccount().Entries())
        if (e.item.find("試験年月日") != std::string::npos) dated.push_back(e);
      if (!c.heading) {
        EXPECT_TRUE(dated.empty()) << dated.front().item;
        continue;
      }
      ASSERT_EQ(dated.size(), 1u);
      EXPECT_EQ(dated[0].heading, c.heading);
      EXPECT_EQ(dated[0].item, r.record + std::string(c.item).substr(std::string("見出し").size()));
      EXPECT_EQ(dated[0].line, 1 + r.date + c.line);
    }
}

// The header's depths and the cone's penetration by the number rule: a
// value in full-width digits read and named, one that is no number gives
// no depth (never 0.00) and is named with its line, an empty line none.
TEST(FieldTestReaders, DepthsByTheNumberRule) {
  const struct {
    const char* text;
    const char* depth;
    const char* heading;
  } cases[] = {
      {"-12.5", "12.50", nullptr},
      {"－１２．５", "12.50", kAccountFullWidthNumber},
      {"12x", "", kAccountNotNumber},
      {"", "", nullptr},
      {"0", "0.00", nullptr},
  };
  for (const HeaderReader& r : kHeaderReaders) {
    if (r.top == 0) continue;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(r.name) + " " + c.text);
      ResetSharedState();
      CurrentOpenAccount().Clear();
      ExchangeTables t;
      ReadNumbered(Header(r.lines, {{r.date, "2008"}, {r.date + 1, "4"}, {r.date + 2, "6"}, {r.top, c.text},
                                    {r.bottom, c.text}}),
                   r.read, t);
      EXPECT_EQ(t.E(0, 1), c.depth);
      EXPECT_EQ(t.E(0, 2), c.depth);
      const auto& entries = CurrentOpenAccount().Entries();
      if (!c.heading) {
        EXPECT_TRUE(entries.empty());
        continue;
      }
      ASSERT_FALSE(entries.empty());
      EXPECT_EQ(entries[0].heading, c.heading);
      EXPECT_EQ(entries[0].line, 1 + r.top);
    }
  }
  // The cone: the last readable penetration, a value that is none named.
  ResetSharedState();
  CurrentOpenAccount().Clear();
  ExchangeTables t;
  ReadNumbered(Header(32, {{7, "2008"}, {8, "4"}, {9, "6"}}) + "$$C\n1,１２０,5\n2,350,7\n3,abc,9\n", ReadConeTestLogLine, t);
  EXPECT_EQ(t.E(0, 2), "3.50");
  const auto& entries = CurrentOpenAccount().Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].heading, kAccountFullWidthNumber);
  EXPECT_EQ(entries[0].item, "貫入記録 貫入量");
  EXPECT_EQ(entries[0].line, 35);
  EXPECT_EQ(entries[1].heading, kAccountNotNumber);
  EXPECT_EQ(entries[1].line, 37);
}

TEST(FieldTestReaders, PermeabilityHeaderTurnsTheDepthsSign) {
  ExchangeTables t;
  ReadAll(Fixture("permeability.prw"), ReadPermeabilityTestLogLine, t);
  EXPECT_EQ(t.Z[1], "透水試験調査");
  EXPECT_EQ(t.Z[3], "令和工事");
  EXPECT_EQ(t.Z[5], "P-1 地点");
  EXPECT_EQ(t.Z[6] + t.Z[7] + t.Z[8], "567");
  EXPECT_EQ(t.Z[9] + t.Z[10] + t.Z[11], "567");
  EXPECT_EQ(t.Z[12], "8.50");
  EXPECT_EQ(t.Z[13], "12.30");
  EXPECT_EQ(t.Z[39], "透水会社");
  EXPECT_EQ(t.E(0, 1), "12.50");
  EXPECT_EQ(t.E(0, 2), "13.00");
  EXPECT_EQ(t.A(33, 1), "");  // lines after the transfer line are not stored
}

TEST(FieldTestReaders, LoadHeaderAtLine26) {
  ExchangeTables t;
  ReadAll(Fixture("load.ldw"), ReadLoadTestLogLine, t);
  EXPECT_EQ(t.Z[1], "水平載荷試験");
  EXPECT_EQ(t.Z[5], "L-1");
  EXPECT_EQ(t.Z[6] + "/" + t.Z[7] + "/" + t.Z[8], "5/4/1");
  EXPECT_EQ(t.Z[16], "載荷太郎");
  EXPECT_EQ(t.Z[39], "載荷会社");
  EXPECT_EQ(t.E(0, 1), "5.25");
  EXPECT_EQ(t.E(0, 2), "5.25");
}

TEST(FieldTestReaders, ConeBottomFromTheLastNumericPenetration) {
  ExchangeTables t;
  ReadAll(Fixture("cone.mdw"), ReadConeTestLogLine, t);
  EXPECT_EQ(t.Z[1], "簡易動的コーン");
  EXPECT_EQ(t.Z[5], "C-1");
  EXPECT_EQ(t.Z[16], "コーン花子");
  EXPECT_EQ(t.Z[12], "10.0");
  EXPECT_EQ(t.Z[13], "20.5");
  EXPECT_EQ(t.Z[39], "コーン会社");
  EXPECT_EQ(t.E(0, 1), "0.00");
  // The last line's "abc" keeps the depth of the line before.
  EXPECT_EQ(t.E(0, 2), "3.50");
  EXPECT_EQ(t.C(1, 1), "3");
}

TEST(FieldTestReaders, AShortHeaderLeavesTheCellsAlone) {
  ExchangeTables t;
  t.Z[1] = "before";
  ReadAll("$$_MIZPAWLG3\n$$Z\nshort\nheader\n", ReadPermeabilityTestLogLine, t);
  EXPECT_EQ(t.Z[1], "before");
  EXPECT_EQ(t.E(0, 1), "");
  // A zero depth is shown without a sign.
  std::string header = "$$Z\n";
  for (int i = 1; i <= 32; ++i) header += (i == 25 ? "0" : "x") + std::string("\n");
  ReadAll(header, ReadPermeabilityTestLogLine, t);
  EXPECT_EQ(t.E(0, 1), "0.00");
  // A depth line that is no number gives none.
  EXPECT_EQ(t.E(0, 2), "");
}

TEST(FieldTestReaders, TheStateIsResetWithTheSharedState) {
  ExchangeTables t;
  ReadLoadTestLogLine("$$Z\r\n", t);
  ReadLoadTestLogLine("first\r\n", t);
  EXPECT_EQ(t.A(1, 1), "first");
  ResetSharedState();
  // No record has begun since the reset: a line outside one is not stored.
  ExchangeTables u;
  ReadLoadTestLogLine("stray\r\n", u);
  EXPECT_EQ(u.A(1, 1), "");
  EXPECT_EQ(u.A(2, 1), "");
}
