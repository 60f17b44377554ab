// A look tells a kind of ground: names of one kind may share a pattern, names
// of different kinds may not (fault rocks drawn as diorite, fault clay as
// clay, hornfels as gabbro, chert as peridotite read as sound rock of another
// kind). And an admixture's marks read as its grain size: sand-mixed dots no
// larger than the sand's own, smaller than gravel-mixed circles.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/geology_names.h"
#include "dravix/pattern_map.h"
#include "platform/text.h"
#include "tests/dravix/band_drawing_fixture.h"

using namespace dravix;

namespace {

// Every main name of the masters by its kind. A kind groups what a legend
// may draw alike: a rock with the soil it is made of (sand and sandstone),
// a metamorphosed rock with its parent where composition names it (marble
// with limestone, quartzite with chert).
const struct {
  const char* kind;
  std::vector<const char*> names;
} kKinds[] = {
    {"gravel", {"礫", "中礫", "細礫", "礫質土", "砂礫"}},
    {"boulders", {"玉石", "巨礫", "転石", "巨石"}},
    {"sand", {"砂", "細砂", "砂質土", "砂岩"}},
    {"silt", {"シルト", "細粒土"}},
    {"clay", {"粘土", "硬質粘土", "粘性土"}},
    {"organic soils", {"有機質土", "腐植土", "泥炭", "黒泥", "高有機質土", "亜炭"}},
    {"volcanic ash and ejecta", {"ローム", "火山灰質粘性土", "火山灰", "スコリア", "軽石", "火山礫"}},
    {"decomposed granite", {"マサ"}},
    {"clastic sedimentary rocks",
     {"泥岩", "シルト岩", "頁岩", "層状泥岩", "砂質頁岩", "炭質頁岩", "礫岩", "細礫岩", "礫質砂岩", "含礫泥岩",
      "混在岩", "角礫岩"}},
    {"siliceous rocks", {"チャート", "珪岩", "珪質泥岩"}},
    {"carbonate rocks", {"石灰岩", "大理石", "ドロマイト"}},
    {"pyroclastic rocks",
     {"凝灰岩", "溶結凝灰岩", "凝灰角礫岩", "火山角礫岩", "火山礫凝灰岩", "軽石凝灰岩", "凝灰質岩", "凝灰質泥岩"}},
    {"plutonic rocks", {"花崗岩", "花崗閃緑岩", "閃緑岩", "石英閃緑岩", "斑れい岩", "はんれい岩", "かんらん岩"}},
    {"dyke rocks", {"花崗斑岩", "石英斑岩", "ひん岩", "輝緑岩", "ドレライト"}},
    {"volcanic rocks", {"安山岩", "玄武岩", "流紋岩", "デイサイト", "石英安山岩", "溶岩"}},
    {"metamorphic rocks",
     {"片麻岩", "ミグマタイト", "蛇紋岩", "緑色岩", "角閃岩", "結晶片岩", "片岩", "緑色片岩", "粘板岩", "千枚岩",
      "ホルンフェルス"}},
    {"fault rocks", {"破砕帯", "断層角礫", "カタクラサイト", "断層粘土"}},
    // the names listed whole: made ground, deposits, alternations
    {"made ground", {"盛土", "表土", "埋土", "廃棄物", "改良土"}},
    {"deposits", {"崖錐堆積物", "崩積土", "段丘堆積物", "河床堆積物", "土石流堆積物", "強風化岩"}},
};

// Names of two kinds. An alternation draws its two rocks side by side; a
// weathered granite is a granite in sand; a sandy shale, a pebbly sandstone
// and a tuffaceous mudstone are the rock with the quality's mark; a
// strongly weathered rock keeps granite's crosses among its slants;
// some soils keep the look their deposits share (data/README.md).
const struct {
  const char* name;
  std::vector<const char*> kinds;
} kTwoKinds[] = {
    {"砂岩泥岩互層", {"sand", "clastic sedimentary rocks"}},
    {"泥岩砂岩互層", {"sand", "clastic sedimentary rocks"}},
    {"砂岩頁岩互層", {"sand", "clastic sedimentary rocks"}},
    {"礫岩砂岩互層", {"sand", "clastic sedimentary rocks"}},
    {"砂泥互層", {"sand", "clastic sedimentary rocks"}},
    {"マサ", {"decomposed granite", "plutonic rocks"}},
    {"砂質頁岩", {"clastic sedimentary rocks", "sand"}},
    {"礫質砂岩", {"clastic sedimentary rocks", "sand"}},
    {"凝灰質泥岩", {"pyroclastic rocks", "clastic sedimentary rocks"}},
    {"強風化岩", {"deposits", "plutonic rocks", "decomposed granite"}},
    {"ローム", {"volcanic ash and ejecta", "deposits"}},
    {"火山灰質粘性土", {"volcanic ash and ejecta", "deposits"}},
    {"軽石", {"volcanic ash and ejecta", "deposits"}},
    {"玉石", {"boulders", "made ground"}},
    {"巨礫", {"boulders", "made ground"}},
    {"転石", {"boulders", "made ground"}},
    {"巨石", {"boulders", "made ground"}},
};

// A band's strokes as numbers: type, then its coordinates in thousandths
// (a line's ends in order), so that the strokes can be moved as a whole.
struct Stroke {
  std::array<long, 6> v{};  // type, then x, y pairs and the rest
  bool operator<(const Stroke& o) const { return v < o.v; }
};
constexpr double kUnit = 1000.0;
constexpr double kFamilyBandDepth = 4.0;  // metres: a band of some sixteen rows

std::set<Stroke> Strokes(const std::vector<WrittenEntity>& band) {
  std::set<Stroke> out;
  auto q = [](double v) { return std::lround(v * kUnit); };
  for (const WrittenEntity& e : band) {
    Stroke s;
    if (e.type == "LINE") {
      std::pair<long, long> a{q(e.Get("10")), q(e.Get("20"))}, b{q(e.Get("11")), q(e.Get("21"))};
      if (b < a) std::swap(a, b);
      s.v = {0, a.first, a.second, b.first, b.second};
    } else if (e.type == "CIRCLE") {
      s.v = {1, q(e.Get("10")), q(e.Get("20")), q(e.Get("40"))};
    } else if (e.type == "ARC") {
      s.v = {2, q(e.Get("10")), q(e.Get("20")), q(e.Get("40")), q(e.Get("50")), q(e.Get("51"))};
    } else if (e.type == "ELLIPSE") {
      s.v = {3, q(e.Get("10")), q(e.Get("20")), q(e.Get("11")), q(e.Get("21")), q(e.Get("40"))};
    } else {
      continue;
    }
    out.insert(s);
  }
  return out;
}

// How many strokes of a, moved down by dy (thousandths), b holds too.
std::size_t SharedMoved(const std::set<Stroke>& a, const std::set<Stroke>& b, long dy) {
  std::size_t n = 0;
  for (Stroke s : a) {
    s.v[2] -= dy;
    if (s.v[0] == 0) s.v[4] -= dy;
    n += b.count(s);
  }
  return n;
}

// The most strokes two bands share, as drawn or with one moved up or down
// by up to half a band width in steps of an eighth: a pattern that is
// another's lattice a row lower is the same look (the nested triangles of
// 5400 are those of 埋土 a row higher).
std::size_t Shared(const std::set<Stroke>& a, const std::set<Stroke>& b, double width) {
  std::size_t most = 0;
  for (int k = -4; k <= 4; ++k) most = std::max(most, SharedMoved(a, b, std::lround(k * width / 8 * kUnit)));
  return most;
}

// The largest circle a band draws (0 when none).
double LargestCircle(const std::vector<WrittenEntity>& band) {
  double r = 0;
  for (const WrittenEntity& e : band)
    if (e.type == "CIRCLE" || e.type == "ARC") r = std::max(r, e.Get("40"));
  return r;
}

}  // namespace

