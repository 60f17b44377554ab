#include "borlex/pages/tracer_detail_page.h"

#include <cmath>

#include "common/list_helpers.h"
#include "common/message_ids.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "borlex/grid/grid_page_values.h"
#include "borlex/pages/row_number.h"
#include "borlex/sections/record_codec.h"
#include "borlex/sections/record_formats.h"
#include "borlex/sections/work_files.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

enum : int {
  kNumber = 1006,
  kUpper = 1012,
  kLower = 1013,
  kDepth = 1010,
  kSeries = 1011,
  kRunTimes = 1063,
  kStep = 1014,
  kValue = 1000,
  kRunList = 1023,
  kTimeGrid = 1088,
};
constexpr int kDepthColumn = 2;
constexpr int kSeriesColumn = 3;
constexpr int kValueColumn = 2;
constexpr double kSameDepth = 0.000001;
// Rows without a numeric depth go after the others of their number; depths
// from this one on are written empty.
constexpr double kNoDepth = 9999.99;
constexpr double kDepthWrittenLimit = 9999.9;
constexpr int kLastTimeRow = 99;  // the run's times go into time rows 3 to this

constexpr const char* kBeforeInjection = "-1 投入前";
constexpr const char* kRightAfter = "0  直後";

// Field lines of the V1 record that the run list takes.
constexpr std::size_t kNumberField = 0, kUpperField = 1, kLowerField = 2, kFirstTimeField = 7;

const GridPageConfig kConfig{
    .record = &TracerDetailTagTable,
    .columns = {
        {"検層番号", 66, kNumber, 1},
        {"測定深度", 66, kDepth, 1},
        {.heading = "比抵抗 Ωm",
         .width = 390,
         .fieldId = kSeries,
         .enterFlag = 1,
         .saveFormat = ValueFormat::Fixed2IfNumeric,
         .listSeparator = ",",
         .listLimit = CTracerDetailPageDlg::kValueLimit,
         .listKeepsPlaces = true},
    },
    .rowLimit = CTracerDetailPageDlg::kRowLimit,
    .key = IntegerKey("No.と深度", "%04d", 1, 9999),
    .order = SaveOrder::ByPage,
    .updateRowAtEndOfRow = false,
    .detailFlag = false,
    .clearKeepsKey = true,
    .second = {.gridId = kTimeGrid,
               .columns = {{"時間min", 72, kStep, 0}, {"比抵抗Ωm", 78, kValue, 1}},
               .rowLimit = CTracerDetailPageDlg::kTimeRowLimit,
               .editColumn = kValueColumn},
};

const ui::DialogTemplate kTemplate{
    150, "V2 トレーサーによる地下水流動層検層詳細データ", XYWH(0, 0, 900, 620),
    {
        {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 900, 620), ui::kHidden},
        {kSectionCodeEditId, CtlClass::Edit, "", XYWH(820, 4, 60, 22), ui::kHidden | ui::kNoTabStop},
        {2001, CtlClass::Static, "V1 検層番号", XYWH(10, 10, 90, 18)},
        {kNumber, CtlClass::Edit, "", XYWH(10, 30, 80, 22)},
        {2002, CtlClass::Static, "上端深度", XYWH(100, 10, 70, 18)},
        {kUpper, CtlClass::Edit, "", XYWH(100, 30, 70, 22), ui::kReadOnly},
        {2003, CtlClass::Static, "下端深度", XYWH(180, 10, 70, 18)},
        {kLower, CtlClass::Edit, "", XYWH(180, 30, 70, 22), ui::kReadOnly},
        {2004, CtlClass::Static, "測定深度", XYWH(260, 10, 70, 18)},
        {kDepth, CtlClass::Edit, "", XYWH(260, 30, 70, 22)},
        {2005, CtlClass::Static, "m", XYWH(334, 34, 14, 18)},
        {2006, CtlClass::Static, "比抵抗csv", XYWH(10, 60, 90, 18)},
        {kSeries, CtlClass::Edit, "", XYWH(100, 58, 520, 22)},
        {2007, CtlClass::Static, "時間min", XYWH(10, 88, 90, 18)},
        {kRunTimes, CtlClass::Edit, "", XYWH(100, 86, 520, 22), ui::kReadOnly},
        {1024, CtlClass::Button, "　追加 ↓", XYWH(10, 118, 80, 28)},
        {1045, CtlClass::Button, "上書き ↓", XYWH(100, 118, 80, 28)},
        {1025, CtlClass::Button, "削除", XYWH(190, 118, 80, 28)},
        {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
        {kGridId, CtlClass::ListView, "", XYWH(10, 156, 540, 400), ui::kSingleSel},
        {2008, CtlClass::Static, "時間min", XYWH(560, 118, 70, 18)},
        {kStep, CtlClass::Edit, "", XYWH(560, 134, 70, 22), ui::kReadOnly},
        {2009, CtlClass::Static, "比抵抗Ωm", XYWH(636, 118, 80, 18)},
        {kValue, CtlClass::Edit, "", XYWH(636, 134, 80, 22)},
        {kTimeGrid, CtlClass::ListView, "", XYWH(560, 166, 170, 390), ui::kSingleSel},
        {2010, CtlClass::Static, "クリック→", XYWH(740, 118, 80, 18)},
        {kRunList, CtlClass::ListBox, "", XYWH(740, 140, 150, 200)},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(700, 576, 90, 30), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(800, 576, 90, 30)},
    }};

