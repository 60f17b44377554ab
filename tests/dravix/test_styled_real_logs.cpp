// The realistic logs (a rock log with every classification column, a soil
// log with samples and an in-situ test, a landslide log with a slip surface
// and five water readings within 1 m) drawn in the editor's style through the
// shipped styles, checked as an engineer reads them: every column whose data
// the log holds shows it at its depths, the title names the log's form,
// water-level texts stand at their marks, no text is printed over another,
// the audit is clean and the header's extents enclose every entity. The PNGs
// stay in the test's folder.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/log_account.h"
#include "common/open_account.h"
#include "dravix/conversion_hooks.h"
#include "dravix/dialogs/main_dialog.h"
#include "dravix/program_state.h"
#include "dravix/style_file.h"
#include "platform/text.h"
#include "platform/ui/input.h"
#include "tests/common/log_mutations.h"
#include "tests/dravix/draw/dxf_entities.h"
#include "tests/dravix/dxf/dxf_test_file.h"
#include "tests/dravix/shipped_styles_fixture.h"
#include "tests/dravix/style_columns.h"

using namespace dravix;

namespace {

using Column = ItemColumn;

dravix::TextBox BoxOf(const DrawnEntity& e) { return DrawnTextBox(e); }

// A text expected in a column: its depth interval (a depth text has both
// ends at its depth).
struct Expected {
  int code;
  const char* text;
  double upper, lower;
};

}  // namespace

class StyledRealLogTest : public ShippedStylesFixture {
 protected:

  // Draws the log bytes as name (kind 8) and checks what every drawing must
  // be; the entities of the file.
  std::vector<DrawnEntity> Draw(const std::string& name, const std::string& log) {
    bytes = DrawStyledLog(name, log);
    const std::filesystem::path dxf = root / "in" / (name + ".dxf");
    const DxfCheck check = CheckDxf(dxf, pictures / (name + ".png"));
    EXPECT_EQ(check.status, 0) << name << "\n" << check.report;
    EXPECT_TRUE(check.Has("audit clean")) << name;
    const std::vector<DrawnEntity> all = ReadDrawnEntities(bytes);
    ExpectExtentsEncloseEntities(dxf, name);
    return all;
  }

  // Each expected text stands in its column, below the header, with its box
  // between the sheet y of its interval (within 0.3 m).
  void ExpectTexts(const std::vector<DrawnEntity>& all, const std::map<int, Column>& columns, double top,
                   const std::vector<Expected>& expected, const std::string& name) {
    auto y = [&](double depth) { return (top - depth) * 10.0; };
    for (const Expected& e : expected) {
      ASSERT_TRUE(columns.count(e.code)) << name << " has no item " << e.code;
      const Column c = columns.at(e.code);
      bool found = false;
      for (const DrawnEntity& d : all) {
        if (d.type != "TEXT" || d.text != e.text) continue;
        const dravix::TextBox b = BoxOf(d);
        const double mid = (b.bottom + b.top) / 2;
        if (b.left >= c.left - 0.05 && b.right <= c.right + 0.05 && mid <= y(e.upper) + 3.0 &&
            mid >= y(e.lower) - 3.0)
          found = true;
      }
      EXPECT_TRUE(found) << name << ": item " << e.code << " lacks \"" << plat::Cp932ToUtf8(e.text) << "\" at "
                         << e.upper << ".." << e.lower;
    }
  }

  std::string bytes;
};

TEST_F(StyledRealLogTest, TheRockLogShowsEveryClassificationColumnAtItsDepths) {
  const std::string style = Shipped("Style01.jcs");
  const auto all = Draw("rock1", WithStyle(DravixFixture("real_rock.zqw"), style));
  EXPECT_NE(FindDrawnText(all, "ボーリング柱状図（岩盤）"), nullptr);
  const double layers[][2] = {{0, 3.5}, {3.5, 6.8}, {6.8, 10.4}, {10.4, 13.0}, {13.0, 20.0}};
  const char* classes[] = {"D", "CL", "CM", "D", "CH"};
  const char* hardness[] = {"D", "C", "B", "D", "A"};
  const char* shapes[] = {"V", "IV", "II", "V", "I"};
  const char* cracks[] = {"e", "d", "b", "e", "a"};
  const char* weathering[] = {"γ", "β", "α", "γ", "α"};
  std::vector<Expected> expected;
  for (int i = 0; i < 5; ++i) {
    const double u = layers[i][0], l = layers[i][1];
    expected.push_back({1036, classes[i], u, l});
    expected.push_back({1033, hardness[i], u, l});
    expected.push_back({1034, shapes[i], u, l});
    expected.push_back({1035, cracks[i], u, l});
    expected.push_back({1031, weathering[i], u, l});
  }
  expected.push_back({1041, "Ⅲ", 0.0, 3.5});
  expected.push_back({1015, "暗褐", 0.0, 1.2});
  expected.push_back({1006, "花崗岩", 6.8, 20.0});
  expected.push_back({1027, "5.20", 5.2, 5.2});
  ExpectTexts(all, StyleColumns(style), 20.0, expected, "rock1");
  EXPECT_TRUE(fe.Messages().empty());
}

