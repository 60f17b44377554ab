// The styled-log drawers not built yet: they write nothing.
#include "dravix/draw/styled_log_drawers.h"

namespace dravix {

DRAVIX_STYLED_DRAWER(DrawRdLabels) { return handle; }
DRAVIX_STYLED_DRAWER(DrawRcLabels) { return handle; }
DRAVIX_STYLED_DRAWER(DrawClassificationColumn) { return handle; }
DRAVIX_STYLED_DRAWER(DrawCrushDegreeColumn) { return handle; }
DRAVIX_STYLED_DRAWER(DrawSoilClassColumn) { return handle; }
DRAVIX_STYLED_DRAWER(DrawStyledSampleColumn) { return handle; }
DRAVIX_STYLED_DRAWER(DrawStyledColumnA) { return handle; }
DRAVIX_STYLED_DRAWER(DrawStyledColumnB) { return handle; }
DRAVIX_STYLED_DRAWER(DrawStyledColumnC) { return handle; }
DRAVIX_STYLED_DRAWER(DrawStyledColumnD) { return handle; }
DRAVIX_STYLED_DRAWER(DrawStyledColumnE) { return handle; }
DRAVIX_STYLED_DRAWER(DrawStyledColumnF) { return handle; }
DRAVIX_STYLED_DRAWER(DrawDensityColumn) { return handle; }
DRAVIX_STYLED_DRAWER(DrawDensityClassColumn) { return handle; }
DRAVIX_STYLED_DRAWER(DrawStyledLugeonColumn) { return handle; }
DRAVIX_STYLED_DRAWER(DrawCoreLengthColumn) { return handle; }
DRAVIX_STYLED_DRAWER(DrawCoreMassColumn) { return handle; }
DRAVIX_STYLED_DRAWER(DrawDrillingColumn) { return handle; }
DRAVIX_STYLED_DRAWER(DrawHoleColumn) { return handle; }
DRAVIX_STYLED_DRAWER(DrawStyledGroundwaterColumn) { return handle; }
DRAVIX_STYLED_DRAWER(DrawNValuePlot) { return handle; }
DRAVIX_STYLED_DRAWER(DrawSptColumn) { return handle; }
DRAVIX_STYLED_DRAWER(DrawCoreRecoveryColumn) { return handle; }
DRAVIX_STYLED_DRAWER(DrawWellColumn) { return handle; }
DRAVIX_STYLED_DRAWER(DrawStyledWaterLevel2Column) { return handle; }
DRAVIX_STYLED_DRAWER(DrawStyledTracerJudgementColumn) { return handle; }
DRAVIX_STYLED_DRAWER(DrawStyledTracerCurveColumn) { return handle; }
DRAVIX_STYLED_DRAWER(DrawFaultZoneDepths) { return handle; }
DRAVIX_STYLED_DRAWER(DrawGeologyNames) { return handle; }
DRAVIX_STYLED_DRAWER(DrawStyledInSituTestColumn) { return handle; }

double FindNoteTextEndDepth(double height, double width) { return 0.0; }

}  // namespace dravix
