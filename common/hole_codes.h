// Codes of the wall protection and the water supply of a hole, from the
// numbers or words of older files and other programs' logs.
#pragma once

#include <string>

namespace borlex {

// Wall protection: a number 1, 2, 3, 9 gives "B1", "B2", "B3", "B9", any
// other number "B4"; a word holding "泥" gives "B1", "ケー" "B2", "セメ" "B3",
// any other word "B9". The empty text stays empty.
std::string ConvertToBCode(const std::string& text);

// Water supply: a number 1..5 gives "w1".."w5", 9 gives "w9", any other
// number ""; a word holding "無水" gives "w1", "清" "w2", "泥" "w3", "界" "w4",
// "増" "w5", any other word "w9". The empty text stays empty.
std::string ConvertToWCode(const std::string& text);

}  // namespace borlex
