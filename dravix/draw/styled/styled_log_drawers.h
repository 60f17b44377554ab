// The drawers the styled log calls, on one calling convention: the output,
// the log tables and the sheet transform they draw from, the context of the
// drawing run (column edges, header rows, label lists), the item's style row
// (or for the grids and the depth scale the item code), a variant, the
// running handle, the text and line layers, a text height and the further
// values of the drawing; each returns the next free handle. A row of 0 (an
// item the style does not hold) writes nothing (the fifth and log graph
// grids still advance the handle by one).
#pragma once

#include <string>

#include "common/number_text.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/styled/style_items.h"
#include "dravix/dxf/entity_writer.h"
#include "dravix/log_tables.h"
#include "platform/fs.h"
#include "platform/text.h"

namespace dravix {

// The further values: the depth range, the ground elevation and hole angle,
// and the style rows of items 1003 and 1002.
struct StyledLogValues {
  double top = 0.0;
  double bottom = 0.0;
  double elevation = -999.99;
  double angle = 0.0;
  int row1003 = 0;
  int row1002 = 0;
};

// A cell of the log tables as a number, as every styled drawer reads one:
// by the number rule, 0 for an empty cell or a text that is no number. A
// drawer that writes a value's text keeps a text that is no number as typed.
inline double Real(const std::string& text) { return borlex::ReadCellNumber(text); }

using StyledDrawer = EntityHandle (*)(plat::fs::FileWriter& out, const LogTables& tables,
                                      const SheetTransform& sheet, StyledLogState& state, int rowOrCode,
                                      int variant, EntityHandle handle, const std::string& textLayer,
                                      const std::string& lineLayer, double height, const StyledLogValues& values);

#define DRAVIX_STYLED_DRAWER(name)                                                                          \
  EntityHandle name(plat::fs::FileWriter& out, const LogTables& tables, const SheetTransform& sheet,        \
                    StyledLogState& state, int rowOrCode, int variant, EntityHandle handle,                 \
                    const std::string& textLayer, const std::string& lineLayer, double height,              \
                    const StyledLogValues& values)

// Header band and headings.
DRAVIX_STYLED_DRAWER(DrawHeaderBandLines);
DRAVIX_STYLED_DRAWER(DrawColumnHeadings);
DRAVIX_STYLED_DRAWER(DrawGraphScaleLabels);
// Take the item code.
DRAVIX_STYLED_DRAWER(DrawDepthScale);
DRAVIX_STYLED_DRAWER(DrawGraphGrid);
DRAVIX_STYLED_DRAWER(DrawFifthGrid);
DRAVIX_STYLED_DRAWER(DrawLogGraphGrid);
// Take the row.
DRAVIX_STYLED_DRAWER(DrawRdLabels);
DRAVIX_STYLED_DRAWER(DrawRcLabels);
DRAVIX_STYLED_DRAWER(DrawDepthColumns);
DRAVIX_STYLED_DRAWER(DrawClassificationColumn);
DRAVIX_STYLED_DRAWER(DrawCrushDegreeColumn);
DRAVIX_STYLED_DRAWER(DrawSoilClassColumn);
DRAVIX_STYLED_DRAWER(DrawStyledSampleColumn);
DRAVIX_STYLED_DRAWER(DrawStyledColumnA);
DRAVIX_STYLED_DRAWER(DrawStyledColumnB);
DRAVIX_STYLED_DRAWER(DrawStyledColumnC);
DRAVIX_STYLED_DRAWER(DrawStyledColumnD);
DRAVIX_STYLED_DRAWER(DrawStyledColumnE);
DRAVIX_STYLED_DRAWER(DrawStyledColumnF);
DRAVIX_STYLED_DRAWER(DrawDensityColumn);
DRAVIX_STYLED_DRAWER(DrawDensityClassColumn);
DRAVIX_STYLED_DRAWER(DrawStyledLugeonColumn);
DRAVIX_STYLED_DRAWER(DrawCoreLengthColumn);
DRAVIX_STYLED_DRAWER(DrawCoreMassColumn);
DRAVIX_STYLED_DRAWER(DrawDrillingColumn);
DRAVIX_STYLED_DRAWER(DrawHoleColumn);
DRAVIX_STYLED_DRAWER(DrawStyledGroundwaterColumn);
DRAVIX_STYLED_DRAWER(DrawNValuePlot);
DRAVIX_STYLED_DRAWER(DrawSptColumn);
DRAVIX_STYLED_DRAWER(DrawCoreRecoveryColumn);
DRAVIX_STYLED_DRAWER(DrawWellColumn);
DRAVIX_STYLED_DRAWER(DrawStyledWaterLevel2Column);
DRAVIX_STYLED_DRAWER(DrawStyledTracerJudgementColumn);
DRAVIX_STYLED_DRAWER(DrawStyledTracerCurveColumn);
DRAVIX_STYLED_DRAWER(DrawFaultZoneDepths);
DRAVIX_STYLED_DRAWER(DrawSlipSurfaceColumn);
DRAVIX_STYLED_DRAWER(DrawGeologyNames);
DRAVIX_STYLED_DRAWER(DrawStyledInSituTestColumn);

// The title block from handle 1010 on; the next free handle.
EntityHandle DrawLogTitleBlock(plat::fs::FileWriter& out, const LogTables& tables, const SheetTransform& sheet,
                               EntityHandle handle, const std::string& textLayer, const std::string& lineLayer);
// The depth the observation notes of item 1024 need at text height h in a
// column of width w (0 when the column holds less than one byte).
double FindNoteTextEndDepth(const LogTables& tables, double height, double width);

}  // namespace dravix
