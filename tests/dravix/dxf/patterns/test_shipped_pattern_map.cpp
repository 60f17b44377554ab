// The shipped geology-name masters and pattern catalogue read as the legends
// of Japanese geological logs are read: each rock and soil name, opened as a
// layer of an editor log, fills its band with the motif its convention wants
// (granite crosses, sandstone dots, conglomerate circles, limestone brick,
// tuff V marks, clay rules...), and each catalogue line's description says
// what its code draws.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/geology_names.h"
#include "platform/text.h"
#include "tests/dravix/band_drawing_fixture.h"
#include "tests/dravix/dxf/patterns/pattern_looks.h"

using namespace dravix;

namespace {

// What engineers expect of each rock and soil name of the masters.
struct Convention {
  const char* name;
  Look look;
};
const Convention kConventions[] = {
    // soils: gravel circles, sand dots, silt dashes, clay rules, organic soils waves and tufts
    {"礫", Look::Circles},
    {"砂礫", Look::CirclesAndDots},
    {"玉石", Look::LargeCircles},
    {"巨石", Look::LargeCircles},
    {"砂", Look::Dots},
    {"細砂", Look::Dots},
    {"シルト", Look::Dashes},
    {"粘土", Look::Rules},
    {"粘性土", Look::VerticalStrokes},
    {"砂質土", Look::DashesAndDots},
    {"礫質土", Look::Circles},
    {"有機質土", Look::Waves},
    {"腐植土", Look::Tufts},
    {"火山灰", Look::Rings},
    {"マサ", Look::CrossesAndDots},  // weathered granite: its crosses in sand
    // sedimentary rocks
    {"砂岩", Look::Dots},
    {"泥岩", Look::Dashes},
    {"頁岩", Look::Rules},
    {"礫岩", Look::Circles},
    {"石灰岩", Look::Brick},
    {"粘板岩", Look::DashesAndRules},
    // pyroclastic rocks: V marks (the breccias' clasts among them are coded below)
    {"凝灰岩", Look::VMarks},
    // plutonic rocks crosses, volcanic rocks ticks
    {"花崗岩", Look::Crosses},
    {"閃緑岩", Look::Saltires},
    {"流紋岩", Look::TMarks},
    {"安山岩", Look::InvertedTMarks},
    {"玄武岩", Look::LMarks},
    // metamorphic rocks: wavy bands
    {"片麻岩", Look::Waves},
    {"蛇紋岩", Look::Waves},
    {"緑色岩", Look::Waves},
    // the common names of logs whose motif a look tells
    {"細粒土", Look::Dashes},
    {"中礫", Look::Circles},
    {"細礫", Look::Rings},
    {"巨礫", Look::LargeCircles},
    {"転石", Look::LargeCircles},
    {"スコリア", Look::Rings},
    {"火山礫", Look::Rings},
    {"泥炭", Look::Tufts},
    {"黒泥", Look::Tufts},
    {"高有機質土", Look::Tufts},
    {"亜炭", Look::Tufts},
    {"硬質粘土", Look::Rules},
    {"シルト岩", Look::Dashes},
    {"層状泥岩", Look::Rules},
    {"細礫岩", Look::Circles},
    {"千枚岩", Look::DashesAndRules},
    {"大理石", Look::Brick},
    {"ドロマイト", Look::Brick},
    {"火山礫凝灰岩", Look::Rings},
    {"軽石凝灰岩", Look::Rings},
    {"溶結凝灰岩", Look::VMarks},
    {"デイサイト", Look::TMarks},
    {"石英安山岩", Look::TMarks},
    {"花崗閃緑岩", Look::Crosses},
    {"石英閃緑岩", Look::Saltires},
    {"角閃岩", Look::Waves},
    {"ミグマタイト", Look::Waves},
    // hornfels: short strokes crossing every way, a felt of its own
    {"ホルンフェルス", Look::CrossingStrokes},
    // fault rocks: crushed angular fragments among the strokes of the shear;
    // fault clay the rules of clay with the fragments between them
    {"破砕帯", Look::FragmentsAndShears},
    {"断層角礫", Look::FragmentsAndShears},
    {"カタクラサイト", Look::FragmentsAndShears},
    {"断層粘土", Look::FiguresBetweenRules},
    // siliceous rocks: thin beds holding rhombs of silica; breccia angular clasts
    {"チャート", Look::FiguresBetweenRules},
    {"珪岩", Look::FiguresBetweenRules},
    {"角礫岩", Look::Fragments},
};

// Names whose motif no look tells apart: each drawn with the catalogue code
// whose line depicts it. A melange takes the blocks in a layered matrix of
// pebbly mudstone rather than a fill's look.
const struct {
  const char* name;
  long code;
} kCodedNames[] = {
    {"ローム", 1200},      {"火山灰質粘性土", 1200}, {"軽石", 1700},       {"含礫泥岩", 4600},
    {"珪質泥岩", 7100},    {"凝灰質泥岩", 4760},     {"凝灰質岩", 4100},   {"砂質頁岩", 4810},
    {"炭質頁岩", 4850},    {"溶岩", 2800},           {"斑れい岩", 2600},   {"はんれい岩", 2600},
    {"かんらん岩", 3100},  {"花崗斑岩", 2400},       {"石英斑岩", 2400},   {"ひん岩", 2500},
    {"輝緑岩", 2500},      {"ドレライト", 2500},     {"結晶片岩", 6400},   {"片岩", 6400},
    {"緑色片岩", 6400},    {"混在岩", 4600},
    {"凝灰角礫岩", 7200},    {"火山角礫岩", 7200},    {"礫質砂岩", 1520},
};

// The catalogue's descriptions and the look each promises.
const std::map<std::string, Look> kDescriptions = {
    {"大きい円", Look::Circles},       {"円（格子）", Look::Circles},
    {"円（大）", Look::Circles},       {"円（粗）", Look::Circles},
    {"円（小）", Look::Circles},       {"大小の円", Look::LargeCircles},
    {"大小の円（2）", Look::LargeCircles}, {"円と点", Look::CirclesAndDots},
    {"大小の点", Look::Dots},          {"二重円（千鳥）", Look::Rings},
    {"二重円（格子）", Look::Rings},   {"二重円（粗）", Look::Rings},
    {"二重円（密）", Look::Rings},     {"二重円（疎）", Look::Rings},
    {"小さい二重円（千鳥）", Look::Rings}, {"小さい二重円（格子）", Look::Rings},
    {"破線", Look::Dashes},            {"破線（細）", Look::Dashes},
    {"破線交互", Look::Dashes},        {"横線", Look::Rules},
    {"二重横線", Look::Rules},         {"破線と横線", Look::DashesAndRules},
    {"縦短線", Look::VerticalStrokes}, {"縦線", Look::FullHeightLines},
    {"波線", Look::Waves},             {"円弧", Look::Waves},
    {"二重円弧", Look::Waves},         {"円弧と短線", Look::Waves},
    {"草形", Look::Tufts},             {"れんが積み", Look::Brick},
    {"三角", Look::Triangles},         {"三角と点", Look::TrianglesAndDots},
    {"十字", Look::Crosses},           {"十字と点", Look::CrossesAndDots},
    {"×印", Look::Saltires},           {"T字", Look::TMarks},
    {"逆T字", Look::InvertedTMarks},   {"L字", Look::LMarks},
    {"V字", Look::VMarks},             {"角ばった破片と剪断線", Look::FragmentsAndShears},
    {"角ばった礫", Look::Fragments},   {"横線と角ばった破片", Look::FiguresBetweenRules},
    {"横線と菱形", Look::FiguresBetweenRules}, {"交差する短線", Look::CrossingStrokes},
};

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out(1);
  for (char c : line) {
    if (c == ',') out.emplace_back();
    else out.back().push_back(c);
  }
  return out;
}

}  // namespace

