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
#include "tests/dravix/draw/drawing_text_check.h"
#include "tests/dravix/draw/dxf_entities.h"
#include "tests/dravix/shipped_styles_fixture.h"

using namespace dravix;

class RealSiteLogTest : public ShippedStylesFixture {
 protected:
  // The log (a file of tests/dravix/fixtures) drawn in the simplified kinds
  // 2..6 and in the editor's style with each shipped style; the drawings
  // stay in C:\in, where the fixture's check reads them.
  void DrawEveryWay(const std::string& file) {
    WriteIn(file, DravixFixture(file));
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
  // Every drawing of C:\in read by the check, grid and scale lines and bars
  // judged, each fault failing the test.
  void ExpectLegible() {
    checkDrawings = false;
    for (const auto& f : std::filesystem::directory_iterator(root / "in")) {
      if (f.path().extension() != ".dxf") continue;
      const std::string name = f.path().filename().string();
      for (const std::string& fault :
           drawing_check::Check(Drawing(name), true, drawing_check::TargetsOf(f.path())).faults)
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
  EXPECT_NE(table.find("\r\n0.00 6/1\r\n"), std::string::npos);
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
