// Blank-separated logs read into the log tables: a GTJ file holding every
// record code, cell by cell, and the post-processing Open runs on TPJ and GTJ
// sources.
#include <string>
#include <vector>

#include "common/geology_names.h"
#include "common/log_account.h"
#include "common/log_fields.h"
#include "common/log_readers.h"
#include "common/open_account.h"
#include "common/table_cells.h"
#include "dravix/readers/gtj_reader.h"
#include "dravix/dialogs/main_dialog.h"
#include "dravix/post_process.h"
#include "dravix/readers/source_kind.h"
#include "dravix/readers/tpj_reader.h"
#include "platform/ui/input.h"
#include "tests/common/source_fixture.h"
#include "tests/dravix/dravix_fixture.h"
#include "tests/dravix/log_snapshot.h"

using namespace dravix;
using namespace log_snapshot;

namespace {

// Every line of bytes through the dispatcher, as Open's load pass gives them.
int Load(const std::string& bytes) {
  ClearBoringTables(Tables());
  TpjReader() = {};
  GtjReader() = {};
  int kind = 0;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    end = end == std::string::npos ? bytes.size() : end + 1;
    const std::string line = bytes.substr(start, end - start);
    if (kind == 0) kind = DetectSourceFileKind(borlex::WithoutLineEnd(line));
    DispatchSourceLine(kind, line, 0);
    start = end;
  }
  return kind;
}

// A small TPJ log: twenty title lines, one layer with a second name, empty
// lists and one record.
std::string TpjSource() {
  std::string s = "TPJ2 Ge201\r\n調査\r\n@\r\nNo.1\r\n@\r\n発注者\r\n_\r\n";
  for (int line = 7; line <= 20; ++line) s += "@\r\n";
  s += "2.00 砂･シルト @ @ @\r\n-1\r\n-1\r\n-1\r\n-1\r\n-1\r\n-1\r\n1100 b_no B-1\r\n-1\r\n";
  return s;
}

std::string GtjSource() {
  return "GTJ 1.00\r\n01000 調査\r\n02000 2.00 砂･シルト\r\n05000 1.00 66 泥水\r\n05010 1.00 66\r\n";
}

}  // namespace

class TpjGtjReaderTest : public DravixTest {
 protected:
  void SetUp() override {
    DravixTest::SetUp();
    // No name master: every composed code is 0, the names stay as read.
    borlex::GeologyNames() = {};
  }
};

