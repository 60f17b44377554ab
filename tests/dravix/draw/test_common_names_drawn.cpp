// The common soil and rock names of Japanese logs drawn through the shipped
// name masters: every name of both masters and the names engineers write
// (loam, gabbro, schist, hornfels, fault zones, sandy silt, silty sand...)
// fills its band, and a name with an admixture or quality word fills it with
// the main pattern and the overlay together. Two simplified logs drawn through
// the main dialog (fill over talus and loam; the common rocks) show each band
// filled, with a PNG for the reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "common/geology_names.h"
#include "dravix/draw/geology_column.h"
#include "dravix/dxf/patterns/geology_symbol.h"
#include "dravix/pattern_map.h"
#include "dravix/program_state.h"
#include "dravix/readers/tivra_file.h"
#include "platform/text.h"
#include "platform/ui/input.h"
#include "tests/dravix/dxf/patterns/pattern_test_kit.h"
#include "tests/dravix/shipped_styles_fixture.h"

using namespace dravix;

namespace {

constexpr double kWidth = 10;    // band width, sheet millimetres
constexpr double kDepth = 10;    // band depth in metres: 100 mm at 1:100
constexpr double kHeight = 100;

// The patterns the geology column lays over each other for a code: the main
// pattern and its overlays (tens and units) below 10000, AB00 and CD00 of a
// side-by-side 9ABCD, a code of 10000 and above whole.
std::vector<long> Parts(long code) {
  std::vector<long> parts;
  if (code >= 90000 && code <= 99999) {
    parts = {code % 10000 / 100 * 100, code % 100 * 100};
  } else if (code >= 10000) {
    parts = {code};
  } else {
    parts = {code / 100 * 100, code / 10 % 10 * 10, code % 10};
  }
  parts.erase(std::remove(parts.begin(), parts.end(), 0L), parts.end());
  return parts;
}

// The names engineers write, with the pattern code each must be drawn with:
// main pattern, then the overlay of its admixture (units) or quality (tens).
const std::pair<const char*, long> kCommonNames[] = {
    {"ローム", 1200},          {"関東ローム", 1200},        {"斑れい岩", 2600},          {"結晶片岩", 6400},
    {"ホルンフェルス", 5000},  {"破砕帯", 9200},            {"砂混じりシルト", 502},     {"砂質シルト", 510},
    {"シルト質砂", 1530},      {"礫混じり砂", 1501},        {"砂質粘土", 610},           {"粘土質砂", 1540},
    {"シルト混じり砂", 1503},  {"粘土混じり砂礫", 1604},    {"礫混じり粘土", 601},       {"有機質粘土", 650},
    {"腐植物混じり粘土", 607}, {"貝殻混じり砂", 1508},      {"玉石混じり砂礫", 1605},    {"砂まじり礫", 102},
    {"細粒分まじり砂", 1503},  {"細粒分質砂", 1530},        {"礫質砂", 1520},            {"砂質礫", 110},
    {"礫混り砂質シルト", 511}, {"木片混じりシルト", 507},   {"火山灰質粘性土", 1200},    {"泥炭", 900},
    {"砂質泥岩", 4710},        {"泥質片岩", 6400},          {"強風化花崗岩", 2100},      {"風化安山岩", 2800},
    {"かんらん岩", 3100},      {"デイサイト", 2700},        {"溶結凝灰岩", 3000},        {"断層粘土", 9300},
    {"砂岩・泥岩互層", 91547}, {"砂岩泥岩互層", 91547},     {"埋土", 10030},             {"崖錐堆積物", 10040},
};

// The box an entity covers: the ends of a line, a circle's box, the points of
// an arc's sweep, an ellipse's box by its major axis.
struct Box {
  double left = 1e300, bottom = 1e300, right = -1e300, top = -1e300;
  void Add(double x, double y) {
    left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, y), top = std::max(top, y);
  }
};
Box Covered(const WrittenEntity& e) {
  Box b;
  const double x = e.Get("10"), y = e.Get("20");
  if (e.type == "LINE") {
    b.Add(x, y);
    b.Add(e.Get("11"), e.Get("21"));
  } else if (e.type == "CIRCLE") {
    const double r = e.Get("40");
    b.Add(x - r, y - r);
    b.Add(x + r, y + r);
  } else if (e.type == "ARC") {
    const double r = e.Get("40"), from = e.Get("50");
    double sweep = e.Get("51") - from;
    while (sweep < 0) sweep += 360;
    for (int step = 0; step <= 360; ++step) {  // the sweep in 361 points, both ends included
      const double t = (from + sweep * step / 360) * 3.14159265358979323846 / 180;
      b.Add(x + r * std::cos(t), y + r * std::sin(t));
    }
  } else if (e.type == "ELLIPSE") {
    const double m = std::hypot(e.Get("11"), e.Get("21"));
    b.Add(x - m, y - m);
    b.Add(x + m, y + m);
  }
  return b;
}

}  // namespace

