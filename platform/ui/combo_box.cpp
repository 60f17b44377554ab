/*
 * Implements combo box behaviour on top of ComboGeometry, which works out the field, arrow and
 * list from the control's rectangle, style, entry count and dropped state; every hit test, scroll
 * clamp and edit-area calculation recomputes it through Layout. The entries in items_ and their
 * data in data_ are inserted and erased together, and curSel_ is shifted so it keeps naming the
 * same entry. Text changes go through EditChanged so the caret view follows. Pick, keys, typing
 * and clicks fire Change or SelChange, while SetText, SetCurSel and the list editing calls fire
 * nothing. The widest entry is measured lazily and re-measured after any change to the entries.
 */
#include "platform/ui/combo_box.h"

#include <algorithm>

#include "platform/ui/dialog.h"
#include "platform/ui/frontend.h"
#include "platform/ui/text_metrics.h"

namespace ui {

// ---------------------------------------------------------------- geometry

Rect ComboLayout::Rows() const {
  // The rows lie inside the border; a vertical bar takes its width from the right and a horizontal
  // bar from the bottom.
  Rect r{list.left + border, list.top + border, list.right - border, list.bottom - border};
  if (scrollBar) r.right -= kScrollBarWidth;
  if (hScrollBar) r.bottom -= kScrollBarWidth;
  return r;
}

Rect ComboLayout::ScrollBar() const {
  if (!scrollBar) return {};
  // The vertical bar stops above a horizontal one, so the two never share the corner square.
  return {list.right - border - kScrollBarWidth, list.top + border, list.right - border,
          list.bottom - border - (hScrollBar ? kScrollBarWidth : 0)};
}

Rect ComboLayout::HScrollBar() const {
  if (!hScrollBar) return {};
  return {list.left + border, list.bottom - border - kScrollBarWidth,
          list.right - border - (scrollBar ? kScrollBarWidth : 0), list.bottom - border};
}

ComboLayout ComboGeometry(const ComboCtl& c, int dialogHeight) {
  ComboLayout p;
  const Rect r = c.GetRect();
  // The field is at most kComboFieldHeight (22) tall; a shorter control uses its whole height for
  // the field.
  const int fieldH = std::min(r.Height(), kComboFieldHeight);
  p.field = {r.left, r.top, r.right, r.top + fieldH};
  const int count = c.GetCount();
  if (c.IsSimple()) {
    // The list fills the rest of the control, below the edit.
    p.border = 2;
    p.list = {r.left, p.field.bottom, r.right, std::max(p.field.bottom, r.bottom)};
    const int inside = p.list.Height() - 2 * p.border;
    // Only whole rows count: a simple combo 100 tall has a field of 22, a list of 78, 74 inside
    // the border and so 4 rows.
    p.rows = std::max(0, inside / kListRowHeight);
    p.scrollBar = count > p.rows;
    // Entries drawn 2 pixels in from the left, with as much room on the right.
    p.columns = (c.WidestEntry() + 4 + kListColumn - 1) / kListColumn;
    const int width = p.list.Width() - 2 * p.border - (p.scrollBar ? kScrollBarWidth : 0);
    // The horizontal bar is only added when the inside is at least two bar widths tall; it costs a
    // row band, so rows and the need for a vertical bar are worked out again.
    if (p.columns * kListColumn > width && inside >= 2 * kScrollBarWidth) {
      p.hScrollBar = true;
      p.rows = std::max(0, (inside - kScrollBarWidth) / kListRowHeight);
      p.scrollBar = count > p.rows;
    }
    // At least one column is shown, so the sideways scroll range stays defined even in a very
    // narrow list.
    p.columnsShown = std::max(1, p.Rows().Width() / kListColumn);
    return p;
  }
  p.arrow = {r.right - 2 - kScrollBarWidth, r.top + 2, r.right - 2, p.field.bottom - 2};
  // A closed drop-down has no list: list stays empty and rows, border and scrollBar stay 0.
  if (!c.GetDroppedState()) return p;
  // The control's own height beyond the field is the list's, as the template
  // gives it; a control no taller than its field drops a list of ten at most.
  p.border = 1;
  const int room = r.Height() - fieldH - 2 * p.border;
  // A control 100 tall gives room 100 - 22 - 2 = 76 and 4 rows; a control 22 tall gives room -2
  // and falls back to kDropRowsAtMost.
  int rows = room >= kListRowHeight ? room / kListRowHeight : kDropRowsAtMost;
  // Rows are cut to the entry count but never below 1: with 10 possible and 3 entries 3 rows show,
  // with no entries 1 empty row shows.
  rows = std::clamp(std::min(rows, count), 1, std::max(1, rows));
  p.rows = rows;
  p.scrollBar = count > rows;
  const int h = rows * kListRowHeight + 2 * p.border;
  p.list = {r.left, p.field.bottom, r.right, p.field.bottom + h};
  // The list opens upwards only when it would pass the dialog's bottom and fits above the field;
  // otherwise it stays below.
  if (p.list.bottom > dialogHeight && p.field.top - h >= 0) p.list = {r.left, p.field.top - h, r.right, p.field.top};
  return p;
}

int ComboEntryAt(const ComboLayout& parts, int top, int count, Point p) {
  const Rect rows = parts.Rows();
  if (!rows.Contains(p)) return -1;
  // The row under p; a row index at or past parts.rows is the partly shown band below the last
  // whole row and picks nothing.
  const int row = (p.y - rows.top) / kListRowHeight;
  if (row >= parts.rows) return -1;
  const int n = top + row;
  return n < count ? n : -1;
}

// For example top 0, 4 rows and sel 6 give top 3; the clamp keeps the last rows full, and a sel of
// -1 only clamps top.
int KeepRowVisible(int top, int sel, int rows, int count) {
  rows = std::max(1, rows);
  if (sel >= 0) {
    if (sel < top) top = sel;
    else if (sel >= top + rows) top = sel - rows + 1;
  }
  return std::clamp(top, 0, std::max(0, count - rows));
}

// ---------------------------------------------------------------- ComboCtl

ComboCtl::ComboCtl(Dialog* owner, const ControlTemplate& t)
    : Control(owner, t), items_(t.items), data_(t.items.size()) {
  // A drop-down list cannot hold free text, so its field starts empty whatever text the template
  // gives; data_ starts with one empty entry per template item.
  edit_.SetAll(IsDropListOnly() ? std::string() : t.text);
}

void ComboCtl::SetText(const std::string& text) {
  if (IsDropListOnly()) {
    // A drop-down list can only show an entry's text: the exact match is selected, or with none
    // the selection and field are cleared.
    curSel_ = FindStringExact(text);
    edit_.SetAll(curSel_ >= 0 ? items_[curSel_] : std::string());
    FollowSelection();
    return;
  }
  edit_.SetAll(text);
  EditChanged();
}

int ComboCtl::AddString(const std::string& s) {
  // A capacity_ of -1 means no limit; SetCapacity sets one.
  if (capacity_ >= 0 && GetCount() >= capacity_) return CB_ERRSPACE;
  items_.push_back(s);
  data_.emplace_back();
  widest_ = -1;
  return GetCount() - 1;
}

int ComboCtl::InsertString(int index, const std::string& s) {
  if (capacity_ >= 0 && GetCount() >= capacity_) return CB_ERRSPACE;
  // An index out of range, -1 included, appends at the end.
  if (index < 0 || index > GetCount()) index = GetCount();
  items_.insert(items_.begin() + index, s);
  widest_ = -1;
  data_.insert(data_.begin() + index, std::string());
  // An insert at or before the selection moves the selected entry down one, so curSel_ follows it.
  if (curSel_ >= index) ++curSel_;
  return index;
}

int ComboCtl::DeleteString(int index) {
  if (index < 0 || index >= GetCount()) return CB_ERR;
  items_.erase(items_.begin() + index);
  widest_ = -1;
  data_.erase(data_.begin() + index);
  // Deleting the selected entry leaves nothing selected but keeps the field's text; ClampListTop
  // then keeps listTop_ within the shorter list.
  if (curSel_ == index) curSel_ = -1;
  else if (curSel_ > index) --curSel_;
  ClampListTop();
  return GetCount();
}

void ComboCtl::ResetContent() {
  items_.clear();
  data_.clear();
  widest_ = -1;
  curSel_ = -1;
  listTop_ = listLeft_ = 0;
  // Only a drop-down list's field is emptied; the other styles keep the typed text.
  if (IsDropListOnly()) edit_.SetAll("");
  EditChanged();
}

int ComboCtl::SetCurSel(int index) {
  // An index out of range clears the selection (and a drop-down list's field) and reports CB_ERR,
  // -1 included.
  if (index < 0 || index >= GetCount()) {
    curSel_ = -1;
    if (IsDropListOnly()) edit_.SetAll("");
    EditChanged();
    return CB_ERR;
  }
  curSel_ = index;
  // The field takes the entry's text in every style, then the list scrolls to show it.
  edit_.SetAll(items_[index]);
  EditChanged();
  FollowSelection();
  return index;
}

std::string ComboCtl::GetLBText(int index) const {
  return index >= 0 && index < GetCount() ? items_[index] : std::string();
}

int ComboCtl::FindStringExact(const std::string& s) const {
  // The first entry equal byte for byte; case counts.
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
  // Typed text no longer matches a picked entry, so the selection is cleared before Change is
  // fired.
  curSel_ = -1;
  EditChanged();
  Fire(Notify::Change);
}

Rect ComboCtl::HitRect() const {
  // A closed drop-down answers presses only in its field band, so the template's taller rectangle,
  // kept for the dropped list, catches nothing below it.
  if (IsSimple() || dropped_) return rect_;
  return {rect_.left, rect_.top, rect_.right, rect_.top + std::min(rect_.Height(), kEditHeight)};
}

// Without an owner the dialog height passed is 0.
ComboLayout ComboCtl::Layout() const { return ComboGeometry(*this, owner_ ? owner_->ClientRect().Height() : 0); }

Rect ComboCtl::EditArea() const {
  const ComboLayout p = Layout();
  // The text sits 2 pixels inside the field's frame, left of the arrow when there is one, with 1
  // more pixel each side.
  Rect area{p.field.left + 2, p.field.top + 2, p.field.right - 2, p.field.bottom - 2};
  if (!IsSimple()) area.right = p.arrow.left;
  return {area.left + 1, area.top, area.right - 1, area.bottom};
}

void ComboCtl::ClampListTop() {
  // The first row shown stays between 0 and count - rows, taking at least one row.
  listTop_ = std::clamp(listTop_, 0, std::max(0, GetCount() - std::max(1, Layout().rows)));
}

void ComboCtl::FollowSelection() { listTop_ = KeepRowVisible(listTop_, curSel_, Layout().rows, GetCount()); }

void ComboCtl::ScrollList(int rows) {
  listTop_ += rows;
  ClampListTop();
}

void ComboCtl::ScrollListSideways(int columns) {
  const ComboLayout p = Layout();
  // With 7 columns and 5 shown, listLeft_ stays within 0 to 2.
  listLeft_ = std::clamp(listLeft_ + columns, 0, std::max(0, p.columns - p.columnsShown));
}

int ComboCtl::WidestEntry() const {
  // The mutable cache lets this const method measure every entry once and keep the result until
  // the entries change.
  if (widest_ < 0) {
    widest_ = 0;
    for (const auto& item : items_) widest_ = std::max(widest_, CurrentTextMetrics().Extent(item, 0).x);
  }
  return widest_;
}

void ComboCtl::EditChanged() {
  // A drop-down list shows no caret, so there is no view to move.
  if (!IsDropListOnly()) view_.FollowCaret(edit_, EditArea(), false);
}

void ComboCtl::ShowDropDown(bool on) {
  const bool was = dropped_;
  // A simple combo's list is always shown and never counts as dropped.
  dropped_ = on && !IsSimple();
  if (dropped_ && !was) {
    // The snapshot is taken only on opening, so a second ShowDropDown(true) keeps the state Esc
    // returns to.
    selAtDrop_ = curSel_;
    textAtDrop_ = edit_.text;
    FollowSelection();
  }
  // Closing ends any thumb drag on the list's scroll bar.
  if (!dropped_) thumb_.Release();
}

// The edit text is updated before CBN_SELCHANGE, so a handler reads the entry picked.
void ComboCtl::Pick(int n) {
  // An entry out of range is ignored, with no notification.
  if (n < 0 || n >= GetCount()) return;
  SetCurSel(n);
  ShowDropDown(false);
  Fire(Notify::SelChange);
}

bool ComboCtl::OnKey(int vk, bool shift) {
  if (vk == VK_F4 && !IsSimple()) {
    ShowDropDown(!dropped_);
    return true;
  }
  if (dropped_ && vk == VK_RETURN) {
    ShowDropDown(false);
    return true;
  }
  if (dropped_ && vk == VK_ESCAPE) {
    // Esc leaves the box as it was when the list opened.
    ShowDropDown(false);
    if (curSel_ != selAtDrop_ || edit_.text != textAtDrop_) {
      if (selAtDrop_ >= 0) {
        SetCurSel(selAtDrop_);
      } else {
        curSel_ = -1;
        edit_.SetAll(IsDropListOnly() ? std::string() : textAtDrop_);
        EditChanged();
      }
      Fire(Notify::SelChange);
    }
    return true;
  }
  if (vk == VK_UP || vk == VK_DOWN) {
    // With no selection Down goes to the first entry and Up to none; at either end nothing
    // changes, but the arrow key is still used.
    int n = curSel_ < 0 ? (vk == VK_DOWN ? 0 : -1) : curSel_ + (vk == VK_DOWN ? 1 : -1);
    if (n >= 0 && n < GetCount() && n != curSel_) {
      SetCurSel(n);
      Fire(Notify::SelChange);
    }
    return true;
  }
  // A drop-down list has no edit part, so any other key is left unused for the dialog.
  if (IsDropListOnly()) return false;
  bool used = false;
  // used means the caret or text moved and the view must follow; changed means the text changed
  // and Change is fired.
  const bool changed = edit_.Key(vk, shift, false, &used);
  if (used) EditChanged();
  if (changed) Fire(Notify::Change);
  return used;
}

bool ComboCtl::OnCtrlKey(int vk, bool shift) {
  if (IsDropListOnly()) return false;
  bool used = false;
  const bool changed = edit_.CtrlKey(vk, shift, false, &used);
  if (used) EditChanged();
  if (changed) {
    // Edited text no longer matches an entry, so the selection is cleared.
    curSel_ = -1;
    Fire(Notify::Change);
  }
  return used;
}

void ComboCtl::OnDblClick(Point p) {
  // Only a focused combo box with an edit part selects a word; a drop-down list has no text to
  // select.
  if (owner_->GetFocus() != this || IsDropListOnly()) return;
  const ComboLayout parts = Layout();
  // In the list the first click of the two has picked the entry already.
  if (!parts.field.Contains(p) || (!IsSimple() && parts.arrow.Contains(p))) return;
  edit_.SelectWordAt(view_.CharAt(edit_, EditArea(), false, p));
  EditChanged();
}

void ComboCtl::OnChars(const std::string& chars) {
  if (IsDropListOnly()) {
    // A typed character picks the next entry that starts with it.
    if (chars.empty()) return;
    // The search begins after the current selection and wraps, the current entry last: with 5
    // entries and curSel_ 3 it tries 4, 0, 1, 2, 3.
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
  // Control characters below 0x20 are left out of the typed text.
  for (char c : chars)
    if (static_cast<unsigned char>(c) >= 0x20) s += c;
  if (s.empty()) return;
  edit_.Type(s);
  curSel_ = -1;
  EditChanged();
  Fire(Notify::Change);
}

void ComboCtl::OnFocus(bool gained) {
  // Losing the focus closes the list.
  if (!gained) ShowDropDown(false);
}

void ComboCtl::ListScrollBarPress(const ComboLayout& parts, Point p) {
  // Press reports the rows to scroll; the capture sends later drags here while the thumb is held.
  ScrollList(thumb_.Press(parts.ScrollBar(), GetCount(), parts.rows, listTop_, p));
  if (thumb_.Holding()) owner_->SetCapture(this);
}

void ComboCtl::DroppedListPress(Point p) {
  const ComboLayout parts = Layout();
  // A press outside the open list closes it and picks nothing.
  if (!parts.list.Contains(p)) {
    ShowDropDown(false);
  } else if (parts.ScrollBar().Contains(p)) {
    ListScrollBarPress(parts, p);
  } else if (const int n = ComboEntryAt(parts, listTop_, GetCount(), p); n >= 0) {
    Pick(n);
  }
}

bool ComboCtl::OnScrollBarPress(Point p) {
  // Only a simple combo's list is always shown; the dropped list's bar is handled by
  // DroppedListPress.
  if (!IsSimple()) return false;
  const ComboLayout parts = Layout();
  if (parts.HScrollBar().Contains(p)) {
    // hThumb_ handles the horizontal bar through Transposed rectangle and point, counting columns
    // in place of entries.
    ScrollListSideways(hThumb_.Press(Transposed(parts.HScrollBar()), parts.columns, parts.columnsShown, listLeft_,
                                     Transposed(p)));
    if (hThumb_.Holding()) owner_->SetCapture(this);
    return true;
  }
  if (!parts.ScrollBar().Contains(p)) return false;
  ListScrollBarPress(parts, p);
  return true;
}

// Once the click gave the combo box the focus: an entry of a simple combo's
// list is picked, the arrow (or the field of a drop-down list) opens the list
// as F4 does, and in the edit part the caret goes where the text was clicked.
void ComboCtl::OnClick(Point p, bool shift) {
  // The click that gives the focus does nothing more.
  if (owner_->GetFocus() != this) return;
  const ComboLayout parts = Layout();
  if (IsSimple() && parts.list.Contains(p)) {
    if (const int n = ComboEntryAt(parts, listTop_, GetCount(), p); n >= 0) Pick(n);
    return;
  }
  // A drop-down list opens from anywhere in its field, a drop-down only from its arrow.
  if (!IsSimple() && (parts.arrow.Contains(p) || (IsDropListOnly() && parts.field.Contains(p)))) {
    ShowDropDown(true);
    return;
  }
  if (IsDropListOnly() || !parts.field.Contains(p)) return;
  // The caret goes to the click, and the capture keeps drags extending the selection until
  // release.
  view_.Press(edit_, EditArea(), false, p, shift);
  selecting_ = true;
  owner_->SetCapture(this);
}

void ComboCtl::OnDrag(Point p) {
  if (hThumb_.Holding()) {
    const ComboLayout parts = Layout();
    listLeft_ = hThumb_.Drag(Transposed(parts.HScrollBar()), parts.columns, parts.columnsShown, listLeft_,
                             Transposed(p));
    // A scroll of 0 clamps the dragged listLeft_ to its range.
    ScrollListSideways(0);
  } else if (thumb_.Holding()) {
    const ComboLayout parts = Layout();
    listTop_ = thumb_.Drag(parts.ScrollBar(), GetCount(), parts.rows, listTop_, p);
    ClampListTop();
  } else if (selecting_ && owner_->GetFocus() == this) {
    // The text selection is dragged only while the combo box keeps the focus.
    view_.Drag(edit_, EditArea(), false, p);
  }
}

void ComboCtl::OnRelease() {
  // Release ends either thumb drag and any text selection.
  thumb_.Release();
  hThumb_.Release();
  selecting_ = false;
}

void ComboCtl::OnWheel(Point p, int dx, int dy) {
  // Each notch scrolls 3 rows or 5 columns; only a simple combo sets hScrollBar, so only it
  // scrolls sideways.
  constexpr int kNotchRows = 3, kNotchColumns = 5;
  if ((IsSimple() || dropped_) && Layout().list.Contains(p)) {
    ScrollList(kNotchRows * dy);
    if (IsSimple()) ScrollListSideways(kNotchColumns * dx);
  }
}

void ComboCtl::Dump(std::vector<std::string>& lines, bool focused) const {
  std::string head = DumpHead(focused);
  // The head line and then one line per entry, the selected one marked.
  if (dropped_) head += " dropped";
  lines.push_back(head);
  for (int i = 0; i < GetCount(); ++i)
    lines.push_back("entry " + std::to_string(i) + ": " + Quote(items_[i]) + (i == curSel_ ? " selected" : ""));
}

}  // namespace ui
