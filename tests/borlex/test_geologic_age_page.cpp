/*
 * Tests the geologic age page opened with section code 310 by driving it through simulated typing,
 * clicks and key presses. After each step they check the grid, the message ids collected by fe,
 * and the exact bytes of the work file Ztmp310.tmp. SetUp lays down the files the page reads at
 * opening, and Record builds one expected record in the fixed element order with CRLF line ends. A
 * test must call Open or OpenForAdding before it touches page, and each call replaces the page
 * made before.
 */
#include <filesystem>

#include "borlex/pages/geologic_age_page.h"
#include "borlex/sections/work_files.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {
// kUpper, kLower and kName take the upper depth, lower depth and name that Add types in. kF1, kF2,
// kM1 and kM2 are the age fields written as f1, f2, m1 and m2 by Record.
enum : int { kUpper = 1006, kLower = 1010, kName = 1011, kF1 = 1012, kF2 = 1013, kM1 = 1014, kM2 = 1000 };

// Unset arguments default to empty, so every record still writes all seven elements as open and
// close pairs. Because tests compare whole files, both the element order and the CRLF line ends
// must match exactly.
std::string Record(const std::string& upper, const std::string& lower, const std::string& name,
                   const std::string& f1 = "", const std::string& f2 = "", const std::string& m1 = "",
                   const std::string& m2 = "") {
  return "<地質時代>\r\n<地質時代_上端深度>" + upper + "</地質時代_上端深度>\r\n<地質時代_下端深度>" + lower +
         "</地質時代_下端深度>\r\n<地質時代_地質時代名>" + name + "</地質時代_地質時代名>\r\n<地質時代_形成年代上限>" +
         f1 + "</地質時代_形成年代上限>\r\n<地質時代_形成年代下限>" + f2 +
         "</地質時代_形成年代下限>\r\n<地質時代_変成年代上限>" + m1 + "</地質時代_変成年代上限>\r\n<地質時代_変成年代下限>" +
         m2 + "</地質時代_変成年代下限>\r\n</地質時代>\r\n";
}
}  // namespace

class GeologicAgePageTest : public BorlexTest {
 protected:
  // fe.Reset comes last so that only messages raised by the page are counted. The code list has a
  // comment line and then two name,code lines, and the page lists just those two.
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    WriteData("Mst\\O1.cde", "// ages\r\n完新世,111010000\r\n更新世,111020000\r\n");
    fe.Reset();
  }
  void Open() {
    // The section code 310 is what control 1076 shows and what names the work file Ztmp310.tmp.
    page = std::make_unique<CGeologicAgeDlg>(310);
    page->Create();
  }
  // At opening the first empty row is current: fields typed then fill it as
  // they are left. The Down key in the grid lets go of it, so that 追加 adds.
  void OpenForAdding() {
    Open();
    ui::FocusControl(1087);
    ui::PressKey(ui::VK_DOWN);
    ASSERT_EQ(page->CurrentRow(), 0);
  }
  void Add(const std::string& upper, const std::string& lower, const std::string& name) {
    ui::TypeText(kUpper, upper);
    ui::TypeText(kLower, lower);
    ui::TypeText(kName, name);
    ui::ClickControl(1024);
  }
  std::vector<int> MessageIds() {
    std::vector<int> ids;
    for (const auto& m : fe.Messages()) ids.push_back(m.id);
    return ids;
  }
  ui::ListViewCtl* Grid() { return page->ListView(1087); }
  std::unique_ptr<CGeologicAgeDlg> page;
};

// With no work file the grid still has 100 rows. CurrentRow is 1 here, and OpenForAdding brings it
// to 0.
TEST_F(GeologicAgePageTest, OpensEmptyWithOneHundredRowsAndTheCodeList) {
  Open();
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(Grid()->GetItemCount(), 100);
  EXPECT_EQ(Grid()->GetColumnCount(), 7);
  EXPECT_EQ(Grid()->GetColumnHeading(2), "地質時代名");
  EXPECT_EQ(page->CurrentRow(), 1);
  EXPECT_EQ(page->ListView(1023)->GetItemCount(), 2);
  // Row 1, column 1 of the code list is the second entry's code.
  EXPECT_EQ(page->ListView(1023)->GetItemText(1, 1), "111020000");
  EXPECT_EQ(page->GetFocusId(), kUpper);
  EXPECT_EQ(page->GetDlgItemText(1076), "310");
}

