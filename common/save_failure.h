// The message of a failed save: the string-table text of the program's
// message (Borlex 4005, Dravix 404), the file and the reason the system gave,
// in Japanese. What was on disk stays as it was (the writers replace files
// atomically); the caller keeps its dialog open.
#pragma once

#include <string>

namespace borlex {

// The reason for a system error number (errno), in Japanese.
std::string WriteErrorText(int err);

// "保存できませんでした\n（path）\n理由：..." with the reason of the last
// failed write (plat::fs::LastWriteError); without a reason line when none
// is known (no write failed: nothing to save).
std::string SaveFailureText(int messageId, const std::string& path);
void ShowSaveFailure(int messageId, const std::string& path);

// The same message for a save refused before anything was written, with the
// reason the program gives (a shared file that could not be read is not
// rewritten).
std::string SaveFailureText(int messageId, const std::string& path, const std::string& reason);
void ShowSaveFailure(int messageId, const std::string& path, const std::string& reason);

// The reason given when a shared file that could not be read is not rewritten.
std::string UnreadFileNotRewrittenText();

}  // namespace borlex
