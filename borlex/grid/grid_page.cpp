#include "borlex/grid/grid_page.h"

#include <algorithm>

#include "common/cursor_helpers.h"
#include "common/list_helpers.h"
#include "common/message_ids.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "borlex/grid/grid_page_values.h"
#include "borlex/settings/options.h"
#include "borlex/grid/page_handlers.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace borlex {

namespace {

// The fields a page's account of what is typed keeps: its column fields, then
// its file fields.
std::vector<int> AccountedFields(const GridPageConfig& config) {
  std::vector<int> ids;
  for (const GridColumn& col : config.columns)
    if (col.fieldId != 0) ids.push_back(col.fieldId);
  ids.insert(ids.end(), config.fileFields.begin(), config.fileFields.end());
  return ids;
}

}  // namespace

GridPage::GridPage(const ui::DialogTemplate& tmpl, const GridPageConfig& config, int sectionCode)
    : ui::Dialog(tmpl),
      config_(config),
      sectionCode_(sectionCode),
      rowBuffer_(config.columns.size() + 1),
      typed_(AccountedFields(config)) {
  Bind(config_.addButton, ui::Notify::Clicked, [this] { OnAdd(); });
  Bind(config_.deleteButton, ui::Notify::Clicked, [this] { OnDelete(); });
  Bind(config_.overwriteButton, ui::Notify::Clicked, [this] { OnOverwrite(); });
  Bind(kGridId, ui::Notify::Clicked, [this] { OnClickGrid(); });
  Bind(kGridId, ui::Notify::DblClk, [this](const ui::NotifyInfo& n) { OnDblClkGrid(n); });
  Bind(kGridId, ui::Notify::KeyDown, [this](const ui::NotifyInfo& n) { OnKeyDownGrid(n); });
  Bind(kCellEditorId, ui::Notify::SetFocus, [this] {
    keyState_ = KeyState::EditorFocused;
    ForceShowCursor(false);
  });
  Bind(kCellEditorId, ui::Notify::KillFocus, [this] {
    CommitCellEdit();
    editorOverCell_ = false;
  });
  Bind(0, ui::Notify::SetCursor, [this] { OnSetCursor(); });
  Bind(0, ui::Notify::LButtonDown, [this] { OnLButtonDown(); });
  for (int c = 1; c <= ColumnCount(); ++c) {
    Bind(config_.columns[c - 1].fieldId, ui::Notify::KillFocus, [this, c] { OnKillFocusField(c); });
    Bind(config_.columns[c - 1].fieldId, ui::Notify::Change, [this, c] { OnFieldTyped(c); });
  }
  for (const auto& list : config_.codeLists)
    Bind(list.listId, ui::Notify::Clicked, [this, id = list.listId] { OnClickCodeList(id); });
  if (HasSecondGrid()) {
    const int id = config_.second.gridId;
    Bind(id, ui::Notify::Clicked, [this] { OnClickSecondGrid(); });
    Bind(id, ui::Notify::DblClk, [this](const ui::NotifyInfo& n) { OnDblClkSecondGrid(n); });
    for (int c = 1; c <= static_cast<int>(config_.second.columns.size()); ++c) {
      const int field = config_.second.columns[c - 1].fieldId;
      Bind(field, ui::Notify::KillFocus, [this, c] { OnKillFocusSecondField(c); });
      // Typed there, the second grid's row shows it at once too.
      Bind(field, ui::Notify::Change, [this, c, field] {
        if (handlerDepth_ == 1 && GetFocusId() == field) OnKillFocusSecondField(c);
      });
    }
  }
}

void GridPage::DoDataExchange(ui::DataExchange& dx) {
  ExchangeGridPageData(dx, sectionCode_);
  if (config_.detailFlag && GetDlgItem(kDetailFlagEditId)) dx.Text(kDetailFlagEditId, detailRequested_);
}

