// Real delivery files of every kind, damaged or holding what their DTD
// allows to repeat, opened through their dialog's 開く and saved through
// 保存: every value is written or the open (or the save) says why not; a
// damaged file is said to be damaged with its element and line; what is
// written is XML. The fault hunt counts the values of mutated files kept,
// named and lost without a word.
#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "borlex/delivery/boring_mgmt_dlg.h"
#include "borlex/delivery/mgmt_file.h"
#include "borlex/delivery/boring_xml.h"
#include "borlex/delivery/corepic_dlg.h"
#include "borlex/delivery/data_sheet_dlg.h"
#include "borlex/delivery/data_sheet_files.h"
#include "borlex/delivery/grndtst_mgmt_dlg.h"
#include "borlex/delivery/grndtst_xml.h"
#include "borlex/delivery/othrfls_mgmt_dlg.h"
#include "borlex/delivery/soil_test_list_dlg.h"
#include "common/open_account.h"
#include "borlex/delivery/soil_test_xml.h"
#include "borlex/delivery/xml_parser_check.h"
#include "borlex/import/file_damage.h"
#include "common/element_reader.h"
#include "common/strings.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"
#include "tests/borlex/shipped_masters.h"
#include "tests/borlex/delivery/delivery_dialog_fixture.h"
#include "tests/borlex/delivery/delivery_xml_check.h"
#include "tests/borlex/delivery/sheet_date_kinds.h"
#include "tests/common/encoded_twins.h"
#include "tests/common/value_mutations.h"

using namespace borlex;

namespace {

constexpr int kOpenButton = 1034;
const char* const kDamaged = "ファイルが壊れています.\n";

// One kind of file: its real fixture, the name it is opened and saved as,
// its dialog's run, the public DTD the file written follows ("" for none).
struct Kind {
  const char* fixture;
  const char* name;
  const char* dtd;
  std::function<std::unique_ptr<ui::Dialog>()> make;
};

template <class Dialog>
std::function<std::unique_ptr<ui::Dialog>()> Make() {
  return [] { return std::unique_ptr<ui::Dialog>(std::make_unique<Dialog>()); };
}

const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = {
      {"BORING.XML", "BORING.XML", "BRG0200.DTD", Make<CBoringMgmtDlg>()},
      {"COREPIC.XML", "COREPIC.XML", "CPIC0200.DTD", Make<CCorePicDlg>()},
      {"OTHRFLS.XML", "OTHRFLS.XML", "OTHR0110.DTD", Make<COthrFlsMgmtDlg>()},
      {"GRNDTST.XML", "GRNDTST.XML", "", Make<CGrndTstMgmtDlg>()},
      {"STB0002.XML", "STB0002.XML", "", Make<CSoilTestListDlg>()},
      {"TS001001.XML", "TS001001.XML", "", Make<CDataSheetXmlDlg>()},
  };
  return kinds;
}

// text with piece put before the first marker (or after it).
std::string Inserted(const std::string& text, const std::string& marker, const std::string& piece, bool after = false) {
  const std::size_t at = text.find(marker);
  EXPECT_NE(at, std::string::npos) << plat::Cp932ToUtf8(marker);
  if (at == std::string::npos) return text;
  return text.substr(0, after ? at + marker.size() : at) + piece + text.substr(after ? at + marker.size() : at);
}

// The values of every element named name, in document order.
std::vector<std::string> ValuesOf(const std::string& text, const std::string& name) {
  std::vector<std::string> out;
  for (const auto& [path, value] : XmlLeaves(text)) {
    const std::size_t slash = path.rfind('/');
    const std::string last = path.substr(slash == std::string::npos ? 0 : slash + 1);
    if (last.substr(0, last.rfind('[')) == name && !value.empty()) out.push_back(value);
  }
  return out;
}

// The non-empty values of a file a writer is to carry (the software maker's
// tags name the program that wrote the file).
std::vector<std::string> CarriedValues(const std::string& text) {
  std::vector<std::string> out;
  for (const auto& [path, value] : XmlLeaves(text))
    if (!value.empty() && path.find("ソフトメーカ用TAG[") == std::string::npos) out.push_back(value);
  return out;
}

}  // namespace

class DeliveryDamageTest : public DeliveryDialogFixture {
 protected:
  // source opened by kind's dialog and saved as the next file of C:\out:
  // the bytes written ("" when none); what the open and the save said.
  // asItIs: the save's question whether to stop is answered いいえ.
  std::string OpenAndSave(const Kind& kind, const std::string& source, bool asItIs = false) {
    EXPECT_TRUE(plat::fs::WriteWholeFile(std::string("C:\\in\\") + kind.name, source));
    auto dlg = kind.make();
    dlg->Create();
    fe.Reset();
    fe.QueueFile(std::string("C:\\in\\") + kind.name);
    ui::ClickControl(kOpenButton);
    opened.clear();
    for (const auto& m : fe.Messages()) opened.push_back(m.text);
    fe.Reset();
    const std::string out = "C:\\out\\" + std::to_string(++saves) + kind.name;
    fe.QueueFile(out);
    if (asItIs)
      ClickSaveAsItIs(fe, *dlg);
    else
      ui::ClickControl(ui::IDOK);
    saved.clear();
    for (const auto& m : fe.Messages()) saved.push_back(m.text);
    std::string bytes;
    if (plat::fs::Exists(out) && !plat::fs::ReadWholeFile(out, bytes)) bytes.clear();
    return bytes;
  }

