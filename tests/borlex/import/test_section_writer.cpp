/*
 * Checks the section writer byte for byte. Each case fills the exchange tables, sets the density
 * and consistency kind, calls WriteImportedSection for one section number and compares the work
 * file left behind with an expected text built by small helpers. The fixture's SetUp prepares the
 * folders and an empty code table before each test, and RunCases resets the tables and the kind
 * before every case so no rows carry over. Expected texts use CR LF line ends like the writer, and
 * a mismatch is shown after converting both sides from CP932 to UTF-8.
 */
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "common/record_tables.h"
#include "common/log_readers.h"
#include "borlex/import/section_writer.h"
#include "borlex/sections/work_files.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {

// Cells of one row from column 1 on.
void Set(TextTable& t, int row, std::initializer_list<const char*> cells) {
  // Columns start at 1: the first cell given lands in column 1 and each next one in the column
  // after it.
  int col = 1;
  for (const char* c : cells) t(row, col++) = c;
}

// Lines joined, each ended by CR LF.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string s;
  // Every line, the last one included, gets its own CR LF, matching how the writer ends its lines.
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

std::string Element(const std::string& name, const std::string& value) {
  // Nothing is escaped here, so callers pass expected values already escaped, such as &lt;,
  // wherever the writer escapes them.
  return "<" + name + ">" + value + "</" + name + ">";
}

// Used only for failure messages, so Japanese text in a mismatch is readable instead of raw bytes.
std::string Show(const std::string& cp932) { return plat::Cp932ToUtf8(cp932); }

void ExpectBytes(const std::string& actual, const std::string& expected) {
  // Compares with == rather than EXPECT_EQ, so the message shows both texts converted by Show
  // instead of the raw CP932 bytes EXPECT_EQ would print.
  EXPECT_TRUE(actual == expected) << "written:\n" << Show(actual) << "expected:\n" << Show(expected);
}

// One RunCases entry: the section to write, a lambda that fills the freshly reset tables, the
// exact bytes expected, and the density and consistency kind. The kind stays 0 unless a section 11
// case sets it.
struct SectionCase {
  const char* name;
  int section;
  std::function<void(ExchangeTables&)> fill;
  std::string expected;
  int densityKind = 0;
};

}  // namespace

// Fixture that writes one section at a time and reads back its work file; every test starts from
// empty tables.
class SectionWriterTest : public BorlexTest {
 protected:
  // Scs.ndx is written before InitFoldersAndOptions so it is in place while folders and options
  // are set up. The code table is then emptied, so only tests that call FillCodeTable find any
  // geology code.
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    fe.Reset();
    BoringCodeTable().Clear(0, 400, 0, 2);
    ResetTables();
  }
  void ResetTables() {
    // Assigning a fresh ExchangeTables drops every row and carried section left by the last case.
    BoringTables() = ExchangeTables();
    // The kind lives outside the tables, so it needs its own reset.
    DensityConsistencyKind() = 0;
  }
  // The number is multiplied by 10: section 4 gives Ztmp40.tmp and section -1 gives Ztmp-10.tmp,
  // the name the frame test checks never appears.
  std::string FileName(int section) { return plat::Format("Ztmp%d.tmp", section * 10); }
  // Writes the section from the tables and returns the work file's bytes.
  std::string Written(int section) {
    // EXPECT_TRUE records a false return but goes on, so the file's content is still read and
    // compared.
    EXPECT_TRUE(WriteImportedSection(section));
    return ReadData(FileName(section));
  }
  void RunCases(const std::vector<SectionCase>& cases) {
    for (const auto& c : cases) {
      // Every failure inside this case carries its name, converted for display.
      SCOPED_TRACE(Show(c.name));
      ResetTables();
      c.fill(BoringTables());
      // Set after fill because ResetTables has just zeroed it and fill only receives the tables.
      DensityConsistencyKind() = c.densityKind;
      std::string actual = Written(c.section);
      ExpectBytes(actual, c.expected);
    }
  }
  // The code list the hub loads: groups 1 to 4 opened by marker rows.
  void FillCodeTable() {
    // Column 0 holds the name, column 1 the code and column 2 the symbol. A row like [2] opens
    // group 2 for the rows after it, and 未分類 stands before any marker.
    const char* rows[][3] = {{"未分類", "9999", "X"}, {"[1]", "", ""},         {"礫", "1001", "G"},
                             {"[2]", "", ""},         {"砂岩", "2001", "Ss"},   {"泥岩", "2002", "Ms"},
                             {"[3]", "", ""},         {"花崗岩", "3001", "Gr"}, {"[4]", "", ""},
                             {"片麻岩", "4001", "Gn"}};
    // Rows start at 1, so row 0 of the code table stays empty.
    int row = 1;
    for (const auto& r : rows) {
      for (int c = 0; c < 3; ++c) BoringCodeTable()(row, c) = r[c];
      ++row;
    }
  }
};

// ---- The frame ---------------------------------------------------------------

TEST_F(SectionWriterTest, SectionsWithoutWriterGetAnEmptyFileAndNumbersBelowOneTouchNothing) {
  // Tables full enough that every writer would write something.
  Set(BoringTables().A, 1, {"1.00", "砂", "", "灰色"});
  // Rows that some writer would turn into output; an empty file then shows that the listed
  // sections write nothing of their own.
  Set(BoringTables().C, 1, {"1.00", "10", "3", "3", "4"});
  Set(BoringTables().K, 1, {"0.00", "1.00", "", "記事", "1"});
  for (int section : {3, 8, 12, 14, 16, 18, 20, 22, 24, 25, 26, 27, 45, 46, 55}) {
    SCOPED_TRACE(section);
    // A leftover line goes in first. The file coming back empty yet still present shows each
    // listed section replaces it with an empty file rather than leaving it.
    WriteData(FileName(section), "left over\r\n");
    EXPECT_EQ(Written(section), "");
    EXPECT_TRUE(DataExists(FileName(section)));
  }
  WriteData("Ztmp0.tmp", "<基礎情報>\r\n");
  // Numbers below 1 return false and touch no file: Ztmp0.tmp keeps its line and no file is named
  // from -1.
  for (int section : {0, -1}) EXPECT_FALSE(WriteImportedSection(section));
  EXPECT_EQ(ReadData("Ztmp0.tmp"), "<基礎情報>\r\n");
  EXPECT_FALSE(DataExists("Ztmp-10.tmp"));
}

TEST_F(SectionWriterTest, AWorkFileThatCannotBeCreatedIsReported) {
  // Removing this folder under the fixture's root leaves nowhere to create the work file, and
  // WriteImportedSection must then return false.
  std::filesystem::remove_all(root / "PawlgGT" / "Borlex2026");
  EXPECT_FALSE(WriteImportedSection(4));
}

TEST_F(SectionWriterTest, ARowOneWithoutNumericDepthGivesAnEmptySection) {
  // In each case row 1 lacks a number where its section reads a depth, and a later row is
  // complete. For notes and remarks that is the lower depth; for section 11 kind 2 it is the row
  // in C. Every result is empty, so rows are read from row 1 and none after a missing depth is
  // used. Kind 3 writes nothing even when row 1 of e has a number.
  std::vector<SectionCase> cases = {
      {"4 colour", 4, [](ExchangeTables& t) { Set(t.A, 1, {"", "砂", "", "灰色"}); Set(t.A, 2, {"2.00", "砂", "", "灰色"}); }, ""},
      {"5 notes", 5, [](ExchangeTables& t) { Set(t.K, 1, {"1.00", "x"}); Set(t.K, 2, {"1.00", "2.00", "", "a"}); }, ""},
      {"7 spt", 7, [](ExchangeTables& t) { Set(t.C, 1, {"abc", "10"}); Set(t.C, 2, {"2.00", "10"}); }, ""},
      {"9 lugeon", 9, [](ExchangeTables& t) { Set(t.P, 1, {"", "5"}); Set(t.P, 2, {"5", "6"}); }, ""},
      {"13 class", 13, [](ExchangeTables& t) { Set(t.S, 1, {"", "", "A"}); Set(t.S, 2, {"2", "", "B"}); }, ""},
      {"29 samples", 29, [](ExchangeTables& t) { Set(t.E, 1, {" "}); Set(t.E, 2, {"1", "2", "S-1"}); }, ""},
      {"33 water", 33, [](ExchangeTables& t) { Set(t.W, 2, {"-1.00", "4/5"}); }, ""},
      {"34 drilling", 34, [](ExchangeTables& t) { Set(t.J, 2, {"3.00", "4/5"}); }, ""},
      {"42 recovery", 42, [](ExchangeTables& t) { Set(t.O, 2, {"3.00", "90"}); }, ""},
      {"50 tracer", 50, [](ExchangeTables& t) { Set(t.r, 2, {"3.00"}); }, ""},
      {"53 remarks", 53, [](ExchangeTables& t) { Set(t.Y, 1, {"1.00", ""}); Set(t.Y, 2, {"1", "2", "x"}); }, ""},
      {"11 rows", 11, [](ExchangeTables& t) { Set(t.e, 2, {"3.00", "rd1", "rc1"}); }, "", 1},
      {"11 from tests", 11,
       [](ExchangeTables& t) {
         // The row in A is complete, but C has only a row 2, so nothing is written.
         Set(t.A, 1, {"5.00", "砂", "", "", "1.1"});
         Set(t.C, 2, {"1.00", "10"});
       },
       "", 2},
      {"11 other layout", 11, [](ExchangeTables& t) { Set(t.e, 1, {"3.00", "rd1", "rc1"}); }, "", 3},
  };
  RunCases(cases);
}

// ---- Section 1 ---------------------------------------------------------------

