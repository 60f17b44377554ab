/*
 * Tests how a file's first line selects its source kind, how editor-log lines fill the shared
 * tables through DispatchSourceLine, how a pattern master loads into the geology name tables, and
 * how three interval counts become an N text. Each test works on the fixture's shared state:
 * Tables(), the open account, the geology names and the messages in fe. Where names are to decide
 * a layer's code, LoadDxfPatternMap runs first, before any line is dispatched.
 */
#include <string>

#include "common/geology_names.h"
#include "common/log_account.h"
#include "common/log_fields.h"
#include "common/log_readers.h"
#include "common/open_account.h"
#include "dravix/pattern_map.h"
#include "dravix/readers/source_kind.h"
#include "dravix/readers/tivra_file.h"
#include "tests/common/source_fixture.h"
#include "tests/dravix/dravix_fixture.h"

using namespace dravix;

using SourceReaderTest = DravixTest;

// DetectSourceFileKind gives 0 where no signature matches. A line's length counts too: "$$_JAPAW1"
// is 9 bytes, so 118 spaces make 127 bytes and still give 510, while 119 spaces make 128 bytes and
// give 0. "GTJ1" gives 3, but "GTJ" alone is too short.
TEST_F(SourceReaderTest, SignaturesGiveTheirKindsInOrder) {
  const struct {
    std::string line;
    int kind;
  } cases[] = {
      {"$$_JAPAW100", 510},
      {"$$_JPAWLG500", 500},
      {"$$_PGPAWLG500", 480},
      {"TPJ Ge201", 2},
      {"TPJ2 Ge201", 2},
      {"TPJ $$_SWJPAWLG3", 2},
      {"$$_PDCPAWLG1", 350},
      {"$$_JASTL100", 509},
      {"$$_MIZPAWLG3", 20},
      {"<ボーリング情報 DTD_version=\"4.00\">", 204},
      {"<ボーリング情報 DTD_version=\"5.00\">", 209},
      {"$$_ZVKQZ", 73},
      {"$$_ZSPAWLG5", 72},
      {"GTJ1", 3},
      {"GTJ", 0},  // shorter than 4 bytes
      {"abc", 0},
      {"$$_JAPAW1" + std::string(118, ' '), 510},
      {"$$_JAPAW1" + std::string(119, ' '), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(DetectSourceFileKind(c.line), c.kind) << c.line;
}

TEST_F(SourceReaderTest, AnExchangeFileCarriesARefusedKind) {
  // A public exchange file: its root tag names the DTD version.
  const std::string bed = ReadSourceFixture("borlex/import/fixtures/bed/BED0300.XML");
  ASSERT_FALSE(bed.empty());
  int kind = 0;
  std::size_t start = 0;
  // Reads at most six lines and stops at the first kind that is not 0. The substring keeps the
  // '\n' for WithoutLineEnd to strip; on a last line with no '\n', end is the size and substr
  // stops at the end of the text.
  for (int n = 0; n < 6 && start < bed.size() && kind == 0; ++n) {
    std::size_t end = bed.find('\n', start);
    if (end == std::string::npos) end = bed.size();
    kind = DetectSourceFileKind(borlex::WithoutLineEnd(bed.substr(start, end - start + 1)));
    start = end + 1;
  }
  // The range 200 to 209 holds the exchange kinds, as 204 and 209 above show.
  EXPECT_GE(kind, 200);
  EXPECT_LE(kind, 209);
}

TEST_F(SourceReaderTest, TheEditorLogFillsDravixsOwnTables) {
  // The lines go in with "\r\n" added, as Open's load pass gives them. $$z fills row 0 of the
  // style table, $$X gives a row for each record, $$t fills the legend and $$T fills T.
  const std::string lines[] = {
      "$$_JAPAW100", "$$z", "style,head", "second", "$$X", "1020,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t",
      // A value past the record's 21 fields: every field may be shifted, so
      // the row is named and gives its place to the next.
      "1022,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u",
      "1021,x", "$$t", "1,2,3,4,5,6,7,8,9,10,", "$$T", "1.0,2.0"};
  // Cleared so that the single entry counted below can only come from these lines.
  borlex::CurrentOpenAccount().Clear();
  for (const auto& l : lines) DispatchSourceLine(kSourceTivra, l + "\r\n", 0);
  LogTables& t = Tables();
  EXPECT_EQ(t.StyleItemTable(0, 1), "style,head");
  EXPECT_EQ(t.StyleItemTable(1, 2), "a");
  EXPECT_EQ(t.StyleItemTable(1, 21), "t");
  // 22 - 1 + 1 is column 22, one past the record's 21 fields; it stays empty because the 1022 row
  // was dropped.
  EXPECT_EQ(t.StyleItemTable(1, 22 - 1 + 1), "");  // beyond 21 fields
  EXPECT_EQ(t.StyleItemTable(2, 1), "1021");
  ASSERT_EQ(borlex::CurrentOpenAccount().Entries().size(), 1u);
  EXPECT_EQ(borlex::CurrentOpenAccount().Entries()[0].heading, borlex::kAccountExtraFields);
  EXPECT_EQ(t.LegendTable(1, 10), "10");
  EXPECT_EQ(t.T(1, 2), "2.0");
  EXPECT_EQ(borlex::DensityConsistencyKind(), 2);  // the first item code decides
}

// The style table holds 50 rows and T holds 30; every row past those limits is lost, and these
// lines carry no line end.
TEST_F(SourceReaderTest, RowsBeyondTheLimitsAreDropped) {
  DispatchSourceLine(kSourceTivra, "$$X", 0);
  for (int r = 1; r <= 51; ++r) DispatchSourceLine(kSourceTivra, std::to_string(r), 0);
  DispatchSourceLine(kSourceTivra, "$$T", 0);
  for (int r = 1; r <= 31; ++r) DispatchSourceLine(kSourceTivra, std::to_string(r) + ".0,x", 0);
  EXPECT_EQ(Tables().StyleItemTable(50, 1), "50");
  EXPECT_EQ(Tables().StyleItemTable(51, 1), "");
  EXPECT_EQ(Tables().T(30, 1), "30.0");
  EXPECT_EQ(Tables().T(31, 1), "");
}

// With flag 0, the line's own code and the fields in columns 6 and 8 stay as given. With flag 1,
// the master's match for the names replaces them: 粘土 gives 600.2, 1500 and C.
TEST_F(SourceReaderTest, ThePatternUpdateFlagLetsTheNamesDecide) {
  WriteData("DdxfA.mst", Shipped("DdxfA.mst"));
  LoadDxfPatternMap(std::string(kData) + "DdxfA.mst", 0);
  const std::string geology = "粘土,砂,,9.9,7,,自前,,,";
  DispatchSourceLine(kSourceTivra, "$$A", 0);
  DispatchSourceLine(kSourceTivra, "1.00," + geology, 0);
  DispatchSourceLine(kSourceTivra, "2.00," + geology, 1);
  LogTables& t = Tables();
  EXPECT_EQ(t.A(1, 5), "9.9");  // the file's own code and name kept
  EXPECT_EQ(t.A(1, 6), "7");
  EXPECT_EQ(t.A(1, 8), "自前");
  EXPECT_EQ(t.A(2, 5), "600.2");
  EXPECT_EQ(t.A(2, 6), "1500");
  EXPECT_EQ(t.A(2, 8), "C");
}

TEST_F(SourceReaderTest, KindsWithoutAReaderAreIgnored) {
  // Kinds 2, 20 and 509 are kinds that detection gives, yet they have no reader in this
  // dispatcher, so table A stays empty.
  for (int kind : {0, 2, 20, 25, 26, 509, 600, 999}) DispatchSourceLine(kind, "1.0,x", 0);
  EXPECT_EQ(Tables().A(1, 1), "");
}

// Entries are numbered from 1 across the sections, and each section keeps the first and last
// numbers of its entries.
TEST_F(SourceReaderTest, TheMasterSectionsBecomeRanges) {
  WriteData("m.mst", Lines({"ignored,x,500.0", "[一", "{見出し", "長い名前,L,10010.1", "砂,S,1100.0", "小,s,50.0",
                            "砂岩,Ss,2100.0", "ab", "[二", "礫混じり,礫混じり,1.0", "[三", "砂質,砂質,10.0", "[四",
                            "四,4,100.0", "[五", "五,5,200.0"}));
  LoadDxfPatternMap(std::string(kData) + "m.mst", 0);
  const borlex::GeologyNameTables& g = borlex::GeologyNames();
  EXPECT_EQ(g.ranges[1].first, 1);
  EXPECT_EQ(g.ranges[1].last, 1);
  EXPECT_EQ(g.codes[1], 10010);
  EXPECT_EQ(g.flags[1], 1);
  EXPECT_EQ(g.ranges[2].first, 2);
  EXPECT_EQ(g.names[2], "礫混じり");
  EXPECT_EQ(g.ranges[3].first, 3);
  EXPECT_EQ(g.ranges[4].first, 4);
  EXPECT_EQ(g.ranges[4].last, 5);
  EXPECT_EQ(g.codes[4], 1100);
  EXPECT_EQ(g.names[5], "砂岩");
  EXPECT_EQ(g.names[6], "");  // 50.0 and the "{" heading are left out, section 4 is not used
  int flag = -1;
  std::string text, rest;
  // MatchGeologyName finds 砂岩 inside 灰色砂岩 in range 4. It returns that entry's code, 2100, puts its
  // text Ss in text and puts the unmatched lead 灰色 in rest.
  EXPECT_EQ(borlex::MatchGeologyName(flag, text, rest, "灰色砂岩", 4), 2100);
  EXPECT_EQ(text, "Ss");
  EXPECT_EQ(rest, "灰色");
  EXPECT_EQ(Tables().C(1, 1), "");  // the scratch rows are emptied
  EXPECT_TRUE(fe.Messages().empty());
}

// Loading a missing master after a good one posts one message with the path and leaves no entry,
// so any match returns 0.
TEST_F(SourceReaderTest, AMissingMasterSaysSoAndLeavesEveryRangeEmpty) {
  WriteData("m.mst", Lines({"[一", "砂,S,1100.0"}));
  LoadDxfPatternMap(std::string(kData) + "m.mst", 0);
  LoadDxfPatternMap(std::string(kData) + "none.mst", 1);
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].text, "ファイルが見つかりません.\n( C:\\PawlgGT\\Borlex2026\\none.mst )");
  int flag = 0;
  std::string text, rest;
  EXPECT_EQ(borlex::MatchGeologyName(flag, text, rest, "砂", 4), 0);
}

