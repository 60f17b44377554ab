// The file a borehole's data belong to is kept with the work files: the hub
// shows it whenever it opens, 保存 proposes its name and folder, also after
// a start-up that resumed the edit; data from no file propose a free
// BEDnnnn.XML, never another file's name; a name that is only an extension
// is refused.
#include "borlex/app.h"
#include "borlex/bed_save.h"
#include "borlex/exchange_hub.h"
#include "borlex/page_runner.h"
#include "borlex/sections/record_codec.h"
#include "borlex/sections/record_formats.h"
#include "borlex/sections/work_files.h"
#include "common/message_ids.h"
#include "platform/ui/input.h"
#include "tests/borlex/main_window_fixture.h"

using namespace borlex;

namespace {
const std::string kAge = "<地質時代>\r\n<地質時代_下端深度>2.00</地質時代_下端深度>\r\n</地質時代>\r\n";
const std::string kEdited = "<地質時代>\r\n<地質時代_下端深度>3.00</地質時代_下端深度>\r\n</地質時代>\r\n";
}  // namespace

class WorkSourceTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    fe.Reset();
    plat::fs::MakeFolders("C:\\in");
    plat::fs::MakeFolders("C:\\out");
  }
  void TearDown() override {
    SetPageRunner(nullptr);
    MainWindowTest::TearDown();
  }
  static void WriteBed(const std::string& path) {
    ASSERT_TRUE(plat::fs::WriteWholeFile(path, ComposeRecord(HeaderFragmentLines, {"1", ""}) +
                                                   "<標題情報>\r\n</標題情報>\r\n<コア情報>\r\n" + kAge +
                                                   "</コア情報>\r\n</ボーリング情報>\r\n"));
  }
  // A new run of the program on the same drive: nothing of the last run's
  // memory, its files as they are; the start-up's question answered.
  void Restart(int answer) {
    ResetProgramState();
    ui::FileDialog::ForgetRunFolders();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    fe.Reset();
    fe.QueueAnswer(answer);
    Run({});
    fe.Reset();
  }
  // The hub opened afresh: its path field, and what 保存 proposes (the file
  // dialog cancelled).
  struct Shown {
    std::string path, folder, name;
  };
  Shown OpenHubAndSave() {
    CBoringExchangeDlg hub;
    hub.Create();
    Shown s{hub.GetDlgItemText(1006), "", ""};
    fe.Reset();
    fe.QueueFileCancel();
    hub.OnOK();
    if (!fe.FileDialogs().empty()) {
      s.folder = fe.FileDialogs().back().folder;
      s.name = fe.FileDialogs().back().name;
    }
    if (!hub.IsEnded()) hub.EndDialog(ui::IDCANCEL);
    ui::CloseEndedModeless();
    return s;
  }
  void OpenInHub(const std::string& path) {
    CBoringExchangeDlg hub;
    hub.Create();
    fe.Reset();
    if (WorkFilesEdited()) fe.QueueAnswer(ui::IDYES);  // the earlier edit may go
    fe.QueueFile(path);
    ui::ClickControl(1034);
    ASSERT_EQ(hub.GetDlgItemText(1006), path);
    // The page of section 31 changes the data.
    SetPageRunner([this](int code) {
      if (code == 310) WriteData("Ztmp310.tmp", kEdited);
      return 0;
    });
    ui::ClickControl(1037);
    SetPageRunner(nullptr);
    hub.EndDialog(ui::IDCANCEL);
    ui::CloseEndedModeless();
  }
};

// Edit, quit (or be killed: the same files stay), start again and keep the
// edit: the hub names the file and 保存 proposes its name in its folder.
// Discarding the edit at start-up forgets the file too.
TEST_F(WorkSourceTest, AResumedEditIsSavedWhereItCameFrom) {
  for (int answer : {ui::IDYES, ui::IDNO}) {
    SCOPED_TRACE(answer);
    WriteBed("C:\\in\\DELIVERY_rock.XML");
    OpenInHub("C:\\in\\DELIVERY_rock.XML");
    ASSERT_TRUE(WorkFilesEdited());
    Restart(answer);
    const Shown s = OpenHubAndSave();
    if (answer == ui::IDYES) {
      EXPECT_EQ(ReadData("Ztmp310.tmp"), kEdited);
      EXPECT_EQ(s.path, "C:\\in\\DELIVERY_rock.XML");
      EXPECT_EQ(s.folder, "C:\\in");
      EXPECT_EQ(s.name, "DELIVERY_rock.XML");
    } else {
      EXPECT_FALSE(DataExists("Ztmp310.tmp"));
      EXPECT_EQ(s.path, "");
      EXPECT_EQ(s.folder, "C:\\PawlgGT\\Borlex2026");
      EXPECT_EQ(s.name, "BED0001.XML");
    }
  }
}