namespace {

// The title block with the values given by element name (empty otherwise);
// the three mesh codes share one line.
std::string Title(const std::map<std::string, std::string>& values) {
  // Entries starting with "<" are written bare as tags. "*codes" stands for the three mesh-code
  // elements written on one line. Every other entry becomes an element holding its value from the
  // map, or nothing; each entry then gets CR LF.
  const std::vector<std::string> entries = {
      "<標題情報>", "<調査基本情報>", "事業工事名", "調査名", "調査目的", "調査対象", "ボーリング名",
      "ボーリング総数", "ボーリング連番", "</調査基本情報>", "<経度緯度情報>", "経度_度", "経度_分", "経度_秒",
      "緯度_度", "緯度_分", "緯度_秒", "取得方法コード", "取得方法説明", "読取精度コード", "測地系",
      "</経度緯度情報>", "<ローカル座標>", "座標定義", "座標", "</ローカル座標>", "<調査位置>", "調査位置住所",
      "*codes", "</調査位置>", "<発注機関>", "発注機関名称", "テクリスコード", "</発注機関>", "<調査期間>",
      "調査期間_開始年月日", "調査期間_終了年月日", "</調査期間>", "<調査会社>", "調査会社_名称", "調査会社_TEL",
      "調査会社_主任技師_氏名", "調査会社_主任技師_地質調査技士登録番号", "調査会社_現場代理人_氏名",
      "調査会社_現場代理人_地質調査技士登録番号", "調査会社_コア鑑定者_氏名",
      "調査会社_コア鑑定者_地質調査技士登録番号", "調査会社_ボーリング責任者_氏名",
      "調査会社_ボーリング責任者_地質調査技士登録番号", "調査会社_電子納品管理者_氏名",
      "調査会社_電子納品管理者_地質情報管理士登録番号", "</調査会社>", "<ボーリング基本情報>", "孔口標高",
      "総削孔長", "柱状図様式", "角度", "方位", "地盤勾配", "</ボーリング基本情報>", "<試錐機>", "試錐機_名称",
      "試錐機_能力", "試錐機_方法", "</試錐機>", "<エンジン>", "エンジン_名称", "エンジン_能力", "エンジン_単位",
      "</エンジン>", "<ポンプ>", "ポンプ_名称", "ポンプ_能力", "ポンプ_単位", "</ポンプ>", "<櫓種類>", "櫓種類コード",
      "櫓種類名称", "</櫓種類>", "</標題情報>"};
  // find rather than operator[] because values is const; a name missing from the map yields an
  // empty value.
  auto value = [&](const std::string& name) {
    auto it = values.find(name);
    return it == values.end() ? std::string() : it->second;
  };
  std::string s;
  for (const auto& e : entries) {
    if (e[0] == '<')
      s += e;
    else if (e == "*codes")
      s += Element("コード1次", value("コード1次")) + Element("コード2次", value("コード2次")) +
           Element("コード3次", value("コード3次"));
    else
      s += Element(e, value(e));
    s += "\r\n";
  }
  return s;
}

// What an empty Z table gives: nothing. No date, number, code ("99") or
// blank-padded code from a cell that holds nothing.
const std::map<std::string, std::string> kEmptyTitle = {};

// base is taken by value, so the caller's map is unchanged; each change overrides or adds one
// element.
std::map<std::string, std::string> With(std::map<std::string, std::string> base,
                                        const std::map<std::string, std::string>& changes) {
  for (const auto& [k, v] : changes) base[k] = v;
  return base;
}

}  // namespace

TEST_F(SectionWriterTest, TitleBlockFromTheTitleCells) {
  // Cells are set by number in Z, and the expected block shows where each lands. Cell 1, 調査A&B,
  // becomes 調査名 with & escaped to &amp;, and cell 2 becomes 事業工事名 with < and > escaped.
  auto& z = BoringTables().Z;
  const std::map<int, const char*> cells = {
      {1, "調査A&B"}, {2, "事業<1>"}, {3, "東京都千代田区"}, {4, "国土交通省"}, {5, "No.1"}, {6, "30"},
      {7, "4"}, {8, "1"}, {9, "2019"}, {10, "12"}, {11, "25"}, {13, "12.5"}, {16, "主任"}, {17, "代理"},
      {18, "鑑定"}, {19, "責任"}, {20, "YBM"}, {22, "ヤンマー"}, {23, "V5"}, {24, "45"}, {25, "120"},
      {26, "1.5"}, {27, "13101234"}, {37, "30"}, {39, "地質社"}, {40, "03-1234"}, {51, "35"}, {52, "40"},
      {53, "10.5"}, {54, "139"}, {55, "45"}, {56, "30.2"}, {74, "道路改良"}, {75, "橋梁基礎"}, {76, "A1"},
      {77, "A2"}, {78, "A3"}, {79, "A4"}, {104, "管理"}, {105, "M5"}};
  for (const auto& [n, v] : cells) z[n] = v;
  // This cell holding 土質標準 is what gives 柱状図様式 the value 12 below.
  BoringTables().X(0, 1) = "土質標準";
  // Cells 6 to 8 (30, 4, 1) give the start date 2018-04-01, and cells 9 to 11 the end date. Plain
  // numbers such as 12.5 and 30 gain two decimals. Cell 27, 13101234, is cut into 1310, 12 and 34.
  // Cells 74 and 75 come out as the codes 01 and 05. Cells 76 to 79 give the four registration
  // numbers, and cells 104 and 105 the 電子納品管理者 pair.
  const std::string expected = Title({
      {"事業工事名", "事業&lt;1&gt;"}, {"調査名", "調査A&amp;B"}, {"調査目的", "01"}, {"調査対象", "05"},
      {"ボーリング名", "No.1"}, {"経度_度", "139"}, {"経度_分", "45"}, {"経度_秒", "30.2"}, {"緯度_度", "35"},
      {"緯度_分", "40"}, {"緯度_秒", "10.5"}, {"調査位置住所", "東京都千代田区"}, {"コード1次", "1310"},
      {"コード2次", "12"}, {"コード3次", "34"}, {"発注機関名称", "国土交通省"},
      {"調査期間_開始年月日", "2018-04-01"}, {"調査期間_終了年月日", "2019-12-25"}, {"調査会社_名称", "地質社"},
      {"調査会社_TEL", "03-1234"}, {"調査会社_主任技師_氏名", "主任"}, {"調査会社_主任技師_地質調査技士登録番号", "A1"},
      {"調査会社_現場代理人_氏名", "代理"}, {"調査会社_現場代理人_地質調査技士登録番号", "A2"},
      {"調査会社_コア鑑定者_氏名", "鑑定"}, {"調査会社_コア鑑定者_地質調査技士登録番号", "A3"},
      {"調査会社_ボーリング責任者_氏名", "責任"}, {"調査会社_ボーリング責任者_地質調査技士登録番号", "A4"},
      {"調査会社_電子納品管理者_氏名", "管理"}, {"調査会社_電子納品管理者_地質情報管理士登録番号", "M5"},
      {"孔口標高", "12.50"}, {"総削孔長", "30.00"}, {"柱状図様式", "12"}, {"角度", "45.00"}, {"方位", "120.00"},
      {"地盤勾配", "1.50"}, {"試錐機_名称", "YBM"}, {"エンジン_名称", "ヤンマー"}, {"ポンプ_名称", "V5"}});
  ExpectBytes(Written(1), expected);
}