// A depth cell as the save order takes it: by the number rule, a text it
// does not read after every depth.
double SortDepth(const std::string& cell) {
  double depth = 0;
  return HasNumber(ReadNumberText(cell, &depth)) ? depth : kNoDepth;
}


}  // namespace

CTracerDetailPageDlg::CTracerDetailPageDlg(int sectionCode) : GridPage(kTemplate, kConfig, sectionCode) {
  Bind(kRunList, ui::Notify::SelChange, [this] { OnSelChangeLoggingList(); });
}

void CTracerDetailPageDlg::OnInitPage() {
  auto* times = SecondGridCtl();
  times->DeleteAllItems();
  AddTimeRow(kBeforeInjection);
  for (int r = 1; r < kOpeningTimeRows; ++r) AddTimeRow("");
  LoadRunList();
}

void CTracerDetailPageDlg::AddTimeRow(const std::string& time) {
  auto* times = SecondGridCtl();
  const int row = times->GetItemCount();
  if (row >= kTimeRowLimit || !AddListCellText(*this, row, 0, time, kTimeGrid)) return;
  AddListCellText(*this, row, 1, "", kTimeGrid);
}

// The runs of page V1 from its work file (code - 10), the first chosen
// without the choice being acted on.
void CTracerDetailPageDlg::LoadRunList() {
  runs_.clear();
  auto* list = ListBox(kRunList);
  list->ResetContent();
  if (SectionCode() - 10 < 1) return;
  std::vector<RecordValues> records;
  ReadRecords(SectionWorkFilePath(SectionCode() - 10), GwLoggingTagTable, records);
  for (const RecordValues& values : records) {
    if (static_cast<int>(runs_.size()) >= kRunListLimit) break;
    auto value = [&](std::size_t field) { return field < values.size() ? values[field] : std::string(); };
    Run run{value(kNumberField), value(kUpperField), value(kLowerField), {}};
    for (std::size_t f = kFirstTimeField; f < values.size() && run.times.size() < kValueLimit; ++f)
      run.times.push_back(values[f]);
    std::string entry = run.number + "    ," + run.upper + "," + run.lower + ",";
    for (const std::string& t : run.times) entry += t + ",";
    list->AddString(entry);
    runs_.push_back(std::move(run));
  }
  if (!runs_.empty()) list->SetCurSel(0);
}

void CTracerDetailPageDlg::OnSelChangeLoggingList() {
  const int sel = ListBox(kRunList)->GetCurSel();
  SecondGridCtl()->DeleteAllItems();
  if (sel < 0 || sel >= static_cast<int>(runs_.size())) return;
  const Run& run = runs_[static_cast<std::size_t>(sel)];
  SetDlgItemText(kNumber, run.number + "    ");
  SetDlgItemText(kUpper, run.upper);
  SetDlgItemText(kLower, run.lower);
  AddTimeRow(kBeforeInjection);
  AddTimeRow(kRightAfter);
  std::string joined;
  for (const std::string& t : run.times) {
    if (SecondGridCtl()->GetItemCount() >= kLastTimeRow) break;
    AddTimeRow(t);
    joined += t + ",";
  }
  AddTimeRow("");
  SetDlgItemText(kRunTimes, joined);
  SetDlgItemText(kDepth, "");
  // The run's number and the emptied depth are the page's, not typed.
  MarkFieldsShown(1);
  MarkFieldsShown(kDepthColumn);
}

// ---------------------------------------------------------------- the depth grid

// A depth row is taken only under a chosen run with time steps, and only a
// row of that run.
bool CTracerDetailPageDlg::AcceptGridClick(int row) {
  if (IsNumericText(GetDlgItemText(kNumber)) <= 0) {
    ui::MessageBoxText("検層番号がセットされていません.クリックで選択して下さい. ");
    return false;
  }
  if (IsNumericText(GetDlgItemText(kUpper)) <= 0) {
    ui::MessageBoxText("上端深度がありません. ");
    return false;
  }
  auto* times = SecondGridCtl();
  if (times->GetItemCount() < 3 || IsNumericText(times->GetItemText(2, 0)) <= 0) {
    ui::MessageBoxText("時間データがありません. ");
    return false;
  }
  if (row == 0) return true;
  if (!SameWholeNumberCell(Grid()->GetItemText(row - 1, 0), GetDlgItemText(kNumber))) {
    ui::MessageBoxText("検層番号が不一致です.　");
    return false;
  }
  return true;
}

