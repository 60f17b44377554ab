// The reader of older exchange files on small hand-written fragments.
#include <utility>

#include "borlex/import/old_bed_reader.h"
#include "common/open_account.h"
#include "import_support.h"

using namespace borlex;
using namespace import_test;

namespace {

using Lines = std::vector<std::string>;
using Fields = std::vector<std::pair<std::string, std::string>>;

// The root line that Read feeds first; its DTD_version attribute stays 4.00 in every test, so the
// format under test comes from the code argument passed with each line (202, 203, 204 and so on).
const char kRoot[] = "<ボーリング情報 DTD_version=\"4.00\">";
// The root end tag; feeding it ends the file, and the rock class test shows that checks held back
// until the end, such as a missing judgement table, are reported only then.
const char kRootEnd[] = "</ボーリング情報>";

// One element on its line; an empty value is written as an empty element.
std::string Element(const std::string& name, const std::string& value) {
  // An empty value becomes a self-closing element, not an open and close pair; the empty-element
  // tests rely on this form, e.g. Element("観察記事_上端深度", "") gives "<観察記事_上端深度/>".
  return value.empty() ? "<" + name + "/>" : "<" + name + ">" + value + "</" + name + ">";
}

// A record laid out one element per line.
Lines Record(const std::string& name, const Fields& fields) {
  // The start tag stands alone on the first line, each field on a line of its own, and the end tag
  // last, so Record("色調", {{"色調_下端深度", "1.0"}}) yields three lines.
  Lines lines = {"<" + name + ">"};
  for (const auto& [element, value] : fields) lines.push_back(Element(element, value));
  lines.push_back("</" + name + ">");
  return lines;
}

// Concatenates line lists in the order given, so one file can be assembled from several records
// and loose lines.
Lines Join(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A geology layer under the 土質岩種区分 names: its depth lands in column 1 of table A and its name in
// column 2, and colours and other values later merge into this row by depth.
Lines GeologyRecord(const std::string& depth, const std::string& name = "砂") {
  return Record("土質岩種区分", {{"土質岩種区分_下端深度", depth}, {"土質岩種区分_土質岩種区分1", name}});
}

// A colour record; when a geology row of the same depth exists, its colour is written into column
// 4 of that row instead of a row of its own.
Lines ColourRecord(const std::string& depth, const std::string& colour) {
  return Record("色調", {{"色調_下端深度", depth}, {"色調_色調名", colour}});
}

// A standard penetration test with fixed totals, so only its depth varies; the row limit test
// numbers its records by that depth.
Lines SptRecord(const std::string& depth) {
  return Record("標準貫入試験", {{"標準貫入試験_開始深度", depth}, {"標準貫入試験_合計打撃回数", "5"},
                                 {"標準貫入試験_合計貫入量", "30"}});
}

// The fixture through which every test of this file reaches the reader's shared state and the
// shared exchange tables.
class OldBedReaderTest : public ImportTest {
 protected:
  // The reader state lives in one shared object returned by reference, so it is reset before every
  // test; otherwise the state, cursor and counters left by one test would steer the next.
  void SetUp() override {
    ImportTest::SetUp();
    OldBedReader() = OldBedReaderState();
  }
  // The lines of one file: the root line first.
  void Read(const Lines& lines, int code = 204) {
    // The root line goes first on every call of Read; the state test below shows it sets the state
    // to 1000 and clears the counters, so each Read starts as a fresh file.
    ImportOldBedLine(kRoot, code);
    // Every line is passed with the same code, since the reader is told the version on each call
    // rather than keeping it from the root line.
    for (const std::string& l : lines) ImportOldBedLine(l, code);
  }
  // Reads one cell by row and column; in these tests the first record of a section lands in row 1.
  std::string At(const TextTable& t, int row, int col) { return t(row, col); }
  // The tables filled by the reader; tests that loop over cases assign a fresh ExchangeTables so
  // rows from an earlier case are not read as results.
  ExchangeTables& T() { return BoringTables(); }
  OldBedReaderState& R() { return OldBedReader(); }
};

// ---- State ---------------------------------------------------------------------

TEST_F(OldBedReaderTest, TheRootLineResetsTheStateButNeitherBuffer) {
  // Every counter is first set away from its default so each expectation below shows a reset
  // rather than a value that was never changed.
  OldBedReaderState& r = R();
  r = {.state = 1055, .cursor = 7, .rowCounter = 30, .rowLimit = 5, .bufferWidth = 4, .storedFields = 3,
       .judgementKind = 6, .dataKind = 6, .loadingTestRows = 12, .missingTables = 900};
  r.buffer[2] = "kept";
  r.codes[1] = {"3", "CM"};
  // Only the root line is fed; it must reset the state and counters but leave the value buffer and
  // the judgement codes alone.
  ImportOldBedLine(kRoot, 204);
  EXPECT_EQ(r.state, 1000);
  EXPECT_EQ(r.cursor, 0);
  EXPECT_EQ(r.rowCounter, 0);
  EXPECT_EQ(r.loadingTestRows, 0);
  EXPECT_EQ(r.judgementKind, -1);
  EXPECT_EQ(r.dataKind, -1);
  // The buffer width is set to 120 at the root, not kept at the 4 assigned above.
  EXPECT_EQ(r.bufferWidth, 120);
  EXPECT_EQ(r.missingTables, 0);
  // The buffer slot and the stored code survive the root line, as the expectations on "kept" and
  // "CM" check.
  EXPECT_EQ(r.buffer[2], "kept");
  EXPECT_EQ(r.codes[1].symbol, "CM");
}

// After the end tag the reader waits for a start tag: the loose 色調_下端深度 of 1.0 is skipped, and
// <色調> reopens reading in state 1005.
TEST_F(OldBedReaderTest, AfterTheEndOnlyAStartTagIsRead) {
  Read(Join({{kRootEnd}, {Element("色調_下端深度", "1.0")}, ColourRecord("2.0", "赤")}));
  EXPECT_EQ(R().state, 1005);
  // With no geology row to merge into, the colour's depth 2.0 takes row 1 itself and row 2 stays
  // empty.
  EXPECT_EQ(At(T().A, 1, 1), "2.0");  // the loose element before the start tag was not taken
  EXPECT_EQ(At(T().A, 2, 1), "");
}

// Each case gives the state, row limit and buffer width a start tag selects under a format code;
// one tag can select a different state by code, e.g. <標準貫入試験> gives 1009 under 203 but 1008 under
// 204 and 205.
TEST_F(OldBedReaderTest, StartTagsSelectTheirSectionByFormat) {
  struct Case {
    std::string line;
    int code;
    int state, rowLimit, bufferWidth;
  } cases[] = {
      {"<工学的地質区分名現場土質名>", 204, 1001, 200, 12},
      {"<標準貫入試験>", 205, 1008, 300, 12},
      {"<標準貫入試験>", 204, 1008, 300, 12},
      {"<標準貫入試験>", 203, 1009, 300, 12},
      {"<標準貫入試験詳細データ>", 204, 0, 1, 1},
      {"<孔内水位>", 203, 1024, 100, 10},
      {"<孔内水位>", 202, 1024, 100, 10},  // 2.10 still names 掘削状況 and the kind code
      {"<孔内水位>", 200, 1024, 100, 10},
      {"<孔内水位>", 204, 1023, 100, 10},
      {"<孔内水位>", 209, 1023, 100, 10},
      {"<孔内載荷試験>", 204, 1015, 100, 10},
      {"<岩級区分判定表>", 202, 1050, 300, 10},
      {"<コア形状区分>", 202, 1042, 300, 10},
      {"<X>", 204, 99, 1, 10},
      {"<色調><観察記事>", 204, 1006, 200, 10},  // the last match wins
  };
  // The state is reset per case so the section chosen by an earlier case cannot carry into the
  // next.
  for (const Case& c : cases) {
    SCOPED_TRACE(Show(c.line) + " code " + std::to_string(c.code));
    R() = OldBedReaderState();
    ImportOldBedLine(kRoot, c.code);
    // A single start line is fed after the root; with "<色調><観察記事>" both tags stand on one line and
    // the values of the later one, state 1006, are expected.
    ImportOldBedLine(c.line, c.code);
    EXPECT_EQ(R().state, c.state);
    EXPECT_EQ(R().rowLimit, c.rowLimit);
    EXPECT_EQ(R().bufferWidth, c.bufferWidth);
  }
}

// Geology rows 1.0 and 2.0, then a notes section, then geology again: the returning section writes
// from row 1, so 3.0 and 礫 replace row 1 while row 2 keeps 2.0 from the first pass.
TEST_F(OldBedReaderTest, ASectionComingBackStartsAgainAtRowOne) {
  Read(Join({GeologyRecord("1.0"), GeologyRecord("2.0"), Record("観察記事", {}), GeologyRecord("3.0", "礫")}));
  EXPECT_EQ(At(T().A, 1, 1), "3.0");
  EXPECT_EQ(At(T().A, 1, 2), "礫");
  EXPECT_EQ(At(T().A, 2, 1), "2.0");
}

// ---- Element scanning ------------------------------------------------------------

TEST_F(OldBedReaderTest, EveryElementOfALineIsReadWhateverItsPlace) {
  // Elements are read one by one, not by lines: however many stand before the
  // depth element on its line, it is read.
  struct Case {
    // The start tag of the section, the depth element the reader must find, and how many unknown
    // elements stand before it on the same line.
    const char* start;
    const char* depthElement;
    int fillers;
  } cases[] = {
      {"<色調>", "色調_下端深度", 9}, {"<標準貫入試験>", "標準貫入試験_開始深度", 249},
      {"<観察記事>", "観察記事_上端深度", 1}, {"<孔内水位>", "孔内水位_孔内水位", 3},
  };
  // Up to 249 filler elements precede the depth; since buffer[1] holds 7.5 in each case, the
  // reader keeps scanning element by element to the end of the line.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.depthElement) + " after " + std::to_string(c.fillers));
    R() = OldBedReaderState();
    std::string line = c.start;
    for (int i = 0; i < c.fillers; ++i) line += "<zz>0</zz>";
    line += Element(c.depthElement, "7.5");
    // Read with code 203, the format whose names these depth elements use.
    Read({line}, 203);
    EXPECT_EQ(R().buffer[1], "7.5");
  }
}

// The depth and colour name stand on one line; both are taken, and the colour merges into geology
// row 1 of depth 1.0 at column 4.
TEST_F(OldBedReaderTest, TwoColourElementsOnALineFillBothFields) {
  Read(Join({GeologyRecord("1.0"),
             {"<色調>", Element("色調_下端深度", "1.0") + Element("色調_色調名", "赤"), "</色調>"}}));
  EXPECT_EQ(At(T().A, 1, 4), "赤");
}

// Two depths on one line and the remark on the next: table K takes the upper depth in column 1,
// the lower in column 2 and the remark in column 4.
TEST_F(OldBedReaderTest, ANoteLineReadsAllItsElements) {
  Read({"<観察記事>", Element("観察記事_上端深度", "1.0") + Element("観察記事_下端深度", "2.0"),
        Element("観察記事_記事", "メモ"), "</観察記事>"});
  EXPECT_EQ(At(T().K, 1, 1), "1.0");
  EXPECT_EQ(At(T().K, 1, 2), "2.0");
  EXPECT_EQ(At(T().K, 1, 4), "メモ");
}

// A detail of a test the file does not hold has no place: left out, named;
// one of test "01" is test 1's.
TEST_F(OldBedReaderTest, ALugeonDetailOfNoTestInTheFileIsNamed) {
  // The account is cleared so CountUnder and Entries()[0] see only what this read names.
  CurrentOpenAccount().Clear();
  // Detail "2" names a test the file does not hold and is named as having no place; detail "01" is
  // read as the number 1, so it joins test 0001.
  Read(Join({Record("ルジオン試験", {{"ルジオン試験_試験番号", "0001"}, {"ルジオン試験_上端深度", "3.0"},
                                     {"ルジオン試験_下端深度", "8.0"}}),
             Record("ルジオン試験詳細データ", {{"ルジオン試験詳細データ_試験番号", "2"},
                                               {"ルジオン試験詳細データ_有効圧力", "0.2"},
                                               {"ルジオン試験詳細データ_注入量", "3.3"}}),
             Record("ルジオン試験詳細データ", {{"ルジオン試験詳細データ_試験番号", "01"},
                                               {"ルジオン試験詳細データ_有効圧力", "0.4"},
                                               {"ルジオン試験詳細データ_注入量", "5.5"}})}),
       204);
  // Only the second detail is kept: each pressure and injection value is followed by a comma,
  // giving "0.4,5.5,".
  EXPECT_EQ(At(T().P, 1, 10), "0.4,5.5,");
  ASSERT_EQ(CurrentOpenAccount().CountUnder(kAccountNoPlace), 1);
  // The account names the record by its section, not by the value of its test number.
  EXPECT_EQ(CurrentOpenAccount().Entries()[0].item, "ルジオン試験詳細データ");
}

// The first note has no upper depth, so it is left out and counted once under the missing-value
// heading; the second note then takes row 1.
TEST_F(OldBedReaderTest, AnEmptyElementMatchesItsFieldButIsNeitherStoredNorCounted) {
  CurrentOpenAccount().Clear();
  Read(Join({Record("観察記事", {{"観察記事_上端深度", ""}, {"観察記事_下端深度", "2.0"}, {"観察記事_記事", "a"}}),
             Record("観察記事", {{"観察記事_上端深度", "2.0"}, {"観察記事_下端深度", "3.0"}, {"観察記事_記事", "b"}}),
             Record("削孔速度", {{"削孔速度_下端深度", "3.0"}, {"削孔速度_削孔速度", ""}}),
             Record("削孔速度", {{"削孔速度_下端深度", "4.0"}, {"削孔速度_削孔速度", "60"}})}));
  // A note without its upper depth has no key: it is left out and named
  // whole (in the table it would end the notes written after it); the next
  // one takes the first row.
  EXPECT_EQ(At(T().K, 1, 1), "2.0");
  EXPECT_EQ(At(T().K, 1, 2), "3.0");
  EXPECT_EQ(At(T().K, 1, 4), "b");
  EXPECT_EQ(CurrentOpenAccount().CountUnder(kAccountValueMissing), 1);
  // a drilling rate holding only its depth keeps its row, its rate empty
  EXPECT_EQ(At(T().J, 1, 1), "3.0");
  EXPECT_EQ(At(T().J, 1, 3), "");
  // Column 10 holds 2 for the empty-rate row as for the row with rate 60, so this flag follows the
  // record rather than the presence of its value.
  EXPECT_EQ(At(T().J, 1, 10), "2");
  EXPECT_EQ(At(T().J, 2, 1), "4.0");
  EXPECT_EQ(At(T().J, 2, 3), "60");
  EXPECT_EQ(At(T().J, 2, 10), "2");
}

// Entities are decoded and the two characters backslash and n become CR LF, so "砂&amp;礫
// &lt;5cm\n表層" becomes "砂&礫 <5cm", a line break, then "表層".
TEST_F(OldBedReaderTest, ValuesAreUnescaped) {
  Read(Record("観察記事", {{"観察記事_上端深度", "0.0"}, {"観察記事_下端深度", "1.0"},
                          {"観察記事_記事", "砂&amp;礫 &lt;5cm\\n表層"}}));
  EXPECT_EQ(At(T().K, 1, 4), "砂&礫 <5cm\r\n表層");
}

// Each case pairs a record maker, the row limit of its section and the table it fills; the lambda
// wraps GeologyRecord because its default second parameter gives it a two-parameter type that does
// not fit the one-parameter pointer.
TEST_F(OldBedReaderTest, RecordsBeyondTheRowLimitAreDroppedButCounted) {
  struct Case {
    Lines (*record)(const std::string&);
    int limit;
    const TextTable& (*table)();
  } cases[] = {
      {[](const std::string& d) { return GeologyRecord(d); }, 200, []() -> const TextTable& { return BoringTables().A; }},
      {SptRecord, 300, []() -> const TextTable& { return BoringTables().C; }},
  };
  // Tables and state are reset per case so the geology rows of the first case cannot fill the
  // second.
  for (const Case& c : cases) {
    BoringTables() = ExchangeTables();
    R() = OldBedReaderState();
    Lines lines;
    // limit + 1 records with depths 1 up to limit + 1, e.g. 201 geology layers for the limit of
    // 200.
    for (int i = 1; i <= c.limit + 1; ++i) {
      const Lines rec = c.record(std::to_string(i));
      lines.insert(lines.end(), rec.begin(), rec.end());
    }
    Read(lines, 203);
    // The row at the limit holds the depth equal to the limit, and the row after it is empty: the
    // extra record is dropped.
    EXPECT_EQ(c.table()(c.limit, 1), std::to_string(c.limit));
    EXPECT_EQ(c.table()(c.limit + 1, 1), "");
    // The dropped record is still counted, so rowCounter reaches limit + 1.
    EXPECT_EQ(R().rowCounter, c.limit + 1);
  }
}

TEST_F(OldBedReaderTest, ARecordWithoutANumericDepthIsNotStoredNorCounted) {
  Read(Join({GeologyRecord(""), GeologyRecord("深い"), GeologyRecord("2.0", "礫")}));
  EXPECT_EQ(At(T().A, 1, 1), "2.0");
  EXPECT_EQ(At(T().A, 1, 2), "礫");
  EXPECT_EQ(R().rowCounter, 1);
}

// ---- Merging by depth --------------------------------------------------------------

TEST_F(OldBedReaderTest, ColoursMergeIntoTheLayerOfTheSameDepthWithin0001) {
  // A colour depth and the geology row it is expected in; the layer sits at 1.2.
  struct Case {
    const char* colourDepth;
    int row;
  } cases[] = {{"1.2", 1}, {"1.2004", 1}, {"1.1995", 1}, {"1.202", 2}, {"1.198", 2}};
  // Merging tolerates small differences: 1.2004 and 1.1995 (0.0004 and 0.0005 away) join row 1,
  // while 1.202 and 1.198 (0.002 away) take row 2.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colourDepth);
    BoringTables() = ExchangeTables();
    R() = OldBedReaderState();
    Read(Join({GeologyRecord("1.2"), ColourRecord(c.colourDepth, "赤")}));
    EXPECT_EQ(At(T().A, c.row, 4), "赤");
    EXPECT_EQ(At(T().A, c.row, 1), c.row == 1 ? "1.2" : c.colourDepth);
    // Column 7 holds bit flags: a merged row has 503, the layer's 471 with 32 added, while a
    // colour alone has only 32.
    EXPECT_EQ(At(T().A, c.row, 7), c.row == 1 ? "503" : "32");  // 471 or nothing, with bit 32
  }
}

