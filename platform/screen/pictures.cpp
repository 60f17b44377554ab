/*
 * Draws the program's own pictures with cairo from a few shared helpers: a column of soil layers,
 * each with its own fill pattern, and a red drilling mast with a dark crown. The icon places one
 * mast above one column on a rounded sky-and-ground tile, drawn on a 48-unit grid scaled to the
 * requested size. The ground section fills a rectangle with sky, wavy strata and three borehole
 * columns, with a mast over the middle one. DrawPictureControl picks between the two by the
 * rectangle's size, and ProgramIconPixbuf renders the icon into an image.
 */
#include "platform/screen/pictures.h"

#include <gdk/gdk.h>

#include <algorithm>
#include <cmath>

#include "platform/screen/paint.h"

namespace screen {

namespace {

// A full circle in radians; kTurn / 4 is a quarter turn, used for the icon's corner arcs.
constexpr double kTurn = 2 * 3.14159265358979323846;

void Rgb(cairo_t* cr, std::uint32_t rgb) { SetColour(cr, rgb); }

// Soil layers of the borehole log, top down: colour and share of the depth.
struct Layer {
  std::uint32_t rgb;
  double share;
  int pattern;  // 0 plain, 1 dots (sand), 2 circles (gravel), 3 dashes (clay)
};
// The shares add up to 1.0 (0.14 + 0.26 + 0.22 + 0.22 + 0.16), so LogColumn's stacked layers end
// exactly at the column's bottom.
constexpr Layer kLayers[] = {
    {0x8A6A3E, 0.14, 0},  // top soil
    {0xE2C46A, 0.26, 1},  // sand
    {0xB3B0A4, 0.22, 2},  // gravel
    {0x7F8C96, 0.22, 3},  // clay
    {0xA9663E, 0.16, 0},  // weathered rock
};

void LayerPattern(cairo_t* cr, int pattern, double x, double y, double w, double h, double unit) {
  // Plain layers and a zero unit draw nothing; the save and clip keep the marks inside the layer's
  // own rectangle.
  if (pattern == 0 || unit <= 0) return;
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  Rgb(cr, 0x3A3226);
  cairo_set_line_width(cr, std::max(0.5, unit * 0.35));
  int row = 0;
  // Rows are 1.6 units apart and marks 2.2 units apart along a row; odd rows start one unit in and
  // even rows 0.2 units in, so the marks stagger from row to row.
  for (double py = y + unit; py < y + h; py += unit * 1.6, ++row) {
    for (double px = x + (row % 2 ? unit : unit * 0.2); px < x + w; px += unit * 2.2) {
      if (pattern == 1) {
        cairo_arc(cr, px, py, unit * 0.22, 0, kTurn);
        cairo_fill(cr);
      } else if (pattern == 2) {
        // Starting a new sub-path keeps each circle from beginning with a line drawn from an
        // earlier point.
        cairo_new_sub_path(cr);
        cairo_arc(cr, px, py, unit * 0.5, 0, kTurn);
        cairo_stroke(cr);
      } else {
        cairo_move_to(cr, px - unit * 0.6, py);
        cairo_line_to(cr, px + unit * 0.6, py);
        cairo_stroke(cr);
      }
    }
  }
  cairo_restore(cr);
}

// A log column: the layers one under the other, framed.
void LogColumn(cairo_t* cr, double x, double y, double w, double h, double unit) {
  double top = y;
  for (const Layer& l : kLayers) {
    // Each layer's height is its share of h; for h = 25 the top soil is 3.5 tall and the sand 6.5.
    const double lh = h * l.share;
    Rgb(cr, l.rgb);
    cairo_rectangle(cr, x, top, w, lh);
    cairo_fill(cr);
    LayerPattern(cr, l.pattern, x, top, w, lh, unit);
    top += lh;
  }
  Rgb(cr, 0x2B2B2B);
  // The frame is stroked last, over the patterns, and is never thinner than one pixel.
  cairo_set_line_width(cr, std::max(1.0, unit * 0.4));
  cairo_rectangle(cr, x, y, w, h);
  cairo_stroke(cr);
}

// A drilling rig: a mast of two legs with a cross brace and a crown.
void Rig(cairo_t* cr, double cx, double groundY, double height, double unit) {
  Rgb(cr, 0xC0392B);
  cairo_set_line_width(cr, std::max(1.0, unit * 0.6));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Each leg reaches 0.32 of the height sideways from the apex at groundY - height; the brace
  // crosses at 45 % of the height with 0.55 of that half-width.
  const double half = height * 0.32;
  cairo_move_to(cr, cx - half, groundY);
  cairo_line_to(cr, cx, groundY - height);
  cairo_line_to(cr, cx + half, groundY);
  cairo_move_to(cr, cx - half * 0.55, groundY - height * 0.45);
  cairo_line_to(cr, cx + half * 0.55, groundY - height * 0.45);
  cairo_stroke(cr);
  Rgb(cr, 0x34495E);
  // The crown is a 2.4 by 1.2 unit block that sits just above the apex.
  cairo_rectangle(cr, cx - unit * 1.2, groundY - height - unit * 0.8, unit * 2.4, unit * 1.2);
  cairo_fill(cr);
}

}  // namespace

void DrawProgramIcon(cairo_t* cr, double x, double y, double size) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // One unit is one 48th of the side, so at size 16 a unit is a third of a pixel.
  const double u = size / 48.0;
  // A rounded tile of sky over the ground.
  const double r = 7 * u;
  // Four arcs of radius 7 units, taken clockwise from the top-right corner, make the tile's
  // rounded outline.
  cairo_new_sub_path(cr);
  cairo_arc(cr, size - r, r, r, -kTurn / 4, 0);
  cairo_arc(cr, size - r, size - r, r, 0, kTurn / 4);
  cairo_arc(cr, r, size - r, r, kTurn / 4, kTurn / 2);
  cairo_arc(cr, r, r, r, kTurn / 2, 3 * kTurn / 4);
  cairo_close_path(cr);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, size);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.62, 0.80, 0.95);
  cairo_pattern_add_color_stop_rgb(sky, 0.4, 0.86, 0.93, 0.99);
  // Two stops at 0.4 give a hard edge: sky above 40 % of the side, brown ground below.
  cairo_pattern_add_color_stop_rgb(sky, 0.4, 0.55, 0.42, 0.25);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.40, 0.30, 0.18);
  cairo_set_source(cr, sky);
  // The outline is kept after the fill so that it can be stroked as the tile's border.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(sky);
  Rgb(cr, 0x2C3E50);
  cairo_set_line_width(cr, 1.5 * u);
  cairo_stroke(cr);
  // The rig on the surface, the log going down from it.
  Rig(cr, 24 * u, 19 * u, 15 * u, u);
  LogColumn(cr, 18 * u, 19 * u, 12 * u, 25 * u, u);
  cairo_restore(cr);
}

