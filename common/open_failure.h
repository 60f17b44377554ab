// The message of a failed open: the string-table text of the program's
// message, the file and why it was not read, in the form of a failed save's
// message. Nothing the program holds changes after it.
#pragma once

#include <string>
#include <string_view>

namespace borlex {

// Why a file could not be read at all: missing, a folder, not permitted.
std::string UnreadFileReason(const std::string& winPath);

// Why a file that was read is not taken: empty, no text (an image, an
// archive), a kind the program knows but does not read here (code, from
// DetectDataFileFormat; 0 when none), or none of the kinds it reads
// (expected names them).
std::string UnrecognisedFileReason(std::string_view bytes, int code, std::string_view expected);

// "text\n（path）\n理由：reason" with the text of messageId.
void ShowOpenFailure(int messageId, const std::string& path, const std::string& reason);

}  // namespace borlex
