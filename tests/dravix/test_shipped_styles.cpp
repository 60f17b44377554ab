// The five shipped styles as an engineer hands their logs in: the column
// table fills the title block's width without one giant column, every
// heading stands upright (only the wave dashes of the blow counts' ranges
// are turned), each graph value is drawn once, the rock style's Lugeon column
// has its pressure full scale and its pressure-flow diagram, and the
// converted-N column is headed N値. The realistic logs of tests/dravix/fixtures
// are drawn through every style; their audit and overlap checks are in
// test_realistic_logs.cpp, and the PNGs of this file stay in its folders.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dravix/dialogs/main_dialog.h"
#include "dravix/program_state.h"
#include "platform/text.h"
#include "platform/ui/input.h"
#include "tests/dravix/draw/dxf_entities.h"
#include "tests/dravix/dxf/dxf_test_file.h"
#include "tests/dravix/shipped_styles_fixture.h"

using namespace dravix;

namespace {

constexpr double kTitleBlockLeft = 5.0, kTitleBlockRight = 275.0;

struct Span {
  double left = 0, right = 0;
  bool Holds(double x) const { return x >= left - 0.01 && x <= right + 0.01; }
};

// The columns of a style file by item code, read from its bytes: widths
// added up from x 5.0 in the order of the items (a group heading's width 0
// included), in file order.
std::vector<std::pair<int, Span>> StyleColumnList(const std::string& style) {
  std::vector<std::pair<int, Span>> columns;
  bool items = false;
  double x = kTitleBlockLeft;
  for (std::size_t from = 0; from < style.size();) {
    std::size_t end = style.find("\r\n", from);
    if (end == std::string::npos) end = style.size();
    const std::string line = style.substr(from, end - from);
    from = end + 2;
    if (line.rfind("$$", 0) == 0) {
      items = line == "$$X";
      continue;
    }
    if (!items || line.empty()) continue;
    const double width = std::atof(line.c_str() + line.find(',') + 1);
    columns.push_back({std::atoi(line.c_str()), {x, x + width}});
    x += width;
  }
  return columns;
}

std::map<int, Span> StyleColumns(const std::string& style) {
  std::map<int, Span> columns;
  for (const auto& [code, span] : StyleColumnList(style)) columns[code] = span;
  return columns;
}

std::string StyleName(int n) { return plat::Format("Style%02d.jcs", n); }

TextBox BoxOf(const DrawnEntity& e) {
  const bool aligned = e.alignH != 0 || e.alignV != 0;
  return PlacedText{aligned ? e.x2 : e.x, aligned ? e.y2 : e.y, e.height, e.widthFactor, e.alignH, e.alignV, e.text}
      .Box();
}

const DrawnEntity* ByHandle(const std::vector<DrawnEntity>& all, const char* handle) {
  for (const DrawnEntity& e : all)
    if (e.handle == handle) return &e;
  return nullptr;
}

// The realistic logs and the whole metres their drawings start from (the
// sheet y of a depth d is (top - d) * 10).
struct RealLog {
  const char* name;
  double top;
};
constexpr RealLog kRealLogs[] = {
    {"real_soil", 20.0}, {"real_rock", 20.0}, {"real_slide", 25.0}, {"real_sounding", 10.0}, {"real_cone", 6.0}};

}  // namespace

class ShippedStyleTest : public ShippedStylesFixture {
 protected:
  // The entities of the log drawn (kind 8) through style n, saved as name.
  std::vector<DrawnEntity> Draw(const std::string& log, int n, const std::string& name, bool picture = false) {
    const std::string bytes = DrawStyledLog(name, WithStyle(DravixFixture(log + ".zqw"), Shipped(StyleName(n))));
    EXPECT_FALSE(bytes.empty()) << name;
    if (picture) {
      const DxfCheck check = CheckDxf(root / "in" / (name + ".dxf"), pictures / (name + ".png"));
      EXPECT_EQ(check.status, 0) << name << "\n" << check.report;
    }
    return ReadDrawnEntities(bytes);
  }

