// Forwarding header: source_kind now lives in dravix/readers/source_kind.h. Kept until the
// drawing side and the style dialogs include the new path.
#pragma once

#include "dravix/readers/source_kind.h"
