#include "dravix/dxf/entity_writer.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "platform/text.h"

namespace dravix {

namespace {

// An entity template: group-code and value lines as written; a line starting
// with "&" holds the group number whose value is filled in (the rest of it
// only names the value). The line holding "EOF" ends the template.
using DxfEntityTemplate = const char* const*;

constexpr const char* kLineTemplate[] = {
    "  0", "LINE",       "  5", "&5 handle", "100", "AcDbEntity", "  8", "&8 layer", "  6", "CONTINUOUS", " 62",
    "     0", "100", "AcDbLine", " 10", "&10 x1", " 20", "&20 y1", " 30", "0.0", " 11", "&11  x2", " 21", "&21  y2",
    " 31", "0.0", "EOF"};
constexpr const char* kDotLineTemplate[] = {
    "  0", "LINE",       "  5", "&5 handle", "100", "AcDbEntity", "  8", "&8 layer", "  6", "DOT", " 62",
    "     0", "100", "AcDbLine", " 10", "&10 x1", " 20", "&20 y1", " 30", "0.0", " 11", "&11  x2", " 21", "&21  y2",
    " 31", "0.0", "EOF"};
constexpr const char* kCircleTemplate[] = {
    "  0", "CIRCLE", "  5", "&5 handle", "100", "AcDbEntity", "  8", "&8 layer", " 62", "     0", "100",
    "AcDbCircle", " 10", "&10 x", " 20", "&20 y", " 30", "0.0", " 40", "&40 r", "EOF"};
constexpr const char* kArcTemplate[] = {
    "  0", "ARC",   "  5", "&5 handle", "100", "AcDbEntity", "  8", "&8 layer", " 62", "     0", "100",
    "AcDbCircle", " 10", "&10 x", " 20", "&20 y", " 30", "0.0", " 40", "&40 r", "100", "AcDbArc", " 50",
    "&50 degs", " 51", "&51 dege", "EOF"};
constexpr const char* kEllipseTemplate[] = {
    "  0", "ELLIPSE", "  5", "&5 handle", "100", "AcDbEntity", "  8", "&8 layer", "  6", "CONTINUOUS", " 62",
    "     0", "100", "AcDbEllipse", " 10", "&10 x1", " 20", "&20 y1", " 30", "0.0", " 11", "&11 x2", " 21",
    "&21 y2", " 31", "0.0", "210", "0.0", "220", "0.0", "230", "1.0", " 40", "&40  ratio", " 41", "0.0", " 42",
    "6.2831849", "EOF"};
constexpr const char* kEllipseArcTemplate[] = {
    "  0", "ELLIPSE", "  5", "&5 handle", "100", "AcDbEntity", "  8", "&8 layer", "  6", "CONTINUOUS", " 62",
    "     0", "100", "AcDbEllipse", " 10", "&10 x1", " 20", "&20 y1", " 30", "0.0", " 11", "&11 x2", " 21",
    "&21 y2", " 31", "0.0", "210", "0.0", "220", "0.0", "230", "1.0", " 40", "&40  ratio", " 41", "&41 start",
    " 42", "&42 end", "EOF"};
// The rotation's group-code line is "50" without a leading blank.
constexpr const char* kTextTemplate[] = {
    "  0", "TEXT", "  5", "&5 handle", "100", "AcDbEntity", "  8", "&8 layer", " 62", "     0", "100", "AcDbText",
    " 10", "&10  x1", " 20", "&20  y1", " 30", "0.0", " 40", "&40  texth", "  1", "&1  text", "50", "&50  deg",
    " 41", "&41 ratio_x", " 72", "&72  AlignHor", " 11", "&11  x2", " 21", "&21  y2", " 31", "0.0", "100",
    "AcDbText", " 73", "&73  AlignElv", "EOF"};

// The value of one group of an entity, formatted.
struct GroupValue {
  int group;
  std::string text;
};

// "%.<decimals>f": to_chars rounds exactly as printf does, in a fraction of
// its time (a drawing holds tens of thousands of coordinates).
// A value that is not finite (a cell such as "1e999" read as a number) is
// written as 0: "inf" or "nan" in a coordinate makes CAD programs refuse
// the whole file.
std::string Fixed(double v, int decimals) {
  if (!std::isfinite(v)) v = 0.0;
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  if (r.ec == std::errc()) return std::string(buf, r.ptr);
  return plat::Format("%.*f", decimals, v);  // a huge value: many digits
}
std::string Six(double v) { return Fixed(v, 6); }
std::string One(double v) { return Fixed(v, 1); }
std::string Hex(EntityHandle h) {
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<unsigned>(h), 16);
  for (char* p = buf; p != r.ptr; ++p)
    if (*p >= 'a' && *p <= 'f') *p = static_cast<char>(*p - 'a' + 'A');
  return std::string(buf, r.ptr);
}

// The group number after "&": its leading digits.
int PlaceholderGroup(const char* line) {
  int group = 0;
  for (const char* p = line + 1; *p >= '0' && *p <= '9' && group < 100000; ++p) group = group * 10 + (*p - '0');
  return group;
}

// A value on its one line: a line end inside it (a CR LF, or a CR or LF
// alone, as a cell of a damaged file can hold) becomes one blank, so that it
// cannot split the value and put every later line out of step.
void AppendValue(std::string& out, const std::string& value) {
  if (value.find_first_of("\r\n") == std::string::npos) {
    out += value;
    return;
  }
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
    out += value[i] == '\r' || value[i] == '\n' ? ' ' : value[i];
  }
}