// Topsoil over rock in Style01, as an engineer reads it: the topsoil row
// (0.00-0.50) holds no classes, so no class text stands above 0.50 in any
// class column and a line across each marks 0.50; in the core column no
// value covers a cross, a circle or an RQD bar (its two lines 0.1 apart).
TEST_F(StyledRealLogTest, TopsoilOverRockLeavesTheClassColumnsEmptyAndCoreValuesClearOfTheirMarks) {
  std::string log = DravixFixture("real_rock.zqw");
  auto replace = [&](const std::string& from, const std::string& to) {
    const std::size_t at = log.find(from);
    ASSERT_NE(at, std::string::npos) << plat::Cp932ToUtf8(from);
    log.replace(at, from.size(), to);
  };
  replace("$$A\r\n1.20,表土,", "$$A\r\n0.50,表土,,暗褐,,,247,,,,\r\n1.20,強風化花崗岩,");
  replace("$$S\r\n3.50,,D,V,e,γ,,D\r\n", "$$S\r\n0.50,,,,,,,\r\n2.00,,C,V,d,γ,,CL\r\n3.50,,D,V,e,γ,,D\r\n");
  const std::string style = Shipped("Style01.jcs");
  const auto all = Draw("topsoil_rock", WithStyle(log, style));
  std::filesystem::copy_file(root / "in" / "topsoil_rock.dxf", pictures / "topsoil_rock.dxf",
                             std::filesystem::copy_options::overwrite_existing);  // beside its PNG, for the reader
  const std::map<int, Column> columns = StyleColumns(style);
  auto y = [](double depth) { return (20.0 - depth) * 10.0; };
  for (int code : {1033, 1034, 1035, 1031, 1036}) {
    const Column c = columns.at(code);
    int texts = 0;
    bool line = false;
    for (const DrawnEntity& e : all) {
      if (e.type == "TEXT") {
        const dravix::TextBox b = BoxOf(e);
        if (b.left < c.left - 0.05 || b.right > c.right + 0.05 || b.bottom >= y(0.0)) continue;  // a heading
        ++texts;
        EXPECT_LE(b.top, y(0.5) + 1e-6) << code << ": \"" << plat::Cp932ToUtf8(e.text) << "\" reaches above 0.50";
      } else if (e.type == "LINE" && std::abs(e.y - y(0.5)) < 1e-6 && std::abs(e.y2 - y(0.5)) < 1e-6 &&
                 std::min(e.x, e.x2) < c.left + 1.0 && std::max(e.x, e.x2) > c.right - 1.0) {
        line = true;
      } else if (e.type == "LINE" && std::abs(e.y - y(0.5)) < 1e-6 && std::abs(e.x - c.left) < 1e-6) {
        line = true;  // a boundary led down to where a text pushed it starts at the edge
      }
    }
    EXPECT_GE(texts, 6) << code;
    EXPECT_TRUE(line) << code << " has no line at 0.50";
  }
  // The core column: marks and bars, then every value text in it.
  const Column core = columns.at(2302);
  std::vector<dravix::TextBox> marks;
  auto inCore = [&](double x) { return x > core.left - 1e-6 && x < core.right + 1e-6; };
  for (std::size_t i = 0; i < all.size(); ++i) {
    const DrawnEntity& e = all[i];
    if (e.type == "CIRCLE" && inCore(e.x))
      marks.push_back({e.x - 0.4, e.y - 0.4, e.x + 0.4, e.y + 0.4, false});
    if (e.type != "LINE" || !inCore(e.x)) continue;
    if (std::abs(std::abs(e.x2 - e.x) - 0.8) < 1e-6 && std::abs(std::abs(e.y2 - e.y) - 0.8) < 1e-6)
      marks.push_back({std::min(e.x, e.x2), std::min(e.y, e.y2), std::max(e.x, e.x2), std::max(e.y, e.y2), false});
    if (i + 1 < all.size() && all[i + 1].type == "LINE" && e.x == e.x2 && all[i + 1].x == all[i + 1].x2 &&
        std::abs(all[i + 1].x - e.x - 0.1) < 1e-6 && e.y == all[i + 1].y && e.y2 == all[i + 1].y2)
      marks.push_back({e.x, std::min(e.y, e.y2), e.x + 0.1, std::max(e.y, e.y2), false});
  }
  EXPECT_GE(marks.size(), 60u);
  int values = 0, touching = 0;
  for (const DrawnEntity& e : all) {
    if (e.type != "TEXT") continue;
    const dravix::TextBox b = BoxOf(e);
    if (b.left < core.left - 0.05 || b.right > core.right + 0.05 || b.bottom >= y(0.0)) continue;
    ++values;
    for (const dravix::TextBox& m : marks)
      if (b.left < m.right && m.left < b.right && b.bottom < m.top && m.bottom < b.top) {
        ++touching;
        ADD_FAILURE() << "\"" << e.text << "\" at " << b.left << "," << b.bottom << " covers a mark or bar at "
                      << m.left << "," << m.bottom;
        break;
      }
  }
  EXPECT_EQ(values, 60);
  EXPECT_EQ(touching, 0);
}

TEST_F(StyledRealLogTest, TheSoilLogsShowSamplesWithNumbersAndTestsWithNames) {
  for (int n : {2, 3}) {
    const std::string style = Shipped(plat::Format("Style%02d.jcs", n));
    const std::string name = plat::Format("soil%d", n);
    const auto all = Draw(name, WithStyle(DravixFixture("real_soil.zqw"), style));
    EXPECT_NE(FindDrawnText(all, n == 2 ? "ボーリング柱状図（オールコア）" : "ボーリング柱状図（土質）"), nullptr)
        << name;
    const std::vector<Expected> expected = {
        {3301, " 1.00", 1.0, 1.0},        {3301, " 1.80", 1.8, 1.8},       {3302, "T-1", 1.0, 1.8},
        {3302, "T-2", 5.0, 5.8},          {3302, "T-3", 10.2, 11.0},       {3303, "シンウォール", 1.0, 1.8},
        {3303, "デニソン", 5.0, 5.8},     {3201, " 3.00", 3.0, 3.0},       {1044, "孔内水平載荷", 3.0, 3.5},
        {1044, "LLT-1", 3.0, 3.0},        {1015, "褐", 0.0, 0.8},          {1015, "青灰", 9.8, 12.4},
        {1027, "2.30", 2.0, 2.6},         {1027, "4.80", 4.8, 4.8},        {1019, "rd2", 0.0, 1.5},
        {1020, "rc3", 0.0, 1.5},
    };
    ExpectTexts(all, StyleColumns(style), 20.0, expected, name);
  }
  EXPECT_TRUE(fe.Messages().empty());
}

TEST_F(StyledRealLogTest, TheLandslideLogsFillTheirSlipSurfaceAndObservationColumns) {
  for (int n : {4, 5}) {
    const std::string style = Shipped(plat::Format("Style%02d.jcs", n));
    const std::string name = plat::Format("slide%d", n);
    const auto all = Draw(name, WithStyle(DravixFixture("real_slide.zqw"), style));
    EXPECT_NE(FindDrawnText(all, n == 4 ? "ボーリング柱状図（地すべり・オールコア）" : "ボーリング柱状図（地すべり）"),
              nullptr)
        << name;
    std::vector<Expected> expected = {{1007, "すべり面", 9.2, 9.5}, {1041, "Ⅳ", 4.5, 9.2}, {1015, "暗褐", 0, 1.0}};
    // Each reading's date in its interval, from the reading before.
    const char* dates[] = {"04/12", "04/13", "04/14", "04/15", "04/16"};
    const double levels[] = {0.0, 2.85, 3.10, 3.35, 3.60, 3.80};
    for (int i = 0; i < 5; ++i) expected.push_back({3601, dates[i], levels[i], levels[i + 1]});
    ExpectTexts(all, StyleColumns(style), 25.0, expected, name);
  }
  EXPECT_TRUE(fe.Messages().empty());
}

