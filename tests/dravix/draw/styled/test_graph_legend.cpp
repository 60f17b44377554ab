// Legend entries in a box from x 100 to 120 and a step from y 50 down to 46:
// captions given back, samples drawn by keyword and percentages.
#include <string>
#include <vector>

#include "dravix/draw/styled/graph_legend.h"
#include "dravix/program_state.h"
#include "tests/dravix/draw/styled_drawer_fixture.h"

using namespace dravix;

namespace {

// One expected entity. For a TEXT only x, y and text are compared; for a CIRCLE only the type,
// centre and layer, so the radius held in x2 is not checked by the loop.
struct Expected {
  const char* type;
  double x, y, x2, y2;  // a CIRCLE: centre and (radius, 0) in x2, y2 unused
  const char* text;
};

}  // namespace

class GraphLegendTest : public StyledItemsTest {
 protected:
  // The caption is set to "unset" first, so each check shows that DrawGraphLegend overwrote it.
  // Text goes to layer "TX" and lines and circles to "LN".
  std::vector<DrawnEntity> Legend(const std::string& entry, std::string& caption, EntityHandle* next) {
    caption = "unset";
    return ReadDrawnEntities(Drawn(
        [&](plat::fs::FileWriter& out, EntityHandle h) {
          return DrawGraphLegend(caption, out, Tables(), h, "TX", "LN", 100.0, 50.0, 120.0, 46.0, entry);
        },
        next));
  }
};

// Percentages place the sample across the 20-wide box: 25% to 75% gives x 105 to 115. Samples are
// centred at x 110, y 48, midway down the 50 to 46 step.
TEST_F(GraphLegendTest, SamplesByKeywordAndPercentages) {
  const struct {
    const char* entry;
    const char* cell80;
    std::vector<Expected> drawn;
  } cases[] = {
      {":凡例35%65%N値", "", {{"LINE", 107, 48, 113, 48, ""}, {"CIRCLE", 110, 48, 0.6, 0, ""}}},
      {":凡例25%75%Ｎ値", "", {{"LINE", 105, 48, 115, 48, ""}, {"CIRCLE", 110, 48, 0.6, 0, ""}}},
      {":凡例25%75%採取率",
       "",
       {{"LINE", 105, 48, 115, 48, ""}, {"LINE", 109.4, 47.4, 110.6, 48.6, ""}, {"LINE", 109.4, 48.6, 110.6, 47.4, ""}}},
      {"：凡例25%75%RQD",
       "",
       {{"LINE", 105, 48.6, 110, 48.6, ""}, {"LINE", 110, 48.6, 110, 47.4, ""}, {"LINE", 110, 47.4, 115, 47.4, ""}}},
      {":凡例25%75%最大コア長", "", {{"LINE", 105, 48, 115, 48, ""}, {"CIRCLE", 110, 48, 0.55, 0, ""}}},
      // The first keyword of the list decides: "採取" before "コア".
      {":凡例25%75%コア採取", "", {{"LINE", 105, 48, 115, 48, ""}, {"LINE", 109.4, 47.4, 110.6, 48.6, ""},
                                   {"LINE", 109.4, 48.6, 110.6, 47.4, ""}}},
      {":凡例60%85%自／汲",
       "1",
       {{"TEXT", 113.2, 48, 0, 0, "自"}, {"TEXT", 115.8, 48, 0, 0, "汲"}, {"TEXT", 114.5, 48, 0, 0, "／"},
        {"CIRCLE", 116, 49, 2, 0, ""}}},
      {":凡例60%85%自／汲",
       "",
       {{"TEXT", 113.2, 48, 0, 0, "自"}, {"TEXT", 115.8, 48, 0, 0, "汲"}, {"TEXT", 114.5, 48, 0, 0, "／"}}},
      {":凡例60%85%自/汲",
       "0",
       {{"TEXT", 113.2, 48, 0, 0, "自"}, {"TEXT", 115.8, 48, 0, 0, "汲"}, {"TEXT", 114.5, 48, 0, 0, "/"},
        {"CIRCLE", 113, 49, 2, 0, ""}}},
      // The choice by the number rule: full-width digits read, a text that
      // is no number marks neither character.
      {":凡例60%85%自／汲",
       "１",
       {{"TEXT", 113.2, 48, 0, 0, "自"}, {"TEXT", 115.8, 48, 0, 0, "汲"}, {"TEXT", 114.5, 48, 0, 0, "／"},
        {"CIRCLE", 116, 49, 2, 0, ""}}},
      {":凡例60%85%自／汲",
       "1x",
       {{"TEXT", 113.2, 48, 0, 0, "自"}, {"TEXT", 115.8, 48, 0, 0, "汲"}, {"TEXT", 114.5, 48, 0, 0, "／"}}},
      {":凡例5%95%自汲",
       "2",
       {{"TEXT", 102.2, 48, 0, 0, "自"}, {"TEXT", 117.8, 48, 0, 0, "汲"}, {"TEXT", 110, 48, 0, 0, ""}}},
      // No numbers: 0 to 99; no "%": the end mirrors the start.
      {":凡例N値", "", {{"LINE", 100, 48, 119.8, 48, ""}, {"CIRCLE", 110, 48, 0.6, 0, ""}}},
      {":凡例40N値", "", {{"LINE", 108, 48, 112, 48, ""}, {"CIRCLE", 110, 48, 0.6, 0, ""}}},
      // Pulled in: a start above 99, an end below the start.
      {":凡例150%N値", "", {{"LINE", 119.8, 48, 119.8, 48, ""}, {"CIRCLE", 110, 48, 0.6, 0, ""}}},
      {":凡例70%20%N値", "", {{"LINE", 114, 48, 114.2, 48, ""}, {"CIRCLE", 110, 48, 0.6, 0, ""}}},
      {":凡例-5%300%N値", "", {{"LINE", 100, 48, 120, 48, ""}, {"CIRCLE", 110, 48, 0.6, 0, ""}}},
      {"前置き:凡例25%75%N値", "", {{"LINE", 105, 48, 115, 48, ""}, {"CIRCLE", 110, 48, 0.6, 0, ""}}},
      {":凡例25%75%", "", {}},
  };
  for (const auto& c : cases) {
    // Cell 80 picks which of the two characters gets circled: "1" circles near 汲 (x 116) and "0"
    // near 自 (x 113).
    Tables().Z[80] = c.cell80;
    std::string caption;
    EntityHandle next = 0;
    const std::vector<DrawnEntity> e = Legend(c.entry, caption, &next);
    // Every entry with a marker gives back an empty caption.
    EXPECT_EQ(caption, "") << c.entry;
    // Handles start at 1000 and one is used per entity, so an entry drawing nothing leaves next at
    // 1000.
    EXPECT_EQ(next, 1000 + static_cast<int>(c.drawn.size())) << c.entry;
    ASSERT_EQ(e.size(), c.drawn.size()) << c.entry;
    for (std::size_t i = 0; i < e.size(); ++i) {
      const Expected& x = c.drawn[i];
      EXPECT_EQ(e[i].type, x.type) << c.entry << " " << i;
      EXPECT_NEAR(e[i].x, x.x, 1e-6) << c.entry << " " << i;
      EXPECT_NEAR(e[i].y, x.y, 1e-6) << c.entry << " " << i;
      // End points are only compared for lines; the circle radius is checked through the written
      // bytes in CircleRadiusAsWritten.
      if (e[i].type == "LINE") {
        EXPECT_NEAR(e[i].x2, x.x2, 1e-6) << c.entry << " " << i;
        EXPECT_NEAR(e[i].y2, x.y2, 1e-6) << c.entry << " " << i;
        EXPECT_EQ(e[i].layer, "LN");
      } else if (e[i].type == "TEXT") {
        EXPECT_EQ(e[i].text, x.text) << c.entry << " " << i;
        EXPECT_EQ(e[i].layer, "TX");
        // Each legend text is written with horizontal alignment 1.
        EXPECT_EQ(e[i].alignH, 1);
      } else {
        EXPECT_EQ(e[i].layer, "LN");
      }
    }
  }
}

