#include "platform/screen/screen.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/screen/dialog_paint.h"
#include "platform/screen/file_chooser.h"
#include "platform/screen/geometry.h"
#include "platform/screen/keys.h"
#include "platform/screen/menu_bar.h"
#include "platform/screen/message_box.h"
#include "platform/screen/paint.h"
#include "platform/text.h"
#include "platform/ui/cursor.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frame.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/frontend.h"

namespace screen {

namespace {

// BORLEX_SCALE enlarges the drawing (not the model's pixels): 0.5 to 4.
double ScaleFromEnvironment() {
  const char* s = std::getenv("BORLEX_SCALE");
  if (s == nullptr || *s == '\0') return 1.0;
  char* end = nullptr;
  const double v = std::strtod(s, &end);
  return (end != s && v >= 0.5 && v <= 4.0) ? v : 1.0;
}

bool IsOpen(const ui::Dialog* d) {
  if (d == nullptr) return false;
  const auto& open = ui::OpenDialogs();
  return std::find(open.begin(), open.end(), d) != open.end();
}

class Screen;

enum class Drag { None, EditSelect, ListViewThumb, ComboThumb };

// One top-level window: a drawing area showing a dialog, or the main window
// showing the menu bar and the form.
struct Window {
  Screen* owner = nullptr;
  GtkWidget* top = nullptr;
  GtkWidget* area = nullptr;
  GtkIMContext* im = nullptr;
  ui::Dialog* dlg = nullptr;   // the dialog shown; the form in the main window
  ui::Frame* frame = nullptr;  // set for the main window
  MenuBar menu;
  ControlViews views;
  std::string title;  // UTF-8, as last set
  bool shown = false;
  bool dead = false;
  bool active = false;  // has the keyboard
  bool cursorHidden = false;
  guint filteringKey = 0;  // the key the input method is looking at
  bool filteringShift = false;
  Drag drag = Drag::None;
  int dragId = 0;
  std::size_t dragAnchor = 0;
  int dragOffset = 0;

  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window() {
    if (im) g_object_unref(im);
  }
  int Offset() const { return frame ? kMenuBarHeight : 0; }
};

class Screen final : public ui::FrontEnd {
 public:
  explicit Screen(std::string name) : name_(std::move(name)), scale_(ScaleFromEnvironment()) {}
  ~Screen() override {
    while (!windows_.empty()) Kill(windows_.back().get());
    closed_.clear();
  }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // ---------------------------------------------------------------- the model's calls

  void RunModalLoop(ui::Dialog& dlg) override {
    if (Window* w = WindowOf(&dlg)) Show(w);
    Refresh();
    while (!dlg.IsEnded()) gtk_main_iteration();
  }

  void RunMainLoop(ui::Frame& frame) override {
    if (main_ && main_->frame == &frame) Show(main_);
    Refresh();
    while (!frame.IsClosed()) gtk_main_iteration();
  }

  int ShowMessageBox(const ui::MessageBoxRequest& req) override {
    MessageBoxDialog box(req, name_);
    const int answer = box.DoModal();
    return ui::AnswerFits(req.buttons, answer) ? answer : ui::DefaultAnswer(req.buttons);
  }

  bool ShowFileDialog(ui::FileDialogRequest& req) override {
    Window* parent = TopWindow();
    const bool chosen = RunFileChooser(parent ? GTK_WINDOW(parent->top) : nullptr, req);
    Refresh();
    return chosen;
  }

  void WindowOpened(ui::Dialog& dlg) override {
    if (dlg.IsChildForm()) {
      if (main_) {
        main_->dlg = &dlg;
        main_->views.clear();
        FitMainWindow();
      }
      return;
    }
    const ui::Rect r = dlg.ClientRect();
    Window* w = NewWindow(dlg.GetWindowText(), r.Width(), r.Height(), false);
    w->dlg = &dlg;
    gtk_window_set_type_hint(GTK_WINDOW(w->top), GDK_WINDOW_TYPE_HINT_DIALOG);
    if (Window* parent = TopWindow(w)) {
      gtk_window_set_transient_for(GTK_WINDOW(w->top), GTK_WINDOW(parent->top));
      gtk_window_set_position(GTK_WINDOW(w->top), GTK_WIN_POS_CENTER_ON_PARENT);
    } else {
      gtk_window_set_position(GTK_WINDOW(w->top), GTK_WIN_POS_CENTER);
    }
    if (dlg.IsModal()) gtk_window_set_modal(GTK_WINDOW(w->top), TRUE);
  }

