/*
 * Edits the ボーリング情報 rows of the management file BORING.XML on a grid page whose columns are each
 * bound to an entry field. The template and grid configuration are built once and shared; the
 * constructor binds the open, import and file-name buttons to their handlers. Opening replaces the
 * rows with what ReadBoringXml found and keeps that read's account in opened_, which the next
 * SaveBoringXml hands to ConfirmSaveFindings. Importing a BED exchange file fills only the entry
 * fields from its header and checks the file's number against its 連番. lastPath_ is cleared at page
 * init and passed to both the open and the save.
 */
#include "borlex/delivery/boring_mgmt_dlg.h"

#include <climits>

#include "borlex/delivery/boring_xml.h"
#include "borlex/delivery/dialog_controls.h"
#include "borlex/delivery/mgmt_file.h"
#include "borlex/delivery/save_judge.h"
#include "common/list_helpers.h"
#include "common/message_ids.h"
#include "common/outside_text.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

// Field ids: each grid column in MakeConfig names one of them as its fieldId, while the guideline
// and comment ids are the configuration's file fields, kept outside the rows.
enum : int {
  kSerial = 1006, kName = 1010, kLonDeg = 1011, kLonMin = 1030, kLonSec = 1044, kLatDeg = 1012, kLatMin = 1023,
  kLatSec = 1049, kDatum = 1046, kElevation = 1013, kLength = 1014, kLogStyle = 1026, kBedFile = 1000,
  kBedSoft = 1050, kPdfFile = 1001, kPdfSoft = 1005, kP21File = 1047, kP21Soft = 1007, kRowComment = 1027,
  kGuideline = kGuidelineFieldId, kComment = kCommentFieldId, kNoRole = 1040,
  kImportBed = 1009, kOpen = 1034, kXmlName = 1038, kPdfName = 1039, kP21Name = 1018,
};

// Grid columns counted from 1, as the engine counts them.
constexpr int kDatumColumn = 9, kLogStyleColumn = 12;

// Filters for the file dialogs, as description|pattern pairs ending in "||".
constexpr const char* kBoringFilter = "地質情報管理(BORING.XML)、*.XML|*.xml|すべて(*.*)|*.*||";
constexpr const char* kBedFilter = "交換用ﾃﾞｰﾀﾌｧｲﾙ(BED*.XML)|*.xml|すべて(*.*)|*.*||";

// Separate index files for BORING.XML and for BED files, so each dialog keeps its own last folder
// and name.
const ManagementIndex kBoringIndex("\\FileBrg.ndx");
const ManagementIndex kBedIndex("\\FileBed.ndx");

// The three software-name combos with their dictionary keys: filled at page init, and written back
// after every save that passes the findings confirmation.
const std::vector<DictionaryCombo> kSoftwareCombos = {
    {kBedSoft, "XML作成ソフト"}, {kPdfSoft, "PDF作成ソフト"}, {kP21Soft, "P21作成ソフト"}};

// There are 19 columns in grid order; the positions of 測地 (9) and 柱状図 (12) must stay in step with
// kDatumColumn and kLogStyleColumn, which OnLeaveField tests.
GridPageConfig MakeConfig() {
  GridPageConfig config{
      .columns =
          {
              {"連番", 36, kSerial, 1},
              {"ﾎﾞ-ﾘﾝｸ名", 62, kName, 1},
              {"経度", 36, kLonDeg, 1},
              {"分", 30, kLonMin, 1},
              {"秒", 50, kLonSec, 1},
              {"緯度", 36, kLatDeg, 1},
              {"分", 30, kLatMin, 1},
              {"秒", 50, kLatSec, 1},
              {.heading = "測地", .width = 24, .fieldId = kDatum, .enterFlag = 1, .codeCombo = true},
              {"標高", 48, kElevation, 1},
              {"削孔長", 48, kLength, 1},
              {"柱状図", 36, kLogStyle, 1},
              {"交換用ﾌｧｲﾙ名", 90, kBedFile, 1},
              {.heading = "ソフト名", .width = 52, .fieldId = kBedSoft, .enterFlag = 1, .keptByClear = true},
              {"電子柱状図", 90, kPdfFile, 1},
              {.heading = "ソフト名", .width = 52, .fieldId = kPdfSoft, .enterFlag = 1, .keptByClear = true},
              {"簡略柱状図", 90, kP21File, 1},
              {.heading = "ソフト名", .width = 52, .fieldId = kP21Soft, .enterFlag = 2, .keptByClear = true},
              {"ボーリングコメント", 120, kRowComment, -1},
          },
      .rowLimit = CBoringMgmtDlg::kRowLimit,
      // 連番: an integer of 0 or more, kept as typed ("02" stays "02").
      .key = IntegerKey("連番", "", 0, INT_MAX),
      .order = SaveOrder::GridOrder,
      .cancelAsksEveryEdit = true,
      .fileFields = {kGuidelineFieldId, kCommentFieldId},
  };
  return config;
}