  // Whether the open said the file is damaged, with line and element.
  bool SaidDamagedAt(const std::string& where) const {
    for (const std::string& m : opened)
      if (m.starts_with(kDamaged) && m.find(where) != std::string::npos) return true;
    return false;
  }

  // The counts of a fault hunt's runs of one mutation.
  struct Tally {
    int runs = 0, values = 0, kept = 0, named = 0, lost = 0;
  };

  // source opened and saved (the written file XML): each of expected, the
  // values the file should carry, is found in the file written (kept), or
  // the open or the save said something (named), or it is lost: a failure.
  void OpenSaveAndCount(const Kind& kind, const std::string& source, const std::vector<std::string>& expected,
                        const std::string& where, Tally& t) {
    ++t.runs;
    const std::string written = OpenAndSave(kind, source);
    if (!written.empty()) {
      EXPECT_EQ(XmlParserFault(written), "") << where;
    }
    std::vector<std::string> left = CarriedValues(written);
    const bool said = !opened.empty() || !saved.empty();
    for (const std::string& v : expected) {
      ++t.values;
      auto it = std::find_if(left.begin(), left.end(), [&](const std::string& w) { return SameXmlValue(w, v); });
      if (it != left.end()) {
        left.erase(it);
        ++t.kept;
      } else if (said) {
        ++t.named;
      } else {
        ++t.lost;
        ADD_FAILURE() << where << ": lost " << plat::Cp932ToUtf8(v);
      }
    }
  }

  static void PrintHead() {
    std::printf("%-14s %-22s %5s %7s %7s %7s %7s\n", "file", "mutation", "runs", "values", "kept", "named", "lost");
  }
  static void Print(const char* file, const std::string& what, const Tally& t) {
    std::printf("%-14s %-22s %5d %7d %7d %7d %7d\n", file, what.c_str(), t.runs, t.values, t.kept, t.named, t.lost);
  }

  std::vector<std::string> opened, saved;
  int saves = 0;
};

// A file cut inside its second record, or whose second record lost its
// start tag, is read as far as it goes and said to be damaged where it
// breaks; what is saved is XML. A plain-text file is said to hold no XML.
TEST_F(DeliveryDamageTest, EveryKindSaysWhereItIsDamaged) {
  struct Case {
    const char* fixture;
    const char* record;  // the element of a record (or a block) of the kind
  } cases[] = {
      {"BORING.XML", "ボーリング情報"}, {"COREPIC.XML", "ボーリングコア写真情報"},
      {"OTHRFLS.XML", "その他電子情報"}, {"GRNDTST.XML", "各種試験情報"},
      {"STB0002.XML", "試験情報"},       {"TS001001.XML", "ローカル座標"},
  };
  for (const Case& c : cases) {
    const Kind* kind = nullptr;
    for (const Kind& k : Kinds())
      if (std::string(k.fixture) == c.fixture) kind = &k;
    ASSERT_NE(kind, nullptr);
    const std::string real = ReadDeliveryFixture(c.fixture);
    ASSERT_FALSE(real.empty());
    const std::string start = std::string("<") + c.record + ">";
    const std::size_t second = real.find(start, real.find(start) + 1);
    ASSERT_NE(second, std::string::npos) << c.fixture;
    // The line of the second record's start tag.
    const int line = 1 + static_cast<int>(std::count(real.begin(), real.begin() + static_cast<long>(second), '\n'));
    const struct {
      std::string what, source, where;
    } mutations[] = {
        {"cut inside the second record", real.substr(0, second + start.size() + 20), "の途中でファイルが終わっています."},
        {"the second record's start tag dropped", real.substr(0, second) + real.substr(second + start.size()),
         "</" + std::string(c.record) + "> に対応する開始タグがありません."},
    };
    for (const auto& m : mutations) {
      SCOPED_TRACE(std::string(c.fixture) + ": " + m.what);
      const std::string written = OpenAndSave(*kind, m.source);
      EXPECT_TRUE(SaidDamagedAt(m.where)) << (opened.empty() ? "nothing said" : plat::Cp932ToUtf8(opened.back()));
      if (m.what.starts_with("cut")) {
        EXPECT_TRUE(SaidDamagedAt(plat::Format("%d行目の <%s>", line, c.record)) || SaidDamagedAt("行目の <"));
      }
      if (!written.empty()) {
        EXPECT_EQ(XmlParserFault(written), "");
        EXPECT_TRUE(XmllintAccepts(written, std::string("damaged_") + kind->name));
      } else {
        EXPECT_FALSE(saved.empty()) << "nothing written and nothing said";
      }
    }
  }
  // A plain-text file offered as a soil-test list.
  const std::string written = OpenAndSave(Kinds()[4], "試料番号,深度\r\nT-1,1.00\r\n");
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back(), std::string(kDamaged) + "XML の要素がありません.\n"
                           "読み込めたところまでを読み込みました. 保存する前に内容を確かめて下さい.\n");
}

