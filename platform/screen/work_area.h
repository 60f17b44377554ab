// Where a top-level window may lie: the work area of the monitor it opens on
// (the screen less the desktop's panels), and a size and place inside it
// that keep the whole window, its frame included, on that monitor.
#pragma once

#include <gtk/gtk.h>

namespace screen {

// What a window manager's frame adds around a window's content, at most.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 48;

// The work area of the monitor under `near` (its largest part), else of the
// primary monitor, else of the first.
GdkRectangle WorkAreaNear(GtkWindow* near);

// The size (content) and place (frame's corner) of a window that would be
// width x height: never wider or taller than the work area allows with its
// frame, centred over `over` (a parent's frame) when given, else over the
// work area, and moved wholly into the work area.
GdkRectangle FitIntoWorkArea(const GdkRectangle& workArea, int width, int height, const GdkRectangle* over);

// The same for a window opened by `owner`: centred over the owner's frame
// while it is shown, in the work area of the monitor it lies on.
GdkRectangle FitOverOwner(GtkWindow* owner, int width, int height);

}  // namespace screen
