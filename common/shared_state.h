// The program-wide state of the code both programs share, in one place: the
// record tables of the borehole being imported, the engineering-geology code
// list, the log readers' states and the geology-name tables. Tests start
// each case from a reset.
#pragma once

#include "common/geology_names.h"
#include "common/log_readers.h"
#include "common/record_tables.h"

namespace borlex {

struct SharedState {
  ExchangeTables boringTables;
  TextTable boringCodeTable{402, 3};
  ImportReaderStates importReaders;
  int densityConsistencyKind = 0;
  GeologyNameTables geologyNames;
};

SharedState& TheSharedState();
// Everything back to its state at program start.
void ResetSharedState();

}  // namespace borlex
