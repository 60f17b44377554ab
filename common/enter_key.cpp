/*
 * Consumes Return key-downs for any mode above 0; mode 1 also moves focus onward.
 */
#include "common/enter_key.h"

namespace borlex {

bool HandleEnterKey(ui::Dialog& dlg, const ui::Msg& msg, int mode) {
  if (mode <= 0 || msg.message != ui::WM_KEYDOWN || msg.wParam != ui::VK_RETURN) return false;
  if (mode == 1) dlg.NextDlgCtrl();
  return true;
}

}  // namespace borlex