std::string BuildEntity(DxfEntityTemplate lines, std::initializer_list<GroupValue> values) {
  std::string out;
  out.reserve(320);
  for (; std::string_view(*lines).find("EOF") == std::string_view::npos; ++lines) {
    const char* line = *lines;
    if (line[0] == '&') {
      const int group = PlaceholderGroup(line);
      for (const GroupValue& v : values)
        if (v.group == group) {
          AppendValue(out, group == 8 ? DxfLayerName(v.text) : v.text);
          break;
        }
    } else {
      out += line;
    }
    out += "\r\n";
  }
  return out;
}

std::string TwoPointEntity(DxfEntityTemplate t, const std::string& layer, EntityHandle handle, double x1, double y1,
                           double x2, double y2) {
  return BuildEntity(t, {{5, Hex(handle)}, {8, layer}, {10, Six(x1)}, {20, Six(y1)}, {11, Six(x2)}, {21, Six(y2)}});
}

// Writes one LINE and returns the next handle.
EntityHandle PutLine(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1, double y1,
                     double x2, double y2) {
  out.Write(DxfLine(layer, handle, x1, y1, x2, y2));
  return handle + 1;
}

// More dashes than any sheet holds: the rest of the line is one piece.
constexpr int kMaxDashes = 4000;

// The dashes from a to b: (from, to) pieces passed to put. A dash + gap that
// is not positive, or a step that does not move on (a far coordinate), would
// never end: the line is then drawn in one piece, or ends where it stood. A
// line far longer than a sheet (a level read as -2147483649) ends in one
// piece after kMaxDashes dashes.
template <typename Put>
EntityHandle WriteDashes(EntityHandle handle, double p, double q, double dash, double gap, Put put) {
  const double a = std::min(p, q);
  const double b = std::max(p, q);
  if (!(a < b)) return handle;
  if (!(dash + gap > 0)) return put(handle, a, b);
  double c = a;
  int dashes = 0;
  do {
    if (++dashes > kMaxDashes) return put(handle, c, b);
    const double e = c + dash > b ? b : c + dash;
    handle = put(handle, c, e);
    const double next = e + gap;
    if (!(next > c)) break;
    c = next;
  } while (c < b);
  return handle;
}

}  // namespace

namespace {
bool ForbiddenInName(char c) { return c != '\0' && std::strchr(kDxfNameForbidden, c) != nullptr; }
}  // namespace

std::string ForbiddenNameCharacters(const std::string& name) {
  std::string found;
  for (std::size_t p = 0; p < name.size(); p += plat::CharLength(name, p)) {
    const char c = name[p];
    if (plat::CharLength(name, p) == 1 && ForbiddenInName(c) && found.find(c) == std::string::npos)
      found += c;
  }
  std::string ordered;
  for (const char* f = kDxfNameForbidden; *f; ++f)
    if (found.find(*f) != std::string::npos) ordered += *f;
  return ordered;
}

std::string DxfLayerName(const std::string& name) {
  if (ForbiddenNameCharacters(name).empty()) return name;
  std::string out;
  for (std::size_t p = 0; p < name.size();) {
    const std::size_t n = plat::CharLength(name, p);
    out += n == 1 && ForbiddenInName(name[p]) ? std::string("_") : name.substr(p, n);
    p += n;
  }
  return out;
}

std::string DxfLine(const std::string& layer, EntityHandle handle, double x1, double y1, double x2, double y2) {
  return TwoPointEntity(kLineTemplate, layer, handle, x1, y1, x2, y2);
}

std::string DxfDotLine(const std::string& layer, EntityHandle handle, double x1, double y1, double x2, double y2) {
  return TwoPointEntity(kDotLineTemplate, layer, handle, x1, y1, x2, y2);
}

std::string DxfCircle(const std::string& layer, EntityHandle handle, double x, double y, double radius) {
  return BuildEntity(kCircleTemplate, {{5, Hex(handle)}, {8, layer}, {10, Six(x)}, {20, Six(y)}, {40, Six(radius)}});
}

std::string DxfArc(const std::string& layer, EntityHandle handle, double x, double y, double radius,
                   double startDegrees, double endDegrees) {
  return BuildEntity(kArcTemplate, {{5, Hex(handle)},
                                    {8, layer},
                                    {10, Six(x)},
                                    {20, Six(y)},
                                    {40, Six(radius)},
                                    {50, One(startDegrees)},
                                    {51, One(endDegrees)}});
}