// 200 geology layers fill the row limit of table A, then two colours follow.
TEST_F(OldBedReaderTest, AMergeFindsNoRowPastTheRowLimit) {
  Lines lines;
  for (int i = 1; i <= 200; ++i) {
    const Lines rec = GeologyRecord(std::to_string(i));
    lines.insert(lines.end(), rec.begin(), rec.end());
  }
  const Lines colours[] = {ColourRecord("150", "赤"), ColourRecord("250", "青")};
  for (const Lines& c : colours) lines.insert(lines.end(), c.begin(), c.end());
  // The colour at 150 finds its layer at row 150; the one at 250 has no layer within the limit and
  // is expected in no row from 1 to 201.
  Read(lines, 203);
  EXPECT_EQ(At(T().A, 150, 4), "赤");
  for (int row = 1; row <= 201; ++row) ASSERT_NE(At(T().A, row, 4), "青") << row;
}

// A drilling process, a rate and a water condition merge into one row of table J: the rate's
// 3.0004 is within the tolerance of 3.00.
TEST_F(OldBedReaderTest, DrillingValuesMergeIntoTheRowOfTheirDepth) {
  Read(Join({Record("削孔工程", {{"削孔工程_測定年月日", "2001-05-01"}, {"削孔工程_削孔深度", "3.00"}}),
             Record("削孔速度", {{"削孔速度_下端深度", "3.0004"}, {"削孔速度_削孔速度", "60"}}),
             Record("送水条件", {{"送水条件_下端深度", "3.00"}, {"送水条件_送水圧", "1.5"},
                                 {"送水条件_送水種類コード", "2"}})}));
  EXPECT_EQ(At(T().J, 1, 1), "3.00");
  // The date 2001-05-01 is written as month and day, "05/01".
  EXPECT_EQ(At(T().J, 1, 2), "05/01");
  EXPECT_EQ(At(T().J, 1, 3), "60");
  EXPECT_EQ(At(T().J, 1, 6), "1.5");
  // Water kind code 2 is written with a "w" before it.
  EXPECT_EQ(At(T().J, 1, 9), "w2");
  // The flags add up as 1 for the date, 2 for the rate, 16 for the pressure and 128 for the kind:
  // 1 + 2 + 16 + 128 = 147.
  EXPECT_EQ(At(T().J, 1, 10), "147");  // 1 date, 2 rate, 16 pressure, 128 kind
  EXPECT_EQ(At(T().J, 2, 1), "");
}