  void WindowReady(ui::Dialog& dlg) override {
    if (!dlg.IsChildForm())
      if (Window* w = WindowOf(&dlg)) Show(w);
    Refresh();
  }

  void WindowClosed(ui::Dialog& dlg, int) override {
    if (main_ && main_->dlg == &dlg) {
      main_->dlg = nullptr;
      main_->views.clear();
    } else if (Window* w = WindowOf(&dlg)) {
      Kill(w);
      // The keyboard goes back to the window now on top.
      if (Window* top = TopWindow()) gtk_window_present(GTK_WINDOW(top->top));
    }
    Refresh();
  }

  void FrameOpened(ui::Frame& frame) override {
    Window* w = NewWindow(frame.Title(), 400, 300, true);
    w->frame = &frame;
    w->menu.Layout(frame.Menu());
    gtk_window_set_position(GTK_WINDOW(w->top), GTK_WIN_POS_CENTER);
    main_ = w;
    FitMainWindow();
  }

  void FrameClosed(ui::Frame& frame) override {
    if (main_ && main_->frame == &frame) Kill(main_);
  }

  void Invalidate(ui::Dialog&) override { Refresh(); }

  // ---------------------------------------------------------------- GTK's calls

  // Windows closed while a handler runs are freed once none runs any more.
  class Entry {
   public:
    explicit Entry(Screen* s) : s_(s) { ++s_->depth_; }
    ~Entry() {
      if (--s_->depth_ == 0) s_->closed_.clear();
    }
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;

   private:
    Screen* s_;
  };

  void Draw(Window* w, cairo_t* cr) {
    if (w->dead) return;
    cairo_scale(cr, scale_, scale_);
    const int width = WidthOf(w);
    const int height = static_cast<int>(std::ceil(gtk_widget_get_allocated_height(w->area) / scale_));
    FillRect(cr, {0, 0, width, height}, colour::kFace);
    PaintResult painted;
    if (ui::Dialog* d = DialogOf(w)) {
      cairo_save(cr);
      cairo_translate(cr, 0, w->Offset());
      painted = PaintDialog(cr, *d, w->views, w->active && AcceptsInput(w) && !w->menu.IsOpen());
      cairo_restore(cr);
    }
    if (w->frame) w->menu.Paint(cr, width);
    if (painted.hasCaret) {
      // The input method's candidate window opens beside the caret.
      GdkRectangle caret{static_cast<int>(painted.caret.left * scale_),
                         static_cast<int>((painted.caret.top + w->Offset()) * scale_), 1,
                         static_cast<int>(painted.caret.Height() * scale_)};
      gtk_im_context_set_cursor_location(w->im, &caret);
    }
  }

  void ButtonPress(Window* w, GdkEventButton* ev) {
    Entry entry(this);
    if (w->dead || ev->button != 1 || !AcceptsInput(w) || ev->type == GDK_3BUTTON_PRESS) return;
    const bool dbl = ev->type == GDK_2BUTTON_PRESS;
    // GTK reports the second press of a double click twice: as a press, then
    // as the double click. The model hears the double click only, as the
    // platform's programs do.
    if (!dbl && DoubleClickFollows()) return;
    gtk_widget_grab_focus(w->area);
    ui::Point p = ToModel(ev->x, ev->y);
    if (w->frame) {
      if (dbl && (w->menu.IsOpen() || p.y < kMenuBarHeight)) return;
      if (MenuPress(w, p)) return AfterEvent();
      if (p.y < kMenuBarHeight) return;
      p.y -= kMenuBarHeight;
    }
    if (ui::Dialog* d = DialogOf(w)) DialogPress(w, *d, p, dbl, (ev->state & GDK_SHIFT_MASK) != 0);
    AfterEvent();
  }

  void ButtonRelease(Window* w, GdkEventButton* ev) {
    Entry entry(this);
    if (w->dead || ev->button != 1) return;
    w->drag = Drag::None;
    if (!AcceptsInput(w) || !w->frame || !w->menu.IsOpen()) return;
    // A menu entry is chosen when the button comes up over it.
    const ui::MenuItem* item = w->menu.Entry(w->menu.EntryAt(ToModel(ev->x, ev->y), WidthOf(w)));
    if (item && item->id != 0) RunCommand(w, item->id);
    AfterEvent();
  }