void DrawGroundSection(cairo_t* cr, const ui::Rect& rect) {
  const double x = rect.left, y = rect.top, w = rect.Width(), h = rect.Height();
  // Sections smaller than 8 pixels either way are left undrawn; the clip keeps all the drawing
  // inside rect.
  if (w < 8 || h < 8) return;
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  // The unit grows with the height, one per 60 pixels, but never falls below 1.
  const double u = std::max(1.0, h / 60.0);
  // Sky.
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, y, 0, y + h * 0.3);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.60, 0.78, 0.94);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.90, 0.95, 0.99);
  cairo_set_source(cr, sky);
  // The paint covers the whole clip; a linear gradient keeps its end colour past its end, so the
  // lower part stays pale until the strata cover it.
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  // Strata: each boundary a gentle wave across the section.
  const double surface = y + h * 0.3;
  auto boundary = [&](int k, double px) {
    // The boundaries divide the lower 70 % into fifths; for h = 300 the surface is at y + 90 and
    // boundary 1 lies near y + 132, rising and falling by up to 10.5.
    const double base = surface + (h * 0.7) * (k / 5.0);
    // Boundary 0, the surface, stays flat; the added k shifts each wave's phase so that the
    // boundaries do not run parallel.
    return base + (k == 0 ? 0 : std::sin((px - x) / w * kTurn * 0.8 + k) * h * 0.035);
  };
  for (int k = 0; k < 5; ++k) {
    cairo_move_to(cr, x, boundary(k, x));
    for (double px = x; px <= x + w; px += 4) cairo_line_to(cr, px, boundary(k, px));
    // Each layer is filled from its boundary down to the bottom; the next layer is painted over
    // its lower part.
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    Rgb(cr, kLayers[k].rgb);
    cairo_fill(cr);
  }
  // Three boreholes with their logs and depth ticks; a rig over the middle one.
  for (int b = 0; b < 3; ++b) {
    // The holes stand at 22 %, 50 % and 78 % of the width, each column at least 6 pixels wide.
    const double cx = x + w * (0.22 + 0.28 * b);
    const double colW = std::max(6.0, w * 0.05);
    const double bottom = y + h - 6 * u;
    LogColumn(cr, cx - colW / 2, surface, colW, bottom - surface, u);
    Rgb(cr, 0x2B2B2B);
    cairo_set_line_width(cr, 1);
    // Five ticks split the log's depth into sixths; they are stroked as one path.
    for (int t = 1; t < 6; ++t) {
      const double ty = surface + (bottom - surface) * t / 6.0;
      cairo_move_to(cr, cx + colW / 2, ty);
      cairo_line_to(cr, cx + colW / 2 + 3 * u, ty);
    }
    cairo_stroke(cr);
    if (b == 1) Rig(cr, cx, surface, h * 0.24, u);
  }
  cairo_restore(cr);
  // The sunken edge is drawn after the clip is restored.
  Frame3D(cr, rect, Bevel::Sunken);
}

void DrawPictureControl(cairo_t* cr, const ui::Rect& r) {
  constexpr int kIconMost = 64;
  // Areas no larger than 64 by 64 get the icon as the largest centred square; a 40 by 60 area gets
  // a 40-pixel icon 10 pixels down.
  if (r.Width() <= kIconMost && r.Height() <= kIconMost) {
    const int side = std::min(r.Width(), r.Height());
    DrawProgramIcon(cr, r.left + (r.Width() - side) / 2.0, r.top + (r.Height() - side) / 2.0, side);
  } else {
    DrawGroundSection(cr, r);
  }
}

GdkPixbuf* ProgramIconPixbuf(int size) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(s);
  DrawProgramIcon(cr, 0, 0, size);
  // The context is destroyed before the surface is read into the pixbuf; the surface is then freed
  // and the pixbuf is returned.
  cairo_destroy(cr);
  GdkPixbuf* pb = gdk_pixbuf_get_from_surface(s, 0, 0, size, size);
  cairo_surface_destroy(s);
  return pb;
}

}  // namespace screen
