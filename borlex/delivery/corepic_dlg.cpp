/*
 * Edits the core photo management file COREPIC.XML as a grid page with one row per photo, keyed by
 * boring serial, photo serial and kind letter. The column config and the dialog template are built
 * once at namespace scope, and the constructor binds the buttons and the focus events. The kind
 * radio buttons set pictureKind_ (0 core, 1 continuous), which gives the row's letter and enables
 * the shot fields only for core photos. Opening replaces the rows and keeps the file's account in
 * opened_. Saving checks the composed bytes against that account before writing, then stores the
 * weather names in the dictionary.
 */
#include "borlex/delivery/corepic_dlg.h"

#include "borlex/delivery/boring_mgmt_dlg.h"
#include "borlex/delivery/boring_xml.h"
#include "borlex/delivery/corepic_xml.h"
#include "borlex/delivery/dialog_controls.h"
#include "borlex/delivery/mgmt_file.h"
#include "borlex/delivery/save_judge.h"
#include "common/list_helpers.h"
#include "common/message_ids.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

// kNoRole is a hidden edit with no tab stop and no handler in this file.
enum : int {
  kSerial = 1006, kPhoto = 1010, kKindCore = 1055, kKindContinuous = 1004, kProposed = 1028, kCopyName = 1038,
  kExtension = 1050, kFile = 1011, kName = 1012, kTop = 1013, kBottom = 1014, kDate = 1000, kTime = 1001,
  kWeather = 1026, kPlace = 1047, kRowComment = 1027, kExtensionText = 1002, kImportBed = 1009, kOpen = 1034,
  kGuideline = kGuidelineFieldId, kComment = kCommentFieldId, kNoRole = 1017,
};

// Grid columns counted from 1, as the engine counts them.
constexpr int kSerialColumn = 1, kPhotoColumn = 2, kKindColumn = 3, kFileColumn = 4, kNameColumn = 5,
              kDateColumn = 8;

// Index 0 is the core photo and index 1 the continuous one; KindLetter gives "R" only for
// pictureKind_ 1 and "C" for any other value.
constexpr const char* kKindLetters[2] = {"C", "R"};
// The fields a continuous core photo does without.
constexpr int kCoreOnlyFields[] = {kDate, kTime, kPlace, kWeather};

// Filter pairs are separated by "|", and the pair list ends with "||".
constexpr const char* kOpenFilter = "コア写真管理(COREPIC.XML)、*.XML|*.xml|すべて(*.*)|*.*||";
constexpr const char* kSaveFilter = "コア情報管理(COREPIC.XML)、*.XML|*.xml|すべて(*.*)|*.*||";

// The same index is passed to both OpenManagementFile and SaveManagementFile.
const ManagementIndex kCorePicIndex("\\FilePic.ndx");

// The weather combo is filled from the dictionary under "天候" at init and saved back on every save.
const std::vector<DictionaryCombo> kWeatherCombo = {{kWeather, "天候"}};

// The key is the integer boring serial (0 to 9999) in column 1 and the photo serial (0 to 9999) in
// column 2; FindPhotoRow also compares the kind letter.
GridPageConfig MakeConfig() {
  GridKey key = IntegerKey("ボーリング、写真連番、写真種類", "", 0, 9999);
  key.secondColumn = kPhotoColumn;
  key.secondMin = 0;
  key.secondMax = 9999;
  key.missingName = "連番と写真種類";
  // 追加 and 上書き leave the boring, the date, time, weather and place for the next photo.
  auto kept = [](const char* heading, int width, int id, int flag = 1) {
    // keptByClear marks the columns whose fields survive a clear after 追加 or 上書き.
    return GridColumn{.heading = heading, .width = width, .fieldId = id, .enterFlag = flag, .keptByClear = true};
  };
  // GridOrder writes the rows in grid order, with no sorting by serial.
  return GridPageConfig{
      .columns =
          {
              kept("連番", 40, kSerial),
              {"写真連番", 46, kPhoto, 1},
              // No field: the kind buttons give it.
              {"種類", 36, 0, 1},
              {"ファイル名", 96, kFile, 1},
              kept("ﾎﾞ-ﾘﾝｸ名", 66, kName),
              {"コア上", 50, kTop, 1},
              {"コア下", 50, kBottom, 1},
              kept("年月日", 80, kDate),
              kept("時刻", 48, kTime),
              kept("天候", 100, kWeather),
              kept("箇所", 120, kPlace, 2),
              {"コメント", 120, kRowComment, -1},
          },
      .rowLimit = CCorePicDlg::kRowLimit,
      .key = key,
      .order = SaveOrder::GridOrder,
      .cancelAsksEveryEdit = true,
      .fileFields = {kGuideline, kComment},
  };
}

