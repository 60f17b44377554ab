// The screen front end as the window model sees it: modal and main loops,
// message boxes, file dialogs, and windows opening and closing.
#include "platform/screen/screen.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/fs.h"
#include "platform/screen/file_chooser.h"
#include "platform/screen/front_end.h"
#include "platform/screen/message_box.h"
#include "platform/screen/pictures.h"
#include "platform/text.h"
#include "platform/ui/text_metrics.h"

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

// GTK's own texts (the file chooser's labels, its places and columns) in
// Japanese like the rest of the program, whatever the desktop's language.
// ./run makes the Japanese locale available; without it, LANGUAGE still
// picks GTK's Japanese catalogue under a UTF-8 locale.
void UseJapaneseMessages() {
  const char* now = std::setlocale(LC_MESSAGES, "");
  if (now != nullptr && std::strncmp(now, "ja", 2) == 0) return;
  if (std::setlocale(LC_MESSAGES, "ja_JP.UTF-8") == nullptr && std::setlocale(LC_MESSAGES, "ja_JP.utf8") == nullptr &&
      std::setlocale(LC_MESSAGES, "C.UTF-8") == nullptr)
    return;
  setenv("LANGUAGE", "ja", 1);
}

// Without a desktop session, GTK's settings store (dconf) and the
// accessibility bus fill the console with warnings whenever a file chooser
// opens. Settings kept in memory and no accessibility bridge, unless the
// session has chosen otherwise.
void QuietDesktopServices() {
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (bus != nullptr && *bus != '\0') return;
  setenv("GSETTINGS_BACKEND", "memory", 0);
  setenv("NO_AT_BRIDGE", "1", 0);
}

}  // namespace

bool IsOpen(const ui::Dialog* d) {
  if (d == nullptr) return false;
  const auto& open = ui::OpenDialogs();
  return std::find(open.begin(), open.end(), d) != open.end();
}

// The model measures text as pango lays it out here.
Screen::Screen(std::string name) : name_(std::move(name)), scale_(ScaleFromEnvironment()) {
  ui::SetTextMetrics(&metrics_);
  RestartCaretBlink();
}

Screen::~Screen() {
  if (blinkTimer_) g_source_remove(blinkTimer_);
  if (activationIdle_) g_source_remove(activationIdle_);
  while (!windows_.empty()) Kill(windows_.back().get());
  closed_.clear();
  ui::SetTextMetrics(nullptr);
}

void Screen::RunModalLoop(ui::Dialog& dlg) {
  if (Window* w = WindowOf(&dlg)) Show(w);
  Refresh();
  while (!dlg.IsEnded()) {
    // The person acts between events: files may change meanwhile.
    plat::fs::ForgetSeen();
    gtk_main_iteration();
  }
}

void Screen::RunMainLoop(ui::Frame& frame) {
  if (main_ && main_->frame == &frame) Show(main_);
  Refresh();
  while (!frame.IsClosed()) gtk_main_iteration();
}

int Screen::ShowMessageBox(const ui::MessageBoxRequest& req) {
  MessageBoxDialog box(req, name_);
  const int answer = box.DoModal();
  return ui::AnswerFits(req.buttons, answer) ? answer : ui::DefaultAnswer(req.buttons);
}

bool Screen::ShowFileDialog(ui::FileDialogRequest& req) {
  Window* parent = TopWindow();
  const bool chosen = RunFileChooser(parent ? GTK_WINDOW(parent->top) : nullptr, req, &chooser_);
  // The person may have changed files meanwhile.
  plat::fs::ForgetSeen();
  Refresh();
  return chosen;
}

// The desktop's clipboard, in UTF-8 there.
void Screen::SetClipboardText(const std::string& cp932) {
  const std::string utf8 = plat::Cp932ToUtf8(cp932);
  gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), utf8.c_str(), static_cast<gint>(utf8.size()));
}

std::string Screen::ClipboardText() {
  gchar* text = gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
  std::string cp932 = text ? plat::Utf8ToCp932Replacing(text) : std::string();
  g_free(text);
  return cp932;
}

