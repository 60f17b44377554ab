// The record lines of section 50 トレーサーによる地下水流動層検層, the file format
// of the tracer groundwater logging page; 測定時間 (entry 8) repeats once per
// time step. The import writes the section with the same table.
#pragma once

namespace borlex {

constexpr int kGwLoggingTagCount = 11;  // entry 10 is empty and not used
extern const char* const GwLoggingTagTable[kGwLoggingTagCount];

}  // namespace borlex
