/*
 * Tests the sampling page: it loads the shipped method and test-kind lists, reads sampling rows
 * from Ztmp290.tmp and test intervals from Ztmp70.tmp, and writes Ztmp290.tmp on OK. The fixture
 * writes the settings and list files, and each test then opens a fresh page. Tests drive the page
 * through the ui helpers and check grid cells, the messages recorded by fe, and the file bytes.
 * Sample and Spt build the tagged records the page reads and writes, so expected files can be
 * compared byte for byte.
 */
#include <memory>
#include <string>
#include <vector>

#include "borlex/pages/sampling_page.h"
#include "borlex/sections/record_formats.h"
#include "borlex/sections/section_table.h"
#include "common/shared_state.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {

// Control ids the tests drive: kCode is the method-code combo, kTests is the edit that holds test
// names one per line, kTestList is the list box of test kinds, and kCopy is the button that copies
// intervals from Ztmp70.tmp.
enum : int {
  kUpper = 1006,
  kLower = 1010,
  kNumber = 1011,
  kCode = 1026,
  kMethod = 1012,
  kTests = 1013,
  kTestList = 1023,
  kCopy = 1038,
};

// A read failure adds a non-fatal failure naming the path, then returns whatever was read, so the
// test goes on.
std::string ReadHost(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(plat::fs::ReadWholeFile(plat::fs::ToWindowsPath(path), bytes)) << path;
  return bytes;
}
// Shipped reads the data folder one level above TEST_SOURCE_DIR, and Fixture reads the sampling
// fixtures under it.
std::string Shipped(const std::string& name) { return ReadHost(std::string(TEST_SOURCE_DIR) + "/../data/" + name); }
std::string Fixture(const std::string& name) {
  return ReadHost(std::string(TEST_SOURCE_DIR) + "/borlex/fixtures/sampling/" + name);
}

// Builds one 試料採取 record with CRLF line ends, in this element order: upper, lower, number, method
// code, an always empty method text, then one 試験名 line per test name. With the defaults, the
// number and code are empty and there are no names.
std::string Sample(const std::string& upper, const std::string& lower, const std::vector<std::string>& tests = {},
                   const std::string& number = "", const std::string& code = "") {
  std::string out = "<試料採取>\r\n<試料採取_上端深度>" + upper + "</試料採取_上端深度>\r\n<試料採取_下端深度>" + lower +
                    "</試料採取_下端深度>\r\n<試料採取_試料番号>" + number + "</試料採取_試料番号>\r\n<試料採取_採取方法コード>" +
                    code + "</試料採取_採取方法コード>\r\n<試料採取_採取方法></試料採取_採取方法>\r\n";
  for (const auto& t : tests) out += "<試料採取_試験名>" + t + "</試料採取_試験名>\r\n";
  return out + "</試料採取>\r\n";
}

// Only the start depth and the total penetration are written, which is all the copy and
// ReadSptEndDepths are shown to use.
std::string Spt(const std::string& start, const std::string& total) {
  return "<標準貫入試験>\r\n<標準貫入試験_開始深度>" + start + "</標準貫入試験_開始深度>\r\n<標準貫入試験_合計貫入量>" +
         total + "</標準貫入試験_合計貫入量>\r\n</標準貫入試験>\r\n";
}

}  // namespace

class SamplingPageTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    WriteData("GrndCode.ndx", Shipped("GrndCode.ndx"));
    WriteData("Mst\\L0.cde", Shipped("Mst/L0.cde"));
    // Clears the messages raised while setting up, so that MessageIds sees only those from the
    // test body.
    fe.Reset();
  }
  // Replaces any earlier page, so data written before a second Open is loaded by the new page.
  void Open() {
    page = std::make_unique<CSamplingPageDlg>(290);
    page->Create();
  }
  void OpenForAdding() {
    Open();
    // Moves down in grid 1087 from the row that is current at opening; the assert makes sure row 0
    // is current before a test types a new row.
    ui::FocusControl(1087);
    ui::PressKey(ui::VK_DOWN);
    ASSERT_EQ(page->CurrentRow(), 0);
  }
  std::vector<int> MessageIds() {
    std::vector<int> ids;
    for (const auto& m : fe.Messages()) ids.push_back(m.id);
    return ids;
  }
  std::string Cell(int row, int col) { return page->ListView(1087)->GetItemText(row, col); }
  // The index of the combo entry whose code is code.
  int MethodEntry(const std::string& code) {
    auto* combo = page->Combo(kCode);
    for (int i = 0; i < combo->GetCount(); ++i)
      if (combo->GetLBText(i).compare(0, code.size() + 1, code + " ") == 0 || combo->GetLBText(i) == code) return i;
    // The test continues with entry 0 after recording the failure.
    ADD_FAILURE() << code;
    return 0;
  }
  std::unique_ptr<CSamplingPageDlg> page;
};

// The shipped lists fill the page: every method line is a code, then a blank
// and its name, and 999 is among them; every test kind gives its name.
TEST_F(SamplingPageTest, TheShippedListsServeThePage) {
  Open();
  EXPECT_EQ(page->GetWindowText(), "L 試料採取");
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(page->ListView(1087)->GetItemCount(), 300);
  const std::string methods = Shipped("Mst/L0.cde");
  // The loop below takes only lines that end in CRLF, so this assert makes sure it reads every
  // line of the file.
  ASSERT_EQ(methods.substr(methods.size() - 2), "\r\n");
  auto* combo = page->Combo(kCode);
  int lines = 0;
  bool other = false;
  // Walks the CRLF-ended lines in order: combo entry n must equal line n, and the text before its
  // first blank must be three digits.
  for (std::size_t at = 0, end; (end = methods.find("\r\n", at)) != std::string::npos; at = end + 2, ++lines) {
    const std::string line = methods.substr(at, end - at);
    EXPECT_EQ(combo->GetLBText(lines), line);
    const std::string code = line.substr(0, line.find(' '));
    EXPECT_EQ(code.size(), 3u) << line;
    EXPECT_EQ(code.find_first_not_of("0123456789"), std::string::npos) << line;
    other |= code == "999";
  }
  EXPECT_TRUE(other);
  // Equal counts mean the combo holds nothing beyond the file's lines.
  EXPECT_EQ(combo->GetCount(), lines);
  auto* tests = page->ListBox(kTestList);
  EXPECT_EQ(tests->GetCount(), 72);
  EXPECT_EQ(tests->GetText(0), "土粒子の密度試験");
  for (int i = 0; i < tests->GetCount(); ++i) EXPECT_FALSE(tests->GetText(i).empty()) << i;
}

TEST_F(SamplingPageTest, MissingListsAreSaidWithTheirPathsAndACopyNeedsTheTestsOfSection7) {
  plat::fs::Remove("C:\\PawlgGT\\Borlex2026\\GrndCode.ndx");
  plat::fs::Remove("C:\\PawlgGT\\Borlex2026\\Mst\\L0.cde");
  Open();
  // Each missing list gives its own 4006, in load order, naming the full path.
  ASSERT_EQ(MessageIds(), (std::vector<int>{4006, 4006}));
  EXPECT_EQ(fe.Messages()[0].text, "ファイルが見つかりません\n（C:\\PawlgGT\\Borlex2026\\GrndCode.ndx）");
  EXPECT_EQ(fe.Messages()[1].text, "ファイルが見つかりません\n（C:\\PawlgGT\\Borlex2026\\Mst\\L0.cde）");
  EXPECT_EQ(page->ListBox(kTestList)->GetCount(), 0);
  EXPECT_EQ(page->Combo(kCode)->GetCount(), 0);
  EXPECT_FALSE(page->GetDlgItem(kCopy)->IsEnabled());  // no Ztmp70
  // Copy is enabled only when Ztmp70.tmp holds a test with a start depth and a total: an empty
  // file and an element-less record both leave it disabled.
  struct Case {
    std::string spt;
    bool enabled;
  } cases[] = {{"", false}, {"<標準貫入試験>\r\n</標準貫入試験>\r\n", false}, {Spt("1.15", "300"), true}};
  for (const Case& c : cases) {
    WriteData("Ztmp70.tmp", c.spt);
    Open();
    EXPECT_EQ(page->GetDlgItem(kCopy)->IsEnabled(), c.enabled) << c.spt;
  }
}

