// The Enter-key option both programs offer: 0 the dialog's standard way (the
// default button), 1 move to the next control as Tab does, 2 swallow the key.
#pragma once

#include "platform/ui/dialog.h"

namespace borlex {

// True when msg, a Return key-down, was consumed under mode.
bool HandleEnterKey(ui::Dialog& dlg, const ui::Msg& msg, int mode);

}  // namespace borlex
