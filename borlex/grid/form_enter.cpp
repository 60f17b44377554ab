/*
 * Forwards each page message to the shared Enter-key handler, taking the mode from the settings
 * options at each key.
 */
#include "borlex/grid/form_enter.h"

#include "borlex/settings/options.h"
#include "common/enter_key.h"

namespace borlex {

bool PreTranslateFormEnterKey(ui::Dialog& dlg, const ui::Msg& msg) { return HandleEnterKey(dlg, msg, EnterKeyMode()); }

}  // namespace borlex
