#include "borlex/grid_page.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/cursor_helpers.h"
#include "common/list_helpers.h"
#include "common/strings.h"
#include "borlex/options.h"
#include "borlex/page_handlers.h"
#include "borlex/sections/work_files.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/cursor.h"
#include "platform/ui/msgbox.h"

namespace borlex {

namespace {
constexpr double kEqualDepth = 0.000001;

bool IsValue(const char* tag) { return std::string(tag).find("%s") != std::string::npos; }
}  // namespace

GridPage::GridPage(const ui::DialogTemplate& tmpl, const GridPageConfig& config)
    : ui::Dialog(tmpl), config_(config), rowBuffer_(config.columns.size() + 1) {
  Bind(config_.addButton, ui::Notify::Clicked, [this] { OnAdd(); });
  Bind(config_.deleteButton, ui::Notify::Clicked, [this] { OnDelete(); });
  Bind(config_.overwriteButton, ui::Notify::Clicked, [this] { OnOverwrite(); });
  Bind(kGridId, ui::Notify::Clicked, [this](const ui::NotifyInfo& n) { OnClickGrid(n); });
  Bind(kGridId, ui::Notify::DblClk, [this](const ui::NotifyInfo& n) { OnDblClkGrid(n); });
  Bind(kGridId, ui::Notify::KeyDown, [this] { OnKeyDownGrid(); });
  Bind(kCellEditorId, ui::Notify::SetFocus, [this] {
    keyState_ = 1;
    ForceShowCursor(false);
  });
  Bind(kCellEditorId, ui::Notify::KillFocus, [this] {
    CommitCellEdit();
    editorClosed_ = 1;
  });
  Bind(0, ui::Notify::SetCursor, [this] { OnSetCursor(); });
  Bind(0, ui::Notify::LButtonDown, [this] { OnLButtonDown(); });
  for (int c = 1; c <= ColumnCount(); ++c)
    Bind(config_.columns[c - 1].fieldId, ui::Notify::KillFocus, [this, c] { OnKillFocusField(c); });
}

void GridPage::DoDataExchange(ui::DataExchange& dx) { ExchangeGridPageData(dx, sectionCode); }

bool GridPage::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  auto* grid = Grid();
  grid->SetExtendedStyle(ui::kLvsExGridLines | ui::kLvsExFullRowSelect);
  changed_ = false;
  downKeyPending_ = false;
  for (int c = 0; c < ColumnCount(); ++c)
    InsertListColumn(*this, c, config_.columns[c].width, config_.columns[c].heading, kGridId);
  int rows = LoadSectionFile();
  for (int r = rows; r < config_.rowLimit; ++r)
    for (int c = 0; c < ColumnCount(); ++c)
      if (!AddListCellText(*this, r, c, "", kGridId)) break;
  OnInitPage();
  gridRect_ = grid->GetRect();
  gridWidth_ = gridRect_.Width();
  frameRect_ = GetDlgItem(kPageFrameId) ? GetDlgItem(kPageFrameId)->GetRect() : ClientRect();
  editorRect_ = GetDlgItem(kCellEditorId)->GetRect();
  keyState_ = 2;
  editorClosed_ = 1;
  editing_ = false;
  currentColumn_ = 1;
  if (rows < config_.rowLimit) {
    currentRow_ = rows + 1;
    grid->SetItemState(rows, ui::kLvisSelected | ui::kLvisFocused, ui::kLvisSelected | ui::kLvisFocused);
  } else {
    currentRow_ = 0;
  }
  return true;
}

// ---------------------------------------------------------------- the work file

