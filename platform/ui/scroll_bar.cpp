/*
 * Derives the arrows, track and thumb of a vertical bar from its rectangle and the row counts, and
 * maps a thumb position back to a first row. ScrollBarDrag recomputes that geometry on each press
 * and drag, and keeps only where the pointer took the thumb.
 */
#include "platform/ui/scroll_bar.h"

#include <algorithm>

namespace ui {

ScrollParts VScrollGeometry(const Rect& bar, int total, int perPage, int top) {
  ScrollParts s;
  // A bar shorter than two arrows splits its height between them.
  const int arrowH = std::min(kScrollBarWidth, bar.Height() / 2);
  s.up = {bar.left, bar.top, bar.right, bar.top + arrowH};
  s.down = {bar.left, bar.bottom - arrowH, bar.right, bar.bottom};
  s.track = {bar.left, s.up.bottom, bar.right, s.down.top};
  const int trackH = s.track.Height();
  // No thumb when every row fits, none shows, or the track is under 8 pixels; the thumb then stays
  // an empty Rect and track presses do nothing.
  if (total <= perPage || perPage <= 0 || trackH < 8) return s;
  // E.g. track 100, 10 of 50 rows: len = 20, maxTop = 40; top 20 puts the thumb (100 - 20) * 20 /
  // 40 = 40 pixels down.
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
  // Rounds to the nearest row: room 80, maxTop 40, offset 41 gives (1640 + 40) / 80 = 21.
  return (offset * maxTop + room / 2) / room;
}

int ScrollBarDrag::Press(const Rect& bar, int total, int perPage, int top, Point p) {
  grab_ = -1;
  const ScrollParts s = VScrollGeometry(bar, total, perPage, top);
  if (s.up.Contains(p)) return -1;
  if (s.down.Contains(p)) return 1;
  if (s.thumb.Contains(p)) {
    grab_ = p.y - s.thumb.top;
    return 0;
  }
  if (s.thumb.Height() <= 0 || !s.track.Contains(p)) return 0;
  const int page = std::max(1, perPage);
  return p.y < s.thumb.top ? -page : page;
}

int ScrollBarDrag::Drag(const Rect& bar, int total, int perPage, int top, Point p) const {
  if (grab_ < 0) return top;
  const ScrollParts s = VScrollGeometry(bar, total, perPage, top);
  return TopForThumb(s, total, perPage, p.y - grab_);
}

}  // namespace ui
