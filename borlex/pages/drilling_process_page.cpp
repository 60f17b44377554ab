/*
 * Builds page Q1 on GridPage with three columns and adds date handling through the shared date
 * helpers. OnInitPage puts this year into the year combo and checks the keep box. The date field
 * after 追加, and any empty date cell, start from the kept year and month. Leaving the date field
 * only warns about its year, and 年 上書き rewrites the year of all filled rows.
 */
#include "borlex/pages/drilling_process_page.h"

#include "borlex/pages/date_column.h"
#include "borlex/sections/record_formats.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

enum : int {
  kDepth = 1006,
  kCasing = 1010,
  kDate = 1011,
  kKeepYearMonth = 1081,
  kYear = 1007,
  kOverwriteYear = 1038,
};
// The date is grid column 3 counted from 1, the count the date helpers take.
constexpr int kDateColumn = 3;

const GridPageConfig kConfig{
    .record = &DrillingProcessTagTable,
    .columns = {
        {"削孔深度m", 76, kDepth, 1},
        {"ケ-シングm", 76, kCasing, 1},
        {"年月日", 90, kDate, 2},
    },
    .rowLimit = CDrillingProcessPageDlg::kRowLimit,
    .key = DepthKey(),
    .order = SaveOrder::ByKey,
    .updateRowAtEndOfRow = true,
    .keyRule = CellKeyRule::EditorFocusOnly,
};

// The fixed years are only offered as choices; OnInitPage replaces the combo text with the current
// year.
const ui::DialogTemplate kTemplate{
    132, "Q1 削孔工程", XYWH(0, 0, 560, 520),
    {
        {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 560, 520), ui::kHidden},
        {kSectionCodeEditId, CtlClass::Edit, "", XYWH(480, 8, 60, 22), ui::kHidden | ui::kNoTabStop},
        {2001, CtlClass::Static, "削孔深度", XYWH(10, 10, 90, 18)},
        {kDepth, CtlClass::Edit, "", XYWH(10, 30, 70, 22)},
        {2002, CtlClass::Static, "m", XYWH(84, 34, 16, 18)},
        {2003, CtlClass::Static, "ケーシング 下端深度m", XYWH(110, 10, 150, 18)},
        {kCasing, CtlClass::Edit, "", XYWH(110, 30, 90, 22)},
        {2004, CtlClass::Static, "年月日", XYWH(270, 10, 110, 18)},
        {kDate, CtlClass::Edit, "", XYWH(270, 30, 110, 22)},
        {2005, CtlClass::Static, "yyyy-mm-dd", XYWH(384, 34, 90, 18)},
        {kKeepYearMonth, CtlClass::CheckBox, "データ追加時に年月 残す（クリアしない）", XYWH(270, 58, 280, 20),
         ui::kAuto},
        {1024, CtlClass::Button, "追加", XYWH(10, 88, 80, 28)},
        {1045, CtlClass::Button, "上書き", XYWH(100, 88, 80, 28)},
        {1025, CtlClass::Button, "削除", XYWH(190, 88, 80, 28)},
        {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
        {kGridId, CtlClass::ListView, "", XYWH(10, 126, 290, 340), ui::kSingleSel},
        {2006, CtlClass::Static, "全データ修正", XYWH(320, 300, 120, 18)},
        {kYear, CtlClass::ComboBox, "", XYWH(320, 320, 80, 160), ui::kDropDown,
         {"2020", "2019", "2018", "2017", "2016", "2015", "2014", ""}},
        {2007, CtlClass::Static, "← ｙｙｙｙ", XYWH(404, 324, 90, 18)},
        {2008, CtlClass::Static, "↑", XYWH(340, 350, 20, 18)},
        {kOverwriteYear, CtlClass::Button, "年 上書き", XYWH(320, 372, 100, 28)},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(360, 476, 90, 30), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(460, 476, 90, 30)},
    }};

}  // namespace

CDrillingProcessPageDlg::CDrillingProcessPageDlg(int sectionCode) : GridPage(kTemplate, kConfig, sectionCode) {
  Bind(kOverwriteYear, ui::Notify::Clicked, [this] { OnOverwriteYear(); });
}

std::string CDrillingProcessPageDlg::GetCurrentYearText() { return CurrentYearText(); }

void CDrillingProcessPageDlg::OnInitPage() {
  // This sets the combo's edit text, so the year need not be among the listed entries.
  SetDlgItemText(kYear, GetCurrentYearText());
  // The box starts checked, so the year and month carry over until the user clears it.
  CheckDlgButton(kKeepYearMonth, 1);
}

std::string CDrillingProcessPageDlg::GetKeptYearMonth(int row) const {
  // Rows beyond kRowLimit give "" without reading the grid.
  if (row > kRowLimit) return "";
  // KeptYearMonth also gives "" for an unchecked box or for a row outside 1..item count.
  return KeptYearMonth(*Grid(), row, kDateColumn, IsDlgButtonChecked(kKeepYearMonth));
}

// After 追加 the date field keeps the year and month of the row just added.
void CDrillingProcessPageDlg::OnRowAdded() { SetDlgItemText(kDate, GetKeptYearMonth(CurrentRow())); }

// An empty date cell starts with the year and month of the row current
// before the move.
std::string CDrillingProcessPageDlg::DefaultCellText(int, int column) const {
  // Cells of the other columns start empty.
  return column == kDateColumn ? GetKeptYearMonth(CurrentRow()) : "";
}

// The date field is checked for its year, and never updates the row.
bool CDrillingProcessPageDlg::OnLeaveField(int column) {
  if (column != kDateColumn) return true;
  // The warning's result is ignored: false is returned for the date whether or not a message was
  // shown.
  WarnEarlyYear(GetDlgItemText(kDate));
  return false;
}

// The date goes into a row only by 追加 and 上書き, as leaving it does not.
bool CDrillingProcessPageDlg::RowTakesTyping(int column) const { return column != kDateColumn; }

// Only rows 0..lastRow-1 are rewritten, so empty rows past the last filled one stay untouched; a
// refused year changes nothing.
void CDrillingProcessPageDlg::OnOverwriteYear() { OverwriteYear(*this, kYear, *Grid(), kDateColumn, GetLastFilledRow()); }

}  // namespace borlex
