/*
 * Keeps a list box's entries, its one selection, its top row and its left column, and works out
 * from the control's rectangle which scroll bars show and how many rows and columns fit. Every
 * change to the entries resets the cached widest-entry width, and the horizontal bar, the column
 * count and the sideways scroll limit are all computed from that width. Keys and clicks go through
 * Pick, which sets the selection, scrolls it into view and fires SelChange; SetCurSel moves the
 * selection without notifying. Scroll-bar presses and drags go through two ScrollBarDrag thumbs,
 * the horizontal one on transposed coordinates, and the list captures the mouse while a thumb is
 * held.
 */
#include "platform/ui/list_box.h"

#include <algorithm>

#include "platform/ui/combo_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frontend.h"
#include "platform/ui/text_metrics.h"

namespace ui {

ListBoxCtl::ListBoxCtl(Dialog* owner, const ControlTemplate& t) : Control(owner, t), items_(t.items) {}

int ListBoxCtl::AddString(const std::string& s) {
  items_.push_back(s);
  widest_ = -1;
  return GetCount() - 1;
}

// An index outside 0..count appends, so -1 adds at the end. A selection at or after the insertion
// point moves down one so it stays on the same entry: with selection 2, an insert at 1 makes it 3.
int ListBoxCtl::InsertString(int index, const std::string& s) {
  if (index < 0 || index > GetCount()) index = GetCount();
  items_.insert(items_.begin() + index, s);
  widest_ = -1;
  if (curSel_ >= index) ++curSel_;
  return index;
}

// Deleting the selected entry clears the selection, and a later selection shifts up by one. The
// top row is pulled back to the last remaining row, or 0 when the list is empty. Returns the count
// left, or LB_ERR for an index out of range.
int ListBoxCtl::DeleteString(int index) {
  if (index < 0 || index >= GetCount()) return LB_ERR;
  items_.erase(items_.begin() + index);
  widest_ = -1;
  if (curSel_ == index) curSel_ = -1;
  else if (curSel_ > index) --curSel_;
  top_ = std::min(top_, std::max(0, GetCount() - 1));
  return GetCount();
}

void ListBoxCtl::ResetContent() {
  items_.clear();
  curSel_ = -1;
  top_ = 0;
  left_ = 0;
  widest_ = -1;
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

int ListBoxCtl::WidestEntry() const {
  // Measures every entry in the current text metrics only when the cache is -1, which each content
  // change sets; an empty list measures 0.
  if (widest_ < 0) {
    widest_ = 0;
    for (const auto& item : items_) widest_ = std::max(widest_, CurrentTextMetrics().Extent(item, 0).x);
  }
  return widest_;
}

// Entries are drawn 2 pixels in from the left, with as much room on the right.
bool ListBoxCtl::HScrolls() const {
  // Inside height is the rectangle less a 2-pixel border top and bottom, so a height of 100 gives
  // 96 and 6 rows of 16. A list shorter than two bar widths never shows a horizontal bar. Rows are
  // counted here without the horizontal bar, so this test does not depend on RowsPerPage, which
  // itself asks HScrolls.
  const int inside = rect_.Height() - 4;
  if (inside < 2 * kScrollBarWidth) return false;
  const int rows = std::max(1, inside / RowHeight());
  const int width = rect_.Width() - 4 - (GetCount() > rows ? kScrollBarWidth : 0);
  return WidestEntry() + 4 > width;
}

int ListBoxCtl::RowsPerPage() const {
  // At least one row, even when the list is shorter than a row.
  return std::max(1, (rect_.Height() - 4 - (HScrolls() ? kScrollBarWidth : 0)) / RowHeight());
}

Rect ListBoxCtl::ScrollBarRect() const {
  if (GetCount() <= RowsPerPage()) return {};
  return {rect_.right - 2 - kScrollBarWidth, rect_.top + 2, rect_.right - 2,
          rect_.bottom - 2 - (HScrolls() ? kScrollBarWidth : 0)};
}

Rect ListBoxCtl::HScrollBarRect() const {
  if (!HScrolls()) return {};
  return {rect_.left + 2, rect_.bottom - 2 - kScrollBarWidth,
          rect_.right - 2 - (GetCount() > RowsPerPage() ? kScrollBarWidth : 0), rect_.bottom - 2};
}

// Rounds up: the widest entry plus its 4 pixels of margin, counted in kListColumn-pixel columns.
int ListBoxCtl::Columns() const { return (WidestEntry() + 4 + kListColumn - 1) / kListColumn; }

int ListBoxCtl::ColumnsShown() const {
  const int width = rect_.Width() - 4 - (ScrollBarRect().Width() > 0 ? kScrollBarWidth : 0);
  return std::max(1, width / kListColumn);
}

void ListBoxCtl::ScrollSideways(int columns) {
  // Clamped so the last columns can be reached but not scrolled past; with nothing hidden the left
  // column stays 0.
  left_ = std::clamp(left_ + columns, 0, std::max(0, Columns() - ColumnsShown()));
}

// Moves the top row only as far as needed: up to the row when it is above the page, or so that it
// becomes the page's last row when it is below.
void ListBoxCtl::KeepVisible(int row) {
  int perPage = RowsPerPage();
  if (row < top_) top_ = row;
  if (row >= top_ + perPage) top_ = row - perPage + 1;
}

void ListBoxCtl::Scroll(int rows) {
  int perPage = RowsPerPage();
  top_ = std::clamp(top_ + rows, 0, std::max(0, GetCount() - perPage));
}

void ListBoxCtl::Pick(int n) {
  if (n < 0 || n >= GetCount()) return;
  SetCurSel(n);
  Fire(Notify::SelChange);
}

int ListBoxCtl::RowAt(Point p) const {
  // Points above the 2-pixel inner edge give -1, as do points below the last entry.
  int row = top_ + (p.y - rect_.top - 2) / RowHeight();
  return (p.y >= rect_.top + 2 && row < GetCount()) ? row : -1;
}

bool ListBoxCtl::OnKey(int vk, bool) {
  // Moves stop at the ends; with no selection, Up and Down both give row 0. In an empty list Down
  // gives -1 and Up gives 0, which Pick rejects, so nothing is picked, but the key still counts as
  // handled. Only a change of row picks and notifies.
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
void ListBoxCtl::OnClick(Point p, bool) {
  int row = RowAt(p);
  if (row >= 0) Pick(row);
}

void ListBoxCtl::OnDblClick(Point p) {
  if (RowAt(p) >= 0) Fire(Notify::DblClk);
}

bool ListBoxCtl::OnScrollBarPress(Point p) {
  // The horizontal bar is tried first. Press returns a delta to scroll by, while Drag below
  // returns the new position.
  const Rect hbar = HScrollBarRect();
  if (hbar.Contains(p)) {
    ScrollSideways(hThumb_.Press(Transposed(hbar), Columns(), ColumnsShown(), left_, Transposed(p)));
    if (hThumb_.Holding()) owner_->SetCapture(this);
    return true;
  }
  const Rect bar = ScrollBarRect();
  if (!bar.Contains(p)) return false;
  Scroll(thumb_.Press(bar, GetCount(), RowsPerPage(), top_, p));
  if (thumb_.Holding()) owner_->SetCapture(this);
  return true;
}

void ListBoxCtl::OnDrag(Point p) {
  // Drag gives the new top row, so the current one is subtracted to scroll by the difference.
  if (thumb_.Holding()) Scroll(thumb_.Drag(ScrollBarRect(), GetCount(), RowsPerPage(), top_, p) - top_);
  if (hThumb_.Holding())
    ScrollSideways(hThumb_.Drag(Transposed(HScrollBarRect()), Columns(), ColumnsShown(), left_, Transposed(p)) - left_);
}

void ListBoxCtl::OnWheel(Point, int dx, int dy) {
  // A notch scrolls three rows, and moves sideways only when the horizontal bar shows.
  constexpr int kNotchRows = 3;
  Scroll(kNotchRows * dy);
  if (dx != 0 && HScrolls()) ScrollSideways(kNotchRows * dx);
}

void ListBoxCtl::Dump(std::vector<std::string>& lines, bool focused) const {
  // A head line, then one line per entry with its index, its quoted text and a mark on the
  // selected one.
  lines.push_back(DumpHead(focused));
  for (int i = 0; i < GetCount(); ++i)
    lines.push_back("row " + std::to_string(i) + ": " + Quote(items_[i]) + (i == curSel_ ? " selected" : ""));
}

}  // namespace ui
