// The geology-name tables and the composer that turns a layer's geology name
// into a pattern code (major and minor) and a composed name. Borlex leaves the
// tables empty; Dravix loads them from its name masters.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace borlex {

// Entries 1..200 are used; entry 0 stays empty.
constexpr int kGeologyNameEntries = 201;

// A group of entries: first..last (empty when last < first).
struct GeologyNameRange {
  int first = 1;
  int last = 0;
};

struct GeologyNameTables {
  std::array<std::string, kGeologyNameEntries> names;  // lookup name of each entry
  std::array<std::string, kGeologyNameEntries> texts;  // display (pattern) text of each entry
  std::array<long, kGeologyNameEntries> codes{};       // major (pattern) code
  std::array<int, kGeologyNameEntries> flags{};        // minor code (the digit after the point)
  // Groups 1..4: 1 exact names, 2 admixture words ("...混じり"), 3 quality
  // words ("...質"), 4 main names; index 0 unused.
  std::array<GeologyNameRange, 5> ranges{};

  void Clear();
};

// The program-wide tables; empty in Borlex.
GeologyNameTables& GeologyNames();

// Longest lookup name of group range (1 or 4 only) that occurs in text; among
// equally long names the later entry wins; empty names never match. Returns
// its code (0 when none matched) with flag, patternText (its display text) and
// rest (the part of text before the name; the whole text when none matched).
// Another range returns 0 and leaves the outputs untouched.
long MatchGeologyName(int& flag, std::string& patternText, std::string& rest, const std::string& text, int range,
                      const GeologyNameTables& tables = GeologyNames());

// The special soil and rock names that are group-4 names, and the group-4
// names with "質": the longest one text holds (the earlier in that order on a
// tie) gives major, minor and display text, and text is cut to what precedes
// it. Returns its entry, 0 when none is found (text and the outputs
// untouched).
int LookupSoilName(std::string& text, long& major, int& minor, std::string& display,
                   const GeologyNameTables& tables = GeologyNames());

// The code whose pattern a code is drawn with: the fill and deposit codes
// draw a plain pattern (10010..10070 by tens 8100..8700, 10091..10093
// 9100..9300, 10094 6800); every other code draws its own.
long GeologyPatternOf(long code);

// A name with its notes in brackets (（）, (), 〔〕, 【】) taken out:
// outside is the name without them, notes their texts in order. A note left
// open runs to the end; a closing bracket nothing opened is dropped.
struct BracketedName {
  std::string outside;
  std::vector<std::string> notes;
};
BracketedName SplitBracketNotes(const std::string& name);

// The name a layer gives, written whole again from its parts: the first
// name, then, when there is a second name, the text joining it before, the
// second name and the text after it ("砂岩", "泥岩", "・", "互層" give
// 砂岩・泥岩互層). A joining text of blanks joins nothing. Every output of a
// layer's name takes it from here, so the same characters stand in each.
std::string LayerNameText(const std::string& name, const std::string& second, const std::string& before,
                          const std::string& after);

// The two names an alternation joins: the texts either side of the first
// "・" (else "･") before "互層" that stands outside the notes in brackets
// (盛土（礫・砂混じり）・砂互層 joins 盛土（礫・砂混じり） and 砂). False,
// both left empty, when the name holds no such separator.
bool AlternationParts(const std::string& name, std::string& first, std::string& second);

struct ComposedGeologyName {
  long major = 0;
  int minor = 0;
  std::string name;
  // The quality marks of admixture words the code has no place for (the
  // tens hold a quality word's: 礫・砂混じり粘土質シルト is 541 with sand's
  // 10), drawn over the band with the code's own parts.
  std::vector<long> extraOverlays;
  // The main name is a fill or deposit listed whole, drawn with the plain
  // pattern of another code (盛土 with 8100's triangles, 礫混じり埋土 8301).
  bool fill = false;
};

// The pattern code (major) with its sub-number (minor, the density and
// consistency digit) and the composed name of a geology name. Admixture and
// quality words lay their overlay codes (1..8, 10..60) over the main name's
// pattern (砂混じりシルト 502, シルト質砂 1530); of admixtures joined by
// "・" (or each with its own 混じり) the coarser takes the admixture's place and the others their grains'
// quality marks: in the tens where no quality word takes them (礫・砂混じり
// シルト 511, 砂混じり 1 and 砂質 10), else as extraOverlays (礫・砂混じり
// 粘土質シルト 541 and 10). A main name listed whole
// (a fill, a deposit, an alternation) is the main name inside a longer text
// too; a fill takes the overlay on the pattern it is drawn with (礫混じり埋土
// 8301), the others stay whole. Two names joined by "・" before "互層" give
// 9ABCD, AB00 beside CD00, each part read as a name of its own and a fill or
// deposit by the pattern it is drawn with (盛土・シルト質砂互層 98115). A
// note in brackets qualifies the name and is not read for it
// (砂混じり粘土（腐植物混じり） is 砂混じり粘土), but for its
// 混じり where the name outside has none (細砂（貝殻混じり） is
// 貝殻混じり細砂); a name listed whole with its note stands as listed.
// codeText, when the number rule reads it, gives the minor code (the whole
// part of its absolute value); a text it does not read ("12x") gives none.
ComposedGeologyName ComposeGeologyName(const std::string& name, const std::string& codeText,
                                       const GeologyNameTables& tables = GeologyNames());

}  // namespace borlex
