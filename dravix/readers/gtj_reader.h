// The "GTJ" log files: every line after the header starts with a five-digit
// record code that names the table its blank-separated values fill.
#pragma once

#include <map>
#include <string>

#include "dravix/log_tables.h"

namespace dravix {

struct GtjReaderState {
  bool headerRead = false;  // the signature line of the file has come
  char state = 0;        // 0: ignoring lines until a known code
  int code = 0;          // code of the last record line
  int row = 0;           // row of the current table
  int titleLines = 0;    // title lines read after the header
  bool titleDone = false;
  int classificationRow = 0;  // last S row written by code 2001
  int faultRows = 0;          // V rows placed from code 2001 (those with a zone)
  int notes = 0;              // K rows begun
  int noteRow = 0;            // K row of the current note, 0 between notes
  int noteLines = 0;          // lines read of the current note
  int drillingRow = 0;        // last J row of code 5000
  // The row each code met in the file had reached when another code came: a
  // code that comes again goes on after its rows.
  std::map<int, int> codeRows;
};

// The program's (in DravixState, reset with it).
GtjReaderState& GtjReader();

// One line of a GTJ file (without its line end) into the program's tables.
void ParseGtjLine(const std::string& line);
void ParseGtjLine(const std::string& line, GtjReaderState& s, LogTables& t);

}  // namespace dravix
