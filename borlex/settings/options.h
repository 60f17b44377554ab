// The data folder and the options file "\Scs.ndx" (101 numbered lines).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/data_folder.h"

namespace borlex {

constexpr int kOptionLines = 101;

// The program-wide option values, one per line of the options file; which of
// the three a line uses depends on its kind.
struct Options {
  std::array<int, kOptionLines> ints{};
  std::array<double, kOptionLines> reals{};
  std::array<std::string, kOptionLines> texts{};
};

// Option line numbers the program uses.
enum OptionLine : int {
  kEnterKeyModeLine = 1,
  kCorePhotoTextLine = 3,
  kBedXmlOptionBitsLine = 91,
  kGeologyMasterPathLine = 95,
  kDxfPatternMapPathLine = 96,
};

Options& TheOptions();

// Paths found at start-up.
struct Paths {
  std::string windowsDrive;       // "C:"
  std::string letter;             // drive letter of the data folder
  std::string folder;             // "\PawlgGT\Borlex2026"
  std::string dataFolder;         // "C:\PawlgGT\Borlex2026"
  std::string optionsPath;        // + "\Scs.ndx"
  std::string geologyMasterPath;  // + "\WdtvVKQ.mst", the default
  std::string dxfPatternMapPath;  // + "\DdxfA.mst"
  std::string groundTestCodePath; // + "\GrndCode.ndx"
  bool found = false;
};

Paths& ThePaths();
inline const std::string& DataFolder() { return ThePaths().dataFolder; }

constexpr const char* kDataSheetProgramFolder = "\\A2026";
// The public DTDs of the delivery's files, every kind and version, as
// shipped: a file checked at save is judged against these, never against
// what happens to lie beside it.
constexpr const char* kShippedDtdFolder = "\\DTD";

// Accessors of the options other parts read.
int EnterKeyMode();
const std::string& BedXmlOptionBits();
// The bit set a text of that line gives, read alike by the save, the pages
// and the options dialog: its whole number by the number rule, or the
// default 127 (every option) for a text that holds none.
int BedXmlOptionFlagsOf(std::string_view text);
int BedXmlOptionFlags();
const std::string& GeologyMasterPath();
const std::string& DxfPatternMapPath();

void SetDefaultOptions();
// Reads the options file; false when it cannot be opened.
bool LoadOptions(const std::string& path);
// Writes all 101 lines; false when the file cannot be written.
bool SaveOptions(const std::string& path);
// Finds the data folder (the first time), builds the paths and reads the
// options; a missing options file gives the defaults and message 4006.
void InitFoldersAndOptions();

}  // namespace borlex
