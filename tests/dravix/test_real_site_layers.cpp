// The layers of three real sites' logs (a soft-clay boring, a dam-foundation
// rock log, a landslide boring, each with colour or class rows finer than
// its layers) drawn through the main dialog in every simplified kind and in
// the editor's style with every shipped style, read back from the DXF: every
// layer's band holds pattern strokes, or the message after the open names the
// layer with its depths; and a layer's name stands once within the whole
// layer, at its top or middle, not in the last of its colour rows.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "dravix/dialogs/main_dialog.h"
#include "dravix/program_state.h"
#include "dravix/draw/geology_column.h"
#include "platform/text.h"
#include "platform/ui/input.h"
#include "tests/dravix/draw/dxf_entities.h"
#include "tests/dravix/shipped_styles_fixture.h"
#include "tests/dravix/style_columns.h"

using namespace dravix;

namespace {

const char* const kSites[] = {"real_soft.jdw", "real_rock.gdw", "real_slide.bdw"};

struct Layer {
  std::string top, bottom, name;
};

// The layers of a log as its $$A rows give them, read here by hand: bottom
// depth and name, the top the bottom before.
std::vector<Layer> LayersOf(const std::string& log) {
  std::vector<Layer> layers;
  std::size_t at = log.find("$$A\r\n");
  if (at == std::string::npos) return layers;
  at += 5;
  std::string top = "0.00";
  while (at < log.size() && log.compare(at, 2, "$$") != 0) {
    const std::size_t end = log.find("\r\n", at);
    const std::string row = log.substr(at, end - at);
    const std::size_t comma = row.find(',');
    const std::size_t comma2 = row.find(',', comma + 1);
    layers.push_back({top, row.substr(0, comma), row.substr(comma + 1, comma2 - comma - 1)});
    top = layers.back().bottom;
    at = end + 2;
  }
  return layers;
}

// The sheet y of a depth: y = a + b * depth.
struct DepthScale {
  double a = 0, b = 0;
  double Y(double depth) const { return a + b * depth; }
};

// The styled log stands at 1:100, y 0 at the whole metre at or below the log's foot.
DepthScale StyledScale(const std::vector<Layer>& layers) {
  const double foot = std::ceil(std::stod(layers.back().bottom) - 1e-9);
  return {foot * 10.0, -10.0};
}

}  // namespace