int GridPage::LoadSectionFile() {
  std::fill(rowBuffer_.begin(), rowBuffer_.end(), std::string());
  plat::fs::LineReader in;
  if (!in.Open(SectionWorkFilePath(sectionCode), plat::fs::LineReader::kBinary)) return 0;
  const int tagCount = static_cast<int>(config_.tags.size());
  int last = -1;  // the last field matched in this record
  int matched = 0;
  int rows = 0;
  auto closeRecord = [&] {
    // A row the list refuses is not counted: its cells would go to the next one.
    if (matched > 0 && IsNumericText(rowBuffer_[1]) > 0 && AddListCellText(*this, rows, 0, rowBuffer_[1], kGridId)) {
      for (int c = 2; c <= ColumnCount(); ++c) AddListCellText(*this, rows, c - 1, rowBuffer_[c], kGridId);
      ++rows;
    }
    std::fill(rowBuffer_.begin(), rowBuffer_.end(), std::string());
    matched = 0;
    last = -1;
  };
  int lastField = -1;
  for (int k = 0; k < tagCount; ++k)
    if (config_.tagColumn[k] > 0) lastField = k;
  std::string line;
  // Whole lines: a value longer than the old buffer is not cut into two records.
  while (in.ReadLine(line)) {
    std::string tag = GetElementText(line, "<", ">");
    std::string emptyTag = GetElementText(line, "<", "/>");
    bool found = false;
    for (int k = last + 1; k < tagCount && !found; ++k) {
      if (config_.tagColumn[k] <= 0) continue;
      std::string name = GetElementText(config_.tags[k], "<", ">");
      if (name != tag && name != emptyTag) continue;
      rowBuffer_[config_.tagColumn[k]] = name == tag ? plat::XmlUnescape(GetElementText(line, ">", "<")) : "";
      last = k;
      ++matched;
      found = true;
    }
    if (!found || last == lastField) closeRecord();
  }
  if (matched > 0) closeRecord();
  return rows;
}

bool GridPage::SaveSectionFile() {
  auto* grid = Grid();
  struct Row {
    int index;
    double key;
  };
  // Every row with a valid key, also below an emptied row.
  std::vector<Row> rows;
  for (int r = 0; r < grid->GetItemCount(); ++r) {
    std::string key = grid->GetItemText(r, 0);
    if (IsNumericText(key) > 0) rows.push_back({r, plat::ParseNumber(key)});
  }
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.key < b.key; });
  std::string out;
  for (const auto& row : rows) {
    for (std::size_t k = 0; k < config_.tags.size(); ++k) {
      int col = config_.tagColumn[k];
      if (col <= 0 || !IsValue(config_.tags[k])) {
        out += std::string(config_.tags[k]) + "\r\n";
        continue;
      }
      std::string cell = grid->GetItemText(row.index, col - 1);
      std::string value;
      switch (config_.columns[col - 1].save) {
        case SaveFormat::Fixed2: value = plat::Format("%.2f", plat::ParseNumber(cell)); break;
        case SaveFormat::Fixed2IfNumeric:
          value = IsNumericText(cell) >= 1 ? plat::Format("%.2f", plat::ParseNumber(cell)) : plat::XmlEscape(cell);
          break;
        case SaveFormat::AsTyped: value = plat::XmlEscape(cell); break;
      }
      out += StrReplaceAll(config_.tags[k], "%s", value) + "\r\n";
    }
  }
  plat::fs::FileWriter w;
  bool ok = w.Create(SectionWorkFilePath(sectionCode));
  if (ok) {
    w.Write(out);
    ok = w.Close();
  }
  if (!ok) ui::MessageBoxId(4005);
  return ok;
}

// ---------------------------------------------------------------- fields and rows

void GridPage::ReadFields() {
  for (int c = 1; c <= ColumnCount(); ++c) rowBuffer_[c] = GetDlgItemText(config_.columns[c - 1].fieldId);
}

void GridPage::ClearFields() {
  for (const auto& col : config_.columns) SetDlgItemText(col.fieldId, "");
}

