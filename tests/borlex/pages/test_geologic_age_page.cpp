#include "borlex/pages/geologic_age_page.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {
enum : int { kUpper = 1006, kLower = 1010, kName = 1011, kF1 = 1012, kF2 = 1013, kM1 = 1014, kM2 = 1000 };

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
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    WriteData("Mst\\O1.cde", "// ages\r\n完新世,111010000\r\n更新世,111020000\r\n");
    fe.Reset();
  }
  void Open() {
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

TEST_F(GeologicAgePageTest, OpensEmptyWithOneHundredRowsAndTheCodeList) {
  Open();
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(Grid()->GetItemCount(), 100);
  EXPECT_EQ(Grid()->GetColumnCount(), 7);
  EXPECT_EQ(Grid()->GetColumnHeading(2), "地質時代名");
  EXPECT_EQ(page->CurrentRow(), 1);
  EXPECT_EQ(page->ListView(1023)->GetItemCount(), 2);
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
  EXPECT_EQ(ReadData("Ztmp310.tmp"), Record("2.50", "3.00", "完新世"));
}

// A lower depth left empty stays empty.
TEST_F(GeologicAgePageTest, BothDepthsAreWrittenFixedAndTheOtherFieldsAsTyped) {
  OpenForAdding();
  Add("5", "", "更新世");
  ui::TypeText(kUpper, "1.5");
  ui::TypeText(kLower, "2");
  ui::TypeText(kName, "A&B");
  ui::TypeText(kF1, "111010000");
  ui::ClickControl(1038);  // ↓ copies the formation upper limit down
  ui::TypeText(kM1, "x");
  ui::ClickControl(1039);
  ui::ClickControl(1024);
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(ReadData("Ztmp310.tmp"), Record("1.50", "2.00", "A&amp;B", "111010000", "111010000", "x", "x") +
                                         Record("5.00", "", "更新世"));
}

// Leaving the code list after a metamorphic limit was picked writes the row
// taken from the grid.
// A pick is an edit: a code picked into an age field of the current row shows
// in the row at once, whichever field the pick fills.
TEST_F(GeologicAgePageTest, LeavingTheCodeListWithAMetamorphicLimitUpdatesTheCurrentRow) {
  WriteData("Ztmp310.tmp", Record("1.00", "2.00", "a"));
  Open();
  ui::ClickItem(1087, 0, 0);
  ui::FocusControl(kF1);
  ui::ClickItem(1023, 0, 0);
  ui::FocusControl(kUpper);
  EXPECT_EQ(Grid()->GetItemText(0, 3), "111010000");  // the formation limit: at once
  ui::FocusControl(kM1);
  ui::ClickItem(1023, 1, 0);
  ui::FocusControl(kUpper);
  EXPECT_EQ(Grid()->GetItemText(0, 5), "111020000");
  EXPECT_EQ(Grid()->GetItemText(0, 3), "111010000");
}

TEST_F(GeologicAgePageTest, AgeFieldsTakeTheCodePickedAndCopyDown) {
  Open();
  EXPECT_FALSE(page->Edit(kF1)->IsReadOnly());
  EXPECT_TRUE(page->Edit(kF2)->IsReadOnly());
  ui::ClickItem(1023, 0, 0);
  EXPECT_EQ(page->GetDlgItemText(kF1), "111010000");
  EXPECT_EQ(page->GetDlgItemText(kName), "完新世");
  EXPECT_EQ(page->GetDlgItemText(1001), "完新世");
  ui::ClickControl(1038);  // ↓ formation upper to lower, on to the metamorphic upper
  EXPECT_EQ(page->GetDlgItemText(kF2), "111010000");
  EXPECT_EQ(page->GetFocusId(), kM1);
  EXPECT_EQ(page->ActiveAgeField(), 3);
  EXPECT_TRUE(page->Edit(kF1)->IsReadOnly());
  ui::ClickItem(1023, 1, 0);
  EXPECT_EQ(page->GetDlgItemText(kM1), "111020000");
  EXPECT_EQ(page->GetDlgItemText(kName), "完新世");  // a name already there stays
  ui::ClickControl(1039);
  EXPECT_EQ(page->GetDlgItemText(kM2), "111020000");
  EXPECT_EQ(page->GetFocusId(), kUpper);
  ui::TypeText(1001, "更新世");
  ui::ClickControl(1018);
  EXPECT_EQ(page->GetDlgItemText(kName), "更新世");
}

// Also a refused 追加 or 上書き leaves the formation upper limit active.
TEST_F(GeologicAgePageTest, AddAndOverwriteMakeTheFirstAgeFieldActive) {
  OpenForAdding();
  for (int button : {1024, 1045}) {
    fe.Reset();
    ui::FocusControl(kUpper);  // left without a current row: 追加 is enabled
    ui::FocusControl(kM2);
    ASSERT_EQ(page->ActiveAgeField(), 4);
    ui::ClickControl(button);
    EXPECT_EQ(MessageIds(), std::vector<int>{903}) << button;
    EXPECT_EQ(page->ActiveAgeField(), 1) << button;
    EXPECT_FALSE(page->Edit(kF1)->IsReadOnly()) << button;
    EXPECT_TRUE(page->Edit(kM2)->IsReadOnly()) << button;
    EXPECT_EQ(page->GetFocusId(), kUpper) << button;
  }
}

TEST_F(GeologicAgePageTest, AMissingCodeListIsReported) {
  plat::fs::Remove("C:\\PawlgGT\\Borlex2026\\Mst\\O1.cde");
  Open();
  ASSERT_EQ(MessageIds(), std::vector<int>{4006});
  EXPECT_EQ(fe.Messages()[0].text, "ファイルが見つかりません\n（C:\\PawlgGT\\Borlex2026\\Mst\\O1.cde）");
}

// A cell edit ended by a click on a field leaves the focus in that field:
// what is typed next goes there, not to the grid.
TEST_F(GeologicAgePageTest, ACellEditEndedByAClickOnAFieldLeavesTheFocusThere) {
  OpenForAdding();
  Add("0.00", "1.00", "完新世");
  ui::DblClickItem(1087, 0, 2);
  ASSERT_TRUE(page->Edit(1200)->IsVisible());
  ui::TypeChars("x");
  page->MouseDown(page->GetDlgItem(kF1)->GetRect().Center());
  EXPECT_EQ(page->GetFocusId(), kF1);
  EXPECT_EQ(Grid()->GetItemText(0, 2), "完新世x");  // the edit reached its cell
  ui::TypeChars("12");
  EXPECT_EQ(page->GetDlgItemText(kF1), "12");
}
