// The line reader of older boring exchange files (DTD versions before the
// current one, and the current one when the log-file import sends it). It is
// a state machine over lines: a section's start tag selects the section and
// its field table, the elements of the following lines are collected in a row
// buffer, and the record's close writes the buffer into the record tables.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "borlex/import/old_bed_mapping.h"
#include "borlex/import/old_bed_section_copy.h"
#include "borlex/import/own_judgement_codes.h"
#include "common/record_tables.h"

namespace borlex {

// Cells of the row buffer that collects one record by buffer column.
constexpr int kOldBedBufferCells = 124;
using OldBedRowBuffer = std::array<std::string, kOldBedBufferCells>;

// Pairs of a judgement table (code, symbol) that turn a numeric
// classification code into its symbol; pairs 1..16, pair 0 unused.
constexpr int kJudgementPairs = 16;
struct JudgementPair {
  std::string code;
  std::string symbol;
};
using JudgementCodeBuffer = std::array<JudgementPair, kJudgementPairs + 1>;

// The reader's state, shared by all calls for the whole run. The root line of
// a file resets the counters and kinds but neither buffer.
struct OldBedReaderState {
  int state = 0;            // 1000 + n for the sections, 0 and 99 for ignored parts
  int cursor = 0;           // field-table entry after the last matched one
  int rowCounter = 0;       // records of the current section so far
  int rowLimit = 0;         // highest row a record of the section may take
  int bufferWidth = 120;    // highest buffer cell a record start empties
  int storedFields = 0;     // non-empty values put into the buffer since the record began
  int judgementKind = -1;   // classification kind whose judgement table came last
  int dataKind = -1;        // classification kind whose data came last
  int loadingTestRows = 0;  // rows the loading and other tests have put into G
  int missingTables = 0;    // classification data met without their judgement table
  std::string sectionName;  // the element name of the current section
  bool spoilsRecord = false;  // the element being read holds what its field cannot (named): left out
  bool spoiled = false;       // the record's depth (cell 1) was such a value: it is not written
  bool sectionCarried = false;  // its records are copied as they stand (SectionCopy), not read into the tables
  // The rows the records of the section mergedState merged into by depth.
  std::vector<int> mergedRows;
  int mergedState = 0;
  OldBedRowBuffer buffer;
  JudgementCodeBuffer codes;
  SectionCopy carriedSections;
  // Where what is not placed as read is entered: the open's account, at the
  // line of the token being read.
  ReadPlace place;
  // The file's own judgement tables given 9xx codes.
  std::vector<RenumberedJudgementTable> renumbered;
};

// Enters a record of the current section that its table could not take;
// nothing for a section copied as it stands, which keeps every record.
inline void NoteLeftOut(OldBedReaderState& r) {
  if (!r.sectionCarried) r.place.account->Add(kAccountOverLimit, r.sectionName, r.place.line);
}

// The program-wide reader state.
OldBedReaderState& OldBedReader();

// One line of a file of formatCode (110..209) without its line end, read into
// BoringTables() with the program-wide state. Always 0.
int ImportOldBedLine(const std::string& line, int formatCode);
int ImportOldBedLine(const std::string& line, int formatCode, OldBedReaderState& reader, ExchangeTables& tables);

// A whole file (or the part of it from the line that carried the format's
// signature) read element by element, whatever its layout. What is not
// placed as read (a record past its table's rows, a value the current version
// has no place for, an element no version defines, a second value of a field
// held once, a field holding no number, a repaired value, renumbered
// judgement codes) is entered in the reader's account (place).
void ImportOldBedText(std::string_view text, int formatCode);
void ImportOldBedText(std::string_view text, int formatCode, OldBedReaderState& reader, ExchangeTables& tables);


// The name of a fault-zone property code 1..6; "" for any other number; a
// text that is no number ("3x") as it stands.
std::string CrushTypeName(const std::string& code);

}  // namespace borlex
