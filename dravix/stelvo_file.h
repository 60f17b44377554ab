// Forwarding header: stelvo_file now lives in dravix/readers/stelvo_file.h. Kept until the
// drawing side and the style dialogs include the new path.
#pragma once

#include "dravix/readers/stelvo_file.h"
