/*
 * A grid page that keeps one row per site and reads and writes them as a GRNDTST management file.
 * The constructor binds each button to its handler. Opening a file replaces every row from
 * ReadGrndTst, and saving copies the rows back into a GrndTstFile, composes and judges it, and
 * writes it to a path asked for. A soil-test list fills the sample list and a hidden location line
 * that extraction splits into the entry fields. The test-info button hands the hidden records
 * field to another dialog through a temp file, and reads back what that dialog left there.
 * lastPath_, the arranged date and person taken from the list, and opened_ (the last open's
 * account, shown again when saving) are shared across these handlers.
 */
#include "borlex/delivery/grndtst_mgmt_dlg.h"

#include "borlex/delivery/dialog_controls.h"
#include "borlex/delivery/grndtst_xml.h"
#include "borlex/delivery/mgmt_file.h"
#include "borlex/delivery/save_judge.h"
#include "borlex/delivery/soil_test_xml.h"
#include "borlex/delivery/test_info_dlg.h"
#include "borlex/settings/options.h"
#include "borlex/program_state.h"
#include "common/element_reader.h"
#include "common/list_helpers.h"
#include "common/machine_dependent.h"
#include "common/save_failure.h"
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

// Control ids of the page; some fields (1013, 1028, 1030, 1014, 1056, 1049, 1001) are used by
// number in the templates and in kLocationFieldIds instead of by name here.
enum : int {
  kNo = 1006, kSiteName = 1010, kFolder = 1011, kBedName = 1012, kPdfList = 1040, kXmlList = 1041, kDatum = 1026,
  kElevation = 1000, kRecords = 1063, kGuideline = 1051, kComment = 1008, kSamples = 1023, kListSiteName = 1077,
  kListFolder = 1078, kListLocation = 1079, kSampleText = 1064, kListInfo = 1159, kOpen = 1034, kOpenList = 1018,
  kExtract = 1022, kTestInfo = 1038, kOverwrite = 1045, kDelete = 1025, kDeleteListInfo = 1029, kUp = 1046,
  kDown = 1048, kBedButton = 1039, kListB = 1019, kListA = 1020, kListS = 1021, kDataAdd = 1024,
};

// Grid columns counted from 1, as the engine counts them.
constexpr int kDatumColumn = 13, kRecordsColumn = 16;
// The fields that extraction fills from the location text, in its order.
constexpr int kLocationFieldIds[10] = {1010, 1011, 1013, 1028, 1030, 1014, 1056, 1049, 1026, 1000};

// Each filter is description|pattern pairs closed by an empty pair; the open filter lists only
// names starting with G.
constexpr const char* kSaveFilter = "試験調査管理(GRNDTST.XML)、*.XML|*.xml|すべて(*.*)|*.*||";
constexpr const char* kOpenFilter = "試験地盤管理(GRNDTST.XML)、*.XML|G*.xml|すべて(*.*)|*.*||";
constexpr const char* kStFilter = "試験結果一覧表(ST～.XML)|st*.xml|すべて(*.*)|*.*||";
constexpr const char* kTitle = "土質試験及び地盤調査管理 GRNDTST.XML  [o3oo.dtd]";

// Each index is written with the folder of the last file saved or opened (kStIndex with its file
// name too) and is handed to the path questions.
const ManagementIndex kGrIndex("\\FileGr.ndx");
const ManagementIndex kStIndex("\\FileSt.ndx");

