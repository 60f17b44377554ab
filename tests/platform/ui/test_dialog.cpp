/*
 * Exercises dialogs, controls, message boxes and file dialogs through the headless front end,
 * which the fixture installs fresh for every test. Tests send input with ui::TypeText, PressKey,
 * ClickControl and the like, then read the dialog's state, the demo dialog's `events`, and the
 * front end's Messages, Transcript and FileDialogs records. Answers, chosen files and scripted
 * steps queued on `fe` are consumed in order by whatever asks next, including dialogs nested
 * inside handlers. The file-dialog tests point the drive-C environment variable at a scratch
 * folder and restore it afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/fs.h"
#include "platform/ui/cursor.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/input.h"
#include "platform/ui/msgbox.h"
#include "tests/platform/ui/headless_fixture.h"

using namespace demo;
using ui::InputResult;

// Inherits the fixture's per-test setup: front end installed, cursor counter reset, demo strings
// registered.
class DialogTest : public HeadlessTest {};

// With mode 0, PreTranslateMessage counts the Enter but lets it through to OK. OK's exchange turns
// " 42 " into 42, because surrounding blanks are accepted.
TEST_F(DialogTest, EnterReachesTheDefaultButtonAndSavesTheExchangedData) {
  DemoDialog dlg(0);
  dlg.Create();
  ASSERT_EQ(ui::TypeText(kName, "砂礫"), InputResult::Ok);
  ui::TypeText(kCount, " 42 ");
  ui::PressKey(ui::VK_RETURN);
  EXPECT_TRUE(dlg.IsEnded());
  EXPECT_FALSE(dlg.IsOpen());
  EXPECT_EQ(dlg.Result(), ui::IDOK);
  EXPECT_EQ(dlg.name, "砂礫");
  EXPECT_EQ(dlg.count, 42);
  EXPECT_EQ(dlg.enterSeen, 1);
}

TEST_F(DialogTest, EnterModesOfTheDialog) {
  {
    // Mode 2 keeps the focus where it was. EndDialog and CloseEndedModeless close this dialog
    // before the next block opens another one.
    DemoDialog swallow(2);
    swallow.Create();
    ui::FocusControl(kName);
    ui::PressKey(ui::VK_RETURN);
    EXPECT_FALSE(swallow.IsEnded());
    EXPECT_EQ(swallow.GetFocusId(), kName);
    EXPECT_EQ(swallow.enterSeen, 1);
    swallow.EndDialog(ui::IDCANCEL);
    ui::CloseEndedModeless();
  }
  {
    // Mode 1 calls NextDlgCtrl, which moves from kName to kKind, the next tab stop in template
    // order.
    DemoDialog next(1);
    next.Create();
    ui::FocusControl(kName);
    ui::PressKey(ui::VK_RETURN);
    EXPECT_FALSE(next.IsEnded());
    EXPECT_EQ(next.GetFocusId(), kKind);  // as Tab does
  }
}

TEST_F(DialogTest, EnterOnAFocusedButtonClicksItAndAMultiLineEditTakesIt) {
  DemoDialog dlg(0);
  dlg.Create();
  ui::FocusControl(kAsk);
  // The answer is queued before the key because the box opens inside kAsk's click handler and
  // takes the next queued answer.
  fe.QueueAnswer(ui::IDNO);
  ui::PressKey(ui::VK_RETURN);
  EXPECT_FALSE(dlg.IsEnded());
  ASSERT_EQ(dlg.events.back(), "no");

  // The note edit is multi-line with kWantReturn, so Enter becomes CR LF in its text instead of
  // ending the dialog.
  ui::FocusControl(kNote);
  ui::TypeChars("一行");
  ui::PressKey(ui::VK_RETURN);
  ui::TypeChars("二行");
  EXPECT_FALSE(dlg.IsEnded());
  EXPECT_EQ(dlg.GetDlgItemText(kNote), "一行\r\n二行");
}

TEST_F(DialogTest, EscapeAndTheCloseBoxCancel) {
  DemoDialog dlg;
  dlg.Create();
  ui::PressKey(ui::VK_ESCAPE);
  EXPECT_EQ(dlg.Result(), ui::IDCANCEL);
  DemoDialog again;
  again.Create();
  ui::CloseActive();
  EXPECT_EQ(again.Result(), ui::IDCANCEL);
}

TEST_F(DialogTest, EnterDuringCompositionOrAnOpenDropDownNeverReachesThePage) {
  DemoDialog dlg(2);
  dlg.Create();
  ui::FocusControl(kName);
  // While a composition is open, Enter only commits it to the edit and never reaches
  // PreTranslateMessage.
  dlg.SetComposition("地層");
  ui::PressKey(ui::VK_RETURN);  // commits the composition
  EXPECT_EQ(dlg.GetDlgItemText(kName), "地層");
  EXPECT_EQ(dlg.enterSeen, 0);

  ui::FocusControl(kKind);
  // F4 drops the list and Down picks the first entry. The Enter that closes the list is taken by
  // the combo.
  ui::PressKey(ui::VK_F4);
  ASSERT_TRUE(dlg.Combo(kKind)->GetDroppedState());
  ui::PressKey(ui::VK_DOWN);
  ui::PressKey(ui::VK_RETURN);
  EXPECT_FALSE(dlg.Combo(kKind)->GetDroppedState());
  EXPECT_EQ(dlg.enterSeen, 0);
  EXPECT_EQ(dlg.GetDlgItemText(kKind), "01 道路");

  ui::PressKey(ui::VK_RETURN);  // list closed: now the page sees it
  EXPECT_EQ(dlg.enterSeen, 1);
}

// kKind is disabled and kGrid hidden, so Tab from kName lands on kConfirm. Three Shift+Tabs go
// kSave, kRadioA, kConfirm, kName. One more wraps to IDCANCEL, the last control in the template.
TEST_F(DialogTest, TabOrderWrapsSkipsDisabledAndHiddenAndGoesBackWithShift) {
  DemoDialog dlg;
  dlg.Create();
  EXPECT_EQ(dlg.GetFocusId(), kName);  // the first tab stop
  dlg.EnableItem(kKind, false);
  dlg.ShowItem(kGrid, false);
  ui::PressKey(ui::VK_TAB);
  EXPECT_EQ(dlg.GetFocusId(), kConfirm);
  ui::PressKey(ui::VK_TAB);
  EXPECT_EQ(dlg.GetFocusId(), kRadioA);  // first of its group
  ui::PressKey(ui::VK_TAB);
  EXPECT_EQ(dlg.GetFocusId(), kSave);
  ui::PressKey(ui::VK_TAB, true);
  ui::PressKey(ui::VK_TAB, true);
  ui::PressKey(ui::VK_TAB, true);
  EXPECT_EQ(dlg.GetFocusId(), kName);
  ui::PressKey(ui::VK_TAB, true);
  EXPECT_EQ(dlg.GetFocusId(), ui::IDCANCEL);  // wraps to the last
  ui::PressKey(ui::VK_TAB);
  EXPECT_EQ(dlg.GetFocusId(), kName);
}

TEST_F(DialogTest, TabIntoAnEditSelectsItsText) {
  DemoDialog dlg;
  dlg.Create();
  dlg.SetDlgItemText(kCount, "12");
  // GotoDlgCtrl selects the whole text of the edit, so the typed "7" replaces "12".
  dlg.GotoDlgCtrl(kCount);
  ui::TypeChars("7");
  EXPECT_EQ(dlg.GetDlgItemText(kCount), "7");
}

TEST_F(DialogTest, KillFocusArrivesBeforeTheClickThatTookTheFocus) {
  DemoDialog dlg;
  dlg.Create();
  ui::FocusControl(kName);
  dlg.events.clear();
  // Cancelling the save dialog makes kSave's handler return early, so exactly two events are
  // recorded.
  fe.QueueFileCancel();
  ui::ClickControl(kSave);
  ASSERT_EQ(dlg.events.size(), 2u);
  EXPECT_EQ(dlg.events[0], "kill 1001");
  EXPECT_EQ(dlg.events[1], "click 1007");
  EXPECT_EQ(dlg.GetFocusId(), kSave);
}

TEST_F(DialogTest, AButtonDisabledByTheKillFocusHandlerIsNotClicked) {
  DemoDialog dlg;
  dlg.disableSaveOnKill = true;
  dlg.Create();
  ui::FocusControl(kName);
  dlg.events.clear();
  // The kill-focus handler disables kSave before the click arrives, so only "kill 1001" is logged
  // and a later click reports Disabled.
  ui::ClickControl(kSave);
  ASSERT_EQ(dlg.events.size(), 1u);
  EXPECT_EQ(dlg.events[0], "kill 1001");
  EXPECT_EQ(ui::ClickControl(kSave), InputResult::Disabled);
}

TEST_F(DialogTest, MessageBoxesTakeQueuedAnswersOrTheirDefault) {
  DemoDialog dlg;
  dlg.Create();
  // One answer is queued for two questions. The first takes NO and the second, finding the queue
  // empty, takes its default YES. Transcript entry 0 is the open line, so the message lines follow
  // from index 1. The transcript is UTF-8, hence the U8 conversions.
  fe.QueueAnswer(ui::IDNO);
  ui::ClickControl(kAsk);
  ui::ClickControl(kAsk);
  ui::ClickControl(kInfo);
  std::vector<std::string> answers;
  for (const auto& e : dlg.events)
    if (e == "yes" || e == "no") answers.push_back(e);
  EXPECT_EQ(answers, (std::vector<std::string>{"no", "yes"}));
  ASSERT_EQ(fe.Messages().size(), 3u);
  EXPECT_EQ(fe.Messages()[2].text, "ファイルが見つかりません\n（C:\\表\\x.txt）");
  auto t = fe.Transcript();
  EXPECT_EQ(t[1], U8("message 130 \"データが変更されましたが、終了してよいのですか？\" YESNO -> NO"));
  EXPECT_EQ(t[2], U8("message 130 \"データが変更されましたが、終了してよいのですか？\" YESNO -> YES (default)"));
  EXPECT_EQ(t[3], U8("message 4006 \"ファイルが見つかりません\\n（C:\\表\\x.txt）\" OK -> OK (default)"));
}

TEST_F(DialogTest, AnAnswerThatDoesNotFitIsAnErrorAndTheDefaultIsTaken) {
  EXPECT_EQ(fe.Errors(), 0);
  // The 7 queued with the answer shows up in the error line. YES cannot answer a box with only OK,
  // so an error is counted and the default OK is returned.
  fe.QueueAnswer(ui::IDYES, 7);
  EXPECT_EQ(ui::MessageBoxText("IDER_CANT_DO"), ui::IDOK);
  EXPECT_EQ(fe.Errors(), 1);
  EXPECT_EQ(fe.Transcript()[0], "error 7: answer YES does not fit the message box's buttons OK");
}

TEST_F(DialogTest, FileDialogAnswerWithDefaultExtensionAndItsParts) {
  struct Case {
    const char* answer;
    const char* ext;
    const char* path;
    const char* name;
    const char* fileExt;
    const char* title;
    const char* folder;
  } cases[] = {
      {"C:\\work\\BED0001", "xml", "C:\\work\\BED0001.xml", "BED0001.xml", "xml", "BED0001", "C:\\work"},
      {"C:\\work\\BED0001.XML", "", "C:\\work\\BED0001.XML", "BED0001.XML", "XML", "BED0001", "C:\\work"},
      {"C:\\表\\BED0001.", "", "C:\\表\\BED0001.", "BED0001.", "", "BED0001", "C:\\表"},
      {"C:\\a.b\\log", "", "C:\\a.b\\log", "log", "", "log", "C:\\a.b"},
      {"C:\\x.zqw", "zqw", "C:\\x.zqw", "x.zqw", "zqw", "x", "C:\\"},
  };
  // The default extension is added only when the chosen name has none, as in the first case. A
  // trailing dot or a dot in a folder name yields an empty extension. A file at the drive root
  // gets "C:\" as its folder.
  for (const auto& c : cases) {
    fe.QueueFile(c.answer);
    ui::FileDialog fd(true, c.ext, "", "Tivra柱状図(.zqw)|*.zqw|すべて(*.*)|*.*||");
    ASSERT_EQ(fd.DoModal(), ui::IDOK) << c.answer;
    EXPECT_EQ(fd.GetPathName(), c.path);
    EXPECT_EQ(fd.GetFileName(), c.name);
    EXPECT_EQ(fd.GetFileExt(), c.fileExt);
    EXPECT_EQ(fd.GetFileTitle(), c.title);
    EXPECT_EQ(fd.GetFolderPath(), c.folder);
  }
  // With nothing queued, the file dialog reports cancel.
  ui::FileDialog none(true, "xml", "", "");
  EXPECT_EQ(none.DoModal(), ui::IDCANCEL);  // nothing queued: cancelled
}

// A dialog without a folder of its own starts where the last file was
// chosen, else in the program's fallback folder; never in the working folder.
TEST_F(DialogTest, AFileDialogWithoutAFolderStartsAtTheLastFileOrTheFallback) {
  // StartFolder only returns folders that exist, so the scratch root is mapped as drive C and
  // given the folders the checks expect. The previous variable value is saved for restoring at the
  // end.
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "borlex_start_folder";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "data");
  std::filesystem::create_directories(root / "logs");
  std::filesystem::create_directories(root / "asked");
  const char* before = std::getenv("BORLEX_DRIVE_C");
  const std::string drive = before ? before : "";
  setenv("BORLEX_DRIVE_C", root.c_str(), 1);
  // Choosing a file in C:\logs makes that folder the last one used in this run.
  ui::FileDialog::SetFallbackFolder("C:\\data");
  fe.QueueFile("C:\\logs\\a.zqw");
  ui::FileDialog open(true, "", "", "");
  ASSERT_EQ(open.DoModal(), ui::IDOK);
  EXPECT_EQ(ui::FileDialog::StartFolder(""), "C:\\logs");
  // An existing folder passed in is returned as it is.
  EXPECT_EQ(ui::FileDialog::StartFolder("C:\\asked"), "C:\\asked");
  ui::FileDialog save(false, "xml", "", "");
  // A cancelled save leaves the last folder as it was. The record of the second dialog shows no
  // folder of its own and a start in C:\logs.
  save.DoModal();  // nothing queued: cancelled, and the last folder stays
  ASSERT_EQ(fe.FileDialogs().size(), 2u);
  EXPECT_EQ(fe.FileDialogs()[1].folder, "");
  EXPECT_EQ(fe.FileDialogs()[1].startFolder, "C:\\logs");
  // The last file's folder is gone: the fallback.
  std::filesystem::remove_all(root / "logs");
  // Once C:\logs is gone, both an empty request and a missing folder fall back to C:\data.
  EXPECT_EQ(ui::FileDialog::StartFolder(""), "C:\\data");
  EXPECT_EQ(ui::FileDialog::StartFolder("C:\\gone"), "C:\\data");
  // A new run remembers neither: nothing of this one reaches the next.
  std::filesystem::create_directories(root / "logs");
  // Recreating logs brings the remembered folder back. ForgetRunFolders clears both the last and
  // the fallback folder, leaving an empty start.
  EXPECT_EQ(ui::FileDialog::StartFolder(""), "C:\\logs");
  ui::FileDialog::ForgetRunFolders();
  EXPECT_EQ(ui::FileDialog::StartFolder(""), "");
  if (before) setenv("BORLEX_DRIVE_C", drive.c_str(), 1);
  else unsetenv("BORLEX_DRIVE_C");
  std::filesystem::remove_all(root);
}

// An initial name holding a folder (a management file proposes the path it
// was read from) opens the dialog in that folder with the file's own name in
// the name field; a folder that is gone leaves the dialog's start folder.
TEST_F(DialogTest, AnInitialNameWithAFolderOpensInThatFolder) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "borlex_shown_folder";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  const char* before = std::getenv("BORLEX_DRIVE_C");
  const std::string drive = before ? before : "";
  setenv("BORLEX_DRIVE_C", root.c_str(), 1);
  // 表's trail byte is 0x5C, so this folder checks that the name is split only at real separators.
  ASSERT_TRUE(plat::fs::MakeFolders("C:\\out\\表"));
  const struct {
    const char* name;
    const char* folder;
    const char* shownName;
  } cases[] = {
      {"C:\\out\\BORING.XML", "C:\\out", "BORING.XML"},
      {"C:\\out\\表\\ST1.XML", "C:\\out\\表", "ST1.XML"},
      {"C:/out/COREPIC.XML", "C:/out", "COREPIC.XML"},
      {"C:\\BORING.XML", "C:\\", "BORING.XML"},
      {"C:\\gone\\BORING.XML", "C:\\start", "BORING.XML"},
      {"BED0001.XML", "C:\\start", "BED0001.XML"},
      {"", "C:\\start", ""},
  };
  for (const auto& c : cases) {
    ui::FileDialogRequest req;
    req.startFolder = "C:\\start";
    req.name = c.name;
    // Returns the folder the dialog opens in and the name shown in its field. A bare name, an
    // empty name, or a folder that does not exist all keep req.startFolder.
    const auto [folder, name] = ui::FileDialog::ShownFolderAndName(req);
    EXPECT_EQ(folder, c.folder) << c.name;
    EXPECT_EQ(name, c.shownName) << c.name;
  }
  if (before) setenv("BORLEX_DRIVE_C", drive.c_str(), 1);
  else unsetenv("BORLEX_DRIVE_C");
  std::filesystem::remove_all(root);
}

TEST_F(DialogTest, FilterStringsSplitIntoDescriptionAndPattern) {
  // The filter string alternates description and pattern separated by '|' and ends with "||".
  // Patterns keep their own trailing ';'.
  auto f = ui::FileDialog::ParseFilter(
      "Tivra柱状図(.zqw)|*.zqw|JACIC版 岩盤 地すべり 港湾 柱状図(.jdw .gdw .bdw .hdw)|*.jdw;*.gdw;*.bdw;*.hdw;|すべて(*.*)|*.*||");
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[1].first, "JACIC版 岩盤 地すべり 港湾 柱状図(.jdw .gdw .bdw .hdw)");
  EXPECT_EQ(f[1].second, "*.jdw;*.gdw;*.bdw;*.hdw;");
  EXPECT_EQ(f[2].second, "*.*");
}

// Queued steps run whenever a dialog waits for input. The child's DoModal, started inside step
// one, takes steps two and three; the parent then continues with four and five. The transcript
// shows the nesting as open, open, close, close.
TEST_F(DialogTest, NestedModalRunsTakeTheQueuedInputInOrder) {
  DemoDialog dlg;
  fe.Queue([] { ui::ClickControl(kChild); });   // opens the child, which runs the next steps
  fe.Queue([] { ui::TypeText(kChildEdit, "値"); });
  fe.Queue([] { ui::PressKey(ui::VK_RETURN); });  // child's OK
  fe.Queue([] { ui::FocusControl(kName); });
  fe.Queue([] { ui::PressKey(ui::VK_RETURN); });  // parent's OK
  EXPECT_EQ(dlg.DoModal(), ui::IDOK);
  bool found = false;
  for (const auto& e : dlg.events) found |= e == "child 1 値";
  EXPECT_TRUE(found);
  std::vector<std::string> want = {U8("open 900 \"テスト ダイアログ\""), U8("open 901 \"子\""), "close 901 IDOK",
                                   "close 900 IDOK"};
  EXPECT_EQ(fe.Transcript(), want);
}

TEST_F(DialogTest, RunningOutOfInputClosesTheOpenDialogsWithoutSaving) {
  DemoDialog dlg;
  // The input runs out while the child is open, so both dialogs end with IDCANCEL. The last
  // transcript line lists every dialog still open, outermost first.
  fe.Queue([] { ui::ClickControl(kChild); });
  EXPECT_EQ(dlg.DoModal(), ui::IDCANCEL);
  EXPECT_EQ(fe.Transcript().back(), "open at end: 900 901");
}

TEST_F(DialogTest, DataExchangeRefusesANonInteger) {
  DemoDialog dlg;
  dlg.Create();
  // The exchange refuses "3.5" for the int `count`: OK does not end the dialog, the focus returns
  // to kCount, and a message is shown.
  ui::TypeText(kCount, "3.5");
  ui::ClickControl(ui::IDOK);
  EXPECT_FALSE(dlg.IsEnded());
  EXPECT_EQ(dlg.GetFocusId(), kCount);
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].text, "整数を入力してください。");
}

TEST_F(DialogTest, ReadOnlyTogglesAtRunTimeAndEditingIsCharacterAware) {
  DemoDialog dlg;
  dlg.Create();
  auto* e = dlg.Edit(kName);
  // While read-only, both typing and Backspace leave the text alone. Afterwards Backspace and Left
  // treat 表's two bytes as one character, so "b" goes in before it.
  ui::TypeText(kName, "A表");
  e->SetReadOnly(true);
  EXPECT_EQ(ui::TypeText(kName, "x"), InputResult::ReadOnly);
  ui::PressKey(ui::VK_BACK);
  EXPECT_EQ(e->GetText(), "A表");
  e->SetReadOnly(false);
  ui::PressKey(ui::VK_END);
  ui::PressKey(ui::VK_BACK);  // both bytes of 表 go
  EXPECT_EQ(e->GetText(), "A");
  ui::TypeChars("表");
  ui::PressKey(ui::VK_LEFT);
  ui::TypeChars("b");
  EXPECT_EQ(e->GetText(), "Ab表");
}

TEST_F(DialogTest, AutomaticRadioButtonsAndCheckBoxes) {
  DemoDialog dlg;
  dlg.Create();
  // Automatic radios uncheck the rest of their group, and Down both moves and checks. Three clicks
  // toggle the automatic check box off, on, off, on. CheckRadioButton checks only kRadioA in the
  // range kRadioA to kRadioB.
  ui::ClickControl(kRadioB);
  EXPECT_EQ(dlg.IsDlgButtonChecked(kRadioB), 1);
  ui::ClickControl(kRadioA);
  EXPECT_EQ(dlg.IsDlgButtonChecked(kRadioA), 1);
  EXPECT_EQ(dlg.IsDlgButtonChecked(kRadioB), 0);
  ui::PressKey(ui::VK_DOWN);  // arrows move within the group and check
  EXPECT_EQ(dlg.GetFocusId(), kRadioB);
  EXPECT_EQ(dlg.IsDlgButtonChecked(kRadioB), 1);
  ui::ClickControl(kConfirm);
  ui::ClickControl(kConfirm);
  ui::ClickControl(kConfirm);
  EXPECT_EQ(dlg.IsDlgButtonChecked(kConfirm), 1);
  dlg.CheckRadioButton(kRadioA, kRadioB, kRadioA);
  EXPECT_EQ(dlg.IsDlgButtonChecked(kRadioB), 0);
}

TEST_F(DialogTest, ComboBoxesPickEntriesAndCanRefuseNewOnes) {
  DemoDialog dlg;
  dlg.Create();
  auto* cb = dlg.Combo(kKind);
  EXPECT_EQ(cb->GetCount(), 3);  // the template's list, with its trailing empty entry
  ui::SelectEntry(kKind, 1);
  EXPECT_EQ(dlg.events.back(), "kind 02 河川");  // the text is the new one when the handler runs
  // A capacity of 4 leaves room for exactly one more entry: the first add gets index 3 and the
  // second returns CB_ERRSPACE.
  cb->SetCapacity(4);
  EXPECT_EQ(cb->AddString("03 港湾"), 3);
  EXPECT_EQ(cb->AddString("04 空港"), ui::CB_ERRSPACE);
  EXPECT_EQ(ui::SelectEntry(kKind, 9), InputResult::BadArgument);
}

TEST_F(DialogTest, APointerMovedByTheProgramIsReportedAfterTheInput) {
  DemoDialog dlg;
  std::vector<ui::Point> seen;
  // Binding id 0 attaches to the dialog itself. The first SetCursor point is in screen coordinates
  // at the centre of kInfo; the second comes from the handler's SetCursorPos after the click.
  dlg.Bind(0, ui::Notify::SetCursor, [&](const ui::NotifyInfo& n) { seen.push_back(n.pt); });
  dlg.Bind(kInfo, ui::Notify::Clicked, [&] { ui::SetCursorPos(5, 6); });
  dlg.Create();
  ui::ClickControl(kInfo);
  ASSERT_EQ(seen.size(), 2u);  // the click's own, then the moved pointer
  EXPECT_EQ(seen[1], (ui::Point{5, 6}));
  EXPECT_EQ(dlg.ScreenToClient(seen[0]), dlg.GetDlgItem(kInfo)->GetRect().Center());
}

TEST_F(DialogTest, CursorDisplayCounter) {
  // The counter starts at 0 and ShowCursor returns its new value. The cursor shows only while the
  // counter is not negative.
  EXPECT_TRUE(ui::IsCursorVisible());
  EXPECT_EQ(ui::ShowCursor(false), -1);
  EXPECT_FALSE(ui::IsCursorVisible());
  EXPECT_EQ(ui::ShowCursor(true), 0);
  EXPECT_EQ(ui::ShowCursor(true), 1);
}

TEST_F(DialogTest, ClicksOnTheDialogSurfaceReachItsHandler) {
  DemoDialog dlg;
  ui::Point at;
  dlg.Bind(0, ui::Notify::LButtonDown, [&](const ui::NotifyInfo& n) { at = n.pt; });
  dlg.Create();
  // No control lies at (395, 5), so the press reaches the dialog's own LButtonDown handler with
  // the point unchanged.
  dlg.MouseDown({395, 5});
  EXPECT_EQ(at, (ui::Point{395, 5}));
}

TEST_F(DialogTest, HidingTheFocusedControlLeavesTheFocusWithTheDialog) {
  DemoDialog dlg;
  dlg.Create();
  ui::FocusControl(kName);
  dlg.events.clear();
  // Hiding the focused edit sends it a kill focus and leaves the dialog with focus 0. Tab then
  // restarts from the first tab stop and, skipping the hidden kName, lands on kKind.
  dlg.ShowItem(kName, false);
  EXPECT_EQ(dlg.GetFocusId(), 0);
  EXPECT_EQ(dlg.events, std::vector<std::string>{"kill 1001"});
  ui::PressKey(ui::VK_TAB);  // Tab starts again from the first tab stop
  EXPECT_EQ(dlg.GetFocusId(), kKind);
}

TEST_F(DialogTest, ProgramTextInAMultiLineEditIsNotReportedAsAChange) {
  DemoDialog dlg;
  int changes = 0;
  dlg.Bind(kNote, ui::Notify::Change, [&] { ++changes; });
  dlg.Bind(kName, ui::Notify::Change, [&] { ++changes; });
  dlg.Create();
  changes = 0;  // the exchange of OnInitDialog set the single-line edit
  // Text set by the program into the multi-line edit raises no Change. The single-line edit does
  // raise one, and typing into the note raises one too.
  dlg.SetDlgItemText(kNote, "a\r\nb");
  EXPECT_EQ(changes, 0);
  dlg.SetDlgItemText(kName, "a");
  EXPECT_EQ(changes, 1);
  ui::FocusControl(kNote);
  ui::TypeChars("c");
  EXPECT_EQ(changes, 2);
}

TEST_F(DialogTest, AMessageBoxShownByTheKillFocusHandlerTakesTheClickAway) {
  DemoDialog dlg;
  // A message box opened by the kill-focus handler swallows the click. kAsk gets the focus but is
  // not pressed until the next click, which causes no further kill focus.
  dlg.Bind(kName, ui::Notify::KillFocus, [] { ui::MessageBoxText("年月日は、yyyy-mm-dd 形式にして下さい"); });
  dlg.Create();
  ui::FocusControl(kName);
  ui::ClickControl(kAsk);
  EXPECT_EQ(fe.Messages().size(), 1u);  // no question from 1008
  EXPECT_EQ(dlg.GetFocusId(), kAsk);
  ui::ClickControl(kAsk);  // now it is pressed
  EXPECT_EQ(fe.Messages().size(), 2u);
}

TEST_F(DialogTest, AKillFocusHandlerThatMovesTheFocusElsewhereKeepsTheClick) {
  DemoDialog dlg;
  // When the handler itself moves the focus, the click is still delivered and the focus ends on
  // kNote.
  dlg.Bind(kName, ui::Notify::KillFocus, [&] { dlg.SetFocus(kNote); });
  dlg.Create();
  ui::FocusControl(kName);
  ui::ClickControl(kAsk);
  EXPECT_EQ(fe.Messages().size(), 1u);  // the question of 1008 was asked
  EXPECT_EQ(dlg.GetFocusId(), kNote);
}

TEST_F(DialogTest, TheSmallestControlUnderThePointerTakesTheClick) {
  // The hidden edit lies inside the list view. Once shown, the smaller control wins at (50, 45),
  // while a point outside it goes to the list view.
  const ui::DialogTemplate t{
      950, "grid", ui::XYWH(0, 0, 300, 200),
      {{1087, ui::CtlClass::ListView, "", ui::XYWH(10, 10, 280, 150)},
       {1200, ui::CtlClass::Edit, "", ui::XYWH(40, 40, 60, 17), ui::kHidden}}};
  ui::Dialog dlg(t);
  dlg.Create();
  dlg.ListView(1087)->InsertColumn(0, "a", 100);
  dlg.ListView(1087)->InsertItem(0, "x");
  dlg.ShowItem(1200, true);
  dlg.MouseDown({50, 45});
  EXPECT_EQ(dlg.GetFocusId(), 1200);
  dlg.MouseDown({200, 45});
  EXPECT_EQ(dlg.GetFocusId(), 1087);
}

TEST_F(DialogTest, SaveDialogAsksBeforeOverwritingAndNoGoesBackToTheDialog) {
  // A real host folder holds old.xml, which ToWindowsPath turns into a C: path. "old" plus the
  // default extension already exists, so a YesNo question appears. NO reopens the dialog, which
  // takes the next queued file. Opening a file asks nothing.
  const char* base = std::getenv("BORLEX_TEST_TMP");
  std::string host = std::string(base ? base : "/tmp") + "/ui_overwrite";
  ASSERT_EQ(std::system(("mkdir -p " + host + " && touch " + host + "/old.xml").c_str()), 0);
  std::string folder = plat::fs::ToWindowsPath(host);
  fe.QueueFile(folder + "\\old");
  fe.QueueAnswer(ui::IDNO);
  fe.QueueFile(folder + "\\new");
  ui::FileDialog save(false, "xml", "", "x|*.xml||");
  ASSERT_EQ(save.DoModal(), ui::IDOK);
  EXPECT_EQ(save.GetPathName(), folder + "\\new.xml");
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].buttons, ui::MbButtons::YesNo);
  fe.QueueFile(folder + "\\old.xml");
  ui::FileDialog open(true, "xml", "", "x|*.xml||");
  ASSERT_EQ(open.DoModal(), ui::IDOK);  // opening asks nothing
  EXPECT_EQ(fe.Messages().size(), 1u);
}

// A save whose program adds an extension to a typed name: the answer and the
// overwrite question name the file that will be written.
TEST_F(DialogTest, TheAddedExtensionIsAskedAboutAndAnswered) {
  const struct {
    const char* chosen;
    const char* written;
  } cases[] = {
      {"C:\\o\\X", "C:\\o\\X.XML"},       {"C:\\o\\X.", "C:\\o\\X.XML"},
      {"C:\\o\\x.xml", "C:\\o\\x.xml"},   {"C:\\o\\X.txt", "C:\\o\\X.txt"},
      {"C:\\o.d\\X", "C:\\o.d\\X.XML"},   {"C:\\表\\X", "C:\\表\\X.XML"},  // 表 ends in 0x5C
  };
  // The extension is added when the name has none or ends with a dot. It is not added when any
  // extension is present, nor misled by a dot in a folder or by 表's 0x5C trail byte. An empty
  // extension changes nothing.
  for (const auto& c : cases) EXPECT_EQ(ui::FileDialog::ApplyAddedExtension(c.chosen, "XML"), c.written) << c.chosen;
  EXPECT_EQ(ui::FileDialog::ApplyAddedExtension("C:\\o\\X", ""), "C:\\o\\X");

  const char* base = std::getenv("BORLEX_TEST_TMP");
  std::string host = std::string(base ? base : "/tmp") + "/ui_added_ext";
  // X.XML already exists. Choosing X asks about X.XML; NO reopens the dialog and the queued cancel
  // ends it. A second run with YES returns X.XML.
  ASSERT_EQ(std::system(("rm -rf " + host + " && mkdir -p " + host + " && printf old > " + host + "/X.XML").c_str()), 0);
  std::string folder = plat::fs::ToWindowsPath(host);
  fe.QueueFile(folder + "\\X");
  fe.QueueAnswer(ui::IDNO);
  fe.QueueFileCancel();
  ui::FileDialog save(false, "", "", "x|*.xml||");
  save.SetAddedExtension("XML");
  EXPECT_EQ(save.DoModal(), ui::IDCANCEL);
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].text, folder + "\\X.XML は既に存在します。\n上書きしますか?");
  fe.QueueFile(folder + "\\X");
  fe.QueueAnswer(ui::IDYES);
  ASSERT_EQ(save.DoModal(), ui::IDOK);
  EXPECT_EQ(save.GetPathName(), folder + "\\X.XML");
  EXPECT_EQ(save.GetFileExt(), "XML");
  // Opening adds nothing and asks nothing.
  fe.QueueFile(folder + "\\X");
  ui::FileDialog open(true, "", "", "x|*.xml||");
  open.SetAddedExtension("XML");
  ASSERT_EQ(open.DoModal(), ui::IDOK);
  EXPECT_EQ(open.GetPathName(), folder + "\\X");
  EXPECT_EQ(fe.Messages().size(), 2u);
}

TEST_F(DialogTest, SelectionRulesOfTheEdit) {
  DemoDialog dlg;
  dlg.Create();
  auto* e = dlg.Edit(kName);
  e->SetText("abcdef");
  // Reversed bounds come back ordered as 1 and 4. A start of -1 removes the selection and leaves
  // an empty range at the caret.
  e->SetSel(4, 1);
  int s, t;
  e->GetSel(s, t);
  EXPECT_EQ(s, 1);
  EXPECT_EQ(t, 4);
  e->SetSel(-1, 0);  // no selection, the caret stays
  e->GetSel(s, t);
  EXPECT_EQ(s, t);
}

TEST_F(DialogTest, TheOpenLineShowsTheCaptionSetDuringSetUp) {
  struct Titled : DemoDialog {
    // The caption set during OnInitDialog appears on the open line, so the open is recorded after
    // setup.
    bool OnInitDialog() override {
      DemoDialog::OnInitDialog();
      SetWindowText("C 色調");
      return true;
    }
  } dlg;
  dlg.Create();
  EXPECT_EQ(fe.Transcript().back(), U8("open 900 \"C 色調\""));
}

TEST_F(DialogTest, AClosedDropDownTakesClicksOnlyOnItsEditPart) {
  DemoDialog dlg;
  dlg.Create();
  // The combo's template rectangle reaches over the list view below it.
  ui::Point belowEdit{200, 50};
  // The closed combo takes clicks only on its edit part, so a point inside its rectangle but below
  // that part hits the list view. Once dropped, the same point belongs to the combo.
  EXPECT_EQ(dlg.ControlAt(belowEdit), dlg.GetDlgItem(kGrid));
  EXPECT_EQ(dlg.ControlAt({200, 20}), dlg.GetDlgItem(kKind));
  dlg.Combo(kKind)->ShowDropDown(true);
  EXPECT_EQ(dlg.ControlAt(belowEdit), dlg.GetDlgItem(kKind));
}