class RealSiteLayersTest : public ShippedStylesFixture {
 protected:
  void SetUp() override {
    ShippedStylesFixture::SetUp();
    checkDrawings = false;  // the names are checked in Draw; the other texts where their columns are tested
  }
  // Opens the site's log with the kind button (and the log kind for kind 8)
  // and saves it as name; the drawing's entities, and every message shown.
  std::vector<DrawnEntity> Draw(const std::string& site, int kindButton, int logKind, const std::string& name) {
    fe.Reset();
    Run([&](ui::Dialog&) {
      ui::ClickControl(kindButton);
      if (logKind >= 0) ProgramState().logKind = logKind;
      Open("C:\\in\\" + site);
      SaveAs("C:\\in\\" + name);
    });
    said.clear();
    for (const auto& m : fe.Messages()) said += m.text + "\n";
    std::ifstream in(root / "in" / name, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    // No layer's name is struck by a line or printed over a text (the
    // drawings' other texts are judged by the legibility tests of their columns).
    for (const std::string& fault : drawing_check::Check(bytes).faults)
      for (const Layer& l : LayersOf(DravixFixture(site)))
        EXPECT_EQ(fault.find("\"" + l.name), std::string::npos) << name << ": " << plat::Cp932ToUtf8(fault);
    std::filesystem::copy_file(root / "in" / name, pictures / name, std::filesystem::copy_options::overwrite_existing);
    return ReadDrawnEntities(bytes);
  }

  // The layers whose band between left and right holds no stroke and which
  // the message does not name, as "name (top-bottomm)".
  std::vector<std::string> BlankUnnamed(const std::vector<DrawnEntity>& all, double left, double right,
                                        const std::vector<Layer>& layers, const DepthScale& s) {
    std::vector<std::string> blank;
    for (const Layer& l : layers) {
      const double top = s.Y(std::stod(l.top)), bottom = s.Y(std::stod(l.bottom));
      const double high = std::max(top, bottom) - 0.01, low = std::min(top, bottom) + 0.01;
      auto within = [&](double x, double y) { return x > left - 0.01 && x < right + 0.01 && y < high && y > low; };
      int strokes = 0;
      for (const DrawnEntity& e : all) {
        if (e.type == "LINE" && within(e.x, e.y) && within(e.x2, e.y2)) ++strokes;
        if ((e.type == "CIRCLE" || e.type == "ARC" || e.type == "ELLIPSE") && within(e.x, e.y)) ++strokes;
      }
      const std::string item = l.name + " (" + l.top + "-" + l.bottom + "m)";
      if (strokes == 0 && said.find("　" + item + " ") == std::string::npos) blank.push_back(item);
    }
    return blank;
  }

  // A long layer divided by colour and class rows (緑色岩 runs 0.70-56.65 m
  // over 50 of them): its name stands once within the layer, at its top or
  // middle as the style places it (never below the middle but for a line's
  // height), not in the last of its rows.
  void ExpectNamesWithinTheirLayers(const std::vector<DrawnEntity>& all, const ItemColumn& c,
                                    const std::vector<Layer>& layers, const DepthScale& s, const std::string& what) {
    for (const Layer& l : layers) {
      // A thin layer's name may be pushed below it; the long ones are at stake.
      if (std::stod(l.bottom) - std::stod(l.top) < 1.0) continue;
      const double top = s.Y(std::stod(l.top)), bottom = s.Y(std::stod(l.bottom));
      const double middle = (top + bottom) / 2;
      int found = 0;
      for (const DrawnEntity& e : all) {
        if (e.type != "TEXT" || e.text.compare(0, l.name.size(), l.name) != 0) continue;
        const TextBox b = DrawnTextBox(e);
        const double y = (b.top + b.bottom) / 2;
        if (b.left < c.left - 0.05 || b.right > c.right + 0.05 || y > top + 0.01 || y < bottom - 0.01) continue;
        ++found;
        EXPECT_GE(y, middle - (b.top - b.bottom) - 0.01)
            << what << ": " << plat::Cp932ToUtf8(l.name) << " of " << l.top << "-" << l.bottom << " stands at "
            << (y - s.a) / s.b << " m";
      }
      EXPECT_EQ(found, 1) << what << ": " << plat::Cp932ToUtf8(l.name) << " of " << l.top << "-" << l.bottom;
    }
  }

  void ExpectSitePatternedOrNamed(const std::string& site, int simpleKind);

  std::string said;
};

// The site in its own simplified kind and in every shipped style. A layer
// thinner than the first row of its lattice (a 0.25 or 0.30 m tuff seam in
// the styled log's narrow column) holds strokes too.
void RealSiteLayersTest::ExpectSitePatternedOrNamed(const std::string& site, int simpleKind) {
  const std::string log = DravixFixture(site);
  WriteIn(site, log);
  const std::vector<Layer> layers = LayersOf(log);
  ASSERT_GE(layers.size(), 3u) << site;
  const std::string stem = site.substr(0, site.find('.'));
  {
    const std::string name = plat::Format("%s_kind%d.dxf", stem.c_str(), simpleKind);
    const std::vector<DrawnEntity> all = Draw(site, kIdKindSoil + simpleKind - 2, -1, name);
    // The log column: the leftmost two of the full-height vertical lines.
    double longest = 0;
    for (const DrawnEntity& e : all)
      if (e.type == "LINE" && std::fabs(e.x - e.x2) < 1e-6) longest = std::max(longest, std::fabs(e.y2 - e.y));
    std::vector<double> xs;
    double top = -1e300, bottom = 1e300;
    for (const DrawnEntity& e : all)
      if (e.type == "LINE" && std::fabs(e.x - e.x2) < 1e-6 && std::fabs(std::fabs(e.y2 - e.y) - longest) < 1e-6) {
        xs.push_back(e.x);
        top = std::max({top, e.y, e.y2});
        bottom = std::min({bottom, e.y, e.y2});
      }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end(), [](double p, double q) { return std::fabs(p - q) < 1e-6; }), xs.end());
    ASSERT_GE(xs.size(), 2u) << name;
    // The column runs from the surface to the log's foot, its last layer's bottom.
    const DepthScale scale{top, (bottom - top) / std::stod(layers.back().bottom)};
    EXPECT_EQ(BlankUnnamed(all, xs[0], xs[1], layers, scale), std::vector<std::string>{}) << name;
  }
  for (int style = 1; style <= 5; ++style) {
    const std::string name = plat::Format("%s_style%d.dxf", stem.c_str(), style);
    const std::vector<DrawnEntity> all = Draw(site, kIdKindLogDxf, style - 1, name);
    const std::map<int, ItemColumn> columns = StyleColumns(Shipped(plat::Format("Style%02d.jcs", style)));
    const int geology = columns.count(1005) ? 1005 : columns.count(1007) ? 1007 : 1009;
    const int names = columns.count(1006) ? 1006 : columns.count(1008) ? 1008 : 1010;
    ASSERT_TRUE(columns.count(geology) && columns.count(names)) << name;
    const DepthScale scale = StyledScale(layers);
    for (const std::string& blank : BlankUnnamed(all, columns.at(geology).left, columns.at(geology).right, layers, scale))
      ADD_FAILURE() << name << ": " << plat::Cp932ToUtf8(blank) << " is blank and not named";
    ExpectNamesWithinTheirLayers(all, columns.at(names), layers, scale, name);
  }
}

