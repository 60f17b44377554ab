// The graphs of a simplified log's graph columns. Every drawer takes the
// log tables, the sheet transform, the text layer, the line layer, the first free handle, the edges x1 (left) and
// x2 (right) of the graph in drawing units, the full-scale value (the value
// that reaches the end edge) and the reversed flag (1: values grow from x2
// towards x1), and returns the next free handle. A full scale of 0 draws
// nothing. Depths go through sheet.LevelToSheetY; sizes in sheet millimetres are
// settings lines 3 (graph width), 16 (label height), 52 (N cap step),
// 53 (marker mode) and 54 (label place).
#pragma once

#include <string>
#include <vector>

#include "dravix/draw/sheet_transform.h"
#include "dravix/dxf/entity_writer.h"
#include "dravix/log_tables.h"
#include "platform/fs.h"

namespace dravix {

// N values of the standard penetration tests (BoringTable_C; reference
// penetration 30). Counts are read by the count rule: 自沈 is plotted at the
// axis and 貫入不能 and blows without penetration (50/0) at the scale's end,
// each word written beside its point (or as its label); a text that is no
// count is not plotted, and stands as typed where the labels stand. swedishFile 1: a sounding file, whose points stand at the
// previous row's depth (nValueMode not 0) or at their own depth.
EntityHandle DrawGraphColumnA(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                              const std::string& textLayer, const std::string& lineLayer, EntityHandle handle,
                              double x1, double x2, double fullScale, int reversed, int swedishFile, int nValueMode,
                              const std::vector<double>& grid = {});
// Nd of the sounding rows (BoringTable_c), each point at its row's depth.
EntityHandle DrawGraphColumnB(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                              const std::string& textLayer, const std::string& lineLayer, EntityHandle handle,
                              double x1, double x2, double fullScale, int reversed, const std::vector<double>& grid = {});
// Mini-ram blow counts of the sounding rows, reference penetration 20,
// labelled with the blows text as it stands.
EntityHandle DrawGraphColumnC(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                              const std::string& textLayer, const std::string& lineLayer, EntityHandle handle,
                              double x1, double x2, double fullScale, int reversed, const std::vector<double>& grid = {});

// A count by the count rule: "blows/penetration" with the penetration in
// millimetres (every digit given: "50/7.5" gives "50/75"), "%d" without a
// penetration; a text that is no count as typed; "" for "".
std::string FormatBlowCount(const std::string& blows);

// RQD of BoringTable_o as a stepped outline; with label, "〔%d〕" on the
// rows that ask for it.
EntityHandle DrawRqdGraph(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                          const std::string& textLayer, const std::string& lineLayer, EntityHandle handle, double x1,
                          double x2, double fullScale, int reversed, int label);
// Maximum core length of BoringTable_o as a polyline; with label, "%d".
EntityHandle DrawCoreLengthGraph(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                                 const std::string& textLayer, const std::string& lineLayer, EntityHandle handle,
                                 double x1, double x2, double fullScale, int reversed, int label);
// One bar per Lugeon test of BoringTable_P, with its value.
EntityHandle DrawLugeonGraph(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                             const std::string& textLayer, const std::string& lineLayer, EntityHandle handle, double x1,
                             double x2, double fullScale, int reversed);
// One circle per qu value (column 3 of BoringTable_C).
EntityHandle DrawQuGraph(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                         const std::string& textLayer, const std::string& lineLayer, EntityHandle handle, double x1,
                         double x2, double fullScale, int reversed);

// Swedish weight sounding (BoringTable_c) as a step line on the composite
// scale; full scale 200, 400 or 800 (any other counts as 800). markMode
// (settings line 87): not 0 holds values beyond the scale at its end, 2
// marks them ">", 3 "→". gapMode (line 88) above 0: a row without a value
// (or with one borlex::SwedishQuantity does not read) moves the start of the next
// interval to its depth.
EntityHandle DrawSwedishGraph(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                              const std::string& textLayer, const std::string& lineLayer, EntityHandle handle,
                              double x1, double x2, double fullScale, int reversed, int markMode, int gapMode);
// The fraction of the graph width of a value: linear up to 200, logarithmic
// beyond; 0 for a value up to 0.01 and for a full scale not 200, 400, 800.
double SwedishScaleFraction(double value, int fullScale);

}  // namespace dravix
