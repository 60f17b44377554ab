// The line reader of older boring exchange files (DTD versions before the
// current one, and the current one when the log-file import sends it).
#pragma once

#include <string>

namespace borlex {

// One line without its line end, of a file of formatCode (110..209). Always 0.
int ImportOldBedLine(const std::string& line, int formatCode);

}  // namespace borlex
