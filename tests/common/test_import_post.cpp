// The post-processing fix-ups on small hand-filled tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/import_post.h"
#include "common/log_account.h"
#include "common/open_account.h"
#include "common/table_cells.h"

using namespace borlex;

namespace {

// Rows from row 1: each a list of cells from column 1.
void Fill(TextTable& t, const std::vector<std::vector<std::string>>& rows) {
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c) t(static_cast<int>(r) + 1, static_cast<int>(c) + 1) = rows[r][c];
}

// Column col of rows 1..n.
std::vector<std::string> Column(const TextTable& t, int col, int n) {
  std::vector<std::string> out;
  for (int r = 1; r <= n; ++r) out.push_back(t(r, col));
  return out;
}

using Strings = std::vector<std::string>;

}  // namespace

TEST(ImportPost, DepthSortKeepsEqualDepthsInOrderAndPutsNonNumbersLast) {
  ExchangeTables t;
  Fill(t.A, {{"5.0", "a"}, {"", "b"}, {"2.0", "c"}});
  SortGeologyRows(t, 3);
  EXPECT_EQ(Column(t.A, 1, 3), (Strings{"2.0", "5.0", ""}));
  EXPECT_EQ(Column(t.A, 2, 3), (Strings{"c", "a", "b"}));

  // A smaller depth after two equal ones: the equal rows stay in their order.
  ExchangeTables u;
  Fill(u.A, {{"3.0", "first"}, {"3.0", "second"}, {"1.0", "top"}, {"3.00", "third"}});
  SortGeologyRows(u, CountGeologyRows(u));
  EXPECT_EQ(Column(u.A, 2, 4), (Strings{"top", "first", "second", "third"}));
}

TEST(ImportPost, EachSortMovesItsColumnsOnly) {
  struct Case {
    const char* name;
    void (*sort)(RecordTables&, int);
    TextTable RecordTables::*table;
    int lastMoved;
  } cases[] = {{"H", SortHoleRows, &RecordTables::H, 8},
               {"J", SortDrillingRows, &RecordTables::J, 15},
               {"o", SortCoreLengthRows, &RecordTables::o, 4},
               {"S", SortClassificationRows, &RecordTables::S, 9}};
  for (const auto& c : cases) {
    ExchangeTables t;
    TextTable& table = t.*(c.table);
    for (int col = 0; col < table.Cols(); ++col) {
      table(1, col) = "9." + std::to_string(col);
      table(2, col) = "1." + std::to_string(col);
    }
    table(3, 1) = "x";  // not present: not sorted
    table(4, 1) = "0.5";
    c.sort(t, -1);
    for (int col = 0; col < table.Cols(); ++col) {
      const bool moved = col >= 1 && col <= c.lastMoved;
      EXPECT_EQ(table(1, col), (moved ? "1." : "9.") + std::to_string(col)) << c.name << " col " << col;
    }
    EXPECT_EQ(table(4, 1), "0.5") << c.name;
  }
}

TEST(ImportPost, ClassificationMergesIntoGeologyRowsByDepth) {
  ExchangeTables t;
  Fill(t.A, {{"4.0", "砂", "", "", "", "", "1"}, {"6.0", "礫"}});
  Fill(t.S, {{"4.00005", "灰"}, {"4.0002", "褐"}, {"5.0", ""}, {"x", "白"}});
  EXPECT_EQ(MergeClassificationIntoGeologyRows(t), 3);
  EXPECT_EQ(t.A(1, 4), "灰");
  EXPECT_EQ(t.A(1, 7), "33");
  EXPECT_EQ(t.A(3, 1), "4.0002");
  EXPECT_EQ(t.A(3, 4), "褐");
  EXPECT_EQ(t.A(4, 1), "");  // the empty colour and the row after the first non-number are not merged
}

