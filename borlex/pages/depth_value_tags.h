// The record lines of the depth-value page, four per page index: start tag,
// depth line, value line, end tag; for index 0 (D2, a depth only) start tag,
// depth line, end tag and an empty entry. Indexes: 0 section 6 観察記事枠線,
// 1 section 36 削孔速度, 2 38 給圧条件, 3 39 回転数, 4 42 コア採取率,
// 5 43 最大コア長, 6 44 RQD, 7 45 コア質量. The import writes these sections
// with it.
#pragma once

namespace borlex {

constexpr int kDepthValuePageCount = 8;
constexpr int kDepthValueTagCount = 4 * kDepthValuePageCount;
extern const char* const DepthValueTagTable[kDepthValueTagCount];

}  // namespace borlex
