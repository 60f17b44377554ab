// The styled log's style files "\Style01.jcs".."\Style05.jcs" read into the
// style item table, and the title and legend values an editor log carries,
// set for sources that do not carry them.
#pragma once

#include <string>

namespace dravix {

// Rows of the style item table the reader fills: 1..49.
constexpr int kStyleItemRowsRead = 49;
constexpr int kStyleItemFields = 21;

// "\Style01.jcs".."\Style05.jcs" for 1..5; "" otherwise.
std::string LogStyleFileName(int number);

// Reads style file number (1..5, the log kind + 1) into the style item table:
// section "X" items into rows 1..49 (field 1 padded to 24 characters), the
// first line of section "z" into row 0 column 1 and, at its second line, the
// file's path into row 0 column 2. Rows the file does not fill keep their
// content. A missing file shows message 401 and changes nothing.
void LoadLogStyleFile(int number);

// The title cells 81..96, 103 and legend rows 1..6 of an editor log. Source
// kind 500 gets them all; kinds 2, 3, 480, 490 and the editor's own log (510)
// get the cells and legend rows their reader left empty, so that their title
// and title block keep their own levels; any other kind nothing.
void SetEditorLogDefaults(int sourceKind);

// Save As of kinds 8 and 9 takes, through its conversion hook, the editor-log
// defaults, then the log kind's style: the editor's own log keeps the style
// it brings, and takes the log kind's when it brings none.
void InstallEditorLogDefaults();

}  // namespace dravix
