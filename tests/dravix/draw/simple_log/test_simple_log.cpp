// The simplified logs: column layout, origin, frames and grid lines, ticks,
// header rows, graph scales, strips and water levels, and the landslide
// log's chart and pipe; read back entity by entity.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "dravix/draw/graphs/graph_drawers.h"
#include "dravix/draw/label_targets.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/simple_log/simple_log.h"
#include "tests/dravix/draw/column_drawer_fixture.h"
#include "tests/dravix/draw/drawing_text_check.h"
#include "tests/dravix/draw/dxf_entities.h"

using namespace dravix;

class SimpleLogTest : public ColumnDrawerTest {
 protected:
  void SetUp() override {
    ColumnDrawerTest::SetUp();
    ConversionSettings& s = Settings();
    for (int line = 21; line <= 26; ++line) s.texts[static_cast<std::size_t>(line)] = plat::Format("L%d", line);
    s.reals[1] = 8.0, s.reals[2] = 8.0, s.reals[3] = 20.0, s.reals[4] = 20.0;
    for (int line = 6; line <= 9; ++line) s.reals[static_cast<std::size_t>(line)] = 1.0;
    Item(0, 1) = "柱状図";
    Item(0, 2) = "グラフ１";
    Tables().SectionHeader[3] = "B-1";
    Tables().SectionHeader[8] = "3.00";
    Tables().SectionHeader[14] = "8";
  }
  static std::string& Item(int row, int col) { return Tables().ActiveItemTable(row, col); }
  std::vector<DrawnEntity> Simple(double offset = 0.0, EntityHandle* next = nullptr) {
    return ReadDrawnEntities(
        Drawn([&](plat::fs::FileWriter& out, EntityHandle h) {
          return DrawSimpleLog(out, Tables(), kSheet, offset, h, 0, 0, 0, 0);
        },
              next));
  }
  std::vector<DrawnEntity> Landslide(EntityHandle* next = nullptr) {
    return ReadDrawnEntities(
        Drawn([&](plat::fs::FileWriter& out, EntityHandle h) {
          return DrawLandslideLog(out, Tables(), kSheet, 0.0, h);
        }, next));
  }
};

TEST_F(SimpleLogTest, ColumnNamesClassifyByTheFirstTestThatMatches) {
  const struct {
    const char* name;
    int code;
  } cases[] = {{"柱状図", 1}, {"岩級", 2},     {"グラフ１", 3}, {"グラフ２", 4}, {"図１", 1},
               {"岩１", 2},   {"graph1", 3},   {"graph2", 4},   {"水位変動", 5}, {"", 0},
               {"その他", 0}, {"１２", 3}};
  for (const auto& c : cases) EXPECT_EQ(ClassifyColumnName(c.name), c.code) << c.name;
}

TEST_F(SimpleLogTest, GraphNamesClassifyByTheFirstTestThatMatches) {
  const struct {
    const char* name;
    int kind;
  } cases[] = {{"Ｎ値", 1},     {"N値", 1},      {"ＲＱＤ", 2}, {"最大コア長", 3}, {"ルジオン", 4},
               {"スウェーデン", 5}, {"ｑｕ", 6}, {"ミニラム", 7}, {"Ｎｄ", 8},       {"Nd", 8},
               {"RQD", 2},      {"qu", 6},       {"", 0},       {"その他", 0}};
  for (const auto& c : cases) EXPECT_EQ(ClassifyGraphName(c.name), c.kind) << c.name;
}

TEST_F(SimpleLogTest, TheAnchorEdgeStandsOnTheBoringsPosition) {
  const struct {
    double offset;
    const char* anchorCell;
    double origin;
  } cases[] = {
      {0.005, "0", 0.0},          // below 0.01: the sheet origin
      {12.0, "0", 12.0 - 0.1},    // mid[1] = 1 mm at 1:100
      {12.0, "1", 12.0 - 0.9},    // right[1] = 9 mm
      {12.0, "4", 12.0 - 1.0},    // mid[3] = 10 mm
      {12.0, "5", 12.0 - 3.0},    // right[3] = 30 mm
  };
  for (const auto& c : cases) {
    Item(0, 7) = c.anchorCell;
    SimpleLogFrame f;
    Drawn([&](plat::fs::FileWriter& out, EntityHandle h) {
      return DrawSimpleLogFrame(out, Tables(), kSheet, c.offset, h, -1.0, f);
    });
    EXPECT_NEAR(f.sheet.originX, c.origin, 1e-9) << c.offset << " " << c.anchorCell;
  }
}

