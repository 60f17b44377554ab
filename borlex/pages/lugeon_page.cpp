/*
 * Builds page E3 from a fixed column configuration and dialog template, both handed to GridPage by
 * the constructor, and adds only the page's own behaviour on top of it. DefaultCellText proposes
 * the next test number from the row above while 自動 is checked. OnRowAdded puts that number into
 * the number field, and FocusAfterEntry then sends the cursor on to the upper depth. OnLeaveField
 * reduces the two code combos through TrimComboToCode and, unless the method code is 9, disables
 * the method text and skips to Pmax. PQデータ calls RequestDetailPage.
 */
#include "borlex/pages/lugeon_page.h"

#include <cstdint>

#include "common/strings.h"
#include "borlex/pages/row_number.h"
#include "borlex/sections/record_formats.h"
#include "platform/text.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

// Control ids of the input fields; each column's fieldId in kConfig ties a grid column to one of
// these controls.
enum : int {
  kNumber = 1006,
  kUpper = 1010,
  kLower = 1011,
  kMethodCode = 1026,
  kMethodText = 1012,
  kPressureMax = 1000,
  kInjectionMax = 1001,
  kPressureStart = 1047,
  kInjectionStart = 1027,
  kLugeonClass = 1050,
  kLugeonValue = 1028,
  kCriticalPressure = 1002,
  kAuto = 1081,
  kDetailButton = 1084,
};
// Grid column numbers counted from 1 in kConfig: 管理 is the 4th column and 区分 the 10th. They must
// follow any reordering of the columns.
constexpr int kMethodColumn = 4;
constexpr int kClassColumn = 10;
// The code of the "9 その他(不明含む)" entry of the method combo.
constexpr int kOtherMethodCode = 9;

// Most columns take the defaults: value kept as typed, no code combo, and enterFlag 1. Only 限界圧力
// passes enterFlag 2.
GridColumn Column(const char* heading, int width, int field, ValueFormat format = ValueFormat::AsTyped,
                  bool codeCombo = false, int enterFlag = 1) {
  return {.heading = heading, .width = width, .fieldId = field, .enterFlag = enterFlag, .saveFormat = format,
          .codeCombo = codeCombo};
}

// The depths are "%.2f" when numeric by the record format itself; the other
// numbers the page writes its own way (the import writes them as read).
const GridPageConfig kConfig{
    .record = &LugeonTagTable,
    .columns = {
        Column("試験番号", 60, kNumber),
        Column("上深度m", 60, kUpper),
        Column("下深度m", 60, kLower),
        Column("管理", 50, kMethodCode, ValueFormat::AsTyped, true),
        Column("方法", 50, kMethodText),
        Column("Pmax", 58, kPressureMax, ValueFormat::Integer),
        Column("Qmax", 58, kInjectionMax, ValueFormat::Integer),
        Column("Psta", 60, kPressureStart, ValueFormat::Fixed3),
        Column("Qsta", 60, kInjectionStart, ValueFormat::Fixed2),
        Column("区分", 48, kLugeonClass, ValueFormat::AsTyped, true),
        Column("ルジオン", 62, kLugeonValue, ValueFormat::Fixed2),
        Column("限界圧力", 62, kCriticalPressure, ValueFormat::Fixed3IfNotNegative, false, 2),
    },
    .rowLimit = CLugeonPageDlg::kRowLimit,
    .key = IntegerKey("試験番号", "%04d", 1, 9999),
    .order = SaveOrder::ByKey,
    .updateRowAtEndOfRow = false,
};

