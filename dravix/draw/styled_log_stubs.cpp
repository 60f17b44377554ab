// The styled-log drawers not built yet: they write nothing.
#include "dravix/draw/styled_log_drawers.h"

namespace dravix {

DRAVIX_STYLED_DRAWER(DrawHeaderBandLines) { return handle; }
DRAVIX_STYLED_DRAWER(DrawColumnHeadings) { return handle; }
DRAVIX_STYLED_DRAWER(DrawGraphScaleLabels) { return handle; }
DRAVIX_STYLED_DRAWER(DrawDepthScale) { return handle; }
DRAVIX_STYLED_DRAWER(DrawGraphGrid) { return handle; }
DRAVIX_STYLED_DRAWER(DrawRdLabels) { return handle; }
DRAVIX_STYLED_DRAWER(DrawRcLabels) { return handle; }
DRAVIX_STYLED_DRAWER(DrawDepthColumns) { return handle; }
DRAVIX_STYLED_DRAWER(DrawStyledSampleColumn) { return handle; }
DRAVIX_STYLED_DRAWER(DrawStyledLugeonColumn) { return handle; }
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
// An absent grid item advances the handle by one.
DRAVIX_STYLED_DRAWER(DrawFifthGrid) { return handle + 1; }
DRAVIX_STYLED_DRAWER(DrawLogGraphGrid) { return handle + 1; }

}  // namespace dravix
