// The data folder both programs share: named by the first line of a locator
// file on the Windows drive (else on the current drive), or the default
// folder on the Windows drive.
#pragma once

#include <string>

namespace borlex {

constexpr const char* kDefaultDataFolder = "\\PawlgGT\\Borlex2026";
constexpr const char* kLocatorFile = "\\PawlgGT\\KvhBX2026.whr";

struct DataFolderLocation {
  std::string windowsDrive;  // "C:"
  std::string letter;        // drive letter of the data folder
  std::string folder;        // "\PawlgGT\Borlex2026"
  std::string Path() const { return letter + ":" + folder; }
};

// The first line of a text file without its line end; "" when the file
// cannot be opened or the line is empty. The whole line: a path longer than
// the old 79-character buffer is not cut into a wrong folder.
std::string ReadFirstLine(const std::string& path);

// The locator line of the Windows drive, else of the current drive, gives
// the drive letter (its first character) and the folder (from its third);
// without a usable line (3 characters or more), or with a folder of at most
// one character, the default folder on the Windows drive.
DataFolderLocation FindDataFolder();

}  // namespace borlex
