/*
 * Runs the converter's main dialog, where the user picks a conversion kind, opens that kind's item
 * and style dialogs, and names the source and output. OnInitDialog first checks that the ground
 * test code file opens and that no running converter holds the run marker. It then sets up kind 2,
 * loading the DXF pattern map, the item table, kind 2's item column and its settings. Each kind
 * radio goes through OnKind, which swaps pattern maps and settings as the kind changes and enables
 * only that kind's buttons. OK always saves the item table, Cancel saves it on request when items
 * changed, and destroying the dialog releases the run marker.
 */
#include "common/save_failure.h"
#include "dravix/dialogs/main_dialog.h"

#include "common/message_ids.h"
#include "dravix/dialogs/about_dialog.h"
#include "dravix/data_folder.h"
#include "dravix/dialogs/dialog_kit.h"
#include "dravix/item_table_file.h"
#include "dravix/pattern_map.h"
#include "dravix/program_state.h"
#include "platform/fs.h"
#include "platform/ui/msgbox.h"

namespace dravix {

using ui::CtlClass;
using ui::XYWH;

namespace {

// Only the first kind radio carries kGroup. CheckKindRadio sets every kind radio's check itself,
// so the shown kind follows conversionKind.
constexpr std::uint32_t kRadioFirst = ui::kAuto | ui::kGroup;

// The conversion kinds as radio buttons in their three groups, the source
// and output fields and the buttons; the control ids are the ones the
// converter's handlers and scripts use.
const ui::DialogTemplate kMainTemplate{
    102, "データ変換 Dravix", XYWH(0, 0, 660, 470),
    {
        {2001, CtlClass::GroupBox, "変換形式", XYWH(8, 6, 320, 420)},
        {2002, CtlClass::Static, "変換フォーマットを選択して下さい", XYWH(18, 24, 300, 18)},
        {2003, CtlClass::GroupBox, "CAD用DXF形式", XYWH(14, 46, 308, 270)},
        {2004, CtlClass::Static, "断面用簡略柱状図", XYWH(22, 64, 150, 18)},
        {2005, CtlClass::Static, "dxf", XYWH(180, 64, 40, 18)},
        {2006, CtlClass::Static, "1", XYWH(228, 64, 20, 18)},
        {2007, CtlClass::Static, "2", XYWH(280, 64, 20, 18)},
        {1000, CtlClass::RadioButton, "土質", XYWH(22, 84, 150, 20), kRadioFirst},
        {1024, CtlClass::Button, "作図項目", XYWH(176, 82, 70, 22)},
        {1029, CtlClass::Button, "様式設定", XYWH(250, 82, 66, 22)},
        {1001, CtlClass::RadioButton, "岩盤", XYWH(22, 108, 150, 20), ui::kAuto},
        {1025, CtlClass::Button, "作図項目", XYWH(176, 106, 70, 22)},
        {1039, CtlClass::Button, "様式設定", XYWH(250, 106, 66, 22)},
        {1002, CtlClass::RadioButton, "地すべり", XYWH(22, 132, 150, 20), ui::kAuto},
        {1026, CtlClass::Button, "作図項目", XYWH(176, 130, 70, 22)},
        {1040, CtlClass::Button, "様式設定", XYWH(250, 130, 66, 22)},
        {1003, CtlClass::RadioButton, "スウェーデン", XYWH(22, 156, 150, 20), ui::kAuto},
        {1027, CtlClass::Button, "作図項目", XYWH(176, 154, 70, 22)},
        {1048, CtlClass::Button, "様式設定", XYWH(250, 154, 66, 22)},
        {1004, CtlClass::RadioButton, "簡易動的コ-ン", XYWH(22, 180, 150, 20), ui::kAuto},
        {1050, CtlClass::Button, "作図項目", XYWH(176, 178, 70, 22)},
        {1052, CtlClass::Button, "様式設定", XYWH(250, 178, 66, 22)},
        // The bullet heads the group of the styled logs below.
        {2008, CtlClass::Static, "・", XYWH(22, 258, 14, 18)},
        {1005, CtlClass::RadioButton, "断面図", XYWH(22, 228, 150, 20), ui::kAuto},
        {1028, CtlClass::Button, "作図項目", XYWH(176, 226, 70, 22)},
        {1049, CtlClass::Button, "様式設定", XYWH(250, 226, 66, 22)},
        {2009, CtlClass::Static, "柱状図", XYWH(36, 258, 100, 18)},
        {2010, CtlClass::Static, "dxf", XYWH(180, 258, 40, 18)},
        {1007, CtlClass::RadioButton, "Tivra柱状図", XYWH(22, 280, 150, 20), ui::kAuto},
        {1051, CtlClass::Button, "様式設定", XYWH(250, 278, 66, 22)},
        {2011, CtlClass::GroupBox, "柱状図データファイル形式", XYWH(14, 322, 308, 98)},
        {1010, CtlClass::RadioButton, "Tivra柱状図", XYWH(22, 342, 150, 20), ui::kAuto},
        {2012, CtlClass::Static, "zqw", XYWH(180, 342, 40, 18)},
        {1053, CtlClass::Button, "柱状図種類", XYWH(230, 340, 86, 22)},
        {1011, CtlClass::RadioButton, "Stelvo Ver.2", XYWH(22, 366, 150, 20), ui::kAuto},
        {2013, CtlClass::Static, "bor", XYWH(180, 366, 40, 18)},
        {1006, CtlClass::Button, "7 yobi", XYWH(230, 392, 40, 22), ui::kHidden},
        {1009, CtlClass::Button, "10 yobi", XYWH(276, 392, 40, 22), ui::kHidden},
        {1030, CtlClass::CheckBox, "「DXF柱状図模様」の設定で柱状図模様を更新する", XYWH(8, 432, 316, 20), ui::kAuto},
        {1031, CtlClass::CheckBox, "ファイル名を自動表示", XYWH(330, 432, 144, 20), ui::kAuto},
        {2014, CtlClass::Static, "変換するファイル", XYWH(340, 10, 150, 18)},
        {1022, CtlClass::Button, "開く", XYWH(500, 6, 150, 24)},
        {1013, CtlClass::Edit, "", XYWH(340, 34, 310, 22)},
        {2015, CtlClass::Static, "ヘッダ", XYWH(340, 62, 80, 18)},
        {1014, CtlClass::Edit, "", XYWH(420, 60, 230, 22)},
        {2016, CtlClass::Static, "調査名", XYWH(340, 88, 80, 18)},
        {1015, CtlClass::Edit, "", XYWH(420, 86, 230, 22)},
        {2017, CtlClass::Static, "ボーリング名", XYWH(340, 114, 80, 18)},
        {1016, CtlClass::Edit, "", XYWH(420, 112, 230, 22)},
        {2018, CtlClass::Static, "メモ", XYWH(340, 140, 80, 18)},
        {1017, CtlClass::Edit, "", XYWH(420, 138, 230, 22)},
        {1149, CtlClass::Static, "", XYWH(340, 166, 80, 18)},
        {1018, CtlClass::Edit, "", XYWH(420, 164, 230, 22)},
        {2019, CtlClass::Static, "変換元に影響はありません", XYWH(340, 196, 310, 18)},
        {1023, CtlClass::Button, "名前を付けて保存", XYWH(500, 218, 150, 24)},
        {1012, CtlClass::Edit, "", XYWH(340, 248, 310, 22)},
        {1035, CtlClass::Edit, "", XYWH(340, 276, 310, 22)},
        {1033, CtlClass::Static, "DXFはAutoCAD仕様", XYWH(340, 306, 310, 18)},
        {1019, CtlClass::Edit, "", XYWH(340, 330, 60, 22), ui::kHidden},
        {1020, CtlClass::Edit, "", XYWH(404, 330, 60, 22), ui::kHidden},
        {1021, CtlClass::Edit, "", XYWH(468, 330, 60, 22), ui::kHidden},
        {1045, CtlClass::Button, "ｵﾌﾟｼｮﾝ", XYWH(340, 392, 90, 24)},
        {1046, CtlClass::Button, "バージョン", XYWH(436, 392, 90, 24)},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(480, 432, 80, 26), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(570, 432, 80, 26)},
    }};

constexpr const char* kMsgAlreadyRunning = "データ変換プログラムは既に起動しています.";

// The radios of kinds 2..10.

constexpr int kKindRadios[] = {1000, 1001, 1002, 1003, 1004, 1005, 1007, 1010, 1011};
// The button at position n (from 1) belongs to kind n + 1.
constexpr int kItemButtons[] = {1024, 1025, 1026, 1027, 1050, 1028};
constexpr int kStyleButtons[] = {1029, 1039, 1040, 1048, 1052, 1049, 1051};

}  // namespace

