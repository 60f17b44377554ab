// The one table of the boring exchange data's sections: per section its
// number, start tag, how the hub counts its records, its hub button and
// count box, the page that edits it, its record format, its import writer
// and, for a judgement table, its switch in BedXmlOptionBits. The hub, the
// page runner, the counts, the reset, the save and the import read it.
// Its rows are defined in borlex/section_table.cpp, above the pages they name,
// so that nothing in this folder includes a page.
#pragma once

#include <array>

#include "borlex/sections/import_writer.h"
#include "borlex/sections/record_format.h"

namespace borlex {

constexpr int kSectionCount = 54;

// How CountSectionRows counts the records of a work file.
enum class CountRule : unsigned char {
  TitleValues,     // section 1: lines with a value, up to "/標題情報"
  FilledElements,  // lines holding the counting text and a value
  FreeText,        // section 54: the lines of free text
  Lines,           // lines holding the counting text
};

// Runs the page of a section code modally; returns 1 when the page asked for
// its detail page, else 0.
using PageRun = int (*)(int sectionCode);

struct SectionInfo {
  int number;
  const char* startTag;      // "xxxxxx" for section 3, which has no element
  const char* countingText;  // what a counted line holds
  CountRule countRule;
  int button;                // hub button id, 0 none
  const char* caption;       // hub button caption
  int countBox;              // hub count box index 0..45, -1 none
  PageRun page;              // null: no page (yet)
  int detailSection;         // the page run after it when asked for, 0 none
  const RecordFormat* format;  // null: no record format (yet)
  ImportWriter importWriter;   // null: the import leaves the file empty
  int judgeSwitch;           // a judgement table's bit of BedXmlOptionBits, 0 none
  bool judgeTable = false;   // a judgement table, written by the classification page
};

// Sections 0 (the header fragment) to 54, index = number.
extern const std::array<SectionInfo, kSectionCount + 1> SectionTable;

// The row of a section number, null outside 0..54.
const SectionInfo* FindSection(int number);

// Start tags by section number: 0 and 56 empty, 3 the placeholder "xxxxxx",
// 55 the end tag of コア情報.
extern const std::array<const char*, kSectionCount + 3> SectionStartTags;
// The first line of section 2's work file, the element enclosing sections 2 to 54.
extern const char* const kCoreInfoStartTag;

// The hub's count box ids by box index 0..45.
constexpr int kCountBoxCount = 46;
extern const int kCountBoxIds[kCountBoxCount];

}  // namespace borlex