std::string DxfEllipse(const std::string& layer, EntityHandle handle, double x1, double y1, double x2, double y2,
                       double ratio) {
  return BuildEntity(kEllipseTemplate, {{5, Hex(handle)},
                                        {8, layer},
                                        {10, Six(x1)},
                                        {20, Six(y1)},
                                        {11, Six(x2)},
                                        {21, Six(y2)},
                                        {40, One(ratio)}});
}

std::string DxfEllipseArc(const std::string& layer, EntityHandle handle, double x1, double y1, double x2, double y2,
                          double ratio, double startParameter, double endParameter) {
  return BuildEntity(kEllipseArcTemplate, {{5, Hex(handle)},
                                           {8, layer},
                                           {10, Six(x1)},
                                           {20, Six(y1)},
                                           {11, Six(x2)},
                                           {21, Six(y2)},
                                           {40, One(ratio)},
                                           {41, Fixed(startParameter, 7)},
                                           {42, Fixed(endParameter, 7)}});
}

std::string DxfText(const std::string& layer, EntityHandle handle, double x1, double y1, double x2, double y2,
                    double height, const std::string& text, double rotation, double widthFactor, int alignH,
                    int alignV) {
  return BuildEntity(kTextTemplate, {{5, Hex(handle)},
                                     {8, layer},
                                     {10, Six(x1)},
                                     {20, Six(y1)},
                                     {40, One(height)},
                                     {1, text},
                                     {50, One(rotation)},
                                     {41, One(widthFactor)},
                                     {72, plat::Format("%6d", alignH)},
                                     {11, Six(x2)},
                                     {21, Six(y2)},
                                     {73, plat::Format("%6d", alignV)}});
}

EntityHandle WriteDxfDividedBox(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                                double y1, double x2, double y2, int n) {
  handle = PutLine(out, layer, handle, x1, y1, x1, y2);
  handle = PutLine(out, layer, handle, x1, y2, x2, y2);
  handle = PutLine(out, layer, handle, x2, y1, x2, y2);
  handle = PutLine(out, layer, handle, x1, y1, x2, y1);
  if (n >= 2) {
    const double step = (x2 - x1) / n;
    for (int i = 1; i < n; ++i) handle = PutLine(out, layer, handle, x1 + i * step, y1, x1 + i * step, y2);
  }
  return handle;
}

EntityHandle WriteDxfDiagonalHatch(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                                   double x1, double y1, double x2, double y2) {
  if (x1 > x2) std::swap(x1, x2);
  const double w = x2 - x1;
  if (y2 < y1) return handle;
  double c = y2;
  for (int count = 1; count < 200; ++count) {
    const double b = c - w;
    if (b >= y1) {
      handle = PutLine(out, layer, handle, x2, c, x1, b);
    } else {
      const double d = c - y1 < 0 ? 0 : c - y1;
      handle = PutLine(out, layer, handle, x2, c, x2 - d, y1);
    }
    c -= w / 2;
    if (c < y1) break;
  }
  return handle;
}

EntityHandle WriteDxfDashedLineH(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                                 double x1, double y1, double x2, double /*y2*/, double dash, double gap) {
  return WriteDashes(handle, x1, x2, dash, gap, [&](EntityHandle h, double from, double to) {
    return PutLine(out, layer, h, from, y1, to, y1);
  });
}

EntityHandle WriteDxfDashedLineV(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                                 double x1, double y1, double /*x2*/, double y2, double dash, double gap) {
  return WriteDashes(handle, y1, y2, dash, gap, [&](EntityHandle h, double from, double to) {
    return PutLine(out, layer, h, x1, from, x1, to);
  });
}

std::string ReplaceHeaderExtents(const std::string& line, double extentX, double extentY) {
  return ReplaceHeaderExtents(line, SheetExtents{0.0, 0.0, extentX, extentY});
}

std::string ReplaceHeaderExtents(const std::string& line, const SheetExtents& extents) {
  constexpr double kSheetLimit = 420.0;
  const double extentY = extents.maxY;
  auto has = [&](const char* marker) { return line.find(marker) != std::string::npos; };
  if (has("&EXTMIN10")) return One(extents.minX) + "\r\n";
  if (has("&EXTMIN20")) return One(extents.minY) + "\r\n";
  if (has("&EXTMAX10")) return One(extents.maxX) + "\r\n";
  if (has("&EXTMAX20")) return One(extentY) + "\r\n";
  if (has("&LIMMAX10")) return One(kSheetLimit) + "\r\n";
  if (has("&LIMMAX20")) return One(extentY < kSheetLimit ? kSheetLimit : extentY + 20) + "\r\n";
  return line + "\r\n";
}

}  // namespace dravix