// Sixteen columns; counted from 1, 測地 is column 13 and 試験情報 column 16, which kDatumColumn and
// kRecordsColumn must keep matching if a column is added or moved. The number column and the
// records column are not edited in place; 位置コメント alone passes enter flag 2.
GridPageConfig MakeConfig() {
  auto col = [](const char* heading, int width, int id, int enter = 1) { return GridColumn{heading, width, id, enter}; };
  return GridPageConfig{
      .columns =
          {
              {.heading = "№", .width = 24, .fieldId = kNo, .enterFlag = 0, .editInPlace = false},
              col("地点名", 56, kSiteName),
              col("フォルダ名", 70, kFolder),
              col("BEDフｧイル名", 86, kBedName),
              col("PDF STx名", 84, kPdfList),
              col("XML STx名", 84, kXmlList),
              col("経度", 36, 1013),
              col("分", 30, 1028),
              col("秒", 50, 1030),
              col("緯度", 36, 1014),
              col("分", 30, 1056),
              col("秒", 50, 1049),
              {.heading = "測地", .width = 24, .fieldId = kDatum, .enterFlag = 1, .codeCombo = true},
              col("標高", 46, kElevation),
              col("位置コメント", 110, 1001, 2),
              {.heading = "試験情報", .width = 100, .fieldId = kRecords, .enterFlag = 0, .editInPlace = false,
               .leaveUpdatesRow = false, .itemDataPreview = 50},
          },
      .rowLimit = CGrndTstMgmtDlg::kRowLimit,
      .key = IntegerKey("No.", "", 1, 0),
      .order = SaveOrder::GridOrder,
      .addButton = kDataAdd,
      .deleteButton = kDelete,
      .overwriteButton = kOverwrite,
      .detailFlag = false,
      .cancelAsksEveryEdit = true,
      .fileFields = {kGuideline, kComment},
  };
}

// Built once at static initialization and shared by every instance of the page.
const GridPageConfig kConfig = MakeConfig();

// kRecords is a hidden edit holding the records text of the entry being made, filled by the
// test-info dialog and not by typing; kCellEditorId is the hidden in-place cell editor the grid
// uses.
std::vector<ui::ControlTemplate> Controls() {
  return {
      {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 1000, 700), ui::kHidden},
      Label(2001, "適用要領基準", XYWH(10, 8, 90, 18)),
      {kGuideline, CtlClass::ComboBox, "", XYWH(102, 4, 160, 80), ui::kDropDown | ui::kVScroll, {"土木202602-01"}},
      Button(kOpen, "開く", XYWH(280, 4, 80, 26)),
      Button(kOpenList, "ST*．XML 開く", XYWH(10, 40, 110, 26)),
      {kListSiteName, CtlClass::Edit, "", XYWH(126, 42, 100, 22), ui::kReadOnly},
      {kListFolder, CtlClass::Edit, "", XYWH(230, 42, 90, 22), ui::kReadOnly},
      {kListLocation, CtlClass::Edit, "", XYWH(324, 42, 400, 22), ui::kReadOnly},
      Label(2002, "試料情報", XYWH(740, 8, 80, 18)),
      {kSamples, CtlClass::ListBox, "", XYWH(740, 28, 250, 140), ui::kVScroll},
      Button(kExtract, "抽出 →", XYWH(640, 72, 80, 26)),
      Label(kListInfo, "試験結果一覧表ファイル情報", XYWH(10, 76, 200, 18)),
      {kSampleText, CtlClass::Edit, "", XYWH(212, 72, 330, 22), ui::kReadOnly},
      Button(kDeleteListInfo, "削除", XYWH(546, 72, 60, 26)),
      Label(2003, "表示No.", XYWH(10, 110, 50, 18)),
      Field(kNo, XYWH(10, 130, 40, 22)),
      Label(2004, "地点名", XYWH(56, 110, 90, 18)),
      Field(kSiteName, XYWH(56, 130, 110, 22)),
      Label(2005, "フォルダ名", XYWH(170, 110, 80, 18)),
      Field(kFolder, XYWH(170, 130, 80, 22)),
      Button(kBedButton, "↓", XYWH(254, 106, 30, 22)),
      Field(kBedName, XYWH(254, 130, 100, 22)),
      Button(kListB, "B", XYWH(358, 106, 24, 22)),
      Button(kListA, "A", XYWH(384, 106, 24, 22)),
      Button(kListS, "S", XYWH(410, 106, 24, 22)),
      Field(kPdfList, XYWH(358, 130, 96, 22)),
      Field(kXmlList, XYWH(458, 130, 96, 22)),
      Label(2006, "経度 °′”", XYWH(10, 160, 60, 18)),
      Field(1013, XYWH(72, 156, 40, 22)),
      Field(1028, XYWH(114, 156, 34, 22)),
      Field(1030, XYWH(150, 156, 60, 22)),
      Label(2007, "緯度 °′”", XYWH(216, 160, 60, 18)),
      Field(1014, XYWH(278, 156, 40, 22)),
      Field(1056, XYWH(320, 156, 34, 22)),
      Field(1049, XYWH(356, 156, 60, 22)),
      Label(2008, "測地系", XYWH(422, 160, 50, 18)),
      {kDatum, CtlClass::ComboBox, "", XYWH(474, 156, 180, 120), ui::kDropDown | ui::kVScroll,
       {"00  日本測地系", "01  世界測地系(JGD2000)", "02  世界測地系(JGD2011)", "03  世界測地系(JGD2024)", ""}},
      Label(2009, "標高", XYWH(10, 186, 40, 18)),
      Field(kElevation, XYWH(52, 182, 70, 22)),
      Label(2010, "位置コメント", XYWH(130, 186, 80, 18)),
      Field(1001, XYWH(212, 182, 300, 22)),
      Button(kTestInfo, "各種試験情報 データ", XYWH(520, 180, 140, 26)),
      {kRecords, CtlClass::Edit, "", XYWH(664, 182, 10, 22), ui::kHidden | ui::kNoTabStop},
      Button(kOverwrite, "追加 上書き↑", XYWH(10, 214, 110, 28)),
      Button(kDataAdd, "データ追加", XYWH(126, 214, 90, 28)),
      Button(kDelete, "削除", XYWH(222, 214, 70, 28)),
      Button(kUp, "↑", XYWH(298, 214, 40, 28)),
      Button(kDown, "↓", XYWH(342, 214, 40, 28)),
      {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
      {kGridId, CtlClass::ListView, "", XYWH(10, 250, 980, 380), ui::kSingleSel},
      Label(2011, "コメント", XYWH(10, 646, 60, 18)),
      Field(kComment, XYWH(72, 642, 500, 22)),
      {ui::IDOK, CtlClass::Button, "保存", XYWH(700, 640, 130, 32), ui::kDefPush},
      {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(840, 640, 130, 32)},
  };
}

