/*
 * Builds the E2 page of single blows of the standard penetration test, one grid row per blow with
 * depth, blow number, penetration, cumulative penetration and remark. The page reads and writes
 * its own work file through LoadRows and SaveRows, as depth blocks that each nest their blows.
 * Three check boxes, all checked at init, steer the helpers. 自動増分 lets GetNextValue propose the
 * next blow number. 累積貫入量自動計算 has ComputeCumulativePenetration fill the cumulative field from the
 * earlier blows at the same depth. The third turns a blow of 0 into 00 before a row is stored.
 */
#include "borlex/pages/spt_detail_page.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/element_reader.h"
#include "common/list_helpers.h"
#include "common/message_ids.h"
#include "common/number_text.h"
#include "common/save_failure.h"
#include "common/strings.h"
#include "borlex/grid/grid_page_values.h"
#include "borlex/sections/record_codec.h"
#include "borlex/sections/record_formats.h"
#include "borlex/sections/work_files.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

enum : int {
  kDepth = 1006,
  kBlow = 1010,
  kPenetration = 1011,
  kCumulative = 1012,
  kRemark = 1026,
  kReferenceDepths = 1023,
  kAutoIncrement = 1081,
  kAutoCumulative = 1046,
  kDoubleZero = 1047,
};
// Column numbers count from 1, as FieldValue and OnLeaveField use them. Grid calls subtract 1, as
// in kCumulativeColumn - 1.
constexpr int kBlowColumn = 2;
constexpr int kPenetrationColumn = 3;
constexpr int kCumulativeColumn = 4;
// Two depths closer than this count as the same depth.
constexpr double kEqualDepth = 0.000001;

// The key joins the depth with the blow-number column kBlowColumn. Two fields stay filled after 追加
// and one after 上書き.
const GridPageConfig kConfig{
    // The blocks of nested blow groups are read and written by the page.
    .record = nullptr,
    .columns = {
        {"m", 50, kDepth, 1},
        {"回数", 46, kBlow, 1},
        {"1回毎貫入量", 72, kPenetration, 1},
        {"累積貫入量", 70, kCumulative, 1},
        {"備考", 86, kRemark, 2},
    },
    .rowLimit = CSptDetailPageDlg::kRowLimit,
    .key = {KeyKind::Depth, "深度と打撃回数が", "%.2f", -1, 3000, kBlowColumn, 0, 9999, "深度と打撃回数"},
    .order = SaveOrder::ByKey,
    .updateRowAtEndOfRow = false,
    .fieldsKeptAfterAdd = 2,
    .fieldsKeptAfterOverwrite = 1,
};

const ui::DialogTemplate kTemplate{
    183, "E2 標準貫入試験詳細", XYWH(0, 0, 620, 560),
    {
        {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 620, 560), ui::kHidden},
        {kSectionCodeEditId, CtlClass::Edit, "", XYWH(540, 8, 60, 22), ui::kHidden | ui::kNoTabStop},
        {2001, CtlClass::Static, "深度 ｍ", XYWH(10, 10, 70, 18)},
        {kDepth, CtlClass::Edit, "", XYWH(10, 30, 70, 22)},
        {2002, CtlClass::Static, "打撃回数", XYWH(90, 10, 70, 18)},
        {kBlow, CtlClass::Edit, "", XYWH(90, 30, 70, 22)},
        {2003, CtlClass::Static, "打撃1回毎の貫入量", XYWH(170, 10, 130, 18)},
        {kPenetration, CtlClass::Edit, "", XYWH(170, 30, 80, 22)},
        {2004, CtlClass::Static, "mm", XYWH(254, 34, 24, 18)},
        {2005, CtlClass::Static, "累積貫入量", XYWH(300, 10, 90, 18)},
        {kCumulative, CtlClass::Edit, "", XYWH(300, 30, 80, 22)},
        {2006, CtlClass::Static, "mm", XYWH(384, 34, 24, 18)},
        {2007, CtlClass::Static, "備考", XYWH(420, 10, 120, 18)},
        {kRemark, CtlClass::ComboBox, "", XYWH(420, 30, 140, 120), ui::kDropDown,
         {"ロッド自沈", "ハンマー自沈", "貫入不能", ""}},
        {kAutoIncrement, CtlClass::CheckBox, "自動増分", XYWH(90, 58, 100, 20), ui::kAuto},
        {kAutoCumulative, CtlClass::CheckBox, "累積貫入量自動計算", XYWH(300, 58, 160, 20), ui::kAuto},
        {kDoubleZero, CtlClass::CheckBox, "打撃回数 0を00に自動変換", XYWH(90, 80, 200, 20), ui::kAuto},
        {1024, CtlClass::Button, "追加", XYWH(10, 110, 80, 28)},
        {1045, CtlClass::Button, "上書き", XYWH(100, 110, 80, 28)},
        {1025, CtlClass::Button, "削除", XYWH(190, 110, 80, 28)},
        {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
        {kGridId, CtlClass::ListView, "", XYWH(10, 148, 380, 360), ui::kSingleSel},
        {2008, CtlClass::Static, "↑参考深度", XYWH(410, 130, 100, 18)},
        {kReferenceDepths, CtlClass::ListBox, "", XYWH(410, 150, 100, 300)},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(420, 520, 90, 30), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(520, 520, 90, 30)},
    }};

