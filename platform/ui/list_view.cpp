/*
 * Keeps a report list view's columns, rows of cells with per-row state bits and data, its top row
 * and its sideways scroll offset in pixels. Column widths are held in screen pixels: InsertColumn
 * scales template widths by the owner dialog's unit, and when the text metrics size dialogs,
 * headings and cell texts widen their columns to fit. Which scroll bars show follows from the
 * total column width and the row count, and the page size, visible width, hit tests and scroll
 * clamps all depend on that. Keys, clicks and double clicks on a row select that one row through
 * SelectOnly, and clicks and double clicks are reported to the owner. A press near a header edge
 * resizes that column until release.
 */
#include "platform/ui/list_view.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/dialog.h"
#include "platform/ui/frontend.h"
#include "platform/ui/text_metrics.h"

namespace ui {

int ListViewCtl::InsertColumn(int index, const std::string& heading, int width) {
  // An index out of range appends.
  if (index < 0 || index > GetColumnCount()) index = GetColumnCount();
  // Widths are template pixels, like the dialog's rectangles; on the screen a
  // heading wider than its column widens it (the painter's margins included).
  int shown = owner_ ? static_cast<int>(std::lround(width * owner_->Unit().x)) : width;
  // A zero-width column stays hidden and is not widened for its heading.
  if (const TextMetrics& m = CurrentTextMetrics(); m.SizesDialogs() && shown > 0)
    shown = std::max(shown, m.Extent(heading, 0).x + kHeadingMargins);
  columns_.insert(columns_.begin() + index, Column{heading, shown});
  // Rows that already have a cell at index get an empty cell inserted, so their later cells keep
  // their columns; shorter rows stay short.
  for (auto& r : rows_)
    if (static_cast<int>(r.cells.size()) > index) r.cells.insert(r.cells.begin() + index, std::string());
  return index;
}

void ListViewCtl::FitColumnToText(int col, const std::string& text) {
  // On the screen a column is at least as wide as each of its cells' texts
  // in the real font, so that no value is cut; the fixed measure of headless
  // and script runs keeps the template's pixels.
  if (text.empty() || col < 0 || col >= GetColumnCount()) return;
  const TextMetrics& m = CurrentTextMetrics();
  // Zero-width columns stay hidden and are never widened.
  if (!m.SizesDialogs() || columns_[col].width <= 0) return;
  columns_[col].width = std::max(columns_[col].width, m.Extent(text, 0).x + kHeadingMargins);
}

int ListViewCtl::GetColumnWidth(int col) const {
  return col >= 0 && col < GetColumnCount() ? columns_[col].width : 0;
}

std::string ListViewCtl::GetColumnHeading(int col) const {
  return col >= 0 && col < GetColumnCount() ? columns_[col].heading : std::string();
}

int ListViewCtl::InsertItem(int index, const std::string& text) {
  // A negative index fails, and one past the end appends. The failure hook runs after clamping, so
  // it sees the real insertion index.
  if (index < 0) return -1;
  if (index > GetItemCount()) index = GetItemCount();
  if (insertFails_ && insertFails_(index)) return -1;
  Row r;
  // A new row gets one cell per column (one even when there are no columns), and only the first
  // cell is set.
  r.cells.assign(std::max(1, GetColumnCount()), std::string());
  r.cells[0] = text;
  rows_.insert(rows_.begin() + index, std::move(r));
  FitColumnToText(0, text);
  return index;
}

bool ListViewCtl::SetItemText(int row, int col, const std::string& text) {
  // Column 0 is accepted even with no columns; a row with fewer cells grows to hold col.
  if (row < 0 || row >= GetItemCount() || col < 0 || col >= std::max(1, GetColumnCount())) return false;
  auto& cells = rows_[row].cells;
  if (static_cast<int>(cells.size()) <= col) cells.resize(col + 1);
  cells[col] = text;
  FitColumnToText(col, text);
  return true;
}

std::string ListViewCtl::GetItemText(int row, int col) const {
  // Missing cells read as empty strings.
  if (row < 0 || row >= GetItemCount() || col < 0) return {};
  const auto& cells = rows_[row].cells;
  return col < static_cast<int>(cells.size()) ? cells[col] : std::string();
}

bool ListViewCtl::DeleteItem(int row) {
  if (row < 0 || row >= GetItemCount()) return false;
  rows_.erase(rows_.begin() + row);
  // Keeps the top row in range after the list shrinks.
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
  // Row -1 applies the state to every row. Only bits in mask change, as new = (old & ~mask) |
  // (state & mask): state 3 with mask 1 on old 2 gives 3.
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
  // In single-selection style, selecting a row first clears the selection on every row.
  if ((style_ & kSingleSel) && (mask & kLvisSelected) && (state & kLvisSelected))
    for (auto& r : rows_) r.state &= ~kLvisSelected;
  apply(rows_[row]);
  return true;
}

unsigned ListViewCtl::GetItemState(int row, unsigned mask) const {
  return row >= 0 && row < GetItemCount() ? rows_[row].state & mask : 0;
}

int ListViewCtl::GetNextItem(int start, unsigned mask) const {
  // Searches forward only, without wrapping; a row matches when it has every bit of mask, so mask
  // 0 matches the next row.
  for (int i = std::max(start + 1, 0); i < GetItemCount(); ++i)
    if ((rows_[i].state & mask) == mask) return i;
  return -1;
}

int ListViewCtl::GetCountPerPage() const {
  // Height inside the border, less the header and any horizontal bar; 0 when the list is too short
  // for one row.
  int h = rect_.Height() - 2 * kBorder - kHeaderHeight - (HasHScrollBar() ? kScrollBarWidth : 0);
  return std::max(0, h / kRowHeight);
}

// The rows' room less a vertical bar when the rows need one there.
bool ListViewCtl::HasHScrollBar() const {
  // Three cases: columns that fit the room less a vertical bar never need the bar, columns wider
  // than the full room always do, and in between only when the rows overflow. Those rows are
  // counted with a horizontal bar's height taken away. With 200 pixels inside and 190 of columns,
  // the bar shows only if a vertical one does.
  const int inside = rect_.Width() - 2 * kBorder;
  if (TotalWidth() <= inside - kScrollBarWidth) return false;
  if (TotalWidth() > inside) return true;
  // Only a vertical bar makes the columns too wide: is there one?
  const int rows = (rect_.Height() - 2 * kBorder - kHeaderHeight - kScrollBarWidth) / kRowHeight;
  return GetItemCount() > std::max(0, rows);
}

Rect ListViewCtl::HScrollBarRect() const {
  if (!HasHScrollBar()) return {};
  return {rect_.left + kBorder, rect_.bottom - kBorder - kScrollBarWidth,
          rect_.right - kBorder - (HasVScrollBar() ? kScrollBarWidth : 0), rect_.bottom - kBorder};
}

void ListViewCtl::ClampTop() {
  // The top row goes no lower than fills the last page; with fewer rows than a page it stays at 0.
  int maxTop = std::max(0, GetItemCount() - GetCountPerPage());
  top_ = std::clamp(top_, 0, maxTop);
}

void ListViewCtl::Scroll(int dy, int dx) {
  // Sideways offset in pixels, kept between 0 and the width the view cannot show.
  if (dx != 0) scrollX_ = std::clamp(scrollX_ + dx, 0, std::max(0, TotalWidth() - VisibleWidth()));
  if (dy == 0) return;
  // Pixels round away from zero to whole rows: dy 1 scrolls one row down, and dy -18 gives -((18 +
  // 16) / 17) = -2 rows.
  int rows = dy > 0 ? (dy + kRowHeight - 1) / kRowHeight : -((-dy + kRowHeight - 1) / kRowHeight);
  top_ += rows;
  ClampTop();
}

// Rounds up: 100 pixels of columns at 8 per step is 13 steps.
int ListViewCtl::HSteps() const { return (TotalWidth() + kHScrollStep - 1) / kHScrollStep; }

int ListViewCtl::TotalWidth() const {
  int w = 0;
  for (const auto& c : columns_) w += c.width;
  return w;
}

int ListViewCtl::VisibleWidth() const {
  return std::max(0, rect_.Width() - 2 * kBorder - (HasVScrollBar() ? kScrollBarWidth : 0));
}

// Scrolls right just enough to show the column's right edge, then left if that hid its left edge,
// so a column wider than the view shows its left part; the result is clamped to the scroll range.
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
  // A page counts as at least one row, so a list too short for a whole row still brings the row to
  // the top.
  int perPage = std::max(1, GetCountPerPage());
  if (row < top_) top_ = row;
  else if (row >= top_ + perPage) top_ = row - perPage + 1;
  ClampTop();
}