TEST_F(GeologicAgePageTest, TypingIntoTheFieldsFillsTheCurrentRowAsTheyAreLeft) {
  Open();
  ui::TypeText(kUpper, "2.5");
  ui::TypeText(kName, "完新世");
  EXPECT_FALSE(page->GetDlgItem(1024)->IsEnabled());  // the row is edited, not added
  ui::TypeText(kLower, "3");
  EXPECT_EQ(Grid()->GetItemText(0, 0), "2.5");
  EXPECT_EQ(Grid()->GetItemText(0, 2), "完新世");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  // Depths are saved with two decimals: "2.5" becomes 2.50 and "3" becomes 3.00. The unset age
  // fields stay empty.
  EXPECT_EQ(ReadData("Ztmp310.tmp"), Record("2.50", "3.00", "完新世"));
}

TEST_F(GeologicAgePageTest, EntriesAreSavedInDepthOrderWithEqualDepthsInGridOrder) {
  OpenForAdding();
  Add("5", "6", "更新世");
  Add("1.5", "2", "完新世");
  Add("7", "8", "A&B<C");
  // Row 3's depth becomes 1.50 through the cell editor: equal depths arise only this way.
  ui::DblClickItem(1087, 2, 0);
  ASSERT_TRUE(page->IsEditing());
  ui::TypeText(1200, "1.50");
  ui::PressKey(ui::VK_TAB);  // commits
  EXPECT_EQ(Grid()->GetItemText(2, 0), "1.50");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_EQ(page->Result(), ui::IDOK);
  // Sorting by depth puts 1.50 (完新世) before 1.50 (A&B<C) because ties keep grid order, and 5.00
  // comes last. The name's & and < are escaped on write.
  EXPECT_EQ(ReadData("Ztmp310.tmp"),
            Record("1.50", "2.00", "完新世") + Record("1.50", "8.00", "A&amp;B&lt;C") + Record("5.00", "6.00", "更新世"));
  EXPECT_TRUE(fe.Messages().empty());

  // Loaded again, the escaped name reads as typed and the rows come in file order.
  Open();
  EXPECT_EQ(Grid()->GetItemText(1, 2), "A&B<C");
  EXPECT_EQ(Grid()->GetItemText(2, 0), "5.00");
  // Three rows were loaded, so the current row is one past them.
  EXPECT_EQ(page->CurrentRow(), 4);
}

TEST_F(GeologicAgePageTest, AddChecksTheDepth) {
  OpenForAdding();
  struct Case {
    const char* upper;
    const char* name;
    int message;  // 0: added
  } cases[] = {
      {"1.5", "a", 0},      {"1.50", "b", 908}, {"1.5000001", "c", 908}, {"3000.001", "d", 4012},
      {"-1", "e", 0},       {"-1.01", "f", 4012}, {"3000", "g", 0},      {"", "only a name", 903},
      {"abc", "h", 903},
  };
  for (const auto& c : cases) {
    fe.Reset();
    // Taken before each case so a refused add can be shown to leave the row count unchanged.
    int rows = page->GetLastFilledRow();
    Add(c.upper, "", c.name);
    if (c.message) {
      EXPECT_EQ(MessageIds(), std::vector<int>{c.message}) << c.upper;
      EXPECT_EQ(page->GetLastFilledRow(), rows) << c.upper;
    } else {
      EXPECT_TRUE(fe.Messages().empty()) << c.upper;
      EXPECT_EQ(page->GetLastFilledRow(), rows + 1) << c.upper;
      EXPECT_EQ(page->GetDlgItemText(kUpper), "");  // fields cleared for the next one
    }
  }
  EXPECT_EQ(Grid()->GetItemText(0, 0), "1.50");
  // This is the text of 903, raised by the last case.
  EXPECT_EQ(fe.Messages().empty() ? std::string() : fe.Messages()[0].text, "データが無い、または不正です.");
}

