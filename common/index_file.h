// Last-folder index files: two lines, the folder last chosen in a file dialog
// (no trailing "\") and the file name chosen, each ended by CR LF.
#pragma once

#include <string>

namespace borlex {

// The folder line of the index file at winPath; "" when it cannot be opened.
// Lines are read with a 510-byte buffer: only the first 509 bytes of a longer
// line are taken.
std::string ReadIndexFile(const std::string& winPath);
// Creates or truncates the file and writes "folder\r\nfileName\r\n"; nothing
// when it cannot be created.
void WriteIndexFile(const std::string& winPath, const std::string& folder, const std::string& fileName);

}  // namespace borlex
