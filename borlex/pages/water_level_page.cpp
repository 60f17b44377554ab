/*
 * Page P 孔内水位: a grid page whose rows hold a date, a state code picked from a combo, free state
 * text, the level and a remark offered from the reference dictionary. GridPage runs row entry,
 * saving and moving from kConfig and calls this class's members for field checks, the search for a
 * row with the same date, default date text, refilling fields after an add, and what leaving a
 * field does. Saving writes the section file before the remark dictionary. Extra buttons insert an
 * empty row, move the selected row, and put one year into every date.
 */
#include "borlex/pages/water_level_page.h"

#include "common/list_helpers.h"
#include "common/message_ids.h"
#include "common/strings.h"
#include "borlex/grid/page_handlers.h"
#include "borlex/pages/date_column.h"
#include "borlex/sections/record_formats.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

// Control ids; kConfig lists the field id of each column in the order of the column enum below.
enum : int {
  kDate = 1006,
  kStateCode = 1026,
  kStateText = 1010,
  kLevel = 1011,
  kRemark = 1050,
  kLastRemark = 1012,
  kYear = 1007,
  kKeepYearMonth = 1081,
  kClearLevelOnly = 1046,
  kInsertRow = 1113,
  kOverwriteYear = 1038,
  kUp = 1048,
  kDown = 1053,
};
// Columns count from 1, as RowBuffer and FieldValue index them; the grid cell of a column is that
// number minus 1.
enum : int { kDateColumn = 1, kStateCodeColumn, kStateTextColumn, kLevelColumn, kRemarkColumn };

// The dictionary item that fills the remark combo and takes its entries on save.
constexpr const char* kRemarkItem = "水位備考";
// Inclusive range of the year ValidateFields accepts; a year of 1000 or 3001 gets kMsgBadNumber.
constexpr int kFirstYear = 1001;
constexpr int kLastYear = 3000;

// Built in a function so that the state code column can be marked after the designated
// initializers.
GridPageConfig MakeConfig() {
  GridPageConfig c{
      .record = &WaterLevelTagTable,
      .columns = {
          {"年月日", 96, kDate, 1},
          {"コード", 60, kStateCode, 1},
          {"その他", 96, kStateText, 1},
          {"孔内水位", 76, kLevel, 1},
          {"水位備考", 96, kRemark, 2},
      },
      .rowLimit = CWaterLevelPageDlg::kRowLimit,
      // The date compared as typed; 907 names the field alone.
      .key = {KeyKind::Text, "年月日 yyyy-mm-dd", "", 1, 0, 0, 1, 0, "年月日"},
      .order = SaveOrder::GridOrder,
      .updateRowAtEndOfRow = true,
      .saveEveryRow = true,
      .movesStayAmongFilledRows = true,
  };
  // Index kStateCodeColumn - 1 because columns is zero-based while the column enum starts at 1.
  c.columns[kStateCodeColumn - 1].codeCombo = true;
  return c;
}

// Built once at static initialization and handed by the constructor to GridPage.
const GridPageConfig kConfig = MakeConfig();

