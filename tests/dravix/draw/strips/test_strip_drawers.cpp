#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "dravix/draw/label_targets.h"
#include "dravix/draw/strips/strip_drawers.h"
#include "tests/dravix/draw/column_drawer_fixture.h"
#include "tests/dravix/draw/row_label_check.h"
#include "tests/dravix/draw/dxf_entities.h"

namespace {
// The depths of ColumnDrawerTest's sheet (top level 10 m, 1:100): y = 100 - 10 depth.
constexpr drawing_check::DepthScale kDepths{100.0, 10.0, true};
}  // namespace

using namespace dravix;

// Strips from x 10 to 30; depth d at y = (10 - d) x 10; text heights 2.0
// (line 16) and 2.5 (line 14).
class StripDrawerTest : public ColumnDrawerTest {
 protected:
  // The four sides of a box as the divided box writes them, from handle h.
  static std::string Box(int h, const char* x1, const char* y1, const char* x2, const char* y2) {
    return Line(Hex(h).c_str(), "S", x1, y1, x1, y2) + Line(Hex(h + 1).c_str(), "S", x1, y2, x2, y2) +
           Line(Hex(h + 2).c_str(), "S", x2, y1, x2, y2) + Line(Hex(h + 3).c_str(), "S", x1, y1, x2, y1);
  }
  static std::string Hex(int h) { return plat::Format("%X", h); }
  // The marks of the levels 2.00 and 5.00 at x 20: mark height 2.5,
  // half-width 1.5; lines of half-length 2.0 and 1.0, 0.75 lower.
  static std::string MarksAtTwoAndFive() {
    return Line("3E8", "W", "18.500000", "82.500000", "20.000000", "80.000000") +
           Line("3E9", "W", "21.500000", "82.500000", "20.000000", "80.000000") +
           Line("3EA", "W", "18.500000", "82.500000", "21.500000", "82.500000") +
           Line("3EB", "W", "18.000000", "80.000000", "22.000000", "80.000000") +
           Line("3EC", "W", "19.000000", "79.250000", "21.000000", "79.250000") +
           Line("3ED", "W", "18.500000", "52.500000", "20.000000", "50.000000") +
           Line("3EE", "W", "21.500000", "52.500000", "20.000000", "50.000000") +
           Line("3EF", "W", "18.500000", "52.500000", "21.500000", "52.500000") +
           Line("3F0", "W", "18.000000", "50.000000", "22.000000", "50.000000") +
           Line("3F1", "W", "19.000000", "49.250000", "21.000000", "49.250000");
  }
};

TEST_F(StripDrawerTest, RockClassesSplitAtTildeOrN) {
  TextTable& s = Tables().S;
  s(1, 1) = "2.00", s(1, 8) = "CM";
  s(2, 1) = "3.00", s(2, 8) = "CL～D";
  s(3, 1) = "4.00", s(3, 8) = "CHNCM";
  s(4, 1) = "5.00";  // no class: the boundary only
  const char* C = "     1";
  const char* M = "     2";
  const std::string expected =
      Text("3E8", "T", "20.000000", "90.000000", "2.0", "CM", "0.8", C, M) +
      Line("3E9", "G", "10.000000", "80.000000", "30.000000", "80.000000") +
      Text("3EA", "T", "20.000000", "76.200000", "2.0", "CL", "0.8", C, M) +
      Text("3EB", "T", "20.000000", "73.800000", "2.0", "D", "0.8", C, M) +
      Line("3EC", "G", "10.000000", "70.000000", "30.000000", "70.000000") +
      Text("3ED", "T", "20.000000", "66.200000", "2.0", "CH", "0.8", C, M) +
      Text("3EE", "T", "20.000000", "63.800000", "2.0", "CM", "0.8", C, M) +
      Line("3EF", "G", "10.000000", "60.000000", "30.000000", "60.000000") +
      Line("3F0", "G", "10.000000", "50.000000", "30.000000", "50.000000");
  EXPECT_EQ(Drawn([](plat::fs::FileWriter& out, EntityHandle h) {
              return DrawRockClassColumn(out, Tables(), kSheet, "T", "G", h, 10, 30);
            }),
            expected);
}