TEST_F(GeologicAgePageTest, OverwriteTargetsTheRowOfTheSameDepth) {
  OpenForAdding();
  ui::TypeText(kUpper, "1");
  ui::TypeText(kName, "x");
  ui::ClickControl(1045);
  EXPECT_EQ(MessageIds(), std::vector<int>{904});  // empty grid
  fe.Reset();
  Add("1", "2", "完新世");
  Add("3", "4", "更新世");
  ui::ClickItem(1087, 1, 0);  // select the 3.00 row ...
  // "1.0" matches the stored 1.00, so the first row is overwritten even though the second is
  // selected.
  ui::TypeText(kUpper, "1.0");  // ... but the depth names the first
  ui::TypeText(kName, "第四紀");
  ui::ClickControl(1045);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(Grid()->GetItemText(0, 2), "第四紀");
  EXPECT_EQ(Grid()->GetItemText(0, 0), "1.00");
  EXPECT_EQ(Grid()->GetItemText(1, 2), "更新世");
  ui::TypeText(kUpper, "9");
  ui::TypeText(kName, "y");
  ui::ClickControl(1045);
  // No row holds depth 9.00, so the overwrite is refused with 907.
  ASSERT_EQ(MessageIds(), std::vector<int>{907});
  EXPECT_EQ(fe.Messages()[0].text, "上書きできません、同じ 深度 がありません.");
}

TEST_F(GeologicAgePageTest, OneHundredRowsAreTheLimitAndDeleteKeepsTheRowCount) {
  std::string file;
  // Records 1.00 through 100.00 fill every row, which leaves CurrentRow at 0 and makes the next
  // add fail with 902.
  for (int i = 1; i <= 100; ++i) file += Record(plat::Format("%d.00", i), "", "n");
  WriteData("Ztmp310.tmp", file);
  Open();
  EXPECT_EQ(page->GetLastFilledRow(), 100);
  EXPECT_EQ(page->CurrentRow(), 0);
  Add("200", "", "z");
  EXPECT_EQ(MessageIds(), std::vector<int>{902});
  // Index 4 holds 5.00. After the delete, the rows below move up and the grid keeps its 100 rows.
  ui::ClickItem(1087, 4, 0);
  ui::ClickControl(1025);
  EXPECT_EQ(Grid()->GetItemCount(), 100);
  EXPECT_EQ(page->GetLastFilledRow(), 99);
  EXPECT_EQ(Grid()->GetItemText(4, 0), "6.00");
  Add("200", "", "z");
  EXPECT_EQ(page->GetLastFilledRow(), 100);
}

TEST_F(GeologicAgePageTest, LoadingMatchesFieldsForwardOnly) {
  // The self-closing name element reads as an empty name. The second name has trailing spaces, and
  // the grid shows it without them.
  WriteData("Ztmp310.tmp",
            "<地質時代>\r\n<地質時代_上端深度>2.00</地質時代_上端深度>\r\n<地質時代_地質時代名/>\r\n"
            "<地質時代_下端深度>3.00</地質時代_下端深度>\r\n</地質時代>\r\n"  // lower after name: out of order
            "<地質時代>\r\n<地質時代_上端深度>4.00</地質時代_上端深度>\r\n<地質時代_地質時代名>鮮新世   </地質時代_地質時代名>\r\n"
            "</地質時代>\r\n");
  Open();
  EXPECT_EQ(page->GetLastFilledRow(), 2);
  EXPECT_EQ(Grid()->GetItemText(0, 0), "2.00");
  EXPECT_EQ(Grid()->GetItemText(0, 1), "");  // the lower depth came out of order and is lost
  EXPECT_EQ(Grid()->GetItemText(1, 2), "鮮新世");
}

TEST_F(GeologicAgePageTest, RowsBelowAnEmptiedRowAreStillSaved) {
  OpenForAdding();
  Add("1", "", "a");
  Add("2", "", "b");
  Add("3", "", "c");
  // Emptying row index 1's depth in the cell editor drops that row from the save, but the rows
  // below it are still written. An empty lower depth is written as 0.00.
  ui::DblClickItem(1087, 1, 0);
  ui::TypeText(1200, "");
  ui::PressKey(ui::VK_TAB);
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_EQ(ReadData("Ztmp310.tmp"), Record("1.00", "0.00", "a") + Record("3.00", "0.00", "c"));
}

TEST_F(GeologicAgePageTest, OkWhileEditingEndsTheEditingFirst) {
  OpenForAdding();
  Add("1", "2", "a");
  ui::DblClickItem(1087, 0, 2);
  ASSERT_TRUE(page->IsEditing());
  ui::TypeChars("b");
  // CurrentColumn counts from 1: the double-click was on column index 2, which is column 3, so
  // Return moves on to column 4.
  ui::PressKey(ui::VK_RETURN);  // commits, the editor moves on to the next column
  EXPECT_FALSE(page->IsEnded());
  EXPECT_TRUE(page->IsEditing());
  EXPECT_EQ(page->CurrentColumn(), 4);
  EXPECT_EQ(Grid()->GetItemText(0, 2), "ab");
  ui::ClickControl(ui::IDOK);  // the pointer leaves the editor: OK only ends editing
  EXPECT_FALSE(page->IsEnded());
  EXPECT_FALSE(page->IsEditing());
  // Once editing has ended, Return reaches the page again and saves and closes it.
  ui::PressKey(ui::VK_RETURN);
  EXPECT_TRUE(page->IsEnded());
  EXPECT_EQ(ReadData("Ztmp310.tmp"), Record("1.00", "2.00", "ab"));
}

