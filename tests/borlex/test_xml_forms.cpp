// Real exchange files of every version with one XML form put into one leaf
// at a time (an attribute, a CDATA section, a line break inside or around a
// number, an element inside the value, a value of only a line break),
// opened with the hub's 開く and saved: every value of the file is kept in
// the saved file or its element named after the open, the form itself is
// kept or named, and a form that loses nothing adds no word to the message.
// The counts per file and form are printed; none may be lost.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "borlex/bed_open.h"
#include "borlex/delivery/xml_parser_check.h"
#include "common/number_text.h"
#include "common/open_account.h"
#include "common/strings.h"
#include "tests/borlex/hub_open_save.h"
#include "tests/common/source_fixture.h"

using namespace borlex;

namespace {

// A leaf of a file: an element holding text and no element, by a scan of
// its own (start tags without attributes, as the fixtures write them).
struct Leaf {
  std::string name;
  std::size_t valueBegin = 0, valueEnd = 0;
};

std::vector<Leaf> LeavesOf(const std::string& text) {
  std::vector<Leaf> leaves;
  for (std::size_t lt = text.find('<'); lt != std::string::npos; lt = text.find('<', lt + 1)) {
    if (lt + 1 >= text.size() || text[lt + 1] == '/' || text[lt + 1] == '?' || text[lt + 1] == '!') continue;
    const std::size_t gt = text.find('>', lt);
    if (gt == std::string::npos) break;
    const std::string name = text.substr(lt + 1, gt - lt - 1);
    if (name.find_first_of(" /\t") != std::string::npos) continue;
    const std::size_t next = text.find('<', gt);
    if (next == std::string::npos || text.compare(next, name.size() + 3, "</" + name + ">") != 0) continue;
    const std::string value = text.substr(gt + 1, next - gt - 1);
    if (value.find_first_not_of(" \t\r\n") == std::string::npos || value.find('&') != std::string::npos) continue;
    leaves.push_back({name, gt + 1, next});
  }
  return leaves;
}

// Whether the open's message, or its account (the message shows the first
// twenty items), names what.
bool Says(const std::vector<std::string>& said, const std::string& what) {
  for (const std::string& s : said)
    if (s.find(what) != std::string::npos) return true;
  for (const AccountEntry& e : CurrentOpenAccount().Entries())
    if (e.item.find(what) != std::string::npos) return true;
  return false;
}

// Whether the messages name the element, its record ("観察記事" for
// 観察記事_記事), or its field under an older file's record name.
bool Named(const std::string& element, const std::vector<std::string>& said) {
  if (Says(said, element)) return true;
  const std::size_t cut = element.find('_');
  if (cut == std::string::npos || cut == 0) return false;
  return Says(said, element.substr(0, cut)) || Says(said, element.substr(cut) + ">");
}

struct Tally {
  int runs = 0, kept = 0, named = 0, lost = 0, falseAlarms = 0, malformed = 0;
};

// A saved file that an XML parser refuses is counted and told. (No public
// DTD of the current version is at hand to validate against.)
void CheckWellFormed(const std::string& saved, const std::string& where, Tally& t) {
  if (const std::string fault = borlex::XmlParserFault(saved); !fault.empty()) {
    ++t.malformed;
    ADD_FAILURE() << where << ": the file saved is no XML: " << plat::Cp932ToUtf8(fault);
  }
}

}  // namespace

class XmlFormsTest : public HubOpenSaveTest {};

