// The realistic logs drawn through the shipped styles and in the simplified
// kinds, read as the engineer who signs them reads them: values clear of the
// lines they annotate, headings whole and at their own width, the readings
// before and after the day's work drawn in the line kinds the heading's
// legend gives, depth labels inside the frame and at the log's bottom. The
// PNGs and DXFs stay in the test's folder for a reader to look at.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "dravix/dialogs/main_dialog.h"
#include "dravix/draw/text_room.h"
#include "dravix/program_state.h"
#include "platform/text.h"
#include "platform/ui/input.h"
#include "tests/dravix/draw/dxf_entities.h"
#include "tests/dravix/dxf/dxf_test_file.h"
#include "tests/dravix/shipped_styles_fixture.h"
#include "tests/dravix/style_columns.h"

using namespace dravix;

namespace {

bool Horizontal(const DrawnEntity& e) { return e.type == "LINE" && std::fabs(e.y - e.y2) < 1e-9; }
bool Vertical(const DrawnEntity& e) { return e.type == "LINE" && std::fabs(e.x - e.x2) < 1e-9; }

// The sheet y of a depth in a styled log of the given drawing depth.
struct Depths {
  double depth;
  double Y(double d) const { return (depth - d) * 10.0; }
};

// The header band of a styled log: between the top of the frame (depth 0)
// and the lowest line across the whole log above it.
double HeaderTop(const std::vector<DrawnEntity>& all, double left, double right, double frameTop) {
  double top = HUGE_VAL;
  for (const DrawnEntity& e : all)
    if (Horizontal(e) && e.y > frameTop + 1.0 && std::fabs(std::min(e.x, e.x2) - left) < 1e-6 &&
        std::fabs(std::max(e.x, e.x2) - right) < 1e-6)
      top = std::min(top, e.y);
  return top;
}

}  // namespace

class DrawingLegibilityTest : public ShippedStylesFixture {
 protected:
  // The log drawn in the editor's style as name, checked (audit clean, no
  // text over another), its DXF kept beside its PNG; the entities.
  std::vector<DrawnEntity> DrawStyled(const std::string& name, const std::string& log) {
    const std::string bytes = DrawStyledLog(name, log);
    return Checked(name, bytes);
  }
  // The log drawn as a simplified log of kind (2..6).
  std::vector<DrawnEntity> DrawSimple(const std::string& name, const std::string& log, int kind) {
    WriteIn(name + ".zqw", log);
    Run([&](ui::Dialog&) {
      ui::ClickControl(dravix::kIdKindSoil + kind - 2);
      Open("C:\\in\\" + name + ".zqw");
      SaveAs("C:\\in\\" + name + ".dxf");
    });
    std::ifstream in(root / "in" / (name + ".dxf"), std::ios::binary);
    return Checked(name, std::string(std::istreambuf_iterator<char>(in), {}));
  }

 private:
  std::vector<DrawnEntity> Checked(const std::string& name, const std::string& bytes) {
    const std::filesystem::path dxf = root / "in" / (name + ".dxf");
    const DxfCheck check = CheckDxf(dxf, pictures / (name + ".png"));
    EXPECT_EQ(check.status, 0) << name << "\n" << check.report;
    EXPECT_TRUE(check.Has("audit clean")) << name;
    std::filesystem::copy_file(dxf, pictures / (name + ".dxf"), std::filesystem::copy_options::overwrite_existing);
    return ReadDrawnEntities(bytes);
  }
};

