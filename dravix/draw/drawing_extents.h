// How far a drawing reaches, measured on what it wrote: the one place that
// gives the header's $EXTMIN and $EXTMAX for every kind of drawing, so that
// a CAD program's zoom to extents shows every entity.
#pragma once

#include <string_view>
#include <vector>

#include "dravix/draw/text_room.h"

#include "dravix/dxf/entity_writer.h"

namespace dravix {

// Room left around the measured entities: a text's ink may reach a little
// past the box this measure gives it, and the header keeps one decimal.
constexpr double kExtentMargin = 1.0;

// The corners of every entity of an ENTITIES section as the entity writer
// writes it (LINE, CIRCLE, ARC, ELLIPSE and TEXT; a text by its box in the
// drawing's font, turned by its rotation), joined with sheet (the extent the
// drawing's kind gives its sheet) and kExtentMargin around the entities.
SheetExtents DrawnExtents(std::string_view entities, const SheetExtents& sheet);

// The box of every TEXT of an ENTITIES section that shows something, in the
// drawing's font as TextBox measures it (without the ink past it), turned
// by its rotation.
std::vector<TextBox> DrawnTextBoxes(std::string_view entities);

}  // namespace dravix