// The "コア" keyword draws the 0.55 circle, and the written file starts with the sample line at
// handle 3E8, which is 1000, so the line comes before the circle.
TEST_F(GraphLegendTest, CircleRadiusAsWritten) {
  std::string caption;
  const std::string bytes = Drawn([&](plat::fs::FileWriter& out, EntityHandle h) {
    return DrawGraphLegend(caption, out, Tables(), h, "TX", "LN", 100.0, 50.0, 120.0, 46.0, ":凡例25%75%コア");
  });
  // Group code 40 carries the circle's radius, so its value follows that code line.
  EXPECT_NE(bytes.find(" 40\r\n0.55"), std::string::npos);
  EXPECT_EQ(bytes.find(Line("3E8", "LN", "105.000000", "48.000000", "115.000000", "48.000000")), 0u);
}

// An entry with no marker, or only part of one, draws nothing and uses no handle. It comes back as
// the caption byte for byte, leading full-width space and trailing space included. "前置き:凡例..." in
// the case table shows the marker need not start the entry.
TEST_F(GraphLegendTest, AnEntryWithoutMarkerIsACaptionGivenBack) {
  for (const char* entry : {"　最大コア長 cm ", "", "凡例25%75%N値", "：凡25%N値"}) {
    std::string caption;
    EntityHandle next = 0;
    EXPECT_TRUE(Legend(entry, caption, &next).empty()) << entry;
    EXPECT_EQ(caption, entry);
    EXPECT_EQ(next, 1000);
  }
}

// "：" is 0x81 0x46; the same two bytes behind a lead byte are no marker.
TEST_F(GraphLegendTest, MarkerOnlyAtACharacterStart) {
  std::string entry = "\x88\x81";  // one two-byte character ending in 0x81
  entry += "F凡例25%75%N値";
  std::string caption;
  EntityHandle next = 0;
  // The scan steps over whole two-byte characters, so the 0x81 inside the first character does not
  // start a marker, and the entry is given back whole.
  EXPECT_TRUE(Legend(entry, caption, &next).empty());
  EXPECT_EQ(caption, entry);
}