// The fields of the records other than 2000 go to the columns listed for
// their code in the order listed: field 1 to the first column, and so on.
// Codes 5020, 5030, 5050 and 5060 start again at row 1 of the table an
// earlier code filled; the fixture gives them the same depths.
TEST_F(TpjGtjReaderTest, AGtjFileOfEveryCode) {
  ASSERT_EQ(Load(ReadSourceFixture("dravix/fixtures/every_code.gtj")), kSourceGtj);
  const CellMap read = ToMap({
      // title codes 1000..1018; 1017 is stored nowhere
      {"Z", 1, 0, "北部地区 地質調査(その2)"},
      {"Z", 2, 0, "No.1"},
      {"Z", 3, 0, " "},
      {"Z", 4, 0, "地点A"},
      {"Z", 5, 0, "東部開発"},
      {"Z", 6, 0, "6"},
      {"Z", 7, 0, "5"},
      {"Z", 8, 0, "1"},
      {"Z", 9, 0, "6"},
      {"Z", 10, 0, "6"},
      {"Z", 12, 0, "TP"},
      {"Z", 13, 0, "12.50"},
      {"Z", 16, 0, "a"},
      {"Z", 17, 0, "b c"},
      {"Z", 19, 0, "d"},
      {"Z", 20, 0, "調査会社"},
      {"Z", 22, 0, "x y"},
      {"Z", 23, 0, "z"},
      {"Z", 24, 0, "1"},
      {"Z", 25, 0, "2"},
      {"Z", 26, 0, "3"},
      {"Z", 27, 0, "B-1"},
      {"Z", 28, 0, "S1"},
      {"Z", 34, 0, "令和"},
      {"Z", 39, 0, "山田 太郎"},
      {"Z", 40, 0, "鈴木"},
      {"Z", 41, 0, "主任技師"},
      {"Z", 42, 0, "現　場代理人"},
      {"Z", 43, 0, "コ　ア鑑定者"},
      {"Z", 44, 0, "ボーリング責任者"},
      {"Z", 51, 0, "35"},
      {"Z", 52, 0, "40"},
      {"Z", 53, 0, "12.3"},
      {"Z", 54, 0, "139"},
      {"Z", 55, 0, "45"},
      {"Z", 56, 0, "6.78"},
      // 2000: layers split at their joining mark
      {"A", 1, 1, "2.00"},
      {"A", 1, 2, "砂"},
      {"A", 1, 3, "シルト"},
      {"A", 1, 5, "0.0"},
      {"A", 1, 6, "0"},
      {"A", 1, 7, "503"},
      {"A", 1, 11, "･"},
      {"A", 2, 1, "5.00"},
      {"A", 2, 2, "粘土"},
      {"A", 2, 5, "0.0"},
      {"A", 2, 7, "247"},
      {"A", 3, 1, "8.50"},
      {"A", 3, 2, "砂岩"},
      {"A", 3, 3, "泥岩互層"},
      {"A", 3, 5, "0.0"},
      {"A", 3, 6, "0"},
      {"A", 3, 7, "503"},
      {"A", 3, 11, "、"},
      // 2001: classification rows (the line counts of column 0 used up by
      // the 2002 notes) and fault zones; 3070 continues at row 3
      {"S", 1, 1, "2.00"},
      {"S", 1, 2, "CL"},
      {"S", 1, 3, "1"},
      {"S", 1, 4, "2"},
      {"S", 1, 5, "3"},
      {"S", 1, 6, "4"},
      {"S", 1, 7, "5"},
      {"S", 1, 8, "6"},
      {"S", 1, 9, "7"},
      {"S", 2, 1, "5.00"},
      {"S", 2, 2, "M"},
      {"S", 3, 1, "6.00"},
      {"S", 3, 8, "CH"},
      {"S", 3, 9, "II"},
      {"V", 1, 1, "1.50"},
      {"V", 1, 2, "1.80"},
      {"V", 1, 3, "V3"},
      {"V", 1, 4, "V4"},
      // 2002: one note per 2001 record, each from the end of the one before
      {"K", 1, 1, "0.00"},
      {"K", 1, 2, "2.00"},
      {"K", 1, 4, "細砂 主体\r\n貝殻混じり\r\n"},
      {"K", 2, 1, "2.00"},
      {"K", 2, 2, "5.00"},
      {"K", 2, 4, "粘性高い\r\n"},
      // 3000, 3010, 3020, 3030, 3040
      {"o", 1, 1, "1.00"},
      {"o", 1, 2, "2.00"},
      {"o", 1, 3, "30"},
      {"o", 1, 4, "40"},
      {"o", 2, 1, "2.00"},
      {"o", 2, 2, "3.00"},
      {"o", 2, 3, "10"},
      {"o", 2, 4, "20"},
      {"O", 1, 1, "1.00"},
      {"O", 1, 2, "2.00"},
      {"O", 1, 3, "95"},
      {"O", 1, 4, "90"},
      {"W", 1, 1, "1.20"},
      {"W", 1, 2, "9/30"},
      {"W", 1, 4, "3"},
      {"G", 1, 1, "4.00"},
      {"G", 1, 2, "孔内水平載荷"},
      {"G", 1, 3, "4.50"},
      {"G", 1, 6, "LLT"},
      {"E", 1, 1, "1.00"},
      {"E", 1, 2, "1.80"},
      {"E", 1, 3, "T-1"},
      // 3050, and the line of code 3055 (not in the table) continuing it
      {"N", 1, 1, "0.00"},
      {"N", 1, 2, "8.50"},
      {"N", 1, 3, "沖積層"},
      {"N", 2, 1, "8.50"},
      {"N", 2, 2, "9.00"},
      {"N", 2, 3, "洪積層"},
      // 4000: blows of fields 6..8, penetrations of fields 3..5
      {"C", 1, 1, "1.15"},
      {"C", 1, 2, " 9"},
      {"C", 1, 3, "2"},
      {"C", 1, 4, "3"},
      {"C", 1, 5, "4"},
      {"C", 2, 1, "3.15"},
      {"C", 2, 2, "50/20"},
      {"C", 2, 3, "20"},
      {"C", 2, 4, "30"},
      {"C", 3, 1, "5.15"},
      {"C", 3, 2, "50/5"},
      {"C", 3, 3, "50/5"},
      // 4010 and its value list 4011
      {"P", 1, 0, "1"},
      {"P", 1, 1, "2.00"},
      {"P", 1, 2, "3.00"},
      {"P", 1, 3, "a"},
      {"P", 1, 4, "b"},
      {"P", 1, 5, "c"},
      {"P", 1, 6, "d"},
      {"P", 1, 7, "e"},
      {"P", 1, 8, "f"},
      // {"P", 1, 10}: 4011's one value "1_2_3" is no number, and named
      // 5000 rows 1, 2; 5020 over columns 3..5 of row 1; 5040 after them
      {"J", 1, 1, "1.00"},
      {"J", 1, 2, "66"},
      {"J", 1, 3, "m1"},
      {"J", 1, 4, "m2"},
      {"J", 1, 5, "m3"},
      {"J", 1, 6, "d"},
      {"J", 1, 7, "e"},
      {"J", 1, 8, "f"},
      {"J", 1, 9, "g"},
      {"J", 2, 1, "4.00"},
      {"J", 2, 2, "86"},
      {"J", 2, 3, "清水"},
      {"J", 3, 1, "6.00"},
      {"J", 3, 6, "p"},
      {"J", 3, 7, "q"},
      {"J", 3, 8, "r"},
      {"J", 3, 9, "s"},
      // 5010, 5030, 5060
      {"H", 1, 1, "2.00"},
      {"H", 1, 2, "66"},
      {"H", 1, 3, "SC"},
      {"H", 1, 4, "C"},
      {"H", 1, 6, "BT"},
      // 5050: the second water-level table
      {"w", 1, 1, "1.50"},
      {"w", 1, 2, "1.60"},
      {"w", 1, 3, "1.70"},
      {"w", 1, 4, "1.80"},
      {"w", 1, 5, "1.90"},
      {"w", 1, 8, "ok"},
  });
  EXPECT_EQ(Diff(read, Snapshot(Tables())), "") << "after reading";

  PostProcessBoring(kSourceGtj);
  const CellMap tidied = Apply(read, {
      {"Z", 71, 0, "1"},
      {"Z", 72, 0, "1000"},
      // a second name joined by a mark that is no bracket
      {"A", 1, 9, "52"},
      {"A", 1, 10, "･"},
      {"A", 1, 11, ""},
      {"A", 3, 9, "52"},
      {"A", 3, 10, "、"},
      {"A", 3, 11, ""},
      // presence bits of the drilling and hole rows
      {"J", 1, 10, "255"},
      {"J", 2, 10, "3"},
      {"J", 3, 10, "240"},
      {"H", 1, 7, "46"},
  });
  EXPECT_EQ(Diff(tidied, Snapshot(Tables())), "") << "after post-processing";
}

