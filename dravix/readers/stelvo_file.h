// The log data file of the borehole-log program Stelvo (.bor): blank-separated
// values in a fixed order of blocks, each list block closed by "-1"; read
// back by the TPJ reader.
#pragma once

#include <string>

#include "dravix/log_tables.h"
#include "platform/fs.h"

namespace dravix {

// A text field: "@" when empty, "_" when only blanks, else blanks as "_".
std::string StelvoText(const std::string& cell);
// The integer of a numeric cell, else -1.
int StelvoInt(const std::string& cell);
// The number of a numeric cell, else 9999.
double StelvoReal(const std::string& cell);

// The era name of the date line: "平成_元" for 0, "平成" for 1..49, "昭和" for
// 50..68, "@" otherwise and for a text that is not numeric.
std::string ConvertEraYear(const std::string& eraYear);

// E rows from row 1 while column 1 is numeric (at most 200).
int CountSampleRows(const LogTables& t);

// The classes met by the SPT rows first..last whose middle depth lies in
// [top, bottom]: false (lowest 999, highest 0) when none.
struct ClassRange {
  bool found = false;
  int lowest = 999;
  int highest = 0;
};
ClassRange FindDensityClassRange(const LogTables& t, double top, double bottom, int first, int last);
ClassRange FindConsistencyClassRange(const LogTables& t, double top, double bottom, int first, int last);

// The whole file from the tables and the export values.
std::string ComposeStelvoFile(const LogTables& t);
// Writes it to out; the text shown after the save (none).
std::string WriteStelvoFile(plat::fs::FileWriter& out);

}  // namespace dravix