// A record of a depth given twice (a zero-thickness interval repeated) takes
// a row of its own: the next row of the depth, or a new one right after
// them, the rows below moved down; the second is never merged over the first.
TEST_F(OldBedReaderTest, ARepeatedDepthOfAMergedSectionKeepsEachRecord) {
  // Two processes at 3.00 and 5.00, then rates at 3.00, 3.00 and 5.00: the second 3.00 rate takes
  // a new row after the first, without a date, and the 5.00 row moves down to row 3.
  Read(Join({Record("削孔工程", {{"削孔工程_測定年月日", "2001-05-01"}, {"削孔工程_削孔深度", "3.00"}}),
             Record("削孔工程", {{"削孔工程_測定年月日", "2001-05-02"}, {"削孔工程_削孔深度", "5.00"}}),
             Record("削孔速度", {{"削孔速度_下端深度", "3.00"}, {"削孔速度_削孔速度", "60"}}),
             Record("削孔速度", {{"削孔速度_下端深度", "3.00"}, {"削孔速度_削孔速度", "60"}}),
             Record("削孔速度", {{"削孔速度_下端深度", "5.00"}, {"削孔速度_削孔速度", "40"}}),
             Record("最大コア長", {{"最大コア長_下端深度", "1.00"}, {"最大コア長_コア長", "10"}}),
             Record("最大コア長", {{"最大コア長_下端深度", "1.00"}, {"最大コア長_コア長", "12"}}),
             Record("RQD", {{"RQD_下端深度", "1.00"}, {"RQD_RQD", "0"}}),
             Record("RQD", {{"RQD_下端深度", "1.00"}, {"RQD_RQD", "5"}})}));
  // The expected depth, date and rate of rows 1 to 3; row 4 must stay empty, so no record was
  // added twice.
  const char* expected[][3] = {{"3.00", "05/01", "60"}, {"3.00", "", "60"}, {"5.00", "05/02", "40"}};
  for (int r = 1; r <= 3; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(At(T().J, r, 1), expected[r - 1][0]);
    EXPECT_EQ(At(T().J, r, 2), expected[r - 1][1]);
    EXPECT_EQ(At(T().J, r, 3), expected[r - 1][2]);
  }
  EXPECT_EQ(At(T().J, 4, 1), "");
  // Each RQD takes the row of its own core length record.
  EXPECT_EQ(At(T().o, 1, 2), "10");
  EXPECT_EQ(At(T().o, 1, 3), "0");
  EXPECT_EQ(At(T().o, 2, 2), "12");
  EXPECT_EQ(At(T().o, 2, 3), "5");
}

