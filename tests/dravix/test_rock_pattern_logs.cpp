// A rock log and a cross section with a sandstone layer over granite, opened
// with the pattern update on and drawn through the shipped masters, styles
// and templates: ezdxf's audit clean, no text over another, a PNG for the
// reader, and in the drawing itself the granite's crosses lie under the
// sandstone's dots, never the other way round.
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
std::string SandstoneOverGraniteLog() {
  std::string log = DravixFixture("real_rock.zqw");
  const std::string layers =
      "$$A\r\n1.20,表土,,暗褐,,,247,,,,\r\n6.80,砂岩,,灰,,,247,,,,\r\n10.40,細粒砂岩,,灰,,,247,,,,\r\n"
      "20.00,花崗岩,,灰白,,,247,,,,\r\n";
  const std::size_t from = log.find("$$A\r\n");
  const std::size_t to = log.find("$$O\r\n");
  log.replace(from, to - from, layers);
  return log;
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
