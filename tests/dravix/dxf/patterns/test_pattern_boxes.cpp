// Every pattern code of the dispatch on every kind of box a log gives its
// patterns: nothing written reaches out of the filled part of the box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <string>
#include <vector>

#include "dravix/dxf/patterns/geology_symbol.h"
#include "tests/dravix/dxf/dxf_test_file.h"

using namespace dravix;

namespace {

// Drawing units: sheet millimetres at unit factor 1, the default of every
// drawing.
constexpr double kAllowed = 0.05;

// A box and its fill fraction; the filled part runs from x2 - (x2 - x1) fill
// to x2.
struct BoxCase {
  const char* name;
  double x1, y1, x2, y2, fill;
};

// The boxes of a 20 mm column at 1:100 (a metre is 10 units), and those a
// split band hands in: the left part laid out on a box moved left by the
// rest, the right part on the column box.
const BoxCase kBoxes[] = {
    {"layer of 15 cm", 40, 118.5, 60, 120, 1},
    {"layer of 3 cm", 40, 99.7, 60, 100, 1},
    {"layer a motif and a bit high", 40, 77.2, 60, 100, 1},
    {"wide column, thin layer", 10, 52.5, 95, 58, 1},
    {"narrow column", 12.5, 20, 15.5, 81.3, 1},
    {"narrow column, thin layer", 12.5, 20, 15.5, 21.1, 1},
    {"tall layer", 30, -100.25, 50, 60.4, 1},
    {"left 30 percent", 30 - 0.7 * 20, 61.3, 30 + 0.3 * 20, 100, 0.3},
    {"right 70 percent", 30, 61.3, 50, 100, 0.7},
    {"left 30 percent of a thin layer", 30 - 0.7 * 20, 98.6, 30 + 0.3 * 20, 100, 0.3},
    {"right 70 percent of a thin layer", 30, 98.6, 50, 100, 0.7},
    {"left half of a tall layer", 30 - 0.5 * 20, -20.7, 30 + 0.5 * 20, 100, 0.5},
    {"right half of a tall layer", 30, -20.7, 50, 100, 0.5},
};

// One entity: its type and its coordinate group values by code.
struct Entity {
  std::string type;
  std::vector<std::pair<int, double>> groups;
  double operator[](int code) const {
    for (const auto& [c, v] : groups)
      if (c == code) return v;
    return NAN;
  }
};

// The entities of DXF text: pairs of lines ended by CR LF.
std::vector<Entity> Parse(const std::string& bytes) {
  std::vector<Entity> out;
  std::size_t p = 0;
  const auto next = [&](std::string_view& line) {
    const std::size_t e = bytes.find("\r\n", p);
    if (e == std::string::npos) return false;
    line = std::string_view(bytes).substr(p, e - p);
    p = e + 2;
    return true;
  };
  std::string_view code, value;
  while (next(code) && next(value)) {
    const int group = std::atoi(std::string(code).c_str());
    if (group == 0) out.push_back({std::string(value), {}});
    else if (!out.empty() && group >= 10 && group <= 51)
      out.back().groups.push_back({group, std::strtod(std::string(value).c_str(), nullptr)});
  }
  return out;
}

// Calls at(x, y) for points along an entity, ends included: its corners, or
// its curve in steps whose chords stay within 0.001 of it.
template <typename At>
void Trace(const Entity& e, At at) {
  const auto sweep = [&](double from, double to, double full, double radius, auto point) {
    double span = std::fmod(std::fmod(to - from, full) + full, full);
    if (span == 0) span = full;
    const double step = std::sqrt(0.008 / std::max(radius, 1e-9)) * full / (2 * M_PI);  // r step^2 / 8 <= 0.001
    const int steps = std::max(8, static_cast<int>(std::ceil(span / step)));
    for (int i = 0; i <= steps; ++i) point(from + span * i / steps);
  };
  const double x = e[10], y = e[20];
  if (e.type == "LINE") {
    at(x, y);
    at(e[11], e[21]);
  } else if (e.type == "CIRCLE" || e.type == "ARC") {
    const double r = e[40];
    const double from = e.type == "ARC" ? e[50] : 0, to = e.type == "ARC" ? e[51] : 360;
    sweep(from, to, 360.0, r, [&](double d) { at(x + r * std::cos(d * M_PI / 180), y + r * std::sin(d * M_PI / 180)); });
  } else if (e.type == "ELLIPSE") {
    const double ux = e[11], uy = e[21], k = e[40];
    sweep(e[41], e[42], 2 * M_PI, std::hypot(ux, uy), [&](double t) {
      at(x + ux * std::cos(t) - k * uy * std::sin(t), y + uy * std::cos(t) + k * ux * std::sin(t));
    });
  } else {
    ADD_FAILURE() << "an entity a pattern does not write: " << e.type;
  }
}

class PatternBoxes : public DxfTestFile {
 protected:
  std::string Drawn(const std::function<EntityHandle(plat::fs::FileWriter&)>& draw, EntityHandle* next) {
    return Written([&](plat::fs::FileWriter& out) { *next = draw(out); });
  }
  // Every point of every entity inside the filled part of the box; the
  // handle counts the entities. Returns how many were written.
  int ExpectInside(const std::string& what, const BoxCase& box, const std::string& bytes, EntityHandle next) {
    const std::vector<Entity> entities = Parse(bytes);
    EXPECT_EQ(next, 1000 + static_cast<EntityHandle>(entities.size())) << what;
    const double left = box.x2 - (box.x2 - box.x1) * box.fill;
    for (const Entity& e : entities) {
      double worst = 0;
      Trace(e, [&](double px, double py) { worst = std::max({worst, left - px, px - box.x2, box.y1 - py, py - box.y2}); });
      EXPECT_LE(worst, kAllowed) << what << ": " << e.type << " at " << e[10] << ", " << e[20]
                                 << " reaches out by " << worst;
    }
    return static_cast<int>(entities.size());
  }
};

}  // namespace

