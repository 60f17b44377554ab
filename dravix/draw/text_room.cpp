#include "dravix/draw/text_room.h"

#include <algorithm>
#include <cmath>

#include "platform/text.h"

namespace dravix {

namespace {

bool Blank(const std::string& text) {
  for (std::size_t p = 0; p < text.size(); p += plat::CharLength(text, p))
    if (text[p] != ' ' && text.compare(p, 2, "\x81\x40") != 0) return false;  // "　" in CP932
  return true;
}

bool Collide(const TextBox& a, const TextBox& b, double spacing) {
  if (a.blank || b.blank) return false;
  return a.left < b.right + spacing && b.left < a.right + spacing && a.bottom < b.top + spacing &&
         b.bottom < a.top + spacing;
}

}  // namespace

double TextWidth(const std::string& text, double height, double widthFactor) {
  double ems = 0;
  for (std::size_t p = 0; p < text.size();) {
    const std::size_t n = plat::CharLength(text, p);
    // A half-width katakana is one byte and half a character wide too.
    ems += n >= 2 ? 1.0 : 0.5;
    p += n;
  }
  return ems * kGlyphAdvance * height * widthFactor;
}

TextBox PlacedText::Box() const {
  TextBox b;
  b.blank = Blank(text);
  const double w = TextWidth(text, height, widthFactor);
  b.left = alignH == 1 ? x - w / 2 : alignH == 2 ? x - w : x;
  b.right = b.left + w;
  b.bottom = alignV == 2 ? y - height / 2 : alignV == 3 ? y - height : y;
  b.top = b.bottom + height;
  return b;
}

void PlacedText::FitWidth(double width) {
  const double w = TextWidth(text, height, widthFactor);
  if (!(w > width && w > 0 && width > 0)) return;
  // The file keeps a width factor to one decimal: cut down, so that it fits.
  widthFactor = std::max(kNarrowestWidth, std::floor(widthFactor * width / w * 10 + 1e-9) / 10);
}

void PlacedText::KeepWithin(double left, double right) {
  if (const TextBox b = Box(); b.right > right) x -= b.right - right;
  if (const TextBox b = Box(); b.left < left) x += left - b.left;
}

std::string PlacedText::Entity(const std::string& layer, EntityHandle handle) const {
  return DxfText(layer, handle, x, y, x, y, height, text, 0.0, widthFactor, alignH, alignV);
}

bool TextRoom::Free(const TextBox& box) const {
  return std::none_of(taken_.begin(), taken_.end(), [&](const TextBox& t) { return Collide(box, t, spacing_); });
}

void TextRoom::Take(const TextBox& box) {
  if (!box.blank) taken_.push_back(box);
}

double TextRoom::DropToFree(const TextBox& box) const {
  double dy = 0;
  // Each pass moves the box below one more taken box, so it ends.
  for (std::size_t pass = 0; pass <= taken_.size(); ++pass) {
    const TextBox at = box.Lowered(dy);
    auto hit = std::find_if(taken_.begin(), taken_.end(), [&](const TextBox& t) { return Collide(at, t, spacing_); });
    if (hit == taken_.end()) return dy;
    dy = box.top - hit->bottom + spacing_ + 1e-9;
  }
  return dy;
}

}  // namespace dravix
