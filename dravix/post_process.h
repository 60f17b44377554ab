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
// shared fix-ups of the kind; last TakeDataFileForm with the
// pattern-update flag the readers were given.
void PostProcessBoring(int sourceKind, borlex::RecordTables& t, int patternUpdate = 0);
void PostProcessBoring(int sourceKind, int patternUpdate = 0);  // on the program's tables

// The tables as reading them back from a data file leaves them, whichever
// reader filled them, so that a log saved as a data file and that file saved
// again give the same bytes: every layer row (1..CountGeologyRows) takes the
// geology-code step of the data-file reader with patternUpdate (codes and
// symbols from the names, the second code from the second name), a
// coordinate whose cells 51..53 or 54..56 are blank is taken from its line
// (borlex::TakeCoordinateLines), and the
// value lists of the Lugeon and tracer rows take the reader's form (their
// numeric fields, each followed by ",").
void TakeDataFileForm(borlex::RecordTables& t, int patternUpdate);

// An A row named "a･b互層" (or with "・") becomes the names a and b joined by
// the separator and "互層" (with what follows it in the name: "互層（有機質）"),
// split "49", bit 0x100 in column 7; "互層" without a
// separator gives "98" and a blank joining text. A second name in brackets
// gets "50", one with another joining text "52".
void SplitAlternationNames(borlex::RecordTables& t);

// Notes of limit bytes or more cut (at a character boundary) with a blank,
// each cut entered into the current open's account; how many were cut.
int CheckObservationLength(int limit);

// The format that brackets a text in the given style ("無": none).
std::string GetBracketFormat(const std::string& style);

}  // namespace dravix