// Each layer's band as the log drawings draw it.
class ShippedPatternMap : public BandDrawingTest {};

TEST_F(ShippedPatternMap, EveryRockAndSoilNameLooksAsItsConventionWants) {
  for (const auto& [master, flag] : {std::pair{"DdxfA.mst", 0}, std::pair{"WdtvVKQ.mst", 1}}) {
    SCOPED_TRACE(master);
    Load(master, flag);
    for (const Convention& c : kConventions) {
      long code = 0;
      std::string why;
      const std::vector<WrittenEntity> drawn = Band(c.name, &code);
      EXPECT_GT(drawn.size(), 5u) << plat::Cp932ToUtf8(c.name) << " " << code;
      EXPECT_TRUE(LooksLike(drawn, c.look, 0, kBandWidth, kBandHeight, &why))
          << plat::Cp932ToUtf8(c.name) << " (" << code << ") should show " << LookName(c.look) << ": " << why;
    }
    for (const auto& c : kCodedNames) {
      long code = 0;
      EXPECT_GT(Band(c.name, &code).size(), 5u) << plat::Cp932ToUtf8(c.name) << " " << code;
      EXPECT_EQ(code, c.code) << plat::Cp932ToUtf8(c.name);
    }
    // No rock or soil name of the master goes unchecked.
    const borlex::GeologyNameTables& g = borlex::GeologyNames();
    std::set<std::string> checked;
    for (const Convention& c : kConventions) checked.insert(c.name);
    for (const auto& c : kCodedNames) checked.insert(c.name);
    ASSERT_LE(g.ranges[4].first, g.ranges[4].last);
    for (int i = g.ranges[4].first; i <= g.ranges[4].last; ++i)
      EXPECT_TRUE(checked.count(g.names[i])) << plat::Cp932ToUtf8(g.names[i]) << " has no convention in the test";
  }
}

