#include "platform/ui/control.h"

#include <algorithm>

#include "platform/text.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frontend.h"

namespace ui {

const char* ClassName(CtlClass c) {
  switch (c) {
    case CtlClass::Static: return "static";
    case CtlClass::Picture: return "picture";
    case CtlClass::Button: return "button";
    case CtlClass::CheckBox: return "check";
    case CtlClass::RadioButton: return "radio";
    case CtlClass::GroupBox: return "group";
    case CtlClass::Edit: return "edit";
    case CtlClass::ComboBox: return "combo";
    case CtlClass::ListBox: return "listbox";
    case CtlClass::ListView: return "listview";
    case CtlClass::Canvas: return "canvas";
  }
  return "?";
}

// ---------------------------------------------------------------- Control

Control::Control(Dialog* owner, const ControlTemplate& t)
    : owner_(owner),
      id_(t.id),
      cls_(t.cls),
      text_(t.text),
      style_(t.style),
      enabled_((t.style & kDisabled) == 0),
      visible_((t.style & kHidden) == 0),
      rect_(t.rect) {}

void Control::SetText(const std::string& text) { text_ = text; }

void Control::Enable(bool on) {
  enabled_ = on;
  // A disabled control cannot keep the keyboard focus.
  if (!on && owner_ && owner_->GetFocus() == this) owner_->SetFocus(static_cast<Control*>(nullptr));
}

void Control::Show(bool on) {
  visible_ = on;
  // A hidden control loses the focus to the dialog itself.
  if (!on && owner_ && owner_->GetFocus() == this) owner_->SetFocus(static_cast<Control*>(nullptr));
}

bool Control::CanFocus() const {
  switch (cls_) {
    case CtlClass::Static:
    case CtlClass::Picture:
    case CtlClass::GroupBox:
    case CtlClass::Canvas:
      return false;
    default:
      return enabled_ && visible_;
  }
}

bool Control::IsTabStop() const {
  if (style_ & kNoTabStop) return false;
  if (style_ & kTabStop) return true;
  switch (cls_) {
    case CtlClass::Button:
    case CtlClass::CheckBox:
    case CtlClass::Edit:
    case CtlClass::ComboBox:
    case CtlClass::ListBox:
    case CtlClass::ListView:
      return true;
    case CtlClass::RadioButton:
      return (style_ & kGroup) != 0;
    default:
      return false;
  }
}

void Control::Fire(Notify code) const {
  if (owner_) owner_->Fire(id_, code);
}

std::string Control::DumpHead(bool focused) const {
  return "ctl " + std::to_string(id_) + " " + ClassName(cls_) + " " + Quote(GetText()) + DumpFlags(focused);
}

std::string Control::DumpFlags(bool focused) const {
  std::string s;
  if (!enabled_) s += " disabled";
  if (!visible_) s += " hidden";
  if ((style_ & kReadOnly) && cls_ == CtlClass::Edit) s += " readonly";
  if (DumpChecked()) s += " checked";
  if (focused) s += " focus";
  return s;
}

void Control::Dump(std::vector<std::string>& lines, bool focused) const {
  lines.push_back(DumpHead(focused));
}

// ---------------------------------------------------------------- ButtonCtl

bool ButtonCtl::CanFocus() const { return cls_ != CtlClass::GroupBox && Control::CanFocus(); }

void ButtonCtl::OnClick(Point) {
  if (cls_ == CtlClass::GroupBox) return;
  if (style_ & kAuto) {
    if (cls_ == CtlClass::CheckBox) {
      check_ = check_ ? 0 : 1;
    } else if (cls_ == CtlClass::RadioButton) {
      // An automatic radio button checks itself and clears the rest of its group.
      const auto& ctls = owner_->Controls();
      auto self = std::find_if(ctls.begin(), ctls.end(), [this](const auto& c) { return c.get() == this; });
      auto first = self;
      while (first != ctls.begin() && !((*first)->GetStyle() & kGroup)) --first;
      for (auto it = first; it != ctls.end(); ++it) {
        if (it != first && ((*it)->GetStyle() & kGroup)) break;
        if (auto* b = dynamic_cast<ButtonCtl*>(it->get()); b && b->Class() == CtlClass::RadioButton)
          b->check_ = 0;
      }
      check_ = 1;
    }
  }
  owner_->Command(id_);
}

bool ButtonCtl::OnKey(int vk, bool) {
  // Space presses the focused button, as a click.
  if (vk == ' ') {
    OnClick({});
    return true;
  }
  return false;
}


// ---------------------------------------------------------------- TextEditState

namespace {
std::size_t PrevBoundary(const std::string& s, std::size_t pos) {
  std::size_t i = 0, prev = 0;
  while (i < pos && i < s.size()) {
    prev = i;
    i += plat::CharLength(s, i);
  }
  return prev;
}
std::size_t NextBoundary(const std::string& s, std::size_t pos) {
  if (pos >= s.size()) return s.size();
  return std::min(s.size(), pos + plat::CharLength(s, pos));
}
std::size_t LineStart(const std::string& s, std::size_t pos) {
  std::size_t p = s.rfind('\n', pos == 0 ? 0 : pos - 1);
  return (p == std::string::npos || p >= pos) ? 0 : p + 1;
}
std::size_t LineEnd(const std::string& s, std::size_t pos) {
  std::size_t p = s.find("\r\n", pos);
  return p == std::string::npos ? s.size() : p;
}
}  // namespace

void TextEditState::SetAll(const std::string& t) {
  text = t;
  selStart = selEnd = text.size();
}

void TextEditState::ReplaceSelection(const std::string& s) {
  std::size_t a = std::min(selStart, selEnd), b = std::max(selStart, selEnd);
  a = std::min(a, text.size());
  b = std::min(b, text.size());
  text.replace(a, b - a, s);
  selStart = selEnd = a + s.size();
}

bool TextEditState::Key(int vk, bool shift, bool multiLine, bool* used) {
  *used = true;
  std::size_t lo = std::min(selStart, selEnd), hi = std::max(selStart, selEnd);
  auto moveTo = [&](std::size_t pos) {
    selEnd = pos;
    if (!shift) selStart = pos;
  };
  switch (vk) {
    case VK_LEFT:
      if (!shift && lo != hi) moveTo(lo);
      else moveTo(PrevBoundary(text, selEnd));
      return false;
    case VK_RIGHT:
      if (!shift && lo != hi) moveTo(hi);
      else moveTo(NextBoundary(text, selEnd));
      return false;
    case VK_HOME:
      moveTo(multiLine ? LineStart(text, selEnd) : 0);
      return false;
    case VK_END:
      moveTo(multiLine ? LineEnd(text, selEnd) : text.size());
      return false;
    case VK_DELETE:
      if (lo == hi) {
        if (lo >= text.size()) return false;
        // CR LF goes as one.
        std::size_t n = text.compare(lo, 2, "\r\n") == 0 ? 2 : NextBoundary(text, lo) - lo;
        text.erase(lo, n);
      } else {
        text.erase(lo, hi - lo);
      }
      selStart = selEnd = lo;
      return true;
    case VK_BACK:
      if (lo == hi) {
        if (lo == 0) return false;
        std::size_t from = (lo >= 2 && text.compare(lo - 2, 2, "\r\n") == 0) ? lo - 2 : PrevBoundary(text, lo);
        text.erase(from, lo - from);
        selStart = selEnd = from;
      } else {
        text.erase(lo, hi - lo);
        selStart = selEnd = lo;
      }
      return true;
    case VK_RETURN:
      if (!multiLine) break;
      ReplaceSelection("\r\n");
      return true;
    default:
      break;
  }
  *used = false;
  return false;
}

// ---------------------------------------------------------------- EditCtl

EditCtl::EditCtl(Dialog* owner, const ControlTemplate& t) : Control(owner, t) { edit_.SetAll(t.text); }

void EditCtl::SetText(const std::string& text) {
  edit_.text = text;
  edit_.selStart = edit_.selEnd = 0;
  // As on the platform, a multi-line edit does not report text set by the program.
  if (!IsMultiLine()) Fire(Notify::Change);
}

void EditCtl::SetSel(int start, int end) {
  if (start == -1) {  // no selection; the caret stays
    edit_.selStart = edit_.selEnd;
    return;
  }
  std::size_t n = edit_.text.size();
  std::size_t s = start < 0 ? n : std::min<std::size_t>(start, n);
  std::size_t e = end < 0 ? n : std::min<std::size_t>(end, n);
  edit_.selStart = plat::CharBoundaryAtOrBefore(edit_.text, s);
  edit_.selEnd = plat::CharBoundaryAtOrBefore(edit_.text, e);
}

void EditCtl::GetSel(int& start, int& end) const {
  start = static_cast<int>(std::min(edit_.selStart, edit_.selEnd));
  end = static_cast<int>(std::max(edit_.selStart, edit_.selEnd));
}

void EditCtl::ReplaceSel(const std::string& text) {
  edit_.ReplaceSelection(text);
  Fire(Notify::Change);
}

bool EditCtl::OnKey(int vk, bool shift) {
  bool caretOnly = vk == VK_LEFT || vk == VK_RIGHT || vk == VK_HOME || vk == VK_END;
  if (IsReadOnly() && !caretOnly) return vk == VK_DELETE || vk == VK_BACK;
  if (vk == VK_RETURN && !(IsMultiLine() && HasStyle(kWantReturn))) return false;
  bool used = false;
  if (edit_.Key(vk, shift, IsMultiLine(), &used)) Fire(Notify::Change);
  return used;
}

void EditCtl::OnChars(const std::string& chars) {
  if (IsReadOnly()) return;
  std::string s;
  for (char c : chars) {
    // A single-line edit takes no line breaks or control characters.
    if (static_cast<unsigned char>(c) < 0x20 && !(IsMultiLine() && (c == '\r' || c == '\n' || c == '\t'))) continue;
    s += c;
  }
  if (s.empty()) return;
  edit_.ReplaceSelection(s);
  Fire(Notify::Change);
}

void EditCtl::OnFocus(bool gained) {}

void EditCtl::Dump(std::vector<std::string>& lines, bool focused) const { lines.push_back(DumpHead(focused)); }

// ---------------------------------------------------------------- ComboCtl

ComboCtl::ComboCtl(Dialog* owner, const ControlTemplate& t)
    : Control(owner, t), items_(t.items), data_(t.items.size()) {
  edit_.SetAll(IsDropListOnly() ? std::string() : t.text);
}

void ComboCtl::SetText(const std::string& text) {
  if (IsDropListOnly()) {
    curSel_ = FindStringExact(text);
    edit_.SetAll(curSel_ >= 0 ? items_[curSel_] : std::string());
    return;
  }
  edit_.SetAll(text);
}

int ComboCtl::AddString(const std::string& s) {
  if (capacity_ >= 0 && GetCount() >= capacity_) return CB_ERRSPACE;
  items_.push_back(s);
  data_.emplace_back();
  return GetCount() - 1;
}

int ComboCtl::InsertString(int index, const std::string& s) {
  if (capacity_ >= 0 && GetCount() >= capacity_) return CB_ERRSPACE;
  if (index < 0 || index > GetCount()) index = GetCount();
  items_.insert(items_.begin() + index, s);
  data_.insert(data_.begin() + index, std::string());
  if (curSel_ >= index) ++curSel_;
  return index;
}

int ComboCtl::DeleteString(int index) {
  if (index < 0 || index >= GetCount()) return CB_ERR;
  items_.erase(items_.begin() + index);
  data_.erase(data_.begin() + index);
  if (curSel_ == index) curSel_ = -1;
  else if (curSel_ > index) --curSel_;
  return GetCount();
}

void ComboCtl::ResetContent() {
  items_.clear();
  data_.clear();
  curSel_ = -1;
  if (IsDropListOnly()) edit_.SetAll("");
}

int ComboCtl::SetCurSel(int index) {
  if (index < 0 || index >= GetCount()) {
    curSel_ = -1;
    if (IsDropListOnly()) edit_.SetAll("");
    return CB_ERR;
  }
  curSel_ = index;
  edit_.SetAll(items_[index]);
  return index;
}

std::string ComboCtl::GetLBText(int index) const {
  return index >= 0 && index < GetCount() ? items_[index] : std::string();
}

int ComboCtl::FindStringExact(const std::string& s) const {
  for (int i = 0; i < GetCount(); ++i)
    if (items_[i] == s) return i;
  return CB_ERR;
}

bool ComboCtl::SetItemData(int index, const std::string& data) {
  if (index < 0 || index >= GetCount()) return false;
  data_[index] = data;
  return true;
}

std::string ComboCtl::GetItemData(int index) const {
  return index >= 0 && index < GetCount() ? data_[index] : std::string();
}

void ComboCtl::TypeText(const std::string& text) {
  edit_.SetAll(text);
  curSel_ = -1;
  Fire(Notify::Change);
}

Rect ComboCtl::HitRect() const {
  if (IsSimple() || dropped_) return rect_;
  return {rect_.left, rect_.top, rect_.right, rect_.top + std::min(rect_.Height(), kEditHeight)};
}

void ComboCtl::ShowDropDown(bool on) { dropped_ = on && !IsSimple(); }

// The edit text is updated before CBN_SELCHANGE, so a handler reads the entry picked.
void ComboCtl::Pick(int n) {
  if (n < 0 || n >= GetCount()) return;
  SetCurSel(n);
  dropped_ = false;
  Fire(Notify::SelChange);
}

bool ComboCtl::OnKey(int vk, bool shift) {
  if (vk == VK_F4 && !IsSimple()) {
    dropped_ = !dropped_;
    return true;
  }
  if (dropped_ && (vk == VK_RETURN || vk == VK_ESCAPE)) {
    dropped_ = false;
    return true;
  }
  if (vk == VK_UP || vk == VK_DOWN) {
    int n = curSel_ < 0 ? (vk == VK_DOWN ? 0 : -1) : curSel_ + (vk == VK_DOWN ? 1 : -1);
    if (n >= 0 && n < GetCount() && n != curSel_) {
      SetCurSel(n);
      Fire(Notify::SelChange);
    }
    return true;
  }
  if (IsDropListOnly()) return false;
  bool used = false;
  if (edit_.Key(vk, shift, false, &used)) Fire(Notify::Change);
  return used;
}

void ComboCtl::OnChars(const std::string& chars) {
  if (IsDropListOnly()) {
    // A typed character picks the next entry that starts with it.
    if (chars.empty()) return;
    for (int k = 1; k <= GetCount(); ++k) {
      int i = (std::max(curSel_, -1) + k) % GetCount();
      if (items_[i].compare(0, chars.size(), chars) == 0) {
        if (i != curSel_) {
          SetCurSel(i);
          Fire(Notify::SelChange);
        }
        return;
      }
    }
    return;
  }
  std::string s;
  for (char c : chars)
    if (static_cast<unsigned char>(c) >= 0x20) s += c;
  if (s.empty()) return;
  edit_.ReplaceSelection(s);
  curSel_ = -1;
  Fire(Notify::Change);
}

void ComboCtl::OnFocus(bool gained) {
  if (!gained) dropped_ = false;
}

void ComboCtl::Dump(std::vector<std::string>& lines, bool focused) const {
  std::string head = DumpHead(focused);
  if (dropped_) head += " dropped";
  lines.push_back(head);
  for (int i = 0; i < GetCount(); ++i)
    lines.push_back("entry " + std::to_string(i) + ": " + Quote(items_[i]) + (i == curSel_ ? " selected" : ""));
}

// ---------------------------------------------------------------- ListBoxCtl

ListBoxCtl::ListBoxCtl(Dialog* owner, const ControlTemplate& t) : Control(owner, t), items_(t.items) {}

int ListBoxCtl::AddString(const std::string& s) {
  items_.push_back(s);
  return GetCount() - 1;
}

int ListBoxCtl::InsertString(int index, const std::string& s) {
  if (index < 0 || index > GetCount()) index = GetCount();
  items_.insert(items_.begin() + index, s);
  if (curSel_ >= index) ++curSel_;
  return index;
}

int ListBoxCtl::DeleteString(int index) {
  if (index < 0 || index >= GetCount()) return LB_ERR;
  items_.erase(items_.begin() + index);
  if (curSel_ == index) curSel_ = -1;
  else if (curSel_ > index) --curSel_;
  top_ = std::min(top_, std::max(0, GetCount() - 1));
  return GetCount();
}

void ListBoxCtl::ResetContent() {
  items_.clear();
  curSel_ = -1;
  top_ = 0;
}

int ListBoxCtl::SetCurSel(int index) {
  if (index < 0 || index >= GetCount()) {
    curSel_ = -1;
    return index == -1 ? LB_ERR : LB_ERR;
  }
  curSel_ = index;
  KeepVisible(index);
  return index;
}

std::string ListBoxCtl::GetText(int index) const {
  return index >= 0 && index < GetCount() ? items_[index] : std::string();
}

void ListBoxCtl::KeepVisible(int row) {
  int perPage = std::max(1, (rect_.Height() - 4) / RowHeight());
  if (row < top_) top_ = row;
  if (row >= top_ + perPage) top_ = row - perPage + 1;
}

void ListBoxCtl::Scroll(int rows) {
  int perPage = std::max(1, (rect_.Height() - 4) / RowHeight());
  top_ = std::clamp(top_ + rows, 0, std::max(0, GetCount() - perPage));
}

void ListBoxCtl::Pick(int n) {
  if (n < 0 || n >= GetCount()) return;
  SetCurSel(n);
  Fire(Notify::SelChange);
}

int ListBoxCtl::RowAt(Point p) const {
  int row = top_ + (p.y - rect_.top - 2) / RowHeight();
  return (p.y >= rect_.top + 2 && row < GetCount()) ? row : -1;
}

bool ListBoxCtl::OnKey(int vk, bool) {
  int n = curSel_;
  switch (vk) {
    case VK_UP: n = std::max(0, curSel_ - 1); break;
    case VK_DOWN: n = std::min(GetCount() - 1, curSel_ + 1); break;
    case VK_HOME: n = 0; break;
    case VK_END: n = GetCount() - 1; break;
    default: return false;
  }
  if (n >= 0 && n != curSel_) Pick(n);
  return true;
}

// Every click on an entry notifies, also on the one already selected.
void ListBoxCtl::OnClick(Point p) {
  int row = RowAt(p);
  if (row >= 0) Pick(row);
}

void ListBoxCtl::OnDblClick(Point p) {
  if (RowAt(p) >= 0) Fire(Notify::DblClk);
}

void ListBoxCtl::Dump(std::vector<std::string>& lines, bool focused) const {
  lines.push_back(DumpHead(focused));
  for (int i = 0; i < GetCount(); ++i)
    lines.push_back("row " + std::to_string(i) + ": " + Quote(items_[i]) + (i == curSel_ ? " selected" : ""));
}

// ---------------------------------------------------------------- ListViewCtl

int ListViewCtl::InsertColumn(int index, const std::string& heading, int width) {
  if (index < 0 || index > GetColumnCount()) index = GetColumnCount();
  columns_.insert(columns_.begin() + index, Column{heading, width});
  for (auto& r : rows_)
    if (static_cast<int>(r.cells.size()) > index) r.cells.insert(r.cells.begin() + index, std::string());
  return index;
}

int ListViewCtl::GetColumnWidth(int col) const {
  return col >= 0 && col < GetColumnCount() ? columns_[col].width : 0;
}

std::string ListViewCtl::GetColumnHeading(int col) const {
  return col >= 0 && col < GetColumnCount() ? columns_[col].heading : std::string();
}

int ListViewCtl::InsertItem(int index, const std::string& text) {
  if (index < 0) return -1;
  if (index > GetItemCount()) index = GetItemCount();
  if (insertFails_ && insertFails_(index)) return -1;
  Row r;
  r.cells.assign(std::max(1, GetColumnCount()), std::string());
  r.cells[0] = text;
  rows_.insert(rows_.begin() + index, std::move(r));
  return index;
}

bool ListViewCtl::SetItemText(int row, int col, const std::string& text) {
  if (row < 0 || row >= GetItemCount() || col < 0 || col >= std::max(1, GetColumnCount())) return false;
  auto& cells = rows_[row].cells;
  if (static_cast<int>(cells.size()) <= col) cells.resize(col + 1);
  cells[col] = text;
  return true;
}

std::string ListViewCtl::GetItemText(int row, int col) const {
  if (row < 0 || row >= GetItemCount() || col < 0) return {};
  const auto& cells = rows_[row].cells;
  return col < static_cast<int>(cells.size()) ? cells[col] : std::string();
}

bool ListViewCtl::DeleteItem(int row) {
  if (row < 0 || row >= GetItemCount()) return false;
  rows_.erase(rows_.begin() + row);
  ClampTop();
  return true;
}

void ListViewCtl::DeleteAllItems() {
  rows_.clear();
  top_ = 0;
}

bool ListViewCtl::SetItemData(int row, const std::string& data) {
  if (row < 0 || row >= GetItemCount()) return false;
  rows_[row].data = data;
  return true;
}

std::string ListViewCtl::GetItemData(int row) const {
  return row >= 0 && row < GetItemCount() ? rows_[row].data : std::string();
}

bool ListViewCtl::SetItemState(int row, unsigned state, unsigned mask) {
  if (row < -1 || row >= GetItemCount()) return false;
  auto apply = [&](Row& r) { r.state = (r.state & ~mask) | (state & mask); };
  if (row == -1) {
    mask &= ~kLvisFocused;  // one row at most holds the focus
    for (auto& r : rows_) apply(r);
    return true;
  }
  // Only one row holds the focus.
  if ((mask & kLvisFocused) && (state & kLvisFocused))
    for (auto& r : rows_) r.state &= ~kLvisFocused;
  if ((style_ & kSingleSel) && (mask & kLvisSelected) && (state & kLvisSelected))
    for (auto& r : rows_) r.state &= ~kLvisSelected;
  apply(rows_[row]);
  return true;
}

unsigned ListViewCtl::GetItemState(int row, unsigned mask) const {
  return row >= 0 && row < GetItemCount() ? rows_[row].state & mask : 0;
}

int ListViewCtl::GetNextItem(int start, unsigned mask) const {
  for (int i = std::max(start + 1, 0); i < GetItemCount(); ++i)
    if ((rows_[i].state & mask) == mask) return i;
  return -1;
}

int ListViewCtl::GetCountPerPage() const {
  int h = rect_.Height() - 2 * kBorder - kHeaderHeight;
  return std::max(0, h / kRowHeight);
}

void ListViewCtl::ClampTop() {
  int maxTop = std::max(0, GetItemCount() - GetCountPerPage());
  top_ = std::clamp(top_, 0, maxTop);
}

void ListViewCtl::Scroll(int dy, int dx) {
  if (dx != 0) scrollX_ = std::clamp(scrollX_ + dx, 0, std::max(0, TotalWidth() - VisibleWidth()));
  if (dy == 0) return;
  int rows = dy > 0 ? (dy + kRowHeight - 1) / kRowHeight : -((-dy + kRowHeight - 1) / kRowHeight);
  top_ += rows;
  ClampTop();
}

int ListViewCtl::TotalWidth() const {
  int w = 0;
  for (const auto& c : columns_) w += c.width;
  return w;
}

int ListViewCtl::VisibleWidth() const {
  return std::max(0, rect_.Width() - 2 * kBorder - (HasVScrollBar() ? kScrollBarWidth : 0));
}

void ListViewCtl::EnsureColumnVisible(int col) {
  if (col < 0 || col >= GetColumnCount()) return;
  int left = 0;
  for (int i = 0; i < col; ++i) left += columns_[i].width;
  int right = left + columns_[col].width;
  if (right - scrollX_ > VisibleWidth()) scrollX_ = right - VisibleWidth();
  if (left < scrollX_) scrollX_ = left;
  scrollX_ = std::clamp(scrollX_, 0, std::max(0, TotalWidth() - VisibleWidth()));
}

void ListViewCtl::EnsureVisible(int row) {
  if (row < 0 || row >= GetItemCount()) return;
  int perPage = std::max(1, GetCountPerPage());
  if (row < top_) top_ = row;
  else if (row >= top_ + perPage) top_ = row - perPage + 1;
  ClampTop();
}

Rect ListViewCtl::GetItemRect(int row) const {
  int top = kHeaderHeight + (row - top_) * kRowHeight;
  return {-scrollX_, top, TotalWidth() - scrollX_, top + kRowHeight};
}

Rect ListViewCtl::GetSubItemRect(int row, int col) const {
  int left = -scrollX_;
  for (int i = 0; i < col && i < GetColumnCount(); ++i) left += columns_[i].width;
  int top = kHeaderHeight + (row - top_) * kRowHeight;
  return {left, top, left + GetColumnWidth(col), top + kRowHeight};
}

void ListViewCtl::HitTest(Point p, int& row, int& col) const {
  row = col = -1;
  Point o = ClientOrigin();
  int x = p.x - o.x, y = p.y - o.y;
  if (x < 0 || y < kHeaderHeight || x >= VisibleWidth() || y >= rect_.Height() - 2 * kBorder) return;
  int r = top_ + (y - kHeaderHeight) / kRowHeight;
  if (r >= GetItemCount()) return;
  int left = -scrollX_;
  for (int i = 0; i < GetColumnCount(); ++i) {
    if (x >= left && x < left + columns_[i].width) col = i;
    left += columns_[i].width;
  }
  if (col < 0 && !(exStyle_ & kLvsExFullRowSelect)) return;
  row = r;
}

void ListViewCtl::SelectOnly(int row) {
  for (auto& r : rows_) r.state &= ~(kLvisSelected | kLvisFocused);
  if (row >= 0 && row < GetItemCount()) {
    rows_[row].state |= kLvisSelected | kLvisFocused;
    EnsureVisible(row);
  }
}

bool ListViewCtl::OnKey(int vk, bool) {
  int cur = GetNextItem(-1, kLvisFocused);
  int n = cur;
  int perPage = std::max(1, GetCountPerPage());
  switch (vk) {
    case VK_UP: n = cur < 0 ? 0 : std::max(0, cur - 1); break;
    case VK_DOWN: n = cur < 0 ? 0 : std::min(GetItemCount() - 1, cur + 1); break;
    case VK_HOME: n = 0; break;
    case VK_END: n = GetItemCount() - 1; break;
    case VK_PRIOR: n = std::max(0, cur - perPage); break;
    case VK_NEXT: n = std::min(GetItemCount() - 1, cur + perPage); break;
    default: return false;
  }
  if (n >= 0) SelectOnly(n);
  return true;
}

void ListViewCtl::OnClick(Point p) {
  NotifyInfo info{id_, Notify::Clicked};
  HitTest(p, info.item, info.subItem);
  if (info.item >= 0) SelectOnly(info.item);
  else
    for (auto& r : rows_) r.state &= ~kLvisSelected;
  info.pt = p;
  owner_->Fire(info);
}

void ListViewCtl::OnDblClick(Point p) {
  NotifyInfo info{id_, Notify::DblClk};
  HitTest(p, info.item, info.subItem);
  if (info.item >= 0) SelectOnly(info.item);
  info.pt = p;
  owner_->Fire(info);
}

void ListViewCtl::OnFocus(bool) {}

void ListViewCtl::Dump(std::vector<std::string>& lines, bool focused) const {
  lines.push_back(DumpHead(focused));
  for (int i = 0; i < GetItemCount(); ++i) {
    std::string s = "row " + std::to_string(i) + ":";
    int n = std::max(1, GetColumnCount());
    for (int c = 0; c < n; ++c) s += " " + Quote(GetItemText(i, c));
    if (rows_[i].state & kLvisSelected) s += " selected";
    lines.push_back(s);
  }
}

// ---------------------------------------------------------------- CanvasCtl

void CanvasCtl::AddLine(int x1, int y1, int x2, int y2, std::uint32_t color) {
  shapes_.push_back({Shape::Line, {x1, y1, x2, y2}, color});
}

void CanvasCtl::AddFill(const Rect& r, std::uint32_t color) { shapes_.push_back({Shape::Fill, r, color}); }

void CanvasCtl::Invalidate() {
  if (owner_) owner_->Fire(id_, Notify::Paint);
}

}  // namespace ui
