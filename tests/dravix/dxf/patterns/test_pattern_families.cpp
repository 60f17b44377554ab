// A look tells a kind of ground: names of one kind may share a pattern, names
// of different kinds may not (fault rocks drawn as diorite, fault clay as
// clay, hornfels as gabbro, chert as peridotite read as sound rock of another
// kind). And an admixture's marks read as its grain size: sand-mixed dots no
// larger than the sand's own, smaller than gravel-mixed circles.
#include <gtest/gtest.h>

#include <algorithm>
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
};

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
  // map, 1 the geology-name master); each main name's band as a set of
  // strokes. One line for each name whose strokes a name of another kind
  // drew first, or that has no kind; the codes by name in *codes.
  std::vector<std::string> SharedAcrossKinds(const std::string& file, const std::string& text, int flag,
                                             std::map<std::string, long>* codes = nullptr) {
    std::map<std::string, std::string> kindOf;
    for (const auto& k : kKinds)
      for (const char* name : k.names) kindOf.emplace(name, k.kind);
    WriteData(file, text);
    LoadDxfPatternMap(kData + file, flag);
    const borlex::GeologyNameTables g = borlex::GeologyNames();
    std::vector<std::string> faults;
    std::map<std::set<std::string>, std::string> drawnBy;  // strokes -> the first name drawing them
    for (int i = g.ranges[4].first; i <= g.ranges[4].last; ++i) {
      const std::string& name = g.names[i];
      if (codes) (*codes)[name] = g.codes[i];
      const auto kind = kindOf.find(name);
      if (kind == kindOf.end()) {
        faults.push_back(plat::Cp932ToUtf8(name) + " has no kind");
        continue;
      }
      std::set<std::string> strokes;
      for (const WrittenEntity& e : Band(name)) strokes.insert(e.Text());
      if (strokes.empty()) faults.push_back(plat::Cp932ToUtf8(name) + " draws nothing");
      const auto [first, fresh] = drawnBy.emplace(strokes, name);
      if (!fresh && kindOf[first->second] != kind->second)
        faults.push_back(plat::Cp932ToUtf8(name) + " (" + std::to_string(g.codes[i]) + ", " + kind->second +
                         ") draws the strokes of " + plat::Cp932ToUtf8(first->second) + " (" +
                         kindOf[first->second] + ")");
    }
    return faults;
  }
};

// Two names of different kinds never draw the same set of strokes, in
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
      "石灰岩,Ls,4200.0\r\n大理石,Mb,4200.0\r\n";
  const std::vector<std::string> faults = SharedAcrossKinds("Old.mst", old, 0);
  ASSERT_EQ(faults.size(), 4u);
  EXPECT_EQ(faults[0], plat::Cp932ToUtf8("破砕帯 (2300, fault rocks) draws the strokes of 閃緑岩 (plutonic rocks)"));
  EXPECT_EQ(faults[1], plat::Cp932ToUtf8("断層粘土 (600, fault rocks) draws the strokes of 粘土 (clay)"));
  EXPECT_EQ(faults[2], plat::Cp932ToUtf8("ホルンフェルス (2600, metamorphic rocks) draws the strokes of 斑れい岩 (plutonic rocks)"));
  EXPECT_EQ(faults[3], plat::Cp932ToUtf8("チャート (3100, siliceous rocks) draws the strokes of かんらん岩 (plutonic rocks)"));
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
