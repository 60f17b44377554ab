// A rock log and a cross section with a sandstone layer over granite, opened
// with the pattern update on and drawn through the shipped masters, styles
// and templates: ezdxf's audit clean, no text over another, a PNG for the
// reader, and in the drawing itself the granite's crosses lie under the
// sandstone's dots, never the other way round. The fault rocks, hornfels,
// chert and breccia between fill and granite, and sand-mixed silt beside
// gravel-mixed silt, in simplified and styled logs, for the reader's eye.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "dravix/dialogs/main_dialog.h"
#include "dravix/program_state.h"
#include "platform/text.h"
#include "platform/ui/input.h"
#include "tests/dravix/dxf/dxf_test_file.h"
#include "tests/dravix/dxf/patterns/pattern_looks.h"
#include "tests/dravix/shipped_styles_fixture.h"

using namespace dravix;

namespace {

// The rock log of the fixtures with its layers replaced: topsoil, sandstone,
// granite.
// A log of the fixtures with its layers replaced (bottom depth, name).
std::string WithLayers(const std::string& fixture, const std::vector<std::pair<double, std::string>>& layers) {
  std::string log = DravixFixture(fixture);
  std::string rows = "$$A\r\n";
  for (const auto& [depth, name] : layers) rows += plat::Format("%.2f,", depth) + name + ",,灰,,,247,,,,\r\n";
  const std::size_t from = log.find("$$A\r\n");
  const std::size_t to = log.find("\r\n$$", from + 2) + 2;
  log.replace(from, to - from, rows);
  return log;
}

std::string SandstoneOverGraniteLog() {
  return WithLayers("real_rock.zqw", {{1.20, "表土"}, {6.80, "砂岩"}, {10.40, "細粒砂岩"}, {20.00, "花崗岩"}});
}

// The section fixture with its second boring's layers sandstone over granite.
std::string SandstoneOverGraniteSection() {
  std::string section = DravixFixture("tivra.azw");
  for (const auto& [from, to] : {std::pair{"5.00,礫質土,,褐", "5.00,砂岩,,褐"}, std::pair{"10.00,砂岩,,", "10.00,花崗岩,,"}}) {
    const std::string a = from, b = to;
    const std::size_t at = section.find(a);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) section.replace(at, a.size(), b);
  }
  return section;
}

// Upright crosses (a vertical and a horizontal stroke of one length through
// each other's middles) and dots (circles smaller than the crosses' arms)
// among the entities of a drawing.
struct Motifs {
  std::vector<pattern_looks::Segment> crosses;  // the vertical strokes
  std::vector<pattern_looks::Round> dots;
};

Motifs FindMotifs(const std::vector<WrittenEntity>& entities) {
  using namespace pattern_looks;
  const Shapes s = Sort(entities, 1e-4);
  Motifs m;
  for (const Segment& v : s.upright)
    for (const Segment& h : s.level)
      if (std::fabs(v.Length() - h.Length()) < 1e-3 && std::fabs(v.MidX() - h.MidX()) < 1e-3 &&
          std::fabs(v.MidY() - h.MidY()) < 1e-3 && v.Length() < 5) {
        m.crosses.push_back(v);
        break;
      }
  if (m.crosses.empty()) return m;
  const double arm = m.crosses.front().Length();  // w/9 of the column
  double left = m.crosses.front().x1, right = left;
  for (const Segment& v : m.crosses) left = std::min(left, v.x1), right = std::max(right, v.x1);
  // The dots of the crosses' column: w/6 either side of the outer crosses.
  for (const Round& c : s.circles)
    if (c.r <= arm * 9 / 30 && c.x >= left - arm * 1.5 && c.x <= right + arm * 1.5) m.dots.push_back(c);
  return m;
}

}  // namespace

