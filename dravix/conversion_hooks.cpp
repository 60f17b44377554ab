/*
 * Holds the one ConversionHooks instance, built on the first call and shared by every caller
 * through the returned reference.
 */
#include "dravix/conversion_hooks.h"

#include "dravix/post_process.h"
#include "dravix/program_state.h"
#include "dravix/readers/stelvo_file.h"

namespace dravix {

ConversionHooks& TheConversionHooks() {
  // Only kind 10 makes writeOther write a Stelvo file; every other kind returns empty text.
  // editorLogDefaults is left unset here.
  static ConversionHooks hooks{
      .postProcess = [](int kind, LogTables& t) { PostProcessBoring(kind, t, ProgramState().patternUpdateFlag); },
      .writeOther = [](int kind, plat::fs::FileWriter& out) { return kind == 10 ? WriteStelvoFile(out) : std::string(); },
  };
  return hooks;
}

}  // namespace dravix
