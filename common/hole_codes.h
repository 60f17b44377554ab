// Codes of the wall protection and the water supply of a hole, from the
// numbers or words of older files and other programs' logs.
#pragma once

#include <string>

namespace borlex {

// A code and whether it says what the text said. asWritten is false when a
// word naming no known kind became the code of "other", or a number that is
// no code became "B4" (other) or no code at all: the value is not kept as
// written, and a reader names it.
struct HoleCode {
  std::string code;
  bool asWritten = true;
};

// Whether text is a whole number ("2", " 2 ", "２", "2.0"), and which. A
// text that only starts like one ("2x", "1.5", "3 泥水") is none.
bool ReadCodeNumber(const std::string& text, double* number);

// Wall protection: a whole number 1, 2, 3, 9 gives "B1", "B2", "B3", "B9",
// any other number "B4"; any other text holding "泥" gives "B1", "ケー" "B2",
// "セメ" "B3", any other text "B9". The empty text stays empty.
HoleCode ReadBCode(const std::string& text);
inline std::string ConvertToBCode(const std::string& text) { return ReadBCode(text).code; }

// Water supply: a whole number 1..5 gives "w1".."w5", 9 gives "w9", any
// other number ""; any other text holding "無水" gives "w1", "清" "w2", "泥"
// "w3", "界" "w4", "増" "w5", any other text "w9". The empty text stays empty.
HoleCode ReadWCode(const std::string& text);
inline std::string ConvertToWCode(const std::string& text) { return ReadWCode(text).code; }

}  // namespace borlex
