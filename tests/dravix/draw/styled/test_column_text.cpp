/*
 * Tests DrawColumnText, which writes a column's text into a depth interval as TEXT entities and
 * reports an out depth through its first argument, together with MeasureWrappedText and
 * DrawBoundaryLeader. Each call runs inside Drawn, which hands the writer a first handle of 1000
 * (3E8) and returns the written DXF bytes and the next free handle. Cases either compare exact
 * bytes built by Text, Line and Join or read the entities back to check their positions.
 */
#include <string>

#include "dravix/draw/styled/column_text.h"
#include "tests/dravix/draw/column_drawer_fixture.h"
#include "tests/dravix/draw/styled_drawer_fixture.h"
#include "tests/dravix/draw/dxf_entities.h"

using namespace dravix;

// Depth d at y = (10 - d) x 10; a column from x 10 to 30, anchor x 12.
class ColumnTextTest : public ColumnDrawerTest {
 protected:
  // Fixes the column geometry (left 10, anchor 12, right 30 unless given) and varies the height,
  // interval, code, kind, mode and text. It returns the bytes and optionally the out depth and
  // next handle.
  std::string Column(double height, double upper, double lower, int code, int kind, int mode, const std::string& text,
                     double* outDepth = nullptr, EntityHandle* next = nullptr, double right = 30.0) {
    // A sentinel of -1 shows whether DrawColumnText wrote the out depth at all.
    double d = -1;
    std::string bytes = Drawn(
        [&](plat::fs::FileWriter& out, EntityHandle h) {
          return DrawColumnText(d, out, ColumnTestSheet(), 7, h, "T", "L", height, 10.0, right, 12.0, upper, lower,
                                code, kind, mode, text);
        },
        next);
    if (outDepth) *outDepth = d;
    return bytes;
  }
};

// Mode 0 anchors at the lower depth with +0.25 mm: (10 - 1.0) x 10 = 90, then 90.25. Modes 2 and 3
// use 0 and -0.25. Code 5 over 0.1 m ends at 1.0 + (0.25 + 1.8 + 0.1) / 10 = 1.215.
TEST_F(ColumnTextTest, PlacementTable) {
  struct Case {
    const char* what;
    double height, upper, lower;
    int code, kind, mode;
    std::string expected;
    double out;
  } cases[] = {
      {"mode 0", 2.0, 0.5, 1.0, 8, 1, 0,
       Text("3E8", "T", "12.000000", "90.250000", "2.0", "ab", "0.8", "     1", "     0"), 1.0},
      {"mode 2", 2.0, 0.5, 1.0, 8, 2, 2,
       Text("3E8", "T", "12.000000", "90.000000", "2.0", "ab", "0.8", "     2", "     2"), 1.1},
      {"mode 3", 2.0, 0.5, 1.0, 8, 0, 3,
       Text("3E8", "T", "12.000000", "89.750000", "2.0", "ab", "0.8", "     0", "     3"), 1.2},
      {"code 2 at the lower depth", 2.0, 0.5, 1.0, 2, 1, 1,
       Text("3E8", "T", "12.000000", "90.250000", "2.0", "ab", "0.8", "     1", "     0"), 1.0},
      {"code 99 as mode 0", 2.0, 0.5, 1.0, 99, 1, 1,
       Text("3E8", "T", "12.000000", "90.250000", "2.0", "ab", "0.8", "     1", "     0"), 1.0},
      // It ends below its text (0.25 mm, 1.8 mm and a gap), so that the
      // boundary under it is led past the text, not drawn through it.
      {"code 5 over 0.1 m hangs", 1.8, 1.0, 1.1, 5, 1, 1,
       Text("3E8", "T", "12.000000", "89.750000", "1.8", "ab", "0.8", "     1", "     3"), 1.215},
      {"code 5 over 0.5 m in the middle", 1.8, 1.0, 1.5, 5, 1, 1,
       Text("3E8", "T", "12.000000", "88.400000", "1.8", "ab", "0.8", "     1", "     3"), 1.5},
      {"code 8 hangs from the upper depth", 2.0, 1.0, 2.0, 8, 1, 1,
       Text("3E8", "T", "12.000000", "89.750000", "2.0", "ab", "0.8", "     1", "     3"), 2.0},
      {"code 31 rotated", 2.0, 1.0, 2.0, 31, 0, 1,
       Join({"  0", "TEXT", "  5", "3E8", "100", "AcDbEntity", "  8", "T", " 62", "     0", "100", "AcDbText",
             " 10", "12.000000", " 20", "89.800000", " 30", "0.0", " 40", "2.0", "  1", "ab", "50", "270.0", " 41",
             "0.8", " 72", "     1", " 11", "12.000000", " 21", "89.800000", " 31", "0.0", "100", "AcDbText",
             " 73", "     3"}),
       2.0},
      {"code 14 writes nothing", 2.0, 1.0, 2.0, 14, 1, 1, "", 2.0},
      {"code 10 writes nothing", 2.0, 1.0, 2.0, 10, 1, 1, "", 2.0},
      {"code 50 writes nothing", 2.0, 1.0, 2.0, 50, 1, 1, "", 2.0},
      {"code 100 writes nothing", 2.0, 1.0, 2.0, 100, 1, 1, "", 2.0},
  };
  for (const auto& c : cases) {
    double out = -1;
    EntityHandle next = 0;
    // Each case draws "ab". One entity leaves the next handle at 1001, and nothing leaves it at
    // 1000.
    EXPECT_EQ(Column(c.height, c.upper, c.lower, c.code, c.kind, c.mode, "ab", &out, &next), c.expected) << c.what;
    EXPECT_EQ(next, c.expected.empty() ? 1000 : 1001) << c.what;
    EXPECT_NEAR(out, c.out, 1e-9) << c.what;
  }
}

