// The main window on the screen: its size, the menu bar's mouse and keys
// handed to the frame's menu state with the title or entry under the pointer,
// and the open menu shown in a popup window of its own.
#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>

#include "platform/screen/front_end.h"
#include "platform/screen/keys.h"

namespace screen {

void Screen::FrameOpened(ui::Frame& frame) {
  // The starting 400 by 300 size is replaced at once by FitMainWindow.
  Window* w = NewWindow(frame.Title(), 400, 300, true);
  w->frame = &frame;
  // The bar lays out the frame's menu and from now on shows the frame's MenuState, not a state of
  // its own.
  w->menu.Follow(frame.MenuBar());
  gtk_window_set_position(GTK_WINDOW(w->top), GTK_WIN_POS_CENTER);
  main_ = w;
  FitMainWindow();
}

void Screen::FrameClosed(ui::Frame& frame) {
  // Only the main window's own frame closes it; other frames are ignored here.
  if (main_ && main_->frame == &frame) Kill(main_);
}

void Screen::FitMainWindow() {
  if (!main_) return;
  // The width is at least 320 or the bar's natural width. A dialog in the window widens it and
  // sets the height. For example, a bar of 250 and a dialog of 500 by 300 give an area of 500 by
  // 320.
  int width = std::max(main_->menu.Width(), 320), height = 240;
  if (ui::Dialog* form = main_->dlg) {
    width = std::max(width, form->ClientRect().Width());
    height = form->ClientRect().Height();
  }
  SetAreaSize(main_, width, height + kMenuBarHeight);
}

Screen::MenuHit Screen::MenuHitAt(const Window* w, double rootX, double rootY) const {
  const MenuBar& m = w->menu;
  const ui::Rect drop = m.DropRect();
  MenuHit hit;
  const GdkRectangle& at = w->popupAt;
  // popupAt is the popup's rectangle in root coordinates; a width of 0 means no popup is shown.
  const double px = rootX - at.x, py = rootY - at.y;
  // A point inside the popup is looked up in the drop's coordinates. The popup paints the drop
  // with its corner at the origin, so the drop's top left is added back.
  if (at.width > 0 && px >= 0 && py >= 0 && px < at.width && py < at.height) {
    const ui::Point local = ToModel(px, py);
    hit.inDrop = true;
    hit.entry = m.EntryAt({drop.left + local.x, drop.top + local.y});
    return hit;
  }
  int ox = 0, oy = 0;
  // Outside the popup, the root point is made local to the area through its origin. The origin
  // stays 0,0 while the area has no GdkWindow, and TitleAt gives -1 off the titles.
  if (GdkWindow* gw = gtk_widget_get_window(w->area)) gdk_window_get_origin(gw, &ox, &oy);
  hit.title = m.TitleAt(ToModel(rootX - ox, rootY - oy));
  return hit;
}

bool Screen::MenuPress(Window* w, double rootX, double rootY) {
  const MenuHit hit = MenuHitAt(w, rootX, rootY);
  // The frame's answer says whether it took the press; ButtonPress stops there when it did.
  return w->frame->MenuPress(hit.title, hit.inDrop, hit.entry);
}

void Screen::MenuMotion(Window* w, double rootX, double rootY) {
  const MenuHit hit = MenuHitAt(w, rootX, rootY);
  w->frame->MenuHover(hit.title, hit.inDrop, hit.entry);
}

void Screen::MenuRelease(Window* w, double rootX, double rootY) {
  const MenuHit hit = MenuHitAt(w, rootX, rootY);
  // A release outside the drop passes -1, so no entry is chosen.
  w->frame->MenuRelease(hit.inDrop ? hit.entry : -1);
}

bool Screen::MenuKey(Window* w, GdkEventKey* ev) {
  int vk = 0;
  bool shift = false;
  // Keys KeyToVk does not know go on with vk 0. The letter is printable ASCII other than space, so
  // Alt+f passes 'f' with kModAlt.
  if (!KeyToVk(ev->keyval, ev->state, vk, shift)) vk = 0;
  const guint32 u = gdk_keyval_to_unicode(ev->keyval);
  const char letter = (u > 0x20 && u < 0x7F) ? static_cast<char>(u) : 0;
  unsigned mods = 0;
  if (ev->state & GDK_SHIFT_MASK) mods |= ui::kModShift;
  if (ev->state & GDK_CONTROL_MASK) mods |= ui::kModCtrl;
  if (ev->state & GDK_MOD1_MASK) mods |= ui::kModAlt;
  return w->frame->MenuKey(vk, letter, mods);
}

// ---------------------------------------------------------------- the open menu's window

// The open menu hangs below its title in a window of its own, moved only as
// far as it must to stay on the screen.
void Screen::UpdateMenuPopup(Window* w) {
  // A dead window, one without a frame or one not shown counts as closed. The empty rectangle then
  // hides the popup.
  const ui::Rect drop = w->dead || !w->frame || !w->shown ? ui::Rect{} : w->menu.DropRect();
  GdkWindow* gw = gtk_widget_get_window(w->area);
  if (drop.Width() <= 0 || !gw) {
    // It is hidden only when it was shown; popupTitle -1 makes the next open place it again.
    if (w->popup && w->popupAt.width > 0) gtk_widget_hide(w->popup);
    w->popupAt = {0, 0, 0, 0};
    w->popupTitle = -1;
    return;
  }
  // The popup is made once and reused. Every handler carries w, which DestroyMenuPopup disconnects
  // by.
  if (!w->popup) {
    w->popup = gtk_window_new(GTK_WINDOW_POPUP);
    gtk_window_set_transient_for(GTK_WINDOW(w->popup), GTK_WINDOW(w->top));
    gtk_window_set_type_hint(GTK_WINDOW(w->popup), GDK_WINDOW_TYPE_HINT_DROPDOWN_MENU);
    w->popupArea = gtk_drawing_area_new();
    gtk_widget_add_events(w->popupArea, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK);
    g_signal_connect(w->popupArea, "draw", G_CALLBACK((TakeEvent<cairo_t, &Screen::DrawMenuPopup>)), w);
    g_signal_connect(w->popupArea, "button-press-event", G_CALLBACK((TakeEvent<GdkEventButton, &Screen::MenuPopupPress>)), w);
    g_signal_connect(w->popupArea, "button-release-event", G_CALLBACK((TakeEvent<GdkEventButton, &Screen::MenuPopupRelease>)), w);
    g_signal_connect(w->popupArea, "motion-notify-event", G_CALLBACK((TakeEvent<GdkEventMotion, &Screen::MenuPopupMotion>)), w);
    gtk_container_add(GTK_CONTAINER(w->popup), w->popupArea);
  }
  // The popup is placed only when first shown or when another title opens. A change of hot entry
  // only redraws it.
  if (w->popupAt.width == 0 || w->popupTitle != w->menu.OpenTitle()) {
    // The size is in device pixels, rounded up. A drop of 100 by 68 at scale 1.5 gives 150 by 102.
    const int width = static_cast<int>(std::ceil(drop.Width() * scale_));
    const int height = static_cast<int>(std::ceil(drop.Height() * scale_));
    int ox = 0, oy = 0;
    gdk_window_get_origin(gw, &ox, &oy);
    int x = ox + static_cast<int>(std::floor(drop.left * scale_));
    int y = oy + static_cast<int>(std::floor(drop.top * scale_));
    if (GdkMonitor* mon = gdk_display_get_monitor_at_window(gdk_window_get_display(gw), gw)) {
      GdkRectangle g;
      gdk_monitor_get_geometry(mon, &g);
      // It is clamped to the monitor. When the popup is wider or taller than the monitor, the
      // outer max wins and its left or top edge stays on screen.
      x = std::max(g.x, std::min(x, g.x + g.width - width));
      y = std::max(g.y, std::min(y, g.y + g.height - height));
    }
    gtk_widget_set_size_request(w->popupArea, width, height);
    gtk_window_resize(GTK_WINDOW(w->popup), width, height);
    gtk_window_move(GTK_WINDOW(w->popup), x, y);
    gtk_widget_show_all(w->popup);
    w->popupAt = {x, y, width, height};
    w->popupTitle = w->menu.OpenTitle();
  }
  gtk_widget_queue_draw(w->popupArea);
}

void Screen::DestroyMenuPopup(Window* w) {
  if (!w->popup) return;
  // Handlers are disconnected before destroying, so no late draw or event reaches w.
  g_signal_handlers_disconnect_by_data(w->popupArea, w);
  gtk_widget_destroy(w->popup);
  w->popup = w->popupArea = nullptr;
  w->popupAt = {0, 0, 0, 0};
  w->popupTitle = -1;
}

void Screen::DrawMenuPopup(Window* w, cairo_t* cr) {
  if (w->dead || !w->frame) return;
  // scale_ lets the drop paint in model units. PaintDrop then shifts it so its corner lies at the
  // popup's origin.
  cairo_scale(cr, scale_, scale_);
  w->menu.PaintDrop(cr);
}

void Screen::MenuPopupPress(Window* w, GdkEventButton* ev) {
  Entry entry(this);
  // Only single presses of button 1 count; double and triple presses are dropped.
  if (w->dead || !w->frame || ev->button != 1 || ev->type != GDK_BUTTON_PRESS || !AcceptsInput(w)) return;
  MenuPress(w, ev->x_root, ev->y_root);
  AfterEvent();
}

void Screen::MenuPopupRelease(Window* w, GdkEventButton* ev) {
  Entry entry(this);
  // A release counts only while a menu is open, so a stray release after closing does nothing.
  if (w->dead || !w->frame || ev->button != 1 || !AcceptsInput(w) || !w->menu.IsOpen()) return;
  MenuRelease(w, ev->x_root, ev->y_root);
  AfterEvent();
}

void Screen::MenuPopupMotion(Window* w, GdkEventMotion* ev) {
  Entry entry(this);
  if (w->dead || !w->frame || !AcceptsInput(w) || !w->menu.IsOpen()) return;
  MenuMotion(w, ev->x_root, ev->y_root);
  AfterEvent();
}

}  // namespace screen
