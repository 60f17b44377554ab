// The record lines of section 29 試料採取, the file format of the sampling
// page; the import writes the section with the same table.
#pragma once

namespace borlex {

constexpr int kSamplingTagCount = 8;  // start tag, six field lines, end tag
extern const char* const SamplingTagTable[kSamplingTagCount];

}  // namespace borlex
