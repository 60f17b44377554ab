// Comma-separated fields of a log-file line, taken once per line.
#pragma once

#include <string>
#include <vector>

namespace borlex {

// The line without a final CR LF, or else without a final LF.
std::string WithoutLineEnd(std::string line);

// Fields 1..count of line (index 0 unused; a missing field is ""), exactly as
// GetCsvField gives them one by one. A line over the CSV limit shows
// GetCsvField's message once and is cut as there.
std::vector<std::string> LogLineFields(const std::string& line, int count);

// Whether line holds a field after its first count fields that is not blank
// (a comma inside a value shifts every field after it; trailing commas and
// blank fields past the record are no data).
bool HasFieldPast(const std::string& line, int count);

// The fields from..from+max-1 of fields up to the first that does not start
// like a number, each followed by ","; "" when the first does not.
std::string NumericFieldList(const std::vector<std::string>& fields, int from, int max);

}  // namespace borlex