// A colour at a depth of no layer splits the layer below it: the new row is a
// colour slice with no name of its own, and the row whose name it carries
// is the first layer row below it (none below the last layer). A layer
// without a name is a layer of its own, not a slice.
TEST(ImportPost, ColourRowsSplitLayersIntoSlicesOfTheLayerBelow) {
  ExchangeTables t;
  Fill(t.A, {{"2.70", "花崗斑岩", "", "", "", "", "4"}, {"3.50"}, {"5.00", "ひん岩"}});
  Fill(t.S, {{"1.70", "暗茶"}, {"2.70", "淡褐灰"}, {"1.20", "黒"}, {"4.00", "灰"}, {"6.00", "白"}});
  int density = 0;
  ImportPostProcess(480, t, density);
  // The rows in depth order: depth, name, colour, flags, and the row whose
  // name it carries.
  const struct {
    const char* depth;
    const char* name;
    const char* colour;
    const char* flags;
    int layer;
  } rows[] = {
      {"1.20", "", "黒", "2048", 3},         {"1.70", "", "暗茶", "2048", 3}, {"2.70", "花崗斑岩", "淡褐灰", "36", 3},
      {"3.50", "", "", "", 4},               {"4.00", "", "灰", "2048", 6},   {"5.00", "ひん岩", "", "", 6},
      {"6.00", "", "白", "2048", 0},
  };
  const int kRows = 7;
  for (int r = 1; r <= kRows; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(t.A(r, kGeologyDepthColumn), rows[r - 1].depth);
    EXPECT_EQ(t.A(r, kGeologyNameColumn), rows[r - 1].name);
    EXPECT_EQ(t.A(r, kGeologyColourColumn), rows[r - 1].colour);
    EXPECT_EQ(t.A(r, kGeologyFlagsColumn), rows[r - 1].flags);
    EXPECT_EQ(IsColourSlice(t.A, r), std::string(rows[r - 1].flags) == "2048");
    EXPECT_EQ(LayerRowOf(t.A, r, kRows), rows[r - 1].layer);
  }
  // Counted to a row above the layer: none below within the count.
  EXPECT_EQ(LayerRowOf(t.A, 1, 2), 0);
  EXPECT_EQ(t.A(8, kGeologyDepthColumn), "");
}

TEST(ImportPost, UnmatchedClassificationIsDroppedWhenGeologyIsFull) {
  ExchangeTables t;
  for (int r = 1; r <= 200; ++r) t.A(r, 1) = std::to_string(r);
  Fill(t.S, {{"0.5", "灰"}, {"7", "褐"}});
  CurrentOpenAccount().Clear();
  EXPECT_EQ(MergeClassificationIntoGeologyRows(t), 200);
  EXPECT_EQ(t.A(7, 4), "褐");
  EXPECT_EQ(t.A(201, 1), "");
  EXPECT_EQ(t.A(201, 4), "");
  EXPECT_EQ(CurrentOpenAccount().CountUnder(kAccountOverLimit), 1);
}

// Rows past the limit after the merge: a merge into a full table writes
// nothing past it and names, by record kind, every row that found no place;
// a step that takes over rows the log gave names them.
TEST(ImportPost, RowsPastTheLimitAfterTheMergeAreNamed) {
  struct Case {
    const char* what;
    void (*fill)(ExchangeTables&);
    void (*fixUp)(RecordTables&);
    TextTable RecordTables::*table;  // the table rows are merged into
    const char* heading;
    const char* message;  // the account's message
  } cases[] = {
      {"colours into full layers",
       [](ExchangeTables& t) {
         for (int r = 1; r <= 200; ++r) t.A(r, 1) = std::to_string(r);
         Fill(t.S, {{"0.5", "灰"}, {"7.00002", "褐"}, {"300", "白"}, {"8", ""}, {"300.5", "黒"}});
       },
       [](RecordTables& t) { MergeClassificationIntoGeologyRows(t); }, &RecordTables::A, kAccountOverLimit,
       "表に入りきらないため読み込めなかったデータがあります.\n　岩級・コア区分の色調 (上限 200行) 3件\n"},
      {"water kinds into full drilling rows",
       [](ExchangeTables& t) {
         for (int r = 1; r <= 200; ++r) t.J(r, 1) = std::to_string(r);
         Fill(t.H, {{"2.0", "", "", "", "w2"}, {"0.5", "", "", "", "w3"}, {"250", "", "", "", "w1"}, {"260"}});
       },
       MergeHoleRowsIntoDrillingRows, &RecordTables::J, kAccountOverLimit,
       "表に入りきらないため読み込めなかったデータがあります.\n　孔径・孔壁保護の送水 (上限 200行) 2件\n"},
      {"hole rows over the log's drilling rows",
       [](ExchangeTables& t) {
         Fill(t.J, {{"1.0", "4/1"}, {"2.0", "4/2"}});
         Fill(t.H, {{"1.5", "66"}, {"2.5", "86"}, {"3.5", "116"}});
       },
       CopyHoleColumnsToDrillingRows, &RecordTables::J, kAccountNoPlace,
       "現行の形式に入れる所がないため読み込めなかったデータがあります.\n　削孔状況 2件\n"},
  };
  LogSourceLine() = 0;  // as the post-processing sets it: no line of the source
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExchangeTables t;
    c.fill(t);
    CurrentOpenAccount().Clear();
    c.fixUp(t);
    const TextTable& table = t.*(c.table);
    for (int col = 0; col < table.Cols(); ++col) EXPECT_EQ(table(table.RowLimit() + 1, col), "");
    EXPECT_EQ(CurrentOpenAccount().Message(), c.message);
  }
  // The rows that found their depth are merged all the same.
  ExchangeTables t;
  cases[0].fill(t);
  MergeClassificationIntoGeologyRows(t);
  EXPECT_EQ(t.A(7, 4), "褐");
  EXPECT_EQ(t.A(8, 4), "");
}

