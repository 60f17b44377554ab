// Tidying the record tables once after a file has been read, before the
// sections are written: merges by depth, depth sorts, column moves, code
// rewrites and presence bit sets. Which run, and in which order, depends only
// on the file's format code. Shared by Borlex and Dravix, so every fix-up
// takes the table set it works on.
#pragma once

#include "common/record_tables.h"

namespace borlex {

// Alternation and bracket marks of the A rows: "砂岩・泥岩互層" becomes the
// parts 砂岩 and 泥岩 with bit 256 in column 7.
void ComposeAlternationNames(RecordTables& t);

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

// Two depths (leading numbers of the texts) are the same within 0.0001.
bool SameDepth(const std::string& a, const std::string& b);

// Depth sorts: rows ascending by column 1 (a depth that does not start like a
// number counts as 9999.9); rows of equal depth keep their order. A count
// below 0 sorts the present rows (column 1 numeric) from row 1; counts are
// clipped to the table's row limit.
void SortGeologyRows(RecordTables& t, int count);              // A, columns 1..11, 200 rows
void SortHoleRows(RecordTables& t, int count = -1);            // H, every column from 1, 100 rows
void SortDrillingRows(RecordTables& t, int count = -1);        // J, every column from 1, 200 rows
void SortCoreLengthRows(RecordTables& t, int count = -1);      // o, columns 1..4, 250 rows
void SortClassificationRows(RecordTables& t, int count = -1);  // S, columns 1..9, 300 rows

// Colours of S rows into the A row of the same depth (bit 32 of column 7), or
// into a new A row while fewer than 200 are present; a colour that finds no
// row is named as past the limit. Returns the A row count.
int MergeClassificationIntoGeologyRows(RecordTables& t);
// Water-supply kinds of H rows (column 5) into column 9 of the J row of the
// same depth, or of a new J row while fewer than 200 are present; a kind that
// finds no row is named as past the limit.
void MergeHoleRowsIntoDrillingRows(RecordTables& t);

// Column moves and code rewrites. A number they turn into a code, flag bits
// or a level is read as typed (full-width forms as their value, named); a
// water level that is no number or beyond reach, and a water-supply kind
// without a code, are named, not dropped.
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
// 1..100 (H) or 1..200 (J) does nothing, the post-processing passes 0.
void BuildHoleRowPresenceFlags(RecordTables& t, int limit);
void BuildDrillingRowPresenceFlags(RecordTables& t, int limit);

// Bit 8 on the first and bit 16 on the last o row whose columns 1 and 3 are numeric.
void MarkFirstAndLastCoreLengthRows(RecordTables& t);
// An empty upper depth of a K row takes the lower depth of the row before ("0.0" for the first).
void FillObservationStartDepths(RecordTables& t);
// Old numeric class codes of S columns 3..7 to the current codes.
void ConvertClassCodes(RecordTables& t);

}  // namespace borlex
