#include "borlex/pages/spt_page.h"

#include <cmath>

#include "common/message_ids.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "borlex/sections/record_formats.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

enum : int {
  kDepth = 1006,
  kBlows100 = 1010,
  kPenetration100 = 1011,
  kBlows200 = 1000,
  kPenetration200 = 1001,
  kBlows300 = 1047,
  kPenetration300 = 1027,
  kTotalBlows = 1028,
  kTotalPenetration = 1002,
  kRemark = 1026,
  kMode300 = 1012,
  kMode100 = 1013,
  kStep1 = 1014,
  kStep075 = 1015,
  kStep05 = 1016,
  kStepNone = 1017,
  kDoubleZero = 1081,
};
constexpr int kIntervalFields[6] = {kBlows100, kPenetration100, kBlows200, kPenetration200, kBlows300, kPenetration300};
constexpr int kTotalBlowsColumn = 8;
constexpr int kTotalPenetrationColumn = 9;
constexpr int kLastIntervalColumn = 7;
constexpr int kMaxBlows = 999;
constexpr double kValueLimit = 30000;

const GridPageConfig kConfig{
    .record = &SptTagTable,
    .columns = {
        {"m", 48, kDepth, 1},
        {"回100mm", 50, kBlows100, 1},
        {"貫入量", 48, kPenetration100, 1},
        {"回200mm", 50, kBlows200, 1},
        {"貫入量", 48, kPenetration200, 1},
        {"回300mm", 50, kBlows300, 1},
        {"貫入量", 48, kPenetration300, 1},
        {"合計回", 50, kTotalBlows, 1},
        {"貫入量", 48, kTotalPenetration, 2},
        {"備考", 84, kRemark, 1},
    },
    .rowLimit = CSptPageDlg::kRowLimit,
    .key = DepthKey(),
    .order = SaveOrder::ByKey,
    .updateRowAtEndOfRow = false,
};

const ui::DialogTemplate kTemplate{
    142, "E1 標準貫入試験", XYWH(0, 0, 680, 600),
    {
        {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 680, 600), ui::kHidden},
        {kSectionCodeEditId, CtlClass::Edit, "", XYWH(600, 8, 60, 22), ui::kHidden | ui::kNoTabStop},
        {2001, CtlClass::Static, "深度", XYWH(10, 10, 60, 18)},
        {kDepth, CtlClass::Edit, "", XYWH(10, 30, 70, 22)},
        {2002, CtlClass::Static, "m", XYWH(84, 34, 16, 18)},
        {2003, CtlClass::Static, "打撃回数", XYWH(170, 10, 70, 18)},
        {2004, CtlClass::Static, "貫入量mm", XYWH(250, 10, 70, 18)},
        {2005, CtlClass::Static, "100mm", XYWH(110, 34, 56, 18)},
        {kBlows100, CtlClass::Edit, "", XYWH(170, 30, 70, 22)},
        {kPenetration100, CtlClass::Edit, "", XYWH(250, 30, 70, 22)},
        {2006, CtlClass::Static, "200mm", XYWH(110, 60, 56, 18)},
        {kBlows200, CtlClass::Edit, "", XYWH(170, 56, 70, 22)},
        {kPenetration200, CtlClass::Edit, "", XYWH(250, 56, 70, 22)},
        {2007, CtlClass::Static, "300mm", XYWH(110, 86, 56, 18)},
        {kBlows300, CtlClass::Edit, "", XYWH(170, 82, 70, 22)},
        {kPenetration300, CtlClass::Edit, "", XYWH(250, 82, 70, 22)},
        {2008, CtlClass::Static, "合計", XYWH(110, 112, 56, 18)},
        {kTotalBlows, CtlClass::Edit, "", XYWH(170, 108, 70, 22)},
        {kTotalPenetration, CtlClass::Edit, "", XYWH(250, 108, 70, 22)},
        {2009, CtlClass::Static, "備考", XYWH(340, 10, 120, 18)},
        {kRemark, CtlClass::ComboBox, "", XYWH(340, 30, 140, 120), ui::kDropDown,
         {"ロッド自沈", "ハンマー自沈", "貫入不能"}},
        {2010, CtlClass::GroupBox, "Ｎ値種別", XYWH(500, 10, 170, 50)},
        {kMode100, CtlClass::RadioButton, "100mm", XYWH(510, 30, 70, 20), ui::kAuto | ui::kGroup},
        {kMode300, CtlClass::RadioButton, "300mm", XYWH(590, 30, 70, 20), ui::kAuto},
        {2011, CtlClass::GroupBox, "深度増分", XYWH(500, 66, 170, 70)},
        {kStep1, CtlClass::RadioButton, "1 m", XYWH(510, 84, 70, 20), ui::kAuto | ui::kGroup},
        {kStep075, CtlClass::RadioButton, "0.75 m", XYWH(590, 84, 70, 20), ui::kAuto},
        {kStep05, CtlClass::RadioButton, "0.5 m", XYWH(510, 108, 70, 20), ui::kAuto},
        {kStepNone, CtlClass::RadioButton, "なし", XYWH(590, 108, 70, 20), ui::kAuto},
        {kDoubleZero, CtlClass::CheckBox, "打撃回数 0を00に自動変換", XYWH(340, 82, 150, 40), ui::kAuto},
        {1024, CtlClass::Button, "追加", XYWH(10, 140, 80, 28)},
        {1045, CtlClass::Button, "上書き", XYWH(100, 140, 80, 28)},
        {1025, CtlClass::Button, "行削除", XYWH(190, 140, 80, 28)},
        {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
        {kGridId, CtlClass::ListView, "", XYWH(10, 178, 660, 370), ui::kSingleSel},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(480, 560, 90, 30), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(580, 560, 90, 30)},
    }};