TEST_F(XmlFormsTest, EveryFormInEveryLeafIsKeptOrNamed) {
  struct Seed {
    std::string name, bytes;
  };
  std::vector<Seed> seeds;
  for (const char* f : {"bed/BED0110.XML", "bed/BOREHOLE_KIK-NET_BED10121000020023.xml",
                        "bed/BOREHOLE_FUKUI_BED10418000011186.xml", "bed/BOREHOLE_FUKUI_VER4_18000230652004105-BED0004.xml"})
    seeds.push_back({f, ReadSourceFixture(std::string("borlex/import/fixtures/") + f)});
  {
    const std::string current = OpenAndSave(seeds.back().bytes);
    ASSERT_FALSE(current.empty());
    seeds.push_back({"4.00 saved as 5.00", current});
  }
  std::map<std::string, Tally> tallies;  // "file form"
  // BORLEX_FORMS_ONLY=KIK runs the files whose name holds it.
  const char* only = std::getenv("BORLEX_FORMS_ONLY");
  for (const Seed& seed : seeds) {
    if (only && seed.name.find(only) == std::string::npos) continue;
    ASSERT_FALSE(seed.bytes.empty()) << seed.name;
    const std::string plain = OpenAndSave(seed.bytes);
    const std::vector<std::string> plainSaid = said;
    const ElementValues before = ElementValuesOf(plain);
    ASSERT_GT(before.size(), 20u) << seed.name;
    // The file saved again: nothing more said than the version, or an older
    // file's title codes that the current lists do not hold (調査目的 18,
    // 柱状図様式 1: kept as the file gives them, and named at every open).
    EXPECT_EQ(OpenAndSave(plain), plain) << seed.name;
    const bool onlyOlderCodes = said.size() == 1 && said[0].find(borlex::kAccountUnlistedCode) != std::string::npos &&
                                std::count(said[0].begin(), said[0].end(), '<') ==
                                    std::count(said[0].begin(), said[0].end(), '\n') - 2;
    EXPECT_TRUE(said.empty() || onlyOlderCodes)
        << seed.name << ": " << plat::Cp932ToUtf8(said.empty() ? "" : said[0]);

    std::set<std::string> seen;
    for (const Leaf& leaf : LeavesOf(seed.bytes)) {
      if (!seen.insert(leaf.name).second) continue;
      const std::string value = seed.bytes.substr(leaf.valueBegin, leaf.valueEnd - leaf.valueBegin);
      const std::string head = seed.bytes.substr(0, leaf.valueBegin), tail = seed.bytes.substr(leaf.valueEnd);
      // Forms go in after the first character that is no blank.
      const std::size_t lead = value.find_first_not_of(" \t\r\n");
      const std::size_t first = lead + plat::CharLength(value, lead);
      const bool number = ReadNumberText(value) == NumberRead::Plain && value.size() > 1;
      const std::string where = seed.name + " <" + plat::Cp932ToUtf8(leaf.name) + ">";
      // The values of the file saved as it was: each kept, or named.
      // A value left out with its record when the leaf is named (an older
      // file's record and fields have other names than the saved file's).
      auto check = [&](const std::string& form, const std::string& mutated, bool quiet,
                       const std::string& typed = std::string()) {
        Tally& t = tallies[seed.name + "|" + form];
        ++t.runs;
        const std::string saved = OpenAndSave(mutated);
        CheckWellFormed(saved, where + " " + form, t);
        ElementValues after = ElementValuesOf(saved);
        for (const auto& v : before) {
          const auto asTyped = typed.empty() || v.first != leaf.name ? after.end() : after.find({v.first, XmlValueText(typed)});
          if (const auto it = after.find(v); it != after.end()) {
            after.erase(it);
            ++t.kept;
          } else if (asTyped != after.end()) {
            // A text field keeps what was typed, line break and all.
            after.erase(asTyped);
            ++t.kept;
          } else if (Named(v.first, said) || (!quiet && form != "attribute" && Says(said, leaf.name))) {
            ++t.named;
          } else {
            ++t.lost;
            ADD_FAILURE() << where << " " << form << ": lost <" << plat::Cp932ToUtf8(v.first) << "> \""
                          << plat::Cp932ToUtf8(v.second) << "\"\n"
                          << plat::Cp932ToUtf8(said.empty() ? "" : said.back());
          }
        }
        // A form that loses nothing says nothing more than the file as it was.
        if (quiet && said != plainSaid) {
          ++t.falseAlarms;
          ADD_FAILURE() << where << " " << form << ": said " << plat::Cp932ToUtf8(said.empty() ? "" : said.back());
        }
        return saved;
      };
      // An attribute on the leaf, with a reference: named.
      check("attribute", head.substr(0, head.size() - 1) + " 単位=\"m &amp; cm\">" + value + tail, false);
      EXPECT_TRUE(Says(said, "<" + leaf.name + ">の属性 単位")) << where;
      // The value split by a CDATA section: the same value, nothing said.
      if (value.size() > first)
        check("CDATA", head + value.substr(0, first) + "<![CDATA[" + value.substr(first) + "]]>" + tail, true);
      // An element inside the value: the value's text kept, the element named.
      if (value.size() > first) {
        check("mixed content",
              head + value.substr(0, first) + "<子要素>x</子要素>" + value.substr(first) + tail, false);
        EXPECT_TRUE(Says(said, "子要素")) << where;
      }
      // A value of only a line break: an empty element.
      {
        // The same lines: the line break after the end tag.
        const std::string endTag = "</" + leaf.name + ">";
        const std::string empty = OpenAndSave(head + endTag + "\r\n" + tail.substr(endTag.size()));
        const std::vector<std::string> emptySaid = said;
        Tally& t = tallies[seed.name + "|only a line break"];
        ++t.runs;
        const std::string saved = OpenAndSave(head + "\r\n" + tail);
        CheckWellFormed(saved, where + " only a line break", t);
        if (saved != empty || said != emptySaid) {
          ++t.falseAlarms;
          std::size_t d = 0;
          while (d < saved.size() && d < empty.size() && saved[d] == empty[d]) ++d;
          ADD_FAILURE() << where << ": a value of a line break is not read as an empty one: "
                        << (saved != empty ? "saved " + plat::Cp932ToUtf8(saved.substr(d > 80 ? d - 80 : 0, 160)) +
                                                 " / " + plat::Cp932ToUtf8(empty.substr(d > 80 ? d - 80 : 0, 160))
                                           : "said " + plat::Cp932ToUtf8(said.empty() ? "" : said.back()) + " / " +
                                                 plat::Cp932ToUtf8(emptySaid.empty() ? "" : emptySaid.back()));
        } else {
          ++t.kept;
        }
      }
      if (!number) continue;
      // A line break inside the number: kept as typed or left out, and named.
      check("break in number", head + value.substr(0, 1) + "\r\n" + value.substr(1) + tail, false,
            value.substr(0, 1) + "\r\n" + value.substr(1));
      // A registration number is text in the format: a line break in it is
      // kept as typed, like any text's.
      if (leaf.name.find("登録番号") == std::string::npos) {
        EXPECT_TRUE(Says(said, leaf.name) || Named(leaf.name, said)) << where;
      }
      // Line breaks around the number: read as the number, and named.
      check("breaks around number", head + "\r\n  " + value + "\r\n" + tail, false, "\r\n  " + value);
    }
  }
  std::printf("%-52s %-22s %5s %6s %6s %5s %6s %9s\n", "file", "form", "runs", "kept", "named", "lost", "alarms",
              "malformed");
  Tally all;
  for (const auto& [key, t] : tallies) {
    const std::size_t bar = key.find('|');
    std::printf("%-52s %-22s %5d %6d %6d %5d %6d %9d\n", key.substr(0, bar).c_str(), key.substr(bar + 1).c_str(),
                t.runs, t.kept, t.named, t.lost, t.falseAlarms, t.malformed);
    all.runs += t.runs, all.kept += t.kept, all.named += t.named, all.lost += t.lost, all.falseAlarms += t.falseAlarms;
    all.malformed += t.malformed;
  }
  std::printf("%-52s %-22s %5d %6d %6d %5d %6d %9d\n", "all", "", all.runs, all.kept, all.named, all.lost,
              all.falseAlarms, all.malformed);
  EXPECT_EQ(all.lost, 0);
  EXPECT_EQ(all.falseAlarms, 0);
  EXPECT_EQ(all.malformed, 0);
}

