// Random runs over the management dialogs, as a hurried user works them: a
// real file opened or a new one started, values typed into any field, rows
// picked, added, overwritten and deleted, then 保存. Every file saved is
// opened again in a fresh dialog and saved again: the two files must be the
// same bytes, and nothing the reopen names may come as news: whatever it
// names, or any byte that changes, must have been named by the first save.
// The first file is judged against what the run typed or picked and the
// dialog still held at 保存: each value stands in its element, in a form the
// writer saves it in, or the save named it. Every way out on the way (a row
// click, 開く, キャンセル, the close box, Esc) is judged too: a value held
// before it and not after was asked about.
//
// The suite runs a fixed seed and a bounded count; BORLEX_SAVE_RUNS=<n> runs
// n runs (BORLEX_SAVE_SEED another seed) and prints the tally.
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "borlex/delivery/boring_mgmt_dlg.h"
#include "borlex/delivery/corepic_dlg.h"
#include "borlex/delivery/grndtst_mgmt_dlg.h"
#include "borlex/delivery/othrfls_mgmt_dlg.h"
#include "borlex/delivery/soil_test_list_dlg.h"
#include "common/open_account.h"
#include "platform/ui/control.h"
#include "platform/ui/frontend.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"
#include "tests/borlex/delivery/delivery_xml_check.h"
#include "tests/borlex/save_reopen_tally.h"
#include "tests/borlex/typed_value_judge.h"

namespace {

constexpr int kOpenButton = 1034;
constexpr int kGrid = 1087;
constexpr int kCellEditor = 1200;

// The element a value of each field is written into (fields not listed are
// not judged: a photo's serial goes into its file name, a list of test
// records is judged by its own tests).
using Elements = std::map<int, std::vector<std::string>>;

struct Kind {
  const char* name;
  const char* fixture;  // a real file of the kind
  std::function<std::unique_ptr<borlex::GridPage>()> make;
  Elements elements;
};

// 適用要領基準 and コメント of every management file.
Elements WithFileFields(Elements e) {
  e[1051] = {"適用要領基準"};
  e[1008] = {"コメント"};
  return e;
}

const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = {
      {"BORING", "BORING.XML", [] { return std::make_unique<borlex::CBoringMgmtDlg>(); },
       WithFileFields({{1006, {"ボーリング連番"}}, {1010, {"ボーリング名"}}, {1011, {"経度_度"}},
                       {1030, {"経度_分"}}, {1044, {"経度_秒"}}, {1012, {"緯度_度"}}, {1023, {"緯度_分"}},
                       {1049, {"緯度_秒"}}, {1046, {"測地系"}}, {1013, {"孔口標高"}}, {1014, {"総削孔長"}},
                       {1026, {"柱状図区分"}}, {1000, {"ボーリング交換用データファイル名"}},
                       {1050, {"ボーリング交換用データ作成ソフトウェア名"}}, {1001, {"電子柱状図ファイル名"}},
                       {1005, {"電子柱状図作成ソフトウェア名"}}, {1047, {"電子簡略柱状図ファイル名"}},
                       {1007, {"電子簡略柱状図作成ソフトウェア名"}}, {1027, {"ボーリングコメント"}}})},
      {"COREPIC", "COREPIC.XML", [] { return std::make_unique<borlex::CCorePicDlg>(); },
       WithFileFields({{1006, {"ボーリング連番"}}, {1011, {"写真ファイル名"}}, {1012, {"ボーリング名"}},
                       {1013, {"コア上端深度"}}, {1014, {"コア下端深度"}}, {1000, {"撮影年月日"}},
                       {1001, {"撮影時間"}}, {1026, {"撮影日天候"}}, {1047, {"撮影箇所"}},
                       {1027, {"ボーリングコア写真コメント"}}})},
      {"OTHRFLS", "OTHRFLS.XML", [] { return std::make_unique<borlex::COthrFlsMgmtDlg>(); },
       WithFileFields({{1006, {"電子データファイル名"}}, {1026, {"電子データ用ソフトウェア名"}},
                       {1011, {"電子データファイル内容"}}, {1012, {"その他コメント"}}})},
      {"GRNDTST", "GRNDTST.XML", [] { return std::make_unique<borlex::CGrndTstMgmtDlg>(); },
       WithFileFields({{1010, {"地点名"}}, {1011, {"フォルダ名"}}, {1012, {"ボーリング交換用データファイル名"}},
                       {1040, {"電子土質試験結果一覧表ファイル名"}}, {1041, {"土質試験結果一覧表データファイル名"}},
                       {1013, {"経度_度"}}, {1028, {"経度_分"}}, {1030, {"経度_秒"}}, {1014, {"緯度_度"}},
                       {1056, {"緯度_分"}}, {1049, {"緯度_秒"}}, {1026, {"測地系"}}, {1000, {"標高"}},
                       {1001, {"位置情報コメント"}}})},
      {"STLIST", "STB0002.XML", [] { return std::make_unique<borlex::CSoilTestListDlg>(); },
       {{1049, {"公開フラグ_コード"}}, {1013, {"公開フラグ_備考"}}, {1000, {"調査名"}}, {1008, {"整理年月日"}},
        {1003, {"土質試験責任者"}}, {1014, {"整理担当者"}}, {1057, {"調査業者名"}}, {1073, {"発注機関名称"}},
        {1004, {"地点名"}}, {1012, {"フォルダ名"}}, {1026, {"経度_度"}}, {1028, {"経度_分"}}, {1030, {"経度_秒"}},
        {1056, {"緯度_度"}}, {1023, {"緯度_分"}}, {1027, {"緯度_秒"}}, {1005, {"経緯度取得方法_コード"}},
        {1146, {"経緯度取得方法_説明"}}, {1007, {"経緯度読取精度"}}, {1044, {"測地系"}}, {1051, {"標高"}},
        {1031, {"座標定義"}}, {1040, {"座標定義"}}, {1119, {"座標定義"}}, {1133, {"座標定義"}},
        {1032, {"座標"}}, {1041, {"座標"}}, {1120, {"座標"}}, {1134, {"座標"}}, {1011, {"試料番号"}},
        {1055, {"試料連番"}}, {1050, {"試料採取情報"}}, {1006, {"上端深度"}}, {1010, {"下端深度"}},
        {1077, {"試料の状態"}}}},
  };
  return kinds;
}

