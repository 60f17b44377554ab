// Column headings in the header band (lines 1..13 at y = 160, 156, ... 112,
// rows 4 high): positions, kinds, group spans, legends named in the text,
// the blow counts' sub-heading and the classification flag.
#include <string>
#include <vector>

#include "dravix/draw/styled/column_headings.h"
#include "dravix/program_state.h"
#include "tests/dravix/draw/styled_drawer_fixture.h"

using namespace dravix;

class ColumnHeadingsTest : public StyledItemsTest {
 protected:
  // Heading line k (1..4) of style row `row`.
  static void HeadingLine(int row, int k, const std::string& text, const char* kind, const char* top,
                          const char* bottom) {
    const int c = 3 + 4 * (k - 1);
    Cell(row, c) = text;
    Cell(row, c + 1) = kind;
    Cell(row, c + 2) = top;
    Cell(row, c + 3) = bottom;
  }
  std::vector<DrawnEntity> Heading(int code, EntityHandle* next = nullptr) {
    return ReadDrawnEntities(Drawn(
        [&](plat::fs::FileWriter& out, EntityHandle h) {
          return DrawColumnHeading(out, Tables(), Sheet(), state, code, h, "TX", "LN", 0);
        },
        next));
  }
};

TEST_F(ColumnHeadingsTest, PositionsOfAHeadingLine) {
  Style({{"1001", "8"}, {"1002", "20"}});  // 1002 from 13 to 33
  const struct {
    const char* top;
    double y;
  } cases[] = {
      {"1", 159.04}, {"13", 159.04}, {"2.5", 153.04}, {"12", 115.04}, {"13.5", 157.04},
      {"0", 159.04}, {"-3", 159.04}, {"", 159.04},    {"abc", 159.04},
  };
  for (const auto& c : cases) {
    HeadingLine(2, 1, "標高", "1", c.top, "12");
    const std::vector<DrawnEntity> e = Heading(1002);
    ASSERT_EQ(e.size(), 1u) << c.top;
    EXPECT_NEAR(e[0].y, c.y, 1e-9) << c.top;
  }
  // A bottom beyond 12 stands at line 12; kind 4 fits the text up to it.
  for (const char* bottom : {"15", "12", "12.0"}) {
    HeadingLine(2, 1, "標高", "4", "2", bottom);
    const std::vector<DrawnEntity> e = Heading(1002);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_NEAR(e[0].y2, 115.04, 1e-9) << bottom;
  }
}

TEST_F(ColumnHeadingsTest, KindsOfPlacement) {
  Style({{"1001", "8"}, {"1002", "20"}});  // 13..33, centre 23
  const struct {
    const char* kind;
    int entities;
    double x, x2, y2;
    int alignH;
    double rotation;
  } cases[] = {
      {"1", 1, 13.5, 33, 151.04, 0, 0},    {"2", 1, 23, 23, 151.04, 1, 0},   {"3", 1, 32.5, 33, 151.04, 2, 0},
      {"4", 1, 13.5, 32.5, 135.04, 5, 0},  {"31", 1, 23, 23, 149.6, 1, 270}, {"33", 1, 23, 23, 149.6, 1, 270},
      {"5", 0, 0, 0, 0, 0, 0},             {"10", 0, 0, 0, 0, 0, 0},         {"15", 0, 0, 0, 0, 0, 0},
      {"30", 0, 0, 0, 0, 0, 0},            {"34", 0, 0, 0, 0, 0, 0},         {"98", 0, 0, 0, 0, 0, 0},
      {"", 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    HeadingLine(2, 1, "標高", c.kind, "3", "7");
    EntityHandle next = 0;
    const std::vector<DrawnEntity> e = Heading(1002, &next);
    ASSERT_EQ(static_cast<int>(e.size()), c.entities) << c.kind;
    EXPECT_EQ(next, 1000 + c.entities);
    if (c.entities == 0) continue;
    EXPECT_EQ(e[0].layer, "TX");
    EXPECT_EQ(e[0].text, "標高");
    EXPECT_NEAR(e[0].x, c.x, 1e-9) << c.kind;
    EXPECT_NEAR(e[0].x2, c.x2, 1e-9) << c.kind;
    EXPECT_NEAR(e[0].y2, c.y2, 1e-9) << c.kind;
    EXPECT_EQ(e[0].alignH, c.alignH) << c.kind;
    EXPECT_DOUBLE_EQ(e[0].rotation, c.rotation) << c.kind;
  }
  // Vertical kinds: one TEXT a character down the box.
  for (const char* kind : {"11", "12", "14", "99"}) {
    HeadingLine(2, 1, "孔内水位", kind, "1", "12");
    const std::vector<DrawnEntity> e = Heading(1002);
    ASSERT_EQ(e.size(), 4u) << kind;
    EXPECT_GT(e[0].y, e[3].y);
  }
}

TEST_F(ColumnHeadingsTest, FourLinesAndTheirHandles) {
  Style({{"1001", "8"}});
  HeadingLine(1, 1, "標", "1", "1", "4");
  HeadingLine(1, 2, "尺", "3", "5", "8");
  HeadingLine(1, 3, "m", "2", "10", "10");
  HeadingLine(1, 4, "x", "0", "11", "11");
  EntityHandle next = 0;
  const std::vector<DrawnEntity> e = Heading(1001, &next);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].text, "標");
  EXPECT_EQ(e[1].text, "尺");
  EXPECT_EQ(e[2].text, "m");
  EXPECT_EQ(next, 1003);
}

