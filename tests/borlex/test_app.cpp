/*
 * Tests of the program's start-up and menu commands, run through the main-window fixture. Each
 * test writes the options file Scs.ndx and other data files, then runs the program with a list of
 * steps that pick menu commands and click dialog controls. It then checks the messages, the
 * transcript and the files left behind. AppTest adds a step that sends a command id to the frame,
 * a shell fake that records each open request with a fixed result, and a reader for one line of
 * the options file.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "borlex/app.h"
#include "borlex/help_dialogs.h"
#include "platform/run_marker.h"
#include "platform/ui/input.h"
#include "tests/borlex/main_window_fixture.h"
#include "tests/common/refused_create.h"

using namespace borlex;

namespace {
// One open request seen by the shell fake: the file, its parameters and the folder, as the program
// passed them.
struct ShellCall {
  std::string file, params, folder;
};
}  // namespace

class AppTest : public MainWindowTest {
 protected:
  // The view gets a copy of corePic as it stands when Configure runs, so a test must set corePic
  // before the run that should use it.
  void Configure(CBorlexView& view) override { view.runCorePicDialog = corePic; }
  std::function<void()> Menu(int id) {
    // The assertion runs inside the step, so a command id the frame does not handle fails the test
    // at that step.
    return [this, id] { ASSERT_TRUE(framePtr->OnCommand(id)); };
  }
  void FakeShell(int result) {
    // Every open request is recorded and answered with the same result; the tests use 42 for a
    // start that succeeds and 2 for one that fails.
    plat::shell::SetOpenHandler([this, result](const std::string& f, const std::string& p, const std::string& d) {
      shellCalls.push_back({f, p, d});
      return result;
    });
  }
  std::string OptionsLine(int n) {
    std::string s = ReadData("Scs.ndx");
    std::size_t pos = 0;
    for (int i = 0; i < n; ++i) pos = s.find("\r\n", pos) + 2;
    return s.substr(pos, s.find("\r\n", pos) - pos);
  }
  std::function<int(std::string&)> corePic;
  std::vector<ShellCall> shellCalls;
};

TEST_F(AppTest, StartUpFindsTheFolderReadsOptionsAndRemovesLeftoverWorkFiles) {
  WriteData("Scs.ndx", "610\r\n2\r\n");
  for (const char* f : {"Ztmp0.tmp", "Ztmp10.tmp", "Ztmp540.tmp", "Ztmp550.tmp"}) WriteData(f, "x\r\n");
  Run({});
  EXPECT_TRUE(fe.Messages().empty());
  // The second line of Scs.ndx, "2", becomes the Enter key mode.
  EXPECT_EQ(EnterKeyMode(), 2);
  EXPECT_TRUE(DataExists("Ztmp0.tmp"));  // the header fragment stays
  EXPECT_FALSE(DataExists("Ztmp10.tmp"));
  EXPECT_FALSE(DataExists("Ztmp540.tmp"));
  EXPECT_TRUE(DataExists("Ztmp550.tmp"));  // not a section's file
  EXPECT_EQ(fe.Transcript().front(), "open main \"Borlex2026\"");
}

// A setting chosen in a dialog that the options file cannot take is said,
// with the file and the reason; the file stays as it was.
TEST_F(AppTest, AnOptionsFileThatCannotBeWrittenIsNamedWithTheReason) {
  WriteData("Scs.ndx", "610\r\n0\r\n");
  Run({Menu(kCmdKeyBehaviour), [] { ui::ClickControl(1002); },
       [] {
         // The refusal is set only once the dialog is open, so only the write made by OK meets it;
         // the fault is cleared afterwards so the file can be read back.
         RefuseCreating("C:\\PawlgGT\\Borlex2026\\Scs.ndx");
         ui::ClickControl(ui::IDOK);
       }});
  plat::fs::SetWriteFault(nullptr);
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].id, 4005);
  EXPECT_EQ(fe.Messages()[0].text,
            "保存できませんでした\n（C:\\PawlgGT\\Borlex2026\\Scs.ndx）\n理由：書き込みが許可されていません（読み取り専用のファイルかフォルダです）");
  EXPECT_EQ(ReadData("Scs.ndx"), "610\r\n0\r\n");
}

TEST_F(AppTest, KeyBehaviourOkRewritesTheOptionsFileAndCancelLeavesIt) {
  WriteData("Scs.ndx", "610\r\n0\r\n");
  Run({Menu(kCmdKeyBehaviour), [] { ui::ClickControl(1002); }, [] { ui::PressKey(ui::VK_ESCAPE); }});
  EXPECT_EQ(ReadData("Scs.ndx"), "610\r\n0\r\n");
  Run({Menu(kCmdKeyBehaviour), [] { ui::ClickControl(1002); }, [] { ui::ClickControl(ui::IDOK); }});
  EXPECT_EQ(EnterKeyMode(), 2);
  EXPECT_EQ(OptionsLine(1), "2");
  EXPECT_EQ(OptionsLine(91), "127");
  std::string file = ReadData("Scs.ndx");
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 101);
}

TEST_F(AppTest, KeyBehaviourDialogShowsTheCurrentMode) {
  WriteData("Scs.ndx", "610\r\n1\r\n");
  int checked = -1;
  // Button 1001 is read while the dialog is open; with mode 1 in the file it shows checked.
  Run({Menu(kCmdKeyBehaviour), [&] { checked = ui::ActiveDialog()->IsDlgButtonChecked(1001); },
       [] { ui::PressKey(ui::VK_ESCAPE); }});
  EXPECT_EQ(checked, 1);
}

TEST_F(AppTest, OptionsDialogSumsTheCheckedBits) {
  WriteData("Scs.ndx", "610\r\n");
  std::vector<int> shown;
  Run({Menu(kCmdOptions),
       [&] {
         for (int id : {1081, 1046, 1047, 1048, 1108, 1109, 1082, 1073})
           shown.push_back(ui::ActiveDialog()->IsDlgButtonChecked(id));
       },
       [] { ui::ClickControl(1081); }, [] { ui::ClickControl(1082); }, [] { ui::ClickControl(1073); },
       [] { ui::ClickControl(ui::IDOK); }});
  EXPECT_EQ(shown, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(OptionsLine(91), "62");  // 127 - 1 - 64; 1073 is disabled and not read

  Run({Menu(kCmdOptions),
       [&] {
         shown.clear();
         for (int id : {1081, 1046, 1047, 1048, 1108, 1109, 1082}) shown.push_back(ui::ActiveDialog()->IsDlgButtonChecked(id));
       },
       [] { ui::ClickControl(1045); }, [] { ui::ClickControl(ui::IDOK); }});
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 1, 1, 1, 1, 0}));
  EXPECT_EQ(OptionsLine(91), "127");
}

TEST_F(AppTest, GeologyMasterButtonsAndCancel) {
  // The folder in this file is on drive D, so the geology master path is built on D. After Cancel
  // it stays as read at start-up; 1039 with OK switches it to the second form.
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\PawlgGT\\KvhBX2026.whr", "D:\\Geo\r\n"));
  // Drive D does not exist here: the options cannot be written, which the
  // settings commands ignore; the value still changes.
  Run({Menu(kCmdGeologyMaster), [] { ui::ClickControl(1039); }, [] { ui::ClickControl(ui::IDCANCEL); }});
  EXPECT_EQ(GeologyMasterPath(), "D:\\Geo\\WdtvVKQ.mst");
  Run({Menu(kCmdGeologyMaster), [] { ui::ClickControl(1039); }, [] { ui::ClickControl(ui::IDOK); }});
  EXPECT_EQ(GeologyMasterPath(), "D:\\PawlgGT\\Tivra1\\WdtvVKQ.mst");
}

TEST_F(AppTest, GeologyMasterDefaultButtonWritesTheOptions) {
  WriteData("Scs.ndx", "610\r\n");
  // A typed path is replaced by the data folder's default once 1033 is clicked; in the second run
  // Return accepts the typed path as it stands.
  Run({Menu(kCmdGeologyMaster), [] { ui::TypeText(1111, "C:\\x.mst"); }, [] { ui::ClickControl(1033); },
       [] { ui::ClickControl(ui::IDOK); }});
  EXPECT_EQ(OptionsLine(95), "C:\\PawlgGT\\Borlex2026\\WdtvVKQ.mst");
  Run({Menu(kCmdGeologyMaster), [] { ui::TypeText(1111, "C:\\別\\WdtvVKQ.mst"); }, [] { ui::PressKey(ui::VK_RETURN); }});
  EXPECT_EQ(OptionsLine(95), "C:\\別\\WdtvVKQ.mst");
}

TEST_F(AppTest, DataConvertRefusesWhileARunningConverterHoldsTheMarker) {
  WriteData("Scs.ndx", "610\r\n");
  plat::RunMarker running;  // as a running converter holds it
  // kHeld means this process now holds the marker, so the program must see a converter running and
  // start nothing.
  ASSERT_EQ(running.Acquire("C:\\PawlgGT\\Borlex2026\\DravixRun.tmp", "BxRun"), plat::RunMarker::Result::kHeld);
  FakeShell(42);
  Run({Menu(kCmdDataConvert)});
  EXPECT_TRUE(shellCalls.empty());
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].id, -1);
  EXPECT_EQ(fe.Messages()[0].text, "データ変換プログラムは既に起動しています.\n終了してから選んでください.");
}

// A converter that was killed or crashed leaves its marker behind: it names a
// process that no longer runs, and nobody holds it.
TEST_F(AppTest, DataConvertStartsTheConverterOverAStaleMarker) {
  WriteData("Scs.ndx", "610\r\n");
  // The child ends at once and is reaped, so its pid names no running process. Both marker forms,
  // with that pid and with no pid line, must let the converter start.
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  for (const std::string& marker : {"BxRun\r\npid " + std::to_string(ended) + "\r\n", std::string("BxRun\r\n")}) {
    WriteData("DravixRun.tmp", marker);
    shellCalls.clear();
    fe.Reset();
    FakeShell(42);
    Run({Menu(kCmdDataConvert)});
    ASSERT_EQ(shellCalls.size(), 1u) << marker;
    EXPECT_EQ(shellCalls[0].file, "Dravix.exe");
    EXPECT_TRUE(fe.Messages().empty()) << marker;
  }
}

TEST_F(AppTest, DataConvertStartsTheConverterInTheDataFolder) {
  WriteData("Scs.ndx", "610\r\n");
  FakeShell(42);
  Run({Menu(kCmdDataConvert)});
  ASSERT_EQ(shellCalls.size(), 1u);
  EXPECT_EQ(shellCalls[0].file, "Dravix.exe");
  EXPECT_EQ(shellCalls[0].params, "");
  EXPECT_EQ(shellCalls[0].folder, "C:\\PawlgGT\\Borlex2026");
  EXPECT_TRUE(fe.Messages().empty());
  // Entry 0 of the transcript is the main window's opening, so the shell request is entry 1.
  EXPECT_EQ(fe.Transcript()[1], "shell open \"Dravix.exe\" params \"\" dir \"C:\\PawlgGT\\Borlex2026\" -> 42");
}

TEST_F(AppTest, AFailedConverterStartShows4028WithTheFullPath) {
  WriteData("Scs.ndx", "610\r\n");
  // Result 2 makes the start fail, which shows 4028 with the converter's full path in the data
  // folder.
  FakeShell(2);
  Run({Menu(kCmdDataConvert)});
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].id, 4028);
  EXPECT_EQ(fe.Messages()[0].text,
            "次のプログラムが見つかりません、または実行できません\n[C:\\PawlgGT\\Borlex2026\\Dravix.exe]\n");
}

TEST_F(AppTest, CorePhotoTextGoesBackOnlyAfterOkWithTwoBytesOrMore) {
  auto lines = std::string("610\r\n0\r\n0\r\nold\r\n");
  struct Case {
    int result;
    const char* text;
    const char* line3;
  } cases[] = {{ui::IDOK, "新", "新"}, {ui::IDOK, "a", "old"}, {ui::IDOK, "", "old"}, {ui::IDCANCEL, "xyz", "old"}};
  for (const auto& c : cases) {
    WriteData("Scs.ndx", lines);
    // The paths and options are reset so each case reads the rewritten Scs.ndx afresh.
    ThePaths() = Paths{};
    TheOptions() = Options{};
    std::string given;
    corePic = [&](std::string& text) {
      given = text;
      text = c.text;
      return c.result;
    };
    Run({Menu(kCmdMgmtCorePic)});
    EXPECT_EQ(given, "old");
    EXPECT_EQ(OptionsLine(3), c.line3) << c.text;
    if (std::string(c.line3) == "old") {
      EXPECT_EQ(ReadData("Scs.ndx"), lines);  // untouched
    }
  }
}

TEST_F(AppTest, HelpListsTheTextInPiecesAndMissingTextGives4006) {
  WriteData("Scs.ndx", "610\r\n");
  // With no Help.txt the command shows only the not-found message with the full path.
  Run({Menu(kCmdHelpOperation)});
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].text, "ファイルが見つかりません\n（C:\\PawlgGT\\Borlex2026\\Help.txt）");

  WriteData("Help.txt", "一行目\r\n" + std::string(200, 'a') + "\r\nend");
  std::vector<std::string> entries;
  Run({Menu(kCmdHelpOperation), [&] {
         auto* c = ui::ActiveDialog()->Combo(1026);
         for (int i = 0; i < c->GetCount(); ++i) entries.push_back(c->GetLBText(i));
       }});
  // A long line is shown over more than one combo entry, as listed here.
  std::vector<std::string> want = {"一行目", std::string(158, 'a'), std::string(41, 'a'), "en"};
  EXPECT_EQ(entries, want);
}

TEST_F(AppTest, HelpOpensTheTextWithTheDesktopOr4032) {
  WriteData("Scs.ndx", "610\r\n");
  WriteData("Help.txt", "x\r\n");
  FakeShell(2);
  // Button 1038 hands the desktop a separate file, Help-UTF8.txt; result 2 makes that fail and
  // shows 4032.
  Run({Menu(kCmdHelpOperation), [] { ui::ClickControl(1038); }});
  ASSERT_EQ(shellCalls.size(), 1u);
  EXPECT_EQ(shellCalls[0].file, "Help-UTF8.txt");
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].id, 4032);
}

// The desktop's viewer reads UTF-8: it gets a UTF-8 copy; Help.txt stays CP932.
TEST_F(AppTest, HelpHandsTheDesktopAUtf8Copy) {
  WriteData("Scs.ndx", "610\r\n");
  const std::string help = "操作＆ヘルプ\r\n表示\r\n";  // CP932 here
  WriteData("Help.txt", help);
  std::string handed;
  plat::shell::SetOpenHandler([&](const std::string& f, const std::string&, const std::string& d) {
    // The handler reads the handed file from the folder and name it was given, while that file
    // still exists.
    plat::fs::ReadWholeFile(d + "\\" + f, handed);
    return 42;
  });
  Run({Menu(kCmdHelpOperation), [] { ui::ClickControl(1038); }});
  // The UTF-8 bytes written out by hand: 操 E6 93 8D, 作 E4 BD 9C, ＆ EF BC 86, ...
  EXPECT_EQ(handed, "\xE6\x93\x8D\xE4\xBD\x9C\xEF\xBC\x86\xE3\x83\x98\xE3\x83\xAB\xE3\x83\x97\r\n"
                    "\xE8\xA1\xA8\xE7\xA4\xBA\r\n");
  EXPECT_EQ(ReadData("Help.txt"), help);
  EXPECT_TRUE(fe.Messages().empty());
}

TEST_F(AppTest, MenuHoldsTheCommandsWithTheirCaptions) {
  // The frame built from MainMenu must offer each listed command id.
  ui::Frame frame("Borlex2026", MainMenu());
  for (int id : {32771, 32773, 32774, 32775, 32776, 32777, 32778, 32779, 32780, 32782, 32783, 32784, 32785, 57664,
                 57665, 57670})
    EXPECT_TRUE(frame.HasCommand(id)) << id;
  EXPECT_FALSE(frame.HasCommand(57600));  // New: nothing destructive is bound
  // The sixth menu's fifth item is the key behaviour command.
  EXPECT_EQ(MainMenu()[5].items[4].caption, "キーの動作(&E)");
}
