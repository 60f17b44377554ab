// The pattern pen keeps every entity inside its region: as given when inside,
// cut at the edge when crossing it, left out when outside.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dravix/dxf/patterns/pattern_pen.h"
#include "tests/dravix/dxf/patterns/pattern_test_kit.h"

using namespace dravix;

namespace {

// One pen scenario: the draw callable drives the pen itself, and expected lists the entity texts,
// in the order written, that the pen should produce.
struct PenCase {
  const char* name;
  std::function<void(PatternPen&)> draw;
  std::vector<std::string> expected;  // entity texts: type and coordinate groups as written
};

}  // namespace

class PatternPenTest : public PatternTest {
 protected:
  // Runs draw on a new pen over region with handles starting at 1000, then reads the written bytes
  // back as entity texts; when next is given it receives the pen's handle after drawing.
  std::vector<std::string> Texts(const PenRegion& region, const std::function<void(PatternPen&)>& draw,
                                 EntityHandle* next = nullptr) {
    EntityHandle result = 0;
    const std::string bytes = Written([&](plat::fs::FileWriter& out) {
      PatternPen pen(out, layer_, 1000, region);
      draw(pen);
      // The handle is read here, inside the writer callback, because the pen exists only within
      // it.
      result = pen.Handle();
    });
    std::vector<std::string> texts;
    for (const WrittenEntity& e : ReadEntities(bytes)) texts.push_back(e.Text());
    if (next) *next = result;
    return texts;
  }
  const std::string layer_ = "G";
};

// The box (0, 0)-(10, 10), whole.
TEST_F(PatternPenTest, EachEntityIsKeptCutOrLeftOut) {
  // Worked case: "slant out through the bottom" runs from (4, 3) to (1, -3) and meets y = 0
  // halfway along its 6 of drop, at x = 4 - 3 * 0.5 = 2.5. "circles through y1, ends rounded
  // inwards": for centre y 0.5 and r 2, sin = -0.25 gives about 194.48 and 345.52 degrees; the
  // start is rounded up and the end down to 345.6 and 194.4, so the arc shrinks rather than
  // dipping below y1.
  const PenCase cases[] = {
      {"line inside", [](PatternPen& p) { p.Line(2, 2, 8, 8); }, {"LINE 2.000000 2.000000 8.000000 8.000000"}},
      {"line on the edges", [](PatternPen& p) { p.Line(0, 10, 10, 10); }, {"LINE 0.000000 10.000000 10.000000 10.000000"}},
      {"line outside by less than the tolerance", [](PatternPen& p) { p.Line(0, 10.0000004, 10, 10.0000004); },
       {"LINE 0.000000 10.000000 10.000000 10.000000"}},
      {"line down through y1", [](PatternPen& p) { p.Line(5, 5, 5, -5); }, {"LINE 5.000000 5.000000 5.000000 0.000000"}},
      {"line across", [](PatternPen& p) { p.Line(-5, 5, 15, 5); }, {"LINE 0.000000 5.000000 10.000000 5.000000"}},
      {"line through the top and the bottom", [](PatternPen& p) { p.Line(3, 12, 3, -2); },
       {"LINE 3.000000 10.000000 3.000000 0.000000"}},
      {"slant out at the corner", [](PatternPen& p) { p.Line(5, 5, 15, -5); }, {"LINE 5.000000 5.000000 10.000000 0.000000"}},
      {"slant out through the bottom", [](PatternPen& p) { p.Line(4, 3, 1, -3); }, {"LINE 4.000000 3.000000 2.500000 0.000000"}},
      {"line outside", [](PatternPen& p) { p.Line(-5, -5, -1, -1); }, {}},
      {"line passing by a corner", [](PatternPen& p) { p.Line(12, 9, 9, 12); }, {}},
      {"circle inside", [](PatternPen& p) { p.Circle(5, 5, 1); }, {"CIRCLE 5.000000 5.000000 1.000000"}},
      {"circle touching y1", [](PatternPen& p) { p.Circle(5, 1, 1); }, {"CIRCLE 5.000000 1.000000 1.000000"}},
      {"circle through y1", [](PatternPen& p) { p.Circle(5, 1, 2); }, {"ARC 5.000000 1.000000 2.000000 330.0 210.0"}},
      {"circle through y1, ends rounded inwards", [](PatternPen& p) { p.Circle(5, 0.5, 2); },
       {"ARC 5.000000 0.500000 2.000000 345.6 194.4"}},
      {"circle on the left edge", [](PatternPen& p) { p.Circle(0, 5, 2); }, {"ARC 0.000000 5.000000 2.000000 270.0 90.0"}},
      {"circle on a corner", [](PatternPen& p) { p.Circle(10, 10, 2); }, {"ARC 10.000000 10.000000 2.000000 180.0 270.0"}},
      {"circle through two edges", [](PatternPen& p) { p.Circle(1, 9, 2); },
       {"ARC 1.000000 9.000000 2.000000 240.0 30.0"}},
      {"circle outside", [](PatternPen& p) { p.Circle(20, 5, 1); }, {}},
      {"circle around the box", [](PatternPen& p) { p.Circle(5, 5, 100); }, {}},
      {"lower half through y1", [](PatternPen& p) { p.Arc(5, 1, 2, 180, 0); },
       {"ARC 5.000000 1.000000 2.000000 180.0 210.0", "ARC 5.000000 1.000000 2.000000 330.0 0.0"}},
      {"upper half inside", [](PatternPen& p) { p.Arc(5, 1, 2, 0, 180); }, {"ARC 5.000000 1.000000 2.000000 0.0 180.0"}},
      {"arc through y2", [](PatternPen& p) { p.Arc(5, 9.5, 1, 10, 170); },
       {"ARC 5.000000 9.500000 1.000000 10.0 30.0", "ARC 5.000000 9.500000 1.000000 150.0 170.0"}},
      {"quarter outside", [](PatternPen& p) { p.Arc(5, -1, 0.5, 270, 0); }, {}},
      {"ellipse inside", [](PatternPen& p) { p.Ellipse(5, 5, 2, 1, 0.5); }, {"ELLIPSE 5.000000 5.000000 2.000000 1.000000 0.5"}},
      {"ellipse outside", [](PatternPen& p) { p.Ellipse(5, -3, 2, 0, 0.5); }, {}},
      {"nothing from what is not finite", [](PatternPen& p) {
         p.Line(NAN, 1, 2, 3);
         p.Circle(5, INFINITY, 1);
       }, {}},
  };
  // A fill of 1 makes the region the whole box; the fill edge x2 - (x2 - x1) * f falls on x1.
  const PenRegion box = PenRegion::Filled({0, 0, 10, 10, 1});
  // Each case gets a fresh next so the handle count is checked per case.
  for (const PenCase& c : cases) {
    EntityHandle next = 0;
    EXPECT_EQ(Texts(box, c.draw, &next), c.expected) << c.name;
    // The handle grows by one for each entity written, so it follows the expected count: zero for
    // an entity left out, two for an arc split into two pieces.
    EXPECT_EQ(next, 1000 + static_cast<EntityHandle>(c.expected.size())) << c.name;
  }
}

