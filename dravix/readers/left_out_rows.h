// The rows of an editor log that its tables cannot hold: the reader keeps a
// section's rows up to the table's limit and drops the rest, so the drawing
// leaves them out; after the drawing a message names them.
#pragma once

#include <array>
#include <string>

namespace dravix {

struct LeftOutRows {
  char section = 0;             // the section being read
  int line = 0;                 // its data lines so far
  std::array<int, 128> rows{};  // rows past the limit, by section letter
};

// Counts one line of an editor log (without its line end): a data line past
// its section's row limit that starts like a number is a row left out.
void CountLeftOutRow(LeftOutRows& left, const std::string& line);

// What the drawing left out, section by section with its limit; empty when
// nothing.
std::string LeftOutRowsMessage(const LeftOutRows& left);

}  // namespace dravix
