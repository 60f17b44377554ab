// Real exchange files mutated the ways files reach an engineer (bad bytes,
// blank lines before the declaration, other encodings, character and entity
// references, a record's first field repeated), opened with the hub's 開く
// and saved: every value of the file as it was is kept in the saved file or
// its element is named in a message of the open, and the saved file is
// well-formed. Per kind the values kept, named and lost without a word are
// printed; none may be lost.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/element_reader.h"
#include "common/strings.h"
#include "tests/borlex/hub_open_save.h"
#include "tests/common/encoded_twins.h"
#include "tests/common/value_mutations.h"
#include "tests/common/source_fixture.h"

using namespace borlex;

namespace {

using Values = ElementValues;
const auto ValuesOf = ElementValuesOf;

struct Tally {
  int runs = 0, kept = 0, named = 0, lost = 0;
  std::map<std::string, int> lostWhat;  // "seed: element" -> count
};

// Whether a message of the open names the element, its record ("観察記事"
// for 観察記事_記事), or its field under an older file's name of the record
// ("<岩石土区分_岩石土名>" for 工学的地質区分名現場土質名_岩石土名).
bool Named(const std::string& element, const std::vector<std::string>& said) {
  const std::size_t cut = element.find('_');
  for (const std::string& text : said) {
    if (text.find(element) != std::string::npos) return true;
    if (cut == std::string::npos || cut == 0) continue;
    if (text.find(element.substr(0, cut)) != std::string::npos) return true;
    if (text.find(element.substr(cut) + ">") != std::string::npos) return true;
  }
  return false;
}

std::string WithoutMarks(std::string s) { return StrReplaceAll(s, "〓", ""); }

// A value kept with marks in it ("〓" for a bad byte), the marks named: the
// saved file holds it under its element with nothing else changed.
bool KeptMarked(const std::pair<std::string, std::string>& v, Values& after, const std::vector<std::string>& said) {
  bool marksNamed = false;
  for (const std::string& text : said) marksNamed = marksNamed || text.find("「〓」") != std::string::npos;
  if (!marksNamed) return false;
  const std::string plain = WithoutMarks(v.second);
  for (auto it = after.lower_bound({v.first, ""}); it != after.end() && it->first == v.first; ++it)
    if (it->second.find("〓") != std::string::npos && WithoutMarks(it->second) == plain) {
      after.erase(it);
      return true;
    }
  return false;
}

void Compare(const std::string& seed, const Values& before, Values after, const std::vector<std::string>& said,
             Tally& tally) {
  ++tally.runs;
  std::vector<std::pair<std::string, std::string>> missing;
  for (const auto& v : before) {
    if (const auto it = after.find(v); it != after.end()) {
      after.erase(it);
      ++tally.kept;
    } else {
      missing.push_back(v);
    }
  }
  for (const auto& v : missing) {
    if (KeptMarked(v, after, said) || Named(v.first, said)) {
      ++tally.named;
    } else {
      ++tally.lost;
      ++tally.lostWhat[seed + ": " + plat::Cp932ToUtf8(v.first) + " \"" + plat::Cp932ToUtf8(v.second.substr(0, 60)) +
                       "\""];
      for (auto it = after.lower_bound({v.first, ""}); it != after.end() && it->first == v.first; ++it)
        std::printf("      saved instead: \"%s\"\n", plat::Cp932ToUtf8(it->second.substr(0, 60)).c_str());
    }
  }
}

// The first child element of the k-th record <name> repeated right after it.
bool RepeatFirstField(std::string& text, const std::string& name, int k) {
  const std::string start = "<" + name + ">";
  std::size_t at = std::string::npos;
  for (std::size_t from = 0; k >= 0; --k) {
    at = text.find(start, from);
    if (at == std::string::npos) return false;
    from = at + 1;
  }
  const std::size_t open = text.find('<', at + start.size());
  const std::size_t gt = text.find('>', open);
  if (open == std::string::npos || gt == std::string::npos || text[open + 1] == '/') return false;
  const std::string child = text.substr(open + 1, gt - open - 1);
  const std::size_t endTag = text.find("</" + child + ">", gt);
  if (endTag == std::string::npos) return false;
  const std::size_t end = endTag + child.size() + 3;
  text.insert(end, text.substr(open, end - open));
  return true;
}

bool HaveXmllint() { return std::system("command -v xmllint >/dev/null 2>&1") == 0; }

}  // namespace

class MutatedValuesTest : public HubOpenSaveTest {
 protected:
  // One mutated file against the values of its seed saved as it was; the
  // saved file is well-formed.
  void Run(const std::string& seed, const Values& before, const std::string& mutated, Tally& tally) {
    const std::string saved = Save(mutated);
    EXPECT_FALSE(saved.empty()) << seed;
    Compare(seed, before, ValuesOf(saved), said, tally);
  }
  std::string Save(const std::string& bytes) {
    const std::string saved = OpenAndSave(bytes);
    if (lint) {
      // Read as CP932: the files hold its extension characters.
      plat::fs::WriteWholeFile("C:\\in\\lint.xml", StrReplaceAll(saved, "encoding=\"Shift_JIS\"", "encoding=\"CP932\""));
      const std::string host = plat::fs::ToHostPath("C:\\in\\lint.xml");
      EXPECT_EQ(std::system(("xmllint --noout '" + host + "' 2>/dev/null").c_str()), 0);
    }
    return saved;
  }
  const bool lint = HaveXmllint();
};

