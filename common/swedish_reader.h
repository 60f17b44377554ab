// The line reader of Swedish weight sounding logs, which the data-sheet
// dialog calls for every line of such a file after it has emptied the tables.
#pragma once

#include <string>

#include "common/record_tables.h"

namespace borlex {

// One line (a final line end is cut): record Z is the 32-line header, record
// A the sounding rows (into c, and into A where a row names a soil), record C
// the standard penetration tests.
void ImportSwedishLine(const std::string& line, RecordTables& tables);

}  // namespace borlex
