// The fault hunt of the exchange files' open, one change at a time on every
// real file of every version: an element nobody defined put in at every depth
// of the tree, every leaf repeated with another value, every numeric leaf
// written in full-width digits (a text field keeps them as typed), a comment
// put inside every text leaf. Each run opens the changed file with the hub's
// 開く and saves it: every value of
// the plain file's save is kept in the saved file or named in the open's
// account (by its element, its record, or a sentence of the account), and so
// is the value a change brought in; a comment is never written into a value.
// Per change the runs and the values kept, named and lost without a word are
// printed; none may be lost. BORLEX_HUNT_ALL=1 takes every leaf; otherwise
// the leaves are taken at a stride, so that the run stays short.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/element_reader.h"
#include "common/number_text.h"
#include "common/open_account.h"
#include "common/strings.h"
#include "tests/borlex/hub_open_save.h"
#include "tests/common/source_fixture.h"

using namespace borlex;

namespace {

using Values = ElementValues;
const auto ValuesOf = ElementValuesOf;

// A leaf of the source: where its value stands, its element and record.
struct Leaf {
  std::string name, value, parent;
  std::size_t valueAt, valueEnd, elementEnd;
};
// A start tag: where it ends, its element.
struct Group {
  std::string name;
  std::size_t end;
};

void Walk(const std::string& text, std::vector<Leaf>& leaves, std::vector<Group>& groups) {
  ElementReader in(text);
  XmlToken t;
  std::vector<std::string> open;
  while (in.Next(t)) {
    if (t.kind == XmlToken::Kind::Start) {
      open.emplace_back(t.name);
      const std::size_t end = text.find('>', static_cast<std::size_t>(t.name.data() - text.data()));
      groups.push_back({std::string(t.name), end + 1});
    } else if (t.kind == XmlToken::Kind::End) {
      if (!open.empty()) open.pop_back();
    } else if (t.kind == XmlToken::Kind::Element && !t.value.empty() &&
               XmlValueText(t.value).find_first_not_of(" \t") != std::string::npos && t.name != "フリー情報") {
      const std::size_t at = static_cast<std::size_t>(t.value.data() - text.data());
      const std::size_t close = text.find('>', at + t.whole.size());
      leaves.push_back({std::string(t.name), std::string(t.value), open.empty() ? "" : open.back(), at,
                        at + t.value.size(), close + 1});
    }
  }
}

// The digits, point and signs of a plain number in full-width forms, written
// here by hand: ０ is 0x82 0x4F, ．0x81 0x44, －0x81 0x7C, ＋0x81 0x7B.
std::string FullWidth(const std::string& number) {
  std::string out;
  for (char c : number) {
    if (c >= '0' && c <= '9') out += {'\x82', static_cast<char>(0x4F + (c - '0'))};
    else if (c == '.') out += "\x81\x44";
    else if (c == '-') out += "\x81\x7C";
    else if (c == '+') out += "\x81\x7B";
    else out += c;
  }
  return out;
}

bool PlainNumber(const std::string& v) { return ReadNumberText(v) == NumberRead::Plain; }

// Whether the account names the element: an item holding its name, its
// record's name, or its field under an older record name ("_岩石土名>"); a
// sentence of the account (a damaged file) names what it says.
bool Named(const std::string& element, const OpenAccount& account) {
  const std::size_t cut = element.find('_');
  for (const AccountEntry& e : account.Entries()) {
    const std::string& text = e.item.empty() ? e.heading : e.item;
    if (text.find(element) != std::string::npos) return true;
    // An item under the current name of a renamed element ("<柱状図様式>"
    // of 1.10's 地質柱状図様式).
    if (const std::size_t lt = text.rfind('<'); lt != std::string::npos && text.ends_with(">") &&
        text.size() - lt > 4 && element.ends_with(text.substr(lt + 1, text.size() - lt - 2)))
      return true;
    if (cut == std::string::npos || cut == 0) continue;
    if (text.find(element.substr(0, cut)) != std::string::npos) return true;
    if (text.find(element.substr(cut)) != std::string::npos) return true;
  }
  return false;
}

struct Tally {
  int runs = 0, kept = 0, named = 0, lost = 0;
  std::map<std::string, int> lostWhat;
};

// wide: the change wrote a number in full-width forms, which a text field
// keeps as typed (the value under its element in those forms is kept).
void Count(const std::string& what, const Values& before, Values after, const OpenAccount& account, Tally& t,
           bool wide = false) {
  for (const auto& v : before) {
    if (const auto it = after.find(v); it != after.end()) {
      after.erase(it);
      ++t.kept;
    } else if (const auto typed = wide ? after.find({v.first, FullWidth(v.second)}) : after.end();
               typed != after.end()) {
      after.erase(typed);
      ++t.kept;
    } else if (Named(v.first, account)) {
      ++t.named;
    } else {
      ++t.lost;
      ++t.lostWhat[what + ": " + plat::Cp932ToUtf8(v.first) + " \"" + plat::Cp932ToUtf8(v.second.substr(0, 40)) + "\""];
    }
  }
}

// Every k-th of n, k chosen so that at most limit are taken (all with BORLEX_HUNT_ALL).
std::size_t Stride(std::size_t n, std::size_t limit) {
  if (std::getenv("BORLEX_HUNT_ALL") != nullptr || n <= limit) return 1;
  return (n + limit - 1) / limit;
}

class BedAccountHunt : public HubOpenSaveTest {};

}  // namespace