bool SaidSaveQuestion(const std::vector<ui::MessageBoxRequest>& messages, std::size_t from) {
  for (std::size_t i = from; i < messages.size(); ++i)
    if (messages[i].text.find("保存を中止しますか") != std::string::npos) return true;
  return false;
}

}  // namespace

class SaveReopenRunsTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    WriteData("CommonDic.txt", "[天候]\r\n晴れ\r\n[OTHRソフト]\r\n[END]\r\n");
    borlex::InitFoldersAndOptions();
    plat::fs::MakeFolders("C:\\in");
    plat::fs::MakeFolders("C:\\out");
    for (const Kind& k : Kinds())
      ASSERT_TRUE(plat::fs::WriteWholeFile(std::string("C:\\in\\") + k.fixture, ReadDeliveryFixture(k.fixture)));
  }

  // The edits and picks a run makes on an open dialog; each value typed or
  // picked is recorded in typed.
  void RandomActions(borlex::GridPage& dlg, std::mt19937& rng, int count, std::vector<save_runs::TypedValue>& typed,
                     const Elements& elements) {
    std::vector<int> fields;
    for (const auto& c : dlg.Controls()) {
      const bool text = c->Class() == ui::CtlClass::Edit || c->Class() == ui::CtlClass::ComboBox;
      if (text && c->Id() != kCellEditor && c->Id() > 0) fields.push_back(c->Id());
    }
    const auto record = [&](int id, const std::string& text) {
      const auto to = elements.find(id);
      if (to == elements.end()) return;
      typed.push_back({id, text, to->second, dlg.GetDlgItem(id)->Class() == ui::CtlClass::ComboBox});
    };
    const auto& cfg = dlg.Config();
    const std::vector<int> buttons = {cfg.addButton, cfg.overwriteButton, cfg.deleteButton};
    for (int a = 0; a < count && !dlg.IsEnded(); ++a) {
      const int what = static_cast<int>(rng() % 10);
      if (what < 6 && !fields.empty()) {
        const int id = fields[rng() % fields.size()];
        auto* c = dlg.GetDlgItem(id);
        const std::string& text = save_runs::Pick(save_runs::TypedValues(), rng);
        if (c && c->CanFocus() && ui::TypeText(id, text) == ui::InputResult::Ok) record(id, text);
      } else if (what < 8) {
        const int id = buttons[rng() % buttons.size()];
        if (auto* c = dlg.GetDlgItem(id); c && c->CanFocus()) ui::ClickControl(id);
      } else if (what < 9 && !fields.empty()) {
        // An entry picked from a list, where the field is one.
        const int id = fields[rng() % fields.size()];
        auto* combo = dlg.GetDlgItem(id) && dlg.GetDlgItem(id)->Class() == ui::CtlClass::ComboBox ? dlg.Combo(id) : nullptr;
        if (combo && combo->CanFocus() && combo->GetCount() > 0 &&
            ui::SelectEntry(id, static_cast<int>(rng() % combo->GetCount())) == ui::InputResult::Ok)
          record(id, dlg.GetDlgItemText(id));
      } else {
        LeaveOneWay(dlg, rng, typed);
      }
    }
  }

  // A way out of what is typed (a row click, 開く, キャンセル, the close box,
  // Esc), each question taking its first answer: every value the dialog held
  // before it and holds no more was asked about (130, 132, 5002), or it is lost
  // silently.
  void LeaveOneWay(borlex::GridPage& dlg, std::mt19937& rng, const std::vector<save_runs::TypedValue>& typed) {
    const std::vector<save_runs::TypedValue> before = HeldAtSave(dlg, typed);
    const std::size_t said = fe.Messages().size();
    const char* way = "";
    switch (rng() % 6) {
      case 0:
        way = "開く";
        fe.QueueFile(kindFixture);
        ui::ClickControl(kOpenButton);
        break;
      case 1: way = "キャンセル"; ui::ClickControl(ui::IDCANCEL); break;
      case 2: way = "the close box"; dlg.CloseBox(); break;
      case 3: way = "Esc"; ui::PressKey(ui::VK_ESCAPE); break;
      default: way = "a row click"; ui::ClickItem(kGrid, static_cast<int>(rng() % 4), 0); break;
    }
    for (std::size_t i = said; i < fe.Messages().size(); ++i)
      if (fe.Messages()[i].id == 130 || fe.Messages()[i].id == 132 || fe.Messages()[i].id == 5002) return;
    const std::vector<save_runs::TypedValue> after = dlg.IsEnded() ? std::vector<save_runs::TypedValue>{}
                                                                   : HeldAtSave(dlg, typed);
    for (const save_runs::TypedValue& v : before) {
      if (!save_runs::Judged(v)) continue;
      bool still = false;
      for (const save_runs::TypedValue& w : after) still |= w.control == v.control && w.text == v.text;
      if (!still)
        ADD_FAILURE() << way << " dropped, unasked, " << v.control << ": \"" << plat::Cp932ToUtf8(v.text) << "\"";
    }
  }

  // The values typed that the dialog holds as 保存 is clicked: its field
  // shows it, or a row of the field's grid column holds it. A value kept in
  // its field for the next rows (a software name) with no entry typed beside
  // it is no entry: no row is made of it.
  static std::vector<save_runs::TypedValue> HeldAtSave(borlex::GridPage& dlg,
                                                       const std::vector<save_runs::TypedValue>& typed) {
    std::vector<save_runs::TypedValue> held;
    const auto& columns = dlg.Config().columns;
    auto* grid = dlg.ListView(kGrid);
    const bool entry = dlg.TypedEntryPending();
    for (const save_runs::TypedValue& v : typed) {
      bool holds = dlg.GetDlgItemText(v.control) == v.text;
      for (std::size_t col = 0; col < columns.size(); ++col) {
        if (columns[col].fieldId != v.control) continue;
        if (holds && columns[col].keptByClear && !entry) holds = false;
        for (int r = 0; r < grid->GetItemCount() && !holds; ++r) {
          const std::string cell = columns[col].HeldAsItemData() ? grid->GetItemData(r)
                                                                 : grid->GetItemText(r, static_cast<int>(col));
          holds = save_runs::KeepsTyped(cell, v.text, v.code);
        }
      }
      if (holds) held.push_back(v);
    }
    return held;
  }

  // The real file of the kind a run opens.
  std::string kindFixture;

  // One run of kind; the tally counts what it saved.
  void Run(const Kind& kind, std::mt19937& rng, int run, save_runs::Counts& tally) {
    ++tally.runs;
    const std::string first = "C:\\out\\F" + std::to_string(run) + ".XML";
    const std::string second = "C:\\out\\S" + std::to_string(run) + ".XML";
    bool named = false;
    std::vector<save_runs::TypedValue> held;
    std::vector<std::string> saveSaid;
    {
      auto dlg = kind.make();
      dlg->Create();
      fe.Reset();
      kindFixture = std::string("C:\\in\\") + kind.fixture;
      if (rng() % 2 == 0) {
        fe.QueueFile(kindFixture);
        ui::ClickControl(kOpenButton);
      }
      std::vector<save_runs::TypedValue> typed;
      RandomActions(*dlg, rng, 4 + static_cast<int>(rng() % 20), typed, kind.elements);
      if (dlg->IsEnded()) return;
      held = HeldAtSave(*dlg, typed);
      const std::size_t before = fe.Messages().size();
      fe.QueueFile(first);
      ClickSaveAsItIs(fe, *dlg);
      named = SaidSaveQuestion(fe.Messages(), before);
      for (std::size_t i = before; i < fe.Messages().size(); ++i) saveSaid.push_back(fe.Messages()[i].text);
    }
    std::string saved;
    if (!save_runs::TakeSaved(first, saved, tally)) return;
    for (const std::string& lost : save_runs::JudgeTyped(held, saved, saveSaid, tally))
      ADD_FAILURE() << kind.name << " run " << run << ": typed and lost silently: " << lost;
    std::vector<borlex::AccountEntry> reopened;
    std::string again;
    {
      auto dlg = kind.make();
      dlg->Create();
      fe.Reset();
      borlex::CurrentOpenAccount().Clear();
      fe.QueueFile(first);
      ui::ClickControl(kOpenButton);
      reopened = borlex::CurrentOpenAccount().Entries();
      fe.QueueFile(second);
      ClickSaveAsItIs(fe, *dlg);
    }
    plat::fs::ReadWholeFile(second, again);
    if (!save_runs::CountedSilent(tally, again == saved && reopened.empty(), named)) return;
    std::string what = reopened.empty() ? std::string("(nothing named)") : reopened[0].heading + " " + reopened[0].item;
    ADD_FAILURE() << kind.name << " run " << run << ": reopened " << (again == saved ? "equal" : "differs")
                  << ", not named at the save: " << what;
  }
};

TEST_F(SaveReopenRunsTest, EverySavedFileReopensEqualOrWasNamedAtTheSave) {
  save_runs::RunAndJudge(save_runs::RunsFromEnvironment(60, 20261214u), 3,
                         [this](std::mt19937& rng, int run, save_runs::Tally& tally) {
                           const Kind& kind = Kinds()[static_cast<std::size_t>(run) % Kinds().size()];
                           Run(kind, rng, run, tally[kind.name]);
                         });
}
