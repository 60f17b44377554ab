/*
 * Runs the soil-test result list page: header fields saved with the file, sample entry fields, and
 * a grid whose last column holds each sample's joined test record. Rows come from an opened ST XML
 * file, from a chart file appended after the last filled row, or from typed entries that the grid
 * page adds through 追加 上書き; a borehole log fills only a pick list whose selection fills the entry
 * fields. The record is edited only through the data sheet, run through runSoilTestData. Saving
 * composes the XML from the header controls and copies of the rows.
 */
#include "borlex/delivery/soil_test_list_dlg.h"

#include <algorithm>
#include <cstdio>

#include "borlex/delivery/dialog_controls.h"
#include "borlex/delivery/imported_log_fields.h"
#include "borlex/delivery/mgmt_file.h"
#include "borlex/delivery/result_list_combos.h"
#include "borlex/delivery/save_judge.h"
#include "borlex/delivery/soil_chart_reader.h"
#include "borlex/delivery/soil_test_xml.h"
#include "borlex/import/import_dispatch.h"
#include "borlex/settings/options.h"
#include "borlex/program_state.h"
#include "common/format_detect.h"
#include "common/index_file.h"
#include "common/list_helpers.h"
#include "common/log_text.h"
#include "common/message_ids.h"
#include "common/outside_text.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/list_box.h"
#include "platform/ui/msgbox.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;


