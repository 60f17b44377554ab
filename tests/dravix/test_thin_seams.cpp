// A 120 m rock log with eight seams 0.05 m thick (fault clay, fracture
// zones, a chert band) and a long weathered-granite name, drawn through the
// five shipped styles and as a simplified rock log: every label of a seam
// stands clear of the others (moved apart on a short leader where they
// would print over each other), the long name stays inside its column, the
// rock classes of the seams stand between their own lines. The DXFs and
// PNGs stay in the test's folder for a reader to look at.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "dravix/dialogs/main_dialog.h"
#include "platform/text.h"
#include "platform/ui/input.h"
#include "tests/dravix/draw/drawing_text_check.h"
#include "tests/dravix/draw/dxf_entities.h"
#include "tests/dravix/dxf/dxf_test_file.h"
#include "tests/dravix/shipped_styles_fixture.h"
#include "tests/dravix/style_columns.h"

using namespace dravix;

namespace {

constexpr const char* kLongName = "強風化細粒黒雲母花崗閃緑岩（マサ状）";

// The layers (bottom depth, name, colour, rock class) of the seam log.
struct Layer {
  double bottom;
  const char* name;
  const char* colour;
  const char* rockClass;
};
const Layer kLayers[] = {
    {1.20, "表土", "暗褐", ""},          {3.00, kLongName, "黄褐", "D"},
    {3.05, "断層粘土", "暗灰", "D"},     {12.40, "風化花崗閃緑岩", "褐灰", "CL"},
    {12.45, "破砕帯", "暗灰", "D"},      {30.00, "花崗閃緑岩", "灰白", "CM"},
    {30.05, "チャート", "暗灰", "CH"},   {45.60, "砂岩", "灰", "CM"},
    {45.65, "断層粘土", "暗灰", "D"},    {60.00, "泥岩", "暗灰", "CM"},
    {60.05, "破砕帯", "暗灰", "D"},      {83.35, "粘板岩", "黒", "CH"},
    {83.40, "断層粘土", "暗灰", "D"},    {100.00, "珪質泥岩", "灰", "CH"},
    {100.05, "破砕帯", "暗灰", "D"},     {110.00, "花崗岩", "灰白", "B"},
    {110.05, "断層粘土", "暗灰", "D"},   {120.00, "花崗岩", "灰白", "A"},
};

// The rock log of the fixtures 120 m deep with the seam layers and their
// rock classes, the other records of the fixture kept.
std::string SeamLog() {
  std::string log = DravixFixture("real_rock.zqw");
  auto replaceSection = [&](const std::string& marker, const std::string& rows) {
    const std::size_t from = log.find(marker + "\r\n");
    const std::size_t to = log.find("\r\n$$", from + 2) + 2;
    log.replace(from, to - from, marker + "\r\n" + rows);
  };
  std::string a, s;
  for (const Layer& l : kLayers) {
    a += plat::Format("%.2f,", l.bottom) + l.name + ",," + l.colour + ",,,247,,,,\r\n";
    if (*l.rockClass) s += plat::Format("%.2f,,", l.bottom) + l.rockClass + ",,,,," + l.rockClass + "\r\n";
  }
  replaceSection("$$A", a);
  replaceSection("$$S", s);
  // The log's depths: 120 m where the fixture says 20 m.
  const std::size_t end = log.find("$$A");
  std::string head = log.substr(0, end);
  for (std::size_t at; (at = head.find("\r\n20.00\r\n")) != std::string::npos;) head.replace(at, 9, "\r\n120.00\r\n");
  return head + log.substr(end);
}

}  // namespace