TEST_F(StyledRealLogTest, WaterLevelTextsStandAtTheirMarksOrOnALeaderToThem) {
  // Five readings 0.2 m apart, each with its level, date and remark: the
  // level text stands within one text height of its mark's level, or a
  // leader runs from the mark to its block, or (too dense for leaders a pen
  // apart) the level and date are one row of a table beside the marks.
  std::string log = DravixFixture("real_slide.zqw");
  const std::size_t from = log.find("$$W\r\n"), to = log.find("$$w\r\n");
  log.replace(from, to - from,
              "$$W\r\n-2.00,水位,2023/04/12,3,,,,\r\n-2.20,水位,2023/04/13,3,,,,\r\n-2.40,水位,2023/04/14,3,,,,\r\n"
              "-2.60,水位,2023/04/15,3,,,,\r\n-2.80,水位,2023/04/16,3,,,,\r\n");
  const std::string style = Shipped("Style04.jcs");
  const auto all = Draw("levels", WithStyle(log, style));
  const Column c = StyleColumns(style).at(1027);
  const double markX = 0.75 * c.left + 0.25 * c.right;  // a left-aligned column puts its marks a quarter in
  int leaders = 0;
  for (const char* level : {"2.00", "2.20", "2.40", "2.60", "2.80"}) {
    // Too dense for leaders a pen apart: the level and its date one row of
    // a table beside the marks.
    bool row = false;
    for (const DrawnEntity& e : all)
      row = row || (e.type == "TEXT" && e.text.rfind(std::string(level) + " 2023/04/", 0) == 0 &&
                    BoxOf(e).left >= markX + 2.0 && BoxOf(e).right <= c.right);
    if (row) {
      ++leaders;
      continue;
    }
    const DrawnEntity* text = FindDrawnText(all, level);
    ASSERT_NE(text, nullptr) << level;
    const dravix::TextBox box = BoxOf(*text);
    EXPECT_GE(box.left, c.left) << level;
    EXPECT_LE(box.right, c.right) << level;
    const double markY = (25.0 - std::atof(level)) * 10.0;
    if (std::fabs(box.bottom - markY) <= text->height) continue;
    bool led = false;
    for (const DrawnEntity& e : all) {
      if (e.type != "LINE") continue;
      const bool atMark = std::fabs(e.x - (markX + 2.0)) < 0.01 && std::fabs(e.y - markY) < 0.01;
      const bool atText = std::fabs(e.x2 - box.left) < 1.0 && e.y2 >= box.bottom - 0.01 && e.y2 <= box.top + 0.01;
      led = led || (atMark && atText);
    }
    EXPECT_TRUE(led) << level << " stands " << box.bottom - markY << " from its mark without a leader";
    leaders += led;
  }
  EXPECT_GE(leaders, 1);  // five blocks of three lines cannot all stand on levels 2 mm apart
  for (const char* date : {"2023/04/12", "2023/04/16"}) {
    bool found = false;
    for (const DrawnEntity& e : all) found = found || (e.type == "TEXT" && e.text.find(date) != std::string::npos);
    EXPECT_TRUE(found) << date;
  }
}

namespace {

// True when the segment passes through the inside of the box (shrunk by a
// hair, so that a line touching a text's edge does not count).
bool CrossesBox(const DrawnEntity& line, const dravix::TextBox& box) {
  constexpr double kHair = 0.02;
  const double left = box.left + kHair, right = box.right - kHair, bottom = box.bottom + kHair, top = box.top - kHair;
  // Liang-Barsky: the part of the segment within the box.
  double t0 = 0.0, t1 = 1.0;
  const double dx = line.x2 - line.x, dy = line.y2 - line.y;
  const double p[] = {-dx, dx, -dy, dy}, q[] = {line.x - left, right - line.x, line.y - bottom, top - line.y};
  for (int i = 0; i < 4; ++i) {
    if (std::fabs(p[i]) < 1e-12) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
  }
  return t0 < t1;
}

// Rows of the second water-level table: depth, date.
std::string ObservationRows(const std::vector<std::pair<double, const char*>>& rows) {
  std::string out = "$$w\r\n";
  for (const auto& [depth, date] : rows) out += plat::Format("%.2f,%s,%.2f,%.2f,,,2023,\r\n", depth, date, -depth, -depth);
  return out;
}

}  // namespace