// Every element the public DTDs let a management file or a list repeat is
// kept, in order, without a word, and the file written stays valid.
TEST_F(DeliveryDamageTest, RepeatedElementsAreKeptInOrder) {
  auto comments = [](const char* name, const char* tag, int from) {
    std::string out;
    for (int n = from; n < from + 3; ++n) out += plat::Format("<%s>%s %d</%s>\r\n", name, tag, n, name);
    return out;
  };
  const std::string boring = ReadDeliveryFixture("BORING.XML");
  const std::string grndtst = ReadDeliveryFixture("GRNDTST.XML");
  struct Case {
    std::size_t kind;
    std::string source;
    std::vector<const char*> names;  // the repeated elements
  } cases[] = {
      {0,
       Inserted(Inserted(boring, "<ボーリングコメント></ボーリングコメント>",
                         comments("ボーリングコメント", "孔の注記", 1)),
                "<ソフトメーカ用TAG>", comments("コメント", "全体の注記", 1)),
       {"ボーリングコメント", "コメント"}},
      {1, Inserted(ReadDeliveryFixture("COREPIC.XML"), "<ソフトメーカ用TAG>", comments("コメント", "写真の注記", 1)),
       {"コメント"}},
      {2, Inserted(ReadDeliveryFixture("OTHRFLS.XML"), "<ソフトメーカ用TAG>", comments("コメント", "資料の注記", 1)),
       {"コメント"}},
      {3,
       Inserted(Inserted(Inserted(grndtst, "</標高>", "\r\n" + comments("位置情報コメント", "位置の注記", 1), true),
                         "</各種試験情報>", comments("各種試験コメント", "試験の注記", 1)),
                "<ソフトメーカ用TAG>", comments("コメント", "全体の注記", 1)),
       {"位置情報コメント", "各種試験コメント", "コメント"}},
      {4, Inserted(ReadDeliveryFixture("STB0002.XML"), "</SOILTESTLIST>", comments("コメント", "一覧の注記", 1)),
       {"コメント"}},
  };
  for (const Case& c : cases) {
    const Kind& kind = Kinds()[c.kind];
    SCOPED_TRACE(kind.fixture);
    if (kind.dtd[0]) {
      ASSERT_TRUE(XmllintAccepts(c.source, std::string("repeated_source_") + kind.name, kind.dtd));
    }
    const std::string written = OpenAndSave(kind, c.source);
    for (const std::string& m : opened) ADD_FAILURE() << "open said: " << plat::Cp932ToUtf8(m);
    for (const std::string& m : saved) ADD_FAILURE() << "save said: " << plat::Cp932ToUtf8(m);
    for (const char* name : c.names) {
      EXPECT_EQ(ValuesOf(written, name), ValuesOf(c.source, name)) << plat::Cp932ToUtf8(name);
      EXPECT_GE(ValuesOf(written, name).size(), 3u);
    }
    EXPECT_TRUE(XmllintAccepts(written, std::string("repeated_") + kind.name, kind.dtd));
    // Saved again from the file written: the same bytes.
    EXPECT_EQ(OpenAndSave(kind, written), written);
  }
}

// COREPIC records whose 写真ファイル名 is too short to hold kind and serials
// are left out, each named with its serial and depths; the empty record of a
// file without photos is no record and is not named.
TEST_F(DeliveryDamageTest, CorePhotosWithShortFileNamesAreNamed) {
  const std::string real = ReadDeliveryFixture("COREPIC.XML");
  const std::string tag = "<写真ファイル名>";
  const std::size_t first = real.find(tag);
  const std::size_t second = real.find(tag, first + 1);
  ASSERT_NE(second, std::string::npos);
  const std::size_t end = real.find("</写真ファイル名>", second);
  const std::string source = real.substr(0, second + tag.size()) + "C12.J" + real.substr(end);
  const std::string written = OpenAndSave(Kinds()[1], source);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(opened[0].starts_with("写真ファイル名が 6 バイトに満たないため, 読み込まなかったボーリングコア写真情報があります.\n　連番 "))
      << plat::Cp932ToUtf8(opened[0]);
  const int line = 1 + static_cast<int>(std::count(source.begin(), source.begin() + static_cast<long>(second), '\n')) - 1;
  EXPECT_NE(opened[0].find(plat::Format("m %d行目 1件\n", line)), std::string::npos) << plat::Cp932ToUtf8(opened[0]);
  EXPECT_EQ(written.find("C12.J"), std::string::npos);
  // A file of no photo: its empty record says nothing.
  const std::string none = OpenAndSave(Kinds()[1], written.substr(0, written.find("<ボーリングコア写真情報>")) +
                                                       "<ボーリングコア写真情報>\r\n<写真ファイル名></写真ファイル名>\r\n"
                                                       "</ボーリングコア写真情報>\r\n</COREPICTURE>\r\n");
  EXPECT_TRUE(opened.empty());
  EXPECT_NE(none.find("<写真ファイル名></写真ファイル名>"), std::string::npos);
}