// A registration number is text: a line break or blanks in it are kept as
// typed (the line break in its stored form "\n"), never read as a number
// nor named, in a 4.00 file and in the 5.00 file it was saved as.
TEST_F(XmlFormsTest, ARegistrationNumberKeepsItsLineBreakAsTyped) {
  const std::string older =
      ReadSourceFixture("borlex/import/fixtures/bed/BOREHOLE_FUKUI_VER4_18000230652004105-BED0004.xml");
  ASSERT_FALSE(older.empty());
  const std::string current = OpenAndSave(older);
  const std::string tag = "調査会社_現場代理人_地質調査技士登録番号";
  const std::string open = "<" + tag + ">", close = "</" + tag + ">";
  struct Case {
    const char* typed;  // the value in the file opened
    const char* saved;  // its line in the file saved
  };
  const Case cases[] = {
      {"2\r\n1516", "2\\n1516"},
      {"21\n516", "21\\n516"},
      {"215 16", "215 16"},
  };
  for (const auto& [name, source] : {std::pair<const char*, std::string>{"4.00", older}, {"5.00", current}}) {
    const std::size_t at = source.find(open + "21516" + close);
    ASSERT_NE(at, std::string::npos) << name;
    for (const Case& c : cases) {
      std::string mutated = source;
      mutated.replace(at + open.size(), 5, c.typed);
      const std::string saved = OpenAndSave(mutated);
      EXPECT_NE(saved.find(open + c.saved + close + "\r\n"), std::string::npos) << name << " " << c.saved;
      EXPECT_FALSE(Says(said, tag)) << name << " " << c.saved;
    }
  }
}

