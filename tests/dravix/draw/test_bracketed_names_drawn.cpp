// Each common name's band drawn or the layer named; a note in brackets after
// a geology name qualifies it: the main name and its
// admixtures are read outside the note, through the shipped name masters, so
// the band holds the pattern of the name without its note (and the note's
// 混じり only where the name outside holds no admixture of its own). The
// codes with their density and consistency digits, as the log data files
// store them, and the bands, as every drawing draws them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/geology_names.h"
#include "common/open_account.h"
#include "dravix/program_state.h"
#include "dravix/draw/geology_column.h"
#include "platform/text.h"
#include "tests/dravix/band_drawing_fixture.h"

using namespace dravix;

namespace {

// The composed code as a log data file stores it ("%ld.%d").
std::string CodeText(const std::string& name) {
  const borlex::ComposedGeologyName g = borlex::ComposeGeologyName(name, "");
  return plat::Format("%ld.%d", g.major, g.minor);
}

}  // namespace

class BracketedNamesDrawn : public BandDrawingTest {};

TEST(BracketNotes, AreTakenOutOfTheName) {
  const struct {
    const char* name;
    const char* outside;
    std::vector<std::string> notes;
  } cases[] = {
      {"シルト混じり細砂（貝殻混じり）", "シルト混じり細砂", {"貝殻混じり"}},
      {"砂岩(風化)泥岩", "砂岩泥岩", {"風化"}},
      {"粘土〔軟〕【礫点在】", "粘土", {"軟", "礫点在"}},
      {"砂（貝殻", "砂", {"貝殻"}},           // a note left open runs to the end
      {"砂）礫", "砂礫", {}},                 // a closing bracket nothing opened
      {"（砂）", "", {"砂"}},
      {"礫（砂（細）混じり）", "礫混じり", {"砂（細"}},  // notes do not nest
      {"ﾛｰﾑ(ｿﾌﾄ)", "ﾛｰﾑ", {"ｿﾌﾄ"}},          // half-width katakana around half-width brackets
      {"砂", "砂", {}},
  };
  for (const auto& c : cases) {
    const borlex::BracketedName split = borlex::SplitBracketNotes(c.name);
    EXPECT_EQ(split.outside, c.outside) << plat::Cp932ToUtf8(c.name);
    EXPECT_EQ(split.notes, c.notes) << plat::Cp932ToUtf8(c.name);
  }
}

// The names of the real logs: the code of the name read outside its note,
// with its digit, in both masters (the same numbers); a note's 混じり read
// only where the name has none of its own.
TEST_F(BracketedNamesDrawn, TheMainNameAndItsAdmixturesAreReadOutsideTheNote) {
  const std::pair<const char*, const char*> cases[] = {
      {"シルト混じり細砂（貝殻混じり）", "1503.1"},       // 細砂 1500.1 with シルト混じり 3
      {"砂混じり粘土（腐植物混じり）", "602.2"},          // 粘土 600.2 with 砂混じり 2
      {"礫混じり砂（腐植物混じり）", "1501.1"},           // 砂 1500.1 with 礫混じり 1
      {"砂質シルト混じり細粒砂（貝殻片混じり）", "1503.1"},  // 砂 with シルト混じり 3
      {"砂混じり粘土(腐植物混じり)", "602.2"},            // half-width brackets
      {"砂混じり粘土〔腐植物混じり〕", "602.2"},
      {"砂混じり粘土【腐植物混じり】", "602.2"},
      {"細砂（貝殻混じり）", "1508.1"},                   // the note's 混じり: 貝殻 8
      {"粘土（腐植物混り）", "607.2"},                    // 混り read as 混じり
      {"粘土（有機質）", "600.2"},                        // a note's 質 is no quality word of the name
      {"砂岩〔風化〕", "1500.0"},
      {"砂岩・泥岩互層（風化）", "91547.0"},
      {"崖錐堆積物（礫混じり）", "8401.0"},               // the deposit's pattern with the gravel mark
      {"（砂）", "1500.1"},                               // nothing outside: the note is the name
  };
  for (const auto& [master, flag] : {std::pair{"DdxfA.mst", 0}, std::pair{"WdtvVKQ.mst", 1}}) {
    SCOPED_TRACE(master);
    Load(master, flag);
    for (const auto& [name, code] : cases) EXPECT_EQ(CodeText(name), code) << plat::Cp932ToUtf8(name);
  }
}