// A soil-test list that lost a later site at its open: 保存 asks again; no
// keeps the dialog and writes nothing, yes writes, and a later save asks no
// more.
TEST_F(DeliveryDamageTest, AListThatLostSitesAsksBeforeItIsSaved) {
  const std::string source = ReadDeliveryFixture("older/STLIST_2.10_two_sites.XML");
  ASSERT_FALSE(source.empty());
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\ST.XML", source));
  auto dlg = std::make_unique<CSoilTestListDlg>();
  dlg->Create();
  fe.Reset();
  fe.QueueFile("C:\\in\\ST.XML");
  ui::ClickControl(kOpenButton);
  fe.Reset();
  fe.QueueAnswer(ui::IDYES);  // stop the save
  ui::ClickControl(ui::IDOK);
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].text,
            "開いたときに読み込めなかった次のデータは保存されず, なくなります.\n"
            "　別の地点 B.No.2 の位置情報と試料 1件 (一覧表は最初の地点のもの): B.No.2 P2-1\n"
            "保存を中止しますか？\n[いいえ] はこのまま保存します.");
  EXPECT_TRUE(fe.FileDialogs().empty());
  EXPECT_FALSE(dlg->IsEnded());
  fe.Reset();
  fe.QueueAnswer(ui::IDNO);  // save as it is
  fe.QueueFile("C:\\out\\ST.XML");
  ui::ClickControl(ui::IDOK);
  EXPECT_TRUE(dlg->IsEnded());
  EXPECT_TRUE(plat::fs::Exists("C:\\out\\ST.XML"));
}

// The fault hunt: each kind's real file cut at 20 places, with 20 of its
// tags dropped one at a time and 20 of its value lines doubled one at a
// time (spread evenly over the file). Each value of the mutated file is kept (found in the file written),
// named (the open or the save said something), or lost without a word.
// BORLEX_FAULT_HUNT_RUNS sets another number of runs per mutation.
TEST_F(DeliveryDamageTest, FaultHuntLosesNoValueWithoutAWord) {
  const char* runs = std::getenv("BORLEX_FAULT_HUNT_RUNS");
  const int each = runs && std::atoi(runs) > 0 ? std::atoi(runs) : 20;
  PrintHead();
  for (const Kind& kind : Kinds()) {
    const std::string real = ReadDeliveryFixture(kind.fixture);
    ASSERT_FALSE(real.empty());
    std::vector<std::size_t> tags, lines;
    for (std::size_t i = real.find('<'); i != std::string::npos; i = real.find('<', i + 1))
      if (i + 1 < real.size() && real[i + 1] != '?' && real[i + 1] != '!') tags.push_back(i);
    for (std::size_t i = 0; i < real.size();) {
      const std::size_t end = std::min(real.find('\n', i), real.size());
      const std::string line = real.substr(i, end - i);
      if (line.find("</") != std::string::npos && line.find('<') < line.find("</")) lines.push_back(i);
      i = end + 1;
    }
    const struct {
      const char* what;
      std::function<std::string(int)> mutate;
    } mutations[] = {
        {"truncation", [&](int k) { return real.substr(0, real.size() * static_cast<std::size_t>(k + 1) / (each + 1)); }},
        {"dropped tag",
         [&](int k) {
           const std::size_t at = tags[tags.size() * static_cast<std::size_t>(k) / each];
           return real.substr(0, at) + real.substr(real.find('>', at) + 1);
         }},
        {"duplicated element",
         [&](int k) {
           const std::size_t at = lines[lines.size() * static_cast<std::size_t>(k) / each];
           const std::size_t end = std::min(real.find('\n', at), real.size() - 1) + 1;
           return real.substr(0, end) + real.substr(at, end - at) + real.substr(end);
         }},
    };
    for (const auto& m : mutations) {
      Tally t;
      for (int k = 0; k < each; ++k) {
        const std::string source = m.mutate(k);
        OpenSaveAndCount(kind, source, CarriedValues(source),
                         std::string(kind.fixture) + " " + m.what + " " + std::to_string(k), t);
      }
      Print(kind.fixture, m.what, t);
    }
  }
}

// The fault hunt's second half: each kind's real file with bad bytes in its
// values, blank lines before it, in other encodings and with characters as
// references. Each value the unchanged file saves is kept in the file the
// mutated one saves, or the open or the save said something; none is lost
// without a word.
TEST_F(DeliveryDamageTest, BadBytesEncodingsAndReferencesLoseNoValueWithoutAWord) {
  PrintHead();
  std::mt19937 rng(78);
  for (const Kind& kind : Kinds()) {
    const std::string real = ReadDeliveryFixture(kind.fixture);
    ASSERT_FALSE(real.empty());
    const std::vector<std::string> before = CarriedValues(OpenAndSave(kind, real));
    ASSERT_GE(before.size(), 10u) << kind.fixture;
    std::map<std::string, std::vector<std::string>> runs;
    // Bad bytes: one to three bytes that begin no character, in values.
    const std::vector<std::size_t> places = ValuePlaces(real, false);
    for (int run = 0; run < 6; ++run) {
      std::string m = real;
      std::set<std::size_t, std::greater<>> at;
      for (int n = 1 + static_cast<int>(rng() % 3); n > 0; --n) at.insert(places[rng() % places.size()]);
      static const char* const kBad[] = {"\xFF", "\x80", "\xFD", "\xA0"};
      for (std::size_t p : at) m.insert(p, kBad[rng() % 4]);
      runs["bad bytes"].push_back(m);
    }
    // Blank lines before the declaration, and before a text without one.
    std::string bare = real;
    if (bare.starts_with("<?xml")) bare.erase(0, bare.find("?>") + 2);
    runs["blank lines"] = {"\r\n \r\n\t" + real, "\r\n" + bare};
    // Other encodings, declared, made with iconv; ISO-2022-JP also without
    // its declaration.
    const std::string utf8 = Utf8Twin(real);
    for (const char* encoding : {"UTF-8", "EUC-JP", "ISO-2022-JP", "UTF-16"}) {
      const std::string declared = WithDeclaredEncoding(utf8, encoding);
      const std::string e = encoding;
      const std::string bytes = e == "UTF-8"    ? declared
                                : e == "UTF-16" ? Utf16WithBom(declared)
                                                : IconvBytes(declared, "UTF-8", encoding);
      if (!bytes.empty()) runs["other encodings"].push_back(bytes);
    }
    if (const std::string jis = IconvBytes(utf8, "UTF-8", "ISO-2022-JP"); !jis.empty()) {
      std::string undeclared = jis;
      if (undeclared.starts_with("<?xml")) undeclared.erase(0, undeclared.find("?>") + 2);
      runs["other encodings"].push_back(undeclared);
    }
    // Characters of a few values as references; then references Shift_JIS
    // cannot hold, a NUL, an unknown entity and a bare ampersand.
    for (int run = 0; run < 3; ++run) {
      std::string m = AsReferences(real, rng, 12);
      if (run == 2) m = WithOddReferences(m, rng);
      runs["references"].push_back(m);
    }
    for (const auto& [what, sources] : runs) {
      Tally t;
      for (std::size_t k = 0; k < sources.size(); ++k)
        OpenSaveAndCount(kind, sources[k], before, std::string(kind.fixture) + " " + what + " " + std::to_string(k), t);
      Print(kind.fixture, what, t);
    }
  }
}