// A value a fix-up turns into another (a level from a depth, a code, flag
// bits) is read as typed; one it cannot turn is named, never emptied or
// taken as 0 without a word.
TEST(ImportPost, ValuesTheFixUpsTurnAreReadAsTypedOrNamed) {
  struct Case {
    void (*fixUp)(RecordTables&);
    TextTable RecordTables::*table;
    int in;    // column of row 1 filled (column 1 holds "1.0")
    const char* value;
    int out;   // column of the result
    const char* result;
    int fullWidth, notNumber, outOfRange, noPlace;
  } cases[] = {
      {FormatWaterLevelDepths, &RecordTables::W, 3, "2.5", 1, "-2.50", 0, 0, 0, 0},
      {FormatWaterLevelDepths, &RecordTables::W, 3, "２．５", 1, "-2.50", 1, 0, 0, 0},
      {FormatWaterLevelDepths, &RecordTables::W, 3, "-1.5", 1, "1.50", 0, 0, 0, 0},
      {FormatWaterLevelDepths, &RecordTables::W, 3, "", 1, " ", 0, 0, 0, 0},
      {FormatWaterLevelDepths, &RecordTables::W, 3, "x2.5", 1, " ", 0, 1, 0, 0},
      {FormatWaterLevelDepths, &RecordTables::W, 3, "NaN", 1, " ", 0, 1, 0, 0},
      {FormatWaterLevelDepths, &RecordTables::W, 3, "1e300", 1, " ", 0, 0, 1, 0},
      {ConvertHoleCodesAndShiftOne, &RecordTables::H, 3, "１", 3, "B1", 1, 0, 0, 0},
      {ConvertHoleCodesAndShiftOne, &RecordTables::H, 3, "泥水", 3, "B1", 0, 0, 0, 0},
      {ConvertHoleCodesAndShiftTwo, &RecordTables::H, 5, "２", 5, "w2", 1, 0, 0, 0},
      {ConvertHoleCodesAndShiftTwo, &RecordTables::H, 5, "9", 5, "w9", 0, 0, 0, 0},
      {ConvertHoleCodesAndShiftTwo, &RecordTables::H, 5, "6", 5, "", 0, 0, 0, 1},
      {ConvertHoleCodesAndShiftOne, &RecordTables::H, 5, "６", 5, "", 1, 0, 0, 1},
      // A text that only starts like a number is read by its words; a code
      // that does not say what the text said is named.
      {ConvertHoleCodesAndShiftOne, &RecordTables::H, 3, "2x", 3, "B9", 0, 0, 0, 1},
      {ConvertHoleCodesAndShiftTwo, &RecordTables::H, 3, "5", 3, "B4", 0, 0, 0, 1},
      {ConvertHoleCodesAndShiftTwo, &RecordTables::H, 3, "なし", 3, "B9", 0, 0, 0, 1},
      {ConvertHoleCodesAndShiftTwo, &RecordTables::H, 3, "その他", 3, "B9", 0, 0, 0, 0},
      {ConvertHoleCodesAndShiftTwo, &RecordTables::H, 5, "2x", 5, "w9", 0, 0, 0, 1},
      {ConvertHoleCodesAndShiftOne, &RecordTables::H, 5, "1.5", 5, "w9", 0, 0, 0, 1},
      {ConvertHoleCodesAndShiftOne, &RecordTables::H, 5, "エア", 5, "w9", 0, 0, 0, 1},
      {ShiftSampleColumns, &RecordTables::E, 5, "2", 6, "8", 0, 0, 0, 0},
      {ShiftSampleColumns, &RecordTables::E, 5, "２", 6, "8", 1, 0, 0, 0},
      {ShiftSampleColumns, &RecordTables::E, 5, "", 6, "6", 0, 0, 0, 0},
      // A kind that is no whole number gives no bits, and the column after
      // takes its place: named.
      {ShiftSampleColumns, &RecordTables::E, 5, "x", 6, "6", 0, 1, 0, 0},
      {ShiftSampleColumns, &RecordTables::E, 5, "2.5", 6, "6", 0, 1, 0, 0},
      {ShiftSampleColumns, &RecordTables::E, 5, "2x", 6, "6", 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    ExchangeTables t;
    TextTable& table = t.*(c.table);
    table(1, 1) = "1.0";
    table(1, c.in) = c.value;
    CurrentOpenAccount().Clear();
    c.fixUp(t);
    const OpenAccount& a = CurrentOpenAccount();
    EXPECT_EQ(table(1, c.out), c.result) << c.value;
    EXPECT_EQ(a.CountUnder(kAccountFullWidthNumber), c.fullWidth) << c.value;
    EXPECT_EQ(a.CountUnder(kAccountNotNumber), c.notNumber) << c.value;
    EXPECT_EQ(a.CountUnder(kAccountOutOfRange), c.outOfRange) << c.value;
    EXPECT_EQ(a.CountUnder(kAccountNoPlace), c.noPlace) << c.value;
  }
}

TEST(ImportPost, HoleRowsMergeIntoDrillingRows) {
  ExchangeTables t;
  Fill(t.J, {{"1.0"}, {"2.0"}});
  Fill(t.H, {{"2.00001", "", "", "", "w2"}, {"3.0", "", "", "", "w3"}, {"4.0", "66"}});
  MergeHoleRowsIntoDrillingRows(t);
  EXPECT_EQ(Column(t.J, 1, 4), (Strings{"1.0", "2.0", "3.0", ""}));
  EXPECT_EQ(Column(t.J, 9, 4), (Strings{"", "w2", "w3", ""}));
}

// JACIC rock (480) and landslide (490) logs: the wall-protection and water
// texts of the hole rows become codes, and the water code reaches the
// drilling row of the same depth; the drilling rows' own texts are moved,
// never coded.
TEST(ImportPost, RockAndLandslideLogsCodeTheirHoleRowsNotTheirDrillingRows) {
  for (int code : {480, 490}) {
    ExchangeTables t;
    Fill(t.H, {{"1.00", "66", "泥水", "理由", "清水", "シングル"}});
    Fill(t.J, {{"1.00", "4/09", "j3", "j4", "泥水", "セメント", "清水", "0.4", "15", "8", "k11"}});
    int kind = 0;
    ImportPostProcess(code, t, kind);
    EXPECT_EQ(t.H(1, 3), "B1") << code;
    EXPECT_EQ(t.H(1, 5), "w2") << code;
    EXPECT_EQ(t.H(1, 4), code == 480 ? "" : "理由") << code;
    EXPECT_EQ(t.H(1, 6), code == 480 ? "理由" : "") << code;
    EXPECT_EQ(Column(t.J, 1, 2), (Strings{"1.00", ""})) << code;
    for (int c = 3; c <= 8; ++c) EXPECT_EQ(t.J(1, c), (Strings{"泥水", "セメント", "清水", "0.4", "15", "8"}[c - 3])) << code;
    EXPECT_EQ(t.J(1, 9), "w2") << code;
  }
}

TEST(ImportPost, WaterLevelDepths) {
  ExchangeTables t;
  Fill(t.W, {{"1.0", "4/1", "2.5", "", "清水"}, {"2.0", "4/2", "", "", "泥水"}, {"3.0", "", "0"}});
  FormatWaterLevelDepths(t);
  EXPECT_EQ(Column(t.W, 1, 3), (Strings{"-2.50", " ", "0.00"}));
  EXPECT_EQ(Column(t.W, 3, 3), (Strings{"清水", "泥水", ""}));
  EXPECT_EQ(Column(t.W, 4, 3), (Strings{"7", "7", "7"}));
}

TEST(ImportPost, ClassCodesOfOlderFiles) {
  struct Case {
    int col;
    std::string old, now;
  } cases[] = {
      {3, "013", "C"},  {3, "025", "E"},  {3, "016", "016"}, {4, "013", "III"}, {4, "018", "VIII"},
      {4, "036", "VI"}, {4, "019", "019"}, {5, "014", "d"},  {5, "015", "015"}, {6, "053", "w3"},
      {6, "056", "w6"}, {6, "041", "041"}, {7, "5", "5"},    {7, "012", "h2"},  {7, "024", "hm4"},
      {7, "A", "A"},    {3, "", ""},
      // A code read whole by the number rule: one that only starts like a number stays as typed.
      {3, "013x", "013x"}, {4, "１３", "III"}, {4, "13.5", "13.5"},
  };
  for (const auto& c : cases) {
    ExchangeTables t;
    t.S(1, 1) = "1.0";
    t.S(1, c.col) = c.old;
    ConvertClassCodes(t);
    EXPECT_EQ(t.S(1, c.col), c.now) << "column " << c.col << " " << c.old;
  }
}

TEST(ImportPost, ObservationStartDepths) {
  ExchangeTables t;
  Fill(t.K, {{"", "2.0"}, {"", "5.0"}, {"6.0", "7.0"}, {"", "x"}});
  FillObservationStartDepths(t);
  EXPECT_EQ(Column(t.K, 1, 4), (Strings{"0.0", "2.0", "6.0", ""}));  // row 4 has no lower depth: not counted
  EXPECT_EQ(Column(t.K, 2, 4), (Strings{"2.0", "5.0", "7.0", "x"}));
}

TEST(ImportPost, AlternationNames) {
  struct Case {
    std::vector<std::string> row;   // columns 1..11 as read
    std::vector<std::string> after; // columns 1..11 after
  } cases[] = {
      {{"1", "砂岩・泥岩互層"}, {"1", "砂岩", "泥岩", "", "", "", "256", "", "49", "・", "互層"}},
      {{"1", "砂岩･泥岩互層", "", "", "", "", "32", "", "3"}, {"1", "砂岩", "泥岩", "", "", "", "288", "", "3", "･", "互層"}},
      {{"1", "・泥岩互層"}, {"1", "・泥岩", "泥岩", "", "", "", "256", "", "49", "・", "互層"}},
      {{"1", "礫互層", "", "", "", "", "", "", "", "", "x"}, {"1", "礫互層", "", "", "", "", "", "", "", " ", ""}},
      {{"1", "シルト", "砂", "", "", "", "", "", "", "", "（"}, {"1", "シルト", "砂", "", "", "", "", "", "50", "（", "）"}},
      {{"1", "シルト", "砂", "", "", "", "", "", "", "", "、"}, {"1", "シルト", "砂", "", "", "", "", "", "52", "、", ""}},
      {{"1", "シルト", "", "", "", "", "", "", "", "", "("}, {"1", "シルト", "", "", "", "", "", "", "", "", ""}},
      {{"1", "", "砂", "", "", "", "", "", "", "", "("}, {"1", "", "砂", "", "", "", "", "", "", "(", "("}},
      // A share that is no number is a value the file gave: kept, never taken for none.
      {{"1", "シルト", "砂", "", "", "", "", "", "abc", "", "、"}, {"1", "シルト", "砂", "", "", "", "", "", "abc", "、", ""}},
      {{"1", "シルト", "砂", "", "", "", "", "", "0.5", "", "、"}, {"1", "シルト", "砂", "", "", "", "", "", "52", "、", ""}},
  };
  for (const auto& c : cases) {
    ExchangeTables t;
    Fill(t.A, {c.row});
    ComposeAlternationNames(t);
    std::vector<std::string> after;
    for (int col = 1; col <= 11; ++col) after.push_back(t.A(1, col));
    EXPECT_EQ(after, c.after) << c.row[1];
  }
}

TEST(ImportPost, RomanNumeralsBecomeLatinLetters) {
  ExchangeTables t;
  Fill(t.S, {{"1", "", "", "Ⅰ～Ⅲ"}, {"2", "", "", "Ⅸ"}, {"3", "", "", "\xFA\x4D"}, {"4", "", "", "CM"}});
  ConvertRomanNumerals(t);
  EXPECT_EQ(Column(t.S, 4, 4), (Strings{"I～III", "IX", "IV", "CM"}));
}

TEST(ImportPost, PresenceBits) {
  ExchangeTables t;
  Fill(t.H, {{"1", "66", "", "", "w2", "x", "old"}, {"2"}, {"", "skip"}});
  Fill(t.J, {{"1", "4/1", "", "", "", "", "", "", "w1", "old"}, {"2", "a", "b", "c", "d", "e", "f", "g"}});
  BuildHoleRowPresenceFlags(t, 100);  // a limit in range does nothing
  BuildDrillingRowPresenceFlags(t, 1);
  EXPECT_EQ(t.H(1, 7), "old");
  EXPECT_EQ(t.J(1, 10), "old");
  BuildHoleRowPresenceFlags(t, 0);
  BuildDrillingRowPresenceFlags(t, 0);
  EXPECT_EQ(Column(t.H, 7, 3), (Strings{"50", "0", ""}));
  EXPECT_EQ(Column(t.J, 10, 2), (Strings{"129", "127"}));
}

TEST(ImportPost, FirstAndLastCoreLengthRows) {
  ExchangeTables t;
  Fill(t.o, {{"1", "", "x", "4"}, {"2", "", "10", "4"}, {"3", "", "20", ""}, {"", "", "30", ""}});
  t.o(250, 1) = "9";
  t.o(250, 3) = "5";
  MarkFirstAndLastCoreLengthRows(t);
  EXPECT_EQ(Column(t.o, 4, 3), (Strings{"4", "12", ""}));
  EXPECT_EQ(t.o(250, 4), "16");

  ExchangeTables one;
  Fill(one.o, {{"1", "", "10", "1"}});
  MarkFirstAndLastCoreLengthRows(one);
  EXPECT_EQ(one.o(1, 4), "25");
}

TEST(ImportPost, OrderOfTheFixUpsByFormat) {
  // One set of rows through each format: which tables change tells which fix-ups ran.
  struct Case {
    int code;
    const char* sortedA;  // A row 1 after
    const char* kFill;    // K(1,1) after
    const char* gTest;    // G(1,8) after
    const char* hFlags;   // H(1,7) after
    const char* title71;
    int kind;
  } cases[] = {
      {510, "5.0", "", "8", "x", "", 9},
      // Every JACIC log's layers come in any order: sorted by depth.
      {600, "2.0", "", "8", "x", "1", 1},
      {2, "5.0", "", "8", "x", "1", 1},
      {500, "2.0", "", "85", "x", "1", 1},
      {480, "2.0", "", "85", "2", "1", 1},
      {205, "2.0", "0.0", "8", "x", "1", 1},
      {110, "2.0", "0.0", "8", "x", "1", 1},
      {3, "2.0", "", "8", "2", "1", 1},
  };
  for (const auto& c : cases) {
    ExchangeTables t;
    Fill(t.A, {{"5.0", "砂"}, {"2.0", "礫"}});
    Fill(t.K, {{"", "1.0"}});
    Fill(t.G, {{"1.0", "", "", "", "", "", "", "8"}});
    Fill(t.H, {{"1.0", "66", "", "", "", "", "x"}});
    int kind = 9;
    ImportPostProcess(c.code, t, kind);
    EXPECT_EQ(t.A(1, 1), c.sortedA) << c.code;
    EXPECT_EQ(t.K(1, 1), c.kFill) << c.code;
    EXPECT_EQ(t.G(1, 8), c.gTest) << c.code;
    EXPECT_EQ(t.H(1, 7), c.hFlags) << c.code;
    EXPECT_EQ(t.Z[71], c.title71) << c.code;
    EXPECT_EQ(kind, c.kind) << c.code;
  }
}

TEST(ImportPost, SampleKindOfAHugeNumberDoesNotOverflow) {
  ExchangeTables t;
  Fill(t.E, {{"1", "", "", "a", "99999999999"}});
  ShiftSampleColumns(t);
  EXPECT_EQ(t.E(1, 6), "2147483653");
  EXPECT_EQ(t.E(1, 5), "a");
}

TEST(ImportPost, NanDepthsSortAsNoDepth) {
  ExchangeTables t;
  Fill(t.J, {{"-nan", "a"}, {"+inf", "b"}, {"1", "c"}});
  SortDrillingRows(t);
  EXPECT_EQ(Column(t.J, 2, 3), (Strings{"c", "a", "b"}));  // 1, then the two texts that are no depth in their order
}

TEST(ImportPost, SameDepthReadsBothDepthsWhole) {
  const struct {
    const char *a, *b;
    bool same;
  } cases[] = {
      {"1.5", "1.50", true},  {"1.5", "1.50009", true}, {"1.5", "1.5002", false}, {"１．５", "1.5", true},
      {"1.5x", "1.5", false}, {"1.5x", "1.5x", true},   {"", "0", false},         {"", " ", true},
  };
  for (const auto& c : cases) EXPECT_EQ(SameDepth(c.a, c.b), c.same) << c.a << " " << c.b;
}

namespace {

// The one line of the account's message for each item under the heading of
// values that have no place.
std::string NoPlaceMessage(const std::vector<std::string>& lines) {
  if (lines.empty()) return "";
  std::string text = std::string(kAccountNoPlace) + "\n";
  for (const std::string& l : lines) text += "　" + l + "\n";
  return text;
}

// Rows 1..rows.size() of t, columns 1..width.
std::vector<Strings> Rows(const TextTable& t, std::size_t rows, std::size_t width) {
  std::vector<Strings> out(rows);
  for (std::size_t r = 0; r < rows; ++r)
    for (std::size_t c = 1; c <= width; ++c) out[r].push_back(t(static_cast<int>(r) + 1, static_cast<int>(c)));
  return out;
}

}  // namespace

// A column move writes some fields over: a value they held that goes nowhere
// else is named by record kind and field, one line per field with the rows
// that held one; the tables come out as the moves make them. A value the fix-up
// computes anew (a flag, the presence bits of the row's own cells) is no loss.
TEST(ImportPost, ColumnMovesNameTheValuesTheyWriteOver) {
  struct Case {
    const char* what;
    void (*fixUp)(RecordTables&);
    TextTable RecordTables::*table;
    std::vector<Strings> in, out;
    Strings named;
  } cases[] = {
      {"drilling fields 3 and 4", ShiftDrillingColumns, &RecordTables::J,
       {{"2.00", "4/10", "j3", "j4", "10.5", "2.0", "30", "0.5", "20", "10", "k11"},
        {"1.00", "4/09", "j3", "", "8.0", "1.5", "25", "0.4", "15", "8", ""}},
       {{"2.00", "4/10", "10.5", "2.0", "30", "0.5", "20", "10", "", "k11", "k11"},
        {"1.00", "4/09", "8.0", "1.5", "25", "0.4", "15", "8", "", "", ""}},
       {"削孔状況 第3項目 2件", "削孔状況 第4項目 1件"}},
      {"a clean drilling row", ShiftDrillingColumns, &RecordTables::J,
       {{"1.00", "4/09", "", "　", "8.0", "1.5", "25", "0.4", "15", "8", "3"}},
       {{"1.00", "4/09", "8.0", "1.5", "25", "0.4", "15", "8", "", "3", "3"}},
       {}},
      {"in-situ test fields 6, 7, 8", MoveOtherTestColumns, &RecordTables::G,
       {{"3.00", "試験", "3.50", "10.5", "20.5", "x6", "x7", "x8"}, {"4.00", "試験", "4.50", "", "", "", "", "85"}},
       {{"3.00", "試験", "3.50", "", "", "10.5", "20.5", "85"}, {"4.00", "試験", "4.50", "", "", "", "", "85"}},
       {"原位置試験 第6項目 1件", "原位置試験 第7項目 1件", "原位置試験 第8項目 1件"}},
      {"in-situ test field 4 of a soil log", RotateOtherTestColumns, &RecordTables::G,
       {{"2.00", "孔内載荷試験", "2.50", "P4", "P5", "P6", "P7", "P8"}, {"3.00", "試験", "3.50", "", "", "", "", ""}},
       {{"2.00", "P7", "2.50", "孔内載荷試験", "P8", "P5", "P6", "85"}, {"3.00", "", "3.50", "試験", "", "", "", "85"}},
       {"原位置試験 第4項目 1件"}},
      {"sample flags", ShiftSampleColumns, &RecordTables::E,
       {{"1.00", "1.50", "T-1", "乱さない", "2", "x"}, {"2.00", "2.50", "T-2", "", "1", "7"}},
       {{"1.00", "1.50", "T-1", "", "乱さない", "8"}, {"2.00", "2.50", "T-2", "", "", "7"}},
       {"試料採取 第6項目 1件"}},
      {"hole field 7 of a rock log", ConvertHoleCodesAndShiftTwo, &RecordTables::H,
       {{"1.00", "66", "泥水", "理由", "清水", "シングル", "x"},
        {"2.00", "66", "泥水", "理由", "清水", "シングル", "62"},   // the bits as read
        {"3.00", "66", "泥水", "理由", "清水", "シングル", "54"},   // the bits after the shift
        {"4.00", "86", "セメント", "", "泥水", "", ""}},
       {{"1.00", "66", "B1", "", "w2", "理由", "シングル"},
        {"2.00", "66", "B1", "", "w2", "理由", "シングル"},
        {"3.00", "66", "B1", "", "w2", "理由", "シングル"},
        {"4.00", "86", "B3", "", "w3", "", ""}},
       {"孔径・孔壁保護 第7項目 1件"}},
      {"hole field 7 of a landslide log", ConvertHoleCodesAndShiftOne, &RecordTables::H,
       {{"1.00", "66", "2", "理由", "9", "シングル", "x"}, {"2.00", "66", "2", "理由", "9", "", ""}},
       {{"1.00", "66", "B2", "理由", "w9", "", "シングル"}, {"2.00", "66", "B2", "理由", "w9", "", ""}},
       {"孔径・孔壁保護 第7項目 1件"}},
      {"hole presence bits over a value", [](RecordTables& t) { BuildHoleRowPresenceFlags(t, 0); },
       &RecordTables::H,
       {{"1.00", "66", "", "", "", "", "x"}, {"2.00", "66", "", "", "", "", "2"}},
       {{"1.00", "66", "", "", "", "", "2"}, {"2.00", "66", "", "", "", "", "2"}},
       {"孔径・孔壁保護 第7項目 1件"}},
      {"hole presence bits over a moved field", [](RecordTables& t) { BuildHoleRowPresenceFlags(t, 0, 6); },
       &RecordTables::H,
       {{"1.00", "66", "", "", "", "", "シングル"}},
       {{"1.00", "66", "", "", "", "", "2"}},
       {"孔径・孔壁保護 第6項目 1件"}},
      {"layer fields an alternation writes over", ComposeAlternationNames, &RecordTables::A,
       {{"1", "砂岩・泥岩互層", "礫"},
        {"2", "シルト", "砂", "", "", "", "", "", "", "a10", "("},
        {"3", "盛土", "", "", "", "", "", "", "", "", ")"},
        {"4", "礫互層", "砂", "", "", "", "", "", "", "", "x"},
        {"5", "シルト", "砂", "", "", "", "", "", "30", "", "、"}},
       {{"1", "砂岩", "泥岩", "", "", "", "256", "", "49", "・", "互層"},
        {"2", "シルト", "砂", "", "", "", "", "", "50", "(", ")"},
        {"3", "盛土", "", "", "", "", "", "", "", "", ""},  // a joining text with nothing to join
        {"4", "礫互層", "砂", "", "", "", "", "", "", " ", ""},
        {"5", "シルト", "砂", "", "", "", "", "", "30", "、", ""}},
       {"地層 第3項目 1件", "地層 第10項目 1件", "地層 第11項目 1件"}},
      {"a layer colour the classification takes the place of",
       [](RecordTables& t) {
         Fill(t.S, {{"1.0", "灰"}, {"2.0", "褐"}, {"2.0", "黒"}, {"3.0", "白"}});
         MergeClassificationIntoGeologyRows(t);
       },
       &RecordTables::A,
       {{"1.0", "砂", "", "青"}, {"2.0", "礫"}, {"3.0", "泥", "", "白"}},
       {{"1.0", "砂", "", "灰", "", "", "32"}, {"2.0", "礫", "", "黒", "", "", "32"}, {"3.0", "泥", "", "白", "", "", "32"}},
       {"地層 第4項目 1件", "岩級・コア区分 第2項目 1件"}},
  };
  LogSourceLine() = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExchangeTables t;
    TextTable& table = t.*(c.table);
    Fill(table, c.in);
    CurrentOpenAccount().Clear();
    c.fixUp(t);
    const std::size_t width = c.out.front().size();
    EXPECT_EQ(Rows(table, c.out.size(), width), c.out);
    EXPECT_EQ(CurrentOpenAccount().Message(), NoPlaceMessage(c.named));
    // One entry per field: its count the rows.
    EXPECT_EQ(CurrentOpenAccount().Entries().size(), c.named.size());
  }
}

