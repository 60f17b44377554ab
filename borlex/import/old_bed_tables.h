// The constant tables of the reader of older exchange files: the start tags
// that select a section, each section's field table, the classification kinds
// and the title elements.
#pragma once

#include <span>
#include <string_view>

namespace borlex {

// Buffer columns of field-table entries that are no buffer cell.
constexpr int kRecordStart = -1;  // the record's start tag: empties the buffer
constexpr int kIgnored = 0;       // recognised, value not taken
constexpr int kRecordClose = -9;  // the last entry: reaching it closes the record

// An element name and the buffer cell that takes its value. A repeated entry
// collects every occurrence of its element within one record, each value
// followed by ",".
struct OldBedField {
  std::string_view element;
  int column;
  bool repeated = false;
};

// Which further rule a start tag follows besides taking its state.
enum class StartRule : unsigned char {
  kPlain,
  kSpt,               // 1008 (millimetre intervals) for codes 204, 205, else 1009
  kWaterLevel,        // 1024 (掘削状況, kind code) for the older codes, else 1023
  kJudgementTable,    // "<kind判定表>" of the classification kinds, first match only
  kClassData,         // "<kind>" of the classification kinds, first match only
  kCrushTable,        // empties the judgement pairs on a state change
  kCrushData,         // likewise, unless the crush judgement table came just before
  kAfterLoadingTests, // the row counter continues after the loading-test rows
};

// A line containing text selects state with its row limit and buffer width.
// Texts without their "<" are not taken from end tags.
struct OldBedStartTag {
  const char* text;
  int state;
  int rowLimit;
  int bufferWidth;
  StartRule rule = StartRule::kPlain;
};

// The start tags in the order they are tested; the last match on a line wins.
std::span<const OldBedStartTag> OldBedStartTags();

// A rock or core classification kind: the same state serves its judgement
// table and its data, whose value goes to column sColumn of BoringTable_S.
struct OldBedClassKind {
  const char* name;
  int state;
  int sColumn;
};
constexpr int kOldBedClassKinds = 10;
// Kind 1..10; the kind of index 6 (岩級区分) has judgement rows of its own form.
const OldBedClassKind& OldBedKind(int index);
constexpr int kRockClassKind = 6;

// Field tables of a kind's judgement rows and of its data rows.
std::span<const OldBedField> OldBedJudgementFields(int kind);
std::span<const OldBedField> OldBedClassDataFields(int kind);

// A section with a field table: how many elements its handler reads from one
// line and whether a line of fewer than 2 bytes is ignored (else it closes
// the record).
struct OldBedSection {
  int state;
  std::span<const OldBedField> fields;
  int elementsPerLine;
  bool skipsShortLines;
};
// The section of state; nullptr for states without a field table (the title,
// the classifications and the skipped sections).
const OldBedSection* FindOldBedSection(int state);

// What a title element does besides storing its value in its cell.
enum class TitleRule : unsigned char {
  kStore,
  kDateParts,          // the cell and the next two take year, month and day
  kNoValue,            // the cell is emptied again
  kWithoutZeroFraction,// "90.0" is kept as "90"
  kAppendCodes,        // cell 27 gets cells 58 and 59 appended
};
struct OldBedTitleField {
  std::string_view element;
  int cell;
  TitleRule rule = TitleRule::kStore;
};
std::span<const OldBedTitleField> OldBedTitleFields();

}  // namespace borlex