TEST_F(BedAccountHunt, EveryValueIsKeptOrNamedOneChangeAtATime) {
  std::vector<std::pair<std::string, std::string>> seeds;
  for (const char* f : {"BED0110.XML", "BED0210.XML", "BED0300.XML", "BED0400.XML",
                        "BOREHOLE_FUKUI_18000210472001945-BED0002.xml", "BOREHOLE_FUKUI_BED10418000011186.xml",
                        "BOREHOLE_FUKUI_VER4_18000230652004105-BED0004.xml", "BOREHOLE_KIK-NET_BED10121000020023.xml",
                        "DELIVERY_2.10_soil.XML", "DELIVERY_3.00_rock_drilling_water.XML",
                        "DELIVERY_3.00_rock_judgement_tables.XML", "DELIVERY_3.00_rock_own_judgement_codes.XML"})
    seeds.push_back({f, ReadSourceFixture(std::string("borlex/import/fixtures/bed/") + f)});
  // A current-version file: the 4.00 example opened and saved.
  seeds.push_back({"BED0400.XML saved as 5.00", OpenAndSave(seeds[3].second)});
  std::map<std::string, Tally> tallies;
  const std::size_t limit = 8;  // changes of each kind per file, without BORLEX_HUNT_ALL
  for (const auto& [file, source] : seeds) {
    SCOPED_TRACE(file);
    ASSERT_FALSE(source.empty());
    const Values before = ValuesOf(OpenAndSave(source));
    ASSERT_GT(before.size(), 20u);
    std::vector<Leaf> leaves;
    std::vector<Group> groups;
    Walk(source, leaves, groups);
    // One change of a kind per element name (the first leaf or group of it).
    std::vector<Leaf> firstLeaves;
    std::vector<Group> firstGroups;
    std::set<std::string> seen;
    for (const Leaf& l : leaves)
      if (seen.insert(l.name).second) firstLeaves.push_back(l);
    seen.clear();
    // The free information holds its inner markup as its text.
    for (const Group& g : groups)
      if (g.name != "フリー情報" && seen.insert(g.name).second) firstGroups.push_back(g);

    auto run = [&](const char* kind, const std::string& what, const std::string& changed, const std::string& element,
                   const std::string& value) {
      Tally& t = tallies[kind];
      ++t.runs;
      const std::string saved = OpenAndSave(changed);
      const Values after = ValuesOf(saved);
      Count(file + " " + what, before, after, CurrentOpenAccount(), t, std::string(kind) == "full-width number");
      // The value the change brought in.
      // The markers ("値", "987.65", "別の値") stand nowhere else: found under
      // any element, the value reached the saved file (under its current
      // name, when the version renamed the element).
      if (!value.empty()) {
        bool found = false;
        for (const auto& v : after) found = found || v.second == value;
        if (found) ++t.kept;
        else if (Named(element, CurrentOpenAccount())) ++t.named;
        else ++t.lost, ++t.lostWhat[file + " " + what + ": " + plat::Cp932ToUtf8(element) + " (" + kind + ")"];
      }
      return saved;
    };

    const std::string unknown = "未定義の項目";
    for (std::size_t i = 0; i < firstGroups.size(); i += Stride(firstGroups.size(), limit)) {
      const Group& g = firstGroups[i];
      std::string m = source;
      m.insert(g.end, "<" + unknown + ">値</" + unknown + ">");
      run("unknown element", "<" + plat::Cp932ToUtf8(g.name) + ">", m, unknown, "値");
    }
    for (std::size_t i = 0; i < firstLeaves.size(); i += Stride(firstLeaves.size(), limit)) {
      const Leaf& l = firstLeaves[i];
      const std::string other = PlainNumber(XmlValueText(l.value)) ? "987.65" : "別の値";
      std::string m = source;
      m.insert(l.elementEnd, "<" + l.name + ">" + other + "</" + l.name + ">");
      run("repeated leaf", plat::Cp932ToUtf8(l.name), m, l.name, other);
    }
    std::vector<const Leaf*> numbers, texts;
    for (const Leaf& l : firstLeaves) (PlainNumber(XmlValueText(l.value)) ? numbers : texts).push_back(&l);
    for (std::size_t i = 0; i < numbers.size(); i += Stride(numbers.size(), limit)) {
      const Leaf& l = *numbers[i];
      std::string m = source;
      m.replace(l.valueAt, l.valueEnd - l.valueAt, FullWidth(l.value));
      run("full-width number", plat::Cp932ToUtf8(l.name), m, "", "");
    }
    for (std::size_t i = 0; i < texts.size(); i += Stride(texts.size(), limit)) {
      const Leaf& l = *texts[i];
      std::string m = source;
      m.insert(l.valueAt + plat::CharLength(l.value, 0), "<!-- 注記 -->");
      const std::string saved = run("comment in value", plat::Cp932ToUtf8(l.name), m, "", "");
      EXPECT_EQ(saved.find("注記"), std::string::npos) << plat::Cp932ToUtf8(l.name);
    }
  }
  std::printf("%-18s %5s %7s %6s %5s\n", "change", "runs", "kept", "named", "lost");
  for (const auto& [kind, t] : tallies) {
    std::printf("%-18s %5d %7d %6d %5d\n", kind.c_str(), t.runs, t.kept, t.named, t.lost);
    for (const auto& [what, n] : t.lostWhat) std::printf("    lost: %s x%d\n", what.c_str(), n);
    EXPECT_EQ(t.lost, 0) << kind;
    EXPECT_GT(t.runs, 0) << kind;
  }
  EXPECT_EQ(tallies.size(), 4u);
}