// The radio for kind k calls OnKind(k).
CDravixDlg::CDravixDlg() : ui::Dialog(kMainTemplate) {
  for (int k = 2; k <= 10; ++k) {
    const int radio = kKindRadios[k - 2];
    Bind(radio, ui::Notify::Clicked, [this, k] { OnKind(k); });
  }
  Bind(kIdVersion, ui::Notify::Clicked, [this] { OnVersion(); });
  Bind(kIdOpen, ui::Notify::Clicked, [this] { OnOpen(); });
  Bind(kIdSaveAs, ui::Notify::Clicked, [this] { OnSaveAs(); });
  // The hidden 1009 button is bound to an empty handler, so its click does no work.
  Bind(1009, ui::Notify::Clicked, [] {});
  // The item buttons of kinds 2..6 pass their kind; 1028 (kind 7) opens the section items instead.
  for (int k = 2; k <= 6; ++k) Bind(kItemButtons[k - 2], ui::Notify::Clicked, [this, k] { OnKindItems(k); });
  Bind(1028, ui::Notify::Clicked, [this] { OnSectionItems(); });
  // The style buttons of kinds 2..6 share one handler that receives no kind; 1049 (kind 7) and
  // 1051 (kind 8) have handlers of their own.
  for (int k = 2; k <= 6; ++k) Bind(kStyleButtons[k - 2], ui::Notify::Clicked, [this] { OnSimpleLogStyle(); });
  Bind(1049, ui::Notify::Clicked, [this] { OnSectionStyle(); });
  Bind(1051, ui::Notify::Clicked, [this] { OnCadLogSettings(); });
  Bind(kIdLogKind, ui::Notify::Clicked, [this] { OnLogKind(); });
  Bind(kIdKeyOption, ui::Notify::Clicked, [this] { OnKeyOption(); });
  // On destroy, OnDestroy releases the run marker.
  Bind(0, ui::Notify::Destroy, [this] { OnDestroy(); });
}

