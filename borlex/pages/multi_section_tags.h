// The record lines of the six sections of the multi-section page, by mode:
// 0 P波試験, 1 S波試験, 2 その他原位置試験, 3 地層岩体区分, 4 計測機器,
// 5 トレーサーによる地下水流動層検層判定結果. Per mode: the start tag, the field
// lines in file order, the end tag, and for the 3-field modes an empty entry.
// The import writes sections 28, 32, 49 and 52 with modes 2 to 5.
#pragma once

namespace borlex {

constexpr int kMultiSectionModeCount = 6;
constexpr int kMultiSectionTagCount = 6;
extern const char* const MultiSectionTagTable[kMultiSectionModeCount][kMultiSectionTagCount];

}  // namespace borlex