int GridPage::ValidateFields(int count, int show) {
  bool any = false;
  for (int c = 1; c <= count && c < static_cast<int>(rowBuffer_.size()); ++c) any |= !rowBuffer_[c].empty();
  if (!any || IsNumericText(rowBuffer_[1]) <= 0) {
    if (show > 0) ui::MessageBoxId(903);
    return 0;
  }
  double key = plat::ParseNumber(rowBuffer_[1]);
  if (key < config_.keyMin || key > config_.keyMax) {
    if (show > 0) ui::MessageBoxId(4012);
    return 0;
  }
  return 1;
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
  for (int c = 1; c <= ColumnCount(); ++c)
    if (column < 1 || column > ColumnCount() || c == column)
      SetDlgItemText(config_.columns[c - 1].fieldId, grid->GetItemText(row - 1, c - 1));
  grid->SetItemState(row - 1, ui::kLvisSelected | ui::kLvisFocused, ui::kLvisSelected | ui::kLvisFocused);
}

int GridPage::InsertRowFromFields(int show) {
  ReadFields();
  changed_ = true;
  if (!ValidateFields(ColumnCount(), show)) return 0;
  int n = GetLastFilledRow();
  if (n >= config_.rowLimit) {
    if (show > 0) ui::MessageBoxId(902);
    return 0;
  }
  double key = plat::ParseNumber(rowBuffer_[1]);
  rowBuffer_[1] = plat::Format("%.2f", key);
  auto* grid = Grid();
  for (int r = 0; r < n && IsNumericText(grid->GetItemText(r, 0)) > 0; ++r) {
    if (std::fabs(plat::ParseNumber(grid->GetItemText(r, 0)) - key) < kEqualDepth) {
      if (show > 0) ui::MessageBoxId(908, ui::MbButtons::Ok, config_.keyName);
      return 0;
    }
  }
  // A grid short of rows cannot take it: said so, and the fields keep the record.
  if (!SetListCellText(*this, n, 0, rowBuffer_[1], kGridId)) {
    if (show > 0) ui::MessageBoxId(901);
    return 0;
  }
  for (int c = 2; c <= ColumnCount(); ++c) SetListCellText(*this, n, c - 1, rowBuffer_[c], kGridId);
  if (n + 1 >= grid->GetCountPerPage()) grid->EnsureVisible(n);
  currentRow_ = n + 1;
  return 1;
}

int GridPage::OverwriteRowFromFields(int row, int column, int mode) {
  editing_ = false;
  ReadFields();
  if (!ValidateFields(ColumnCount(), mode)) return 0;
  if ((row == 0 && mode != 2) || row > config_.rowLimit || row < 0) {
    if (mode == 1 || mode == 2) ui::MessageBoxId(905);
    return 0;
  }
  int n = GetLastFilledRow();
  if (n == 0) {
    if (mode == 2) ui::MessageBoxId(904);
    return 0;
  }
  auto* grid = Grid();
  double key = plat::ParseNumber(rowBuffer_[1]);
  int target = 0;
  for (int r = 0; r < n && IsNumericText(grid->GetItemText(r, 0)) > 0; ++r)
    if (std::fabs(plat::ParseNumber(grid->GetItemText(r, 0)) - key) < kEqualDepth) {
      target = r + 1;
      break;
    }
  if (target == 0) {
    if (mode >= 1) ui::MessageBoxId(907, ui::MbButtons::Ok, config_.keyName);
    return 0;
  }
  if (target < 1 || target > config_.rowLimit) {
    if (mode == 1 || mode == 2) ui::MessageBoxId(905);
    return 0;
  }
  rowBuffer_[1] = plat::Format("%.2f", key);
  for (int c = 1; c <= ColumnCount(); ++c) SetListCellText(*this, target - 1, c - 1, rowBuffer_[c], kGridId);
  grid->EnsureVisible(target - 1);
  changed_ = true;
  return 1;
}

