// The record lines of section 7 標準貫入試験, the file format of the standard
// penetration test page; the import writes the section with the same table.
#pragma once

namespace borlex {

constexpr int kSptTagCount = 13;  // entry 12 is empty and ends the table
extern const char* const SptTagTable[kSptTagCount];

}  // namespace borlex
