// The main window on the screen: its size, and the menu bar's mouse and keys
// handed to the frame's menu state with the title or entry under the pointer.
#include <gtk/gtk.h>

#include <algorithm>

#include "platform/screen/front_end.h"
#include "platform/screen/keys.h"

namespace screen {

void Screen::FrameOpened(ui::Frame& frame) {
  Window* w = NewWindow(frame.Title(), 400, 300, true);
  w->frame = &frame;
  w->menu.Follow(frame.MenuBar());
  gtk_window_set_position(GTK_WINDOW(w->top), GTK_WIN_POS_CENTER);
  main_ = w;
  FitMainWindow();
}

void Screen::FrameClosed(ui::Frame& frame) {
  if (main_ && main_->frame == &frame) Kill(main_);
}

void Screen::FitMainWindow() {
  if (!main_) return;
  int width = std::max(main_->menu.Width(), 320), height = 240;
  if (ui::Dialog* form = main_->dlg) {
    width = std::max(width, form->ClientRect().Width());
    height = form->ClientRect().Height();
  }
  SetAreaSize(main_, width, height + kMenuBarHeight);
}

bool Screen::MenuPress(Window* w, ui::Point p) {
  const MenuBar& m = w->menu;
  const int width = WidthOf(w);
  return w->frame->MenuPress(m.TitleAt(p), m.DropRect(width).Contains(p), m.EntryAt(p, width));
}

void Screen::MenuMotion(Window* w, ui::Point p) {
  const MenuBar& m = w->menu;
  const int width = WidthOf(w);
  w->frame->MenuHover(m.TitleAt(p), m.DropRect(width).Contains(p), m.EntryAt(p, width));
}

void Screen::MenuRelease(Window* w, ui::Point p) { w->frame->MenuRelease(w->menu.EntryAt(p, WidthOf(w))); }

bool Screen::MenuKey(Window* w, GdkEventKey* ev) {
  int vk = 0;
  bool shift = false;
  if (!KeyToVk(ev->keyval, ev->state, vk, shift)) vk = 0;
  const guint32 u = gdk_keyval_to_unicode(ev->keyval);
  const char letter = (u > 0x20 && u < 0x7F) ? static_cast<char>(u) : 0;
  unsigned mods = 0;
  if (ev->state & GDK_SHIFT_MASK) mods |= ui::kModShift;
  if (ev->state & GDK_CONTROL_MASK) mods |= ui::kModCtrl;
  if (ev->state & GDK_MOD1_MASK) mods |= ui::kModAlt;
  return w->frame->MenuKey(vk, letter, mods);
}

}  // namespace screen
