// The vertical scroll bar of lists: where its arrows, track and thumb lie,
// and what a press on it does. Model pixels, dialog client coordinates.
#pragma once

#include "platform/ui/types.h"

namespace ui {

constexpr int kScrollBarWidth = 17;

struct ScrollParts {
  Rect up, down, track, thumb;  // thumb empty when nothing scrolls
};

// A horizontal bar is a vertical one with x and y exchanged: its geometry and
// presses go through these.
inline Rect Transposed(const Rect& r) { return {r.top, r.left, r.bottom, r.right}; }
inline Point Transposed(Point p) { return {p.y, p.x}; }

// A vertical scroll bar over total rows of which perPage show from top.
ScrollParts VScrollGeometry(const Rect& bar, int total, int perPage, int top);
// The first row shown when the thumb is dragged to thumbTop.
int TopForThumb(const ScrollParts& parts, int total, int perPage, int thumbTop);

// A list's scroll bar as the mouse works it: an arrow scrolls a row, the track
// beside the thumb a page, and the thumb follows the pointer while held.
class ScrollBarDrag {
 public:
  // A press at p on a bar over total rows, perPage shown from top. Returns the
  // rows to scroll by; a press on the thumb takes it and scrolls nothing.
  int Press(const Rect& bar, int total, int perPage, int top, Point p);
  bool Holding() const { return grab_ >= 0; }
  // The first row to show with the held thumb moved to pointer p.
  int Drag(const Rect& bar, int total, int perPage, int top, Point p) const;
  void Release() { grab_ = -1; }

 private:
  int grab_ = -1;  // pointer's distance from the thumb's top when taken
};

}  // namespace ui
