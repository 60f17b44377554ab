// The DXF entities of every drawing (LINE, dotted LINE, CIRCLE, ARC, ELLIPSE,
// TEXT) built from fixed line templates, the composite line figures several
// drawers share, and the extent lines of the header template.
//
// Every entity takes the running handle as its group 5, written "%X"; each
// ENTITIES section starts at 1000. Drawers take the next free handle and
// return the next free handle after what they wrote.
#pragma once

#include <string>

#include "platform/fs.h"

namespace dravix {

using EntityHandle = int;
constexpr EntityHandle kFirstEntityHandle = 1000;

// Characters a DXF name (a layer's) may not hold.
constexpr const char* kDxfNameForbidden = "<>/\\\":;?*|=`";
// The forbidden characters that name holds, each once, in the order of
// kDxfNameForbidden; empty for a valid name. A trail byte of a double-byte
// character is never taken for one.
std::string ForbiddenNameCharacters(const std::string& name);
// The name with every forbidden character replaced by "_": a layer name read
// from a settings file is written valid.
std::string DxfLayerName(const std::string& name);

// Entity builders: the entity's text, every line ended by CR LF; a line end
// inside a value (a text, a layer) is written as a blank. The caller writes
// it with one call and advances its handle by one.
std::string DxfLine(const std::string& layer, EntityHandle handle, double x1, double y1, double x2, double y2);
std::string DxfDotLine(const std::string& layer, EntityHandle handle, double x1, double y1, double x2, double y2);
std::string DxfCircle(const std::string& layer, EntityHandle handle, double x, double y, double radius);
std::string DxfArc(const std::string& layer, EntityHandle handle, double x, double y, double radius,
                   double startDegrees, double endDegrees);
// (x1, y1) the centre, (x2, y2) the major-axis end point as given.
std::string DxfEllipse(const std::string& layer, EntityHandle handle, double x1, double y1, double x2, double y2,
                       double ratio);
// The part of such an ellipse from the start to the end parameter (radians,
// counter-clockwise), each written to kEllipseParameterStep.
constexpr double kEllipseParameterStep = 1e-7;
std::string DxfEllipseArc(const std::string& layer, EntityHandle handle, double x1, double y1, double x2, double y2,
                          double ratio, double startParameter, double endParameter);
// (x1, y1) the first, (x2, y2) the second alignment point; the text unchanged
// but for its line ends. Every builder writes its layer as DxfLayerName.
std::string DxfText(const std::string& layer, EntityHandle handle, double x1, double y1, double x2, double y2,
                    double height, const std::string& text, double rotation, double widthFactor, int alignH,
                    int alignV);

// Composite figures of LINEs written into out; each returns the next free handle.
// The four sides of the box and n - 1 vertical dividers (none for n below 2).
EntityHandle WriteDxfDividedBox(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                                double y1, double x2, double y2, int n);
// Parallel diagonals w / 2 apart from the right side down to the left side,
// cut at y1; at most 199 lines.
EntityHandle WriteDxfDiagonalHatch(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                                   double x1, double y1, double x2, double y2);
// A dashed line at y1 from x1 to x2 (y2 unused), and at x1 from y1 to y2 (x2
// unused). Without a positive dash + gap the line is drawn in one piece.
EntityHandle WriteDxfDashedLineH(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                                 double x1, double y1, double x2, double y2, double dash, double gap);
EntityHandle WriteDxfDashedLineV(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                                 double x1, double y1, double x2, double y2, double dash, double gap);

// How far a drawing reaches: the corners of what it draws (drawing units).
struct SheetExtents {
  double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
};

// One line of the header template (without its line end) as it is written:
// a line holding an extent marker becomes the value ("&EXTMIN10",
// "&EXTMIN20" the lower corner, "&EXTMAX10", "&EXTMAX20" the upper one), any
// other line stays; ended by CR LF.
std::string ReplaceHeaderExtents(const std::string& line, const SheetExtents& extents);
// The same with the lower corner at 0, 0.
std::string ReplaceHeaderExtents(const std::string& line, double extentX, double extentY);

}  // namespace dravix
