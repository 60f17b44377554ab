// Three logs written from real public borings (a soft-clay boring with many
// self-sinking tests, a dam-foundation rock log with core graphs and thin
// class rows, a landslide boring with shallow and zero water readings),
// drawn through the main dialog in every simplified kind and in every
// shipped style (the logs: the open data of Fukui Prefecture, GeoFUKUI/
// opendata, written as logs; what was left out is told beside the shared
// copies). The legibility check reads each drawing: no text crossed
// by a line (a grid line, a scale line, a bar, a boundary or the frame) or
// printed over another, numbers included.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dravix/dialogs/main_dialog.h"
#include "dravix/program_state.h"
#include "platform/text.h"
#include "platform/ui/input.h"
#include "tests/dravix/draw/row_label_check.h"
#include "tests/dravix/draw/dxf_entities.h"
#include "tests/dravix/draw/untargeted_texts.h"
#include "tests/dravix/shipped_styles_fixture.h"

using namespace dravix;

class RealSiteLogTest : public ShippedStylesFixture {
 protected:
  // The log (a file of tests/dravix/fixtures) drawn in the simplified kinds
  // 2..6 and in the editor's style with each shipped style; the drawings
  // stay in C:\in, where the fixture's check reads them.
  void DrawEveryWay(const std::string& file) { DrawEveryWay(file, DravixFixture(file)); }
  void DrawEveryWay(const std::string& file, const std::string& bytes) {
    WriteIn(file, bytes);
    const std::string stem = file.substr(0, file.find('.'));
    for (int kind = 2; kind <= 6; ++kind)
      Save(kIdKindSoil + kind - 2, -1, file, plat::Format("%s_kind%d.dxf", stem.c_str(), kind));
    for (int style = 1; style <= 5; ++style)
      Save(kIdKindLogDxf, style - 1, file, plat::Format("%s_style%d.dxf", stem.c_str(), style));
    // The opens may name what the drawings leave out (a layer without a
    // pattern, a count not plotted); nothing else may stop a drawing.
    for (const auto& m : fe.Messages())
      EXPECT_NE(m.text.find("を開きました"), std::string::npos) << plat::Cp932ToUtf8(m.text);
  }
  void Save(int kindButton, int logKind, const std::string& source, const std::string& name) {
    Run([&](ui::Dialog&) {
      ui::ClickControl(kindButton);
      if (logKind >= 0) ProgramState().logKind = logKind;
      Open("C:\\in\\" + source);
      SaveAs("C:\\in\\" + name);
    });
    EXPECT_TRUE(std::filesystem::exists(root / "in" / name)) << name;
  }
  std::string Drawing(const std::string& name) {
    std::ifstream in(root / "in" / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The texts of a drawing of C:\in without a target that stand between
  // its labelled rows, from the highest target to the lowest (a drawing with
  // no label, a kind whose tests the log has none of, is read whole).
  std::vector<DrawnEntity> UntargetedInside(const std::string& name) {
    const std::vector<LabelTarget> targets = drawing_check::TargetsOf(root / "in" / name);
    // The rows: the bands and lines labelled (a header's rows name points on
    // the boring's pole above the log, which no scale between labels).
    double bottom = 1e9, top = -1e9;
    for (const LabelTarget& t : targets)
      if (t.left != t.right || t.bottom != t.top) bottom = std::min(bottom, t.bottom), top = std::max(top, t.top);
    if (bottom > top) bottom = -1e9, top = 1e9;
    std::vector<DrawnEntity> inside;
    for (const DrawnEntity& e : drawing_check::UntargetedTexts(Drawing(name), targets))
      if (e.y >= bottom && e.y <= top) inside.push_back(e);
    return inside;
  }
  // Every drawing of C:\in read by the check, grid and scale lines and bars
  // judged, each row of its log found by its label, each fault failing the
  // test.
  void ExpectLegible() {
    checkDrawings = false;
    for (const auto& f : std::filesystem::directory_iterator(root / "in")) {
      if (f.path().extension() != ".dxf") continue;
      const std::string name = f.path().filename().string();
      for (const std::string& fault : drawing_check::CheckWritten(f.path()).faults)
        ADD_FAILURE() << name << ": " << fault;
    }
  }
};

TEST_F(RealSiteLogTest, TheSoftClayBoringIsLegibleEveryWay) {
  // Ten self-sinking tests: 自沈 beside the N graph's axis, between its
  // grid lines, in every style.
  DrawEveryWay("real_soft.jdw");
  ExpectLegible();
  for (int style : {3, 5}) {
    const std::string bytes = Drawing(plat::Format("real_soft_style%d.dxf", style));
    int words = 0;
    for (const DrawnEntity& e : ReadDrawnEntities(bytes)) words += e.type == "TEXT" && e.text == "自沈";
    EXPECT_GE(words, 10) << style;
  }
}

TEST_F(RealSiteLogTest, TheRockBoringIsLegibleEveryWay) {
  // Core values (〔10〕, recovery numbers) between the fifth lines of the
  // core graph, the classes of rows 0.10 to 0.15 m thick on leaders.
  DrawEveryWay("real_rock.gdw");
  ExpectLegible();
}

// The rock log's class rows walked from the log itself (its class records,
// 61 rows, some a few centimetres thick between like rows) and found in the
// class strip of every simplified kind that draws one: a row that holds its
// letter keeps its own, a thinner one shares a like neighbour's within
// reach, none is left bare.
TEST_F(RealSiteLogTest, EveryClassRowOfTheRockLogHasItsLetter) {
  checkDrawings = false;  // the other tests judge these drawings
  DrawEveryWay("real_rock.gdw");
  const std::string log = DravixFixture("real_rock.gdw");
  const std::size_t from = log.find("\r\n$$S\r\n") + 7;
  const std::vector<drawing_check::SourceRow> rows =
      drawing_check::ClassRowsOfSection(log.substr(from, log.find("\r\n$$", from) - from));
  ASSERT_EQ(rows.size(), 61u);
  const double letters = Settings().reals[16];  // the class strip's letters, at one drawing unit a millimetre
  int strips = 0;
  for (int kind = 2; kind <= 6; ++kind) {
    const std::string name = plat::Format("real_rock_kind%d.dxf", kind);
    const std::vector<LabelTarget> targets = drawing_check::TargetsOf(root / "in" / name);
    const drawing_check::Drawing d = drawing_check::ReadDrawing(Drawing(name), true);
    std::vector<std::string> faults;
    const int sought = drawing_check::CheckRows(d, targets, rows, drawing_check::DepthScaleOf(d, targets, rows), faults,
                                                letters);
    if (sought == 0 && faults.empty()) continue;  // a kind without a class strip
    ++strips;
    EXPECT_EQ(sought, 61) << name;
    for (const std::string& f : faults) ADD_FAILURE() << name << ": " << f;
  }
  EXPECT_GE(strips, 1);
}

TEST_F(RealSiteLogTest, TheLandslideBoringIsLegibleEveryWay) {
  DrawEveryWay("real_slide.bdw");
  // The colour names of colour rows thinner than their text stand between
  // the column's lines, led to their rows.
  ExpectLegible();
  // Water at the ground (0.00 m) is written 0.00, never -0.00.
  for (int style = 1; style <= 5; ++style) {
    const std::string bytes = Drawing(plat::Format("real_slide_style%d.dxf", style));
    EXPECT_EQ(bytes.find("-0.00"), std::string::npos) << style;
  }
  const std::string table = Drawing("real_slide_style4.dxf");
  EXPECT_NE(table.find("\r\n0.00 6/1 6/2\r\n"), std::string::npos);  // the two readings at the ground share a row
  // In the landslide chart each date stands clear of every line, its
  // reading's mark included (readings of 0.20 and 0.30 m).
  const std::vector<DrawnEntity> chart = ReadDrawnEntities(Drawing("real_slide_kind4.dxf"));
  int dates = 0;
  for (const DrawnEntity& d : chart) {
    if (d.type != "TEXT" || d.text.size() != 9 || d.text.substr(0, 4) != " 12/") continue;  // " yy/mm/dd"
    ++dates;
    // Rotated a quarter turn: the box along y from the anchor down.
    const double length = TextWidth(d.text, d.height, d.widthFactor);
    const dravix::TextBox box{d.x2 - d.height / 2, d.y2 - length, d.x2 + d.height / 2, d.y2, false};
    for (const DrawnEntity& l : chart)
      if (l.type == "LINE") {
        EXPECT_FALSE(LineCrossesBox(l, box, 0.05)) << d.text << " crossed by " << l.handle;
      }
  }
  EXPECT_EQ(dates, 15);
}

// The real rock log with a class row put back up the hole: after the row
// at 2.00 m, one at 1.00 m (class Ⅱ). Every kind and style draws the others
// as before and leaves Ⅱ out, text and boundary, the drawings legible; every
// open names it once, by depth and class.
TEST_F(RealSiteLogTest, AClassRowRunningBackUpTheHoleIsNamedAndLeftOut) {
  std::string log = DravixFixture("real_rock.gdw");
  const std::string after = "\r\n2.00,褐淡茶,D,V,d,γ,2,D,\r\n";
  const std::size_t at = log.find(after);
  ASSERT_NE(at, std::string::npos);
  log.insert(at + after.size(), "1.00,灰,A,I,a,α,1,Ⅱ,\r\n");
  DrawEveryWay("back.gdw", log);
  ExpectLegible();
  ASSERT_EQ(fe.Messages().size(), 10u);
  for (const auto& m : fe.Messages())
    EXPECT_EQ(m.text, "C:\\in\\back.gdw を開きました.\n"
                      "深度が前の行より浅いため, 図示しない岩級区分があります.\n"
                      "　岩級・コア区分 深度 Ⅱ (1.00m) 1件\n");
  int drawings = 0;
  for (const auto& f : std::filesystem::directory_iterator(root / "in")) {
    if (f.path().extension() != ".dxf") continue;
    ++drawings;
    EXPECT_EQ(Drawing(f.path().filename().string()).find("\r\nⅡ\r\n"), std::string::npos) << f.path();
  }
  EXPECT_EQ(drawings, 10);
}

// The three real logs as neighbouring borings of one cross section (a TIVRA
// section file): the soft-clay boring with its N values, the dam hole with
// its rock classes, RQD and Lugeon values, the landslide hole with its thin
// class rows and N values. Their ground levels are set along one slope
// (39.23, 52.60 and 61.40 m) so that the section stays a sheet; every layer,
// test and class is the log's own. The drawing check judges the section's
// labels against what they label: the boundary depths, the N values (自沈
// among them) and the rock classes of each boring.
TEST_F(RealSiteLogTest, ASectionOfTheRealBoringsIsLegible) {
  struct Graph {
    const char* kind;
    const char* full;
    const char* title;
    const char* end;
    const char* step;
  };
  const Graph none{"", "", "", "", ""};
  const Graph nValue{"Ｎ値", "50", "Ｎ値", "50", "10"};
  const Graph rqd{"ＲＱＤ", "100", "ＲＱＤ(%)", "100", "20"};
  const Graph lugeon{"ルジオン", "50", "ルジオン値", "50", "10"};
  // A boring's numbered block lines: its place, name, water reading, ground
  // level and depth, its columns and the graphs of graph columns 1 and 2.
  auto block = [](const char* marker, const char* distance, const char* file, const char* name, const char* water,
                  const char* elevation, const char* depth, std::vector<std::string> columns, const Graph& g1,
                  const Graph& g2) {
    columns.resize(4);
    std::vector<std::string> lines = {marker, distance, file, name, "1.60", water, "孔口標高", elevation, depth, ""};
    lines.insert(lines.end(), columns.begin(), columns.end());
    lines.insert(lines.end(), {"0", "0", "1", "2", "0"});
    for (const Graph* g : {&g1, &g2}) {
      lines.insert(lines.end(), {g->kind, "", "", "", g->full, "", "", "", "20", "", "", "", "", g->title,
                                 *g->kind ? "0" : "", g->end, g->step});
      if (g == &g1) lines.push_back("0");
    }
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
  };
  // A log's own sections, from its layers on (its title stays out: the
  // block gives the boring's place).
  auto body = [](const std::string& file) {
    const std::string log = DravixFixture(file);
    return log.substr(log.find("$$A\r\n"));
  };
  const std::string section =
      std::string("$$_ZVKQZ\r\n100,100,70,-10,10,,,,,,,標高(m),0\r\n$$Z\r\n0\r\n") +
      block("$$Z1", "10", "H24-1.jdw", "H24-1", "-0.65  2012/08/02", "39.23", "27.40", {"柱状図", "グラフ１"}, nValue,
            none) +
      body("real_soft.jdw") +
      block("$$Z2", "45", "21-B-91.gdw", "21-B-91", "", "52.60", "60.00", {"柱状図", "岩級", "グラフ１", "グラフ２"},
            rqd, lugeon) +
      body("real_rock.gdw") +
      block("$$Z3", "80", "B-11.bdw", "B-11", "", "61.40", "51.00", {"柱状図", "岩級", "グラフ１"}, nValue, none) +
      body("real_slide.bdw") + "$$Z\r\n100\r\n$$Z END\r\n";
  WriteIn("real.azw", section);
  // The section's settings with the boundary depths written (line 28) and
  // the N values labelled at the graph's start edge (line 54).
  std::string settings = ReadData("Sys.ndx");
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < settings.size();) {
    const std::size_t end = settings.find("\r\n", at);
    lines.push_back(settings.substr(at, end - at));
    at = end == std::string::npos ? settings.size() : end + 2;
  }
  ASSERT_GT(lines.size(), 54u);
  ASSERT_EQ(lines[27], "1.4");  // the labels' offset: the lines are where they are read
  lines[28] = "1", lines[54] = "2";
  settings.clear();
  for (const std::string& l : lines) settings += l + "\r\n";
  WriteData("Sys.ndx", settings);
  Run([&](ui::Dialog&) {
    ui::ClickControl(kIdKindSection);
    Open("C:\\in\\real.azw");
    SaveAs("C:\\in\\real_section.dxf");
  });
  ASSERT_TRUE(std::filesystem::exists(root / "in" / "real_section.dxf"));
  const std::string bytes = Drawing("real_section.dxf");
  for (const char* name : {"H24-1", "21-B-91", "B-11"})
    EXPECT_NE(bytes.find(name), std::string::npos) << name;
  // Labels of every kind named what they label: depths, N values, classes.
  const std::vector<LabelTarget> targets = drawing_check::TargetsOf(root / "in" / "real_section.dxf");
  EXPECT_GT(targets.size(), 150u);
  const std::vector<DrawnEntity> drawn = ReadDrawnEntities(bytes);
  for (const char* label : {"27.40", "自沈", "50/120", "CM", "D"})
    EXPECT_NE(FindDrawnText(drawn, label), nullptr) << label;
  // The flags' rows, turned at the flag's 30 degrees, each name the pole
  // they hang from: the check measures and judges them.
  int rows = 0;
  for (const DrawnEntity& e : drawn) {
    if (e.type != "TEXT" || e.rotation != 30.0) continue;
    ++rows;
    EXPECT_TRUE(std::any_of(targets.begin(), targets.end(), [&](const LabelTarget& t) {
      return drawing_check::HandleText(t.text) == e.handle;
    })) << plat::Cp932ToUtf8(e.text);
  }
  EXPECT_GE(rows, 9);  // the name, elevation and depth of each of the three borings
  ExpectLegible();
  // Between the labelled rows only the elevation scales' numbers and each
  // boring's heading (its name, level and depth, its graphs' titles and
  // scale numbers) carry no target: 41 texts.
  const std::vector<DrawnEntity> inside = UntargetedInside("real_section.dxf");
  EXPECT_LE(inside.size(), 41u) << drawing_check::ListTexts(inside);
}

// Every text inside a real log that labels a row, a depth, a test, a reading
// or a mark names what it labels (NoteLabelTarget), in every simplified kind
// and every shipped style. Texts above and below the labelled rows (title
// block, headings, scale numbers, dials) label no row. Inside them, the texts
// judged to need no target are the depth scale's metre numbers and the
// hole's last depth on the simplified logs' scale, the lines of a wrapped
// text after its first (they stand with the first, which labels the row), the
// letters P and Q and the flow's full scale of each pressure-flow diagram.
// No drawing has more texts without a target than judged: a
// labelling drawer that stops noting is seen.
TEST_F(RealSiteLogTest, EveryLabelInsideTheRealLogsNamesWhatItLabels) {
  checkDrawings = false;  // the other tests judge these drawings
  struct Judged {
    const char* drawing;
    std::size_t untargeted;
  };
  const std::vector<Judged> judged = {
      {"real_soft_kind2.dxf", 12},
      {"real_soft_kind3.dxf", 12},
      {"real_soft_kind4.dxf", 12},
      {"real_soft_kind5.dxf", 35},
      {"real_soft_kind6.dxf", 36},
      {"real_soft_style1.dxf", 32},
      {"real_soft_style2.dxf", 31},
      {"real_soft_style3.dxf", 35},
      {"real_soft_style4.dxf", 31},
      {"real_soft_style5.dxf", 34},
      {"real_rock_kind2.dxf", 68},
      {"real_rock_kind3.dxf", 61},
      {"real_rock_kind4.dxf", 68},
      {"real_rock_kind5.dxf", 67},
      {"real_rock_kind6.dxf", 68},
      {"real_rock_style1.dxf", 115},
      {"real_rock_style2.dxf", 77},
      {"real_rock_style3.dxf", 112},
      {"real_rock_style4.dxf", 77},
      {"real_rock_style5.dxf", 96},
      {"real_slide_kind2.dxf", 59},
      {"real_slide_kind3.dxf", 52},
      {"real_slide_kind4.dxf", 52},
      {"real_slide_kind5.dxf", 58},
      {"real_slide_kind6.dxf", 59},
      {"real_slide_style1.dxf", 56},
      {"real_slide_style2.dxf", 56},
      {"real_slide_style3.dxf", 64},
      {"real_slide_style4.dxf", 56},
      {"real_slide_style5.dxf", 62},
  };
  for (const char* log : {"real_soft.jdw", "real_rock.gdw", "real_slide.bdw"}) DrawEveryWay(log);
  for (const Judged& j : judged) {
    const std::vector<DrawnEntity> inside = UntargetedInside(j.drawing);
    EXPECT_LE(inside.size(), j.untargeted) << j.drawing << "\n" << drawing_check::ListTexts(inside);
  }
}

// A layer name of two names is drawn whole, joined as the log joins them
// (砂･シルト, 砂岩、泥岩互層), in every shipped style, over no other text and
// crossed by no line. (The log's other rows, written for the reader, are
// left to the tests of their own columns.)
TEST_F(RealSiteLogTest, ALayerOfTwoNamesIsDrawnWholeAndClearInEveryStyle) {
  checkDrawings = false;
  WriteIn("every_code.gtj", DravixFixture("every_code.gtj"));
  const std::vector<std::string> names = {"砂･シルト", "粘土", "砂岩、泥岩互層"};
  for (int style = 1; style <= 5; ++style) {
    const std::string file = plat::Format("every_code_style%d.dxf", style);
    Save(kIdKindLogDxf, style - 1, "every_code.gtj", file);
    const std::string bytes = Drawing(file);
    for (const std::string& fault : drawing_check::Check(bytes, true, drawing_check::TargetsOf(root / "in" / file)).faults)
      for (const std::string& name : names)
        EXPECT_EQ(fault.find(plat::Cp932ToUtf8(name)), std::string::npos) << file << ": " << fault;
    if (style != 1) continue;
    const std::vector<DrawnEntity> drawn = ReadDrawnEntities(bytes);
    for (const std::string& name : names)
      EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const DrawnEntity& e) { return e.text == name; }))
          << plat::Cp932ToUtf8(name);
  }
}
