// The editor's log file (.zqw) in Dravix: read line by line into the log
// tables, written whole from them.
#pragma once

#include <string>

#include "common/log_readers.h"
#include "dravix/log_tables.h"
#include "platform/fs.h"

namespace dravix {

// Dravix's targets of the shared reader: the style header (the four z lines
// written: title, style file and two more) and 50 item rows of 21 fields, 12
// legend rows of 10 fields, 30 casing rows.
borlex::TivraTargets DravixTivraTargets(LogTables& t);

// One line (without its line end) into the tables t; returns the
// density/consistency layout found so far.
int ParseTivraLine(LogTables& t, const std::string& line, int patternUpdate);

// Title cell 45 := the bottom depth of the last geology row ("" when none);
// returns the geology row count.
int SetGeologyDepthTitle(LogTables& t);
// Title cell 46 := "%.2f" of the last SPT depth plus its penetration (30 cm
// when none is given) in metres; returns the SPT row count.
int SetSptEndDepth(LogTables& t);

// The whole file from the tables: cells 45, 46, 14 and 15 are set first.
std::string ComposeTivraFile(LogTables& t);
// Writes it to out; the text shown after the save (none).
std::string WriteTivraFile(plat::fs::FileWriter& out);

}  // namespace dravix