namespace {

// Control ids of this page; kSampleNo, kTop and kBottom share their numbers with the data sheet,
// kRecord does not.
enum : int {
  kNo = 1083, kSampleNo = 1011, kSerial = 1055, kTaking = 1050, kTop = 1006, kBottom = 1010, kState = 1077,
  kRecord = 1063, kPublic = 1049, kMethodCode = 1005, kMethodText = 1146, kPrecision = 1007, kDatum = 1044,
  kFileName = 1042, kLogSamples = 1046, kOpen = 1034, kOpenLog = 1018, kOpenChart = 1019, kLocalCoord = 1039,
  kTestData = 1038, kUp = 1048, kDown = 1053, kAddAbove = 1024, kDelete = 1025, kOverwrite = 1045,
};

// Grid columns counted from 1, as the engine counts them.
constexpr int kTakingColumn = 4, kStateColumn = 7, kRecordColumn = 8;
// The hidden edits of the local coordinates, in the order handed to the local-coordinate dialog
// and taken back from it.
constexpr int kLocalCoordIds[8] = {1031, 1032, 1040, 1041, 1119, 1120, 1133, 1134};

constexpr const char* kStFilter = "試験結果一覧表(STx.XML)|st*.xml|すべて(*.*)|*.*||";
// Remembers the folder and name of the ST file last opened; read when asking for an open or save
// path.
const ManagementIndex kStIndex("\\FileSt.ndx");
constexpr const char* kLogIndex = "\\FileJdw.ndx";
constexpr const char* kChartIndex = "\\FileDow.ndx";
constexpr const char* kLogFilter = "Tivra(.zqw)|*.zqw|すべて(*.*)|*.*||";
constexpr const char* kChartFilter = "土性図Ver3,4,5,6(*.dow)|*.dow|すべて(*.*)|*.*||";

// Declared ahead because MakeConfig names the header fields before HeaderIds is defined below.
std::vector<int> HeaderIds();

GridPageConfig MakeConfig() {
  // Each column gives heading, width, field id and enter flag; the record column is not edited in
  // place and leaving it does not update the row.
  GridPageConfig config{
      .columns =
          {
              {"No", 26, kNo, 1},
              {"試料番号", 48, kSampleNo, 1},
              {"連番", 40, kSerial, 1},
              {.heading = "採取", .width = 36, .fieldId = kTaking, .enterFlag = 1, .codeCombo = true},
              {"上 m", 48, kTop, 1},
              {"下 m", 48, kBottom, 1},
              {.heading = "状態", .width = 36, .fieldId = kState, .enterFlag = 0, .editInPlace = false,
               .codeCombo = true},
              {.heading = "土質試験データ", .width = 250, .fieldId = kRecord, .enterFlag = 0, .editInPlace = false,
               .leaveUpdatesRow = false, .itemDataPreview = 50},
          },
      .rowLimit = CSoilTestListDlg::kRowLimit,
      .key = IntegerKey("No.", "", 1, 9999),
      .order = SaveOrder::GridOrder,
      .addButton = kAddAbove,
      .deleteButton = kDelete,
      .overwriteButton = kOverwrite,
      .detailFlag = false,
      .cancelAsksEveryEdit = true,
      .fileFields = HeaderIds(),
  };
  return config;
}

const GridPageConfig kConfig = MakeConfig();

std::vector<ui::ControlTemplate> Controls() {
  return {
      {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 1000, 720), ui::kHidden},
      Label(2001, "公開フラグ", XYWH(10, 8, 70, 18)),
      Combo(kPublic, XYWH(82, 4, 110, 80), {"0 公開不可", "1 公開可"}),
      Label(2002, "備考", XYWH(200, 8, 36, 18)),
      Field(1013, XYWH(238, 4, 200, 22)),
      Label(2003, "調査名", XYWH(10, 34, 70, 18)),
      Field(1000, XYWH(82, 30, 356, 22)),
      Label(2004, "整理年月日", XYWH(446, 34, 70, 18)),
      Field(1008, XYWH(518, 30, 90, 22)),
      Label(2005, "土質試験責任者", XYWH(10, 60, 90, 18)),
      Field(1003, XYWH(102, 56, 130, 22)),
      Label(2006, "整理担当者", XYWH(240, 60, 70, 18)),
      Field(1014, XYWH(312, 56, 126, 22)),
      Label(2007, "調査業者名", XYWH(446, 60, 70, 18)),
      Field(1057, XYWH(518, 56, 200, 22)),
      Label(2008, "発注機関名称", XYWH(726, 60, 80, 18)),
      Field(1073, XYWH(808, 56, 180, 22)),
      Label(2009, "地点名", XYWH(10, 86, 70, 18)),
      Field(1004, XYWH(82, 82, 150, 22)),
      Label(2010, "フォルダ名", XYWH(240, 86, 70, 18)),
      Field(1012, XYWH(312, 82, 126, 22)),
      Label(2011, "経度 °′”", XYWH(446, 86, 70, 18)),
      Field(1026, XYWH(518, 82, 40, 22)),
      Field(1028, XYWH(560, 82, 36, 22)),
      Field(1030, XYWH(598, 82, 70, 22)),
      Label(2012, "緯度 °′”", XYWH(676, 86, 70, 18)),
      Field(1056, XYWH(748, 82, 40, 22)),
      Field(1023, XYWH(790, 82, 36, 22)),
      Field(1027, XYWH(828, 82, 70, 22)),
      Label(2013, "経緯度取得方法", XYWH(10, 112, 90, 18)),
      Combo(kMethodCode, XYWH(102, 108, 180, 120), ResultListComboItems(kMethodCode)),
      Combo(kMethodText, XYWH(286, 108, 250, 120), ResultListComboItems(kMethodText)),
      Label(2014, "読取精度", XYWH(544, 112, 60, 18)),
      Combo(kPrecision, XYWH(606, 108, 150, 140), ResultListComboItems(kPrecision)),
      Label(2015, "測地系", XYWH(764, 112, 50, 18)),
      Combo(kDatum, XYWH(816, 108, 172, 120), ResultListComboItems(kDatum)),
      Label(2016, "標高", XYWH(10, 138, 40, 18)),
      Field(1051, XYWH(52, 134, 80, 22)),
      Button(kLocalCoord, "ローカル座標", XYWH(140, 134, 100, 24)),
      {1031, CtlClass::Edit, "", XYWH(250, 134, 10, 22), ui::kHidden | ui::kNoTabStop},
      {1032, CtlClass::Edit, "", XYWH(262, 134, 10, 22), ui::kHidden | ui::kNoTabStop},
      {1040, CtlClass::Edit, "", XYWH(274, 134, 10, 22), ui::kHidden | ui::kNoTabStop},
      {1041, CtlClass::Edit, "", XYWH(286, 134, 10, 22), ui::kHidden | ui::kNoTabStop},
      {1119, CtlClass::Edit, "", XYWH(298, 134, 10, 22), ui::kHidden | ui::kNoTabStop},
      {1120, CtlClass::Edit, "", XYWH(310, 134, 10, 22), ui::kHidden | ui::kNoTabStop},
      {1133, CtlClass::Edit, "", XYWH(322, 134, 10, 22), ui::kHidden | ui::kNoTabStop},
      {1134, CtlClass::Edit, "", XYWH(334, 134, 10, 22), ui::kHidden | ui::kNoTabStop},
      Button(kOpenLog, "柱状図 開く", XYWH(350, 134, 100, 24)),
      Button(kOpenChart, "土性図 開く", XYWH(456, 134, 100, 24)),
      Label(2017, "柱状図試料", XYWH(764, 138, 80, 18)),
      {kLogSamples, CtlClass::ListBox, "", XYWH(764, 160, 224, 96), ui::kVScroll},
      Label(2018, "No.", XYWH(10, 166, 40, 18)),
      Field(kNo, XYWH(10, 186, 40, 22)),
      Label(2019, "試料番号", XYWH(54, 166, 70, 18)),
      Field(kSampleNo, XYWH(54, 186, 90, 22)),
      Label(2020, "試料連番", XYWH(148, 166, 60, 18)),
      Field(kSerial, XYWH(148, 186, 50, 22)),
      Label(2021, "採取情報", XYWH(202, 166, 70, 18)),
      Combo(kTaking, XYWH(202, 186, 130, 80), ResultListComboItems(kTaking)),
      Label(2022, "上端深度", XYWH(336, 166, 60, 18)),
      Field(kTop, XYWH(336, 186, 60, 22)),
      Label(2023, "下端深度", XYWH(400, 166, 60, 18)),
      Field(kBottom, XYWH(400, 186, 60, 22)),
      Label(2024, "試料の状態", XYWH(464, 166, 80, 18)),
      Combo(kState, XYWH(464, 186, 190, 160),
            {"1 異常なし", "2 貝殻混じり（大きな貝殻）", "3 クラック", "4 礫混じり", "5 砂混じり", "6 シルト混じり",
             "7 軟弱な部分あり", "8 木片、有機物混じり"}),
      Button(kTestData, "土質試験データ入力", XYWH(10, 214, 140, 24)),
      {kRecord, CtlClass::Edit, "", XYWH(156, 214, 498, 22), ui::kReadOnly},
      Button(kOverwrite, "追加 上書き", XYWH(10, 246, 100, 28)),
      Button(kAddAbove, "↑ 追加", XYWH(116, 246, 70, 28)),
      Button(kDelete, "削除", XYWH(192, 246, 70, 28)),
      Button(kUp, "↑", XYWH(268, 246, 40, 28)),
      Button(kDown, "↓", XYWH(312, 246, 40, 28)),
      Button(kOpen, "開く", XYWH(360, 246, 80, 28)),
      {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
      {kGridId, CtlClass::ListView, "", XYWH(10, 280, 978, 360), ui::kSingleSel},
      Label(2025, "コメント", XYWH(10, 652, 60, 18)),
      Field(kSoilTestCommentId, XYWH(72, 648, 400, 22)),
      Label(2026, "ファイル名", XYWH(10, 680, 60, 18)),
      {kFileName, CtlClass::Edit, "", XYWH(72, 676, 400, 22), ui::kReadOnly},
      {ui::IDOK, CtlClass::Button, "保存", XYWH(700, 660, 130, 32), ui::kDefPush},
      {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(840, 660, 130, 32)},
  };
}

const ui::DialogTemplate kTemplate{151, "土質試験結果一覧表 STxnnnn.XML  [o5oo.dtd]", XYWH(0, 0, 1000, 720),
                                   Controls()};

// The header controls the file names, in file order.
std::vector<int> HeaderIds() {
  // In file order: public flag, remarks, survey name, date, test lead, staff, contractor and
  // ordering body, then the location controls and last the comment.
  std::vector<int> ids = {kPublic, 1013, 1000, 1008, 1003, 1014, 1057, 1073};
  const auto& block = SoilTestLocationBlock();
  // Location lines with no control (0) are left out of the header.
  for (int i = 0; i < kLocationLinesOfList; ++i)
    if (block[static_cast<std::size_t>(i)].control) ids.push_back(block[static_cast<std::size_t>(i)].control);
  ids.push_back(kSoilTestCommentId);
  return ids;
}

}  // namespace

