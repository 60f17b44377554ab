// What the column drawers of the simplified logs share: the graph area with
// its start edge and unit, the table-walk test and one-call entity writers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dravix/dxf/entity_writer.h"
#include "dravix/numeric_cell.h"
#include "platform/fs.h"

namespace dravix {

// The area of one graph in drawing units: values grow from start towards
// end, unit drawing units per value. A reversed column swaps its edges, so
// that the start is the right edge and the unit negative.
struct GraphArea {
  double start = 0;
  double end = 0;
  double unit = 0;
  bool reversed = false;
  double At(double value) const { return start + value * unit; }
};

// The area from the edges x1 (left) and x2 (right), the full-scale value
// (reaching the end edge) and the reversed flag (1). None when the full scale
// is 0 or not a number: every position would be infinite.
std::optional<GraphArea> MakeGraphArea(double x1, double x2, double fullScale, int reversed);

// Whether text holds what, found only where a character starts.
bool HoldsText(const std::string& text, const char* what);

// One LINE, one CIRCLE, one TEXT (both points at (x, y), rotation 0.0);
// each returns the next free handle.
EntityHandle PutLine(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1, double y1,
                     double x2, double y2);
EntityHandle PutCircle(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x, double y,
                       double radius);
EntityHandle PutText(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x, double y,
                     double height, const std::string& text, double widthFactor, int alignH, int alignV);

// A label written beside a point of a graph (a count, a value), by the
// sheet y of its point.
struct PointLabel {
  EntityHandle text = 0;
  double y = 0;
};
// Notes each label's row (label_targets.h): the band of the graph, left to
// right, nearer its point than any other label's point (half-way to each
// neighbour; on an open side as far as on the other, or openHalf when it
// stands alone). A value stays inside its row whenever the row holds it.
void NotePointLabelRows(std::vector<PointLabel> labels, double left, double right, double openHalf);

// DXF text alignments.
enum : int { kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2 };
enum : int { kAlignBaseline = 0, kAlignBottom = 1, kAlignMiddle = 2, kAlignTop = 3 };

}  // namespace dravix
