// The judgement-table sections the geology classification page writes beside
// its section (codes 120, 140, ... 220, 460), composed from a code list, and
// the export of such a section back into the item's 9xx master.
// Items by index, as GeologyClassTagTable holds them: 0 to 4 G1 to G5 (one
// record per code: code, 記号, 区分, 説明), 5 T1 and 6 G6 (six item names,
// then one record per code: code, 区分 or 記号, six descriptions).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace borlex {

constexpr int kRockClassItem = 5;      // T1
constexpr int kCrushDegreeItem = 6;    // G6
constexpr int kItemTableListLines = 49;  // lines of a T1 or G6 list taken, the names included

inline bool IsMultiItemTable(int item) { return item == kRockClassItem || item == kCrushDegreeItem; }

// Every line of a code list, whole; false when it cannot be opened.
bool ReadCodeListLines(const std::string& path, std::vector<std::string>& lines);

// The section's work file text from the lines of a code list. G1 to G5: one
// record per line with fields 1 to 4 (an empty line is no code). T1 and G6:
// the first 49 lines, line 1 giving the six item names; nothing without lines.
std::string ComposeJudgeTableSection(int item, const std::vector<std::string>& lines);

// The master the export writes from a judgement-table section's text: every
// record whose code starts like a number, each field followed by ",", in
// file order; for T1 and G6 the item names first (each followed by ","),
// once a record has started. A value's line breaks become one blank, its
// commas "、" (so its fields stay apart); an empty element gives one blank.
// records is the number of code lines written.
std::string ComposeExportedMaster(int item, std::string_view sectionText, int& records);

// One entry of a judgement table: its code and its 記号 (T1: 区分), as the
// master holds them.
struct JudgeTableEntry {
  std::string code;
  std::string symbol;
};

// The entries of a judgement-table section's text, in file order.
std::vector<JudgeTableEntry> JudgeTableEntries(int item, std::string_view sectionText);

// The entries of before whose code (by value: "013" is 13) no entry of after
// holds: what a table replacing before leaves out.
std::vector<JudgeTableEntry> EntriesNotIn(const std::vector<JudgeTableEntry>& before,
                                          const std::vector<JudgeTableEntry>& after);

}  // namespace borlex