bool GridPage::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  auto* grid = Grid();
  grid->SetExtendedStyle(ui::kLvsExGridLines | ui::kLvsExFullRowSelect);
  changed_ = false;
  downKeyPending_ = false;
  for (int c = 0; c < ColumnCount(); ++c)
    InsertListColumn(*this, c, config_.columns[c].width, config_.columns[c].heading, kGridId);
  int rows = LoadRows();
  for (int r = rows; r < config_.rowLimit; ++r)
    for (int c = 0; c < ColumnCount(); ++c)
      if (!AddListCellText(*this, r, c, "", kGridId)) break;
  for (const auto& list : config_.codeLists) {
    ListView(list.listId)->SetExtendedStyle(ui::kLvsExFullRowSelect);
    InsertListColumn(*this, 0, list.nameWidth, list.nameHeading, list.listId);
    InsertListColumn(*this, 1, list.codeWidth, list.codeHeading, list.listId);
    LoadCodeList(DataFolder() + list.file, list.listId);
  }
  if (HasSecondGrid()) {
    auto* second = SecondGridCtl();
    second->SetExtendedStyle(ui::kLvsExGridLines | ui::kLvsExFullRowSelect);
    for (int c = 0; c < static_cast<int>(config_.second.columns.size()); ++c)
      InsertListColumn(*this, c, config_.second.columns[c].width, config_.second.columns[c].heading,
                       config_.second.gridId);
    secondRect_ = second->GetRect();
    secondWidth_ = secondRect_.Width();
  }
  secondEditing_ = false;
  editorInSecond_ = false;
  secondRow_ = 0;
  OnInitPage();
  gridRect_ = grid->GetRect();
  gridWidth_ = gridRect_.Width();
  frameRect_ = GetDlgItem(kPageFrameId) ? GetDlgItem(kPageFrameId)->GetRect() : ClientRect();
  editorRect_ = GetDlgItem(kCellEditorId)->GetRect();
  keyState_ = KeyState::Initial;
  editorOverCell_ = false;
  editing_ = false;
  currentColumn_ = 1;
  if (rows < config_.rowLimit) {
    currentRow_ = rows + 1;
    grid->SetItemState(rows, ui::kLvisSelected | ui::kLvisFocused, ui::kLvisSelected | ui::kLvisFocused);
  } else {
    currentRow_ = 0;
  }
  MarkFieldsShown();
  MarkFileFieldsShown();
  return true;
}

void GridPage::MarkFieldsShown(int column) {
  for (int c = 1; c <= ColumnCount(); ++c)
    if (column < 1 || column > ColumnCount() || c == column) typed_.MarkShown(*this, config_.columns[c - 1].fieldId);
}

void GridPage::MarkFileFieldsShown() {
  for (int id : config_.fileFields) typed_.MarkShown(*this, id);
}

bool GridPage::FileFieldsEdited() const {
  for (int id : config_.fileFields)
    if (typed_.IsTyped(*this, id)) return true;
  return false;
}

void GridPage::MakeRowAfterEntriesCurrent() {
  auto* grid = Grid();
  const int sel = GetSelectedListRow(*this, kGridId);
  if (sel >= 0) grid->SetItemState(sel, 0, ui::kLvisSelected | ui::kLvisFocused);
  const int last = GetLastFilledRow();
  currentRow_ = 0;
  if (last < config_.rowLimit && last < grid->GetItemCount()) {
    currentRow_ = last + 1;
    grid->SetItemState(last, ui::kLvisSelected | ui::kLvisFocused, ui::kLvisSelected | ui::kLvisFocused);
  }
  EnableItem(config_.addButton, true);
}

bool GridPage::TypedEntryPending() {
  const bool current = HasCurrentCell() && currentRow_ <= Grid()->GetItemCount();
  bool typed = false;
  for (int c = 1; c <= ColumnCount() && !typed; ++c) {
    const int id = config_.columns[c - 1].fieldId;
    // Without a row being edited, a field emptied leaves nothing to store.
    typed = id != 0 && typed_.IsTyped(*this, id) && (current || !GetDlgItemText(id).empty());
  }
  if (!typed) return false;
  // The row being edited took what was typed, or without one a row holds
  // it as it stands (taken in while a row was edited, before 上書き let go
  // of that row): nothing is waiting. The fields are only looked at, not
  // changed.
  const std::vector<std::string> before = rowBuffer_;
  ReadFieldsIntoBuffer();
  const std::string key = NormalizeKey(config_.key, rowBuffer_[1]);
  const auto holds = [&](int row) {
    for (int c = 1; c <= ColumnCount(); ++c) {
      const std::string cell = CellValue(row, c);
      if (cell != rowBuffer_[static_cast<std::size_t>(c)] && (c != 1 || cell != key)) return false;
    }
    return true;
  };
  bool held = current && holds(currentRow_);
  for (int r = 1, last = GetLastFilledRow(); !current && !held && r <= last; ++r) held = holds(r);
  rowBuffer_ = before;
  return !held;
}

