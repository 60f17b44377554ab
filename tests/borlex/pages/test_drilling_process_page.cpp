// What page Q1 adds to the grid engine: the year combo and 年 上書き, the
// kept year and month, and the check of the date field.
#include <memory>

#include "borlex/pages/drilling_process_page.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {
// Ids of the depth, casing and date edits, the year-and-month keep box, the year combo and the 年
// 上書き button.
enum : int { kDepth = 1006, kCasing = 1010, kDate = 1011, kKeep = 1081, kYear = 1007, kOverwriteYear = 1038 };

// Each record holds a date, a depth and a casing depth, which default to empty, with every line
// ended by CR LF.
std::string Record(const std::string& date, const std::string& depth, const std::string& casing = "") {
  return "<削孔工程>\r\n<削孔工程_測定年月日>" + date + "</削孔工程_測定年月日>\r\n<削孔工程_削孔深度>" + depth +
         "</削孔工程_削孔深度>\r\n<削孔工程_ケーシング下端深度>" + casing + "</削孔工程_ケーシング下端深度>\r\n</削孔工程>\r\n";
}
}  // namespace

class DrillingProcessPageTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    fe.Reset();
  }
  void Open() {
    page = std::make_unique<CDrillingProcessPageDlg>();
    page->Create();
  }
  std::vector<int> MessageIds() {
    std::vector<int> ids;
    for (const auto& m : fe.Messages()) ids.push_back(m.id);
    return ids;
  }
  std::string Cell(int row, int col) { return page->ListView(1087)->GetItemText(row, col); }
  std::unique_ptr<CDrillingProcessPageDlg> page;
};

TEST_F(DrillingProcessPageTest, OpensWithTheCurrentYearAndTheYearMonthKept) {
  Open();
  EXPECT_EQ(page->GetDlgItemText(1076), "340");
  // The grid has 200 rows, the year is four characters, the keep box is checked, and the year
  // combo lists 8 years starting at 2020.
  EXPECT_EQ(page->ListView(1087)->GetItemCount(), 200);
  EXPECT_EQ(page->ListView(1087)->GetColumnHeading(1), "ケ-シングm");
  EXPECT_EQ(page->GetDlgItemText(kYear), CDrillingProcessPageDlg::GetCurrentYearText());
  EXPECT_EQ(page->GetDlgItemText(kYear).size(), 4u);
  EXPECT_EQ(page->IsDlgButtonChecked(kKeep), 1);
  EXPECT_EQ(page->Combo(kYear)->GetCount(), 8);
  EXPECT_EQ(page->Combo(kYear)->GetLBText(0), "2020");
}

TEST_F(DrillingProcessPageTest, OverwritingTheYearChangesOnlyDatesWithAYearAndIsNoChange) {
  // Only "2015-04-01" and "2016-1" take the overwritten year. "2015", "12-3" and the empty date
  // are never changed.
  WriteData("Ztmp340.tmp", Record("2015-04-01", "1.00") + Record("2015", "2.00") + Record("12-3", "3.00") +
                               Record("", "4.00") + Record("2016-1", "5.00"));
  struct Case {
    const char* year;
    int message;  // 0: the dates change
  } cases[] = {{"1899", 4011}, {"abc", 4011}, {"", 4011},       {"2019x", 4011},
               {"2019.5", 4011}, {"2019-", 4011}, {"2019", 0}, {"２０１９", 0}};
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    fe.Reset();
    ui::TypeText(kYear, c.year);
    ui::ClickControl(kOverwriteYear);
    EXPECT_EQ(MessageIds(), c.message ? std::vector<int>{c.message} : std::vector<int>{});
    const bool changed = c.message == 0;
    EXPECT_EQ(Cell(0, 2), changed ? "2019-04-01" : "2015-04-01");
    EXPECT_EQ(Cell(1, 2), "2015");
    EXPECT_EQ(Cell(2, 2), "12-3");
    EXPECT_EQ(Cell(3, 2), "");
    EXPECT_EQ(Cell(4, 2), changed ? "2019-1" : "2016-1");
  }
  // Overwriting the year leaves the page unchanged, so Cancel closes it without asking and raises
  // no message.
  EXPECT_FALSE(page->IsChanged());
  ui::ClickControl(ui::IDCANCEL);  // closes without asking
  EXPECT_TRUE(page->IsEnded());
  EXPECT_TRUE(fe.Messages().empty());
}