// This runs during static initialisation, so MakeConfig must not depend on anything set up later.
const GridPageConfig kConfig = MakeConfig();

std::vector<ui::ControlTemplate> Controls() {
  return {
      {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 1000, 700), ui::kHidden},
      Label(2001, "管理ファイル ", XYWH(10, 8, 90, 18)),
      Label(2002, "COREPIC．XML", XYWH(100, 8, 120, 18)),
      Label(2003, "適用要領基準", XYWH(230, 8, 90, 18)),
      Combo(kGuideline, XYWH(322, 4, 160, 120), {"土木201610-01"}),
      Label(2010, "ボーリング連番", XYWH(10, 36, 100, 18)),
      Field(kSerial, XYWH(10, 56, 70, 22)),
      Label(2011, "写真連番", XYWH(86, 36, 70, 18)),
      Field(kPhoto, XYWH(86, 56, 60, 22)),
      {kKindCore, CtlClass::RadioButton, "ボーリングコア写真", XYWH(160, 36, 170, 20), ui::kGroup},
      {kKindContinuous, CtlClass::RadioButton, "連続ﾎﾞｰﾘﾝｸﾞコア写真", XYWH(160, 58, 170, 20)},
      {kProposed, CtlClass::Edit, "", XYWH(340, 56, 100, 22), ui::kGroup},
      {kCopyName, CtlClass::Button, "↓", XYWH(442, 56, 24, 22)},
      Label(2012, "拡張子", XYWH(470, 36, 60, 18)),
      Combo(kExtension, XYWH(470, 56, 90, 160), {".JPG", ".JPEG", ".HEIC", ".jpg", ".jpeg", ".heic", ".webp", ""}),
      Label(2013, "写真ファイル名", XYWH(340, 84, 120, 18)),
      Field(kFile, XYWH(340, 104, 150, 22)),
      Label(2014, "ボーリング名", XYWH(10, 84, 100, 18)),
      Field(kName, XYWH(10, 104, 150, 22)),
      Label(2015, "コア上端(m)", XYWH(170, 84, 80, 18)),
      Field(kTop, XYWH(170, 104, 70, 22)),
      Label(2016, "コア下端(m)", XYWH(250, 84, 80, 18)),
      Field(kBottom, XYWH(250, 104, 70, 22)),
      Label(2017, "撮影年月日 yyyy-mm-dd", XYWH(10, 132, 160, 18)),
      Field(kDate, XYWH(10, 152, 110, 22)),
      Label(2018, "撮影時刻 hh:mm", XYWH(130, 132, 110, 18)),
      Field(kTime, XYWH(130, 152, 70, 22)),
      Label(2019, "撮影日天候", XYWH(210, 132, 90, 18)),
      Combo(kWeather, XYWH(210, 152, 130, 160)),
      Label(2020, "撮影箇所", XYWH(350, 132, 90, 18)),
      Field(kPlace, XYWH(350, 152, 200, 22)),
      Label(2021, "写真コメント", XYWH(560, 132, 100, 18)),
      Field(kRowComment, XYWH(560, 152, 300, 22)),
      Label(2022, "拡張子(ｵﾌﾟｼｮﾝ)", XYWH(580, 36, 110, 18)),
      Field(kExtensionText, XYWH(580, 56, 80, 22)),
      {kNoRole, CtlClass::Edit, "", XYWH(680, 56, 60, 22), ui::kHidden | ui::kNoTabStop},
      {kImportBed, CtlClass::Button, "BEDx．XML 開く", XYWH(10, 184, 130, 28)},
      {kOpen, CtlClass::Button, "開く", XYWH(150, 184, 80, 28)},
      {1024, CtlClass::Button, "追加", XYWH(580, 184, 80, 28)},
      {1045, CtlClass::Button, "上書き", XYWH(666, 184, 80, 28)},
      {1025, CtlClass::Button, "削除", XYWH(752, 184, 80, 28)},
      {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
      {kGridId, CtlClass::ListView, "", XYWH(10, 222, 980, 410), ui::kSingleSel},
      Label(2023, "コメント", XYWH(10, 648, 60, 18)),
      Field(kComment, XYWH(72, 644, 600, 22)),
      {ui::IDOK, CtlClass::Button, "保存", XYWH(700, 640, 130, 32), ui::kDefPush},
      {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(840, 640, 130, 32)},
  };
}

