/*
 * Drives the casing page headless through simulated input and checks what it leaves behind. Each
 * test opens a CCasingPageDlg for section 480, works the depth field, the kind-code combo, the
 * remark field and grid 1087, and then checks the rows, the message ids that fe gathered, and
 * Ztmp480.tmp byte for byte. Casing writes the expected records by hand, so every comparison
 * covers exact bytes, CR LF endings included.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "borlex/pages/casing_page.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {
// Control ids of the depth field, the kind-code combo and the remark field, as the steps below
// address them.
enum : int { kDepth = 1006, kCode = 1026, kRemark = 1010 };

// Builds one record in the work file's layout. Callers pass text that is already formatted and
// escaped, such as "12.50" or "a&amp;b", because the helper inserts it unchanged.
std::string Casing(const std::string& depth, const std::string& code, const std::string& remark) {
  return "<保孔管>\r\n<保孔管_下端深度>" + depth + "</保孔管_下端深度>\r\n<保孔管_種別コード>" + code +
         "</保孔管_種別コード>\r\n<保孔管_備考>" + remark + "</保孔管_備考>\r\n</保孔管>\r\n";
}
}  // namespace

class CasingPageTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    fe.Reset();
  }
  void Open() {
    page = std::make_unique<CCasingPageDlg>(480);
    page->Create();
  }
  // Pressing down in the grid lets go of the row that is current at opening, so clicking 1024
  // appends a new row rather than changing an existing one.
  void OpenForAdding() {
    Open();
    ui::FocusControl(1087);
    ui::PressKey(ui::VK_DOWN);
    ASSERT_EQ(page->CurrentRow(), 0);
  }
  std::vector<int> MessageIds() {
    std::vector<int> ids;
    for (const auto& m : fe.Messages()) ids.push_back(m.id);
    return ids;
  }
  ui::ListViewCtl* Grid() { return page->ListView(1087); }
  std::unique_ptr<CCasingPageDlg> page;
};

// The table pins the cut rule. "2 有孔区間" gives "2", text with no blank stays whole, a leading blank
// as in " 3 x" leaves the text whole, and a multi-byte character before the blank ("表 示") is kept
// intact.
TEST_F(CasingPageTest, KindCodeIsTheTextBeforeTheFirstBlank) {
  struct Case {
    const char* text;
    const char* code;
  } cases[] = {
      {"9 その他(不明含む)", "9"}, {"2 有孔区間", "2"}, {"12", "12"}, {" 3 x", " 3 x"}, {"", ""}, {"表 示", "表"},
  };
  for (const Case& c : cases) EXPECT_EQ(KindCodeOf(c.text), c.code) << c.text;
}

// Two rows are added in the order 12.5, then 3. The file lists them by depth: 3.00 before 12.50.
// Each add clears the fields, so the second row's code and remark stay empty, and "&" is written
// as "&amp;".
TEST_F(CasingPageTest, RowsWithTheCodeOfThePickedEntryAreWritten) {
  OpenForAdding();
  EXPECT_EQ(page->GetWindowText(), "U1 保孔管");
  EXPECT_EQ(Grid()->GetItemCount(), 200);
  EXPECT_EQ(page->Combo(kCode)->GetCount(), 6);
  ui::TypeText(kDepth, "12.5");
  ui::SelectEntry(kCode, 4);
  ui::TypeText(kRemark, "a&b");
  EXPECT_EQ(page->GetDlgItemText(kCode), "9");  // cut when the combo was left
  ui::ClickControl(1024);
  EXPECT_EQ(page->GetFocusId(), kDepth);
  ui::TypeText(kDepth, "3");
  ui::FocusControl(kRemark);
  ui::ClickControl(1024);
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(ReadData("Ztmp480.tmp"), Casing("3.00", "", "") + Casing("12.50", "9", "a&amp;b"));
}

// The grid shows the records in file order, so row 1 is the first 2.50 record. Leaving the combo
// changes only that row's code, not the other 2.50 row. OK writes in depth order and keeps equal
// depths in their grid order.
TEST_F(CasingPageTest, LeavingTheComboUpdatesTheCurrentRowOfTheSameDepth) {
  WriteData("Ztmp480.tmp", Casing("5.00", "1", "x") + Casing("2.50", "", "") + Casing("2.50", "3", "y"));
  Open();
  ui::ClickItem(1087, 1, 0);
  EXPECT_EQ(page->GetDlgItemText(kDepth), "2.50");
  ui::SelectEntry(kCode, 4);
  ui::FocusControl(kRemark);
  EXPECT_EQ(page->GetDlgItemText(kCode), "9");
  EXPECT_EQ(Grid()->GetItemText(1, 1), "9");
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(ReadData("Ztmp480.tmp"), Casing("2.50", "9", "") + Casing("2.50", "3", "y") + Casing("5.00", "1", "x"));
}

// Where the page once closed silently, a file that cannot be written is said
// and the page stays open with its rows.
TEST_F(CasingPageTest, AFileThatCannotBeWrittenIsSaidAndKeepsThePageOpen) {
  OpenForAdding();
  ui::TypeText(kDepth, "1");
  ui::TypeText(kRemark, "r");
  ui::ClickControl(1024);
  // A folder now sits where the work file goes, so writing on OK fails. The test expects message
  // 4005 alone, the page still open, and the added row with its remark "r" still in the grid.
  std::filesystem::create_directories(root / "PawlgGT" / "Borlex2026" / "Ztmp480.tmp");
  ui::ClickControl(ui::IDOK);
  EXPECT_FALSE(page->IsEnded());
  EXPECT_EQ(MessageIds(), std::vector<int>{4005});
  EXPECT_EQ(Grid()->GetItemText(0, 2), "r");
}

// 200 records fill every grid line, so adding a 201st raises 902. The grid always holds 200 lines,
// so deleting row 0 with 1025 leaves the count at 200.
TEST_F(CasingPageTest, The201stRowIsRefused) {
  std::string full;
  for (int i = 1; i <= 200; ++i) full += Casing(plat::Format("%d.00", i), "1", "");
  WriteData("Ztmp480.tmp", full);
  Open();
  ui::TypeText(kDepth, "201");
  ui::TypeText(kRemark, "r");
  ui::ClickControl(1024);
  EXPECT_EQ(MessageIds(), std::vector<int>{902});
  ui::ClickItem(1087, 0, 0);
  ui::ClickControl(1025);
  EXPECT_EQ(Grid()->GetItemCount(), 200);
}
