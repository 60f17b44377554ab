// The geology-name lookup and composer, on empty tables (Borlex) and on small
// loaded ones (as Dravix loads them).
#include <gtest/gtest.h>

#include <vector>

#include "common/geology_names.h"

using namespace borlex;

namespace {

struct Entry {
  const char* name;
  const char* text;
  long code;
  int flag;
};

// Groups 1..4 in order, numbered from entry 1.
GeologyNameTables MakeTables(const std::vector<std::vector<Entry>>& groups) {
  GeologyNameTables t;
  int n = 0;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    t.ranges[g + 1].first = n + 1;
    for (const Entry& e : groups[g]) {
      ++n;
      t.names[n] = e.name;
      t.texts[n] = e.text;
      t.codes[n] = e.code;
      t.flags[n] = e.flag;
    }
    t.ranges[g + 1].last = n;
  }
  return t;
}

const GeologyNameTables& Loaded() {
  static const GeologyNameTables t = MakeTables({
      // 1: whole names
      {{"表土", "表土", 10010, 1}, {"埋土", "埋土", 10020, -1}},
      // 2: admixture words
      {{"礫混じり", "礫混り", 0, 2}, {"砂混じり", "砂混り", 0, 3}},
      // 3: quality words
      {{"シルト質", "シルト質", 0, 4}},
      // 4: main names
      {{"砂", "砂", 1100, 1}, {"砂岩", "砂岩", 5100, 2}, {"泥岩", "泥岩", 5200, 300}, {"粘土", "粘土", 1300, 0},
       {"砂質土", "砂質土", 1150, 5}, {"", "空", 9999, 9}, {"岩", "岩1", 5000, 7}, {"岩", "岩2", 5001, 8}},
  });
  return t;
}

}  // namespace

TEST(GeologyNames, EmptyTablesFindNothing) {
  ASSERT_EQ(GeologyNames().ranges[4].last, 0);
  struct Case {
    std::string name, code;
    long major;
    int minor;
    std::string composed;
  } cases[] = {
      {"表土", "", 0, 0, ""},
      {"砂岩・泥岩互層", "", 0, 0, "/"},
      {"礫混じり砂", "", 0, 0, "-"},
      {"礫混り砂", "12.7", 0, 12, "-"},
      {"礫互層", "", 0, 0, ""},
      {"粘土", "-3.9", 0, 3, ""},
  };
  for (const auto& c : cases) {
    const ComposedGeologyName g = ComposeGeologyName(c.name, c.code);
    EXPECT_EQ(g.major, c.major) << c.name;
    EXPECT_EQ(g.minor, c.minor) << c.name;
    EXPECT_EQ(g.name, c.composed) << c.name;
  }
}

TEST(GeologyNames, MatchTakesTheLongestNameAndAmongEqualOnesTheLater) {
  struct Case {
    std::string text;
    int range;
    long code;
    int flag;
    std::string pattern, rest;
  } cases[] = {
      {"砂岩", 4, 5100, 2, "砂岩", ""},
      {"細粒砂", 4, 1100, 1, "砂", "細粒"},
      {"花崗岩", 4, 5001, 8, "岩2", "花崗"},   // two entries of one length: the later
      {"礫", 4, 0, 0, "unchanged", "礫"},       // nothing matches; the empty name never does
      {"表土", 1, 10010, 1, "表土", ""},
      {"砂", 2, 0, -5, "unchanged", "unchanged"},  // ranges 2 and 3 are not served
  };
  for (const auto& c : cases) {
    int flag = -5;
    std::string pattern = "unchanged", rest = "unchanged";
    EXPECT_EQ(MatchGeologyName(flag, pattern, rest, c.text, c.range, Loaded()), c.code) << c.text;
    EXPECT_EQ(flag, c.flag) << c.text;
    EXPECT_EQ(pattern, c.pattern) << c.text;
    EXPECT_EQ(rest, c.rest) << c.text;
  }
}

TEST(GeologyNames, RangesPastTheTablesAreClipped) {
  GeologyNameTables t = Loaded();
  t.ranges[4] = {-5, 1000};
  int flag = 0;
  std::string pattern, rest;
  EXPECT_EQ(MatchGeologyName(flag, pattern, rest, "砂岩", 4, t), 5100);
}

