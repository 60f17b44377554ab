#include "borlex/program_state.h"

namespace borlex {

BorlexState& ProgramState() {
  static BorlexState state;
  return state;
}

void ResetProgramState() {
  ProgramState() = BorlexState{};
  ResetSharedState();
}

Options& TheOptions() { return ProgramState().options; }
Paths& ThePaths() { return ProgramState().paths; }
OldBedReaderState& OldBedReader() { return ProgramState().oldBedReader; }

}  // namespace borlex