TEST_F(StyledRealLogTest, WaterLevelTextsCrossNoLineAndStayWithTheirLines) {
  // The landslide log's own readings (0.20 to 0.25 m apart), readings a
  // text's height apart (4/10 at 3.20 under the 3.10 line) and a run 5 cm
  // apart: in the observation column each date stands inside its interval,
  // or on a leader that ends on its own line, or (too dense for leaders a
  // pen apart) on a tick of its own at its depth; no line crosses a text of that
  // column or of the groundwater column.
  const struct {
    const char* name;
    std::vector<std::pair<double, const char*>> rows;
  } cases[] = {
      {"own", {{2.85, "04/12"}, {3.10, "04/13"}, {3.35, "04/14"}, {3.60, "04/15"}, {3.80, "04/16"}}},
      {"close", {{2.50, "04/08"}, {3.10, "04/09"}, {3.20, "04/10"}, {3.30, "04/11"}, {6.00, "04/20"}}},
      {"run",
       {{3.00, "05/01"}, {3.05, "05/02"}, {3.10, "05/03"}, {3.15, "05/04"}, {3.20, "05/05"}, {3.25, "05/06"},
        {3.30, "05/07"}, {3.35, "05/08"}}},
  };
  const std::string slide = DravixFixture("real_slide.zqw");
  for (int n : {4, 5}) {
    const std::string style = Shipped(plat::Format("Style%02d.jcs", n));
    const std::map<int, Column> columns = StyleColumns(style);
    for (const auto& c : cases) {
      std::string log = slide;
      const std::size_t from = log.find("$$w\r\n"), to = log.find("$$J\r\n");
      log.replace(from, to - from, ObservationRows(c.rows));
      const std::string name = plat::Format("water%d_%s", n, c.name);
      const auto all = Draw(name, WithStyle(log, style));
      auto y = [](double depth) { return (25.0 - depth) * 10.0; };
      for (int code : {3601, 1027}) {
        const Column col = columns.at(code);
        auto inColumn = [&](double x) { return x >= col.left - 0.01 && x <= col.right + 0.01; };
        for (const DrawnEntity& t : all) {
          if (t.type != "TEXT" || t.y >= y(0.0)) continue;
          const dravix::TextBox box = BoxOf(t);
          if (box.blank || box.left < col.left - 0.05 || box.right > col.right + 0.05) continue;
          for (const DrawnEntity& l : all) {
            if (l.type != "LINE" || !inColumn(l.x) || !inColumn(l.x2)) continue;
            EXPECT_FALSE(CrossesBox(l, box)) << name << ": item " << code << " \"" << plat::Cp932ToUtf8(t.text)
                                            << "\" crossed by the line " << l.x << "," << l.y << " " << l.x2 << ","
                                            << l.y2;
          }
        }
      }
      const Column col = columns.at(3601);
      auto inColumn = [&](double x) { return x >= col.left - 0.01 && x <= col.right + 0.01; };
      double upper = 0.0;
      for (const auto& [depth, date] : c.rows) {
        const DrawnEntity* text = FindDrawnText(all, date);
        ASSERT_NE(text, nullptr) << name << " " << date;
        const dravix::TextBox box = BoxOf(*text);
        EXPECT_GE(box.left, col.left) << name << " " << date;
        EXPECT_LE(box.right, col.right) << name << " " << date;
        const bool inside = box.bottom >= y(depth) - 0.01 && box.top <= y(upper) + 0.01;
        bool led = false;
        for (const DrawnEntity& l : all) {
          if (l.type != "LINE") continue;
          const bool fromText = (std::fabs(l.x - box.right) < 1.0 || std::fabs(l.x - box.left) < 1.0) &&
                                l.y >= box.bottom && l.y <= box.top;
          led = led || (fromText && std::fabs(l.y2 - y(depth)) < 0.01 && inColumn(l.x2));
        }
        // Too dense for leaders a pen apart: on a tick of its own at its depth.
        bool onTick = false;
        for (const DrawnEntity& l : all)
          onTick = onTick || (l.type == "LINE" && std::fabs(l.y - y(depth)) < 1e-6 && std::fabs(l.y2 - y(depth)) < 1e-6 &&
                              std::min(l.x, l.x2) <= box.left && std::max(l.x, l.x2) >= box.right &&
                              std::fabs(box.bottom - (y(depth) + 0.25)) < 1e-6);
        EXPECT_TRUE(inside || led || onTick) << name << ": " << date << " stands " << box.bottom << ".." << box.top
                                   << " outside its interval " << y(depth) << ".." << y(upper) << " without a leader";
        upper = depth;
      }
    }
  }
}

TEST_F(StyledRealLogTest, AnEditorLogWithoutAStyleIsDrawnInItsOwnForm) {
  const struct {
    const char* log;
    const char* title;
  } cases[] = {{"real_rock", "ボーリング柱状図（岩盤）"},
               {"real_soil", "ボーリング柱状図（土質）"},
               {"real_slide", "ボーリング柱状図（地すべり）"}};
  for (const auto& c : cases) {
    ProgramState().logKind = 0;  // the log kind chosen for other sources: rock
    const auto all = Draw(std::string(c.log) + "_own", DravixFixture(std::string(c.log) + ".zqw"));
    EXPECT_NE(FindDrawnText(all, c.title), nullptr) << c.log;
  }
}

// What a log says it is, by its style title or its records.
TEST(OwnLogStyle, TheLogsFormComesFromItsTitleOrItsRecords) {
  const struct {
    const char* title;
    const char* table;  // one record: "C" a test, "S" a rock class, "P" a Lugeon test, "w" an observation,
                        // "V" a slip surface, "v" a fault zone named otherwise
    int style;
  } cases[] = {
      {"", "", 2},
      {"", "C", 3},
      {"", "S", 1},
      {"", "P", 1},
      {"", "SC", 1},
      {"", "w", 4},
      {"", "wC", 5},
      {"", "V", 4},
      {"", "v", 2},
      {"", "VS", 4},
      {"1 岩盤柱状図", "C", 1},
      {"ボーリング柱状図（オールコア）", "C", 2},
      {"3 土質標準貫入試験", "", 3},
      {"4 地すべりオールコア", "C", 4},
      {"ボーリング柱状図（地すべり）", "C", 5},
      {"ボーリング柱状図（地すべり）", "", 4},
      {"何か", "S", 1},
  };
  for (const auto& c : cases) {
    LogTables t;
    t.StyleItemTable(0, 1) = c.title;
    const std::string tables = c.table;
    if (tables.find('C') != std::string::npos) t.C(1, 1) = "1.15", t.C(1, 2) = "12";
    if (tables.find('S') != std::string::npos) t.S(1, 1) = "3.50", t.S(1, 8) = "CM";
    if (tables.find('P') != std::string::npos) t.P(1, 1) = "6.00", t.P(1, 2) = "11.00";
    if (tables.find('w') != std::string::npos) t.w(1, 1) = "2.30";
    if (tables.find('V') != std::string::npos) t.V(1, 1) = "9.20", t.V(1, 2) = "9.50", t.V(1, 3) = "すべり面";
    if (tables.find('v') != std::string::npos) t.V(1, 1) = "9.20", t.V(1, 2) = "9.50", t.V(1, 3) = "断層粘土";
    EXPECT_EQ(OwnLogStyleNumber(t), c.style) << plat::Cp932ToUtf8(c.title) << " " << c.table;
  }
}

TEST_F(StyledRealLogTest, RowsPastATablesLimitAreNamedAfterTheOpen) {
  // 53 water readings for a table of 50: the open says what it left out,
  // and the drawing is made of what it holds.
  std::string log = DravixFixture("real_soil.zqw");
  std::string readings = "$$W\r\n";
  for (int i = 0; i < 53; ++i) readings += plat::Format("-%.2f,孔内水位,2023/04/10,3,,,,\r\n", 2.0 + 0.1 * i);
  const std::size_t from = log.find("$$W\r\n"), to = log.find("$$e\r\n");
  log.replace(from, to - from, readings);
  // And 152 sounding rows for a table of 150, at the log's end.
  log += "$$c\r\n";
  for (int i = 0; i < 152; ++i) log += plat::Format("%.2f,100,0,0\r\n", 0.25 * (i + 1));
  WriteIn("many.zqw", log);
  // The line of the first row left out of each: counted in the text itself.
  const auto lineOf = [&](std::size_t at) { return 1 + std::count(log.begin(), log.begin() + at, '\n'); };
  const long water = lineOf(from) + 51;
  const long sounding = lineOf(log.rfind("$$c\r\n")) + 151;
  Run([&](ui::Dialog&) {
    ui::ClickControl(kIdKindLogDxf);
    Open("C:\\in\\many.zqw");
    SaveAs("C:\\in\\many.dxf");
  });
  EXPECT_TRUE(std::filesystem::exists(root / "in" / "many.dxf"));
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].text, plat::Format("C:\\in\\many.zqw を開きました.\n"
                                                "表に入りきらないため読み込めなかったデータがあります.\n"
                                                "　孔内水位 (上限 50行) %ld行目 3件\n"
                                                "　サウンディング (上限 150行) %ld行目 2件\n",
                                                water, sounding));
}

