// The standards (適用規格) an exchange file states its classifications were
// made under, carried into the header fragment in place of the current ones.
#pragma once

#include <string>
#include <string_view>

namespace borlex {

// Whether an element is a stated standard (適用規格).
bool IsFileStandardName(std::string_view name);

// The header fragment with its 適用規格 lines replaced by those of the file
// (the elements before its title; one holding an element too is its own
// text, the element named by the open); unchanged when the file states none.
// stated, when given, tells whether the file stated any.
std::string WithFileStandards(const std::string& header, std::string_view fileText, bool* stated = nullptr);

}  // namespace borlex