class CommonNamesDrawn : public ShippedStylesFixture {
 protected:
  // The band of one layer named so, opened from an editor log with the
  // pattern update on; its code in *code. The band is width millimetres wide
  // and depth metres deep (10 mm a metre).
  std::vector<WrittenEntity> Band(const std::string& name, long* code, double width = kWidth,
                                  double depth = kDepth) {
    ClearBoringTables(Tables());
    ParseTivraLine(Tables(), "$$A", 1);
    ParseTivraLine(Tables(), plat::Format("%.2f,", depth) + name + ",,,,,,,,,", 1);
    *code = plat::ParseInt(Tables().A(1, 5));
    return Drawn([&](plat::fs::FileWriter& out) {
      DrawGeologyBand(out, Tables(), SheetTransform{}, "G", 1000, 1, 0, width, 0, depth, 0);
    });
  }
  // One pattern alone on the same band.
  std::vector<WrittenEntity> Pattern(long code) {
    return Drawn([&](plat::fs::FileWriter& out) {
      DrawGeologySymbol(out, "G", 1000, static_cast<int>(code), 0, -kHeight, kWidth, 0, 1.0);
    });
  }
  std::vector<WrittenEntity> Drawn(const std::function<void(plat::fs::FileWriter&)>& draw) {
    {
      plat::fs::FileWriter out;
      EXPECT_TRUE(out.Create("C:\\band.bin"));
      draw(out);
      EXPECT_TRUE(out.Close());
    }
    std::ifstream in(root / "band.bin", std::ios::binary);
    return ReadEntities(std::string(std::istreambuf_iterator<char>(in), {}));
  }
  void Load(const char* master, int flag) {
    LoadDxfPatternMap(kData + std::string(master), flag);
    ASSERT_TRUE(fe.Messages().empty());
  }
  // The band of name is not blank, holds every pattern its code lays over
  // each other (each one drawn alone, entity for entity) and, for an
  // admixture, at least two of them. The band's code.
  long ExpectDrawnWhole(const std::string& name, bool admixture) {
    long code = 0;
    const std::vector<WrittenEntity> band = Band(name, &code);
    const std::string what = plat::Cp932ToUtf8(name) + " (" + std::to_string(code) + ")";
    EXPECT_FALSE(band.empty()) << what << " draws a blank band";
    const std::vector<long> parts = Parts(code);
    EXPECT_FALSE(parts.empty()) << what;
    if (admixture) {
      EXPECT_GE(parts.size(), 2u) << what << " lacks its overlay";
    }
    std::multiset<std::string> drawn;
    for (const WrittenEntity& e : band) drawn.insert(e.Text());
    for (long part : parts) {
      const std::vector<WrittenEntity> alone = Pattern(part);
      EXPECT_FALSE(alone.empty()) << what << ": pattern " << part << " draws nothing";
      std::multiset<std::string> rest = drawn;
      for (const WrittenEntity& e : alone) {
        const auto at = rest.find(e.Text());
        if (at == rest.end()) {
          ADD_FAILURE() << what << ": the band lacks " << e.Text() << " of pattern " << part;
          break;
        }
        rest.erase(at);
      }
    }
    return code;
  }
};

