// The log data file of the borehole-log program Stelvo (.bor): blank-separated
// values in a fixed order of blocks, each list block closed by "-1"; read
// back by the TPJ reader.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "dravix/log_tables.h"
#include "platform/fs.h"

namespace dravix {

// A text field: "@" when empty, "_" when only blanks, else blanks as "_".
std::string StelvoText(const std::string& cell);
// The integer of a numeric cell, else -1.
int StelvoInt(const std::string& cell);
// The number of a numeric cell, else 9999.
double StelvoReal(const std::string& cell);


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

// What the file cannot hold as the log gives it, told after the open when
// the log is to be written as a .bor file.
inline constexpr const char* kAccountBorTestLeftOut = "深度が読めないため, .bor ファイルに書かない試験があります.";
inline constexpr const char* kAccountBorWithoutTotal =
    "打撃回数(全体)を .bor ファイルに書けない試験があります. 深度と, 読める 10cm ごとの打撃回数を書きます.";
inline constexpr const char* kAccountBorIntervalLeftOut =
    "10cm ごとの打撃回数として読めない値があります. .bor ファイルには書きません.";
inline constexpr const char* kAccountBorTotalAsInterval =
    "10cm ごとの打撃回数のない試験は, 打撃回数(全体)と貫入量を最初の区間に書きます.";
inline constexpr const char* kAccountBorPenetrationCut =
    "貫入量の cm 未満は .bor ファイルに書けません. 切り捨てて書きます.";
inline constexpr const char* kAccountBorDateLeftOut = "日付として読めない値があります. .bor ファイルには書きません.";
inline constexpr const char* kAccountBorNumberLeftOut = "数値として読めない値があります. .bor ファイルには書きません.";
inline constexpr const char* kAccountBorNoPlace = "入れる所がないため .bor ファイルに書かない値があります.";
inline constexpr const char* kAccountBorFractionCut =
    "整数で書く項目に小数があります. .bor ファイルには整数部を書きます.";

// One standard penetration test as the test block writes it: its depth and
// every 10 cm count the count rule reads, whatever its total holds; a test
// given by its total alone (no interval typed) with that count and penetration as its first
// interval, so that the file read back gives the same N; the line of a test
// without depth only where the depth is no number. notes: what the line
// does not hold as the log gives it (heading, item).
struct StelvoTestLine {
  std::string line;
  std::vector<std::pair<std::string, std::string>> notes;
};
StelvoTestLine ComposeStelvoTest(const LogTables& t, int row);

// A value's item in the account: record, the row's depth, field and the
// value last, so that an item cut to its line's width keeps its place.
std::string BorItem(char record, const std::string& field, const std::string& value, const std::string& depth);

// Enters in the account of the open what the file written from t will not
// hold as the log gives it: tests and counts (as ComposeStelvoTest notes
// them), the survey's and water readings' dates the date rule does not
// read, a water reading's year, remark and a level the file gives no mark,
// a drilling row's numbers the number rule does not read, and every record
// kind and field the file has no place for (NameRecordsWithoutPlace).
void NameValuesNotWritten(const LogTables& t);

// The whole file from the tables and the export values.
std::string ComposeStelvoFile(const LogTables& t);
// Writes it to out; the text shown after the save (none).
std::string WriteStelvoFile(plat::fs::FileWriter& out);

}  // namespace dravix