// The total penetration of section 7 is in millimetres: a test at 1.15 with
// 300 gives the interval 1.15 to 1.45.
TEST_F(SamplingPageTest, ReadSptEndDepthsTakesTheTotalPenetrationInMillimetres) {
  // ReadSptEndDepths fills the shared table C with one test per row from row 1: column 1 holds the
  // start and column 2 holds the start plus the total in metres.
  TextTable& c = TheSharedState().boringTables.C;
  c(5, 1) = "stale";
  // A missing file returns -1 and still clears a stale cell.
  EXPECT_EQ(ReadSptEndDepths("C:\\PawlgGT\\Borlex2026\\Ztmp70.tmp"), -1);
  EXPECT_EQ(c(5, 1), "");
  // 1.15 + 300 mm gives 1.45. A total of "x" keeps the start and leaves the end empty. 3.15 + 80
  // mm gives 3.23.
  WriteData("Ztmp70.tmp", Spt("1.15", "300") + Spt("2.15", "x") + Spt("3.15", "80"));
  EXPECT_EQ(ReadSptEndDepths("C:\\PawlgGT\\Borlex2026\\Ztmp70.tmp"), 3);
  EXPECT_EQ(c(1, 1), "1.15");
  EXPECT_EQ(c(1, 2), "1.45");
  EXPECT_EQ(c(2, 1), "2.15");
  EXPECT_EQ(c(2, 2), "");
  EXPECT_EQ(c(3, 2), "3.23");
  // At most 300 tests are taken.
  std::string many;
  // 302 tests numbered 0 to 301: rows 1 to 300 take tests 0 to 299, so row 300 holds 299.15 + 0.30
  // = 299.45 and row 301 stays empty.
  for (int i = 0; i < 302; ++i) many += Spt(plat::Format("%d.15", i), "300");
  WriteData("Ztmp70.tmp", many);
  EXPECT_EQ(ReadSptEndDepths("C:\\PawlgGT\\Borlex2026\\Ztmp70.tmp"), 300);
  EXPECT_EQ(c(300, 2), "299.45");
  EXPECT_EQ(c(301, 1), "");
}

// The intervals of a section-7 file become rows; one of them is given its
// sample number, method and tests; OK writes the file byte for byte.
TEST_F(SamplingPageTest, CopiedIntervalsAreWrittenWithTheirRealLength) {
  WriteData("Ztmp70.tmp", Fixture("Ztmp70.tmp"));
  Open();
  ASSERT_TRUE(page->GetDlgItem(kCopy)->IsEnabled());
  ui::ClickControl(kCopy);
  EXPECT_TRUE(fe.Messages().empty());
  // After a copy the focus goes to the upper-depth edit. The four filled rows and the empty fifth
  // row show how many intervals the fixture holds.
  EXPECT_EQ(page->GetFocusId(), kUpper);
  EXPECT_EQ(Cell(0, 0), "1.15");
  EXPECT_EQ(Cell(0, 1), "1.45");
  EXPECT_EQ(Cell(3, 0), "10.15");
  EXPECT_EQ(Cell(4, 0), "");
  ui::ClickItem(1087, 0, 0);
  ui::TypeText(kNumber, "P-1");
  // Choosing method 100 leaves only the code in the combo and skips the method-text edit, going on
  // to the test names.
  ui::SelectEntry(kCode, MethodEntry("100"));
  EXPECT_EQ(page->GetFocusId(), kTests);  // the method text is passed by
  EXPECT_EQ(page->GetDlgItemText(kCode), "100");
  ui::SelectEntry(kTestList, 0);
  ui::SelectEntry(kTestList, 1);
  EXPECT_EQ(page->GetDlgItemText(kTests), "土粒子の密度試験\r\n土の含水比試験");
  // Control 1045 stores the edit fields into the selected row, and the grid joins the names with
  // commas.
  ui::ClickControl(1045);
  EXPECT_EQ(Cell(0, 5), "土粒子の密度試験,土の含水比試験");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(ReadData("Ztmp290.tmp"), Fixture("Ztmp290.tmp"));
}

