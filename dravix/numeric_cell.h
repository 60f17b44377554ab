// Whether a cell of a log table or a field of a source line starts like a
// number, as Dravix's table walks and readers test it: a leading "!" counts.
#pragma once

#include <string>

#include "common/strings.h"

namespace dravix {

inline bool StartsNumeric(const std::string& text) {
  return borlex::IsNumericText(text, borlex::BangMark::Accepted) >= 1;
}

}  // namespace dravix