// The page's template, laid out once from Controls().
const ui::DialogTemplate kTemplate{170, kTitle, XYWH(0, 0, 1000, 700), Controls()};

// The 4 bytes after the first occurrence of mark in folder (longer than 3
// bytes); false when it is not there.
bool SerialAfter(const std::string& folder, const char* mark, std::string& serial) {
  // A folder of 3 bytes or fewer gives false even when it is the mark itself.
  if (folder.size() <= 3) return false;
  const std::size_t at = folder.find(mark);
  if (at == std::string::npos) return false;
  serial = plat::CutAtCharBoundary(folder.substr(at + 3), 4);
  return true;
}

// Every value ends with a comma, the last one included, so "a" and "b" join as "a,b,".
std::string Csv(const std::string& value) { return value + ","; }

}  // namespace

// Each button is bound here; the ids must match the controls laid out in Controls().
CGrndTstMgmtDlg::CGrndTstMgmtDlg() : GridPage(kTemplate, kConfig, 0) {
  Bind(kOpen, ui::Notify::Clicked, [this] { OnOpenGrndTstXml(); });
  Bind(kOpenList, ui::Notify::Clicked, [this] { OnOpenSoilTestList(); });
  Bind(kExtract, ui::Notify::Clicked, [this] { OnExtract(); });
  Bind(kTestInfo, ui::Notify::Clicked, [this] { OnTestInfo(); });
  Bind(kDelete, ui::Notify::Clicked, [this] { OnDeleteRow(); });
  Bind(kUp, ui::Notify::Clicked, [this] { OnMoveUp(); });
  Bind(kDown, ui::Notify::Clicked, [this] { OnMoveDown(); });
  Bind(kBedButton, ui::Notify::Clicked, [this] { MakeBedFileName(); });
  Bind(kListB, ui::Notify::Clicked, [this] { MakeListFileName("STB"); });
  Bind(kListA, ui::Notify::Clicked, [this] { MakeListFileName("STA"); });
  Bind(kListS, ui::Notify::Clicked, [this] { MakeListFileName("STS"); });
  // Clearing the list-file information also disables its label, as OnInitPage and opening a file
  // leave it.
  Bind(kDeleteListInfo, ui::Notify::Clicked, [this] {
    SetDlgItemText(kSampleText, "");
    GetDlgItem(kListInfo)->Enable(false);
  });
  // データ追加 has no action.
  Bind(kDataAdd, ui::Notify::Clicked, [] {});
}