// A start depth that stands as an upper depth already is asked for: Yes adds
// it, No skips it, Cancel ends the copy.
TEST_F(SamplingPageTest, ADuplicateDepthAsks3998) {
  // Rows already start at 1.15, 3.15 and 4.15, so three of the five starts ask. The answers are
  // taken in order: No skips 1.15, 2.15 is added without asking, Yes adds 3.15 to 3.45, and Cancel
  // at 4.15 stops before 4.15 and 5.15.
  WriteData("Ztmp70.tmp", Spt("1.15", "300") + Spt("2.15", "300") + Spt("3.15", "300") + Spt("4.15", "300") +
                              Spt("5.15", "300"));
  WriteData("Ztmp290.tmp", Sample("1.15", "1.45") + Sample("3.15", "3.50") + Sample("4.15", "4.45"));
  Open();
  fe.QueueAnswer(ui::IDNO);
  fe.QueueAnswer(ui::IDYES);
  fe.QueueAnswer(ui::IDCANCEL);
  ui::ClickControl(kCopy);
  ASSERT_EQ(MessageIds(), (std::vector<int>{3998, 3998, 3998}));
  EXPECT_EQ(fe.Messages()[0].text, "同じ深度データがあります。（1.15） \n追加しますか？");
  EXPECT_EQ(fe.Messages()[0].buttons, ui::MbButtons::YesNoCancel);
  EXPECT_EQ(fe.Messages()[2].text, "同じ深度データがあります。（4.15） \n追加しますか？");
  ui::ClickControl(ui::IDOK);
  // The file is ordered by upper depth, and the added 3.15 row follows the existing one.
  EXPECT_EQ(ReadData("Ztmp290.tmp"), Sample("1.15", "1.45") + Sample("2.15", "2.45") + Sample("3.15", "3.50") +
                                         Sample("3.15", "3.45") + Sample("4.15", "4.45"));
}

TEST_F(SamplingPageTest, AFullGridSaysFullAndAFillingOneStopsAt300) {
  std::string rows;
  // 299 filled rows leave room for one more: the copy fills row 299 with 1000.15, drops 1001.15
  // and raises no message.
  for (int i = 0; i < 299; ++i) rows += Sample(plat::Format("%d.00", i), plat::Format("%d.50", i));
  WriteData("Ztmp290.tmp", rows);
  WriteData("Ztmp70.tmp", Spt("1000.15", "300") + Spt("1001.15", "300"));
  Open();
  ui::ClickControl(kCopy);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(Cell(299, 0), "1000.15");
  EXPECT_EQ(page->GetLastFilledRow(), 300);
  // With all 300 rows filled, a copy raises one message, FULL with id -1, and adds nothing.
  ui::ClickControl(kCopy);
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].id, -1);
  EXPECT_EQ(fe.Messages()[0].text, "FULL");
  EXPECT_EQ(page->GetLastFilledRow(), 300);
}

