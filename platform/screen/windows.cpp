// The windows of the screen front end: creating and destroying them, GTK's
// signals into the front end, and drawing.
#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>

#include "platform/screen/dialog_paint.h"
#include "platform/screen/front_end.h"
#include "platform/screen/paint.h"
#include "platform/screen/work_area.h"
#include "platform/text.h"
#include "platform/ui/cursor.h"

namespace screen {

void Screen::SetAreaSize(Window* w, int width, int height) {
  // Model size times the scale, rounded up: 300 model pixels at scale 1.5 ask for 450.
  const int pw = static_cast<int>(std::ceil(width * scale_)), ph = static_cast<int>(std::ceil(height * scale_));
  gtk_widget_set_size_request(w->area, pw, ph);
  // A scroll bar only where the dialog is larger than the screen: one that
  // may show keeps its room, a strip beyond the dialog's edge.
  if (w->scroller) {
    const ui::Rect room = ScreenRoom();
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(w->scroller),
                                   pw > room.Width() ? GTK_POLICY_AUTOMATIC : GTK_POLICY_NEVER,
                                   ph > room.Height() ? GTK_POLICY_AUTOMATIC : GTK_POLICY_NEVER);
  }
}

// The room a window's content has on the screen: the monitor's work area
// less the window frame's title bar and borders.
ui::Rect Screen::ScreenRoom() const {
  const GdkRectangle area = WorkAreaNear(nullptr);
  // Never less than 200 by 150, even on a very small work area.
  return {0, 0, std::max(200, area.width - kFrameWidth), std::max(150, area.height - kFrameHeight)};
}

// GTK's centring on the parent keeps a window on the monitor only where no
// window manager places it otherwise; the model's rule is given as the
// window's own position, so a tall page never starts below the screen's
// bottom edge.
void Screen::PlaceDialog(Window* w, GtkWindow* owner, int width, int height) {
  const int pw = static_cast<int>(std::ceil(width * scale_)), ph = static_cast<int>(std::ceil(height * scale_));
  const GdkRectangle area = WorkAreaNear(owner);
  GdkRectangle over{0, 0, 0, 0};
  // The owner counts only while it is mapped; otherwise the fit uses the work area alone.
  const bool overOwner = owner && gtk_widget_get_mapped(GTK_WIDGET(owner));
  if (overOwner) {
    gtk_window_get_position(owner, &over.x, &over.y);
    gtk_window_get_size(owner, &over.width, &over.height);
  }
  const GdkRectangle fit = FitIntoWorkArea(area, pw, ph, overOwner ? &over : nullptr);
  // GTK's own placement is switched off so that the move below decides the position.
  gtk_window_set_position(GTK_WINDOW(w->top), GTK_WIN_POS_NONE);
  gtk_window_move(GTK_WINDOW(w->top), fit.x, fit.y);
}

// The focused control is scrolled into view in a window smaller than its dialog.
void Screen::ScrollToFocus(Window* w) {
  ui::Dialog* d = DialogOf(w);
  const ui::Control* f = d ? d->GetFocus() : nullptr;
  if (!f || !w->scroller) return;
  // The control's rectangle is shifted by the window's offset, as Draw shifts the dialog.
  const ui::Rect r = f->GetRect().Offset(0, w->Offset());
  auto follow = [](GtkAdjustment* adj, double lo, double hi) {
    const double value = gtk_adjustment_get_value(adj), page = gtk_adjustment_get_page_size(adj);
    // Nothing is scrolled when the whole extent already fits in the page.
    if (page <= 0 || gtk_adjustment_get_upper(adj) <= page) return;
    // Scroll back to show the start, or forward until the end shows, without hiding the start;
    // with value 0, page 400 and a control at 500–560, lo is 492 and hi 568, so the value becomes
    // 168.
    if (lo < value) gtk_adjustment_set_value(adj, lo);
    else if (hi > value + page) gtk_adjustment_set_value(adj, std::min(lo, hi - page));
  };
  GtkScrolledWindow* sw = GTK_SCROLLED_WINDOW(w->scroller);
  follow(gtk_scrolled_window_get_hadjustment(sw), r.left * scale_ - 8, r.right * scale_ + 8);
  follow(gtk_scrolled_window_get_vadjustment(sw), r.top * scale_ - 8, r.bottom * scale_ + 8);
}