// ---- Classifications ----------------------------------------------------------------

Lines RockClassTable() {
  // A rock class judgement table with one judgement group nested inside it, each element on its
  // own line.
  return {"<岩級区分判定表>", "<岩級区分判定表_項目名>硬さ</岩級区分判定表_項目名>", "<岩級区分判定表_判定>",
          Element("岩級区分判定表_コード", "3"), Element("岩級区分判定表_記号", "CM"),
          Element("岩級区分判定表_説明", "やや硬い"), "</岩級区分判定表_判定>", "</岩級区分判定表>"};
}

// A rock class record under code 202, the names the classification tests use.
Lines RockClass(const std::string& depth, const std::string& code) {
  return Record("岩級区分", {{"岩級区分_下端深度", depth}, {"岩級区分_岩級区分", code}});
}

TEST_F(OldBedReaderTest, ClassificationCodesStayAndTheirJudgementTableIsCarried) {
  // The table comes before the data and the end tag closes the file, so the end check for a
  // missing table runs too.
  Read(Join({RockClassTable(), RockClass("1.0", "3"), RockClass("2.0", "4"), {kRootEnd}}), 202);
  // The judgement kind and data kind both read 6 after the rock class table and its data.
  EXPECT_EQ(R().judgementKind, 6);
  EXPECT_EQ(R().dataKind, 6);
  EXPECT_EQ(At(T().S, 1, 1), "1.0");
  EXPECT_EQ(At(T().S, 1, 8), "3");  // the code, which the carried table explains
  // Column 9 flags the rock class as 2^8 with the kind bits 3 added: 256 + 3 = 259.
  EXPECT_EQ(At(T().S, 1, 9), "259");  // 2^8 | 3
  EXPECT_EQ(At(T().S, 2, 8), "4");
  // The judgement table is carried in slot 46 as its own lines, each followed by CR LF, in the
  // order the file gives them.
  EXPECT_EQ(T().carriedSections[46],
            "<岩級区分判定表>\r\n<岩級区分判定表_項目名>硬さ</岩級区分判定表_項目名>\r\n<岩級区分判定表_判定>\r\n"
            "<岩級区分判定表_コード>3</岩級区分判定表_コード>\r\n<岩級区分判定表_記号>CM</岩級区分判定表_記号>\r\n"
            "<岩級区分判定表_説明>やや硬い</岩級区分判定表_説明>\r\n</岩級区分判定表_判定>\r\n</岩級区分判定表>\r\n");
  // With the table present, no message is given.
  EXPECT_TRUE(fe.Messages().empty());
}

// An older table name, 風化区分判定表, is carried under the current name 風化の程度区分判定表 in slot 18; its data
// code 911 lands in column 6 of table S.
TEST_F(OldBedReaderTest, JudgementTablesOfOlderNamesAreCarriedUnderTheCurrentOnes) {
  Read(Join({{"<風化区分判定表>"}, {Element("風化区分判定表_コード", "911"), Element("風化区分判定表_記号", "w1")},
             {Element("風化区分判定表_区分", ""), Element("風化区分判定表_説明", "新鮮, 硬い & 密")},
             {"</風化区分判定表>"}, Record("風化区分", {{"風化区分_下端深度", "5.0"}, {"風化区分_風化区分", "911"}})}),
       203);
  EXPECT_EQ(At(T().S, 1, 6), "911");
  // One element per line, escaped; a "," of a value stays as written (the
  // work file is XML, which holds it).
  EXPECT_EQ(T().carriedSections[18],
            "<風化の程度区分判定表>\r\n<風化の程度区分判定表_コード>911</風化の程度区分判定表_コード>\r\n"
            "<風化の程度区分判定表_記号>w1</風化の程度区分判定表_記号>\r\n"
            "<風化の程度区分判定表_区分></風化の程度区分判定表_区分>\r\n"
            "<風化の程度区分判定表_説明>新鮮, 硬い &amp; 密</風化の程度区分判定表_説明>\r\n</風化の程度区分判定表>\r\n");
}

// The copy writes its lines as the open of a current file does: blanks
// before an end tag on the value's own line stay.
TEST_F(OldBedReaderTest, ACarriedValueKeepsTheBlanksOfItsLine) {
  // Two blanks after w1 stand inside the element on the value's line and are kept in the carried
  // copy.
  Read(Join({{"<風化区分判定表>"}, {Element("風化区分判定表_コード", "911"), Element("風化区分判定表_記号", "w1  ")},
             {"</風化区分判定表>"}}),
       203);
  EXPECT_EQ(T().carriedSections[18],
            "<風化の程度区分判定表>\r\n<風化の程度区分判定表_コード>911</風化の程度区分判定表_コード>\r\n"
            "<風化の程度区分判定表_記号>w1  </風化の程度区分判定表_記号>\r\n</風化の程度区分判定表>\r\n");
}

