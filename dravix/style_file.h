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
// kind 500 gets them all; any other kind (the editor's own log, a log of
// another program drawn in the editor's style) the cells and legend rows its
// reader left empty, so that its title and title block keep their own levels.
void SetEditorLogDefaults(int sourceKind);

// The style of the log's own kind, read from what the log says it is: its
// style title when it names a form ("岩盤", "オールコア", "地すべり", "標準貫入"),
// else its records: a slip surface or water-level observations make a
// landslide log, rock or core classes or Lugeon tests a rock log, anything
// else a soil log; soil and landslide logs with standard penetration tests
// take the SPT form, others the all-core form. 1 rock, 2 soil all-core,
// 3 soil SPT, 4 landslide all-core, 5 landslide SPT.
struct LogTables;
int OwnLogStyleNumber(const LogTables& tables);

// Save As of kinds 8 and 9 takes, through its conversion hook, the editor-log
// defaults, then a style: the editor's own log keeps the style it brings;
// one that brings none is drawn (kind 8) with the style of its own kind and
// saved (kind 9) with the chosen log kind's, as other sources are.
void InstallEditorLogDefaults();

}  // namespace dravix