  void Motion(Window* w, GdkEventMotion* ev) {
    Entry entry(this);
    if (w->dead || !AcceptsInput(w)) return;
    ui::Point p = ToModel(ev->x, ev->y);
    if (w->frame && w->menu.IsOpen()) {
      const int t = w->menu.TitleAt(p);
      if (t >= 0 && t != w->menu.OpenTitle()) w->menu.Open(t, false);
      else if (w->menu.DropRect(WidthOf(w)).Contains(p)) w->menu.SetHot(w->menu.EntryAt(p, WidthOf(w)));
      return AfterEvent();
    }
    if (w->frame) {
      if (p.y < kMenuBarHeight && w->drag == Drag::None) return;
      p.y -= kMenuBarHeight;
    }
    ui::Dialog* d = DialogOf(w);
    if (!d) return;
    if (w->drag != Drag::None && (ev->state & GDK_BUTTON1_MASK)) DragTo(w, *d, p);
    if (d->ClientRect().Contains(p) || w->drag != Drag::None) d->MouseMove(p);
    AfterEvent();
  }

  void Wheel(Window* w, GdkEventScroll* ev) {
    Entry entry(this);
    if (w->dead || !AcceptsInput(w) || (w->frame && w->menu.IsOpen())) return;
    int dy = 0, dx = 0;
    switch (ev->direction) {
      case GDK_SCROLL_UP: dy = -1; break;
      case GDK_SCROLL_DOWN: dy = 1; break;
      case GDK_SCROLL_LEFT: dx = -1; break;
      case GDK_SCROLL_RIGHT: dx = 1; break;
      default: return;
    }
    if (ev->state & GDK_SHIFT_MASK) std::swap(dx, dy);
    ui::Point p = ToModel(ev->x, ev->y);
    p.y -= w->Offset();
    ui::Dialog* d = DialogOf(w);
    if (!d || p.y < 0) return;
    WheelAt(w, *d, p, dx, dy);
    AfterEvent();
  }

  void KeyPress(Window* w, GdkEventKey* ev) {
    Entry entry(this);
    if (w->dead || !AcceptsInput(w)) return;
    if (w->frame && MenuKey(w, ev)) return AfterEvent();
    // The input method sees every key first; what it takes the model never sees.
    w->filteringKey = ev->keyval;
    w->filteringShift = (ev->state & GDK_SHIFT_MASK) != 0;
    const bool taken = gtk_im_context_filter_keypress(w->im, ev);
    w->filteringKey = 0;
    if (w->dead) return;
    if (taken) return AfterEvent();
    ui::Dialog* d = DialogOf(w);
    int vk = 0;
    bool shift = false;
    if (d && KeyToVk(ev->keyval, ev->state, vk, shift)) {
      d->KeyDown(vk, shift);
      AfterEvent();
    }
  }

  void KeyRelease(Window* w, GdkEventKey* ev) {
    Entry entry(this);
    if (!w->dead) gtk_im_context_filter_keypress(w->im, ev);
  }

  void Commit(Window* w, const char* utf8) {
    Entry entry(this);
    ui::Dialog* d = w->dead || !AcceptsInput(w) ? nullptr : DialogOf(w);
    if (!d) return;
    std::string cp932;
    // A character CP932 cannot hold is refused.
    if (!plat::Utf8ToCp932(utf8, cp932)) gdk_display_beep(gdk_display_get_default());
    if (!d->Composition().empty()) d->SetComposition("");
    // The space bar presses buttons: the model hears the key, then the character.
    if ((w->filteringKey == GDK_KEY_space || w->filteringKey == GDK_KEY_KP_Space) && cp932 == " ")
      d->KeyDown(' ', w->filteringShift);
    if (!cp932.empty() && IsOpen(d) && !d->IsEnded()) d->Chars(cp932);
    AfterEvent();
  }

  void PreeditChanged(Window* w) {
    Entry entry(this);
    ui::Dialog* d = w->dead || !AcceptsInput(w) ? nullptr : DialogOf(w);
    if (!d) return;
    gchar* text = nullptr;
    gtk_im_context_get_preedit_string(w->im, &text, nullptr, nullptr);
    d->SetComposition(plat::Utf8ToCp932Replacing(text ? text : ""));
    g_free(text);
    AfterEvent();
  }

