// The grid page engine's second grid and lists that keep their places, on a
// small page: a key and a comma list in the main grid; a two-column second
// grid whose column 2 the cell editor edits.
#include <memory>

#include "borlex/grid/grid_page.h"
#include "borlex/grid/grid_page_values.h"
#include "borlex/sections/record_format.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;
using ui::CtlClass;
using ui::XYWH;

namespace {

// Control ids of the test page. kStep and kValue mirror the second grid's two columns, and kCode
// is handed to the GridPage constructor.
enum : int { kKey = 1006, kList = 1011, kSecond = 1088, kStep = 1014, kValue = 1000, kCode = 991 };

// One key element and a repeated value element per record; Rec below writes the same element
// names, so the files it builds read back through this format.
const RecordFormat kSteps{"段", {Field("段_キー", 1), RepeatedField("段_値", 2)}};

// The cell editor is hidden and has no tab stop, and the second grid's edits also go through it.
// kStep is read-only because the second grid's first column is not edited.
const ui::DialogTemplate kTemplate{
    901, "段", XYWH(0, 0, 600, 420),
    {
        {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 600, 420), ui::kHidden},
        {kSectionCodeEditId, CtlClass::Edit, "", XYWH(500, 8, 60, 22), ui::kHidden | ui::kNoTabStop},
        {kKey, CtlClass::Edit, "", XYWH(10, 10, 80, 22)},
        {kList, CtlClass::Edit, "", XYWH(100, 10, 200, 22)},
        {kStep, CtlClass::Edit, "", XYWH(320, 10, 60, 22), ui::kReadOnly},
        {kValue, CtlClass::Edit, "", XYWH(390, 10, 60, 22)},
        {1024, CtlClass::Button, "追加", XYWH(10, 40, 60, 24)},
        {1045, CtlClass::Button, "上書き", XYWH(80, 40, 60, 24)},
        {1025, CtlClass::Button, "削除", XYWH(150, 40, 60, 24)},
        {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
        {kGridId, CtlClass::ListView, "", XYWH(10, 70, 300, 300), ui::kSingleSel},
        {kSecond, CtlClass::ListView, "", XYWH(320, 70, 200, 300), ui::kSingleSel},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(420, 380, 80, 28), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(510, 380, 80, 28)},
    }};

// Keys are integers from 1 to 9999 shown as %04d, so a typed "4" becomes "0004". The list column
// holds at most 4 comma-separated values that keep their places, each saved with two decimals when
// numeric ("5,,15" is written as 5.00, empty, 15.00). The second grid is capped at secondRows
// rows, and its column 2 is the one edited.
GridPageConfig StepConfig(int secondRows) {
  return {
      .record = &kSteps,
      .columns = {{"キー", 60, kKey, 1},
                  {.heading = "値", .width = 200, .fieldId = kList, .enterFlag = 1,
                   .saveFormat = ValueFormat::Fixed2IfNumeric, .listSeparator = ",", .listLimit = 4,
                   .listKeepsPlaces = true}},
      .rowLimit = 5,
      .key = IntegerKey("キー", "%04d", 1, 9999),
      .detailFlag = false,
      .second = {.gridId = kSecond,
                 .columns = {{"段", 60, kStep, 0}, {"値", 80, kValue, 1}},
                 .rowLimit = secondRows,
                 .editColumn = 2},
  };
}

// Seeds the second grid with a fixed number of rows, which may differ from its row limit, so tests
// can reach both the last present row and the limit.
class StepPage : public GridPage {
 public:
  StepPage(const GridPageConfig& config, int rows) : GridPage(kTemplate, config, kCode), rows_(rows) {}

 protected:
  void OnInitPage() override {
    // Row r gets the label r+1: three rows give "1", "2", "3". The 1-based SecondRow matches these
    // labels.
    for (int r = 0; r < rows_; ++r) {
      SecondGridCtl()->InsertItem(r, std::to_string(r + 1));
      SecondGridCtl()->SetItemText(r, 1, "");
    }
  }

 private:
  int rows_;
};

// CRLF line ends as the work file has them. Empty values give a record with only its key, like
// 0002 in the round-trip test.
std::string Rec(const std::string& key, const std::vector<std::string>& values) {
  std::string out = "<段>\r\n<段_キー>" + key + "</段_キー>\r\n";
  for (const auto& v : values) out += "<段_値>" + v + "</段_値>\r\n";
  return out + "</段>\r\n";
}

}  // namespace

class SecondGridTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    fe.Reset();
  }
  // The defaults (limit 4, 3 rows present) leave the editor able to step past the last present row
  // before the limit stops it.
  void Open(int secondRows = 4, int rowsPresent = 3) {
    config = StepConfig(secondRows);
    page = std::make_unique<StepPage>(config, rowsPresent);
    page->Create();
  }
  // No row is current and 追加 is enabled.
  void LetGoOfTheRow() {
    ui::FocusControl(kGridId);
    ui::PressKey(ui::VK_DOWN);
    ui::FocusControl(kKey);
    ui::FocusControl(kList);
    ASSERT_EQ(page->CurrentRow(), 0);
  }
  std::string Cell(int row, int col) { return page->ListView(kGridId)->GetItemText(row, col); }
  // Column 1 of the second grid is its edited value column.
  std::string Second(int row) { return page->ListView(kSecond)->GetItemText(row, 1); }
  // Types text into the editor over the second grid's cell and presses key.
  void TypeInEditor(const std::string& text, int vk) {
    ui::TypeChars(text);
    ui::PressKey(vk);
  }

  GridPageConfig config;
  std::unique_ptr<StepPage> page;
};

TEST_F(SecondGridTest, AListThatKeepsPlacesKeepsEmptyValuesWhereTheyStand) {
  struct Case {
    std::string cell;
    std::vector<std::string> values;
  } cases[] = {
      {"", {}}, {",", {""}}, {"5,,15", {"5", "", "15"}}, {"5,,15,", {"5", "", "15"}}, {",,", {"", ""}},
      {"a,b,c,d,e", {"a", "b", "c", "d"}}, {"\x95\x5c,,x", {"\x95\x5c", "", "x"}},
  };
  // Traces: "5,,15," gives three values, because a trailing separator adds none; "a,b,c,d,e" stops
  // at the list limit of 4; building a cell ends each value with a separator, so five empty values
  // give four commas.
  const GridColumn column = StepConfig(4).columns[1];
  for (const Case& c : cases) EXPECT_EQ(ListValuesOfCell(column, c.cell), c.values) << c.cell;
  EXPECT_EQ(ListCellFromValues(column, {"5", "", "15"}), "5,,15,");
  EXPECT_EQ(ListCellFromValues(column, {"", "", "", "", ""}), ",,,,");
}

TEST_F(SecondGridTest, AListThatKeepsPlacesIsTypedOnOneLineAndRoundTrips) {
  // Read back, 1.50, empty, 3.00 shows as "1.50,,3.00,". A record with no values shows "", and one
  // empty value shows ",". A typed list stays as typed in its cell.
  WriteData("Ztmp991.tmp", Rec("0001", {"1.50", "", "3.00"}) + Rec("0002", {}) + Rec("0003", {""}));
  Open();
  EXPECT_EQ(Cell(0, 1), "1.50,,3.00,");
  EXPECT_EQ(Cell(1, 1), "");
  EXPECT_EQ(Cell(2, 1), ",");
  ui::ClickItem(kGridId, 0, 0);
  EXPECT_EQ(page->GetDlgItemText(kList), "1.50,,3.00,");  // as the cell stands
  LetGoOfTheRow();
  ui::TypeText(kKey, "4");
  ui::TypeText(kList, "5,,15");
  ui::ClickControl(1024);
  EXPECT_EQ(Cell(3, 1), "5,,15");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_EQ(ReadData("Ztmp991.tmp"), Rec("0001", {"1.50", "", "3.00"}) + Rec("0002", {}) + Rec("0003", {""}) +
                                         Rec("0004", {"5.00", "", "15.00"}));
}