int GridPage::DeleteSelectedRow() {
  currentRow_ = 0;
  int sel = GetSelectedListRow(*this, kGridId);
  if (sel < 0) return 0;
  auto* grid = Grid();
  grid->DeleteItem(sel);
  grid->SetItemState(sel, 0, ui::kLvisSelected);
  // The grid keeps its number of rows.
  for (int c = 0; c < ColumnCount(); ++c)
    if (!AddListCellText(*this, config_.rowLimit - 1, c, "", kGridId)) break;
  return 1;
}

void GridPage::UpdateRowFromFields() {
  ReadFields();
  if (!ValidateFields(ColumnCount(), 0) || GetLastFilledRow() > config_.rowLimit) return;
  if (currentRow_ < 1 || currentRow_ > config_.rowLimit) return;
  auto* grid = Grid();
  std::string key = grid->GetItemText(currentRow_ - 1, 0);
  if (IsNumericText(key) > 0 &&
      std::fabs(plat::ParseNumber(key) - plat::ParseNumber(rowBuffer_[1])) >= kEqualDepth)
    return;
  for (int c = 1; c <= ColumnCount(); ++c) SetListCellText(*this, currentRow_ - 1, c - 1, rowBuffer_[c], kGridId);
}

// ---------------------------------------------------------------- buttons

void GridPage::OnAdd() {
  editing_ = false;
  if (InsertRowFromFields(1)) {
    ClearFields();
    OnFieldsCleared();
  }
  if (currentRow_ > 0) Grid()->SetItemState(currentRow_ - 1, 0, ui::kLvisSelected);
  currentRow_ = 0;
  OnFieldsCleared();
  GotoDlgCtrl(config_.columns[0].fieldId);
}

void GridPage::OnOverwrite() {
  if (OverwriteRowFromFields(currentRow_, currentColumn_, 2)) {
    ClearFields();
    OnFieldsCleared();
  }
  SetFocus(kGridId);
  if (currentRow_ > 0) Grid()->SetItemState(currentRow_ - 1, 0, ui::kLvisSelected);
  currentRow_ = 0;
  EnableItem(config_.addButton, true);
  OnFieldsCleared();
  GotoDlgCtrl(config_.columns[0].fieldId);
}

void GridPage::OnDelete() {
  if (DeleteSelectedRow()) {
    ClearFields();
    OnFieldsCleared();
    changed_ = true;
  }
  EnableItem(config_.addButton, true);
  GotoDlgCtrl(config_.columns[0].fieldId);
}

void GridPage::OnKillFocusField(int column) {
  bool current = currentRow_ >= 1 && currentRow_ <= config_.rowLimit && currentColumn_ >= 1 &&
                 currentColumn_ <= ColumnCount();
  if (column == 1) {
    // Leaving the key field of a row taken from the grid: that row is edited,
    // not a new one added.
    EnableItem(config_.addButton, !current);
    if (current) UpdateRowFromFields();
  } else if (current) {
    UpdateRowFromFields();
  }
}

// ---------------------------------------------------------------- the grid

void GridPage::OnClickGrid(const ui::NotifyInfo&) {
  int sel = GetSelectedListRow(*this, kGridId);
  if (editing_) editorClosed_ = 1;
  if (sel >= 0) {
    currentRow_ = sel + 1;
    EnableItem(config_.addButton, false);
    ShowRowInFields(currentRow_, 0);
  } else if (editing_ && currentRow_ >= 1) {
    Grid()->SetItemState(currentRow_ - 1, ui::kLvisSelected | ui::kLvisFocused,
                         ui::kLvisSelected | ui::kLvisFocused);
  }
  editing_ = false;
}

void GridPage::OnDblClkGrid(const ui::NotifyInfo& info) {
  if (info.item < 0) {
    ClearFields();
    OnFieldsCleared();
    return;
  }
  Grid()->SetItemState(info.item, 0, ui::kLvisSelected);
  currentRow_ = info.item + 1;
  currentColumn_ = info.subItem + 1;
  editing_ = true;
  editorClosed_ = BeginCellEdit(currentRow_, currentColumn_);
}