void Screen::Show(Window* w) {
  if (w->dead) return;
  // Widgets are shown once only; later calls just focus and raise the window.
  if (!w->shown) {
    gtk_widget_show_all(w->top);
    w->shown = true;
  }
  gtk_widget_grab_focus(w->area);
  gtk_window_present(GTK_WINDOW(w->top));
}

void Screen::Kill(Window* w) {
  if (w->dead) return;
  // Marked dead first so that repeated calls return, and every handler that checks dead ignores
  // the window from now on.
  w->dead = true;
  w->dlg = nullptr;
  w->frame = nullptr;
  // Handlers are disconnected before the widgets are destroyed, so that no signal raised during
  // destruction reaches this Window.
  g_signal_handlers_disconnect_by_data(w->im, w);
  g_signal_handlers_disconnect_by_data(w->area, w);
  g_signal_handlers_disconnect_by_data(w->top, w);
  gtk_im_context_set_client_window(w->im, nullptr);
  DestroyMenuPopup(w);
  gtk_widget_destroy(w->top);
  if (main_ == w) main_ = nullptr;
  auto it = std::find_if(windows_.begin(), windows_.end(), [w](const auto& p) { return p.get() == w; });
  if (it == windows_.end()) return;
  // While depth_ is nonzero the Window object stays alive in closed_, so pointers held further up
  // the call stack remain valid until the outermost call ends.
  closed_.push_back(std::move(*it));
  windows_.erase(it);
  if (depth_ == 0) closed_.clear();
}

Window* Screen::WindowOf(const ui::Dialog* d) const {
  for (const auto& w : windows_)
    if (!w->dead && w->dlg == d) return w.get();
  return nullptr;
}

Window* Screen::TopWindow(const Window* except) const {
  const auto& open = ui::OpenDialogs();
  // The most recently opened dialog with a shown window wins; the main window is the fallback.
  for (auto it = open.rbegin(); it != open.rend(); ++it)
    if (Window* w = WindowOf(*it); w && w != except && w->shown) return w;
  return main_ && main_ != except && main_->shown ? main_ : nullptr;
}

bool Screen::AcceptsInput(const Window* w) const {
  if (w->dead) return false;
  const auto& open = ui::OpenDialogs();
  auto it = std::find(open.begin(), open.end(), w->dlg);
  // A dialog window whose dialog is no longer open takes no input; frame windows pass this check.
  if (it == open.end() && !w->frame) return false;
  // Any modal dialog opened after this window's dialog blocks it; a frame window without an open
  // dialog is blocked by any modal dialog.
  for (auto j = it == open.end() ? open.begin() : it + 1; j != open.end(); ++j)
    if ((*j)->IsModal()) return false;
  return true;
}

int Screen::WidthOf(const Window* w) const {
  return static_cast<int>(std::ceil(gtk_widget_get_allocated_width(w->area) / scale_));
}

ui::Point Screen::ToModel(double x, double y) const {
  // Floor maps device pixels to the model pixel they fall in: x 10.9 at scale 2 is model pixel 5.
  return {static_cast<int>(std::floor(x / scale_)), static_cast<int>(std::floor(y / scale_))};
}

void Screen::Refresh() {
  const bool hide = !ui::IsCursorVisible();
  for (const auto& w : windows_) {
    if (w->dead) continue;
    std::string title = w->title;
    if (w->frame) title = plat::Cp932ToUtf8(w->frame->Title());
    else if (ui::Dialog* d = DialogOf(w.get())) title = plat::Cp932ToUtf8(d->GetWindowText());
    // Titles are set and cursors changed only on a change, since Refresh runs after every event.
    if (title != w->title) {
      w->title = title;
      gtk_window_set_title(GTK_WINDOW(w->top), title.c_str());
    }
    if (GdkWindow* gw = gtk_widget_get_window(w->area); gw && hide != w->cursorHidden) {
      GdkCursor* blank = hide ? gdk_cursor_new_for_display(gdk_window_get_display(gw), GDK_BLANK_CURSOR) : nullptr;
      gdk_window_set_cursor(gw, blank);
      if (blank) g_object_unref(blank);
      w->cursorHidden = hide;
    }
    if (w->shown && w->active) ScrollToFocus(w.get());
    gtk_widget_queue_draw(w->area);
  }
  if (main_) UpdateMenuPopup(main_);
}