std::string GridPage::TypedEntryText(const std::string& separator) {
  // Every field is named: a value the answer drops is never left unsaid.
  std::string text;
  for (int c = 1; c <= ColumnCount(); ++c) {
    const GridColumn& col = config_.columns[c - 1];
    const std::string value = col.fieldId == 0 ? std::string() : GetDlgItemText(col.fieldId);
    if (value.empty()) continue;
    if (!text.empty()) text += separator;
    text += TypedFieldText(col.heading, value);
  }
  return text;
}

bool GridPage::HoldsUnsavedEdits() {
  // The rows by the page's rule; what is typed and not stored, always.
  const bool rows = config_.cancelAsksEveryEdit ? changed_ : changed_ && GetLastFilledRow() > 0;
  return rows || TypedEntryPending() || FileFieldsEdited();
}

bool GridPage::MayDropEdits(bool rows, bool entry) {
  const bool pending = (rows && changed_) || (entry && TypedEntryPending()) || FileFieldsEdited();
  return !pending || LetTypedEditsGoForAnotherFile();
}

bool GridPage::MayLeaveTypedEntry() { return !TypedEntryPending() || LetTypedEntryGo(TypedEntryText("　")); }

bool GridPage::SettleTypedEntry() {
  if (!TypedEntryPending()) return true;
  // The entry as 追加 would take it, a line a field holding a value.
  const std::string lines = "　" + TypedEntryText("\n　");
  if (ui::MessageBoxId(kMsgEntryNotAdded, ui::MbButtons::YesNo, lines) != ui::IDNO) return false;
  // Let go by the answer: the fields keep the text, and what the save shows
  // in them next (a row to shorten) asks about it no more.
  MarkFieldsShown();
  return true;
}

bool GridPage::HasCurrentCell() const {
  return currentRow_ >= 1 && currentRow_ <= config_.rowLimit && currentColumn_ >= 1 && currentColumn_ <= ColumnCount();
}

// ---------------------------------------------------------------- fields and rows

bool GridPage::IsNoteField(int id) const {
  for (const auto& col : config_.columns)
    if ((col.note || (col.IsList() && !col.listKeepsPlaces)) && col.fieldId == id) return true;
  return false;
}

int GridPage::TrimComboToCode(int id) {
  std::string text = GetDlgItemText(id), code;
  if (StrBefore(code, text, " ") > 0) {
    SetDlgItemText(id, code);
    text = code;
  }
  return ReadCellInteger(text);
}

void GridPage::ReadFields() {
  for (const GridColumn& col : config_.columns)
    if (col.codeCombo) TrimComboToCode(col.fieldId);
  ReadFieldsIntoBuffer();
  ShowFieldsRead();
}

void GridPage::ReadFieldsIntoBuffer() {
  for (int c = 1; c <= ColumnCount(); ++c) {
    const GridColumn& col = config_.columns[c - 1];
    std::string text = GetDlgItemText(col.fieldId), code;
    if (col.codeCombo && StrBefore(code, text, " ") > 0) text = code;
    if (col.note) text = NoteFromEdit(text, col.noteLimit);
    else if (col.IsList() && !col.listKeepsPlaces) text = StrReplaceAll(text, "\r\n", col.listSeparator);
    rowBuffer_[c] = std::move(text);
  }
  OnFieldsRead();
}

void GridPage::ClearFields() { ClearFieldsFrom(config_.clearKeepsKey ? 2 : 1); }

void GridPage::ClearFieldsFrom(int column) {
  for (int c = std::max(column, 1); c <= ColumnCount(); ++c)
    if (!config_.columns[c - 1].keptByClear) SetDlgItemText(config_.columns[c - 1].fieldId, "");
}

bool GridPage::ValidateFields(int count, MessageMode mode) {
  const bool show = mode != MessageMode::Silent;
  bool any = false;
  for (int c = 1; c <= count && c < static_cast<int>(rowBuffer_.size()); ++c) any |= !rowBuffer_[c].empty();
  const int second = config_.key.secondColumn;
  // A key typed is read by the number rule: "12x" is no depth to add.
  if (!any || !KeyIsValid(config_.key, rowBuffer_[1]) || !KeyIsNumber(config_.key, rowBuffer_[1]) ||
      (second > 0 && !HasNumber(ReadNumberText(rowBuffer_[static_cast<std::size_t>(second)])))) {
    if (show) ui::MessageBoxId(kMsgNoOrBadData);
    return false;
  }
  if (KeyOutOfRange(config_.key, rowBuffer_[1]) ||
      (second > 0 && SecondKeyOutOfRange(config_.key, rowBuffer_[static_cast<std::size_t>(second)]))) {
    if (show) ui::MessageBoxId(kMsgBadNumber);
    return false;
  }
  return true;
}

