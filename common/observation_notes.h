// The length limit of observation notes (column 4 of the K rows).
#pragma once

#include <string>

#include "common/record_tables.h"
#include "common/strings.h"

namespace borlex {

// Cuts the notes of the K rows (from row 1 while column 1 starts like a
// number, at most 200) of limit bytes or more to their first whole characters
// within limit bytes plus a blank; returns the warning naming the start depth
// of the last note cut, or "" when none was cut.
std::string TruncateLongObservations(RecordTables& tables, int limit, BangMark bang = BangMark::Refused);

}  // namespace borlex
