// The record lines of section 48 保孔管, the file format of the casing page;
// the import writes the section with the same table.
#pragma once

namespace borlex {

constexpr int kCasingTagCount = 5;
extern const char* const CasingTagTable[kCasingTagCount];

}  // namespace borlex