TEST_F(RealSiteLayersTest, TheSoftClayBoringsLayersArePatternedOrNamed) {
  ExpectSitePatternedOrNamed("real_soft.jdw", 2);
}

TEST_F(RealSiteLayersTest, TheRockLogsLayersArePatternedOrNamed) {
  ExpectSitePatternedOrNamed("real_rock.gdw", 3);
}

TEST_F(RealSiteLayersTest, TheLandslideBoringsLayersArePatternedOrNamed) {
  // Two red tuff seams of 0.30 and 0.25 m among the tuff.
  ExpectSitePatternedOrNamed("real_slide.bdw", 4);
}

// The layers whose names find no pattern in the shipped map are named once
// after the open, with their whole depths (崖錐 over its colour rows from
// 0.00 m); the patterned ones are not; a data file kind draws nothing and
// names none.
TEST_F(RealSiteLayersTest, TheLayersWithoutAPatternAreNamedAfterTheOpen) {
  const struct {
    const char* site;
    std::vector<std::string> named;
  } cases[] = {
      {"real_soft.jdw", {"風化岩 (25.50-27.40m)"}},
      {"real_rock.gdw", {}},
      {"real_slide.bdw", {"崖錐 (0.00-8.20m)"}},
  };
  for (const auto& c : cases) {
    WriteIn(c.site, DravixFixture(c.site));
    for (int button : {kIdKindSoil, kIdKindLogDxf, kIdKindTivraFile}) {
      fe.Reset();
      Run([&](ui::Dialog&) {
        ui::ClickControl(button);
        Open(std::string("C:\\in\\") + c.site);
      });
      std::string expected;
      if (!c.named.empty() && button != kIdKindTivraFile) {
        expected = std::string(kAccountLayerWithoutPattern) + "\n";
        for (const std::string& item : c.named) expected += "　" + item + " 1件\n";
      }
      std::string shown;
      for (const auto& m : fe.Messages()) shown += m.text;
      if (expected.empty()) {
        EXPECT_EQ(shown.find(kAccountLayerWithoutPattern), std::string::npos) << c.site << " " << button;
      } else {
        EXPECT_NE(shown.find(expected), std::string::npos)
            << c.site << " " << button << "\n" << plat::Cp932ToUtf8(shown);
      }
    }
  }
}