TEST_F(StripDrawerTest, SampleFillChosenByTheDisturbedBit) {
  TextTable& e = Tables().E;
  e(1, 1) = "1.00", e(1, 2) = "2.00", e(1, 6) = "";   // undisturbed: line 64
  e(2, 1) = "3.00", e(2, 2) = "4.00", e(2, 6) = "3";  // bit 1: line 65
  const struct {
    int line64, line65;
    std::string expected;
  } cases[] = {
      {0, 1,
       Box(1000, "10.000000", "80.000000", "30.000000", "90.000000") +
           Box(1004, "10.000000", "60.000000", "30.000000", "70.000000") +
           Line("3F0", "S", "15.000000", "60.000000", "15.000000", "70.000000") +
           Line("3F1", "S", "20.000000", "60.000000", "20.000000", "70.000000") +
           Line("3F2", "S", "25.000000", "60.000000", "25.000000", "70.000000")},
      {2, 0, Box(1000, "10.000000", "60.000000", "30.000000", "70.000000")},
      {1, 2,
       Box(1000, "10.000000", "80.000000", "30.000000", "90.000000") +
           Line("3EC", "S", "15.000000", "80.000000", "15.000000", "90.000000") +
           Line("3ED", "S", "20.000000", "80.000000", "20.000000", "90.000000") +
           Line("3EE", "S", "25.000000", "80.000000", "25.000000", "90.000000")},
  };
  for (const auto& c : cases) {
    Settings().ints[64] = c.line64;
    Settings().ints[65] = c.line65;
    EXPECT_EQ(Drawn([](plat::fs::FileWriter& out, EntityHandle h) {
                return DrawSampleColumn(out, Tables(), kSheet, "S", h, 10, 30);
              }),
              c.expected)
        << c.line64 << " " << c.line65;
  }
}

// A sample without its bottom depth is drawn at its top, as a test is, and
// the samples after it are drawn.
TEST_F(StripDrawerTest, ASampleWithoutItsBottomIsDrawnAtItsTop) {
  TextTable& e = Tables().E;
  e(1, 1) = "1.00", e(1, 2) = "2.00";
  e(2, 1) = "3.00";
  e(3, 1) = "4.00", e(3, 2) = "5.00";
  Settings().ints[64] = 0;
  EXPECT_EQ(Drawn([](plat::fs::FileWriter& out, EntityHandle h) {
              return DrawSampleColumn(out, Tables(), kSheet, "S", h, 10, 30);
            }),
            Box(1000, "10.000000", "80.000000", "30.000000", "90.000000") +
                Box(1004, "10.000000", "69.900000", "30.000000", "70.000000") +
                Box(1008, "10.000000", "50.000000", "30.000000", "60.000000"));
}

TEST_F(StripDrawerTest, InSituTestsByFillMode) {
  TextTable& g = Tables().G;
  g(1, 1) = "1.00", g(1, 2) = "2.00", g(1, 6) = "1孔内載荷", g(1, 7) = "2";
  g(2, 1) = "3.00", g(2, 6) = "PS", g(2, 7) = "1";  // no bottom: its top, drawn over 0.01 m
  const struct {
    int mode;
    std::string expected;
  } cases[] = {
      {3, Box(1000, "10.000000", "80.000000", "30.000000", "90.000000") +
              Box(1004, "10.000000", "69.900000", "30.000000", "70.000000")},
      // The hatch: diagonals 10 apart from the right side, cut at the bottom.
      {0, Box(1000, "10.000000", "80.000000", "30.000000", "90.000000") +
              Line("3EC", "S", "30.000000", "90.000000", "20.000000", "80.000000") +
              Line("3ED", "S", "30.000000", "80.000000", "30.000000", "80.000000") +
              Box(1006, "10.000000", "69.900000", "30.000000", "70.000000") +
              Line("3F2", "S", "30.000000", "70.000000", "29.900000", "69.900000")},
      // The text's flag bit 1 (a line at the top) is read from a text that
      // is a whole number alone: "1孔内載荷" draws no line by its first digit.
      {2, Text("3E8", "S-BGD-BRG", "20.000000", "90.000000", "2.5", "1孔内載荷", "1.0", "     1", "     3") +
              Text("3E9", "S-BGD-BRG", "20.000000", "70.000000", "2.5", "PS", "1.0", "     1", "     2")},
  };
  for (const auto& c : cases) {
    Settings().ints[66] = c.mode;
    EXPECT_EQ(Drawn([](plat::fs::FileWriter& out, EntityHandle h) {
                return DrawInSituTestColumn(out, Tables(), kSheet, "S", h, 10, 30);
              }),
              c.expected)
        << c.mode;
  }
  g(1, 6) = "3";
  EXPECT_EQ(Drawn([](plat::fs::FileWriter& out, EntityHandle h) {
              return DrawInSituTestColumn(out, Tables(), kSheet, "S", h, 10, 30);
            }),
            Line("3E8", "S", "10.000000", "90.000000", "30.000000", "90.000000") +
                Text("3E9", "S-BGD-BRG", "20.000000", "90.000000", "2.5", "3", "1.0", "     1", "     3") +
                Text("3EA", "S-BGD-BRG", "20.000000", "70.000000", "2.5", "PS", "1.0", "     1", "     2"));
  g(1, 6) = "1孔内載荷";
  EXPECT_EQ(g(2, 2), "");  // drawn from its top, the row itself unchanged
  FillInSituTestBottoms(Tables());
  EXPECT_EQ(g(2, 2), "3.00");  // the top depth copied into the empty bottom
  EXPECT_EQ(g(1, 2), "2.00");
}

