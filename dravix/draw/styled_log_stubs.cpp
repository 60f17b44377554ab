// The styled-log drawers not built yet: they write nothing.
#include "dravix/draw/styled_log_drawers.h"

namespace dravix {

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

double FindNoteTextEndDepth(double height, double width) { return 0.0; }

}  // namespace dravix