// Test names: each read name followed by a comma in the grid, one a line in
// edit 1013, one element each when written; as many kept as are written.
TEST_F(SamplingPageTest, TestNamesAreKeptPerRow) {
  std::vector<std::string> many;
  for (int i = 1; i <= 32; ++i) many.push_back(plat::Format("t%d", i));
  WriteData("Ztmp290.tmp", Sample("2.00", "2.80", {"粒度", "含水比"}) + Sample("1.00", "1.50") +
                               Sample("3.00", "3.50", many) + Sample("4.00", "4.50", {""}));
  Open();
  // Rows appear in file order: row 0 is the 2.00 record, and each name is followed by a comma in
  // the grid and by CRLF in edit 1013.
  EXPECT_EQ(Cell(0, 5), "粒度,含水比,");
  EXPECT_EQ(Cell(1, 5), "");
  EXPECT_EQ(page->GetDlgItemText(kTests), "");
  ui::ClickItem(1087, 0, 0);
  EXPECT_EQ(page->GetDlgItemText(kTests), "粒度\r\n含水比\r\n");
  ui::ClickItem(1087, 1, 0);
  EXPECT_EQ(page->GetDlgItemText(kTests), "");
  ui::DblClickItem(1087, 0, 5);  // the names are edited in edit 1013 only
  EXPECT_EQ(MessageIds(), std::vector<int>{134});
  EXPECT_FALSE(page->IsEditing());
  ui::ClickControl(ui::IDOK);
  // Only the first kTestNameLimit of the 32 names are written, the empty name of the 4.00 row is
  // dropped, and the rows are written ordered by upper depth.
  many.resize(CSamplingPageDlg::kTestNameLimit);
  EXPECT_EQ(ReadData("Ztmp290.tmp"), Sample("1.00", "1.50") + Sample("2.00", "2.80", {"粒度", "含水比"}) +
                                         Sample("3.00", "3.50", many) + Sample("4.00", "4.50"));
}

TEST_F(SamplingPageTest, TheMethodTextIsTypedForCode999Only) {
  OpenForAdding();
  // Only code 999 sends the focus on to the method text.
  ui::SelectEntry(kCode, MethodEntry("999"));
  EXPECT_EQ(page->GetFocusId(), kMethod);
  EXPECT_EQ(page->GetDlgItemText(kCode), "999");
  // Typing a code plus text and leaving the combo keeps just the code, and with code 200 the
  // method edit hands the focus on to the test names.
  ui::TypeText(kCode, "200 固定");
  ui::FocusControl(kMethod);
  EXPECT_EQ(page->GetFocusId(), kTests);
  EXPECT_EQ(page->GetDlgItemText(kCode), "200");
  // Enter in edit 1013 is a line break, whatever the Enter-key option.
  TheOptions().ints[kEnterKeyModeLine] = 1;
  ui::TypeChars("a");
  ui::PressKey(ui::VK_RETURN);
  EXPECT_EQ(page->GetFocusId(), kTests);
  EXPECT_EQ(page->GetDlgItemText(kTests), "a\r\n");
}

// A lower depth that is not a number is said on 追加, and the row is taken;
// the lower depth left empty stays empty in the file.
TEST_F(SamplingPageTest, ALowerDepthThatIsNoNumberIsSaidButTaken) {
  OpenForAdding();
  ui::TypeText(kUpper, "1.5");
  ui::TypeText(kNumber, "S-1");
  // Control 1024 adds the row. An empty lower depth raises 903, yet the row is added with its
  // upper depth shown as "1.50".
  ui::ClickControl(1024);
  EXPECT_EQ(MessageIds(), std::vector<int>{903});
  EXPECT_EQ(Cell(0, 0), "1.50");
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(ReadData("Ztmp290.tmp"), Sample("1.50", "", {}, "S-1"));
}

TEST_F(SamplingPageTest, TheHubRunsThePageOfSection29) {
  // The section table entry for 29 has a page and uses SamplingTagTable as its record format.
  const SectionInfo* s = FindSection(29);
  ASSERT_NE(s, nullptr);
  EXPECT_NE(s->page, nullptr);
  EXPECT_EQ(s->format, &SamplingTagTable);
}