const ui::DialogTemplate kTemplate{157, "ボーリングコア写真管理 COREPIC.XML  [o2oo.dtd]", XYWH(0, 0, 1000, 700),
                                   Controls()};

}  // namespace

// Only the open, import, copy and kind buttons, plus the focus events, are bound here; 追加, 上書き and
// 削除 are left to GridPage.
CCorePicDlg::CCorePicDlg() : GridPage(kTemplate, kConfig, 0) {
  Bind(kOpen, ui::Notify::Clicked, [this] { OnOpenCorePic(); });
  Bind(kImportBed, ui::Notify::Clicked, [this] { OnOpenBedXml(); });
  Bind(kCopyName, ui::Notify::Clicked, [this] { OnCopyFileName(); });
  Bind(kKindCore, ui::Notify::Clicked, [this] { OnKindCore(); });
  Bind(kKindContinuous, ui::Notify::Clicked, [this] { OnKindContinuous(); });
  Bind(kProposed, ui::Notify::SetFocus, [this] { UpdatePhotoFileName(); });
  Bind(kExtension, ui::Notify::KillFocus, [this] {
    // The name composed while no entry is typed is the dialog's own, not an
    // entry: passing through the extension asks nothing later.
    const bool typed = TypedEntryPending();
    // The proposal is refreshed first, so the file name uses the current serials and kind: a
    // proposed "ABC" with ".JPG" gives "ABC.JPG".
    UpdatePhotoFileName();
    SetDlgItemText(kFile, GetDlgItemText(kProposed) + GetDlgItemText(kExtension));
    if (!typed) MarkFieldsShown(kFileColumn);
    OnFieldChanged();
  });
  // This only warns: the typed text stays and focus moves on.
  Bind(kExtensionText, ui::Notify::KillFocus, [this] {
    if (!IsPhotoExtension(GetDlgItemText(kExtensionText))) ui::MessageBoxId(kMsgBadExtension);
  });
}

// kKindCore opens the radio group (kGroup), so radio index 0 is core and 1 is continuous, which
// matches SetKind.
void CCorePicDlg::DoDataExchange(ui::DataExchange& dx) {
  dx.Radio(kKindCore, pictureKind_);
  dx.Text(kExtensionText, photoExtensionText);
}

void CCorePicDlg::OnInitPage() {
  // Each init starts as a core photo with no last path and the current guideline label.
  OnKindCore();
  lastPath_.clear();
  SetDlgItemText(kGuideline, kGuidelineVersionLabel);
  FillDictionaryCombos(*this, dictionary_, kWeatherCombo);
}

// After an entry, focus goes to the BEDx button.
int CCorePicDlg::FocusAfterEntry(bool) const { return kImportBed; }

const char* CCorePicDlg::KindLetter() const { return kKindLetters[pictureKind_ == 1 ? 1 : 0]; }

// The two radios are checked by hand to follow kind, and the four shot fields are disabled for a
// continuous photo.
void CCorePicDlg::SetKind(int kind) {
  pictureKind_ = kind;
  CheckDlgButton(kKindCore, kind == 0 ? 1 : 0);
  CheckDlgButton(kKindContinuous, kind == 1 ? 1 : 0);
  for (int id : kCoreOnlyFields) EnableItem(id, kind == 0);
}

// A kind click clears fieldsOfContinuousRow_, so the shot fields then count as leftovers from the
// last core photo.
void CCorePicDlg::OnKindCore() {
  SetKind(0);
  fieldsOfContinuousRow_ = false;
}
void CCorePicDlg::OnKindContinuous() {
  SetKind(1);
  fieldsOfContinuousRow_ = false;
}

