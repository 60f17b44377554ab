// A log file of another program as the readers take it: refused at once when
// the path is no regular file, decoded to CP932 from the encoding its bytes
// show (Shift_JIS, UTF-8 with or without a byte-order mark, UTF-16), and cut
// into lines at CR LF, LF or a bare CR, one each.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace borlex {

struct LogText {
  std::vector<std::string> lines;  // CP932, without line ends
  std::string note;                // what the decoding found, for one message; "" when nothing
};

enum class LogOpen {
  Read,
  Missing,  // no file, or it cannot be read
  Refused   // a folder, a named pipe, a device: refusal says which
};

// Why the path cannot be read as a log without opening it: a folder, a named
// pipe, a device; "" for a file or nothing at all.
std::string RefusalOfPath(const std::string& winPath);

// Reads the log at winPath. On Refused, refusal holds the message to show.
LogOpen ReadLogText(const std::string& winPath, LogText& out, std::string& refusal);

// The lines of a text, each without its end; CR LF, LF and a bare CR each
// end one line (a bare CR before an empty line keeps it), and a last line
// without an end is a line too. A text whose every line ends CR CR LF (a CR
// LF written once more through a text-mode write) ends each line so.
std::vector<std::string> SplitLogLines(std::string_view text);

}  // namespace borlex