// A hardness class at 5.0 and a core shape class at 5.0005 share row 1: the hardness code in
// column 3 and the shape code in column 4.
TEST_F(OldBedReaderTest, KindsOfOneDepthShareAClassificationRow) {
  Read(Join({{"<硬軟区分判定表>"}, {Element("硬軟区分判定表_コード", "11"), Element("硬軟区分判定表_記号", "A")},
             {"</硬軟区分判定表>"}, Record("硬軟区分", {{"硬軟区分_下端深度", "5.0"}, {"硬軟区分_硬軟区分", "11"}}),
             Record("コア形状区分", {{"コア形状区分_下端深度", "5.0005"}, {"コア形状区分_コア形状区分", "13"}})}),
       202);
  EXPECT_EQ(At(T().S, 1, 3), "11");
  EXPECT_EQ(At(T().S, 1, 4), "13");
  // The flags add up as 8 and 3 for hardness, then 16 for core shape: 8 + 3 + 16 = 27.
  EXPECT_EQ(At(T().S, 1, 9), "27");     // 2^3 | 3, then | 2^4
  EXPECT_EQ(At(T().S, 2, 1), "");
}

// Rock class data without their table give a message at the end only; with the table, or for a
// hardness class without its table, no message is given.
TEST_F(OldBedReaderTest, RockClassDataWithoutTheirTableAreReportedAtTheEnd) {
  struct Case {
    Lines lines;
    bool message;
  } cases[] = {
      {Join({RockClass("1.0", "3")}), true},
      {Join({RockClassTable(), RockClass("1.0", "3")}), false},
      {Record("硬軟区分", {{"硬軟区分_下端深度", "1.0"}, {"硬軟区分_硬軟区分", "3"}}), false},
  };
  for (const Case& c : cases) {
    R() = OldBedReaderState();
    CurrentOpenAccount().Clear();
    Read(c.lines, 202);
    // Nothing is named while the lines are read; the check is held until the end tag.
    EXPECT_TRUE(CurrentOpenAccount().Empty());  // nothing before the end
    ImportOldBedLine(kRootEnd, 202);
    // Told by the open's account, in the message after the open.
    EXPECT_EQ(CurrentOpenAccount().Message(), c.message ? "判定表データがありません\n" : "");
    EXPECT_TRUE(fe.Messages().empty());
  }
}

// A colour section between two rock class records does not stop the rock class data: the one at
// 2.0 still takes row 2.
TEST_F(OldBedReaderTest, ClassificationDataResumedAfterAnotherSectionAreStillRead) {
  Read(Join({RockClassTable(), RockClass("1.0", "3"), ColourRecord("1.0", "赤"), RockClass("2.0", "3")}), 202);
  EXPECT_EQ(At(T().S, 2, 1), "2.0");
  EXPECT_EQ(At(T().S, 2, 8), "3");
}

// The crush degree keeps its own table: its data fill table v, and the table's lines are carried
// in slot 22.
TEST_F(OldBedReaderTest, CrushDegreesKeepTheirOwnJudgementTable) {
  Read(Join({{"<破砕度判定表>", "<破砕度判定表_判定>", Element("破砕度判定表_コード", "2"),
              Element("破砕度判定表_記号", "Cr2"), "</破砕度判定表_判定>", "</破砕度判定表>"},
             Record("破砕度", {{"破砕度_上端深度", "1.0"}, {"破砕度_下端深度", "2.0"}, {"破砕度_破砕度", "2"}})}));
  EXPECT_EQ(At(T().v, 1, 1), "1.0");
  EXPECT_EQ(At(T().v, 1, 3), "2");
  EXPECT_NE(T().carriedSections[22].find("<破砕度判定表_記号>Cr2</破砕度判定表_記号>"), std::string::npos);
}

// ---- Title ----------------------------------------------------------------------------

TEST_F(OldBedReaderTest, TitleValuesAreKeptByTheirCurrentField) {
  // Codes, counts and machine data have no cell; an older name reaches its
  // current field; the local coordinates take one block each.
  Read({"<標題情報>", Element("調査目的", "01"), Element("ボーリング総数", "12"), Element("ボーリング連番", "0009"),
        Element("柱状図様式", "2"), Element("試錐機_能力", "50"), Element("総掘進長", "8.20"),
        Element("測地系", ""), Element("座標定義", "X"), Element("座標", "1.5"), Element("座標定義", "Y")},
       203);
  // Title values go to titleFields by their current field: the older 総掘進長 reaches field 47, and
  // the coordinate definitions and value take fields 18 to 20 one each.
  const TextTable& f = T().titleFields;
  EXPECT_EQ(f[3], "01");
  EXPECT_EQ(f[6], "12");
  EXPECT_EQ(f[7], "0009");
  EXPECT_EQ(f[48], "2");
  EXPECT_EQ(f[53], "50");
  EXPECT_EQ(f[47], "8.20");
  EXPECT_EQ(f[17], "");
  EXPECT_EQ(f[18], "X");
  EXPECT_EQ(f[19], "1.5");
  EXPECT_EQ(f[20], "Y");
}

// Each case lists title elements and the cells of Z they must fill.
TEST_F(OldBedReaderTest, TitleElementsFillTheirCells) {
  struct Case {
    Lines lines;
    std::vector<std::pair<int, std::string>> cells;
  } cases[] = {
      {{Element("調査期間_開始年月日", "2003-04-05")}, {{6, "2003"}, {7, "04"}, {8, "05"}}},
      // A date without leading zeros is its date; a text that is none leaves the cells empty.
      {{Element("調査期間_終了年月日", "2003-4-5")}, {{9, "2003"}, {10, "04"}, {11, "05"}}},
      // An era date is read by the date rule as its day.
      {{Element("調査期間_終了年月日", "H15.4.5")}, {{9, "2003"}, {10, "04"}, {11, "05"}}},
      {{Element("調査期間_終了年月日", "不明")}, {{9, ""}, {10, ""}, {11, ""}}},
      {{Element("角度", "90.0")}, {{24, "90"}}},
      {{Element("掘進角度", "0.00")}, {{24, "0"}}},
      {{Element("方位", "12.05")}, {{25, "12.05"}}},
      {{Element("ハンマー落下用具_コード", "4")}, {{21, ""}}},
      {{Element("コード1次", "5339"), Element("コード2次", "65"), Element("コード3次", "43")},
       {{27, "53396543"}, {58, "65"}, {59, "43"}}},
      {{Element("経度_度", "135") + Element("経度_分", "49") + Element("経度_秒", "58.2")},
       {{54, "135"}, {55, "49"}, {56, "58.2"}}},
      {{Element("調査名", "調査"), Element("調査名", "")}, {{1, ""}}},
      {{Element("事業工事名", "A&amp;B"), Element("調査会社_主任技師", "山田")}, {{2, "A&B"}, {16, "山田"}}},
  };
  // Tables and state are reset per case; the trace shows the first line of the case.
  for (const Case& c : cases) {
    SCOPED_TRACE(Show(c.lines[0]));
    BoringTables() = ExchangeTables();
    R() = OldBedReaderState();
    // Each case is read inside a title section.
    Read(Join({{"<標題情報>"}, c.lines}));
    // E.g. 2003-4-5 gives 2003, 04 and 05 in cells 9 to 11, and H15.4.5 gives the same date; 90.0
    // becomes 90 in cell 24; codes 5339, 65 and 43 join into 53396543 in cell 27, with 65 and 43
    // also in cells 58 and 59; the later empty 調査名 leaves cell 1 empty.
    for (const auto& [cell, value] : c.cells) EXPECT_EQ(T().Z[cell], value) << "cell " << cell;
  }
}