TEST_F(PatternBoxes, EveryCodeStaysInsideEveryBox) {
  // Every code the dispatch draws: the codes of the table and those drawing
  // another's pattern, found by asking it for each five-digit code.
  std::vector<int> codes;
  for (int code = 0; code <= 99999; ++code)
    if (FindGeologySymbolDrawer(code)) codes.push_back(code);
  ASSERT_GE(codes.size(), 85u);
  for (int code : codes) {
    for (const BoxCase& box : kBoxes) {
      EntityHandle next = 0;
      const std::string bytes = Drawn(
          [&](plat::fs::FileWriter& out) {
            return DrawGeologySymbol(out, "G", 1000, code, box.x1, box.y1, box.x2, box.y2, box.fill);
          },
          &next);
      const int written = ExpectInside(std::to_string(code) + " on " + box.name, box, bytes, next);
      // A band of several motifs shows its pattern: the test sees entities.
      if (box.y2 - box.y1 > 50 && code != 9900) {
        EXPECT_GT(written, 0) << code << " on " << box.name;
      }
    }
  }
}

// The group symbols over a group's box, a flat one and one of no width.
TEST_F(PatternBoxes, GroupSymbolsStayInsideTheirBox) {
  const BoxCase boxes[] = {{"group", 10, 20, 30, 120, 1}, {"flat", 10, 20, 30, 20.5, 1}, {"no width", 10, 20, 10, 80, 1}};
  for (int code = 10000; code <= 10004; ++code)
    for (const BoxCase& box : boxes) {
      EntityHandle next = 0;
      const std::string bytes = Drawn(
          [&](plat::fs::FileWriter& out) { return DrawGroupSymbol(out, "G", 1000, code, box.x1, box.y1, box.x2, box.y2); },
          &next);
      EXPECT_GT(ExpectInside(std::to_string(code) + " on " + box.name, box, bytes, next), 0) << code;
    }
}
