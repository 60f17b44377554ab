// Enter-key handling of the form pages (fields rather than grids), and of the
// grid pages outside cell editing: the key follows the Enter-key setting
// instead of pressing the default button.
#pragma once

#include "platform/ui/dialog.h"

namespace borlex {

// Returns true when msg was consumed: with mode 1 the focus moves to the next
// control as Tab does, with mode 2 the key is swallowed. Mode 0 (or any other
// message) takes the dialog's standard way. The mode is read at each key.
bool PreTranslateFormEnterKey(ui::Dialog& dlg, const ui::Msg& msg);

}  // namespace borlex
