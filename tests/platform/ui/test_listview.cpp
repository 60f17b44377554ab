/*
 * Tests the demo dialog's grid list view. The fixture creates the dialog, takes the grid and
 * empties it, so every row index used below counts from zero. Fill adds rows whose text is the
 * index and whose data is "d" plus the index, which shows whether data moves with its row when
 * rows are inserted or deleted. Clicks and keys are checked through the strings the dialog appends
 * to its events and through the grid's selection state.
 */
#include <gtest/gtest.h>

#include "platform/ui/input.h"
#include "tests/platform/ui/headless_fixture.h"

using namespace demo;

class ListViewTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    dlg.Create();
    grid = dlg.ListView(kGrid);
    grid->DeleteAllItems();
  }
  void Fill(int n) {
    for (int i = 0; i < n; ++i) {
      grid->InsertItem(i, std::to_string(i));
      grid->SetItemData(i, "d" + std::to_string(i));
    }
  }
  DemoDialog dlg;
  ui::ListViewCtl* grid = nullptr;
};

TEST_F(ListViewTest, InsertShiftsLaterRowsAndDataMovesWithItsRow) {
  Fill(3);
  // Inserting at 1 moves the old row 1 and its data "d1" down to index 2.
  EXPECT_EQ(grid->InsertItem(1, "new"), 1);
  EXPECT_EQ(grid->GetItemText(2, 0), "1");
  EXPECT_EQ(grid->GetItemData(2), "d1");
  // An index past the end is appended, and the return value is where the row landed: 4, after four
  // rows.
  EXPECT_EQ(grid->InsertItem(99, "last"), 4);  // beyond the end: appended
  EXPECT_TRUE(grid->DeleteItem(0));
  // Deleting row 0 brings "new" to the top, and that row was never given data.
  EXPECT_EQ(grid->GetItemData(0), "");
  EXPECT_EQ(grid->GetItemText(0, 0), "new");
  EXPECT_FALSE(grid->SetItemText(9, 0, "x"));
  EXPECT_FALSE(grid->SetItemText(0, 2, "x"));  // no third column
}

TEST_F(ListViewTest, InsertFailureCanBeInjected) {
  grid->SetInsertFailure([](int index) { return index == 2; });
  Fill(4);
  EXPECT_EQ(grid->GetItemCount(), 2);  // rows 2 and 3 of Fill were refused at index 2
}

TEST_F(ListViewTest, GeometryFollowsTheFixedRowHeight) {
  // 100 pixels high: 96 inside the border, 76 below the header: 4 whole rows.
  EXPECT_EQ(grid->GetCountPerPage(), 4);
  Fill(10);
  EXPECT_TRUE(grid->HasVScrollBar());
  // Column 0 is 56 pixels wide and column 1 is 120; row 0 begins below the 20-pixel header and is
  // 17 pixels high.
  EXPECT_EQ(grid->GetSubItemRect(0, 1), (ui::Rect{56, 20, 176, 37}));
  // Scroll takes pixels, so two row heights make row 2 the top row, drawn just below the header.
  grid->Scroll(ui::ListViewCtl::kRowHeight * 2);
  EXPECT_EQ(grid->GetTopIndex(), 2);
  EXPECT_EQ(grid->GetItemRect(2).top, ui::ListViewCtl::kHeaderHeight);
  grid->Scroll(1);  // part of a row scrolls a whole row
  EXPECT_EQ(grid->GetTopIndex(), 3);
  grid->Scroll(1000);
  // Ten rows with four to a page leave 10 - 4 = 6 as the highest top index.
  EXPECT_EQ(grid->GetTopIndex(), 6);  // no further than the last page
  grid->EnsureVisible(0);
  EXPECT_EQ(grid->GetTopIndex(), 0);
  grid->EnsureVisible(7);
  // Row 7 is brought in as the last of the four visible rows: 7 - 4 + 1 = 4.
  EXPECT_EQ(grid->GetTopIndex(), 4);
}

TEST_F(ListViewTest, HitTestAndClicksSelectAndNotify) {
  Fill(3);
  grid->InsertColumn(2, "c", 50);
  int row, col;
  ui::Point o = grid->ClientOrigin();
  // x = 60 falls in column 1 (56 to 176), and y = 20 + 17 + 3 falls inside row 1 (37 to 54).
  grid->HitTest({o.x + 60, o.y + 20 + 17 + 3}, row, col);
  EXPECT_EQ(row, 1);
  EXPECT_EQ(col, 1);
  grid->HitTest({o.x + 5, o.y + 5}, row, col);  // header
  EXPECT_EQ(row, -1);
  ui::ClickItem(kGrid, 2, 1);
  EXPECT_EQ(dlg.events.back(), "grid click 2 1");
  EXPECT_EQ(grid->GetNextItem(-1, ui::kLvisSelected), 2);
  EXPECT_EQ(dlg.GetFocusId(), kGrid);
  ui::DblClickItem(kGrid, 0, 0);
  // A double click first reports a click on the same cell, then the double click.
  EXPECT_EQ(dlg.events[dlg.events.size() - 2], "grid click 0 0");
  EXPECT_EQ(dlg.events.back(), "grid dblclk 0 0");
  // A click below the rows selects nothing.
  dlg.MouseDown({o.x + 10, o.y + 20 + 17 * 3 + 5});
  EXPECT_EQ(dlg.events.back(), "grid click -1 -1");
  EXPECT_EQ(grid->GetNextItem(-1, ui::kLvisSelected), -1);
}

TEST_F(ListViewTest, ArrowKeysMoveTheSelectionAfterTheKeyDownNotification) {
  Fill(6);
  std::vector<int> seen;
  dlg.Bind(kGrid, ui::Notify::KeyDown, [&](const ui::NotifyInfo& n) {
    seen.push_back(n.vk);
    seen.push_back(grid->GetNextItem(-1, ui::kLvisSelected));
  });
  ui::ClickItem(kGrid, 3, 0);
  ui::PressKey(ui::VK_DOWN);
  ui::PressKey(ui::VK_DOWN);
  // The handler sees the selection before it moves: 3 for the first Down and 4 for the second.
  EXPECT_EQ((std::vector<int>{ui::VK_DOWN, 3, ui::VK_DOWN, 4}), seen);
  EXPECT_EQ(grid->GetNextItem(-1, ui::kLvisSelected), 5);
  // Row 5 becomes the last of the four visible rows, so the top index is 5 - 4 + 1 = 2.
  EXPECT_EQ(grid->GetTopIndex(), 2);  // kept in view
}

TEST_F(ListViewTest, ItemStatesHoldOneFocusedRow) {
  Fill(3);
  grid->SetItemState(0, ui::kLvisSelected | ui::kLvisFocused, ui::kLvisSelected | ui::kLvisFocused);
  grid->SetItemState(2, ui::kLvisSelected | ui::kLvisFocused, ui::kLvisSelected | ui::kLvisFocused);
  // Focusing row 2 takes the focus from row 0, while row 0 stays selected.
  EXPECT_EQ(grid->GetItemState(0, ui::kLvisFocused), 0u);
  EXPECT_EQ(grid->GetItemState(0, ui::kLvisSelected), ui::kLvisSelected);  // multiple selection allowed
  grid->SetItemState(0, 0, ui::kLvisSelected);
  EXPECT_EQ(grid->GetNextItem(-1, ui::kLvisSelected), 2);
}
