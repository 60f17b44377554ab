/*
 * Pins the DXF entity builders byte for byte: LINE, dotted LINE, CIRCLE, ARC, ELLIPSE, elliptic
 * arc and TEXT, along with layer-name cleaning. It also checks the composite writers, which emit
 * several LINEs with consecutive handles and return the handle after the last, and the replacement
 * of header extent markers. Composite output is parsed back by Segments, which rebuilds each LINE
 * with DxfLine to prove it is whole. The check is then made on the coordinate text, so any change
 * to a number format shows up here. A last test times a large batch and prints the result.
 */
#include <gtest/gtest.h>

#include <time.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "dravix/dxf/entity_writer.h"
#include "platform/text.h"
#include "tests/dravix/dxf/dxf_test_file.h"

using namespace dravix;

namespace {

// Lines joined, each ended by CR LF.
std::string L(std::initializer_list<const char*> lines) {
  std::string s;
  for (const char* l : lines) s += std::string(l) + "\r\n";
  return s;
}

// One builder call paired with the exact bytes it must produce; the name labels a failure.
struct EntityCase {
  const char* name;
  std::string actual;
  std::string expected;
};

}  // namespace

// Handles are written in upper-case hex without padding (1000 is 3E8, 4096 is 1000). Coordinates
// get six decimals, while every z is the literal "0.0". Only LINE and ELLIPSE carry a group 6
// linetype, and every entity carries colour 62 as "     0".
TEST(DxfEntities, EveryKindByteForByte) {
  // Arc angles, the ellipse ratio, text height, rotation and width factor are rounded to one
  // decimal (44.96 gives 45.0, 0.46 gives 0.5, 2.54 gives 2.5). Elliptic-arc parameters keep
  // seven. A CR LF pair, a lone CR and a lone LF each become one blank. A value that is not finite
  // is written as 0 in its field's own precision.
  const EntityCase cases[] = {
      {"line, handle 1000 is 3E8", DxfLine("S-BGD-BRG", 1000, 1, 2.5, -3, 1234.5678906),
       L({"  0", "LINE", "  5", "3E8", "100", "AcDbEntity", "  8", "S-BGD-BRG", "  6", "CONTINUOUS", " 62", "     0",
          "100", "AcDbLine", " 10", "1.000000", " 20", "2.500000", " 30", "0.0", " 11", "-3.000000", " 21",
          "1234.567891", " 31", "0.0"})},
      {"dotted line, handle 4095 is FFF", DxfDotLine("L", 4095, 0, 0, 10, 0),
       L({"  0", "LINE", "  5", "FFF", "100", "AcDbEntity", "  8", "L", "  6", "DOT", " 62", "     0", "100",
          "AcDbLine", " 10", "0.000000", " 20", "0.000000", " 30", "0.0", " 11", "10.000000", " 21", "0.000000",
          " 31", "0.0"})},
      {"circle, handle 4096 is 1000", DxfCircle("C", 4096, 5, 6, 0.25),
       L({"  0", "CIRCLE", "  5", "1000", "100", "AcDbEntity", "  8", "C", " 62", "     0", "100", "AcDbCircle",
          " 10", "5.000000", " 20", "6.000000", " 30", "0.0", " 40", "0.250000"})},
      {"arc, angles to one decimal", DxfArc("A", 1001, 1, 2, 3, 44.96, 180.04),
       L({"  0", "ARC", "  5", "3E9", "100", "AcDbEntity", "  8", "A", " 62", "     0", "100", "AcDbCircle", " 10",
          "1.000000", " 20", "2.000000", " 30", "0.0", " 40", "3.000000", "100", "AcDbArc", " 50", "45.0", " 51",
          "180.0"})},
      {"ellipse, ratio to one decimal", DxfEllipse("E", 1002, 10, 20, 15, 20, 0.46),
       L({"  0", "ELLIPSE", "  5", "3EA", "100", "AcDbEntity", "  8", "E", "  6", "CONTINUOUS", " 62", "     0",
          "100", "AcDbEllipse", " 10", "10.000000", " 20", "20.000000", " 30", "0.0", " 11", "15.000000", " 21",
          "20.000000", " 31", "0.0", "210", "0.0", "220", "0.0", "230", "1.0", " 40", "0.5", " 41", "0.0", " 42",
          "6.2831849"})},
      {"elliptic arc, parameters to seven decimals", DxfEllipseArc("E", 1002, 10, 20, 15, 20, 0.46, 5.75958653, 0.5),
       L({"  0", "ELLIPSE", "  5", "3EA", "100", "AcDbEntity", "  8", "E", "  6", "CONTINUOUS", " 62", "     0",
          "100", "AcDbEllipse", " 10", "10.000000", " 20", "20.000000", " 30", "0.0", " 11", "15.000000", " 21",
          "20.000000", " 31", "0.0", "210", "0.0", "220", "0.0", "230", "1.0", " 40", "0.5", " 41", "5.7595865", " 42",
          "0.5000000"})},
      {"text, alignment 1 is five blanks and 1", DxfText("T", 1003, 1, 2, 3, 4, 2.54, "ABC", 90.04, 0.75, 1, 2),
       L({"  0", "TEXT", "  5", "3EB", "100", "AcDbEntity", "  8", "T", " 62", "     0", "100", "AcDbText", " 10",
          "1.000000", " 20", "2.000000", " 30", "0.0", " 40", "2.5", "  1", "ABC", "50", "90.0", " 41", "0.8",
          " 72", "     1", " 11", "3.000000", " 21", "4.000000", " 31", "0.0", "100", "AcDbText", " 73",
          "     2"})},
      {"empty text", DxfText("T", 1000, 0, 0, 0, 0, 3, "", 0, 1, 0, 0),
       L({"  0", "TEXT", "  5", "3E8", "100", "AcDbEntity", "  8", "T", " 62", "     0", "100", "AcDbText", " 10",
          "0.000000", " 20", "0.000000", " 30", "0.0", " 40", "3.0", "  1", "", "50", "0.0", " 41", "1.0", " 72",
          "     0", " 11", "0.000000", " 21", "0.000000", " 31", "0.0", "100", "AcDbText", " 73", "     0"})},
      {"text as given, CP932 included", DxfText("T", 1000, 0, 0, 0, 0, 3, "\x92\x6e\x8e\xbf %s", 0, 1, 0, 0),
       L({"  0", "TEXT", "  5", "3E8", "100", "AcDbEntity", "  8", "T", " 62", "     0", "100", "AcDbText", " 10",
          "0.000000", " 20", "0.000000", " 30", "0.0", " 40", "3.0", "  1", "\x92\x6e\x8e\xbf %s", "50", "0.0",
          " 41", "1.0", " 72", "     0", " 11", "0.000000", " 21", "0.000000", " 31", "0.0", "100", "AcDbText",
          " 73", "     0"})},
      {"line ends inside a text or layer become blanks", DxfText("T\r", 1000, 0, 0, 0, 0, 3, "a\r\nb\rc\nd\r", 0, 1, 0, 0),
       L({"  0", "TEXT", "  5", "3E8", "100", "AcDbEntity", "  8", "T ", " 62", "     0", "100", "AcDbText", " 10",
          "0.000000", " 20", "0.000000", " 30", "0.0", " 40", "3.0", "  1", "a b c d ", "50", "0.0", " 41", "1.0",
          " 72", "     0", " 11", "0.000000", " 21", "0.000000", " 31", "0.0", "100", "AcDbText", " 73", "     0"})},
      {"values that are not finite are written as 0",
       DxfCircle("C", 1000, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                 std::numeric_limits<double>::quiet_NaN()),
       L({"  0", "CIRCLE", "  5", "3E8", "100", "AcDbEntity", "  8", "C", " 62", "     0", "100", "AcDbCircle",
          " 10", "0.000000", " 20", "0.000000", " 30", "0.0", " 40", "0.000000"})},
      {"a text height that is not finite", DxfText("T", 1000, 0, 0, 0, 0, std::numeric_limits<double>::quiet_NaN(),
                                                  "x", std::numeric_limits<double>::infinity(), 1, 0, 0),
       L({"  0", "TEXT", "  5", "3E8", "100", "AcDbEntity", "  8", "T", " 62", "     0", "100", "AcDbText", " 10",
          "0.000000", " 20", "0.000000", " 30", "0.0", " 40", "0.0", "  1", "x", "50", "0.0", " 41", "1.0",
          " 72", "     0", " 11", "0.000000", " 21", "0.000000", " 31", "0.0", "100", "AcDbText", " 73", "     0"})},
  };
  // Every case is checked even after one fails, each failure naming its case.
  for (const EntityCase& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

namespace {

// A LINE's four coordinates as written.
struct Seg {
  // Kept as the written strings, so comparisons test the formatting as well as the values.
  std::string x1, y1, x2, y2;
  bool operator==(const Seg&) const = default;
};
// Lets gtest print a mismatched Seg readably.
std::ostream& operator<<(std::ostream& os, const Seg& s) {
  return os << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
}

// The LINEs of a composite, checked to be whole LINE entities with handles
// from first on.
std::vector<Seg> Segments(const std::string& bytes, int first) {
  // The bytes must be nothing but LINEs; any other entity fails the rebuild below.
  std::vector<Seg> segs;
  std::size_t pos = 0;
  int handle = first;
  while (pos < bytes.size()) {
    // Searching from pos + 1 skips the LINE that starts at pos, so each chunk runs to the next
    // LINE or to the end of the bytes.
    std::size_t end = bytes.find("  0\r\nLINE\r\n", pos + 1);
    if (end == std::string::npos) end = bytes.size();
    const std::string entity = bytes.substr(pos, end - pos);
    std::vector<std::string> v;
    for (std::size_t p = 0; p < entity.size();) {
      const std::size_t e = entity.find("\r\n", p);
      // This assumes each chunk ends in CR LF, as DxfLine output does.
      v.push_back(entity.substr(p, e - p));
      p = e + 2;
    }
    // Indices 7, 15, 17, 21 and 23 are the layer and the four coordinate values in DxfLine's
    // layout. Rebuilding at the expected handle proves the chunk is one whole LINE with that
    // handle and linetype CONTINUOUS. The coordinates go through stod and back, which six-decimal
    // text survives unchanged.
    EXPECT_EQ(entity, DxfLine(v.at(7), handle, std::stod(v.at(15)), std::stod(v.at(17)), std::stod(v.at(21)),
                              std::stod(v.at(23))));
    segs.push_back({v.at(15), v.at(17), v.at(21), v.at(23)});
    ++handle;
    pos = end;
  }
  return segs;
}

}  // namespace

// Composite tests use the fixture's Written, which returns the bytes a callback writes.
class DxfComposites : public DxfTestFile {};

TEST(DxfEntities, LayerNamesAreWrittenValid) {
  // The characters DXF forbids in a name, each replaced by "_"; a trail byte
  // 0x5C of a double-byte character ("表") is not a backslash.
  const struct {
    const char* name;
    const char* written;
  } cases[] = {
      {"S-BGD-BRG", "S-BGD-BRG"},
      {"A:B*C<1/2\"3", "A_B_C_1_2_3"},
      {"図表\\x|y=z?;`>", "図表_x_y_z____"},
      {"表", "表"},
  };
  // The cleaned name must also be what DxfLine puts after group code 8.
  for (const auto& c : cases) {
    EXPECT_EQ(DxfLayerName(c.name), c.written) << c.name;
    const std::string line = DxfLine(c.name, 1000, 0, 0, 1, 1);
    EXPECT_NE(line.find(std::string("\r\n  8\r\n") + c.written + "\r\n"), std::string::npos) << c.name;
  }
  // Forbidden characters come back in an order of their own, not the name's: the name holds : * <
  // / " and the result is < / " : *.
  EXPECT_EQ(ForbiddenNameCharacters("A:B*C<1/2\"3"), "</\":*");
  EXPECT_EQ(ForbiddenNameCharacters("表"), "");
}

// For a box 8 wide and 5 high at the origin, the four sides come first: left, top, right, bottom.
// Then n - 1 vertical dividers follow at steps of width / n, which for n = 4 is x 2, 4 and 6. n =
// 0 and n = 1 add no divider.
TEST_F(DxfComposites, DividedBoxes) {
  struct Case {
    int n;
    int next;
    std::vector<Seg> dividers;
  };
  const Case cases[] = {
      {0, 1004, {}},
      {1, 1004, {}},
      {4, 1007, {{"2.000000", "0.000000", "2.000000", "5.000000"}, {"4.000000", "0.000000", "4.000000", "5.000000"},
                 {"6.000000", "0.000000", "6.000000", "5.000000"}}},
  };
  for (const Case& c : cases) {
    int next = 0;
    const std::string bytes = Written([&](plat::fs::FileWriter& out) {
      next = WriteDxfDividedBox(out, "B", 1000, 0, 0, 8, 5, c.n);
    });
    EXPECT_EQ(next, c.next) << c.n;
    std::vector<Seg> want = {{"0.000000", "0.000000", "0.000000", "5.000000"},
                             {"0.000000", "5.000000", "8.000000", "5.000000"},
                             {"8.000000", "0.000000", "8.000000", "5.000000"},
                             {"0.000000", "0.000000", "8.000000", "0.000000"}};
    want.insert(want.end(), c.dividers.begin(), c.dividers.end());
    EXPECT_EQ(Segments(bytes, 1000), want) << c.n;
  }
}

// The lines start on the right edge, x 6, at y 18, 16, 14, 12 and 10, a step of w / 2 = 2. Each
// runs down-left at 45 degrees until it meets the box. The first stops at the left edge at (2,
// 14), the later ones at the bottom, y 10. The last is a single point, still written as a LINE.
TEST_F(DxfComposites, HatchOfABoxTwiceAsHighAsWide) {
  int next = 0;
  // w = 4, from y 10 to 18; given right to left.
  const std::string bytes = Written([&](plat::fs::FileWriter& out) {
    next = WriteDxfDiagonalHatch(out, "H", 1000, 6, 10, 2, 18);
  });
  EXPECT_EQ(next, 1005);
  const std::vector<Seg> want = {{"6.000000", "18.000000", "2.000000", "14.000000"},
                                 {"6.000000", "16.000000", "2.000000", "12.000000"},
                                 {"6.000000", "14.000000", "2.000000", "10.000000"},
                                 {"6.000000", "12.000000", "4.000000", "10.000000"},
                                 {"6.000000", "10.000000", "6.000000", "10.000000"}};
  EXPECT_EQ(Segments(bytes, 1000), want);
}

TEST_F(DxfComposites, HatchEndsAt199LinesAndAnUpsideDownBoxDrawsNothing) {
  int tall = 0, flat = 0, upside = 0;
  Written([&](plat::fs::FileWriter& out) {
    // A box 10000 high and 1 wide needs far more than 199 lines, so the cap gives 1000 + 199.
    tall = WriteDxfDiagonalHatch(out, "H", 1000, 0, 0, 1, 10000);
    flat = WriteDxfDiagonalHatch(out, "H", 1000, 3, 0, 3, 5);  // w 0: c never moves
    // y1 above y2 writes no line and returns the handle it was given.
    upside = WriteDxfDiagonalHatch(out, "H", 1000, 0, 5, 1, 4);
  });
  EXPECT_EQ(tall, 1199);
  EXPECT_EQ(flat, 1199);
  EXPECT_EQ(upside, 1000);
}

TEST_F(DxfComposites, DashedLines) {
  struct Case {
    const char* name;
    double from, to, dash, gap;
    std::vector<std::pair<double, double>> dashes;
  };
  // The cases show that each dash starts where the last one's end plus the gap lands, and a dash
  // is cut at the far end. With dash 8 and gap -5, starts go 0, 3, 5; from 5 the end 10 minus 5
  // gives 5 again, so the run stops. At 1e20 adding 1 changes nothing, so one zero-length dash is
  // written and the run ends. When dash plus gap is not above 0, the whole length is written as
  // one piece.
  const Case cases[] = {
      {"0-10", 0, 10, 3, 2, {{0, 3}, {5, 8}}},
      {"0-9", 0, 9, 3, 2, {{0, 3}, {5, 8}}},
      {"0-7", 0, 7, 3, 2, {{0, 3}, {5, 7}}},
      {"given backwards", 7, 0, 3, 2, {{0, 3}, {5, 7}}},
      {"shorter than a dash", 0, 2, 3, 2, {{0, 2}}},
      {"zero length", 4, 4, 3, 2, {}},
      {"no dash and no gap: one piece", 0, 10, 0, 0, {{0, 10}}},
      {"negative dash + gap: one piece", 0, 10, 1, -3, {{0, 10}}},
      {"a gap going back ends", 0, 10, 8, -5, {{0, 8}, {3, 10}, {5, 10}}},
      {"a step lost in a far coordinate ends", 1e20, 2e20, 1, 1, {{1e20, 1e20}}},
  };
  for (const Case& c : cases) {
    int nextH = 0, nextV = 0;
    const std::string h = Written([&](plat::fs::FileWriter& out) {
      nextH = WriteDxfDashedLineH(out, "D", 1000, c.from, 1.5, c.to, 99, c.dash, c.gap);
    });
    const std::string v = Written([&](plat::fs::FileWriter& out) {
      nextV = WriteDxfDashedLineV(out, "D", 1000, 1.5, c.from, 99, c.to, c.dash, c.gap);
    });
    std::vector<Seg> wantH, wantV;
    // Expected dashes are formatted like the writer's coordinates. The horizontal run varies x at
    // y 1.5, the vertical one varies y at x 1.5, and the 99 given for the other end never appears.
    for (auto [a, b] : c.dashes) {
      const std::string sa = plat::Format("%.6f", a), sb = plat::Format("%.6f", b);
      wantH.push_back({sa, "1.500000", sb, "1.500000"});
      wantV.push_back({"1.500000", sa, "1.500000", sb});
    }
    const int n = static_cast<int>(c.dashes.size());
    EXPECT_EQ(nextH, 1000 + n) << c.name;
    EXPECT_EQ(nextV, 1000 + n) << c.name;
    EXPECT_EQ(h.empty() ? std::vector<Seg>{} : Segments(h, 1000), wantH) << c.name;
    EXPECT_EQ(v.empty() ? std::vector<Seg>{} : Segments(v, 1000), wantV) << c.name;
  }
  // A line of 1e10 (a level read as -2147483649): 4000 dashes, then the rest
  // in one piece, rather than five billion entities.
  int next = 0;
  const std::string far = Written([&](plat::fs::FileWriter& out) {
    next = WriteDxfDashedLineV(out, "D", 1000, 1.5, 0, 99, 1e10, 1, 1);
  });
  // 4000 dashes plus the one remaining piece take 4001 handles.
  EXPECT_EQ(next, 1000 + 4001);
  const std::vector<Seg> segs = Segments(far, 1000);
  ASSERT_EQ(segs.size(), 4001u);
  // Dash k, counting from 0, starts at 2k, so dash 3999 runs from 7998 to 7999. Piece 4000 then
  // covers 8000 up to the line's end.
  EXPECT_EQ(segs[3999], (Seg{"1.500000", "7998.000000", "1.500000", "7999.000000"}));
  EXPECT_EQ(segs[4000], (Seg{"1.500000", "8000.000000", "1.500000", "10000000000.000000"}));
}

// A line holding a marker anywhere is replaced whole by a value with one decimal, and any other
// line is passed through with CR LF added. Markers are tried in a fixed order, not by position:
// EXTMAX10 wins over EXTMAX20, and EXTMAX20 over LIMMAX20. LIMMAX10 gives 420.0 even for x 1234.
// LIMMAX20 gives 420.0 below 420, and y + 20 from 420 up (420 gives 440.0, 500.5 gives 520.5).
TEST(DxfHeader, ExtentMarkersReplaceTheirWholeLine) {
  struct Case {
    const char* line;
    double x, y;
    const char* expected;
  };
  const Case cases[] = {
      {"&EXTMAX10", 260, 300, "260.0\r\n"},
      {"&EXTMAX20", 260, 300.04, "300.0\r\n"},
      {"&LIMMAX10", 1234, 300, "420.0\r\n"},
      {"&LIMMAX20", 260, 300, "420.0\r\n"},
      {"&LIMMAX20", 260, 419.99, "420.0\r\n"},
      {"&LIMMAX20", 260, 420, "440.0\r\n"},
      {"&LIMMAX20", 260, 500.5, "520.5\r\n"},
      {" x &EXTMAX20 y", 1, 2, "2.0\r\n"},
      {"&EXTMAX10 &EXTMAX20", 1, 2, "1.0\r\n"},  // the first test that matches decides
      {"&LIMMAX20&EXTMAX20", 1, 2, "2.0\r\n"},
      {" 10", 1, 2, " 10\r\n"},
      {"", 1, 2, "\r\n"},
      {"&EXTMAX1", 1, 2, "&EXTMAX1\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReplaceHeaderExtents(c.line, c.x, c.y), c.expected) << c.line;
  const std::string longLine(5000, 'a');
  // A 5000-byte line with no marker passes through whole.
  EXPECT_EQ(ReplaceHeaderExtents(longLine, 1, 2), longLine + "\r\n");
  // The lower corner: 0, 0 unless a drawing reaches below or left of it.
  EXPECT_EQ(ReplaceHeaderExtents("&EXTMIN10", 1, 2), "0.0\r\n");
  EXPECT_EQ(ReplaceHeaderExtents("&EXTMIN20", 1, 2), "0.0\r\n");
  // By the results below, the four values are min x, min y, max x and max y; a max y of 323 still
  // leaves LIMMAX20 at 420.0.
  const SheetExtents drawn{-3.5, -11.04, 276, 323};
  EXPECT_EQ(ReplaceHeaderExtents("&EXTMIN10", drawn), "-3.5\r\n");
  EXPECT_EQ(ReplaceHeaderExtents("&EXTMIN20", drawn), "-11.0\r\n");
  EXPECT_EQ(ReplaceHeaderExtents("&EXTMAX10", drawn), "276.0\r\n");
  EXPECT_EQ(ReplaceHeaderExtents("&LIMMAX20", drawn), "420.0\r\n");
}

// Measured once: 20,000 LINEs and 2,000 TEXTs, built and written.
TEST_F(DxfComposites, ManyEntitiesAreWrittenQuickly) {
  // Milliseconds from CLOCK_MONOTONIC, so a change to the wall clock cannot skew the measured
  // time.
  auto now = [] {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
  };
  const double start = now();
  const std::string bytes = Written([&](plat::fs::FileWriter& out) {
    int h = kFirstEntityHandle;
    for (int i = 0; i < 20000; ++i) out.Write(DxfLine("S-BGD-BRG", h++, i * 0.1, 0, i * 0.1, 100));
    for (int i = 0; i < 2000; ++i)
      out.Write(DxfText("S-BGD-BRG", h++, 0, i * 2.0, 0, i * 2.0, 2.5, "\x92\x6e\x8e\xbf", 0, 1, 0, 0));
  });
  // Only printed; no time limit is asserted.
  std::printf("20000 LINEs and 2000 TEXTs: %.1f ms\n", now() - start);
  EXPECT_NE(bytes.find("\r\n  5\r\n55F7\r\n"), std::string::npos);  // the last handle, 1000 + 21999
}