const ui::DialogTemplate kTemplate{
    145, "P 孔内水位", XYWH(0, 0, 640, 600),
    {
        {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 640, 600), ui::kHidden},
        {kSectionCodeEditId, CtlClass::Edit, "", XYWH(560, 8, 60, 22), ui::kHidden | ui::kNoTabStop},
        {2001, CtlClass::Static, "年月日", XYWH(10, 10, 100, 18)},
        {kDate, CtlClass::Edit, "", XYWH(10, 30, 100, 22)},
        {2002, CtlClass::Static, "yyyy-mm-dd", XYWH(10, 54, 100, 18)},
        {2003, CtlClass::Static, "削孔状況 コード", XYWH(120, 10, 150, 18)},
        {kStateCode, CtlClass::ComboBox, "", XYWH(120, 30, 150, 160), ui::kDropDown,
         {"1 作業開始時", "2 作業中", "3 作業終了時", "4 削孔完了後", "9 その他(不明含む)", ""}},
        {2004, CtlClass::Static, "その他", XYWH(280, 10, 110, 18)},
        {kStateText, CtlClass::Edit, "", XYWH(280, 30, 110, 22)},
        {2005, CtlClass::Static, "孔内水位 m", XYWH(400, 10, 90, 18)},
        {kLevel, CtlClass::Edit, "", XYWH(400, 30, 80, 22)},
        {2006, CtlClass::Static, "水位種別備考", XYWH(490, 10, 140, 18)},
        {kRemark, CtlClass::ComboBox, "", XYWH(490, 30, 140, 160), ui::kDropDown | ui::kVScroll},
        {2007, CtlClass::Static, "DicTmp", XYWH(490, 58, 60, 18), ui::kHidden},
        {kLastRemark, CtlClass::Edit, "", XYWH(550, 56, 80, 22), ui::kHidden | ui::kNoTabStop},
        {kKeepYearMonth, CtlClass::CheckBox, "データ追加時に年月残す（クリアしない）", XYWH(10, 80, 300, 20),
         ui::kAuto},
        {kClearLevelOnly, CtlClass::CheckBox, "データ追加時に孔内水位のみクリア", XYWH(10, 102, 300, 20), ui::kAuto},
        {1024, CtlClass::Button, "追加", XYWH(10, 130, 80, 28)},
        {1045, CtlClass::Button, "上書き", XYWH(100, 130, 80, 28)},
        {1025, CtlClass::Button, " 削除", XYWH(190, 130, 80, 28)},
        {kInsertRow, CtlClass::Button, "行 挿入", XYWH(280, 130, 80, 28)},
        {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
        {kGridId, CtlClass::ListView, "", XYWH(10, 168, 450, 380), ui::kSingleSel},
        {kUp, CtlClass::Button, "↑", XYWH(470, 200, 40, 28)},
        {kDown, CtlClass::Button, "↓", XYWH(470, 236, 40, 28)},
        {2008, CtlClass::Static, "全データ修正", XYWH(470, 300, 120, 18)},
        {kYear, CtlClass::ComboBox, "", XYWH(470, 320, 80, 160), ui::kDropDown,
         {"2020", "2019", "2018", "2017", "2016", "2015", "2014", ""}},
        {2009, CtlClass::Static, "←　ｙｙｙｙ", XYWH(554, 324, 80, 18)},
        {kOverwriteYear, CtlClass::Button, "年 上書き", XYWH(470, 350, 100, 28)},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(440, 556, 90, 30), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(540, 556, 90, 30)},
    }};

}  // namespace

// Picking a state code moves focus to the next control, so a choice from the list finishes the
// field.
CWaterLevelPageDlg::CWaterLevelPageDlg(int sectionCode) : GridPage(kTemplate, kConfig, sectionCode) {
  Bind(kStateCode, ui::Notify::SelChange, [this] { MoveFocusToNextControl(*this); });
  Bind(kInsertRow, ui::Notify::Clicked, [this] { OnInsertRow(); });
  Bind(kOverwriteYear, ui::Notify::Clicked, [this] { OnOverwriteYear(); });
  Bind(kUp, ui::Notify::Clicked, [this] { OnMoveUp(); });
  Bind(kDown, ui::Notify::Clicked, [this] { OnMoveDown(); });
}

// Both check boxes start set and the year combo shows the current year; the remark combo is filled
// only when the dictionary loads.
void CWaterLevelPageDlg::OnInitPage() {
  SetDlgItemText(kYear, CurrentYearText());
  CheckDlgButton(kKeepYearMonth, 1);
  CheckDlgButton(kClearLevelOnly, 1);
  if (LoadReferenceDictionary(dictionary_)) FillDictionaryCombo(*this, kRemark, dictionary_, kRemarkItem);
}


// Refuses when fields 1..count are all empty, the date does not start numerically or its year is
// not read; "1999-04-01" passes, while a date whose year reads as 999 fails the range.
bool CWaterLevelPageDlg::ValidateFields(int count, MessageMode mode) {
  const bool show = mode != MessageMode::Silent;
  bool any = false;
  for (int c = 1; c <= count; ++c) any |= !FieldValue(c).empty();
  // The year of the date by the number rule: a date whose year it does not
  // read ("2008x-04-01", "2008/04/01") is no date to add.
  int year = 0;
  if (!any || IsNumericText(FieldValue(kDateColumn)) < 1 || !ReadYearOfDate(FieldValue(kDateColumn), year)) {
    if (show) ui::MessageBoxId(kMsgNoOrBadData);
    return false;
  }
  if (year < kFirstYear || year > kLastYear) {
    if (show) ui::MessageBoxId(kMsgBadNumber);
    return false;
  }
  return true;
}