TEST_F(SectionWriterTest, TitleAngleDatesAndMeshCodes) {
  struct Case {
    const char* name;
    std::map<int, const char*> cells;
    std::map<std::string, std::string> changes;
  };
  // Each case starts from the empty block and changes only the named elements, so every other
  // element must stay empty. Angles 0 and 180 drop the bearing while 90 keeps it. Era years 30 and
  // 20 read as 2018 and 2008, and 99 as 1999. An end date missing its day keeps 00 for the day,
  // and a year alone gives 2020-00.
  const Case cases[] = {
      {"no title", {}, {}},
      {"angle 0 leaves the bearing empty", {{24, "0"}, {25, "90"}}, {{"角度", "0.00"}}},
      {"angle 180 leaves the bearing empty", {{24, "180"}, {25, "90"}}, {{"角度", "180.00"}}},
      {"angle 90 gives the bearing", {{24, "90"}, {25, "45"}}, {{"角度", "90.00"}, {"方位", "45.00"}}},
      {"era year 30", {{6, "30"}, {7, "4"}, {8, "1"}}, {{"調査期間_開始年月日", "2018-04-01"}}},
      // A date without its year is none (its reader names it), never "04-01".
      {"no year", {{7, "4"}, {8, "1"}}, {}},
      {"era year H20", {{6, "H20"}, {7, "4"}, {8, "1"}}, {{"調査期間_開始年月日", "2008-04-01"}}},
      {"era year 令和3", {{6, "令和3"}, {7, "4"}, {8, "1"}}, {{"調査期間_開始年月日", "2021-04-01"}}},
      {"era year 20 never after this year", {{6, "20"}, {7, "4"}, {8, "1"}}, {{"調査期間_開始年月日", "2008-04-01"}}},
      {"two-digit year 99", {{6, "99"}, {7, "4"}, {8, "1"}}, {{"調査期間_開始年月日", "1999-04-01"}}},
      // A day without its month is none (its reader names it): "2020-03"
      // would name March.
      {"no month", {{9, "2020"}, {11, "3"}}, {{"調査期間_終了年月日", ""}}},
      {"no day", {{9, "2020"}, {10, "3"}}, {{"調査期間_終了年月日", "2020-03-00"}}},
      {"neither", {{9, "2020"}}, {{"調査期間_終了年月日", "2020-00"}}},
      {"full-width month and day", {{9, "2020"}, {10, "３"}, {11, "５"}}, {{"調査期間_終了年月日", "2020-03-05"}}},
      {"a day that is no number", {{9, "2020"}, {10, "3"}, {11, "5日"}}, {{"調査期間_終了年月日", "2020-03-00"}}},
      {"non-numeric elevation", {{13, "不明"}}, {}},
      // The byte ranges 0-4, 4-6, 6-8 never cut a double-byte character.
      {"mesh codes with a kanji", {{27, "1東京"}}, {{"コード1次", "1東"}, {"コード2次", "京"}}},
      {"a day alone", {{8, "7"}}, {}},
      {"a length and a slope", {{37, "12.5"}, {26, "0"}}, {{"総削孔長", "12.50"}, {"地盤勾配", "0.00"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Show(c.name));
    // Reset for each case, because Z cells set by one case would otherwise show up in the next.
    ResetTables();
    for (const auto& [n, v] : c.cells) BoringTables().Z[n] = v;
    ExpectBytes(Written(1), Title(With(kEmptyTitle, c.changes)));
  }
}

// ---- Section 2 ---------------------------------------------------------------

namespace {

const char* const kEng = "工学的地質区分名現場土質名";

// Every field name is the group name, an underscore and the field, e.g. EngName("下端深度").
std::string EngName(const std::string& field) { return std::string(kEng) + "_" + field; }

// One rock and soil code set: the group's line (1 to 4) carries the code.
std::string CodeSet(int group, const std::string& code) {
  // Group g (1 to 4) puts the code on line g and leaves the other three lines empty. Group 0
  // leaves all four empty, which is what an unlisted name expects.
  const char* lines[] = {"岩相", "岩石", "変成岩岩相", "変成岩岩石"};
  std::string s = "<" + EngName("岩石土コード") + ">\r\n";
  for (int i = 0; i < 4; ++i) s += Element(EngName(lines[i]), i + 1 == group ? code : "") + "\r\n";
  return s + "</" + EngName("岩石土コード") + ">\r\n";
}

std::string EngRecord(const std::string& depth, const std::string& name, const std::string& symbol,
                      const std::string& flag, const std::string& sets) {
  // flag is the 岩石群コード value. sets joins one CodeSet block per part of the name that the code list
  // knows, or a single empty block when it knows no part.
  return Lines({"<" + std::string(kEng) + ">", Element(EngName("下端深度"), depth),
                Element(EngName(kEng), name), Element(EngName(std::string(kEng) + "記号"), symbol),
                "<" + EngName("岩石群") + ">", Element(EngName("岩石群コード"), flag)}) +
         sets + Lines({"</" + EngName("岩石群") + ">", "</" + std::string(kEng) + ">"});
}

// Section 2 always opens with this tag, even with no layer at all.
const std::string kCoreInfo = "<コア情報>\r\n";

}  // namespace

TEST_F(SectionWriterTest, EngineeringGeologyNamesWithTheirCodes) {
  FillCodeTable();
  // Depths gain two decimals, so 1.5 becomes 1.50. One name holding 砂岩・泥岩互層 is split at ・ and 互層
  // into two listed parts, giving flag 2 and two code sets. The same pair spread over columns
  // gives flag 1. A second part in column 3 is appended to the name, wrapped in the joining texts
  // from columns 10 and 11 (礫 and 砂岩 with ( and ) give 礫(砂岩)), and is looked up too.
  std::vector<SectionCase> cases = {
      {"no layer still opens コア情報", 2, [](ExchangeTables&) {}, kCoreInfo},
      {"listed name", 2, [](ExchangeTables& t) { Set(t.A, 1, {"1.5", "砂岩"}); },
       kCoreInfo + EngRecord("1.50", "砂岩", "Ss", "1", CodeSet(2, "2001"))},
      {"alternation split at ・ and 互層", 2, [](ExchangeTables& t) { Set(t.A, 1, {"3", "砂岩・泥岩互層"}); },
       kCoreInfo + EngRecord("3.00", "砂岩・泥岩互層", "Ss", "2", CodeSet(2, "2001") + CodeSet(2, "2002"))},
      {"second part appended by bit 256 and looked up", 2,
       [](ExchangeTables& t) { Set(t.A, 1, {"4", "花崗岩", "片麻岩", "", "", "", "256"}); },
       kCoreInfo + EngRecord("4.00", "花崗岩片麻岩", "Gr", "1", CodeSet(3, "3001") + CodeSet(4, "4001"))},
      {"second part without bit 256 follows the name too, and gives its code", 2,
       [](ExchangeTables& t) { Set(t.A, 1, {"4", "礫", "泥岩", "", "", "", "32"}); },
       kCoreInfo + EngRecord("4.00", "礫泥岩", "G", "1", CodeSet(1, "1001") + CodeSet(2, "2002"))},
      {"listed second part with its joining texts and no flags", 2,
       [](ExchangeTables& t) { Set(t.A, 1, {"6", "礫", "砂岩", "", "", "", "", "", "50", "(", ")"}); },
       kCoreInfo + EngRecord("6.00", "礫(砂岩)", "G", "1", CodeSet(1, "1001") + CodeSet(2, "2001"))},
      {"second part the code list lacks follows the name with its joining texts", 2,
       [](ExchangeTables& t) { Set(t.A, 1, {"4", "礫", "貝殻", "", "", "", "32", "", "", "(", ")"}); },
       kCoreInfo + EngRecord("4.00", "礫(貝殻)", "G", "1", CodeSet(1, "1001"))},
      {"blank second part adds nothing", 2,
       [](ExchangeTables& t) { Set(t.A, 1, {"4", "礫", "  ", "", "", "", "", "", "", "(", ")"}); },
       kCoreInfo + EngRecord("4.00", "礫", "G", "1", CodeSet(1, "1001"))},
      {"alternation read back split, with its half-width point", 2,
       [](ExchangeTables& t) { Set(t.A, 1, {"6", "砂岩", "泥岩", "", "", "", "503", "", "49", "･", "互層"}); },
       kCoreInfo + EngRecord("6.00", "砂岩･泥岩互層", "Ss", "1", CodeSet(2, "2001") + CodeSet(2, "2002"))},
      {"alternation read back from a log, the rest holding 互層", 2,
       [](ExchangeTables& t) { Set(t.A, 1, {"6", "砂岩", "頁岩互層", "", "", "", "503", "", "52", "・", ""}); },
       kCoreInfo + EngRecord("6.00", "砂岩・頁岩互層", "Ss", "1", CodeSet(2, "2001"))},
      {"unlisted name, escaped", 2, [](ExchangeTables& t) { Set(t.A, 1, {"5", "礫<A&B>"}); },
       kCoreInfo + EngRecord("5.00", "礫&lt;A&amp;B&gt;", "", "1", CodeSet(0, ""))},
      {"・ at the start does not split", 2, [](ExchangeTables& t) { Set(t.A, 1, {"5", "・砂岩"}); },
       kCoreInfo + EngRecord("5.00", "・砂岩", "", "1", CodeSet(0, ""))},
      {"skip an empty name, stop at a non-numeric depth", 2,
       [](ExchangeTables& t) {
         // Row 1 has no name and is skipped. Row 3 has no depth and ends the layers, so 泥岩 in row
         // 4 is never written.
         Set(t.A, 1, {"1.0", ""});
         Set(t.A, 2, {"2.0", "礫"});
         Set(t.A, 3, {"", "砂岩"});
         Set(t.A, 4, {"4.0", "泥岩"});
       },
       kCoreInfo + EngRecord("2.00", "礫", "G", "1", CodeSet(1, "1001"))},
  };
  RunCases(cases);
}

TEST_F(SectionWriterTest, LookupGeologyNameCodeScansTheGroups) {
  FillCodeTable();
  struct Case {
    const char* name;
    int group;
    const char* code;
    const char* symbol;
  };
  // An empty name returns -1 and an unlisted one returns 0. 未分類 also returns 0, since it stands
  // before the first marker, yet it still yields its code and symbol. A marker row is no entry at
  // all.
  const Case cases[] = {{"", -1, "", ""},           {"礫", 1, "1001", "G"},      {"泥岩", 2, "2002", "Ms"},
                        {"片麻岩", 4, "4001", "Gn"}, {"砂", 0, "", ""},           {"未分類", 0, "9999", "X"},
                        {"[2]", 0, "", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Show(c.name));
    // Both start as old, so each case shows the call overwrites them, with empty text on a miss.
    std::string code = "old", symbol = "old";
    EXPECT_EQ(LookupGeologyNameCode(c.name, code, symbol), c.group);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(symbol, c.symbol);
  }
}

// ---- Sections 4 to 10 --------------------------------------------------------

TEST_F(SectionWriterTest, ColourNotesAndFrames) {
  std::vector<SectionCase> cases = {
      {"4 colours skip an empty colour", 4,
       [](ExchangeTables& t) {
         Set(t.A, 1, {"1", "砂", "", "灰色"});
         // Row 2 has a depth but no colour; it is skipped and the rows after it are still read.
         // 3.456 rounds to 3.46.
         Set(t.A, 2, {"2", "砂"});
         Set(t.A, 3, {"3.456", "礫", "", "褐色"});
       },
       Lines({"<色調>", "<色調_下端深度>1.00</色調_下端深度>", "<色調_色調名>灰色</色調_色調名>", "</色調>", "<色調>",
              "<色調_下端深度>3.46</色調_下端深度>", "<色調_色調名>褐色</色調_色調名>", "</色調>"})},
      {"5 a note on one line, escaped", 5,
       [](ExchangeTables& t) {
         // The CR LF inside the note becomes a backslash and an n, keeping the element on one
         // line.
         Set(t.K, 1, {"0", "1.5", "", "砂質\r\n<硬い>&", "1"});
         // Row 2 has no lower depth, so only row 1 is written.
         Set(t.K, 2, {"1.5", ""});
       },
       Lines({"<観察記事>", "<観察記事_上端深度>0.00</観察記事_上端深度>", "<観察記事_下端深度>1.50</観察記事_下端深度>",
              "<観察記事_記事>砂質\\n&lt;硬い&gt;&amp;</観察記事_記事>", "</観察記事>"})},
      {"6 frames of notes marked 1", 6,
       [](ExchangeTables& t) {
         // Column 5 marks a frame: each row holding 1 gives one frame at its lower depth, and the
         // row holding 0 gives none.
         Set(t.K, 1, {"0", "1.5", "", "a", "1"});
         Set(t.K, 2, {"1.5", "2.5", "", "b", "0"});
         Set(t.K, 3, {"2.5", "4", "", "c", "1"});
       },
       Lines({"<観察記事枠線>", "<観察記事枠線_下端深度>1.50</観察記事枠線_下端深度>", "</観察記事枠線>",
              "<観察記事枠線>", "<観察記事枠線_下端深度>4.00</観察記事枠線_下端深度>", "</観察記事枠線>"})},
  };
  RunCases(cases);
}

namespace {

// The eight values run blows then penetration for 0_100, 100_200 and 200_300, then the totals. A
// penetration comes out ten times the figure after the slash, so a total of 50/25 gives 50 and
// 250.
std::string Spt(const std::string& depth, const std::vector<std::string>& v, const std::string& remark) {
  const char* names[] = {"0_100打撃回数",   "0_100貫入量",   "100_200打撃回数", "100_200貫入量",
                         "200_300打撃回数", "200_300貫入量", "合計打撃回数",    "合計貫入量"};
  std::string s = Lines({"<標準貫入試験>", Element("標準貫入試験_開始深度", depth)});
  for (int i = 0; i < 8; ++i) s += Element(std::string("標準貫入試験_") + names[i], v[i]) + "\r\n";
  return s + Lines({Element("標準貫入試験_備考", remark), "</標準貫入試験>"});
}

}  // namespace

TEST_F(SectionWriterTest, StandardPenetrationIntervalsAndTotals) {
  // Column 2 holds the total and columns 3 to 5 the intervals. The total 10 gives 10 blows over
  // 300, 50/10 gives 50 over 100, and a plain count such as 30 is taken over the whole interval,
  // 100.
  std::vector<SectionCase> cases = {
      {"50/10, 0, 30 and a total of 10", 7, [](ExchangeTables& t) { Set(t.C, 1, {"1", "10", "50/10", "0", "30"}); },
       Spt("1.00", {"50", "100", "00", "100", "30", "100", "10", "300"}, "")},
      {"total 50/25, total 0, empty and unparsed penetrations", 7,
       [](ExchangeTables& t) {
         // 50/25 as a total gives 50 and 250, and 30/5 as the third interval gives 30 and 50. The
         // empty second interval writes nothing, and R&D goes to the remark escaped.
         Set(t.C, 1, {"2", "50/25", "20/abc", "", "30/5", "", "R&D"});
         // A total of 0 still gives a total penetration of 300, with every interval empty.
         Set(t.C, 2, {"3", "0"});
       },
       // "20/abc": a penetration that is no number is none, never the full
       // length.
       Spt("2.00", {"20", "", "", "", "30", "50", "50", "250"}, "R&amp;D") +
           Spt("3.00", {"", "", "", "", "", "", "0", "300"}, "")},
      // A penetration without blows is kept, its blows empty; blows whose
      // penetration the file left empty keep it empty.
      {"penetrations without blows and blows without penetration", 7,
       [](ExchangeTables& t) { Set(t.C, 1, {"4", "/30", "5/", "/10", "/10"}); },
       Spt("4.00", {"5", "", "", "100", "", "100", "", "300"}, "")},
      // A test without a total (one that was no count, its text in the
      // remark) keeps its depth, its 10 cm counts and its remark.
      {"a test without a total is written with its other counts", 7,
       [](ExchangeTables& t) {
         // The total column is empty and 自沈 sits in column 7, the remark; the 5 in the first
         // interval is still written with its 100.
         Set(t.C, 1, {"1", "", "5", "", "", "", "自沈"});
         Set(t.C, 2, {"2", "7"});
       },
       Spt("1.00", {"5", "100", "", "", "", "", "", ""}, "自沈") +
           Spt("2.00", {"", "", "", "", "", "", "7", "300"}, "")},
  };
  RunCases(cases);
}

namespace {

std::string Lugeon(const std::string& number, const std::string& upper, const std::string& lower) {
  // Every full row in FillLugeon holds 1.5, 2.5, 0.1, 5, 2 and 50, so their formatted forms are
  // fixed here and only the number and the depths vary.
  return Lines({"<ルジオン試験>", Element("ルジオン試験_試験番号", number), Element("ルジオン試験_上端深度", upper),
                Element("ルジオン試験_下端深度", lower), Element("ルジオン試験_圧力管理方法コード", ""),
                Element("ルジオン試験_圧力管理方法", ""), Element("ルジオン試験_圧力最大スケール", "2"),
                Element("ルジオン試験_注入量最大スケール", "50"), Element("ルジオン試験_圧力開始点", "0.100"),
                Element("ルジオン試験_注入量開始点", "5.00"), Element("ルジオン試験_ルジオン値区分", ""),
                Element("ルジオン試験_ルジオン値", "2.50"), Element("ルジオン試験_限界圧力", "1.500"),
                "</ルジオン試験>"});
}

std::string LugeonPoint(const std::string& number, const std::string& p, const std::string& q) {
  // One record per pressure and injection pair, tagged with its test's number; the pressure has
  // three decimals and the injection two.
  return Lines({"<ルジオン試験詳細データ>", Element("ルジオン試験詳細データ_試験番号", number),
                Element("ルジオン試験詳細データ_有効圧力", p), Element("ルジオン試験詳細データ_注入量", q),
                "</ルジオン試験詳細データ>"});
}

void FillLugeon(ExchangeTables& t) {
  // Column 10 holds pressure and injection values in turn, separated by commas. A trailing comma
  // after 0.3 leaves that pressure without an injection.
  Set(t.P, 1, {"10", "15", "1.5", "2.5", "0.1", "5", "2", "50", "", "0.1,1.2,0.25,2.5,0.3,"});
  // x cannot be read as a pressure, so test 2 gives no pair but still uses the number 0002.
  Set(t.P, 2, {"15", "20", "1.5", "2.5", "0.1", "5", "2", "50", "", "x,1,"});
  Set(t.P, 3, {"20", "25", "1.5", "2.5", "0.1", "5", "2", "50", "", "0.4,3"});
  // Row 4 has no upper depth, so neither it nor row 5 after it is written; only three tests come
  // out.
  Set(t.P, 4, {"", "30"});
  Set(t.P, 5, {"30", "35", "1.5", "2.5", "0.1", "5", "2", "50", "", "0.5,1"});
}

// A test the log gives by its depths alone.
void FillLugeonDepthsOnly(ExchangeTables& t) { Set(t.P, 1, {"40", "45"}); }

}  // namespace

TEST_F(SectionWriterTest, LugeonTestsAndTheirPressureInjectionPairs) {
  std::vector<SectionCase> cases = {
      {"9 tests numbered in order", 9, FillLugeon,
       Lugeon("0001", "10.00", "15.00") + Lugeon("0002", "15.00", "20.00") + Lugeon("0003", "20.00", "25.00")},
      // Test 2 yields no pair but keeps its number; a last pressure without
      // its injection is a record with the injection empty.
      {"10 pairs", 10, FillLugeon,
       LugeonPoint("0001", "0.100", "1.20") + LugeonPoint("0001", "0.250", "2.50") +
           LugeonPoint("0001", "0.300", "") + LugeonPoint("0003", "0.400", "3.00")},
      // Values the log does not give stay empty: a Lugeon value of 0.00 or a
      // pressure of 0.000 would be a measurement nobody made.
      {"9 depths alone", 9, FillLugeonDepthsOnly,
       Lines({"<ルジオン試験>", Element("ルジオン試験_試験番号", "0001"), Element("ルジオン試験_上端深度", "40.00"),
              Element("ルジオン試験_下端深度", "45.00"), Element("ルジオン試験_圧力管理方法コード", ""),
              Element("ルジオン試験_圧力管理方法", ""), Element("ルジオン試験_圧力最大スケール", ""),
              Element("ルジオン試験_注入量最大スケール", ""), Element("ルジオン試験_圧力開始点", ""),
              Element("ルジオン試験_注入量開始点", ""), Element("ルジオン試験_ルジオン値区分", ""),
              Element("ルジオン試験_ルジオン値", ""), Element("ルジオン試験_限界圧力", ""), "</ルジオン試験>"})},
  };
  RunCases(cases);
}

// ---- Section 11 --------------------------------------------------------------

namespace {

std::string Density(const std::string& depth, const std::string& density, const std::string& consistency) {
  // The two state elements are always empty; an empty code means that list gave nothing at this
  // depth.
  return Lines({"<相対密度稠度>", Element("相対密度稠度_下端深度", depth), Element("相対密度_コード", density),
                Element("相対密度_状態", ""), Element("相対稠度_コード", consistency), Element("相対稠度_状態", ""),
                "</相対密度稠度>"});
}

}  // namespace

TEST_F(SectionWriterTest, DensityAndConsistencyInBothLayouts) {
  std::vector<SectionCase> cases = {
      {"layout 1 from the legacy columns", 11,
       [](ExchangeTables& t) {
         // Kind 1 reads these columns. rd3 gives density 30, rc2 gives consistency 20, and an
         // empty cell gives 00. x and c9 match neither form and give 99.
         Set(t.e, 1, {"1.5", "rd3", ""});
         Set(t.e, 2, {"2.5", "", "rc2"});
         Set(t.e, 3, {"3", "x", "c9"});
       },
       Density("1.50", "30", "00") + Density("2.50", "00", "20") + Density("3.00", "99", "99"), 1},
      {"two tests of one class in one layer give one entry at the deeper", 11,
       [](ExchangeTables& t) {
         // Kind 2 uses the layer's value after the point, and 1.1 asks for density only. N 15 and
         // N 20 both fall at least 10 and below 30, code 30, so they form one run. It is written
         // once, at the deeper test's middle: 2.00 + 0.15 = 2.15.
         Set(t.A, 1, {"5.00", "砂", "", "", "1.1"});
         Set(t.C, 1, {"1.00", "15"});
         Set(t.C, 2, {"2.00", "20"});
       },
       Density("2.15", "30", ""), 2},
      {"the same tests in two layers give two entries", 11,
       [](ExchangeTables& t) {
         // The layer boundary at 2.00 ends the run: 1.15 lies in the first layer and 2.15 in the
         // second, so each layer writes its own entry.
         Set(t.A, 1, {"2.00", "砂", "", "", "1.1"});
         Set(t.A, 2, {"5.00", "砂", "", "", "1.1"});
         Set(t.C, 1, {"1.00", "15"});
         Set(t.C, 2, {"2.00", "20"});
       },
       Density("1.15", "30", "") + Density("2.15", "30", ""), 2},
      {"consistency of a clay layer, class by class", 11,
       [](ExchangeTables& t) {
         // 1.2 asks for consistency only. N 1 gives 10, N 3 gives 20, then N 0 gives 10 again, and
         // each change of class starts a new entry, so three are written.
         Set(t.A, 1, {"5.00", "粘土", "", "", "1.2"});
         Set(t.C, 1, {"1.00", "1"});
         Set(t.C, 2, {"2.00", "3"});
         Set(t.C, 3, {"3.00", "0"});
       },
       Density("1.15", "", "10") + Density("2.15", "", "20") + Density("3.15", "", "10"), 2},  // N 0: the softest
      {"entries 0.00005 apart share one block", 11,
       [](ExchangeTables& t) {
         // 1.3 asks for both. N 15 and N 20 share density 30, one run ending at 1.15005, while
         // their consistencies differ: 40 for N 15 and 50 for N 20. All entries print as 1.15, and
         // the density entry shares a block with the first consistency entry.
         Set(t.A, 1, {"5.00", "砂質粘土", "", "", "1.3"});
         Set(t.C, 1, {"1.00", "15"});
         Set(t.C, 2, {"1.00005", "20"});
       },
       Density("1.15", "30", "40") + Density("1.15", "", "50"), 2},
      {"a mid depth on a layer's lower depth belongs to that layer", 11,
       [](ExchangeTables& t) {
         // 0.26 + 0.15 is a little above 0.41 in binary.
         Set(t.A, 1, {"0.41", "砂", "", "", "1.1"});
         // The test at 0.26 with N 30 has its middle on the sand's lower depth and still counts in
         // the sand, giving density 40. N 5 at 2.00 lands in the clay, giving consistency 30
         // (above 4, up to 8).
         Set(t.A, 2, {"3.00", "粘土", "", "", "1.2"});
         Set(t.C, 1, {"0.26", "30"});
         Set(t.C, 2, {"2.00", "5"});
       },
       Density("0.41", "40", "") + Density("2.15", "", "30"), 2},
      {"refusal, a layer without a kind and a nameless layer", 11,
       [](ExchangeTables& t) {
         // The first layer's 1 has no value after the point, the second layer has no name, and the
         // third, 7.3, asks for both. The test at 0.50 lies in the first layer and gives nothing.
         // 50/10 at 2.50 has its middle at 2.50 + 0.05 = 2.55 and N 50 × 30 / 10 = 150, past every
         // threshold, so both codes are 50.
         Set(t.A, 1, {"1.00", "盛土", "", "", "1"});
         Set(t.A, 2, {"2.00", ""});
         Set(t.A, 3, {"4.00", "砂礫", "", "", "7.3"});
         Set(t.C, 1, {"0.50", "4"});
         Set(t.C, 2, {"2.50", "50/10"});
       },
       Density("2.55", "50", "50"), 2},
  };
  RunCases(cases);
}

// Each count as the count rule reads it, through one layer asking for both
// classes; the codes worked out by hand from the thresholds (density: N at
// least 0, 4, 10, 30, 50 gives 10..50; consistency: N up to 2, N 0 among
// it, gives 10, above 2, 4, 8, 15 gives 20..50, above 30 also 50). A text
// that is no count gives no class and is not counted; 自沈 is N 0; 50/0 and
// 貫入不能 are past every threshold. The middle depth takes the penetration the rule reads.
TEST_F(SectionWriterTest, DensityAndConsistencyFromEveryKindOfCount) {
  struct Case {
    const char* start;
    const char* count;
    std::string expected;
  } cases[] = {
      {"1.00", "12", Density("1.15", "30", "40")},
      {"1.00", "12x", ""},
      {"1.00", "15(10)", ""},
      {"1.00", "5回", ""},
      {"1.00", "", ""},
      {"1.00", "自沈", Density("1.15", "10", "10")},   // N 0: the loosest and the softest
      {"1.00", "貫入不能", Density("1.15", "50", "50")},
      {"1.00", "50/0", Density("1.00", "50", "50")},   // no penetration: the middle is the start
      {"1.985", "50/3", Density("2.00", "50", "50")},  // N 500
      {"1.025", "0/45", Density("1.25", "10", "10")},  // N 0 over 45 cm
      {"1.00", "３／３０", Density("1.15", "10", "20")},  // full-width: N 3
      {"1.00", "0/30", Density("1.15", "10", "10")},
      {"1.00", "0", Density("1.15", "10", "10")},
      {"1.00", "ロッド自沈", Density("1.15", "10", "10")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Show(c.count));
    ResetTables();
    // Each case puts one test in a single 5 m layer of kind 1.3, so both classes are asked.
    // Middles: 1.00 + 0.15 for a plain count, 1.985 + 0.015 = 2.00 for 50/3, and 1.025 + 0.225 =
    // 1.25 for 0/45.
    Set(BoringTables().A, 1, {"5.00", "砂質粘土", "", "", "1.3"});
    Set(BoringTables().C, 1, {c.start, c.count});
    DensityConsistencyKind() = 2;
    ExpectBytes(Written(11), c.expected);
  }
}

// A test whose count is no count is passed over: the tests of one class
// around it stay one run, one entry at the deeper.
TEST_F(SectionWriterTest, ATestWithoutACountDoesNotSplitARun) {
  for (const char* between : {"5回", "1x", "15(10)", "2+1"}) {
    SCOPED_TRACE(Show(between));
    ResetTables();
    Set(BoringTables().A, 1, {"5.00", "砂", "", "", "1.1"});
    Set(BoringTables().C, 1, {"1.00", "15"});
    // This text is no count, so N 15 and N 20, both code 30, stay one run across it and end at the
    // third test's middle, 3.15.
    Set(BoringTables().C, 2, {"2.00", between});
    Set(BoringTables().C, 3, {"3.00", "20"});
    DensityConsistencyKind() = 2;
    ExpectBytes(Written(11), Density("3.15", "30", ""));
  }
}

TEST_F(SectionWriterTest, DepthRelationListsAndGeologyKinds) {
  auto& t = BoringTables();
  Set(t.A, 1, {"2.00", "砂", "", "", "1001.1"});
  Set(t.A, 2, {"3.00", ""});
  Set(t.A, 3, {"6.00", "粘土", "", "", "2.3"});
  Set(t.C, 1, {"1.00", "15"});
  Set(t.C, 2, {"4.00", "1"});
  Set(t.C, 3, {"5.00", "3"});
  DepthRelation rel;
  // Returns 3, one per row in A. The kinds are the values after the point: 1001.1 gives 1, the
  // nameless second layer 0, and 2.3 gives 3.
  EXPECT_EQ(RelateGeologyToSpt(t, 200, rel), 3);
  EXPECT_EQ(rel.geologyKind[1], 1);
  EXPECT_EQ(rel.geologyKind[2], 0);
  EXPECT_EQ(rel.geologyKind[3], 3);
  // Density: class 3 in the sand; one run of class 1 (N 1 and 3) in the clay.
  EXPECT_NEAR(rel.density[1].depth, 1.15, 1e-9);
  EXPECT_EQ(rel.density[1].cls, 3);
  EXPECT_NEAR(rel.density[2].depth, 5.15, 1e-9);
  EXPECT_EQ(rel.density[2].cls, 1);
  // The entry after the last one filled holds the depth -99.9.
  EXPECT_DOUBLE_EQ(rel.density[3].depth, -99.9);
  // Consistency of the clay only: N 1 gives class 1, N 3 class 2.
  EXPECT_NEAR(rel.consistency[1].depth, 4.15, 1e-9);
  EXPECT_EQ(rel.consistency[1].cls, 1);
  EXPECT_NEAR(rel.consistency[2].depth, 5.15, 1e-9);
  EXPECT_EQ(rel.consistency[2].cls, 2);
  EXPECT_DOUBLE_EQ(rel.consistency[3].depth, -99.9);
}

// ---- Sections 13 to 47: classifications --------------------------------------

namespace {

std::string Class(const std::string& name, const std::string& depth, const std::string& value) {
  // The value element repeats the group name, e.g. 硬軟区分_硬軟区分.
  return Lines({"<" + name + ">", Element(name + "_下端深度", depth), Element(name + "_" + name, value), "</" + name + ">"});
}

}  // namespace

TEST_F(SectionWriterTest, ClassificationsEachFromTheirOwnColumn) {
  auto onlyCracks = [](ExchangeTables& t) {
    // Only column 5 of row 1 and column 3 of row 2 hold values. Each classification reads its own
    // column and skips rows where it is empty, so 13 writes only 2.50, 17 only 1.50, and the rest
    // nothing.
    Set(t.S, 1, {"1.5", "", "", "", "CL1"});
    Set(t.S, 2, {"2.5", "", "B", "", ""});
  };
  std::vector<SectionCase> cases = {
      {"13", 13, onlyCracks, Class("硬軟区分", "2.50", "B")},
      {"15", 15, onlyCracks, ""},
      {"17", 17, onlyCracks, Class("割れ目の状態区分", "1.50", "CL1")},
      {"19", 19, onlyCracks, ""},
      {"21", 21, onlyCracks, ""},
      {"47", 47, onlyCracks, ""},
      {"15 core shape", 15, [](ExchangeTables& t) { Set(t.S, 1, {"3", "", "", "I"}); },
       Class("ボーリングコアの形状区分", "3.00", "I")},
      {"19 weathering", 19, [](ExchangeTables& t) { Set(t.S, 1, {"3", "", "", "", "", "α"}); },
       Class("風化の程度区分", "3.00", "α")},
      {"21 alteration", 21, [](ExchangeTables& t) { Set(t.S, 1, {"3", "", "", "", "", "", "γ"}); },
       Class("熱水変質の程度区分", "3.00", "γ")},
      {"47 rock class", 47, [](ExchangeTables& t) { Set(t.S, 1, {"3", "", "", "", "", "", "", "CM"}); },
       Class("岩級区分", "3.00", "CM")},
      {"23 crush degree", 23,
       [](ExchangeTables& t) {
         // Upper depth, lower depth and value. Row 2 has no value and is skipped; row 3's < and >
         // are escaped.
         Set(t.v, 1, {"1", "2", "Cr2"});
         Set(t.v, 2, {"2", "3", ""});
         Set(t.v, 3, {"3", "4", "Cr<3>"});
       },
       Lines({"<破砕度>", "<破砕度_上端深度>1.00</破砕度_上端深度>", "<破砕度_下端深度>2.00</破砕度_下端深度>",
              "<破砕度_破砕度>Cr2</破砕度_破砕度>", "</破砕度>", "<破砕度>", "<破砕度_上端深度>3.00</破砕度_上端深度>",
              "<破砕度_下端深度>4.00</破砕度_下端深度>", "<破砕度_破砕度>Cr&lt;3&gt;</破砕度_破砕度>", "</破砕度>"})},
  };
  RunCases(cases);
}

// ---- Sections 28 to 35: tests, samples, ages, water levels, drilling ----------

TEST_F(SectionWriterTest, TestsSamplesAgesAndWaterLevels) {
  std::vector<SectionCase> cases = {
      {"28 other tests need a lower depth", 28,
       [](ExchangeTables& t) {
         // Row 2 has no lower depth, so only row 1 is written.
         Set(t.G, 1, {"1", "2", "孔内載荷試験", "K=50"});
         Set(t.G, 2, {"3", "", "現場透水試験", "x"});
       },
       Lines({"<その他原位置試験>", "<その他原位置試験_試験名>孔内載荷試験</その他原位置試験_試験名>",
              "<その他原位置試験_上端深度>1.00</その他原位置試験_上端深度>",
              "<その他原位置試験_下端深度>2.00</その他原位置試験_下端深度>",
              "<その他原位置試験_試験結果>K=50</その他原位置試験_試験結果>", "</その他原位置試験>"})},
      {"29 samples with method codes", 29,
       [](ExchangeTables& t) {
         // - in column 4 gives method code 100 and A gives 999. Column 5 becomes 試験名, and row 3,
         // holding only a depth, writes nothing.
         Set(t.E, 1, {"1", "1.45", "S-1", "-", "含水比"});
         Set(t.E, 2, {"2", "2.8", "T-1", "A"});
         Set(t.E, 3, {"3"});
       },
       Lines({"<試料採取>", "<試料採取_上端深度>1.00</試料採取_上端深度>", "<試料採取_下端深度>1.45</試料採取_下端深度>",
              "<試料採取_試料番号>S-1</試料採取_試料番号>", "<試料採取_採取方法コード>100</試料採取_採取方法コード>",
              "<試料採取_採取方法>-</試料採取_採取方法>", "<試料採取_試験名>含水比</試料採取_試験名>", "</試料採取>",
              "<試料採取>", "<試料採取_上端深度>2.00</試料採取_上端深度>", "<試料採取_下端深度>2.80</試料採取_下端深度>",
              "<試料採取_試料番号>T-1</試料採取_試料番号>", "<試料採取_採取方法コード>999</試料採取_採取方法コード>",
              "<試料採取_採取方法>A</試料採取_採取方法>", "<試料採取_試験名></試料採取_試験名>", "</試料採取>"})},
      {"30 soil classes under 地盤分類_ names", 30,
       [](ExchangeTables& t) {
         Set(t.I, 1, {"2", "CL"});
         // A row with no symbol is skipped.
         Set(t.I, 2, {"3", ""});
       },
       Lines({"<地盤材料の工学的分類>", "<地盤分類_下端深度>2.00</地盤分類_下端深度>",
              "<地盤分類_工学的分類記号>CL</地盤分類_工学的分類記号>", "</地盤材料の工学的分類>"})},
      {"31 geologic ages", 31, [](ExchangeTables& t) { Set(t.N, 1, {"0", "10", "第四紀"}); },
       Lines({"<地質時代>", "<地質時代_上端深度>0.00</地質時代_上端深度>", "<地質時代_下端深度>10.00</地質時代_下端深度>",
              "<地質時代_地質時代名>第四紀</地質時代_地質時代名>", "<地質時代_形成年代上限></地質時代_形成年代上限>",
              "<地質時代_形成年代下限></地質時代_形成年代下限>", "<地質時代_変成年代上限></地質時代_変成年代上限>",
              "<地質時代_変成年代下限></地質時代_変成年代下限>", "</地質時代>"})},
      {"32 strata", 32, [](ExchangeTables& t) { Set(t.n, 1, {"0", "10", "沖積層"}); },
       Lines({"<地層岩体区分>", "<地層岩体区分_上端深度>0.00</地層岩体区分_上端深度>",
              "<地層岩体区分_下端深度>10.00</地層岩体区分_下端深度>", "<地層岩体区分_地層岩体名>沖積層</地層岩体区分_地層岩体名>",
              "</地層岩体区分>"})},
      // The year field by the date rule: two digits as a date's year.
      {"33 a year from 1900 on is kept, 98 gives 1998", 33,
       [](ExchangeTables& t) {
         // Column 2 gives the month and day, column 7 the year, and column 3 goes to 水位種別備考. The
         // level -1.5 is written as -1.50.
         Set(t.W, 1, {"-1.5", "4/5", "清水位", "", "", "", "2019"});
         Set(t.W, 2, {"-2", "12/31", "", "", "", "", "98"});
       },
       Lines({"<孔内水位>", "<孔内水位_測定年月日>2019-04-05</孔内水位_測定年月日>",
              "<孔内水位_削孔状況コード></孔内水位_削孔状況コード>", "<孔内水位_削孔状況></孔内水位_削孔状況>",
              "<孔内水位_孔内水位>-1.50</孔内水位_孔内水位>", "<孔内水位_水位種別備考>清水位</孔内水位_水位種別備考>",
              "</孔内水位>", "<孔内水位>", "<孔内水位_測定年月日>1998-12-31</孔内水位_測定年月日>",
              "<孔内水位_削孔状況コード></孔内水位_削孔状況コード>", "<孔内水位_削孔状況></孔内水位_削孔状況>",
              "<孔内水位_孔内水位>-2.00</孔内水位_孔内水位>", "<孔内水位_水位種別備考></孔内水位_水位種別備考>",
              "</孔内水位>"})},
      {"34 skips 0/0 and an empty date, writes 4/0", 34,
       [](ExchangeTables& t) {
         // Without a year the date gets 0000, and a day of 0 gives 00, so 4/0 becomes 0000-04-00.
         // 0/0 and the empty date skip their rows, so depths 2 and 3 never appear.
         Set(t.J, 1, {"1", "4/0"});
         Set(t.J, 2, {"2", "0/0"});
         Set(t.J, 3, {"3", ""});
         Set(t.J, 4, {"4", "5/12"});
       },
       Lines({"<削孔工程>", "<削孔工程_測定年月日>0000-04-00</削孔工程_測定年月日>",
              "<削孔工程_削孔深度>1.00</削孔工程_削孔深度>", "<削孔工程_ケーシング下端深度></削孔工程_ケーシング下端深度>",
              "</削孔工程>", "<削孔工程>", "<削孔工程_測定年月日>0000-05-12</削孔工程_測定年月日>",
              "<削孔工程_削孔深度>4.00</削孔工程_削孔深度>", "<削孔工程_ケーシング下端深度></削孔工程_ケーシング下端深度>",
              "</削孔工程>"})},
      // A log's drilling day is written whatever its date holds.
      {"34 a log's drilling day without a readable date keeps its depth", 34,
       [](ExchangeTables& t) {
         // Column 15 holding 1 puts all three rows out. The empty date and 0/0 give an empty date
         // element, and 2008/00/00 is kept as 2008-00-00.
         Set(t.J, 1, {"1", "", "", "", "", "", "", "", "", "", "", "", "", "", "1"});
         Set(t.J, 2, {"2", "0/0", "", "", "", "", "", "", "", "", "", "", "", "", "1"});
         Set(t.J, 3, {"3", "2008/00/00", "", "", "", "", "", "", "", "", "", "", "", "", "1"});
       },
       Lines({"<削孔工程>", "<削孔工程_測定年月日></削孔工程_測定年月日>", "<削孔工程_削孔深度>1.00</削孔工程_削孔深度>",
              "<削孔工程_ケーシング下端深度></削孔工程_ケーシング下端深度>", "</削孔工程>", "<削孔工程>",
              "<削孔工程_測定年月日></削孔工程_測定年月日>", "<削孔工程_削孔深度>2.00</削孔工程_削孔深度>",
              "<削孔工程_ケーシング下端深度></削孔工程_ケーシング下端深度>", "</削孔工程>", "<削孔工程>",
              "<削孔工程_測定年月日>2008-00-00</削孔工程_測定年月日>", "<削孔工程_削孔深度>3.00</削孔工程_削孔深度>",
              "<削孔工程_ケーシング下端深度></削孔工程_ケーシング下端深度>", "</削孔工程>"})},
      {"34 an exchange file's year and casing depth are kept", 34,
       [](ExchangeTables& t) { Set(t.J, 1, {"2", "01/05", "", "", "", "", "", "", "", "", "", "2013", "2.00"}); },
       Lines({"<削孔工程>", "<削孔工程_測定年月日>2013-01-05</削孔工程_測定年月日>",
              "<削孔工程_削孔深度>2.00</削孔工程_削孔深度>", "<削孔工程_ケーシング下端深度>2.00</削孔工程_ケーシング下端深度>",
              "</削孔工程>"})},
      {"33 the drilling condition of an exchange file", 33,
       [](ExchangeTables& t) { Set(t.W, 1, {"-1.5", "1/5", "清水位、不圧", "", "", "", "2013", "", "3", "作業終了時"}); },
       Lines({"<孔内水位>", "<孔内水位_測定年月日>2013-01-05</孔内水位_測定年月日>",
              "<孔内水位_削孔状況コード>3</孔内水位_削孔状況コード>", "<孔内水位_削孔状況>作業終了時</孔内水位_削孔状況>",
              "<孔内水位_孔内水位>-1.50</孔内水位_孔内水位>", "<孔内水位_水位種別備考>清水位、不圧</孔内水位_水位種別備考>",
              "</孔内水位>"})},
      // The blank level of a landslide log's reading without one (the
      // post-processing writes one blank) is such a reading too, not the end
      // of the table.
      {"33 a reading without a level (no water) keeps its date, its level stays empty", 33,
       [](ExchangeTables& t) {
         // Row 1 has an empty level but a date and is kept, its level element empty; column 9
         // gives condition code 1. Row 3's blank level is treated the same way, and with no year
         // its date is 0000-05-22.
         Set(t.W, 1, {"", "5/20", "水位無し", "7", "", "", "2001", "", "1"});
         Set(t.W, 2, {"-5.05", "5/21", "", "7", "", "", "2001", "", "1"});
         Set(t.W, 3, {" ", "5/22"});
       },
       Lines({"<孔内水位>", "<孔内水位_測定年月日>2001-05-20</孔内水位_測定年月日>",
              "<孔内水位_削孔状況コード>1</孔内水位_削孔状況コード>", "<孔内水位_削孔状況></孔内水位_削孔状況>",
              "<孔内水位_孔内水位></孔内水位_孔内水位>", "<孔内水位_水位種別備考>水位無し</孔内水位_水位種別備考>",
              "</孔内水位>", "<孔内水位>", "<孔内水位_測定年月日>2001-05-21</孔内水位_測定年月日>",
              "<孔内水位_削孔状況コード>1</孔内水位_削孔状況コード>", "<孔内水位_削孔状況></孔内水位_削孔状況>",
              "<孔内水位_孔内水位>-5.05</孔内水位_孔内水位>", "<孔内水位_水位種別備考></孔内水位_水位種別備考>",
              "</孔内水位>", "<孔内水位>", "<孔内水位_測定年月日>0000-05-22</孔内水位_測定年月日>",
              "<孔内水位_削孔状況コード></孔内水位_削孔状況コード>", "<孔内水位_削孔状況></孔内水位_削孔状況>",
              "<孔内水位_孔内水位></孔内水位_孔内水位>", "<孔内水位_水位種別備考></孔内水位_水位種別備考>",
              "</孔内水位>"})},
      {"35 the protection method of an exchange file", 35,
       [](ExchangeTables& t) { Set(t.H, 1, {"1", "66", "B1", "", "", "", "", "ベントナイト泥水"}); },
       Lines({"<孔径孔壁保護>", "<孔径孔壁保護_下端深度>1.00</孔径孔壁保護_下端深度>", "<孔径孔壁保護_孔径>66</孔径孔壁保護_孔径>",
              "<孔径孔壁保護_孔壁保護コード>1</孔径孔壁保護_孔壁保護コード>",
              "<孔径孔壁保護_孔壁保護方法>ベントナイト泥水</孔径孔壁保護_孔壁保護方法>",
              "<孔径孔壁保護_孔壁保護実施理由></孔径孔壁保護_孔壁保護実施理由>", "</孔径孔壁保護>"})},
      {"28 an exchange file's other tests come from its own records only", 28,
       [](ExchangeTables& t) {
         Set(t.G, 1, {"1", "1", "孔内載荷試験", "K=50"});
         // With carried section 0 set, the row in G is not written for section 28, and the file
         // stays empty.
         t.carriedSections[0] = "1";
       },
       ""},
      {"12 an exchange file's own judgement table", 12,
       [](ExchangeTables& t) {
         t.carriedSections[0] = "1";
         // The carried text for section 12 is written as it stands.
         t.carriedSections[12] = "<硬軟区分判定表>\r\n</硬軟区分判定表>\r\n";
       },
       Lines({"<硬軟区分判定表>", "</硬軟区分判定表>"})},
      {"35 every row, an empty protection gives no code", 35,
       [](ExchangeTables& t) {
         // B2 gives code 2 and column 4 the reason. Row 2, holding only a depth, is still written,
         // with every other element empty.
         Set(t.H, 1, {"1", "66", "B2", "崩壊防止"});
         Set(t.H, 2, {"2"});
       },
       Lines({"<孔径孔壁保護>", "<孔径孔壁保護_下端深度>1.00</孔径孔壁保護_下端深度>", "<孔径孔壁保護_孔径>66</孔径孔壁保護_孔径>",
              "<孔径孔壁保護_孔壁保護コード>2</孔径孔壁保護_孔壁保護コード>",
              "<孔径孔壁保護_孔壁保護方法></孔径孔壁保護_孔壁保護方法>",
              "<孔径孔壁保護_孔壁保護実施理由>崩壊防止</孔径孔壁保護_孔壁保護実施理由>", "</孔径孔壁保護>",
              "<孔径孔壁保護>", "<孔径孔壁保護_下端深度>2.00</孔径孔壁保護_下端深度>", "<孔径孔壁保護_孔径></孔径孔壁保護_孔径>",
              "<孔径孔壁保護_孔壁保護コード></孔径孔壁保護_孔壁保護コード>",
              "<孔径孔壁保護_孔壁保護方法></孔径孔壁保護_孔壁保護方法>",
              "<孔径孔壁保護_孔壁保護実施理由></孔径孔壁保護_孔壁保護実施理由>", "</孔径孔壁保護>"})},
  };
  RunCases(cases);
}

// ---- Sections 36 to 49: drilling records, core, casing, instruments ----------

namespace {

std::string DepthValue(const std::string& name, const std::string& value, const std::string& depth,
                       const std::string& v) {
  // name is the group and value the last field's suffix, so DepthValue("給圧条件", "給圧", ...) gives
  // 給圧条件_給圧.
  return Lines({"<" + name + ">", Element(name + "_下端深度", depth), Element(name + "_" + value, v), "</" + name + ">"});
}

std::string Tube(const std::string& depth, const std::string& tube, const std::string& bit) {
  return Lines({"<コアチューブビット>", Element("コアチューブビット_下端深度", depth),
                Element("コアチューブビット_コアチューブ名", tube), Element("コアチューブビット_ビット名", bit),
                "</コアチューブビット>"});
}

void FillDrilling(ExchangeTables& t) {
  // Row 1 fills columns 3 and 5 to 9, row 2 only column 4 and a date, row 3 columns 6 and 7. Each
  // section takes only the rows whose own columns hold something: 36 row 1, 38 row 2, 40 rows 1
  // and 3.
  Set(t.J, 1, {"1", "", "30", "", "100", "0.5", "20", "15", "w2"});
  Set(t.J, 2, {"2", "4/1", "", "1.2", ""});
  Set(t.J, 3, {"3", "", "", "", "", "abc", "10"});
}

}  // namespace

TEST_F(SectionWriterTest, DrillingCoreCasingAndInstruments) {
  // Section 40 writes the unreadable pressure abc as it stands, and w2 gives kind code 2.
  std::vector<SectionCase> cases = {
      {"36 drilling rate", 36, FillDrilling, DepthValue("削孔速度", "削孔速度", "1.00", "30")},
      {"38 feed pressure", 38, FillDrilling, DepthValue("給圧条件", "給圧", "2.00", "1.2")},
      {"39 rotation", 39, FillDrilling, DepthValue("回転数", "回転数", "1.00", "100")},
      {"40 water feed", 40, FillDrilling,
       Lines({"<送水条件>", "<送水条件_下端深度>1.00</送水条件_下端深度>", "<送水条件_送水圧>0.5</送水条件_送水圧>",
              "<送水条件_送水量>20</送水条件_送水量>", "<送水条件_排水量>15</送水条件_排水量>",
              "<送水条件_送水種類コード>2</送水条件_送水種類コード>", "<送水条件_送水種類></送水条件_送水種類>",
              "</送水条件>", "<送水条件>", "<送水条件_下端深度>3.00</送水条件_下端深度>", "<送水条件_送水圧>abc</送水条件_送水圧>",
              "<送水条件_送水量>10</送水条件_送水量>", "<送水条件_排水量></送水条件_排水量>",
              "<送水条件_送水種類コード></送水条件_送水種類コード>", "<送水条件_送水種類></送水条件_送水種類>",
              "</送水条件>"})},
      {"37 tube and bit at either slash", 37,
       [](ExchangeTables& t) {
         // Column 6 is split at the first slash, half-width or full-width. NQ alone leaves the bit
         // empty, and in HQ/ダイヤ／x everything after the first slash stays in the bit. Row 4 gives
         // nothing.
         Set(t.H, 1, {"1", "", "", "", "", "NQ／メタル"});
         Set(t.H, 2, {"2", "", "", "", "", "NQ"});
         Set(t.H, 3, {"3", "", "", "", "", "HQ/ダイヤ／x"});
         Set(t.H, 4, {"4"});
       },
       Tube("1.00", "NQ", "メタル") + Tube("2.00", "NQ", "") + Tube("3.00", "HQ", "ダイヤ／x")},
      {"41 fault zones", 41, [](ExchangeTables& t) { Set(t.V, 1, {"1", "2", "粘土", "48"}); },
       Lines({"<断層破砕帯区分>", "<断層破砕帯区分_上端深度>1.00</断層破砕帯区分_上端深度>",
              "<断層破砕帯区分_下端深度>2.00</断層破砕帯区分_下端深度>", "<断層破砕帯区分_性状コード>6</断層破砕帯区分_性状コード>",
              "<断層破砕帯区分_性状></断層破砕帯区分_性状>", "<断層破砕帯区分_備考></断層破砕帯区分_備考>",
              "</断層破砕帯区分>"})},
      {"42 recovery 85.5 keeps its fraction", 42,
       [](ExchangeTables& t) {
         Set(t.O, 1, {"1", "85.5"});
         // The row with no value is skipped.
         Set(t.O, 2, {"2", ""});
       },
       DepthValue("コア採取率", "採取率", "1.00", "85.5")},
      {"43 maximum core length", 43, [](ExchangeTables& t) { Set(t.o, 1, {"1", "25", ""}); },
       DepthValue("最大コア長", "コア長", "1.00", "25")},
      {"44 RQD", 44, [](ExchangeTables& t) { Set(t.o, 1, {"1", "25", ""}); Set(t.o, 2, {"2", "", "60.9"}); },
       DepthValue("RQD", "RQD", "2.00", "60.9")},
      {"45 core masses", 45,
       [](ExchangeTables& t) {
         // 不明 and the empty value are skipped; 2.5 stays as written while 12 gains one decimal and
         // becomes 12.0.
         Set(t.m, 1, {"1", "2.5"});
         Set(t.m, 2, {"2", ""});
         Set(t.m, 3, {"3", "不明"});
         Set(t.m, 4, {"4", "12"});
       },
       DepthValue("コア質量", "コア質量", "1.00", "2.5") + DepthValue("コア質量", "コア質量", "4.00", "12.0")},
      {"48 casing kinds", 48, [](ExchangeTables& t) { Set(t.T, 1, {"1", "有孔区間"}); },
       Lines({"<保孔管>", "<保孔管_下端深度>1.00</保孔管_下端深度>", "<保孔管_種別コード>2</保孔管_種別コード>",
              "<保孔管_備考></保孔管_備考>", "</保孔管>"})},
      {"49 instruments", 49, [](ExchangeTables& t) { Set(t.U, 1, {"1", "2", "間隙水圧計"}); },
       Lines({"<計測機器>", "<計測機器_上端深度>1.00</計測機器_上端深度>", "<計測機器_下端深度>2.00</計測機器_下端深度>",
              "<計測機器_機器種別>間隙水圧計</計測機器_機器種別>", "<計測機器_備考></計測機器_備考>", "</計測機器>"})},
  };
  RunCases(cases);
}

// ---- Sections 50 to 54: tracer logging, remarks, free information ------------

namespace {

const char* const kTr = "トレーサーによる地下水流動層検層";

std::string Tracer(const std::string& number, const std::string& depth, const std::string& method,
                   const std::vector<std::string>& times) {
  // Shared by every field; the upper and lower depth both take the row's one depth.
  const std::string p = std::string(kTr) + "_";
  std::string s = Lines({"<" + std::string(kTr) + ">", Element(p + "検層番号", number), Element(p + "上端深度", depth),
                         Element(p + "下端深度", depth), Element(p + "削孔深度", ""), Element(p + "孔内水位", ""),
                         Element(p + "検層方法コード", method), Element(p + "電解質溶液濃度", "")});
  // One 測定時間 element per time, empty times included.
  for (const auto& time : times) s += Element(p + "測定時間", time) + "\r\n";
  return s + "</" + std::string(kTr) + ">\r\n";
}

std::string TracerDetail(const std::string& number, const std::string& depth, const std::vector<std::string>& values) {
  const std::string name = std::string(kTr) + "詳細データ";
  std::string s = Lines({"<" + name + ">", Element(name + "_検層番号", number), Element(name + "_測定深度", depth)});
  // One 比抵抗値 element per value; an empty list leaves just the number and depth.
  for (const auto& v : values) s += Element(name + "_比抵抗値", v) + "\r\n";
  return s + "</" + name + ">\r\n";
}

std::string Remark(const std::string& upper, const std::string& lower, const std::string& content) {
  // Every remark carries an empty title.
  return Lines({"<備考>", "<備考_タイトル></備考_タイトル>", Element("備考_上端深度", upper), Element("備考_下端深度", lower),
                Element("備考_備考内容", content), "</備考>"});
}

// Numbers(101) gives 1 to 101, one more than the 100 values a block keeps.
std::vector<std::string> Numbers(int count) {
  std::vector<std::string> v;
  for (int i = 1; i <= count; ++i) v.push_back(plat::Format("%d", i));
  return v;
}

std::string CsvOf(const std::vector<std::string>& v) {
  std::string s;
  // Every value, the last included, is followed by a comma.
  for (const auto& x : v) s += x + ",";
  return s;
}

}  // namespace

TEST_F(SectionWriterTest, TracerLoggingRemarksAndFreeInformation) {
  // 1599 bytes, one short of the 1600-byte limit, so the next character decides whether anything
  // more fits.
  const std::string x1599(1599, 'x');
  std::vector<SectionCase> cases = {
      {"50 without times", 50,
       [](ExchangeTables& t) {
         Set(t.r, 1, {"12", "0", "1,2,"});
         // With only 1,2, in column 3 and Z cell 80 set to 1, the block shows method code 2 and
         // lists no times.
         t.Z[80] = "1";
       },
       Tracer("0001", "12.00", "2", {})},
      {"50 every block repeats the times, empty ones too", 50,
       [](ExchangeTables& t) {
         Set(t.r, 1, {"12"});
         Set(t.r, 2, {"14"});
         // The times in Z cell 73 repeat in each test's block, with the empty one between commas
         // kept.
         t.Z[73] = "10,,30";
       },
       Tracer("0001", "12.00", "", {"10", "", "30"}) + Tracer("0002", "14.00", "", {"10", "", "30"})},
      {"50 keeps 100 times", 50,
       [](ExchangeTables& t) {
         Set(t.r, 1, {"12"});
         // 101 times are given and the block keeps the first 100.
         t.Z[73] = CsvOf(Numbers(101));
       },
       Tracer("0001", "12.00", "", Numbers(100))},
      {"51 resistivity values", 51,
       [](ExchangeTables& t) {
         // Column 3 holds the values. Row 2's empty list gives a block without values, and row 3's
         // 101 values are cut to 100.
         Set(t.r, 1, {"12", "0", "12.3,11.8,"});
         Set(t.r, 2, {"13", "0", ""});
         Set(t.r, 3, {"14", "0", CsvOf(Numbers(101)).c_str()});
       },
       TracerDetail("0001", "12.00", {"12.3", "11.8"}) + TracerDetail("0002", "13.00", {}) +
           TracerDetail("0003", "14.00", Numbers(100))},
      {"52 judgement results", 52,
       [](ExchangeTables& t) {
         // Row 0 is passed over; judgement rows are read from row 1.
         Set(t.R, 0, {"0", "1", "head"});
         Set(t.R, 1, {"1", "2", "流動層"});
       },
       Lines({"<トレーサーによる地下水流動層検層判定結果>",
              "<トレーサーによる地下水流動層検層判定結果_上端深度>1.00</トレーサーによる地下水流動層検層判定結果_上端深度>",
              "<トレーサーによる地下水流動層検層判定結果_下端深度>2.00</トレーサーによる地下水流動層検層判定結果_下端深度>",
              "<トレーサーによる地下水流動層検層判定結果_地下水流動層検層結果>流動層</"
              "トレーサーによる地下水流動層検層判定結果_地下水流動層検層結果>",
              "</トレーサーによる地下水流動層検層判定結果>"})},
      {"53 remarks on one line with a blank", 53,
       [](ExchangeTables& t) {
         // The CR LF becomes a backslash and an n, & is escaped, and a blank ends every content,
         // so the empty remark gives a single blank.
         Set(t.Y, 1, {"1", "2", "a\r\nb&c"});
         Set(t.Y, 2, {"2", "3", ""});
       },
       Remark("1.00", "2.00", "a\\nb&amp;c ") + Remark("2.00", "3.00", " ")},
      {"53 cut at 1600 bytes on a character boundary", 53,
       [x1599](ExchangeTables& t) {
         Set(t.Y, 1, {"1", "2"});
         // あ does not fit within 1600 bytes, so the remark keeps only the 1599 x's.
         t.Y(1, 3) = x1599 + "あいう";
         Set(t.Y, 2, {"2", "3"});
         // The CR LF would become a backslash and an n, two bytes, reaching 1601, so it and yz are
         // dropped whole.
         t.Y(2, 3) = x1599 + "\r\nyz";
         Set(t.Y, 3, {"3", "4"});
         // z fills byte 1600 and あ is dropped; in every row the closing blank is added after the
         // cut.
         t.Y(3, 3) = x1599 + "zあ";
       },
       Remark("1.00", "2.00", x1599 + " ") + Remark("2.00", "3.00", x1599 + " ") +
           Remark("3.00", "4.00", x1599 + "z ")},
      {"54 empty free information", 54, [](ExchangeTables&) {}, Lines({"<フリー情報>", "</フリー情報>"})},
      {"54 item lines", 54,
       [](ExchangeTables& t) {
         // Row 0 is passed over and a row with an empty first cell is skipped. Each line holds
         // five fields, each ended by a comma, so a and b give a,b,,,,.
         Set(t.F, 0, {"head"});
         Set(t.F, 1, {"a", "b"});
         Set(t.F, 2, {"", "skipped"});
         Set(t.F, 3, {"x&y", "1", "2", "3", "4"});
       },
       Lines({"<フリー情報>", "a,b,,,,", "x&amp;y,1,2,3,4,", "</フリー情報>"})},
      // Fields by the one rule: a comma or a quote inside, a leading "$$",
      // blanks at an end (a log reader takes them for layout).
      {"54 items holding commas and quotes", 54,
       [](ExchangeTables& t) {
         // A quote inside a quoted field is doubled. a$$b stays bare because $$ is not at its
         // start, and < and > are escaped without quoting.
         Set(t.F, 1, {"砂,礫", "色\"赤\"", "$$A", "a$$b", "<1>"});
         Set(t.F, 2, {"\"", "", ",", "", " x "});
       },
       Lines({"<フリー情報>", "\"砂,礫\",\"色\"\"赤\"\"\",\"$$A\",a$$b,&lt;1&gt;,", "\"\"\"\",,\",\",,\" x \",",
              "</フリー情報>"})},
      {"54 an exchange file's lines as they were carried", 54,
       [](ExchangeTables& t) { t.carriedSections[54] = "一行目\r\n\r\nx&amp;y, z\r\n"; },
       Lines({"<フリー情報>", "一行目", "", "x&amp;y, z", "</フリー情報>"})},
  };
  // The last case shows carried lines, the empty one too, written as they are, with &amp; not
  // escaped again.
  RunCases(cases);
}