namespace {

// Where two segments meet: no point, one, or the two ends of the part they
// share when they lie along each other (within eps).
std::vector<std::pair<double, double>> Meeting(const DrawnEntity& a, const DrawnEntity& b, double eps) {
  const double dx = a.x2 - a.x, dy = a.y2 - a.y, ex = b.x2 - b.x, ey = b.y2 - b.y;
  const double la = std::hypot(dx, dy), lb = std::hypot(ex, ey);
  if (la < 1e-12 || lb < 1e-12) return {};
  const double cross = dx * ey - dy * ex;
  const double fx = b.x - a.x, fy = b.y - a.y;
  if (std::fabs(cross) > 1e-9 * la * lb) {
    const double t = (fx * ey - fy * ex) / cross, u = (fx * dy - fy * dx) / cross;
    if (t < -eps / la || t > 1 + eps / la || u < -eps / lb || u > 1 + eps / lb) return {};
    return {{a.x + t * dx, a.y + t * dy}};
  }
  if (std::fabs(fx * dy - fy * dx) / la > eps) return {};  // parallel, apart
  const double s1 = (fx * dx + fy * dy) / (la * la), s2 = ((b.x2 - a.x) * dx + (b.y2 - a.y) * dy) / (la * la);
  const double lo = std::max(0.0, std::min(s1, s2)), hi = std::min(1.0, std::max(s1, s2));
  if (lo > hi + eps / la) return {};
  return {{a.x + lo * dx, a.y + lo * dy}, {a.x + hi * dx, a.y + hi * dy}};
}

bool NearEnd(const DrawnEntity& s, double x, double y, double eps) {
  return std::hypot(x - s.x, y - s.y) <= eps || std::hypot(x - s.x2, y - s.y2) <= eps;
}

// Two lines print over each other: they lie along each other, or cross
// where neither ends.
bool PrintOver(const DrawnEntity& a, const DrawnEntity& b) {
  constexpr double kEps = 0.01;
  const auto points = Meeting(a, b, kEps);
  if (points.size() == 2)
    return std::hypot(points[0].first - points[1].first, points[0].second - points[1].second) > kEps;
  return points.size() == 1 && !NearEnd(a, points[0].first, points[0].second, kEps) &&
         !NearEnd(b, points[0].first, points[0].second, kEps);
}

}  // namespace