// A cell's number by the number rule; false for a text it does not read.
bool Number(const std::string& text, double& value) { return HasNumber(ReadNumberText(text, &value)); }

}  // namespace

void ComputeSptTotals(const std::string blows[3], const std::string penetrations[3], bool doubleZero,
                      std::string& totalBlows, std::string& totalPenetration) {
  totalBlows.clear();
  totalPenetration.clear();
  // By the number rule: an interval without a blow count adds nothing, one
  // without a penetration counts as driven in full (100 mm); a blow count or
  // penetration the rule does not read ("5x", 自沈) leaves both totals empty
  // rather than a sum made without it.
  long long b = 0, p = 0;
  bool any = false;
  for (int i = 0; i < 3; ++i) {
    double blow = 0, penetration = 100;
    const NumberRead read = ReadNumberText(blows[i], &blow);
    if (read == NumberRead::Empty) continue;
    if (read == NumberRead::NotNumber || ReadNumberText(penetrations[i], &penetration) == NumberRead::NotNumber)
      return;
    any = true;
    b += static_cast<long long>(plat::SaturateToInt(std::trunc(blow)));
    p += static_cast<long long>(plat::SaturateToInt(std::trunc(penetration)));
  }
  if (!any) return;
  if (b > kMaxBlows) b = kMaxBlows;
  totalBlows = b == 0 && doubleZero ? "00" : plat::Format("%lld", b);
  totalPenetration = plat::Format("%lld", p);
}

CSptPageDlg::CSptPageDlg(int sectionCode) : GridPage(kTemplate, kConfig, sectionCode) {
  Bind(kMode100, ui::Notify::Clicked, [this] { OnMode100mm(); });
  Bind(kMode300, ui::Notify::Clicked, [this] { OnMode300mm(); });
  Bind(kStep1, ui::Notify::Clicked, [this] { SetDepthStep(1.0); });
  Bind(kStep075, ui::Notify::Clicked, [this] { SetDepthStep(0.75); });
  Bind(kStep05, ui::Notify::Clicked, [this] { SetDepthStep(0.5); });
  Bind(kStepNone, ui::Notify::Clicked, [this] { SetDepthStep(0.0); });
}

void CSptPageDlg::OnMode100mm() {
  mode100mm_ = true;
  for (int id : kIntervalFields) EnableItem(id, true);
  EnableItem(kTotalBlows, false);
  EnableItem(kTotalPenetration, false);
}

void CSptPageDlg::OnMode300mm() {
  mode100mm_ = false;
  for (int id : kIntervalFields) EnableItem(id, false);
  EnableItem(kTotalBlows, true);
  EnableItem(kTotalPenetration, true);
}

// The mode follows the first test: 100 mm unless it has no interval blow count.
void CSptPageDlg::OnInitPage() {
  mmWarningShown_ = false;
  auto* grid = Grid();
  auto held = [&](int column) { return HoldsNumberOrNumberLike(grid->GetItemText(0, column)); };
  const bool intervals = GetLastFilledRow() == 0 || held(1) || held(3) || held(5);
  if (intervals) OnMode100mm();
  else OnMode300mm();
  CheckRadioButton(kMode300, kMode100, intervals ? kMode100 : kMode300);
  CheckRadioButton(kStep1, kStepNone, kStep1);
  depthStep_ = 1.0;
  CheckDlgButton(kDoubleZero, 1);
}

void CSptPageDlg::UpdateTotals() {
  const std::string blows[3] = {FieldValue(2), FieldValue(4), FieldValue(6)};
  const std::string penetrations[3] = {FieldValue(3), FieldValue(5), FieldValue(7)};
  ComputeSptTotals(blows, penetrations, IsDlgButtonChecked(kDoubleZero) != 0, FieldValue(kTotalBlowsColumn),
                   FieldValue(kTotalPenetrationColumn));
}