TEST_F(SimpleLogTest, GridLinesByThePercentageOfTheColumnWidth) {
  const struct {
    const char* step;
    int lines;
  } cases[] = {{"10", 9}, {"0", 0}, {"0.0", 0}, {"25", 3}, {"0.5", 100}, {"", 0}};
  for (const auto& c : cases) {
    Item(1, 9) = c.step;
    const auto all = Simple();
    EXPECT_EQ(CountEntities(all, "LINE", "L25"), c.lines) << c.step;
  }
  // Line 60 draws them dotted.
  Item(1, 9) = "10";
  Settings().ints[60] = 1;
  const std::string dotted =
      Drawn([](plat::fs::FileWriter& out, EntityHandle h) {
        return DrawSimpleLog(out, Tables(), kSheet, 0.0, h, 0, 0, 0, 0);
      });
  std::size_t dots = 0;
  for (std::size_t at = dotted.find("\r\nDOT\r\n"); at != std::string::npos; at = dotted.find("\r\nDOT\r\n", at + 1))
    ++dots;
  EXPECT_EQ(dots, 9u);
  Settings().ints[60] = 0;
  // Frames: four lines per column on line 24's layer, with the two flag lines.
  Item(1, 9) = "";
  EXPECT_EQ(CountEntities(Simple(), "LINE", "L24"), 4 * 2 + 2);
}

TEST_F(SimpleLogTest, HeaderRowPitchIsTheSmallerOfItsTwoMeasures) {
  Settings().reals[14] = 2.5;
  Settings().ints[32] = 18;
  EXPECT_DOUBLE_EQ(HeaderRowPitch(2), 3.25);
  EXPECT_DOUBLE_EQ(HeaderRowPitch(6), 17.0 / 6.0);
}

TEST_F(SimpleLogTest, HeaderRowsStandOnePitchApartBelowTheFlag) {
  ConversionSettings& s = Settings();
  EXPECT_NE(FindDrawnText(Simple(), " No.B-1 "), nullptr);
  s.ints[41] = 0;
  EXPECT_NE(FindDrawnText(Simple(), " B-1 "), nullptr);
  s.ints[41] = 1, s.ints[44] = 1, s.ints[45] = 1, s.ints[47] = 1;
  Tables().Z[24] = "30", Tables().Z[25] = "45";
  Tables().Z[51] = "35", Tables().Z[52] = "41", Tables().Z[53] = "12.5";
  Tables().SectionHeader[6] = "標高";
  Tables().SectionHeader[7] = "35.5";
  const auto all = Simple();
  // Six rows: pitch min(3.25, 17/6), widened so that rows of 2.5 turned by
  // 30 degrees stand 1.25 rows apart across their slant; the stem grows by
  // what that adds to its 18 mm, the lowest row keeping its place.
  const double p = std::max(17.0 / 6.0, 1.25 * 2.5 / std::cos(30.0 * 0.01745327777777778));
  const double top = kSheet.LevelToSheetY(0), yt = top + 18 + 6 * (p - 17.0 / 6.0);
  EXPECT_NEAR(yt - 6 * p - 1, top + 18 - 17 - 1, 1e-9);
  const struct {
    const char* text;
    double below;
  } rows[] = {{" No.B-1 ", 0},
              {" 標高：35.50m ", p + 1},
              {" Dep： 3.00m ", 2 * p + 1},
              {" 経度", 3 * p + 1},
              {" 緯度：35ﾟ41'12.5\" ", 4 * p + 1},
              {" 角度：30ﾟ ", 5 * p + 1},
              {" 方位：N45ﾟ ", 6 * p + 1}};
  for (const auto& r : rows) {
    const DrawnEntity* e = FindDrawnText(all, r.text);
    ASSERT_NE(e, nullptr) << r.text;
    EXPECT_NEAR(e->y, yt - r.below, 1e-5) << r.text;
    EXPECT_EQ(e->layer, "L22");
    EXPECT_DOUBLE_EQ(e->rotation, 30.0);
  }
  // A vertical hole turns the angle rows off; line 48 swaps the coordinates.
  for (const char* angle : {"0", "180"}) {
    Tables().Z[24] = angle;
    s.ints[48] = 1;
    const auto vertical = Simple();
    EXPECT_EQ(FindDrawnText(vertical, " 角度：30ﾟ "), nullptr) << angle;
    EXPECT_EQ(FindDrawnText(vertical, plat::Format(" 角度：%sﾟ ", angle)), nullptr) << angle;
    // Four rows: the lowest, longitude, where the pitch of 3.25 under an
    // 18 mm stem puts it (the widened pitch grows the stem instead).
    EXPECT_NEAR(FindDrawnText(vertical, " 経度")->y, top + 18 - (4 * 3.25 + 1), 1e-5);
  }
}