// Eight filler title elements precede the two under test on one line; both are still read into
// cells 1 and 5.
TEST_F(OldBedReaderTest, TheTitleReadsEveryElementOfALine) {
  std::string line;
  for (int i = 0; i < 8; ++i) line += Element("調査目的", "01");
  Read({"<標題情報>", line + Element("調査名", "九番目") + Element("ボーリング名", "十番目")});
  EXPECT_EQ(T().Z[1], "九番目");
  EXPECT_EQ(T().Z[5], "十番目");
}

// ---- Closes of the sections ----------------------------------------------------------

struct CloseCase {
  // The test name, the format code, the lines fed after the root, and the cells to check.
  const char* name;
  int code;
  Lines lines;
  // Each cell names its table by the letter of the ExchangeTables member, its row and column, and
  // the value expected.
  std::vector<Cell> cells;  // expected values of these cells ("" for empty)
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

// Runs WritesItsRecord once for each entry of kCloseCases.
class OldBedCloseTest : public OldBedReaderTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(OldBedCloseTest, WritesItsRecord) {
  const CloseCase& c = GetParam();
  Read(c.lines, c.code);
  // A snapshot of every filled cell of the tables, keyed by table, row and column.
  const CellMap actual = Snapshot(BoringTables());
  for (const Cell& cell : c.cells) {
    // A cell missing from the snapshot counts as empty, so a case can assert that a cell was left
    // unwritten.
    auto it = actual.find({cell.table, cell.row, cell.col});
    EXPECT_EQ(it == actual.end() ? "" : it->second, cell.value)
        << cell.table << "(" << cell.row << "," << cell.col << ")";
  }
}

// E.g. under 204 a penetration of 105 mm is written as 10.5 cm, "3/10.5", while under 203 it stays
// "3/105"; a water level of 2.5 is written as "-2.50" and one of 0 as "+0.00"; a Lugeon test joins
// its details as "0.2,3.3,0.4,5.5,".
const CloseCase kCloseCases[] = {
    {"SptPenetrationInMillimetresFor400", 204,
     Record("標準貫入試験", {{"標準貫入試験_開始深度", "1.15"}, {"標準貫入試験_0_100打撃回数", "3"},
                             {"標準貫入試験_0_100貫入量", "105"}, {"標準貫入試験_合計打撃回数", "3"},
                             {"標準貫入試験_合計貫入量", "105"}}),
     // 105 mm is 10.5 cm, every digit kept (written back as 105 mm); the
     // intervals the file does not give stay empty, never "/0".
     {{"C", 1, 1, "1.15"}, {"C", 1, 2, "3/10.5"}, {"C", 1, 3, "3/10.5"}, {"C", 1, 4, ""}, {"C", 1, 6, "0"}}},
    {"SptPenetrationInMillimetresFor500", 205,
     Record("標準貫入試験", {{"標準貫入試験_開始深度", "2.15"}, {"標準貫入試験_0_100打撃回数", "50"},
                             {"標準貫入試験_0_100貫入量", "105"}, {"標準貫入試験_合計打撃回数", "50"},
                             {"標準貫入試験_合計貫入量", "39"}}),
     {{"C", 1, 2, "50/3.9"}, {"C", 1, 3, "50/10.5"}}},
    {"SptPenetrationInCentimetresFor300", 203,
     Record("標準貫入試験", {{"標準貫入試験_開始深度", "1.15"}, {"標準貫入試験_0_10打撃回数", "3"},
                             {"標準貫入試験_0_10貫入量", "105"}, {"標準貫入試験_合計打撃回数", "3"},
                             {"標準貫入試験_合計貫入量", "105"}}),
     {{"C", 1, 2, "3/105"}, {"C", 1, 3, "3/105"}, {"C", 1, 4, ""}}},
    {"WaterLevelFrom400", 204,
     Record("孔内水位", {{"孔内水位_測定年月日", "2001-05-21"}, {"孔内水位_削孔状況コード", "1"},
                         {"孔内水位_孔内水位", "2.5"}, {"孔内水位_水位種別備考", "清水位"}}),
     {{"W", 1, 1, "-2.50"}, {"W", 1, 2, "05/21"}, {"W", 1, 3, "清水位"}, {"W", 1, 4, "7"}, {"W", 1, 7, "2001"},
      {"w", 1, 1, "2.5"}, {"w", 1, 3, "-2.50"}, {"w", 1, 4, "-2.50"}, {"w", 1, 5, "清水位"}, {"w", 1, 7, "2001"}}},
    {"WaterLevelOfZeroHasNoSign", 204,
     Record("孔内水位", {{"孔内水位_測定年月日", "2001-05-21"}, {"孔内水位_孔内水位", "0"}}),
     {{"W", 1, 1, "+0.00"}}},
    {"WaterLevelWithKindCodeBefore400", 202,
     Record("孔内水位", {{"孔内水位_測定年月日", "2001-05-21"}, {"孔内水位_掘削状況コード", "1"},
                         {"孔内水位_孔内水位", "5.05"}, {"孔内水位_水位種別コード", "11"}}),
     {{"W", 1, 1, "-5.05"}, {"W", 1, 3, "清水位無し"}, {"W", 1, 7, "2001"}, {"w", 1, 1, ""}}},
    // A reading without a level (no water) keeps its date and condition, and
    // no level: never 0.00, and the readings after it follow.
    {"WaterLevelWithoutALevelBefore400", 202,
     Join({Record("孔内水位", {{"孔内水位_測定年月日", "2001-05-20"}, {"孔内水位_掘削状況コード", "1"},
                               {"孔内水位_孔内水位", ""}, {"孔内水位_水位種別コード", "91"}}),
           Record("孔内水位", {{"孔内水位_測定年月日", "2001-05-21"}, {"孔内水位_掘削状況コード", "1"},
                               {"孔内水位_孔内水位", "5.05"}, {"孔内水位_水位種別コード", "13"}})}),
     {{"W", 1, 1, ""}, {"W", 1, 2, "05/20"}, {"W", 1, 7, "2001"}, {"W", 1, 9, "1"}, {"W", 2, 1, "-5.05"},
      {"W", 2, 2, "05/21"}}},
    {"WaterLevelWithoutALevelOf500", 205,
     Record("孔内水位", {{"孔内水位_測定年月日", "2024-06-01"}, {"孔内水位_削孔状況コード", "3"}, {"孔内水位_孔内水位", ""}}),
     {{"W", 1, 1, ""}, {"W", 1, 2, "06/01"}, {"W", 1, 9, "3"}, {"w", 1, 2, "06/01"}, {"w", 1, 3, ""}, {"w", 1, 4, ""}}},
    {"WaterLevelWithoutLevelOrDateIsNotStored", 204,
     Record("孔内水位", {{"孔内水位_削孔状況コード", "1"}, {"孔内水位_孔内水位", ""}}), {{"W", 1, 9, ""}}},
    {"NoteWithLineBreaks", 204,
     Record("観察記事", {{"観察記事_上端深度", "0.0"}, {"観察記事_下端深度", "1.0"}, {"観察記事_記事", "表層\\n砂"}}),
     {{"K", 1, 1, "0.0"}, {"K", 1, 2, "1.0"}, {"K", 1, 4, "表層\r\n砂"}, {"K", 1, 5, "0"}}},
    {"NoteFrameMarksTheNoteOfItsDepth", 204,
     Join({Record("観察記事", {{"観察記事_上端深度", "0.0"}, {"観察記事_下端深度", "1.0"}}),
           Record("観察記事", {{"観察記事_上端深度", "1.0"}, {"観察記事_下端深度", "2.0"}}),
           Record("観察記事枠線", {{"観察記事枠線_下端深度", "2.0005"}})}),
     {{"K", 1, 5, "0"}, {"K", 2, 5, "1"}}},
    {"GeologyOf300", 203,
     Record("岩石土区分", {{"岩石土区分_下端深度", "1.35"}, {"岩石土区分_岩石土名", "シルト"},
                           {"岩石土区分_岩石土記号", "M"}}),
     {{"A", 1, 1, "1.35"}, {"A", 1, 2, "シルト"}, {"A", 1, 8, "M"}, {"A", 1, 7, "471"}, {"A", 1, 11, "・"},
      {"A", 1, 5, "0.0"}, {"A", 1, 6, ""}}},
    {"GeologyOf110WithSecondName", 209,
     Record("地質区分", {{"地質区分_深度", "2.0"}, {"地質区分_地質名称1", "砂"}, {"地質区分_地質コード1", "1"},
                         {"地質区分_地質名称2", "礫"}}),
     {{"A", 1, 2, "砂"}, {"A", 1, 3, "礫"}, {"A", 1, 6, "0.0"}}},
    {"LoadingTestClosedByItsEndTag", 204,
     Record("孔内載荷試験", {{"孔内載荷試験_試験深度", "10.00"}, {"孔内載荷試験_試験方法コード", "12"},
                             {"孔内載荷試験_変形係数", "1.31E+03"}}),
     {{"G", 1, 1, "10.00"}, {"G", 1, 2, "10.00"}, {"G", 1, 3, "孔内載荷試験"}, {"G", 1, 4, "1.31E+03"},
      {"G", 1, 8, "7"}}},
    {"OtherTestsFollowTheLoadingTests", 202,
     Join({Record("孔内水平載荷試験", {{"孔内水平載荷試験_試験深度", "5.0"}, {"孔内水平載荷試験_変形係数", "2.0"}}),
           Record("その他原位置試験", {{"その他原位置試験_試験名", "ベーン"}, {"その他原位置試験_上端深度", "7.0"},
                                       {"その他原位置試験_下端深度", "7.5"}, {"その他原位置試験_試験結果", "20"}})}),
     {{"G", 1, 1, "5.0"}, {"G", 2, 1, "7.0"}, {"G", 2, 2, "7.5"}, {"G", 2, 3, "ベーン"}, {"G", 2, 4, "20"}}},
    {"LugeonTestWithDetails", 204,
     Join({Record("ルジオン試験", {{"ルジオン試験_試験番号", "0001"}, {"ルジオン試験_上端深度", "3.0"},
                                   {"ルジオン試験_下端深度", "8.0"}, {"ルジオン試験_ルジオン値区分", "2"}}),
           Record("ルジオン試験詳細データ", {{"ルジオン試験詳細データ_試験番号", "1"},
                                             {"ルジオン試験詳細データ_有効圧力", "0.2"},
                                             {"ルジオン試験詳細データ_注入量", "3.3"}}),
           Record("ルジオン試験詳細データ", {{"ルジオン試験詳細データ_試験番号", "1"},
                                             {"ルジオン試験詳細データ_有効圧力", "0.4"},
                                             {"ルジオン試験詳細データ_注入量", "5.5"}})}),
     {{"P", 1, 0, "0001"}, {"P", 1, 1, "3.0"}, {"P", 1, 2, "8.0"}, {"P", 1, 9, "8"}, {"P", 1, 10, "0.2,3.3,0.4,5.5,"}}},
    {"FaultZoneProperty", 204,
     Join({Record("断層破砕帯区分", {{"断層破砕帯区分_上端深度", "1.0"}, {"断層破砕帯区分_下端深度", "2.0"},
                                     {"断層破砕帯区分_性状コード", "4"}}),
           Record("断層破砕帯区分", {{"断層破砕帯区分_上端深度", "3.0"}, {"断層破砕帯区分_下端深度", "4.0"},
                                     {"断層破砕帯区分_性状コード", "7"}})}),
     {{"V", 1, 3, "角礫状"}, {"V", 1, 4, "48"}, {"V", 2, 1, "3.0"}, {"V", 2, 3, ""}}},
    {"HoleAndCoreTube", 204,
     Join({Record("孔径孔壁保護", {{"孔径孔壁保護_下端深度", "1.80"}, {"孔径孔壁保護_孔径", "86"},
                                   {"孔径孔壁保護_孔壁保護コード", "2"}}),
           Record("コアチューブビット", {{"コアチューブビット_下端深度", "1.80"},
                                         {"コアチューブビット_コアチューブ名", "シングルコアチューブ"},
                                         {"コアチューブビット_ビット名", "メタルクラウン"}})}),
     {{"H", 1, 2, "86"}, {"H", 1, 3, "B2"}, {"H", 1, 6, "シングル/メタル"}, {"H", 1, 7, "38"}}},
    {"TracerLoggingKeepsEveryTimeAndResistivity", 204,
     Join({Record("トレーサーによる地下水流動層検層",
                  {{"トレーサーによる地下水流動層検層_検層番号", "1"}, {"トレーサーによる地下水流動層検層_測定時間", "5"},
                   {"トレーサーによる地下水流動層検層_測定時間", "10"}}),
           Record("トレーサーによる地下水流動層検層",
                  {{"トレーサーによる地下水流動層検層_検層番号", "2"}, {"トレーサーによる地下水流動層検層_測定時間", "99"}}),
           Record("トレーサーによる地下水流動層検層詳細データ",
                  {{"トレーサーによる地下水流動層検層詳細データ_検層番号", "1"},
                   {"トレーサーによる地下水流動層検層詳細データ_測定深度", "24.00"},
                   {"トレーサーによる地下水流動層検層詳細データ_比抵抗値", "0.11"},
                   {"トレーサーによる地下水流動層検層詳細データ_比抵抗値", "0.15"},
                   {"トレーサーによる地下水流動層検層詳細データ_比抵抗値", "0.16"}})}),
     {{"Z", 73, 0, "5,10,"}, {"r", 1, 1, "24.00"}, {"r", 1, 3, "0.11,0.15,0.16,"}, {"r", 2, 1, ""}}},
    {"SamplesDensityAndCasing", 204,
     Join({Record("試料採取", {{"試料採取_上端深度", "2.5"}, {"試料採取_下端深度", "3.3"}, {"試料採取_試料番号", "T1"},
                               {"試料採取_採取方法コード", "250"}, {"試料採取_試験名", "物理"}}),
           Record("相対密度稠度", {{"相対密度稠度_下端深度", "1.35"}, {"相対密度_コード", "20"},
                                   {"相対稠度_コード", "30"}}),
           Record("保孔管", {{"保孔管_下端深度", "22.5"}, {"保孔管_種別コード", "2"}})}),
     {{"E", 1, 3, "T1"}, {"E", 1, 4, "T"}, {"E", 1, 5, "物理"}, {"e", 1, 2, "rd2"}, {"e", 1, 3, "rc3"},
      {"T", 1, 2, "有孔区間"}}},
    {"DensityClassesBefore400CountInOnes", 203,
     Join({Record("相対密度稠度", {{"相対密度稠度_下端深度", "1.35"}, {"相対密度_コード", "2"}, {"相対稠度_コード", "0"}}),
           Record("相対密度稠度", {{"相対密度稠度_下端深度", "2.00"}, {"相対密度_コード", "0"}, {"相対稠度_コード", "5"}})}),
     {{"e", 1, 2, "rd2"}, {"e", 1, 3, ""}, {"e", 2, 2, ""}, {"e", 2, 3, "rc5"}}},
    // Codes are read whole by the number rule: one that only starts like a
    // number is kept as the file gives it, never read by its first digits;
    // full-width digits read as their value.
    {"CodesThatAreNoNumberAreKept", 203,
     Join({Record("相対密度稠度", {{"相対密度稠度_下端深度", "1.35"}, {"相対密度_コード", "2x"}, {"相対稠度_コード", "５"}}),
           Record("断層破砕帯区分", {{"断層破砕帯区分_上端深度", "1.0"}, {"断層破砕帯区分_下端深度", "2.0"},
                                     {"断層破砕帯区分_性状コード", "4x"}}),
           Record("保孔管", {{"保孔管_下端深度", "22.5"}, {"保孔管_種別コード", "2x"}}),
           Record("試料採取", {{"試料採取_上端深度", "2.5"}, {"試料採取_下端深度", "3.3"}, {"試料採取_試料番号", "T1"},
                               {"試料採取_採取方法コード", "２５０"}})}),
     {{"e", 1, 2, "2x"}, {"e", 1, 3, "rc5"}, {"V", 1, 3, "4x"}, {"T", 1, 2, "2x"}, {"E", 1, 4, "T"}}},
    // A detail whose test number is no number belongs to no test: left out
    // (named), never added to test 1 by its first digit.
    {"LugeonDetailOfNoTestNumber", 204,
     Join({Record("ルジオン試験", {{"ルジオン試験_試験番号", "0001"}, {"ルジオン試験_上端深度", "3.0"},
                                   {"ルジオン試験_下端深度", "8.0"}, {"ルジオン試験_ルジオン値区分", "2"}}),
           Record("ルジオン試験詳細データ", {{"ルジオン試験詳細データ_試験番号", "1x"},
                                             {"ルジオン試験詳細データ_有効圧力", "0.2"},
                                             {"ルジオン試験詳細データ_注入量", "3.3"}}),
           Record("ルジオン試験詳細データ", {{"ルジオン試験詳細データ_試験番号", "1"},
                                             {"ルジオン試験詳細データ_有効圧力", "0.4"},
                                             {"ルジオン試験詳細データ_注入量", "5.5"}})}),
     {{"P", 1, 10, "0.4,5.5,"}}},
};

// The case name becomes the test's name suffix, so each name must be unique and made only of
// letters, digits and underscores, as gtest requires.
std::string CloseCaseName(const ::testing::TestParamInfo<CloseCase>& p) { return p.param.name; }

INSTANTIATE_TEST_SUITE_P(Sections, OldBedCloseTest, ::testing::ValuesIn(kCloseCases), CloseCaseName);

// ---- Free information ----------------------------------------------------------------

// Carried whole as its lines: every element of it, each line of each, and the
// text of what a file nests in it (it holds text only), escaped, indentation
// kept as in a free information of text alone; a value
// nested in it is no other section's and nothing the open reports.
TEST_F(OldBedReaderTest, FreeInformationIsCarriedWholeAsItsLines) {
  // Four free information elements: one on a single line, one spanning lines with entities, one
  // with nested elements, and one empty.
  const std::string text = std::string(kRoot) +
                           "<コア情報>\r\n"
                           "<フリー情報>一行目</フリー情報>\r\n"
                           "<フリー情報>\r\n  二行目\r\n\r\n三行目 &amp; &lt;x&gt;\r\n</フリー情報>\r\n"
                           "<フリー情報>\r\n  <変換情報>ver2.10→ver3.00</変換情報>\r\n  後\r\n"
                           "  <孔内水位_水位種別コード>91</孔内水位_水位種別コード>\r\n</フリー情報>\r\n"
                           "<フリー情報/>\r\n</コア情報>\r\n" +
                           kRootEnd;
  CurrentOpenAccount().Clear();
  // The whole text is passed in one call with code 203, not line by line.
  ImportOldBedText(text, 203);
  // Slot 54 takes the lines joined with CR LF: the blank line and leading blanks stay, entities
  // stay escaped, and the nested elements give only their text, e.g. 91.
  EXPECT_EQ(T().carriedSections[54],
            "一行目\r\n  二行目\r\n\r\n三行目 &amp; &lt;x&gt;\r\nver2.10→ver3.00\r\n  後\r\n91\r\n");
  // The nested water level code is neither stored in table W nor named in the account.
  EXPECT_TRUE(CurrentOpenAccount().Empty());
  EXPECT_EQ(At(T().W, 1, 1), "");
}

// ---- Lines of any form ---------------------------------------------------------------

TEST_F(OldBedReaderTest, AFileOnOneLineIsReadElementByElement) {
  // The root, a geology layer, a colour, a note and the end tag all stand on one line.
  std::string line = kRoot;
  for (const Lines& rec : {GeologyRecord("1.0"), ColourRecord("1.0", "赤"),
                           Record("観察記事", {{"観察記事_上端深度", "0.0"}, {"観察記事_下端深度", "1.0"},
                                               {"観察記事_記事", "メモ"}})})
    for (const std::string& l : rec) line += l;
  line += kRootEnd;
  // One call reads it all: the colour merges into the layer's row, the note fills table K, and the
  // end tag leaves the state at 0.
  ImportOldBedLine(line, 202);
  EXPECT_EQ(At(T().A, 1, 2), "砂");
  EXPECT_EQ(At(T().A, 1, 4), "赤");
  EXPECT_EQ(At(T().K, 1, 2), "1.0");
  EXPECT_EQ(At(T().K, 1, 4), "メモ");
  EXPECT_EQ(R().state, 0);
}

TEST_F(OldBedReaderTest, LinesOfAnyBytesAreTaken) {
  // Truncated tags, lone brackets, a lone lead byte of a two-byte character, 3000 opening
  // brackets, and an element ended by 200 closing brackets.
  const std::string tail[] = {"", "<", ">", "</", "/>", "<>", "<a", "\x81", "<色調_下端深度>\x81", "<<>>/></",
                              std::string(3000, '<'), std::string("<色調_下端深度/") + std::string(200, '>')};
  // Each tail is tried under several states set directly, with judgement kind 2, so the element
  // and table branches see it too.
  for (int state : {1000, 1005, 1009, 1042, 1050, 1055}) {
    for (const std::string& t : tail) {
      R() = OldBedReaderState();
      ImportOldBedLine(kRoot, 204);
      R().state = state;
      R().judgementKind = 2;
      // Each tail is fed alone, after a start tag doubled, and around the end tag.
      ImportOldBedLine(t, 204);
      ImportOldBedLine("<色調>" + t + t, 204);
      ImportOldBedLine(t + "</ボーリング情報>" + t, 204);
    }
  }
  // There are no expectations: the test passes once every line has been fed.
  SUCCEED();
}

}  // namespace