TEST_F(TpjGtjReaderTest, OpenTidiesTpjAndGtjSources) {
  WriteShippedDialogData();
  std::filesystem::create_directories(root / "in");
  const struct {
    const char* file;
    std::string bytes;
    int kind;
  } sources[] = {{"log.bor", TpjSource(), kSourceTpj}, {"log.gtj", GtjSource(), kSourceGtj}};
  for (const auto& src : sources) {
    SCOPED_TRACE(src.file);
    ASSERT_TRUE(plat::fs::WriteWholeFile(std::string("C:\\in\\") + src.file, src.bytes));
    // Read alone, the cells of the post-processing stay empty.
    ASSERT_EQ(Load(src.bytes), src.kind);
    const LogTables& t = Tables();
    EXPECT_EQ(t.A(1, 2), "砂");
    EXPECT_EQ(t.A(1, 11), "･");
    for (const std::string* cell : {&t.Z[71], &t.Z[72], &t.A(1, 9), &t.A(1, 10), &t.J(1, 10)}) EXPECT_EQ(*cell, "");

    fe.Queue([&] {
      ui::ClickControl(kIdKindStelvoFile);
      fe.QueueFile(std::string("C:\\in\\") + src.file);
      ui::ClickControl(kIdOpen);
      ui::ClickControl(ui::IDCANCEL);
    });
    CDravixDlg dlg;
    dlg.DoModal();
    EXPECT_EQ(ProgramState().sourceFileKind, src.kind);
    EXPECT_EQ(t.Z[1], "調査");
    EXPECT_EQ(t.Z[71], "1");
    EXPECT_EQ(t.Z[72], "1000");
    EXPECT_EQ(t.A(1, 9), "52");
    EXPECT_EQ(t.A(1, 10), "･");
    EXPECT_EQ(t.A(1, 11), "");
    EXPECT_EQ(borlex::DensityConsistencyKind(), 1);
    // Only a GTJ source gets the presence bits of its drilling and hole rows.
    EXPECT_EQ(t.J(1, 10), src.kind == kSourceGtj ? "3" : "");
    EXPECT_EQ(t.H(1, 7), src.kind == kSourceGtj ? "2" : "");
  }
}

