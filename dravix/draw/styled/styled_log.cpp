/*
 * Writes the ENTITIES section of the styled borehole log in a fixed order: the caption heading,
 * the title block, the header band and headings, the column frame, the grids, one drawer call per
 * item code, the geology column and names, and the last items. A single Run carries the output,
 * the tables, the shared StyledLogState and a running entity handle. Every write takes the next
 * handle and every drawer returns the next free one, so handles follow the call order. The column
 * edges are built before any drawer runs, the rd/rc label lists before the items, and the heading
 * drawers set the flag that the classification call reads.
 */
#include "dravix/draw/styled/styled_log.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/log_title.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "dravix/draw/geology_column.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/strips/strip_drawers.h"
#include "dravix/draw/styled/style_items.h"
#include "dravix/draw/styled/styled_log_drawers.h"
#include "dravix/draw/text_room.h"
#include "dravix/log_cells.h"
#include "dravix/program_state.h"
#include "platform/text.h"

namespace dravix {

namespace {

// Settings lines: 17 and 18 name the text and line layers, and 59 gives the notes' text height.
constexpr int kTextLayerLine = 17;
constexpr int kLineLayerLine = 18;
constexpr int kNoteHeightLine = 59;
constexpr double kCaptionGap = 1.0;  // between a caption label and its value

// One entry of the item dispatch: the code, its variant, the drawer, the
// text height (0: the notes' height).
struct ItemCall {
  int code;
  int variant;
  StyledDrawer drawer;
  // A height of 0 (only item 1024 here) is replaced by the run's noteHeight when the call is made.
  double height;
};

// Rows 1 to 29 of the item order (row 6 is the conditional classification
// heading call, made between rows 5 and 7).
const ItemCall kItemsBeforeClassification[] = {
    {1021, 0, DrawRdLabels, 1.8},           {1021, 4, DrawDepthColumns, 1.8},
    {1022, 0, DrawRcLabels, 1.8},           {1022, 5, DrawDepthColumns, 1.8},
    {1033, 3, DrawClassificationColumn, 1.8}, {1034, 4, DrawClassificationColumn, 1.8},
    {1035, 5, DrawClassificationColumn, 1.8}, {1031, 6, DrawClassificationColumn, 1.8},
    {1032, 7, DrawClassificationColumn, 1.8}, {1036, 8, DrawClassificationColumn, 1.8},
};

// The items after the conditional classification heading, called in this order, so their handles
// follow it.
const ItemCall kItemsAfterClassification[] = {
    {1041, 0, DrawCrushDegreeColumn, 1.8},
    {1011, 0, DrawSoilClassColumn, 1.8},
    {3301, 1, DrawStyledSampleColumn, 1.8}, {3302, 2, DrawStyledSampleColumn, 1.8},
    {3303, 3, DrawStyledSampleColumn, 1.8}, {1043, 4, DrawStyledSampleColumn, 1.8},
    {1025, 0, DrawStyledColumnB, 1.8},
    {1026, 0, DrawStyledColumnA, 1.8},
    {1023, 0, DrawStyledColumnC, 1.8},
    {1019, 2, DrawDensityColumn, 1.8},      {1020, 3, DrawDensityColumn, 1.8},
    {1042, 0, DrawDensityClassColumn, 1.8},
    {3401, 1, DrawStyledLugeonColumn, 1.6}, {3402, 2, DrawStyledLugeonColumn, 1.6},
    {3403, 3, DrawStyledLugeonColumn, 1.6},
    {1037, 1, DrawCoreLengthColumn, 1.8},   {1038, 2, DrawCoreLengthColumn, 1.8},
    {1039, 3, DrawCoreLengthColumn, 1.8},
    {1040, 0, DrawCoreMassColumn, 1.8},
    {1090, 1, DrawDrillingColumn, 1.8},     {3801, 1, DrawDrillingColumn, 1.8},
    {3802, 2, DrawDrillingColumn, 1.8},     {3805, 3, DrawDrillingColumn, 1.8},
    {3806, 4, DrawDrillingColumn, 1.8},     {3807, 5, DrawDrillingColumn, 1.8},
    {3808, 6, DrawDrillingColumn, 1.8},     {3809, 7, DrawDrillingColumn, 1.8},
    {3810, 8, DrawDrillingColumn, 1.8},     {3811, 9, DrawDrillingColumn, 1.8},
    {3803, 1, DrawHoleColumn, 1.8},         {3701, 2, DrawHoleColumn, 1.8},
    {3702, 3, DrawHoleColumn, 1.8},         {3703, 4, DrawHoleColumn, 1.8},
    {3804, 6, DrawHoleColumn, 1.8},
    {1024, 0, DrawStyledColumnF, 0.0},
    {1027, 0, DrawStyledGroundwaterColumn, 1.8},
    {3101, 0, DrawNValuePlot, 1.8},
    {3102, 1, DrawSptColumn, 1.6},          {3103, 2, DrawSptColumn, 1.6},
    {3104, 3, DrawSptColumn, 1.6},          {3109, 4, DrawSptColumn, 1.6},
    {3108, 5, DrawSptColumn, 1.6},
    {2301, 1, DrawCoreRecoveryColumn, 1.6}, {2302, 3, DrawCoreRecoveryColumn, 1.6},
    {2052, 0, DrawWellColumn, 1.8},
    {3601, 1, DrawStyledWaterLevel2Column, 1.8}, {3602, 2, DrawStyledWaterLevel2Column, 1.8},
    {3603, 3, DrawStyledWaterLevel2Column, 1.8},
    {1081, 0, DrawStyledColumnD, 1.8},
    {3502, 0, DrawStyledTracerJudgementColumn, 1.8}, {2051, 0, DrawStyledTracerJudgementColumn, 1.8},
    {3501, 0, DrawStyledTracerCurveColumn, 1.8},
};

// Called after the geology column and names; codes 1045, 1046 and 1044 reuse in-situ variants 1 to
// 3.
const ItemCall kItemsAfterGeology[] = {
    {1004, 6, DrawDepthColumns, 1.6},
    {1015, 0, DrawStyledColumnE, 2.0},
    {3201, 0, DrawStyledInSituTestColumn, 2.0}, {3204, 1, DrawStyledInSituTestColumn, 2.0},
    {3205, 2, DrawStyledInSituTestColumn, 2.0}, {3202, 3, DrawStyledInSituTestColumn, 2.0},
    {1045, 1, DrawStyledInSituTestColumn, 2.0}, {1046, 2, DrawStyledInSituTestColumn, 2.0},
    {1044, 3, DrawStyledInSituTestColumn, 2.0},
};

// values is held by reference, so fields the caller sets on its StyledLogValues after construction
// (bottom, row1002, row1003) reach every drawer called later.
struct Run {
  plat::fs::FileWriter& out;
  const LogTables& tables;
  const SheetTransform& sheet;
  StyledLogState& state;
  const StyledLogLayout& layout;
  const StyledLogValues& values;
  double noteHeight;
  EntityHandle handle;

