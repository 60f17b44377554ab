// Forwarding header: tivra_file now lives in dravix/readers/tivra_file.h. Kept until the
// drawing side and the style dialogs include the new path.
#pragma once

#include "dravix/readers/tivra_file.h"