TEST_F(StripDrawerTest, LayerDepthLabelsOnTheFlagSide) {
  TextTable& a = Tables().A;
  a(1, 1) = "1.50", a(1, 7) = "4";
  a(2, 1) = "3.25", a(2, 7) = "1";  // not flagged
  a(3, 1) = "5.00", a(3, 7) = "5";
  Settings().ints[28] = 1;
  auto labels = [&](int pointsLeft) {
    return Drawn([&](plat::fs::FileWriter& out, EntityHandle h) {
      return DrawLayerDepthLabels(out, Tables(), kSheet, "D", h, 10, 30, pointsLeft);
    });
  };
  EXPECT_EQ(labels(0), Text("3E8", "D", "8.600000", "85.000000", "2.5", "1.50", "0.5", "     2", "     1") +
                           Text("3E9", "D", "8.600000", "50.000000", "2.5", "5.00", "0.5", "     2", "     1"));
  EXPECT_EQ(labels(1), Text("3E8", "D", "31.400000", "85.000000", "2.5", "1.50", "0.5", "     0", "     1") +
                           Text("3E9", "D", "31.400000", "50.000000", "2.5", "5.00", "0.5", "     0", "     1"));
  Settings().ints[28] = 0;
  EXPECT_EQ(labels(0), "");
}

TEST_F(StripDrawerTest, FaultZonesByKindInsideTheInsets) {
  const std::string top = Line("3E8", "S", "11.000000", "90.000000", "29.000000", "90.000000");
  const std::string bottom = Line("3E9", "S", "11.000000", "80.000000", "29.000000", "80.000000");
  const struct {
    const char* text;
    std::string inside;
  } cases[] = {
      {"断層", ""},
      {"シ粘", Line("3EA", "S", "11.000000", "82.500000", "29.000000", "82.500000") +
                   Line("3EB", "S", "11.000000", "85.000000", "29.000000", "85.000000") +
                   Line("3EC", "S", "11.000000", "87.500000", "29.000000", "87.500000")},
      {"シーム", Line("3EA", "S", "11.000000", "90.000000", "29.000000", "80.000000") +
                     Line("3EB", "S", "11.000000", "80.000000", "29.000000", "90.000000")},
      {"マ", Line("3EA", "S", "20.000000", "80.000000", "20.000000", "90.000000")},
  };
  TextTable& v = Tables().V;
  v(1, 1) = "1.00", v(1, 2) = "2.00";
  for (const auto& c : cases) {
    v(1, 3) = c.text;
    EXPECT_EQ(Drawn([](plat::fs::FileWriter& out, EntityHandle h) {
                return DrawFaultZoneMarks(out, Tables(), kSheet, "S", h, 10, 30);
              }),
              top + bottom + c.inside)
        << c.text;
  }
}

