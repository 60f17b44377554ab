// Comma-separated fields as our log data files write them: a field is
// written as it is unless reading it back would cut or change it.
#pragma once

#include <string>

namespace borlex {

// The field as a line holds it: a field holding a comma, a double quote, a CR
// or an LF, or beginning with "$$" (a line starting so is a record marker), is
// enclosed in double quotes with every quote doubled; any other field is
// written unchanged. A value with blanks or tabs at its start or end (blanks
// alone too) is quoted as well: a log's reader takes those beside a comma
// for layout.
std::string QuoteCsvField(const std::string& field);

}  // namespace borlex