TEST_F(ColumnTextTest, WrappedLinesOfFifteenBytes) {
  // A 20 mm column at h 2.0: 20 / 1.32 = 15 bytes a line; 40 letters in three
  // lines from 1.05 at a pitch of 0.2, offset -0.1.
  const std::string text(40, 'A');
  const char* L = "     0";
  const char* T = "     3";
  double out = 0;
  EntityHandle next = 0;
  // The first line stands at depth 1.05, so (10 - 1.05) x 10 = 89.5, less the 0.1 offset. Each
  // later line is 2.0 lower, a pitch of 0.2 m at 10 per metre.
  EXPECT_EQ(Column(2.0, 1.0, 1.2, 21, 1, 1, text, &out, &next),
            Text("3E8", "T", "10.500000", "89.400000", "2.0", std::string(15, 'A'), "0.9", L, T) +
                Text("3E9", "T", "10.500000", "87.400000", "2.0", std::string(15, 'A'), "0.9", L, T) +
                Text("3EA", "T", "10.500000", "85.400000", "2.0", std::string(10, 'A'), "0.9", L, T));
  EXPECT_EQ(next, 1003);
  // Three lines need 1.05 + 3 x 0.2 = 1.65, past the lower depth 1.2, so the out depth follows the
  // text.
  EXPECT_NEAR(out, 1.65, 1e-9);
  // A long interval keeps its lower depth as the out depth.
  Column(2.0, 1.0, 4.0, 21, 1, 1, text, &out);
  EXPECT_DOUBLE_EQ(out, 4.0);
}

// The fifteenth byte would fall inside あ, so the whole character moves to the second line.
TEST_F(ColumnTextTest, WrappingNeverSplitsADoubleByteCharacter) {
  const auto lines = ReadDrawnEntities(Column(2.0, 1.0, 2.0, 21, 1, 1, std::string(14, 'A') + "あB"));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, std::string(14, 'A'));
  EXPECT_EQ(lines[1].text, "あB");
}

// A column wider than an int of characters still takes 250 bytes a line
// (not one character, nor a cast out of range).
TEST_F(ColumnTextTest, AColumnPastAnySheetWrapsAtTwoHundredFiftyBytes) {
  // With a width of 1e300, 300 letters split as 250 and 50, and the measure counts those two
  // lines.
  const auto lines =
      ReadDrawnEntities(Column(2.0, 1.0, 2.0, 21, 1, 1, std::string(300, 'A'), nullptr, nullptr, 1e300));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, std::string(250, 'A'));
  EXPECT_DOUBLE_EQ(MeasureWrappedText(1e300, 0.2, 1.32, 0.1, std::string(300, 'A')), 0.05 + 2 * 0.2);
}