TEST_F(DrillingProcessPageTest, TheDateFieldIsCheckedForItsYearAndNeverUpdatesTheRow) {
  WriteData("Ztmp340.tmp", Record("2015-04-01", "1.00"));
  struct Case {
    const char* date;
    int message;
  } cases[] = {{"1899-01-01", 4023}, {"1899", 4023}, {"1900-01-01", 0},    {"abc", 0},
               {"", 0},           {"-5", 4023},   {"2008x-04-01", 4023}, {"2008/04/01", 4023},
               {"2e3-04-01", 4023}, {"+2008-04-01", 4023}, {"２００８-04-01", 0}};
  Open();
  // Clicking row 0 makes it current before any date is typed.
  ui::ClickItem(1087, 0, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    fe.Reset();
    ui::TypeText(kDate, c.date);
    ui::FocusControl(kYear);  // not a field: only the date's own handler runs
    EXPECT_EQ(MessageIds(), c.message ? std::vector<int>{c.message} : std::vector<int>{});
    EXPECT_EQ(Cell(0, 2), "2015-04-01");
  }
}

TEST_F(DrillingProcessPageTest, AddingKeepsTheYearAndMonthWhenTheBoxIsSet) {
  Open();
  ui::FocusControl(1087);
  ui::PressKey(ui::VK_DOWN);
  for (int keep : {1, 0}) {
    SCOPED_TRACE(keep);
    page->CheckDlgButton(kKeep, keep);
    // Each pass uses a new depth, 1 and then 2, so the second add does not repeat a depth.
    ui::TypeText(kDepth, keep ? "1" : "2");
    ui::TypeText(kDate, "2015-04-01");
    ui::ClickControl(1024);
    // With the box checked, "2015-04-01" leaves "2015-04-" in the date edit. With it cleared the
    // edit is emptied. The depth edit is emptied and gets the focus either way.
    EXPECT_EQ(page->GetDlgItemText(kDate), keep ? "2015-04-" : "");
    EXPECT_EQ(page->GetDlgItemText(kDepth), "");
    EXPECT_EQ(page->GetFocusId(), kDepth);
  }
  // A short date keeps nothing.
  page->CheckDlgButton(kKeep, 1);
  ui::TypeText(kDepth, "3");
  // "2015-4" is shorter than a year and month, so nothing of it is kept.
  ui::TypeText(kDate, "2015-4");
  ui::ClickControl(1024);
  EXPECT_EQ(page->GetDlgItemText(kDate), "");
}

// Moving down the date column fills each empty date with the year and month
// of the row above.
TEST_F(DrillingProcessPageTest, AnEmptyDateCellStartsWithTheYearAndMonthOfTheRowBefore) {
  WriteData("Ztmp340.tmp", Record("2017-06-30", "1.00") + Record("", "2.00") + Record("2018-01-02", "3.00"));
  Open();
  // Double-clicking column 2 of row 0 opens edit 1200 on that row's date.
  ui::DblClickItem(1087, 0, 2);
  EXPECT_EQ(page->Edit(1200)->GetText(), "2017-06-30");
  // Row 1's date is empty, so the edit starts with 2017-06- from row 0.
  ui::PressKey(ui::VK_DOWN);
  EXPECT_EQ(page->Edit(1200)->GetText(), "2017-06-");
  ui::TypeChars("15");
  // Moving down stores "2017-06-15" in row 1, and row 2's own date is shown unchanged.
  ui::PressKey(ui::VK_DOWN);
  EXPECT_EQ(Cell(1, 2), "2017-06-15");
  EXPECT_EQ(page->Edit(1200)->GetText(), "2018-01-02");
  // With the box cleared, moving to the empty row after the three records shows an empty edit.
  page->CheckDlgButton(kKeep, 0);
  ui::PressKey(ui::VK_DOWN);
  EXPECT_EQ(page->Edit(1200)->GetText(), "");
}