// Built once at static initialisation and shared by every instance of the page.
const GridPageConfig kConfig = MakeConfig();

// The layout of the page; the datum and log-style combo entries begin with their code, and each
// ends with an empty entry so the value can be left blank.
std::vector<ui::ControlTemplate> Controls() {
  return {
      {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 1000, 700), ui::kHidden},
      Label(2001, "BORING．XML", XYWH(10, 8, 120, 18)),
      Label(2002, "適用要領基準", XYWH(140, 8, 90, 18)),
      Combo(kGuideline, XYWH(232, 4, 160, 120), {"土木201610-01"}),
      Label(2003, "柱状図　ボーリング情報", XYWH(10, 34, 200, 18)),
      Label(2010, "ボ-リング連番", XYWH(10, 56, 80, 18)),
      Field(kSerial, XYWH(10, 76, 70, 22)),
      Label(2011, "ボ-リング名", XYWH(86, 56, 100, 18)),
      Field(kName, XYWH(86, 76, 130, 22)),
      Label(2012, "全角", XYWH(190, 56, 30, 18)),
      Label(2013, "経度 °′”", XYWH(222, 56, 120, 18)),
      Field(kLonDeg, XYWH(222, 76, 40, 22)),
      Field(kLonMin, XYWH(264, 76, 36, 22)),
      Field(kLonSec, XYWH(302, 76, 64, 22)),
      Label(2014, "緯度 °′”", XYWH(372, 56, 120, 18)),
      Field(kLatDeg, XYWH(372, 76, 40, 22)),
      Field(kLatMin, XYWH(414, 76, 36, 22)),
      Field(kLatSec, XYWH(452, 76, 64, 22)),
      Label(2015, "測地系", XYWH(522, 56, 60, 18)),
      Combo(kDatum, XYWH(522, 76, 190, 140),
            {"00  日本測地系", "01  世界測地系(JGD2000)", "02  世界測地系(JGD2011)", "03  世界測地系(JGD2024)", ""}),
      Label(2016, "孔口標高T.P.(m)", XYWH(718, 56, 110, 18)),
      Field(kElevation, XYWH(718, 76, 80, 22)),
      Label(2017, "総削孔長(m)", XYWH(834, 56, 90, 18)),
      Field(kLength, XYWH(834, 76, 80, 22)),
      Label(2018, "柱状図区分", XYWH(10, 106, 90, 18)),
      Combo(kLogStyle, XYWH(10, 126, 220, 160),
            {"11 土質（オールコア用）", "12 土質（標準貫入試験用）", "21 岩盤", "31 地すべり（オールコア用）",
             "32 地すべり（標準貫入試験用）", "99 その他", ""}),
      Label(2019, "ﾎﾞｰﾘﾝｸﾞ交換用データ ファイル名", XYWH(240, 106, 200, 18)),
      Field(kBedFile, XYWH(240, 126, 130, 22)),
      {kXmlName, CtlClass::Button, "XML", XYWH(372, 126, 40, 22)},
      Label(2020, "作成ｿﾌﾄ名", XYWH(416, 106, 90, 18)),
      Combo(kBedSoft, XYWH(416, 126, 150, 160)),
      Label(2021, "電子柱状図 ファイル名", XYWH(240, 156, 200, 18)),
      Field(kPdfFile, XYWH(240, 176, 130, 22)),
      {kPdfName, CtlClass::Button, "PDF", XYWH(372, 176, 40, 22)},
      Label(2022, "作成ｿﾌﾄ名", XYWH(416, 156, 90, 18)),
      Combo(kPdfSoft, XYWH(416, 176, 150, 160)),
      Label(2023, "電子簡略柱状図 ファイル名", XYWH(240, 206, 200, 18)),
      Field(kP21File, XYWH(240, 226, 130, 22)),
      {kP21Name, CtlClass::Button, "P21", XYWH(372, 226, 40, 22)},
      Label(2024, "作成ｿﾌﾄ名", XYWH(416, 206, 90, 18)),
      Combo(kP21Soft, XYWH(416, 226, 150, 160)),
      Label(2025, "ﾎﾞｰﾘﾝｸﾞｺﾒﾝﾄ", XYWH(580, 106, 120, 18)),
      Field(kRowComment, XYWH(580, 126, 334, 22)),
      {kNoRole, CtlClass::Edit, "", XYWH(580, 156, 60, 22), ui::kHidden | ui::kNoTabStop},
      {kImportBed, CtlClass::Button, "BEDx．XML 開く", XYWH(10, 160, 130, 28)},
      {kOpen, CtlClass::Button, "開く", XYWH(10, 196, 80, 28)},
      {1024, CtlClass::Button, "追加", XYWH(580, 196, 80, 28)},
      {1045, CtlClass::Button, "上書き", XYWH(666, 196, 80, 28)},
      {1025, CtlClass::Button, "削除", XYWH(752, 196, 80, 28)},
      Label(2026, "管理ファイル ", XYWH(10, 234, 90, 18)),
      Label(2027, "↓クリックで編集", XYWH(110, 234, 140, 18)),
      {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
      {kGridId, CtlClass::ListView, "", XYWH(10, 256, 980, 380), ui::kSingleSel},
      Label(2028, "コメント", XYWH(10, 648, 60, 18)),
      Field(kComment, XYWH(72, 644, 600, 22)),
      {ui::IDOK, CtlClass::Button, "保存", XYWH(700, 640, 130, 32), ui::kDefPush},
      {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(840, 640, 130, 32)},
  };
}

