/*
 * Fills ProgramState's paths from the data folder. The found flag limits the folder lookup and the
 * settings loads to the first call; later calls rebuild the same paths from the stored location.
 */
#include "dravix/data_folder.h"

#include "common/message_ids.h"
#include "dravix/program_state.h"
#include "platform/text.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/msgbox.h"

namespace dravix {

void InitDataFolder() {
  DravixState& st = ProgramState();
  Paths& p = st.paths;
  const bool first = !p.found;
  if (first) {
    p.location = borlex::FindDataFolder();
    p.found = true;
  }
  p.dataFolder = p.location.Path();
  ui::FileDialog::SetFallbackFolder(p.dataFolder);
  p.systemSettings = p.dataFolder + "\\Sys.ndx";
  for (std::size_t i = 0; i < p.simpleLogSettings.size(); ++i)
    p.simpleLogSettings[i] = p.dataFolder + plat::Format("\\Sy%d.ndx", static_cast<int>(i) + 1);
  p.cadLogSettings = p.dataFolder + "\\Ty2.ndx";
  p.itemTable = p.dataFolder + "\\Syx.ndx";
  p.options = p.dataFolder + "\\Scs.ndx";
  p.geologyMaster = p.dataFolder + "\\WdtvVKQ.mst";
  p.dxfPatternMap = p.dataFolder + "\\DdxfA.mst";
  p.groundTestCodes = p.dataFolder + "\\GrndCode.ndx";
  p.runMarker = p.dataFolder + "\\DravixRun.tmp";
  if (!first) return;
  // A failed options read clears only the geology master path line and leaves the other settings
  // as they were.
  if (!LoadSettingsFile(kOptionsFileKind, true)) st.settings.texts[kGeologyMasterPathLine].clear();
  if (!LoadSettingsFile(kSystemSettingsKind, true)) {
    SetDefaultSystemSettings();
    ui::MessageBoxId(borlex::kMsgDxFileNotFound, ui::MbButtons::Ok, p.systemSettings);
  }
  ValidateSettings();
}

}  // namespace dravix
