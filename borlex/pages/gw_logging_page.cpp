/*
 * Builds page V1 from GridPage: the grid columns and dialog template, plus its own handling of
 * logging numbers, field formatting and focus. Each grid column is tied to one field control
 * through its id, and the measuring-time column holds a comma list of at most kTimeLimit entries.
 * The 自動増分 check box sets autoIncrement_, which DefaultCellText and FocusAfterAdd read. OnRowAdded
 * prefills the number field for the next row, and OnLeaveField rewrites the number and method
 * fields as they are left.
 */
#include "borlex/pages/gw_logging_page.h"

#include "common/number_text.h"
#include "common/strings.h"
#include "borlex/grid/page_handlers.h"
#include "borlex/pages/row_number.h"
#include "borlex/sections/record_formats.h"
#include "platform/text.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

// Field control ids, shared by the grid columns (fieldId) and the template, which places a control
// under each id.
enum : int {
  kNumber = 1006,
  kUpper = 1010,
  kLower = 1011,
  kDrilled = 1012,
  kWaterLevel = 1013,
  kMethodCode = 1026,
  kConcentration = 1014,
  kTimes = 1000,
  kAuto = 1081,
  kZeroPadded = 1046,
  kDetailButton = 1084,
};
// Columns counted from 1, as OnLeaveField and DefaultCellText receive them: the number is the
// first column and the method code the sixth.
constexpr int kNumberColumn = 1;
constexpr int kMethodColumn = 6;

// Every column made here can be entered (enterFlag 1). Only the save format differs, and it
// defaults to the text as typed.
GridColumn Column(const char* heading, int width, int field, ValueFormat format = ValueFormat::AsTyped) {
  return {.heading = heading, .width = width, .fieldId = field, .enterFlag = 1, .saveFormat = format};
}

// The depths are "%.2f" when numeric by the record format itself.
const GridPageConfig kConfig{
    .record = &GwLoggingTagTable,
    .columns = {
        Column("検層番号", 60, kNumber),
        Column("上深度m", 60, kUpper),
        Column("下深度m", 60, kLower),
        Column("削孔深度", 64, kDrilled, ValueFormat::Fixed2IfNumeric),
        Column("孔内水位", 64, kWaterLevel, ValueFormat::Fixed2IfNumeric),
        {.heading = "コード", .width = 50, .fieldId = kMethodCode, .enterFlag = 1, .codeCombo = true},
        Column("濃度", 50, kConcentration, ValueFormat::Fixed1IfNumeric),
        {.heading = "測定時間",
         .width = 220,
         .fieldId = kTimes,
         .enterFlag = 1,
         .listSeparator = ",",
         .listLimit = CGwLoggingPageDlg::kTimeLimit,
         .listKeepsPlaces = true},
    },
    .rowLimit = CGwLoggingPageDlg::kRowLimit,
    .key = IntegerKey("検層番号", "%04d", 1, 9999),
    .order = SaveOrder::ByKey,
};