// The template id, the caption naming the DTD, the page size, and the controls above.
const ui::DialogTemplate kTemplate{131, "地質情報管理 BORING.XML  [o2oo.dtd]", XYWH(0, 0, 1000, 700), Controls()};

}  // namespace

// Each file-name button gives OnFileNameButton its prefix and extension: BED with .XML, BRG with
// .PDF, BRG with .P21.
CBoringMgmtDlg::CBoringMgmtDlg() : GridPage(kTemplate, kConfig, 0) {
  Bind(kOpen, ui::Notify::Clicked, [this] { OnOpenBoringXml(); });
  Bind(kImportBed, ui::Notify::Clicked, [this] { OnImportBedXml(); });
  Bind(kXmlName, ui::Notify::Clicked, [this] { OnFileNameButton("BED", kBedFile, ".XML"); });
  Bind(kPdfName, ui::Notify::Clicked, [this] { OnFileNameButton("BRG", kPdfFile, ".PDF"); });
  Bind(kP21Name, ui::Notify::Clicked, [this] { OnFileNameButton("BRG", kP21File, ".P21"); });
}

// lastPath_ is cleared each time the page is initialised, and the software-name combos are
// refilled from dictionary_.
void CBoringMgmtDlg::OnInitPage() {
  SetDlgItemText(kGuideline, kGuidelineVersionLabel);
  lastPath_.clear();
  FillDictionaryCombos(*this, dictionary_, kSoftwareCombos);
}

// After any entry, whatever the argument, the focus goes to the BEDx．XML 開く button.
int CBoringMgmtDlg::FocusAfterEntry(bool) const { return kImportBed; }