// The flag lives in ProgramState, so a delete confirmed once is not asked again until this resets
// it.
void CGrndTstMgmtDlg::ForgetDeleteConfirmation() { ProgramState().deleteConfirmed.grndTst = false; }

// The same path is written before the test-info dialog runs and read after it closes.
std::string CGrndTstMgmtDlg::TestInfoTempPath() { return DataFolder() + "\\Ysj.tmp"; }

// State from a previous session of the page is dropped, and the sample list shown grey until a
// list is read.
void CGrndTstMgmtDlg::OnInitPage() {
  stored_ = false;
  lastPath_.clear();
  arrangedDate_.clear();
  arrangedPerson_.clear();
  ResetRows();
  SetDlgItemText(kNo, "1");
  SetDlgItemText(kGuideline, kGuidelineVersionLabel);
  GetDlgItem(kListInfo)->Enable(false);
  SetSampleListWhite(false);
}

// Grey until a list was read, white after.
void CGrndTstMgmtDlg::SetSampleListWhite(bool white) {
  // listWhite_ keeps the state even when the list control is not there.
  listWhite_ = white;
  if (auto* list = ListBox(kSamples)) list->SetBackground(white ? 0xFFFFFF : 0xEFEFEF);
}

// Every row numbered, without text or records.
void CGrndTstMgmtDlg::ResetRows() { ResetNumberedRows(); }

// OnExtract numbers a new entry one past this row.
int CGrndTstMgmtDlg::LastSiteRow() const { return LastRowWithTextBesideKey(); }

// Entry 0 of the row buffer is skipped: a row with only its number counts as empty. Entries 2 and
// 3 both empty also reject it.
bool CGrndTstMgmtDlg::ValidateFields(int, MessageMode mode) {
  const bool show = mode != MessageMode::Silent;
  const auto& b = RowBuffer();
  bool any = false;
  for (std::size_t c = 1; c < b.size(); ++c) any |= !b[c].empty();
  if (!any || (b[2].empty() && b[3].empty())) {
    if (show) ui::MessageBoxId(kMsgNoOrBadData);
    return false;
  }
  if (show) WarnFullWidthAlnum(b[2]);
  return true;
}

// The row numbered as 表示No. says, among all rows.
int CGrndTstMgmtDlg::FindOverwriteRow(int) const {
  return RowNumberedAsKeyField();
}

// Leaving the datum column trims the combo text to its code; only the records column returns
// false.
bool CGrndTstMgmtDlg::OnLeaveField(int column) {
  if (column == kDatumColumn) TrimComboToCode(kDatum);
  return column != kRecordsColumn;
}

// The hidden records field is emptied once after a finished entry, and only while stored_ is set.
void CGrndTstMgmtDlg::OnEntryFinished() {
  if (!stored_) return;
  stored_ = false;
  SetDlgItemText(kRecords, "");
}

// After every entry focus returns to the grid, whichever way it ended.
int CGrndTstMgmtDlg::FocusAfterEntry(bool) const { return kGridId; }

// Only the records column explains itself, pointing at the button that edits it.
void CGrndTstMgmtDlg::OnCellNotEditable(int column) {
  if (column == kRecordsColumn)
    ui::MessageBoxId(kMsgEditWithButton, ui::MbButtons::Ok, "「各種試験情報データ」ボタン");
  // The number column: nothing.
}