TEST_F(StripDrawerTest, WaterLevelsSkipNoneAndNotFound) {
  TextTable& w = Tables().W;
  w(1, 1) = "-2.00";
  w(2, 1) = "-3.00", w(2, 3) = "無し";
  w(3, 1) = "-4.00", w(3, 3) = "未確認";
  w(4, 1) = "-5.00", w(4, 3) = "孔内水位";
  EXPECT_EQ(Drawn([](plat::fs::FileWriter& out, EntityHandle h) {
              return DrawWaterLevelColumn(out, Tables(), kSheet, "W", h, 5, 20);
            }),
            MarksAtTwoAndFive());
}

// A reading without a level (no water on its date) has no mark; the
// readings after it have theirs.
TEST_F(StripDrawerTest, AReadingWithoutALevelIsPassedOver) {
  TextTable& w = Tables().W;
  w(1, 1) = "-2.00";
  w(2, 1) = "", w(2, 2) = "4/10", w(2, 3) = "水位無し";
  w(3, 1) = " ", w(3, 2) = "4/11";
  w(4, 1) = "-5.00", w(4, 3) = "孔内水位";
  EXPECT_EQ(Drawn([](plat::fs::FileWriter& out, EntityHandle h) {
              return DrawWaterLevelColumn(out, Tables(), kSheet, "W", h, 5, 20);
            }),
            MarksAtTwoAndFive());
}

TEST_F(StripDrawerTest, CloseWaterLevelsShareOneMarkWithALineEach) {
  // 0.25 m apart the marks (2.5 tall, short line 0.75 below) would print
  // over each other: one triangle on the higher level, a line at each, the
  // short line under the lower. A level 1.75 m further down keeps its own.
  TextTable& w = Tables().W;
  w(1, 1) = "-2.25", w(2, 1) = "-4.00", w(3, 1) = "-2.00";
  const std::string expected =
      Line("3E8", "W", "18.500000", "82.500000", "20.000000", "80.000000") +
      Line("3E9", "W", "21.500000", "82.500000", "20.000000", "80.000000") +
      Line("3EA", "W", "18.500000", "82.500000", "21.500000", "82.500000") +
      Line("3EB", "W", "18.000000", "80.000000", "22.000000", "80.000000") +
      Line("3EC", "W", "18.000000", "77.500000", "22.000000", "77.500000") +
      Line("3ED", "W", "19.000000", "76.750000", "21.000000", "76.750000") +
      Line("3EE", "W", "18.500000", "62.500000", "20.000000", "60.000000") +
      Line("3EF", "W", "21.500000", "62.500000", "20.000000", "60.000000") +
      Line("3F0", "W", "18.500000", "62.500000", "21.500000", "62.500000") +
      Line("3F1", "W", "18.000000", "60.000000", "22.000000", "60.000000") +
      Line("3F2", "W", "19.000000", "59.250000", "21.000000", "59.250000");
  EXPECT_EQ(Drawn([](plat::fs::FileWriter& out, EntityHandle h) {
              return DrawWaterLevelColumn(out, Tables(), kSheet, "W", h, 5, 20);
            }),
            expected);
}