// A layer beyond the table's 200 rows is dropped with its notes: they do not
// turn up as notes of the last layer kept.
TEST_F(TpjGtjReaderTest, TheNotesOfADroppedLayerAreDropped) {
  std::string s = "TPJ2 Ge201\r\n";
  for (int line = 1; line <= 20; ++line) s += "@\r\n";
  for (int layer = 1; layer <= 201; ++layer) {
    s += plat::Format("%d.00 砂 @ @ @\r\n", layer);
    if (layer >= 200) s += plat::Format("記事%d\r\n[%d.50]深い記事\r\n", layer, layer);
    s += "-1\r\n";
  }
  s += "-1\r\n-1\r\n-1\r\n-1\r\n-1\r\n-1\r\n";
  ASSERT_EQ(Load(s), kSourceTpj);
  const LogTables& t = Tables();
  EXPECT_EQ(CountGeologyRows(t), 200);
  EXPECT_EQ(t.A(200, 1), "200.00");
  EXPECT_EQ(CountNoteRows(t, 1), 2);
  EXPECT_EQ(t.K(1, 1), "199.00");
  EXPECT_EQ(t.K(1, 4), "記事200\r\n");
  EXPECT_EQ(t.K(2, 1), "200.50");
  EXPECT_EQ(t.K(2, 2), "200.00");
  EXPECT_EQ(t.K(3, 4), "");
}

