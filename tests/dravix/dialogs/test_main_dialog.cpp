#include <unistd.h>

#include <string>

#include "dravix/dialogs/main_dialog.h"
#include "platform/run_marker.h"
#include "platform/ui/input.h"
#include "tests/dravix/main_dialog_fixture.h"

using namespace dravix;

class MainDialogTest : public MainDialogFixture {
 protected:
  // Runs the dialog with the queued steps; returns its result.
  int Run() {
    CDravixDlg dlg;
    return dlg.DoModal();
  }
};

TEST_F(MainDialogTest, TheRunMarkerLivesAsLongAsTheDialog) {
  bool during = false;
  std::string marker;
  fe.Queue([&] {
    during = DataExists("DravixRun.tmp");
    marker = ReadData("DravixRun.tmp");
    ui::ClickControl(ui::IDCANCEL);
  });
  EXPECT_EQ(Run(), ui::IDCANCEL);
  EXPECT_TRUE(during);
  EXPECT_EQ(marker, "BxRun\r\npid " + std::to_string(getpid()) + "\r\n");
  EXPECT_FALSE(DataExists("DravixRun.tmp"));
  EXPECT_TRUE(fe.Messages().empty());
}

TEST_F(MainDialogTest, ASecondConverterEndsAtOnceWhileOneRuns) {
  plat::RunMarker running;
  ASSERT_EQ(running.Acquire(std::string(kData) + "DravixRun.tmp", "BxRun"), plat::RunMarker::Result::kHeld);
  const std::string before = ReadData("DravixRun.tmp");
  EXPECT_EQ(Run(), ui::IDCANCEL);
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].text, "データ変換プログラムは既に起動しています.");
  EXPECT_EQ(ReadData("DravixRun.tmp"), before);  // the running one's marker stays
  EXPECT_TRUE(plat::IsRunMarkerLive(std::string(kData) + "DravixRun.tmp"));
}

TEST_F(MainDialogTest, AMarkerLeftByAConverterThatEndedIsTakenOver) {
  WriteData("DravixRun.tmp", "BxRun\r\npid 999999999\r\n");
  bool live = false;
  fe.Queue([&] {
    live = plat::IsRunMarkerLive(std::string(kData) + "DravixRun.tmp");
    ui::ClickControl(ui::IDCANCEL);
  });
  EXPECT_EQ(Run(), ui::IDCANCEL);
  EXPECT_TRUE(live);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_FALSE(DataExists("DravixRun.tmp"));
}

TEST_F(MainDialogTest, StartUpLoadsItemsAndSettingsOfKindTwo) {
  fe.Queue([&] {
    const DravixState& st = ProgramState();
    EXPECT_EQ(st.conversionKind, 2);
    EXPECT_EQ(st.enterKeyMode, 1);  // from the item file's header
    EXPECT_EQ(Tables().ActiveItemTable(0, 1), "図模様");
    EXPECT_EQ(Tables().ActiveItemTable(1, 1), "Ｎ値");
    EXPECT_EQ(Settings().ints[29], 1);  // the soil file's "1m毎目盛り"
    EXPECT_EQ(st.stelvoExport[0], "TPJ2 Ge201");
    ui::ClickControl(ui::IDCANCEL);
  });
  Run();
}

TEST_F(MainDialogTest, WithoutTheTestKindListItSaysSoAndEndsAtOnce) {
  ASSERT_TRUE(plat::fs::Remove(std::string(kData) + "GrndCode.ndx"));
  EXPECT_EQ(Run(), ui::IDCANCEL);
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].text, "ファイルが見つかりません.\n( C:\\PawlgGT\\Borlex2026\\GrndCode.ndx )");
  EXPECT_FALSE(DataExists("DravixRun.tmp"));
  EXPECT_EQ(ProgramState().enterKeyMode, 0);  // the item file was not read
  EXPECT_EQ(ReadData("Syx.ndx"), Shipped("Syx.ndx"));
}

TEST_F(MainDialogTest, AStaleMarkerOfAnotherRunIsNotRemovedByAFailedStart) {
  ASSERT_TRUE(plat::fs::Remove(std::string(kData) + "GrndCode.ndx"));
  WriteData("DravixRun.tmp", "BxRun\r\n");
  Run();
  EXPECT_TRUE(DataExists("DravixRun.tmp"));
}