// The header's elevation and depth as the title reader reads them: a value
// the header does not give, or a text that is no number, is drawn as nothing
// after its caption (never its first digits, nor 0.00, nor the text as a
// value); an angle that is no number is no vertical hole.
TEST_F(SimpleLogTest, HeaderValuesThatAreNoNumberAreDrawnAsNothing) {
  ConversionSettings& s = Settings();
  s.ints[47] = 1;
  Tables().SectionHeader[6] = "標高";
  const struct {
    const char* elevation;
    const char* depth;
    const char* angle;
    const char* elevationRow;
    const char* depthRow;
    const char* angleRow;  // nullptr: no angle rows
  } cases[] = {
      {"35.5", "3", "30", " 標高：35.50m ", " Dep： 3.00m ", " 角度：30ﾟ "},
      {"３５．５", "３", "0", " 標高：35.50m ", " Dep： 3.00m ", nullptr},
      {"", "", "", " 標高： ", " Dep： ", nullptr},
      {"35.5付近", "3付近", "約30", " 標高： ", " Dep： ", " 角度：約30ﾟ "},
      {"1O", "3O", "3O", " 標高： ", " Dep： ", " 角度：3Oﾟ "},
      {"6.63m", "5.45m", "", " 標高： 6.63m ", " Dep： 5.45m ", nullptr},
      {"６．６３ｍ", "GL-5.45", "", " 標高： 6.63m ", " Dep： 5.45m ", nullptr},
      {"T.P.6.63", "ＧＬ－５．４５ｍ", "", " 標高： 6.63m ", " Dep： 5.45m ", nullptr},
      {"約6.6m", "5.45mm", "", " 標高： ", " Dep： ", nullptr},
      {"6,63", "5,45", "", " 標高： ", " Dep： ", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(plat::Cp932ToUtf8(std::string(c.elevation) + "|" + c.depth));
    Tables().SectionHeader[7] = c.elevation;
    Tables().SectionHeader[8] = c.depth;
    Tables().Z[24] = c.angle;
    const auto all = Simple();
    EXPECT_NE(FindDrawnText(all, c.elevationRow), nullptr);
    EXPECT_NE(FindDrawnText(all, c.depthRow), nullptr);
    if (c.angleRow)
      EXPECT_NE(FindDrawnText(all, c.angleRow), nullptr) << c.angle;
    else
      EXPECT_EQ(FindDrawnText(all, plat::Format(" 角度：%sﾟ ", c.angle)), nullptr) << c.angle;
  }
}

TEST_F(SimpleLogTest, AFlagPointingLeftTurnsTheTextsAndTheirAlignment) {
  Item(0, 8) = "1";
  const auto all = Simple();
  const DrawnEntity* name = FindDrawnText(all, " No.B-1 ");
  ASSERT_NE(name, nullptr);
  EXPECT_DOUBLE_EQ(name->rotation, 360.0 - 30.0);
  EXPECT_EQ(name->alignH, 2);
  // The flag line runs leftwards from the stem's top.
  const DrawnEntity* flag = nullptr;
  for (const auto& e : all)
    if (e.type == "LINE" && e.layer == "L24" && e.x2 < e.x) flag = &e;
  ASSERT_NE(flag, nullptr);
  EXPECT_NEAR(flag->x - flag->x2, 25 * std::cos(30 * 0.01745327777777778), 1e-5);
}

TEST_F(SimpleLogTest, GraphScalesRunFromStartToEndAndAreTitled) {
  Item(1, 14) = "0", Item(1, 15) = "50", Item(1, 16) = "10", Item(1, 18) = "Ｎ値";
  Item(1, 11) = "0", Item(1, 12) = "500", Item(1, 13) = "-10", Item(1, 17) = "多い";
  auto all = Simple();
  for (const char* label : {"0", "10", "20", "30", "40", "50"}) EXPECT_NE(FindDrawnText(all, label), nullptr) << label;
  // Row 0 stops at 21 labels: 0..200. Their places are 0.4 mm apart here:
  // every one is written, narrowed and smaller, none over the one before.
  for (int v = 210; v <= 500; v += 10) EXPECT_EQ(FindDrawnText(all, std::to_string(v)), nullptr) << v;
  int shown = 0;
  for (int v = 10; v <= 200; v += 10) shown += FindDrawnText(all, std::to_string(v)) != nullptr;
  EXPECT_EQ(shown, 20);
  EXPECT_NE(FindDrawnText(all, "Ｎ値"), nullptr);
  EXPECT_NE(FindDrawnText(all, "多い"), nullptr);
  // Label positions: mid = 10 mm, right = 30 mm; "30" of 0..50 at 22 mm,
  // from the right edge when reversed.
  Item(1, 12) = "";  // start equals end: no row 0
  EXPECT_NEAR(FindDrawnText(Simple(), "30")->x, 22.0, 1e-6);
  Item(0, 5) = "1";
  all = Simple();
  EXPECT_NEAR(FindDrawnText(all, "30")->x, 18.0, 1e-6);
  EXPECT_EQ(FindDrawnText(all, "0")->alignH, 2);
}

TEST_F(SimpleLogTest, ASwedishScaleFollowsItsCompositeFractions) {
  Item(1, 14) = "0", Item(1, 15) = "400", Item(1, 16) = "100", Item(1, 18) = "Wsw Nsw";
  const auto all = Simple();
  EXPECT_NEAR(FindDrawnText(all, "100")->x, 10.0 + 20.0 * SwedishScaleFraction(100, 400), 1e-6);
  // 300 and 400 stand 2.3 mm apart: both are written, moved apart by less
  // than half a label's width each.
  for (int v : {300, 400}) {
    const DrawnEntity* label = FindDrawnText(all, std::to_string(v));
    ASSERT_NE(label, nullptr) << v;
    EXPECT_NEAR(label->x2, 10.0 + 20.0 * SwedishScaleFraction(v, 400), 1.0) << v;
  }
  EXPECT_LT(FindDrawnText(all, "300")->x2, FindDrawnText(all, "400")->x2);
}

TEST_F(SimpleLogTest, ScaleLabelsAreChosenAlikeInEveryDrawingUnit) {
  // Labels measured at another height than they are written overlap (a unit
  // of 10) or are nearly all left out (0.1): the choice is unit 1's, scaled.
  const struct {
    const char *start, *end, *step, *title;
  } scales[] = {
      {"0", "300", "10", "多い"}, {"0", "70", "2", "多い"}, {"0", "800", "100", "Wsw Nsw"}, {"0", "50", "5", "Ｎ値"}};
  for (const auto& scale : scales) {
    Item(1, 11) = scale.start, Item(1, 12) = scale.end, Item(1, 13) = scale.step, Item(1, 17) = scale.title;
    std::string unitOne;
    for (double unit : {1.0, 10.0, 0.1}) {
      SheetTransform sheet = kSheet;
      sheet.unitX = sheet.unitY = unit;
      const auto all = ReadDrawnEntities(Drawn([&](plat::fs::FileWriter& out, EntityHandle h) {
        return DrawSimpleLog(out, Tables(), sheet, 0.0, h, 0, 0, 0, 0);
      }));
      std::vector<DrawnEntity> labels;
      std::string chosen;
      for (const DrawnEntity& e : all)
        if (e.type == "TEXT" && e.layer == "L22" && std::isdigit(static_cast<unsigned char>(e.text[0]))) {
          labels.push_back(e);
          chosen += plat::Format("%s %.1f %.4f %.4f|", e.text.c_str(), e.widthFactor, e.x2 / unit, e.height / unit);
        }
      EXPECT_EQ(OverlappingTexts(labels), "") << scale.end << " unit " << unit;
      if (unit == 1.0) unitOne = chosen;
      else EXPECT_EQ(chosen, unitOne) << scale.end << " unit " << unit;
    }
  }
}

TEST_F(SimpleLogTest, WithoutAClassifiedColumnOnlyHeaderTicksAndWaterLevelsAreDrawn) {
  Item(0, 1) = "なし";
  Settings().ints[29] = 1;
  Tables().SectionHeader[4] = "6.0";
  Tables().W(1, 1) = "-1.20";
  EntityHandle next = 0;
  const auto all = Simple(0.0, &next);
  // Stem and flag, three ticks, three header rows, three metres and the
  // bottom's, the mark.
  EXPECT_EQ(CountEntities(all, "TEXT", "L22"), 3);
  EXPECT_EQ(CountEntities(all, "TEXT", "L21"), 4);
  EXPECT_EQ(CountEntities(all, "LINE", "L25"), 0);
  EXPECT_EQ(CountEntities(all, "LINE", "L24"), 2 + 3 + 3 + 2);
  EXPECT_EQ(next, kFirstEntityHandle + static_cast<int>(all.size()) + 10);
}

// The depth scale labels the log's bottom too: its metre, or its depth
// between metres, before which a metre number too close gives way (1 m is
// 10 mm here, the numbers 2.5 high: closer than 2.7 mm they would touch).
TEST_F(SimpleLogTest, TheBottomOfTheLogIsLabelled) {
  Item(0, 1) = "なし";
  Settings().ints[29] = 1;
  Settings().reals[14] = 2.5;
  const struct {
    const char* depth;
    std::vector<std::string> numbers;
    double last;  // the bottom label's depth
  } cases[] = {{"3.00", {"0", "1", "2", "3"}, 3.0},
               {"3.10", {"0", "1", "2", "3.10"}, 3.1},
               {"3.40", {"0", "1", "2", "3", "3.40"}, 3.4},
               {"0.40", {"0", "0.40"}, 0.4}};
  for (const auto& c : cases) {
    Tables().SectionHeader[8] = c.depth;
    std::vector<std::string> numbers;
    const DrawnEntity* last = nullptr;
    const std::vector<DrawnEntity> all = Simple();
    for (const DrawnEntity& e : all)
      if (e.type == "TEXT" && e.layer == "L21") numbers.push_back(e.text), last = &e;
    EXPECT_EQ(numbers, c.numbers) << c.depth;
    ASSERT_NE(last, nullptr) << c.depth;
    EXPECT_NEAR(last->y2, kSheet.LevelToSheetY(c.last), 1e-9) << c.depth;
    EXPECT_EQ(last->alignH, 2) << c.depth;
  }
}

TEST_F(SimpleLogTest, StripsAndWaterLevelsByTheirPlacementCodes) {
  Tables().E(1, 1) = "1.00", Tables().E(1, 2) = "1.80";
  Settings().ints[64] = 0;
  Settings().reals[68] = 3.0;
  Item(0, 9) = "1";  // right of the log column: 9..12 mm
  auto all = Simple();
  EXPECT_GT(CountEntities(all, "LINE", "L26"), 0);
  double minX = 1e9, maxX = -1e9;
  for (const auto& e : all)
    if (e.layer == "L26") minX = std::min({minX, e.x, e.x2}), maxX = std::max({maxX, e.x, e.x2});
  EXPECT_NEAR(minX, 9.0, 1e-6);
  EXPECT_NEAR(maxX, 12.0, 1e-6);
  Item(0, 9) = "8";  // outside 0..7: no strip
  EXPECT_EQ(CountEntities(Simple(), "LINE", "L26"), 0);
}

TEST_F(SimpleLogTest, AWaterMarkStandsClearOfTheGraphColumns) {
  // Log column 1..9, N graph 10..30; a mark reaches 2.0 either side of its
  // x (line 14 = 2.5). Asked for inside the graph, beside the log column or
  // at a percentage of the graph's width, it moves to the nearest side of a
  // column where it covers no column: over the graph it would hide the plot.
  Settings().reals[14] = 2.5;
  Tables().W(1, 1) = "-1.20";
  Tables().C(1, 1) = "1.15", Tables().C(1, 2) = "2";
  const struct {
    const char* placement;
    const char* width;
    const char* percent;
    double x;
  } cases[] = {
      {"1", "6.0", "", -1.3},   // 6 mm right of the log column: inside the graph
      {"1", "1.5", "", -1.3},   // 10.5: its line would reach into the graph
      {"4", "", "20", -1.3},    // 14: nearer the log column's far side than the graph's right
      {"4", "", "95", 32.3},    // 29: just beyond the graph's right edge
      {"0", "3.0", "", -2.0},   // 3 mm left of the log column: stays
      {"8", "0.5", "", 1.5},    // over the log column, as a single log asks: stays
  };
  const double Y = kSheet.LevelToSheetY(1.2);
  for (const auto& c : cases) {
    Tables().SectionHeader[14] = c.placement;
    Tables().SectionHeader[4] = c.width;
    Tables().SectionHeader[18] = c.percent;
    const auto all = Simple();
    const DrawnEntity* level = nullptr;  // the mark's line at its level, 4.0 long
    std::vector<const DrawnEntity*> mark;
    for (const auto& e : all) {
      if (e.type != "LINE" || e.layer != "L24" || std::fabs(e.x - e.x2) > 4.01) continue;
      if (std::min(e.y, e.y2) < Y - 1.0 || std::max(e.y, e.y2) > Y + 2.6) continue;
      mark.push_back(&e);
      if (std::fabs(e.y - Y) < 1e-9 && std::fabs(e.y2 - Y) < 1e-9 && std::fabs(std::fabs(e.x2 - e.x) - 4.0) < 1e-9)
        level = &e;
    }
    ASSERT_NE(level, nullptr) << c.placement << " " << c.width << c.percent;
    EXPECT_NEAR((level->x + level->x2) / 2, c.x, 1e-9) << c.placement << " " << c.width << c.percent;
    ASSERT_GE(mark.size(), 4u);
    for (const DrawnEntity* e : mark)  // triangle and lines outside the graph's box
      EXPECT_TRUE(std::max(e->x, e->x2) <= 10.0 + 1e-9 || std::min(e->x, e->x2) >= 30.0 - 1e-9)
          << c.placement << " " << c.width << c.percent << ": " << e->x << ".." << e->x2;
  }
}

TEST_F(SimpleLogTest, LandslideChartWidthFollowsItsReadings) {
  Item(0, 2) = "水位変動";
  for (int readings : {0, 5}) {
    Tables().w.Clear(0, 51, 0, 8);
    for (int r = 1; r <= readings; ++r) Tables().w(r, 1) = plat::Format("%d.00", r), Tables().w(r, 2) = "04/10";
    EXPECT_EQ(CountFilledRowsW(Tables(), 1), readings);
    SimpleLogFrame f;
    Drawn([&](plat::fs::FileWriter& out, EntityHandle h) {
      return DrawSimpleLogFrame(out, Tables(), kSheet, 0.0, h, 7.5 * readings, f);
    });
    EXPECT_TRUE(f.present[5]);
    EXPECT_DOUBLE_EQ(f.mid[5] - f.left[5], 4.0);
    EXPECT_DOUBLE_EQ(f.right[5] - f.mid[5], 7.5 * readings);
  }
  EXPECT_EQ(CountFilledRowsW(Tables(), 9), 0);
  EXPECT_EQ(CountFilledRowsJ(Tables(), 0), 0);
}

TEST_F(SimpleLogTest, LandslideChartDatesTitleAndGraphKinds) {
  Item(0, 2) = "水位変動";
  Item(0, 3) = "グラフ１";
  Item(2, 18) = "孔内水位";
  Item(1, 1) = "スウェーデン", Item(1, 5) = "400";
  Item(1, 2) = "Ｎｄ", Item(1, 6) = "50";
  Tables().c(1, 1) = "1.00", Tables().c(1, 2) = "3", Tables().c(1, 3) = "20";
  const char* years[] = {"2003", "1998", "1850", "2003", "2003"};
  for (int r = 1; r <= 5; ++r) {
    Tables().w(r, 1) = plat::Format("%.2f", 1.0 + 0.2 * r);
    Tables().w(r, 2) = plat::Format("%d/%d", r + 3, r + 9);
    Tables().w(r, 7) = years[r - 1];
  }
  auto all = Landslide();
  for (const char* date : {" 03/04/10", " 98/05/11", " 1850/06/12"})
    EXPECT_NE(FindDrawnText(all, date), nullptr) << date;
  const DrawnEntity* level = FindDrawnText(all, " 1.20");
  ASSERT_NE(level, nullptr);
  EXPECT_DOUBLE_EQ(level->rotation, 90.0);
  const DrawnEntity* title = FindDrawnText(all, "孔内水位");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->alignH, 1);  // five readings: centred
  // The Swedish and Nd slots draw nothing in the landslide log.
  EXPECT_EQ(CountEntities(all, "LINE", "L25") + CountEntities(all, "TEXT", "L23"),
            CountEntities(all, "LINE", "L25") + 5 * 2);
  for (const auto& e : all) EXPECT_FALSE(e.type == "CIRCLE" && e.layer == "L25");
  // Four readings or fewer: the title stands left at the column's edge.
  Tables().w(5, 1) = "";
  Tables().w(5, 2) = "";
  all = Landslide();
  EXPECT_EQ(FindDrawnText(all, "孔内水位")->alignH, 0);
}