// The base checks decide the result; the full-width alphanumeric warning for the second field only
// informs and never fails validation, and it is skipped when fewer than two fields are checked or
// messages are silent.
bool CBoringMgmtDlg::ValidateFields(int count, MessageMode mode) {
  if (!GridPage::ValidateFields(count, mode)) return false;
  if (count >= 2 && mode != MessageMode::Silent) WarnFullWidthAlnum(FieldValue(2));
  return true;
}

// When the text is longer than two characters, passes IsNumericText as 1 and has a blank, only the
// text after the blank is kept, so "21 岩盤" becomes "岩盤".
void CBoringMgmtDlg::KeepLogStyleName() {
  const std::string text = GetDlgItemText(kLogStyle);
  std::string name;
  if (text.size() > 2 && IsNumericText(text) == 1 && StrAfter(name, text, " ") > 0)
    SetDlgItemText(kLogStyle, name);
}

// Leaving a field writes the fields into the current row, unless the 連番
// typed differs from the row's: then 追加 is offered and the row is left.
bool CBoringMgmtDlg::OnLeaveField(int column) {
  // The datum is cut down to its code, and the log style keeps only its name, before the fields
  // are written into the row.
  if (column == kDatumColumn) TrimComboToCode(kDatum);
  if (column == kLogStyleColumn) KeepLogStyleName();
  const bool current = HasCurrentCell();
  // Leaving 連番 offers 追加 only while no row is current.
  if (column == 1) EnableItem(Config().addButton, !current);
  if (!current) return false;
  // CurrentRow counts from 1, the grid from 0; column 0 holds 連番.
  const std::string rowSerial = Grid()->GetItemText(CurrentRow() - 1, 0);
  const std::string serial = GetDlgItemText(kSerial);
  // Only when both are numbers and differ as whole numbers is the row left untouched; a 連番 that is
  // empty or not a number is written into the row.
  if (HasNumber(ReadNumberText(rowSerial)) && HasNumber(ReadNumberText(serial)) &&
      !SameWholeNumberCell(rowSerial, serial)) {
    EnableItem(Config().addButton, true);
    return false;
  }
  UpdateRowFromFields();
  return false;
}

// The rows are composed and judged first; if the user declines the findings, nothing is written
// and the software names are not saved.
bool CBoringMgmtDlg::SaveBoringXml() {
  BoringFile file;
  file.guideline = GetDlgItemText(kGuideline);
  file.comment = GetDlgItemText(kComment);
  // Written from a copy: the grid keeps its rows whatever happens.
  file.rows = FilledRows<kBoringColumns>();
  // ComposeJudged gets both the composer and BoringSaveFindings, and its bytes are the ones
  // written.
  const JudgedFile judged = ComposeJudged([&] { return ComposeBoringXml(file); }, BoringSaveFindings);
  if (!ConfirmSaveFindings("BORING.XML", judged.findings, &opened_)) return false;
  const std::string& bytes = judged.bytes;
  // The software names are saved whether or not the file was written, then the write's result is
  // returned.
  const bool written = SaveManagementFile(kBoringIndex, lastPath_, kBoringFilter, bytes);
  SaveSoftwareNames();
  return written;
}

void CBoringMgmtDlg::SaveSoftwareNames() {
  SaveDictionaryCombos(*this, dictionary_, kSoftwareCombos, MissingDictionary::Create);
}

// Nothing changes when the user keeps the edits, chooses no file, or the file cannot be read.
void CBoringMgmtDlg::OnOpenBoringXml() {
  // The rows and the file fields are replaced; an entry typed stays typed.
  if (!MayDropEdits(true, false)) return;
  std::string path;
  OutsideText source;
  if (!OpenManagementFile(kBoringIndex, kBoringFilter, path, source)) return;
  BoringRead read = ReadBoringXml(source.text);
  // ReplaceRows returns how many rows it took; the count of rows read minus that number goes into
  // the account as records left out.
  const int rows = ReplaceRows(read.file.rows);
  ShowManagementFileRead(*this, path, read.marker, read.file.guideline, read.file.comment, lastPath_);
  MarkFileFieldsShown();
  AccountRecordsLeftOut(read.account, "ボーリング情報", static_cast<int>(read.file.rows.size()) - rows);
  ShowXmlOpenAccount(source, read.account);
  // Kept so that the next save's confirmation can weigh its findings against what this open
  // reported.
  opened_ = read.account;
}