bool GridPage::MoveSelectedRow(int step) {
  const int sel = GetSelectedListRow(*this, kGridId);
  const int to = sel + step;
  if (sel < 0 || to < 0 || to >= config_.rowLimit || to >= Grid()->GetItemCount()) return false;
  if (config_.movesStayAmongFilledRows && step > 0 && to >= GetLastFilledRow()) return false;
  MoveRow(sel, to);
  SetCurrentRow(to + 1);
  changed_ = true;
  return true;
}

int GridPage::SelectedInsertionRow(int tailRows) {
  const int last = GetLastFilledRow();
  const int sel = GetSelectedListRow(*this, kGridId);
  if (last >= config_.rowLimit) {
    ui::MessageBoxId(kMsgTooMuchData);
  } else if (sel < 0) {
    ui::MessageBoxId(kMsgSpecifyPosition);
  } else if (sel >= last - tailRows) {
    ui::MessageBoxId(kMsgCannotSpecify);
  } else {
    return sel;
  }
  return -1;
}

void GridPage::ResetNumberedRows() {
  Grid()->DeleteAllItems();
  for (int r = 0; r < config_.rowLimit; ++r) {
    if (!AddListCellText(*this, r, 0, std::to_string(r + 1), kGridId)) break;
    for (int c = 1; c < ColumnCount(); ++c) AddListCellText(*this, r, c, "", kGridId);
  }
}

int GridPage::LastRowWithTextBesideKey() const {
  auto* grid = Grid();
  for (int r = grid->GetItemCount() - 1; r >= 0; --r)
    for (int c = 1; c < ColumnCount(); ++c)
      if (!grid->GetItemText(r, c).empty()) return r + 1;
  return 0;
}

bool GridPage::RowHoldsValues(int row) const {
  for (int c = 2; c <= ColumnCount(); ++c)
    if (!CellValue(row, c).empty()) return true;
  return false;
}

bool GridPage::ClearNumberedRowOnceConfirmed(int row, const std::string& question, bool& confirmed) {
  // The fields are emptied: an entry typed for another row is asked about.
  if ((row + 1 != currentRow_ || !RowHoldsValues(row + 1)) && !MayLeaveTypedEntry()) return false;
  if (!question.empty() && !confirmed) {
    if (ui::MessageBoxText(question, ui::MbButtons::YesNo) != ui::IDYES) return false;
    confirmed = true;
  }
  for (int c = 2; c <= ColumnCount(); ++c) PutCell(row + 1, c, "");
  ClearFields();
  MarkFieldsShown();
  SetChanged(true);
  return true;
}

int GridPage::RowNumberedAsKeyField() const {
  const std::string& no = rowBuffer_[1];
  if (!HasNumber(ReadNumberText(no))) return 0;
  auto* grid = Grid();
  for (int r = 0; r < grid->GetItemCount() && r < config_.rowLimit; ++r)
    if (SameWholeNumberCell(grid->GetItemText(r, 0), no)) return r + 1;
  return 0;
}

bool GridPage::AddRowCells(int row, const std::string* cells, std::size_t count) {
  const std::size_t columns = std::min(count, static_cast<std::size_t>(ColumnCount()));
  if (columns == 0 || !AddListCellText(*this, row, 0, cells[0], kGridId)) return false;
  for (std::size_t c = 1; c < columns; ++c) AddListCellText(*this, row, static_cast<int>(c), cells[c], kGridId);
  return true;
}

// The rows are a file's as read: no edit yet; what is typed next is a new
// entry, as when the page opens.
void GridPage::FinishReplacedRows(int taken) {
  for (int r = taken; r < config_.rowLimit; ++r)
    for (int c = 0; c < ColumnCount(); ++c)
      if (!AddListCellText(*this, r, c, "", kGridId)) break;
  changed_ = false;
  MakeRowAfterEntriesCurrent();
}

int GridPage::GetLastFilledRow() const {
  auto* grid = Grid();
  for (int r = grid->GetItemCount() - 1; r >= 0; --r)
    for (int c = 0; c < ColumnCount(); ++c)
      if (!grid->GetItemText(r, c).empty()) return r + 1;
  return 0;
}