void Screen::AfterEvent() {
  ui::CloseEndedModeless();
  // A dialog that went without closing (destroyed while open) takes its window along.
  std::vector<Window*> stale;
  for (const auto& w : windows_)
    if (!w->dead && !w->frame && !IsOpen(w->dlg)) stale.push_back(w.get());
  for (Window* w : stale) Kill(w);
  Refresh();
}

void Screen::Draw(Window* w, cairo_t* cr) {
  if (w->dead) return;
  // From here on, coordinates are model pixels.
  cairo_scale(cr, scale_, scale_);
  const int width = WidthOf(w);
  const int height = static_cast<int>(std::ceil(gtk_widget_get_allocated_height(w->area) / scale_));
  FillRect(cr, {0, 0, width, height}, colour::kFace);
  PaintResult painted;
  if (ui::Dialog* d = DialogOf(w)) {
    cairo_save(cr);
    cairo_translate(cr, 0, w->Offset());
    // Focus marks show only in an active window that accepts input and whose menu does not hold
    // the keyboard.
    painted = PaintDialog(cr, *d, w->active && AcceptsInput(w) && !w->menu.HasKeyboard());
    cairo_restore(cr);
  }
  if (w->frame) w->menu.PaintBar(cr, width);
  // Only in the blink's on phase, and only for a caret with a size.
  if (painted.hasCaret && caretOn_ && painted.caretShown.Width() > 0 && painted.caretShown.Height() > 0)
    FillRect(cr, painted.caretShown.Offset(0, w->Offset()), colour::kText);
  if (painted.hasCaret) {
    // The input method's candidate window opens beside the caret.
    GdkRectangle caret{static_cast<int>(painted.caret.left * scale_),
                       static_cast<int>((painted.caret.top + w->Offset()) * scale_), 1,
                       static_cast<int>(painted.caret.Height() * scale_)};
    gtk_im_context_set_cursor_location(w->im, &caret);
  }
}

// The caret blinks as on the desktop, and shows at once after any input.
void Screen::RestartCaretBlink() {
  caretOn_ = true;
  if (blinkTimer_) g_source_remove(blinkTimer_);
  // The old timer is removed so that only one blink timer runs.
  blinkTimer_ = g_timeout_add(kCaretBlinkMs, &Screen::BlinkTick, this);
}

gboolean Screen::BlinkTick(gpointer self) {
  auto* s = static_cast<Screen*>(self);
  s->caretOn_ = !s->caretOn_;
  for (const auto& w : s->windows_)
    if (!w->dead && w->active) gtk_widget_queue_draw(w->area);
  return G_SOURCE_CONTINUE;
}

void Screen::CloseBox(Window* w) {
  // The Entry guard stays alive for the whole handler, AfterEvent included.
  Entry entry(this);
  if (w->dead || !AcceptsInput(w)) return;
  if (w->frame) {
    // A frame closes its menu before handling the close box.
    w->frame->CloseMenu();
    w->frame->CloseBox();
  } else if (ui::Dialog* d = DialogOf(w)) {
    d->CloseBox();
  }
  AfterEvent();
}

void Screen::Realized(Window* w) {
  // The input method needs the area's GdkWindow, which exists only once the area is realized.
  if (!w->dead) gtk_im_context_set_client_window(w->im, gtk_widget_get_window(w->area));
}

ui::Dialog* Screen::DialogOf(const Window* w) const { return !w->dead && IsOpen(w->dlg) ? w->dlg : nullptr; }

// ---------------------------------------------------------------- signal handlers

namespace {

Window* Of(gpointer p) { return static_cast<Window*>(p); }

gboolean OnFocusIn(GtkWidget*, GdkEventFocus*, gpointer p) {
  Of(p)->owner->Focus(Of(p), true);
  // FALSE lets GTK's default focus handling run as well.
  return FALSE;
}
gboolean OnFocusOut(GtkWidget*, GdkEventFocus*, gpointer p) {
  Of(p)->owner->Focus(Of(p), false);
  return FALSE;
}
gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer p) {
  Of(p)->owner->CloseBox(Of(p));
  return TRUE;  // the model decides whether the window goes
}
void OnRealize(GtkWidget*, gpointer p) { Of(p)->owner->Realized(Of(p)); }
void OnCommit(GtkIMContext*, const gchar* text, gpointer p) { Of(p)->owner->Commit(Of(p), text); }
void OnPreedit(GtkIMContext*, gpointer p) { Of(p)->owner->PreeditChanged(Of(p)); }

}  // namespace