class PatternFamilies : public BandDrawingTest {
 protected:
  // The master text read as the geology-name tables (flag 0 the DXF pattern
  // map, 1 the geology-name master); the band of every name of its main
  // names and of its names listed whole, as a set of strokes. One line for
  // each name that shares with a name of another kind drawn before it more
  // than half the strokes of each, as drawn or one lattice moved a row (a
  // near copy: the one reads as the other), or that has no kind; the codes
  // by name in *codes. A pattern that holds the rules of clay among marks of
  // its own (chert's beds) holds all of clay's strokes but they are not most
  // of its own: it reads as itself.
  std::vector<std::string> SharedAcrossKinds(const std::string& file, const std::string& text, int flag,
                                             std::map<std::string, long>* codes = nullptr) {
    std::map<std::string, std::set<std::string>> kindsOf;
    for (const auto& k : kKinds)
      for (const char* name : k.names) kindsOf[name].insert(k.kind);
    for (const auto& a : kTwoKinds)
      for (const char* kind : a.kinds) kindsOf[a.name].insert(kind);
    WriteData(file, text);
    LoadDxfPatternMap(kData + file, flag);
    const borlex::GeologyNameTables g = borlex::GeologyNames();
    std::vector<std::string> faults;
    struct Drawn {
      std::string name;
      long code;
      std::set<Stroke> strokes;
    };
    std::vector<Drawn> drawn;
    for (int range : {4, 1})
      for (int i = g.ranges[range].first; i <= g.ranges[range].last; ++i) {
        const std::string& name = g.names[i];
        if (codes) (*codes)[name] = g.codes[i];
        const auto kinds = kindsOf.find(name);
        if (kinds == kindsOf.end()) {
          faults.push_back(plat::Cp932ToUtf8(name) + " has no kind");
          continue;
        }
        const std::set<Stroke> strokes = Strokes(Band(name, nullptr, kBandWidth, kFamilyBandDepth));
        if (strokes.empty()) faults.push_back(plat::Cp932ToUtf8(name) + " draws nothing");
        for (const Drawn& d : drawn) {
          const std::set<std::string>& other = kindsOf[d.name];
          if (std::any_of(other.begin(), other.end(), [&](const std::string& k) { return kinds->second.count(k); }))
            continue;
          const std::size_t shared = Shared(strokes, d.strokes, kBandWidth);
          const auto describe = [&](const std::string& n, long code) {
            return plat::Cp932ToUtf8(n) + " (" + std::to_string(code) + ", " + *kindsOf[n].begin() + ")";
          };
          if (shared == strokes.size() && shared == d.strokes.size())
            faults.push_back(describe(name, g.codes[i]) + " draws the strokes of " + describe(d.name, d.code));
          else if (2 * shared > d.strokes.size() && 2 * shared > strokes.size())
            faults.push_back(describe(name, g.codes[i]) + " holds " + std::to_string(shared) + " of the " +
                             std::to_string(d.strokes.size()) + " strokes of " + describe(d.name, d.code) +
                             ", and they are " + std::to_string(shared) + " of its " + std::to_string(strokes.size()));
        }
        drawn.push_back({name, g.codes[i], std::move(strokes)});
      }
    return faults;
  }
};