// A continuous photo added records no shot: the date, time, weather and place
// kept in the fields for the next core photo do not go into its row. The
// fields of a continuous row shown (an older file's may hold its shot) are
// its own and stay.
void CCorePicDlg::OnFieldsRead() {
  // The kind column has no field, so its value comes from the buttons; columns 8 to 11 are the
  // date, time, weather and place.
  FieldValue(kKindColumn) = KindLetter();
  if (pictureKind_ == 1 && !fieldsOfContinuousRow_)
    for (int c = kDateColumn; c <= kDateColumn + 3; ++c) FieldValue(c).clear();
}

// The proposed name is cleared with the fields, since it was composed from them.
void CCorePicDlg::OnFieldsCleared() {
  SetDlgItemText(kProposed, "");
  fieldsOfContinuousRow_ = false;
}

// Only row selection (column 0) or the kind cell changes the kind; grid text columns count from 0,
// so each index is one less.
void CCorePicDlg::OnRowShown(int row, int column) {
  if (column != 0 && column != kKindColumn) return;
  const bool continuous = IsContinuousKind(Grid()->GetItemText(row - 1, kKindColumn - 1));
  SetKind(continuous ? 1 : 0);
  fieldsOfContinuousRow_ = continuous;
}

bool CCorePicDlg::ValidateFields(int count, MessageMode mode) {
  if (!GridPage::ValidateFields(count, mode)) return false;
  // The name is checked only when the validated fields reach the name column, and never in silent
  // mode.
  if (count >= kNameColumn && mode != MessageMode::Silent) WarnFullWidthAlnum(FieldValue(kNameColumn));
  return true;
}

// Every row is compared: the same serials and the same kind letter.
int CCorePicDlg::FindPhotoRow(int lastRow) const {
  const auto& fields = RowBuffer();
  auto* grid = Grid();
  // The result is 1-based, with 0 meaning no match; only rows before lastRow are searched.
  for (int r = 0; r < lastRow && r < grid->GetItemCount(); ++r) {
    const std::string rowSerial = grid->GetItemText(r, kSerialColumn - 1);
    const std::string rowPhoto = grid->GetItemText(r, kPhotoColumn - 1);
    // Serials read whole by the number rule: "7" is "0007", "7x" no serial.
    if (!HasNumber(ReadNumberText(rowSerial)) || !HasNumber(ReadNumberText(rowPhoto))) continue;
    if (SameWholeNumberCell(rowSerial, fields[kSerialColumn]) && SameWholeNumberCell(rowPhoto, fields[kPhotoColumn]) &&
        grid->GetItemText(r, kKindColumn - 1) == fields[kKindColumn])
      return r + 1;
  }
  return 0;
}

// Both lookups use the same three-part match.
int CCorePicDlg::FindSameRecord(int lastRow) const { return FindPhotoRow(lastRow); }
int CCorePicDlg::FindOverwriteRow(int lastRow) const { return FindPhotoRow(lastRow); }

void CCorePicDlg::OnFieldChanged() {
  // With no current cell, nothing in the grid follows the fields.
  if (!HasCurrentCell()) return;
  const int row = CurrentRow() - 1;
  auto* grid = Grid();
  const std::string rowSerial = grid->GetItemText(row, kSerialColumn - 1);
  const std::string rowPhoto = grid->GetItemText(row, kPhotoColumn - 1);
  // If the current row holds a numeric serial and the fields name a different photo, 追加 is enabled
  // and the row is left alone. For example, a row 7/1/C with fields 7/2/C enables 追加; a row with
  // neither serial numeric is always updated.
  if (HasNumber(ReadNumberText(rowSerial)) || HasNumber(ReadNumberText(rowPhoto))) {
    const bool same = SameWholeNumberCell(rowSerial, GetDlgItemText(kSerial)) &&
                      SameWholeNumberCell(rowPhoto, GetDlgItemText(kPhoto)) &&
                      grid->GetItemText(row, kKindColumn - 1) == KindLetter();
    if (!same) {
      EnableItem(Config().addButton, true);
      return;
    }
  }
  UpdateRowFromFields();
}

