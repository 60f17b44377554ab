// The line readers: markers, row limits, the line-oriented records and the
// dispatch by format code.
#include <functional>

#include "common/log_account.h"
#include "common/open_account.h"
#include "common/swedish_reader.h"
#include "import_support.h"

using namespace borlex;
using namespace import_test;

namespace {

// Passes each line, with a CR LF, to the dispatch.
void Feed(int code, const std::vector<std::string>& lines) {
  for (const auto& l : lines) ImportParseLine(code, l + "\r\n");
}

std::vector<std::string> Repeat(const std::function<std::string(int)>& line, int from, int to) {
  std::vector<std::string> out;
  for (int i = from; i <= to; ++i) out.push_back(line(i));
  return out;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

class LogReaders : public ImportTest {
 protected:
  ExchangeTables& t = BoringTables();
};

TEST_F(LogReaders, OnlyLinesStartingWithDollarsAreMarkers) {
  CurrentOpenAccount().Clear();
  Feed(510, {"$$A", "1.0,砂", "$$", "2.0,礫", "x$$C", "3.0,粘土$$C", "$$C", "1.5,10/30"});
  EXPECT_EQ(t.A(1, 2), "砂");
  EXPECT_EQ(t.A(2, 2), "礫");        // "$$" is neither marker nor data
  EXPECT_EQ(t.A(3, 2), "粘土$$C");  // "$$" inside a value is data
  EXPECT_EQ(t.C(1, 2), "10/30");
  // "x$$C" is a layer row whose depth is no number: named with its line,
  // and its value with it.
  ASSERT_EQ(CurrentOpenAccount().Entries().size(), 2u);
  EXPECT_EQ(CurrentOpenAccount().Entries()[0].heading, kAccountNotNumber);
  EXPECT_EQ(CurrentOpenAccount().Entries()[0].item, "地層 下端深度");
  EXPECT_EQ(CurrentOpenAccount().Entries()[1].heading, kAccountInRecordLeftOut);
  EXPECT_EQ(CurrentOpenAccount().Entries()[1].item, "地層 下端深度「x$$C」");
}

TEST_F(LogReaders, LineEndsAreCut) {
  ImportParseLine(510, "$$Z\r\n");
  for (const char* line : {"crlf\r\n", "lf\n", "cr\r", "none", "\r\n"}) ImportParseLine(510, line);
  EXPECT_EQ(t.Z[1], "crlf");
  EXPECT_EQ(t.Z[2], "lf");
  EXPECT_EQ(t.Z[3], "cr\r");
  EXPECT_EQ(t.Z[4], "none");
  EXPECT_EQ(t.Z[5], "");
  EXPECT_EQ(t.Z[6], "");
}

TEST_F(LogReaders, DispatchByFormatCode) {
  struct Case {
    int code;
    bool read;
  } cases[] = {{510, true}, {480, true}, {490, true}, {500, true}, {600, true}, {205, false},
               {110, false}, {509, false}, {300, false}, {3, false}, {0, false}, {-1, false}};
  for (const auto& c : cases) {
    BoringTables() = ExchangeTables();
    ImportReaders() = ImportReaderStates();
    Feed(c.code, {"$$Z", "題名"});
    EXPECT_EQ(t.Z[1], c.read ? "題名" : "") << c.code;
  }
}

// Every record letter with a row limit: the line past the limit is dropped
// and the table is never written past it.
TEST_F(LogReaders, RowLimitsOfEveryRecord) {
  using Table = std::function<const std::string&(int row)>;
  // Row i of a record of n fields (a row with more values would not be
  // placed): depth i, and i again where the record has a lower depth.
  const auto fields = [](int i, int n) {
    std::string line = std::to_string(i);
    for (int f = 2; f <= n; ++f) line += f == 2 ? "," + std::to_string(i) : ",v";
    return line;
  };
  const auto plain = [](int i) {
    std::string line = std::to_string(i);
    for (int f = 2; f <= 11; ++f) line += ",v";
    return line;
  };
  // Row i of a record whose rows span a depth interval (fields 1 and 2).
  const auto interval = [](int i, int n) {
    std::string line = std::to_string(i) + "," + std::to_string(i + 1);
    for (int f = 3; f <= n; ++f) line += ",v";
    return line;
  };
  struct Case {
    const char* what;
    int code;
    std::vector<std::string> head;                 // marker and lines before the rows
    std::function<std::vector<std::string>(int)> row;  // the lines of row i
    int limit;
    Table cell;  // a cell of row r that row i fills with "i"
  } cases[] = {
      {"Z", 510, {"$$Z"}, [](int i) { return std::vector<std::string>{std::to_string(i)}; }, 120,
       [&](int r) -> const std::string& { return t.Z[r]; }},
      {"A", 510, {"$$A"}, [&](int i) { return std::vector<std::string>{plain(i)}; }, 200,
       [&](int r) -> const std::string& { return t.A(r, 1); }},
      {"C", 510, {"$$C"}, [&](int i) { return std::vector<std::string>{fields(i, 7)}; }, 300,
       [&](int r) -> const std::string& { return t.C(r, 1); }},
      {"K", 510, {"$$K"},
       [](int i) { return std::vector<std::string>{std::to_string(i), std::to_string(i + 1), "c", "text", "\x07", "1"}; },
       200,
       [&](int r) -> const std::string& { return t.K(r, 1); }},
      {"F", 510, {"$$F", "head"}, [&](int i) { return std::vector<std::string>{fields(i, 5)}; }, 20,
       [&](int r) -> const std::string& { return t.F(r, 1); }},
      {"P", 510, {"$$P"}, [&](int i) { return std::vector<std::string>{interval(i, 11)}; }, 30,
       [&](int r) -> const std::string& { return t.P(r, 1); }},
      {"r", 510, {"$$r"}, [&](int i) { return std::vector<std::string>{plain(i)}; }, 40,
       [&](int r) -> const std::string& { return t.r(r, 1); }},
      {"t", 510, {"$$t"}, [&](int i) { return std::vector<std::string>{fields(i, 10)}; }, 1,
       [&](int r) -> const std::string& { return t.t(r, 1); }},
      {"T", 510, {"$$T"}, [&](int i) { return std::vector<std::string>{fields(i, 2)}; }, 20,
       [&](int r) -> const std::string& { return t.T(r, 1); }},
      {"Y", 510, {"$$Y"}, [&](int i) { return std::vector<std::string>{fields(i, 4)}; }, 200,
       [&](int r) -> const std::string& { return t.Y(r, 1); }},
      {"JACIC B", 500, {"$$B"}, [&](int i) { return std::vector<std::string>{plain(i)}; }, 200,
       [&](int r) -> const std::string& { return t.J(r, 1); }},
      {"JACIC N", 500, {"$$N"}, [&](int i) { return std::vector<std::string>{fields(i, 3)}; }, 20,
       [&](int r) -> const std::string& { return t.n(r, 1); }},
      {"JACIC O", 500, {"$$O"}, [&](int i) { return std::vector<std::string>{fields(i, 4)}; }, 250,
       [&](int r) -> const std::string& { return t.O(r, 1); }},
      {"JACIC r", 500, {"$$r"}, [&](int i) { return std::vector<std::string>{fields(i, 3)}; }, 20,
       [&](int r) -> const std::string& { return t.k(r, 1); }},
      // Q and R: the record's first line goes to a title cell, line k to row k - 1
      {"JACIC Q", 500, {"$$Q", "value"}, [&](int i) { return std::vector<std::string>{plain(i)}; }, 39,
       [&](int r) -> const std::string& { return t.r(r, 1); }},
      {"JACIC R", 500, {"$$R", "value"}, [&](int i) { return std::vector<std::string>{interval(i, 3)}; }, 39,
       [&](int r) -> const std::string& { return t.R(r, 1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BoringTables() = ExchangeTables();
    ImportReaders() = ImportReaderStates();
    std::vector<std::string> lines = c.head;
    for (int i = 1; i <= c.limit + 5; ++i) lines = lines + c.row(i);
    Feed(c.code, lines);
    EXPECT_EQ(c.cell(c.limit), std::to_string(c.limit));
    EXPECT_EQ(c.cell(c.limit + 1), "");
  }
}

TEST_F(LogReaders, RowsPastTheLimitAreDroppedUntilTheNextMarker) {
  const auto row = [](int i) { return std::to_string(i) + ".0,砂"; };
  Feed(510, std::vector<std::string>{"$$A"} + Repeat(row, 1, 201) + std::vector<std::string>{"$$C"} +
                Repeat(row, 1, 301) + std::vector<std::string>{"$$A", "0.5,表土"});
  EXPECT_EQ(t.A(200, 1), "200.0");
  EXPECT_EQ(t.A(201, 1), "");
  EXPECT_EQ(t.C(300, 1), "300.0");
  EXPECT_EQ(t.C(301, 1), "");
  // The layers' record again: it goes on after its rows, past the limit.
  EXPECT_EQ(t.A(1, 1), "1.0");
  EXPECT_EQ(CurrentOpenAccount().CountUnder(kAccountOverLimit), 3);
}

TEST_F(LogReaders, NoteWithoutEndLineTakesEveryLaterLine) {
  Feed(510, {"$$K", "1.0", "2.0", "見出し", "一行目", "二行目", "1", "三行目"});
  EXPECT_EQ(t.K(1, 4), "一行目\r\n二行目\r\n1\r\n三行目\r\n");
  EXPECT_EQ(t.K(1, 5), "");
  EXPECT_EQ(t.K(2, 1), "");
}

TEST_F(LogReaders, EditorNotesEndOnlyAtBellJacicNotesAlsoAtAt) {
  const std::vector<std::string> note = {"$$K", "1.0", "2.0", "見出し", "a@b", "\x07", "0"};
  Feed(510, note);
  EXPECT_EQ(t.K(1, 4), "a@b\r\n");
  // A JACIC line holding "@" ends the text; what it holds besides the mark is kept.
  BoringTables() = ExchangeTables();
  Feed(500, note);
  EXPECT_EQ(t.K(1, 4), "a@b\r\n");
  EXPECT_EQ(t.K(1, 5), "\x07");
}

TEST_F(LogReaders, TheEndLineOfANoteKeepsItsText) {
  const struct {
    int code;
    std::string end;
    std::string text;
  } cases[] = {
      {500, "@", "一行目\r\n"},          {500, " @ ", "一行目\r\n"},
      {500, "ここまで@", "一行目\r\nここまで\r\n"}, {500, "ここまで@ ", "一行目\r\nここまで\r\n"},
      {500, "@補足", "一行目\r\n@補足\r\n"},   {500, "a@b", "一行目\r\na@b\r\n"},
      {500, "a@b@", "一行目\r\na@b\r\n"},
      {510, "\x07", "一行目\r\n"},       {510, "最後\x07", "一行目\r\n最後\r\n"},
      {500, "\x07@", "一行目\r\n"},      {500, "\x81\x40@", "一行目\r\n"},  // a full-width blank
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.end);
    BoringTables() = ExchangeTables();
    ImportReaders() = ImportReaderStates();
    Feed(c.code, {"$$K", "1.0", "2.0", "見出し", "一行目", c.end, "1", "2.0", "3.0"});
    EXPECT_EQ(t.K(1, 4), c.text);
    EXPECT_EQ(t.K(1, 5), "1");
    EXPECT_EQ(t.K(2, 1), "2.0");
  }
}

TEST_F(LogReaders, NumericListsStopAtTheFirstNonNumberAndAtTheirLength) {
  std::string lugeon = "1,2,3,4,5,6,7,8,9";
  std::string expected;
  for (int i = 0; i < 85; ++i) {
    lugeon += "," + std::to_string(i);
    if (i < 80) expected += std::to_string(i) + ",";
  }
  std::string tracer = "1,2";
  std::string tracerList;
  for (int i = 0; i < 30; ++i) {
    tracer += "," + std::to_string(i);
    if (i < 25) tracerList += std::to_string(i) + ",";
  }
  Feed(510, {"$$P", lugeon, "1,2,3,4,5,6,7,8,9,x,1", "1,2,3,4,5,6,7,8,9", "$$r", tracer});
  EXPECT_EQ(t.P(1, 10), expected);
  EXPECT_EQ(t.P(2, 10), "");
  EXPECT_EQ(t.P(3, 10), "");
  EXPECT_EQ(t.r(1, 3), tracerList);
}

TEST_F(LogReaders, DensityLayoutFromTheFirstMatchingItem) {
  struct Case {
    std::vector<std::string> lines;
    int kind;
  } cases[] = {
      {{"$$X", "1020", "1021"}, 2},
      {{"$$X", "5", "1022", "1019"}, 1},
      {{"$$X", "1021", "$$z", "z line"}, 1},          // z resets the candidate, the kind stays
      {{"$$X", "1021", "$$z", "z", "$$X", "1019"}, 2},
      {{"$$X", "7"}, 0},
  };
  for (const auto& c : cases) {
    ImportReaders() = ImportReaderStates();
    DensityConsistencyKind() = 0;
    Feed(510, c.lines);
    EXPECT_EQ(DensityConsistencyKind(), c.kind) << c.lines[1];
  }
  // Only items of the first 50 rows count.
  ImportReaders() = ImportReaderStates();
  DensityConsistencyKind() = 0;
  Feed(510, std::vector<std::string>{"$$X"} + Repeat([](int) { return "0"; }, 1, 50) +
                std::vector<std::string>{"1021"});
  EXPECT_EQ(DensityConsistencyKind(), 0);
  EXPECT_EQ(t.X(1, 1), "0");
}

TEST_F(LogReaders, DensityLayoutDoesNotCarryOverToTheNextFile) {
  ImportLines(SplitLines("$$_JAPAW100\r\n$$X\r\n1019\r\n"));
  EXPECT_EQ(DensityConsistencyKind(), 2);
  ImportLines(SplitLines("$$_JAPAW100\r\n$$A\r\n1.0,砂\r\n"));
  EXPECT_EQ(DensityConsistencyKind(), 0);
}

TEST_F(LogReaders, OverLongLineIsReadWhole) {
  std::string kana;
  for (int i = 0; i < 6000; ++i) kana += "あ";
  Feed(510, {"$$G", "1.00,2.00," + kana + ",x"});
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(t.G(1, 1), "1.00");
  EXPECT_EQ(t.G(1, 3), kana);
  EXPECT_EQ(t.G(1, 4), "x");
}

TEST_F(LogReaders, SwedishShortHeaderLeavesNoGeologyRows) {
  ExchangeTables s;
  for (const char* line : {"$$_SWJPAWLG3\r\n", "$$Z\r\n", "1.5 件名\r\n", "2\r\n", "3\r\n", "$$A\r\n",
                           "1.00,0,0.25,0,12,,,,,,x\r\n"})
    ImportSwedishLine(line, s);
  EXPECT_EQ(s.A(1, 1), "");
  EXPECT_EQ(s.A(2, 1), "");
  EXPECT_EQ(s.Z[1], "");
  EXPECT_EQ(s.c(1, 1), "0.25");
  EXPECT_EQ(CountGeologyRows(s), 0);
}

TEST_F(LogReaders, SwedishRowLimits) {
  ExchangeTables s;
  const auto soil = [](int i) { return "1,0," + std::to_string(i) + ",0,5,,,,砂,3,x"; };
  std::vector<std::string> lines = std::vector<std::string>{"$$A"} + Repeat(soil, 1, 205) +
                                   std::vector<std::string>{"$$C"} +
                                   Repeat([](int i) { return std::to_string(i) + ",1,2"; }, 1, 305);
  for (const auto& l : lines) ImportSwedishLine(l, s);
  EXPECT_EQ(s.c(150, 1), "150");
  EXPECT_EQ(s.c(151, 1), "");
  EXPECT_EQ(s.A(200, 1), "200");
  EXPECT_EQ(s.A(201, 1), "");
  EXPECT_EQ(s.C(300, 1), "300");
  EXPECT_EQ(s.C(301, 1), "");
}

// What a reader does not keep is named, by record kind: a row with more values
// than its record holds (a comma inside a depth shifts every field after it),
// the drawing's records Borlex has no place for, a record without a table,
// title lines past the table.
TEST_F(LogReaders, EveryRowNotKeptIsNamed) {
  const std::string title = "$$Z";
  std::vector<std::string> titles{title};
  // The survey dates (lines 6 to 8 and 9 to 11) are dates: a text there is named.
  for (int i = 1; i <= 123; ++i)
    titles.push_back(i == 6 || i == 9 ? "8" : i == 7 || i == 10 ? "4" : i == 8 || i == 11 ? "6" : "題" + std::to_string(i));
  struct Case {
    const char* what;
    int code;  // 0: the sounding reader
    std::vector<std::string> lines;
    const char* heading;  // nullptr: nothing named
    const char* item;
    int count;
    std::function<bool()> kept;
  } cases[] = {
      // Blank fields past the record: placed as they stand, but named, as a
      // comma the field rule did not protect may have moved them.
      {"trailing commas", 510, {"$$C", "1.00,10/30,,,,,,,,"}, kAccountBlankFieldsPast, "標準貫入試験 (7項目)", 1,
       [&] { return t.C(1, 1) == "1.00"; }},
      {"one trailing comma", 510, {"$$C", "1.00,10/30,,,,,,"}, nullptr, "", 0, [&] { return t.C(1, 1) == "1.00"; }},
      {"SPT comma", 510, {"$$C", "1,0.25,10/30,10,10,10,30,x", "2.00,5/30"}, kAccountExtraFields,
       "標準貫入試験 (7項目)", 1, [&] { return t.C(1, 1) == "2.00"; }},
      {"sounding comma", 510, {"$$c", "1,0.25,3,20,1", "0.50,4,20,1"}, kAccountExtraFields,
       "サウンディング (4項目)", 1, [&] { return t.c(1, 1) == "0.50" && t.c(2, 1).empty(); }},
      {"JACIC sample comma", 500, {"$$E", "1,1.00,1.45,S-1,a,b,c"}, kAccountExtraFields, "試料採取 (6項目)", 1,
       [&] { return t.E(1, 1).empty(); }},
      {"JACIC judgement", 500, {"$$R", "head", "1,2.00,3,x", "2.00,3,y"}, kAccountExtraFields,
       "トレーサー判定 (3項目)", 1, [&] { return t.R(1, 1) == "2.00"; }},
      {"free head", 510, {"$$F", "a,b,c,d,e,f", "1.00,x"}, kAccountExtraFields, "自由記入 (5項目)", 1,
       [&] { return t.F(0, 1).empty(); }},
      {"legend", 510, {"$$t", "3,,,,,,,,,", "4,,,,,,,,,", ",,,,,,,,,", "5,砂,,,,,,,,"}, kAccountNoPlace, "凡例", 2,
       [&] { return t.t(1, 1) == "3"; }},
      {"style items", 510, {"$$X", "1019,相対密度", "1021,稠度", "2001,N値"}, kAccountNoPlace, "作図項目", 2,
       [&] { return t.X(1, 1) == "1019"; }},
      {"style head", 510, {"$$z", "様式,1", "C:\\様式.sty", ""}, kAccountNoPlace, "作図様式", 1,
       [&] { return t.X(0, 1) == "様式,1"; }},
      {"record without a table", 510, {"$$Q", "1.00,3"}, kAccountNoPlace, "トレーサー検層", 1, [] { return true; }},
      {"title lines", 510, titles, kAccountOverLimit, "標題 (上限 120行)", 3, [&] { return t.Z[120] == "題120"; }},
      {"sounding file comma", 0, {"$$A", "0.25,0,1,0.50,0,10,,,,,,a", "0.50,0,0.75,0,10,,,,,,b"},
       kAccountExtraFields, "サウンディング (11項目)", 1, [&] { return t.c(1, 1) == "0.75"; }},
      {"sounding file trailing comma", 0, {"$$A", "0.25,0,0.50,0,10,,,,,,a,"}, nullptr, "", 0,
       [&] { return t.c(1, 1) == "0.50"; }},
      {"sounding file record without a table", 0, {"$$c", "0.25,3"}, kAccountNoPlace, "サウンディング", 1,
       [&] { return t.c(1, 1).empty(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t = ExchangeTables();
    ImportReaders() = ImportReaderStates();
    CurrentOpenAccount().Clear();
    if (c.code == 0) {
      for (const auto& l : c.lines) ImportSwedishLine(l, t);
    } else {
      Feed(c.code, std::vector<std::string>{c.code == 510 ? "$$_JAPAW100" : "$$_JPAWLG5"} + c.lines);
    }
    EXPECT_TRUE(c.kept());
    const auto& entries = CurrentOpenAccount().Entries();
    int count = 0;
    for (const auto& e : entries) {
      EXPECT_EQ(e.heading, c.heading ? c.heading : "");
      EXPECT_EQ(e.item, c.item);
      count += e.count;
    }
    EXPECT_EQ(count, c.count);
  }
}

// Every walk of both programs goes down a table while column 1 holds a
// number: a row whose depth is none is named and not placed, so the row after
// it takes its place instead of being lost with it.
TEST_F(LogReaders, ARowWithoutItsDepthNeverEndsItsTable) {
  using T = ExchangeTables;
  struct Record {
    int code;
    char letter;
    TextTable ExchangeTables::*table;
    int fields;
    bool interval;  // field 2 is the lower depth
    const char* name;
  } records[] = {
      {510, 'C', &T::C, 7, false, "標準貫入試験"}, {510, 'c', &T::c, 4, false, "サウンディング"},
      {510, 'E', &T::E, 6, true, "試料採取"}, {510, 'e', &T::e, 3, false, "相対密度・相対稠度"},
      {510, 'G', &T::G, 8, false, "原位置試験"}, {510, 'H', &T::H, 7, false, "孔径・孔壁保護"},
      {510, 'I', &T::I, 2, false, "土質区分"}, {510, 'J', &T::J, 11, false, "削孔状況"},
      {510, 'k', &T::k, 3, false, "備考"}, {510, 'N', &T::N, 3, true, "地質時代"},
      {510, 'n', &T::n, 3, true, "地層・岩体区分"}, {510, 'm', &T::m, 2, false, "コア質量"},
      {510, 'O', &T::O, 4, false, "コア採取率"}, {510, 'o', &T::o, 4, false, "最大コア長・RQD"},
      {510, 'R', &T::R, 3, true, "トレーサー判定"}, {510, 'S', &T::S, 9, false, "岩級・コア区分"},
      {510, 'T', &T::T, 2, false, "ケーシング"}, {510, 'U', &T::U, 3, true, "計測機器"},
      {510, 'V', &T::V, 4, true, "断層・すべり面"}, {510, 'v', &T::v, 3, true, "破砕度"},
      {510, 'W', &T::W, 8, false, "孔内水位"},
      {510, 'Y', &T::Y, 4, true, "記事"}, {500, 'B', &T::J, 11, false, "削孔状況"},
      {500, 'H', &T::H, 7, false, "孔径・孔壁保護"}, {500, 'S', &T::S, 9, false, "岩級・コア区分"},
      {500, 'W', &T::W, 8, false, "孔内水位"}, {500, 'N', &T::n, 3, true, "地質時代"},
      {500, 'r', &T::k, 3, false, "備考"}, {500, 'V', &T::V, 4, true, "断層・すべり面"},
  };
  // A row of depth d, its lower depth (where it has one) given as lower.
  const auto row = [](const Record& r, const std::string& d, const std::string& lower) {
    std::string line = d;
    for (int f = 2; f <= r.fields; ++f) {
      // A date where a water reading has one; an in-situ test's lower depth,
      // which its section needs; a count or number where the record holds one.
      const bool number = (r.letter == 'C' && f <= 5) || (r.letter == 'O' && f == 2) || (r.letter == 'o' && f <= 3);
      const std::string second = r.interval || r.letter == 'G' ? lower : number ? "5" : "4/10";
      // A water reading's year field (7) holds a year.
      const bool year = r.letter == 'W' && f == 7;
      line += "," + (f == 2 ? second : number ? std::string("5") : year ? std::string("2008") : std::string("v"));
    }
    return line;
  };
  struct Bad {
    const char* depth;
    const char* lower;
    const char* heading;
    const char* field;  // "" the record's depth field
  } bads[] = {
      {"x1.50", "1.60", kAccountNotNumber, ""},
      {"1.50", "x", kAccountNotNumber, "下端深度"},
      {"1.50", "", kAccountNotNumber, "下端深度"},
      {"10001", "10002", kAccountOutOfRange, ""},
  };
  for (const Record& r : records) {
    const char* what = r.interval ? "上端深度" : r.letter == 'W' || r.letter == 'w' ? "水位" : "深度";
    for (const Bad& b : bads) {
      if (!r.interval && *b.field) continue;
      SCOPED_TRACE(std::string(r.name) + " " + r.letter + " " + std::to_string(r.code) + " " + b.depth + "/" + b.lower);
      t = ExchangeTables();
      ImportReaders() = ImportReaderStates();
      CurrentOpenAccount().Clear();
      Feed(r.code, {r.code == 510 ? "$$_JAPAW100" : "$$_JPAWLG5", std::string("$$") + r.letter, row(r, "1.00", "1.10"),
                    row(r, b.depth, b.lower), row(r, "２．００", "2.10")});
      const TextTable& table = t.*(r.table);
      EXPECT_EQ(table(1, 1), "1.00");
      EXPECT_EQ(table(2, 1), "2.00");  // read as typed, its repair named
      EXPECT_EQ(table(3, 1), "");
      // Every value the row left out held, its depths too, is named by its
      // field and value, in the order of its fields.
      std::vector<std::string> held;
      const std::string line = row(r, b.depth, b.lower);
      for (std::size_t from = 0, comma = 0; comma != std::string::npos; from = comma + 1) {
        comma = line.find(',', from);
        const std::string f = line.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        if (!f.empty()) held.push_back(f);
      }
      int named = 0, values = 0;
      for (const auto& e : CurrentOpenAccount().Entries()) {
        if (e.heading == kAccountFullWidthNumber) continue;
        // A drilling row's field 11 holds "v": no section takes it.
        if (e.heading == kAccountNoPlace && e.item == std::string(r.name) + " 第11項目") continue;
        if (e.heading == kAccountInRecordLeftOut) {
          ASSERT_LT(values, static_cast<int>(held.size()));
          EXPECT_EQ(e.item.rfind(std::string(r.name) + " ", 0), 0u) << e.item;
          const std::string value = "「" + held[values] + "」";
          EXPECT_EQ(e.item.substr(e.item.size() - std::min(e.item.size(), value.size())), value) << e.item;
          ++values;
          continue;
        }
        EXPECT_EQ(e.heading, b.heading);
        EXPECT_EQ(e.item, std::string(r.name) + " " + (*b.field ? b.field : what));
        named += e.count;
      }
      EXPECT_EQ(named, 1);
      EXPECT_EQ(values, static_cast<int>(held.size()));
    }
  }
}

// What Borlex's sections have no place for is named at its line: an editor
// log's observation readings (w) row by row, a drilling row's field 11 and a
// landslide log's water fields 1 and 4 where they hold a value. A row read
// for the soil-test dialogs' pick lists names none of them.
TEST_F(LogReaders, FieldsAndRowsWithoutAPlaceInTheSectionsAreNamedAtTheirLines) {
  const struct {
    const char* name;
    int code;
    std::vector<std::string> lines;
    std::vector<std::pair<std::string, int>> named;  // item, line
  } cases[] = {
      {"observation readings", 510,
       {"$$_JAPAW100", "$$w", "2.85,04/12,-2.85,-2.85,,,2023,", ",,,,,,,", "3.10,04/13,-3.10,-3.10,,,2023,"},
       {{"水位観測", 3}, {"水位観測", 5}}},
      {"editor drilling field 11", 510,
       {"$$_JAPAW100", "$$J", "2.00,4/10,,,,,,,,,", "3.00,4/11,,,,,,,,,注記"}, {{"削孔状況 第11項目", 4}}},
      {"JACIC drilling field 11", 480, {"$$_PGPAWLG5", "$$B", "2.00,4/10,,,,,,,,,x", "3.00,4/11,,,,,,,,, "},
       {{"削孔状況 第11項目", 3}}},
      {"landslide water fields 1 and 4", 490,
       {"$$_BPAWLG1", "$$W", "1.50,5/10,2.5,x,水位,,2005,", "2.00,5/11,2.6,,水位,,2005,"},
       {{"孔内水位 第1項目", 3}, {"孔内水位 第4項目", 3}, {"孔内水位 第1項目", 4}}},
      {"a soil log's water reading", 500, {"$$_JPAWLG5", "$$W", "1.50,5/10,x,,,,2005,"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const LogRowUse use : {LogRowUse::Sections, LogRowUse::PickLists}) {
      t = ExchangeTables();
      ImportReaders() = ImportReaderStates();
      CurrentOpenAccount().Clear();
      for (std::size_t n = 0; n < c.lines.size(); ++n) {
        LogSourceLine() = static_cast<int>(n + 1);
        ImportParseLine(c.code, c.lines[n] + "\r\n", use);
      }
      std::vector<std::pair<std::string, int>> named;
      for (const auto& e : CurrentOpenAccount().Entries()) {
        EXPECT_EQ(e.heading, kAccountNoPlace);
        named.emplace_back(e.item, e.line);
      }
      EXPECT_EQ(named, use == LogRowUse::Sections ? c.named : decltype(named){});
    }
  }
}

// A remark longer than its section writes (1600 bytes) is named with its
// line; one of 1600 bytes is written whole and named nowhere.
TEST_F(LogReaders, ARemarkLongerThanItsSectionWritesIsNamed) {
  for (const std::size_t bytes : {std::size_t{1600}, std::size_t{1602}}) {
    t = ExchangeTables();
    ImportReaders() = ImportReaderStates();
    CurrentOpenAccount().Clear();
    std::string text;
    while (text.size() < bytes) text += "記";
    const std::vector<std::string> lines = {"$$_JAPAW100", "$$Y", "1.00,2.00," + text};
    for (std::size_t n = 0; n < lines.size(); ++n) {
      LogSourceLine() = static_cast<int>(n + 1);
      ImportParseLine(510, lines[n] + "\r\n");
    }
    EXPECT_EQ(t.Y(1, 3), text);
    const auto& entries = CurrentOpenAccount().Entries();
    if (bytes == 1600) {
      EXPECT_TRUE(entries.empty());
    } else {
      ASSERT_EQ(entries.size(), 1u);
      EXPECT_EQ(entries[0].heading, kAccountOverLimit);
      EXPECT_EQ(entries[0].item, "記事 第3項目 (上限 1600バイト)");
      EXPECT_EQ(entries[0].line, 3);
    }
  }
}

// A water reading without a level holds its date, and both programs keep
// it (Borlex's sections and Dravix's data files write it); a row with
// neither is none.
TEST_F(LogReaders, AWaterReadingWithoutALevelIsOneOnlyWithItsDate) {
  Feed(510, {"$$_JAPAW100", "$$W", ",4/10,水位無し", ",,x", "-2.30,4/11"});
  EXPECT_EQ(t.W(1, 2), "4/10");
  EXPECT_EQ(t.W(2, 1), "-2.30");
  // The row left out is named by its level, and its remark with it.
  ASSERT_EQ(CurrentOpenAccount().Entries().size(), 2u);
  EXPECT_EQ(CurrentOpenAccount().Entries()[0].heading, kAccountValueMissing);
  EXPECT_EQ(CurrentOpenAccount().Entries()[0].item, "孔内水位 水位");
  EXPECT_EQ(CurrentOpenAccount().Entries()[1].heading, kAccountInRecordLeftOut);
  EXPECT_EQ(CurrentOpenAccount().Entries()[1].item, "孔内水位 備考「x」");

  t = ExchangeTables();
  ImportReaders() = ImportReaderStates();
  CurrentOpenAccount().Clear();
  TivraTargets drawing = BorlexTivraTargets(t);
  drawing.forSections = false;
  for (const char* line : {"$$_JAPAW100", "$$W", ",4/10,水位無し", ",,x", "-2.30,4/11"})
    ParseTivraLine(line, 0, drawing);
  EXPECT_EQ(t.W(1, 1), "");
  EXPECT_EQ(t.W(1, 2), "4/10");
  EXPECT_EQ(t.W(2, 1), "-2.30");
  ASSERT_EQ(CurrentOpenAccount().Entries().size(), 2u);
  EXPECT_EQ(CurrentOpenAccount().Entries()[0].item, "孔内水位 水位");
  EXPECT_EQ(CurrentOpenAccount().Entries()[1].item, "孔内水位 備考「x」");
}

// Dravix draws an interval from its upper depth: there only a lower depth
// that is given must be a number.
TEST_F(LogReaders, WhereIntervalsAreDrawnFromTheirTopOnlyAGivenLowerDepthIsRead) {
  TivraTargets drawing = BorlexTivraTargets(t);
  drawing.forSections = false;
  for (const char* line : {"$$_JAPAW100", "$$E", "1.00,,S-1", "2.00,x,S-2", "3.00,3.45,S-3"})
    ParseTivraLine(line, 0, drawing);
  EXPECT_EQ(t.E(1, 3), "S-1");
  EXPECT_EQ(t.E(2, 3), "S-3");
  // The row left out is named whole: its depths and its number, each with
  // its value.
  ASSERT_EQ(CurrentOpenAccount().Entries().size(), 4u);
  EXPECT_EQ(CurrentOpenAccount().Entries()[0].item, "試料採取 下端深度");
  const char* const held[] = {"試料採取 上端深度「2.00」", "試料採取 下端深度「x」", "試料採取 試料番号「S-2」"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(CurrentOpenAccount().Entries()[i + 1].heading, kAccountInRecordLeftOut);
    EXPECT_EQ(CurrentOpenAccount().Entries()[i + 1].item, held[i]);
  }
  CurrentOpenAccount().Clear();
  ImportReaders() = ImportReaderStates();
  t = ExchangeTables();
  for (const char* line : {"$$_JPAWLG5", "$$E", "1.00,,S-1", "2.00,2.45,S-2"}) ParseJacicLine(line, 0, t);
  EXPECT_EQ(t.E(1, 3), "S-1");
  EXPECT_TRUE(CurrentOpenAccount().Empty());
}

// A record that comes again in the same file goes on after its rows, where it
// used to write over them without a word; a second title record, whose lines
// are placed by their number, is named. The next file starts afresh.
TEST_F(LogReaders, ARecordThatComesAgainGoesOnAfterItsRows) {
  Feed(510, {"$$_JAPAW100", "$$Z", "題名", "$$S", "1.00,灰", "2.00,黒", "$$K", "0.5", "1.0", "x", "記事", "\x07", "0",
             "$$S", "3.00,白", "$$Z", "別の題名", "$$K", "1.0", "2.0", "y", "次", "\x07", "0"});
  EXPECT_EQ(t.S(1, 1), "1.00");
  EXPECT_EQ(t.S(2, 1), "2.00");
  EXPECT_EQ(t.S(3, 1), "3.00");
  EXPECT_EQ(t.K(1, 1), "0.5");
  EXPECT_EQ(t.K(2, 1), "1.0");
  EXPECT_EQ(t.K(2, 4), "次\r\n");
  EXPECT_EQ(t.Z[1], "題名");
  EXPECT_EQ(t.Z[2], "");
  ASSERT_EQ(CurrentOpenAccount().Entries().size(), 1u);
  EXPECT_EQ(CurrentOpenAccount().Entries()[0].heading, kAccountRepeated);
  EXPECT_EQ(CurrentOpenAccount().Entries()[0].item, "標題");
  // Another file is read by readers started afresh (as ImportParseText
  // does); a signature line inside a file is a marker like any other: the
  // record after it still goes on after its rows.
  CurrentOpenAccount().Clear();
  t = ExchangeTables();
  ImportReaders() = {};
  Feed(510, {"$$_JAPAW100", "$$S", "5.00,赤", "$$_JAPAW100", "$$S", "6.00,青"});
  EXPECT_EQ(t.S(1, 1), "5.00");
  EXPECT_EQ(t.S(2, 1), "6.00");
  EXPECT_TRUE(CurrentOpenAccount().Empty());
}

// Every comma-separated line is cut by one rule, CSV's: a quoted value holds
// commas and doubled quotes, a quote inside a plain value is a character, and
// a lone opening quote is kept as a character, the fields cut at the commas,
// and the row named with its line.
TEST_F(LogReaders, QuotesInValuesAsCsvHasThem) {
  const struct {
    int code;
    std::vector<std::string> lines;
    std::function<bool()> kept;
    const char* item;  // the record named for a lone quote; nullptr: nothing named
    int line;
  } cases[] = {
      {510, {"$$A", "1.00,\"砂,礫\",,,1200,,,\"砂\"\"礫\"\"\""},
       [&] { return t.A(1, 2) == "砂,礫" && t.A(1, 5) == "1200" && t.A(1, 8) == "砂\"礫\""; }, nullptr, 0},
      {510, {"$$A", "1.00,旧\"TPJ\"孔の近く,,,1200"}, [&] { return t.A(1, 2) == "旧\"TPJ\"孔の近く"; }, nullptr, 0},
      {510, {"$$A", "1.00,\"暗灰,,,1200,,,x", "2.00,礫"},
       [&] { return t.A(1, 2) == "\"暗灰" && t.A(1, 5) == "1200" && t.A(1, 8) == "x" && t.A(2, 2) == "礫"; }, "地層",
       3},
      // A soil log's in-situ tests with their lower depths (field 7).
      {500, {"$$G", "1.00,\"孔内,載荷\",x,\"y,,,1.50", "2.00,z,,,,,2.50"},
       [&] { return t.G(1, 2) == "孔内,載荷" && t.G(1, 4) == "\"y" && t.G(2, 1) == "2.00"; }, "原位置試験", 3},
      {510, {"$$P", "1.0,2.0,\"a,3,4,5,6,7,8,9,1,2", "3.0,4.0"},
       [&] { return t.P(1, 3) == "\"a" && t.P(1, 10) == "9,1,2," && t.P(2, 1) == "3.0"; }, "ルジオン試験", 3},
      {0, {"$$A", "0.25,0,0.50,0,10,,,,\"砂,1200,"}, [&] { return t.A(1, 2) == "\"砂" && t.c(1, 1) == "0.50"; },
       "サウンディング", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines[1]);
    t = ExchangeTables();
    ImportReaders() = ImportReaderStates();
    CurrentOpenAccount().Clear();
    int n = 0;
    for (const auto& l : c.lines) {
      LogSourceLine() = ++n + 1;  // after the signature line
      if (c.code == 0)
        ImportSwedishLine(l, t);
      else
        ImportParseLine(c.code, l + "\r\n");
    }
    EXPECT_TRUE(c.kept());
    const auto& entries = CurrentOpenAccount().Entries();
    ASSERT_EQ(entries.size(), c.item ? 1u : 0u);
    if (c.item) {
      EXPECT_EQ(entries[0].heading, kAccountLoneQuote);
      EXPECT_EQ(entries[0].item, c.item);
      EXPECT_EQ(entries[0].line, c.line);
    }
  }
}

// The depths of an observation note are read by the one number rule; a note
// whose depth is no number is named and gives its row to the next.
TEST_F(LogReaders, ObservationNoteDepthsAreReadAsNumbers) {
  const std::string fullWidth = "\x82\x50\x81\x44\x82\x54";  // "１．５"
  const struct {
    int code;
    std::string top, bottom;
    std::string keptTop, keptBottom;  // "" when the note is not placed
    const char* heading;
    const char* item;
  } cases[] = {
      {510, "1.00", "2.00", "1.00", "2.00", nullptr, ""},
      {510, fullWidth, "2.00", "1.5", "2.00", kAccountFullWidthNumber, "観察記事 上端深度"},
      {500, " 1.00 ", "2.00", "1.00", "2.00", nullptr, ""},
      {510, "", "2.00", "", "", kAccountNotNumber, "観察記事 上端深度"},
      {500, "4,50", "5.00", "", "", kAccountNotNumber, "観察記事 上端深度"},
      {510, "1.00", "x", "", "", kAccountNotNumber, "観察記事 下端深度"},
      {510, "1.00", "", "", "", kAccountNotNumber, "観察記事 下端深度"},  // Borlex writes intervals with both
      {500, "-1.00", "2.00", "", "", kAccountOutOfRange, "観察記事 上端深度"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.top + "|" + c.bottom);
    t = ExchangeTables();
    ImportReaders() = ImportReaderStates();
    CurrentOpenAccount().Clear();
    Feed(c.code, {"$$K", c.top, c.bottom, "見出し", "記事", "\x07", "0", "5.00", "6.00", "次", "次の記事", "\x07", "1"});
    const bool placed = !c.keptTop.empty();
    EXPECT_EQ(t.K(1, 1), placed ? c.keptTop : "5.00");
    EXPECT_EQ(t.K(1, 2), placed ? c.keptBottom : "6.00");
    EXPECT_EQ(t.K(1, 4), placed ? "記事\r\n" : "次の記事\r\n");
    EXPECT_EQ(t.K(2, 1), placed ? "5.00" : "");
    EXPECT_EQ(t.K(2, 4), placed ? "次の記事\r\n" : "");
    const auto& entries = CurrentOpenAccount().Entries();
    ASSERT_EQ(entries.size(), c.heading ? 1u : 0u);
    if (c.heading) {
      EXPECT_EQ(entries[0].heading, c.heading);
      EXPECT_EQ(entries[0].item, c.item);
    }
  }
}
