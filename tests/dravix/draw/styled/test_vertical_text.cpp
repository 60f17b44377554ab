/*
 * Tests how vertical text is placed. CountTextCharacters counts a two-byte character as one.
 * DrawVerticalText writes one TEXT per character down a depth span, placed by mode, and
 * DrawVerticalTextInBox steps characters by byte position. DrawCentredText is also covered. The
 * fixture's Vertical runs DrawVerticalText through Drawn on the column sheet from handle 1000 and
 * returns the written bytes; when asked, it also reports the depth where the text ends and the
 * next free handle.
 */
#include <string>
#include <vector>

#include "dravix/draw/styled/vertical_text.h"
#include "tests/dravix/draw/column_drawer_fixture.h"
#include "tests/dravix/draw/styled_drawer_fixture.h"
#include "tests/dravix/draw/dxf_entities.h"

using namespace dravix;

// Depth d at y = (10 - d) x 10; columns from x 10 to 20 (middle 15).
class VerticalTextTest : public ColumnDrawerTest {
 protected:
  std::string Vertical(const std::string& text, double top, double bottom, double height, int mode,
                       double* end = nullptr, EntityHandle* next = nullptr) {
    double e = -1;
    std::string bytes = Drawn(
        [&](plat::fs::FileWriter& out, EntityHandle h) {
          // Columns run from x 10 to 20, and top and bottom are depths in metres; in the upright
          // case the text height passes into each TEXT unchanged.
          return DrawVerticalText(e, out, ColumnTestSheet(), h, "T", 10.0, top, 20.0, bottom, height, text, mode);
        },
        next);
    // The end is copied out only when the caller passes a pointer, so tests that ignore it pass
    // nullptr.
    if (end) *end = e;
    return bytes;
  }
  // These are the six-wide alignment fields that every upright character is written with: 1
  // horizontally, 3 vertically.
  static constexpr const char* C = "     1";
  static constexpr const char* Top = "     3";
};

TEST(CountTextCharacters, TwoByteCharactersCountOnce) {
  const struct {
    std::string text;
    int n;
  } cases[] = {{"", 0}, {"abc", 3}, {"あいう", 3}, {"aあb", 3}, {"\x82", 1}, {"a\x82", 2}, {"ﾎﾞｰ", 3}};
  for (const auto& c : cases) EXPECT_EQ(CountTextCharacters(c.text), c.n) << c.text;
}

TEST_F(VerticalTextTest, LongVowelMarksStandUpright) {
  // Four characters at a pitch of 0.2 centred in 1.0..3.0: from 1.6 down.
  const std::string expected = Text("3E8", "T", "15.000000", "84.000000", "2.0", "コ", "1.0", C, Top) +
                               Text("3E9", "T", "15.000000", "82.000000", "2.0", "｜", "1.0", C, Top) +
                               Text("3EA", "T", "15.000000", "80.000000", "2.0", "ヒ", "1.0", C, Top) +
                               Text("3EB", "T", "15.000000", "78.000000", "2.0", "｜", "1.0", C, Top);
  double end = 0;
  EntityHandle next = 0;
  // Four characters at 0.2 m span 0.8 m, and (2.0 - 0.8) / 2 = 0.6 puts the first at depth 1.6,
  // which is y (10 - 1.6) x 10 = 84.
  EXPECT_EQ(Vertical("コーヒー", 1.0, 3.0, 2.0, 2, &end, &next), expected);
  // Handles 1000 to 1003 (3E8 to 3EB in hex) are used, so the next free handle is 1004.
  EXPECT_EQ(next, 1004);
  EXPECT_DOUBLE_EQ(end, 3.0);
  // The full-width minus too.
  EXPECT_EQ(ReadDrawnEntities(Vertical("Ａ－Ｂ", 1.0, 3.0, 2.0, 2))[1].text, "｜");
}

TEST_F(VerticalTextTest, SmallKatakanaMoveRightHiraganaDoNot) {
  const auto kata = ReadDrawnEntities(Vertical("キャッチ", 1.0, 3.0, 2.0, 2));
  ASSERT_EQ(kata.size(), 4u);
  // The small ャ and ッ sit 0.36 right of the column middle 15, while the full-size キ and チ stay on
  // it.
  const double xs[] = {15.0, 15.36, 15.36, 15.0};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(kata[i].x, xs[i], 1e-9) << i;
  for (const auto& e : ReadDrawnEntities(Vertical("きゃっち", 1.0, 3.0, 2.0, 2))) EXPECT_DOUBLE_EQ(e.x, 15.0);
}