bool CCorePicDlg::OnLeaveField(int column) {
  if (column == kDateColumn) {
    const std::string date = GetDlgItemText(kDate);
    std::string year;
    StrBeforeOrAll(year, date, "-");
    // Only an all-digit entry is checked, since a dash stops IsNumericText; "1899" is reported and
    // "2024-5-1" is not checked.
    if (IsNumericText(date) == 1 && ReadCellInteger(year) < 1900) ui::MessageBoxId(kMsgDateFormat);
  }
  // Leaving the serial enables 追加 only when no row is current.
  if (column == kSerialColumn) EnableItem(Config().addButton, !HasCurrentCell());
  OnFieldChanged();
  if (column == kPhotoColumn) UpdatePhotoFileName();
  // Returning false lets the leave go ahead every time.
  return false;
}

void CCorePicDlg::UpdatePhotoFileName() {
  SetDlgItemText(kProposed, ProposedPhotoName(KindLetter(), GetDlgItemText(kSerial), GetDlgItemText(kPhoto)));
}

void CCorePicDlg::OnCopyFileName() {
  const std::string extension = GetDlgItemText(kExtension);
  SetDlgItemText(kFile, GetDlgItemText(kProposed) + extension);
  // The file name is written even with a bad extension, but the current row is then not updated.
  if (!IsPhotoExtension(extension)) {
    ui::MessageBoxId(kMsgBadExtension);
    return;
  }
  OnFieldChanged();
}

bool CCorePicDlg::SaveCorePicXml() {
  CorePicFile file;
  file.guideline = GetDlgItemText(kGuideline);
  file.comment = GetDlgItemText(kComment);
  // Written from a copy: the grid keeps its rows whatever happens.
  file.rows = FilledRows<kCorePicColumns>();
  const JudgedFile judged = ComposeJudged([&] { return ComposeCorePicXml(file); }, CorePicSaveFindings);
  // Cancelling the findings returns false, which keeps the dialog open before anything is written.
  if (!ConfirmSaveFindings("COREPIC.XML", judged.findings, &opened_)) return false;
  const std::string& bytes = judged.bytes;
  const bool written = SaveManagementFile(kCorePicIndex, lastPath_, kSaveFilter, bytes);
  // The weather names are saved even when the file write fails.
  SaveDictionaryCombos(*this, dictionary_, kWeatherCombo);
  return written;
}

void CCorePicDlg::OnOpenCorePic() {
  // The rows and the file fields are replaced; an entry typed stays typed.
  if (!MayDropEdits(true, false)) return;
  std::string path;
  OutsideText source;
  if (!OpenManagementFile(kCorePicIndex, kOpenFilter, path, source)) return;
  CorePicRead read = ReadCorePicXml(source.text);
  // ReplaceRows returns how many rows it took; the rest are logged as left out (5 read, 3 taken
  // gives 2).
  const int rows = ReplaceRows(read.file.rows);
  ShowManagementFileRead(*this, path, read.marker, read.file.guideline, read.file.comment, lastPath_);
  MarkFileFieldsShown();
  AccountRecordsLeftOut(read.account, "ボーリングコア写真情報", static_cast<int>(read.file.rows.size()) - rows);
  ShowXmlOpenAccount(source, read.account);
  // The save's confirmation compares against this account.
  opened_ = read.account;
}

// Only the boring name and serial are taken; nothing else changes.
void CCorePicDlg::OnOpenBedXml() {
  BedHeader bed;
  std::string name;
  // Any failure (cancel, missing file, not an exchange file) leaves the fields unchanged; values 0
  // and 1 are ボーリング名 and ボーリング連番.
  if (!AskBedHeader(bed, name)) return;
  SetDlgItemText(kName, bed.values[0]);
  SetDlgItemText(kSerial, bed.values[1]);
}

// The extension text is copied in before the dialog and copied back after it, whatever DoModal
// returns.
int RunCorePicDialog(std::string& text) {
  CCorePicDlg dlg;
  dlg.photoExtensionText = text;
  const int result = dlg.DoModal();
  text = dlg.photoExtensionText;
  return result;
}

}  // namespace borlex
