// The screen front end's inside: one GTK window per dialog of the model (and
// one for the main window), and the front end that keeps them. Shared by the
// sources that each handle one concern: the model's calls (screen.cpp), the
// windows and GTK's signals (windows.cpp), the mouse (mouse.cpp), the keyboard
// and input method (keyboard.cpp), and the main window's menu bar
// (main_window.cpp).
#pragma once

#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/screen/menu_bar.h"
#include "platform/screen/text_metrics.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frame.h"
#include "platform/ui/frontend.h"

namespace screen {

class Screen;

// One top-level window: a drawing area showing a dialog, or the main window
// showing the menu bar and the form.
struct Window {
  Screen* owner = nullptr;
  GtkWidget* top = nullptr;
  GtkWidget* scroller = nullptr;  // holds the area; scrolls when the screen is too small
  GtkWidget* area = nullptr;
  GtkIMContext* im = nullptr;
  ui::Dialog* dlg = nullptr;   // the dialog shown; the form in the main window
  ui::Frame* frame = nullptr;  // set for the main window
  MenuBar menu;
  // The main window's open menu, shown in a popup window of its own so that
  // it is whole past the main window's edge; where it lies on the screen
  // (pixels; width 0 while hidden) and the title it hangs from.
  GtkWidget* popup = nullptr;
  GtkWidget* popupArea = nullptr;
  GdkRectangle popupAt{0, 0, 0, 0};
  int popupTitle = -1;
  std::string title;  // UTF-8, as last set
  bool shown = false;
  bool dead = false;
  bool active = false;  // has the keyboard
  bool cursorHidden = false;
  double wheelX = 0, wheelY = 0;  // smooth scrolling not yet a whole notch
  guint filteringKey = 0;  // the key the input method is looking at
  bool filteringShift = false;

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
  explicit Screen(std::string name);
  ~Screen() override;
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // The model's calls.
  void RunModalLoop(ui::Dialog& dlg) override;
  void RunMainLoop(ui::Frame& frame) override;
  int ShowMessageBox(const ui::MessageBoxRequest& req) override;
  bool ShowFileDialog(ui::FileDialogRequest& req) override;
  void WindowOpened(ui::Dialog& dlg) override;
  void WindowReady(ui::Dialog& dlg) override;
  void WindowClosed(ui::Dialog& dlg, int result) override;
  void FrameOpened(ui::Frame& frame) override;
  void FrameClosed(ui::Frame& frame) override;
  void Invalidate(ui::Dialog&) override { Refresh(); }
  void SetClipboardText(const std::string& cp932) override;
  std::string ClipboardText() override;

  // GTK's calls, through the signal handlers of windows.cpp.
  void Draw(Window* w, cairo_t* cr);
  void ButtonPress(Window* w, GdkEventButton* ev);
  void ButtonRelease(Window* w, GdkEventButton* ev);
  void Motion(Window* w, GdkEventMotion* ev);
  void Wheel(Window* w, GdkEventScroll* ev);
  void KeyPress(Window* w, GdkEventKey* ev);
  void KeyRelease(Window* w, GdkEventKey* ev);
  void Commit(Window* w, const char* utf8);
  void PreeditChanged(Window* w);
  void Focus(Window* w, bool in);
  void CloseBox(Window* w);  // the window manager's close button
  void Realized(Window* w);
  // The open menu's popup window (main_window.cpp).
  void DrawMenuPopup(Window* w, cairo_t* cr);
  void MenuPopupPress(Window* w, GdkEventButton* ev);
  void MenuPopupRelease(Window* w, GdkEventButton* ev);
  void MenuPopupMotion(Window* w, GdkEventMotion* ev);

 private:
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

  // windows.cpp
  Window* NewWindow(const std::string& titleCp932, int width, int height, bool resizable);
  void SetAreaSize(Window* w, int width, int height);
  void Show(Window* w);
  void Kill(Window* w);
  Window* WindowOf(const ui::Dialog* d) const;
  // The shown window of the dialog on top, else the main window.
  Window* TopWindow(const Window* except = nullptr) const;
  ui::Dialog* DialogOf(const Window* w) const;
  // Input reaches a window unless a modal dialog lies over it.
  bool AcceptsInput(const Window* w) const;
  int WidthOf(const Window* w) const;
  ui::Rect ScreenRoom() const;
  // Places a dialog's window by the model's rule (ui::PlaceWindow): centred
  // over owner's window when given and shown, wholly within the work area.
  void PlaceDialog(Window* w, GtkWindow* owner, int width, int height);
  void ScrollToFocus(Window* w);
  ui::Point ToModel(double x, double y) const;
  // Titles, the pointer's visibility, and a redraw of every window.
  void Refresh();
  void AfterEvent();

  // Gives w the keyboard and makes it the active window (time: of the user's
  // action that asks for it, or GDK_CURRENT_TIME).
  void Activate(Window* w, guint32 time);
  static gboolean ActivateTopWhenIdle(gpointer self);

  // The caret's blink (windows.cpp).
  void RestartCaretBlink();
  static gboolean BlinkTick(gpointer self);
  static constexpr guint kCaretBlinkMs = 530;

  // main_window.cpp
  void FitMainWindow();  // the main window fits the menu bar and the form
  // The title, or the open menu's entry, at a point of the screen (pixels).
  struct MenuHit {
    int title = -1;
    bool inDrop = false;
    int entry = -1;
  };
  MenuHit MenuHitAt(const Window* w, double rootX, double rootY) const;
  bool MenuPress(Window* w, double rootX, double rootY);
  void MenuMotion(Window* w, double rootX, double rootY);
  void MenuRelease(Window* w, double rootX, double rootY);
  bool MenuKey(Window* w, GdkEventKey* ev);
  // Shows, moves or hides the popup window of the main window's open menu.
  void UpdateMenuPopup(Window* w);
  void DestroyMenuPopup(Window* w);

  std::string name_;
  double scale_;
  PangoTextMetrics metrics_;
  std::vector<std::unique_ptr<Window>> windows_;
  std::vector<std::unique_ptr<Window>> closed_;
  int depth_ = 0;
  Window* main_ = nullptr;
  bool caretOn_ = true;
  guint blinkTimer_ = 0;
  // The window a closed dialog handed the keyboard to, activated again when idle.
  guint activationIdle_ = 0;
  const ui::Dialog* pendingActivation_ = nullptr;
  // GTK's file chooser while it runs: the messages it raises open over it.
  GtkWidget* chooser_ = nullptr;
};

bool IsOpen(const ui::Dialog* d);

// Smooth scrolling (a touchpad's) arrives in fractions of a notch: they add
// up in pending, and the whole notches are taken out; a turn the other way
// starts afresh.
int TakeWheelNotches(double& pending, double delta);

// A GTK event handler that hands the event to the Screen member for its
// window and keeps GTK from handling it further.
template <class Event, void (Screen::*Member)(Window*, Event*)>
gboolean TakeEvent(GtkWidget*, Event* ev, gpointer p) {
  auto* w = static_cast<Window*>(p);
  (w->owner->*Member)(w, ev);
  return TRUE;
}

}  // namespace screen