TEST_F(ColumnHeadingsTest, GroupHeadingSpansItsColumnsUpToTheLastEdge) {
  Style({{"1001", "8"}, {"3400", "0"}, {"3401", "10"}, {"3402", "10"}, {"3403", "10"}, {"1024", "10"}});
  // Edges 5, 13, 13, 23, 33, 43, 53.
  const struct {
    const char* span;
    double right;
  } cases[] = {{"3", 43}, {"1", 23}, {"0", 13}, {"", 13}, {"4", 53}, {"9", 53}, {"-5", 13}, {"57", 53}};
  for (const auto& c : cases) {
    Cell(2, 21) = c.span;
    HeadingLine(2, 1, "ルジオン試験", "1", "1", "2");
    const std::vector<DrawnEntity> e = Heading(3400);
    ASSERT_EQ(e.size(), 1u) << c.span;
    EXPECT_DOUBLE_EQ(e[0].x, 13.5) << c.span;
    EXPECT_DOUBLE_EQ(e[0].x2, c.right) << c.span;
  }
  // A span reaching past edge 59 writes nothing.
  Cell(2, 21) = "58";
  EXPECT_TRUE(Heading(3400).empty());
  // A member's span field is not read.
  Cell(3, 21) = "3";
  HeadingLine(3, 1, "P", "1", "3", "3");
  const std::vector<DrawnEntity> m = Heading(3401);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_DOUBLE_EQ(m[0].x2, 23.0);
}

