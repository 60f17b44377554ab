/*
 * Tests the list-view helpers on a headless dialog holding one ListView with three columns, H0 to
 * H2, at widths 40 to 42. Rows are built as the pages build them: AddListCellText on column 0
 * inserts a row, on other columns it sets a cell, and a row stops at the first 0 result. The tests
 * cover column insertion, row shifting, the bounds of SetListCellText, a refused insertion
 * reported as message 901, selection lookup, and a control id absent from the dialog.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/list_helpers.h"
#include "platform/ui/dialog.h"
#include "tests/common/message_fixture.h"

namespace {

using namespace borlex;

constexpr int kGrid = 1087;
// kNoSuchList is not in the template, so the helpers find no control for it.
constexpr int kNoSuchList = 1088;

const ui::DialogTemplate& GridTemplate() {
  // Built once and shared by the dialog of every test.
  static const ui::DialogTemplate t{
      100, "grid", ui::XYWH(0, 0, 400, 300), {{kGrid, ui::CtlClass::ListView, "", ui::XYWH(10, 10, 380, 200)}}};
  return t;
}

class ListHelpersTest : public HeadlessCoreTest {
 protected:
  void SetUp() override {
    HeadlessCoreTest::SetUp();
    ASSERT_TRUE(dlg.Create());
    grid = dlg.ListView(kGrid);
    ASSERT_NE(grid, nullptr);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(InsertListColumn(dlg, c, 40 + c, "H" + std::to_string(c), kGrid), 1);
  }
  // Rows as the pages fill them: column 0 first, stopping at the first 0.
  void AddRow(int row, const std::vector<std::string>& cells) {
    for (int c = 0; c < static_cast<int>(cells.size()); ++c)
      if (AddListCellText(dlg, row, c, cells[c], kGrid) == 0) break;
  }
  std::vector<std::string> Row(int row) const {
    std::vector<std::string> cells;
    for (int c = 0; c < grid->GetColumnCount(); ++c) cells.push_back(grid->GetItemText(row, c));
    return cells;
  }
  ui::Dialog dlg{GridTemplate()};
  ui::ListViewCtl* grid = nullptr;
};

TEST_F(ListHelpersTest, ColumnsAreInsertedWithHeadingAndWidth) {
  // Inserting at 1 pushes H1 to column 2 and H2, width 42, to column 3, giving four columns.
  EXPECT_EQ(InsertListColumn(dlg, 1, 77, "表示No.", kGrid), 1);
  ASSERT_EQ(grid->GetColumnCount(), 4);
  EXPECT_EQ(grid->GetColumnHeading(1), "表示No.");
  EXPECT_EQ(grid->GetColumnWidth(1), 77);
  EXPECT_EQ(grid->GetColumnHeading(2), "H1");
  EXPECT_EQ(grid->GetColumnWidth(3), 42);
}

TEST_F(ListHelpersTest, ColumnZeroInsertsOtherColumnsSetCells) {
  AddRow(0, {"1", "a", "b"});
  AddRow(1, {"2", "c", "d"});
  // Column 0 of row 0 inserts a new row there, and the empty third cell is still set, since AddRow
  // stops only on a 0 result.
  AddRow(0, {"0", "x", ""});  // inserted above, the others move down
  ASSERT_EQ(grid->GetItemCount(), 3);
  EXPECT_EQ(Row(0), (std::vector<std::string>{"0", "x", ""}));
  EXPECT_EQ(Row(1), (std::vector<std::string>{"1", "a", "b"}));
  EXPECT_EQ(Row(2), (std::vector<std::string>{"2", "c", "d"}));

  // Another column of a row that does not exist: refused by the control, still 1.
  EXPECT_EQ(AddListCellText(dlg, 7, 1, "z", kGrid), 1);
  EXPECT_EQ(AddListCellText(dlg, 0, 9, "z", kGrid), 1);
  EXPECT_EQ(grid->GetItemCount(), 3);
  EXPECT_TRUE(fe.Messages().empty());
}

TEST_F(ListHelpersTest, SetListCellTextNeverInserts) {
  AddRow(0, {"1", "a", "b"});
  const struct {
    int row, col, expected;
  } cases[] = {{0, 2, 1}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 3, 0}, {0, -1, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(SetListCellText(dlg, c.row, c.col, "s", kGrid), c.expected) << c.row << "," << c.col;
  EXPECT_EQ(grid->GetItemCount(), 1);
  // Both successful writes landed, so columns 0 and 2 now hold s while column 1 keeps a.
  EXPECT_EQ(Row(0), (std::vector<std::string>{"s", "a", "s"}));
}

TEST_F(ListHelpersTest, RefusedInsertionShows901AndStopsTheRow) {
  AddRow(0, {"1", "a", "b"});
  // From here on the control refuses to insert a row at index 1.
  grid->SetInsertFailure([](int index) { return index == 1; });
  EXPECT_EQ(AddListCellText(dlg, 1, 0, "2", kGrid), 0);
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].id, 901);
  EXPECT_EQ(fe.Messages()[0].text, kText901);
  EXPECT_EQ(fe.Messages()[0].buttons, ui::MbButtons::Ok);

  AddRow(1, {"2", "c", "d"});  // stops at column 0: one more message, no cell set
  EXPECT_EQ(fe.Messages().size(), 2u);
  EXPECT_EQ(grid->GetItemCount(), 1);
  EXPECT_EQ(Row(0), (std::vector<std::string>{"1", "a", "b"}));
  EXPECT_EQ(AddListCellText(dlg, 0, 0, "0", kGrid), 1);  // other indexes still accepted
}

TEST_F(ListHelpersTest, SelectedRowIsTheFirstFromTheTop) {
  for (int r = 0; r < 5; ++r) AddRow(r, {std::to_string(r)});
  EXPECT_EQ(GetSelectedListRow(dlg, kGrid), -1);
  grid->SetItemState(2, ui::kLvisFocused, ui::kLvisFocused);
  EXPECT_EQ(GetSelectedListRow(dlg, kGrid), -1);  // focus alone is no selection
  grid->SetItemState(3, ui::kLvisSelected, ui::kLvisSelected);
  grid->SetItemState(1, ui::kLvisSelected, ui::kLvisSelected);
  // Rows 1 and 3 are selected, and the lowest index wins.
  EXPECT_EQ(GetSelectedListRow(dlg, kGrid), 1);
}

TEST_F(ListHelpersTest, MissingListControlIsNoCrash) {
  EXPECT_EQ(SetListCellText(dlg, 0, 0, "x", kNoSuchList), 0);
  EXPECT_EQ(AddListCellText(dlg, 0, 0, "x", kNoSuchList), 0);
  EXPECT_EQ(AddListCellText(dlg, 0, 1, "x", kNoSuchList), 0);
  // With no control, InsertListColumn alone still reports 1, while the other helpers report 0 or
  // -1.
  EXPECT_EQ(InsertListColumn(dlg, 0, 10, "x", kNoSuchList), 1);
  EXPECT_EQ(GetSelectedListRow(dlg, kNoSuchList), -1);
  EXPECT_TRUE(fe.Messages().empty());
}

}  // namespace