namespace {

// A file a hunt changes: the kind whose dialog opens it, its name, its bytes.
struct HuntSource {
  const Kind* kind;
  std::string fixture, text;
};

// The values of a file without the blanks around them.
std::vector<std::string> Trimmed(const std::vector<std::string>& values) {
  std::vector<std::string> out;
  for (const std::string& v : values) {
    const std::size_t a = v.find_first_not_of(" \t\r\n");
    if (a != std::string::npos) out.push_back(v.substr(a, v.find_last_not_of(" \t\r\n") - a + 1));
  }
  return out;
}

// A date in form f (of kDateForms) of a random day; day receives the day as
// "yyyy-mm-dd" for a form the rule reads as one, "" for one it keeps.
constexpr int kDateForms = 9;
std::string DateForm(std::mt19937& rng, int f, std::string& day) {
  int y = 1990 + static_cast<int>(rng() % 29);
  const int m = 1 + static_cast<int>(rng() % 12), d = 1 + static_cast<int>(rng() % 28);
  if (f == 3) y = 2020 + y % 6;  // a Reiwa year
  const std::string forms[kDateForms] = {plat::Format("平成%d年%d月%d日", y - 1988, m, d),
                                         plat::Format("H%d-%02d-%02d", y - 1988, m, d),
                                         plat::Format("%04d/%d/%d", y, m, d),
                                         plat::Format("R%d.%d.%d", y - 2018, m, d),
                                         plat::Format("%02d/%d/%d", y % 100, m, d),
                                         "0000-00-00",
                                         plat::Format("%04d-02-29", 2001 + 4 * static_cast<int>(rng() % 6)),
                                         plat::Format("%04d-13-%02d", y, d),
                                         plat::Format("%d/%d", m, d)};
  day = f < 5 ? plat::Format("%04d-%02d-%02d", y, m, d) : std::string();
  return forms[f];
}

}  // namespace

