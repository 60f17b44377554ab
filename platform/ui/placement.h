// Where a top-level window goes on the screen: centred over the window that
// opened it (or over the work area), then moved wholly into the work area,
// its frame included. One rule for every dialog and the file dialogs.
#pragma once

#include "platform/ui/types.h"

namespace ui {

// What a window manager's frame adds around a window's content, at most.
struct FrameExtents {
  int width = 0;
  int height = 0;
};

// A window's place: its frame's top left corner and its content's size.
struct WindowPlace {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  // The rectangle the window covers, its frame included.
  Rect Outer(FrameExtents frame) const { return XYWH(x, y, width + frame.width, height + frame.height); }
};

// The place of a window whose content is width x height: never wider or
// taller than the work area allows with its frame, centred over `over` (the
// owner's frame) when given, else over the work area, and moved wholly into
// the work area (past the right or bottom edge first, so that a window as
// large as the area starts at its top left corner).
WindowPlace PlaceWindow(const Rect& workArea, int width, int height, FrameExtents frame, const Rect* over = nullptr);

}  // namespace ui