void GridPage::ShowRowInFields(int row, int column) {
  if (row < 1 || row > config_.rowLimit) return;
  auto* grid = Grid();
  for (int c = 1; c <= ColumnCount(); ++c) {
    if (column >= 1 && column <= ColumnCount() && c != column) continue;
    const GridColumn& col = config_.columns[c - 1];
    std::string cell = CellValue(row, c);
    if (col.note) cell = NoteToEdit(cell);
    else if (col.IsList() && !col.listKeepsPlaces) cell = StrReplaceAll(cell, col.listSeparator, "\r\n");
    SetDlgItemText(col.fieldId, cell);
  }
  grid->SetItemState(row - 1, ui::kLvisSelected | ui::kLvisFocused, ui::kLvisSelected | ui::kLvisFocused);
  OnRowShown(row, column);
  MarkFieldsShown(column);
}

// Whether row holds the key of the fields: column 1 and, with a second key
// column, the integer value of that column.
bool GridPage::RowHasFieldKey(int row) const {
  auto* grid = Grid();
  if (!SameKey(config_.key, grid->GetItemText(row - 1, 0), rowBuffer_[1])) return false;
  const int second = config_.key.secondColumn;
  return second == 0 ||
         SameWholeNumberCell(grid->GetItemText(row - 1, second - 1), rowBuffer_[static_cast<std::size_t>(second)]);
}

// The order of two rows (counted from 0) by their keys.
bool GridPage::RowKeyLess(int a, int b) const {
  auto* grid = Grid();
  const std::string ka = grid->GetItemText(a, 0), kb = grid->GetItemText(b, 0);
  const int second = config_.key.secondColumn;
  if (second == 0 || !SameKey(config_.key, ka, kb)) return KeyLess(config_.key, ka, kb);
  return WholeNumberCellLess(grid->GetItemText(a, second - 1), grid->GetItemText(b, second - 1));
}

// The scan stops at the first row without a valid key.
int GridPage::FindKeyRow(int lastRow) const {
  if (config_.key.kind == KeyKind::None) return 0;
  auto* grid = Grid();
  for (int r = 0; r < lastRow; ++r) {
    if (!KeyIsValid(config_.key, grid->GetItemText(r, 0))) break;
    if (RowHasFieldKey(r + 1)) return r + 1;
  }
  return 0;
}

int GridPage::FindSameRecord(int lastRow) const { return FindKeyRow(lastRow); }

int GridPage::FocusAfterEntry(bool) const { return config_.columns[0].fieldId; }

void GridPage::SetRowCells(int row, const std::vector<std::string>& cells) {
  for (int c = 1; c <= ColumnCount(); ++c) PutCell(row, c, cells[c]);
}

std::string GridPage::CellTextOf(int column, const std::string& value) const {
  const std::size_t limit = config_.columns[column - 1].itemDataPreview;
  if (limit == 0 || value.size() <= limit) return value;
  return plat::CutAtCharBoundary(value, limit) + " …";
}

bool GridPage::PutCell(int row, int column, const std::string& value) {
  if (config_.columns[column - 1].HeldAsItemData() && row >= 1 && row <= Grid()->GetItemCount())
    Grid()->SetItemData(row - 1, value);
  return SetListCellText(*this, row - 1, column - 1, CellTextOf(column, value), kGridId) != 0;
}

std::string GridPage::CellValue(int row, int column) const {
  if (config_.columns[column - 1].HeldAsItemData()) return Grid()->GetItemData(row - 1);
  return Grid()->GetItemText(row - 1, column - 1);
}

bool GridPage::InsertRowFromFields(MessageMode mode) {
  const bool show = mode != MessageMode::Silent;
  ReadFields();
  changed_ = true;
  if (!ValidateFields(ColumnCount(), mode)) return false;
  int n = GetLastFilledRow();
  if (n >= config_.rowLimit) {
    if (show) ui::MessageBoxId(kMsgRowLimit);
    return false;
  }
  if (FindSameRecord(n) > 0) {
    if (show) ui::MessageBoxId(kMsgSameKey, ui::MbButtons::Ok, config_.key.name);
    return false;
  }
  OnRowStoring();
  rowBuffer_[1] = NormalizeKey(config_.key, rowBuffer_[1]);
  // A grid short of rows cannot take it: said so, and the fields keep the record.
  if (!SetListCellText(*this, n, 0, rowBuffer_[1], kGridId)) {
    if (show) ui::MessageBoxId(kMsgCannotAdd);
    return false;
  }
  for (int c = 2; c <= ColumnCount(); ++c) PutCell(n + 1, c, rowBuffer_[c]);
  auto* grid = Grid();
  if (n + 1 >= grid->GetCountPerPage()) grid->EnsureVisible(n);
  currentRow_ = n + 1;
  return true;
}

