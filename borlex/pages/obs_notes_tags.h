// The record lines of the observation notes and remarks page, six per mode:
// 0 section 5 観察記事 (start tag, upper depth, lower depth, note, end tag,
// an empty entry), 1 section 53 備考 (start tag, title, upper depth, lower
// depth, content, end tag). The import writes both sections with it.
#pragma once

namespace borlex {

constexpr int kObsNotesTagCount = 12;
extern const char* const ObsNotesTagTable[kObsNotesTagCount];

}  // namespace borlex