// An ellipse through y1 becomes the arc of it above y1: its parameters from
// 11 pi/6 round to 7 pi/6, rounded inwards to the seven decimals written.
TEST_F(PatternPenTest, AnEllipseIsCutToItsArcInside) {
  // The whole byte text is compared here, so the ELLIPSE group layout (extrusion 210-230, ratio
  // 40, parameters 41 and 42) is fixed as well as the numbers.
  const std::string bytes = Written([](plat::fs::FileWriter& out) {
    const std::string layer = "G";
    PatternPen pen(out, layer, 1000, PenRegion::Filled({0, 0, 10, 10, 1}));
    pen.Ellipse(5, 0.5, 2, 0, 0.5);
  });
  // With centre y 0.5 and minor half-axis 1, sin t = -0.5 at y1; 11 pi/6 is 5.75958653..., rounded
  // up to 5.7595866, and 7 pi/6 is 3.66519142..., rounded down to 3.6651914, so the kept arc runs
  // from 41 through the top to 42.
  EXPECT_EQ(bytes,
            "  0\r\nELLIPSE\r\n  5\r\n3E8\r\n100\r\nAcDbEntity\r\n  8\r\nG\r\n  6\r\nCONTINUOUS\r\n 62\r\n     0\r\n"
            "100\r\nAcDbEllipse\r\n 10\r\n5.000000\r\n 20\r\n0.500000\r\n 30\r\n0.0\r\n 11\r\n2.000000\r\n"
            " 21\r\n0.000000\r\n 31\r\n0.0\r\n210\r\n0.0\r\n220\r\n0.0\r\n230\r\n1.0\r\n 40\r\n0.5\r\n"
            " 41\r\n5.7595866\r\n 42\r\n3.6651914\r\n");
}

// A partly filled box: the region begins at the fill edge, x = 6 for
// (0, 0)-(10, 10) filled 0.4; a group's box is taken whichever corners
// are given.
TEST_F(PatternPenTest, TheRegionIsTheFilledPart) {
  // The edge is 10 - 10 * 0.4 = 6, so only x from 6 to 10 is kept.
  const PenRegion part = PenRegion::Filled({0, 0, 10, 10, 0.4});
  EXPECT_EQ(Texts(part, [](PatternPen& p) { p.Line(2, 5, 8, 5); }),
            std::vector<std::string>{"LINE 6.000000 5.000000 8.000000 5.000000"});
  // A circle centred on the fill edge keeps its right half, counter-clockwise from 270 to 90
  // degrees.
  EXPECT_EQ(Texts(part, [](PatternPen& p) { p.Circle(6, 5, 1); }),
            std::vector<std::string>{"ARC 6.000000 5.000000 1.000000 270.0 90.0"});
  // This line ends at x 5.9, wholly left of the edge, so nothing is written.
  EXPECT_EQ(Texts(part, [](PatternPen& p) { p.Line(1, 1, 5.9, 9); }), std::vector<std::string>{});
  // The corners are given in reverse; the region is still (0, 0)-(10, 20), so the diagonal from
  // corner to corner is kept whole.
  const PenRegion group = PenRegion::Spanned(10, 20, 0, 0);
  EXPECT_EQ(Texts(group, [](PatternPen& p) { p.Line(0, 20, 10, 0); }),
            std::vector<std::string>{"LINE 0.000000 20.000000 10.000000 0.000000"});
  // A box of no width still takes the lines along it.
  EXPECT_EQ(Texts(PenRegion::Spanned(3, 0, 3, 8), [](PatternPen& p) { p.Line(3, 0, 3, 8); }),
            std::vector<std::string>{"LINE 3.000000 0.000000 3.000000 8.000000"});
}