CSoilTestListDlg::CSoilTestListDlg() : GridPage(kTemplate, kConfig, 0) {
  Bind(kOpen, ui::Notify::Clicked, [this] { OnOpenXml(); });
  Bind(kLocalCoord, ui::Notify::Clicked, [this] { OnLocalCoord(); });
  Bind(kTestData, ui::Notify::Clicked, [this] { OnSoilTestData(); });
  Bind(kDelete, ui::Notify::Clicked, [this] { OnDeleteRow(); });
  Bind(kUp, ui::Notify::Clicked, [this] { OnMoveUp(); });
  Bind(kDown, ui::Notify::Clicked, [this] { OnMoveDown(); });
  // "↑ 追加" has no action.
  Bind(kAddAbove, ui::Notify::Clicked, [] {});
  Bind(kOpenLog, ui::Notify::Clicked, [this] { OnOpenLogFile(); });
  Bind(kOpenChart, ui::Notify::Clicked, [this] { OnOpenSoilChart(); });
  Bind(kLogSamples, ui::Notify::SelChange, [this] { OnLogSampleSelect(); });
  // Leaving any of the four header combos trims its text to its code.
  for (int id : {kPublic, kMethodCode, kPrecision, kDatum})
    Bind(id, ui::Notify::KillFocus, [this, id] { TrimComboToCode(id); });
}

