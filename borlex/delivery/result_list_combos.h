// The items of the soil-test result list's combos (code, blanks, text), which
// the data-sheet dialog offers as well.
#pragma once

#include <string>
#include <vector>

namespace borlex {

// Items of combo id (1005, 1146, 1007, 1044, 1050); none for another id.
std::vector<std::string> ResultListComboItems(int id);

}  // namespace borlex