TEST_F(SecondGridTest, TheEditorWalksDownTheEditedColumnOfTheSecondGrid) {
  Open();
  ui::DblClickItem(kSecond, 0, 0);  // column 1 is not edited
  EXPECT_FALSE(page->IsEditingSecond());
  ui::DblClickItem(kSecond, 0, 1);
  ASSERT_TRUE(page->IsEditingSecond());
  EXPECT_FALSE(page->IsEditing());
  TypeInEditor("1.5", ui::VK_RETURN);
  EXPECT_EQ(Second(0), "1.5");
  EXPECT_EQ(page->SecondRow(), 2);
  EXPECT_TRUE(page->IsEditingSecond());
  EXPECT_FALSE(page->IsEnded());  // the Enter reaching OK was the editor's
  TypeInEditor("2", ui::VK_DOWN);
  EXPECT_EQ(Second(1), "2");
  EXPECT_EQ(page->SecondRow(), 3);
  EXPECT_EQ(page->GetDlgItemText(kStep), "3");  // the fields show the new row
  TypeInEditor("9", ui::VK_UP);
  EXPECT_EQ(Second(2), "9");
  EXPECT_EQ(page->SecondRow(), 2);
  EXPECT_EQ(page->GetDlgItemText(kValue), "2");
  // Past the rows the grid holds the editing ends, and the page stays open.
  ui::PressKey(ui::VK_DOWN);
  TypeInEditor("x", ui::VK_RETURN);
  EXPECT_EQ(Second(2), "9x");
  EXPECT_FALSE(page->IsEditingSecond());
  EXPECT_FALSE(page->IsEnded());
  EXPECT_TRUE(page->ListView(kGridId)->GetItemText(0, 0).empty());  // the main grid untouched
}

TEST_F(SecondGridTest, EnterStopsAtTheRowLimit) {
  // Limit 2 with 3 rows present: Enter on row 2 does not move on, even though a third row exists.
  Open(2, 3);
  ui::DblClickItem(kSecond, 1, 1);
  TypeInEditor("7", ui::VK_RETURN);
  EXPECT_EQ(Second(1), "7");
  EXPECT_EQ(page->SecondRow(), 2);
  EXPECT_FALSE(page->IsEditingSecond());
  EXPECT_FALSE(page->IsEnded());
}

TEST_F(SecondGridTest, OkDuringASecondGridEditOnlyEndsIt) {
  Open();
  ui::DblClickItem(kSecond, 0, 1);
  ui::TypeChars("4");
  ui::ClickControl(ui::IDOK);  // the pointer leaves the editor: OK only ends editing
  EXPECT_EQ(Second(0), "4");   // committed as the editor lost the focus
  EXPECT_FALSE(page->IsEditingSecond());
  EXPECT_FALSE(page->IsEnded());
  ui::ClickControl(ui::IDOK);
  EXPECT_TRUE(page->IsEnded());
}

TEST_F(SecondGridTest, TheEnterThatMovedTheEditorIsAbsorbedAndTheNextEndsTheEditing) {
  Open();
  ui::DblClickItem(kSecond, 0, 1);
  // The first OnOK only moves from EditorFocused to SecondGridEditor. The second ends the editing
  // and the third ends the page, so each Enter does one step.
  ASSERT_EQ(page->GetKeyState(), KeyState::EditorFocused);
  page->OnOK();
  EXPECT_EQ(page->GetKeyState(), KeyState::SecondGridEditor);
  EXPECT_TRUE(page->IsEditingSecond());
  page->OnOK();
  EXPECT_FALSE(page->IsEditingSecond());
  EXPECT_FALSE(page->IsEnded());
  page->OnOK();
  EXPECT_TRUE(page->IsEnded());
}

TEST_F(SecondGridTest, AddOverwriteAndDeleteEndTheEditingOfBothGrids) {
  for (int button : {1024, 1045, 1025}) {
    Open();
    LetGoOfTheRow();
    ui::DblClickItem(kSecond, 0, 1);
    ASSERT_TRUE(page->IsEditingSecond());
    ASSERT_EQ(ui::ClickControl(button), ui::InputResult::Ok);
    EXPECT_FALSE(page->IsEditingSecond()) << button;
    EXPECT_FALSE(page->IsEditing()) << button;
    // Ends the page before the next iteration opens a fresh one.
    page->EndDialog(ui::IDCANCEL);
  }
}

TEST_F(SecondGridTest, AClickShowsTheRowAndTheEditedFieldWritesItBack) {
  Open();
  // Row index 1 becomes SecondRow 2. Leaving the edited value field writes it into column 2 of
  // that row.
  ui::ClickItem(kSecond, 1, 0);
  EXPECT_EQ(page->SecondRow(), 2);
  EXPECT_EQ(page->GetDlgItemText(kStep), "2");
  ui::TypeText(kValue, "8.5");
  ui::FocusControl(kKey);
  EXPECT_EQ(Second(1), "8.5");
}
