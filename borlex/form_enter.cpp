/*
 * Hands each dialog message to the shared Enter-key handler, with the Enter-key mode read anew at
 * every call.
 */
#include "borlex/form_enter.h"

#include "borlex/options.h"
#include "common/enter_key.h"

namespace borlex {

bool PreTranslateFormEnterKey(ui::Dialog& dlg, const ui::Msg& msg) { return HandleEnterKey(dlg, msg, EnterKeyMode()); }

}  // namespace borlex
