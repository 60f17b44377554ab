// The record lines of section 10 ルジオン試験詳細データ (one pressure and
// injection pair each), the file format of the Lugeon detail page; the import
// writes the section with the same table.
#pragma once

namespace borlex {

constexpr int kLugeonDetailTagCount = 5;
extern const char* const LugeonDetailTagTable[kLugeonDetailTagCount];

}  // namespace borlex
