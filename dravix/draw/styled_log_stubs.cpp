// The styled-log drawers not built yet: they write nothing.
#include "dravix/draw/styled_log_drawers.h"

namespace dravix {

DRAVIX_STYLED_DRAWER(DrawHeaderBandLines) { return handle; }
DRAVIX_STYLED_DRAWER(DrawColumnHeadings) { return handle; }
DRAVIX_STYLED_DRAWER(DrawGraphScaleLabels) { return handle; }
DRAVIX_STYLED_DRAWER(DrawDepthScale) { return handle; }
DRAVIX_STYLED_DRAWER(DrawGraphGrid) { return handle; }
DRAVIX_STYLED_DRAWER(DrawDepthColumns) { return handle; }
// An absent grid item advances the handle by one.
DRAVIX_STYLED_DRAWER(DrawFifthGrid) { return handle + 1; }
DRAVIX_STYLED_DRAWER(DrawLogGraphGrid) { return handle + 1; }

}  // namespace dravix
