// The common soil and rock names of Japanese logs drawn through the shipped
// name masters: every name of both masters and the names engineers write
// (loam, gabbro, schist, hornfels, fault zones, sandy silt, silty sand...)
// fills its band, and a name with an admixture or quality word fills it with
// the main pattern and the overlay together: every main name of the masters
// (fills and deposits included) after every admixture and quality word.
// Simplified logs drawn through the main dialog (fill over talus and loam;
// fills and deposits with admixtures; the common rocks) show each band filled,
// with a PNG for the reader.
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
#include "dravix/draw/sheet_transform.h"
#include "dravix/dxf/patterns/geology_symbol.h"
#include "dravix/program_state.h"
#include "platform/text.h"
#include "platform/ui/input.h"
#include "tests/dravix/band_drawing_fixture.h"
#include "tests/dravix/shipped_styles_fixture.h"

using namespace dravix;

namespace {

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
    {"礫・砂混じりシルト", 511}, {"砂・礫混じり粘土", 611},
    {"ローム", 1200},          {"関東ローム", 1200},        {"斑れい岩", 2600},          {"結晶片岩", 6400},
    {"ホルンフェルス", 6500},  {"破砕帯", 3200},            {"砂混じりシルト", 502},     {"砂質シルト", 510},
    {"シルト質砂", 1530},      {"礫混じり砂", 1501},        {"砂質粘土", 610},           {"粘土質砂", 1540},
    {"シルト混じり砂", 1503},  {"粘土混じり砂礫", 1604},    {"礫混じり粘土", 601},       {"有機質粘土", 650},
    {"腐植物混じり粘土", 607}, {"貝殻混じり砂", 1508},      {"玉石混じり砂礫", 1605},    {"砂まじり礫", 102},
    {"細粒分まじり砂", 1503},  {"細粒分質砂", 1530},        {"礫質砂", 1520},            {"砂質礫", 110},
    {"礫混り砂質シルト", 511}, {"木片混じりシルト", 507},   {"火山灰質粘性土", 1200},    {"泥炭", 900},
    {"砂質泥岩", 4710},        {"泥質片岩", 6400},          {"強風化花崗岩", 2100},      {"風化安山岩", 2800},
    {"かんらん岩", 3100},      {"デイサイト", 2700},        {"溶結凝灰岩", 3000},        {"断層粘土", 3700},
    {"砂岩・泥岩互層", 91547}, {"砂岩泥岩互層", 91547},     {"埋土", 10030},             {"崖錐堆積物", 10040},
    // 凝灰質 a quality word: the tuffaceous V marks over the main pattern; a name listed whole keeps its own.
    {"凝灰質粘土", 660},        {"凝灰質砂岩", 1560},        {"凝灰質シルト", 560},       {"凝灰質泥岩", 4760},
    {"凝灰質岩", 4100},         {"凝灰質砂", 1560},
};

}  // namespace

class CommonNamesDrawn : public BandDrawingTest {
 protected:
  // The first entity of the patterns parts that band (height millimetres
  // high) lacks, each pattern drawn alone; "" when the band holds them all.
  std::string Lacking(const std::vector<WrittenEntity>& band, const std::vector<long>& parts,
                      double height = kBandHeight) {
    std::multiset<std::string> drawn;
    for (const WrittenEntity& e : band) drawn.insert(e.Text());
    for (long part : parts) {
      auto [alone, fresh] = patterns.try_emplace({part, height});
      if (fresh) alone->second = Pattern(part, height);
      if (alone->second.empty()) return "pattern " + std::to_string(part) + " draws nothing";
      std::multiset<std::string> rest = drawn;
      for (const WrittenEntity& e : alone->second) {
        const auto at = rest.find(e.Text());
        if (at == rest.end()) return e.Text() + " of pattern " + std::to_string(part);
        rest.erase(at);
      }
    }
    return "";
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
    const std::string lacking = Lacking(band, parts);
    EXPECT_EQ(lacking, "") << what << ": the band lacks it";
    return code;
  }

