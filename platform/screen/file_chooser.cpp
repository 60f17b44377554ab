#include "platform/screen/file_chooser.h"

#include <algorithm>

#include "platform/fs.h"
#include "platform/screen/work_area.h"
#include "platform/text.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/msgbox.h"

namespace screen {

bool FilterAccepts(const std::string& utf8Name, const std::string& cp932Pattern) {
  std::string name;
  return plat::Utf8ToCp932(utf8Name, name) && plat::fs::MatchPattern(name, cp932Pattern);
}

namespace {

gboolean AcceptFile(const GtkFileFilterInfo* info, gpointer data) {
  const auto* pattern = static_cast<const std::string*>(data);
  return info->display_name && FilterAccepts(info->display_name, *pattern);
}

void FreePattern(gpointer data) { delete static_cast<std::string*>(data); }

void AddFilters(GtkFileChooser* chooser, const std::string& filter) {
  for (const auto& [description, pattern] : ui::FileDialog::ParseFilter(filter)) {
    GtkFileFilter* f = gtk_file_filter_new();
    gtk_file_filter_set_name(f, plat::Cp932ToUtf8(description).c_str());
    gtk_file_filter_add_custom(f, GTK_FILE_FILTER_DISPLAY_NAME, AcceptFile, new std::string(pattern), FreePattern);
    gtk_file_chooser_add_filter(chooser, f);
  }
}

// The chooser whole on the monitor its owner lies on. GTK's own default size
// (or the one the desktop remembered) is often taller than a laptop's screen,
// which would put the name field and the buttons out of reach. The largest
// size is a hint GTK keeps to when the chooser resizes itself later.
void FitToWorkArea(GtkWindow* dlg, GtkWindow* parent) {
  gtk_widget_realize(GTK_WIDGET(dlg));  // the chooser takes a remembered size here
  int width = 0, height = 0;
  gtk_window_get_default_size(dlg, &width, &height);
  GtkRequisition natural{0, 0};
  gtk_widget_get_preferred_size(GTK_WIDGET(dlg), nullptr, &natural);
  if (width <= 0) width = natural.width;
  if (height <= 0) height = natural.height;
  const GdkRectangle area = WorkAreaNear(parent);
  const GdkRectangle fit = FitOverOwner(parent, width, height);
  GdkGeometry hints{};
  hints.max_width = std::max(1, area.width - kFrameWidth);
  hints.max_height = std::max(1, area.height - kFrameHeight);
  gtk_window_set_geometry_hints(dlg, nullptr, &hints, GDK_HINT_MAX_SIZE);
  gtk_window_set_default_size(dlg, fit.width, fit.height);
  gtk_window_resize(dlg, fit.width, fit.height);
  gtk_window_move(dlg, fit.x, fit.y);
}

// GTK places the chooser itself when it maps it, and may size it again: a
// chooser that then reaches past the work area is moved back whole into it,
// over its owner. One that lies whole where it is (the user's) stays.
gboolean KeepOnWorkArea(GtkWidget* widget, GdkEventConfigure*, gpointer parentPtr) {
  GtkWindow* dlg = GTK_WINDOW(widget);
  auto* parent = static_cast<GtkWindow*>(parentPtr);
  const GdkRectangle area = WorkAreaNear(parent ? parent : dlg);
  int x = 0, y = 0, width = 0, height = 0;
  gtk_window_get_position(dlg, &x, &y);
  gtk_window_get_size(dlg, &width, &height);
  if (x >= area.x && y >= area.y && x + width + kFrameWidth <= area.x + area.width &&
      y + height + kFrameHeight <= area.y + area.height)
    return FALSE;
  const GdkRectangle fit = parent ? FitOverOwner(parent, width, height) : FitIntoWorkArea(area, width, height, nullptr);
  if (fit.width != width || fit.height != height) gtk_window_resize(dlg, fit.width, fit.height);
  gtk_window_move(dlg, fit.x, fit.y);
  return FALSE;
}

}  // namespace

bool RunFileChooser(GtkWindow* parent, ui::FileDialogRequest& req, GtkWidget** running) {
  GtkWidget* dlg = gtk_file_chooser_dialog_new(
      req.open ? "ファイルを開く" : "名前を付けて保存", parent,
      req.open ? GTK_FILE_CHOOSER_ACTION_OPEN : GTK_FILE_CHOOSER_ACTION_SAVE, "キャンセル", GTK_RESPONSE_CANCEL,
      req.open ? "開く" : "保存", GTK_RESPONSE_ACCEPT, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dlg);
  gtk_dialog_set_default_response(GTK_DIALOG(dlg), GTK_RESPONSE_ACCEPT);
  gtk_file_chooser_set_local_only(chooser, TRUE);
  AddFilters(chooser, req.filter);
  // The folder of an initial name that holds one, else the folder asked for,
  // else the last file's or the program's folder, else the current one: never
  // the recent files.
  const auto [shownFolder, shownName] = ui::FileDialog::ShownFolderAndName(req);
  std::string start = shownFolder.empty() ? std::string() : plat::fs::ToHostPath(shownFolder);
  if (start.empty() || !g_file_test(start.c_str(), G_FILE_TEST_IS_DIR)) {
    gchar* cwd = g_get_current_dir();
    start = cwd ? cwd : "";
    g_free(cwd);
  }
  if (!start.empty()) gtk_file_chooser_set_current_folder(chooser, start.c_str());
  if (!shownName.empty()) {
    const std::string name = plat::Cp932ToUtf8(shownName);
    if (!req.open) {
      gtk_file_chooser_set_current_name(chooser, name.c_str());
    } else if (gchar* folder = gtk_file_chooser_get_current_folder(chooser)) {
      gchar* full = g_build_filename(folder, name.c_str(), nullptr);
      if (g_file_test(full, G_FILE_TEST_EXISTS)) gtk_file_chooser_set_filename(chooser, full);
      g_free(full);
      g_free(folder);
    }
  }

  FitToWorkArea(GTK_WINDOW(dlg), parent);
  g_signal_connect(dlg, "configure-event", G_CALLBACK(KeepOnWorkArea), parent);

  // Message boxes the chooser raises (the overwrite question) open over it.
  GtkWidget* before = running ? *running : nullptr;
  if (running) *running = dlg;
  bool chosen = false;
  req.path.clear();
  while (gtk_dialog_run(GTK_DIALOG(dlg)) == GTK_RESPONSE_ACCEPT) {
    gchar* file = gtk_file_chooser_get_filename(chooser);
    const std::string host = file ? file : "";
    g_free(file);
    std::string check;
    if (host.empty() || !plat::Utf8ToCp932(host, check)) {
      ui::MessageBoxText(plat::Utf8ToCp932Replacing(host) + "\nこのファイル名は使えません。");
      continue;
    }
    const std::string path = ui::FileDialog::PathToWrite(req, plat::fs::ToWindowsPath(host));
    // Asked here rather than by the chooser, so the extension the program
    // adds counts: the file asked about is the file written.
    if (!ui::FileDialog::ConfirmOverwrite(req, path)) continue;
    req.path = path;
    chosen = true;
    break;
  }
  if (running) *running = before;
  gtk_widget_destroy(dlg);
  return chosen;
}

}  // namespace screen