// The fix-ups of a rock log in their order: each value written over is named
// once, by the field of the log it stood in, though a value moved first and
// written over after (the core tube of field 6) passes two fix-ups.
TEST(ImportPost, ARockLogNamesEachValueItsFixUpsWriteOverByItsField) {
  ExchangeTables t;
  Fill(t.G, {{"3.00", "孔内載荷試験", "3.50", "10.5", "20.5", "x6", "x7", "x8"}});
  Fill(t.E, {{"1.00", "1.50", "T-1", "乱さない", "2", "x"}});
  Fill(t.H, {{"1.00", "66", "泥水", "理由", "清水", "シングル", "x"}, {"3.00", "86", "セメント", "", "泥水", "", ""}});
  Fill(t.J, {{"2.00", "4/10", "j3", "j4", "10.5", "2.0", "30", "0.5", "20", "10", "k11"},
             {"1.00", "4/09", "j3", "j4", "8.0", "1.5", "25", "0.4", "15", "8", ""}});
  CurrentOpenAccount().Clear();
  int kind = 0;
  ImportPostProcess(480, t, kind);
  EXPECT_EQ(CurrentOpenAccount().Message(),
            NoPlaceMessage({"原位置試験 第6項目 1件", "原位置試験 第7項目 1件", "原位置試験 第8項目 1件",
                            "試料採取 第6項目 1件", "孔径・孔壁保護 第7項目 1件", "削孔状況 第3項目 2件",
                            "削孔状況 第4項目 2件", "孔径・孔壁保護 第6項目 1件"}));
  // The tables as the fix-ups make them.
  EXPECT_EQ(Rows(t.G, 1, 8), (std::vector<Strings>{{"3.00", "孔内載荷試験", "3.50", "", "", "10.5", "20.5", "85"}}));
  EXPECT_EQ(Rows(t.E, 1, 6), (std::vector<Strings>{{"1.00", "1.50", "T-1", "", "乱さない", "8"}}));
  EXPECT_EQ(Rows(t.H, 2, 7), (std::vector<Strings>{{"1.00", "66", "B1", "", "w2", "理由", "54"},
                                                   {"3.00", "86", "B3", "", "w3", "", "22"}}));
  EXPECT_EQ(Rows(t.J, 3, 11),
            (std::vector<Strings>{{"1.00", "4/09", "8.0", "1.5", "25", "0.4", "15", "8", "w2", "255", ""},
                                  {"2.00", "4/10", "10.5", "2.0", "30", "0.5", "20", "10", "", "127", "k11"},
                                  {"3.00", "", "", "", "", "", "", "", "w3", "128", ""}}));
}
