// The grid page's grid: selecting rows, the cell editor laid over a cell, the
// keys and the mouse pointer while it stands there, OK and Cancel.
#include <algorithm>

#include "common/cursor_helpers.h"
#include "common/list_helpers.h"
#include "common/message_ids.h"
#include "borlex/grid/form_enter.h"
#include "borlex/grid/grid_page.h"
#include "borlex/grid/grid_page_values.h"
#include "platform/ui/cursor.h"
#include "platform/ui/msgbox.h"

namespace borlex {

void GridPage::OnClickGrid() {
  int sel = GetSelectedListRow(*this, kGridId);
  if (editing_) editorOverCell_ = false;
  if (!AcceptGridClick(sel >= 0 ? sel + 1 : 0)) {
    EndEditing();
    return;
  }
  // Showing the row puts its values into the fields: an entry typed there
  // and not stored is asked about first, a cell being edited or not. Back
  // to it, the row that was current stays selected, so that 上書き goes
  // where it went before.
  if (sel >= 0 && !MayLeaveTypedEntry()) {
    BackToTypedEntry(sel);
    return;
  }
  if (sel >= 0) {
    currentRow_ = sel + 1;
    EnableItem(config_.addButton, false);
    ShowRowInFields(currentRow_, 0);
    OnRowClicked(currentRow_);
  } else if (editing_ && currentRow_ >= 1) {
    Grid()->SetItemState(currentRow_ - 1, ui::kLvisSelected | ui::kLvisFocused,
                         ui::kLvisSelected | ui::kLvisFocused);
  }
  EndEditing();
  OnGridClicked(sel >= 0 ? sel + 1 : 0);
}

void GridPage::ShowRowAsClicked(int row) {
  auto* grid = Grid();
  const int sel = GetSelectedListRow(*this, kGridId);
  if (sel >= 0) grid->SetItemState(sel, 0, ui::kLvisSelected | ui::kLvisFocused);
  grid->SetItemState(row - 1, ui::kLvisSelected | ui::kLvisFocused, ui::kLvisSelected | ui::kLvisFocused);
  OnClickGrid();
}

void GridPage::BackToTypedEntry(int clicked) {
  EndEditing();
  auto* grid = Grid();
  if (clicked >= 0) {
    grid->SetItemState(clicked, 0, ui::kLvisSelected | ui::kLvisFocused);
    if (currentRow_ >= 1 && currentRow_ <= grid->GetItemCount())
      grid->SetItemState(currentRow_ - 1, ui::kLvisSelected | ui::kLvisFocused, ui::kLvisSelected | ui::kLvisFocused);
  }
  for (const GridColumn& col : config_.columns)
    if (col.fieldId != 0 && typed_.IsTyped(*this, col.fieldId)) {
      GotoDlgCtrl(col.fieldId);
      return;
    }
}

void GridPage::DropTypedEntry() {
  for (const GridColumn& col : config_.columns)
    if (col.fieldId != 0 && typed_.IsTyped(*this, col.fieldId)) typed_.PutBack(*this, col.fieldId);
}

void GridPage::OnDblClkGrid(const ui::NotifyInfo& info) {
  // A double click empties the fields or makes another row the one edited:
  // an entry typed and not stored is asked about first, as a click asks.
  // Let go, the fields show again what they showed before it was typed.
  const int column = info.subItem + 1;
  const bool editable = column < 1 || column > ColumnCount() || config_.columns[column - 1].editInPlace;
  if ((info.item < 0 || editable) && TypedEntryPending()) {
    if (!MayLeaveTypedEntry()) {
      BackToTypedEntry(info.item);
      return;
    }
    DropTypedEntry();
  }
  if (info.item < 0) {
    ClearFields();
    OnFieldsCleared();
    MarkFieldsShown();
    return;
  }
  if (!editable) {
    OnCellNotEditable(column);
    return;
  }
  Grid()->SetItemState(info.item, 0, ui::kLvisSelected);
  currentRow_ = info.item + 1;
  currentColumn_ = info.subItem + 1;
  secondEditing_ = false;
  editing_ = true;
  editorOverCell_ = BeginCellEdit(currentRow_, currentColumn_) == CellEditResult::Placed;
}

// A key that moves the grid's selection, or any key after a Down (which
// empties the fields), leaves an entry typed and not stored: it is asked
// about before the row moves. Back to it, the focus goes to the entry and the
// key no further; let go, the fields show again what they showed before it
// was typed, and the key goes on.
void GridPage::OnKeyDownGrid(const ui::NotifyInfo& info) {
  const bool clears = downKeyPending_;
  downKeyPending_ = false;
  const bool moves = ui::ListViewCtl::IsRowKey(info.vk) &&
                     Grid()->RowAfterKey(info.vk) != GetSelectedListRow(*this, kGridId);
  if (!clears && !moves) return;
  if (TypedEntryPending()) {
    if (!MayLeaveTypedEntry()) {
      BackToTypedEntry(-1);
      return;
    }
    DropTypedEntry();
  }
  if (!clears) return;
  ClearFields();
  OnFieldsCleared();
  MarkFieldsShown();
  currentRow_ = 0;
}

void GridPage::OnCellNotEditable(int) { ui::MessageBoxId(kMsgEditInField); }

std::string GridPage::CellEditText(int row, int column) {
  std::string text = Grid()->GetItemText(row - 1, column - 1);
  return text.empty() ? DefaultCellText(row, column) : text;
}

CellEditResult GridPage::BeginCellEdit(int row, int column) {
  if (row < 1 || row > config_.rowLimit || column < 1 || column > ColumnCount()) return CellEditResult::OutOfRange;
  editorInSecond_ = false;
  return PlaceEditor(Grid(), gridRect_, gridWidth_, config_.rowLimit, ColumnCount(), row, column,
                     CellEditText(row, column));
}

CellEditResult GridPage::BeginSecondCellEdit(int row) {
  const SecondGrid& second = config_.second;
  if (!HasSecondGrid() || row < 1 || row > second.rowLimit) return CellEditResult::OutOfRange;
  auto* grid = SecondGridCtl();
  if (row > grid->GetItemCount()) return CellEditResult::OutOfRange;
  editorInSecond_ = true;
  return PlaceEditor(grid, secondRect_, secondWidth_, second.rowLimit, static_cast<int>(second.columns.size()), row,
                     second.editColumn, grid->GetItemText(row - 1, second.editColumn - 1));
}

CellEditResult GridPage::PlaceEditor(ui::ListViewCtl* grid, const ui::Rect& gridRect, int gridWidth, int rowLimit,
                                     int columns, int row, int column, const std::string& text) {
  if (row < 1 || row > rowLimit || column < 1 || column > columns) return CellEditResult::OutOfRange;
  int r = row - 1;
  int top = grid->GetTopIndex(), page = grid->GetCountPerPage();
  if (r > top + page || r < top - 1) return CellEditResult::RowOutOfView;
  int rowHeight = grid->GetItemRect(0).Height();
  if (r == top + page) grid->Scroll(rowHeight);
  if (r == top - 1) grid->Scroll(-rowHeight);
  ui::Rect cell = grid->GetSubItemRect(r, column - 1);
  int usable = gridWidth - 3 - (grid->GetItemCount() >= grid->GetCountPerPage() ? 20 : 0);
  int left = std::max(cell.left, 0);
  int width = std::min(cell.right, usable) - left;
  if (width < 5) return CellEditResult::CellTooNarrow;
  auto* editor = Edit(kCellEditorId);
  editorRect_ = ui::XYWH(gridRect.left + 3 + left, gridRect.top + cell.top, width, cell.Height());
  editor->Move(editorRect_);
  editor->SetText(text);
  editor->Show(true);
  SetFocus(editor);
  editor->SetMargins(3, 0);
  int end = static_cast<int>(editor->GetText().size());
  editor->SetSel(end, end);
  ui::Point corner = ClientToScreen({editorRect_.left + 1, editorRect_.top + 1});
  ui::SetCursorPos(corner.x, corner.y);
  keyState_ = KeyState::EditorFocused;
  changed_ = true;
  return CellEditResult::Placed;
}

void GridPage::CommitCellEdit() {
  // Hiding the editor takes its focus away, which commits again: once is enough.
  if (!(editorInSecond_ ? secondEditing_ : editing_) || committing_) return;
  auto* editor = Edit(kCellEditorId);
  // A hidden editor has been committed already; its empty text is no edit.
  if (!editor->IsVisible()) return;
  committing_ = true;
  // Ended by a click on another field, the edit leaves the focus there: what
  // is typed next belongs to that field. Ended with the focus still in the
  // editor (a key, a click beside the controls), the grid takes it.
  const int focus = GetFocusId();
  const bool focusElsewhere = focus != 0 && focus != kCellEditorId;
  ForceShowCursor(true);
  std::string text = editor->GetText();
  editor->SetText("");
  editor->Show(false);
  if (editorInSecond_) {
    const SecondGrid& second = config_.second;
    if (secondRow_ >= 1 && secondRow_ <= second.rowLimit) {
      SetListCellText(*this, secondRow_ - 1, second.editColumn - 1, text, second.gridId);
      ShowSecondRowInFields(secondRow_);
    }
    if (!focusElsewhere) SetFocus(second.gridId);
    committing_ = false;
    return;
  }
  if (HasCurrentCell()) {
    const GridColumn& col = config_.columns[currentColumn_ - 1];
    if (col.note && col.noteLimit > 0) text = CutNote(text, col.noteLimit);
    SetListCellText(*this, currentRow_ - 1, currentColumn_ - 1, text, kGridId);
    ShowRowInFields(currentRow_, currentColumn_);
  }
  if (!focusElsewhere) SetFocus(kGridId);
  committing_ = false;
}

// ---------------------------------------------------------------- keyboard

bool GridPage::PreTranslateMessage(ui::Msg& msg) {
  if (msg.message != ui::WM_KEYDOWN) return false;
  if (secondEditing_ && editorInSecond_) return KeyInSecondGrid(msg.wParam);
  if (editing_) return KeyInEditing(msg.wParam);
  if (msg.wParam == ui::VK_RETURN) {
    // A window without a control id, and a note, which takes Enter as a line break.
    if (GetFocusId() == 0 || IsNoteField(GetFocusId())) return false;
    return PreTranslateFormEnterKey(*this, msg);
  }
  if (msg.wParam == ui::VK_DOWN) downKeyPending_ = true;
  return false;
}

// Keys while a cell is edited. Returns true when the key is consumed.
bool GridPage::KeyInEditing(int vk) {
  if (vk != ui::VK_TAB && vk != ui::VK_RETURN && vk != ui::VK_ESCAPE && vk != ui::VK_UP && vk != ui::VK_DOWN)
    return false;
  if (config_.keyRule == CellKeyRule::Standard || GetFocusId() == kCellEditorId) {
    CommitCellEdit();
    editorOverCell_ = false;
    keyState_ = KeyState::EnterMovesEditor;
  }
  if (keyState_ != KeyState::EnterMovesEditor) return false;
  if (vk == ui::VK_RETURN) return EnterInEditing();
  if (vk == ui::VK_UP || vk == ui::VK_DOWN) {
    const bool up = vk == ui::VK_UP;
    const bool ends = up ? currentRow_ < 2 : currentRow_ >= config_.rowLimit;
    CellEditResult r = CellEditResult::OutOfRange;
    if (!ends) {
      int target = currentRow_ + (up ? -1 : 1);
      r = BeginCellEdit(target, currentColumn_);
      editorOverCell_ = r == CellEditResult::Placed;
      if (r == CellEditResult::Placed) currentRow_ = target;
    }
    if (r != CellEditResult::Placed && r != CellEditResult::RowOutOfView) {
      keyState_ = KeyState::EnterMayClose;
      if (!ends || !KeepsEditingAtEdges()) editing_ = false;
    }
    ClearFields();
    OnFieldsCleared();
    ShowRowInFields(currentRow_, 0);
    return up;
  }
  return false;  // Tab and Esc go their standard way after the commit
}

// Enter moves the editor to the next column that takes it, else to column 1
// of the next row.
bool GridPage::EnterInEditing() {
  for (int c = currentColumn_ + 1; c <= ColumnCount(); ++c) {
    if (!EnterVisits(c)) continue;
    CellEditResult r = BeginCellEdit(currentRow_, c);
    editorOverCell_ = r == CellEditResult::Placed;
    if (r == CellEditResult::Placed) currentColumn_ = c;
    else keyState_ = KeyState::EnterMayClose;
    return false;
  }
  if (currentRow_ >= config_.rowLimit) {
    if (!KeepsEditingAtEdges()) editing_ = false;
    keyState_ = KeyState::EnterMovesEditor;
    return true;
  }
  if (config_.updateRowAtEndOfRow && currentRow_ >= 1) UpdateRowFromFields();
  ClearFields();
  OnFieldsCleared();
  CellEditResult r = BeginCellEdit(currentRow_ + 1, 1);
  editorOverCell_ = r == CellEditResult::Placed;
  switch (r) {
    case CellEditResult::Placed:
      ++currentRow_;
      currentColumn_ = 1;
      ShowRowInFields(currentRow_, 0);
      return false;
    case CellEditResult::RowOutOfView:
      keyState_ = KeyState::EnterMovesEditor;
      return false;
    case CellEditResult::CellTooNarrow:
      Grid()->SetItemState(currentRow_, ui::kLvisSelected | ui::kLvisFocused, ui::kLvisSelected | ui::kLvisFocused);
      keyState_ = KeyState::EnterMovesEditor;
      return true;
    case CellEditResult::OutOfRange: break;
  }
  keyState_ = KeyState::EnterMayClose;
  editing_ = false;
  return false;
}

// Keys while a cell of the second grid is edited: each commits; Enter and
// Down go on to the next row, Up to the row above, in the one column it
// edits; past its rows the editing ends.
bool GridPage::KeyInSecondGrid(int vk) {
  if (vk != ui::VK_TAB && vk != ui::VK_RETURN && vk != ui::VK_ESCAPE && vk != ui::VK_UP && vk != ui::VK_DOWN)
    return false;
  CommitCellEdit();
  editorOverCell_ = false;
  keyState_ = KeyState::EnterMovesEditor;
  if (vk == ui::VK_TAB || vk == ui::VK_ESCAPE) return false;
  const int target = secondRow_ + (vk == ui::VK_UP ? -1 : 1);
  const CellEditResult r = BeginSecondCellEdit(target);
  editorOverCell_ = r == CellEditResult::Placed;
  if (r == CellEditResult::Placed) {
    secondRow_ = target;
  } else if (r != CellEditResult::RowOutOfView) {
    keyState_ = KeyState::EnterMayClose;
    secondEditing_ = false;
  }
  ClearSecondFields();
  ShowSecondRowInFields(secondRow_);
  // Enter reaches OK, which takes it as the editor's; at the end it stops here.
  return vk != ui::VK_RETURN || r != CellEditResult::Placed;
}

// ---------------------------------------------------------------- the second grid

void GridPage::ShowSecondRowInFields(int row) {
  if (!HasSecondGrid() || row < 1 || row > config_.second.rowLimit) return;
  auto* grid = SecondGridCtl();
  if (row > grid->GetItemCount()) return;
  for (int c = 1; c <= static_cast<int>(config_.second.columns.size()); ++c)
    SetDlgItemText(config_.second.columns[c - 1].fieldId, grid->GetItemText(row - 1, c - 1));
  grid->SetItemState(row - 1, ui::kLvisSelected | ui::kLvisFocused, ui::kLvisSelected | ui::kLvisFocused);
}

void GridPage::ClearSecondFields() {
  for (const GridColumn& col : config_.second.columns) SetDlgItemText(col.fieldId, "");
}

void GridPage::OnClickSecondGrid() {
  const int sel = GetSelectedListRow(*this, config_.second.gridId);
  if (secondEditing_) editorOverCell_ = false;
  if (sel >= 0) {
    secondRow_ = sel + 1;
    ShowSecondRowInFields(secondRow_);
  }
  EndEditing();
}

void GridPage::OnDblClkSecondGrid(const ui::NotifyInfo& info) {
  if (info.item < 0 || info.subItem + 1 != config_.second.editColumn) return;
  SecondGridCtl()->SetItemState(info.item, 0, ui::kLvisSelected);
  secondRow_ = info.item + 1;
  editing_ = false;
  secondEditing_ = true;
  ClearSecondFields();
  ShowSecondRowInFields(secondRow_);
  editorOverCell_ = BeginSecondCellEdit(secondRow_) == CellEditResult::Placed;
}

// The field of the edited column writes into the current row when left.
void GridPage::OnKillFocusSecondField(int column) {
  const SecondGrid& second = config_.second;
  if (column != second.editColumn || secondRow_ < 1 || secondRow_ > second.rowLimit ||
      secondRow_ > SecondGridCtl()->GetItemCount())
    return;
  SetListCellText(*this, secondRow_ - 1, column - 1, GetDlgItemText(second.columns[column - 1].fieldId),
                  second.gridId);
}

// ---------------------------------------------------------------- mouse

void GridPage::OnSetCursor() {
  ui::Point p = ScreenToClient(ui::GetCursorPos());
  // The grid whose cell the editor edits.
  const bool second = editorInSecond_ && HasSecondGrid();
  auto* grid = second ? SecondGridCtl() : Grid();
  const int gridId = second ? config_.second.gridId : kGridId;
  const ui::Rect& gridRect = second ? secondRect_ : gridRect_;
  if (editorOverCell_) {
    if (editorRect_.Contains(p)) {
      keyState_ = KeyState::EditorFocused;
      savedTop_ = grid->GetTopIndex();
    } else if (gridRect.Contains(p)) {
      ForceShowCursor(true);
      keyState_ = KeyState::EnterMovesEditor;
      if (grid->GetTopIndex() != savedTop_) {
        savedTop_ = grid->GetTopIndex();
        SetFocus(gridId);
        EndEditing();
      }
    } else if (frameRect_.Contains(p)) {
      ForceShowCursor(true);
      keyState_ = KeyState::EnterMayClose;
    } else {
      ForceShowCursor(true);
      keyState_ = KeyState::EnterMayClose;
      editorOverCell_ = false;
      SetFocus(gridId);
      EndEditing();
    }
  } else if (!gridRect.Contains(p)) {
    EndEditing();
    ForceShowCursor(true);
  }
}

void GridPage::OnLButtonDown() {
  if (!editing_ && !secondEditing_) return;
  CommitCellEdit();
  editorOverCell_ = false;
  EndEditing();
}

// ---------------------------------------------------------------- OK and Cancel

// While a cell is edited OK never closes the page: the Enter that reaches it
// right after the editor got the focus is absorbed, the next one ends the
// editing, and only a later one saves and closes.
void GridPage::OnOK() {
  // While a cell of the second grid is edited OK never closes the page: the
  // Enter that moved its editor is absorbed, any other ends the editing.
  if (secondEditing_) {
    if (keyState_ == KeyState::EditorFocused) {
      keyState_ = KeyState::SecondGridEditor;
    } else {
      keyState_ = KeyState::EnterMayClose;
      secondEditing_ = false;
    }
    return;
  }
  keyState_ = keyState_ == KeyState::EditorFocused ? KeyState::EnterMovesEditor : KeyState::EnterMayClose;
  if (editing_) {
    if (keyState_ == KeyState::EnterMayClose) editing_ = false;
    return;
  }
  // Enter reaching OK leaves the focused field as a click on OK would: what
  // was typed there reaches the current row before it is saved.
  for (int c = 1; c <= ColumnCount(); ++c)
    if (config_.columns[c - 1].fieldId == GetFocusId()) OnKillFocusField(c);
  // An entry typed that no row holds is asked about before anything is
  // written (5023), on every page and dialog of the family alike.
  if (!SettleTypedEntry()) return;
  if (!SaveRows()) return;  // 4005 shown; nothing typed is lost
  ui::Dialog::OnOK();
}

void GridPage::OnCancel() {
  if (HoldsUnsavedEdits() && !LetTypedEditsGo()) return;
  EndDialog(ui::IDCANCEL);
}

}  // namespace borlex
