// The programs' own pictures, drawn with cairo: the icon (a borehole log
// under a drilling rig) and the main window's picture (a ground section with
// its boreholes). Picture controls show them: one no larger than an icon
// shows the icon, a larger one the picture.
#pragma once

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include "platform/ui/types.h"

namespace screen {

// Draws the icon scaled into a square of side size at (x, y).
void DrawProgramIcon(cairo_t* cr, double x, double y, double size);
// Draws the main picture filling r.
void DrawGroundSection(cairo_t* cr, const ui::Rect& r);
// Draws the picture a picture control of rectangle r shows.
void DrawPictureControl(cairo_t* cr, const ui::Rect& r);
// The icon as an image for the windows' title bars (the caller unrefs it).
GdkPixbuf* ProgramIconPixbuf(int size);

}  // namespace screen