void CSptPageDlg::OnFieldsRead() {
  if (mode100mm_) {
    UpdateTotals();
  } else {
    for (int c : {2, 4, 6}) FieldValue(c).clear();
  }
}

void CSptPageDlg::ShowFieldsRead() {
  if (!mode100mm_) return;
  SetDlgItemText(kTotalBlows, FieldValue(kTotalBlowsColumn));
  SetDlgItemText(kTotalPenetration, FieldValue(kTotalPenetrationColumn));
}

// The key rule, then: a 300 mm test keeps no interval, and every interval
// and total lies in 0..29999 (a blank or a text counts as 0).
bool CSptPageDlg::ValidateFields(int count, MessageMode mode) {
  if (!GridPage::ValidateFields(count, mode)) return false;
  if (!mode100mm_)
    for (int c = 2; c <= kLastIntervalColumn; ++c) FieldValue(c).clear();
  for (int c = 2; c <= kTotalPenetrationColumn; ++c) {
    // Empty counts as 0; a text the number rule does not read is no value.
    double v = 0;
    const NumberRead read = ReadNumberText(FieldValue(c), &v);
    if (read == NumberRead::NotNumber || v < 0 || v >= kValueLimit) {
      if (mode != MessageMode::Silent) ui::MessageBoxId(kMsgBadNumber);
      return false;
    }
  }
  return true;
}

// 追加 and 上書き store a blow count, total or remark of "0" as "00" while
// check box 1081 is set.
void CSptPageDlg::OnRowStoring() {
  if (!IsDlgButtonChecked(kDoubleZero)) return;
  for (int c : {2, 4, 6, 8, 10})
    if (FieldValue(c) == "0") FieldValue(c) = "00";
}

// In 100 mm mode a row shown from its intervals gets its totals again, by
// the rule 追加 computes them with, so what is shown is what was stored.
void CSptPageDlg::OnRowShown(int row, int column) {
  if (!mode100mm_ || (column != 0 && (column < 2 || column > kLastIntervalColumn))) return;
  auto* grid = Grid();
  std::string blows[3], penetrations[3];
  for (int i = 0; i < 3; ++i) {
    blows[i] = grid->GetItemText(row - 1, 1 + 2 * i);
    penetrations[i] = grid->GetItemText(row - 1, 2 + 2 * i);
  }
  std::string totalBlows, totalPenetration;
  ComputeSptTotals(blows, penetrations, IsDlgButtonChecked(kDoubleZero) != 0, totalBlows, totalPenetration);
  if (totalBlows.empty()) return;
  SetDlgItemText(kTotalBlows, totalBlows);
  SetDlgItemText(kTotalPenetration, totalPenetration);
  grid->SetItemText(row - 1, kTotalBlowsColumn - 1, totalBlows);
  grid->SetItemText(row - 1, kTotalPenetrationColumn - 1, totalPenetration);
}

std::string CSptPageDlg::GetNextDepth(int row, int column) const {
  if (column != 1 || row < 1 || row > Grid()->GetItemCount() || depthStep_ <= 0) return "";
  const std::string depth = Grid()->GetItemText(row - 1, 0);
  double value = 0;
  if (!Number(depth, value)) return "";
  return plat::Format("%.2f", value + depthStep_);
}

void CSptPageDlg::OnRowAdded() { SetDlgItemText(kDepth, GetNextDepth(CurrentRow(), 1)); }

int CSptPageDlg::FocusAfterAdd(bool added) {
  if (!added || depthStep_ <= 0) return kDepth;
  return mode100mm_ ? kBlows100 : kTotalBlows;
}

int CSptPageDlg::FocusAfterOverwrite(bool) { return kGridId; }

// An empty depth cell starts with the depth after the row current before the move.
std::string CSptPageDlg::DefaultCellText(int, int column) const {
  return column == 1 ? GetNextDepth(CurrentRow(), 1) : "";
}

// Enter walks the depth and the intervals in 100 mm mode, the depth, the
// totals and the remark in 300 mm mode.
bool CSptPageDlg::EnterVisits(int column) const {
  if (mode100mm_) return column <= kLastIntervalColumn;
  return column == 1 || column >= kTotalBlowsColumn;
}

// A penetration of 1 to 50 was likely typed in centimetres: said once per opening.
bool CSptPageDlg::OnLeaveField(int column) {
  const bool penetration = column == 3 || column == 5 || column == kLastIntervalColumn ||
                           column == kTotalPenetrationColumn;
  if (penetration && !mmWarningShown_) {
    double v = 0;
    if (Number(GetDlgItemText(Config().columns[column - 1].fieldId), v) && v > 0.9 && v < 50.1) {
      mmWarningShown_ = true;
      ui::MessageBoxId(kMsgMillimetres);
    }
  }
  return true;
}

}  // namespace borlex