// A reading's level by the number rule: one that is no number gets no mark
// and no step of the chart line, its text stands as written; an empty one
// draws nothing. The year by the date rule: an era year reads as its year.
TEST_F(SimpleLogTest, LandslideLevelsAndYearsByTheRules) {
  Item(0, 2) = "水位変動";
  const char* levels[] = {"1.20", "1.4x", "", "１．８０"};
  for (int r = 1; r <= 4; ++r) {
    Tables().w(r, 1) = levels[r - 1];
    Tables().w(r, 2) = plat::Format("4/%d", r + 9);
    Tables().w(r, 7) = "H15";
  }
  Tables().w(3, 1) = "";
  Tables().w(5, 1) = "2.00", Tables().w(5, 2) = "4/14", Tables().w(5, 7) = "2003x";
  const auto all = Landslide();
  for (const char* text : {" 1.20", " 1.4x", " 1.80", " 2.00", " 03/04/10", " 03/04/12", " 2003x/04/14"})
    EXPECT_NE(FindDrawnText(all, text), nullptr) << text;
  EXPECT_EQ(FindDrawnText(all, " 1.40"), nullptr);
  EXPECT_EQ(FindDrawnText(all, " 0.00"), nullptr);
  EXPECT_EQ(FindDrawnText(all, " 00/04/10"), nullptr);
  // The date of the reading not plotted hangs from the top as the others'
  // do, clear of its level's text.
  EXPECT_NEAR(FindDrawnText(all, " 03/04/11")->y, FindDrawnText(all, " 03/04/10")->y, 1e-9);
  EXPECT_EQ(OverlappingTexts(all), "");
}

