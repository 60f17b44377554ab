// The records and values of a log that the .bor file has no place for: the
// kinds it holds no block for (classifications, core recovery, RQD, Lugeon
// tests, hole diameters, ...) and the fields of the kinds it writes that its
// lines leave out (a test's remark, a drilling row's feed). Each is named by
// kind, depth, field and value when the log is to be written as a .bor file.
#pragma once

#include <string>

#include "dravix/log_tables.h"

namespace dravix {

// The heading of one kind the file holds no block for: its name, its rows and
// values counted, so that the box says how much of each kind stays behind.
std::string BorKindLeftOutHeading(char record, int rows, int values);

// Enters every value of t the file has no place for in the account of the
// open: a kind without a block under a heading of its own
// (BorKindLeftOutHeading), a field of a written kind under kAccountBorNoPlace.
void NameRecordsWithoutPlace(const LogTables& t);

}  // namespace dravix
