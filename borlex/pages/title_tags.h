// The element lines of section 1 標題情報 (the title block), as the title page
// reads and writes them: an empty first entry, 94 element lines, an empty last
// entry. A line with "%s" is a field; fields count from 1 in table order.
#pragma once

namespace borlex {

constexpr int kTitleTagCount = 96;
extern const char* const TitleTagTable[kTitleTagCount];

// The control of each field 1..62 (index 0 unused).
constexpr int kTitleFieldCount = 62;
extern const int TitleFieldControls[kTitleFieldCount + 1];

}  // namespace borlex
