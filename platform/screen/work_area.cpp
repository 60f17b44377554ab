#include "platform/screen/work_area.h"

#include <algorithm>

namespace screen {

GdkRectangle WorkAreaNear(GtkWindow* near) {
  GdkDisplay* display = gdk_display_get_default();
  GdkMonitor* monitor = nullptr;
  if (display && near)
    if (GdkWindow* gw = gtk_widget_get_window(GTK_WIDGET(near))) monitor = gdk_display_get_monitor_at_window(display, gw);
  if (!monitor && display) monitor = gdk_display_get_primary_monitor(display);
  if (!monitor && display) monitor = gdk_display_get_monitor(display, 0);
  GdkRectangle area{0, 0, 1280, 1024};
  if (monitor) gdk_monitor_get_workarea(monitor, &area);
  return area;
}

GdkRectangle FitIntoWorkArea(const GdkRectangle& workArea, int width, int height, const GdkRectangle* over) {
  GdkRectangle r;
  r.width = std::max(1, std::min(width, workArea.width - kFrameWidth));
  r.height = std::max(1, std::min(height, workArea.height - kFrameHeight));
  const int frameW = r.width + kFrameWidth, frameH = r.height + kFrameHeight;
  const GdkRectangle& centre = over ? *over : workArea;
  r.x = centre.x + (centre.width - frameW) / 2;
  r.y = centre.y + (centre.height - frameH) / 2;
  // Wholly inside: past the right or bottom edge comes back first, so that a
  // window as large as the area starts at its top left corner.
  r.x = std::max(workArea.x, std::min(r.x, workArea.x + workArea.width - frameW));
  r.y = std::max(workArea.y, std::min(r.y, workArea.y + workArea.height - frameH));
  return r;
}

}  // namespace screen