// Nothing happens without a selected row or on a row with no site name. The prompt shows the
// number and at most 40 bytes of the name, and the shared flag lets one confirmation cover later
// deletes.
void CGrndTstMgmtDlg::OnDeleteRow() {
  const int sel = GetSelectedListRow(*this, kGridId);
  if (sel < 0) return;
  auto* grid = Grid();
  const std::string number = grid->GetItemText(sel, 0), name = grid->GetItemText(sel, 1);
  if (name.empty()) return;
  ClearNumberedRowOnceConfirmed(sel, "No." + number + " " + plat::CutAtCharBoundary(name, 40) + " … 削除します ",
                                ProgramState().deleteConfirmed.grndTst);
}

void CGrndTstMgmtDlg::OnMoveUp() { MoveSelectedRow(-1); }

void CGrndTstMgmtDlg::OnMoveDown() { MoveSelectedRow(1); }

// Emptied first, so a folder without BRG leaves no stale name: "BRG0012" gives BED0012.XML.
void CGrndTstMgmtDlg::MakeBedFileName() {
  SetDlgItemText(kBedName, "");
  std::string serial;
  if (SerialAfter(GetDlgItemText(kFolder), "BRG", serial)) SetDlgItemText(kBedName, "BED" + serial + ".XML");
}

// BRG is tried before SIT: with prefix "STB", folder "SIT0105" gives STB0105.PDF and STB0105.XML;
// with neither mark both fields stay empty.
void CGrndTstMgmtDlg::MakeListFileName(const char* prefix) {
  SetDlgItemText(kPdfList, "");
  SetDlgItemText(kXmlList, "");
  const std::string folder = GetDlgItemText(kFolder);
  std::string serial;
  if (!SerialAfter(folder, "BRG", serial) && !SerialAfter(folder, "SIT", serial)) return;
  SetDlgItemText(kPdfList, prefix + serial + ".PDF");
  SetDlgItemText(kXmlList, prefix + serial + ".XML");
}

bool CGrndTstMgmtDlg::SaveGrndTstXml() {
  // Every row holding a value is a site, named or not: the file keeps it,
  // and the same rows come back when it is opened.
  int last = 0;
  // last is the lowest row below which no column 2 to 16 holds a value; empty rows above it are
  // still written, so row numbers survive a save and reopen.
  for (int r = 1; r <= Grid()->GetItemCount(); ++r)
    for (int c = 2; c <= kRecordsColumn; ++c)
      if (!StoredValueText(CellValue(r, c)).empty()) last = r;
  // With no such row the message is shown and a file with no sites is still composed.
  if (last == 0) ui::MessageBoxId(kMsgNoData);
  // Written from a copy: the grid keeps its rows whatever happens.
  GrndTstFile file{GetDlgItemText(kGuideline), GetDlgItemText(kComment), {}};
  for (int r = 1; r <= last; ++r) {
    GrndTstSite site;
    // Site values come from columns 2 onward in order, and the records from column 16 on their
    // own.
    for (int c = 0; c < kGrndTstSiteValues; ++c) site.values[static_cast<std::size_t>(c)] = CellValue(r, c + 2);
    site.records = CellValue(r, kRecordsColumn);
    file.sites.push_back(std::move(site));
  }
  // The findings are confirmed before any path is asked for, alongside the account of the last
  // file opened.
  const JudgedFile judged = ComposeJudged([&] { return ComposeGrndTst(file); }, GrndTstSaveFindings);
  if (!ConfirmSaveFindings("GRNDTST.XML", judged.findings, &opened_)) return false;
  const std::string& bytes = judged.bytes;
  std::string path, folder;
  if (!AskManagementSavePath(kGrIndex, lastPath_, kSaveFilter, path, folder)) return false;
  // On a failed write the index and the changed flag are left as they were.
  if (!WriteManagementFile(path, bytes)) {
    ShowSaveFailure(kMsgCannotSave, path);
    return false;
  }
  // Only a successful write records the folder for the next question.
  kGrIndex.Write(folder);
  NameMachineDependentChars(bytes);
  // The page counts as unchanged, and the file fields as shown, only after a successful save.
  SetChanged(false);
  MarkFileFieldsShown();
  return true;
}

