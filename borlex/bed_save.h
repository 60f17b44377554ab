// Saving the boring exchange file BEDnnnn.XML from the work files.
#pragma once

#include <string>

namespace ui {
class Dialog;
}

namespace borlex {

// The title of the file last opened through the hub, offered as the name.
std::string& ImportedFileName();

// Whether the switched judgement-table section (code 120, 140, ... 220) goes
// into the file: always with its switch off, else only when its first table
// code is 900 or more.
bool IncludeJudgeTable(int sectionCode, int optionBits);

struct BedWriteResult {
  bool written = false;     // the file was created and written completely
  int copied = 0;           // work files copied
  std::string fullWidth;    // the full-width list ("" when none)
  std::string titleList;    // title messages
  // Each classification code missing or wrong: section, row, depth and
  // value, one a line (at most 20, then how many more).
  std::string codeList;
  std::string machineDependent;  // the elements holding machine-dependent characters ("" when none)
};

// Concatenates the header fragment, the work files of sections 1 to 54 and the
// closing tags into path, checking codes, full-width and machine-dependent
// characters on the way.
BedWriteResult WriteBoringExchangeFile(const std::string& path, int optionBits);

// The hub's 保存: asks for the name, writes the file, reports what the checks
// found and closes the hub. A wrong name or a file that cannot be written
// keeps the hub open.
void SaveBoringExchangeFile(ui::Dialog& hub);

}  // namespace borlex