// The path stays shown while the data are loaded: the hub closed and opened
// again shows the file opened, then the file saved.
TEST_F(WorkSourceTest, TheHubShowsThePathEachTimeItOpens) {
  WriteBed("C:\\in\\BED0005.XML");
  OpenInHub("C:\\in\\BED0005.XML");
  EXPECT_EQ(OpenHubAndSave().path, "C:\\in\\BED0005.XML");
  {
    CBoringExchangeDlg hub;
    hub.Create();
    fe.Reset();
    fe.QueueFile("C:\\out\\BED0006.XML");
    hub.OnOK();
    ASSERT_TRUE(hub.IsEnded());
    ui::CloseEndedModeless();
  }
  ASSERT_TRUE(plat::fs::Exists("C:\\out\\BED0006.XML"));
  const Shown s = OpenHubAndSave();
  EXPECT_EQ(s.path, "C:\\out\\BED0006.XML");
  EXPECT_EQ(s.folder, "C:\\out");
  EXPECT_EQ(s.name, "BED0006.XML");
}

// 新規作成 forgets the file: 保存 proposes the first BEDnnnn.XML free in the
// save's folder, not the file last opened; so does a program just started.
TEST_F(WorkSourceTest, NewProposesAFreeBedNameNotTheLastFile) {
  WriteData("FileBee.ndx", "C:\\out\r\nBED0002.XML\r\n");
  for (const char* name : {"BED0001.XML", "bed0002.xml"})
    ASSERT_TRUE(plat::fs::WriteWholeFile(std::string("C:\\out\\") + name, "x"));
  WriteData("Ztmp0.tmp", ComposeRecord(HeaderFragmentLines, {"1", ""}));
  Shown s = OpenHubAndSave();
  EXPECT_EQ(s.path, "");
  EXPECT_EQ(s.folder, "C:\\out");
  EXPECT_EQ(s.name, "BED0003.XML");

  WriteBed("C:\\in\\DELIVERY_rock.XML");
  OpenInHub("C:\\in\\DELIVERY_rock.XML");
  {
    CBoringExchangeDlg hub;
    hub.Create();
    fe.Reset();
    fe.QueueAnswer(ui::IDOK);
    ui::ClickControl(1075);
    EXPECT_EQ(hub.GetDlgItemText(1006), "");
    hub.EndDialog(ui::IDCANCEL);
    ui::CloseEndedModeless();
  }
  s = OpenHubAndSave();
  EXPECT_EQ(s.path, "");
  EXPECT_EQ(s.folder, "C:\\out");
  EXPECT_EQ(s.name, "BED0003.XML");
  EXPECT_EQ(WorkSourcePath(), "");
}

// A name that is only an extension (or only dots and blanks before it) is
// refused with a message that says why; nothing is written and the hub stays
// open for another name.
TEST_F(WorkSourceTest, ANameThatIsOnlyAnExtensionIsRefused) {
  WriteData("Ztmp0.tmp", ComposeRecord(HeaderFragmentLines, {"1", ""}));
  ResetSectionFiles();
  for (const char* name : {".XML", "..XML", " .xml", ". .XML"}) {
    SCOPED_TRACE(name);
    CBoringExchangeDlg hub;
    hub.Create();
    fe.Reset();
    const std::string path = std::string("C:\\out\\") + name;
    fe.QueueFile(path);
    hub.OnOK();
    ASSERT_EQ(fe.Messages().size(), 1u);
    EXPECT_EQ(fe.Messages()[0].id, kMsgNoFileTitle);
    EXPECT_EQ(fe.Messages()[0].text,
              "ファイル名がありません（拡張子だけです）.\n BEDnnnn.XML のように名前を付けて下さい");
    EXPECT_FALSE(plat::fs::Exists(path));
    EXPECT_FALSE(hub.IsEnded());
    EXPECT_EQ(WorkSourcePath(), "");
    hub.EndDialog(ui::IDCANCEL);
    ui::CloseEndedModeless();
  }
  EXPECT_TRUE(plat::fs::ListFolder("C:\\out", "*.*", true).empty());
}

// The record beside the work files is read whatever it holds: a path on its
// first line, else none.
TEST_F(WorkSourceTest, TheRecordSurvivesAnyBytes) {
  struct Case {
    std::string bytes, path, title;
  } cases[] = {
      {"C:\\in\\BED0001.XML\r\n", "C:\\in\\BED0001.XML", "BED0001"},
      {"C:\\in\\BED0001.XML", "C:\\in\\BED0001.XML", "BED0001"},
      {"C:\\in\\BED0001.XML\nC:\\other\\x.XML\n", "C:\\in\\BED0001.XML", "BED0001"},
      {"C:\\調査表\\表.XML\r\n", "C:\\調査表\\表.XML", "表"},  // 表 ends in 0x5C
      {"", "", ""},
      {"\r\n", "", ""},
      {"C:\\in\\a\x01.XML\r\n", "", ""},
      {"C:\\in\\\x81", "", ""},
      {std::string(5000, 'a'), "", ""},
      {std::string("C:\\in\\a\0.XML", 12), "", ""},
  };
  for (const Case& c : cases) {
    WriteData("BedFile.tmp", c.bytes);
    EXPECT_EQ(WorkSourcePath(), c.path) << plat::Cp932ToUtf8(c.bytes.substr(0, 40));
    EXPECT_EQ(ImportedFileName(), c.title);
  }
  ClearWorkSourcePath();
  EXPECT_FALSE(DataExists("BedFile.tmp"));
  EXPECT_EQ(WorkSourcePath(), "");
  ASSERT_TRUE(SetWorkSourcePath("C:\\in\\BED0002.XML"));
  EXPECT_EQ(ReadData("BedFile.tmp"), "C:\\in\\BED0002.XML\r\n");
}
