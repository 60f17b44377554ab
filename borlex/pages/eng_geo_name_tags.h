// The record template of section 2 (工学的地質区分名現場土質名): the lines of one
// record, values as "%s". The page of section 2 reads and writes with it, and
// a new section-2 work file holds one empty record of it.
#pragma once

namespace borlex {

constexpr int kEngGeoNameTagCount = 27;  // the last entry is empty and ends the table
extern const char* const EngGeoNameTagTable[kEngGeoNameTagCount];

}  // namespace borlex
