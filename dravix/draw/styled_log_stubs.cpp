// The styled-log drawers not built yet: they write nothing.
#include "dravix/draw/styled_log_drawers.h"

namespace dravix {

DRAVIX_STYLED_DRAWER(DrawHeaderBandLines) { return handle; }
DRAVIX_STYLED_DRAWER(DrawColumnHeadings) { return handle; }
DRAVIX_STYLED_DRAWER(DrawGraphScaleLabels) { return handle; }
DRAVIX_STYLED_DRAWER(DrawDepthScale) { return handle; }
DRAVIX_STYLED_DRAWER(DrawGraphGrid) { return handle; }
DRAVIX_STYLED_DRAWER(DrawDepthColumns) { return handle; }
DRAVIX_STYLED_DRAWER(DrawClassificationColumn) { return handle; }
DRAVIX_STYLED_DRAWER(DrawCrushDegreeColumn) { return handle; }
DRAVIX_STYLED_DRAWER(DrawSoilClassColumn) { return handle; }
DRAVIX_STYLED_DRAWER(DrawStyledColumnA) { return handle; }
DRAVIX_STYLED_DRAWER(DrawStyledColumnB) { return handle; }
DRAVIX_STYLED_DRAWER(DrawStyledColumnC) { return handle; }
DRAVIX_STYLED_DRAWER(DrawStyledColumnD) { return handle; }
DRAVIX_STYLED_DRAWER(DrawStyledColumnE) { return handle; }
DRAVIX_STYLED_DRAWER(DrawStyledColumnF) { return handle; }
DRAVIX_STYLED_DRAWER(DrawDensityColumn) { return handle; }
DRAVIX_STYLED_DRAWER(DrawDensityClassColumn) { return handle; }
DRAVIX_STYLED_DRAWER(DrawCoreLengthColumn) { return handle; }
DRAVIX_STYLED_DRAWER(DrawCoreMassColumn) { return handle; }
DRAVIX_STYLED_DRAWER(DrawDrillingColumn) { return handle; }
DRAVIX_STYLED_DRAWER(DrawHoleColumn) { return handle; }
// An absent grid item advances the handle by one.
DRAVIX_STYLED_DRAWER(DrawFifthGrid) { return handle + 1; }
DRAVIX_STYLED_DRAWER(DrawLogGraphGrid) { return handle + 1; }

double FindNoteTextEndDepth(double height, double width) { return 0.0; }

}  // namespace dravix
