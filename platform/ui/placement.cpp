/*
 * Works in one pass: clamp the content size, centre the frame-included rectangle, then pull it
 * inside the work area.
 */
#include "platform/ui/placement.h"

#include <algorithm>

namespace ui {

WindowPlace PlaceWindow(const Rect& workArea, int width, int height, FrameExtents frame, const Rect* over) {
  WindowPlace p;
  p.width = std::max(1, std::min(width, workArea.Width() - frame.width));
  p.height = std::max(1, std::min(height, workArea.Height() - frame.height));
  const int outerW = p.width + frame.width, outerH = p.height + frame.height;
  const Rect& centre = over ? *over : workArea;
  p.x = centre.left + (centre.Width() - outerW) / 2;
  p.y = centre.top + (centre.Height() - outerH) / 2;
  // E.g. work area 0 to 1000, outer width 400, owner 900 to 1100: x = 900 + (200 - 400) / 2 = 800,
  // then min(800, 600) = 600.
  p.x = std::max(workArea.left, std::min(p.x, workArea.right - outerW));
  p.y = std::max(workArea.top, std::min(p.y, workArea.bottom - outerH));
  return p;
}

}  // namespace ui