// The free information's inner elements are its text: one inside a line
// of it leaves its text in place, no line break added, its tags named; the
// standards a header states holding an element keep their own text.
TEST_F(XmlFormsTest, AnElementInsideTheFreeInformationKeepsItsTextInPlace) {
  const std::string older =
      ReadSourceFixture("borlex/import/fixtures/bed/BOREHOLE_FUKUI_BED10418000011186.xml");
  ASSERT_FALSE(older.empty());
  const std::string current = OpenAndSave(older);
  struct Case {
    const char* to;          // in place of "標高："
    const char* savedLines;  // what the saved free information holds
    int tags;                // the elements named
  };
  const Case cases[] = {
      {"標<b>(x)</b>高：", "<フリー情報>\r\n標(x)高：標高基準は不明なため、受領した電子データにある標高値をそのまま記載。\r\n", 1},
      {"標<b>x<c>y</c></b><d/>高：", "<フリー情報>\r\n標xy高：標高基準は不明なため、受領した電子データにある標高値をそのまま記載。\r\n", 2},
  };
  for (const auto& [name, source] : {std::pair<const char*, std::string>{"older", older}, {"5.00", current}}) {
    for (const Case& c : cases) {
      std::string mutated = source;
      const std::size_t at = mutated.find("標高：標高基準");
      ASSERT_NE(at, std::string::npos) << name;
      mutated.replace(at, std::strlen("標高："), c.to);
      const std::string saved = OpenAndSave(mutated);
      EXPECT_NE(saved.find(c.savedLines), std::string::npos) << name << " " << plat::Cp932ToUtf8(c.to);
      EXPECT_EQ(CurrentOpenAccount().CountUnder(kAccountTagsInFreeText), c.tags) << name << " " << plat::Cp932ToUtf8(c.to);
      EXPECT_EQ(CurrentOpenAccount().CountUnder(kAccountMixedContent), 0) << name;
    }
  }
  // A stated standard holding an element: its own text, the element named.
  const std::size_t open = current.find("<適用規格>"), close = current.find("</適用規格>");
  ASSERT_LT(open + 12, close);
  const std::string value = current.substr(open + 10, close - open - 10);
  std::string mutated = current;
  mutated.insert(open + 10 + 1, "<b>x</b>");
  const std::string saved = OpenAndSave(mutated);
  EXPECT_NE(saved.find("<適用規格>" + value + "</適用規格>\r\n"), std::string::npos);
  EXPECT_EQ(CurrentOpenAccount().CountUnder(kAccountMixedContent), 1);
}

// A 1.10 file is read through its 2.00 names, and named by its own: a field
// holding an element keeps its text, a number cut by a line break is named
// with its line, never moved.
TEST_F(XmlFormsTest, AFieldOfA110FileIsReadLikeALaterOnesAndNamedAsTheFileNamesIt) {
  const std::string source = ReadSourceFixture("borlex/import/fixtures/bed/BED0110.XML");
  ASSERT_FALSE(source.empty());
  struct Case {
    const char* from;
    const char* to;
    const char* savedLine;  // "" when the value is left out
    const char* heading;
    const char* item;
  };
  const Case cases[] = {
      {"<採取試料_採取方法>○○○○方式", "<採取試料_採取方法>○<子要素>x</子要素>○○○方式",
       "<試料採取_採取方法>○○○○方式</試料採取_採取方法>\r\n", kAccountMixedContent, "<採取試料_採取方法>/<子要素>"},
      {"<掘進方位>10.00", "<掘進方位>1<子要素>x</子要素>0.00", "<方位>10.00</方位>\r\n", kAccountMixedContent,
       "<掘進方位>/<子要素>"},
      {"<掘進方位>10.00", "<掘進方位>1\r\n0.00", "", kAccountNotNumber, "<掘進方位>"},
  };
  for (const Case& c : cases) {
    std::string mutated = source;
    const std::size_t at = mutated.find(c.from);
    ASSERT_NE(at, std::string::npos) << plat::Cp932ToUtf8(c.from);
    mutated.replace(at, std::strlen(c.from), c.to);
    const std::string saved = OpenAndSave(mutated);
    if (*c.savedLine != '\0') {
      EXPECT_NE(saved.find(c.savedLine), std::string::npos) << plat::Cp932ToUtf8(c.to);
    } else {
      EXPECT_EQ(saved.find("<方位>10.00</方位>"), std::string::npos) << plat::Cp932ToUtf8(c.to);
    }
    bool named = false;
    for (const AccountEntry& e : CurrentOpenAccount().Entries())
      named = named || (e.heading == c.heading && e.item == c.item && e.line > 0);
    EXPECT_TRUE(named) << plat::Cp932ToUtf8(c.to);
  }
}