class DeliveryHuntTest : public DeliveryDamageTest {
 protected:
  // The hunt of layout and dates over sources: with everyDate each date
  // element of each source once, in the forms in turn (a third of them on a
  // line of its own); else eight runs a source, by turns a value on a line
  // of its own and a date in a random form. Printed under label: runs,
  // kept, named, silent (must be 0), records lost for one field (must be 0).
  void Hunt(const std::vector<HuntSource>& sources, bool everyDate, const char* label) {
    std::mt19937 rng(115);
    int runs = 0, kept = 0, named = 0, silent = 0, recordsLost = 0, turn = 0;
    std::string silentCases;
    for (const HuntSource& src : sources) {
      const Kind& kind = *src.kind;
      const std::string& real = src.text;
      ASSERT_FALSE(real.empty()) << src.fixture;
      const std::vector<std::string> base = Trimmed(CarriedValues(OpenAndSave(kind, real, true)));
      // A sheet made for its dates opens without a word: what a run's open
      // says is of its date.
      if (everyDate) {
        EXPECT_TRUE(opened.empty() && saved.empty() && !base.empty()) << src.fixture;
      }
      // The leaves written "<a>value</a>" on one line: every one, and the dates.
      struct Place {
        std::size_t at, end;
        std::string name;
      };
      std::vector<Place> values, dates;
      for (std::size_t lt = real.find('<'); lt != std::string::npos; lt = real.find('<', lt + 1)) {
        const std::size_t gt = real.find('>', lt);
        if (gt == std::string::npos || real[lt + 1] == '/' || real[lt + 1] == '?' || real[lt + 1] == '!' ||
            real[gt - 1] == '/')
          continue;
        const std::string name = real.substr(lt + 1, real.find_first_of(" \t\r\n>", lt + 1) - lt - 1);
        const std::size_t next = real.find('<', gt);
        if (next == std::string::npos || real.compare(next, name.size() + 3, "</" + name + ">") != 0) continue;
        const std::string value = real.substr(gt + 1, next - gt - 1);
        if (value.find_first_of("\r\n") != std::string::npos) continue;
        if (value.find_first_not_of(" \t") != std::string::npos) values.push_back({gt + 1, next, name});
        if (IsSheetDateElement(name)) dates.push_back({gt + 1, next, name});
      }
      const int count = everyDate ? static_cast<int>(dates.size()) : 8;
      for (int run = 0; run < count; ++run) {
        const bool date = everyDate || (!dates.empty() && run % 2 == 1);
        const std::vector<Place>& pool = date ? dates : values;
        if (pool.empty()) continue;
        const Place& p = everyDate ? pool[static_cast<std::size_t>(run)] : pool[rng() % pool.size()];
        const std::string value = real.substr(p.at, p.end - p.at);
        std::string form, day;
        if (date) {
          form = DateForm(rng, everyDate ? turn++ % kDateForms : static_cast<int>(rng() % kDateForms), day);
        } else {
          const char* const kBreaks[] = {"\r\n", "\n", "\r"};
          const std::string br = kBreaks[rng() % 3];
          form = br + std::string(1 + rng() % 4, rng() % 2 ? '\t' : ' ') + value + br + std::string(rng() % 3, '\t');
        }
        std::string source = real;
        // A date on a line of its own, now and then.
        source.replace(p.at, p.end - p.at, date && rng() % 3 == 0 ? "\r\n\t" + form + "\r\n" : form);
        ++runs;
        const std::vector<std::string> written = Trimmed(CarriedValues(OpenAndSave(kind, source, true)));
        // Named: the open's words name the element changed.
        const bool said = std::any_of(opened.begin(), opened.end(),
                                      [&](const std::string& m) { return m.find(p.name) != std::string::npos; });
        const std::string where = src.fixture + ": <" + plat::Cp932ToUtf8(p.name) + "> " + plat::Cp932ToUtf8(form) + "\n";
        if (!date) {
          if (written == base) ++kept;
          else if (said) ++named;
          else ++silent, silentCases += where;
        } else {
          const std::string stands = day.empty() ? form : day;
          const bool held = std::count(written.begin(), written.end(), stands) >
                            std::count(base.begin(), base.end(), stands);
          if (said && held) ++named;
          // The files' own "not given" stands as written, without a word.
          else if (form == "0000-00-00" && held) ++kept;
          else ++silent, silentCases += where;
        }
        // Nothing else is lost for the one field.
        if (written.size() + 1 < base.size()) ++recordsLost, silentCases += "lost: " + where;
      }
    }
    std::printf("%s: runs %d, kept %d, named %d, silent %d, records lost for one field %d\n", label, runs, kept,
                named, silent, recordsLost);
    EXPECT_EQ(silent, 0) << silentCases;
    EXPECT_EQ(recordsLost, 0) << silentCases;
  }
};

// The hunt of layout and dates: each kind's real file, and the older files
// whose dates are filled, with one change a run (fixed seed): a value set on
// a line of its own (a line break and tabs or blanks before it and before
// its end tag), or a date element's value written in another spelling
// (平成21年12月17日, H14-10-01, 2009/12/17, R2.5.1, 09/12/17) or as no
// calendar day (0000-00-00, 2015-02-29, 2011-13-01, 12/17 without its
// year), now and then on a line of its own. A value on its own line saves
// as the same values as the file itself (kept); a date in another spelling
// saves as its day "yyyy-mm-dd", one that is no day as typed, and the open
// names either (named).
TEST_F(DeliveryHuntTest, ValuesOnTheirOwnLinesAndDatesOfEveryFormAreKeptOrNamed) {
  std::vector<HuntSource> sources;
  for (const Kind& kind : Kinds()) sources.push_back({&kind, kind.fixture, ReadDeliveryFixture(kind.fixture)});
  const std::pair<const char*, std::size_t> older[] = {{"older/TS001004_03.XML", 5}, {"older/COREPIC_1.10.XML", 1},
                                                       {"older/STB0001_3.00.XML", 4}, {"older/TS000001_02.XML", 5}};
  for (const auto& [fixture, kind] : older) sources.push_back({&Kinds()[kind], fixture, ReadDeliveryFixture(fixture)});
  Hunt(sources, false, "delivery layout and dates hunt");
}

// The same hunt over the dates of the data sheets' test data: a sheet of
// each kind whose DTD has date elements in its test data (the title block
// of the real sheet, the test code its kind's, sheet_date_kinds.h), every
// date element once, the forms in turn.
TEST_F(DeliveryHuntTest, DatesOfEveryDateElementOfTheSheetKindsAreConvertedOrKeptAndNamed) {
  const std::string sheet = ReadDeliveryFixture("TS001001.XML");
  const std::size_t titleAt = sheet.find("<標題情報"), titleEnd = sheet.find("</標題情報>");
  ASSERT_TRUE(titleAt != std::string::npos && titleEnd != std::string::npos);
  std::string codes = kDeliveryGrndCodes;
  std::vector<HuntSource> sources;
  for (const SheetDateKind& k : kSheetDateKinds) {
    const std::string dtd = k.dtd;
    codes += std::string(k.code) + "," + k.root + ",,," + dtd.substr(0, 8) + "\r\n";
    const std::string head = SheetHead(k.root, dtd);
    WriteData(std::string("A2026\\") + k.code + ".ndx", head);
    std::string title = sheet.substr(titleAt, titleEnd + std::string("</標題情報>").size() - titleAt);
    const std::size_t code = title.find("A1204</試験コード>");
    if (code != std::string::npos) title.replace(code, 5, k.code);
    sources.push_back({&Kinds()[5], std::string(k.code) + " sheet",
                       head.substr(0, head.find("BORLEX2026")) + title + "\r\n" + k.body + "</" + k.root + ">\r\n"});
  }
  WriteData("GrndCode.ndx", codes);
  Hunt(sources, true, "data-sheet test data dates hunt");
}