TEST_F(MutatedValuesTest, EveryValueIsKeptOrNamedWhateverTheMutation) {
  struct Seed {
    std::string name, bytes;
    bool utf8;
  };
  std::vector<Seed> seeds;
  for (const char* f : {"utf8/BED0003_3.00_as_published.XML", "utf8/BED0001_declares_shift_jis.xml"})
    seeds.push_back({f, ReadSourceFixture(std::string("borlex/import/fixtures/") + f), true});
  for (const char* f : {"bed/BED0210.XML", "bed/BED0300.XML", "bed/BED0400.XML",
                        "bed/BOREHOLE_FUKUI_VER4_18000230652004105-BED0004.xml",
                        "bed/DELIVERY_3.00_rock_drilling_water.XML"})
    seeds.push_back({f, ReadSourceFixture(std::string("borlex/import/fixtures/") + f), false});
  std::map<std::string, Values> before;
  {
    // A current-version file: the 4.00 example opened and saved.
    const std::string current = Save(seeds[4].bytes);
    ASSERT_FALSE(current.empty());
    seeds.push_back({"BED0400.XML saved as 5.00", current, false});
  }
  for (const Seed& s : seeds) {
    ASSERT_FALSE(s.bytes.empty()) << s.name;
    before[s.name] = ValuesOf(Save(s.bytes));
    ASSERT_GT(before[s.name].size(), 50u) << s.name;
  }
  std::map<std::string, Tally> tallies;
  std::mt19937 rng(78);

  // Bad bytes: one to three bytes that begin no character, put in values.
  for (const Seed& s : seeds) {
    const std::vector<std::size_t> places = ValuePlaces(s.bytes, s.utf8);
    for (int run = 0; run < 4; ++run) {
      std::string m = s.bytes;
      std::set<std::size_t, std::greater<>> at;
      for (int n = 1 + static_cast<int>(rng() % 3); n > 0; --n) at.insert(places[rng() % places.size()]);
      static const char* const kBad[] = {"\xFF", "\x80", "\xFD", "\xA0"};
      for (std::size_t p : at) m.insert(p, kBad[rng() % 4]);
      Run(s.name, before[s.name], m, tallies["bad bytes"]);
    }
  }
  // Blank lines before the text: a UTF-8 file without its declaration, and
  // any file with its declaration after blank lines.
  for (const Seed& s : seeds) {
    std::string bare = s.bytes;
    if (bare.starts_with("<?xml")) bare.erase(0, bare.find("?>") + 2);
    Run(s.name, before[s.name], "\r\n" + (bare.starts_with("\r\n") ? bare.substr(2) : bare), tallies["blank lines"]);
    Run(s.name, before[s.name], "\r\n \r\n\t" + s.bytes, tallies["blank lines"]);
  }
  // Other encodings, made with iconv: declared, and ISO-2022-JP also
  // without a declaration.
  int notEncodable = 0;
  for (const Seed& s : seeds) {
    const std::string utf8 = s.utf8 ? s.bytes : Utf8Twin(s.bytes);
    for (const char* encoding : {"EUC-JP", "ISO-2022-JP", "UTF-16"}) {
      const std::string declared = WithDeclaredEncoding(utf8, encoding);
      const std::string bytes = std::string(encoding) == "UTF-16" ? Utf16WithBom(declared)
                                                                  : IconvBytes(declared, "UTF-8", encoding);
      if (bytes.empty()) {
        ++notEncodable;  // a character the encoding lacks (～, ①)
        continue;
      }
      Run(s.name, before[s.name], bytes, tallies["other encodings"]);
    }
  }
  // Character references for the characters of a few values (in a UTF-8
  // file, of its Shift_JIS twin's), and references CP932 cannot hold.
  for (const Seed& s : seeds) {
    const std::string cp932 = s.utf8 ? ShiftJisTwin(s.bytes) : s.bytes;
    for (int run = 0; run < 3; ++run) {
      std::string m = AsReferences(cp932, rng, 12);
      if (run == 2) m = WithOddReferences(m, rng);
      Run(s.name, before[s.name], s.utf8 ? Utf8Twin(m) : m, tallies["references"]);
    }
  }
  // A record's first field repeated, in the older files.
  for (const Seed& s : seeds) {
    if (s.utf8 || s.bytes.find("DTD_version=\"5.00\"") != std::string::npos) continue;
    for (const char* record : {"観察記事", "地層岩体区分", "掘進速度", "給圧条件", "回転数"}) {
      for (int k : {0, 1}) {
        std::string m = s.bytes;
        if (!RepeatFirstField(m, record, k)) continue;
        Run(s.name + " " + plat::Cp932ToUtf8(record), before[s.name], m, tallies["repeated first fields"]);
      }
    }
  }

  std::printf("%-22s %5s %7s %6s %5s\n", "mutation", "runs", "kept", "named", "lost");
  for (const auto& [kind, t] : tallies) {
    std::printf("%-22s %5d %7d %6d %5d\n", kind.c_str(), t.runs, t.kept, t.named, t.lost);
    for (const auto& [what, n] : t.lostWhat) std::printf("    lost: %s ×%d\n", what.c_str(), n);
    EXPECT_EQ(t.lost, 0) << kind;
    EXPECT_GT(t.runs, 0) << kind;
  }
  std::printf("files no iconv encoding holds: %d\n", notEncodable);
  EXPECT_EQ(tallies.size(), 5u);
}