// A cell's number by the number rule; false for a text it does not read.
bool Number(const std::string& text, double& value) { return HasNumber(ReadNumberText(text, &value)); }

}  // namespace

CSptDetailPageDlg::CSptDetailPageDlg(int sectionCode) : GridPage(kTemplate, kConfig, sectionCode) {
  Bind(kReferenceDepths, ui::Notify::SelChange, [this] { OnSelectReferenceDepth(); });
}

bool CSptDetailPageDlg::AutoIncrement() const { return IsDlgButtonChecked(kAutoIncrement) != 0; }
bool CSptDetailPageDlg::AutoCumulative() const { return IsDlgButtonChecked(kAutoCumulative) != 0; }

void CSptDetailPageDlg::OnInitPage() {
  LoadReferenceDepths();
  // All three options start checked each time the page opens.
  CheckDlgButton(kAutoIncrement, 1);
  CheckDlgButton(kAutoCumulative, 1);
  CheckDlgButton(kDoubleZero, 1);
}

// The start depths of the tests page: the value after the first "深度>" of
// each line that has one, up to the next "<".
void CSptDetailPageDlg::LoadReferenceDepths() {
  plat::fs::LineReader in;
  // Reads the work file of the section code 10 below this page's; a file that cannot be opened
  // leaves the list empty.
  if (!in.Open(SectionWorkFilePath(SectionCode() - 10), plat::fs::LineReader::kBinary)) return;
  auto* list = ListBox(kReferenceDepths);
  std::string line;
  // Stops at kMaxReferenceDepths entries.
  while (list->GetCount() < kMaxReferenceDepths && in.ReadLine(line)) {
    static const std::string kMark = "深度>";
    const std::size_t at = plat::FindText(line, kMark);
    if (at == std::string::npos) continue;
    const std::size_t from = at + kMark.size();
    const std::size_t end = line.find('<', from);
    // Without a following '<' the length is npos, so the rest of the line is taken. For example,
    // "<標準貫入試験_開始深度>1.15</…>" gives "1.15".
    list->AddString(XmlValueText(std::string_view(line).substr(from, end == std::string::npos ? end : end - from)));
  }
}

void CSptDetailPageDlg::OnSelectReferenceDepth() {
  auto* list = ListBox(kReferenceDepths);
  const int sel = list->GetCurSel();
  if (sel < 0) return;
  // Blow, penetration, cumulative and remark are cleared before the depth is set, so the new depth
  // starts with empty fields.
  ClearFieldsAfter(2);
  SetDlgItemText(kDepth, list->GetText(sel));
}

void CSptDetailPageDlg::ClearFieldsAfter(int kind) {
  static const int kFields[] = {kDepth, kBlow, kPenetration, kCumulative, kRemark};
  // kind is 1-based: kind 1 clears all five fields, kind 2 keeps the depth, and values below 1 act
  // as 1.
  for (int k = std::max(kind, 1) - 1; k < 5; ++k) SetDlgItemText(kFields[k], "");
}

