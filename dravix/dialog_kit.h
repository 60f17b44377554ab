// Forwarding header: dialog_kit now lives in dravix/dialogs/dialog_kit.h. Kept until the
// drawing side and the style dialogs include the new path.
#pragma once

#include "dravix/dialogs/dialog_kit.h"
