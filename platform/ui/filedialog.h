// The file open and save dialog: filter strings "desc|pattern|...||", default
// extension, initial folder and name; the answer as path, name, extension,
// title and folder (Windows paths, CP932).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ui {

class FileDialog {
 public:
  // Save dialogs ask before a chosen file is overwritten, unless told not to.
  FileDialog(bool open, const std::string& defaultExt, const std::string& fileName,
             const std::string& filter, bool overwritePrompt = true);
  void SetInitialFolder(const std::string& folder) { folder_ = folder; }
  int DoModal();  // IDOK or IDCANCEL

  std::string GetPathName() const { return path_; }
  std::string GetFileName() const;   // name with extension
  std::string GetFileExt() const;    // after the last ".", empty when none
  std::string GetFileTitle() const;  // name without extension
  std::string GetFolderPath() const; // the folder, without a trailing "\"

  // Where a dialog whose initial folder is empty or missing starts when no
  // file has been chosen yet in this run (the program's data folder).
  static void SetFallbackFolder(const std::string& folder);
  // The folder a dialog asked to start in folder shows first.
  static std::string StartFolder(const std::string& folder);

  // A chosen name without extension gets the default one, as the platform's
  // dialog gives it; front ends call this before they answer.
  static std::string ApplyDefaultExtension(const std::string& path, const std::string& defaultExt);

  // The (description, pattern) pairs of a filter string.
  static std::vector<std::pair<std::string, std::string>> ParseFilter(const std::string& filter);

 private:
  bool open_;
  bool overwritePrompt_;
  std::string defaultExt_;
  std::string fileName_;
  std::string filter_;
  std::string folder_;
  std::string path_;
};

}  // namespace ui