Rect ListViewCtl::GetItemRect(int row) const {
  // Rows above the top one get negative tops; the header sits at the top of the client area and
  // the sideways offset is subtracted.
  int top = kHeaderHeight + (row - top_) * kRowHeight;
  return {-scrollX_, top, TotalWidth() - scrollX_, top + kRowHeight};
}

Rect ListViewCtl::GetSubItemRect(int row, int col) const {
  int left = -scrollX_;
  // A column past the last starts after all the columns' widths and has width 0.
  for (int i = 0; i < col && i < GetColumnCount(); ++i) left += columns_[i].width;
  int top = kHeaderHeight + (row - top_) * kRowHeight;
  return {left, top, left + GetColumnWidth(col), top + kRowHeight};
}

void ListViewCtl::HitTest(Point p, int& row, int& col) const {
  row = col = -1;
  Point o = ClientOrigin();
  int x = p.x - o.x, y = p.y - o.y;
  // Points in the header, on the horizontal bar, or left of or beyond the visible width hit
  // nothing. A point right of the last column finds no column and reports the row with col -1 only
  // under full-row select.
  const int bottom = rect_.Height() - 2 * kBorder - (HasHScrollBar() ? kScrollBarWidth : 0);
  if (x < 0 || y < kHeaderHeight || x >= VisibleWidth() || y >= bottom) return;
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
  // Clears selection and focus on every row, then gives both to the one row and scrolls it into
  // view; an out-of-range row leaves nothing selected.
  for (auto& r : rows_) r.state &= ~(kLvisSelected | kLvisFocused);
  if (row >= 0 && row < GetItemCount()) {
    rows_[row].state |= kLvisSelected | kLvisFocused;
    EnsureVisible(row);
  }
}

