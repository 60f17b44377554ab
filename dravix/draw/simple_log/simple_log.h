// The simplified log of one boring ("断面用簡略柱状図"): up to four columns
// side by side (log, rock class, two graph columns; the landslide log adds
// its water-level chart), a header flag above them, depth ticks, boundary
// depths, strips and water levels. Drawn alone (kinds 2..6) or once per
// boring of a cross section at its distance along the section.
//
// Draws from the log tables it is given: ActiveItemTable rows 0..2,
// SectionHeader, and the tables the column drawers read; and from the
// settings (lines 1-9 column widths and gaps, 14-16 text heights, 21-26
// layers, 27-37 ticks and header, 41-48 header rows, 60 dotted grid, 68-69
// strip widths). The sheet transform given has the log's top level; the
// frame moves it to the log's origin.
#pragma once

#include <array>
#include <vector>
#include <string>

#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/text_room.h"
#include "dravix/dxf/entity_writer.h"
#include "dravix/log_tables.h"
#include "platform/fs.h"

namespace dravix {

// Column codes: 1 log, 2 rock class, 3 graph column 1, 4 graph column 2,
// 5 water-level chart (landslide log only); 0 none. First test wins.
int ClassifyColumnName(const std::string& name);
// Graph kinds: 1 N value, 2 RQD, 3 maximum core length, 4 Lugeon, 5 Swedish,
// 6 qu, 7 mini-ram, 8 Nd; 0 none.
int ClassifyGraphName(const std::string& name);

// The geometry of one log, kept for the call: positions in sheet
// millimetres before the transform; absent columns stay at 0.
struct SimpleLogFrame {
  std::array<double, 6> left{}, mid{}, right{};
  std::array<bool, 6> present{};
  int firstColumn = 0;   // the first listed column's code, 0 when none
  double anchor = 0;     // the edge standing on the boring's position
  double depth = 0;      // total depth (m)
  double top = 0, bottom = 0;  // drawing units
  bool flagPointsLeft = false;
  double textRotation = 0;
  int textAlign = 0;
  SheetTransform sheet;  // the transform given, at the log's origin: what the columns are drawn through
  TextBox header;        // what the flag and the header rows cover (drawing units)
  // Mid of the first listed column (0 without one).
  double FirstMid() const { return firstColumn ? mid[static_cast<std::size_t>(firstColumn)] : 0.0; }
};

// Settings line values the simplified logs pass on to the graph drawers.
struct SimpleLogModes {
  int geologyFlag = 0;      // to DrawGeologyColumn
  int swedishMarkMode = 0;  // line 87
  int swedishGapMode = 0;   // line 88
  int nValueMode = 0;       // line 70
};

// The x (sheet units, left to right) of the grid lines inside graph column c
// (3 or 4), as the frame draws them; none when the column is absent or has
// no grid.
std::vector<double> GraphGridLines(const LogTables& t, const SimpleLogFrame& f, std::size_t c);

// Steps shared by both logs: layout (chartWidth >= 0 admits code 5 with that
// width), origin (frame.sheet: sheet moved to where the anchor edge stands
// on offset, metres along a section; the sheet's origin 0 for an offset
// below 0.01), frames and grid lines, depth ticks, flag, header rows and
// graph scales. Returns the next handle and fills frame.
EntityHandle DrawSimpleLogFrame(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                                double offset, EntityHandle handle, double chartWidth, SimpleLogFrame& frame);
// The header row pitch of w rows: min(1.3 x line 14, (line 32 - 1) / w).
double HeaderRowPitch(int rows);
// The graph slots of graph column 1 and 2 (kinds allowed by maxKind), drawn
// through frame.sheet.
EntityHandle DrawGraphSlots(plat::fs::FileWriter& out, const LogTables& t, EntityHandle handle,
                            const SimpleLogFrame& frame, const SimpleLogModes& modes, int maxKind);
// The sample and in-situ test strips by row 0 cells 9 and 10, drawn through
// frame.sheet.
EntityHandle DrawSimpleLogStrips(plat::fs::FileWriter& out, const LogTables& t, EntityHandle handle,
                                 const SimpleLogFrame& frame);
// What the log keeps of its simplified log, done before it is drawn: the
// in-situ tests' bottom depths when their strip is placed (row 0 cell 10).
void PrepareSimpleLogTables(LogTables& t);

// The whole simplified log; returns the water-level column's handle + 10.
// header, when given, receives what its flag and header rows cover.
EntityHandle DrawSimpleLog(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet, double offset,
                           EntityHandle handle, int geologyFlag, int swedishMarkMode, int swedishGapMode,
                           int nValueMode, TextBox* header = nullptr);

// The landslide log: returns the pipe column's handle + 10.
EntityHandle DrawLandslideLog(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet, double offset,
                              EntityHandle handle);
// Consecutive numeric rows from row 1 of w (columns 0..8, at most 50) and of
// J (columns 1..11, at most 200); 0 for other columns.
int CountFilledRowsW(const LogTables& t, int column);
int CountFilledRowsJ(const LogTables& t, int column);
// "1" な, "2" 有孔, "3" 無孔, "4" 遮, "9" そ or none; first contained word wins.
std::string PipeKindCode(const std::string& text);
// The chart of the dated readings from x0 (drawing units) between the
// column's edges (sheet millimetres); returns the next handle.
EntityHandle DrawWaterLevelChart(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                                 const std::string& textLayer, const std::string& lineLayer, EntityHandle handle,
                                 double x0, double left, double right);
// One connecting line between levels y1 at x1 and y2 at x2 (drawing units):
// through their middle depth when they are at most 2 x
// sheet.ScaleToSheetY(size) apart, else a vertical run at the middle of x1..x2.
EntityHandle DrawChartStep(plat::fs::FileWriter& out, const SheetTransform& sheet, const std::string& layer,
                           EntityHandle handle, double x1, double y1, double x2, double y2, double size);
// The observation pipe of T at x (drawing units).
EntityHandle DrawPipeColumn(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                            const std::string& layer, EntityHandle handle, double x, double halfWidth);

}  // namespace dravix