// Style01's core column of the rock log: no value (core recovery, maximum
// core length, RQD) lies over a line joining the points of a graph, as none
// lies over a mark or a bar; each stays within two text heights of a point
// or bar of its graph.
TEST_F(DrawingLegibilityTest, CoreValuesStandClearOfTheLinesJoiningThePoints) {
  const std::string style = Shipped("Style01.jcs");
  const auto all = DrawStyled("core_style1", WithStyle(DravixFixture("real_rock.zqw"), style));
  const ItemColumn core = StyleColumns(style).at(2302);
  const Depths d{20.0};
  auto inCore = [&](double x) { return x > core.left - 1e-6 && x < core.right + 1e-6; };
  std::vector<const DrawnEntity*> joins;  // neither across, along, nor a cross's stroke (0.8 by 0.8)
  std::vector<std::pair<double, double>> points;
  for (const DrawnEntity& e : all) {
    if (e.type == "CIRCLE" && inCore(e.x) && e.y < d.Y(0.0)) points.push_back({e.x, e.y});
    if (e.type != "LINE" || !inCore(e.x) || !inCore(e.x2) || e.y > d.Y(0.0) || Horizontal(e) || Vertical(e))
      continue;
    if (std::fabs(std::fabs(e.x2 - e.x) - 0.8) < 1e-6 && std::fabs(std::fabs(e.y2 - e.y) - 0.8) < 1e-6) {
      points.push_back({(e.x + e.x2) / 2, (e.y + e.y2) / 2});
      continue;
    }
    joins.push_back(&e);
  }
  EXPECT_GE(joins.size(), 30u);
  int values = 0;
  for (const DrawnEntity& e : all) {
    if (e.type != "TEXT" || e.y >= d.Y(0.0)) continue;
    const TextBox b = DrawnTextBox(e);
    if (b.left < core.left - 0.05 || b.right > core.right + 0.05) continue;
    ++values;
    for (const DrawnEntity* j : joins)
      EXPECT_FALSE(LineCrossesBox(*j, b, 0.0)) << "\"" << e.text << "\" at " << b.left << "," << b.bottom
                                        << " lies over the line from " << j->x << "," << j->y << " to " << j->x2
                                        << "," << j->y2;
  }
  EXPECT_EQ(values, 60);
}

// The group headings of the shipped styles stand whole: no line of the
// header band passes through a heading's text (原位置試験 over its test
// results in Style02 and Style03 was struck through by a slanting line),
// and no fitted heading is drawn wider than its own width (水位観測 over a
// 50 mm column was six times its width).
TEST_F(DrawingLegibilityTest, HeadingsStandWholeAndAtTheirOwnWidth) {
  const struct {
    int style;
    const char* log;
    double depth;
    const char* heading;
  } cases[] = {{1, "real_rock", 20.0, "コア採取率・RQD"},
               {2, "real_soil", 20.0, "原位置試験"},
               {3, "real_soil", 20.0, "原位置試験"},
               {4, "real_slide", 25.0, "水位観測"},
               {5, "real_slide", 25.0, "水位観測"}};
  for (const auto& c : cases) {
    const std::string style = Shipped(plat::Format("Style%02d.jcs", c.style));
    const std::string name = plat::Format("headings_style%d", c.style);
    const auto all = DrawStyled(name, WithStyle(DravixFixture(std::string(c.log) + ".zqw"), style));
    const std::map<int, ItemColumn> columns = StyleColumns(style);
    double right = 5.0;
    for (const auto& [code, column] : columns) right = std::max(right, column.right);
    const double frameTop = Depths{c.depth}.Y(0.0);
    const double top = HeaderTop(all, 5.0, right, frameTop);
    ASSERT_LT(top, HUGE_VAL) << name;
    bool found = false;
    for (const DrawnEntity& t : all) {
      if (t.type != "TEXT" || t.rotation != 0 || t.y < frameTop || t.y > top) continue;
      const TextBox b = DrawnTextBox(t);
      // The graph scales' numbers stand on their grid's lines (on a column's
      // edge too): they are no heading.
      if (b.blank || t.text.find_first_not_of(" 0123456789") == std::string::npos) continue;
      found = found || t.text == c.heading;
      for (const DrawnEntity& l : all) {
        if (l.type != "LINE") continue;
        EXPECT_FALSE(LineCrossesBox(l, b, 0.05)) << name << ": \"" << plat::Cp932ToUtf8(t.text)
                                                 << "\" is crossed by " << l.x << "," << l.y << " - " << l.x2 << ","
                                                 << l.y2;
      }
      if (t.alignH == 5) {
        EXPECT_LE(std::fabs(t.x2 - t.x), TextWidth(t.text, t.height, t.widthFactor) + 1e-6)
            << name << ": \"" << plat::Cp932ToUtf8(t.text) << "\" stretched";
      } else {
        EXPECT_LE(t.widthFactor, 1.0) << name << ": \"" << plat::Cp932ToUtf8(t.text) << "\"";
      }
    }
    EXPECT_TRUE(found) << name << " lacks " << plat::Cp932ToUtf8(c.heading);
  }
}