Window* Screen::NewWindow(const std::string& titleCp932, int width, int height, bool resizable) {
  auto w = std::make_unique<Window>();
  Window* raw = w.get();
  raw->owner = this;
  raw->top = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  raw->title = plat::Cp932ToUtf8(titleCp932);
  gtk_window_set_title(GTK_WINDOW(raw->top), raw->title.c_str());
  gtk_window_set_resizable(GTK_WINDOW(raw->top), resizable);
  raw->area = gtk_drawing_area_new();
  gtk_widget_set_can_focus(raw->area, TRUE);
  gtk_widget_add_events(raw->area, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK |
                                       GDK_SCROLL_MASK | GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK |
                                       GDK_FOCUS_CHANGE_MASK);
  // A window never grows past the screen: a dialog larger than it scrolls.
  raw->scroller = gtk_scrolled_window_new(nullptr, nullptr);
  // Classic bars that always show, not indicators that appear on hover.
  gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(raw->scroller), FALSE);
  // The window asks for the area's natural size, up to the maximum of the room on the screen.
  gtk_scrolled_window_set_propagate_natural_width(GTK_SCROLLED_WINDOW(raw->scroller), TRUE);
  gtk_scrolled_window_set_propagate_natural_height(GTK_SCROLLED_WINDOW(raw->scroller), TRUE);
  const ui::Rect room = ScreenRoom();
  gtk_scrolled_window_set_max_content_width(GTK_SCROLLED_WINDOW(raw->scroller), room.Width());
  gtk_scrolled_window_set_max_content_height(GTK_SCROLLED_WINDOW(raw->scroller), room.Height());
  gtk_container_add(GTK_CONTAINER(raw->scroller), raw->area);
  SetAreaSize(raw, width, height);
  gtk_container_add(GTK_CONTAINER(raw->top), raw->scroller);

  g_signal_connect(raw->area, "draw", G_CALLBACK((TakeEvent<cairo_t, &Screen::Draw>)), raw);
  g_signal_connect(raw->area, "button-press-event", G_CALLBACK((TakeEvent<GdkEventButton, &Screen::ButtonPress>)), raw);
  g_signal_connect(raw->area, "button-release-event", G_CALLBACK((TakeEvent<GdkEventButton, &Screen::ButtonRelease>)), raw);
  g_signal_connect(raw->area, "motion-notify-event", G_CALLBACK((TakeEvent<GdkEventMotion, &Screen::Motion>)), raw);
  g_signal_connect(raw->area, "scroll-event", G_CALLBACK((TakeEvent<GdkEventScroll, &Screen::Wheel>)), raw);
  g_signal_connect(raw->area, "key-press-event", G_CALLBACK((TakeEvent<GdkEventKey, &Screen::KeyPress>)), raw);
  g_signal_connect(raw->area, "key-release-event", G_CALLBACK((TakeEvent<GdkEventKey, &Screen::KeyRelease>)), raw);
  g_signal_connect(raw->area, "focus-in-event", G_CALLBACK(OnFocusIn), raw);
  g_signal_connect(raw->area, "focus-out-event", G_CALLBACK(OnFocusOut), raw);
  g_signal_connect(raw->area, "realize", G_CALLBACK(OnRealize), raw);
  g_signal_connect(raw->top, "delete-event", G_CALLBACK(OnDelete), raw);

  raw->im = gtk_im_multicontext_new();
  gtk_im_context_set_use_preedit(raw->im, TRUE);
  g_signal_connect(raw->im, "commit", G_CALLBACK(OnCommit), raw);
  g_signal_connect(raw->im, "preedit-changed", G_CALLBACK(OnPreedit), raw);
  g_signal_connect(raw->im, "preedit-end", G_CALLBACK(OnPreedit), raw);
  // The area gets the keyboard; the Window is owned by windows_, and the returned pointer is the
  // one the signals carry.
  gtk_widget_grab_focus(raw->area);
  windows_.push_back(std::move(w));
  return raw;
}

}  // namespace screen