// The path and index come from the BED file's own index; the index and fileName are written as
// soon as the file is read, even when its header is then refused.
bool AskBedHeader(BedHeader& bed, std::string& fileName) {
  std::string path;
  if (!AskManagementOpenPath(kBedIndex, kBedFilter, path)) return false;
  OutsideText source;
  if (!ReadOutsideFile(path, source)) {
    ui::MessageBoxId(kMsgFileNotFound);
    return false;
  }
  fileName = FileNameOfPath(path);
  kBedIndex.Write(FolderOfPath(path), fileName);
  bed = ReadBedHeader(source.text);
  // A file refused takes nothing: its refusal is all that is said.
  if (!bed.marker) {
    ui::MessageBoxId(kMsgNotAFileOf, ui::MbButtons::Ok, "ボーリング交換用BED_XML");
    return false;
  }
  ShowXmlOpenAccount(source);
  return true;
}

// The header values by index: 0 name, 1 連番, 2 to 7 longitude and latitude degrees, minutes and
// seconds, 8 datum, 9 elevation, 10 length, 11 log style code converted by ConvertLogStyleCode.
void CBoringMgmtDlg::OnImportBedXml() {
  BedHeader bed;
  std::string name;
  if (!AskBedHeader(bed, name)) return;
  const auto& v = bed.values;
  // ClearFields runs first, so the header's values are set on cleared fields.
  ClearFields();
  SetDlgItemText(kSerial, v[1]);
  SetDlgItemText(kName, v[0]);
  const int position[6] = {kLonDeg, kLonMin, kLonSec, kLatDeg, kLatMin, kLatSec};
  for (int i = 0; i < 6; ++i) SetDlgItemText(position[i], v[2 + i]);
  SetDlgItemText(kDatum, v[8]);
  SetDlgItemText(kElevation, v[9]);
  SetDlgItemText(kLength, v[10]);
  SetDlgItemText(kLogStyle, ConvertLogStyleCode(v[11]));
  SetDlgItemText(kBedFile, name);
  // The file's number against its 連番.
  const int serial = ReadCellInteger(v[1]);
  int fileNumber = 0;
  std::string after, digits;
  // A name without "BED" leaves fileNumber at 0, so the PDF and P21 names are not proposed.
  if (StrAfter(after, name, "BED") == 0) {
    ui::MessageBoxId(kMsgBadFileName);
  } else {
    // The number of "BED0001.XML": its digits before the extension, all of them.
    StrBeforeOrAll(digits, after, ".");
    // The digits must be the whole text before the dot: "BED0012.XML" gives 12, while "BED12A.XML"
    // or "BED0000.XML" gives 0 and the bad-name message.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos ||
        !plat::ParseWholeInt(digits, fileNumber))
      fileNumber = 0;
    // A mismatch is only reported; the values stay in the fields.
    if (fileNumber <= 0) ui::MessageBoxId(kMsgBadFileName);
    else if (fileNumber != serial) ui::MessageBoxId(kMsgSerialFileMismatch);
  }
  // The names follow 連番, not the file number: a 連番 of 12 gives BRG0012.PDF and BRG0012.P21, even
  // when the file number differs.
  if (serial >= 1 && fileNumber >= 1) {
    SetDlgItemText(kPdfFile, plat::Format("BRG%04d.PDF", serial));
    SetDlgItemText(kP21File, plat::Format("BRG%04d.P21", serial));
  }
}

// When 連番 is missing, the message is shown but the field still gets the name MakeFileName
// returned, plus the extension.
void CBoringMgmtDlg::OnFileNameButton(const char* prefix, int fieldId, const char* extension) {
  bool missing = false;
  const std::string base = MakeFileName(prefix, GetDlgItemText(kSerial), GetDlgItemText(fieldId), missing);
  if (missing) ui::MessageBoxId(kMsgNoSerialNumber);
  SetDlgItemText(fieldId, base + extension);
}

}  // namespace borlex