// The swap that made a sandstone layer read as granite: a band of each in
// one log, and a name holding either (weathered granite) keeps the crosses.
TEST_F(ShippedPatternMap, GraniteIsCrossedAndSandstoneDotted) {
  Load("DdxfA.mst", 0);
  const struct {
    const char* name;
    Look look;
  } cases[] = {{"花崗岩", Look::Crosses},      {"強風化花崗岩", Look::Crosses}, {"灰白色花崗岩", Look::Crosses},
               {"砂岩", Look::Dots},           {"細粒砂岩", Look::Dots},        {"風化砂岩", Look::Dots}};
  for (const auto& c : cases) {
    std::string why;
    EXPECT_TRUE(LooksLike(Band(c.name), c.look, 0, kBandWidth, kBandHeight, &why))
        << plat::Cp932ToUtf8(c.name) << ": " << why;
  }
  std::string why;
  EXPECT_FALSE(LooksLike(Band("砂岩"), Look::Crosses, 0, kBandWidth, kBandHeight, &why));
  EXPECT_FALSE(LooksLike(Band("花崗岩"), Look::Dots, 0, kBandWidth, kBandHeight, &why));
}

// The looks tell apart the patterns that resemble each other, the swapped
// ones first: a look holds for its own pattern and not for its neighbours.
TEST_F(ShippedPatternMap, TheLooksTellNeighbouringPatternsApart) {
  const struct {
    int code;
    Look is;
    std::vector<Look> isNot;
  } cases[] = {
      {2100, Look::Crosses, {Look::TMarks, Look::Saltires, Look::CrossesAndDots, Look::Dots}},
      {2700, Look::TMarks, {Look::Crosses, Look::InvertedTMarks, Look::LMarks}},
      {2800, Look::InvertedTMarks, {Look::TMarks, Look::LMarks, Look::Crosses}},
      {2900, Look::LMarks, {Look::InvertedTMarks, Look::TMarks}},
      {2300, Look::Saltires, {Look::VMarks, Look::Crosses}},
      {3000, Look::VMarks, {Look::Saltires, Look::Triangles}},
      {2200, Look::CrossesAndDots, {Look::Crosses, Look::Dots}},
      {1500, Look::Dots, {Look::Circles, Look::CirclesAndDots, Look::Rings, Look::Crosses}},
      {1600, Look::CirclesAndDots, {Look::Dots, Look::Circles}},
      {200, Look::Circles, {Look::CirclesAndDots, Look::LargeCircles, Look::Dots}},
      {300, Look::Rings, {Look::Circles, Look::LargeCircles, Look::Dots}},
      {6800, Look::LargeCircles, {Look::Rings, Look::Dots}},
      {500, Look::Dashes, {Look::Rules, Look::DashesAndRules}},
      {4800, Look::Rules, {Look::Dashes, Look::Brick}},
      {4900, Look::DashesAndRules, {Look::Dashes, Look::Rules}},
      {4200, Look::Brick, {Look::Rules, Look::FullHeightLines}},
      {1100, Look::Triangles, {Look::TrianglesAndDots, Look::VMarks}},
      {5100, Look::TrianglesAndDots, {Look::Triangles}},
      {700, Look::VerticalStrokes, {Look::FullHeightLines, Look::Dashes}},
      {9100, Look::FullHeightLines, {Look::VerticalStrokes}},
      {900, Look::Tufts, {Look::VMarks}},
      {800, Look::Waves, {Look::Circles}},
      {1300, Look::Dashes, {Look::DashesAndDots}},
      {3200, Look::FragmentsAndShears, {Look::Fragments, Look::Triangles, Look::Saltires}},
      {6700, Look::Fragments, {Look::FragmentsAndShears, Look::Triangles, Look::Circles}},
      {3700, Look::FiguresBetweenRules, {Look::Rules, Look::Fragments, Look::Brick}},
      {600, Look::Rules, {Look::FiguresBetweenRules}},
      {6500, Look::CrossingStrokes, {Look::Saltires, Look::Crosses, Look::VMarks}},
      {2300, Look::Saltires, {Look::CrossingStrokes}},
      {2100, Look::Crosses, {Look::CrossingStrokes}},
      {1100, Look::Triangles, {Look::Fragments, Look::FragmentsAndShears}},
  };
  for (const auto& c : cases) {
    std::string why;
    const std::vector<WrittenEntity> drawn = Pattern(c.code);
    EXPECT_TRUE(LooksLike(drawn, c.is, 0, kBandWidth, kBandHeight, &why))
        << c.code << " " << LookName(c.is) << ": " << why;
    for (Look other : c.isNot)
      EXPECT_FALSE(LooksLike(drawn, other, 0, kBandWidth, kBandHeight)) << c.code << " " << LookName(other);
  }
}

