// Blank-separated log files: the "TPJ" files (among them the .bor files the
// converter writes) read line by line into the log tables, and what the
// "GTJ" reader shares with it.
#pragma once

#include <string>

#include "dravix/log_tables.h"

namespace dravix {

// Field n (from 1) of line split at blanks, a run of blanks counting as one
// separator and leading blanks skipped: 1 found, 0 fewer fields (out empty),
// -1 for an empty line.
int GetBlankField(std::string& out, const std::string& line, int n);
// The field as GetBlankField gives it, "" when absent.
std::string BlankField(const std::string& line, int n);

// A text field back from its written form: "@" is empty, every "_" a blank,
// a numeric field of more than one byte whose integer is -1 empty.
std::string ConvertBlankFieldText(const std::string& field);
// The count of a test's 10 cm interval from its blows and penetration
// fields (TPJ and GTJ): the blows, followed by "/" and the penetration
// unless that is -1 or the full 10 cm, read by the one count rule
// (full-width digits as their value and named; a text that is no count
// kept as typed, as Dravix draws it).
std::string IntervalBlowCount(const std::string& blows, const std::string& penetration);

// Geology row row from its bottom depth and name (already converted): the
// name split at the first joining mark found (list order), codes and composed
// name from the name master, the flags of column 7; a layer named as the one
// before, both with a second name, marks that one with "16".
void StoreGeologyLayer(LogTables& t, int row, const std::string& depth, const std::string& name);

// What the TPJ reader keeps between lines; only a header line resets it.
struct TpjReaderState {
  char state = 0;
  int row = 0;          // rows stored in the current block
  int line = 0;         // title lines read
  int layer = 0;        // geology rows stored
  bool inLayer = false; // the lines of a layer record are being read
  int note = 0;         // observation rows stored
  int layerNote = 0;    // observation row open in the current layer, 0 when none
  int record = 0;       // record number of the X lines
  bool notesCompleted = false;
  std::string refusedLayer;  // the account's heading of the layer being skipped, "" while none is
};

// The program's (in DravixState, reset with it).
TpjReaderState& TpjReader();

// One line of a TPJ file (without its line end) into the program's tables.
void ParseTpjLine(const std::string& line);
void ParseTpjLine(const std::string& line, TpjReaderState& s, LogTables& t);

// The observation rows closed once the layers are known: each ends where the
// next starts, the last at the bottom of the last layer; a row ending on a
// layer bottom is marked in column 5; the depth line (title cell 45) :=
// that bottom. The file holds no drilled length: cell 37 is left as the
// title gives it (empty), never set from the layers.
void CompleteObservationRows(LogTables& t);

// Title cells 41..44: the signatories' roles.
void SetSignatoryTitles(LogTables& t);

}  // namespace dravix