// The landslide log as the drawing check reads it: each date of the chart
// labels its reading's strip, each level its mark (one that is no number its
// strip), each header row, turned at the flag's 30 degrees, the point of the
// pole it hangs from. All stand by what they label; a date or a row moved
// off is caught.
TEST_F(SimpleLogTest, TheLandslideLogsLabelsStandByWhatTheyLabel) {
  Item(0, 2) = "水位変動";
  Tables().SectionHeader[8] = "8.00";
  ConversionSettings& s = Settings();
  s.ints[44] = 1, s.ints[45] = 1, s.ints[47] = 1;
  Tables().Z[24] = "30", Tables().Z[25] = "45";
  const char* levels[] = {"0.30", "2.50", "1.4x", "5.00", "7.20"};
  for (int r = 1; r <= 5; ++r) {
    Tables().w(r, 1) = levels[r - 1];
    Tables().w(r, 2) = plat::Format("4/%d", r + 9);
    Tables().w(r, 7) = "2003";
  }
  LabelTargetCollector collected;
  const std::string bytes = Drawn([](plat::fs::FileWriter& out, EntityHandle h) {
    return DrawLandslideLog(out, Tables(), kSheet, 0.0, h);
  });
  const std::vector<LabelTarget> targets = collected.Targets();
  const drawing_check::Report report = drawing_check::Check(bytes, true, targets);
  for (const std::string& f : report.faults) ADD_FAILURE() << f;
  const std::vector<DrawnEntity> all = ReadDrawnEntities(bytes);
  auto targetOf = [&](const char* text) -> const LabelTarget* {
    const DrawnEntity* e = FindDrawnText(all, text);
    if (!e) return nullptr;
    for (const LabelTarget& t : targets)
      if (drawing_check::HandleText(t.text) == e->handle) return &t;
    return nullptr;
  };
  // Every text turned at 30 degrees is measured.
  int turned = 0;
  for (const DrawnEntity& e : all) turned += e.type == "TEXT" && e.rotation == 30.0;
  EXPECT_EQ(turned, 7);
  EXPECT_EQ(report.texts, std::count_if(all.begin(), all.end(), [](const DrawnEntity& e) {
              return e.type == "TEXT" && e.text.find_first_not_of(' ') != std::string::npos;
            }));
  // The dates: 7.5 wide strips from the chart's top (depth 0, y 100) to its
  // bottom (8 m, y 20), side by side.
  double left = 0;
  for (int r = 1; r <= 5; ++r) {
    const std::string date = plat::Format(" 03/04/%d", r + 9);
    const LabelTarget* t = targetOf(date.c_str());
    ASSERT_NE(t, nullptr) << date;
    EXPECT_NEAR(t->right - t->left, 7.5, 1e-9) << date;
    EXPECT_NEAR(t->top, 100.0, 1e-9) << date;
    EXPECT_NEAR(t->bottom, 20.0, 1e-9) << date;
    if (r > 1) {
      EXPECT_NEAR(t->left, left + 7.5, 1e-9) << date;
    }
    left = t->left;
  }
  const LabelTarget* typed = targetOf(" 1.4x");
  ASSERT_NE(typed, nullptr);
  EXPECT_NEAR(typed->right - typed->left, 7.5, 1e-9);
  const LabelTarget* level = targetOf(" 5.00");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->left, level->right);
  EXPECT_NEAR(level->bottom, 50.0, 1e-9);
  // The rows hang from one pole, one point each.
  const DrawnEntity* depthRow = FindDrawnText(all, " Dep： 8.00m ");
  ASSERT_NE(depthRow, nullptr);
  for (const char* row : {" No.B-1 ", " Dep： 8.00m ", " 角度：30ﾟ ", " 方位：N45ﾟ "}) {
    const LabelTarget* t = targetOf(row);
    ASSERT_NE(t, nullptr) << row;
    EXPECT_NEAR(t->left, depthRow->x, 1e-9) << row;
    EXPECT_EQ(t->left, t->right) << row;
    EXPECT_NEAR(t->bottom, FindDrawnText(all, row)->y, 1e-5) << row;
  }
  // Moved off: a date out of its strip below the chart, a row 6 units down
  // its pole's side.
  const struct {
    const char* text;
    double down;
  } moves[] = {{" 03/04/12", 90.0}, {" Dep： 8.00m ", 6.0}};
  for (const auto& m : moves) {
    const std::string moved = MovedTextDown(bytes, FindDrawnText(all, m.text)->handle, m.down);
    const std::vector<std::string> faults = drawing_check::Check(moved, true, targets).faults;
    const std::string name = plat::Cp932ToUtf8(m.text);
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](const std::string& f) {
      return f.find(name) != std::string::npos && f.find("led by no line") != std::string::npos;
    })) << m.text;
  }
}

