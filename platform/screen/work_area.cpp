/*
 * Finds the work area of a window's monitor through GDK, and fits a window into such an area by
 * passing GDK rectangles to ui::PlaceWindow and back.
 */
#include "platform/screen/work_area.h"

#include "platform/ui/placement.h"

namespace screen {

GdkRectangle WorkAreaNear(GtkWindow* near) {
  GdkDisplay* display = gdk_display_get_default();
  GdkMonitor* monitor = nullptr;
  if (display && near)
    if (GdkWindow* gw = gtk_widget_get_window(GTK_WIDGET(near))) monitor = gdk_display_get_monitor_at_window(display, gw);
  if (!monitor && display) monitor = gdk_display_get_primary_monitor(display);
  if (!monitor && display) monitor = gdk_display_get_monitor(display, 0);
  // Returned unchanged when no display or monitor was found, so callers always get a nonzero area.
  GdkRectangle area{0, 0, 1280, 1024};
  if (monitor) gdk_monitor_get_workarea(monitor, &area);
  return area;
}

// The model's rule, in GDK's rectangles.
GdkRectangle FitIntoWorkArea(const GdkRectangle& workArea, int width, int height, const GdkRectangle* over) {
  const ui::Rect area = ui::XYWH(workArea.x, workArea.y, workArea.width, workArea.height);
  const ui::Rect owner = over ? ui::XYWH(over->x, over->y, over->width, over->height) : ui::Rect{};
  // The owner is passed only when over is given.
  const ui::WindowPlace p = ui::PlaceWindow(area, width, height, {kFrameWidth, kFrameHeight}, over ? &owner : nullptr);
  return GdkRectangle{p.x, p.y, p.width, p.height};
}

}  // namespace screen