TEST_F(StyledRealLogTest, CrowdedWaterReadingsPointAtTheirOwnLines) {
  // A reading a day over a few decimetres, as a landslide log has them (the
  // 4/12 level above the 4/10 one, 0.10 m apart), and five a quarter metre
  // apart, in both water columns of the landslide styles and in the
  // groundwater column of a soil log. Each level, its date and its name
  // stand as one block on the level's line, or the block is led to that
  // line by a leader that meets no other line; blocks keep a visible gap;
  // no two marks print over each other; each observation date stands on its
  // own line or is led to it, crossing no other reading's line (or, too
  // dense for leaders a pen apart, each reading is a row of a table beside
  // the marks, a row too wide for one line written over two and led with its
  // group to the span of their levels, or its date stands on a tick of its
  // own at its depth).
  const struct {
    const char* name;
    double levels[5];
  } sets[] = {{"days", {3.20, 3.55, 3.10, 4.05, 3.80}}, {"quarter", {3.10, 3.35, 3.60, 3.85, 4.10}}};
  const struct {
    const char* log;
    int style;
    double depth;
  } logs[] = {{"real_slide", 4, 25.0}, {"real_slide", 5, 25.0}, {"real_soil", 3, 20.0}};
  for (const auto& s : sets) {
    for (const auto& lg : logs) {
      std::string log = DravixFixture(std::string(lg.log) + ".zqw");
      std::string W = "$$W\r\n", w = "$$w\r\n";
      for (int i = 0; i < 5; ++i) {
        W += plat::Format("-%.2f,孔内水位,2023/04/%d,3,,,,\r\n", s.levels[i], 10 + i);
        w += plat::Format("%.2f,04/%d,-%.2f,-%.2f,,,2023,\r\n", s.levels[i], 10 + i, s.levels[i], s.levels[i]);
      }
      const std::size_t from = log.find("$$W\r\n");
      const bool slide = log.find("$$w\r\n") != std::string::npos;
      log.replace(from, log.find(slide ? "$$J\r\n" : "$$e\r\n") - from, slide ? W + w : W);
      const std::string style = Shipped(plat::Format("Style%02d.jcs", lg.style));
      const std::string name = plat::Format("%s_%s%d", s.name, lg.log, lg.style);
      const auto all = Draw(name, WithStyle(log, style));
      const std::map<int, Column> columns = StyleColumns(style);
      auto y = [&](double depth) { return (lg.depth - depth) * 10.0; };
      std::vector<DrawnEntity> body;  // below the header
      for (const DrawnEntity& e : all)
        if (e.y < y(0.0)) body.push_back(e);
      EXPECT_EQ(OverlappingTexts(body), "") << name;
      auto linesIn = [&](const Column& c) {
        std::vector<const DrawnEntity*> lines;
        for (const DrawnEntity& e : all)
          if (e.type == "LINE" && e.y < y(0.0) - 0.01 && std::min(e.x, e.x2) >= c.left - 0.01 &&
              std::max(e.x, e.x2) <= c.right + 0.01)
            lines.push_back(&e);
        return lines;
      };
      // A leader meets no line but its own, where it ends on it.
      auto ledClear = [&](const DrawnEntity& leader, double endX, double endY,
                          const std::vector<const DrawnEntity*>& lines) {
        for (const DrawnEntity* l : lines) {
          if (l == &leader) continue;
          for (const auto& [px, py] : Meeting(leader, *l, 0.05))
            if (std::hypot(px - endX, py - endY) > 0.05) return false;
        }
        return true;
      };

      // The groundwater column: marks a quarter in, their lines 2.0 each side.
      const Column g = columns.at(1027);
      const double markX = 0.75 * g.left + 0.25 * g.right;
      const auto gLines = linesIn(g);
      std::vector<const DrawnEntity*> marks;
      for (const DrawnEntity* l : gLines)
        if (std::min(l->x, l->x2) >= markX - 2.01 && std::max(l->x, l->x2) <= markX + 2.01) marks.push_back(l);
      for (std::size_t i = 0; i < marks.size(); ++i)
        for (std::size_t j = i + 1; j < marks.size(); ++j)
          EXPECT_FALSE(PrintOver(*marks[i], *marks[j]))
              << name << ": mark lines " << marks[i]->x << "," << marks[i]->y << " " << marks[i]->x2 << ","
              << marks[i]->y2 << " and " << marks[j]->x << "," << marks[j]->y << " " << marks[j]->x2 << ","
              << marks[j]->y2;
      std::vector<std::pair<dravix::TextBox, int>> blockBoxes;
      for (int i = 0; i < 5; ++i) {
        const std::string level = plat::Format("%.2f", s.levels[i]);
        const double Y = y(s.levels[i]);
        bool ownLine = false;
        for (const DrawnEntity* l : marks)
          ownLine = ownLine || (std::fabs(l->y - Y) < 0.01 && std::fabs(l->y2 - Y) < 0.01 &&
                                std::fabs(l->x - (markX - 2.0)) < 0.01 && std::fabs(l->x2 - (markX + 2.0)) < 0.01);
        EXPECT_TRUE(ownLine) << name << ": no line at " << level;
        // Or, too dense for leaders a pen apart, its level and date one row
        // of a table beside the marks.
        const DrawnEntity* row = nullptr;
        for (const DrawnEntity& e : all)
          if (e.type == "TEXT" && e.text.rfind(level + " ", 0) == 0 &&
              e.text.find(plat::Format("2023/04/%d", 10 + i)) != std::string::npos)
            row = &e;
        if (row) {
          EXPECT_GE(BoxOf(*row).left, markX + 2.0) << name << " " << level;
          EXPECT_LE(BoxOf(*row).right, g.right + 0.05) << name << " " << level;
          continue;
        }
        const DrawnEntity* text = FindDrawnText(all, level);
        ASSERT_NE(text, nullptr) << name << " " << level;
        const dravix::TextBox box = BoxOf(*text);
        EXPECT_GE(box.left, markX + 2.0) << name << " " << level;
        EXPECT_LE(box.right, g.right + 0.05) << name << " " << level;
        const DrawnEntity* date = FindDrawnText(all, plat::Format("2023/04/%d", 10 + i));
        ASSERT_NE(date, nullptr) << name;
        // Or that row written over two lines, its date under its level, led
        // from the end of its level's line, or from the span joining the
        // lines of the readings its leader serves, to the table's side.
        const dravix::TextBox under = BoxOf(*date);
        if (std::fabs(under.left - box.left) < 1e-6 && under.top <= box.bottom + 1e-6 &&
            box.bottom - under.top < text->height) {
          EXPECT_LE(under.right, g.right + 0.05) << name << " " << level;
          auto spans = [&](double start) {
            if (std::fabs(start - Y) < 0.01) return true;
            for (const DrawnEntity* l : gLines)
              if (std::fabs(l->x - (markX + 2.0)) < 0.01 && std::fabs(l->x2 - l->x) < 1e-9 &&
                  std::min(l->y, l->y2) - 0.01 <= std::min(start, Y) && std::max(l->y, l->y2) + 0.01 >= std::max(start, Y))
                return true;
            return false;
          };
          bool led = false;
          for (const DrawnEntity* l : gLines)
            led = led || (std::fabs(l->x - (markX + 2.0)) < 0.01 && l->x2 > markX + 2.5 && l->x2 < box.left &&
                          spans(l->y));
          EXPECT_TRUE(led) << name << ": the row of " << level << " led from no line of it";
          continue;
        }
        // The date and the name above the level, one block.
        EXPECT_NEAR(BoxOf(*date).bottom, box.bottom + text->height + 0.2, 1e-6) << name << " " << level;
        EXPECT_NEAR(BoxOf(*date).left, box.left, 1e-6) << name << " " << level;
        dravix::TextBox block = box;
        block.top = box.top + 2 * (text->height + 0.2);
        blockBoxes.push_back({block, i});
        if (std::fabs(box.bottom - Y - 0.25) <= 0.1 + 1e-6) continue;  // on its line
        const DrawnEntity* leader = nullptr;
        for (const DrawnEntity* l : gLines)
          if (std::fabs(l->x - (markX + 2.0)) < 0.01 && std::fabs(l->y - Y) < 0.01 && l->x2 > markX + 2.5 &&
              l->x2 < box.left && l->y2 >= box.bottom && l->y2 <= box.top)
            leader = l;
        ASSERT_NE(leader, nullptr) << name << ": " << level << " stands " << box.bottom - Y << " from its line";
        EXPECT_TRUE(ledClear(*leader, leader->x, leader->y, gLines)) << name << ": the leader of " << level;
      }
      for (const auto& [a, i] : blockBoxes)
        for (const auto& [b, j] : blockBoxes) {
          if (i >= j) continue;
          EXPECT_GE(std::max(a.bottom - b.top, b.bottom - a.top), 0.5 * 1.8 - 1e-6)
              << name << ": the blocks of readings " << i << " and " << j << " run together";
        }

      if (!slide) continue;
      // The observation column: each date on its own line or led to it.
      const Column o = columns.at(3601);
      const auto oLines = linesIn(o);
      for (int i = 0; i < 5; ++i) {
        const std::string date = plat::Format("04/%d", 10 + i);
        const double Y = y(s.levels[i]);
        const DrawnEntity* text = FindDrawnText(all, date);
        ASSERT_NE(text, nullptr) << name << " " << date;
        const dravix::TextBox box = BoxOf(*text);
        for (const DrawnEntity* l : oLines)
          EXPECT_FALSE(CrossesBox(*l, box)) << name << ": " << date << " crossed";
        bool between = false;  // another line between the text and its own
        for (const DrawnEntity* l : oLines)
          between = between || (std::fabs(l->y - l->y2) < 1e-6 && l->y > Y + 0.01 && l->y < box.bottom &&
                                std::max(l->x, l->x2) > box.left && std::min(l->x, l->x2) < box.right);
        if (box.bottom >= Y + 0.2 && box.bottom <= Y + 0.3 && !between) continue;
        const DrawnEntity* leader = nullptr;
        for (const DrawnEntity* l : oLines)
          if (std::fabs(l->y2 - Y) < 0.01 && l->y >= box.bottom && l->y <= box.top &&
              (std::fabs(l->x - box.right) < 1.0 || std::fabs(l->x - box.left) < 1.0))
            leader = l;
        ASSERT_NE(leader, nullptr) << name << ": " << date << " stands " << box.bottom - Y << " from its line";
        bool ends = false;  // on its own line, where that line starts
        for (const DrawnEntity* l : oLines)
          ends = ends || (l != leader && std::fabs(l->y - Y) < 0.01 && std::fabs(l->y2 - Y) < 0.01 &&
                          (std::fabs(l->x - leader->x2) < 0.01 || std::fabs(l->x2 - leader->x2) < 0.01));
        EXPECT_TRUE(ends) << name << ": the leader of " << date << " ends off its line";
        EXPECT_TRUE(ledClear(*leader, leader->x2, leader->y2, oLines)) << name << ": the leader of " << date;
      }
    }
  }
}

