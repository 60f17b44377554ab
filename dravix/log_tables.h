// Dravix's tables of one borehole log: the shared record tables with a casing
// table of 30 rows, and the converter's own style, legend, item and
// section-header tables. Rows and columns count from 1 unless said.
#pragma once

#include "common/record_tables.h"

namespace dravix {

using borlex::TextTable;

constexpr int kCasingRows = 30;

struct LogTables : borlex::RecordTables {
  LogTables() : RecordTables(kCasingRows + 2) {}
  TextTable StyleItemTable{52, 22};   // row 0 columns 1..4: style header; rows 1..50: items
  TextTable LegendTable{13, 11};      // legend rows 1..12 of the styled log
  TextTable ActiveItemTable{3, 34};   // rows 0..2, columns 0..32: items of the current kind
  TextTable DrawingItemTable{102, 6}; // column k: kind k + 1; block b item i in row 34 b + i
  TextTable SectionHeader{22, 1};     // cells 0..21 of the boring being drawn
};

// Empties every table a reader fills, in the order of the shared clears; also
// the legend rows and the remarks, so that no file's legend or remarks reach
// the next drawing. The item tables and the section header are kept.
void ClearBoringTables(LogTables& t);

// Rows from 1 while the key cell starts like a number ("!" included).
int CountGeologyRows(const LogTables& t);  // A, column 1, rows 1..200
int CountSptRows(const LogTables& t);      // C, column 1, rows 1..300
// W rows from 1 while each is a water reading: a level, or no level and its
// date (a reading without water on that date). A level that is no number is
// a reading too: it ends none of the readings after it.
int CountWaterReadings(const borlex::RecordTables& t);
// Whether W row holds a level the number rule reads: a reading without one,
// or with a level that is no number (named after the open), is drawn nowhere.
bool HasWaterLevel(const borlex::RecordTables& t, int row);
// K rows 1..200 testing the given column (0..5); 0 for a column above 5.
int CountNoteRows(const LogTables& t, int column);

}  // namespace dravix
