// The mouse on the screen: presses, releases, moves and the wheel turned into
// the model's mouse events (the menu bar's part in main_window.cpp).
#include <gtk/gtk.h>

#include <cmath>
#include <utility>

#include "platform/screen/front_end.h"

namespace screen {

namespace {

// GTK reports the second press of a double click twice: as a press, then as
// the double click. The model hears the double click only, as the platform's
// programs do.
bool DoubleClickFollows() {
  GdkEvent* next = gdk_event_peek();
  const bool dbl = next && next->type == GDK_2BUTTON_PRESS;
  if (next) gdk_event_free(next);
  return dbl;
}

}  // namespace

void Screen::ButtonPress(Window* w, GdkEventButton* ev) {
  Entry entry(this);
  if (w->dead || ev->button != 1 || !AcceptsInput(w) || ev->type == GDK_3BUTTON_PRESS) return;
  const bool dbl = ev->type == GDK_2BUTTON_PRESS;
  if (!dbl && DoubleClickFollows()) return;
  gtk_widget_grab_focus(w->area);
  RestartCaretBlink();
  ui::Point p = ToModel(ev->x, ev->y);
  if (w->frame) {
    if (dbl && (w->menu.IsOpen() || p.y < kMenuBarHeight)) return;
    if (MenuPress(w, ev->x_root, ev->y_root)) return AfterEvent();
    if (p.y < kMenuBarHeight) return;
    p.y -= kMenuBarHeight;
  }
  if (ui::Dialog* d = DialogOf(w)) d->MouseDown(p, dbl, (ev->state & GDK_SHIFT_MASK) != 0);
  AfterEvent();
}

void Screen::ButtonRelease(Window* w, GdkEventButton* ev) {
  Entry entry(this);
  if (w->dead || ev->button != 1) return;
  ui::Point p = ToModel(ev->x, ev->y);
  if (ui::Dialog* d = DialogOf(w)) d->MouseUp({p.x, p.y - w->Offset()});
  if (AcceptsInput(w) && w->frame && w->menu.IsOpen()) MenuRelease(w, ev->x_root, ev->y_root);
  AfterEvent();
}

void Screen::Motion(Window* w, GdkEventMotion* ev) {
  Entry entry(this);
  if (w->dead || !AcceptsInput(w)) return;
  ui::Point p = ToModel(ev->x, ev->y);
  if (w->frame && w->menu.IsOpen()) {
    MenuMotion(w, ev->x_root, ev->y_root);
    return AfterEvent();
  }
  ui::Dialog* d = DialogOf(w);
  if (!d) return;
  p.y -= w->Offset();
  // A release the window did not hear of ends a drag all the same.
  if (d->GetCapture() && !(ev->state & GDK_BUTTON1_MASK)) d->MouseUp(p);
  if (p.y < 0 && !d->GetCapture()) return;
  if (d->ClientRect().Contains(p) || d->GetCapture()) d->MouseMove(p);
  AfterEvent();
}

int TakeWheelNotches(double& pending, double delta) {
  if ((pending > 0 && delta < 0) || (pending < 0 && delta > 0)) pending = 0;
  pending += delta;
  const double whole = std::trunc(pending);
  pending -= whole;
  return static_cast<int>(whole);
}

void Screen::Wheel(Window* w, GdkEventScroll* ev) {
  Entry entry(this);
  if (w->dead || !AcceptsInput(w) || (w->frame && w->menu.IsOpen())) return;
  int dy = 0, dx = 0;
  switch (ev->direction) {
    case GDK_SCROLL_UP: dy = -1; break;
    case GDK_SCROLL_DOWN: dy = 1; break;
    case GDK_SCROLL_LEFT: dx = -1; break;
    case GDK_SCROLL_RIGHT: dx = 1; break;
    case GDK_SCROLL_SMOOTH: {
      double x = 0, y = 0;
      gdk_event_get_scroll_deltas(reinterpret_cast<GdkEvent*>(ev), &x, &y);
      dx = TakeWheelNotches(w->wheelX, x);
      dy = TakeWheelNotches(w->wheelY, y);
      break;
    }
    default: return;
  }
  if (dx == 0 && dy == 0) return;
  if (ev->state & GDK_SHIFT_MASK) std::swap(dx, dy);
  ui::Point p = ToModel(ev->x, ev->y);
  p.y -= w->Offset();
  ui::Dialog* d = DialogOf(w);
  if (!d || p.y < 0) return;
  d->MouseWheel(p, dx, dy);
  AfterEvent();
}

}  // namespace screen
