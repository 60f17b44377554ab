// The grid engine: the cell editor, its keys and the Enter key.
#include "tests/borlex/grid/grid_page_fixture.h"

using namespace borlex;

// ---------------------------------------------------------------- cell editing and keys

TEST_F(GridPageTest, TheEditorWalksWithEnterUpAndDown) {
  OpenForAdding();
  Add("1", "a");
  Add("2", "b");
  ui::DblClickItem(kGridId, 0, 0);
  ASSERT_TRUE(page->IsEditing());
  EXPECT_EQ(page->GetKeyState(), KeyState::EditorFocused);
  ui::TypeChars("5");
  ui::PressKey(ui::VK_RETURN);  // commits, on to column 2
  EXPECT_EQ(Cell(0, 0), "1.005");
  EXPECT_EQ(page->CurrentColumn(), 2);
  ui::TypeText(kCellEditorId, "z");
  ui::PressKey(ui::VK_RETURN);  // past the last column: the next row, column 1
  EXPECT_EQ(Cell(0, 1), "z");
  EXPECT_EQ(page->CurrentRow(), 2);
  EXPECT_EQ(page->CurrentColumn(), 1);
  EXPECT_EQ(page->GetDlgItemText(kValue), "b");  // the new row in the fields
  ui::PressKey(ui::VK_UP);
  EXPECT_EQ(page->CurrentRow(), 1);
  EXPECT_EQ(page->GetDlgItemText(kValue), "z");
  for (int row = 2; row <= kRows; ++row) {
    ui::PressKey(ui::VK_DOWN);
    EXPECT_EQ(page->CurrentRow(), row);
    EXPECT_TRUE(page->IsEditing());
  }
  ui::PressKey(ui::VK_DOWN);  // the last row: editing ends
  EXPECT_FALSE(page->IsEditing());
  EXPECT_EQ(page->GetKeyState(), KeyState::EnterMayClose);
  EXPECT_FALSE(page->IsEnded());
}

// The second key rule commits only from the editor and keeps the editing on
// at the first and last row; the standard one ends it there.
TEST_F(GridPageTest, TheKeyRuleDecidesWhetherTheEditingOutlivesTheEdges) {
  for (CellKeyRule rule : {CellKeyRule::Standard, CellKeyRule::EditorFocusOnly}) {
    const bool keeps = rule == CellKeyRule::EditorFocusOnly;
    GridPageConfig c = PairConfig();
    c.keyRule = rule;
    OpenForAdding(c);
    Add("1", "a");
    ui::DblClickItem(kGridId, 0, 1);
    ui::TypeChars("b");
    ui::PressKey(ui::VK_UP);  // the first row
    EXPECT_EQ(Cell(0, 1), "ab");
    EXPECT_EQ(page->IsEditing(), keeps);
    EXPECT_EQ(page->GetKeyState(), KeyState::EnterMayClose);
    EXPECT_FALSE(page->Edit(kCellEditorId)->IsVisible());
    if (keeps) {
      // The editor has not the focus: the key neither commits nor moves it.
      ui::PressKey(ui::VK_DOWN);
      EXPECT_EQ(page->CurrentRow(), 1);
      EXPECT_TRUE(page->IsEditing());
      EXPECT_EQ(page->GetKeyState(), KeyState::EnterMayClose);
      EXPECT_FALSE(page->Edit(kCellEditorId)->IsVisible());
    }
    ui::DblClickItem(kGridId, kRows - 1, 1);
    ui::TypeChars("z");
    ui::PressKey(ui::VK_DOWN);  // the last row
    EXPECT_EQ(Cell(kRows - 1, 1), "z");
    EXPECT_EQ(page->IsEditing(), keeps);
    ui::DblClickItem(kGridId, kRows - 1, 1);
    ui::PressKey(ui::VK_RETURN);  // past the last column of the last row
    EXPECT_EQ(page->IsEditing(), keeps);
    EXPECT_EQ(page->GetKeyState(), KeyState::EnterMovesEditor);
    EXPECT_FALSE(page->IsEnded());
    page->EndDialog(ui::IDCANCEL);
  }
}

TEST_F(GridPageTest, OkWhileEditingEndsTheEditingFirst) {
  OpenForAdding();
  Add("1", "a");
  ui::DblClickItem(kGridId, 0, 1);
  ASSERT_TRUE(page->IsEditing());
  ui::TypeChars("b");
  ui::ClickControl(ui::IDOK);  // the pointer leaves the editor: OK only ends editing
  EXPECT_FALSE(page->IsEnded());
  EXPECT_FALSE(page->IsEditing());
  EXPECT_EQ(Cell(0, 1), "ab");
  ui::PressKey(ui::VK_RETURN);
  EXPECT_TRUE(page->IsEnded());
  EXPECT_EQ(WorkFile(), Rec("1.00", "ab"));
}

TEST_F(GridPageTest, TheDefaultButtonReachedDuringEditingIsAbsorbedThenEndsEditing) {
  OpenForAdding();
  Add("1", "a");
  ui::DblClickItem(kGridId, 0, 1);
  ASSERT_TRUE(page->IsEditing());
  page->OnOK();  // right after the editor got the focus: absorbed
  EXPECT_TRUE(page->IsEditing());
  EXPECT_EQ(page->GetKeyState(), KeyState::EnterMovesEditor);
  page->OnOK();  // the next one ends editing
  EXPECT_FALSE(page->IsEditing());
  EXPECT_FALSE(page->IsEnded());
  page->OnOK();  // a later one saves and closes
  EXPECT_TRUE(page->IsEnded());
}

TEST_F(GridPageTest, EnterOutsideTheEditorFollowsTheEnterKeyMode) {
  struct Case {
    int mode;
    int focusAfter;
    bool closes;
  } cases[] = {{0, kKey, true}, {1, kValue, false}, {2, kKey, false}};
  for (const auto& c : cases) {
    TheOptions().ints[kEnterKeyModeLine] = c.mode;
    Open(PairConfig());
    ui::FocusControl(kKey);
    ui::PressKey(ui::VK_RETURN);
    EXPECT_EQ(page->IsEnded(), c.closes) << c.mode;
    if (!c.closes) {
      EXPECT_EQ(page->GetFocusId(), c.focusAfter) << c.mode;
    }
  }
}