  // The texts of the header band: above depth 0 and below the title block's
  // bottom line.
  static std::vector<DrawnEntity> HeadingTexts(const std::vector<DrawnEntity>& all, double top) {
    const DrawnEntity* blockBottom = ByHandle(all, "3F3");
    EXPECT_NE(blockBottom, nullptr);
    std::vector<DrawnEntity> texts;
    if (!blockBottom) return texts;
    for (const DrawnEntity& e : all)
      if (e.type == "TEXT" && e.y > top * 10.0 && e.y < blockBottom->y) texts.push_back(e);
    return texts;
  }

  // The texts below depth 0 whose box lies within the span.
  static std::vector<DrawnEntity> BodyTexts(const std::vector<DrawnEntity>& all, double top, const Span& span) {
    std::vector<DrawnEntity> texts;
    for (const DrawnEntity& e : all) {
      if (e.type != "TEXT" || e.y > top * 10.0) continue;
      const TextBox b = BoxOf(e);
      if (!b.blank && span.Holds(b.left) && span.Holds(b.right)) texts.push_back(e);
    }
    return texts;
  }
};

TEST_F(ShippedStyleTest, EveryStylesColumnsFillTheTitleBlocksWidth) {
  for (int n = 1; n <= 5; ++n) {
    const auto columns = StyleColumnList(Shipped(StyleName(n)));
    ASSERT_FALSE(columns.empty()) << n;
    EXPECT_NEAR(columns.back().second.right, kTitleBlockRight, 1e-9) << StyleName(n);
    for (const auto& [code, span] : columns) {
      // A group heading has no width; a column narrower than 6 mm holds no
      // upright heading, one past a quarter of the sheet is a band of nothing.
      if (code % 100 == 0) {
        EXPECT_EQ(span.right - span.left, 0.0) << StyleName(n) << " " << code;
        continue;
      }
      EXPECT_GE(span.right - span.left, 6.0) << StyleName(n) << " " << code;
      EXPECT_LE(span.right - span.left, (kTitleBlockRight - kTitleBlockLeft) / 4) << StyleName(n) << " " << code;
    }
    // As drawn: the frame's right edge is the title block's.
    const auto all = Draw("real_rock", n, plat::Format("width%d", n));
    const DrawnEntity* blockTop = ByHandle(all, "3F2");
    ASSERT_NE(blockTop, nullptr);
    EXPECT_NEAR(blockTop->x, kTitleBlockLeft, 1e-6);
    EXPECT_NEAR(blockTop->x2, kTitleBlockRight, 1e-6);
    int frameLines = 0;
    for (const DrawnEntity& e : all)
      frameLines += e.type == "LINE" && std::fabs(e.x - kTitleBlockRight) < 1e-6 &&
                    std::fabs(e.x2 - kTitleBlockRight) < 1e-6 && e.y == 200.0 && e.y2 < 0.0;
    EXPECT_EQ(frameLines, 1) << StyleName(n) << ": the frame's right edge from depth 0 down";
  }
}

TEST_F(ShippedStyleTest, EveryHeadingTextStandsUpright) {
  // Only a glyph meant to be turned (the wave dash between two numbers of a
  // range) stands at 270 degrees.
  int headings = 0;
  for (int n = 1; n <= 5; ++n) {
    for (const RealLog& log : kRealLogs) {
      const auto all = Draw(log.name, n, plat::Format("%s_upright%d", log.name, n));
      for (const DrawnEntity& e : HeadingTexts(all, log.top)) {
        ++headings;
        if (e.text == "～") {
          EXPECT_EQ(e.rotation, 270.0) << StyleName(n);
          continue;
        }
        EXPECT_EQ(e.rotation, 0.0) << StyleName(n) << " " << log.name << ": \"" << plat::Cp932ToUtf8(e.text)
                                        << "\" at " << e.x << " " << e.y;
      }
      // The depth scale's heading: 標 over 尺, both upright within its column.
      const Span scale = StyleColumns(Shipped(StyleName(n))).at(1001);
      const auto heading = HeadingTexts(all, log.top);
      double above = 0.0, below = 0.0;
      for (const DrawnEntity& e : heading) {
        if (!scale.Holds(e.x)) continue;
        if (e.text == "標") above = e.y;
        if (e.text == "尺") below = e.y;
      }
      EXPECT_GT(above, below) << StyleName(n);
      EXPECT_GT(below, 0.0) << StyleName(n);
    }
  }
  EXPECT_GT(headings, 5 * 5 * 20);
}