// Without the offset, the first line sits exactly at depth 1.05: (10 - 1.05) x 10 = 89.5.
TEST_F(ColumnTextTest, CrLfBreaksAShortLine) {
  // Code 22: from the upper depth + 0.05 without offset.
  EXPECT_EQ(Column(2.0, 1.0, 2.0, 22, 1, 1, "AB\r\nCD"),
            Text("3E8", "T", "10.500000", "89.500000", "2.0", "AB", "0.9", "     0", "     3") +
                Text("3E9", "T", "10.500000", "87.500000", "2.0", "CD", "0.9", "     0", "     3"));
}

TEST_F(ColumnTextTest, CodeTwentyThreeEndsAtTheLowerDepth) {
  // Two lines need 0.05 + 2 x 0.2 = 0.45: start 3.0 - 0.45, offset +0.25.
  const auto lines = ReadDrawnEntities(Column(2.0, 1.0, 3.0, 23, 1, 1, std::string(20, 'A')));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines[0].y, 100 - 10 * (2.55 + 0.05) + 0.25, 1e-9);
  // No room: from the upper depth.
  const auto tight = ReadDrawnEntities(Column(2.0, 1.0, 1.2, 23, 1, 1, std::string(20, 'A')));
  EXPECT_NEAR(tight[0].y, 100 - 10 * 1.05 + 0.25, 1e-9);
}

TEST_F(ColumnTextTest, VerticalCodesGoThroughTheVerticalWriter) {
  // Code 11 places from the top (0.1 below it when it fits), 13 at the bottom.
  const auto top = ReadDrawnEntities(Column(2.0, 1.0, 3.0, 11, 1, 1, "あい"));
  ASSERT_EQ(top.size(), 2u);
  // The value 89.0 is depth 1.1, 0.1 below the upper depth, and x 20 is the middle of the 10..30
  // column.
  EXPECT_NEAR(top[0].y, 89.0, 1e-9);
  EXPECT_NEAR(top[0].x, 20.0, 1e-9);
  const auto bottom = ReadDrawnEntities(Column(2.0, 1.0, 3.0, 13, 1, 1, "あい"));
  EXPECT_NEAR(bottom[1].y, 72.0, 1e-9);
  // Code 15 draws ten letters of height 2.5 as a single entity.
  EXPECT_EQ(ReadDrawnEntities(Column(2.5, 1.0, 2.0, 15, 1, 1, "ABCDEFGHIJ")).size(), 1u);
}

TEST(MeasureWrappedText, LinesTimesPitch) {
  // Empty text still measures 0.1, not 0.05.
  EXPECT_DOUBLE_EQ(MeasureWrappedText(20, 0.2, 1.32, 0.1, ""), 0.1);
  EXPECT_DOUBLE_EQ(MeasureWrappedText(20, 0.2, 1.32, 0.1, std::string(40, 'A')), 0.05 + 3 * 0.2);
  // The 4000 letters would need 267 lines, but the measure stops at 199.
  EXPECT_DOUBLE_EQ(MeasureWrappedText(20, 0.2, 1.32, 0.1, std::string(4000, 'A')), 0.05 + 199 * 0.2);
  // A character width of 0.1 or less counts as 1.0: 20 bytes a line.
  EXPECT_DOUBLE_EQ(MeasureWrappedText(20, 0.2, 0.05, 0.1, std::string(21, 'A')), 0.05 + 2 * 0.2);
  // Each CR LF starts a new line, so this counts as three lines.
  EXPECT_DOUBLE_EQ(MeasureWrappedText(20, 0.2, 1.32, 0.1, "A\r\nB\r\nC"), 0.05 + 3 * 0.2);
}

TEST_F(ColumnTextTest, BoundaryLeaderKinksDownToTheShiftedLine) {
  EntityHandle next = 0;
  const std::string bytes = Drawn(
      [&](plat::fs::FileWriter& out, EntityHandle h) {
        // The leader runs from the left edge at y 80 down to 76, moved 0.6 inward. It then crosses
        // at 76 and rises back to 80 at the right edge, again 0.6 in.
        return DrawBoundaryLeader(out, h, "L", 10.0, 30.0, 80.0, 76.0, 80.0, 0.6);
      },
      &next);
  EXPECT_EQ(next, 1003);
  EXPECT_EQ(bytes, Line("3E8", "L", "10.000000", "80.000000", "10.600000", "76.000000") +
                       Line("3E9", "L", "10.600000", "76.000000", "29.400000", "76.000000") +
                       Line("3EA", "L", "29.400000", "76.000000", "30.000000", "80.000000"));
}
