#include "borlex/form_enter.h"

#include "borlex/options.h"

namespace borlex {

bool PreTranslateFormEnterKey(ui::Dialog& dlg, const ui::Msg& msg) {
  int mode = EnterKeyMode();
  if (mode <= 0 || msg.message != ui::WM_KEYDOWN || msg.wParam != ui::VK_RETURN) return false;
  if (mode == 1) dlg.NextDlgCtrl();
  return true;
}

}  // namespace borlex
