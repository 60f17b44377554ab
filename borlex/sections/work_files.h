// The sections of the boring exchange data and their work files
// "\Ztmp%d.tmp" in the data folder (code = section number x 10; 0 is the
// header fragment).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "borlex/sections/section_table.h"

namespace ui {
class Dialog;
}

namespace borlex {

// "C:\...\Ztmp310.tmp" for code 310.
std::string SectionWorkFilePath(int sectionCode);

// What a section's work file holds after a reset (below).
std::string ResetSectionContent(int section);

// Replaces a section's work file with bytes (atomically); a file that already
// holds them is left as it is. False when it could not be written.
bool WriteSectionFile(int sectionCode, std::string_view bytes);

// Writes the work files of sections 1 to 54 at once, section n with
// contentOf(n): either every one gets its new bytes or, after a failure, every
// one stays as it was. Not atomic per file through a power cut, which needs
// no guarding here: start-up removes every section work file of an earlier
// run. False when a work file could not be written.
bool WriteAllSectionFiles(const std::function<std::string(int section)>& contentOf);

// Recreates the work files of sections 1 to 54 empty (section 1 with its
// start and end tag, section 2 with one empty record); Ztmp0.tmp is kept.
// False when a file could not be written.
bool ResetSectionFiles();

// Whether the work files hold an edit that is in no saved exchange file: a
// marker file "\BedEdit.tmp" in the data folder, so that the next start-up
// knows it too. A page that changed a work file sets it; a save of the
// exchange file, 新規作成, an open that replaced the data and a start-up that
// discarded the work files clear it.
bool WorkFilesEdited();
void MarkWorkFilesEdited();
void ClearWorkFilesEdited();

// The file the work files' data belong to: the exchange or log file they
// were opened from, or the exchange file they were last saved as. Kept
// beside the work files in "\BedFile.tmp" (the Windows path, CR LF), so that
// an edit resumed at start-up is saved where it came from; an open that
// replaced the data and a save set it, 新規作成 and a start-up that
// discarded the work files clear it. "" when unknown, or when the file holds
// no path (any other bytes are taken for none).
std::string WorkSourcePath();
// False when the file could not be written (the old one stays whole).
bool SetWorkSourcePath(const std::string& winPath);
void ClearWorkSourcePath();

// The bytes of every work file (header and sections 1 to 54), to tell
// whether a page changed any of them.
std::string WorkFilesSnapshot();

// The number of records in a section's work file (0 when it cannot be read).
// For section 1 the values of 調査名, 調査位置住所 and ボーリング名 go into
// edits 1050, 1052 and 1056 of hub, when given.
int CountSectionRows(int section, ui::Dialog* hub = nullptr);

}  // namespace borlex