bool GridPage::OverwriteRowFromFields(int row, int column, MessageMode mode) {
  const bool button = mode == MessageMode::Button;
  EndEditing();
  ReadFields();
  if (!ValidateFields(ColumnCount(), mode)) return false;
  if ((row == 0 && !button) || row > config_.rowLimit || row < 0) {
    if (mode != MessageMode::Silent) ui::MessageBoxId(kMsgOverwriteOutOfRange);
    return false;
  }
  int n = GetLastFilledRow();
  if (n == 0) {
    if (button) ui::MessageBoxId(kMsgCannotOverwrite);
    return false;
  }
  // A keyed row is found by its key, whichever row is current; without a key
  // the current row is the one; on a page that says so, the selected row.
  const bool keyed = config_.key.kind != KeyKind::None && !config_.overwriteSelectedRow;
  int target = keyed ? FindOverwriteRow(n) : row;
  if (config_.overwriteSelectedRow) {
    target = GetSelectedListRow(*this, kGridId) + 1;
    if (target == 0) {
      if (mode != MessageMode::Silent) ui::MessageBoxId(kMsgOverwriteRowUnknown);
      return false;
    }
    if (target <= config_.rowLimit) currentRow_ = target;
  }
  if (keyed && target == 0) {
    if (mode != MessageMode::Silent)
      ui::MessageBoxId(kMsgNoSameKey, ui::MbButtons::Ok,
                       config_.key.missingName ? config_.key.missingName : config_.key.name);
    return false;
  }
  if (target < 1 || target > config_.rowLimit) {
    if (mode != MessageMode::Silent) ui::MessageBoxId(kMsgOverwriteOutOfRange);
    return false;
  }
  OnRowStoring();
  rowBuffer_[1] = NormalizeKey(config_.key, rowBuffer_[1]);
  SetRowCells(target, rowBuffer_);
  Grid()->EnsureVisible(target - 1);
  changed_ = true;
  return true;
}

bool GridPage::DeleteSelectedRow() {
  currentRow_ = 0;
  int sel = GetSelectedListRow(*this, kGridId);
  if (sel < 0) return false;
  auto* grid = Grid();
  grid->DeleteItem(sel);
  grid->SetItemState(sel, 0, ui::kLvisSelected);
  // The grid keeps its number of rows. The empty row goes last: a grid
  // loaded with more rows than the limit keeps its filled rows together.
  const int last = std::max(config_.rowLimit - 1, grid->GetItemCount());
  for (int c = 0; c < ColumnCount(); ++c)
    if (!AddListCellText(*this, last, c, "", kGridId)) break;
  return true;
}

void GridPage::MoveRow(int from, int to) {
  auto* grid = Grid();
  std::vector<std::string> cells(static_cast<std::size_t>(ColumnCount()));
  for (int c = 0; c < ColumnCount(); ++c) cells[c] = grid->GetItemText(from, c);
  const std::string data = grid->GetItemData(from);
  grid->DeleteItem(from);
  grid->InsertItem(to, cells[0]);
  for (int c = 1; c < ColumnCount(); ++c) grid->SetItemText(to, c, cells[c]);
  grid->SetItemData(to, data);
  grid->EnsureVisible(to);
  grid->SetItemState(to, ui::kLvisSelected | ui::kLvisFocused, ui::kLvisSelected | ui::kLvisFocused);
}

bool GridPage::InsertEmptyRow(int at, const std::string& firstCell) {
  auto* grid = Grid();
  if (grid->InsertItem(at, firstCell) != at) return false;
  for (int c = 1; c < ColumnCount(); ++c) grid->SetItemText(at, c, "");
  const int count = grid->GetItemCount();
  if (count > config_.rowLimit && GetLastFilledRow() < count) grid->DeleteItem(count - 1);
  grid->SetItemState(at + 1, 0, ui::kLvisSelected);
  grid->SetItemState(at, ui::kLvisSelected | ui::kLvisFocused, ui::kLvisSelected | ui::kLvisFocused);
  return true;
}

