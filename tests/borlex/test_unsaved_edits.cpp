// An edit that is in no saved exchange file is never discarded without a
// question: the marker a changed page leaves, the questions of 開く,
// 柱状図 開く, the exit command, the close box and the start-up, and the
// files each answer leaves as they were. A failed open changes nothing.
#include "borlex/app.h"
#include "borlex/bed_save.h"
#include "borlex/exchange_hub.h"
#include "borlex/page_runner.h"
#include "borlex/sections/work_files.h"
#include "common/message_ids.h"
#include "common/open_account.h"
#include "platform/ui/input.h"
#include "tests/borlex/main_window_fixture.h"

using namespace borlex;

namespace {
const std::string kHeader =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<!DOCTYPE ボーリング情報 SYSTEM \"BED0500.DTD\">\r\n"
    "<ボーリング情報 DTD_version=\"5.00\">\r\n<基礎情報>\r\n<適用規格>JIS A 0205-2019</適用規格>\r\n"
    "<公開フラグ>\r\n<公開フラグ_コード>1</公開フラグ_コード>\r\n</公開フラグ>\r\n</基礎情報>\r\n";
}  // namespace

class UnsavedEditTest : public HubEditTest {
 protected:
  // The page of section 31 writes the edited rows, as its OK would.
  void EditingPage() {
    SetPageRunner([this](int code) {
      if (code == 310) WriteData("Ztmp310.tmp", kEdited);
      return 0;
    });
  }
  std::vector<int> Ids() const {
    std::vector<int> ids;
    for (const auto& m : fe.Messages()) ids.push_back(m.id);
    return ids;
  }
};

// Only a page that changed a work file leaves the marker; a page confirmed
// as it was read leaves none.
TEST_F(UnsavedEditTest, OnlyAChangedWorkFileMarksTheEdit) {
  ResetSectionFiles();
  WriteData("Ztmp310.tmp", kAge);
  SetPageRunner([](int) { return 0; });
  CBoringExchangeDlg hub;
  hub.Create();
  ui::ClickControl(1037);
  EXPECT_FALSE(WorkFilesEdited());
  EditingPage();
  ui::ClickControl(1037);
  EXPECT_TRUE(WorkFilesEdited());
  EXPECT_TRUE(DataExists("BedEdit.tmp"));
}

// 開く and 柱状図 開く over an edit ask first: No leaves every work file,
// the path and the marker as they were and shows no file dialog; Yes goes
// on to the file dialog.
TEST_F(UnsavedEditTest, OpeningOverAnEditAsksAndNoChangesNothing) {
  for (int button : {1034, 1016}) {
    ResetSectionFiles();
    WriteData("Ztmp310.tmp", kEdited);
    MarkWorkFilesEdited();
    CBoringExchangeDlg hub;
    hub.Create();
    hub.SetDlgItemText(1006, "C:\\in\\BED0001.XML");
    fe.Reset();
    fe.QueueAnswer(ui::IDNO);
    ui::ClickControl(button);
    EXPECT_EQ(Ids(), std::vector<int>{kMsgUnsavedReplace}) << button;
    EXPECT_EQ(fe.Messages()[0].buttons, ui::MbButtons::YesNo);
    EXPECT_TRUE(fe.FileDialogs().empty()) << button;
    EXPECT_EQ(ReadData("Ztmp310.tmp"), kEdited);
    EXPECT_EQ(hub.GetDlgItemText(1006), "C:\\in\\BED0001.XML");
    EXPECT_TRUE(WorkFilesEdited());

    fe.Reset();
    fe.QueueAnswer(ui::IDYES);
    fe.QueueFileCancel();
    ui::ClickControl(button);
    EXPECT_EQ(fe.FileDialogs().size(), 1u) << button;
    EXPECT_EQ(ReadData("Ztmp310.tmp"), kEdited);  // cancelled: still nothing changed
    hub.EndDialog(ui::IDCANCEL);
    ui::CloseEndedModeless();
  }
}

// An open that replaced the data, a save and 新規作成 leave no edit behind;
// without an edit 開く asks nothing.
TEST_F(UnsavedEditTest, OpenSaveAndNewClearTheMarker) {
  ResetSectionFiles();
  WriteData("Ztmp310.tmp", kEdited);
  WriteData("Ztmp0.tmp", kHeader);
  MarkWorkFilesEdited();
  {
    CBoringExchangeDlg hub;
    hub.Create();
    fe.QueueFile("C:\\in\\BED0001.XML");
    hub.OnOK();
    EXPECT_FALSE(WorkFilesEdited());
    ui::CloseEndedModeless();
  }
  fe.Reset();
  CBoringExchangeDlg hub;
  hub.Create();
  fe.QueueFile("C:\\in\\BED0001.XML");
  ui::ClickControl(1034);
  EXPECT_EQ(fe.FileDialogs().size(), 1u);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(ReadData("Ztmp310.tmp"), kEdited);
  MarkWorkFilesEdited();
  fe.QueueFile("C:\\in\\BED0001.XML");
  fe.QueueAnswer(ui::IDYES);
  ui::ClickControl(1034);
  EXPECT_FALSE(WorkFilesEdited());
  MarkWorkFilesEdited();
  fe.QueueAnswer(ui::IDOK);
  ui::ClickControl(1075);
  EXPECT_FALSE(WorkFilesEdited());
  hub.EndDialog(ui::IDCANCEL);
  ui::CloseEndedModeless();
}