TEST_F(SimpleLogTest, PipeKindsByTheFirstContainedWord) {
  const struct {
    const char* text;
    const char* code;
  } cases[] = {{"なし", "1"},      {"有孔管", "2"}, {"無孔管", "3"}, {"遮水", "4"},
               {"その他", "9"},    {"鋼管", "9"},   {"", "9"},       {"無孔と有孔", "2"}};
  for (const auto& c : cases) EXPECT_EQ(PipeKindCode(c.text), c.code) << c.text;
}

TEST_F(SimpleLogTest, PipeSectionsDrawByTheirKind) {
  const struct {
    const char* kind;
    int verticals;
  } cases[] = {{"無孔管", 1}, {"遮水", 2}, {"鋼管", 0}};
  for (const auto& c : cases) {
    Tables().T(1, 1) = "2.00", Tables().T(1, 2) = c.kind;
    const auto all = ReadDrawnEntities(
        Drawn([](plat::fs::FileWriter& out, EntityHandle h) {
          return DrawPipeColumn(out, Tables(), kSheet, "P", h, 50.0, 0.4);
        }));
    int vertical = 0;
    for (const auto& e : all) vertical += e.type == "LINE" && e.x == e.x2;
    EXPECT_EQ(vertical, c.verticals) << c.kind;
    EXPECT_EQ(all.size(), static_cast<std::size_t>(2 + c.verticals)) << c.kind;
  }
  Tables().T(1, 2) = "有孔管";  // dashed: 2 m at 1:100 in pieces of 0.9 and 1.8
  const auto dashed = ReadDrawnEntities(
      Drawn([](plat::fs::FileWriter& out, EntityHandle h) {
        return DrawPipeColumn(out, Tables(), kSheet, "P", h, 50.0, 0.4);
      }));
  EXPECT_GT(dashed.size(), 4u);
}