// A row shown whole, or its series alone, spreads the series over the time steps.
void CTracerDetailPageDlg::OnRowShown(int row, int column) {
  if (column != 0 && column != kSeriesColumn) return;
  FillColumnFromCsv(Grid()->GetItemText(row - 1, kSeriesColumn - 1));
}

void CTracerDetailPageDlg::FillColumnFromCsv(const std::string& series) {
  const std::vector<std::string> values = ListValuesOfCell(Config().columns[kSeriesColumn - 1], series);
  auto* times = SecondGridCtl();
  for (int r = 0; r < times->GetItemCount() && r < kTimeRowLimit; ++r)
    times->SetItemText(r, kValueColumn - 1,
                       static_cast<std::size_t>(r) < values.size() ? values[static_cast<std::size_t>(r)] : "");
}

std::string CTracerDetailPageDlg::JoinListColumn() const {
  auto* times = SecondGridCtl();
  int last = 0;
  for (int r = 0; r < times->GetItemCount() && r < kTimeRowLimit; ++r)
    if (!times->GetItemText(r, kValueColumn - 1).empty()) last = r + 1;
  std::string series;
  for (int r = 0; r < last; ++r) {
    // A value the number rule reads in "%.2f", any other text as typed (its
    // commas, which would part the series, as 、), an empty one keeping its
    // place.
    const std::string value = times->GetItemText(r, kValueColumn - 1);
    double v = 0;
    if (HasNumber(ReadNumberText(value, &v))) series += plat::Format("%.2f", v);
    else series += StrReplaceAll(value, ",", "、");
    series += ",";
  }
  return series;
}

// The series comes from the time grid, whatever field 1011 shows.
void CTracerDetailPageDlg::OnFieldsRead() { FieldValue(kSeriesColumn) = JoinListColumn(); }

void CTracerDetailPageDlg::OnFieldsCleared() {
  auto* times = SecondGridCtl();
  for (int r = 0; r < times->GetItemCount(); ++r) times->SetItemText(r, kValueColumn - 1, "");
  ClearSecondFields();
}

// An empty depth is said, and taken.
bool CTracerDetailPageDlg::ValidateFields(int count, MessageMode mode) {
  if (!GridPage::ValidateFields(count, mode)) return false;
  if (FieldValue(kDepthColumn).empty() && mode != MessageMode::Silent) ui::MessageBoxId(kMsgNoData);
  return true;
}

// A row repeats another when its number is the same integer and its depth
// the same within 1e-6. Every row with a number is looked at.
int CTracerDetailPageDlg::FindSameRecord(int lastRow) const {
  const auto& fields = RowBuffer();
  auto* grid = Grid();
  for (int r = 0; r < lastRow; ++r) {
    const std::string cell = grid->GetItemText(r, 0);
    if (!KeyIsValid(Config().key, cell)) continue;
    if (SameWholeNumberCell(cell, fields[1]) &&
        SameNumberText(grid->GetItemText(r, kDepthColumn - 1), fields[kDepthColumn], kSameDepth))
      return r + 1;
  }
  return 0;
}

// By number, then by depth; rows without a numeric depth last of their number.
bool CTracerDetailPageDlg::RowSavesBefore(int a, int b) const {
  auto* grid = Grid();
  const std::string na = grid->GetItemText(a, 0), nb = grid->GetItemText(b, 0);
  if (!SameWholeNumberCell(na, nb)) return WholeNumberCellLess(na, nb);
  return SortDepth(grid->GetItemText(a, kDepthColumn - 1)) < SortDepth(grid->GetItemText(b, kDepthColumn - 1));
}

// A depth is written "%.2f", empty when it is too deep, and as typed when the
// number rule does not read it.
std::string CTracerDetailPageDlg::ComposeSectionFile(const std::vector<RecordValues>& records) const {
  std::string out;
  for (RecordValues values : records) {
    std::string& depth = values[kDepthColumn - 1];
    double v = 0;
    if (HasNumber(ReadNumberText(depth, &v))) depth = v < kDepthWrittenLimit ? plat::Format("%.2f", v) : std::string();
    AppendRecord(out, *Config().record, values);
  }
  return out;
}

std::string CTracerDetailPageDlg::DefaultCellText(int row, int column) const {
  return column == 1 ? NumberOfRowAbove(*Grid(), row) : "";
}

// The number field keeps the added row's number, for its next depth.
void CTracerDetailPageDlg::OnRowAdded() { SetDlgItemText(kNumber, DefaultCellText(CurrentRow() + 1, 1)); }

void CTracerDetailPageDlg::OnEntryFinished() {
  auto* grid = Grid();
  for (int r = 0; r < grid->GetItemCount(); ++r) grid->SetItemState(r, 0, ui::kLvisSelected);
}

int CTracerDetailPageDlg::FocusAfterEntry(bool) const { return kDepth; }

}  // namespace borlex