// Every line a TPJ or GTJ reader passes over holding data is named in the
// account, by its record, and nothing else: records without a table, title
// lines past the title, a note without the record that gives its row, fault
// zones past their table, lines before any header.
TEST_F(TpjGtjReaderTest, WhatTheReadersPassOverIsNamedAndNothingElse) {
  struct Entry {
    std::string heading, item;
    int line, count;
    bool operator==(const Entry&) const = default;
  };
  const auto read = [](const std::string& bytes) {
    borlex::CurrentOpenAccount().Clear();
    ClearBoringTables(Tables());
    TpjReader() = {};
    GtjReader() = {};
    const int kind = DetectSourceFileKind(borlex::WithoutLineEnd(bytes.substr(0, bytes.find('\n') + 1)));
    int n = 0;
    for (std::size_t start = 0; start < bytes.size();) {
      std::size_t end = bytes.find('\n', start);
      end = end == std::string::npos ? bytes.size() : end + 1;
      borlex::LogSourceLine() = ++n;
      DispatchSourceLine(kind, bytes.substr(start, end - start), 0);
      start = end;
    }
    std::vector<Entry> out;
    for (const auto& e : borlex::CurrentOpenAccount().Entries()) {
      bool merged = false;
      for (Entry& o : out)
        if (o.heading == e.heading && o.item == e.item) o.count += e.count, merged = true;
      if (!merged) out.push_back({e.heading, e.item, e.line, e.count});
    }
    return out;
  };
  std::string titles = "GTJ 1.00\r\n";
  for (int i = 1; i <= 21; ++i) titles += "01000 題\r\n";
  std::string faults = "GTJ 1.00\r\n01000 題\r\n";
  for (int i = 1; i <= 22; ++i) faults += i == 22 ? "02001 0 9.00 CL @ @ @ @ @ @ @ @ @ @ @\r\n"
                                                  : "02001 0 9.00 CL @ @ @ @ @ @ @ 8.00 9.00 V3 V4\r\n";
  const std::string noPlace = borlex::kAccountNoPlace;
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<Entry> expected;
  } cases[] = {
      {"a GTJ file of every code", ReadSourceFixture("dravix/fixtures/every_code.gtj"),
       {{noPlace, "記録 01017", 19, 1},
        {noPlace, "記録 03060", 37, 2},
        {borlex::kAccountNotNumber, "ルジオン試験 詳細データ", 44, 1},  // "1_2_3" is one value, no number
        {noPlace, "記録 04020", 45, 1},
        {noPlace, "記録 04021", 46, 2},
        {noPlace, "記録 04030", 48, 1},
        {noPlace, "記録 04031", 49, 1},
        {noPlace, "記録 06000", 58, 2},
        {noPlace, "記録 09999", 60, 1}}},
      {"GTJ clean", GtjSource(), {}},
      {"a GTJ note without its classification record", GtjSource() + "02002 記事\r\n02002 @\r\n",
       {{borlex::kAccountValueMissing, "観察記事", 6, 1}}},
      {"GTJ title lines past 20", titles + "02000 1.00 砂\r\n",
       {{borlex::kAccountOverLimit, "標題 (上限 20行)", 22, 1}}},
      {"GTJ fault zones past 20", faults, {{borlex::kAccountOverLimit, "断層・すべり面 (上限 20行)", 23, 1}}},
      {"a GTJ fault zone whose top is no depth",
       GtjSource() + "02001 0 9.00 CL @ @ @ @ @ @ @ V1 V2 V3 V4\r\n",
       {{borlex::kAccountNotNumber, "断層・すべり面 上端深度", 6, 1}}},
      {"TPJ clean", TpjSource(), {}},
      {"a TPJ record without a table", TpjSource() + "9000 x y\r\n1300\r\n  \r\n",
       {{noPlace, "記録 9000", 31, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Entry> got = read(c.bytes);
    ASSERT_EQ(got.size(), c.expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(got[i] == c.expected[i]) << got[i].item;
  }
  // A line before the header of a TPJ file: no block to read it into.
  borlex::CurrentOpenAccount().Clear();
  TpjReaderState s;
  ParseTpjLine("1.00 砂", s, Tables());
  ParseTpjLine("", s, Tables());
  EXPECT_EQ(borlex::CurrentOpenAccount().CountUnder(borlex::kAccountNoPlace), 1);
}

// The signature starts a file's header line only where the format puts it:
// "TPJ" or "GTJ" inside a value is data, and every layer after it is read.
TEST_F(TpjGtjReaderTest, ASignatureInsideAValueIsData) {
  std::string tpj = "TPJ2 Ge201\r\n";
  for (int line = 1; line <= 20; ++line) tpj += "@\r\n";
  tpj += "2.00 砂 @ @ @\r\n旧TPJ孔の近く\r\n-1\r\n5.00 TPJ礫 @ @ @\r\n-1\r\n8.00 粘土 @ @ @\r\n-1\r\n-1\r\n";
  ASSERT_EQ(Load(tpj), kSourceTpj);
  EXPECT_EQ(CountGeologyRows(Tables()), 3);
  EXPECT_EQ(Tables().A(2, borlex::kGeologyNameColumn), "TPJ礫");
  EXPECT_EQ(Tables().A(3, borlex::kGeologyDepthColumn), "8.00");

  ASSERT_EQ(Load("GTJ 1.00\r\n01000 調査\r\n02000 2.00 旧GTJ孔\r\n02000 5.00 礫GTJ\r\n02000 8.00 粘土\r\n"),
            kSourceGtj);
  EXPECT_EQ(CountGeologyRows(Tables()), 3);
  EXPECT_EQ(Tables().A(1, borlex::kGeologyNameColumn), "旧GTJ孔");
  EXPECT_EQ(Tables().A(2, borlex::kGeologyNameColumn), "礫GTJ");
}

// A GTJ record code that comes again goes on after its rows instead of
// writing over them, also after a code the reader passes over.
TEST_F(TpjGtjReaderTest, AGtjCodeThatComesAgainGoesOnAfterItsRows) {
  borlex::CurrentOpenAccount().Clear();
  ASSERT_EQ(Load("GTJ 1.00\r\n01000 調査\r\n02000 2.00 砂\r\n03000 1.00 2.00 30 40\r\n"
                 "03010 1.00 2.00 95 90\r\n03000 2.00 3.00 10 20\r\n02000 5.00 礫\r\n04020 x\r\n"
                 "03000 3.00 4.00 50 60\r\n03010 2.00 3.00 80 70\r\n"),
            kSourceGtj);
  const LogTables& t = Tables();
  EXPECT_EQ(t.o(1, 1), "1.00");
  EXPECT_EQ(t.o(2, 1), "2.00");
  EXPECT_EQ(t.o(3, 1), "3.00");
  EXPECT_EQ(t.o(3, 4), "60");
  EXPECT_EQ(t.O(1, 1), "1.00");
  EXPECT_EQ(t.O(2, 1), "2.00");
  EXPECT_EQ(t.O(2, 3), "80");
  EXPECT_EQ(CountGeologyRows(t), 2);
  EXPECT_EQ(t.A(2, borlex::kGeologyDepthColumn), "5.00");
}

// A TPJ log's numbers by the number rule: a note's depth written in
// full-width digits starts its note, one that is no number stays in the
// text; a water level that is no number is kept as written (never its first
// digits turned into a level); a record number that is no whole number finds
// no record and is named.
TEST_F(TpjGtjReaderTest, TpjNumbersByTheNumberRule) {
  std::string s = "TPJ2 Ge201\r\n調査\r\n@\r\nNo.1\r\n@\r\n発注者\r\n_\r\n";
  for (int line = 7; line <= 20; ++line) s += "@\r\n";
  s += "3.00 砂 @ @ @\r\n上部\r\n[１．５０]貝殻\r\n[1.5x]礫混じり\r\n-1\r\n-1\r\n-1\r\n-1\r\n-1\r\n-1\r\n";
  s += "1200 1.2x 9 30\r\n1200 2.40 10 1\r\n1200x 3 4\r\n-1\r\n";
  borlex::CurrentOpenAccount().Clear();
  ASSERT_EQ(Load(s), kSourceTpj);
  const LogTables& t = Tables();
  EXPECT_EQ(t.K(1, borlex::kNoteTopColumn), "0.00");
  EXPECT_EQ(t.K(1, borlex::kNoteTextColumn), "上部\r\n");
  EXPECT_EQ(t.K(2, borlex::kNoteTopColumn), "1.50");
  EXPECT_EQ(t.K(2, borlex::kNoteTextColumn), "貝殻\r\n[1.5x]礫混じり\r\n");
  EXPECT_EQ(t.W(1, borlex::kWaterLevelColumn), "1.2x");
  EXPECT_EQ(t.W(1, borlex::kWaterDateColumn), "9/30");
  EXPECT_EQ(t.W(2, borlex::kWaterLevelColumn), "-2.40");
  EXPECT_EQ(t.W(3, borlex::kWaterLevelColumn), "");
  ASSERT_EQ(borlex::CurrentOpenAccount().Entries().size(), 1u);
  EXPECT_EQ(borlex::CurrentOpenAccount().Entries()[0].heading, borlex::kAccountNoPlace);
  EXPECT_EQ(borlex::CurrentOpenAccount().Entries()[0].item, "記録 1200x");
}


// A layer name is split at the first joining mark of the list it holds; the
// full-width point lists words inside one name as well, so it joins two names
// only before "互層". A bracket's closing half is no part of the second name.
// Without a name master every composed code is 0: the flags are 144 + 103 for
// a name, + 256 for a second name, drawn with its joining texts.
TEST_F(TpjGtjReaderTest, ALayerNameSplitsAtAJoiningMarkOnly) {
  const struct {
    const char* name;
    const char* first;
    const char* second;
    const char* mark;
    const char* flags;
  } cases[] = {
      {"砂･シルト", "砂", "シルト", "･", "503"},
      {"盛土・礫混じり粘土", "盛土・礫混じり粘土", "", "", "247"},
      {"礫・砂混じり粘土", "礫・砂混じり粘土", "", "", "247"},
      {"砂岩・泥岩互層", "砂岩", "泥岩互層", "・", "503"},
      {"砂岩･頁岩互層", "砂岩", "頁岩互層", "･", "503"},
      {"砂岩、泥岩互層", "砂岩", "泥岩互層", "、", "503"},
      {"礫・砂混じり粘土(腐植物混じり)", "礫・砂混じり粘土", "腐植物混じり", "(", "503"},
      {"砂（礫混じり）", "砂", "礫混じり", "（", "503"},
      {"砂(礫)混じり", "砂", "礫)混じり", "(", "503"},
      {"砂(", "砂", "", "(", "247"},
      {"盛土・礫混じり粘土、砂", "盛土・礫混じり粘土", "砂", "、", "503"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load(std::string("GTJ 1.00\r\n02000 2.00 ") + c.name + "\r\n");
    const LogTables& t = Tables();
    EXPECT_EQ(t.A(1, 1), "2.00");
    EXPECT_EQ(t.A(1, 2), c.first);
    EXPECT_EQ(t.A(1, 3), c.second);
    EXPECT_EQ(t.A(1, 11), c.mark);
    EXPECT_EQ(t.A(1, 7), c.flags);
  }
}
