// Real delivery files changed in one place at a time, opened through their
// dialog's 開く and saved through 保存, each change checked against the
// open's account (CurrentOpenAccount()) and the file saved: an unknown
// element at every depth, every leaf repeated with another value, every
// numeric leaf in full-width digits, a comment inside every text leaf. Each
// value is kept in the file saved or named in the account with its element
// and line; none is lost without a word.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "borlex/delivery/boring_mgmt_dlg.h"
#include "borlex/delivery/corepic_dlg.h"
#include "borlex/delivery/data_sheet_dlg.h"
#include "borlex/delivery/grndtst_mgmt_dlg.h"
#include "borlex/delivery/othrfls_mgmt_dlg.h"
#include "borlex/delivery/soil_test_list_dlg.h"
#include "common/number_text.h"
#include "common/open_account.h"
#include "platform/text.h"
#include "platform/ui/input.h"
#include "tests/borlex/delivery/delivery_dialog_fixture.h"
#include "tests/borlex/delivery/delivery_xml_check.h"

namespace account_mutations {

// One change of a source, and what it is to give.
struct Mutation {
  std::string what;      // "unknown element", "repeated leaf", "full-width number", "comment in value"
  std::string where;     // for failure messages
  std::string source;
  std::string element;   // the element whose value the change is about
  std::string value;     // the value to find in the file saved
  std::string typed;     // full-width: the text as the file held it (kept as it stands too)
  int line = 0;          // where the account is to name it
  std::string original;  // the value the change replaced, left out of the others checked
};

inline bool IsPlainNumber(const std::string& v) {
  return !v.empty() && borlex::ReadNumberText(v) == borlex::NumberRead::Plain;
}

// The changes of a source; each distinct path once when firstOnly.
inline std::vector<Mutation> Mutations(const std::string& text, bool firstOnly) {
  const Tree tree = ScanTree(text);
  std::vector<Mutation> out;
  std::set<std::string> seen;
  const auto once = [&](const std::string& key) { return !firstOnly || seen.insert(key).second; };
  int n = 0;
  for (const Container& c : tree.containers) {
    if (!once("c:" + c.path)) continue;
    const std::string value = "未知の値" + std::to_string(++n);
    out.push_back({"unknown element", c.path, text.substr(0, c.afterStartTag) + "\r\n<未知の要素>" + value +
                   "</未知の要素>" + text.substr(c.afterStartTag), "未知の要素", value, "", c.line + 1, ""});
  }
  for (const Leaf& l : tree.leaves) {
    const std::string value = text.substr(l.valueBegin, l.valueEnd - l.valueBegin);
    if (l.name == "ソフトメーカ用TAG") continue;  // the writer's own tag
    if (once("r:" + l.path)) {
      const std::size_t end = l.valueEnd + l.name.size() + 3;
      const std::string other = "別の値" + std::to_string(++n);
      out.push_back({"repeated leaf", l.path, text.substr(0, end) + "\r\n<" + l.name + ">" + other + "</" + l.name + ">" +
                     text.substr(end), l.name, other, "", l.endLine + 1, ""});
    }
    if (IsPlainNumber(value) && once("f:" + l.path)) {
      const std::string wide = FullWidth(value);
      out.push_back({"full-width number", l.path, text.substr(0, l.valueBegin) + wide + text.substr(l.valueEnd),
                     l.name, value, wide, l.line, value});
    }
    // A text leaf of two characters or more, with no markup in it.
    if (!IsPlainNumber(value) && value.find_first_of("<&") == std::string::npos &&
        value.size() > plat::CharLength(value, 0) && once("m:" + l.path)) {
      const std::size_t first = l.valueBegin + plat::CharLength(value, 0);
      out.push_back({"comment in value", l.path, text.substr(0, first) + "<!-- c -->" + text.substr(first),
                     l.name, value, "", l.line, value});
    }
  }
  return out;
}

// The non-empty values of a file a writer is to carry (the software maker's
// tags name the program that wrote the file).
inline std::vector<std::string> Carried(const std::string& text) {
  std::vector<std::string> out;
  for (const auto& [path, value] : XmlLeaves(text))
    if (!value.empty() && path.find("ソフトメーカ用TAG[") == std::string::npos) out.push_back(value);
  return out;
}

struct Kind {
  const char* fixture;
  const char* name;  // opened and saved as
  std::function<std::unique_ptr<ui::Dialog>()> make;
};

template <class Dialog>
std::function<std::unique_ptr<ui::Dialog>()> Make() {
  return [] { return std::unique_ptr<ui::Dialog>(std::make_unique<Dialog>()); };
}

// Every real file of every kind and version.
inline const std::vector<Kind>& AllKinds() {
  using namespace borlex;
  static const std::vector<Kind> kinds = {
      {"BORING.XML", "BORING.XML", Make<CBoringMgmtDlg>()},
      {"older/BORING_1.50.XML", "BORING.XML", Make<CBoringMgmtDlg>()},
      {"COREPIC.XML", "COREPIC.XML", Make<CCorePicDlg>()},
      {"older/COREPIC_1.10.XML", "COREPIC.XML", Make<CCorePicDlg>()},
      {"older/COREPIC_1.10_without_serials.XML", "COREPIC.XML", Make<CCorePicDlg>()},
      {"OTHRFLS.XML", "OTHRFLS.XML", Make<COthrFlsMgmtDlg>()},
      {"GRNDTST.XML", "GRNDTST.XML", Make<CGrndTstMgmtDlg>()},
      {"STB0002.XML", "STB0002.XML", Make<CSoilTestListDlg>()},
      {"older/STB0001_3.00.XML", "STB0001.XML", Make<CSoilTestListDlg>()},
      {"older/STLIST_2.10_two_sites.XML", "STB0001.XML", Make<CSoilTestListDlg>()},
      {"TS001001.XML", "TS001001.XML", Make<CDataSheetXmlDlg>()},
      {"TS000001.XML", "TS000001.XML", Make<CDataSheetXmlDlg>()},
      {"older/TS000001_02.XML", "TS000001.XML", Make<CDataSheetXmlDlg>()},
      {"older/TS001003_02.XML", "TS001003.XML", Make<CDataSheetXmlDlg>()},
      {"older/TS001004_03.XML", "TS001004.XML", Make<CDataSheetXmlDlg>()},
      {"older/TS001005_02.XML", "TS001005.XML", Make<CDataSheetXmlDlg>()},
  };
  return kinds;
}

struct Tally {
  int runs = 0, values = 0, kept = 0, named = 0, lost = 0, skipped = 0;
};

class AccountMutationTest : public DeliveryDialogFixture {
 protected:
  // source opened by kind's dialog and saved: the bytes written ("" when
  // none); the open's account and whether the open or the save said anything.
  std::string OpenAndSave(const Kind& kind, const std::string& source) {
    EXPECT_TRUE(plat::fs::WriteWholeFile(std::string("C:\\in\\") + kind.name, source));
    auto dlg = kind.make();
    dlg->Create();
    fe.Reset();
    borlex::CurrentOpenAccount().Clear();
    fe.QueueFile(std::string("C:\\in\\") + kind.name);
    ui::ClickControl(1034);
    account = borlex::CurrentOpenAccount();
    said = !fe.Messages().empty();
    fe.Reset();
    const std::string out = "C:\\out\\" + std::to_string(++saves) + "\\" + kind.name;
    plat::fs::MakeFolders("C:\\out\\" + std::to_string(saves));
    fe.QueueFile(out);
    ClickSaveAsItIs(fe, *dlg);
    said = said || !fe.Messages().empty();
    std::string bytes;
    if (plat::fs::Exists(out) && !plat::fs::ReadWholeFile(out, bytes)) bytes.clear();
    return bytes;
  }

