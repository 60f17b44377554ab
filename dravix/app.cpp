#include "dravix/app.h"

#include "dravix/main_dialog.h"
#include "dravix/strings.h"

namespace dravix {

void RunApplication() {
  RegisterStrings();
  CDravixDlg dlg;
  dlg.DoModal();
}

}  // namespace dravix
