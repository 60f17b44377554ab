// Page P: rows in the order the user gives them (行 挿入, ↑, ↓), the date as a
// text key with its year checks, what 追加 keeps by the two check boxes, the
// code cut from its combo, and the remark list learnt through hidden 1012.
#include <memory>
#include <string>
#include <vector>

#include "borlex/pages/water_level_page.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/input.h"
#include "platform/ui/list_view.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {

enum : int {
  kDate = 1006,
  kCode = 1026,
  kText = 1010,
  kLevel = 1011,
  kRemark = 1050,
  kKeep = 1081,
  kLevelOnly = 1046,
  kInsert = 1113,
  kYearButton = 1038,
  kYear = 1007,
  kUp = 1048,
  kDown = 1053,
};

const char* const kDic = "[水位備考]\r\n自然水位\r\n被圧\r\n[END]\r\n";

std::string Record(const std::string& date, const std::string& code, const std::string& text,
                   const std::string& level, const std::string& remark) {
  return "<孔内水位>\r\n<孔内水位_測定年月日>" + date + "</孔内水位_測定年月日>\r\n<孔内水位_削孔状況コード>" + code +
         "</孔内水位_削孔状況コード>\r\n<孔内水位_削孔状況>" + text + "</孔内水位_削孔状況>\r\n<孔内水位_孔内水位>" +
         level + "</孔内水位_孔内水位>\r\n<孔内水位_水位種別備考>" + remark + "</孔内水位_水位種別備考>\r\n</孔内水位>\r\n";
}

}  // namespace

class WaterLevelPageTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    WriteData("CommonDic.txt", kDic);
    fe.Reset();
  }
  void Open() {
    page = std::make_unique<CWaterLevelPageDlg>();
    page->Create();
    ui::FocusControl(kGridId);
    ui::PressKey(ui::VK_DOWN);
  }
  void Add(const std::string& date, const std::string& level) {
    ui::TypeText(kDate, date);
    ui::TypeText(kLevel, level);
    ui::ClickControl(1024);
  }
  std::string Cell(int row, int col) { return page->ListView(kGridId)->GetItemText(row, col); }
  std::vector<int> Ids() {
    std::vector<int> ids;
    for (const auto& m : fe.Messages()) ids.push_back(m.id);
    return ids;
  }
  std::unique_ptr<CWaterLevelPageDlg> page;
};

// Rows go out in grid order, an empty row in between as a record of empty
// elements, the level as typed; the code is cut from its combo entry.
TEST_F(WaterLevelPageTest, RowsAreSavedAsTheyStandInTheGrid) {
  Open();
  EXPECT_EQ(page->ListView(kGridId)->GetItemCount(), 100);
  EXPECT_EQ(page->GetWindowText(), "P 孔内水位");
  page->CheckDlgButton(kLevelOnly, 0);
  page->CheckDlgButton(kKeep, 0);
  ui::TypeText(kDate, "2019-06-02");
  ui::SelectEntry(kCode, 1);
  ui::TypeText(kLevel, "3.5");
  ui::ClickControl(1024);
  EXPECT_EQ(Cell(0, 1), "2");
  EXPECT_EQ(page->GetDlgItemText(kCode), "");
  Add("2019-06-01", "4");
  ui::ClickItem(kGridId, 1, 0);
  ui::ClickControl(kInsert);
  EXPECT_EQ(Cell(1, 0), "");
  EXPECT_EQ(Cell(2, 0), "2019-06-01");
  EXPECT_EQ(page->ListView(kGridId)->GetItemCount(), 100);
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_TRUE(fe.Messages().empty());
  const std::string saved =
      Record("2019-06-02", "2", "", "3.5", "") + Record("", "", "", "", "") + Record("2019-06-01", "", "", "4", "");
  EXPECT_EQ(ReadData("Ztmp330.tmp"), saved);
  // The empty record is not read back.
  Open();
  EXPECT_EQ(Cell(1, 0), "2019-06-01");
  EXPECT_EQ(page->CurrentRow(), 3);
}

