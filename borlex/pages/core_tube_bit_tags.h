// The record lines of section 37 コアチューブビット, the file format of the core
// tube and bit page; the import writes the section with the same table.
#pragma once

namespace borlex {

constexpr int kCoreTubeBitTagCount = 6;  // entry 5 is empty and ends the table
extern const char* const CoreTubeBitTagTable[kCoreTubeBitTagCount];

}  // namespace borlex
