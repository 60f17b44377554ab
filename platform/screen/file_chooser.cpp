#include "platform/screen/file_chooser.h"

#include "platform/fs.h"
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

}  // namespace

bool RunFileChooser(GtkWindow* parent, ui::FileDialogRequest& req) {
  GtkWidget* dlg = gtk_file_chooser_dialog_new(
      req.open ? "ファイルを開く" : "名前を付けて保存", parent,
      req.open ? GTK_FILE_CHOOSER_ACTION_OPEN : GTK_FILE_CHOOSER_ACTION_SAVE, "キャンセル", GTK_RESPONSE_CANCEL,
      req.open ? "開く" : "保存", GTK_RESPONSE_ACCEPT, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dlg);
  gtk_dialog_set_default_response(GTK_DIALOG(dlg), GTK_RESPONSE_ACCEPT);
  gtk_file_chooser_set_local_only(chooser, TRUE);
  AddFilters(chooser, req.filter);
  // The folder asked for, else the last file's or the program's folder, else
  // the current one: never the recent files.
  std::string start = req.startFolder.empty() ? std::string() : plat::fs::ToHostPath(req.startFolder);
  if (start.empty() || !g_file_test(start.c_str(), G_FILE_TEST_IS_DIR)) {
    gchar* cwd = g_get_current_dir();
    start = cwd ? cwd : "";
    g_free(cwd);
  }
  if (!start.empty()) gtk_file_chooser_set_current_folder(chooser, start.c_str());
  if (!req.name.empty()) {
    const std::string name = plat::Cp932ToUtf8(req.name);
    if (!req.open) {
      gtk_file_chooser_set_current_name(chooser, name.c_str());
    } else if (gchar* folder = gtk_file_chooser_get_current_folder(chooser)) {
      gchar* full = g_build_filename(folder, name.c_str(), nullptr);
      if (g_file_test(full, G_FILE_TEST_EXISTS)) gtk_file_chooser_set_filename(chooser, full);
      g_free(full);
      g_free(folder);
    }
  }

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
  gtk_widget_destroy(dlg);
  return chosen;
}

}  // namespace screen
