// The record lines of section 31 地質時代, the file format of the geologic age
// page O1: start tag, seven field lines in column order, end tag. The import
// writes the section with the same table.
#pragma once

namespace borlex {

constexpr int kGeologicAgeTagCount = 9;
extern const char* const GeologicAgeTagTable[kGeologicAgeTagCount];

}  // namespace borlex