// A rock log whose first Lugeon test has a top depth that is no number and
// whose second has a detail value mistyped: the drawing is that of the log
// without the first test and with the second's values up to the mistyped one
// (the later tests drawn, not lost behind the first), and the message after
// the open names both.
TEST_F(StyledRealLogTest, ALugeonTestWithoutADepthIsNamedAndTheLaterTestsAreDrawn) {
  namespace lm = log_mutation;
  const std::string style = Shipped("Style01.jcs");
  const std::vector<std::string> lines = lm::Lines(WithStyle(DravixFixture("real_rock.zqw"), style));
  const lm::DepthRows tests = lm::RecordRows(lines, 'P');
  ASSERT_EQ(tests.lines.size(), 3u);
  const std::size_t first = tests.lines[0], second = tests.lines[1];
  const std::size_t typo = lines[second].find(",5.20,") + 1;
  ASSERT_NE(typo, std::string::npos + 1);
  // The second test: 0.20,1.50,0.39,3.10,0.59 kept; 5.2O and the 8 values after it named.
  std::vector<std::string> mutated = lines;
  mutated[first] = "x" + lines[first];
  mutated[second] = lines[second].substr(0, typo) + "5.2O" + lines[second].substr(typo + 4);
  std::vector<std::string> cleaned = lines;
  cleaned[second] = lines[second].substr(0, typo);
  cleaned.erase(cleaned.begin() + static_cast<std::ptrdiff_t>(first));
  std::vector<std::string> noTests = lines;
  noTests.erase(noTests.begin() + static_cast<std::ptrdiff_t>(first),
                noTests.begin() + static_cast<std::ptrdiff_t>(tests.lines[2]) + 1);

  Draw("lugeon", lm::Join(noTests));
  const std::string withoutTests = bytes;
  std::filesystem::remove(root / "in" / "lugeon.dxf");  // drawn again without asking
  fe.Reset();
  Draw("lugeon", lm::Join(cleaned));
  const std::string expected = bytes;
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_NE(expected, withoutTests);  // the tests are drawn
  std::filesystem::remove(root / "in" / "lugeon.dxf");
  fe.Reset();
  Draw("lugeon", lm::Join(mutated));
  EXPECT_EQ(bytes, expected);
  // The first test is left out for its depth: the depth is named as no
  // number, and the record whole, every value the line held (its depths
  // too) by its field and value.
  std::vector<std::string> leftOut;
  {
    static const char* const kNames[] = {"上端深度", "下端深度", "限界圧力", "ルジオン値",
                                         "圧力開始点", "注入量開始点", "圧力最大スケール", "注入量最大スケール",
                                         "作図フラグ", "詳細データ"};
    const std::string& line = mutated[first];
    std::size_t field = 1, at = 0;
    for (std::size_t comma; at <= line.size(); at = comma + 1, ++field) {
      comma = line.find(',', at);
      if (comma == std::string::npos) comma = line.size();
      if (comma == at) continue;
      const std::string name = field <= std::size(kNames) ? kNames[field - 1] : plat::Format("第%zu項目", field);
      leftOut.push_back("ルジオン試験 " + name + "「" + line.substr(at, comma - at) + "」");
    }
  }
  ASSERT_EQ(leftOut.front(), "ルジオン試験 上端深度「x" + lines[first].substr(0, lines[first].find(',')) + "」");
  const borlex::OpenAccount& a = borlex::CurrentOpenAccount();
  ASSERT_EQ(a.Entries().size(), leftOut.size() + 2);
  EXPECT_EQ(a.Entries()[0].heading, borlex::kAccountNotNumber);
  EXPECT_EQ(a.Entries()[0].item, "ルジオン試験 上端深度");
  EXPECT_EQ(a.Entries()[0].line, static_cast<int>(first) + 1);
  std::string leftOutLines;
  for (std::size_t i = 0; i < leftOut.size(); ++i) {
    EXPECT_EQ(a.Entries()[i + 1].heading, borlex::kAccountInRecordLeftOut);
    EXPECT_EQ(a.Entries()[i + 1].item, leftOut[i]);
    EXPECT_EQ(a.Entries()[i + 1].line, static_cast<int>(first) + 1);
    leftOutLines += plat::Format("　%s %zu行目 1件\n", leftOut[i].c_str(), first + 1);
  }
  const borlex::AccountEntry& detail = a.Entries().back();
  EXPECT_EQ(detail.heading, borlex::kAccountNotNumber);
  EXPECT_EQ(detail.item, "ルジオン試験 詳細データ");
  EXPECT_EQ(detail.line, static_cast<int>(second) + 1);
  EXPECT_EQ(detail.count, 9);
  ASSERT_EQ(fe.Messages().size(), 1u);
  // The whole list, as the box's copy gives it.
  EXPECT_NE(fe.Messages()[0].text.find(plat::Format("　ルジオン試験 上端深度 %zu行目 1件\n", first + 1)), std::string::npos);
  EXPECT_NE(fe.Messages()[0].text.find(plat::Format("　ルジオン試験 詳細データ %zu行目 9件\n", second + 1)), std::string::npos);
  EXPECT_NE(fe.Messages()[0].text.find(std::string(borlex::kAccountInRecordLeftOut) + "\n" + leftOutLines.substr(0, 40)),
            std::string::npos)
      << plat::Cp932ToUtf8(fe.Messages()[0].text);
}