TEST(GeologyNames, ComposerOnLoadedTables) {
  struct Case {
    std::string name, code;
    long major;
    int minor;
    std::string composed;
  } cases[] = {
      {"表土", "", 10010, 1, "表土"},                      // whole name
      {"表土", "7.2", 10010, 7, "表土"},                   // a code's whole part is the minor code
      {"表土", "７", 10010, 7, "表土"},                     // read by the number rule
      {"表土", "7x", 10010, 1, "表土"},                    // no number: the name's own minor code
      {"埋土", "", 0, 0, ""},                              // negative minor: composed instead
      {"砂岩・泥岩互層", "", 95152, 3, "砂岩/泥岩"},       // 9ABCD: 5100 beside 5200; sub-numbers differ
      {"砂･砂岩互層", "", 91151, 3, "砂/砂岩"},
      {"粘土・礫互層", "", 1300, 0, "粘土/"},             // one part unknown: the other alone
      {"礫混り砂", "", 1100, 3, "礫混り砂"},               // "混り" read as "混じり"
      {"砂混じりシルト質粘土", "", 1300, 7, "砂混りシルト質粘土"},
      {"礫混じり砂質土", "", 1150, 7, "礫混り砂質土"},     // a special name is the main word
      {"シルト質砂質土", "", 1150, 9, "シルト質砂質土"},
      {"木片混じり砂", "", 1100, 1, "-砂"},                // unknown admixture word
  };
  for (const auto& c : cases) {
    const ComposedGeologyName g = ComposeGeologyName(c.name, c.code, Loaded());
    EXPECT_EQ(g.major, c.major) << c.name;
    EXPECT_EQ(g.minor, c.minor) << c.name;
    EXPECT_EQ(g.name, c.composed) << c.name;
  }
}

TEST(GeologyNames, SoilNameCutsTheTextBeforeIt) {
  std::string text = "シルト質砂質土";
  long major = 0;
  int minor = 0;
  std::string display;
  EXPECT_NE(LookupSoilName(text, major, minor, display, Loaded()), 0);
  EXPECT_EQ(text, "シルト質");
  EXPECT_EQ(major, 1150);
  EXPECT_EQ(display, "砂質土");

  std::string none = "炭質頁岩";  // a special name that is not a group-4 name
  EXPECT_EQ(LookupSoilName(none, major, minor, display, Loaded()), 0);
  EXPECT_EQ(none, "炭質頁岩");
}

// Tables laid out as the shipped masters are: admixture words with their
// overlay codes 1..8, quality words 10..50, main names with their pattern
// and density (1) or consistency (2) digit.
const GeologyNameTables& MasterLike() {
  static const GeologyNameTables t = MakeTables({
      {{"埋土", "F", 10030, 0}, {"砂岩泥岩互層", "Ss/Ms", 91547, 0}, {"土石流堆積物", "df", 10093, 1},
       {"人工地盤", "X", 10080, 0}},
      {{"巨礫混じり", "巨礫混じり", 5, 0}, {"礫混じり", "礫混じり", 1, 0}, {"砂混じり", "砂混じり", 2, 0},
       {"貝殻混じり", "貝殻混じり", 8, 0}},
      {{"砂質", "砂質", 10, 0}, {"礫質", "礫質", 20, 0}, {"シルト質", "シルト質", 30, 0}, {"粘土質", "粘土質", 40, 0},
       {"有機質", "有機質", 50, 0}},
      {{"礫", "G", 100, 1}, {"砂", "S", 1500, 1}, {"シルト", "M", 500, 2}, {"粘土", "C", 600, 2},
       {"砂質土", "SF", 1310, 1}, {"泥岩", "Ms", 4700, 0}, {"砂岩", "Ss", 1500, 0}, {"頁岩", "Sh", 4800, 0},
       {"礫質砂岩", "Gs", 4400, 0}, {"砂質頁岩", "Sh", 4810, 0}, {"有機質土", "O", 800, 2}, {"高有機質土", "Pt", 900, 2},
       {"礫質土", "GF", 3400, 1}, {"泥炭質埋土", "Pe", 900, 2}},
  });
  return t;
}

