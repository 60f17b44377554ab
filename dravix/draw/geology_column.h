// The geology column of a log drawing: one band per layer row of table A,
// filled with the patterns of its codes, with boundary lines under the
// layers and dividers between the two parts of a band.
//
// Layer rows (A, from row 1 while column 1 is numeric): 1 bottom depth (m),
// 2 name, 3 a text splitting the boundary line (and putting a group symbol in
// the left half), 5 pattern code, 6 second code (right part), 7 flags (0x04
// boundary line or its left part, 0x10 the right part of a split one), 9
// percentage of the left part, 11 a text; "互層" there leaves the divider out
// unless cell 50 of Z is above 0.
#pragma once

#include <functional>
#include <string>

#include "dravix/draw/sheet_transform.h"
#include "dravix/dxf/entity_writer.h"
#include "dravix/log_tables.h"
#include "platform/fs.h"

namespace dravix {

// How a band draws one symbol: code, box in drawing units, fill fraction.
using GeologySymbolDrawer = std::function<EntityHandle(plat::fs::FileWriter& out, const std::string& layer,
                                                       EntityHandle handle, int code, double x1, double y1, double x2,
                                                       double y2, double fill)>;
// The band's own: group codes 10000..10004 by their group symbol, every other
// code through the symbol dispatch.
EntityHandle DrawBandSymbol(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, int code,
                            double x1, double y1, double x2, double y2, double fill);

// The column of the layers of t between x1 and x2 (sheet millimetres from
// the sheet's origin); returns the next handle (the one given when row 1 is
// not numeric).
EntityHandle DrawGeologyColumn(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                               const std::string& layer, EntityHandle handle, double x1, double x2, int groupMode,
                               const GeologySymbolDrawer& symbol = DrawBandSymbol);

// The band of layer row `row` of t from top to bottom (metres); -1 when the
// row has no pattern code.
EntityHandle DrawGeologyBand(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                             const std::string& layer, EntityHandle handle, int row, double x1, double x2, double top,
                             double bottom, int groupMode, const GeologySymbolDrawer& symbol = DrawBandSymbol);

// A layer row with neither name nor pattern code: a row a colour or class
// finer than the layers added, a slice of the layer below it, whose band
// starts where the slice does.
bool IsLayerSlice(const TextTable& a, int row);

// Whether a layer of code draws a pattern in its band: its main pattern (the
// thousands and hundreds; an overlay where the code holds no main pattern),
// both halves of a side-by-side code, a whole code's own, a group symbol.
bool CodeDrawsPattern(int code);

inline constexpr const char* kAccountLayerWithoutPattern =
    "地質名に合う模様がないため, 模様を描かない地層があります"
    "(地質名を「DXF変換時の地質名とDXF形式パターン」に加えると描きます).";

// Enters in the account of the open each layer of t whose name finds no
// pattern (its band, or the part of its second name, would stand blank), by
// name and depths ("崖錐 (0.00-8.20m)"), for the drawings; boring, when
// given, names the boring of a cross section first.
void NameLayersWithoutPattern(const borlex::RecordTables& t, const std::string& boring = {});

// 7..11 group codes 10000..10004, 4 other codes 10005..19999, 6 codes
// 90000..99999 (two patterns side by side), 0 negative codes, 3 any other
// (composite of thousands-and-hundreds, tens and units).
int GetGeologyCodeCategory(int code);

// The layer group of layer row `row` of t (code 10000..10009): first and
// last row of the group (its depth range runs from the bottom of first to
// the bottom of last) and its kind (0 none, 1 over the band, 2 in the left
// half). Returns the second code drawn in the right half, 0 when none.
int FindLayerGroupExtent(const LogTables& t, int row, int lastRow, int& first, int& last, int& kind, int groupMode);

}  // namespace dravix