// An "&" that begins no reference, in a value two thirds into each kind (in a
// data sheet, its body, kept as it stands): named at the open, and the file
// saves with the character written as "&amp;".
TEST_F(DeliveryDamageTest, ABareAmpersandIsNamedAndSavedAsTheCharacter) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.fixture);
    const std::string real = ReadDeliveryFixture(kind.fixture);
    const std::vector<std::size_t> places = ValuePlaces(real, false);
    ASSERT_FALSE(places.empty());
    std::size_t at = places[places.size() * 2 / 3];
    while (real[at - 1] != '>') at = *std::prev(std::lower_bound(places.begin(), places.end(), at));
    std::string source = real;
    source.insert(at, "R&D ");
    const std::string written = OpenAndSave(kind, source);
    // In a numeric field (a soil-test result) the value is no number either,
    // which the open's account names besides.
    int ampersand = 0;
    for (const std::string& m : opened) {
      if (m.find("参照になっていない「&」1 字を、文字「&」として読みました") != std::string::npos) ++ampersand;
      else EXPECT_NE(m.find(kNotNumberKeptHeading), std::string::npos) << plat::Cp932ToUtf8(m);
    }
    EXPECT_EQ(ampersand, 1);
    ASSERT_FALSE(written.empty()) << (saved.empty() ? "" : plat::Cp932ToUtf8(saved[0]));
    EXPECT_EQ(XmlParserFault(written), "");
    EXPECT_NE(written.find(">R&amp;D "), std::string::npos);
  }
}

// A record holding many elements the file has no place for: the message
// names the first twenty, each by its whole name, and counts the rest, so
// that its box fits the screen.
TEST_F(DeliveryDamageTest, AMessageOfManyElementsNamesTwentyAndCountsTheRest) {
  const std::string longName = std::string(60, 'a') + "名前";
  std::string extra = "<" + longName + ">値</" + longName + ">\r\n";
  for (int i = 0; i < 24; ++i) extra += plat::Format("<不明%02d>値</不明%02d>\r\n", i, i);
  const std::string source = Inserted(ReadDeliveryFixture("BORING.XML"), "</ボーリング情報>", extra);
  OpenAndSave(Kinds()[0], source);
  ASSERT_FALSE(opened.empty());
  const std::string& m = opened[0];
  // By name and line: the long one first, its name whole; then 不明00 to
  // 不明18.
  const auto lineOf = [&](const std::string& tag) {
    return 1 + static_cast<int>(std::count(source.begin(), source.begin() + static_cast<long>(source.find(tag)), '\n'));
  };
  EXPECT_NE(m.find(plat::Format("　<%s> %d行目 1件\n", longName.c_str(), lineOf("<" + longName))),
            std::string::npos)
      << plat::Cp932ToUtf8(m);
  EXPECT_NE(m.find(plat::Format("　<ボーリング情報>/<不明18> %d行目 1件\n", lineOf("<不明18>"))), std::string::npos)
      << plat::Cp932ToUtf8(m);
  EXPECT_EQ(m.find("<不明19>"), std::string::npos) << plat::Cp932ToUtf8(m);
  EXPECT_NE(m.find("　ほか 5件\n" + std::string(kAccountWholeListHint) + "\n"), std::string::npos) << plat::Cp932ToUtf8(m);
  EXPECT_EQ(std::count(m.begin(), m.end(), '\n'), 23) << plat::Cp932ToUtf8(m);  // and where the whole list is
}

// N start tags followed by N end tags that close nothing: the damage check,
// the readers and the balancing of tags go through in linear time.
TEST(DeliveryDamageTime, UnmatchedEndTagsTakeLinearTime) {
  constexpr int kTags = 200000;
  std::string text = "<BORING DTD_version=\"2.00\">";
  for (int i = 0; i < kTags; ++i) text += "<a>";
  for (int i = 0; i < kTags; ++i) text += "</b>";
  const std::clock_t start = std::clock();
  EXPECT_TRUE(FindFileDamage(text));
  TagBalance balance;
  XmlToken t;
  ElementReader reader(text);
  std::size_t closed = 0;
  while (reader.Next(t)) {
    if (t.kind == XmlToken::Kind::Start) balance.Start(t.name);
    else if (t.kind == XmlToken::Kind::End) closed += balance.End(t.name).size();
  }
  EXPECT_EQ(closed, 0u);
  (void)ReadBoringXml(text);
  (void)ReadGrndTst(text);
  (void)ReadSoilTestList(text);
  const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  // Quadratic work on 400,000 tags would take minutes.
  EXPECT_LT(seconds, 20.0);
}

