// Real management files, soil-test lists and data sheets of every version
// with one XML form put into one leaf at a time (an attribute, a CDATA
// section, a line break inside or around a number, a value of only a line
// break), opened through their dialog's 開く and saved through 保存: every
// value kept in the file saved or named in the open's account with its
// element and line, a form that loses nothing adds nothing to the account,
// and the file saved is valid against the DTD it names where one is at hand.
// The counts per file and form are printed; none may be lost.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/borlex/delivery/account_mutations.h"

using namespace account_mutations;

namespace {

struct FormTally {
  int runs = 0, values = 0, kept = 0, named = 0, lost = 0, falseAlarms = 0, invalid = 0;
};

// The items of an account, lines aside: what a form that loses nothing
// must leave as they were.
std::multiset<std::string> Items(const borlex::OpenAccount& account) {
  std::multiset<std::string> items;
  for (const auto& e : account.Entries()) items.insert(e.heading + "|" + e.item);
  return items;
}

// The public DTD a file written names, when the tests hold it.
std::string DtdOf(const std::string& written) {
  static const std::regex doctype("<!DOCTYPE [^ ]+ SYSTEM \"([A-Za-z0-9_]+\\.DTD)\"");
  std::smatch m;
  if (!std::regex_search(written, m, doctype)) return {};
  const std::string dtd = m[1];
  return std::filesystem::exists(DeliveryFixturePath("dtd/" + dtd)) ? dtd : std::string();
}

}  // namespace

class DeliveryXmlFormsTest : public AccountMutationTest {};