// A reading without a level (no water, as an older file gives it) is a row
// whose level cell stays empty, never 0, and is saved so, moved or not.
TEST_F(WaterLevelPageTest, AReadingWithoutALevelKeepsItsLevelEmpty) {
  const std::string file =
      Record("2001-05-20", "1", "", "", "水位無し") + Record("2001-05-21", "1", "", "-5.05", "清水位");
  WriteData("Ztmp330.tmp", file);
  Open();
  EXPECT_EQ(Cell(0, 0), "2001-05-20");
  EXPECT_EQ(Cell(0, 3), "");
  EXPECT_EQ(Cell(0, 4), "水位無し");
  EXPECT_EQ(Cell(1, 3), "-5.05");
  ui::ClickItem(kGridId, 1, 0);
  ui::ClickControl(kUp);
  EXPECT_EQ(Cell(0, 3), "-5.05");
  EXPECT_EQ(Cell(1, 3), "");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(ReadData("Ztmp330.tmp"),
            Record("2001-05-21", "1", "", "-5.05", "清水位") + Record("2001-05-20", "1", "", "", "水位無し"));
}

// A reading without a date (an older file's level with none) is a row like
// any other: the page opened and confirmed without an edit writes the same
// bytes, and an edit of another row keeps it in its place. A record with no
// value at all is still not a row.
TEST_F(WaterLevelPageTest, AReadingWithoutADateIsKeptWhereItStands) {
  struct Case {
    const char* what;
    std::string file;
  } cases[] = {
      {"first", Record("", "", "", "3.20", "") + Record("2001-05-21", "1", "", "-5.05", "清水位")},
      {"between", Record("2001-05-20", "1", "", "2.00", "") + Record("", "9", "不明", "2.50", "被圧") +
                      Record("2001-05-22", "", "", "2.10", "")},
      {"last", Record("2001-05-20", "", "", "2.00", "") + Record("", "", "", "", "自然水位")},
      {"alone", Record("", "", "", "1.05", "")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteData("Ztmp330.tmp", c.file);
    Open();
    ui::ClickControl(ui::IDOK);
    ASSERT_TRUE(page->IsEnded());
    EXPECT_TRUE(fe.Messages().empty());
    EXPECT_EQ(ReadData("Ztmp330.tmp"), c.file);
  }
  // Another row edited: the reading without a date stays where it was.
  WriteData("Ztmp330.tmp", cases[1].file);
  Open();
  ui::ClickItem(kGridId, 2, 0);
  ui::TypeText(kLevel, "9");
  ui::ClickControl(1045);
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_EQ(ReadData("Ztmp330.tmp"), Record("2001-05-20", "1", "", "2.00", "") +
                                         Record("", "9", "不明", "2.50", "被圧") +
                                         Record("2001-05-22", "", "", "9", ""));
}

// The year: below 1900 warned on leaving the field yet taken by 追加; above
// 3000 refused; a date already there refused (908) but entered by 行 挿入.
TEST_F(WaterLevelPageTest, DatesAreCheckedForTheirYearAndRepeats) {
  Open();
  ui::TypeText(kDate, "1899-12-31");
  ui::TypeText(kLevel, "1");
  EXPECT_EQ(Ids(), std::vector<int>{4023});
  ui::ClickControl(1024);
  EXPECT_EQ(Cell(0, 0), "1899-12-31");
  fe.Reset();
  Add("3001-01-01", "1");
  EXPECT_EQ(Ids(), std::vector<int>{4012});
  // A year the number rule does not read is no date to add (it was 2019).
  for (const char* date : {"2019x-06-01", "2019/06/01"}) {
    fe.Reset();
    Add(date, "1");
    EXPECT_EQ(Ids(), (std::vector<int>{4023, 903})) << date;
    EXPECT_EQ(Cell(1, 0), "") << date;
  }
  fe.Reset();
  Add("2019-06-01", "1");
  Add("2019-06-01", "2");
  ASSERT_EQ(Ids(), std::vector<int>{908});
  EXPECT_NE(fe.Messages()[0].text.find("年月日 yyyy-mm-dd"), std::string::npos);
  // The reading refused is still typed: the click asks (132), No lets it go.
  fe.Reset();
  fe.QueueAnswer(ui::IDNO);
  ui::ClickItem(kGridId, 1, 0);
  EXPECT_EQ(Ids(), std::vector<int>{132});
  ui::ClickControl(kInsert);
  ui::DblClickItem(kGridId, 1, 0);
  // An empty date cell starts with the year and month of the row above.
  EXPECT_EQ(page->GetDlgItemText(kCellEditorId), "1899-12-");
  ui::TypeText(kCellEditorId, "2019-06-01");
  ui::PressKey(ui::VK_RETURN);
  EXPECT_EQ(Cell(1, 0), "2019-06-01");
  EXPECT_EQ(Cell(2, 0), "2019-06-01");
}

// The boxes, both set when the page opens: 追加 keeps year and month and
// clears only the level; with 1081 alone the date keeps its year and month and
// every other field goes; with neither all go.
TEST_F(WaterLevelPageTest, TheCheckBoxesSayWhat追加Keeps) {
  Open();
  EXPECT_EQ(page->IsDlgButtonChecked(kKeep), 1);
  EXPECT_EQ(page->IsDlgButtonChecked(kLevelOnly), 1);
  ui::TypeText(kDate, "2019-06-01");
  ui::TypeText(kCode, "2");
  ui::TypeText(kText, "t");
  ui::TypeText(kLevel, "1.2");
  ui::TypeText(kRemark, "被圧");
  ui::ClickControl(1024);
  EXPECT_EQ(page->GetDlgItemText(kDate), "2019-06-");
  EXPECT_EQ(page->GetDlgItemText(kCode), "2");
  EXPECT_EQ(page->GetDlgItemText(kText), "t");
  EXPECT_EQ(page->GetDlgItemText(kLevel), "");
  EXPECT_EQ(page->GetDlgItemText(kRemark), "被圧");
  page->CheckDlgButton(kLevelOnly, 0);
  Add("2019-06-03", "2");
  EXPECT_EQ(page->GetDlgItemText(kDate), "2019-06-");
  EXPECT_EQ(page->GetDlgItemText(kText), "");
  EXPECT_EQ(page->GetDlgItemText(kRemark), "");
  page->CheckDlgButton(kKeep, 0);
  Add("2019-06-04", "2");
  EXPECT_EQ(page->GetDlgItemText(kDate), "");
  // OK puts the remark last left back, so the list learns it.
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_EQ(ReadData("CommonDic.txt"), "[水位備考]\r\n被圧\r\n自然水位\r\n[END]\r\n");
}

// 行 挿入 needs a selected row above the last filled one and room; ↑ and ↓
// move the selected row and do nothing at the ends; 年 上書き sets the year of
// every date.
TEST_F(WaterLevelPageTest, RowsAreInsertedMovedAndGivenAYear) {
  Open();
  Add("2019-06-01", "1");
  Add("2019-06-02", "2");
  Add("2019-06-03", "3");
  fe.Reset();
  page->ListView(kGridId)->SetItemState(0, 0, ui::kLvisSelected);
  ui::ClickControl(kInsert);
  ui::ClickItem(kGridId, 3, 0);
  ui::ClickControl(kInsert);
  EXPECT_EQ(Ids(), (std::vector<int>{4015, 4026}));
  ui::ClickItem(kGridId, 2, 0);
  ui::ClickControl(kDown);
  EXPECT_EQ(Cell(2, 0), "2019-06-03");
  ui::ClickItem(kGridId, 2, 0);
  ui::ClickControl(kUp);
  EXPECT_EQ(Cell(1, 0), "2019-06-03");
  EXPECT_EQ(Cell(2, 0), "2019-06-02");
  EXPECT_EQ(page->CurrentRow(), 2);
  ui::ClickItem(kGridId, 0, 0);
  ui::ClickControl(kUp);
  EXPECT_EQ(Cell(0, 0), "2019-06-01");
  ui::TypeText(kYear, "2021");
  ui::ClickControl(kYearButton);
  EXPECT_EQ(Cell(0, 0), "2021-06-01");
  EXPECT_EQ(Cell(2, 0), "2021-06-02");
  fe.Reset();
  for (int r = 3; r < 100; ++r) page->ListView(kGridId)->SetItemText(r, 0, "2020-01-01");
  ui::ClickItem(kGridId, 1, 0);
  ui::ClickControl(kInsert);
  EXPECT_EQ(Ids(), std::vector<int>{4001});
}