// A data sheet whose data breaks the DTD it names in a way the open cannot
// mend (a record without an element the DTD requires, an empty 目盛ラベル or
// グラフ) is not written: the save names the place with its line, and the
// dialog stays open; a sheet that follows its DTD is saved without a word.
// An element the DTD does not declare but for the case of its letters (as
// sheets that write 点_中心点Y for 点_中心点y) is read as the declared one.
TEST_F(DeliveryDamageTest, ADataSheetThatBreaksItsDtdIsRefusedWithThePlace) {
  WriteShippedDtds();
  const std::string real = ReadDeliveryFixture("TS001001.XML");
  ASSERT_FALSE(real.empty());
  const std::string written = OpenAndSave(Kinds()[5], real);
  EXPECT_FALSE(written.empty());
  EXPECT_TRUE(saved.empty()) << plat::Cp932ToUtf8(saved.empty() ? "" : saved[0]);
  EXPECT_TRUE(XmllintAccepts(written, "TS001001.XML", "A1204_04.DTD"));
  std::string misspelt = real;
  for (const char* tag : {"<全試料含水比_w>", "</全試料含水比_w>"}) {
    const std::size_t at = misspelt.find(tag);
    ASSERT_NE(at, std::string::npos);
    misspelt.replace(at, std::string(tag).size(), StrReplaceAll(tag, "_w>", "_W>"));
  }
  EXPECT_EQ(OpenAndSave(Kinds()[5], misspelt), written);
  EXPECT_TRUE(saved.empty()) << plat::Cp932ToUtf8(saved.empty() ? "" : saved[0]);
  // Each broken sheet: the element the check names.
  const auto without = [&real](const std::string& start, const std::string& end, const std::string& put) {
    const std::size_t begin = real.find(start), stop = real.find(end, begin);
    if (begin == std::string::npos || stop == std::string::npos) return std::string();
    return real.substr(0, begin) + put + real.substr(stop + end.size());
  };
  struct Case {
    const char* what;
    std::string source;
    const char* named;
  } cases[] = {
      {"粒径加積曲線 without its required 粒径加積曲線_粒径情報",
       without("<粒径加積曲線_粒径情報>", "</粒径加積曲線_粒径情報>", ""), "粒径加積曲線"},
      {"an empty 目盛ラベル", without("<目盛ラベル>", "</目盛ラベル>", "<目盛ラベル></目盛ラベル>"), "目盛ラベル"},
      {"an empty グラフ", without("<グラフ DTD_version=\"04\">", "</グラフ>", "<グラフ DTD_version=\"04\"></グラフ>"),
       "グラフ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(c.source.empty());
    EXPECT_EQ(OpenAndSave(Kinds()[5], c.source), "");
    ASSERT_FALSE(saved.empty());
    const std::string& said = saved.back();
    EXPECT_TRUE(said.starts_with("データシート交換用データが DTD「A1204_04.DTD」に合わないため, 保存しませんでした.\n"))
        << plat::Cp932ToUtf8(said);
    EXPECT_NE(said.find("行目"), std::string::npos) << plat::Cp932ToUtf8(said);
    EXPECT_NE(said.find(c.named), std::string::npos) << plat::Cp932ToUtf8(said);
  }
}

// Bodies whose tags balance yet are no XML: the XML parser refuses each
// before the path is asked, with its line; nothing is written.
TEST_F(DeliveryDamageTest, ADataSheetBodyAParserRefusesIsNotSaved) {
  const std::string real = ReadDeliveryFixture("TS001001.XML");
  const std::string value = "<全試料_容器No>1229</全試料_容器No>";
  const std::size_t at = real.find(value);
  ASSERT_NE(at, std::string::npos);
  for (const std::string& bad :
       {std::string("<全試料_容器No>1229 ]]> x</全試料_容器No>"), std::string("<全試料_容器No a=\"1\" a=\"2\">1229</全試料_容器No>"),
        std::string("<!-- a -- b --><全試料_容器No>1229</全試料_容器No>"), std::string("<全試料_容器No a=1>1229</全試料_容器No>"),
        std::string("<全試料_容器No a>1229</全試料_容器No>"), std::string("<1a/><全試料_容器No>1229</全試料_容器No>"),
        std::string("<?xml version=\"1.0\"?><全試料_容器No>1229</全試料_容器No>"),
        std::string("<!DOCTYPE a SYSTEM \"a.DTD\"><全試料_容器No>1229</全試料_容器No>"),
        std::string("<全試料_容器No>1229</全試料_容器No a=\"1\">")}) {
    SCOPED_TRACE(plat::Cp932ToUtf8(bad));
    std::string source = real;
    source.replace(at, value.size(), bad);
    const std::string written = OpenAndSave(Kinds()[5], source);
    EXPECT_TRUE(written.empty());
    ASSERT_EQ(saved.size(), 1u);
    // The line named is the one of the file that would have been written.
    EXPECT_TRUE(saved[0].starts_with("データシート交換用データとして正しい XML にならないため, 保存しませんでした.\n"
                                     "（試験データが XML になっていません: "))
        << plat::Cp932ToUtf8(saved[0]);
    EXPECT_NE(saved[0].find("行目"), std::string::npos) << plat::Cp932ToUtf8(saved[0]);
  }
}
