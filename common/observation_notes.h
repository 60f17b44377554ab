// The length limit of observation notes (column 4 of the K rows).
#pragma once

#include <string>

#include "common/open_account.h"
#include "common/record_tables.h"
#include "common/strings.h"

namespace borlex {

// The heading under which the notes cut at limit bytes are named: the
// program's message of a cut note, each cut row and depth listed under it
// (the message alone named the last one).
std::string LongObservationHeading(int limit);

// Cuts the notes of the K rows (from row 1 while column 1 starts like a
// number, at most 200) of limit bytes or more to their first whole characters
// within limit bytes plus a blank. Each note cut changes a value read, so it
// is entered into account under LongObservationHeading, by its start depth,
// the character the cut begins at and the characters cut (as the user counts
// them: a double-byte character is one). Returns how many were cut.
int TruncateLongObservations(RecordTables& tables, int limit, OpenAccount& account,
                             BangMark bang = BangMark::Refused);

}  // namespace borlex