TEST_F(GeologicAgePageTest, TheDefaultButtonReachedDuringEditingIsAbsorbedThenEndsEditing) {
  OpenForAdding();
  Add("1", "2", "a");
  ui::DblClickItem(1087, 0, 2);
  ASSERT_TRUE(page->IsEditing());
  page->OnOK();  // right after the editor got the focus: absorbed
  EXPECT_TRUE(page->IsEditing());
  page->OnOK();  // the next one ends editing
  EXPECT_FALSE(page->IsEditing());
  EXPECT_FALSE(page->IsEnded());
  page->OnOK();  // a later one saves and closes
  EXPECT_TRUE(page->IsEnded());
}

TEST_F(GeologicAgePageTest, EnterWalksTheCellsAndWrapsToTheNextRow) {
  OpenForAdding();
  Add("1", "2", "a");
  Add("3", "4", "b");
  // Column index 5 is column 6, so one Return reaches column 7, the last of seven.
  ui::DblClickItem(1087, 0, 5);
  ui::PressKey(ui::VK_RETURN);
  EXPECT_EQ(page->CurrentColumn(), 7);
  ui::TypeText(1200, "999");
  ui::PressKey(ui::VK_RETURN);  // after the last column: the next row, column 1
  // CurrentRow counts from 1: row 2 is grid index 1, which holds the "b" record.
  EXPECT_EQ(page->CurrentRow(), 2);
  EXPECT_EQ(page->CurrentColumn(), 1);
  EXPECT_EQ(Grid()->GetItemText(0, 6), "999");
  EXPECT_EQ(page->GetDlgItemText(kName), "b");  // the new row is shown in the fields
  ui::PressKey(ui::VK_UP);
  EXPECT_EQ(page->CurrentRow(), 1);
  EXPECT_TRUE(page->IsEditing());
  EXPECT_FALSE(page->IsEnded());
}

TEST_F(GeologicAgePageTest, EnterKeyModes) {
  struct Case {
    int mode;
    int focusAfter;
    bool closes;
  } cases[] = {{0, kUpper, true}, {1, kLower, false}, {2, kUpper, false}};
  for (const auto& c : cases) {
    // Set before each Open. Mode 0 closes the page on Return, mode 1 moves the focus to the lower
    // depth, and mode 2 leaves it on the upper depth.
    TheOptions().ints[kEnterKeyModeLine] = c.mode;
    Open();
    ui::FocusControl(kUpper);
    ui::PressKey(ui::VK_RETURN);
    EXPECT_EQ(page->IsEnded(), c.closes) << c.mode;
    if (!c.closes) {
      EXPECT_EQ(page->GetFocusId(), c.focusAfter) << c.mode;
    }
  }
}

TEST_F(GeologicAgePageTest, CancelAsksOnlyAfterAChangeThatLeftRows) {
  Open();
  // Nothing was changed, so cancel closes the page without asking.
  ui::ClickControl(ui::IDCANCEL);
  EXPECT_TRUE(page->IsEnded());
  EXPECT_TRUE(fe.Messages().empty());

  WriteData("Ztmp310.tmp", Record("1.00", "2.00", "a") + Record("2.00", "3.00", "b"));
  Open();
  ui::ClickItem(1087, 0, 0);
  ui::ClickControl(1025);
  fe.QueueAnswer(ui::IDNO);
  ui::ClickControl(ui::IDCANCEL);
  EXPECT_FALSE(page->IsEnded());
  // The delete counts as a change, so cancel asks with 130, and IDNO keeps the page open.
  EXPECT_EQ(MessageIds(), std::vector<int>{130});
  fe.QueueAnswer(ui::IDYES);
  ui::PressKey(ui::VK_ESCAPE);
  EXPECT_TRUE(page->IsEnded());
  EXPECT_EQ(page->Result(), ui::IDCANCEL);
  // Cancel does not write, so the file still holds both records.
  EXPECT_EQ(ReadData("Ztmp310.tmp"), Record("1.00", "2.00", "a") + Record("2.00", "3.00", "b"));
}

