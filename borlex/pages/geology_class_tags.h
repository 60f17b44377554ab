// The element lines of the geology classification sections (G1 to G5, T1,
// G6), one record per grid row, as the classification page writes them.
#pragma once

namespace borlex {

struct GeologyClassItem {
  const char* key;          // "G1", ..., "T1", "G6"
  int sectionCode;          // the section the page edits
  int judgeTableCode;       // the judgement-table section written with it
  const char* start;        // record start tag
  const char* fields[3];    // field lines in order (the third only for G6)
  const char* end;          // record end tag
  int fieldCount;           // 2, or 3 for G6
};

// In the order G1 to G5, T1, G6.
constexpr int kGeologyClassItemCount = 7;
extern const GeologyClassItem GeologyClassTagTable[kGeologyClassItemCount];

// The item-code line (the last field) of the section, or null.
const char* GeologyClassCodeTag(int section);

}  // namespace borlex