std::string CSptDetailPageDlg::ComputeCumulativePenetration(const std::string& depth, const std::string& blow,
                                                            const std::string& penetration) const {
  double values[3] = {};
  const std::string* texts[3] = {&depth, &blow, &penetration};
  // If any of the three texts is unreadable or below -1, no total is given.
  for (int i = 0; i < 3; ++i)
    if (!Number(*texts[i], values[i]) || values[i] < -1) return "";
  const double d = values[0];
  const double b = std::trunc(values[1]);
  // Blow and penetration are truncated toward zero, and the new blow's own penetration starts the
  // sum.
  long long sum = static_cast<long long>(std::trunc(values[2]));
  auto* grid = Grid();
  const int last = GetLastFilledRow();
  // Scans rows up to the last filled one, stopping at the first whose depth the key rejects.
  for (int r = 0; r < last; ++r) {
    const std::string cell = grid->GetItemText(r, 0);
    if (!KeyIsValid(Config().key, cell)) break;
    double rowDepth = 0, rowBlow = 0, rowPenetration = 0;
    if (!Number(cell, rowDepth) || std::fabs(rowDepth - d) >= kEqualDepth) continue;
    const std::string rowBlowText = grid->GetItemText(r, 1), rowPenetrationText = grid->GetItemText(r, 2);
    // A blow of this depth that the rule cannot place, or whose penetration
    // it does not read, leaves the sum to the user: no total from a guess.
    if (!rowBlowText.empty() && !Number(rowBlowText, rowBlow)) return "";
    // Only blows numbered below the new one count. An empty blow cell counts as 0. Example: depth
    // 2.00, blow 3, penetration 12, with rows 2.00/1/10 and 2.00/2/8 gives 12 + 10 + 8 = "30". A
    // row 2.00/3, the edited one included, is not added.
    if (std::trunc(rowBlow) >= b) continue;
    if (rowPenetrationText.empty()) continue;
    if (!Number(rowPenetrationText, rowPenetration)) return "";
    sum += static_cast<long long>(std::trunc(rowPenetration));
  }
  return plat::Format("%lld", sum);
}

std::string CSptDetailPageDlg::GetNextValue(int row, int kind) const {
  auto* grid = Grid();
  // row is 1-based, r is its 0-based item and r - 1 the row above, so only rows 2 to count + 1 get
  // a value.
  const int r = row - 1;
  if (r < 1 || r > grid->GetItemCount()) return "";
  const std::string above = grid->GetItemText(r - 1, 0);
  double aboveDepth = 0, rowDepth = 0, blow = 0;
  const bool aboveNumber = Number(above, aboveDepth);
  // Kind 1 proposes the depth of the row above, for example "1.5" gives "1.50".
  if (kind == 1) return aboveNumber ? plat::Format("%.2f", aboveDepth) : "";
  // A row whose own depth differs from the one above starts again at blow "1".
  if (Number(grid->GetItemText(r, 0), rowDepth) && (!aboveNumber || std::fabs(rowDepth - aboveDepth) > kEqualDepth))
    return "1";
  if (AutoIncrement() && Number(grid->GetItemText(r - 1, 1), blow))
    return plat::Format("%lld", static_cast<long long>(plat::SaturateToInt(std::trunc(blow))) + 1);
  return "";
}

void CSptDetailPageDlg::OnFieldsRead() {
  if (!AutoCumulative()) return;
  // Field 1 is the depth, 2 the blow and 3 the penetration. An empty result empties the cumulative
  // field here.
  FieldValue(kCumulativeColumn) = ComputeCumulativePenetration(FieldValue(1), FieldValue(2), FieldValue(3));
}

void CSptDetailPageDlg::ShowFieldsRead() {
  if (AutoCumulative()) SetDlgItemText(kCumulative, FieldValue(kCumulativeColumn));
}

void CSptDetailPageDlg::OnRowStoring() {
  // Only an exact "0" is rewritten; "00" or " 0" stay as they are.
  if (IsDlgButtonChecked(kDoubleZero) && FieldValue(kBlowColumn) == "0") FieldValue(kBlowColumn) = "00";
}

// A row shown with its penetration gets its cumulative penetration again.
void CSptDetailPageDlg::OnRowShown(int row, int column) {
  // Reacts only to column 0 or the penetration column, and only with the automatic total on.
  if ((column != 0 && column != kPenetrationColumn) || !AutoCumulative()) return;
  auto* grid = Grid();
  const std::string value = ComputeCumulativePenetration(grid->GetItemText(row - 1, 0), grid->GetItemText(row - 1, 1),
                                                         grid->GetItemText(row - 1, 2));
  // Unlike OnFieldsRead, an empty result leaves the field and the cell as they were.
  if (value.empty()) return;
  SetDlgItemText(kCumulative, value);
  grid->SetItemText(row - 1, kCumulativeColumn - 1, value);
}

// The depth stays as typed; the blow number moves on.
void CSptDetailPageDlg::OnRowAdded() { SetDlgItemText(kBlow, GetNextValue(CurrentRow() + 1, 2)); }

int CSptDetailPageDlg::FocusAfterAdd(bool added) {
  // A failed add sends focus back to the depth. With 自動増分 the blow number is already filled, so
  // focus goes on to the penetration.
  if (!added) return kDepth;
  return AutoIncrement() ? kPenetration : kBlow;
}

int CSptDetailPageDlg::FocusAfterOverwrite(bool) { return kGridId; }

