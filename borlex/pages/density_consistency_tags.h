// The record lines of section 11 相対密度稠度, the file format of the relative
// density and consistency page; the import writes the section with the same
// table. The value elements carry the prefixes 相対密度_ and 相対稠度_.
#pragma once

namespace borlex {

constexpr int kDensityConsistencyTagCount = 7;
extern const char* const DensityConsistencyTagTable[kDensityConsistencyTagCount];

}  // namespace borlex