TEST_F(ShippedStyleTest, EachGraphValueIsDrawnOnce) {
  // In the graphs (core recovery and RQD over their one or two columns, N
  // value, Lugeon diagram) no text stands twice at one depth; the rock log's
  // core graph holds one value text and one mark per reading: 20 recoveries
  // (crosses), 20 maximum core lengths (circles) and 20 RQD bars.
  for (int n = 1; n <= 5; ++n) {
    const auto columns = StyleColumns(Shipped(StyleName(n)));
    std::vector<std::pair<const char*, Span>> graphs;
    for (int code : {3101, 3403})
      if (columns.count(code)) graphs.push_back({code == 3101 ? "N value" : "Lugeon", columns.at(code)});
    const bool hasCore = columns.count(2301) || columns.count(2302);
    Span core = columns.count(2302) ? columns.at(2302) : hasCore ? columns.at(2301) : Span{};
    if (columns.count(2301)) core.left = std::min(core.left, columns.at(2301).left);
    if (hasCore) graphs.push_back({"core", core});
    for (const RealLog& log : kRealLogs) {
      const auto all = Draw(log.name, n, plat::Format("%s_once%d", log.name, n));
      for (const auto& [graph, span] : graphs) {
        std::set<std::pair<std::string, long>> seen;
        for (const DrawnEntity& e : BodyTexts(all, log.top, span))
          EXPECT_TRUE(seen.insert({e.text, std::lround(e.y * 100)}).second)
              << StyleName(n) << " " << log.name << " " << graph << ": \"" << plat::Cp932ToUtf8(e.text)
              << "\" twice at y " << e.y;
      }
      if (std::string(log.name) != "real_rock" || !hasCore) continue;
      EXPECT_EQ(BodyTexts(all, log.top, core).size(), 60u) << StyleName(n);
      int circles = 0;
      for (const DrawnEntity& e : all)
        circles += e.type == "CIRCLE" && e.height == 0.4 && core.Holds(e.x) && e.y < log.top * 10.0;
      EXPECT_EQ(circles, 20) << StyleName(n);
    }
  }
}