std::string CSptDetailPageDlg::DefaultCellText(int row, int column) const {
  // The depth column proposes the depth for the row after the current one, whatever row is passed;
  // the blow column uses row itself.
  if (column == 1) return GetNextValue(CurrentRow() + 1, 1);
  if (column == kBlowColumn) return GetNextValue(row, 2);
  return "";
}

bool CSptDetailPageDlg::EnterVisits(int column) const {
  // For the cumulative column the answer follows 累積貫入量自動計算; every other column defers to GridPage.
  return column == kCumulativeColumn ? AutoCumulative() : GridPage::EnterVisits(column);
}

bool CSptDetailPageDlg::OnLeaveField(int column) {
  if (column == kPenetrationColumn && AutoCumulative())
    SetDlgItemText(kCumulative, ComputeCumulativePenetration(GetDlgItemText(kDepth), GetDlgItemText(kBlow),
                                                             GetDlgItemText(kPenetration)));
  return true;
}

// ---------------------------------------------------------------- the work file

// Every blow whose depth the grid keeps (KeyIsValid) becomes a row, in file order.
int CSptDetailPageDlg::LoadRows() {
  std::vector<RecordValues> records;
  ReadNestedRecords(SectionWorkFilePath(SectionCode()), SptDetailTagTable, SptBlowTagTable, records);
  int rows = 0;
  for (const RecordValues& values : records) {
    // Records with fewer than five values, or with a depth the key rejects, are dropped. A row
    // whose first cell cannot be added is skipped without using up its index.
    if (values.size() < 5 || !KeyIsValid(Config().key, values[0])) continue;
    if (!AddListCellText(*this, rows, 0, values[0], kGridId)) continue;
    for (int c = 1; c < 5; ++c) AddListCellText(*this, rows, c, values[static_cast<std::size_t>(c)], kGridId);
    ++rows;
  }
  return rows;
}

// Every row whose depth the grid keeps, in blocks of ascending depth (as
// written; a depth the number rule does not read, as typed, after them), the
// blows of a block in ascending blow number, equal numbers in grid order.
bool CSptDetailPageDlg::SaveRows() {
  auto* grid = Grid();
  struct Blow {
    std::string depth;  // as written
    bool typed;         // a depth the number rule does not read, kept as typed
    double value;       // the depth; for a typed one, the place of its first row
    std::string number;
    RecordValues cells;  // columns 2..5
  };
  std::vector<Blow> blows;
  std::vector<std::string> typedDepths;
  for (int r = 0; r < grid->GetItemCount(); ++r) {
    const std::string cell = grid->GetItemText(r, 0);
    if (!KeyIsValid(Config().key, cell)) continue;
    // Blocks are grouped by the formatted depth text, not by the raw cell.
    Blow b{FormatValue(ValueFormat::Fixed2, cell), false, 0, grid->GetItemText(r, 1), {}};
    // A depth the rule does not read follows every depth it reads, its
    // blows together in the order the depth first stands in the grid.
    if (!Number(b.depth, b.value)) {
      b.typed = true;
      const auto at = std::find(typedDepths.begin(), typedDepths.end(), b.depth);
      // Example: typed depths X, Y, X get values 0, 1, 0, so X's blows stay together ahead of Y's.
      b.value = static_cast<double>(at - typedDepths.begin());
      if (at == typedDepths.end()) typedDepths.push_back(b.depth);
    }
    for (int c = 1; c < 5; ++c) b.cells.push_back(grid->GetItemText(r, c));
    blows.push_back(std::move(b));
  }
  // Readable depths sort ahead of typed ones. stable_sort keeps grid order for equal blow numbers.
  std::stable_sort(blows.begin(), blows.end(), [](const Blow& a, const Blow& b) {
    if (a.typed != b.typed) return b.typed;
    if (a.value != b.value) return a.value < b.value;
    return WholeNumberCellLess(a.number, b.number);
  });
  std::string out;
  for (std::size_t i = 0; i < blows.size();) {
    std::vector<RecordValues> items;
    std::size_t j = i;
    // A block runs while the depth text equals that of its first blow; each block becomes one
    // nested record.
    for (; j < blows.size() && blows[j].depth == blows[i].depth; ++j) items.push_back(blows[j].cells);
    AppendNestedRecord(out, SptDetailTagTable, {blows[i].depth}, SptBlowTagTable, items);
    i = j;
  }
  // The whole file is written in one go. On failure the message names the path and the save
  // reports false.
  if (!plat::fs::WriteWholeFile(SectionWorkFilePath(SectionCode()), out)) {
    ShowSaveFailure(kMsgCannotSave, SectionWorkFilePath(SectionCode()));
    return false;
  }
  return true;
}

}  // namespace borlex
