// The cells of Dravix's own tables that more than one file fills or reads, by
// what they hold. The record tables' cells are in common/table_cells.h.
#pragma once

#include "common/table_cells.h"

namespace dravix {

// The shared record tables' cells, by the same names as in Borlex.
using namespace borlex::table_cells;

// SectionHeader, one cell each: the boring being drawn (a cross section's
// block lines, or a single log's title cells).
constexpr int kHeaderDistance = 2;          // the boring's distance along the section (m)
constexpr int kHeaderBoringName = 3;        // ボーリング名
constexpr int kHeaderWaterMarkWidth = 4;    // the water-level mark's offset from its column (mm)
constexpr int kHeaderWaterLevel = 5;        // the water level of a cross-section block
constexpr int kHeaderElevationCaption = 6;  // the text written before the elevation
constexpr int kHeaderElevation = 7;         // the ground elevation (m)
constexpr int kHeaderDepth = 8;             // the total depth (m)
constexpr int kHeaderSourceKind = 13;       // the source kind code of the log drawn
constexpr int kHeaderWaterPlacement = 14;   // the water-level placement code
constexpr int kHeaderWaterDate = 15;        // the date of the water level, month "/" day
constexpr int kHeaderGroupMode = 17;        // the geology group mode (title cell 49 of a single log)
constexpr int kHeaderWaterPercent = 18;     // the water-level point, in percent of a graph column

// What the graphs plot of a row's value list, and the namer of what they do
// not plot walks alike.
constexpr int kLugeonPlotPoints = 40;  // the (pressure, injection) points of a Lugeon diagram
constexpr int kTracerCurves = 25;      // the curves of a tracer logging graph

// ActiveItemTable row 0: the columns of the simplified log.
constexpr int kItemFlagPosition = 7;       // where the flag stands
constexpr int kItemFlagReversed = 8;       // the flag drawn reversed
constexpr int kItemSamplePosition = 9;     // where the samples are marked
constexpr int kItemTestMarkPosition = 10;  // where the in-situ test marks are
constexpr int kItemSwedishLoad = 15;       // the Swedish sounding's load, "%d =S_iSwdKNv"
constexpr int kItemSwedishMax = 16;        // its full scale, followed by " =S_sSwdMax"
// ActiveItemTable rows 1 and 2: the graphs of graph column 1 and 2.
constexpr int kGraphSecondScaleEnd = 15;   // the end of the second scale
constexpr int kGraphSecondScaleStep = 16;  // its step

// StyleItemTable: row 0 holds the style header, rows 1..50 the items.
constexpr int kStyleTitleColumn = 1;  // row 0: the title line of section "z"
constexpr int kStylePathColumn = 2;   // row 0: the path of the style file read
constexpr int kStyleCodeColumn = 1;   // an item's code, "%-24s"
constexpr int kStyleWidthColumn = 2;  // an item's width
constexpr int kStyleSpanColumn = 21;  // the columns an item's heading spans

}  // namespace dravix