TEST_F(GeologicAgePageTest, AFileThatCannotBeWrittenKeepsThePageOpen) {
  OpenForAdding();
  Add("1", "2", "a");
  // A directory at the work file's path makes the write fail. The page reports 4005 and stays open
  // with the grid as it was.
  std::filesystem::create_directories(root / "PawlgGT" / "Borlex2026" / "Ztmp310.tmp");
  ui::ClickControl(ui::IDOK);
  EXPECT_FALSE(page->IsEnded());
  EXPECT_EQ(MessageIds(), std::vector<int>{4005});
  EXPECT_EQ(Grid()->GetItemText(0, 2), "a");
}

TEST_F(GeologicAgePageTest, AgeFieldsTakeTheCodePickedAndCopyDown) {
  Open();
  // Only the formation upper field is writable at first.
  EXPECT_FALSE(page->Edit(kF1)->IsReadOnly());
  EXPECT_TRUE(page->Edit(kF2)->IsReadOnly());
  ui::ClickItem(1023, 0, 0);
  EXPECT_EQ(page->GetDlgItemText(kF1), "111010000");
  // The name was empty, so the pick fills it along with field 1001.
  EXPECT_EQ(page->GetDlgItemText(kName), "完新世");
  EXPECT_EQ(page->GetDlgItemText(1001), "完新世");
  ui::ClickControl(1038);  // ↓ formation upper to lower, on to the metamorphic upper
  EXPECT_EQ(page->GetDlgItemText(kF2), "111010000");
  EXPECT_EQ(page->GetFocusId(), kM1);
  // Button 1038 copies the formation upper value down, moves the focus to the metamorphic upper
  // field, and makes the formation upper read only.
  EXPECT_EQ(page->ActiveAgeField(), 3);
  EXPECT_TRUE(page->Edit(kF1)->IsReadOnly());
  ui::ClickItem(1023, 1, 0);
  EXPECT_EQ(page->GetDlgItemText(kM1), "111020000");
  EXPECT_EQ(page->GetDlgItemText(kName), "完新世");  // a name already there stays
  ui::ClickControl(1039);
  // Button 1039 copies the metamorphic upper value to the lower one and sends the focus back to
  // the upper depth.
  EXPECT_EQ(page->GetDlgItemText(kM2), "111020000");
  EXPECT_EQ(page->GetFocusId(), kUpper);
  ui::TypeText(1001, "更新世");
  // Button 1018 copies the text of field 1001 into the name.
  ui::ClickControl(1018);
  EXPECT_EQ(page->GetDlgItemText(kName), "更新世");
}

TEST_F(GeologicAgePageTest, AMissingCodeListIsReported) {
  plat::fs::Remove("C:\\PawlgGT\\Borlex2026\\Mst\\O1.cde");
  Open();
  // Without the code list the page reports 4006 at opening, with the full path in the text.
  ASSERT_EQ(MessageIds(), std::vector<int>{4006});
  EXPECT_EQ(fe.Messages()[0].text, "ファイルが見つかりません\n（C:\\PawlgGT\\Borlex2026\\Mst\\O1.cde）");
}

TEST_F(GeologicAgePageTest, ARowTheListRefusesIsNotCountedAndItsCellsStayTogether) {
  WriteData("Ztmp310.tmp", Record("1.00", "2.00", "a") + Record("2.00", "3.00", "b") + Record("3.00", "4.00", "c"));
  // The list control refuses its second insertion while the page loads.
  struct Refusing : CGeologicAgeDlg {
    bool OnInitDialog() override {
      // The counter makes only the second insertion fail, which drops record b. Record c then
      // lands at index 1 with all its cells, only two rows count as loaded, CurrentRow becomes 3,
      // and 901 is raised.
      ListView(1087)->SetInsertFailure([n = 0](int) mutable { return ++n == 2; });
      return CGeologicAgeDlg::OnInitDialog();
    }
  } refusing;
  refusing.Create();
  auto* grid = refusing.ListView(1087);
  EXPECT_EQ(grid->GetItemText(0, 2), "a");
  EXPECT_EQ(grid->GetItemText(1, 0), "3.00");
  EXPECT_EQ(grid->GetItemText(1, 2), "c");  // c's cells stay in c's row
  EXPECT_EQ(refusing.CurrentRow(), 3);
  EXPECT_EQ(MessageIds(), std::vector<int>{901});
}
