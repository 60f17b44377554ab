#include "platform/screen/geometry.h"

#include <algorithm>

namespace screen {

ui::Rect ComboParts::Rows() const {
  ui::Rect r{list.left + border, list.top + border, list.right - border, list.bottom - border};
  if (scrollBar) r.right -= kScrollBarWidth;
  return r;
}

ui::Rect ComboParts::ScrollBar() const {
  if (!scrollBar) return {};
  return {list.right - border - kScrollBarWidth, list.top + border, list.right - border, list.bottom - border};
}

ComboParts ComboGeometry(const ui::ComboCtl& c, int dialogHeight) {
  ComboParts p;
  const ui::Rect r = c.GetRect();
  const int fieldH = std::min(r.Height(), kComboFieldHeight);
  p.field = {r.left, r.top, r.right, r.top + fieldH};
  const int count = c.GetCount();
  if (c.IsSimple()) {
    // The list fills the rest of the control, below the edit.
    p.border = 2;
    p.list = {r.left, p.field.bottom, r.right, std::max(p.field.bottom, r.bottom)};
    p.rows = std::max(0, (p.list.Height() - 2 * p.border) / kListRowHeight);
    p.scrollBar = count > p.rows;
    return p;
  }
  p.arrow = {r.right - 2 - kScrollBarWidth, r.top + 2, r.right - 2, p.field.bottom - 2};
  if (!c.GetDroppedState()) return p;
  // The control's own height beyond the field is the list's, as the template
  // gives it; a control no taller than its field drops a list of ten at most.
  p.border = 1;
  const int room = r.Height() - fieldH - 2 * p.border;
  int rows = room >= kListRowHeight ? room / kListRowHeight : kDropRowsAtMost;
  rows = std::clamp(std::min(rows, count), 1, std::max(1, rows));
  p.rows = rows;
  p.scrollBar = count > rows;
  const int h = rows * kListRowHeight + 2 * p.border;
  p.list = {r.left, p.field.bottom, r.right, p.field.bottom + h};
  if (p.list.bottom > dialogHeight && p.field.top - h >= 0) p.list = {r.left, p.field.top - h, r.right, p.field.top};
  return p;
}

int ComboEntryAt(const ComboParts& parts, int top, int count, ui::Point p) {
  const ui::Rect rows = parts.Rows();
  if (!rows.Contains(p)) return -1;
  const int row = (p.y - rows.top) / kListRowHeight;
  if (row >= parts.rows) return -1;
  const int n = top + row;
  return n < count ? n : -1;
}

int KeepRowVisible(int top, int sel, int rows, int count) {
  rows = std::max(1, rows);
  if (sel >= 0) {
    if (sel < top) top = sel;
    else if (sel >= top + rows) top = sel - rows + 1;
  }
  return std::clamp(top, 0, std::max(0, count - rows));
}

ScrollParts VScrollGeometry(const ui::Rect& bar, int total, int perPage, int top) {
  ScrollParts s;
  const int arrowH = std::min(kScrollBarWidth, bar.Height() / 2);
  s.up = {bar.left, bar.top, bar.right, bar.top + arrowH};
  s.down = {bar.left, bar.bottom - arrowH, bar.right, bar.bottom};
  s.track = {bar.left, s.up.bottom, bar.right, s.down.top};
  const int trackH = s.track.Height();
  if (total <= perPage || perPage <= 0 || trackH < 8) return s;
  const int len = std::clamp(trackH * perPage / total, 8, trackH);
  const int maxTop = total - perPage;
  const int pos = s.track.top + (trackH - len) * std::clamp(top, 0, maxTop) / maxTop;
  s.thumb = {bar.left, pos, bar.right, pos + len};
  return s;
}

int TopForThumb(const ScrollParts& parts, int total, int perPage, int thumbTop) {
  const int room = parts.track.Height() - parts.thumb.Height();
  const int maxTop = std::max(0, total - perPage);
  if (room <= 0) return 0;
  const int offset = std::clamp(thumbTop - parts.track.top, 0, room);
  return (offset * maxTop + room / 2) / room;
}

ui::Rect ListViewScrollBar(const ui::ListViewCtl& lv) {
  if (!lv.HasVScrollBar()) return {};
  const ui::Rect r = lv.GetRect();
  const int b = ui::ListViewCtl::kBorder;
  return {r.right - b - ui::ListViewCtl::kScrollBarWidth, r.top + b, r.right - b, r.bottom - b};
}

int ListBoxRowsPerPage(const ui::ListBoxCtl& lb) { return std::max(1, (lb.GetRect().Height() - 4) / lb.RowHeight()); }

ui::Rect ListBoxScrollBar(const ui::ListBoxCtl& lb) {
  if (lb.GetCount() <= ListBoxRowsPerPage(lb)) return {};
  const ui::Rect r = lb.GetRect();
  return {r.right - 2 - kScrollBarWidth, r.top + 2, r.right - 2, r.bottom - 2};
}

}  // namespace screen
