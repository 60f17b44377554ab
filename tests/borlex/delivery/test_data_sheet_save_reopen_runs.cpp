// Random runs over the data-sheet dialog, as a hurried user works it: a real
// data sheet opened (current and earlier versions) or a test picked from the
// list and its data-sheet program run, values typed into any field (試験コード
// and the DTD code too), entries picked, other tests chosen, then 保存. Every
// sheet saved is opened again in a fresh dialog and saved again: the two files
// must be the same bytes, and nothing the open names may come as news: a
// sheet its open would refuse is not saved (the reason is said), and one it
// would not take whole is named by the save, which asks whether to write it.
// The first sheet is judged against what the run typed or picked and the
// fields still showed at 保存: each value stands in its element, in a form
// the writer saves it in, or the save named it. A 開く on the way is judged
// too: a value the fields held before it and not after was asked about.
//
// The suite runs a fixed seed and a bounded count; BORLEX_SAVE_RUNS=<n> runs
// n runs (BORLEX_SAVE_SEED another seed) and prints the tally.
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "borlex/delivery/data_sheet_dlg.h"
#include "common/open_account.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control.h"
#include "platform/ui/input.h"
#include "platform/ui/list_view.h"
#include "tests/borlex/borlex_fixture.h"
#include "tests/borlex/delivery/delivery_xml_check.h"
#include "tests/borlex/save_reopen_tally.h"
#include "tests/borlex/typed_value_judge.h"
#include "tests/borlex/shipped_masters.h"
#include "tests/common/source_fixture.h"

namespace {

enum : int { kTestList = 1087, kTestCode = 1039, kDtd = 1102, kOpen = 1034, kLaunch = 1038 };

// Real sheets: the two current ones and the earlier versions.
const std::vector<std::string>& Sheets() {
  static const std::vector<std::string> sheets = {"TS000001.XML", "TS001001.XML", "older/TS000001_02.XML",
                                                  "older/TS001003_02.XML", "older/TS001004_03.XML",
                                                  "older/TS001005_02.XML"};
  return sheets;
}

// The test data of a sheet: from its 試験情報 to the end.
std::string BodyOf(const std::string& sheet) {
  const std::size_t at = sheet.find("<試験情報>");
  return at == std::string::npos ? std::string() : sheet.substr(at);
}

// What a data-sheet program leaves: the test data of a real sheet of its
// kind, else an empty test under the root its head file names.
std::string ProgramBody(const std::string& dtd, const std::string& head) {
  if (dtd == "B1314") return BodyOf(ReadDeliveryFixture("TS000001.XML"));
  if (dtd == "A1204") return BodyOf(ReadDeliveryFixture("TS001001.XML"));
  std::string root = "x";
  if (const std::size_t at = head.find("<!DOCTYPE "); at != std::string::npos)
    root = head.substr(at + 10, head.find(' ', at + 10) - at - 10);
  return "<試験情報>\r\n</試験情報>\r\n</" + root + ">\r\n";
}

// The element a value of each field is written into.
const std::map<int, std::vector<std::string>>& SheetElements() {
  static const std::map<int, std::vector<std::string>> elements = {
      {1039, {"試験コード"}}, {1040, {"試験名称"}}, {1041, {"規格番号"}}, {1042, {"基準番号"}},
      {1000, {"調査件名"}}, {1008, {"試験開始年月日"}}, {1013, {"試験終了年月日"}}, {1003, {"試験者"}},
      {1057, {"調査業者名"}}, {1073, {"発注機関名称"}}, {1004, {"地点名"}}, {1012, {"フォルダ名"}},
      {1026, {"経度_度"}}, {1028, {"経度_分"}}, {1030, {"経度_秒"}}, {1056, {"緯度_度"}}, {1023, {"緯度_分"}},
      {1027, {"緯度_秒"}}, {1005, {"経緯度取得方法_コード"}}, {1146, {"経緯度取得方法_説明"}},
      {1007, {"経緯度読取精度"}}, {1044, {"測地系"}}, {1051, {"標高"}}, {1059, {"座標定義"}}, {1063, {"座標定義"}},
      {1065, {"座標定義"}}, {1019, {"座標定義"}}, {1060, {"座標"}}, {1064, {"座標"}}, {1066, {"座標"}},
      {1020, {"座標"}}, {1017, {"試料番号"}}, {1055, {"試料連番"}}, {1050, {"試料採取情報"}}, {1006, {"上端深度"}},
      {1010, {"下端深度"}},
  };
  return elements;
}

// What a user types into the sheet's fields: the values of every dialog,
// with the test codes and dates a sheet holds.
const std::vector<std::string>& SheetValues() {
  static const std::vector<std::string> values = [] {
    std::vector<std::string> v = save_runs::TypedValues();
    for (const char* s : {"B1314", "A1204", " B1314", "A1204 ", "B131", "A1204_04", "2021-05-25", "136", "54.9593"})
      v.push_back(s);
    return v;
  }();
  return values;
}

}  // namespace

class DataSheetSaveReopenRunsTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    WriteData("GrndCode.ndx", ReadSourceFixture("../data/GrndCode.ndx"));
    const std::filesystem::path source(TEST_SOURCE_DIR);
    for (const auto& entry : std::filesystem::directory_iterator(source / ".." / "data" / "A2026"))
      WriteData("A2026\\" + entry.path().filename().string(),
                ReadSourceFixture("../data/A2026/" + entry.path().filename().string()));
    // The DTDs the program ships: a sheet that breaks its DTD is refused.
    WriteShippedDtds();
    borlex::InitFoldersAndOptions();
    plat::fs::MakeFolders("C:\\in");
    plat::fs::MakeFolders("C:\\out");
    for (const std::string& sheet : Sheets())
      ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\" + std::filesystem::path(sheet).filename().string(),
                                           ReadDeliveryFixture(sheet)));
    plat::shell::SetOpenHandler([this](const std::string& file, const std::string&, const std::string&) {
      const std::string dtd = file.substr(0, file.find('.'));
      WriteData("A2026\\" + dtd + ".tmp", ProgramBody(dtd, ReadData("A2026\\" + dtd + ".ndx")));
      return 42;
    });
  }

  // The edits, picks and choices a run makes on the open dialog; each value
  // typed or picked is recorded in typed.
  void RandomActions(borlex::CDataSheetXmlDlg& dlg, std::mt19937& rng, int count,
                     std::vector<save_runs::TypedValue>& typed) {
    std::vector<int> fields, combos;
    for (const auto& c : dlg.Controls()) {
      if (c->Class() == ui::CtlClass::Edit || c->Class() == ui::CtlClass::ComboBox) fields.push_back(c->Id());
      if (c->Class() == ui::CtlClass::ComboBox) combos.push_back(c->Id());
    }
    const auto record = [&](int id, const std::string& text) {
      const auto to = SheetElements().find(id);
      if (to != SheetElements().end())
        typed.push_back({id, text, to->second, dlg.GetDlgItem(id)->Class() == ui::CtlClass::ComboBox});
    };
    const int tests = dlg.ListView(kTestList)->GetItemCount();
    for (int a = 0; a < count && !dlg.IsEnded(); ++a) {
      const int what = static_cast<int>(rng() % 20);
      if (what < 10) {
        const int id = what == 0 ? kTestCode : fields[rng() % fields.size()];
        const std::string& text = save_runs::Pick(SheetValues(), rng);
        if (auto* c = dlg.GetDlgItem(id); c && c->CanFocus() && ui::TypeText(id, text) == ui::InputResult::Ok)
          record(id, text);
      } else if (what < 12) {
        const int id = combos[rng() % combos.size()];
        if (const int n = dlg.Combo(id)->GetCount();
            n > 0 && ui::SelectEntry(id, static_cast<int>(rng() % n)) == ui::InputResult::Ok)
          record(id, dlg.GetDlgItemText(id));
      } else if (what < 15 && tests > 0) {
        // Now and then one of the kinds a real sheet is of.
        const int row = rng() % 2 ? static_cast<int>(rng() % tests) : static_cast<int>(rng() % 4);
        ui::ClickItem(kTestList, row, 1);
      } else if (what < 17) {
        ui::ClickControl(kLaunch);
      } else {
        // 開く is a way out of what is typed: a value the fields held before
        // it and hold no more was asked about (5002), or it is lost silently.
        const std::vector<save_runs::TypedValue> before = HeldAtSave(dlg, typed);
        const std::size_t said = fe.Messages().size();
        OpenSheet(Sheets()[rng() % Sheets().size()]);
        bool asked = false;
        for (std::size_t i = said; i < fe.Messages().size(); ++i) asked |= fe.Messages()[i].id == 5002;
        const std::vector<save_runs::TypedValue> after = HeldAtSave(dlg, typed);
        for (const save_runs::TypedValue& v : before) {
          bool still = false;
          for (const save_runs::TypedValue& w : after) still |= w.control == v.control && w.text == v.text;
          if (!asked && !still && save_runs::Judged(v))
            ADD_FAILURE() << "開く dropped, unasked, " << v.control << ": \"" << plat::Cp932ToUtf8(v.text) << "\"";
        }
      }
    }
  }

  // The values typed that the fields still show as 保存 is clicked (a test
  // picked or a sheet opened since refills them).
  static std::vector<save_runs::TypedValue> HeldAtSave(const borlex::CDataSheetXmlDlg& dlg,
                                                       const std::vector<save_runs::TypedValue>& typed) {
    std::vector<save_runs::TypedValue> held;
    for (const save_runs::TypedValue& v : typed)
      if (dlg.GetDlgItemText(v.control) == v.text) held.push_back(v);
    return held;
  }

  void OpenSheet(const std::string& sheet) {
    fe.QueueFile("C:\\in\\" + std::filesystem::path(sheet).filename().string());
    ui::ClickControl(kOpen);
  }

  // One run; the tally counts what it saved.
  void Run(std::mt19937& rng, int run, save_runs::Counts& tally) {
    ++tally.runs;
    for (const auto& entry : std::filesystem::directory_iterator(root / "PawlgGT/Borlex2026/A2026"))
      if (entry.path().extension() == ".tmp") std::filesystem::remove(entry.path());
    const std::string first = "C:\\out\\TS" + std::to_string(run) + "F.XML";
    const std::string second = "C:\\out\\TS" + std::to_string(run) + "S.XML";
    bool named = false;  // the first save asked whether to write what 開く would not take whole
    std::vector<save_runs::TypedValue> held;
    std::vector<std::string> saveSaid;
    {
      borlex::CDataSheetXmlDlg dlg;
      dlg.Create();
      fe.Reset();
      if (rng() % 2 == 0) OpenSheet(Sheets()[rng() % Sheets().size()]);
      else {
        ui::ClickItem(kTestList, rng() % 2 ? 2 : static_cast<int>(rng() % 60), 1);
        ui::ClickControl(kLaunch);
      }
      std::vector<save_runs::TypedValue> typed;
      RandomActions(dlg, rng, 2 + static_cast<int>(rng() % 16), typed);
      held = HeldAtSave(dlg, typed);
      const std::size_t before = fe.Messages().size(), asked = fe.FileDialogs().size();
      fe.QueueFile(first);
      ClickSaveAsItIs(fe, dlg);
      // A date field's message on leaving it takes the click: 保存 again.
      if (!dlg.IsEnded() && fe.FileDialogs().size() == asked) {
        fe.QueueFile(first);
        ClickSaveAsItIs(fe, dlg);
      }
      for (std::size_t i = before; i < fe.Messages().size(); ++i) {
        named |= fe.Messages()[i].text.find("保存を中止しますか") != std::string::npos;
        saveSaid.push_back(fe.Messages()[i].text);
      }
      if (!dlg.IsEnded()) {
        // Refused, with the reason (its first line) the save said last.
        std::string why = fe.Messages().size() > before ? fe.Messages().back().text : "(nothing said)";
        refusals[why.substr(0, why.find('\n'))]++;
        ui::ClickControl(ui::IDCANCEL);
      }
    }
    ui::CloseEndedModeless();
    std::string saved;
    if (!save_runs::TakeSaved(first, saved, tally)) return;
    for (const std::string& lost : save_runs::JudgeTyped(held, saved, saveSaid, tally))
      ADD_FAILURE() << "data sheet run " << run << ": typed and lost silently: " << lost;
    std::vector<std::string> said;
    std::string again;
    bool savedAgain = false;
    {
      borlex::CDataSheetXmlDlg dlg;
      dlg.Create();
      fe.Reset();
      borlex::CurrentOpenAccount().Clear();
      fe.QueueFile(first);
      ui::ClickControl(kOpen);
      for (const auto& m : fe.Messages()) said.push_back(m.text);
      fe.QueueFile(second);
      ClickSaveAsItIs(fe, dlg);
      savedAgain = dlg.IsEnded();
      if (!savedAgain) {
        for (std::size_t i = said.size(); i < fe.Messages().size(); ++i) said.push_back(fe.Messages()[i].text);
        ui::ClickControl(ui::IDCANCEL);
      }
    }
    ui::CloseEndedModeless();
    plat::fs::ReadWholeFile(second, again);
    if (!save_runs::CountedSilent(tally, savedAgain && again == saved && said.empty(), named)) return;
    ADD_FAILURE() << "data sheet run " << run << ": "
                  << (!savedAgain ? "its second save refused"
                                  : again == saved ? "reopened equal" : "saved again differs")
                  << (said.empty() ? std::string() : ", the open said: " + plat::Cp932ToUtf8(said[0]))
                  << FirstDifference(saved, again);
  }

  std::map<std::string, int> refusals;  // the saves refused, by their reason

  static std::string FirstDifference(const std::string& a, const std::string& b) {
    if (a == b) return {};
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    const std::size_t from = a.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t begin = from == std::string::npos ? 0 : from + 1;
    auto lineOf = [begin](const std::string& s) {
      if (begin >= s.size()) return std::string("(end)");
      return plat::Cp932ToUtf8(s.substr(begin, s.find('\n', begin) - begin));
    };
    return "\n  first: " + lineOf(a) + "\n  again: " + lineOf(b);
  }
};

TEST_F(DataSheetSaveReopenRunsTest, EverySavedSheetReopensWholeAndSavesTheSame) {
  const save_runs::RunCount count = save_runs::RunsFromEnvironment(40, 20261215u);
  save_runs::RunAndJudge(count, 4, [this](std::mt19937& rng, int run, save_runs::Tally& tally) {
    Run(rng, run, tally["TS"]);
  });
  if (!count.byHand) return;
  for (const auto& [why, n] : refusals) std::printf("  refused %d: %s\n", n, plat::Cp932ToUtf8(why).c_str());
}
