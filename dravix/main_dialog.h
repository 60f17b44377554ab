// Forwarding header: main_dialog now lives in dravix/dialogs/main_dialog.h. Kept until the
// drawing side and the style dialogs include the new path.
#pragma once

#include "dravix/dialogs/main_dialog.h"
