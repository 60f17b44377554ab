// Random runs over the management dialogs, as a hurried user works them: a
// real file opened or a new one started, values typed into any field, rows
// picked, added, overwritten and deleted, then 保存. Every file saved is
// opened again in a fresh dialog and saved again: the two files must be the
// same bytes, and nothing the reopen names may come as news: whatever it
// names, or any byte that changes, must have been named by the first save.
//
// The suite runs a fixed seed and a bounded count; BORLEX_SAVE_RUNS=<n> runs
// n runs (BORLEX_SAVE_SEED another seed) and prints the tally.
#include <functional>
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

namespace {

constexpr int kOpenButton = 1034;
constexpr int kGrid = 1087;
constexpr int kCellEditor = 1200;

struct Kind {
  const char* name;
  const char* fixture;  // a real file of the kind
  std::function<std::unique_ptr<borlex::GridPage>()> make;
};

const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = {
      {"BORING", "BORING.XML", [] { return std::make_unique<borlex::CBoringMgmtDlg>(); }},
      {"COREPIC", "COREPIC.XML", [] { return std::make_unique<borlex::CCorePicDlg>(); }},
      {"OTHRFLS", "OTHRFLS.XML", [] { return std::make_unique<borlex::COthrFlsMgmtDlg>(); }},
      {"GRNDTST", "GRNDTST.XML", [] { return std::make_unique<borlex::CGrndTstMgmtDlg>(); }},
      {"STLIST", "STB0002.XML", [] { return std::make_unique<borlex::CSoilTestListDlg>(); }},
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

  // The edits and picks a run makes on an open dialog.
  void RandomActions(borlex::GridPage& dlg, std::mt19937& rng, int count) {
    std::vector<int> fields;
    for (const auto& c : dlg.Controls()) {
      const bool text = c->Class() == ui::CtlClass::Edit || c->Class() == ui::CtlClass::ComboBox;
      if (text && c->Id() != kCellEditor && c->Id() > 0) fields.push_back(c->Id());
    }
    const auto& cfg = dlg.Config();
    const std::vector<int> buttons = {cfg.addButton, cfg.overwriteButton, cfg.deleteButton};
    for (int a = 0; a < count && !dlg.IsEnded(); ++a) {
      const int what = static_cast<int>(rng() % 10);
      if (what < 6 && !fields.empty()) {
        const int id = fields[rng() % fields.size()];
        auto* c = dlg.GetDlgItem(id);
        if (c && c->CanFocus()) ui::TypeText(id, save_runs::Pick(save_runs::TypedValues(), rng));
      } else if (what < 8) {
        const int id = buttons[rng() % buttons.size()];
        if (auto* c = dlg.GetDlgItem(id); c && c->CanFocus()) ui::ClickControl(id);
      } else {
        ui::ClickItem(kGrid, static_cast<int>(rng() % 4), 0);
      }
    }
  }

  // One run of kind; the tally counts what it saved.
  void Run(const Kind& kind, std::mt19937& rng, int run, save_runs::Counts& tally) {
    ++tally.runs;
    const std::string first = "C:\\out\\F" + std::to_string(run) + ".XML";
    const std::string second = "C:\\out\\S" + std::to_string(run) + ".XML";
    bool named = false;
    {
      auto dlg = kind.make();
      dlg->Create();
      fe.Reset();
      if (rng() % 2 == 0) {
        fe.QueueFile(std::string("C:\\in\\") + kind.fixture);
        ui::ClickControl(kOpenButton);
      }
      RandomActions(*dlg, rng, 4 + static_cast<int>(rng() % 20));
      if (dlg->IsEnded()) return;
      const std::size_t before = fe.Messages().size();
      fe.QueueFile(first);
      ClickSaveAsItIs(fe, *dlg);
      named = SaidSaveQuestion(fe.Messages(), before);
    }
    std::string saved;
    if (!save_runs::TakeSaved(first, saved, tally)) return;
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