void Screen::WindowOpened(ui::Dialog& dlg) {
  if (dlg.IsChildForm()) {
    if (main_) {
      main_->dlg = &dlg;
      FitMainWindow();
    }
    return;
  }
  const ui::Rect r = dlg.ClientRect();
  Window* w = NewWindow(dlg.GetWindowText(), r.Width(), r.Height(), false);
  w->dlg = &dlg;
  gtk_window_set_type_hint(GTK_WINDOW(w->top), GDK_WINDOW_TYPE_HINT_DIALOG);
  GtkWindow* owner = nullptr;
  if (chooser_) {
    // A message of the file chooser (the overwrite question) belongs to it,
    // not to the window below it.
    owner = GTK_WINDOW(chooser_);
  } else if (Window* parent = TopWindow(w)) {
    owner = GTK_WINDOW(parent->top);
  }
  if (owner) gtk_window_set_transient_for(GTK_WINDOW(w->top), owner);
  PlaceDialog(w, owner, r.Width(), r.Height());
  if (dlg.IsModal()) gtk_window_set_modal(GTK_WINDOW(w->top), TRUE);
}

void Screen::WindowReady(ui::Dialog& dlg) {
  if (!dlg.IsChildForm())
    if (Window* w = WindowOf(&dlg)) Show(w);
  Refresh();
}

void Screen::WindowClosed(ui::Dialog& dlg, int) {
  if (main_ && main_->dlg == &dlg) {
    main_->dlg = nullptr;
  } else if (Window* w = WindowOf(&dlg); w && chooser_) {
    // A message of the file chooser closes: the chooser, still running, comes
    // back on top with the keyboard; its owner stays below it.
    Kill(w);
    gtk_window_present_with_time(GTK_WINDOW(chooser_), gtk_get_current_event_time());
  } else if (w) {
    // The keyboard and the activation go back to the window now on top, the
    // one that opened this dialog: handed over before this window goes, so
    // that the desktop does not choose another (the main window) when it
    // unmaps, and once more when the closing has been processed.
    Window* top = TopWindow(w);
    if (top) Activate(top, gtk_get_current_event_time());
    Kill(w);
    if (top) {
      pendingActivation_ = DialogOf(top);
      if (!activationIdle_) activationIdle_ = g_idle_add(&Screen::ActivateTopWhenIdle, this);
    }
  }
  Refresh();
}

void Screen::Activate(Window* w, guint32 time) {
  if (w->dead) return;
  gtk_widget_grab_focus(w->area);
  gtk_window_present_with_time(GTK_WINDOW(w->top), time);
}

gboolean Screen::ActivateTopWhenIdle(gpointer self) {
  auto* screen = static_cast<Screen*>(self);
  screen->activationIdle_ = 0;
  Window* top = screen->TopWindow();
  // Only when the window on top is still the one the closing handed over to;
  // with the current time: the closed window's going may have moved the
  // keyboard later than the key that closed it, and an older time is refused.
  // Never over a file chooser that has opened meanwhile.
  if (top && !screen->chooser_ && screen->DialogOf(top) == screen->pendingActivation_)
    screen->Activate(top, GDK_CURRENT_TIME);
  screen->pendingActivation_ = nullptr;
  return G_SOURCE_REMOVE;
}

int RunOnScreen(const std::string& name, int& argc, char**& argv, const std::function<void()>& program) {
  // Numbers keep the "." of the files whatever the user's locale; only the
  // character type (for the input method) and messages follow it.
  gtk_disable_setlocale();
  std::setlocale(LC_CTYPE, "");
  UseJapaneseMessages();
  QuietDesktopServices();
  if (!gtk_init_check(&argc, &argv)) {
    const char* display = std::getenv("DISPLAY");
    const bool set = display != nullptr && *display != '\0';
    std::fprintf(stderr,
                 "%s: cannot open a display (%s%s). Start it in a desktop session, "
                 "or play a recorded session with --script FILE.\n",
                 plat::Cp932ToUtf8(name).c_str(), set ? "DISPLAY=" : "DISPLAY is not set", set ? display : "");
    return 1;
  }
  // Every window carries the program's icon.
  GList* icons = nullptr;
  for (int size : {16, 32, 48, 64}) icons = g_list_append(icons, ProgramIconPixbuf(size));
  gtk_window_set_default_icon_list(icons);
  g_list_free_full(icons, g_object_unref);
  {
    Screen screen(name);
    ui::SetFrontEnd(&screen);
    program();
    ui::SetFrontEnd(nullptr);
  }
  return 0;
}

}  // namespace screen
