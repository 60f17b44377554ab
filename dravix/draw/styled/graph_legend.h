// The legend entries of the styled log's column headings: a caption given
// back to the heading, or a sample of a graph's mark drawn in its box.
#pragma once

#include <string>

#include "dravix/dxf/entity_writer.h"
#include "dravix/log_tables.h"
#include "platform/fs.h"

namespace dravix {

// One legend entry in the box x1..x2 (sheet x) by the step y1 (top) .. y2
// (bottom). An entry with the marker ":凡例" or "：凡例" is a sample: after the
// marker a start percentage, "%", an end percentage, "%" and a keyword
// ("採取" line with a cross, "コア" line with a circle of 0.55, "RQD" a step,
// "N値" or "Ｎ値" line with a circle of 0.6, "自汲", "自/", "自／" the circled
// pair); caption is then empty. Any other entry is a caption, given back
// whole and not drawn. Returns the next free handle.
EntityHandle DrawGraphLegend(std::string& caption, plat::fs::FileWriter& out, const LogTables& tables,
                             EntityHandle handle, const std::string& textLayer, const std::string& lineLayer, double x1,
                             double y1, double x2, double y2, const std::string& entry);

// "自" at left + 1.2, "汲" at right - 1.2 and the middle text between them,
// all at y; choice 0 circles "自", 1 circles "汲", any other value neither.
EntityHandle DrawCircledPairLegend(plat::fs::FileWriter& out, EntityHandle handle, const std::string& textLayer,
                                   const std::string& lineLayer, double left, double y, double right,
                                   const std::string& middle, int choice);

// A water-level reading's line from x1 to x2 at y: solid, or dashed with
// at least three dashes (so that a short tick reads as dashed too). The
// observed readings before the day's work are dashed, those after it solid.
EntityHandle WriteReadingLine(plat::fs::FileWriter& out, const std::string& lineLayer, EntityHandle handle,
                              bool dashed, double x1, double y, double x2);

// The line kind a legend caption names: 1 solid (a reading after the day's
// work, "作業後"), 2 dashed (before it, "作業前"), 0 none.
int ReadingKindOfCaption(const std::string& caption);

}  // namespace dravix
