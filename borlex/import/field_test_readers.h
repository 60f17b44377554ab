// Line readers of the header records of the field-data programs' test files:
// field permeability (.prw), borehole lateral load and pressuremeter (.ldw,
// .pdw) and portable dynamic cone penetration (.mdw). A line starting with "$$"
// and longer than 2 bytes starts a record named by its third byte; the
// header record "Z" is stored line by line in column 1 of the geology table
// until the reader's transfer line, when the title cells and the depths of
// the sample table's row 0 are taken from it. Each reader keeps its state
// (ImportReaders()) for the whole run; a file sets it afresh with its first
// "$$" line, ResetSharedState sets it back.
#pragma once

#include <string>

#include "common/record_tables.h"

namespace borlex {

// One line (a final line end is cut) into tables.
void ReadPermeabilityTestLogLine(const std::string& line, RecordTables& tables);
void ReadLoadTestLogLine(const std::string& line, RecordTables& tables);
// Also the penetration record "C": the last line's fields 1 and 2 in row 1
// of C, and its numeric field 2 (cm) as the bottom depth in metres.
void ReadConeTestLogLine(const std::string& line, RecordTables& tables);

// The same on Borlex's tables.
void ReadPermeabilityTestLogLine(const std::string& line);
void ReadLoadTestLogLine(const std::string& line);
void ReadConeTestLogLine(const std::string& line);

}  // namespace borlex