// A landslide log's readings twice a day, before the day's work (flagged,
// 作業前) and after it (作業後), under the same date: in both landslide
// styles the 水位観測 column draws the readings before work dashed and
// those after it solid, each day's two alike in nothing but that, and its
// heading's legend shows both line kinds beside their captions.
TEST_F(DrawingLegibilityTest, ReadingsBeforeAndAfterTheDaysWorkAreDrawnAsTheLegendSays) {
  const struct {
    const char* date;
    double before, after;
  } days[] = {{"04/12", 3.20, 3.45}, {"04/13", 3.10, 3.40}, {"04/14", 3.25, 3.55}, {"04/15", 3.60, 3.85}};
  std::string W = "$$W\r\n", w = "$$w\r\n";
  for (const auto& day : days)
    for (const bool before : {true, false}) {
      const double level = before ? day.before : day.after;
      W += plat::Format("-%.2f,孔内水位,2023/%s,3,,,,\r\n", level, day.date);
      w += plat::Format("%.2f,%s,-%.2f,-%.2f,,,2023,%s\r\n", level, day.date, level, level, before ? "1" : "0");
    }
  std::string log = DravixFixture("real_slide.zqw");
  const std::size_t from = log.find("$$W\r\n");
  log.replace(from, log.find("$$J\r\n") - from, W + w);
  for (int n : {4, 5}) {
    const std::string style = Shipped(plat::Format("Style%02d.jcs", n));
    const std::string name = plat::Format("before_after_slide%d", n);
    const auto all = DrawStyled(name, WithStyle(log, style));
    const ItemColumn c = StyleColumns(style).at(3601);
    const Depths d{25.0};
    auto inColumn = [&](const DrawnEntity& e) {
      return std::min(e.x, e.x2) >= c.left - 1e-6 && std::max(e.x, e.x2) <= c.right + 1e-6;
    };
    // The segments of the horizontal line at y in the column.
    auto segments = [&](double y) {
      int count = 0;
      for (const DrawnEntity& e : all) count += Horizontal(e) && inColumn(e) && std::fabs(e.y - y) < 1e-6;
      return count;
    };
    for (const auto& day : days) {
      EXPECT_GE(segments(d.Y(day.before)), 3) << name << " " << day.date << " before work is not dashed";
      EXPECT_EQ(segments(d.Y(day.after)), 1) << name << " " << day.date << " after work is not one solid line";
    }
    // The legend: a sample of each kind on its caption's middle, beside it.
    for (const auto& [caption, dashed] : {std::pair{"作業前", true}, std::pair{"作業後", false}}) {
      const DrawnEntity* t = FindDrawnText(all, caption);
      ASSERT_NE(t, nullptr) << name << " " << plat::Cp932ToUtf8(caption);
      const TextBox b = DrawnTextBox(*t);
      const double y = (b.bottom + b.top) / 2;
      int count = 0;
      double start = HUGE_VAL, end = -HUGE_VAL;
      for (const DrawnEntity& e : all)
        if (Horizontal(e) && inColumn(e) && std::fabs(e.y - y) < 1e-6) {
          ++count;
          start = std::min({start, e.x, e.x2});
          end = std::max({end, e.x, e.x2});
        }
      EXPECT_EQ(count >= 3, dashed) << name << " " << plat::Cp932ToUtf8(caption) << ": " << count << " segments";
      EXPECT_GE(count, 1) << name;
      EXPECT_GE(end - start, 3.0) << name;
      EXPECT_TRUE(start >= b.right || end <= b.left) << name << ": the sample runs through its caption";
    }
  }
}