TEST_F(DeliveryXmlFormsTest, EveryFormInEveryLeafIsKeptOrNamed) {
  std::map<std::string, FormTally> tallies;  // "file|form"
  for (const Kind& kind : AllKinds()) {
    const std::string real = ReadDeliveryFixture(kind.fixture);
    ASSERT_FALSE(real.empty()) << kind.fixture;
    const std::vector<std::string> before = Carried(OpenAndSave(kind, real));
    const std::multiset<std::string> plainItems = Items(account);
    ASSERT_GE(before.size(), 5u) << kind.fixture;
    // Each leaf name once (BORLEX_FORMS_ALL=1: each leaf path), every
    // fourth of them unless BORLEX_FORMS_ALL is set: the run stays short.
    const bool every = std::getenv("BORLEX_FORMS_ALL") != nullptr;
    std::set<std::string> seen;
    int distinct = 0;
    for (const Leaf& l : ScanTree(real).leaves) {
      if (l.name == "ソフトメーカ用TAG" || !seen.insert(every ? l.path : l.name).second) continue;
      if (!every && distinct++ % 4 != 0) continue;
      const std::string value = real.substr(l.valueBegin, l.valueEnd - l.valueBegin);
      if (value.find_first_not_of(" \t\r\n") == std::string::npos || value.find_first_of("<&") != std::string::npos)
        continue;
      const std::string head = real.substr(0, l.valueBegin), tail = real.substr(l.valueEnd);
      const std::string where = std::string(kind.fixture) + " " + plat::Cp932ToUtf8(l.path);
      // One form: the leaf's value kept (as it was, or as typed) or named at
      // its line, every other value kept or the open said something.
      auto run = [&](const std::string& form, const std::string& source, const std::string& typed, bool quiet) {
        FormTally& t = tallies[std::string(kind.fixture) + "|" + form];
        ++t.runs;
        const std::string written = OpenAndSave(kind, source);
        std::vector<std::string> left = Carried(written);
        const auto take = [&](const std::string& v, bool exact) { return TakeValue(left, v, exact); };
        ++t.values;
        if ((!typed.empty() && take(typed, true)) || take(value, true) || take(value, false)) {
          ++t.kept;
        } else if (Named(l.line) || Named(l.endLine)) {
          ++t.named;
        } else {
          ++t.lost;
          ADD_FAILURE() << where << " " << form << ": lost " << plat::Cp932ToUtf8(value) << "\n"
                        << plat::Cp932ToUtf8(account.Message());
        }
        bool skipped = false;
        for (const std::string& v : before) {
          if (!skipped && SameXmlValue(v, value)) {
            skipped = true;
            continue;
          }
          ++t.values;
          if (take(v, false)) {
            ++t.kept;
          } else if (said || !account.Empty()) {
            ++t.named;
          } else {
            ++t.lost;
            ADD_FAILURE() << where << " " << form << ": lost " << plat::Cp932ToUtf8(v);
          }
        }
        if (quiet && Items(account) != plainItems) {
          ++t.falseAlarms;
          ADD_FAILURE() << where << " " << form << ": said\n" << plat::Cp932ToUtf8(account.Message());
        }
        if (!written.empty()) {
          const std::string dtd = DtdOf(written);
          if (!XmllintAccepts(written, "forms_written.XML", dtd)) {
            ++t.invalid;
            ADD_FAILURE() << where << " " << form << ": not valid against " << dtd;
          }
        }
        return written;
      };
      const std::size_t lead = value.find_first_not_of(" \t\r\n");
      const std::size_t first = lead + plat::CharLength(value, lead);
      // An attribute, with a reference: the value kept, the attribute named.
      run("attribute", head.substr(0, head.size() - 1) + " 単位=\"m &amp; cm\">" + value + tail, "", false);
      EXPECT_TRUE(Named(l.line, borlex::kAccountAttribute)) << where;
      if (value.size() > first)
        run("CDATA", head + value.substr(0, first) + "<![CDATA[" + value.substr(first) + "]]>" + tail, "", true);
      {
        // Only a line break: as an empty element, on the same lines, saved
        // byte for byte as the empty one. Its one value (the empty one) is
        // kept, named or lost like any other.
        FormTally& t = tallies[std::string(kind.fixture) + "|only a line break"];
        ++t.runs;
        ++t.values;
        const std::string endTag = "</" + l.name + ">";
        const std::string empty = OpenAndSave(kind, head + endTag + "\r\n" + tail.substr(endTag.size()));
        const std::multiset<std::string> emptyItems = Items(account);
        const std::string broken = OpenAndSave(kind, head + "\r\n" + tail);
        if (broken == empty) {
          ++t.kept;
        } else if (Named(l.line) || Named(l.endLine)) {
          ++t.named;
        } else {
          ++t.lost;
          ADD_FAILURE() << where << ": a value of a line break is not saved as an empty one";
        }
        if (Items(account) != emptyItems) {
          ++t.falseAlarms;
          ADD_FAILURE() << where << ": a value of a line break is not read as an empty one\n"
                        << plat::Cp932ToUtf8(account.Message());
        }
      }
      if (!IsPlainNumber(value) || value.size() < 2) continue;
      run("break in number", head + value.substr(0, 1) + "\r\n" + value.substr(1) + tail,
          value.substr(0, 1) + "\r\n" + value.substr(1), false);
      run("breaks around number", head + "\r\n  " + value + "\r\n" + tail, "", false);
    }
  }
  std::printf("%-40s %-20s %5s %6s %6s %6s %5s %6s %7s\n", "file", "form", "runs", "values", "kept", "named", "lost",
              "alarms", "invalid");
  FormTally all;
  for (const auto& [key, t] : tallies) {
    const std::size_t bar = key.find('|');
    std::printf("%-40s %-20s %5d %6d %6d %6d %5d %6d %7d\n", key.substr(0, bar).c_str(), key.substr(bar + 1).c_str(),
                t.runs, t.values, t.kept, t.named, t.lost, t.falseAlarms, t.invalid);
    all.runs += t.runs, all.values += t.values, all.kept += t.kept, all.named += t.named, all.lost += t.lost;
    all.falseAlarms += t.falseAlarms, all.invalid += t.invalid;
  }
  std::printf("%-40s %-20s %5d %6d %6d %6d %5d %6d %7d\n", "all", "", all.runs, all.values, all.kept, all.named,
              all.lost, all.falseAlarms, all.invalid);
  EXPECT_EQ(all.kept + all.named + all.lost, all.values);
  EXPECT_EQ(all.lost, 0);
  EXPECT_EQ(all.falseAlarms, 0);
  EXPECT_EQ(all.invalid, 0);
}