void GridPage::OnKeyDownGrid() {
  if (!downKeyPending_) return;
  ClearFields();
  OnFieldsCleared();
  currentRow_ = 0;
  downKeyPending_ = false;
}

std::string GridPage::CellEditText(int row, int column) { return Grid()->GetItemText(row - 1, column - 1); }

int GridPage::BeginCellEdit(int row, int column) {
  if (row < 1 || row > config_.rowLimit || column < 1 || column > ColumnCount()) return 8;
  auto* grid = Grid();
  int r = row - 1;
  int top = grid->GetTopIndex(), page = grid->GetCountPerPage();
  if (r > top + page || r < top - 1) return 2;
  int rowHeight = grid->GetItemRect(0).Height();
  if (r == top + page) grid->Scroll(rowHeight);
  if (r == top - 1) grid->Scroll(-rowHeight);
  ui::Rect cell = grid->GetSubItemRect(r, column - 1);
  int usable = gridWidth_ - 3 - (grid->GetItemCount() >= grid->GetCountPerPage() ? 20 : 0);
  int left = std::max(cell.left, 0);
  int width = std::min(cell.right, usable) - left;
  if (width < 5) return 4;
  auto* editor = Edit(kCellEditorId);
  editorRect_ = ui::XYWH(gridRect_.left + 3 + left, gridRect_.top + cell.top, width, cell.Height());
  editor->Move(editorRect_);
  editor->SetText(CellEditText(row, column));
  editor->Show(true);
  SetFocus(editor);
  editor->SetMargins(3, 0);
  int end = static_cast<int>(editor->GetText().size());
  editor->SetSel(end, end);
  ui::Point corner = ClientToScreen({editorRect_.left + 1, editorRect_.top + 1});
  ui::SetCursorPos(corner.x, corner.y);
  keyState_ = 1;
  changed_ = true;
  return 0;
}

void GridPage::CommitCellEdit() {
  // Hiding the editor takes its focus away, which commits again: once is enough.
  if (!editing_ || committing_) return;
  auto* editor = Edit(kCellEditorId);
  // A hidden editor has been committed already; its empty text is no edit.
  if (!editor->IsVisible()) return;
  committing_ = true;
  ForceShowCursor(true);
  std::string text = editor->GetText();
  editor->SetText("");
  editor->Show(false);
  if (currentRow_ >= 1 && currentRow_ <= config_.rowLimit && currentColumn_ >= 1 && currentColumn_ <= ColumnCount()) {
    SetListCellText(*this, currentRow_ - 1, currentColumn_ - 1, text, kGridId);
    ShowRowInFields(currentRow_, currentColumn_);
  }
  SetFocus(kGridId);
  committing_ = false;
}

// ---------------------------------------------------------------- keyboard, mouse, OK, Cancel

bool GridPage::PreTranslateMessage(ui::Msg& msg) {
  if (msg.message != ui::WM_KEYDOWN) return false;
  if (editing_) return KeyInEditing(msg.wParam);
  if (msg.wParam == ui::VK_RETURN) {
    int mode = EnterKeyMode();
    if (mode == 0) return false;
    if (GetFocusId() == 0) return false;
    if (mode == 1) NextDlgCtrl();
    return true;
  }
  if (msg.wParam == ui::VK_DOWN) downKeyPending_ = true;
  return false;
}

