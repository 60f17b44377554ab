// Every settings save of the converter made to fail: the message (404) names
// the file and the reason.
#include <string>
#include <vector>

#include "dravix/program_state.h"
#include "tests/common/refused_create.h"
#include "tests/dravix/main_dialog_fixture.h"

using namespace dravix;

namespace {

enum class Fault { kReadOnly, kFolderOfItsName, kNoFolder };

struct SettingsSave {
  const char* name;
  int kindRadio;  // 0: the kind the dialog starts with
  int button;     // opens the settings dialog; IDOK: the main dialog's OK
  std::string& (*path)();
};

std::string& SystemSettings() { return ProgramState().paths.systemSettings; }
std::string& SoilLogSettings() { return ProgramState().paths.simpleLogSettings[0]; }
std::string& CadLogSettings() { return ProgramState().paths.cadLogSettings; }
std::string& ItemTable() { return ProgramState().paths.itemTable; }

}  // namespace

class SettingsSaveFailuresTest : public MainDialogFixture {
 protected:
  void TearDown() override {
    plat::fs::SetWriteFault(nullptr);
    MainDialogFixture::TearDown();
  }
};

TEST_F(SettingsSaveFailuresTest, EachSettingsSaveThatFailsNamesTheFileAndTheReason) {
  const SettingsSave saves[] = {
      {"断面図の作図項目", 1005, 1028, SystemSettings},
      {"土質の様式設定", 1000, 1029, SoilLogSettings},
      {"断面図の様式設定", 1005, 1049, SystemSettings},
      {"Tivra柱状図の様式設定", 1007, 1051, CadLogSettings},
      {"OK で保存する作図項目", 0, ui::IDOK, ItemTable},
  };
  const struct {
    Fault fault;
    const char* file;
    const char* reason;
  } faults[] = {
      {Fault::kReadOnly, "C:\\PawlgGT\\Borlex2026\\Refused.ndx",
       "書き込みが許可されていません（読み取り専用のファイルかフォルダです）"},
      {Fault::kFolderOfItsName, "C:\\PawlgGT\\Borlex2026\\AFolder.ndx", "同じ名前のフォルダがあります"},
      {Fault::kNoFolder, "C:\\NoSuchFolder\\Settings.ndx", "保存先のフォルダがありません"},
  };
  for (const SettingsSave& s : saves) {
    for (const auto& f : faults) {
      SCOPED_TRACE(std::string(s.name) + " / " + f.reason);
      if (f.fault == Fault::kFolderOfItsName) plat::fs::MakeFolders(f.file);
      fe.Reset();
      std::vector<std::string> failures;
      bool stayedOpen = false;
      Run([&](ui::Dialog& main) {
        if (s.kindRadio != 0) ui::ClickControl(s.kindRadio);
        s.path() = f.file;
        if (f.fault == Fault::kReadOnly) RefuseCreating(f.file);
        if (s.button != ui::IDOK) fe.Queue([] { ui::ClickControl(ui::IDOK); });  // the settings dialog's OK
        ui::ClickControl(s.button);
        plat::fs::SetWriteFault(nullptr);
        stayedOpen = !main.IsEnded();
        fe.QueueAnswer(ui::IDYES);  // Cancel's question after changed items: close without saving
        for (const auto& m : fe.Messages())
          if (m.id == 404) failures.push_back(m.text);
      });
      EXPECT_EQ(failures, std::vector<std::string>{std::string("保存できませんでした.\n（") + f.file + "）\n理由：" +
                                                   f.reason});
      EXPECT_TRUE(stayedOpen);
    }
  }
}