  std::map<std::pair<long, double>, std::vector<WrittenEntity>> patterns;  // each pattern drawn alone, by height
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

// Every main name of both masters (soils, rocks, fills, deposits and
// alternations) after every admixture word in each of its spellings (X混じり,
// X混り, Xまじり, X交じり, X交り) and after every quality word (X質): the band
// holds the main name's own pattern and, where the main code leaves the
// word's place free, the word's overlay, and nothing else. A word and main
// name that together are a master name (礫質 and 砂岩) draw that name.
TEST_F(CommonNamesDrawn, EveryMainNameAfterEveryAdmixtureWordHoldsBoth) {
  for (const auto& [master, flag] : {std::pair{"DdxfA.mst", 0}, std::pair{"WdtvVKQ.mst", 1}}) {
    SCOPED_TRACE(master);
    Load(master, flag);
    const borlex::GeologyNameTables g = borlex::GeologyNames();
    std::map<std::string, long> mains;
    for (int group : {1, 4})
      for (int i = g.ranges[group].first; i <= g.ranges[group].last; ++i) mains.emplace(g.names[i], g.codes[i]);
    std::vector<std::pair<std::string, long>> words;  // word, overlay code
    std::set<std::string> stems;
    for (int i = g.ranges[2].first; i <= g.ranges[2].last; ++i) {
      std::string stem = g.names[i];
      for (const std::string suffix : {"混じり", "混り"})
        if (stem.size() > suffix.size() && stem.compare(stem.size() - suffix.size(), suffix.size(), suffix) == 0) {
          stem.resize(stem.size() - suffix.size());
          break;
        }
      if (stems.insert(stem).second)
        for (const char* spelling : {"混じり", "混り", "まじり", "交じり", "交り"})
          words.emplace_back(stem + spelling, g.codes[i]);
    }
    for (int i = g.ranges[3].first; i <= g.ranges[3].last; ++i) words.emplace_back(g.names[i], g.codes[i]);
    EXPECT_GE(stems.size(), 16u);
    EXPECT_GE(mains.size(), 100u);

    // Each code's band drawn once, 3 m deep: every pattern shows a whole period.
    constexpr double kDepth = 3;
    std::map<long, std::string> lackingOf;
    auto lacking = [&](const std::string& name, long code, const std::vector<long>& parts) {
      auto [at, fresh] = lackingOf.emplace(code, "");
      if (fresh) {
        const std::vector<WrittenEntity> band = Band(name, nullptr, kBandWidth, kDepth);
        at->second = band.empty() ? "a blank band" : Lacking(band, parts, kDepth * 10);
      }
      return at->second;
    };
    int composed = 0;
    std::vector<std::string> wrong;
    for (const auto& [main, mainCode] : mains) {
      for (const auto& [word, overlay] : words) {
        const std::string name = word + main;
        ++composed;
        std::vector<long> expected;
        if (const auto whole = mains.find(name); whole != mains.end()) {
          expected = Parts(GeologySymbolTarget(static_cast<int>(whole->second)));
        } else {
          const long drawn = GeologySymbolTarget(static_cast<int>(mainCode));
          expected = Parts(drawn);
          const long place = overlay < 10 ? 1 : 10;
          if (drawn < 10000 && drawn / place % 10 == 0) expected.push_back(overlay);
        }
        std::sort(expected.begin(), expected.end());
        const long code = ReadLayer(name, kDepth);
        std::vector<long> parts = Parts(GeologySymbolTarget(static_cast<int>(code)));
        std::sort(parts.begin(), parts.end());
        std::string fault;
        if (parts.empty())
          fault = "no pattern";
        else if (parts != expected)
          fault = "patterns differ";
        else
          fault = lacking(name, code, parts);
        if (!fault.empty()) {
          std::string want;
          for (long p : expected) want += " " + std::to_string(p);
          wrong.push_back(plat::Cp932ToUtf8(name) + " (" + std::to_string(code) + ", want" + want + "): " + fault);
        }
      }
    }
    EXPECT_GE(composed, 8000);
    std::string list;
    for (std::size_t i = 0; i < wrong.size() && i < 400; ++i) list += "\n  " + wrong[i];
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " of " << composed << " names drawn wrong:" << list;
  }
}

// A name with admixtures joined by "・" and a quality word of its own: every
// grain it names has its mark in the band. The code holds the main pattern,
// the quality word's mark (tens) and one admixture mark (units); another
// admixture is drawn with its grain's quality mark beside them. Where the
// quality word is the grain of the admixture mark, that grain shows already
// and the admixture mark is the other's. The band holds exactly these
// patterns, each one drawn alone entity for entity, and nothing else; a code
// the file gives of its own is drawn as it is.
TEST_F(CommonNamesDrawn, EveryAdmixtureOfANameWithAQualityWordIsDrawn) {
  Load("DdxfA.mst", 0);
  struct Case {
    const char* name;
    long code;
    std::vector<long> patterns;
  } cases[] = {
      {"礫・砂混じり粘土質シルト", 541, {500, 40, 1, 10}},      // silt, clayey, gravel, sand's dots
      {"砂・礫混じり粘土質シルト", 541, {500, 40, 1, 10}},
      {"礫・砂まじり粘土質シルト", 541, {500, 40, 1, 10}},      // another spelling of 混じり
      {"砂・礫混じり礫質シルト", 522, {500, 20, 2}},             // gravel by 礫質, sand by 砂混じり
      {"礫・砂混じり礫質シルト", 522, {500, 20, 2}},
      {"礫・砂混じり砂質シルト", 511, {500, 10, 1}},             // sand by 砂質
      {"砂・貝殻混じり粘土質シルト", 548, {500, 40, 8, 10}},
      {"礫・シルト混じり砂質粘土", 611, {600, 10, 1, 30}},
      {"礫・砂混じり凝灰質シルト", 561, {500, 60, 1, 10}},
      {"礫・砂・シルト混じり粘土", 611, {600, 10, 1, 30}},     // three: the third by シルト質's
      {"礫・砂混じり粘土質埋土", 8341, {8300, 40, 1, 10}},      // a fill on the pattern it is drawn with
      {"礫・砂混じりシルト", 511, {500, 10, 1}},                 // no quality word: in the code alone
      {"礫混じり砂まじり粘土質シルト", 541, {500, 40, 1, 10}},  // each word with its own 混じり
  };
  for (const Case& c : cases) {
    const std::string what = plat::Cp932ToUtf8(c.name);
    long code = 0;
    const std::vector<WrittenEntity> band = Band(c.name, &code);
    EXPECT_EQ(code, c.code) << what;
    EXPECT_EQ(Lacking(band, c.patterns), "") << what;
    std::size_t entities = 0;
    for (long p : c.patterns) entities += Pattern(p).size();
    EXPECT_EQ(band.size(), entities) << what << ": the band holds more than its patterns";
  }
  // The same name under a code the file gives (silt alone): silt alone.
  ReadLayer("礫・砂混じり粘土質シルト");
  Tables().A(1, 5) = "500.2";
  const std::vector<WrittenEntity> own = Drawn([&](plat::fs::FileWriter& out) {
    DrawGeologyBand(out, Tables(), SheetTransform{}, "G", 1000, 1, 0, kBandWidth, 0, kBandDepth, 0);
  });
  EXPECT_EQ(own.size(), Pattern(500).size());
  EXPECT_EQ(Lacking(own, {500}), "");
}

// Simplified logs through the main dialog: every band of the geology column
// holds pattern entities between its boundaries.
class CommonNamesLog : public ShippedStylesFixture {
 protected:
  // The soil log of the fixtures (an editor log, or another) with its layers
  // replaced and its water levels taken out (their marks stand in the log column).
  static std::string LogOf(const std::vector<std::pair<double, std::string>>& layers, const std::string& base) {
    std::string log = DravixFixture(base);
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
  void DrawAndCheck(const std::vector<std::pair<double, std::string>>& layers, int kind, const std::string& name,
                    const std::string& base = "real_soil.zqw") {
    const std::string file = name + base.substr(base.rfind('.'));
    WriteIn(file, LogOf(layers, base));
    Run([&](ui::Dialog&) {
      ui::ClickControl(kIdKindSoil + kind - 2);
      Open("C:\\in\\" + file);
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

TEST_F(CommonNamesLog, FillsAndDepositsWithAdmixturesInASoilLog) {
  DrawAndCheck({{0.50, "シルト質表土"},
                {2.00, "砂混じり盛土"},
                {4.50, "礫混じり埋土"},
                {6.00, "有機質埋土"},
                {8.50, "礫まじり崖錐堆積物"},
                {11.00, "砂質崩積土"},
                {13.50, "礫混じり段丘堆積物"},
                {16.50, "礫質土石流堆積物"},
                {20.00, "砂混じり砂岩泥岩互層"}},
               2, "soil_fills");
}

TEST_F(CommonNamesLog, TheCommonRocksInARockLog) {
  DrawAndCheck({{1.0, "花崗岩"},      {2.0, "斑れい岩"},     {3.0, "結晶片岩"},     {4.0, "ホルンフェルス"},
                {5.0, "破砕帯"},      {6.0, "安山岩"},       {7.0, "玄武岩"},       {8.0, "流紋岩"},
                {9.0, "凝灰岩"},      {10.0, "砂岩・泥岩互層"}, {11.0, "チャート"},  {12.0, "石灰岩"},
                {13.0, "蛇紋岩"},     {14.0, "片麻岩"},      {15.0, "閃緑岩"},      {16.0, "かんらん岩"},
                {17.0, "溶結凝灰岩"}, {18.0, "泥岩"},        {19.0, "砂岩"},        {20.0, "頁岩"}},
               3, "rock_common");
}

// Hornfels over fill, the rocks that took a rock's look for a fill's, and
// tuffaceous clay and sandstone with their V marks, in a rock log.
TEST_F(CommonNamesLog, HornfelsOverFillInARockLog) {
  DrawAndCheck({{3.0, "埋土"},
                {8.0, "ホルンフェルス"},
                {11.0, "凝灰質粘土"},
                {14.0, "チャート"},
                {17.0, "破砕帯"},
                {20.0, "凝灰質砂岩"}},
               3, "rock_hornfels_fill");
  std::filesystem::copy_file(root / "in" / "rock_hornfels_fill.dxf", pictures / "rock_hornfels_fill.dxf",
                             std::filesystem::copy_options::overwrite_existing);  // beside its PNG, for the reader
}

// Admixtures joined by "・" with a quality word of their own, in a soil
// log: each band holds every grain its name gives (the PNG shows them).
TEST_F(CommonNamesLog, TwoAdmixturesAndAQualityWordInASoilLog) {
  DrawAndCheck({{3.0, "礫・砂混じり粘土質シルト"},
                {6.0, "砂・礫混じり礫質シルト"},
                {9.0, "砂・貝殻混じり粘土質シルト"},
                {12.0, "礫・シルト混じり砂質粘土"},
                {15.0, "礫・砂混じり粘土質埋土"},
                {18.0, "礫・砂・シルト混じり粘土"}},
               2, "soil_two_admixtures");
  std::filesystem::copy_file(root / "in" / "soil_two_admixtures.dxf", pictures / "soil_two_admixtures.dxf",
                             std::filesystem::copy_options::overwrite_existing);
}

// Names with a note in brackets, as engineers write them, in a soil log:
// each band holds the pattern of the name outside its note (the PNG shows
// them).
TEST_F(CommonNamesLog, NamesWithANoteInBracketsInASoilLog) {
  DrawAndCheck({{3.0, "シルト混じり細砂（貝殻混じり）"},
                {6.0, "砂混じり粘土（腐植物混じり）"},
                {9.0, "礫混じり砂（腐植物混じり）"},
                {12.0, "砂質シルト混じり細粒砂（貝殻片混じり）"},
                {15.0, "細砂(貝殻混じり)"},
                {18.0, "粘土〔やや有機質〕"},
                {20.0, "砂岩【風化】"}},
               2, "soil_bracketed");
  std::filesystem::copy_file(root / "in" / "soil_bracketed.dxf", pictures / "soil_bracketed.dxf",
                             std::filesystem::copy_options::overwrite_existing);  // beside its PNG, for the reader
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
  EXPECT_EQ(overlays.size(), 14u);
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
          const EntityBox b = Covered(e);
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

// Fills in beds with a soil, as real logs name them, in a soil log: each band
// holds the fill's triangles with the soil's pattern, over the whole band
// where the layer row holds the name whole (an editor log), side by side where
// the log's reading splits the alternation (a JACIC log). The DXFs beside
// their PNGs.
TEST_F(CommonNamesLog, FillAlternationsInASoilLog) {
  const std::vector<std::pair<double, std::string>> layers = {{3.0, "盛土（シルト質砂）・シルト質砂互層"},
                                                              {6.0, "盛土（シルト混り砂礫）・シルト混り砂礫互層"},
                                                              {9.0, "盛土（粘土混り砂礫）・粘土混り砂礫互層"},
                                                              {12.0, "砂礫・盛土（砂礫）互層"},
                                                              {15.0, "盛土（粘土質礫）"},
                                                              {18.0, "シルト質砂"},
                                                              {27.4, "砂礫"}};
  for (const std::string base : {"real_soil.zqw", "real_soft.jdw"}) {
    const std::string name = "soil_fill_alternations_" + base.substr(base.rfind('.') + 1);
    DrawAndCheck(layers, 2, name, base);
    std::filesystem::copy_file(root / "in" / (name + ".dxf"), pictures / (name + ".dxf"),
                               std::filesystem::copy_options::overwrite_existing);
  }
}
