// The file open and save dialog: filter strings "desc|pattern|...||", default
// extension, initial folder and name; the answer as path, name, extension,
// title and folder (Windows paths, CP932).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ui {

struct FileDialogRequest;

class FileDialog {
 public:
  // Save dialogs ask before a chosen file is overwritten, unless told not to.
  FileDialog(bool open, const std::string& defaultExt, const std::string& fileName,
             const std::string& filter, bool overwritePrompt = true);
  void SetInitialFolder(const std::string& folder) { folder_ = folder; }
  // A save dialog whose program writes a name typed without extension (or
  // with a final ".") with ".ext": the answer and the overwrite question name
  // that file, so the file asked about is the file written.
  void SetAddedExtension(const std::string& ext) { addedExt_ = ext; }
  int DoModal();  // IDOK or IDCANCEL

  std::string GetPathName() const { return path_; }
  std::string GetFileName() const;   // name with extension
  std::string GetFileExt() const;    // after the last ".", empty when none
  std::string GetFileTitle() const;  // name without extension
  std::string GetFolderPath() const; // the folder, without a trailing "\"

  // Where a dialog whose initial folder is empty or missing starts when no
  // file has been chosen yet in this run (the program's data folder).
  static void SetFallbackFolder(const std::string& folder);
  // Forgets the folder chosen last and the fallback, as a new run of the
  // program starts without them (tests that stand for one run each).
  static void ForgetRunFolders();
  // The folder a dialog asked to start in folder shows first.
  static std::string StartFolder(const std::string& folder);
  // The folder a dialog shows and the name in its name field: an initial
  // name holding a folder ("C:\out\BORING.XML") opens in that folder when it
  // exists, with the file's own name in the field, as the platform's dialog
  // does; otherwise req.startFolder and the name as given.
  static std::pair<std::string, std::string> ShownFolderAndName(const FileDialogRequest& req);

  // A chosen name without extension gets the default one, as the platform's
  // dialog gives it; front ends call this before they answer.
  static std::string ApplyDefaultExtension(const std::string& path, const std::string& defaultExt);
  // The added extension's rule: a final "." is dropped, and a name without
  // "." gets "." + addedExt. Unchanged when addedExt is empty.
  static std::string ApplyAddedExtension(const std::string& path, const std::string& addedExt);
  // The file a save will write for the chosen path: the default extension,
  // then the added extension applied. Front ends answer with it.
  static std::string PathToWrite(const FileDialogRequest& req, const std::string& chosen);
  // The overwrite question of a save dialog for the file path, when it exists:
  // true when the file may be written (no question, or YES).
  static bool ConfirmOverwrite(const FileDialogRequest& req, const std::string& path);

  // The (description, pattern) pairs of a filter string.
  static std::vector<std::pair<std::string, std::string>> ParseFilter(const std::string& filter);

 private:
  bool open_;
  bool overwritePrompt_;
  std::string defaultExt_;
  std::string addedExt_;
  std::string fileName_;
  std::string filter_;
  std::string folder_;
  std::string path_;
};

}  // namespace ui