// Field controls use the enum ids so that kConfig's fieldIds find them. The ids 2001 to 2017 are
// static labels only.
const ui::DialogTemplate kTemplate{
    137, "E3 ルジオン", XYWH(0, 0, 740, 600),
    {
        {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 740, 600), ui::kHidden},
        {kSectionCodeEditId, CtlClass::Edit, "", XYWH(660, 4, 60, 22), ui::kHidden | ui::kNoTabStop},
        {kDetailFlagEditId, CtlClass::Edit, "", XYWH(660, 28, 60, 22), ui::kHidden | ui::kNoTabStop},
        {2001, CtlClass::Static, "試験番号", XYWH(10, 10, 70, 18)},
        {kNumber, CtlClass::Edit, "", XYWH(10, 30, 60, 22)},
        {kAuto, CtlClass::CheckBox, "自動", XYWH(76, 32, 56, 20), ui::kAuto},
        {2002, CtlClass::Static, "上深度m", XYWH(140, 10, 70, 18)},
        {kUpper, CtlClass::Edit, "", XYWH(140, 30, 70, 22)},
        {2003, CtlClass::Static, "下深度m", XYWH(220, 10, 70, 18)},
        {kLower, CtlClass::Edit, "", XYWH(220, 30, 70, 22)},
        {2004, CtlClass::Static, "圧力管理方法", XYWH(300, 10, 160, 18)},
        {kMethodCode, CtlClass::ComboBox, "", XYWH(300, 30, 170, 120), ui::kDropDown,
         {"1 口元圧力管理", "2 圧力センサー管理", "9 その他(不明含む)", ""}},
        {2005, CtlClass::Static, "方法", XYWH(480, 10, 120, 18)},
        {kMethodText, CtlClass::Edit, "", XYWH(480, 30, 160, 22)},
        {2006, CtlClass::Static, "P、圧力単位", XYWH(10, 62, 100, 18)},
        {2007, CtlClass::Static, "MPa", XYWH(112, 62, 40, 18)},
        {2008, CtlClass::Static, "Q、ルジオン単位", XYWH(160, 62, 120, 18)},
        {2009, CtlClass::Static, "L/min/m", XYWH(282, 62, 70, 18)},
        {2010, CtlClass::Static, "Pmax", XYWH(10, 84, 60, 18)},
        {kPressureMax, CtlClass::Edit, "", XYWH(10, 104, 60, 22)},
        {2011, CtlClass::Static, "Qmax", XYWH(80, 84, 60, 18)},
        {kInjectionMax, CtlClass::Edit, "", XYWH(80, 104, 60, 22)},
        {2012, CtlClass::Static, "Psta", XYWH(150, 84, 60, 18)},
        {kPressureStart, CtlClass::Edit, "", XYWH(150, 104, 60, 22)},
        {2013, CtlClass::Static, "Qsta", XYWH(220, 84, 60, 18)},
        {kInjectionStart, CtlClass::Edit, "", XYWH(220, 104, 60, 22)},
        {2014, CtlClass::Static, "ルジオン値区分", XYWH(290, 84, 130, 18)},
        {kLugeonClass, CtlClass::ComboBox, "", XYWH(290, 104, 130, 100), ui::kDropDown,
         {"1 ルジオン値", "2 換算ルジオン値", ""}},
        {2015, CtlClass::Static, "ルジオン値", XYWH(430, 84, 80, 18)},
        {kLugeonValue, CtlClass::Edit, "", XYWH(430, 104, 70, 22)},
        {2016, CtlClass::Static, "限界圧力", XYWH(510, 84, 80, 18)},
        {kCriticalPressure, CtlClass::Edit, "", XYWH(510, 104, 70, 22)},
        {2017, CtlClass::Static, "増分", XYWH(600, 84, 40, 18)},
        {1013, CtlClass::Edit, "", XYWH(600, 104, 50, 22), ui::kHidden | ui::kNoTabStop},
        {1014, CtlClass::Edit, "", XYWH(660, 104, 50, 22), ui::kHidden | ui::kNoTabStop},
        {1024, CtlClass::Button, "追加", XYWH(10, 138, 80, 28)},
        {1045, CtlClass::Button, "上書き", XYWH(100, 138, 80, 28)},
        {1025, CtlClass::Button, "削除", XYWH(190, 138, 80, 28)},
        {kDetailButton, CtlClass::Button, "PQデータ", XYWH(300, 138, 100, 28)},
        {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
        {kGridId, CtlClass::ListView, "", XYWH(10, 176, 720, 370), ui::kSingleSel},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(540, 558, 90, 30), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(640, 558, 90, 30)},
    }};

}  // namespace

CLugeonPageDlg::CLugeonPageDlg(int sectionCode) : GridPage(kTemplate, kConfig, sectionCode) {
  // PQデータ is the way from this page to the detail page E4.
  Bind(kDetailButton, ui::Notify::Clicked, [this] { RequestDetailPage(); });
  // The flag mirrors the checkbox after each click.
  Bind(kAuto, ui::Notify::Clicked, [this] { autoNumber_ = IsDlgButtonChecked(kAuto) != 0; });
  // Focusing the method combo enables the method text again, because OnLeaveField may have
  // disabled it for a code other than 9.
  Bind(kMethodCode, ui::Notify::SetFocus, [this] { EnableItem(kMethodText, true); });
}

void CLugeonPageDlg::OnInitPage() {
  // The flag is set directly as well, so it matches the box whether or not checking it sends a
  // Clicked notification.
  CheckDlgButton(kAuto, 1);
  autoNumber_ = true;
}

std::string CLugeonPageDlg::DefaultCellText(int row, int column) const {
  // Only the number column is prefilled, and only while 自動 is on. Every other cell starts empty.
  if (column != 1 || !autoNumber_) return "";
  // Example: below a row numbered 0007 this gives "0008".
  return NextNumberAfterRowAbove(*Grid(), row, false);
}

// With 自動 on the next number is proposed and the typing goes on at the
// upper depth.
void CLugeonPageDlg::OnRowAdded() { SetDlgItemText(kNumber, DefaultCellText(CurrentRow() + 1, 1)); }

// After 追加 with 自動 on, the number is already proposed, so typing goes on at the upper depth. After
// 上書き, or with 自動 off, the cursor returns to the number field.
int CLugeonPageDlg::FocusAfterEntry(bool added) const { return added && autoNumber_ ? kUpper : kNumber; }

// The method combo keeps its code alone; only the other method (9) keeps
// its text editable, any other goes on to Pmax.
bool CLugeonPageDlg::OnLeaveField(int column) {
  // TrimComboToCode runs here only for column 4, because of the short-circuit. Its result decides
  // the branch: any code but 9 locks the method text and jumps past it to Pmax.
  if (column == kMethodColumn && TrimComboToCode(kMethodCode) != kOtherMethodCode) {
    EnableItem(kMethodText, false);
    GotoDlgCtrl(kPressureMax);
  } else if (column == kClassColumn) {
    // The class combo is reduced the same way, but the cursor does not jump.
    TrimComboToCode(kLugeonClass);
  }
  // Leaving a field is never refused here.
  return true;
}

}  // namespace borlex
