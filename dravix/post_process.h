// Tidying a loaded log: the fix-ups of its source kind on the log tables,
// with the converter's own split of alternation names; and the small helpers
// the drawers and Open use on what was read.
#pragma once

#include <string>

#include "common/record_tables.h"

namespace dravix {

// After the last line of a source file (or of a boring of a cross section)
// has been read: every kind but the editor log (510) gets layout 1, its
// alternation names split and title cells 71, 72 := "1", "1000"; then the
// shared fix-ups of the kind.
void PostProcessBoring(int sourceKind, borlex::RecordTables& t);
void PostProcessBoring(int sourceKind);  // on the program's tables

// An A row named "a･b互層" (or with "・") becomes the names a and b joined by
// the separator and "互層", split "49", bit 0x100 in column 7; "互層" without a
// separator gives "98" and a blank joining text. A second name in brackets
// gets "50", one with another joining text "52".
void SplitAlternationNames(borlex::RecordTables& t);

// Notes of limit bytes or more cut (at a character boundary) with a blank;
// the warning naming the start depth of the last note cut, or "".
std::string CheckObservationLength(int limit);

// The format that brackets a text in the given style ("無": none).
std::string GetBracketFormat(const std::string& style);

}  // namespace dravix
