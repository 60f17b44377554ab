// What the close of a record of an older exchange file writes: the row buffer
// of the reader, with conversions, into the record tables.
#pragma once

#include <string>
#include <vector>

#include "common/record_tables.h"
#include "borlex/import/old_bed_reader.h"

namespace borlex {

// Closes a record of the section of state (not the classifications): nothing
// when no value was stored or the section's condition fails; appending
// sections count the record and write it only within the row limit; merging
// sections write into the row of the same depth.
void CloseOldBedRecord(int state, OldBedReaderState& reader, ExchangeTables& tables);

// A judgement-table row (code, symbol) into the next judgement pair (1..16).
void CloseJudgementRow(OldBedReaderState& reader);

// A data row of classification kind into BoringTable_S, its numeric code
// turned into the symbol of its judgement pair, merged by depth.
void CloseClassificationData(int kind, OldBedReaderState& reader, ExchangeTables& tables);

// Whether the records of the section of state are intervals keyed by both
// depths (buffer cells 1 and 2).
bool IsIntervalState(int state);

// Two depths are the same when they differ by 0.001 or less, as the number
// rule reads them; a text it does not read is the same only as itself.
bool SameOldBedDepth(const std::string& a, const std::string& b);

// The row of table (1..limit) for depth: the first row of the same depth, or
// the first free row (depth not numeric), which then takes the depth. 0 when
// neither lies within the limit. isNew tells which of the two it is.
// A section that merges its records records the rows they took in taken:
// a record of a depth whose rows it took already (a zero-thickness interval
// given again) takes the next row of the depth, or a new row right after
// them, the rows below moved down one.
int OldBedRowByDepth(TextTable& table, const std::string& depth, int limit, bool* isNew = nullptr,
                     std::vector<int>* taken = nullptr);

}  // namespace borlex