int ListViewCtl::RowAfterKey(int vk) const {
  // Starts from the focused row. With none, Up and Down give row 0, and Page Up and Down act from
  // -1, so Page Down gives perPage - 1. An empty list gives -1.
  const int cur = GetNextItem(-1, kLvisFocused);
  const int perPage = std::max(1, GetCountPerPage());
  const int last = GetItemCount() - 1;
  if (last < 0) return -1;
  switch (vk) {
    case VK_UP: return cur < 0 ? 0 : std::max(0, cur - 1);
    case VK_DOWN: return cur < 0 ? 0 : std::min(last, cur + 1);
    case VK_HOME: return 0;
    case VK_END: return last;
    case VK_PRIOR: return std::max(0, cur - perPage);
    case VK_NEXT: return std::min(last, cur + perPage);
    default: return -1;
  }
}

bool ListViewCtl::IsRowKey(int vk) {
  return vk == VK_UP || vk == VK_DOWN || vk == VK_HOME || vk == VK_END || vk == VK_PRIOR || vk == VK_NEXT;
}

bool ListViewCtl::OnKey(int vk, bool) {
  // Row keys always count as handled, even when they give no row.
  if (!IsRowKey(vk)) return false;
  const int n = RowAfterKey(vk);
  if (n >= 0) SelectOnly(n);
  return true;
}

void ListViewCtl::OnClick(Point p, bool) {
  // A click off any row clears the selection but leaves the focus bits; in both cases the owner
  // gets the hit row, column and point.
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
  // A double click selects the hit row, but unlike a single click it does not clear the selection
  // on a miss.
  if (info.item >= 0) SelectOnly(info.item);
  info.pt = p;
  owner_->Fire(info);
}

void ListViewCtl::OnFocus(bool) {}

