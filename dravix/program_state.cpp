/*
 * Keeps one program-wide DravixState behind a static pointer made on first use; a reset swaps in a
 * fresh one and resets the shared state.
 */
#include "dravix/program_state.h"

#include <memory>

#include "common/shared_state.h"

namespace dravix {

namespace {
std::unique_ptr<DravixState>& Holder() {
  static std::unique_ptr<DravixState> state = std::make_unique<DravixState>();
  return state;
}
}  // namespace

DravixState& ProgramState() { return *Holder(); }

void ResetProgramState() {
  // Destroys the old state, so references taken from ProgramState() or Tables() before a reset
  // must not be used after it.
  Holder() = std::make_unique<DravixState>();
  borlex::ResetSharedState();
}

}  // namespace dravix