// The two shipped masters must give equal names, codes and flags. Every range from 1 to 4 must be
// ordered, and every line must end in CRLF and be shorter than 80 bytes.
TEST_F(SourceReaderTest, BothShippedMastersGiveTheSameTables) {
  WriteData("DdxfA.mst", Shipped("DdxfA.mst"));
  WriteData("WdtvVKQ.mst", Shipped("WdtvVKQ.mst"));
  LoadDxfPatternMap(std::string(kData) + "DdxfA.mst", 0);
  const borlex::GeologyNameTables map = borlex::GeologyNames();
  LoadDxfPatternMap(std::string(kData) + "WdtvVKQ.mst", 1);
  const borlex::GeologyNameTables& master = borlex::GeologyNames();
  EXPECT_EQ(map.names, master.names);
  EXPECT_EQ(map.codes, master.codes);
  EXPECT_EQ(map.flags, master.flags);
  for (int r = 1; r <= 4; ++r) EXPECT_LE(map.ranges[r].first, map.ranges[r].last) << r;
  for (const std::string& file : {Shipped("DdxfA.mst"), Shipped("WdtvVKQ.mst")}) {
    std::size_t start = 0;
    while (start < file.size()) {
      const std::size_t end = file.find("\r\n", start);
      ASSERT_NE(end, std::string::npos);
      EXPECT_LT(end - start, 80u);
      start = end + 2;
    }
  }
}

// Three intervals make a total, or a total over a length where one is cut short. 10 and 12/5 give
// 22/15: 10+12 blows over 10+5 cm. 600 and 600 give 999/20, and a single-digit total is padded to
// " 9".
TEST_F(SourceReaderTest, NValueTexts) {
  const struct {
    std::string a, b, c, text;
  } cases[] = {
      {"10", "12", "15", "37"},     {"10", "12/5", "", "22/15"}, {"", "", "", ""},      {"x", "y", "z", ""},
      {"600", "600", "", "999/20"}, {"3", "3", "3/10", " 9"},    {"50/0", "", "", "50/0"},
      {"10", "10", "5/7.5", "25/27.5"},  // every digit of a penetration
      {"３", "３", "３", " 9"},           // full-width forms read as their value
      // An interval that is no count gives no total, never its first digits
      // nor a sum of the others.
      {"50/", "", "", ""},          {"5/x", "", "", ""},         {"-20", "", "", ""},
      {"12x", "4", "4", ""},        {"4", "4", "5回", ""},       {"自沈", "", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatNValueText(c.a, c.b, c.c), c.text) << c.a << " " << c.b << " " << c.c;
}