// The exit command and the close box over an edit ask: No keeps the program
// running, Yes ends it; the work files and the marker stay for the next
// start. Without an edit nothing is asked.
TEST_F(UnsavedEditTest, ExitAndCloseBoxAskOverAnEdit) {
  struct Case {
    bool closeBox;
    bool edited;
  } cases[] = {{false, true}, {true, true}, {false, false}};
  for (const Case& c : cases) {
    fe.Reset();
    bool stillRunning = false;
    auto exit = [this, &c] {
      if (c.closeBox) framePtr->CloseBox();
      else framePtr->OnCommand(kCmdAppExit);
    };
    Run({[&] {
           ResetSectionFiles();
           WriteData("Ztmp310.tmp", kEdited);
           if (c.edited) MarkWorkFilesEdited();
           fe.QueueAnswer(ui::IDNO);
           exit();
           stillRunning = !framePtr->IsClosed();
           if (c.edited) fe.QueueAnswer(ui::IDYES);
           exit();
         }});
    const std::vector<int> asked = c.edited ? std::vector<int>{kMsgUnsavedExit, kMsgUnsavedExit} : std::vector<int>{};
    EXPECT_EQ(Ids(), asked);
    EXPECT_EQ(stillRunning, c.edited) << c.closeBox;
    EXPECT_EQ(ReadData("Ztmp310.tmp"), kEdited);
    EXPECT_EQ(WorkFilesEdited(), c.edited);
    ClearWorkFilesEdited();
  }
}

// At start-up an edit left by the last run is offered: Yes keeps every work
// file and the marker, No removes them as a start-up does.
TEST_F(UnsavedEditTest, StartUpOffersTheEditLeftBehind) {
  for (int answer : {ui::IDYES, ui::IDNO}) {
    WriteData("Ztmp310.tmp", kEdited);
    WriteData("Ztmp0.tmp", "head\r\n");
    MarkWorkFilesEdited();
    fe.Reset();
    fe.QueueAnswer(answer);
    Run({});
    EXPECT_EQ(Ids(), std::vector<int>{kMsgUnsavedAtStart});
    EXPECT_EQ(DataExists("Ztmp310.tmp"), answer == ui::IDYES);
    EXPECT_EQ(WorkFilesEdited(), answer == ui::IDYES);
    EXPECT_EQ(ReadData("Ztmp0.tmp"), "head\r\n");
  }
  // No edit left: nothing asked, the work files removed.
  WriteData("Ztmp310.tmp", kAge);
  fe.Reset();
  Run({});
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_FALSE(DataExists("Ztmp310.tmp"));
}

// A file that cannot be read or is not recognised is named with the reason;
// the work files, the path shown and the name 保存 proposes stay as they
// were, so 保存 never proposes the file that failed.
TEST_F(UnsavedEditTest, AFailedOpenNamesFileAndReasonAndChangesNothing) {
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\EMPTY.XML", ""));
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\PHOTO.XML", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)));
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\NOTE.XML", "nothing to see\r\n"));
  plat::fs::MakeFolders("C:\\in\\DIR.XML");
  struct Case {
    const char* path;
    int button;
    std::string text;
  } cases[] = {
      {"C:\\in\\EMPTY.XML", 1034, "読み込み出来ないファイルです\n（C:\\in\\EMPTY.XML）\n理由：ファイルが空です"},
      {"C:\\in\\PHOTO.XML", 1034,
       "読み込み出来ないファイルです\n（C:\\in\\PHOTO.XML）\n理由：文字のファイルではありません（画像などのファイルです）"},
      {"C:\\in\\NOTE.XML", 1034,
       "読み込み出来ないファイルです\n（C:\\in\\NOTE.XML）\n"
       "理由：ボーリング交換用データ（BED*.XML）や柱状図ファイルの形式ではありません"},
      {"C:\\in\\GONE.XML", 1034, "ファイルが見つかりません\n（C:\\in\\GONE.XML）\n理由：ファイルがありません"},
      {"C:\\in\\DIR.XML", 1034, "ファイルが見つかりません\n（C:\\in\\DIR.XML）\n理由：フォルダです"},
      {"C:\\in\\NOTE.XML", 1016,
       "読み込み出来ないファイルです\n（C:\\in\\NOTE.XML）\n理由：柱状図ファイル（Tivra、JACIC版）の形式ではありません"},
  };
  for (const Case& c : cases) {
    ResetSectionFiles();
    WriteData("Ztmp310.tmp", kAge);
    WriteData("Ztmp0.tmp", kHeader);
    // The data belong to C:\in\BED0007.XML: the hub shows it when it opens.
    SetWorkSourcePath("C:\\in\\BED0007.XML");
    CBoringExchangeDlg hub;
    hub.Create();
    fe.Reset();
    fe.QueueFile(c.path);
    ui::ClickControl(c.button);
    ASSERT_EQ(fe.Messages().size(), 1u) << c.path;
    EXPECT_EQ(fe.Messages()[0].text, c.text);
    EXPECT_EQ(ReadData("Ztmp310.tmp"), kAge) << c.path;
    EXPECT_EQ(hub.GetDlgItemText(1006), "C:\\in\\BED0007.XML") << c.path;
    EXPECT_EQ(hub.GetDlgItemText(CBoringExchangeDlg::CountBoxId(22)), "1") << c.path;
    // 保存 proposes the borehole's own name, in its own folder (not the
    // failed file's).
    fe.QueueFileCancel();
    hub.OnOK();
    ASSERT_EQ(fe.FileDialogs().size(), 2u);
    EXPECT_EQ(fe.FileDialogs()[1].name, "BED0007.XML") << c.path;
    EXPECT_EQ(fe.FileDialogs()[1].folder, "C:\\in") << c.path;
    ui::CloseEndedModeless();
  }
}