  // Whether the account names what stood at line (an older file's element
  // by its current name).
  // Takes from left a value equal to v (exact: the same text, line ends
  // aside; else the same value as an XML reader gives it): whether one was.
  static bool TakeValue(std::vector<std::string>& left, const std::string& v, bool exact) {
    const auto it = std::find_if(left.begin(), left.end(), [&](const std::string& w) {
      return exact ? XmlLineEnds(w) == XmlLineEnds(v) : SameXmlValue(w, v);
    });
    if (it == left.end()) return false;
    left.erase(it);
    return true;
  }
  bool Named(int line, const char* heading = nullptr) const {
    for (const auto& e : account.Entries())
      if (e.line == line && (!heading || e.heading == heading)) return true;
    return false;
  }

  // One mutation: its value kept in the file saved or named at its line;
  // each value the unchanged file saves (before) still kept, or the open
  // or save said something.
  void Check(const Kind& kind, const Mutation& m, const std::vector<std::string>& before, Tally& t) {
    ++t.runs;
    const std::string written = OpenAndSave(kind, m.source);
    std::vector<std::string> left = Carried(written);
    const auto take = [&](const std::string& v, bool exact) { return TakeValue(left, v, exact); };
    const std::string where = std::string(kind.fixture) + " " + m.what + " " + plat::Cp932ToUtf8(m.where);
    ++t.values;
    // The text as the file held it, then the value as written, then (for a
    // number reformatted) the same number: a number equal to the subject in
    // another element is not taken for it.
    if ((!m.typed.empty() && take(m.typed, true)) || take(m.value, true) ||
        (m.what != "comment in value" && take(m.value, false))) {
      ++t.kept;
    } else if (Named(m.line)) {
      ++t.named;
    } else {
      ++t.lost;
      ADD_FAILURE() << where << ": lost " << plat::Cp932ToUtf8(m.value) << " (line " << m.line << ")\n"
                    << plat::Cp932ToUtf8(account.Message());
    }
    if (m.what == "comment in value") {
      EXPECT_TRUE(Named(m.line, borlex::kAccountCommentInValue)) << where;
    }
    bool skippedOriginal = m.original.empty();
    for (const std::string& v : before) {
      if (!skippedOriginal && SameXmlValue(v, m.original)) {
        skippedOriginal = true;
        continue;
      }
      ++t.values;
      if (take(v, false)) {
        ++t.kept;
      } else if (said) {
        ++t.named;
      } else {
        ++t.lost;
        ADD_FAILURE() << where << ": lost " << plat::Cp932ToUtf8(v);
      }
    }
  }

