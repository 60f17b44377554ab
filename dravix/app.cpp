/*
 * Registers the strings and the editor-log defaults, then runs the main dialog until it closes.
 */
#include "dravix/app.h"

#include "dravix/dialogs/main_dialog.h"
#include "dravix/strings.h"
#include "dravix/style_file.h"

namespace dravix {

void RunApplication() {
  RegisterStrings();
  InstallEditorLogDefaults();
  CDravixDlg dlg;
  dlg.DoModal();
}

}  // namespace dravix
