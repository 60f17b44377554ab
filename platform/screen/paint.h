// Drawing primitives of the screen front end: the classic desktop colours,
// 3D edges, focus rectangles and text through pango. Coordinates are model
// pixels; the caller has scaled the cairo context.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdint>
#include <string>

#include "platform/ui/types.h"

namespace screen {

// Colours as 0xRRGGBB.
namespace colour {
constexpr std::uint32_t kFace = 0xD4D0C8;
constexpr std::uint32_t kHighlight = 0xFFFFFF;
constexpr std::uint32_t kShadow = 0x808080;
constexpr std::uint32_t kDarkShadow = 0x404040;
constexpr std::uint32_t kWindow = 0xFFFFFF;
constexpr std::uint32_t kText = 0x000000;
constexpr std::uint32_t kGrayText = 0x808080;
constexpr std::uint32_t kSelection = 0x0A246A;
constexpr std::uint32_t kSelectionText = 0xFFFFFF;
constexpr std::uint32_t kGrid = 0xC0C0C0;
}  // namespace colour

void SetColour(cairo_t* cr, std::uint32_t rgb);
void FillRect(cairo_t* cr, const ui::Rect& r, std::uint32_t rgb);
void HLine(cairo_t* cr, int x1, int x2, int y, std::uint32_t rgb);  // [x1, x2)
void VLine(cairo_t* cr, int x, int y1, int y2, std::uint32_t rgb);  // [y1, y2)
// One-pixel frame: top and left in tl, bottom and right in br.
void Edge(cairo_t* cr, const ui::Rect& r, std::uint32_t tl, std::uint32_t br);

enum class Bevel { Raised, Sunken, Etched, Button, Pushed };
// Draws the two-pixel edge of the kind inside r; returns the rectangle inside it.
ui::Rect Frame3D(cairo_t* cr, const ui::Rect& r, Bevel kind);
void FocusRect(cairo_t* cr, const ui::Rect& r);
// A small filled triangle pointing down (or up, left, right) centred in r.
enum class Arrow { Up, Down, Left, Right };
void DrawArrow(cairo_t* cr, const ui::Rect& r, Arrow dir, std::uint32_t rgb);

// Clips to r until the returned guard goes.
class Clip {
 public:
  Clip(cairo_t* cr, const ui::Rect& r);
  ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

 private:
  cairo_t* cr_;
};

// The font every control uses.
const PangoFontDescription* UiFont();
// A pango context for measuring before anything is drawn.
PangoContext* MeasureContext();

// A line (or lines) of UTF-8 text laid out in the UI font.
class Text {
 public:
  // From cairo when drawing, from the measuring context otherwise.
  Text(cairo_t* cr, const std::string& utf8);
  explicit Text(const std::string& utf8);
  ~Text();
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;

  // A caption with "&" marks: the marks go, the character after one is underlined.
  static std::string Mnemonic(const std::string& utf8, int* underlineAt, int* underlineEnd);
  void UnderlineRange(int start, int end);  // UTF-8 byte indexes
  void HighlightRange(int start, int end, std::uint32_t bg, std::uint32_t fg);
  void Wrap(int width);                     // wraps at width (by word, else by character)
  int Width() const;
  int Height() const;
  void Draw(cairo_t* cr, int x, int y, std::uint32_t rgb) const;
  // Grey text with a white shadow, as disabled controls show it.
  void DrawDisabled(cairo_t* cr, int x, int y) const;
  // Caret rectangle (x, top, bottom) of the character at a UTF-8 index.
  ui::Rect CursorAt(int index) const;
  // UTF-8 index of the character boundary nearest to (x, y).
  int IndexAt(int x, int y) const;
  PangoLayout* Layout() const { return layout_; }

 private:
  void AddAttr(PangoAttribute* a);
  PangoLayout* layout_;
  PangoAttrList* attrs_;
};

// UTF-8 index in the converted text of CP932 byte offset pos, and back (the
// CP932 character boundary at or before a UTF-8 index).
std::size_t Utf8Index(const std::string& cp932, std::size_t pos);
std::size_t Cp932Offset(const std::string& cp932, std::size_t utf8Index);

}  // namespace screen