// Two names of different kinds never draw mostly the same strokes, in
// either master; both masters give every name the same code.
TEST_F(PatternFamilies, NamesOfDifferentKindsDrawDifferentStrokes) {
  std::set<std::string> listed;
  for (const auto& k : kKinds)
    for (const char* name : k.names) EXPECT_TRUE(listed.insert(name).second) << plat::Cp932ToUtf8(name);
  std::map<std::string, long> codes[2];
  for (int flag : {0, 1}) {
    const std::string master = flag == 0 ? "DdxfA.mst" : "WdtvVKQ.mst";
    const std::vector<std::string> faults = SharedAcrossKinds(master, Shipped(master), flag, &codes[flag]);
    std::string list;
    for (const std::string& f : faults) list += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << master << ":" << list;
    EXPECT_GE(codes[flag].size(), 90u) << master;
  }
  EXPECT_EQ(codes[0], codes[1]) << "the two masters give a name different codes";
}

// The check finds what it is for: the fault rocks, hornfels and chert as the
// masters had them (diorite's saltires, clay's rules, gabbro's strokes,
// peridotite's open triangles).
TEST_F(PatternFamilies, TheCheckFindsRocksDrawnAsAnotherKind) {
  const std::string old =
      "[第1分類]\r\n閃緑岩,Di,2300.0\r\n破砕帯,Fz,2300.0\r\n粘土,C,600.2\r\n断層粘土,Fc,600.0\r\n"
      "斑れい岩,Gb,2600.0\r\nホルンフェルス,Hf,2600.0\r\nかんらん岩,Pd,3100.0\r\nチャート,Ch,3100.0\r\n"
      "石灰岩,Ls,4200.0\r\n大理石,Mb,4200.0\r\n珪質泥岩,Si,5400.0\r\n埋土,F,10030.0\r\n";
  const std::vector<std::string> faults = SharedAcrossKinds("Old.mst", old, 0);
  std::string list;
  for (const std::string& f : faults) list += "\n  " + f;
  ASSERT_EQ(faults.size(), 5u) << list;
  EXPECT_EQ(faults[0], plat::Cp932ToUtf8("破砕帯 (2300, fault rocks) draws the strokes of 閃緑岩 (2300, plutonic rocks)"));
  EXPECT_EQ(faults[1], plat::Cp932ToUtf8("断層粘土 (600, fault rocks) draws the strokes of 粘土 (600, clay)"));
  EXPECT_EQ(faults[2], plat::Cp932ToUtf8("ホルンフェルス (2600, metamorphic rocks) draws the strokes of 斑れい岩 (2600, plutonic rocks)"));
  EXPECT_EQ(faults[3], plat::Cp932ToUtf8("チャート (3100, siliceous rocks) draws the strokes of かんらん岩 (3100, plutonic rocks)"));
  // A near copy: the siliceous mudstone as the masters had it, the nested
  // triangles of 埋土 with a few paired strokes between them.
  EXPECT_EQ(faults[4].rfind(plat::Cp932ToUtf8("埋土 (10030, made ground) holds "), 0), 0u) << faults[4];
  EXPECT_NE(faults[4].find(plat::Cp932ToUtf8("strokes of 珪質泥岩 (5400, siliceous rocks)")), std::string::npos)
      << faults[4];
  // Fault clay now shares not one stroke with clay.
  std::set<std::string> clay;
  for (const WrittenEntity& e : Pattern(600)) clay.insert(e.Text());
  for (const WrittenEntity& e : Pattern(3700)) EXPECT_EQ(clay.count(e.Text()), 0u) << e.Text();
}