void CSoilTestListDlg::ForgetDeleteConfirmation() { ProgramState().deleteConfirmed.soilTestList = false; }

void CSoilTestListDlg::OnInitPage() {
  // Cleared so OnEntryFinished renumbers only after a later store sets it.
  stored_ = false;
  ResetRows();
  SetDlgItemText(kNo, "1");
}

// Every row numbered, without text or record.
void CSoilTestListDlg::ResetRows() { ResetNumberedRows(); }

int CSoilTestListDlg::LastSampleRow() const { return LastRowWithTextBesideKey(); }

// A row counts when any column other than the number in column 0 has text; a row holding only its
// number is empty.
int CSoilTestListDlg::SampleRowCount() const {
  auto* grid = Grid();
  int count = 0;
  for (int r = 0; r < grid->GetItemCount(); ++r)
    for (int c = 1; c < ColumnCount(); ++c)
      if (!grid->GetItemText(r, c).empty()) {
        ++count;
        break;
      }
  return count;
}

void CSoilTestListDlg::SetFieldNumberAfterRows() {
  const int count = SampleRowCount();
  // Example: 5 sample rows give No. 6; at the row limit the field keeps its value.
  if (count < kRowLimit) SetDlgItemText(kNo, std::to_string(count + 1));
}

// Buffer slots follow the grid columns from 1: No, sample number, serial, taking, top, bottom,
// state, record. The checks run from no data at all, to a missing sample number, to non-numbers,
// to a No outside 1 to 9999, each with its own message unless silent.
bool CSoilTestListDlg::ValidateFields(int, MessageMode mode) {
  const bool show = mode != MessageMode::Silent;
  const auto& b = RowBuffer();
  bool any = false;
  for (std::size_t c = 1; c < b.size(); ++c) any |= !b[c].empty();
  if (!any) {
    if (show) ui::MessageBoxId(kMsgNoOrBadData);
    return false;
  }
  if (b[2].empty()) {
    if (show) ui::MessageBoxId(kMsgNoData);
    return false;
  }
  // No, serial, top and bottom must read as numeric; taking, state and record are not checked.
  for (std::size_t c : {1u, 3u, 5u, 6u})
    if (IsNumericText(b[c]) < 1) {
      if (show) ui::MessageBoxId(kMsgNoOrBadData);
      return false;
    }
  double no = 0;
  // Example: "0" or "10000" passes the numeric check above but fails here.
  if (!HasNumber(ReadNumberText(b[1], &no)) || no < 1 || no > 9999) {
    if (show) ui::MessageBoxId(kMsgBadNumber);
    return false;
  }
  return true;
}

// The row numbered as the fields say, among all rows.
int CSoilTestListDlg::FindOverwriteRow(int) const {
  return RowNumberedAsKeyField();
}

bool CSoilTestListDlg::OnLeaveField(int column) {
  if (column == kTakingColumn) TrimComboToCode(kTaking);
  if (column == kStateColumn) TrimComboToCode(kState);
  // False only for the record column.
  return column != kRecordColumn;
}

void CSoilTestListDlg::OnEntryFinished() {
  // Renumbers the No. field once per store; later calls without a new store do nothing.
  if (!stored_) return;
  stored_ = false;
  SetFieldNumberAfterRows();
}

int CSoilTestListDlg::FocusAfterEntry(bool) const { return kSampleNo; }

void CSoilTestListDlg::OnCellNotEditable(int column) {
  // The record cell directs the user to the data-sheet button; other columns get the grid page's
  // own handling.
  if (column == kRecordColumn) ui::MessageBoxId(kMsgEditWithButton, ui::MbButtons::Ok, "「土質試験データ入力」ボタン");
  else GridPage::OnCellNotEditable(column);
}