class ThinSeamsTest : public ShippedStylesFixture {
 protected:
  // The DXF named name: audit clean, legible by the drawing check, kept with
  // its PNG in the pictures folder; its entities.
  std::vector<DrawnEntity> Checked(const std::string& name) {
    const std::filesystem::path dxf = root / "in" / (name + ".dxf");
    std::ifstream in(dxf, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const DxfCheck check = CheckDxf(dxf, pictures / (name + ".png"), false);
    EXPECT_EQ(check.status, 0) << name << "\n" << check.report;
    EXPECT_TRUE(check.Has("audit clean")) << name;
    std::filesystem::copy_file(dxf, pictures / (name + ".dxf"), std::filesystem::copy_options::overwrite_existing);
    const drawing_check::Report r = drawing_check::Check(bytes);
    EXPECT_GT(r.texts, 30) << name;
    for (const std::string& f : r.faults) ADD_FAILURE() << name << ": " << f;
    return ReadDrawnEntities(bytes);
  }
  std::vector<DrawnEntity> DrawSimple(const std::string& name, const std::string& log, int kind) {
    WriteIn(name + ".zqw", log);
    Run([&](ui::Dialog&) {
      ui::ClickControl(dravix::kIdKindSoil + kind - 2);
      Open("C:\\in\\" + name + ".zqw");
      SaveAs("C:\\in\\" + name + ".dxf");
    });
    return Checked(name);
  }
};

// The seam log in the five styles: legible (no text over another, none
// across a line of its column), every seam's depth written, each depth
// label within a short reach of its boundary.
TEST_F(ThinSeamsTest, EveryStyleWritesEverySeamsLabelsApart) {
  const std::string log = SeamLog();
  for (int n = 1; n <= 5; ++n) {
    const std::string style = Shipped(plat::Format("Style%02d.jcs", n));
    const std::string name = plat::Format("seams_style%d", n);
    DrawStyledLog(name, WithStyle(log, style));
    const std::vector<DrawnEntity> all = Checked(name);
    const std::map<int, ItemColumn> columns = StyleColumns(style);
    // The long name whole, in lines within its column.
    const ItemColumn names = columns.at(1006);
    std::string written;
    for (const DrawnEntity& e : all) {
      if (e.type != "TEXT" || e.x2 < names.left || e.x2 > names.right) continue;
      if (e.y2 > (120.0 - 1.20) * 10.0 || e.y2 < (120.0 - 3.05) * 10.0 - 10.0) continue;
      const TextBox b = DrawnTextBox(e);
      EXPECT_GE(b.left, names.left) << name << " " << plat::Cp932ToUtf8(e.text);
      EXPECT_LE(b.right, names.right) << name << " " << plat::Cp932ToUtf8(e.text);
      EXPECT_GE(e.widthFactor, 0.5) << name << " " << plat::Cp932ToUtf8(e.text);
      if (e.text.find(std::string("断層")) == std::string::npos) written += e.text;
    }
    EXPECT_EQ(plat::Cp932ToUtf8(written), plat::Cp932ToUtf8(kLongName)) << plat::Format("Style%02d", n);
    const auto depthColumn = columns.find(1003);
    if (depthColumn == columns.end()) continue;
    const ItemColumn c = depthColumn->second;
    for (const Layer& l : kLayers) {
      const std::string label = plat::Format("%5.2f", l.bottom);
      const DrawnEntity* found = nullptr;
      for (const DrawnEntity& e : all)
        if (e.type == "TEXT" && e.text == label) {
          const TextBox b = DrawnTextBox(e);
          if (b.left >= c.left - 1e-6 && b.right <= c.right + 1e-6) found = &e;
        }
      ASSERT_NE(found, nullptr) << name << " lacks " << label;
      const TextBox b = DrawnTextBox(*found);
      const double y = (120.0 - l.bottom) * 10.0;
      // A label stays with its boundary: within two text heights of it.
      EXPECT_LT(std::min(std::fabs(b.bottom - y), std::fabs(b.top - y)), 2 * found->height + 1e-6)
          << name << " " << label << " stands " << b.bottom - y << " from its boundary";
    }
  }
}

// The settings file of a kind with the given lines set.
std::string WithSettingLines(std::string settings, std::initializer_list<std::pair<int, const char*>> lines) {
  for (const auto& [number, value] : lines) {
    std::size_t at = 0;
    for (int line = 1; line <= number; ++line) at = settings.find("\r\n", at) + 2;
    settings.replace(at, settings.find("\r\n", at) - at, value);
  }
  return settings;
}

// The simplified rock log: each boundary depth written, clear of the
// others; the rock class of a seam between its two boundary lines or on a
// leader to them, never across one.
TEST_F(ThinSeamsTest, TheSimplifiedLogWritesTheSeamsApart) {
  // The boundary depths written beside the log column (settings line 28),
  // in place of the metre numbers (line 29), which take the same lane.
  WriteData("Sy2.ndx", WithSettingLines(Shipped("Sy2.ndx"), {{28, "1"}, {29, "0"}}));
  const std::vector<DrawnEntity> all = DrawSimple("seams_simple", SeamLog(), 3);
  int depths = 0;
  for (const Layer& l : kLayers)
    depths += FindDrawnText(all, plat::Format("%.2f", l.bottom)) != nullptr;
  EXPECT_EQ(depths, static_cast<int>(std::size(kLayers)));
  for (const char* cls : {"D", "CL", "CM", "CH", "B", "A"}) EXPECT_NE(FindDrawnText(all, cls), nullptr) << cls;
}

// The same log with the metre numbers switched on beside the boundary
// depths: both stand right-aligned in the lane left of the log column. A
// metre number that a depth label would cover gives way (its tick stays);
// every metre with no label near keeps its number, and nothing prints over
// anything (the drawing check).
TEST_F(ThinSeamsTest, MetreNumbersGiveWayToTheBoundaryDepthsBesideThem) {
  WriteData("Sy2.ndx", WithSettingLines(Shipped("Sy2.ndx"), {{28, "1"}, {29, "1"}}));
  const std::vector<DrawnEntity> all = DrawSimple("seams_and_metres", SeamLog(), 3);
  // The lane: where the depth label of 12.40 stands; its depths' y from two
  // metre numbers far from any boundary.
  const DrawnEntity* label = FindDrawnText(all, "12.40");
  ASSERT_NE(label, nullptr);
  const double lane = label->x2;
  std::map<int, double> numbers;  // metre number -> y
  std::vector<const DrawnEntity*> labels;
  for (const DrawnEntity& e : all) {
    if (e.type != "TEXT" || std::fabs(e.x2 - lane) > 1e-6) continue;
    if (e.text.find('.') != std::string::npos) labels.push_back(&e);
    else if (!e.text.empty() && e.text.find_first_not_of("0123456789") == std::string::npos)
      numbers[std::atoi(e.text.c_str())] = e.y2;
  }
  EXPECT_EQ(labels.size(), std::size(kLayers));
  ASSERT_TRUE(numbers.count(5) && numbers.count(20));
  const double perMetre = (numbers[5] - numbers[20]) / 15.0;
  ASSERT_GT(perMetre, 0.0);
  auto y = [&](double depth) { return numbers[5] - (depth - 5.0) * perMetre; };
  int gaveWay = 0;
  for (int k = 1; k <= 119; ++k) {
    // A label near: one whose box reaches within a text height of the metre.
    bool near = false;
    for (const DrawnEntity* l : labels) {
      const TextBox b = DrawnTextBox(*l);
      near = near || (b.bottom - l->height < y(k) && y(k) < b.top + l->height);
    }
    if (near) {
      gaveWay += numbers.count(k) == 0;
      continue;
    }
    ASSERT_TRUE(numbers.count(k)) << "metre " << k << " lost its number with no depth label near";
    EXPECT_NEAR(numbers[k], y(k), 1e-6) << k;
  }
  // The boundaries on whole metres (3, 30, 60, 100, 110) write their depth
  // where the metre's number stood.
  EXPECT_GE(gaveWay, 5);
  EXPECT_EQ(numbers.count(120), 0u) << "the bottom's depth is its boundary's label";
}