// The rows are compared from the top while their date starts like a number;
// dates are equal only as the same text.
int CWaterLevelPageDlg::FindSameRecord(int lastRow) const {
  const std::string& date = RowBuffer()[kDateColumn];
  for (int r = 0; r < lastRow; ++r) {
    const std::string cell = Grid()->GetItemText(r, kDateColumn - 1);
    if (IsNumericText(cell) < 1) break;
    // Returns a 1-based row, 0 when none matches; "2020-1-5" and "2020-01-05" do not match.
    if (cell == date) return r + 1;
  }
  return 0;
}

// Empty for a row below 2; otherwise KeptYearMonth takes the date of row - 1, with check box 1081
// passed along.
std::string CWaterLevelPageDlg::GetKeptYearMonth(int row) const {
  if (row < 2) return "";
  return KeptYearMonth(*Grid(), row - 1, kDateColumn, IsDlgButtonChecked(kKeepYearMonth));
}

// Only the date column gets default text.
std::string CWaterLevelPageDlg::DefaultCellText(int row, int column) const {
  return column == kDateColumn ? GetKeptYearMonth(row) : "";
}

// The engine emptied every field; 1046 keeps all but the level, and the date
// keeps the year and month of the row just added while 1081 is set.
void CWaterLevelPageDlg::OnRowAdded() {
  if (IsDlgButtonChecked(kClearLevelOnly)) {
    SetDlgItemText(kStateCode, RowBuffer()[kStateCodeColumn]);
    SetDlgItemText(kStateText, RowBuffer()[kStateTextColumn]);
    SetDlgItemText(kRemark, RowBuffer()[kRemarkColumn]);
  }
  // The date is reset whether or not 1046 is set.
  SetDlgItemText(kDate, GetKeptYearMonth(CurrentRow() + 1));
}

// Leaving the date moves to the level when WarnEarlyYear returns false, the current row is 2 or
// more and 1046 is set; leaving the remark copies it into hidden edit 1012 for the save. Always
// returns true.
bool CWaterLevelPageDlg::OnLeaveField(int column) {
  if (column == kDateColumn) {
    if (!WarnEarlyYear(GetDlgItemText(kDate)) && CurrentRow() >= 2 && IsDlgButtonChecked(kClearLevelOnly))
      GotoDlgCtrl(kLevel);
  } else if (column == kRemarkColumn) {
    SetDlgItemText(kLastRemark, GetDlgItemText(kRemark));
  }
  return true;
}

bool CWaterLevelPageDlg::SaveRows() {
  // A failed section file write returns false before the dictionary is touched.
  if (!SaveSectionFile()) return false;
  // The last remark is lent to the combo for the dictionary only: a page kept
  // open shows again what it showed, nothing typed by it.
  const std::string shown = GetDlgItemText(kRemark);
  SetDlgItemText(kRemark, GetDlgItemText(kLastRemark));
  if (SaveDictionaryCombos(*this, dictionary_, {{kRemark, kRemarkItem}}, MissingDictionary::Create)) return true;
  // When the dictionary save fails, the combo gets its shown text back and false is returned.
  SetDlgItemText(kRemark, shown);
  return false;
}

// Nothing is inserted when no insertion row is given (sel below 0); focus goes to the date either
// way.
void CWaterLevelPageDlg::OnInsertRow() {
  const int sel = SelectedInsertionRow(0);
  if (sel >= 0) {
    ClearFields();
    InsertEmptyRow(sel);
  }
  GotoDlgCtrl(kDate);
}

// One row up; OnMoveDown moves one row down.
void CWaterLevelPageDlg::OnMoveUp() { MoveSelectedRow(-1); }

void CWaterLevelPageDlg::OnMoveDown() { MoveSelectedRow(1); }

// Only rows up to the last filled one are rewritten, and the page counts as changed only when
// OverwriteYear reports success.
void CWaterLevelPageDlg::OnOverwriteYear() {
  if (OverwriteYear(*this, kYear, *Grid(), kDateColumn, GetLastFilledRow())) SetChanged(true);
}

}  // namespace borlex