TEST_F(MainDialogTest, KindsEnableTheirOwnButtonsAndDropTheSource) {
  fe.Queue([&] {
    ui::Dialog* d = ui::ActiveDialog();
    d->SetDlgItemText(kIdSourcePath, "C:\\x.zqw");
    Tables().A(1, 1) = "1.0";
    ui::ClickControl(1003);  // Swedish, kind 5
    EXPECT_EQ(ProgramState().conversionKind, 5);
    EXPECT_EQ(d->GetDlgItemText(kIdSourcePath), "");
    EXPECT_EQ(Tables().A(1, 1), "");
    EXPECT_EQ(Tables().ActiveItemTable(1, 1), "スウェーデン");
    const struct {
      int id;
      bool enabled;
    } buttons[] = {{1027, true}, {1048, true}, {1024, false}, {1029, false}, {1028, false}, {1051, false},
                   {1053, false}};
    for (const auto& b : buttons) EXPECT_EQ(d->GetDlgItem(b.id)->IsEnabled(), b.enabled) << b.id;
    EXPECT_EQ(d->IsDlgButtonChecked(1003), 1);
    EXPECT_EQ(d->IsDlgButtonChecked(1000), 0);
    ui::ClickControl(1007);  // the styled log: its settings file
    EXPECT_EQ(Settings().texts[45], "《　》");
    EXPECT_TRUE(d->GetDlgItem(1051)->IsEnabled());
    ui::ClickControl(1011);
    for (int id : {1024, 1025, 1026, 1027, 1050, 1028, 1029, 1039, 1040, 1048, 1052, 1049, 1051, 1053})
      EXPECT_FALSE(d->GetDlgItem(id)->IsEnabled()) << id;
    ui::ClickControl(ui::IDCANCEL);
  });
  Run();
}

TEST_F(MainDialogTest, CancelAsksOnlyAfterAConfirmedItemDialog) {
  WriteData("Syx.ndx", "");
  fe.QueueAnswer(ui::IDYES);
  fe.Queue([&] {
    auto* d = static_cast<CDravixDlg*>(ui::ActiveDialog());
    ProgramState().logKind = 2;
    d->SetItemsChanged(1);
    ui::ClickControl(ui::IDCANCEL);
  });
  EXPECT_EQ(Run(), ui::IDCANCEL);
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].id, 800);
  EXPECT_EQ(ReadData("Syx.ndx").substr(0, 9), "$$X,0,3\r\n");
}

TEST_F(MainDialogTest, OkSavesTheItemsAndAFailedSaveKeepsTheDialogOpen) {
  fe.Queue([&] {
    ProgramState().enterKeyMode = 2;
    ProgramState().paths.itemTable = "C:\\NoSuchFolder\\Syx.ndx";
    ui::ClickControl(ui::IDOK);
    EXPECT_EQ(fe.Messages().size(), 1u);
    EXPECT_FALSE(ui::ActiveDialog()->IsEnded());
    ProgramState().paths.itemTable = std::string(kData) + "Syx.ndx";
    ui::ClickControl(ui::IDOK);
  });
  EXPECT_EQ(Run(), ui::IDOK);
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].text, "保存できませんでした.\n（C:\\NoSuchFolder\\Syx.ndx）\n理由：保存先のフォルダがありません");
  std::string expected = Shipped("Syx.ndx");
  expected.replace(0, 7, "$$X,2,1");
  EXPECT_EQ(ReadData("Syx.ndx"), expected);
}

TEST_F(MainDialogTest, TheReturnKeyFollowsTheEnterKeyMode) {
  const struct {
    int mode;
    bool ends;
  } cases[] = {{0, true}, {1, false}, {2, false}};
  for (const auto& c : cases) {
    fe.Reset();
    fe.Queue([&] {
      ProgramState().enterKeyMode = c.mode;
      ui::FocusControl(1013);
      ui::PressKey(ui::VK_RETURN);
      const bool ended = ui::ActiveDialog()->IsEnded();
      EXPECT_EQ(ended, c.ends) << c.mode;
      if (c.mode == 1) {
        EXPECT_NE(ui::ActiveDialog()->GetFocusId(), 1013);
      } else if (c.mode == 2) {
        EXPECT_EQ(ui::ActiveDialog()->GetFocusId(), 1013);
      }
      if (!ended) ui::ClickControl(ui::IDCANCEL);
    });
    Run();
  }
}

TEST_F(MainDialogTest, TheSystemMenuAndTheVersionButtonShowTheAboutBox) {
  fe.Queue([&] {
    ui::Dialog* d = ui::ActiveDialog();
    ASSERT_EQ(d->SystemMenu().size(), 1u);
    EXPECT_EQ(d->SystemMenu()[0].second, "データ変換Dravixのﾊﾞｰｼﾞｮﾝ情報(&A)");
    EXPECT_TRUE(d->SysCommand(kAboutCommand));
    EXPECT_FALSE(d->SysCommand(32));
  });
  fe.Queue([&] {
    EXPECT_EQ(ui::ActiveDialog()->TemplateId(), 100);
    ui::ClickControl(ui::IDOK);
  });
  fe.Queue([&] { ui::ClickControl(kIdVersion); });
  fe.Queue([&] {
    EXPECT_EQ(ui::ActiveDialog()->TemplateId(), 100);
    ui::ClickControl(ui::IDOK);
  });
  fe.Queue([&] { ui::ClickControl(ui::IDCANCEL); });
  Run();
}