// Every main name of the map with a note, alone and after an admixture and
// a quality word: the band is not blank and holds exactly the strokes of
// the name without its note (with the note's admixture where the name has
// none of its own). Bands 1 m deep keep the run short.
TEST_F(BracketedNamesDrawn, EveryMasterNameWithANoteDrawsItsPattern) {
  Load("DdxfA.mst", 0);
  const borlex::GeologyNameTables g = borlex::GeologyNames();
  int forms = 0;
  for (int group : {1, 4}) {
    for (int i = g.ranges[group].first; i <= g.ranges[group].last; ++i) {
      const std::string& name = g.names[i];
      const std::pair<std::string, std::string> cases[] = {
          {name + "（貝殻混じり）", "貝殻混じり" + name},
          {"砂混じり" + name + "(腐植物混じり)", "砂混じり" + name},
          {"シルト質" + name + "〔風化〕", "シルト質" + name},
      };
      for (const auto& [withNote, without] : cases) {
        ++forms;
        long code = 0, expectedCode = 0;
        const std::vector<WrittenEntity> band = Band(withNote, &code, kBandWidth, 1.0);
        const std::vector<WrittenEntity> expected = Band(without, &expectedCode, kBandWidth, 1.0);
        EXPECT_FALSE(band.empty()) << plat::Cp932ToUtf8(withNote) << " draws a blank band";
        EXPECT_EQ(code, expectedCode) << plat::Cp932ToUtf8(withNote);
        bool same = band.size() == expected.size();
        for (std::size_t k = 0; same && k < band.size(); ++k) same = band[k].Text() == expected[k].Text();
        EXPECT_TRUE(same) << plat::Cp932ToUtf8(withNote) << " is not drawn as " << plat::Cp932ToUtf8(without);
      }
    }
  }
  EXPECT_GE(forms, 300);
}

// Names engineers write often, those the shipped map has a pattern for and
// those it has none for (talus written 崖錐 where the map holds 崖錐堆積物,
// weathered or soft rock, concrete): each band drawn with strokes, or, where
// it stands blank, the layer named after the open with its depths, never
// both and never neither.
TEST_F(BracketedNamesDrawn, EveryCommonNameIsDrawnOrNamed) {
  const struct {
    const char* name;
    bool drawn;
  } cases[] = {
      {"軟岩・風化岩", false}, {"風化岩", false},   {"岩盤", false},         {"中硬岩", false},
      {"段丘堆積物", true},    {"崖錐", false},     {"コンクリート", false}, {"火砕岩", false},
      {"崖錐堆積物", true},    {"強風化岩", true},  {"風化凝灰岩", true},    {"赤色凝灰岩", true},
      {"緑色岩", true},        {"混在岩・", true},  {"盛土・礫混じり粘土", true}, {"腐植物混じり粘土", true},
      {"有機質粘土", true},    {"礫質土", true},    {"砂岩・泥岩互層", true}, {"表土", true},
  };
  for (const auto& [master, flag] : {std::pair{"DdxfA.mst", 0}, std::pair{"WdtvVKQ.mst", 1}}) {
    SCOPED_TRACE(master);
    Load(master, flag);
    for (const auto& c : cases) {
      const std::vector<WrittenEntity> band = Band(c.name, nullptr, kBandWidth, 2.0);
      borlex::CurrentOpenAccount().Clear();
      NameLayersWithoutPattern(Tables());
      const std::string said = borlex::CurrentOpenAccount().WholeMessage();
      const std::string expected =
          c.drawn ? std::string() : std::string(kAccountLayerWithoutPattern) + "\n　" + c.name + " (0.00-2.00m) 1件\n";
      EXPECT_EQ(band.empty(), !c.drawn) << plat::Cp932ToUtf8(c.name);
      EXPECT_EQ(said, expected) << plat::Cp932ToUtf8(c.name);
    }
  }
}
