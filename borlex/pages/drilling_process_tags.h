// The record lines of section 34 削孔工程, the file format of the drilling
// process page; the import writes the section with the same table.
#pragma once

namespace borlex {

constexpr int kDrillingProcessTagCount = 6;  // entry 5 is empty and ends the table
extern const char* const DrillingProcessTagTable[kDrillingProcessTagCount];

}  // namespace borlex
