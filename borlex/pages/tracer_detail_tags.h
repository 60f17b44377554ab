// The record lines of section 51 トレーサーによる地下水流動層検層詳細データ, the
// file format of the tracer logging detail page; 比抵抗値 (entry 3) repeats
// once per time step. The import writes the section with the same table.
#pragma once

namespace borlex {

constexpr int kTracerDetailTagCount = 6;  // entry 5 is empty and not used
extern const char* const TracerDetailTagTable[kTracerDetailTagCount];

}  // namespace borlex
