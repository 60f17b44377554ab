// One text of the styled log written into a style column between two depths:
// as a boundary text at the lower depth (modes 0, 2, 3) or placed by the style
// item's alignment code (bottom, middle, top, vertical, wrapped, rotated).
#pragma once

#include <string>

#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/text_room.h"
#include "dravix/dxf/entity_writer.h"
#include "platform/fs.h"

namespace dravix {

// Writes the text and returns the next free handle; outDepth: the depth below
// which the next text may start. x values are sheet values, depths go through
// the sheet's LevelToSheetY. row and lineLayer are only passed on. With a
// room, a one-line text (at a depth line, or of an interval) moves down below
// the texts the room holds instead of printing over them, and is taken in.
EntityHandle DrawColumnText(double& outDepth, plat::fs::FileWriter& out, const SheetTransform& sheet, int row,
                            EntityHandle handle, const std::string& textLayer, const std::string& lineLayer,
                            double height, double leftX, double rightX, double anchorX, double upperDepth,
                            double lowerDepth, int alignCode, int alignKind, int mode, const std::string& text,
                            TextRoom* room = nullptr);

// The TEXT that DrawColumnText writes at depth in modes 0, 2 and 3: at the
// anchor x with the alignment kind, width factor 0.8, standing 0.25 above the
// depth's line (mode 0), centred on it (2) or hanging 0.25 below it (3).
PlacedText BoundaryText(const SheetTransform& sheet, double anchorX, double depth, int mode, double height,
                        int alignKind, const std::string& text);

// The one TEXT DrawColumnText writes for a text of one line between the
// depths (alignment codes 4 to 9, the text fitting the column on one line),
// where it stands before a room moves it: in the middle of the interval, or
// hanging from its top where the interval is thinner than the text. False
// for any other text.
bool OneLineColumnText(const SheetTransform& sheet, double height, double leftX, double rightX, double anchorX,
                       double upperDepth, double lowerDepth, int alignCode, int alignKind, const std::string& text,
                       PlacedText& placed);

// Whether a text of codes 4 to 9 that the column wraps (too long for one
// line at a legible width) stands with all its lines inside the interval:
// false for one whose lines hang from the top of an interval too thin for
// them, across its lower line, and for any text that is not wrapped.
bool WrappedLinesFitInterval(double height, double leftX, double rightX, double upperDepth, double lowerDepth,
                             int alignCode, const std::string& text);

// The depth below which the next text may start after a boundary text at
// depth in mode 0, 2 or 3.
double BoundaryTextEnd(double depth, int mode, double height);

// The depth a wrapped text needs: 0.05 + lines * pitch, emptyValue for an
// empty text. Lines hold width / charWidth bytes (charWidth 1.0 when 0.1 or
// less), at most 250; a CR LF ends a line; at most 199 lines.
double MeasureWrappedText(double width, double pitch, double charWidth, double emptyValue, const std::string& text);

// Notes what the TEXT with the handle labels (while a drawing is listened
// to): the band of its column between the depths, or the depth's line across
// the column where they are one. staysInBand: a value of the band that must
// stand inside it whenever the band holds it.
void NoteColumnLabel(const SheetTransform& sheet, EntityHandle text, double left, double right, double upperDepth,
                     double lowerDepth, bool staysInBand);

// A boundary led down to where a text pushed it: three LINEs on layer, from
// (left, yLeft) to (left + d, yShifted), across to (right - d, yShifted) and up
// to (right, yRight). Returns handle + 3.
EntityHandle DrawBoundaryLeader(plat::fs::FileWriter& out, EntityHandle handle, const std::string& layer, double left,
                                double right, double yLeft, double yShifted, double yRight, double d);

}  // namespace dravix
