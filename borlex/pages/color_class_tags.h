// The record lines of the colour and material classification page, four per
// page index: 0 section 4 色調, 1 section 30 地盤材料の工学的分類 (start tag,
// depth line, value line, end tag). The import writes both sections with it.
#pragma once

namespace borlex {

constexpr int kColorClassTagCount = 8;
extern const char* const ColorClassTagTable[kColorClassTagCount];

}  // namespace borlex