bool CDravixDlg::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  // The about entry is added only when its string loads non-empty.
  const std::string about = ui::LoadString(borlex::kStrDxAboutMenu);
  if (!about.empty()) AppendSystemMenu(kAboutCommand, about);
  itemsChanged_ = 0;
  // InitDataFolder runs before the paths are read below.
  InitDataFolder();
  DravixState& st = ProgramState();
  const Paths& p = st.paths;
  {
    // The reader lives in its own block, so the file is closed before anything else starts.
    plat::fs::LineReader probe;
    if (!probe.Open(p.groundTestCodes, plat::fs::LineReader::kBinary)) {
      // Said, not silent; and nothing more starts: no marker, no settings.
      ui::MessageBoxId(borlex::kMsgDxFileNotFound, ui::MbButtons::Ok, p.groundTestCodes);
      // itemsChanged_ is 0 here, so OnCancel ends the dialog without asking to save.
      OnCancel();
      return true;
    }
  }
  // One converter at a time: a marker a running converter holds ends this
  // start; one left by a converter that no longer runs is taken over.
  if (marker_.Acquire(p.runMarker, "BxRun") == plat::RunMarker::Result::kBusy) {
    ui::MessageBoxText(kMsgAlreadyRunning);
    OnCancel();
    return true;
  }
  // The dialog starts as kind 2, with the pattern update turned on.
  st.sourceFileKind = 0;
  st.patternUpdateFlag = 1;
  st.conversionKind = 2;
  CheckKindRadio(2);
  EnableKindButtons(2);
  // Mode 0 with the DXF pattern map path, as for every drawing kind; OnKind loads the geology
  // master with mode 1 for kinds 9 and 10.
  LoadDxfPatternMap(st.settings.texts[kDxfPatternMapPathLine], 0);
  // The table must be loaded before its kind 2 column is copied.
  LoadItemTable(p.itemTable);
  CopyKindItemColumn(2);
  LoadSettingsFile(2, false);
  ClearSource();
  SetStelvoDefaults();
  // patternUpdateFlag = 1 checks the box, and automatic file names start switched on.
  CheckDlgButton(kIdPatternUpdate, st.patternUpdateFlag);
  CheckDlgButton(kIdAutoFileName, 1);
  // Mode 0 selects the "総削孔長 m" caption.
  SetSourceCaption(0, kIdSourceCaption);
  return true;
}