void CGrndTstMgmtDlg::OnCancel() {
  // Test records taken back and not stored are an entry typed too.
  if (HoldsUnsavedEdits() && !LetTypedEditsGo()) return;
  SetChanged(false);
  EndDialog(ui::IDCANCEL);
}

void CGrndTstMgmtDlg::OnOpenGrndTstXml() {
  // The rows, the fields and the file fields are replaced.
  if (!MayDropEdits(true, true)) return;
  // The sample list is emptied even when the path question is cancelled next.
  ListBox(kSamples)->ResetContent();
  SetSampleListWhite(false);
  plat::fs::Remove(DataFolder() + "\\Zgrnd0.tmp");  // a leftover; a failure is ignored
  std::string path;
  if (!AskManagementOpenPath(kGrIndex, kOpenFilter, path)) return;
  OutsideText source;
  // Nothing is emptied for a file that cannot be read.
  if (!ReadOutsideFile(path, source)) {
    // The rows are kept, but lastPath_ is dropped so the failed file is not reused.
    lastPath_.clear();
    ui::MessageBoxId(kMsgFileNotFound);
    return;
  }
  // Rows are refilled from 1 in the file's site order.
  ResetRows();
  GrndTstRead read = ReadGrndTst(source.text);
  int row = 0;
  for (const GrndTstSite& site : read.file.sites) {
    ++row;
    for (int c = 0; c < kGrndTstSiteValues; ++c) PutCell(row, c + 2, site.values[static_cast<std::size_t>(c)]);
    PutCell(row, kRecordsColumn, site.records);
  }
  kGrIndex.Write(FolderOfPath(path));
  SetWindowText("土質試験及び地盤調査管理 - " + FileNameOfPath(path));
  lastPath_.clear();
  // Only a file that read.marker accepts becomes lastPath_; any other file is still shown, with a
  // message.
  if (read.marker) lastPath_ = path;
  else ui::MessageBoxId(kMsgNotAFileOf, ui::MbButtons::Ok, "管理");
  ClearFields();
  SetDlgItemText(kSampleText, "");
  SetDlgItemText(kGuideline, read.file.guideline);
  SetDlgItemText(kComment, read.file.comment);
  MarkFieldsShown();
  MarkFileFieldsShown();
  GetDlgItem(kListInfo)->Enable(false);
  SetCurrentRow(0);
  SetChanged(false);
  // Sites the reader dropped are added to the account before it is shown.
  AccountRecordsLeftOut(read.account, "試験情報", read.sitesDropped);
  ShowXmlOpenAccount(source, read.account);
  // Kept so the next save's findings are confirmed together with what this open reported.
  opened_ = read.account;
}

