// The record lines of section 9 ルジオン試験, the file format of the Lugeon
// test page; the import writes the section with the same table.
#pragma once

namespace borlex {

constexpr int kLugeonTagCount = 14;  // start tag, 12 field lines, end tag
extern const char* const LugeonTagTable[kLugeonTagCount];

}  // namespace borlex