// The overlay of an admixture or quality word joins the main pattern's code
// in the units or tens, where the geology column draws it over the main
// pattern; a place the main code already fills keeps its own overlay.
TEST(GeologyNames, AdmixtureWordsLayTheirOverlayOverTheMainPattern) {
  struct Case {
    std::string name, code;
    long major;
    int minor;
    std::string composed;
  } cases[] = {
      {"シルト", "", 500, 2, "M"},
      {"砂混じりシルト", "", 502, 2, "砂混じりM"},
      {"砂質シルト", "", 510, 2, "砂質M"},
      {"シルト質砂", "", 1530, 1, "シルト質S"},
      {"礫混じり砂", "", 1501, 1, "礫混じりS"},
      {"礫混じり粘土質砂", "", 1541, 1, "礫混じり粘土質S"},
      {"砂まじり礫", "", 102, 1, "砂混じりG"},             // the spellings of 混じり read alike
      {"礫交じり砂", "", 1501, 1, "礫混じりS"},
      {"巨礫混じり砂", "", 1505, 1, "巨礫混じりS"},
      {"有機質粘土", "", 650, 2, "有機質C"},
      {"砂質泥岩", "", 4710, 0, "砂質Ms"},
      {"礫混じり砂質土", "", 1311, 1, "礫混じりSF"},         // a compound keeps its own tens
      {"シルト質砂質土", "", 1310, 1, "シルト質SF"},
      {"礫質砂岩", "", 4400, 0, "Gs"},                     // a compound listed whole is not split
      {"砂質頁岩", "", 4810, 0, "Sh"},
      {"有機質土", "", 800, 2, "O"},
      {"高有機質土", "", 900, 2, "Pt"},                     // the longer special name
      {"砂混じり有機質土", "", 802, 2, "砂混じりO"},
      {"砂混じりシルト", "7", 502, 7, "砂混じりM"},        // a code text gives the sub-number only
      {"埋土", "", 10030, 0, "F"},
      {"砂岩・泥岩互層", "", 91547, 0, "Ss/Ms"},          // 1500 beside 4700
      {"砂・シルト互層", "", 91505, 3, "S/M"},             // density and consistency both
      {"砂・木片互層", "", 1500, 1, "S/"},
      {"砂岩泥岩互層", "", 91547, 0, "Ss/Ms"},            // listed whole
      {"泥岩砂岩互層", "", 1500, 0, "Ss"},                 // not listed: the later of two equal names
  };
  for (const auto& c : cases) {
    const ComposedGeologyName g = ComposeGeologyName(c.name, c.code, MasterLike());
    EXPECT_EQ(g.major, c.major) << c.name;
    EXPECT_EQ(g.minor, c.minor) << c.name;
    EXPECT_EQ(g.name, c.composed) << c.name;
  }
}

// Two admixtures joined by "・" both show: a code holds one admixture mark,
// so the coarser keeps it and the other is drawn with its grain's quality
// mark, where no quality word of the name takes that place; a word whose
// grain has no quality word leaves the mark to the other.
TEST(GeologyNames, TwoAdmixturesJoinedByADotAreBothDrawn) {
  struct Case {
    std::string name;
    long major;
    std::string composed;
  } cases[] = {
      {"礫・砂混じりシルト", 511, "礫・砂混じりM"},    // gravel's circles, sand's dots
      {"砂・礫混じりシルト", 511, "砂・礫混じりM"},
      {"砂・礫混じり粘土", 611, "砂・礫混じりC"},
      {"礫･砂混じりシルト", 511, "礫・砂混じりM"},     // the half-width dot
      {"礫・砂まじりシルト", 511, "礫・砂混じりM"},    // and another spelling of 混じり
      {"礫・砂混じり埋土", 8311, "礫・砂混じりF"},     // a fill: on the pattern it is drawn with
      {"礫・砂混じり土石流堆積物", 9311, "礫・砂混じりdf"},
      {"礫・砂混じりシルト質砂", 1531, "礫・砂混じりシルト質S"},  // the quality word keeps its place
      {"砂・貝殻混じり粘土", 618, "砂・貝殻混じりC"},  // 貝殻 keeps the admixture mark, sand takes 砂質's
      {"巨礫・貝殻混じり粘土", 605, "巨礫・貝殻混じりC"},  // neither has one: the first
      {"砂混じり礫質シルト", 522, "砂混じり礫質M"},    // an admixture and a quality word, as before
  };
  for (const auto& c : cases) {
    const ComposedGeologyName g = ComposeGeologyName(c.name, "", MasterLike());
    EXPECT_EQ(g.major, c.major) << c.name;
    EXPECT_EQ(g.name, c.composed) << c.name;
  }
}

