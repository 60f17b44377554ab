#include "platform/ui/filedialog.h"

#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/types.h"

namespace ui {

FileDialog::FileDialog(bool open, const std::string& defaultExt, const std::string& fileName,
                       const std::string& filter, bool overwritePrompt)
    : open_(open), overwritePrompt_(overwritePrompt), defaultExt_(defaultExt), fileName_(fileName), filter_(filter) {}

std::string FileDialog::ApplyDefaultExtension(const std::string& path, const std::string& defaultExt) {
  if (defaultExt.empty()) return path;
  std::size_t sep = plat::ReverseFindChar(path, '\\');
  std::size_t slash = plat::ReverseFindChar(path, '/');
  if (slash != std::string::npos && (sep == std::string::npos || slash > sep)) sep = slash;
  std::string name = sep == std::string::npos ? path : path.substr(sep + 1);
  if (name.empty() || plat::FindChar(name, '.') != std::string::npos) return path;
  return path + "." + defaultExt;
}

std::string FileDialog::ApplyAddedExtension(const std::string& path, const std::string& addedExt) {
  if (addedExt.empty()) return path;
  std::string out = path;
  // "." is never a trail byte: the last byte is a whole character.
  if (!out.empty() && out.back() == '.') out.pop_back();
  std::size_t sep = plat::ReverseFindChar(out, '\\');
  std::size_t slash = plat::ReverseFindChar(out, '/');
  if (slash != std::string::npos && (sep == std::string::npos || slash > sep)) sep = slash;
  const std::string name = sep == std::string::npos ? out : out.substr(sep + 1);
  if (name.empty() || plat::FindChar(name, '.') != std::string::npos) return out;
  return out + "." + addedExt;
}

std::string FileDialog::PathToWrite(const FileDialogRequest& req, const std::string& chosen) {
  return ApplyAddedExtension(ApplyDefaultExtension(chosen, req.defaultExt), req.addedExt);
}

bool FileDialog::ConfirmOverwrite(const FileDialogRequest& req, const std::string& path) {
  if (!req.overwritePrompt || !plat::fs::Exists(path) || plat::fs::IsFolder(path)) return true;
  return MessageBoxText(path + " は既に存在します。\n上書きしますか?", MbButtons::YesNo) == IDYES;
}

namespace {
// The folder of the file last chosen, and the program's fallback.
std::string& LastChosenFolder() {
  static std::string folder;
  return folder;
}
std::string& FallbackFolder() {
  static std::string folder;
  return folder;
}
}  // namespace

void FileDialog::SetFallbackFolder(const std::string& folder) { FallbackFolder() = folder; }

void FileDialog::ForgetRunFolders() {
  LastChosenFolder().clear();
  FallbackFolder().clear();
}

std::string FileDialog::StartFolder(const std::string& folder) {
  const std::string* candidates[] = {&folder, &LastChosenFolder(), &FallbackFolder()};
  for (const std::string* f : candidates)
    if (!f->empty() && plat::fs::IsFolder(*f)) return *f;
  return {};
}

std::pair<std::string, std::string> FileDialog::ShownFolderAndName(const FileDialogRequest& req) {
  std::size_t sep = plat::ReverseFindChar(req.name, '\\');
  const std::size_t slash = plat::ReverseFindChar(req.name, '/');
  if (slash != std::string::npos && (sep == std::string::npos || slash > sep)) sep = slash;
  if (sep == std::string::npos) return {req.startFolder, req.name};
  std::string folder = req.name.substr(0, sep);
  if (folder.size() == 2 && folder[1] == ':') folder += '\\';  // "C:" alone is a drive's current folder
  const std::string name = req.name.substr(sep + 1);
  if (!folder.empty() && plat::fs::IsFolder(folder)) return {folder, name};
  return {req.startFolder, name};
}

int FileDialog::DoModal() {
  FileDialogRequest req;
  req.open = open_;
  req.filter = filter_;
  req.defaultExt = defaultExt_;
  req.addedExt = open_ ? std::string() : addedExt_;
  req.folder = folder_;
  req.startFolder = StartFolder(folder_);
  req.name = fileName_;
  req.overwritePrompt = !open_ && overwritePrompt_;
  if (!CurrentFrontEnd().ShowFileDialog(req) || req.path.empty()) {
    path_.clear();
    return IDCANCEL;
  }
  path_ = req.path;
  LastChosenFolder() = GetFolderPath();
  return IDOK;
}

std::string FileDialog::GetFileName() const {
  std::size_t p = plat::ReverseFindChar(path_, '\\');
  std::size_t q = plat::ReverseFindChar(path_, '/');
  if (q != std::string::npos && (p == std::string::npos || q > p)) p = q;
  return p == std::string::npos ? path_ : path_.substr(p + 1);
}

std::string FileDialog::GetFileExt() const {
  std::string name = GetFileName();
  std::size_t p = plat::ReverseFindChar(name, '.');
  return p == std::string::npos ? std::string() : name.substr(p + 1);
}

std::string FileDialog::GetFileTitle() const {
  std::string name = GetFileName();
  std::size_t p = plat::ReverseFindChar(name, '.');
  return p == std::string::npos ? name : name.substr(0, p);
}

std::string FileDialog::GetFolderPath() const {
  std::string name = GetFileName();
  std::string folder = path_.substr(0, path_.size() - name.size());
  if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/') && folder.size() > 3) folder.pop_back();
  return folder;
}

std::vector<std::pair<std::string, std::string>> FileDialog::ParseFilter(const std::string& filter) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t p = plat::FindChar(filter, '|', start);
    if (p == std::string::npos) {
      if (start < filter.size()) parts.push_back(filter.substr(start));
      break;
    }
    parts.push_back(filter.substr(start, p - start));
    start = p + 1;
  }
  std::vector<std::pair<std::string, std::string>> out;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].empty() && parts[i + 1].empty()) break;  // the closing "||"
    out.emplace_back(parts[i], parts[i + 1]);
  }
  return out;
}

}  // namespace ui