Rect ListViewCtl::ScrollBarRect() const {
  if (!HasVScrollBar()) return {};
  return {rect_.right - kBorder - kScrollBarWidth, rect_.top + kBorder, rect_.right - kBorder,
          rect_.bottom - kBorder - (HasHScrollBar() ? kScrollBarWidth : 0)};
}

int ListViewCtl::HeaderEdgeAt(Point p) const {
  // A press within 4 pixels either side of a column's right edge in the header grabs that edge;
  // where grips overlap, the leftmost column wins.
  constexpr int kGrip = 4;
  const Point o = ClientOrigin();
  if (p.y < o.y || p.y >= o.y + kHeaderHeight || p.x < o.x || p.x >= o.x + VisibleWidth()) return -1;
  int right = o.x - scrollX_;
  for (int i = 0; i < GetColumnCount(); ++i) {
    right += columns_[i].width;
    if (p.x >= right - kGrip && p.x <= right + kGrip) return i;
  }
  return -1;
}

void ListViewCtl::SetColumnWidth(int col, int width) {
  // Negative widths become 0.
  if (col >= 0 && col < GetColumnCount()) columns_[col].width = std::max(0, width);
}

bool ListViewCtl::OnScrollBarPress(Point p) {
  // Header edges are tried first, then the horizontal bar, then the vertical one. The horizontal
  // thumb works in 8-pixel steps on transposed coordinates, and Press returns the steps to scroll
  // by.
  if (const int col = HeaderEdgeAt(p); col >= 0) {
    sizing_ = col;
    owner_->SetCapture(this);
    return true;
  }
  if (const Rect hbar = HScrollBarRect(); hbar.Contains(p)) {
    const int steps = hThumb_.Press(Transposed(hbar), HSteps(), VisibleWidth() / kHScrollStep,
                                    scrollX_ / kHScrollStep, Transposed(p));
    Scroll(0, steps * kHScrollStep);
    if (hThumb_.Holding()) owner_->SetCapture(this);
    return true;
  }
  const Rect bar = ScrollBarRect();
  if (!bar.Contains(p)) return false;
  // The vertical thumb gives rows, which are turned into pixels because Scroll takes pixels and
  // rounds them back to rows.
  Scroll(thumb_.Press(bar, GetItemCount(), GetCountPerPage(), top_, p) * kRowHeight);
  if (thumb_.Holding()) owner_->SetCapture(this);
  return true;
}

void ListViewCtl::OnDrag(Point p) {
  if (sizing_ >= 0) {
    // The width runs from the column's left edge on screen to the pointer; a pointer left of that
    // edge gives width 0.
    int left = ClientOrigin().x - scrollX_;
    for (int i = 0; i < sizing_; ++i) left += columns_[i].width;
    SetColumnWidth(sizing_, p.x - left);
    return;
  }
  if (hThumb_.Holding()) {
    const int step = hThumb_.Drag(Transposed(HScrollBarRect()), HSteps(), VisibleWidth() / kHScrollStep,
                                  scrollX_ / kHScrollStep, Transposed(p));
    // Drag returns the step position, so it is converted to pixels and the current offset is
    // subtracted to scroll by the difference.
    Scroll(0, step * kHScrollStep - scrollX_);
    return;
  }
  if (!thumb_.Holding()) return;
  Scroll((thumb_.Drag(ScrollBarRect(), GetItemCount(), GetCountPerPage(), top_, p) - top_) * kRowHeight);
}

// A notch scrolls three rows, or 40 pixels sideways.
void ListViewCtl::OnWheel(Point, int dx, int dy) { Scroll(dy * 3 * kRowHeight, dx * 40); }

void ListViewCtl::Dump(std::vector<std::string>& lines, bool focused) const {
  // Each row lists one quoted cell per column, at least one, then a mark when it is selected.
  lines.push_back(DumpHead(focused));
  for (int i = 0; i < GetItemCount(); ++i) {
    std::string s = "row " + std::to_string(i) + ":";
    int n = std::max(1, GetColumnCount());
    for (int c = 0; c < n; ++c) s += " " + Quote(GetItemText(i, c));
    if (rows_[i].state & kLvisSelected) s += " selected";
    lines.push_back(s);
  }
}

}  // namespace ui