  // The drawer's returned handle replaces the run's own, so the next write continues after the
  // drawer's entities.
  void Call(StyledDrawer drawer, int rowOrCode, int variant, double height) {
    handle = drawer(out, tables, sheet, state, rowOrCode, variant, handle, layout.textLayer, layout.lineLayer, height,
                    values);
  }
  template <std::size_t N>
  void Items(const ItemCall (&calls)[N]) {
    // FindStyleItem gives 0 for a code the style lacks; the drawer is still called, and by the
    // drawer convention row 0 writes nothing.
    for (const ItemCall& c : calls)
      Call(c.drawer, FindStyleItem(tables, c.code), c.variant, c.height > 0 ? c.height : noteHeight);
  }
  void Text(double x1, double y1, double x2, double y2, double height, const std::string& text, int alignH,
            double widthFactor = 1.0) {
    out.Write(DxfText(layout.textLayer, handle++, x1, y1, x2, y2, height, text, 0.0, widthFactor, alignH, 0));
  }
  void Line(double x1, double y1, double x2, double y2) {
    out.Write(DxfLine(layout.lineLayer, handle++, x1, y1, x2, y2));
  }
};

// The ten fixed entities 1000..1009: title, caption labels, values, rules.
void WriteHeading(Run& run) {
  const StyledLogLayout& l = run.layout;
  const LogTables& t = run.tables;
  const SheetTransform& sheet = run.sheet;
  const double titleX = sheet.ToSheetX(133.0);
  run.Text(titleX, sheet.LevelToSheetY(l.x0), titleX, sheet.LevelToSheetY(l.x0), 5.0,
           t.StyleItemTable(0, kStyleTitleColumn), 1);
  // The three captions, from the highest level r3 down to r1; each caption's label, value and rule
  // share one level.
  const double levels[] = {l.r3, l.r2, l.r1};
  const char* const labels[] = {"調査名", "事業名または工事名", "調査目的及び対象"};
  // A label narrowed, where it would be longer, to end before its value.
  for (int i = 0; i < 3; ++i) {
    PlacedText label{sheet.ToSheetX(l.v1), sheet.LevelToSheetY(levels[i]), 4.0, 1.0, 0, 0, labels[i]};
    // FitWidth sets the label's height and width factor, which are used below, so the label ends
    // kCaptionGap before its value at v3.
    label.FitWidth(sheet.ScaleToSheetX(l.v3 - l.v1 - kCaptionGap));
    run.Text(sheet.ToSheetX(l.v1), sheet.LevelToSheetY(levels[i]), sheet.ToSheetX(l.v2), sheet.LevelToSheetY(levels[i]),
             label.height, labels[i], 0, label.widthFactor);
  }
  // The third value joins purpose and object with a blank, so two empty cells still give a single
  // blank.
  const std::string values[] = {t.Z[kTitleSurveyName], t.Z[kTitleProjectName],
                                t.Z[kTitleSurveyPurpose] + " " + t.Z[kTitleSurveyObject]};
  for (int i = 0; i < 3; ++i) {
    const double x = sheet.ToSheetX(l.v3);
    const double y = sheet.LevelToSheetY(levels[i]);
    run.Text(x, y, x, y, 3.0, values[i], 0);
  }
  for (double level : levels) {
    // Each rule lies 0.4 below its caption's baseline and spans v1 to v4.
    const double y = sheet.LevelToSheetY(level) - 0.4;
    run.Line(sheet.ToSheetX(l.v1), y, sheet.ToSheetX(l.v4), y);
  }
}

}  // namespace

StyledLogLayout ComputeStyledLogLayout(const LogTables& t) {
  const ConversionSettings& s = Settings();
  StyledLogLayout l;
  l.textLayer = s.texts[kTextLayerLine];
  l.lineLayer = s.texts[kLineLayerLine];
  l.x0 = 0.2 - Real(t.Z[81]);
  l.captionBottom = Real(t.Z[82]);
  l.headerTop = Real(t.Z[85]);
  // t0 divides the span from x0 to -captionBottom into 4.1 pitches. For example, cell 81 = 30.2
  // and cell 82 = 10 give x0 = -30 and t0 = 20 / 4.1 ≈ 4.88, so the pitch is capped at 1.2: r1 ≈
  // -10.49, r2 ≈ -11.69, r3 ≈ -12.89.
  l.t0 = (-l.captionBottom - l.x0) / 4.1;
  const double pitch = l.t0 < 1.2 ? l.t0 : 1.2;
  l.r1 = l.x0 + 4 * l.t0;
  l.r2 = l.r1 - pitch;
  l.r3 = l.r1 - 2 * pitch;
  // v1 to v3 are shifted by the 5.0 left edge of the frame; v4 sits cell 88 in from the right edge
  // at 275.
  l.v1 = Real(t.Z[88]) + 5.0;
  l.v2 = Real(t.Z[89]) + 5.0;
  l.v3 = Real(t.Z[90]) + 5.0;
  l.v4 = 275.0 - Real(t.Z[88]);
  // An elevation or angle the number rule does not read ("12x") is none: the
  // title block draws no value for it, and no level is computed from it.
  double angle = 0.0;
  const borlex::TitleNumber collar = borlex::ReadTitleElevation(t.Z[kTitleCollarElevation]);
  l.elevation = borlex::HasNumber(collar.read) ? collar.value : kNoLevel;
  if (!borlex::HasNumber(borlex::ReadNumberText(t.Z[kTitleHoleAngle], &angle))) angle = 0.0;
  // An angle of 0.1 or less, or above 180, counts as straight down (0).
  l.angle = angle > 0.1 && angle <= 180.0 ? angle : 0.0;
  return l;
}

// For example, "2.5" gives 2.5, while "0.5", "4", or a text read as 0 gives 1.8.
double StyledNoteTextHeight(const std::string& line59) {
  const double h = Real(line59);
  return h < 0.9 || h > 3.1 ? 1.8 : h;
}

double StyledDrawingDepth(double notesDepth, double sectionDepth, double cell37) {
  double m = notesDepth;
  if (m < sectionDepth) m = sectionDepth;
  if (cell37 > m) m = cell37;
  return std::trunc(m + 0.5) + 1.0;
}

namespace {

// The bottom of all columns and the notes' text height.
double DrawingDepthOf(const LogTables& t, double noteHeight) {
  const int notesRow = FindStyleItem(t, 1024);
  // Without item 1024 the notes' column width is taken as 0.
  const double notesWidth = notesRow >= 1 ? Real(t.StyleItemTable(notesRow, kStyleWidthColumn)) : 0.0;
  return StyledDrawingDepth(FindNoteTextEndDepth(t, noteHeight, notesWidth), Real(t.SectionHeader[kHeaderDepth]),
                            borlex::ReadDrilledLength(t.Z).value);
}

}  // namespace

void WriteStyledLogEntities(plat::fs::FileWriter& out, const LogTables& tables, const SheetTransform& sheet) {
  const LogTables& t = tables;
  StyledLogState state;
  const StyledLogLayout layout = ComputeStyledLogLayout(t);
  state.levels = {Real(t.Z[81]), Real(t.Z[kTitleBlockLevelA]), Real(t.Z[kTitleBlockLevelB]), layout.headerTop};
  // Thirteen lines split headerTop..0 into 12 equal bands; a headerTop of -24 gives levels -24,
  // -22, …, 0.
  for (int i = 1; i <= 13; ++i)
    state.headerRowLines[i] = sheet.LevelToSheetY(layout.headerTop + (i - 1) * (-layout.headerTop / 12));
  // DXF group code 0 SECTION and 2 ENTITIES with CRLF line ends; the ENDSEC written at the end
  // closes it.
  out.Write("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n");

  StyledLogValues values;
  values.elevation = layout.elevation;
  values.angle = layout.angle;
  Run run{out, tables, sheet, state, layout, values, 1.8, kFirstEntityHandle};
  WriteHeading(run);
  run.handle = DrawLogTitleBlock(out, tables, sheet, run.handle, layout.textLayer, layout.lineLayer);

  // The edges exist before the header drawers run; n is the number of width rows, so edges 0..n
  // are valid and edgeCount is n + 1.
  const int n = BuildStyleColumnEdges(tables, state);
  state.edgeCount = n + 1;
  run.Call(DrawHeaderBandLines, 0, 0, 0.0);
  run.Call(DrawColumnHeadings, 0, 0, 0.0);
  run.Call(DrawGraphScaleLabels, 0, 0, 0.0);

  run.noteHeight = StyledNoteTextHeight(Settings().texts[kNoteHeightLine]);
  const double depth = DrawingDepthOf(tables, run.noteHeight);
  // Set through the reference that Run holds, so every drawer from here on sees the bottom; the
  // header drawers above saw 0.
  values.bottom = depth;

  // The frame: edges are sheet x already.
  const auto& e = state.edges;
  // One vertical per edge from depth 0 to the drawing depth, then the top and bottom rules across
  // edges 0..n.
  for (int i = 0; i <= n; ++i) run.Line(e[i], sheet.LevelToSheetY(0.0), e[i], sheet.LevelToSheetY(depth));
  run.Line(e[0], sheet.LevelToSheetY(0.0), e[n], sheet.LevelToSheetY(0.0));
  run.Line(e[0], sheet.LevelToSheetY(depth), e[n], sheet.LevelToSheetY(depth));
  // When item 3104's row has an edge pair (r <= n), three verticals split its column into
  // quarters: edges 100 and 120 give x 105, 110 and 115.
  if (const int r = FindStyleItem(tables, 3104); r >= 1 && r <= n)
    for (int k = 1; k <= 3; ++k) {
      const double x = e[r - 1] + k * (e[r] - e[r - 1]) * 0.25;
      run.Line(x, sheet.LevelToSheetY(depth), x, sheet.LevelToSheetY(0.0));
    }

  // These drawers take the item code rather than a row and are called whether or not the style
  // holds the code.
  run.Call(DrawDepthScale, 1001, 0, 0.0);
  for (int code : {3101, 3403}) run.Call(DrawGraphGrid, code, 0, 0.0);
  for (int code : {2301, 2302, 3202, 3204, 3205}) run.Call(DrawFifthGrid, code, 0, 0.0);
  run.Call(DrawLogGraphGrid, 3501, 0, 0.0);

  // The rd and rc label lists are filled in state before the item calls, which begin with the rd
  // and rc label drawers.
  BuildRdRcLabelLists(tables, state, borlex::kGeologyRows, borlex::kSptRows, 1.8);
  // Stored for the drawers, and reused below for depth column variants 1 and 2.
  values.row1002 = FindStyleItem(tables, 1002);
  values.row1003 = FindStyleItem(tables, 1003);

  run.Items(kItemsBeforeClassification);
  // Made only when a heading drawer set the flag during this run, as variant 1 on item 1036's row.
  if (state.classificationHeadingDrawn >= 1) run.Call(DrawClassificationColumn, FindStyleItem(tables, 1036), 1, 1.6);
  run.Items(kItemsAfterClassification);

  // The geology column in the first present of 1005, 1007, 1009; a slip
  // surface column (1007) beside a geology column of its own shows the
  // slip surfaces and fault zones.
  int geologyRow = 0;
  // Only the first code found is used; its column is drawn only when the row has an edge pair, but
  // the fault zone depths are called for any found row.
  for (int code : {1005, 1007, 1009}) {
    const int r = FindStyleItem(tables, code);
    if (r < 1) continue;
    geologyRow = r;
    if (r <= n) {
      run.handle = DrawGeologyColumn(out, tables, sheet, layout.lineLayer, run.handle, e[r - 1], e[r],
                                     borlex::ReadCellInteger(t.Z[kTitleGroupMode]));
      run.handle = DrawFaultZoneMarks(out, tables, sheet, layout.lineLayer, run.handle, e[r - 1], e[r]);
    }
    run.Call(DrawFaultZoneDepths, r, 0, 1.6);
    break;
  }
  // A 1007 row already used as the geology column is not drawn again as a slip surface column.
  if (const int slip = FindStyleItem(tables, 1007); slip >= 1 && slip != geologyRow)
    run.Call(DrawSlipSurfaceColumn, slip, 0, 1.8);
  int namesRow = 0;
  // Calls run until a code with a row is found; a missing code still gets its call with row 0.
  for (int code : {1006, 1008, 1010}) {
    namesRow = FindStyleItem(tables, code);
    run.Call(DrawGeologyNames, namesRow, 0, 2.0);
    if (namesRow >= 1) break;
  }
  run.Call(DrawDepthColumns, values.row1002, 1, 1.6);
  run.Call(DrawDepthColumns, values.row1003, 2, 1.6);
  run.Items(kItemsAfterGeology);

  out.Write("  0\r\nENDSEC\r\n");
}

}  // namespace dravix
