#include "borlex/app.h"

#include "common/message_ids.h"
#include "common/save_failure.h"
#include "borlex/delivery/boring_mgmt_dlg.h"
#include "borlex/delivery/corepic_dlg.h"
#include "borlex/delivery/grndtst_mgmt_dlg.h"
#include "borlex/delivery/othrfls_mgmt_dlg.h"
#include "borlex/delivery/data_sheet_dlg.h"
#include "borlex/delivery/soil_test_data_dlg.h"
#include "borlex/delivery/soil_test_list_dlg.h"
#include "borlex/dxf_pattern_dialog.h"
#include "borlex/exchange_hub.h"
#include "borlex/help_dialogs.h"
#include "borlex/settings/options.h"
#include "borlex/ref_data_dialog.h"
#include "borlex/sections/work_files.h"
#include "borlex/settings_dialogs.h"
#include "borlex/strings.h"
#include "platform/fs.h"
#include "platform/run_marker.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/msgbox.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {
const ui::DialogTemplate kFormTemplate{
    101, "", XYWH(0, 0, 420, 260),
    {
        {1000, CtlClass::Static, "Borlex2026 Version12", XYWH(20, 20, 380, 20)},
        {1001, CtlClass::Static, "", XYWH(20, 46, 380, 20)},
        {128, CtlClass::Picture, "", XYWH(20, 76, 380, 164)},
    }};

constexpr const char* kConverterExeName = "Dravix.exe";

// The options file keeps a setting chosen in a dialog; one it could not take
// is said, with the file and the reason.
void SaveOptionsOrSay() {
  if (!SaveOptions(ThePaths().optionsPath)) ShowSaveFailure(kMsgCannotSave, ThePaths().optionsPath);
}
constexpr const char* kMsgConverterRunning = "データ変換プログラムは既に起動しています.\n終了してから選んでください.";

bool CanOpen(const std::string& path) { return plat::fs::CanRead(path); }
}  // namespace

