// Every save of Borlex's pages and dialogs made to fail: the message names the
// file and the reason, and the dialog stays open with what was typed.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "borlex/dxf_pattern_dialog.h"
#include "borlex/header_page.h"
#include "borlex/help_dialogs.h"
#include "borlex/pages/core_tube_bit_page.h"
#include "borlex/pages/free_info_page.h"
#include "borlex/pages/geologic_age_page.h"
#include "borlex/pages/geology_class_page.h"
#include "borlex/pages/spt_detail_page.h"
#include "borlex/pages/title_page.h"
#include "borlex/ref_data_dialog.h"
#include "borlex/settings/options.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"
#include "tests/common/refused_create.h"

using namespace borlex;

namespace {

const std::string kData = "C:\\PawlgGT\\Borlex2026\\";

const char* const kDic = "[コアチューブ]\r\nD\r\n[ビット]\r\nMC\r\n[END]\r\n";
const char* const kMap = "[第1分類]\r\n礫,G,100.1\r\n粘土,C,600.2\r\n";

enum class Fault { kReadOnly, kFolderOfItsName, kNoFolder };

struct SaveCase {
  const char* name;
  std::string file;  // in the data folder
  std::function<std::unique_ptr<ui::Dialog>()> open;
  std::function<void()> save;
  bool firstWrite;  // the save's first write: the data folder may go altogether
  bool staysOpen;   // a page keeps its window for another try
};

template <class Dlg, class... Args>
std::function<std::unique_ptr<ui::Dialog>()> Opener(Args... args) {
  return [=]() -> std::unique_ptr<ui::Dialog> {
    auto d = std::make_unique<Dlg>(args...);
    d->Create();
    return d;
  };
}

void ClickOk() { ui::ClickControl(ui::IDOK); }

}  // namespace

class SaveFailuresTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    plat::shell::SetOpenHandler([](const std::string&, const std::string&, const std::string&) { return 42; });
  }
  void TearDown() override {
    plat::fs::SetWriteFault(nullptr);
    BorlexTest::TearDown();
  }
  // The files the dialogs read when they open.
  void WriteInputs() {
    WriteData("CommonDic.txt", kDic);
    WriteData("DdxfA.mst", kMap);
    WriteData("DxfPtn.ndx", "100,大きい円,礫\r\n");
    WriteData("Help.txt", "ヘルプ\r\n");
    WriteData("Mst\\G1C1.mst", "011,A,極硬,ハンマーで容易に割れない。\r\n");
  }
};

TEST_F(SaveFailuresTest, EachSaveThatFailsNamesTheFileAndTheReason) {
  const std::vector<SaveCase> cases = {
      {"基礎情報", "Ztmp0.tmp", Opener<CBasicInfoDlg>(), ClickOk, true, true},
      {"標題情報", "Ztmp10.tmp", Opener<CTitleInfoPageDlg>(),
       [] {
         ui::TypeText(1055, "1");
         ClickOk();
       },
       true, true},
      {"地質時代 (表の頁)", "Ztmp310.tmp", Opener<CGeologicAgeDlg>(310), ClickOk, true, true},
      {"標準貫入試験 詳細", "Ztmp80.tmp", Opener<CSptDetailPageDlg>(), ClickOk, true, true},
      // A row typed: the table comes with it.
      {"硬軟の判定表", "Ztmp120.tmp", Opener<CGeologyClassPageDlg>(130),
       [] {
         ui::FocusControl(1087);
         ui::PressKey(ui::VK_DOWN);
         ui::TypeText(1006, "1");
         ui::TypeText(1011, "011");
         ui::ClickControl(1024);
         ClickOk();
       },
       false, true},
      {"フリー情報", "Ztmp540.tmp", Opener<CFreeInfoPageDlg>(540), ClickOk, true, true},
      {"コアチューブ ビットの辞書", "CommonDic.txt", Opener<CCoreTubeBitDlg>(), ClickOk, false, true},
      {"参考データ辞書", "CommonDic.txt", Opener<CRefDataDlg>(),
       [] {
         ui::SelectEntry(1026, 0);
         ui::ClickControl(1114);
         ui::ClickControl(1038);
       },
       true, true},
      {"DXF柱状図模様", "DdxfA.mst",
       [] {
         auto d = std::make_unique<CDxfPatternDlg>();
         d->path = DxfPatternMapPath();
         d->Create();
         return std::unique_ptr<ui::Dialog>(std::move(d));
       },
       ClickOk, true, true},
      {"ヘルプの写し", "Help-UTF8.txt", Opener<CHelpDlg>(), [] { ui::ClickControl(1038); }, false, true},
  };
  const struct {
    Fault fault;
    const char* reason;
  } faults[] = {
      {Fault::kReadOnly, "書き込みが許可されていません（読み取り専用のファイルかフォルダです）"},
      {Fault::kFolderOfItsName, "同じ名前のフォルダがあります"},
      {Fault::kNoFolder, "保存先のフォルダがありません"},
  };
  for (const SaveCase& c : cases) {
    for (const auto& f : faults) {
      if (f.fault == Fault::kNoFolder && !c.firstWrite) continue;
      SCOPED_TRACE(std::string(c.name) + " / " + f.reason);
      std::filesystem::remove_all(root / "PawlgGT" / "Borlex2026");
      std::filesystem::create_directories(root / "PawlgGT" / "Borlex2026");
      WriteData("Scs.ndx", "610\r\n");
      WriteInputs();
      const std::string path = kData + c.file;
      fe.Reset();
      std::unique_ptr<ui::Dialog> dlg = c.open();
      // Faults that come while the dialog is open, after it read its files.
      if (f.fault == Fault::kFolderOfItsName) {
        std::filesystem::remove(plat::fs::ToHostPath(path));
        plat::fs::MakeFolders(path);
      }
      if (f.fault == Fault::kReadOnly) RefuseCreating(path);
      if (f.fault == Fault::kNoFolder) std::filesystem::remove_all(root / "PawlgGT" / "Borlex2026");
      fe.Reset();
      c.save();
      plat::fs::SetWriteFault(nullptr);
      std::vector<std::string> failures;
      for (const auto& m : fe.Messages())
        if (m.id == 4005) failures.push_back(m.text);
      EXPECT_EQ(failures, std::vector<std::string>{"保存できませんでした\n（" + path + "）\n理由：" + f.reason});
      EXPECT_EQ(dlg->IsEnded(), !c.staysOpen);
      if (f.fault == Fault::kFolderOfItsName) {
        EXPECT_TRUE(plat::fs::IsFolder(path));
      }
      dlg.reset();
    }
  }
}

// A shared file that could not be read when the dialog opened is not
// rewritten from what the dialog holds: the message says so, with the file.
TEST_F(SaveFailuresTest, ASharedFileThatCouldNotBeReadIsNotRewritten) {
  plat::fs::MakeFolders(kData + "DdxfA.mst");  // a folder: no map to read
  WriteData("DxfPtn.ndx", "100,大きい円,礫\r\n");
  CDxfPatternDlg dlg;
  dlg.path = DxfPatternMapPath();
  dlg.Create();
  fe.Reset();
  ClickOk();
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].id, 4005);
  EXPECT_EQ(fe.Messages()[0].text, "保存できませんでした\n（" + kData +
                                       "DdxfA.mst）\n理由：読み込めなかったファイルなので、内容を失わないよう書き換えません");
  EXPECT_FALSE(dlg.IsEnded());
}
