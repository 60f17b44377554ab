// Saving the boring exchange file BEDnnnn.XML from the work files.
#pragma once

#include <string>

namespace ui {
class Dialog;
}

namespace borlex {

// The title (name without extension) of the file the work files' data
// belong to (WorkSourcePath); "" for data from no file.
std::string ImportedFileName();

// What 保存 proposes in its file dialog: the folder and the name.
struct SaveProposal {
  std::string folder, name;
};
// The file the data belong to, in its folder, as "title.XML"; for data from
// no file (新規作成, a fresh start) the first BEDnnnn.XML that is free in
// indexFolder (the save's last-folder index), else in the data folder. Never
// another file's name, nor a folder only an earlier dialog chose.
SaveProposal ProposeSaveName(const std::string& indexFolder);

// Whether a file name chosen for the exchange file is a name: one that is
// only an extension (".XML"), or only dots and blanks before it, is none.
bool HasFileTitle(const std::string& fileName);

// Whether the switched judgement-table section (code 120, 140, ... 220) goes
// into the file: always with its switch off, else only when its first table
// code is 900 or more.
bool IncludeJudgeTable(int sectionCode, int optionBits);

struct BedWriteResult {
  bool written = false;     // the file was created and written completely
  int copied = 0;           // work files copied
  std::string fullWidth;    // the full-width list ("" when none)
  std::string headerList;   // the header's codes none of their list ("" when none)
  std::string titleList;    // title messages: its numbers, its codes none of their list
  // Each classification code missing or wrong: section, row, depth and
  // value, one a line (at most 20, then how many more).
  std::string codeList;
  std::string machineDependent;  // the elements holding machine-dependent characters ("" when none)
  // The blocks every exchange file needs that this one goes without (the
  // title, the geology names), one a line ("" when none).
  std::string lacking;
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
