// The line readers: markers, row limits, the line-oriented records and the
// dispatch by format code.
#include <functional>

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

TEST_F(LogReaders, OnlyLinesOfThreeBytesWithDollarsAreMarkers) {
  Feed(510, {"$$A", "1.0,砂", "$$", "2.0,礫", "x$$C", "3.0,粘土", "$$C", "1.5,10/30"});
  EXPECT_EQ(t.A(1, 2), "砂");
  EXPECT_EQ(t.A(2, 2), "礫");   // "$$" is neither marker nor data
  EXPECT_EQ(t.A(3, 1), "");     // "x$$C" started record "$" (no reader)
  EXPECT_EQ(t.C(1, 2), "10/30");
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
  const auto plain = [](int i) { return std::to_string(i) + ",b,c,d,e,f,g,h,i,j,k"; };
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
      {"C", 510, {"$$C"}, [&](int i) { return std::vector<std::string>{plain(i)}; }, 300,
       [&](int r) -> const std::string& { return t.C(r, 1); }},
      {"K", 510, {"$$K"},
       [](int i) { return std::vector<std::string>{std::to_string(i), "b", "c", "text", "\x07", "1"}; }, 200,
       [&](int r) -> const std::string& { return t.K(r, 1); }},
      {"F", 510, {"$$F", "head"}, [&](int i) { return std::vector<std::string>{plain(i)}; }, 20,
       [&](int r) -> const std::string& { return t.F(r, 1); }},
      {"P", 510, {"$$P"}, [&](int i) { return std::vector<std::string>{plain(i)}; }, 30,
       [&](int r) -> const std::string& { return t.P(r, 1); }},
      {"r", 510, {"$$r"}, [&](int i) { return std::vector<std::string>{plain(i)}; }, 40,
       [&](int r) -> const std::string& { return t.r(r, 1); }},
      {"t", 510, {"$$t"}, [&](int i) { return std::vector<std::string>{plain(i)}; }, 1,
       [&](int r) -> const std::string& { return t.t(r, 1); }},
      {"T", 510, {"$$T"}, [&](int i) { return std::vector<std::string>{plain(i)}; }, 20,
       [&](int r) -> const std::string& { return t.T(r, 1); }},
      {"Y", 510, {"$$Y"}, [&](int i) { return std::vector<std::string>{plain(i)}; }, 200,
       [&](int r) -> const std::string& { return t.Y(r, 1); }},
      {"JACIC B", 500, {"$$B"}, [&](int i) { return std::vector<std::string>{plain(i)}; }, 200,
       [&](int r) -> const std::string& { return t.J(r, 1); }},
      {"JACIC N", 500, {"$$N"}, [&](int i) { return std::vector<std::string>{plain(i)}; }, 20,
       [&](int r) -> const std::string& { return t.n(r, 1); }},
      {"JACIC O", 500, {"$$O"}, [&](int i) { return std::vector<std::string>{plain(i)}; }, 250,
       [&](int r) -> const std::string& { return t.O(r, 1); }},
      {"JACIC r", 500, {"$$r"}, [&](int i) { return std::vector<std::string>{plain(i)}; }, 20,
       [&](int r) -> const std::string& { return t.k(r, 1); }},
      // Q and R: the record's first line goes to a title cell, line k to row k - 1
      {"JACIC Q", 500, {"$$Q", "value"}, [&](int i) { return std::vector<std::string>{plain(i)}; }, 39,
       [&](int r) -> const std::string& { return t.r(r, 1); }},
      {"JACIC R", 500, {"$$R", "value"}, [&](int i) { return std::vector<std::string>{plain(i)}; }, 39,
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
  EXPECT_EQ(t.A(1, 1), "0.5");  // a new marker starts again at row 1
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
  BoringTables() = ExchangeTables();
  Feed(500, note);
  EXPECT_EQ(t.K(1, 4), "");
  EXPECT_EQ(t.K(1, 5), "\x07");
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

TEST_F(LogReaders, OverLongLineIsCutOnceAtACharacterBoundary) {
  std::string kana;
  for (int i = 0; i < 1500; ++i) kana += "あ";
  Feed(510, {"$$C", "1.00," + kana + ",x"});
  EXPECT_EQ(fe.Messages().size(), 1u);  // one "too many csv" for the line, not one per field
  EXPECT_EQ(t.C(1, 1), "1.00");
  EXPECT_EQ(t.C(1, 2), kana.substr(0, 2594));  // 2600 bytes would end inside a character
  EXPECT_EQ(t.C(1, 3), "");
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