// The fields go into the current row as typed, unless that row holds another key.
void GridPage::UpdateRowFromFields() {
  ReadFields();
  if (!ValidateFields(ColumnCount(), MessageMode::Silent) || GetLastFilledRow() > config_.rowLimit) return;
  if (currentRow_ < 1 || currentRow_ > config_.rowLimit) return;
  if (config_.key.kind != KeyKind::None) {
    const int second = config_.key.secondColumn;
    const bool keyed = KeyIsValid(config_.key, Grid()->GetItemText(currentRow_ - 1, 0)) ||
                       (second > 0 && KeyIsValid(IntegerKey("", ""), Grid()->GetItemText(currentRow_ - 1, second - 1)));
    if (keyed && !RowHasFieldKey(currentRow_)) return;
  }
  // A row that takes other values is an edit: Cancel asks before it is lost.
  for (int c = 1; c <= ColumnCount() && !changed_; ++c)
    if (CellValue(currentRow_, c) != rowBuffer_[static_cast<std::size_t>(c)]) changed_ = true;
  SetRowCells(currentRow_, rowBuffer_);
}

// ---------------------------------------------------------------- buttons

void GridPage::OnAdd() { AddFromFields(); }

bool GridPage::AddFromFields() {
  EndEditing();
  const bool added = InsertRowFromFields(MessageMode::Show);
  if (added) {
    ClearFieldsFrom(std::max(config_.fieldsKeptAfterAdd + 1, config_.clearKeepsKey ? 2 : 1));
    OnFieldsCleared();
    OnRowAdded();
  }
  if (currentRow_ > 0) Grid()->SetItemState(currentRow_ - 1, 0, ui::kLvisSelected);
  currentRow_ = 0;
  LetGoOfSecondRow();
  OnEntryFinished();
  if (added) MarkFieldsShown();
  GotoDlgCtrl(FocusAfterAdd(added));
  return added;
}

void GridPage::OnOverwrite() { OverwriteFromFields(); }

bool GridPage::OverwriteFromFields() {
  const bool done = OverwriteRowFromFields(currentRow_, currentColumn_, MessageMode::Button);
  if (done) {
    ClearFieldsFrom(std::max(config_.fieldsKeptAfterOverwrite + 1, config_.clearKeepsKey ? 2 : 1));
    OnFieldsCleared();
  }
  SetFocus(kGridId);
  if (currentRow_ > 0) Grid()->SetItemState(currentRow_ - 1, 0, ui::kLvisSelected);
  currentRow_ = 0;
  EnableItem(config_.addButton, true);
  LetGoOfSecondRow();
  OnEntryFinished();
  if (done) MarkFieldsShown();
  GotoDlgCtrl(FocusAfterOverwrite(done));
  return done;
}

void GridPage::OnDelete() {
  // 削除 empties the fields: an entry typed for another row than the one
  // deleted is asked about first.
  const int sel = GetSelectedListRow(*this, kGridId);
  if (sel >= 0 && (sel + 1 != currentRow_ || !RowHoldsValues(sel + 1)) && !MayLeaveTypedEntry()) return;
  // With two grids, 削除 ends the editing of both, as 追加 and 上書き do.
  if (HasSecondGrid()) EndEditing();
  if (DeleteSelectedRow()) {
    ClearFields();
    OnFieldsCleared();
    MarkFieldsShown();
    changed_ = true;
  }
  EnableItem(config_.addButton, true);
  GotoDlgCtrl(FocusAfterEntry(false));
}

void GridPage::OnKillFocusField(int column) {
  typingBase_ = {};
  if (!OnLeaveField(column)) return;
  const bool current = HasCurrentCell();
  if (column == 1) {
    // Leaving the key field of a row taken from the grid: that row is edited,
    // not a new one added.
    EnableItem(config_.addButton, !current);
    if (current) UpdateRowFromFields();
  } else if (current && config_.columns[column - 1].leaveUpdatesRow) {
    UpdateRowFromFields();
  }
}

