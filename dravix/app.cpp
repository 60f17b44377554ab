#include "dravix/app.h"

#include "dravix/draw/section/section.h"
#include "dravix/dialogs/main_dialog.h"
#include "dravix/strings.h"

namespace dravix {

void RunApplication() {
  RegisterStrings();
  InstallDrawingWriters();
  CDravixDlg dlg;
  dlg.DoModal();
}

}  // namespace dravix