// Keys while a cell is edited. Returns true when the key is consumed.
bool GridPage::KeyInEditing(int vk) {
  if (vk != ui::VK_TAB && vk != ui::VK_RETURN && vk != ui::VK_ESCAPE && vk != ui::VK_UP && vk != ui::VK_DOWN)
    return false;
  CommitCellEdit();
  editorClosed_ = 1;
  keyState_ = 8;
  const int rows = config_.rowLimit;
  auto endEditing = [this] {
    keyState_ = 4;
    editing_ = false;
  };
  if (vk == ui::VK_RETURN) {
    int next = 0;
    for (int c = currentColumn_ + 1; c <= ColumnCount(); ++c)
      if (config_.columns[c - 1].enterFlag != 0) {
        next = c;
        break;
      }
    if (next) {
      editorClosed_ = BeginCellEdit(currentRow_, next);
      if (editorClosed_ == 0) currentColumn_ = next;
      else keyState_ = 4;
      return false;
    }
    if (currentRow_ >= rows) {
      editing_ = false;
      keyState_ = 8;
      return true;
    }
    if (config_.updateRowAtEndOfRow && currentRow_ >= 1) UpdateRowFromFields();
    ClearFields();
    OnFieldsCleared();
    editorClosed_ = BeginCellEdit(currentRow_ + 1, 1);
    switch (editorClosed_) {
      case 0:
        ++currentRow_;
        currentColumn_ = 1;
        ClearFields();
        ShowRowInFields(currentRow_, 0);
        return false;
      case 2:
        keyState_ = 8;
        return false;
      case 4:
        Grid()->SetItemState(currentRow_, ui::kLvisSelected | ui::kLvisFocused, ui::kLvisSelected | ui::kLvisFocused);
        keyState_ = 8;
        return true;
      default:
        endEditing();
        return false;
    }
  }
  if (vk == ui::VK_UP || vk == ui::VK_DOWN) {
    bool up = vk == ui::VK_UP;
    if ((up && currentRow_ < 2) || (!up && currentRow_ >= rows)) {
      endEditing();
    } else {
      int target = currentRow_ + (up ? -1 : 1);
      editorClosed_ = BeginCellEdit(target, currentColumn_);
      if (editorClosed_ == 0) currentRow_ = target;
      else if (editorClosed_ == 2) keyState_ = 8;
      else endEditing();
    }
    ClearFields();
    OnFieldsCleared();
    ShowRowInFields(currentRow_, 0);
    return up;
  }
  return false;  // Tab and Esc go their standard way after the commit
}

void GridPage::OnSetCursor() {
  ui::Point p = ScreenToClient(ui::GetCursorPos());
  auto* grid = Grid();
  if (editorClosed_ == 0) {
    if (editorRect_.Contains(p)) {
      keyState_ = 1;
      savedTop_ = grid->GetTopIndex();
    } else if (gridRect_.Contains(p)) {
      ForceShowCursor(true);
      keyState_ = 8;
      if (grid->GetTopIndex() != savedTop_) {
        savedTop_ = grid->GetTopIndex();
        SetFocus(kGridId);
        editing_ = false;
      }
    } else if (frameRect_.Contains(p)) {
      ForceShowCursor(true);
      keyState_ = 4;
    } else {
      ForceShowCursor(true);
      keyState_ = 4;
      editorClosed_ = 1;
      SetFocus(kGridId);
      editing_ = false;
    }
  } else if (!gridRect_.Contains(p)) {
    editing_ = false;
    ForceShowCursor(true);
  }
}

void GridPage::OnLButtonDown() {
  if (!editing_) return;
  CommitCellEdit();
  editorClosed_ = 1;
  editing_ = false;
}

// While a cell is edited OK never closes the page: the Enter that reaches it
// right after the editor got the focus is absorbed, the next one ends the
// editing, and only a later one saves and closes.
void GridPage::OnOK() {
  keyState_ = keyState_ == 1 ? 8 : 4;
  if (editing_) {
    if (keyState_ == 4) editing_ = false;
    return;
  }
  if (!SaveSectionFile()) return;  // 4005 shown; nothing typed is lost
  ui::Dialog::OnOK();
}

void GridPage::OnCancel() {
  if (changed_ && GetLastFilledRow() > 0 && ui::MessageBoxId(130, ui::MbButtons::YesNo) != ui::IDYES) return;
  EndDialog(ui::IDCANCEL);
}

}  // namespace borlex
