/*
 * Drawing helpers on cairo for the screen front end: colours as 0xRRGGBB, filled rectangles and
 * one-pixel lines, bevelled frames, dotted focus rectangles, arrows and a clip kept for a scope.
 * Text wraps a Pango layout in the UI font, either on a cairo context for drawing or on a shared
 * context for measuring. It carries underline and highlight attributes by UTF-8 byte range. The
 * offset helpers convert between CP932 byte positions and UTF-8 byte indexes.
 */
#include "platform/screen/paint.h"

#include <algorithm>

#include "platform/text.h"

namespace screen {

void SetColour(cairo_t* cr, std::uint32_t rgb) {
  // 0x336699 becomes 0.2, 0.4 and 0.6.
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

void FillRect(cairo_t* cr, const ui::Rect& r, std::uint32_t rgb) {
  // Empty or inverted rectangles draw nothing, so a line whose end is not past its start is
  // skipped too.
  if (r.Width() <= 0 || r.Height() <= 0) return;
  SetColour(cr, rgb);
  cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
  cairo_fill(cr);
}

// Lines are one-pixel rectangles; the end coordinate is exclusive.
void HLine(cairo_t* cr, int x1, int x2, int y, std::uint32_t rgb) { FillRect(cr, {x1, y, x2, y + 1}, rgb); }

void VLine(cairo_t* cr, int x, int y1, int y2, std::uint32_t rgb) { FillRect(cr, {x, y1, x + 1, y2}, rgb); }

void Edge(cairo_t* cr, const ui::Rect& r, std::uint32_t tl, std::uint32_t br) {
  if (r.Width() <= 0 || r.Height() <= 0) return;
  // Top and left take tl, bottom and right take br. The br lines run a pixel further, so the top
  // right and bottom left corners are br's.
  HLine(cr, r.left, r.right - 1, r.top, tl);
  VLine(cr, r.left, r.top, r.bottom - 1, tl);
  HLine(cr, r.left, r.right, r.bottom - 1, br);
  VLine(cr, r.right - 1, r.top, r.bottom, br);
}

ui::Rect Frame3D(cairo_t* cr, const ui::Rect& r, Bevel kind) {
  using namespace colour;
  // Every kind but Etched draws two nested one-pixel rings, the outer on r and the inner one pixel
  // in.
  ui::Rect inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  switch (kind) {
    case Bevel::Raised:
      Edge(cr, r, kFace, kDarkShadow);
      Edge(cr, inner, kHighlight, kShadow);
      break;
    case Bevel::Button:
      Edge(cr, r, kHighlight, kDarkShadow);
      Edge(cr, inner, kFace, kShadow);
      break;
    case Bevel::Sunken:
      Edge(cr, r, kShadow, kHighlight);
      Edge(cr, inner, kDarkShadow, kFace);
      break;
    case Bevel::Pushed:
      Edge(cr, r, kDarkShadow, kDarkShadow);
      Edge(cr, inner, kShadow, kShadow);
      break;
    case Bevel::Etched:
      // Etched puts a shadow ring one pixel up and left and a highlight ring one pixel down and
      // right.
      Edge(cr, {r.left, r.top, r.right - 1, r.bottom - 1}, kShadow, kShadow);
      Edge(cr, {r.left + 1, r.top + 1, r.right, r.bottom}, kHighlight, kHighlight);
      // The shadow's inner corner lines show above the highlight, as etched frames do.
      HLine(cr, r.left + 1, r.right - 2, r.top, kShadow);
      VLine(cr, r.left, r.top + 1, r.bottom - 2, kShadow);
      break;
  }
  // Each kind leaves the area 2 pixels inside r on every side.
  return {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
}

void FocusRect(cairo_t* cr, const ui::Rect& r) {
  // Rectangles 1 pixel wide or high or less are skipped.
  if (r.Width() <= 1 || r.Height() <= 1) return;
  cairo_save(cr);
  SetColour(cr, colour::kText);
  cairo_set_line_width(cr, 1);
  const double dash[] = {1.0, 1.0};
  cairo_set_dash(cr, dash, 2, 0);
  // The half-pixel offset centres the 1 pixel stroke on whole pixels; the dash is one on, one off.
  cairo_rectangle(cr, r.left + 0.5, r.top + 0.5, r.Width() - 1, r.Height() - 1);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawArrow(cairo_t* cr, const ui::Rect& r, Arrow dir, std::uint32_t rgb) {
  // The triangle is 7 pixels across and about 4 deep, centred in r, with half a pixel more at the
  // tip.
  const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
  const double s = 3.5;
  SetColour(cr, rgb);
  switch (dir) {
    case Arrow::Down:
      cairo_move_to(cr, cx - s, cy - s / 2);
      cairo_line_to(cr, cx + s, cy - s / 2);
      cairo_line_to(cr, cx, cy + s / 2 + 0.5);
      break;
    case Arrow::Up:
      cairo_move_to(cr, cx - s, cy + s / 2);
      cairo_line_to(cr, cx + s, cy + s / 2);
      cairo_line_to(cr, cx, cy - s / 2 - 0.5);
      break;
    case Arrow::Left:
      cairo_move_to(cr, cx + s / 2, cy - s);
      cairo_line_to(cr, cx + s / 2, cy + s);
      cairo_line_to(cr, cx - s / 2 - 0.5, cy);
      break;
    case Arrow::Right:
      cairo_move_to(cr, cx - s / 2, cy - s);
      cairo_line_to(cr, cx - s / 2, cy + s);
      cairo_line_to(cr, cx + s / 2 + 0.5, cy);
      break;
  }
  cairo_close_path(cr);
  cairo_fill(cr);
}

Clip::Clip(cairo_t* cr, const ui::Rect& r) : cr_(cr) {
  cairo_save(cr_);
  // Negative sizes clip to nothing. The destructor's restore pairs with this save, so Clips must
  // end in reverse order.
  cairo_rectangle(cr_, r.left, r.top, std::max(0, r.Width()), std::max(0, r.Height()));
  cairo_clip(cr_);
}

Clip::~Clip() { cairo_restore(cr_); }

// ---------------------------------------------------------------- text

const PangoFontDescription* UiFont() {
  // fontconfig picks the first family it has; the Japanese Gothic faces come first.
  static PangoFontDescription* font = [] {
    // The size is absolute: 12 pixels, whatever the display's resolution.
    PangoFontDescription* f = pango_font_description_from_string("IPAPGothic,IPAGothic,Noto Sans CJK JP,Sans");
    pango_font_description_set_absolute_size(f, 12 * PANGO_SCALE);
    return f;
  }();
  return font;
}

PangoContext* MeasureContext() {
  // One measuring context serves the whole process and is never freed.
  static PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  return context;
}

Text::Text(cairo_t* cr, const std::string& utf8) : layout_(pango_cairo_create_layout(cr)), attrs_(pango_attr_list_new()) {
  pango_layout_set_font_description(layout_, UiFont());
  pango_layout_set_text(layout_, utf8.c_str(), static_cast<int>(utf8.size()));
}

// A Text made this way only measures; it has no cairo target of its own.
Text::Text(const std::string& utf8) : layout_(pango_layout_new(MeasureContext())), attrs_(pango_attr_list_new()) {
  pango_layout_set_font_description(layout_, UiFont());
  pango_layout_set_text(layout_, utf8.c_str(), static_cast<int>(utf8.size()));
}

Text::~Text() {
  pango_attr_list_unref(attrs_);
  g_object_unref(layout_);
}

std::string Text::Mnemonic(const std::string& utf8, int* underlineAt, int* underlineEnd) {
  std::string out;
  *underlineAt = *underlineEnd = -1;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] != '&') {
      out += utf8[i];
      continue;
    }
    if (i + 1 >= utf8.size()) break;  // a lone mark at the end shows nothing
    if (utf8[i + 1] == '&') {
      out += '&';
      ++i;
      continue;
    }
    // Only the first mark is underlined; later marks are dropped and their letters shown plain.
    // "&File" gives "File" with 0 to 1, and "A&&B" gives "A&B" with none.
    if (*underlineAt < 0) {
      *underlineAt = static_cast<int>(out.size());
      const unsigned char c = static_cast<unsigned char>(utf8[i + 1]);
      // The length comes from the UTF-8 lead byte, so a mark before a 3 byte kana gives an end 3
      // past its start.
      const int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      *underlineEnd = *underlineAt + len;
    }
  }
  return out;
}

void Text::AddAttr(PangoAttribute* a) {
  pango_attr_list_insert(attrs_, a);
  // The list is set again after each insert so the layout sees the new attribute.
  pango_layout_set_attributes(layout_, attrs_);
}

void Text::UnderlineRange(int start, int end) {
  if (start < 0 || end <= start) return;
  PangoAttribute* a = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
  a->start_index = static_cast<guint>(start);
  a->end_index = static_cast<guint>(end);
  AddAttr(a);
}

void Text::HighlightRange(int start, int end, std::uint32_t bg, std::uint32_t fg) {
  if (start < 0 || end <= start) return;
  // 8-bit channels become 16-bit by ×257, so 0xFF gives 0xFFFF.
  auto c16 = [](std::uint32_t rgb, int shift) { return static_cast<guint16>(((rgb >> shift) & 0xFF) * 257); };
  PangoAttribute* b = pango_attr_background_new(c16(bg, 16), c16(bg, 8), c16(bg, 0));
  b->start_index = static_cast<guint>(start);
  b->end_index = static_cast<guint>(end);
  AddAttr(b);
  PangoAttribute* f = pango_attr_foreground_new(c16(fg, 16), c16(fg, 8), c16(fg, 0));
  f->start_index = static_cast<guint>(start);
  f->end_index = static_cast<guint>(end);
  AddAttr(f);
}

void Text::Wrap(int width) {
  // The width is at least 1 pixel; lines break at words, or inside a word too long for the width.
  pango_layout_set_width(layout_, std::max(1, width) * PANGO_SCALE);
  pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
}

int Text::Width() const {
  int w = 0, h = 0;
  pango_layout_get_pixel_size(layout_, &w, &h);
  return w;
}

int Text::Height() const {
  int w = 0, h = 0;
  pango_layout_get_pixel_size(layout_, &w, &h);
  return h;
}

void Text::Draw(cairo_t* cr, int x, int y, std::uint32_t rgb) const {
  SetColour(cr, rgb);
  cairo_move_to(cr, x, y);
  pango_cairo_update_layout(cr, layout_);
  pango_cairo_show_layout(cr, layout_);
}

void Text::DrawDisabled(cairo_t* cr, int x, int y) const {
  // Disabled text is a highlight copy 1 pixel down and right, with gray text over it.
  Draw(cr, x + 1, y + 1, colour::kHighlight);
  Draw(cr, x, y, colour::kGrayText);
}

ui::Rect Text::CursorAt(int index) const {
  PangoRectangle strong, weak;
  pango_layout_get_cursor_pos(layout_, index, &strong, &weak);
  const int x = PANGO_PIXELS(strong.x), y = PANGO_PIXELS(strong.y);
  // The caret is 1 pixel wide at the strong cursor and at least 1 pixel high.
  return {x, y, x + 1, y + std::max(1, PANGO_PIXELS(strong.height))};
}

int Text::IndexAt(int x, int y) const {
  int index = 0, trailing = 0;
  // trailing counts characters past index when the point lies on a character's trailing half.
  // Stepping over them gives the byte index of the nearer boundary, never past the text's end.
  pango_layout_xy_to_index(layout_, x * PANGO_SCALE, y * PANGO_SCALE, &index, &trailing);
  const char* text = pango_layout_get_text(layout_);
  const char* p = text + index;
  for (; trailing > 0 && *p; --trailing) p = g_utf8_next_char(p);
  return static_cast<int>(p - text);
}

// ---------------------------------------------------------------- offsets

std::size_t Utf8Index(const std::string& cp932, std::size_t pos) {
  // The UTF-8 index is the length of the converted CP932 prefix; a pos past the end counts the
  // whole text.
  return plat::Cp932ToUtf8(std::string_view(cp932).substr(0, std::min(pos, cp932.size()))).size();
}

// It walks whole CP932 characters and stops before one whose UTF-8 would pass utf8Index. An index
// inside a character rounds down to its start, and one past the end gives the text's size.
std::size_t Cp932Offset(const std::string& cp932, std::size_t utf8Index) {
  std::size_t pos = 0, u = 0;
  while (pos < cp932.size()) {
    const std::size_t n = plat::CharLength(cp932, pos);
    const std::size_t un = plat::Cp932ToUtf8(std::string_view(cp932).substr(pos, n)).size();
    if (u + un > utf8Index) break;
    u += un;
    pos += n;
  }
  return pos;
}

}  // namespace screen