class RockPatternLogTest : public ShippedStylesFixture {
 protected:
  // Saves the opened source as `name` in `kind` and checks the drawing; the
  // drawing's entities.
  std::vector<WrittenEntity> Draw(const std::string& source, const std::string& name, int kind) {
    Run([&](ui::Dialog&) {
      ui::ClickControl(kind == 8 ? kIdKindLogDxf : kind == 7 ? kIdKindSection : kIdKindSoil + kind - 2);
      ProgramState().logKind = 0;
      Open("C:\\in\\" + source);
      SaveAs("C:\\in\\" + name);
    });
    const std::filesystem::path dxf = root / "in" / name;
    EXPECT_TRUE(std::filesystem::exists(dxf)) << name;
    const DxfCheck check = CheckDxf(dxf, pictures / (name + ".png"));
    EXPECT_EQ(check.status, 0) << name << "\n" << check.report;
    EXPECT_TRUE(check.Has("audit clean")) << name;
    EXPECT_EQ(check.report.find("overlap "), std::string::npos) << name << "\n" << check.report;
    std::ifstream in(dxf, std::ios::binary);
    return ReadEntities(std::string(std::istreambuf_iterator<char>(in), {}));
  }
  // The granite's crosses all under the sandstone's dots of their column.
  static void ExpectCrossesUnderDots(const std::vector<WrittenEntity>& entities, const std::string& name) {
    const Motifs m = FindMotifs(entities);
    ASSERT_GE(m.crosses.size(), 10u) << name;
    ASSERT_GE(m.dots.size(), 10u) << name;
    double highestCross = -1e300, lowestDot = 1e300;
    for (const auto& v : m.crosses) highestCross = std::max(highestCross, std::max(v.y1, v.y2));
    for (const auto& c : m.dots) lowestDot = std::min(lowestDot, c.y - c.r);
    EXPECT_LT(highestCross, lowestDot) << name;
  }
};

TEST_F(RockPatternLogTest, SandstoneOverGraniteInTheRockLogsAndTheStyledLog) {
  const std::string log = SandstoneOverGraniteLog();
  WriteIn("rock.zqw", log);
  // The styled log with the rock style handed in as the log's own sections.
  const std::size_t first = log.find("\r\n") + 2;
  WriteIn("rock_style1.zqw", log.substr(0, first) + Shipped("Style01.jcs") + log.substr(first));
  for (const auto& [kind, source, name] : {std::tuple{3, "rock.zqw", "rock_kind3.dxf"},
                                           std::tuple{2, "rock.zqw", "rock_kind2.dxf"},
                                           std::tuple{8, "rock_style1.zqw", "rock_style1.dxf"}})
    ExpectCrossesUnderDots(Draw(source, name, kind), name);
  EXPECT_TRUE(fe.Messages().empty());
}

TEST_F(RockPatternLogTest, SandstoneOverGraniteInACrossSection) {
  WriteIn("tivra.azw", SandstoneOverGraniteSection());
  ExpectCrossesUnderDots(Draw("tivra.azw", "section.dxf", 7), "section.dxf");
  EXPECT_TRUE(fe.Messages().empty());
}

TEST_F(RockPatternLogTest, RocksOfTheirOwnLookAndSandMixedSiltInTheLogs) {
  const std::string rocks = WithLayers("real_rock.zqw", {{2, "埋土"},
                                                         {4, "破砕帯"},
                                                         {5.5, "断層角礫"},
                                                         {7, "カタクラサイト"},
                                                         {8.5, "断層粘土"},
                                                         {11, "ホルンフェルス"},
                                                         {13, "チャート"},
                                                         {15, "珪岩"},
                                                         {17, "角礫岩"},
                                                         {20, "花崗岩"}});
  WriteIn("rocks.zqw", rocks);
  WriteIn("rocks_style1.zqw", WithStyle(rocks, Shipped("Style01.jcs")));
  Draw("rocks.zqw", "rocks_kind3.dxf", 3);
  Draw("rocks_style1.zqw", "rocks_style1.dxf", 8);
  const std::string soil = WithLayers(
      "real_soil.zqw", {{3, "砂"}, {6, "砂混じりシルト"}, {9, "礫混じりシルト"}, {12, "砂混じり粘土"}, {15, "礫混じり粘土"}});
  WriteIn("soil.zqw", soil);
  Draw("soil.zqw", "soil_kind2.dxf", 2);
  for (const char* style : {"Style02", "Style03"}) {
    WriteIn(std::string("soil_") + style + ".zqw", WithStyle(soil, Shipped(std::string(style) + ".jcs")));
    Draw(std::string("soil_") + style + ".zqw", std::string("soil_") + style + ".dxf", 8);
  }
  EXPECT_TRUE(fe.Messages().empty());
  for (const char* name : {"rocks_kind3.dxf", "rocks_style1.dxf", "soil_kind2.dxf", "soil_Style02.dxf", "soil_Style03.dxf"})
    std::filesystem::copy_file(root / "in" / name, pictures / name,
                               std::filesystem::copy_options::overwrite_existing);  // beside its PNG, for the reader
}