// Gravel-mixed, sand-mixed and silt-mixed silt and clay, each admixture's
// largest mark against the next coarser one's, in a simplified log's column
// (8 mm) and a styled log's (16 mm); sand-mixed dots no larger than the
// largest dot of sand itself. Silt and clay draw no circles of their own.
// Boulder-mixed and clay-mixed draw strokes, not grains, and are not ranked.
TEST_F(PatternFamilies, AnAdmixturesMarksAreSmallerThanTheNextCoarserOnes) {
  for (const auto& [master, flag] : {std::pair{"DdxfA.mst", 0}, std::pair{"WdtvVKQ.mst", 1}}) {
    SCOPED_TRACE(master);
    Load(master, flag);
    for (double width : {8.0, 16.0}) {
      const double sand = LargestCircle(Band("砂", nullptr, width, 3));
      ASSERT_GT(sand, 0);
      for (const char* main : {"シルト", "粘土"}) {
        const std::string m = main;
        const double gravel = LargestCircle(Band("礫混じり" + m, nullptr, width, 3));
        const double sandMixed = LargestCircle(Band("砂混じり" + m, nullptr, width, 3));
        const double siltMixed = m == "シルト" ? 0 : LargestCircle(Band("シルト混じり" + m, nullptr, width, 3));
        const std::string what = plat::Cp932ToUtf8(m) + " " + std::to_string(width) + " mm";
        EXPECT_GT(sandMixed, 0) << what;
        EXPECT_LT(sandMixed, gravel) << what;
        EXPECT_LE(sandMixed, sand + 1e-9) << what;
        if (m != "シルト") {
          EXPECT_GT(siltMixed, 0) << what;
          EXPECT_LT(siltMixed, sandMixed) << what;
        }
      }
    }
  }
}

// Two admixtures joined by "・" both show, in either order: the band holds
// every stroke of the gravel-mixed band and every stroke of the sand-quality
// band of the same main name (gravel's circles, sand's dots), in both
// masters; one admixture alone draws only its own.
TEST_F(PatternFamilies, BothAdmixturesOfANameAreDrawn) {
  for (const auto& [master, flag] : {std::pair{"DdxfA.mst", 0}, std::pair{"WdtvVKQ.mst", 1}}) {
    SCOPED_TRACE(master);
    Load(master, flag);
    auto strokes = [&](const std::string& name) {
      std::set<std::string> s;
      for (const WrittenEntity& e : Band(name)) s.insert(e.Text());
      return s;
    };
    for (const char* m : {"シルト", "粘土"}) {
      const std::string main = m;
      const std::set<std::string> gravel = strokes("礫混じり" + main), sand = strokes("砂質" + main);
      const std::set<std::string> plain = strokes(main);
      ASSERT_GT(gravel.size(), plain.size());
      ASSERT_GT(sand.size(), plain.size());
      for (const std::string& name : {"礫・砂混じり" + main, "砂・礫混じり" + main, "礫･砂混じり" + main}) {
        const std::set<std::string> both = strokes(name);
        std::size_t missing = 0;
        for (const std::string& s : gravel) missing += both.count(s) == 0;
        for (const std::string& s : sand) missing += both.count(s) == 0;
        EXPECT_EQ(missing, 0u) << plat::Cp932ToUtf8(name);
      }
      const std::set<std::string> sandMixed = strokes("砂混じり" + main);
      std::size_t gravelOnes = 0;
      for (const std::string& s : sandMixed) gravelOnes += gravel.count(s) && !plain.count(s);
      EXPECT_EQ(gravelOnes, 0u) << plat::Cp932ToUtf8(main);
    }
  }
}
