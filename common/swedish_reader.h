// The line readers of Swedish weight sounding logs and of simple dynamic cone
// penetration logs: a header record Z of a fixed number of lines, whose lines
// wait outside the tables until the last has come and then fill title cells,
// and the records of the measurements.
#pragma once

#include <string>

#include "common/record_tables.h"

namespace borlex {

// Borlex's reader, which the data-sheet dialog calls for every line of a
// sounding file after it has emptied the tables (a final line end is cut):
// record Z is the 32-line header, record A the sounding rows (into c, and
// into A where a row names a soil in field 9), record C the standard
// penetration tests.
void ImportSwedishLine(const std::string& line, RecordTables& tables);

// Dravix's reader of the same files: a 34-line header filling more title
// cells; variant 'J' names a layer in fields 9 and 10, any other ('C') in
// fields 7 and 8.
void ParseSwedishLine(const std::string& line, char variant, RecordTables& tables);

// A cone log: a 33-line header, record A geology rows of 11 fields, record c
// sounding rows of 2 fields.
void ParseConeLine(const std::string& line, RecordTables& tables);

}  // namespace borlex