  void Focus(Window* w, bool in) {
    Entry entry(this);
    if (w->dead) return;
    w->active = in;
    if (in) {
      gtk_im_context_focus_in(w->im);
    } else {
      gtk_im_context_focus_out(w->im);
      w->menu.Close();
      w->drag = Drag::None;
      // An open drop-down list closes when its window loses the keyboard.
      if (ui::Dialog* d = DialogOf(w))
        for (const auto& c : d->Controls())
          if (auto* cb = dynamic_cast<ui::ComboCtl*>(c.get()); cb && cb->GetDroppedState()) cb->ShowDropDown(false);
    }
    AfterEvent();
  }

  // The window manager's close button.
  void CloseBox(Window* w) {
    Entry entry(this);
    if (w->dead || !AcceptsInput(w)) return;
    if (w->frame) {
      w->menu.Close();
      w->frame->CloseBox();
    } else if (ui::Dialog* d = DialogOf(w)) {
      d->CloseBox();
    }
    AfterEvent();
  }

  void Realized(Window* w) {
    if (!w->dead) gtk_im_context_set_client_window(w->im, gtk_widget_get_window(w->area));
  }

 private:
  // ---------------------------------------------------------------- windows

  Window* NewWindow(const std::string& titleCp932, int width, int height, bool resizable);

  void SetAreaSize(Window* w, int width, int height) {
    gtk_widget_set_size_request(w->area, static_cast<int>(std::ceil(width * scale_)),
                                static_cast<int>(std::ceil(height * scale_)));
  }

  // The main window fits the menu bar and the form.
  void FitMainWindow() {
    if (!main_) return;
    int width = std::max(main_->menu.Width(), 320), height = 240;
    if (ui::Dialog* form = main_->dlg) {
      width = std::max(width, form->ClientRect().Width());
      height = form->ClientRect().Height();
    }
    SetAreaSize(main_, width, height + kMenuBarHeight);
  }

  void Show(Window* w) {
    if (w->dead) return;
    if (!w->shown) {
      gtk_widget_show_all(w->top);
      w->shown = true;
    }
    gtk_widget_grab_focus(w->area);
    gtk_window_present(GTK_WINDOW(w->top));
  }

  void Kill(Window* w) {
    if (w->dead) return;
    w->dead = true;
    w->dlg = nullptr;
    w->frame = nullptr;
    g_signal_handlers_disconnect_by_data(w->im, w);
    g_signal_handlers_disconnect_by_data(w->area, w);
    g_signal_handlers_disconnect_by_data(w->top, w);
    gtk_im_context_set_client_window(w->im, nullptr);
    gtk_widget_destroy(w->top);
    if (main_ == w) main_ = nullptr;
    auto it = std::find_if(windows_.begin(), windows_.end(), [w](const auto& p) { return p.get() == w; });
    if (it == windows_.end()) return;
    closed_.push_back(std::move(*it));
    windows_.erase(it);
    if (depth_ == 0) closed_.clear();
  }

  Window* WindowOf(const ui::Dialog* d) const {
    for (const auto& w : windows_)
      if (!w->dead && w->dlg == d) return w.get();
    return nullptr;
  }

  // The shown window of the dialog on top, else the main window.
  Window* TopWindow(const Window* except = nullptr) const {
    const auto& open = ui::OpenDialogs();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
      if (Window* w = WindowOf(*it); w && w != except && w->shown) return w;
    return main_ && main_ != except && main_->shown ? main_ : nullptr;
  }

  ui::Dialog* DialogOf(const Window* w) const { return !w->dead && IsOpen(w->dlg) ? w->dlg : nullptr; }

  // Input reaches a window unless a modal dialog lies over it.
  bool AcceptsInput(const Window* w) const {
    if (w->dead) return false;
    const auto& open = ui::OpenDialogs();
    auto it = std::find(open.begin(), open.end(), w->dlg);
    if (it == open.end() && !w->frame) return false;
    for (auto j = it == open.end() ? open.begin() : it + 1; j != open.end(); ++j)
      if ((*j)->IsModal()) return false;
    return true;
  }

  int WidthOf(const Window* w) const {
    return static_cast<int>(std::ceil(gtk_widget_get_allocated_width(w->area) / scale_));
  }

  ui::Point ToModel(double x, double y) const {
    return {static_cast<int>(std::floor(x / scale_)), static_cast<int>(std::floor(y / scale_))};
  }