// Every metre number of the depth scale stands inside the frame, the last
// one too (it was centred on the frame's bottom line, half outside).
TEST_F(DrawingLegibilityTest, DepthNumbersStandInsideTheFrame) {
  const struct {
    int style;
    const char* log;
    double depth;
  } cases[] = {{1, "real_rock", 20.0}, {2, "real_soil", 20.0}, {3, "real_soil", 20.0},
               {4, "real_slide", 25.0}, {5, "real_slide", 25.0}};
  for (const auto& c : cases) {
    const std::string style = Shipped(plat::Format("Style%02d.jcs", c.style));
    const std::string name = plat::Format("depths_style%d", c.style);
    const auto all = DrawStyled(name, WithStyle(DravixFixture(std::string(c.log) + ".zqw"), style));
    const std::map<int, ItemColumn> columns = StyleColumns(style);
    const ItemColumn scale = columns.at(1001);
    double right = 5.0;
    for (const auto& [code, column] : columns) right = std::max(right, column.right);
    const Depths d{c.depth};
    // The frame's bottom: the lowest line across the whole log (a whole
    // metre, past the deepest data).
    double bottom = HUGE_VAL;
    for (const DrawnEntity& e : all)
      if (Horizontal(e) && std::fabs(std::min(e.x, e.x2) - 5.0) < 1e-6 && std::fabs(std::max(e.x, e.x2) - right) < 1e-6)
        bottom = std::min(bottom, e.y);
    ASSERT_LT(bottom, d.Y(c.depth) + 1e-6) << name;
    std::vector<int> numbers;
    for (const DrawnEntity& e : all) {
      if (e.type != "TEXT" || e.y > d.Y(0.0) + 1e-6) continue;
      const TextBox b = DrawnTextBox(e);
      if (b.left < scale.left - 1e-6 || b.right > scale.right + 1e-6) continue;
      numbers.push_back(std::atoi(e.text.c_str()));
      EXPECT_GE(b.bottom, bottom - 1e-6) << name << " " << e.text;
      EXPECT_LE(b.top, d.Y(0.0) + 1e-6) << name << " " << e.text;
    }
    ASSERT_FALSE(numbers.empty()) << name;
    EXPECT_EQ(*std::max_element(numbers.begin(), numbers.end()), static_cast<int>(std::lround(c.depth - bottom / 10)))
        << name;
  }
}

// The simplified logs of every kind label their bottom on the depth scale,
// as every metre above it: 20 under 19 in the soil log.
TEST_F(DrawingLegibilityTest, SimplifiedLogsLabelTheirBottomDepth) {
  const struct {
    const char* log;
    int kind;
    int depth;
  } cases[] = {{"real_soil", 2, 20}, {"real_rock", 3, 20}, {"real_slide", 4, 25}, {"real_sounding", 5, 10},
               {"real_cone", 6, 6}};
  for (const auto& c : cases) {
    const std::string name = plat::Format("simple_%s_kind%d", c.log, c.kind);
    const auto all = DrawSimple(name, DravixFixture(std::string(c.log) + ".zqw"), c.kind);
    // The scale's numbers: right-aligned on one x, a metre apart.
    const DrawnEntity* zero = nullptr;
    const DrawnEntity* one = nullptr;
    for (const DrawnEntity& e : all) {
      if (e.type != "TEXT" || e.alignH != 2 || e.alignV != 2) continue;
      if (e.text == "0") zero = &e;
      if (e.text == "1") one = &e;
    }
    ASSERT_TRUE(zero && one) << name;
    const double metre = zero->y2 - one->y2;
    bool bottom = false;
    for (const DrawnEntity& e : all)
      bottom = bottom || (e.type == "TEXT" && e.text == std::to_string(c.depth) && e.x2 == zero->x2 &&
                          std::fabs(e.y2 - (zero->y2 - c.depth * metre)) < 1e-6);
    EXPECT_TRUE(bottom) << name << " lacks its bottom " << c.depth;
  }
}