// The method combo's items begin with their code, which OnLeaveField keeps alone. The last, empty
// item gives a choice that shows no code.
const ui::DialogTemplate kTemplate{
    143, "V1 地下水検層", XYWH(0, 0, 760, 600),
    {
        {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 760, 600), ui::kHidden},
        {kSectionCodeEditId, CtlClass::Edit, "", XYWH(680, 4, 60, 22), ui::kHidden | ui::kNoTabStop},
        {kDetailFlagEditId, CtlClass::Edit, "", XYWH(680, 28, 60, 22), ui::kHidden | ui::kNoTabStop},
        {2001, CtlClass::Static, "検層番号", XYWH(10, 10, 70, 18)},
        {kNumber, CtlClass::Edit, "", XYWH(10, 30, 60, 22)},
        {kAuto, CtlClass::CheckBox, "自動増分", XYWH(76, 32, 84, 20), ui::kAuto},
        {kZeroPadded, CtlClass::CheckBox, "000n表示", XYWH(76, 54, 84, 20), ui::kAuto},
        {2002, CtlClass::Static, "上深度", XYWH(170, 10, 70, 18)},
        {kUpper, CtlClass::Edit, "", XYWH(170, 30, 70, 22)},
        {2003, CtlClass::Static, "下深度", XYWH(250, 10, 70, 18)},
        {kLower, CtlClass::Edit, "", XYWH(250, 30, 70, 22)},
        {2004, CtlClass::Static, "削孔深度", XYWH(330, 10, 70, 18)},
        {kDrilled, CtlClass::Edit, "", XYWH(330, 30, 70, 22)},
        {2005, CtlClass::Static, "孔内水位", XYWH(410, 10, 70, 18)},
        {kWaterLevel, CtlClass::Edit, "", XYWH(410, 30, 70, 22)},
        {2006, CtlClass::Static, "検層方法コード", XYWH(10, 80, 150, 18)},
        {kMethodCode, CtlClass::ComboBox, "", XYWH(10, 100, 220, 120), ui::kDropDown,
         {"1 自然水位法", "2 汲み上げ法 (水位変化法)", "9 その他(不明含む)", ""}},
        {2007, CtlClass::Static, "濃度", XYWH(240, 80, 60, 18)},
        {kConcentration, CtlClass::Edit, "", XYWH(240, 100, 60, 22)},
        {2008, CtlClass::Static, "%", XYWH(304, 104, 16, 18)},
        {2009, CtlClass::Static, "測定時間min （nn,nn,・・・)", XYWH(330, 80, 240, 18)},
        {kTimes, CtlClass::Edit, "", XYWH(330, 100, 400, 22)},
        {1024, CtlClass::Button, "データ追加", XYWH(10, 138, 90, 28)},
        {1045, CtlClass::Button, "上書き", XYWH(110, 138, 80, 28)},
        {1025, CtlClass::Button, "行削除", XYWH(200, 138, 80, 28)},
        {kDetailButton, CtlClass::Button, "比抵抗データ", XYWH(300, 138, 110, 28)},
        {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
        {kGridId, CtlClass::ListView, "", XYWH(10, 176, 740, 370), ui::kSingleSel},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(560, 558, 90, 30), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(660, 558, 90, 30)},
    }};

}  // namespace

CGwLoggingPageDlg::CGwLoggingPageDlg(int sectionCode) : GridPage(kTemplate, kConfig, sectionCode) {
  Bind(kDetailButton, ui::Notify::Clicked, [this] { RequestDetailPage(); });
  // The flag is updated on every click, so it always matches the box after a click.
  Bind(kAuto, ui::Notify::Clicked, [this] { autoIncrement_ = IsDlgButtonChecked(kAuto) != 0; });
  // Choosing a method moves the focus on at once, so entry goes on without Tab.
  Bind(kMethodCode, ui::Notify::SelChange, [this] { MoveFocusToNextControl(*this); });
}

// The box and the flag are set together, so the page opens with automatic numbering on and the two
// agree.
void CGwLoggingPageDlg::OnInitPage() {
  CheckDlgButton(kAuto, 1);
  autoIncrement_ = true;
}

// Only column 1 gets a default, and only with 自動増分 on. Any other case gives an empty string, so
// the cell starts empty.
std::string CGwLoggingPageDlg::DefaultCellText(int row, int column) const {
  if (column != 1 || !autoIncrement_) return "";
  return NextNumberAfterRowAbove(*Grid(), row, true);
}

// Prefills the number field for the row below the current one, so the next 追加 starts with a
// proposed number. With 自動増分 off the field is emptied.
void CGwLoggingPageDlg::OnRowAdded() { SetDlgItemText(kNumber, DefaultCellText(CurrentRow() + 1, 1)); }

// After a successful add with automatic numbering, the number is already filled, so the focus
// skips to the upper depth. Otherwise it returns to the number field.
int CGwLoggingPageDlg::FocusAfterAdd(bool added) { return added && autoIncrement_ ? kUpper : kNumber; }

// 上書き leaves the focus on the grid.
int CGwLoggingPageDlg::FocusAfterOverwrite(bool) { return kGridId; }

// The number field is written "%04d" when the number rule reads it, kept as
// typed otherwise (追加 then names it no number); the method combo keeps its
// code alone.
bool CGwLoggingPageDlg::OnLeaveField(int column) {
  // A number text such as "7" is rewritten as "0007". A text without a number stays exactly as
  // typed.
  if (column == kNumberColumn) {
    const std::string text = GetDlgItemText(kNumber);
    if (HasNumber(ReadNumberText(text))) SetDlgItemText(kNumber, plat::Format("%04d", ReadCellInteger(text)));
  } else if (column == kMethodColumn) {
    // Cuts the combo text to its code, e.g. "2 汲み上げ法 (水位変化法)" becomes "2".
    TrimComboToCode(kMethodCode);
  }
  // Leaving a field is never refused on this page.
  return true;
}

}  // namespace borlex