  // Titles, the pointer's visibility, and a redraw of every window.
  void Refresh() {
    const bool hide = !ui::IsCursorVisible();
    for (const auto& w : windows_) {
      if (w->dead) continue;
      std::string title = w->title;
      if (w->frame) title = plat::Cp932ToUtf8(w->frame->Title());
      else if (ui::Dialog* d = DialogOf(w.get())) title = plat::Cp932ToUtf8(d->GetWindowText());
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
      gtk_widget_queue_draw(w->area);
    }
  }

  void AfterEvent() {
    ui::CloseEndedModeless();
    // A dialog that went without closing (destroyed while open) takes its window along.
    std::vector<Window*> stale;
    for (const auto& w : windows_)
      if (!w->dead && !w->frame && !IsOpen(w->dlg)) stale.push_back(w.get());
    for (Window* w : stale) Kill(w);
    Refresh();
  }

  static bool DoubleClickFollows() {
    GdkEvent* next = gdk_event_peek();
    const bool dbl = next && next->type == GDK_2BUTTON_PRESS;
    if (next) gdk_event_free(next);
    return dbl;
  }

  // ---------------------------------------------------------------- menu

  void RunCommand(Window* w, int id) {
    w->menu.Close();
    Refresh();
    if (w->frame && id != 0) w->frame->OnCommand(id);
  }

  // Opens a title's drop-down. A command on the bar itself runs at once, or,
  // reached with the arrow keys, is only marked (Enter runs it).
  void OpenMenu(Window* w, int title, bool byKey, bool byArrow = false) {
    const ui::MenuItem* t = w->menu.Title(title);
    if (!t) return;
    if (t->items.empty() && !byArrow) return RunCommand(w, t->id);
    w->menu.Open(title, byKey);
  }

  bool MenuPress(Window* w, ui::Point p) {
    MenuBar& m = w->menu;
    if (m.IsOpen()) {
      if (m.DropRect(WidthOf(w)).Contains(p)) {
        m.SetHot(m.EntryAt(p, WidthOf(w)));
        return true;
      }
      const int t = m.TitleAt(p);
      if (t == m.OpenTitle() || t < 0) m.Close();  // a click elsewhere only closes the menu
      else OpenMenu(w, t, false);
      return true;
    }
    const int t = m.TitleAt(p);
    if (t < 0) return false;
    OpenMenu(w, t, false);
    return true;
  }

  bool MenuKey(Window* w, GdkEventKey* ev) {
    MenuBar& m = w->menu;
    const bool alt = (ev->state & GDK_MOD1_MASK) != 0;
    const guint32 u = gdk_keyval_to_unicode(ev->keyval);
    const char letter = (u > 0x20 && u < 0x7F) ? static_cast<char>(u) : 0;
    const int n = m.TitleCount();
    if (!m.IsOpen()) {
      if (n > 0 && ev->keyval == GDK_KEY_F10 && !(ev->state & (GDK_SHIFT_MASK | GDK_CONTROL_MASK))) {
        OpenMenu(w, 0, true, true);
        return true;
      }
      if (alt && letter) {
        const int t = m.TitleForKey(letter);
        if (t >= 0) {
          OpenMenu(w, t, true);
          return true;
        }
      }
      return false;
    }
    switch (ev->keyval) {
      case GDK_KEY_Escape:
        m.Close();
        return true;
      case GDK_KEY_Left:
      case GDK_KEY_KP_Left:
        OpenMenu(w, (m.OpenTitle() + n - 1) % n, true, true);
        return true;
      case GDK_KEY_Right:
      case GDK_KEY_KP_Right:
        OpenMenu(w, (m.OpenTitle() + 1) % n, true, true);
        return true;
      case GDK_KEY_Up:
      case GDK_KEY_KP_Up:
        m.MoveHot(-1);
        return true;
      case GDK_KEY_Down:
      case GDK_KEY_KP_Down:
        m.MoveHot(1);
        return true;
      case GDK_KEY_Return:
      case GDK_KEY_KP_Enter: {
        const ui::MenuItem* item = m.Hot() >= 0 ? m.Entry(m.Hot()) : m.Title(m.OpenTitle());
        if (item && item->items.empty() && item->id != 0) RunCommand(w, item->id);
        return true;
      }
      default:
        break;
    }
    if (letter && alt) {
      if (const int t = m.TitleForKey(letter); t >= 0) OpenMenu(w, t, true);
    } else if (letter) {
      if (const ui::MenuItem* item = m.Entry(m.EntryForKey(letter)); item && item->id != 0) RunCommand(w, item->id);
    }
    return true;  // the open menu has the keyboard
  }

