// What the result list and the data-sheet dialog show of a file read into
// Borlex's record tables: the title and site fields, the date from an era
// year, month and day, and the lines of the sample pick lists.
#pragma once

#include <string>
#include <vector>

#include "common/outside_text.h"
#include "common/record_tables.h"
#include "platform/ui/dialog.h"

namespace borlex {

// The borehole-log formats both dialogs read through the import: the
// editor's log and the JACIC editions.
bool IsLogFormat(int code);

// A file chosen in a dialog's log open, read as the hub reads a log: refused
// at once when it is no regular file, decoded from the encoding its bytes
// show (source.note for the open's account), and its format told from its
// first line, whatever ends it (CR LF, LF or CR). False, with the reason
// shown, when it cannot be read.
bool ReadChosenLog(const std::string& path, OutsideText& source, int& code);

// "yyyy-mm-dd" from title cells: the era year as the year ("0000" when it
// is not a year), the month only when it is a number of 1 or more, the day;
// "" when the three cells hold nothing.
std::string ImportedDate(const std::string& eraYear, const std::string& month, const std::string& day);
// The same of a log title's survey date (first: kTitleStartDate or
// kTitleEndDate), its year read in the era the title states.
std::string ImportedDate(const TextTable& z, int first);

// "%5.2f,%5.2f,%s,%s" of top depth, bottom depth, sample number and
// sampling kind of the sample rows 1..200 whose top depth is numeric; with
// stopAtGap the list ends at the first row that is not. Values are carried
// whole: a depth with more decimals keeps its digits, one not given stays
// empty, and a number or kind holding a comma or quote is quoted.
std::vector<std::string> ImportedSampleLines(const RecordTables& t, bool stopAtGap);

// The title, date and site fields both dialogs hold (1000, 1008, 1003,
// 1057, 1073, 1004, longitude 1026/1028/1030, latitude 1056/1023/1027,
// 1051) from the title cells.
void ShowImportedTitle(ui::Dialog& dlg, const RecordTables& t);

// The sample edits a pick in a sample list fills.
struct SampleFieldIds {
  int serial, top, bottom, number, taking;
};
// A pick in a sample list: its index + 1 as serial, the depths "%.2f" (every
// digit of one with more decimals, empty when not given), the
// sample number, and the taking flag only when it is 0 or 1; with no pick
// the edits are emptied (the serial stays).
void ShowPickedSample(ui::Dialog& dlg, const ui::ListBoxCtl& list, const SampleFieldIds& ids);

}  // namespace borlex