void GridPage::OnFieldTyped(int column) {
  // Only typing: the field has the focus and no other handler is filling
  // the fields (showing a row, clearing after 追加).
  if (handlerDepth_ != 1 || GetFocusId() != config_.columns[column - 1].fieldId || editing_ ||
      !RowTakesTyping(column))
    return;
  const bool current = HasCurrentCell();
  if (column == 1) EnableItem(config_.addButton, !current);
  if (!current || (column != 1 && !config_.columns[column - 1].leaveUpdatesRow)) return;
  // Each change goes into the row as it stood before the typing began, so
  // that the row shows what leaving the field now would leave there: a key
  // typed digit by digit is never refused as another row's key by its own
  // first digit.
  if (typingBase_.row != currentRow_ || typingBase_.column != column) {
    typingBase_ = {currentRow_, column, std::vector<std::string>(1), changed_};
    for (int c = 1; c <= ColumnCount(); ++c) typingBase_.cells.push_back(CellValue(currentRow_, c));
  } else {
    SetRowCells(currentRow_, typingBase_.cells);
    changed_ = typingBase_.changed;
  }
  UpdateRowFromFields();
}

// A pick is an edit: a list, a picker button or a copy button that fills a
// field of the row being edited (追加 greyed because a row is current) puts
// the fields into that row at once, as leaving a typed field does. Without
// it a word picked after the depth never reached the row OK saves.
bool GridPage::IsPickSource(const ui::NotifyInfo& info) const {
  if (info.code != ui::Notify::Clicked && info.code != ui::Notify::SelChange && info.code != ui::Notify::DblClk)
    return false;
  const int id = info.id;
  if (id == 0 || id == kGridId || id == kCellEditorId || id == ui::IDOK || id == ui::IDCANCEL ||
      id == config_.addButton || id == config_.deleteButton || id == config_.overwriteButton ||
      (HasSecondGrid() && id == config_.second.gridId))
    return false;
  for (const auto& col : config_.columns)
    if (col.fieldId == id) return false;  // a combo's own list: its leaving updates the row
  return true;
}

std::vector<std::string> GridPage::FieldTexts() const {
  std::vector<std::string> texts;
  for (const auto& col : config_.columns) texts.push_back(GetDlgItemText(col.fieldId));
  return texts;
}

void GridPage::BeforeHandler(const ui::NotifyInfo& info) {
  if (handlerDepth_++ == 0 && IsPickSource(info)) {
    watchingPick_ = true;
    fieldsBeforePick_ = FieldTexts();
  }
}

void GridPage::AfterHandler(const ui::NotifyInfo&) {
  if (--handlerDepth_ > 0 || !watchingPick_) return;
  watchingPick_ = false;
  if (editing_ || !HasCurrentCell() || !IsOpen()) return;
  const auto* add = GetDlgItem(config_.addButton);
  if (add && add->IsEnabled()) return;  // a new record, taken by 追加
  const std::vector<std::string> now = FieldTexts();
  for (int c = 1; c <= ColumnCount(); ++c) {
    const std::size_t i = static_cast<std::size_t>(c - 1);
    if (now[i] != fieldsBeforePick_[i] && !now[i].empty() && (c == 1 || config_.columns[i].leaveUpdatesRow)) {
      UpdateRowFromFields();
      return;
    }
  }
}

// After 追加 and 上書き no row of the second grid is current either.
void GridPage::LetGoOfSecondRow() {
  if (!HasSecondGrid()) return;
  if (secondRow_ > 0) SecondGridCtl()->SetItemState(secondRow_ - 1, 0, ui::kLvisSelected);
  secondRow_ = 0;
}

// ---------------------------------------------------------------- code lists and the detail page

void GridPage::LoadCodeList(const std::string& path, int listId) {
  plat::fs::LineReader in;
  if (!in.Open(path, plat::fs::LineReader::kText)) {
    ui::MessageBoxId(kMsgFileNotFoundPath, ui::MbButtons::Ok, path);
    return;
  }
  std::string line;
  int row = ListView(listId)->GetItemCount();
  // Whole lines: a long master line stays one entry.
  while (in.ReadLine(line)) {
    if (line.empty() || line.compare(0, 2, "//") == 0) continue;
    std::string name, code;
    GetCsvField(name, line, 1);
    GetCsvField(code, line, 2);
    if (!AddListCellText(*this, row, 0, name, listId)) continue;
    AddListCellText(*this, row, 1, code, listId);
    ++row;
  }
}

void GridPage::OnClickCodeList(int listId) {
  int sel = GetSelectedListRow(*this, listId);
  if (sel < 0) return;
  auto* list = ListView(listId);
  OnCodePicked(listId, list->GetItemText(sel, 0), list->GetItemText(sel, 1));
}

void GridPage::RequestDetailPage() { borlex::RequestDetailPage(*this); }

}  // namespace borlex