  // ---------------------------------------------------------------- dialogs

  void DialogPress(Window* w, ui::Dialog& d, ui::Point p, bool dbl, bool shift) {
    const int dlgHeight = d.ClientRect().Height();
    // An open drop-down list takes the click wherever it lands: an entry is
    // picked, anywhere else the list closes.
    for (const auto& c : d.Controls()) {
      auto* cb = dynamic_cast<ui::ComboCtl*>(c.get());
      if (!cb || cb->IsSimple() || !cb->GetDroppedState() || !cb->IsVisible()) continue;
      const ComboParts parts = ComboGeometry(*cb, dlgHeight);
      ControlView& v = w->views[cb->Id()];
      if (!parts.list.Contains(p)) {
        cb->ShowDropDown(false);
      } else if (parts.ScrollBar().Contains(p)) {
        ComboScrollPress(w, *cb, parts, v, p);
      } else if (const int n = ComboEntryAt(parts, v.top, cb->GetCount(), p); n >= 0) {
        cb->Pick(n);
      }
      return;
    }
    ui::Control* hit = d.ControlAt(p);
    // Scroll bars scroll and do nothing else.
    if (auto* lv = dynamic_cast<ui::ListViewCtl*>(hit); lv && ListViewScrollBar(*lv).Contains(p))
      return ListViewScrollPress(w, *lv, p);
    if (auto* lb = dynamic_cast<ui::ListBoxCtl*>(hit); lb && ListBoxScrollBar(*lb).Contains(p)) return;
    if (auto* cb = dynamic_cast<ui::ComboCtl*>(hit); cb && cb->IsSimple()) {
      const ComboParts parts = ComboGeometry(*cb, dlgHeight);
      if (parts.ScrollBar().Contains(p)) return ComboScrollPress(w, *cb, parts, w->views[cb->Id()], p);
    }

    const int boxes = ui::MessageBoxesShown();
    d.MouseDown(p, dbl);
    // The parts of a control only the screen knows where they lie, once the
    // model has taken the click (not when a handler took it away).
    if (!hit || !IsOpen(&d) || d.IsEnded() || ui::MessageBoxesShown() != boxes || d.GetFocus() != hit || dbl) return;
    if (auto* cb = dynamic_cast<ui::ComboCtl*>(hit)) {
      const ComboParts parts = ComboGeometry(*cb, dlgHeight);
      if (cb->IsSimple()) {
        if (const int n = ComboEntryAt(parts, w->views[cb->Id()].top, cb->GetCount(), p); n >= 0) cb->Pick(n);
      } else if (parts.arrow.Contains(p) || (cb->IsDropListOnly() && parts.field.Contains(p))) {
        cb->ShowDropDown(true);  // as F4 does
      }
    } else if (auto* e = dynamic_cast<ui::EditCtl*>(hit)) {
      // The caret goes where the text was clicked; Shift extends the selection.
      const std::size_t pos = EditOffsetAt(*e, w->views[e->Id()], p);
      const std::size_t anchor = shift ? e->State().selStart : pos;
      e->SetSel(static_cast<int>(anchor), static_cast<int>(pos));
      w->drag = Drag::EditSelect;
      w->dragId = e->Id();
      w->dragAnchor = anchor;
    }
  }

  void ListViewScrollPress(Window* w, ui::ListViewCtl& lv, ui::Point p) {
    const ScrollParts s = VScrollGeometry(ListViewScrollBar(lv), lv.GetItemCount(), lv.GetCountPerPage(),
                                          lv.GetTopIndex());
    const int row = ui::ListViewCtl::kRowHeight, page = std::max(1, lv.GetCountPerPage()) * row;
    if (s.up.Contains(p)) {
      lv.Scroll(-row);
    } else if (s.down.Contains(p)) {
      lv.Scroll(row);
    } else if (s.thumb.Contains(p)) {
      w->drag = Drag::ListViewThumb;
      w->dragId = lv.Id();
      w->dragOffset = p.y - s.thumb.top;
    } else if (s.thumb.Height() > 0) {
      lv.Scroll(p.y < s.thumb.top ? -page : page);
    }
  }

