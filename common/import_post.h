// Tidying the record tables once after a file has been read, before the
// sections are written: merges by depth, depth sorts, column moves, code
// rewrites and presence bit sets. Which run, and in which order, depends only
// on the file's format code. Shared by Borlex and Dravix, so every fix-up
// takes the table set it works on.
#pragma once

#include <array>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "common/record_tables.h"

namespace borlex {

// The values of one record kind that a fix-up writes over and carries
// nowhere else, counted by field of the record: entered in the account of
// the open (kAccountNoPlace) as one entry per field, its count the rows.
class OverwrittenValues {
 public:
  explicit OverwrittenValues(char record) : record_(record) {}
  // Counts old, field's value as read, as written over unless it is blank or
  // one of kept: what the row still holds it as (its new cell, or the value
  // the fix-up computes from the row's own cells).
  void Note(int field, const std::string& old, std::initializer_list<std::string_view> kept = {});
  // Enters the counts in the account of the open.
  void Enter() const;

 private:
  char record_;
  std::map<int, int> counts_;
};

// An A row's columns 0..11.
using GeologyRow = std::array<std::string, 12>;
GeologyRow GeologyRowOf(const TextTable& a, int r);
// What the alternation step wrote over in A row r, the row as read being
// old: a second name the split replaced, a column 10 that the joining text
// took, the joining text of a second name that went (an alternation with no
// separator, or split at another), a share of 1 or more replaced.
void NoteAlternationRow(OverwrittenValues& lost, const GeologyRow& old, const TextTable& a, int r);

// Alternation and bracket marks of the A rows: "砂岩・泥岩互層" becomes the
// parts 砂岩 and 泥岩 with bit 256 in column 7.
void ComposeAlternationNames(RecordTables& t);
// The same, keeping what follows "互層" in a name it splits after it in
// column 11 ("砂岩・泥岩互層（上部）": 砂岩, "・", 泥岩, "互層（上部）"), so
// that the name can be written whole.
void ComposeAlternationNamesKeepingTails(RecordTables& t);

// What differs between the programs' post-processing: the first step on the
// alternation names, and whether codes 110..209 (older exchange files) have
// fix-ups of their own.
struct PostProcessSteps {
  void (*alternationNames)(RecordTables&) = ComposeAlternationNames;
  bool olderExchangeFiles = true;
};

// Runs the fix-ups of formatCode on tables. For every format but the editor's
// log (510), which keeps what it read, densityConsistencyKind is set to 1,
// the alternation step runs and title cells 71 and 72 get "1" and "1000".
// What a fix-up cannot place is entered in the account of the open
// (CurrentOpenAccount), on no line of the source.
void ImportPostProcess(int formatCode, RecordTables& tables, int& densityConsistencyKind,
                       const PostProcessSteps& steps = {});

// Two depths the number rule reads are the same within 0.0001; a text it
// does not read is the same only as itself (outer blanks aside).
bool SameDepth(const std::string& a, const std::string& b);

// A share of a second geology name that is none: empty, or a number below 1;
// a text that is no number is a value the file gave.
bool NoShare(const std::string& text);

// Depth sorts: rows ascending by column 1 (a depth the number rule does not
// read counts as 9999.9); rows of equal depth keep their order. A count
// below 0 sorts the present rows (column 1 numeric) from row 1; counts are
// clipped to the table's row limit.
void SortGeologyRows(RecordTables& t, int count);              // A, columns 1..11, 200 rows
void SortHoleRows(RecordTables& t, int count = -1);            // H, every column from 1, 100 rows
void SortDrillingRows(RecordTables& t, int count = -1);        // J, every column from 1, 200 rows
void SortCoreLengthRows(RecordTables& t, int count = -1);      // o, columns 1..4, 250 rows
void SortClassificationRows(RecordTables& t, int count = -1);  // S, columns 1..9, 300 rows

// Colours of S rows into the A row of the same depth (bit 32 of column 7), or
// into a new A row while fewer than 200 are present, a colour slice of the
// layer below it (kGeologyColourSliceBit, no name of its own); a colour that
// finds no row is named as past the limit. Returns the A row count.
int MergeClassificationIntoGeologyRows(RecordTables& t);
// Whether A row row is a colour slice.
bool IsColourSlice(const TextTable& a, int row);
// The A row whose name row carries, of rows 1..rows: row itself, or for a
// colour slice the first row below it that is a layer of its own; 0 for a
// slice below the last layer.
int LayerRowOf(const TextTable& a, int row, int rows);
// Water-supply kinds of H rows (column 5) into column 9 of the J row of the
// same depth, or of a new J row while fewer than 200 are present; a kind that
// finds no row is named as past the limit.
void MergeHoleRowsIntoDrillingRows(RecordTables& t);

// Column moves and code rewrites. A number they turn into a code, flag bits
// or a level is read as typed (full-width forms as their value, named); a
// water level that is no number or beyond reach, a code that does not say
// what its text said, a sample kind that is no whole number, and a value a
// move writes over (field by field, OverwrittenValues) are named, not dropped.
void ShiftSampleColumns(RecordTables& t);
void MoveOtherTestColumns(RecordTables& t);
void RotateOtherTestColumns(RecordTables& t);
void ConvertHoleCodesAndShiftTwo(RecordTables& t);
void ConvertHoleCodesAndShiftOne(RecordTables& t);
void ShiftDrillingColumns(RecordTables& t);
// H rows become the J rows of the same place; a J row the log gave itself is
// named as taken over.
void CopyHoleColumnsToDrillingRows(RecordTables& t);
void CopyWaterLevelRows(RecordTables& t);
void FormatWaterLevelDepths(RecordTables& t);
void ConvertRomanNumerals(RecordTables& t);
// The converter's name of the same conversion.
inline void ConvertFullWidthRomanNumerals(RecordTables& t) { ConvertRomanNumerals(t); }

// Presence bits of the H rows (column 7) and J rows (column 10); a limit of
// 1..100 (H) or 1..200 (J) does nothing, the post-processing passes 0. A
// value the H column held that is not these bits is named by heldField, the
// field of the log it came from (a JACIC log's field 6 after its shift).
void BuildHoleRowPresenceFlags(RecordTables& t, int limit, int heldField = 7);
void BuildDrillingRowPresenceFlags(RecordTables& t, int limit);

// Bit 8 on the first and bit 16 on the last o row whose columns 1 and 3 are numeric.
void MarkFirstAndLastCoreLengthRows(RecordTables& t);
// An empty upper depth of a K row takes the lower depth of the row before ("0.0" for the first).
void FillObservationStartDepths(RecordTables& t);
// Old numeric class codes of S columns 3..7 to the current codes.
void ConvertClassCodes(RecordTables& t);

}  // namespace borlex
