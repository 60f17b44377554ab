/*
 * Locates the shared data folder by reading the first line of the locator file on the Windows
 * drive, then on the current drive, and splitting it into drive letter and folder; otherwise it
 * falls back to the default folder on the Windows drive.
 */
#include "common/data_folder.h"

#include "platform/fs.h"

namespace borlex {

std::string ReadFirstLine(const std::string& path) {
  plat::fs::LineReader in;
  if (!in.Open(path, plat::fs::LineReader::kText)) return {};
  std::string line;
  if (!in.ReadLine(line)) return {};
  return line;
}

DataFolderLocation FindDataFolder() {
  DataFolderLocation loc;
  const std::string windows = plat::fs::WindowsFolder();
  if (windows.size() >= 2) {
    loc.windowsDrive = windows.substr(0, 2);
    std::string line = ReadFirstLine(loc.windowsDrive + kLocatorFile);
    if (line.size() < 3) {
      const std::string current = plat::fs::CurrentFolder();
      line = current.size() >= 2 ? ReadFirstLine(current.substr(0, 2) + kLocatorFile) : std::string();
    }
    if (line.size() >= 3) {
      loc.letter = line.substr(0, 1);
      // Taken from the third character, so the second, the colon of "D:\...", is skipped.
      loc.folder = line.substr(2);
    }
  }
  if (loc.letter.empty() || loc.folder.size() < 2) {
    loc.letter = loc.windowsDrive.substr(0, 1);
    loc.folder = kDefaultDataFolder;
  }
  return loc;
}

}  // namespace borlex