// Admixtures joined by "・" in a name with a quality word of its own: the
// tens hold the quality word's mark, so an admixture drawn by its grain's
// quality mark has no place in the code and is handed on beside it, unless
// that mark is the code's already; where the quality word is the grain of
// the admixture mark, the admixture mark goes to the other word.
TEST(GeologyNames, AdmixturesTheCodeHasNoPlaceForAreHandedOn) {
  struct Case {
    std::string name;
    long major;
    std::vector<long> extra;
    std::string composed;
  } cases[] = {
      {"礫・砂混じり粘土質シルト", 541, {10}, "礫・砂混じり粘土質M"},
      {"砂・礫混じり粘土質シルト", 541, {10}, "砂・礫混じり粘土質M"},
      {"礫･砂交じり粘土質シルト", 541, {10}, "礫・砂混じり粘土質M"},
      {"砂・礫混じり礫質シルト", 522, {}, "砂・礫混じり礫質M"},      // gravel by 礫質, sand by 砂混じり
      {"礫・砂混じり礫質シルト", 522, {}, "礫・砂混じり礫質M"},
      {"礫・砂混じり砂質シルト", 511, {}, "礫・砂混じり砂質M"},      // sand by 砂質
      {"砂・貝殻混じり粘土質シルト", 548, {10}, "砂・貝殻混じり粘土質M"},
      {"巨礫・貝殻混じり粘土質シルト", 545, {}, "巨礫・貝殻混じり粘土質M"},  // neither grain has a quality mark
      {"礫・砂・貝殻混じり粘土", 628, {10}, "礫・砂・貝殻混じりC"},  // 貝殻 the mark, the others by theirs
      {"礫・砂・貝殻混じり有機質粘土", 658, {20, 10}, "礫・砂・貝殻混じり有機質C"},
      {"礫・砂混じり粘土質埋土", 8341, {10}, "礫・砂混じり粘土質F"},
      {"礫・砂混じり砂質土", 1311, {}, "礫・砂混じりSF"},             // the compound's own tens are sand's
      {"礫・砂混じりシルト質砂", 1531, {10}, "礫・砂混じりシルト質S"},
      {"礫・砂混じりシルト", 511, {}, "礫・砂混じりM"},
      {"砂混じり粘土質シルト", 542, {}, "砂混じり粘土質M"},
      {"礫混じり砂混じりシルト", 511, {}, "礫・砂混じりM"},               // each word with its own 混じり
      {"砂混じり礫混じり粘土質シルト", 541, {10}, "砂・礫混じり粘土質M"},
  };
  for (const auto& c : cases) {
    const ComposedGeologyName g = ComposeGeologyName(c.name, "", MasterLike());
    EXPECT_EQ(g.major, c.major) << c.name;
    EXPECT_EQ(g.extraOverlays, c.extra) << c.name;
    EXPECT_EQ(g.name, c.composed) << c.name;
  }
}

// Each part of an alternation is read as a name of its own: its main name,
// not the longest word it holds, gives its half (シルト質砂 is a sand), and a
// fill or deposit listed whole gives the plain pattern it is drawn with (埋土
// 8300, 土石流堆積物 9300); a note in brackets qualifies its part.
TEST(GeologyNames, EachPartOfAnAlternationIsReadAsANameOfItsOwn) {
  struct Case {
    std::string name;
    long major;
    int minor;
    std::string composed;
  } cases[] = {
      {"埋土・シルト質砂互層", 98315, 1, "F/シルト質S"},             // 8300 beside 1500
      {"埋土（シルト質砂）・シルト質砂互層", 98315, 1, "F/シルト質S"},
      {"埋土(礫混じり砂)・礫混じり砂互層", 98315, 1, "F/礫混じりS"},
      {"シルト質砂・埋土（シルト質砂）互層", 91583, 1, "シルト質S/F"},  // the fill second
      {"土石流堆積物・粘土互層", 99306, 3, "df/C"},                   // a deposit: 9300 beside 600
      {"シルト質砂・粘土互層", 91506, 3, "シルト質S/C"},              // sand beside clay, not silt
      {"砂質シルト・粘土互層", 90506, 2, "砂質M/C"},
      {"礫混じり砂・シルト互層", 91505, 3, "礫混じりS/M"},
      {"人工地盤・砂互層", 1500, 1, "/S"},     // a code drawn whole has no half: the other alone
      {"埋土・人工地盤互層", 10030, 0, "F/"},
      // The dot of a note's admixture words joins no parts.
      {"埋土（礫・砂混じり）・砂互層", 98315, 1, "礫・砂混じりF/S"},
      {"砂（礫・貝殻混じり）･粘土互層", 91506, 3, "礫・貝殻混じりS/C"},
  };
  for (const auto& c : cases) {
    const ComposedGeologyName g = ComposeGeologyName(c.name, "", MasterLike());
    EXPECT_EQ(g.major, c.major) << c.name;
    EXPECT_EQ(g.minor, c.minor) << c.name;
    EXPECT_EQ(g.name, c.composed) << c.name;
  }
}

