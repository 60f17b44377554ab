// The extents measured on an ENTITIES section: every entity kind by its own
// geometry (a text by its box, turned), joined with the sheet, a margin
// around.
#include <gtest/gtest.h>

#include <string>

#include "dravix/draw/drawing_extents.h"
#include "dravix/dxf/entity_writer.h"

using namespace dravix;

namespace {

std::string Section(const std::string& entities) {
  return "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n" + entities + "  0\r\nENDSEC\r\n";
}

}  // namespace

TEST(DrawnExtents, EveryEntityIsEnclosedWithTheSheet) {
  const SheetExtents sheet{0, 0, 260, 220};
  // A text "AB" 2 high, width factor 1: 2 x 0.5 x 4/3 x 2 = 8/3 wide; its
  // box reaches 0.1 height beyond its sides, 0.3 below and above.
  const double w = 8.0 / 3.0;
  const struct {
    const char* what;
    std::string entities;
    SheetExtents expected;
  } cases[] = {
      {"nothing drawn: the sheet", "", {0, 0, 260, 220}},
      {"within the sheet", DxfLine("L", 1000, 10, 10, 250, 200), {0, 0, 260, 220}},
      {"a section's reach", DxfLine("L", 1000, -13.75, 5, 813.75, 240), {-14.75, 0, 814.75, 241}},
      {"a circle", DxfCircle("L", 1000, 300, 100, 5), {0, 0, 306, 220}},
      // Counter-clockwise from 0 to 90 degrees: its ends and nothing more.
      {"a quarter arc", DxfArc("L", 1000, 300, 230, 10, 0, 90), {0, 0, 311, 241}},
      {"an arc past 180", DxfArc("L", 1000, 0, 230, 10, 90, 270), {-11, 0, 260, 241}},
      {"an ellipse", DxfEllipse("L", 1000, 270, 100, 10, 0, 0.5), {0, 0, 281, 220}},
      {"a text left and bottom", DxfText("T", 1000, 300, 225, 300, 225, 2, "AB", 0, 1, 0, 0),
       {0, 0, 300 + w + 0.2 + 1, 225 + 2.6 + 1}},
      {"a text right-aligned, middle", DxfText("T", 1000, 0, 0, -5, 100, 2, "AB", 0, 1, 2, 2),
       {-5 - w - 0.2 - 1, 0, 260, 220}},
      // Turned 90 degrees about its point: it runs up, its height to the left.
      {"a turned text", DxfText("T", 1000, -5, 219, -5, 219, 2, "AB", 90, 1, 0, 0),
       {-5 - 2.6 - 1, 0, 260, 219 + w + 0.2 + 1}},
      // A fitted text spans its two points whatever its characters.
      {"a fitted text", DxfText("T", 1000, 250, 10, 280, 10, 2, "AB", 0, 1, 5, 0), {0, 0, 280 + 0.2 + 1, 220}},
  };
  for (const auto& c : cases) {
    const SheetExtents e = DrawnExtents(Section(c.entities), sheet);
    EXPECT_NEAR(e.minX, c.expected.minX, 1e-6) << c.what;
    EXPECT_NEAR(e.minY, c.expected.minY, 1e-6) << c.what;
    EXPECT_NEAR(e.maxX, c.expected.maxX, 1e-6) << c.what;
    EXPECT_NEAR(e.maxY, c.expected.maxY, 1e-6) << c.what;
  }
}

TEST(DrawnExtents, DamagedValuesReadAsZeroAndOddGroupsArePassedBy) {
  // A coordinate that does not read as a number counts as 0; a group code
  // the measure does not know is passed by.
  const std::string odd = "  0\r\nLINE\r\n 10\r\nx\r\n 20\r\n\r\n 11\r\n5\r\n 21\r\n-3\r\n999\r\n?\r\n";
  const SheetExtents e = DrawnExtents(Section(odd), SheetExtents{0, 0, 260, 220});
  EXPECT_NEAR(e.minY, -4.0, 1e-9);
  EXPECT_NEAR(e.maxX, 260.0, 1e-9);
}