TEST(WaterLevelMarkGroups, MarksThatWouldTouchGoTogether) {
  // Marks reaching 1.0 above and 1.5 below their level, 0.3 apart at least;
  // depth d at y = 100 - 10 d.
  const SheetTransform sheet{0.0, 10.0};
  WaterMarkShape shape;
  shape.triangleHeight = 1.0;
  shape.under = {{0.75, 1.0}, {1.5, 0.5}};
  const struct {
    std::vector<double> levels;
    std::vector<std::vector<std::size_t>> groups;
  } cases[] = {
      {{3.20, 3.55, 3.10, 4.05, 3.80}, {{2, 0}, {1, 4, 3}}},  // 1 mm, and 2.5 mm apart
      {{1.0, 1.29, 1.58}, {{0}, {1}, {2}}},                   // 2.9 mm apart: 0.4 between marks
      {{1.0, 1.27}, {{0, 1}}},
      {{2.0, 2.0}, {{0, 1}}},
      {{}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(GroupWaterLevelMarks(sheet, shape, c.levels, 0.3), c.groups);
}

TEST_F(StripDrawerTest, WaterLevelMarkFillModes) {
  const std::string outline = Line("3E8", "W", "18.000000", "84.000000", "20.000000", "80.000000") +
                              Line("3E9", "W", "22.000000", "84.000000", "20.000000", "80.000000") +
                              Line("3EA", "W", "18.000000", "84.000000", "22.000000", "84.000000");
  const struct {
    int fill;
    std::string inner;
  } cases[] = {
      {0, ""},
      {1, Line("3EB", "W", "18.600000", "83.600000", "21.400000", "83.600000") +
              Line("3EC", "W", "19.200000", "83.000000", "20.800000", "83.000000") +
              Line("3ED", "W", "19.800000", "82.400000", "20.200000", "82.400000")},
      {2, Line("3EB", "W", "19.200000", "83.000000", "20.800000", "83.000000") +
              Line("3EC", "W", "19.200000", "81.400000", "20.800000", "81.400000")},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Drawn([&](plat::fs::FileWriter& out, EntityHandle h) {
                return DrawWaterLevelMark(out, kSheet, "W", h, 20, 2, 2, 4, c.fill);
              }),
              outline + c.inner)
        << c.fill;
}

// A seam 0.05 m thick between thick layers: its boundary depths and its
// rock class would print over each other and across its lines. Each label
// stands clear of every other and of the column's lines, within reach of
// its mark, and one moved is led to it by a short line.
TEST_F(StripDrawerTest, ASeamsLabelsStandApartOnShortLeaders) {
  TextTable& a = Tables().A;
  a(1, 1) = "2.00", a(1, 7) = "4";
  a(2, 1) = "2.05", a(2, 7) = "4";
  a(3, 1) = "5.00", a(3, 7) = "4";
  TextTable& s = Tables().S;
  s(1, 1) = "2.00", s(1, 8) = "CM";
  s(2, 1) = "2.05", s(2, 8) = "D";
  s(3, 1) = "5.00", s(3, 8) = "CL～D";
  Settings().ints[28] = 1;
  LabelTargetCollector depthTargets;
  const std::string labels = Drawn([&](plat::fs::FileWriter& out, EntityHandle h) {
    return DrawLayerDepthLabels(out, Tables(), kSheet, "D", h, 10, 30, 0);
  });
  const std::vector<LabelTarget> boundaries = depthTargets.Targets();
  LabelTargetCollector classTargets;
  const std::string classes = Drawn([&](plat::fs::FileWriter& out, EntityHandle h) {
    return DrawRockClassColumn(out, Tables(), kSheet, "T", "G", h, 10, 30);
  });
  Settings().ints[28] = 0;
  // Each depth label names its boundary's end at the column's edge.
  ASSERT_EQ(boundaries.size(), 3u);
  for (const LabelTarget& b : boundaries) EXPECT_TRUE(b.left == 10 && b.right == 10 && b.bottom == b.top);
  for (const auto& [drawn, targets] :
       {std::pair{labels, boundaries}, std::pair{classes, classTargets.Targets()}}) {
    const drawing_check::Report r = drawing_check::Check(drawn, true, targets);
    EXPECT_GE(r.texts, 3);
    for (const std::string& f : r.faults) ADD_FAILURE() << f;
  }
  // The 5.00 label drawn half a metre below its boundary, with no leader,
  // is caught.
  const std::vector<std::string> away =
      drawing_check::Check(MovedTextDown(labels, drawing_check::HandleText(boundaries[2].text), 5.0), true, boundaries)
          .faults;
  ASSERT_EQ(away.size(), 1u);
  EXPECT_NE(away[0].find("led by no line"), std::string::npos) << away[0];
  const std::vector<DrawnEntity> l = ReadDrawnEntities(labels), c = ReadDrawnEntities(classes);
  // Each depth label within two heights of its boundary, a leader for one moved.
  for (const auto& [text, y] : {std::pair{"2.00", 80.0}, std::pair{"2.05", 79.5}, std::pair{"5.00", 50.0}}) {
    const DrawnEntity* t = FindDrawnText(l, text);
    ASSERT_NE(t, nullptr) << text;
    EXPECT_LT(std::fabs(t->y2 - y), 2 * 2.5) << text;
  }
  EXPECT_EQ(CountEntities(l, "LINE", "D"), 1 + (std::fabs(FindDrawnText(l, "2.00")->y2 - 80.0) > 0.1));
  // The seam's class D away from its 0.5 wide band, on a leader starting in it.
  const DrawnEntity* d = nullptr;
  for (const DrawnEntity& e : c)
    if (e.type == "TEXT" && e.text == "D" && e.y2 > 70) d = &e;
  ASSERT_NE(d, nullptr);
  EXPECT_LT(std::fabs(d->y2 - 79.75), 2 * 2.0 + 1e-9);
  bool led = false;
  for (const DrawnEntity& e : c)
    led = led || (e.type == "LINE" && e.x != e.x2 && std::fabs(e.y - 79.75) < 1e-6 && e.x > 10 && e.x < 20);
  EXPECT_TRUE(led) << classes;
}

// Rows 5 to 15 cm thick (a millimetre or so on the sheet) of alternating
// classes between thick ones, as a landslide log's rock has them: each run
// of like rows labelled once (a thin row shares its like neighbour's label
// where that label stands within a leader's reach of it),
// every label inside its run's band or on a leader of at most a centimetre
// through no other text, judged by the drawing check against the bands the
// drawer names.
TEST_F(StripDrawerTest, CrowdedThinClassRowsAreLabelledWithinACentimetre) {
  const struct {
    const char* depth;
    const char* grade;
  } rows[] = {{"2.00", "D"},  {"2.10", "D"},  {"2.20", "CL"}, {"2.25", "CL"}, {"2.40", "D"},  {"2.50", "CM"},
              {"2.60", "CL"}, {"2.70", "D"},  {"2.80", "CM"}, {"2.90", "CL"}, {"3.00", "D"},  {"3.10", "CM"},
              {"3.20", "CL"}, {"3.30", "D"},  {"3.40", "CM"}, {"6.00", "CM"}};
  TextTable& s = Tables().S;
  for (int r = 1; r <= 16; ++r) s(r, 1) = rows[r - 1].depth, s(r, 8) = rows[r - 1].grade;
  LabelTargetCollector targets;
  const std::string drawn = Drawn([&](plat::fs::FileWriter& out, EntityHandle h) {
    return DrawRockClassColumn(out, Tables(), kSheet, "T", "G", h, 10, 30);
  });
  drawing_check::Report r = drawing_check::Check(drawn, true, targets.Targets());
  drawing_check::CheckRows(drawing_check::ReadDrawing(drawn), targets.Targets(), drawing_check::RowsOf(Tables()),
                           kDepths, r.faults, 2.0);
  for (const std::string& f : r.faults) ADD_FAILURE() << f;
  // D 0-2.10, CL 2.10-2.25, then one label a row; the thin CM 3.30-3.40 has
  // its own, the label in the middle of CM 3.40-6.00 standing farther from
  // it than a leader reaches.
  const std::vector<std::string> labels = {"D", "CL", "D",  "CM", "CL", "D", "CM",
                                           "CL", "D", "CM", "CL", "D",  "CM", "CM"};
  std::vector<std::string> texts;
  for (const DrawnEntity& e : ReadDrawnEntities(drawn))
    if (e.type == "TEXT") {
      texts.push_back(e.text);
      EXPECT_GE(e.height, 0.6 * 2.0 - 1e-9) << e.text;
    }
  EXPECT_EQ(texts, labels);
  ASSERT_EQ(targets.Targets().size(), labels.size());
  // The first label's band: the thick D and the thin D under it (y 100 to 79).
  EXPECT_NEAR(targets.Targets().front().top, 100.0, 1e-9);
  EXPECT_NEAR(targets.Targets().front().bottom, 79.0, 1e-9);
  // Every row keeps its boundary line across the column.
  int across = 0;
  for (const DrawnEntity& e : ReadDrawnEntities(drawn)) across += e.type == "LINE" && e.x == 10 && e.x2 == 30;
  EXPECT_EQ(across, 16);
}

// Like neighbouring class rows share one label only where a row cannot hold
// its own: judged from the rows (the row walk finds each row's letter within
// reach of its band), and by the drawing check against the bands the drawer
// names.
TEST_F(StripDrawerTest, AClassRowThatHoldsItsLetterKeepsItsOwn) {
  struct Row {
    double depth;       // the row's bottom (m)
    const char* grade;  // its class
  };
  struct Case {
    const char* what;
    std::vector<Row> rows;
    std::size_t labels;
  };
  std::vector<Row> seams;  // fifteen rows of 0.20 m (too thin for a letter) of one class, then D
  for (int i = 1; i <= 15; ++i) seams.push_back({0.2 * i, "CM"});
  seams.push_back({5.0, "D"});
  const Case cases[] = {
      {"a thin row between two that hold", {{1.00, "CM"}, {1.10, "CM"}, {2.00, "CM"}}, 2},
      {"of two lines", {{1.00, "CL～D"}, {1.10, "CL～D"}, {2.00, "CL～D"}}, 4},
      {"thin rows over one that holds", {{0.90, "D"}, {1.00, "CM"}, {1.05, "CM"}, {2.00, "CM"}}, 2},
      {"a run of thin rows longer than a leader reaches", seams, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tables().S.Clear(0, Tables().S.Rows(), 0, Tables().S.Cols());
    for (std::size_t r = 0; r < c.rows.size(); ++r) {
      const int row = static_cast<int>(r) + 1;
      Tables().S(row, 1) = plat::Format("%.2f", c.rows[r].depth);
      Tables().S(row, 8) = c.rows[r].grade;
    }
    LabelTargetCollector targets;
    const std::string drawn = Drawn([&](plat::fs::FileWriter& out, EntityHandle h) {
      return DrawRockClassColumn(out, Tables(), kSheet, "T", "G", h, 10, 30);
    });
    drawing_check::Report r = drawing_check::Check(drawn, true, targets.Targets());
    const std::vector<drawing_check::SourceRow> rows = drawing_check::RowsOf(Tables());
    EXPECT_EQ(rows.size(), c.rows.size());
    EXPECT_EQ(drawing_check::CheckRows(drawing_check::ReadDrawing(drawn), targets.Targets(), rows, kDepths, r.faults,
                                       2.0),
              static_cast<int>(c.rows.size()));
    for (const std::string& f : r.faults) ADD_FAILURE() << f;
    std::size_t written = 0;
    for (const DrawnEntity& e : ReadDrawnEntities(drawn)) written += e.type == "TEXT" && e.layer == "T";
    EXPECT_GE(written, c.labels);
  }
}

// Like rows that each hold their class between their lines keep a label of
// their own; only the thin row between them may share one. Walked from the
// rows: CM 0-1.00 and CM 1.10-2.00 (10 and 9 mm) each hold theirs, the 1 mm
// row 1.00-1.10 shares a neighbour's, which stands within a centimetre of it.
TEST_F(StripDrawerTest, LikeRowsThatHoldTheirClassKeepTheirOwnLabels) {
  TextTable& s = Tables().S;
  s(1, 1) = "1.00", s(1, 8) = "CM";
  s(2, 1) = "1.10", s(2, 8) = "CM";
  s(3, 1) = "2.00", s(3, 8) = "CM";
  LabelTargetCollector targets;
  const std::string drawn = Drawn([&](plat::fs::FileWriter& out, EntityHandle h) {
    return DrawRockClassColumn(out, Tables(), kSheet, "T", "G", h, 10, 30);
  });
  const std::vector<drawing_check::SourceRow> rows = drawing_check::RowsOf(Tables());
  ASSERT_EQ(rows.size(), 3u);
  drawing_check::Report r = drawing_check::Check(drawn, true, targets.Targets());
  drawing_check::CheckRows(drawing_check::ReadDrawing(drawn), targets.Targets(), rows, kDepths, r.faults);
  for (const std::string& f : r.faults) ADD_FAILURE() << f;
  // The check reads the same scale from the drawing's class bands.
  const drawing_check::DepthScale read =
      drawing_check::DepthScaleOf(drawing_check::ReadDrawing(drawn), targets.Targets(), rows);
  if (read.known) {
    EXPECT_NEAR(read.origin, kDepths.origin, 1e-6);
    EXPECT_NEAR(read.perMetre, kDepths.perMetre, 1e-6);
  }
}