// A fill or deposit listed whole is the main word of a longer name: its
// overlay goes on the plain pattern the fill is drawn with (埋土 10030 is
// drawn as 8300); a code drawn whole, an alternation, takes none. Only a
// fill or deposit drawn with another code's pattern is named a fill.
TEST(GeologyNames, AFillWithAnAdmixtureIsDrawnWithItsOverlay) {
  struct Case {
    std::string name, code;
    long major;
    int minor;
    std::string composed;
    bool fill;
  } cases[] = {
      {"埋土", "", 10030, 0, "F", true},                         // alone: the code listed
      {"礫混じり埋土", "", 8301, 0, "礫混じりF", true},
      {"貝殻混じり埋土", "", 8308, 0, "貝殻混じりF", true},
      {"シルト質埋土", "", 8330, 0, "シルト質F", true},
      {"礫交じり砂質埋土", "", 8311, 0, "礫混じり砂質F", true},
      {"礫混じり土石流堆積物", "", 9301, 1, "礫混じりdf", true},
      {"礫質土石流堆積物", "", 9320, 1, "礫質df", true},          // not 礫質土 and the rest
      {"埋土（礫混じり砂）", "", 8301, 0, "礫混じりF", true},      // the note's admixture
      {"砂混じり人工地盤", "", 10080, 0, "砂混じりX", false},      // drawn whole: no overlay
      {"礫混じり砂岩泥岩互層", "", 91547, 0, "礫混じりSs/Ms", false},
      {"砂混じり泥炭質埋土", "", 902, 2, "砂混じりPe", false},    // a longer main name holding the fill
      {"木片混じり埋土", "", 10030, 0, "-F", true},              // an unknown word lays nothing
      {"埋土・砂互層", "", 98315, 1, "F/S", false},              // an alternation is no fill itself
      {"礫混じり砂", "", 1501, 1, "礫混じりS", false},
  };
  for (const auto& c : cases) {
    const ComposedGeologyName g = ComposeGeologyName(c.name, c.code, MasterLike());
    EXPECT_EQ(g.major, c.major) << c.name;
    EXPECT_EQ(g.minor, c.minor) << c.name;
    EXPECT_EQ(g.name, c.composed) << c.name;
    EXPECT_EQ(g.fill, c.fill) << c.name;
  }
}

// The two names an alternation joins, split at the first middle dot before
// 互層 that no note in brackets holds.
TEST(GeologyNames, AlternationPartsAreTheNamesEitherSideOfTheDot) {
  const struct {
    const char* name;
    bool found;
    const char* first;
    const char* second;
  } cases[] = {
      {"盛土（シルト混り砂礫）・シルト混り砂礫互層", true, "盛土（シルト混り砂礫）", "シルト混り砂礫"},
      {"盛土（礫・砂混じり）・砂互層", true, "盛土（礫・砂混じり）", "砂"},
      {"盛土(礫・砂混じり)・砂(貝殻・礫混じり)互層", true, "盛土(礫・砂混じり)", "砂(貝殻・礫混じり)"},
      {"砂岩･泥岩互層", true, "砂岩", "泥岩"},
      {"砂･礫・泥岩互層", true, "砂･礫", "泥岩"},             // the full-width dot first
      {"・砂互層", true, "", "砂"},
      {"砂岩泥岩互層", false, "", ""},
      {"砂岩・泥岩", false, "", ""},                           // no alternation
      {"砂岩互層・泥岩", false, "", ""},                       // the dot after 互層
      {"盛土（砂・礫互層", false, "", ""},                     // a note left open holds the dot
      {"盛土】・砂互層", true, "盛土】", "砂"},                // a bracket nothing opened
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string first = "x", second = "y";
    EXPECT_EQ(AlternationParts(c.name, first, second), c.found);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(second, c.second);
  }
}

// A layer's name written whole again from its parts: the joining texts stand
// where the log gave them, blanks join nothing, no second name leaves the
// first alone.
TEST(GeologyNames, LayerNameTextJoinsTheParts) {
  const struct {
    const char* name;
    const char* second;
    const char* before;
    const char* after;
    const char* expected;
  } cases[] = {
      {"砂岩", "泥岩", "・", "互層", "砂岩・泥岩互層"},
      {"砂岩", "頁岩", "･", "互層", "砂岩･頁岩互層"},
      {"粘土", "シルト", "(", ")", "粘土(シルト)"},
      {"粘土", "シルト", "（", "）", "粘土（シルト）"},
      {"粘土", "礫", "x", "", "粘土x礫"},
      {"砂岩", "頁岩互層", "・", "", "砂岩・頁岩互層"},
      {"礫互層", "", " ", "", "礫互層"},
      {"盛土", "", "・", "互層", "盛土"},
      {"砂", "シルト", " ", "  ", "砂シルト"},
      {"", "砂", "･", "", "･砂"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(LayerNameText(c.name, c.second, c.before, c.after), c.expected);
  }
}