std::vector<ui::MenuItem> MainMenu() {
  return {
      {0, "ﾌｧｲﾙ(&F)", {{kCmdAppExit, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", {}}}},
      {kCmdBoringXml, "ボーリングXML(&B)", {}},
      {0,
       "土質試験地盤XML(&D)",
       {{kCmdDataSheet, "データシート(&D)", {}}, {kCmdSoilTestList, "試験結果一覧表(&S)", {}}}},
      {0,
       "管理XML(&A)",
       {{kCmdMgmtBoring, "地質情報(&B)", {}},
        {kCmdMgmtCorePic, "コア写真(&C)", {}},
        {kCmdMgmtGrndTest, "土質試験 地盤調査(&D)", {}},
        {kCmdMgmtOtherFiles, "その他資料(&O)", {}}}},
      {kCmdDataConvert, "データ変換(&C)", {}},
      {0,
       "設定(&S)",
       {{kCmdDxfLogPattern, "DXF柱状図模様(&1)", {}},
        {kCmdGeologyMaster, "地質名マスタファイル(&2)", {}},
        {kCmdRefDictionary, "参考データ辞書編集(&3)", {}},
        {kCmdOptions, "オプション(&O)", {}},
        {kCmdKeyBehaviour, "キーの動作(&E)", {}}}},
      {0, "ﾍﾙﾌﾟ(&H)", {{kCmdAppAbout, "ﾊﾞｰｼﾞｮﾝ情報(&A)", {}}, {kCmdHelpOperation, "操作＆ヘルプ(&H)", {}}}},
  };
}

std::string BorlexRunMarkerPath() { return DataFolder() + "\\BorlexRun.tmp"; }

void RemoveLeftoverWorkFiles() {
  for (int i = 1; i <= 54; ++i) {
    std::string path = DataFolder() + plat::Format("\\Ztmp%d.tmp", i * 10);
    if (CanOpen(path)) plat::fs::Remove(path);  // a failure is left as it is
  }
}

CBorlexView::CBorlexView() : ui::Dialog(kFormTemplate) {
  SetDefaultOptions();
  runCorePicDialog = RunCorePicDialog;
}

bool CBorlexView::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  InitFoldersAndOptions();
  // One Borlex per data folder: its work files belong to the program that
  // holds the marker, which the system lets go however that program ends.
  // A second start says so and ends before it looks at a work file; a marker
  // no running program holds is taken over. Where none can be made (no data
  // folder), the program runs on without one.
  if (!marker_.IsHeld() && marker_.Acquire(BorlexRunMarkerPath(), "BorlexRun") == plat::RunMarker::Result::kBusy) {
    ui::MessageBoxId(kMsgBorlexRunning, ui::MbButtons::Ok, DataFolder());
    if (frame_) frame_->Close();
    return true;
  }
  // Work files holding an edit no saved file holds are removed only when the
  // user says so; kept, they are the data the hub shows.
  if (WorkFilesEdited() && ui::MessageBoxId(kMsgUnsavedAtStart, ui::MbButtons::YesNo) == ui::IDYES) return true;
  RemoveLeftoverWorkFiles();
  ClearWorkFilesEdited();
  ClearWorkSourcePath();
  return true;
}

void CBorlexView::BindCommands(ui::Frame& frame) {
  frame_ = &frame;
  // The exit command and the window's close box: an edit no saved file
  // holds is never left without a question (it stays in the work files).
  frame.BindCommand(kCmdAppExit, [&frame] {
    if (!WorkFilesEdited() || ui::MessageBoxId(kMsgUnsavedExit, ui::MbButtons::YesNo) == ui::IDYES) frame.Close();
  });
  frame.BindCommand(kCmdBoringXml, [this] { OnBoringXml(); });
  frame.BindCommand(kCmdDataConvert, [this] { OnDataConvert(); });
  frame.BindCommand(kCmdDxfLogPattern, [this] { OnDxfLogPattern(); });
  frame.BindCommand(kCmdGeologyMaster, [this] { OnGeologyMaster(); });
  frame.BindCommand(kCmdOptions, [this] { OnOptions(); });
  frame.BindCommand(kCmdKeyBehaviour, [this] { OnKeyBehaviour(); });
  frame.BindCommand(kCmdMgmtBoring, [this] { OnMgmtBoring(); });
  frame.BindCommand(kCmdMgmtCorePic, [this] { OnMgmtCorePic(); });
  frame.BindCommand(kCmdMgmtOtherFiles, [this] { OnMgmtOtherFiles(); });
  frame.BindCommand(kCmdRefDictionary, [this] { OnRefDictionary(); });
  frame.BindCommand(kCmdHelpOperation, [this] { OnHelpOperation(); });
  frame.BindCommand(kCmdAppAbout, [this] { OnAppAbout(); });
  frame.BindCommand(kCmdSoilTestList, [this] {
    CSoilTestListDlg dlg;
    InstallSoilTestSubDialogs(dlg);
    dlg.DoModal();
    Repaint();
  });
  frame.BindCommand(kCmdMgmtGrndTest, [this] {
    CGrndTstMgmtDlg dlg;
    dlg.DoModal();
    Repaint();
  });
  frame.BindCommand(kCmdDataSheet, [this] {
    CDataSheetXmlDlg dlg;
    dlg.DoModal();
    Repaint();
  });
}

void CBorlexView::Repaint() { ui::CurrentFrontEnd().Invalidate(*this); }

void CBorlexView::OnBoringXml() {
  CBoringExchangeDlg dlg;
  dlg.DoModal();
  Repaint();
}

void CBorlexView::OnDataConvert() {
  std::string marker = DataFolder() + "\\DravixRun.tmp";
  std::string program = DataFolder() + "\\" + kConverterExeName;
  // A marker no running converter holds (one that was killed or crashed)
  // does not lock the converter out: the converter replaces it.
  if (plat::IsRunMarkerLive(marker)) {
    ui::MessageBoxText(kMsgConverterRunning);
    return;
  }
  if (plat::shell::Open(kConverterExeName, "", DataFolder()) <= 32) ui::MessageBoxId(kMsgProgramNotFound, ui::MbButtons::Ok, program);
}

// The dialog rewrites the map itself; nothing comes back.
void CBorlexView::OnDxfLogPattern() {
  CDxfPatternDlg dlg;
  dlg.path = DxfPatternMapPath();
  dlg.DoModal();
  Repaint();
}

void CBorlexView::OnGeologyMaster() {
  CGeoMasterDlg dlg;
  dlg.path = GeologyMasterPath();
  if (dlg.DoModal() == ui::IDOK) {
    TheOptions().texts[kGeologyMasterPathLine] = dlg.path;
    SaveOptionsOrSay();
  }
  Repaint();
}

void CBorlexView::OnOptions() {
  CBoringXmlOptionsDlg dlg;
  dlg.bits = BedXmlOptionBits();
  if (dlg.DoModal() == ui::IDOK) {
    TheOptions().texts[kBedXmlOptionBitsLine] = dlg.bits;
    SaveOptionsOrSay();
  }
  Repaint();
}

void CBorlexView::OnKeyBehaviour() {
  CKeyBehaviorDlg dlg;
  dlg.mode = EnterKeyMode();
  if (dlg.DoModal() == ui::IDOK) {
    TheOptions().ints[kEnterKeyModeLine] = dlg.mode;
    SaveOptionsOrSay();
  }
  Repaint();
}

// The dialog reads and writes the dictionary itself.
void CBorlexView::OnRefDictionary() {
  CRefDataDlg dlg;
  dlg.DoModal();
  Repaint();
}

void CBorlexView::OnMgmtBoring() {
  CBoringMgmtDlg dlg;
  dlg.DoModal();
  Repaint();
}

void CBorlexView::OnMgmtCorePic() {
  if (!runCorePicDialog) return;
  std::string text = TheOptions().texts[kCorePhotoTextLine];
  if (runCorePicDialog(text) == ui::IDOK && text.size() >= 2) {
    TheOptions().texts[kCorePhotoTextLine] = text;
    SaveOptionsOrSay();
  }
  Repaint();
}

void CBorlexView::OnMgmtOtherFiles() {
  COthrFlsMgmtDlg dlg;
  dlg.DoModal();
  Repaint();
}

void CBorlexView::OnHelpOperation() {
  CHelpDlg dlg;
  dlg.DoModal();
  Repaint();
}

void CBorlexView::OnAppAbout() {
  CBorlexAboutDlg dlg;
  dlg.DoModal();
  Repaint();
}

void RunApplication() {
  RegisterStrings();
  ui::Frame frame("Borlex2026", MainMenu());
  CBorlexView view;
  view.BindCommands(frame);
  frame.SetForm(&view);
  frame.Run();
}

}  // namespace borlex