TEST_F(VerticalTextTest, ModeNinetyNineLaysATextFlatThatDoesNotFit) {
  // Ten characters of 2.5 in 1.0 m: 0.1 m each, less than 0.7 x 0.25.
  double end = 0;
  EntityHandle next = 0;
  // Laid flat, the text is one TEXT at the left edge x 10, with height 2.0 rather than 2.5, width
  // factor 0.8 and alignment 0.
  EXPECT_EQ(Vertical("ABCDEFGHIJ", 1.0, 2.0, 2.5, 99, &end, &next),
            Text("3E8", "T", "10.000000", "80.200000", "2.0", "ABCDEFGHIJ", "0.8", "     0", "     0"));
  EXPECT_EQ(next, 1001);
  EXPECT_DOUBLE_EQ(end, 2.0);
  // Room enough: centred upright as mode 2.
  EXPECT_EQ(ReadDrawnEntities(Vertical("ABC", 1.0, 2.0, 2.5, 99)).size(), 3u);
}

TEST_F(VerticalTextTest, StartsByMode) {
  struct Case {
    int mode;
    double top, bottom;
    double firstY, end;
  } cases[] = {
      {3, 1.0, 3.0, 89.0, 3.0},   // fits: 0.1 below the top
      {3, 1.0, 1.5, 90.0, 1.8},   // does not fit: at the top
      {0, 1.0, 3.0, 78.0, 3.0},   // ends at the bottom
      {0, 1.0, 1.5, 89.5, 1.85},  // too long: 0.05 below the top, past the bottom
      {2, 1.0, 1.5, 89.5, 1.85},
      {7, 1.0, 3.0, 84.0, 3.0},   // another mode: centred
  };
  for (const auto& c : cases) {
    double end = 0;
    const auto all = ReadDrawnEntities(Vertical("コーヒー", c.top, c.bottom, 2.0, c.mode, &end));
    ASSERT_EQ(all.size(), 4u) << c.mode;
    // For mode 0 in 1.0..3.0 the first character sits at 2.2 (y 78), so the 0.8 m span ends at
    // 3.0; where 0.8 does not fit in 0.5, the end is the start plus 0.8, e.g. 1.05 + 0.8 = 1.85.
    EXPECT_NEAR(all[0].y, c.firstY, 1e-9) << c.mode << " " << c.bottom;
    EXPECT_NEAR(end, c.end, 1e-9) << c.mode << " " << c.bottom;
  }
}

TEST_F(VerticalTextTest, EmptyTextWritesNothing) {
  double end = 0;
  EntityHandle next = 0;
  // Empty text writes nothing, leaves the handle at 1000 and reports the bottom 2.5 as the end.
  EXPECT_EQ(Vertical("", 1.0, 2.5, 2.0, 3, &end, &next), "");
  EXPECT_EQ(next, 1000);
  EXPECT_DOUBLE_EQ(end, 2.5);
}

TEST_F(VerticalTextTest, BoxStepsByBytePosition) {
  // "角度": 4 bytes, step (20 - 2.4) / 2 = 8.8; the second at byte 2.
  EntityHandle next = 0;
  // x 52 is the middle of 48..56; the second character at byte 2 sits at 50 - 2 x 8.8 = 32.4.
  EXPECT_EQ(Drawn([](plat::fs::FileWriter& out,
                     EntityHandle h) { return DrawVerticalTextInBox(out, "T", h, 48, 50, 56, 30, 2.4, "角度"); },
                  &next),
            Text("3E8", "T", "52.000000", "50.000000", "2.4", "角", "1.0", C, Top) +
                Text("3E9", "T", "52.000000", "32.400000", "2.4", "度", "1.0", C, Top));
  EXPECT_EQ(next, 1002);
  // One or two bytes: the whole box as the step; a tiny step becomes 0.1.
  auto ys = [&](const std::string& text, double top, double bottom) {
    std::vector<double> out;
    for (const auto& e : ReadDrawnEntities(Drawn([&](plat::fs::FileWriter& o, EntityHandle h) {
           return DrawVerticalTextInBox(o, "T", h, 0, top, 10, bottom, 2.4, text);
         })))
      out.push_back(e.y);
    return out;
  };
  // With two bytes the step is the whole box of 20, so "b" at byte 1 lands on 30.
  EXPECT_EQ(ys("ab", 50, 30), (std::vector<double>{50, 30}));
  const auto tight = ys("abcd", 50, 49);
  ASSERT_EQ(tight.size(), 4u);
  // Here (1 - 2.4) / 2 is negative, so the step is raised to 0.1, and "d" at byte 3 sits at 50 -
  // 0.3.
  EXPECT_NEAR(tight[3], 49.7, 1e-9);
}

TEST_F(VerticalTextTest, CentredText) {
  // x 20 is the middle of 10..30, and the alignment is written as code 2.
  EXPECT_EQ(Drawn([](plat::fs::FileWriter& out, EntityHandle h) {
              return DrawCentredText(out, "T", h, 10, 50, 30, 50, 2.5, 0.0, 0.8, 2, "ab");
            }),
            Text("3E8", "T", "20.000000", "50.000000", "2.5", "ab", "0.8", C, "     2"));
}