// Every item button, style button and the log-kind button are disabled first; then at most the
// kind's own two are enabled. Kinds 9 and 10 get none, and kind 8 gets only style button 1051. The
// log-kind button is enabled here for no kind.
void CDravixDlg::EnableKindButtons(int kind) {
  for (int id : kItemButtons) EnableItem(id, false);
  for (int id : kStyleButtons) EnableItem(id, false);
  EnableItem(kIdLogKind, false);
  if (kind >= 2 && kind <= 7) EnableItem(kItemButtons[kind - 2], true);
  if (kind >= 2 && kind <= 8) EnableItem(kStyleButtons[kind - 2], true);
}

// A kind outside 2..10 leaves every radio unchecked.
void CDravixDlg::CheckKindRadio(int kind) {
  for (int id : kKindRadios) CheckDlgButton(id, 0);
  if (kind >= 2 && kind <= 10) CheckDlgButton(kKindRadios[kind - 2], 1);
}

void CDravixDlg::ClearSource() {
  // Empties every control from kIdSourcePath through kIdSourceLast, then the boring tables.
  for (int id = kIdSourcePath; id <= kIdSourceLast; ++id) SetDlgItemText(id, "");
  ClearBoringTables(Tables());
}

void CDravixDlg::SetSourceCaption(int mode, int controlId) {
  // Mode 1 gives the distance/elevation caption; any other mode gives the other one.
  SetDlgItemText(controlId, mode == 1 ? "距離 標高 1st" : "総削孔長 m");
}

// Clicking the current kind again reloads nothing, but it still clears the source.
void CDravixDlg::OnKind(int kind) {
  DravixState& st = ProgramState();
  // before must be read here, before conversionKind is updated below.
  const int before = st.conversionKind;
  // Between the drawing kinds (2..8) and the data-file kinds (9, 10) the
  // geology-name map changes too.
  const bool dataFileKind = before == 9 || before == 10;
  // The map changes only when crossing between drawing kinds (2..8) and data-file kinds. Examples:
  // 3 to 9 loads the geology master, 9 to 10 loads nothing, and 10 to 4 reloads the DXF map.
  if (kind <= 8 && dataFileKind) LoadDxfPatternMap(st.settings.texts[kDxfPatternMapPathLine], 0);
  if (kind >= 9 && !dataFileKind) LoadDxfPatternMap(st.settings.texts[kGeologyMasterPathLine], 1);
  // Kinds 2..6 get their item column and settings file only when the kind changes, and kind 7
  // loads the system settings when it is entered. Kinds 8..10 load no settings file here.
  if (kind <= 6) {
    if (before != kind) {
      CopyKindItemColumn(kind);
      LoadSettingsFile(kind, false);
    }
  } else if (kind == 7) {
    if (before != 7) LoadSettingsFile(kSystemSettingsKind, false);
  }
  ClearSource();
  st.conversionKind = kind;
  CheckKindRadio(kind);
  EnableKindButtons(kind);
  // Kind 8 reloads its CAD log settings on every click, after the state has been updated.
  if (kind == 8) LoadCadLogSettings(8);
}

// A failed save shows the message with the item table path and returns false.
bool CDravixDlg::SaveItems() {
  if (SaveItemTable(ProgramState().paths.itemTable)) return true;
  borlex::ShowSaveFailure(borlex::kMsgDxCannotSave, ProgramState().paths.itemTable);
  return false;
}

void CDravixDlg::OnOK() {
  // A failed save keeps the dialog open: the items are not lost.
  if (!SaveItems()) return;
  EndDialog(ui::IDOK);
}

// The question is asked only when items changed. No ends the dialog without saving, while Yes
// followed by a failed save keeps the dialog open.
void CDravixDlg::OnCancel() {
  if (itemsChanged_ && ui::MessageBoxId(borlex::kMsgDxSaveItems, ui::MbButtons::YesNo) == ui::IDYES) {
    if (!SaveItems()) return;
  }
  EndDialog(ui::IDCANCEL);
}

// Uses the same Enter key handling as DravixDialog, which this dialog does not derive from.
bool CDravixDlg::PreTranslateMessage(ui::Msg& msg) {
  return PreTranslateEnterKey(*this, msg);
}

void CDravixDlg::OnSysCommand(int id) {
  // The low four bits are masked off before comparing, so a command that differs from
  // kAboutCommand only in those bits still opens the about dialog.
  if ((id & 0xFFF0) == kAboutCommand) RunAboutDialog();
}

void CDravixDlg::OnVersion() { RunAboutDialog(); }

void CDravixDlg::OnDestroy() {
  // Releases the marker taken in OnInitDialog.
  marker_.Release();
}

}  // namespace dravix