  void ComboScrollPress(Window* w, const ui::ComboCtl& cb, const ComboParts& parts, ControlView& v, ui::Point p) {
    const int count = cb.GetCount();
    const ScrollParts s = VScrollGeometry(parts.ScrollBar(), count, parts.rows, v.top);
    if (s.up.Contains(p)) {
      v.top -= 1;
    } else if (s.down.Contains(p)) {
      v.top += 1;
    } else if (s.thumb.Contains(p)) {
      w->drag = Drag::ComboThumb;
      w->dragId = cb.Id();
      w->dragOffset = p.y - s.thumb.top;
    } else if (s.thumb.Height() > 0) {
      v.top += p.y < s.thumb.top ? -parts.rows : parts.rows;
    }
    v.top = std::clamp(v.top, 0, std::max(0, count - parts.rows));
  }

  void DragTo(Window* w, ui::Dialog& d, ui::Point p) {
    switch (w->drag) {
      case Drag::EditSelect:
        if (auto* e = d.Edit(w->dragId); e && d.GetFocus() == e)
          e->SetSel(static_cast<int>(w->dragAnchor), static_cast<int>(EditOffsetAt(*e, w->views[e->Id()], p)));
        break;
      case Drag::ListViewThumb:
        if (auto* lv = d.ListView(w->dragId)) {
          const int perPage = lv->GetCountPerPage();
          const ScrollParts s = VScrollGeometry(ListViewScrollBar(*lv), lv->GetItemCount(), perPage, lv->GetTopIndex());
          const int top = TopForThumb(s, lv->GetItemCount(), perPage, p.y - w->dragOffset);
          lv->Scroll((top - lv->GetTopIndex()) * ui::ListViewCtl::kRowHeight);
        }
        break;
      case Drag::ComboThumb:
        if (auto* cb = d.Combo(w->dragId)) {
          const ComboParts parts = ComboGeometry(*cb, d.ClientRect().Height());
          ControlView& v = w->views[cb->Id()];
          const ScrollParts s = VScrollGeometry(parts.ScrollBar(), cb->GetCount(), parts.rows, v.top);
          v.top = TopForThumb(s, cb->GetCount(), parts.rows, p.y - w->dragOffset);
        }
        break;
      case Drag::None:
        break;
    }
  }

  void WheelAt(Window* w, ui::Dialog& d, ui::Point p, int dx, int dy) {
    constexpr int kNotchRows = 3;
    auto scrollList = [&](const ui::ComboCtl& cb, const ComboParts& parts) {
      ControlView& v = w->views[cb.Id()];
      v.top = std::clamp(v.top + kNotchRows * dy, 0, std::max(0, cb.GetCount() - parts.rows));
    };
    for (const auto& c : d.Controls()) {
      auto* cb = dynamic_cast<ui::ComboCtl*>(c.get());
      if (!cb || cb->IsSimple() || !cb->GetDroppedState()) continue;
      const ComboParts parts = ComboGeometry(*cb, d.ClientRect().Height());
      if (parts.list.Contains(p)) return scrollList(*cb, parts);
    }
    ui::Control* hit = d.ControlAt(p);
    if (auto* lv = dynamic_cast<ui::ListViewCtl*>(hit)) {
      lv->Scroll(dy * kNotchRows * ui::ListViewCtl::kRowHeight, dx * 40);
    } else if (auto* cb = dynamic_cast<ui::ComboCtl*>(hit); cb && cb->IsSimple()) {
      const ComboParts parts = ComboGeometry(*cb, d.ClientRect().Height());
      if (parts.list.Contains(p)) scrollList(*cb, parts);
    } else if (auto* e = dynamic_cast<ui::EditCtl*>(hit); e && e->IsMultiLine()) {
      w->views[e->Id()].scrollY += dy * kNotchRows * EditLineHeight();
    }
  }