TEST_F(SimpleLogTest, TheLogKeepsItsInSituBottomsWhereTheStripIsPlaced) {
  const struct {
    const char* placement;
    const char* bottom;
  } cases[] = {{"", "3.00"}, {"0", "3.00"}, {"7", "3.00"}, {"8", ""}, {"-1", ""}};
  for (const auto& c : cases) {
    Tables().G(1, 1) = "3.00", Tables().G(1, 2) = "";
    Item(0, 10) = c.placement;
    PrepareSimpleLogTables(Tables());
    EXPECT_EQ(Tables().G(1, 2), c.bottom) << c.placement;
  }
}

// Both logs draw the tables they are handed, not the program's.
TEST_F(SimpleLogTest, TheLogsAreDrawnFromTheTablesHanded) {
  Item(0, 2) = "水位変動";
  Tables().A(1, 1) = "2.00", Tables().A(1, 2) = "砂", Tables().A(1, 5) = "3300", Tables().A(1, 7) = "4";
  Tables().W(1, 1) = "-1.20";
  Tables().w(1, 1) = "1.50", Tables().w(1, 2) = "4/10";
  Tables().T(1, 1) = "2.00", Tables().T(1, 2) = "無孔管";
  const auto draw = [this](const LogTables& t) {
    return Drawn([&](plat::fs::FileWriter& out, EntityHandle h) {
      h = DrawSimpleLog(out, t, kSheet, 12.0, h, 0, 0, 0, 0);
      return DrawLandslideLog(out, t, kSheet, 30.0, h);
    });
  };
  const std::string drawn = draw(Tables());
  const auto handed = std::make_unique<LogTables>(Tables());
  Tables() = LogTables();
  EXPECT_NE(draw(Tables()), drawn);
  EXPECT_EQ(draw(*handed), drawn);
}