// Each numbered line of the catalogue describes what its code draws, and a
// master name given as a line's example is mapped to that line's code.
TEST_F(ShippedPatternMap, TheCatalogueSaysWhatEachPatternDraws) {
  Load("DdxfA.mst", 0);
  std::map<std::string, long> mapped;
  const borlex::GeologyNameTables& g = borlex::GeologyNames();
  for (int i = g.ranges[4].first; i <= g.ranges[4].last; ++i) mapped[g.names[i]] = g.codes[i];

  const std::string catalogue = Shipped("DxfPtn.ndx");
  int described = 0, examples = 0;
  for (std::size_t from = 0; from < catalogue.size();) {
    const std::size_t end = catalogue.find("\r\n", from);
    ASSERT_NE(end, std::string::npos);
    const std::vector<std::string> f = Fields(catalogue.substr(from, end - from));
    from = end + 2;
    if (f.size() != 3 || f[0].empty() || f[0][0] < '0' || f[0][0] > '9') continue;
    const int code = plat::ParseInt(f[0]);
    if (code < 100 || code >= 10000 || code % 100 != 0) continue;  // overlays, groups and composites
    const auto look = kDescriptions.find(f[1]);
    if (look != kDescriptions.end()) {
      std::string why;
      EXPECT_TRUE(LooksLike(Pattern(code), look->second, 0, kBandWidth, kBandHeight, &why))
          << code << " " << plat::Cp932ToUtf8(f[1]) << ": " << why;
      ++described;
    }
    if (const auto m = mapped.find(f[2]); m != mapped.end()) {
      EXPECT_EQ(m->second, code) << plat::Cp932ToUtf8(f[2]) << " is the example of " << code;
      ++examples;
    }
  }
  EXPECT_GE(described, 40);
  EXPECT_GE(examples, 25);
}

// No rock of either master is drawn with the look of a fill or deposit: a
// rock band is not the band of any code 10005..10094 that draws a pattern,
// and at least a fifth of its entities are its own (hornfels does not draw
// the nested triangles of 埋土; the tuff breccia's dots tell its triangles
// from those of 盛土).
TEST_F(ShippedPatternMap, NoRockIsDrawnWithTheLookOfAFillOrDeposit) {
  std::vector<std::pair<long, std::multiset<std::string>>> fills;
  for (long code = 10005; code <= 10094; ++code) {
    if (borlex::GeologyPatternOf(code) == code) continue;
    std::multiset<std::string> drawn;
    for (const WrittenEntity& e : Pattern(code)) drawn.insert(e.Text());
    fills.emplace_back(code, drawn);
  }
  ASSERT_EQ(fills.size(), 11u);
  for (const auto& [master, flag] : {std::pair{"DdxfA.mst", 0}, std::pair{"WdtvVKQ.mst", 1}}) {
    SCOPED_TRACE(master);
    Load(master, flag);
    const borlex::GeologyNameTables& g = borlex::GeologyNames();
    int rocks = 0;
    for (int i = g.ranges[4].first; i <= g.ranges[4].last; ++i) {
      if (g.flags[i] != 0) continue;  // a soil: its density or consistency digit
      ++rocks;
      long code = 0;
      const std::vector<WrittenEntity> band = Band(g.names[i], &code);
      ASSERT_FALSE(band.empty()) << plat::Cp932ToUtf8(g.names[i]);
      for (const auto& [fill, drawn] : fills) {
        std::multiset<std::string> rest = drawn;
        int own = 0;
        for (const WrittenEntity& e : band) {
          const auto at = rest.find(e.Text());
          if (at == rest.end()) ++own;
          else rest.erase(at);
        }
        EXPECT_TRUE(own * 5 >= static_cast<int>(band.size()) && !(own == 0 && rest.empty()))
            << plat::Cp932ToUtf8(g.names[i]) << " (" << code << ") draws " << band.size() - own
            << " entities of the fill or deposit code " << fill << " and " << own << " of its own";
      }
    }
    EXPECT_GE(rocks, 60);
  }
  Load("DdxfA.mst", 0);
  long hornfels = 0, fill = 0;
  const std::vector<WrittenEntity> hornfelsBand = Band("ホルンフェルス", &hornfels);
  const std::vector<WrittenEntity> fillBand = Band("埋土", &fill);
  EXPECT_EQ(hornfels, 6500);
  EXPECT_EQ(fill, 10030);
  std::set<std::string> fillEntities;
  for (const WrittenEntity& e : fillBand) fillEntities.insert(e.Text());
  for (const WrittenEntity& e : hornfelsBand) EXPECT_EQ(fillEntities.count(e.Text()), 0u) << e.Text();
}