// The list is emptied and shown white before the path is asked, so a cancelled question leaves it
// empty but white.
void CGrndTstMgmtDlg::OnOpenSoilTestList() {
  ListBox(kSamples)->ResetContent();
  for (int id : {kListSiteName, kListFolder, kListLocation}) SetDlgItemText(id, "");
  SetSampleListWhite(true);
  std::string path;
  if (!AskManagementOpenPath(kStIndex, kStFilter, path)) return;
  OutsideText source;
  if (!ReadOutsideFile(path, source)) {
    ui::MessageBoxId(kMsgNotAFileOf, ui::MbButtons::Ok, "試験結果");
    return;
  }
  const SoilTestRead read = ReadSoilTestList(source.text);
  auto value = [&read](int control) {
    auto it = read.header.find(control);
    return it == read.header.end() ? std::string() : it->second;
  };
  // The list's controls: 地点名, フォルダ名, 経度, 緯度, 測地系, 標高.
  std::string location;
  // Ten header values, each ending with a comma, in the order OnExtract reads them back into
  // kLocationFieldIds; a value missing from the header gives an empty field.
  for (int control : {1004, 1012, 1026, 1028, 1030, 1056, 1023, 1027, 1044, 1051}) location += Csv(value(control));
  auto* list = ListBox(kSamples);
  // The heading is always item 0, so OnExtract reads samples from index 1.
  list->AddString("  [ 試料情報 ]");
  SetDlgItemText(kListSiteName, value(1004));
  SetDlgItemText(kListFolder, value(1012));
  SetDlgItemText(kListLocation, location);
  // The date and person are not shown; they are kept for the test-info dialog.
  arrangedDate_ = value(1008);
  arrangedPerson_ = value(1014);
  for (const SoilTestRow& row : read.rows) {
    const auto& s = row.sample;  // 試料番号, 試料連番, 試料採取情報, 上端深度, 下端深度, 試料の状態
    // Each sample line reorders the sample values: indices 0, 3, 4, 1, then 2.
    list->AddString(Csv(s[0]) + Csv(s[3]) + Csv(s[4]) + Csv(s[1]) + Csv(s[2]));
  }
  kStIndex.Write(FolderOfPath(path), FileNameOfPath(path));
  // The list's samples of other sites are not offered for extraction.
  OpenAccount account = read.account;
  AccountSoilTestLeftOut(read.left, account);
  ShowXmlOpenAccount(source, account);
}

void CGrndTstMgmtDlg::OnExtract() {
  // The fields are replaced: an entry typed, test records taken back
  // included, is asked about first.
  if (ListBox(kSamples)->GetCount() > 0 && !MayLeaveTypedEntry()) return;
  auto* list = ListBox(kSamples);
  if (list->GetCount() > 0) {
    ClearFields();
    SetDlgItemText(kSampleText, "");
    // A new entry is numbered one past the last row holding a site.
    SetDlgItemText(kNo, std::to_string(LastSiteRow() + 1));
    const std::string location = GetDlgItemText(kListLocation);
    for (int i = 0; i < 10; ++i) {
      std::string v;
      // Field i is the (i+1)th comma-separated value of the location line built by
      // OnOpenSoilTestList.
      GetCsvField(v, location, i + 1);
      SetDlgItemText(kLocationFieldIds[i], v);
    }
    // The BED name follows from the folder just filled in.
    MakeBedFileName();
    std::string samples;
    // Item 0 is the heading and is skipped; at most 499 sample lines are joined, with no separator
    // beyond each line's own trailing comma.
    for (int i = 1; i < list->GetCount() && i < 500; ++i) samples += list->GetText(i);
    SetDlgItemText(kSampleText, samples);
  }
  // The label is enabled even when no list was read.
  GetDlgItem(kListInfo)->Enable(true);
}

void CGrndTstMgmtDlg::OnTestInfo() {
  const std::string site = GetDlgItemText(kSiteName);
  // A test record needs a site name: with none, nothing is handed over.
  if (site.empty()) {
    ui::MessageBoxId(kMsgNoData);
    return;
  }
  TestInfoHandOver data{ReadCellInteger(GetDlgItemText(kNo)), site, arrangedDate_, arrangedPerson_,
                        GetDlgItemText(kRecords), GetDlgItemText(kSampleText)};
  // The dialog starts from the records of the current entry, written to the temp file it reads.
  if (!WriteManagementFile(TestInfoTempPath(), ComposeTestInfoTempFromSite(data.records))) {
    ShowSaveFailure(kMsgCannotSave, TestInfoTempPath());
    return;
  }
  // With no dialog set, or one closed other than by OK, the records field is left unchanged.
  if (!runTestInfo || runTestInfo(data) != ui::IDOK) return;
  std::string text;
  // A temp file that cannot be read empties the records field.
  if (!plat::fs::ReadWholeFile(TestInfoTempPath(), text)) text.clear();
  // What the field holds now and no row does is an entry typed, in the
  // dialog's one account.
  SetDlgItemText(kRecords, SiteTextFromTestInfoTemp(text));
  // Focus moves to the overwrite button, which stores the taken-back records into a row.
  GotoDlgCtrl(kOverwrite);
}

}  // namespace borlex