  // Every mutation of every kind, the counts printed a line each.
  void RunAll(bool firstOnly) {
    std::printf("%-40s %-18s %5s %7s %7s %7s %7s\n", "file", "mutation", "runs", "values", "kept", "named", "lost");
    Tally all;
    // BORLEX_ACCOUNT_ONLY=STLIST runs the kinds whose fixture names it.
    const char* only = std::getenv("BORLEX_ACCOUNT_ONLY");
    for (const Kind& kind : AllKinds()) {
      if (only && std::string(kind.fixture).find(only) == std::string::npos) continue;
      const std::string real = ReadDeliveryFixture(kind.fixture);
      ASSERT_FALSE(real.empty()) << kind.fixture;
      const std::vector<std::string> before = Carried(OpenAndSave(kind, real));
      ASSERT_GE(before.size(), 5u) << kind.fixture;
      std::vector<std::pair<std::string, Tally>> tallies;
      for (const Mutation& m : Mutations(real, firstOnly)) {
        auto it = std::find_if(tallies.begin(), tallies.end(), [&](const auto& p) { return p.first == m.what; });
        if (it == tallies.end()) it = tallies.insert(tallies.end(), {m.what, Tally{}});
        Check(kind, m, before, it->second);
      }
      for (const auto& [what, t] : tallies) {
        std::printf("%-40s %-18s %5d %7d %7d %7d %7d\n", kind.fixture, what.c_str(), t.runs, t.values, t.kept, t.named,
                    t.lost);
        all.runs += t.runs, all.values += t.values, all.kept += t.kept, all.named += t.named, all.lost += t.lost;
      }
    }
    std::printf("%-40s %-18s %5d %7d %7d %7d %7d\n", "all", "", all.runs, all.values, all.kept, all.named, all.lost);
    EXPECT_EQ(all.lost, 0);
  }

  borlex::OpenAccount account;
  bool said = false;
  int saves = 0;
};

}  // namespace account_mutations