// An element inside the value of every leaf of the management files and
// soil-test lists ("1<子要素>x</子要素>2.5"): the value kept as its own text
// with no line break added, the element named with its line, every other
// value kept, the file saved valid against its DTD.
TEST_F(DeliveryXmlFormsTest, MixedContentInEveryLeafIsKeptAndTheElementNamed) {
  FormTally all;
  std::printf("%-40s %5s %6s %6s %6s %5s %6s %7s\n", "file (mixed content)", "runs", "values", "kept", "named", "lost",
              "alarms", "invalid");
  const bool every = std::getenv("BORLEX_FORMS_ALL") != nullptr;
  for (const Kind& kind : AllKinds()) {
    if (std::string(kind.name).starts_with("TS")) continue;  // data sheets: their body is checked apart
    const std::string real = ReadDeliveryFixture(kind.fixture);
    ASSERT_FALSE(real.empty()) << kind.fixture;
    const std::vector<std::string> before = Carried(OpenAndSave(kind, real));
    const std::multiset<std::string> plainItems = Items(account);
    FormTally t;
    std::set<std::string> seen;
    for (const Leaf& l : ScanTree(real).leaves) {
      if (l.name == "ソフトメーカ用TAG" || !seen.insert(every ? l.path : l.name).second) continue;
      const std::string value = real.substr(l.valueBegin, l.valueEnd - l.valueBegin);
      const std::size_t lead = value.find_first_not_of(" \t\r\n");
      if (lead == std::string::npos || value.find_first_of("<&") != std::string::npos) continue;
      const std::size_t first = lead + plat::CharLength(value, lead);
      if (first >= value.size()) continue;
      const std::string where = std::string(kind.fixture) + " " + plat::Cp932ToUtf8(l.path);
      ++t.runs;
      const std::string written = OpenAndSave(
          kind, real.substr(0, l.valueBegin) + value.substr(0, first) + "<子要素>x</子要素>" + value.substr(first) +
                    real.substr(l.valueEnd));
      std::vector<std::string> left = Carried(written);
      const auto take = [&](const std::string& v) { return TakeValue(left, v, false); };
      // The leaf's value and every other one kept: nothing but the element
      // inside it is left out.
      for (const std::string& v : before) {
        ++t.values;
        if (take(v)) {
          ++t.kept;
        } else {
          ++t.lost;
          ADD_FAILURE() << where << ": lost " << plat::Cp932ToUtf8(v) << "\n" << plat::Cp932ToUtf8(account.Message());
        }
      }
      // The element named at its line under the mixed-content heading, and
      // nothing else said.
      ++t.values;
      if (Named(l.line, borlex::kAccountMixedContent)) {
        ++t.named;
      } else {
        ++t.lost;
        ADD_FAILURE() << where << ": the element inside the value is not named\n"
                      << plat::Cp932ToUtf8(account.Message());
      }
      std::multiset<std::string> others;
      for (const auto& e : account.Entries())
        if (e.heading != borlex::kAccountMixedContent || e.item.find("<子要素>") == std::string::npos)
          others.insert(e.heading + "|" + e.item);
      if (others != plainItems) {
        ++t.falseAlarms;
        ADD_FAILURE() << where << ": said more than the element\n" << plat::Cp932ToUtf8(account.Message());
      }
      if (!XmllintAccepts(written, "mixed_written.XML", DtdOf(written))) {
        ++t.invalid;
        ADD_FAILURE() << where << ": not valid against " << DtdOf(written);
      }
    }
    std::printf("%-40s %5d %6d %6d %6d %5d %6d %7d\n", kind.fixture, t.runs, t.values, t.kept, t.named, t.lost,
                t.falseAlarms, t.invalid);
    all.runs += t.runs, all.values += t.values, all.kept += t.kept, all.named += t.named, all.lost += t.lost;
    all.falseAlarms += t.falseAlarms, all.invalid += t.invalid;
  }
  std::printf("%-40s %5d %6d %6d %6d %5d %6d %7d\n", "all", all.runs, all.values, all.kept, all.named, all.lost,
              all.falseAlarms, all.invalid);
  EXPECT_GT(all.runs, 50);
  EXPECT_EQ(all.lost, 0);
  EXPECT_EQ(all.falseAlarms, 0);
  EXPECT_EQ(all.invalid, 0);
}
