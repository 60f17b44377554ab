#include "dravix/draw/drawing_extents.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "dravix/draw/text_room.h"

namespace dravix {

namespace {

constexpr double kPi = 3.14159265358979323846;
// A text's ink past its box, in text heights: descenders and the tops of
// kanji above a capital's height, and a glyph's side bearing.
constexpr double kInkBelow = 0.3, kInkAbove = 0.3, kInkSide = 0.1;

// The group values of one entity that say where it stands.
struct Entity {
  std::string_view type;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, value40 = 0, value41 = 1.0, value50 = 0, value51 = 0;
  bool has41 = false;
  int alignH = 0, alignV = 0;
  std::string text;
};

class Bounds {
 public:
  void Add(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    any_ = true;
    e_.minX = std::min(e_.minX, x);
    e_.minY = std::min(e_.minY, y);
    e_.maxX = std::max(e_.maxX, x);
    e_.maxY = std::max(e_.maxY, y);
  }
  bool Any() const { return any_; }
  const SheetExtents& Extents() const { return e_; }

 private:
  bool any_ = false;
  SheetExtents e_{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
};

// A group code or value as the entity writer writes it: blanks, then the
// number; 0 when there is none.
template <typename T>
T Parse(std::string_view v) {
  while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
  T n{};
  std::from_chars(v.data(), v.data() + v.size(), n);
  return n;
}
double Number(std::string_view v) { return Parse<double>(v); }

// The box of a TEXT in its own frame (along its baseline from the point it
// is placed by, and up), turned by its angle about that point; with its ink
// past the box, or without.
void AddText(Bounds& b, const Entity& e, bool ink = true) {
  const double h = e.value40;
  const double wf = e.has41 ? e.value41 : 1.0;
  double width = TextWidth(e.text, h, wf);
  double ax = e.x1, ay = e.y1, angle = e.value50 * kPi / 180.0, x0 = 0, y0 = 0, height = h;
  if (e.alignH == 3 || e.alignH == 5) {
    // Aligned and fitted texts span their two points (aligned ones keep
    // their proportions, so their height follows the span).
    const double dx = e.x2 - e.x1, dy = e.y2 - e.y1, span = std::hypot(dx, dy);
    if (span > 1e-9) {
      angle = std::atan2(dy, dx);
      if (e.alignH == 3 && width > 1e-9) height = h * span / width;
      width = span;
    }
  } else {
    if (e.alignH != 0 || e.alignV != 0) ax = e.x2, ay = e.y2;
    x0 = e.alignH == 1 || e.alignH == 4 ? -width / 2 : e.alignH == 2 ? -width : 0.0;
    y0 = e.alignH == 4 || e.alignV == 2 ? -h / 2 : e.alignV == 3 ? -h : 0.0;
  }
  const double c = std::cos(angle), s = std::sin(angle);
  const double side = ink ? kInkSide * height : 0.0;
  const double left = x0 - side, right = x0 + width + side;
  const double bottom = y0 - (ink ? kInkBelow * height : 0.0), top = y0 + height + (ink ? kInkAbove * height : 0.0);
  for (double x : {left, right})
    for (double y : {bottom, top}) b.Add(ax + x * c - y * s, ay + x * s + y * c);
}

// An arc from start to end degrees, counter-clockwise: its ends and the
// quarter points it passes.
void AddArc(Bounds& b, const Entity& e) {
  const double r = std::fabs(e.value40);
  double start = std::fmod(e.value50, 360.0), end = std::fmod(e.value51, 360.0);
  if (!std::isfinite(start) || !std::isfinite(end)) return;
  if (start < 0) start += 360;
  if (end <= start) end += 360;
  auto at = [&](double deg) { b.Add(e.x1 + r * std::cos(deg * kPi / 180), e.y1 + r * std::sin(deg * kPi / 180)); };
  at(start);
  at(end);
  for (double q = 0; q < 720; q += 90)
    if (q > start && q < end) at(q);
}

void AddEntity(Bounds& b, const Entity& e) {
  if (e.type == "LINE") {
    b.Add(e.x1, e.y1);
    b.Add(e.x2, e.y2);
  } else if (e.type == "CIRCLE") {
    const double r = std::fabs(e.value40);
    b.Add(e.x1 - r, e.y1 - r);
    b.Add(e.x1 + r, e.y1 + r);
  } else if (e.type == "ARC") {
    AddArc(b, e);
  } else if (e.type == "ELLIPSE") {
    // A whole ellipse: the major axis (x2, y2) from the centre, the minor one
    // at right angles to it, ratio times as long.
    const double ratio = e.value40;
    const double hx = std::hypot(e.x2, ratio * e.y2), hy = std::hypot(e.y2, ratio * e.x2);
    b.Add(e.x1 - hx, e.y1 - hy);
    b.Add(e.x1 + hx, e.y1 + hy);
  } else if (e.type == "TEXT") {
    AddText(b, e);
  }
}

// The next line of text from at (without its CR LF); at moves past it.
std::string_view NextLine(std::string_view all, std::size_t& at) {
  const std::size_t end = all.find('\n', at);
  std::string_view line = all.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
  at = end == std::string_view::npos ? all.size() : end + 1;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// Each entity of an ENTITIES section handed to take, with the groups that
// say where it stands.
template <typename Take>
void ForEachEntity(std::string_view entities, Take take) {
  Entity e;
  for (std::size_t at = 0; at < entities.size();) {
    const int group = Parse<int>(NextLine(entities, at));
    const std::string_view value = NextLine(entities, at);
    switch (group) {
      case 0:
        take(e);
        e = Entity{};
        e.type = value;
        break;
      case 1: e.text = std::string(value); break;
      case 10: e.x1 = Number(value); break;
      case 20: e.y1 = Number(value); break;
      case 11: e.x2 = Number(value); break;
      case 21: e.y2 = Number(value); break;
      case 40: e.value40 = Number(value); break;
      case 41: e.value41 = Number(value), e.has41 = true; break;
      case 50: e.value50 = Number(value); break;
      case 51: e.value51 = Number(value); break;
      case 72: e.alignH = Parse<int>(value); break;
      case 73: e.alignV = Parse<int>(value); break;
      default: break;
    }
  }
  take(e);
}

}  // namespace

std::vector<TextBox> DrawnTextBoxes(std::string_view entities) {
  std::vector<TextBox> boxes;
  ForEachEntity(entities, [&](const Entity& e) {
    if (e.type != "TEXT") return;
    Bounds b;
    AddText(b, e, false);
    if (!b.Any() || e.text.find_first_not_of(' ') == std::string::npos) return;
    const SheetExtents& x = b.Extents();
    boxes.push_back({x.minX, x.minY, x.maxX, x.maxY, false});
  });
  return boxes;
}

SheetExtents DrawnExtents(std::string_view entities, const SheetExtents& sheet) {
  Bounds drawn;
  ForEachEntity(entities, [&](const Entity& e) { AddEntity(drawn, e); });
  SheetExtents out = sheet;
  if (!drawn.Any()) return out;
  const SheetExtents& d = drawn.Extents();
  out.minX = std::min(out.minX, d.minX - kExtentMargin);
  out.minY = std::min(out.minY, d.minY - kExtentMargin);
  out.maxX = std::max(out.maxX, d.maxX + kExtentMargin);
  out.maxY = std::max(out.maxY, d.maxY + kExtentMargin);
  return out;
}

}  // namespace dravix