TEST_F(StyledRealLogTest, AFortnightOfDailyReadingsReadsAtAGlance) {
  // A landslide log's normal record: a reading a day for fourteen days over
  // a metre, going down and up. In both landslide styles every level and
  // date is drawn once, no text prints over another, and in both water
  // columns no two leaders cross or come closer than a pen (0.5 mm), nor
  // the leaders of one table's fan (ending on one side of its frame) closer
  // than 1 mm, which the eye can follow from row to mark; every text of
  // those columns keeps width factor 0.5 and 0.6 of its column's height.
  // Over a metre, and a few centimetres apart between 4.15 and 5.15 m.
  const double spread[] = {3.20, 3.35, 3.10, 3.45, 3.60, 3.55, 3.80, 3.70, 3.95, 4.05, 3.90, 4.15, 4.00, 4.20};
  const double close[] = {4.15, 4.20, 4.18, 4.25, 4.32, 4.30, 4.41, 4.50, 4.47, 4.62, 4.78, 4.85, 5.02, 5.15};
  for (const double* levels : {spread, close})
  for (int n : {4, 5}) {
    std::string W = "$$W\r\n", w = "$$w\r\n";
    for (int i = 0; i < 14; ++i) {
      W += plat::Format("-%.2f,孔内水位,2023/04/%02d,3,,,,\r\n", levels[i], 10 + i);
      w += plat::Format("%.2f,04/%02d,-%.2f,-%.2f,,,2023,\r\n", levels[i], 10 + i, levels[i], levels[i]);
    }
    std::string log = DravixFixture("real_slide.zqw");
    const std::size_t from = log.find("$$W\r\n");
    log.replace(from, log.find("$$J\r\n") - from, W + w);
    const std::string style = Shipped(plat::Format("Style%02d.jcs", n));
    const std::string name = plat::Format("%s_slide%d", levels == spread ? "fortnight" : "close", n);
    const auto all = Draw(name, WithStyle(log, style));
    const std::map<int, Column> columns = StyleColumns(style);
    auto y = [](double depth) { return (25.0 - depth) * 10.0; };
    std::vector<DrawnEntity> body;
    for (const DrawnEntity& e : all)
      if (e.y < y(0.0)) body.push_back(e);
    EXPECT_EQ(OverlappingTexts(body), "") << name;
    for (int i = 0; i < 14; ++i) {
      int dates = 0, observed = 0;
      for (const DrawnEntity& e : all) {
        dates += e.type == "TEXT" && e.text.find(plat::Format("2023/04/%02d", 10 + i)) != std::string::npos;
        observed += e.type == "TEXT" && e.text == plat::Format("04/%02d", 10 + i);
      }
      EXPECT_EQ(dates, 1) << name << " day " << 10 + i;
      EXPECT_EQ(observed, 1) << name << " day " << 10 + i;
    }
    for (int code : {1027, 3601}) {
      const Column c = columns.at(code);
      // A table's frame side: upright, each end where a line across ends.
      auto acrossEnds = [&](double px, double py) {
        for (const DrawnEntity& e : body)
          if (e.type == "LINE" && std::fabs(e.y - e.y2) < 1e-9 && std::fabs(e.y - py) < 1e-6 &&
              (std::fabs(e.x - px) < 1e-6 || std::fabs(e.x2 - px) < 1e-6))
            return true;
        return false;
      };
      std::vector<const DrawnEntity*> leaders, sides;  // lines neither across nor a mark's side
      for (const DrawnEntity& e : body)
        if (e.type == "LINE" && std::min(e.x, e.x2) >= c.left - 0.01 && std::max(e.x, e.x2) <= c.right + 0.01 &&
            std::fabs(e.y - e.y2) > 1e-9 &&
            !(std::fabs(std::fabs(e.x2 - e.x) - 1.0) < 1e-6 && std::fabs(std::fabs(e.y2 - e.y) - 1.0) < 1e-6))
          (std::fabs(e.x - e.x2) < 1e-9 && acrossEnds(e.x, e.y) && acrossEnds(e.x2, e.y2) ? sides : leaders).push_back(&e);
      auto sideOf = [&](const DrawnEntity& l) -> const DrawnEntity* {
        for (const DrawnEntity* f : sides)
          for (const auto& [px, py] : {std::pair{l.x, l.y}, std::pair{l.x2, l.y2}})
            if (std::fabs(f->x - px) < 1e-6 && py >= std::min(f->y, f->y2) - 1e-6 && py <= std::max(f->y, f->y2) + 1e-6)
              return f;
        return nullptr;
      };
      for (const DrawnEntity& e : body)
        if (e.type == "TEXT" && BoxOf(e).left >= c.left - 0.01 && BoxOf(e).right <= c.right + 0.01) {
          EXPECT_GE(e.widthFactor, 0.5 - 1e-9) << name << " " << code << " " << plat::Cp932ToUtf8(e.text);
          EXPECT_GE(e.height, 0.6 * 1.8 - 1e-9) << name << " " << code << " " << plat::Cp932ToUtf8(e.text);
        }
      for (std::size_t i = 0; i < leaders.size(); ++i)
        for (std::size_t j = i + 1; j < leaders.size(); ++j) {
          EXPECT_FALSE(PrintOver(*leaders[i], *leaders[j])) << name << " " << code;
          const bool fan = sideOf(*leaders[i]) && sideOf(*leaders[i]) == sideOf(*leaders[j]);  // one table's
          double least = HUGE_VAL;  // measured along both
          for (int k = 0; k <= 200; ++k) {
            const double t = k / 200.0;
            for (const auto& [a, b] : {std::pair{leaders[i], leaders[j]}, std::pair{leaders[j], leaders[i]}}) {
              const double px = a->x + t * (a->x2 - a->x), py = a->y + t * (a->y2 - a->y);
              const double dx = b->x2 - b->x, dy = b->y2 - b->y;
              const double u = std::clamp(((px - b->x) * dx + (py - b->y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
              least = std::min(least, std::hypot(px - b->x - u * dx, py - b->y - u * dy));
            }
          }
          EXPECT_GE(least, (fan ? 1.0 : 0.5) - 1e-6) << name << " " << code;
        }
    }
  }
}
