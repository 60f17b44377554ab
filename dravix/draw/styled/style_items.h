// What the drawers of the styled log share: the style row of an item code,
// its alignment, the column edges, value and level formats, and the depth
// lists of the relative-density ("rd") and consistency ("rc") labels.
#pragma once

#include <array>
#include <string>

#include "dravix/log_tables.h"

namespace dravix {

constexpr int kStyleRowsLooked = 50;   // style item rows 1..50
constexpr int kStyleEdges = 60;        // StyleColumnEdges 0..59
constexpr double kFirstColumnEdge = 5.0;
constexpr int kLabelListCapacity = 300;
constexpr double kLabelListEnd = -99.9;
constexpr double kNoLevel = -999.99;   // ground elevation not known

// One label list: entries 1..count, the entry after the last -99.9.
struct LabelList {
  int count = 0;
  std::array<double, kLabelListCapacity + 2> depths{};
  std::array<int, kLabelListCapacity + 2> classes{};
};

// The context of one styled drawing run: the values it computes before its
// drawers run, handed to each of them (the headings set the classification
// flag the classification column reads).
struct StyledLogState {
  StyledLogState() { rd.depths[1] = rc.depths[1] = -1.0; }
  std::array<double, kStyleEdges> edges{};   // StyleColumnEdges, sheet millimetres
  int edgeCount = 0;                         // StyleColumnEdgeCount: n + 1
  std::array<double, 14> headerRowLines{};   // HeaderRowLines 1..13, sheet y
  std::array<double, 4> levels{};            // T, cells 83 and 84, D
  LabelList rd;                              // RdLabelDepths, RdLabelClasses
  LabelList rc;                              // RcLabelDepths, RcLabelClasses
  int classificationHeadingDrawn = 0;        // set by the headings, kept for the run
};

// "rd1".."rd5" and ""; "rc1".."rc5" and "rc5" again.
extern const std::array<const char*, 6> kRdLabelTexts;
extern const std::array<const char*, 6> kRcLabelTexts;
// The title block's column width: (275.0 - 86.0) / 4.
constexpr double kTitleBlockColumnWidth = (275.0 - 86.0) * 0.25;

// The first style row 1..50 whose code (column 1) is code; 0 when none.
int FindStyleItem(const LogTables& tables, int code);
// A style item's whole-number cell (a code, a width, a span, an alignment)
// read by the number rule: its whole part, held within int (a width beyond
// any sheet stays beyond it); 0 for an empty cell or a text that is no number.
int StyleCellInteger(const std::string& text);
// Column 20 of the row as an integer; 0 outside rows 1..50.
int StyleItemAlignCode(const LogTables& tables, int row);
// 0 left (codes 1, 4, 7, 21, 22, 23, 88), 2 right (3, 6, 9), else 1 centre;
// 1 outside rows 1..50.
int StyleItemAlignKind(const LogTables& tables, int row);
int AlignKindOfCode(int code);
// Kind 0: left + 0.2; kind 2: right - 0.2; else the middle.
double TextAnchorX(int kind, double left, double right);
// The state's edges: edge 0 = 5.0, then one edge per leading style row with
// a numeric width; returns that row count.
int BuildStyleColumnEdges(const LogTables& tables, StyledLogState& state);
// The text as a real by precision 0 "%g", 1 "%.0f", 2 "%.1f", 3 "%.2f"
// (read by the number rule; a text that is no number as typed, outer blanks
// aside); "" for an empty text or another precision.
std::string FormatByPrecision(const std::string& text, int precision);
// Mode 1: the level of depth below a ground elevation on a hole at angle
// degrees (0 straight down) into out by format, returning 1; nothing and 0
// when the elevation is -999.9 or lower. Other modes: the depth itself.
int FormatLevel(std::string& out, double depth, double elevation, double angle, int mode, const char* format);
// The state's "rd" and "rc" lists from the layers (rows 1..layerRows) and
// the standard penetration tests; returns 0.
int BuildRdRcLabelLists(const LogTables& tables, StyledLogState& state, int layerRows, int testRows,
                        double textHeight);

}  // namespace dravix