  std::string name_;
  double scale_;
  std::vector<std::unique_ptr<Window>> windows_;
  std::vector<std::unique_ptr<Window>> closed_;
  int depth_ = 0;
  Window* main_ = nullptr;
};

// ---------------------------------------------------------------- signal trampolines

Window* Of(gpointer p) { return static_cast<Window*>(p); }

gboolean OnDraw(GtkWidget*, cairo_t* cr, gpointer p) {
  Of(p)->owner->Draw(Of(p), cr);
  return TRUE;
}
gboolean OnButtonPress(GtkWidget*, GdkEventButton* ev, gpointer p) {
  Of(p)->owner->ButtonPress(Of(p), ev);
  return TRUE;
}
gboolean OnButtonRelease(GtkWidget*, GdkEventButton* ev, gpointer p) {
  Of(p)->owner->ButtonRelease(Of(p), ev);
  return TRUE;
}
gboolean OnMotion(GtkWidget*, GdkEventMotion* ev, gpointer p) {
  Of(p)->owner->Motion(Of(p), ev);
  return TRUE;
}
gboolean OnScroll(GtkWidget*, GdkEventScroll* ev, gpointer p) {
  Of(p)->owner->Wheel(Of(p), ev);
  return TRUE;
}
gboolean OnKeyPress(GtkWidget*, GdkEventKey* ev, gpointer p) {
  Of(p)->owner->KeyPress(Of(p), ev);
  return TRUE;
}
gboolean OnKeyRelease(GtkWidget*, GdkEventKey* ev, gpointer p) {
  Of(p)->owner->KeyRelease(Of(p), ev);
  return TRUE;
}
gboolean OnFocusIn(GtkWidget*, GdkEventFocus*, gpointer p) {
  Of(p)->owner->Focus(Of(p), true);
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

Window* Screen::NewWindow(const std::string& titleCp932, int width, int height, bool resizable) {
  auto w = std::make_unique<Window>();
  Window* raw = w.get();
  raw->owner = this;
  raw->top = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  raw->title = plat::Cp932ToUtf8(titleCp932);
  gtk_window_set_title(GTK_WINDOW(raw->top), raw->title.c_str());
  gtk_window_set_resizable(GTK_WINDOW(raw->top), resizable);
  raw->area = gtk_drawing_area_new();
  SetAreaSize(raw, width, height);
  gtk_widget_set_can_focus(raw->area, TRUE);
  gtk_widget_add_events(raw->area, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK |
                                       GDK_SCROLL_MASK | GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK |
                                       GDK_FOCUS_CHANGE_MASK);
  gtk_container_add(GTK_CONTAINER(raw->top), raw->area);

  g_signal_connect(raw->area, "draw", G_CALLBACK(OnDraw), raw);
  g_signal_connect(raw->area, "button-press-event", G_CALLBACK(OnButtonPress), raw);
  g_signal_connect(raw->area, "button-release-event", G_CALLBACK(OnButtonRelease), raw);
  g_signal_connect(raw->area, "motion-notify-event", G_CALLBACK(OnMotion), raw);
  g_signal_connect(raw->area, "scroll-event", G_CALLBACK(OnScroll), raw);
  g_signal_connect(raw->area, "key-press-event", G_CALLBACK(OnKeyPress), raw);
  g_signal_connect(raw->area, "key-release-event", G_CALLBACK(OnKeyRelease), raw);
  g_signal_connect(raw->area, "focus-in-event", G_CALLBACK(OnFocusIn), raw);
  g_signal_connect(raw->area, "focus-out-event", G_CALLBACK(OnFocusOut), raw);
  g_signal_connect(raw->area, "realize", G_CALLBACK(OnRealize), raw);
  g_signal_connect(raw->top, "delete-event", G_CALLBACK(OnDelete), raw);

  raw->im = gtk_im_multicontext_new();
  gtk_im_context_set_use_preedit(raw->im, TRUE);
  g_signal_connect(raw->im, "commit", G_CALLBACK(OnCommit), raw);
  g_signal_connect(raw->im, "preedit-changed", G_CALLBACK(OnPreedit), raw);
  g_signal_connect(raw->im, "preedit-end", G_CALLBACK(OnPreedit), raw);
  gtk_widget_grab_focus(raw->area);
  windows_.push_back(std::move(w));
  return raw;
}

}  // namespace

int RunOnScreen(const std::string& name, int& argc, char**& argv, const std::function<void()>& program) {
  // Numbers keep the "." of the files whatever the user's locale; only the
  // character type (for the input method) and messages follow it.
  gtk_disable_setlocale();
  std::setlocale(LC_CTYPE, "");
  std::setlocale(LC_MESSAGES, "");
  if (!gtk_init_check(&argc, &argv)) {
    const char* display = std::getenv("DISPLAY");
    const bool set = display != nullptr && *display != '\0';
    std::fprintf(stderr,
                 "%s: cannot open a display (%s%s). Start it in a desktop session, "
                 "or play a recorded session with --script FILE.\n",
                 plat::Cp932ToUtf8(name).c_str(), set ? "DISPLAY=" : "DISPLAY is not set", set ? display : "");
    return 1;
  }
  {
    Screen screen(name);
    ui::SetFrontEnd(&screen);
    program();
    ui::SetFrontEnd(nullptr);
  }
  return 0;
}

}  // namespace screen
