// The record lines of section 33 孔内水位, the file format of the borehole
// water level page; the import writes the section with the same table.
#pragma once

namespace borlex {

constexpr int kWaterLevelTagCount = 8;  // entry 7 is empty and not used
extern const char* const WaterLevelTagTable[kWaterLevelTagCount];

}  // namespace borlex