void CSoilTestListDlg::OnDeleteRow() {
  const int sel = GetSelectedListRow(*this, kGridId);
  if (sel < 0) return;
  auto* grid = Grid();
  const std::string number = grid->GetItemText(sel, 0), sample = grid->GetItemText(sel, 1);
  // The question names the number and at most 40 bytes of the sample number, cut on a character
  // boundary; a row without a sample number passes an empty question.
  const std::string question =
      sample.empty() ? "" : "No." + number + " " + plat::CutAtCharBoundary(sample, 40) + " … 削除します";
  // The flag kept in program state is the one ForgetDeleteConfirmation sets back to false.
  if (!ClearNumberedRowOnceConfirmed(sel, question, ProgramState().deleteConfirmed.soilTestList)) return;
  // On deletion the current row is reset and focus returns to the sample number.
  SetCurrentRow(0);
  GotoDlgCtrl(kSampleNo);
}

void CSoilTestListDlg::OnMoveUp() { MoveSelectedRow(-1); }

void CSoilTestListDlg::OnMoveDown() { MoveSelectedRow(1); }

void CSoilTestListDlg::OnLocalCoord() {
  // Without an installed runner the button does nothing; InstallSoilTestSubDialogs supplies one.
  if (!runLocalCoord) return;
  LocalCoords texts;
  for (int i = 0; i < 8; ++i) texts[static_cast<std::size_t>(i)] = GetDlgItemText(kLocalCoordIds[i]);
  // Texts go in and come back in kLocalCoordIds order; a cancelled dialog leaves the hidden fields
  // unchanged.
  if (runLocalCoord(texts) != ui::IDOK) return;
  for (int i = 0; i < 8; ++i) SetDlgItemText(kLocalCoordIds[i], texts[static_cast<std::size_t>(i)]);
}

// The grid row changes only through 追加 上書き.
void CSoilTestListDlg::OnSoilTestData() {
  if (!runSoilTestData) return;
  // Built from the entry fields, not from the selected grid row.
  SoilTestDataHandOver data{GetDlgItemText(kRecord), GetDlgItemText(kSampleNo), GetDlgItemText(kTop),
                            GetDlgItemText(kBottom)};
  if (runSoilTestData(data) != ui::IDOK) return;
  // What the field holds now and no row does is an entry typed, in the
  // dialog's one account.
  SetDlgItemText(kRecord, data.record);
}

bool CSoilTestListDlg::SaveSoilTestListXml() {
  // Lines that could not be read on open are listed; saving drops them, so only a no answer lets
  // the save go on.
  if (!leftOut_.empty()) {
    const std::string text = "開いたときに読み込めなかった次のデータは保存されず, なくなります.\n" + ListedLines(leftOut_);
    // As every save question: yes (the first answer) stops the save.
    if (ui::MessageBoxText(text + kStopTheSaveQuestion, ui::MbButtons::YesNo) != ui::IDNO)
      return false;
  }
  SoilTestHeader header;
  for (int id : HeaderIds()) header[id] = GetDlgItemText(id);
  // Written from a copy: the grid keeps its rows whatever happens.
  std::vector<SoilTestRow> rows;
  const int last = LastSampleRow();
  // Rows 1 to the last with text are written, empty rows between included; sample values come from
  // columns 2 onward and the record from column 8.
  for (int r = 1; r <= last; ++r) {
    SoilTestRow row;
    for (int c = 0; c < kSampleValueCount; ++c) row.sample[static_cast<std::size_t>(c)] = CellValue(r, c + 2);
    row.record = CellValue(r, kRecordColumn);
    rows.push_back(std::move(row));
  }
  // The composed bytes are judged for findings, and the user confirms them, with the account of
  // the open, before anything is written.
  const JudgedFile judged = ComposeJudged([&] { return ComposeSoilTestList(header, rows); }, SoilTestListSaveFindings);
  if (!ConfirmSaveFindings("土質試験結果一覧表", judged.findings, &opened_)) return false;
  const std::string& bytes = judged.bytes;
  // A failed or cancelled write keeps leftOut_ and the changed state, so the next save asks again.
  if (!SaveManagementFile(kStIndex, GetDlgItemText(kFileName), kStFilter, bytes)) return false;
  leftOut_.clear();
  SetChanged(false);
  return true;
}