// Every name of both masters, each admixture and quality word before a main
// name, and the common names with the code each is drawn with.
TEST_F(CommonNamesDrawn, EveryMasterNameAndEveryCommonNameFillsItsBand) {
  for (const auto& [master, flag] : {std::pair{"DdxfA.mst", 0}, std::pair{"WdtvVKQ.mst", 1}}) {
    SCOPED_TRACE(master);
    Load(master, flag);
    const borlex::GeologyNameTables g = borlex::GeologyNames();
    int names = 0;
    for (int group : {1, 4}) {
      ASSERT_LE(g.ranges[group].first, g.ranges[group].last) << group;
      for (int i = g.ranges[group].first; i <= g.ranges[group].last; ++i, ++names)
        EXPECT_EQ(ExpectDrawnWhole(g.names[i], false), g.codes[i]) << plat::Cp932ToUtf8(g.names[i]);
    }
    // Admixture words before silt, quality words before sand: each word's
    // overlay over the main pattern.
    for (const auto& [group, main, mainCode] : {std::tuple{2, "シルト", 500L}, std::tuple{3, "砂", 1500L}}) {
      ASSERT_LE(g.ranges[group].first, g.ranges[group].last) << group;
      for (int i = g.ranges[group].first; i <= g.ranges[group].last; ++i, ++names)
        EXPECT_EQ(ExpectDrawnWhole(g.names[i] + main, true), mainCode + g.codes[i]) << plat::Cp932ToUtf8(g.names[i]);
    }
    EXPECT_GE(names, 120);
    for (const auto& [name, code] : kCommonNames)
      EXPECT_EQ(ExpectDrawnWhole(name, Parts(code).size() > 1 && code < 90000), code) << plat::Cp932ToUtf8(name);
  }
}

// Simplified logs through the main dialog: every band of the geology column
// holds pattern entities between its boundaries.
class CommonNamesLog : public ShippedStylesFixture {
 protected:
  // The soil log of the fixtures with its layers replaced and its water
  // levels taken out (their marks stand in the log column).
  static std::string LogOf(const std::vector<std::pair<double, std::string>>& layers) {
    std::string log = DravixFixture("real_soil.zqw");
    std::string rows = "$$A\r\n";
    for (const auto& [depth, name] : layers) rows += plat::Format("%.2f,", depth) + name + ",,灰,,,247,,,,\r\n";
    auto replaceSection = [&](const std::string& head, const std::string& with) {
      const std::size_t from = log.find(head + "\r\n");
      ASSERT_NE(from, std::string::npos) << head;
      const std::size_t to = log.find("\r\n$$", from + 2) + 2;
      log.replace(from, to - from, with);
    };
    replaceSection("$$A", rows);
    replaceSection("$$W", "$$W\r\n");
    return log;
  }
  // Draws the log in kind (2 soil, 3 rock) and checks each band.
  void DrawAndCheck(const std::vector<std::pair<double, std::string>>& layers, int kind, const std::string& name) {
    WriteIn(name + ".zqw", LogOf(layers));
    Run([&](ui::Dialog&) {
      ui::ClickControl(kIdKindSoil + kind - 2);
      Open("C:\\in\\" + name + ".zqw");
      SaveAs("C:\\in\\" + name + ".dxf");
    });
    EXPECT_TRUE(fe.Messages().empty());
    const std::filesystem::path dxf = root / "in" / (name + ".dxf");
    ASSERT_TRUE(std::filesystem::exists(dxf));
    const DxfCheck check = CheckDxf(dxf, pictures / (name + ".png"));
    EXPECT_EQ(check.status, 0) << check.report;
    EXPECT_TRUE(check.Has("audit clean")) << check.report;
    std::ifstream in(dxf, std::ios::binary);
    const std::vector<WrittenEntity> entities = ReadEntities(std::string(std::istreambuf_iterator<char>(in), {}));

    // The log column: the leftmost two of the full-height frame lines.
    double longest = 0;
    for (const WrittenEntity& e : entities)
      if (e.type == "LINE" && std::fabs(e.Get("10") - e.Get("11")) < 1e-6)
        longest = std::max(longest, std::fabs(e.Get("21") - e.Get("20")));
    std::vector<double> xs;
    double top = -1e300, bottom = 1e300;
    for (const WrittenEntity& e : entities)
      if (e.type == "LINE" && std::fabs(e.Get("10") - e.Get("11")) < 1e-6 &&
          std::fabs(std::fabs(e.Get("21") - e.Get("20")) - longest) < 1e-6) {
        xs.push_back(e.Get("10"));
        top = std::max({top, e.Get("20"), e.Get("21")});
        bottom = std::min({bottom, e.Get("20"), e.Get("21")});
      }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end(), [](double a, double b) { return std::fabs(a - b) < 1e-6; }), xs.end());
    ASSERT_GE(xs.size(), 2u);
    const double x1 = xs[0], x2 = xs[1], total = layers.back().first;
    auto y = [&](double depth) { return top + (bottom - top) * depth / total; };

    double from = 0;
    for (const auto& [depth, layer] : layers) {
      const double yTop = y(from) - 0.01, yBottom = y(depth) + 0.01;
      int inside = 0;
      for (const WrittenEntity& e : entities) {
        if (e.type != "LINE" && e.type != "CIRCLE" && e.type != "ARC" && e.type != "ELLIPSE") continue;
        const bool line = e.type == "LINE";
        // A rule may run from edge to edge; nothing at a boundary counts.
        auto within = [&](double x, double yy) { return x > x1 - 0.01 && x < x2 + 0.01 && yy < yTop && yy > yBottom; };
        if (within(e.Get("10"), e.Get("20")) && (!line || within(e.Get("11"), e.Get("21")))) ++inside;
      }
      EXPECT_GT(inside, 0) << name << ": " << plat::Cp932ToUtf8(layer) << " from " << from << " to " << depth
                           << " is blank";
      from = depth;
    }
  }
};