TEST_F(ShippedStyleTest, TheRockStyleDrawsTheLugeonResultsPressureScaleAndDiagrams) {
  // Three test sections (6-11, 11-16, 16-20 m) at pressures of 0.20 to
  // 0.98 MPa and back, a pressure full scale of 1.0 MPa and flow full
  // scales of 10, 20 and 5 L/min/m; the second section breaks down past
  // its critical pressure of 0.59 MPa.
  const auto columns = StyleColumns(Shipped(StyleName(1)));
  for (int code : {3401, 3402, 3403}) ASSERT_TRUE(columns.count(code)) << code;
  const auto all = Draw("real_rock", 1, "lugeon", true);
  const double top = 20.0;
  auto y = [&](double depth) { return (top - depth) * 10.0; };
  const struct {
    double upper, lower;
    const char* results[2];  // the critical pressure, the (converted) Lugeon value
    const char* flowScale;
    int points, peak;  // the measured points and the highest pressure's, from 1
  } sections[] = {{6.0, 11.0, {nullptr, "4.5"}, "10", 9, 5},
                  {11.0, 16.0, {"《0.59》", "(8.8)"}, "20", 7, 4},
                  {16.0, 20.0, {nullptr, "1.8"}, "5", 9, 5}};
  const auto results = BodyTexts(all, top, columns.at(3401));
  const auto scales = BodyTexts(all, top, columns.at(3402));
  const auto diagram = BodyTexts(all, top, columns.at(3403));
  const Span d = columns.at(3403);
  for (const auto& s : sections) {
    // Texts standing within the section, or hanging under its bottom line.
    auto count = [&](const std::vector<DrawnEntity>& texts, const std::string& text, bool under) {
      int n = 0;
      for (const DrawnEntity& e : texts) {
        const TextBox b = BoxOf(e);
        n += e.text == text && (under ? b.top <= y(s.lower) + 0.01 && b.bottom >= y(s.lower) - 3.0
                                      : b.top <= y(s.upper) + 0.01 && b.bottom >= y(s.lower) - 0.01);
      }
      return n;
    };
    for (const char* r : s.results) {
      if (!r) continue;
      EXPECT_EQ(count(results, r, false), 1) << plat::Cp932ToUtf8(r);
    }
    EXPECT_EQ(count(scales, "1", false), 1) << s.upper;  // 1.0 MPa at the precision of settings line 82
    EXPECT_EQ(count(diagram, "P", false), 1) << s.upper;
    EXPECT_EQ(count(diagram, "Q", false), 1) << s.upper;
    EXPECT_EQ(count(diagram, s.flowScale, true), 1) << s.upper;
    // The points inside the section (none at zero pressure, its bottom) and
    // the column; solid up to the peak (with the line to the reference
    // pressure), dotted after it.
    int points = 0, solid = 0, dotted = 0;
    for (const DrawnEntity& e : all) {
      const bool inside = e.y <= y(s.upper) + 0.01 && e.y > y(s.lower) + 0.01 && d.Holds(e.x);
      if (e.type == "CIRCLE" && e.height == 0.6 && inside) ++points;
      const bool slanted = e.type == "LINE" && inside && e.y2 <= y(s.upper) + 0.01 &&
                           e.y2 >= y(s.lower) - 0.01 && d.Holds(e.x2) && e.y != e.y2 && e.x != e.x2;
      if (slanted) ++(e.linetype == "DOT" ? dotted : solid);
    }
    EXPECT_EQ(points, s.points) << s.upper;
    EXPECT_EQ(solid, s.peak) << s.upper;
    EXPECT_EQ(dotted, s.points - s.peak) << s.upper;
  }
  EXPECT_TRUE(fe.Messages().empty());
}

TEST_F(ShippedStyleTest, TheConvertedNColumnIsHeadedNValue) {
  // Item 3102 prints the converted N (50 blows in 11 cm gives 136.4): its
  // heading reads N値, the blow counts beside it keep 打撃回数.
  for (int n : {3, 5}) {
    const auto columns = StyleColumns(Shipped(StyleName(n)));
    const auto all = Draw("real_soil", n, plat::Format("nvalue%d", n), n == 3);
    auto heading = [&](int code) {
      std::string text;
      for (const DrawnEntity& e : HeadingTexts(all, 20.0)) {
        const TextBox b = BoxOf(e);
        const Span span = columns.at(code);
        if (span.Holds(b.left) && span.Holds(b.right) && e.y < 240.0 - 2 * 10.0 / 3) text += e.text;  // below the group's row
      }
      return text;
    };
    EXPECT_EQ(heading(3102), "N値") << StyleName(n);
    EXPECT_NE(heading(3104).find("打撃回数"), std::string::npos) << StyleName(n);
    const auto values = BodyTexts(all, 20.0, columns.at(3102));
    for (const char* v : {" 3", "48", "93.8", "136.4"}) {
      bool found = false;
      for (const DrawnEntity& e : values) found = found || e.text == v;
      EXPECT_TRUE(found) << StyleName(n) << " " << v;
    }
  }
}