// Every edit is asked about, with or without a sample row: the rows, a record
// or an entry typed and not added, the header.
void CSoilTestListDlg::OnCancel() {
  // Closes without asking when nothing is unsaved; otherwise only a let-go answer closes.
  if (HoldsUnsavedEdits() && !LetTypedEditsGo()) return;
  SetChanged(false);
  EndDialog(ui::IDCANCEL);
}

void CSoilTestListDlg::OnOpenXml() {
  // The rows, the fields and the header are replaced.
  if (!MayDropEdits(true, true)) return;
  std::string path;
  if (!AskManagementOpenPath(kStIndex, kStFilter, path)) return;
  OutsideText source;
  // Nothing is emptied for a file that cannot be read.
  if (!ReadOutsideFile(path, source)) {
    ui::MessageBoxId(kMsgNotAFileOf, ui::MbButtons::Ok, "試験結果");
    return;
  }
  // The pick list, rows and fields are cleared only after the file has been read.
  ListBox(kLogSamples)->ResetContent();
  ResetRows();
  ClearFields();
  const SoilTestRead read = ReadSoilTestList(source.text);
  for (const auto& [id, value] : read.header) SetDlgItemText(id, value);
  int rows = 0;
  for (const SoilTestRow& row : read.rows) {
    // Rows beyond kRowLimit are not put; their count goes to the account below.
    if (rows >= kRowLimit) break;
    ++rows;
    for (int c = 0; c < kSampleValueCount; ++c) PutCell(rows, c + 2, row.sample[static_cast<std::size_t>(c)]);
    PutCell(rows, kRecordColumn, row.record);
  }
  // The index is written only after a successful read, so the next open starts in this folder.
  kStIndex.Write(FolderOfPath(path), FileNameOfPath(path));
  SetDlgItemText(kFileName, path);
  // Example: 12 rows put set No. to 13.
  SetDlgItemText(kNo, std::to_string(rows + 1));
  SetCurrentRow(0);
  SetChanged(false);
  MarkFieldsShown();
  MarkFileFieldsShown();
  OpenAccount account = read.account;
  // The rows read minus the rows put, zero when all fitted.
  AccountRecordsLeftOut(account, "試験情報", static_cast<int>(read.rows.size()) - rows);
  AccountSoilTestLeftOut(read.left, account);
  ShowXmlOpenAccount(source, account);
  // opened_ goes with the findings confirmation of a later save; leftOut_ lines are shown again
  // before saving.
  opened_ = account;
  leftOut_ = SoilTestLeftOutLines(read.left);
}

namespace {

// The chosen file of an open dialog on the folder of indexName; false when cancelled.
bool ChooseImportFile(const char* defaultExt, const char* filter, const char* indexName, std::string& path,
                      std::string& folder, std::string& name) {
  // An open dialog with the given default extension and filter, starting in the folder read from
  // the index file.
  ui::FileDialog dlg(true, defaultExt, "", filter);
  dlg.SetInitialFolder(ReadIndexFile(DataFolder() + indexName));
  if (dlg.DoModal() != ui::IDOK) return false;
  path = dlg.GetPathName();
  folder = dlg.GetFolderPath();
  name = dlg.GetFileName();
  return true;
}

}  // namespace

void CSoilTestListDlg::DeselectRow() {
  const int sel = GetSelectedListRow(*this, kGridId);
  // Clears the selected state of the selected row and sets the current row to 0.
  if (sel >= 0) Grid()->SetItemState(sel, 0, ui::kLvisSelected);
  SetCurrentRow(0);
}

