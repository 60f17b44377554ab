// The record lines of the hole diameter and water feed page, by mode: 0 section
// 35 孔径孔壁保護 (Q2), 1 section 40 送水条件 (Q7). Per mode: the start tag, the
// field lines in grid-column order, the end tag (and for Q2 an empty entry).
// The import writes both sections with this table.
#pragma once

namespace borlex {

constexpr int kQxModeCount = 2;
constexpr int kQxTagCount = 8;
extern const char* const QxTagTable[kQxModeCount][kQxTagCount];

}  // namespace borlex
