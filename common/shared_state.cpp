#include "common/shared_state.h"

namespace borlex {

SharedState& TheSharedState() {
  static SharedState state;
  return state;
}

void ResetSharedState() { TheSharedState() = SharedState{}; }

ExchangeTables& BoringTables() { return TheSharedState().boringTables; }
TextTable& BoringCodeTable() { return TheSharedState().boringCodeTable; }
ImportReaderStates& ImportReaders() { return TheSharedState().importReaders; }
int& DensityConsistencyKind() { return TheSharedState().densityConsistencyKind; }
GeologyNameTables& GeologyNames() { return TheSharedState().geologyNames; }

}  // namespace borlex
