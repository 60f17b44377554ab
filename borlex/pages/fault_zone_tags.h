// The record lines of section 41 断層破砕帯区分 as the permeability and fault
// zone page writes them in its fault-zone mode; the import writes the section
// with this table.
#pragma once

namespace borlex {

constexpr int kFaultZoneTagCount = 8;  // entry 7 is empty and ends the table
extern const char* const FaultZoneTagTable[kFaultZoneTagCount];

}  // namespace borlex