// Only the borehole-log formats are taken: any other file leaves the tables
// unread, and the fields as they were.
void CSoilTestListDlg::OnOpenLogFile() {
  // The sample fields are emptied: an entry typed is asked about first.
  if (!MayLeaveTypedEntry()) return;
  std::string path, folder, name;
  if (!ChooseImportFile("zqw", kLogFilter, kLogIndex, path, folder, name)) return;
  // The user let the entry go: the fields emptied here are the dialog's own.
  ClearFields();
  MarkFieldsShown();
  OutsideText source;
  int code = 0;
  if (!ReadChosenLog(path, source, code)) return;
  // Only log format codes go on; any other leaves the tables and pick list as they were.
  if (!IsLogFormat(code)) {
    ui::MessageBoxId(kMsgUnreadableFile);
    return;
  }
  // One account of this open: the reading's note and what the readers could
  // not place, told once.
  CurrentOpenAccount().Clear();
  CurrentOpenAccount().SetSource(path);
  EnterOutsideTextNote(CurrentOpenAccount(), source);
  // The exchange tables are emptied so title and samples come only from this log.
  ClearExchangeTables(BoringTables());
  ImportParseText(code, source.text, 1, LogRowUse::PickLists);
  ImportPostProcess(code);
  ShowImportedTitle(*this, BoringTables());
  auto* picks = ListBox(kLogSamples);
  picks->ResetContent();
  // Each imported sample becomes one pick line; a pick fills the entry fields through
  // OnLogSampleSelect.
  for (const std::string& line : ImportedSampleLines(BoringTables(), false)) picks->AddString(line);
  WriteIndexFile(DataFolder() + kLogIndex, folder, name);
  // kFileName is emptied after a log opens.
  SetDlgItemText(kFileName, "");
  DeselectRow();
  SetFieldNumberAfterRows();
  MarkFieldsShown();
  ShowOpenAccount();
}

// A pick fills the sample fields; the grid takes it only through 追加 上書き.
void CSoilTestListDlg::OnLogSampleSelect() {
  // The picked line's values go to serial, top, bottom, sample number and taking, in that order.
  ShowPickedSample(*this, *ListBox(kLogSamples), {kSerial, kTop, kBottom, kSampleNo, kTaking});
}

// New rows go after the last row with text, so no row already keyed is
// overwritten; the samples of a chart beyond the rows left are counted and
// named after the open.
void CSoilTestListDlg::OnOpenSoilChart() {
  // The sample fields are emptied: an entry typed is asked about first.
  if (!MayLeaveTypedEntry()) return;
  std::string path, folder, name;
  if (!ChooseImportFile("dow", kChartFilter, kChartIndex, path, folder, name)) return;
  ClearFields();
  MarkFieldsShown();
  const std::string serialText = GetDlgItemText(kSerial);
  // std::max keeps the starting serial at 0 or above.
  const int startSerial = std::max(0, ReadCellInteger(serialText));
  ListBox(kLogSamples)->ResetContent();
  std::string bytes;
  if (!plat::fs::ReadWholeFile(path, bytes)) {
    ui::MessageBoxId(kMsgFileNotFoundPath, ui::MbButtons::Ok, path);
    return;
  }
  const int before = LastSampleRow();
  // Capacity is the rows left after the last filled row; samples beyond it are only counted in
  // samplesLeftOut.
  const SoilChartRead read = ReadSoilChart(bytes, kRowLimit - before);
  // Keys are control ids of this page: 1000 survey name, 1003 test lead, 1004 site name, 1008 date
  // and 1051 elevation.
  for (const auto& [id, text] : read.title) SetDlgItemText(id, text);
  int taken = 0;
  for (const SoilChartSample& s : read.samples) {
    const int row = before + taken + 1;
    // Example: with the last filled row at 40, the first sample lands in row 41, numbered "41",
    // with serial startSerial + 1; taking and state are left empty.
    PutCell(row, 1, std::to_string(row));
    PutCell(row, 2, s.sampleNumber);
    PutCell(row, 3, std::to_string(startSerial + taken + 1));
    PutCell(row, 4, "");
    PutCell(row, 5, s.top);
    PutCell(row, 6, s.bottom);
    PutCell(row, 7, "");
    PutCell(row, kRecordColumn, s.record);
    ++taken;
  }
  // The grid scrolls and the page is marked changed only when a sample was added.
  if (taken > 0) {
    Grid()->EnsureVisible(before + taken - 1);
    SetChanged(true);
  }
  const std::string next = std::to_string(before + taken + 1);
  SetDlgItemText(kNo, next);
  // Both No. and serial fields take the next row number.
  SetDlgItemText(kSerial, next);
  MarkFieldsShown();
  // Without the signature the reader takes no title and no sample, so only the message follows and
  // the index is not written.
  if (read.signature) WriteIndexFile(DataFolder() + kChartIndex, folder, name);
  else ui::MessageBoxId(kMsgNotSoilChart);
  // The samples the grid had no row left for, told once.
  OpenAccount account;
  // Samples read beyond the rows left, zero when all fitted.
  AccountRecordsLeftOut(account, "試料", read.samplesLeftOut);
  ShowOpenAccount(account);
  DeselectRow();
}

}  // namespace borlex