TEST_F(CommonNamesLog, FillOverTalusAndLoamInASoilLog) {
  DrawAndCheck({{0.50, "表土"},
                {1.50, "盛土"},
                {3.00, "埋土"},
                {4.50, "崖錐堆積物"},
                {6.00, "ローム"},
                {7.00, "関東ローム"},
                {8.00, "火山灰質粘性土"},
                {9.50, "砂混じりシルト"},
                {11.00, "砂質シルト"},
                {12.50, "シルト質砂"},
                {14.00, "礫混じり砂"},
                {15.00, "有機質粘土"},
                {16.50, "砂質粘土"},
                {18.00, "細粒分まじり砂"},
                {20.00, "砂礫"}},
               2, "soil_common");
}

TEST_F(CommonNamesLog, TheCommonRocksInARockLog) {
  DrawAndCheck({{1.0, "花崗岩"},      {2.0, "斑れい岩"},     {3.0, "結晶片岩"},     {4.0, "ホルンフェルス"},
                {5.0, "破砕帯"},      {6.0, "安山岩"},       {7.0, "玄武岩"},       {8.0, "流紋岩"},
                {9.0, "凝灰岩"},      {10.0, "砂岩・泥岩互層"}, {11.0, "チャート"},  {12.0, "石灰岩"},
                {13.0, "蛇紋岩"},     {14.0, "片麻岩"},      {15.0, "閃緑岩"},      {16.0, "かんらん岩"},
                {17.0, "溶結凝灰岩"}, {18.0, "泥岩"},        {19.0, "砂岩"},        {20.0, "頁岩"}},
               3, "rock_common");
}

// Each admixture and quality overlay the masters give stays inside the box
// it is given: a thin layer, a narrow column, a tall one, a split band's part
// (0.05 mm).
TEST_F(CommonNamesDrawn, OverlaysStayInTheirBand) {
  Load("DdxfA.mst", 0);
  const borlex::GeologyNameTables g = borlex::GeologyNames();
  std::set<long> overlays;
  for (int group : {2, 3})
    for (int i = g.ranges[group].first; i <= g.ranges[group].last; ++i) overlays.insert(g.codes[i]);
  EXPECT_EQ(overlays.size(), 13u);
  for (const auto& [width, height] : {std::pair{8.0, 3.0}, std::pair{8.0, 1.5}, std::pair{4.0, 10.0},
                                      std::pair{20.0, 5.0}, std::pair{8.0, 120.0}, std::pair{40.0, 20.0}}) {
    for (double fill : {1.0, 0.5}) {
      for (long code : overlays) {
        const std::vector<WrittenEntity> drawn = Drawn([&](plat::fs::FileWriter& out) {
          DrawGeologySymbol(out, "G", 1000, static_cast<int>(code), 0, -height, width, 0, fill);
        });
        int outside = 0;
        std::string first;
        for (const WrittenEntity& e : drawn) {
          const Box b = Covered(e);
          if ((b.left < -0.05 || b.right > width + 0.05 || b.top > 0.05 || b.bottom < -height - 0.05) &&
              outside++ == 0)
            first = e.Text();
        }
        EXPECT_EQ(outside, 0) << code << " in " << width << " x " << height << " mm, fill " << fill << ", e.g. "
                              << first;
      }
    }
  }
}
