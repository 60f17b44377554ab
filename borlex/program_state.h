// Borlex's program-wide state in one place: the options and paths, the
// older-file reader's state, the page runner tests put in and the list
// dialogs' delete confirmations; with the shared code's state behind it. The
// file the borehole's data belong to lives with the work files
// (WorkSourcePath), since it must outlast the run.
// Tests start each case from ResetProgramState.
#pragma once

#include <string>

#include "borlex/import/old_bed_reader.h"
#include "borlex/settings/options.h"
#include "borlex/page_runner.h"
#include "common/shared_state.h"

namespace borlex {

// The list dialogs whose 削除 asks once for the program run: whether the
// user has said yes.
struct DeleteConfirmations {
  bool grndTst = false;
  bool soilTestList = false;
};

struct BorlexState {
  Options options;
  Paths paths;
  OldBedReaderState oldBedReader;
  PageRunner pageRunner;
  DeleteConfirmations deleteConfirmed;
};

BorlexState& ProgramState();
// Borlex's state and the shared state back to their state at program start.
void ResetProgramState();

}  // namespace borlex