TEST_F(ColumnHeadingsTest, LegendsNamedInTheText) {
  Style({{"1001", "8"}, {"2300", "0"}, {"2301", "10"}, {"2302", "10"}});  // 2300 spans 13..33
  Cell(2, 21) = "2";
  TextTable& legend = Tables().LegendTable;
  for (int j = 1; j <= 10; ++j) legend(1, j) = "A" + std::to_string(j);
  legend(1, 2) = ":凡例25%75%N値";  // a sample: drawn, no caption
  legend(12, 1) = "M1";
  const struct {
    std::string text;
    const char* kind;
    std::vector<std::string> captions;
    int lines;  // LINE and CIRCLE entities of samples
  } cases[] = {
      {"凡例@A@5", "2", {"A1", "A3", "A4", "A5"}, 2},
      {"@A@3", "1", {"A1", "A3"}, 2},
      {"@A", "3", {"A1", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10"}, 2},
      {"@A@0", "4", {"A1", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10"}, 2},
      {"@A@11", "2", {"A1", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10"}, 2},
      {"@M@1", "2", {"M1"}, 0},
      {"@N@5", "2", {}, 0},
      {"@A@5", "11", {}, 0},
      {"@A@5", "31", {}, 0},
      {"@I@2", "1", {"@I@2"}, 0},      // I is not a legend letter: the text as it is
      {"凡例@Z", "1", {"凡例@Z"}, 0},
      {"凡例@", "1", {"凡例@"}, 0},
      {"\x81\x40" "A@2", "1", {"\x81\x40" "A@2"}, 0},  // "@" as the second byte of a character
  };
  for (const auto& c : cases) {
    HeadingLine(2, 2, c.text, c.kind, "4", "12");
    EntityHandle next = 0;
    const std::vector<DrawnEntity> e = Heading(2300, &next);
    std::vector<std::string> captions;
    int lines = 0;
    for (const auto& x : e)
      if (x.type == "TEXT") captions.push_back(x.text);
      else ++lines;
    EXPECT_EQ(captions, c.captions) << c.text << " kind " << c.kind;
    EXPECT_EQ(lines, c.lines) << c.text;
    EXPECT_EQ(next, 1000 + static_cast<int>(e.size()));
  }
  // Five steps from 147.04 down to 115.04: captions 0.96 above each step's bottom.
  HeadingLine(2, 2, "凡例@A@5", "2", "4", "12");
  const std::vector<DrawnEntity> e = Heading(2300);
  ASSERT_EQ(e.size(), 6u);
  EXPECT_DOUBLE_EQ(e[0].x, 23.0);  // the centre of the span
  EXPECT_NEAR(e[0].y, 147.04 - 6.4 + 0.96, 1e-9);
  EXPECT_EQ(e[1].type, "LINE");    // step 2: the sample across the span
  EXPECT_NEAR(e[1].x, 13.0 + 5.0, 1e-9);
  EXPECT_NEAR(e[1].x2, 13.0 + 15.0, 1e-9);
  EXPECT_NEAR(e[1].y, 147.04 - 6.4 * 1.5, 1e-9);
  EXPECT_NEAR(e[5].y, 147.04 - 32.0 + 0.96, 1e-9);
  // Captions by kind: 1 left, 3 right, 4 fitted (a short one centred, not stretched).
  const struct {
    const char* kind;
    double x, x2;
    int alignH;
  } kinds[] = {{"1", 13.5, 13.5, 0}, {"3", 32.5, 32.5, 2}, {"4", 22.75, 22.75, 1}};
  for (const auto& k : kinds) {
    HeadingLine(2, 2, "@A@5", k.kind, "4", "12");
    const std::vector<DrawnEntity> c = Heading(2300);
    ASSERT_FALSE(c.empty());
    EXPECT_DOUBLE_EQ(c[0].x, k.x) << k.kind;
    EXPECT_DOUBLE_EQ(c[0].x2, k.x2) << k.kind;
    EXPECT_EQ(c[0].alignH, k.alignH) << k.kind;
  }
}

// A fitted heading on one row (kind 4, a group heading over its members) is
// squeezed where it is wider than its span, never stretched: a shorter one
// keeps the width factor 0.8, centred over the span (2.0 high, a character
// 2.133 wide). Fitted, 水位観測 over a 50 mm column was drawn six times its width.
TEST_F(ColumnHeadingsTest, AFittedHeadingIsSqueezedButNeverStretched) {
  const struct {
    const char* width;  // of the span from x 13
    const char* text;
    int alignH;
    double x, x2;
  } cases[] = {
      {"50", "水位観測", 1, 38.0, 38.0},         // 8.53 wide in 49: centred
      {"10", "水位観測", 1, 18.0, 18.0},         // 8.53 in 9.0: centred
      {"8", "水位観測", 5, 13.5, 20.5},          // 8.53 in 7.0: squeezed between the points
      {"20", "コア採取率・RQD", 1, 23.0, 23.0},  // 16.0 in 19
  };
  for (const auto& c : cases) {
    Style({{"1001", "8"}, {"1002", c.width}});
    HeadingLine(2, 1, c.text, "4", "2", "2");
    const std::vector<DrawnEntity> e = Heading(1002);
    ASSERT_EQ(e.size(), 1u) << c.width;
    EXPECT_EQ(e[0].alignH, c.alignH) << c.width;
    EXPECT_DOUBLE_EQ(e[0].x, c.x) << c.width;
    EXPECT_DOUBLE_EQ(e[0].x2, c.x2) << c.width;
    EXPECT_DOUBLE_EQ(e[0].widthFactor, 0.8) << c.width;
    EXPECT_DOUBLE_EQ(e[0].y, e[0].y2) << c.width;
  }
}

TEST_F(ColumnHeadingsTest, BlowCountSubHeadingOnlyWithItsItem) {
  auto texts = [&]() {
    EntityHandle next = 0;
    const std::vector<DrawnEntity> e = Draw(DrawColumnHeadings, 0, 0.0, &next);
    EXPECT_EQ(next, 1000 + static_cast<int>(e.size()));
    return e;
  };
  Style({{"1001", "8"}, {"3103", "10"}});
  HeadingLine(1, 1, "標", "1", "1", "1");
  HeadingLine(2, 1, "N", "1", "1", "1");
  std::vector<DrawnEntity> e = texts();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(FindDrawnText(e, "100mmごと"), nullptr);

  Style({{"1001", "8"}, {"3104", "20"}, {"3108", "10"}});  // 3104 from 13 to 33, quarters of 5
  HeadingLine(2, 1, "打撃", "2", "7", "7");
  HeadingLine(3, 1, "備考", "2", "1", "1");
  e = texts();
  const std::vector<std::string> expect = {"100mmごと", "の打撃回数", "0", "100", "200", "100", "200", "300",
                                           "～", "～", "～", "打撃", "備考"};
  ASSERT_EQ(e.size(), expect.size());
  for (std::size_t i = 0; i < e.size(); ++i) EXPECT_EQ(e[i].text, expect[i]) << i;
  EXPECT_DOUBLE_EQ(e[0].x, 14.2);
  EXPECT_DOUBLE_EQ(e[0].x2, 26.8);
  EXPECT_DOUBLE_EQ(e[0].y, 148.0);
  EXPECT_DOUBLE_EQ(e[1].y, 144.0);
  EXPECT_EQ(e[0].alignH, 5);
  for (int k = 0; k < 3; ++k) {
    EXPECT_DOUBLE_EQ(e[2 + k].x, 15.5 + 5 * k);  // quarter middles
    EXPECT_NEAR(e[2 + k].y, 136.0 - 2.4, 1e-9);  // upper: line 7 + g, g = -2.4
    EXPECT_NEAR(e[5 + k].y, 112.0 + 2.4, 1e-9);  // lower: line 13 - g
    EXPECT_DOUBLE_EQ(e[8 + k].y, 124.0);          // middle
    EXPECT_DOUBLE_EQ(e[8 + k].rotation, 270.0);
  }
  // The item's own heading takes the last quarter and is centred there: at the
  // column's centre (23.0) it would stand on the "～" of the sub-heading.
  EXPECT_DOUBLE_EQ(e[11].x, 30.5);
  HeadingLine(2, 1, "打撃", "1", "7", "7");
  e = texts();
  EXPECT_DOUBLE_EQ(e[11].x, 28.5);
}

TEST_F(ColumnHeadingsTest, HeadingsInTheirFixedOrder) {
  Style({{"3811", "5"}, {"1003", "5"}, {"3101", "5"}, {"1001", "5"}, {"7777", "5"}});
  const char* names[] = {"a", "b", "c", "d", "e"};
  for (int r = 1; r <= 5; ++r) HeadingLine(r, 1, names[r - 1], "1", "1", "1");
  const std::vector<DrawnEntity> e = Draw(DrawColumnHeadings, 0, 0.0);
  std::vector<std::string> order;
  for (const auto& x : e) order.push_back(x.text);
  EXPECT_EQ(order, (std::vector<std::string>{"d", "b", "c", "a"}));  // 7777 is not a heading item
  // Nothing at all without items.
  Style({});
  EntityHandle next = 0;
  EXPECT_TRUE(Draw(DrawColumnHeadings, 0, 0.0, &next).empty());
  EXPECT_EQ(next, 1000);
}

TEST_F(ColumnHeadingsTest, ClassificationHeadingFlagSetAndKept) {
  Style({{"1001", "8"}, {"1033", "10"}});
  EXPECT_EQ(state.classificationHeadingDrawn, 0);
  EXPECT_TRUE(Heading(1031).empty());  // absent: the flag stays clear
  EXPECT_EQ(state.classificationHeadingDrawn, 0);
  Heading(1001);
  EXPECT_EQ(state.classificationHeadingDrawn, 0);
  Heading(1033);  // even with no heading lines
  EXPECT_EQ(state.classificationHeadingDrawn, 1);
  Style({{"1001", "8"}});
  Heading(1001);
  EXPECT_EQ(state.classificationHeadingDrawn, 1);
}

TEST(LegendLetters, ThirteenLettersWithoutI) {
  const char* letters = "ABCDEFGHJKLMN";
  for (int i = 0; i < 13; ++i) EXPECT_EQ(LegendRowOfLetter(letters[i]), i + 1);
  for (char c : {'I', 'O', 'Z', 'a', '@', '\0', '\x81'}) EXPECT_EQ(LegendRowOfLetter(c), 0) << c;
}
