/*
 * Runs page E4: a grid of points (test number, P, Q), a list of the tests from the E3 section ten
 * codes below, and a canvas for the P–Q curve. OnInitPage reads the E3 work file into tests_ and
 * the list box, and proposes a test number. SelectTestScales and a list pick set pressureScaleMax_
 * and injectionScaleMax_. DrawPqGraph checks those scales and invalidates the canvas, and
 * PaintGraph then draws the curve from the grid as it stands. Clicking a row, adding, clearing,
 * key moves and moving rows up or down all end in a redraw.
 */
#include "borlex/pages/lugeon_detail_page.h"

#include <cmath>

#include "common/list_helpers.h"
#include "common/message_ids.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "borlex/grid/grid_page_values.h"
#include "borlex/pages/pq_graph.h"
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
  kPressure = 1111,
  kInjection = 1090,
  kTestList = 1023,
  kPressureMaxEdit = 1001,
  kInjectionMaxEdit = 1047,
  kGraph = 1092,
  kInsertRow = 1113,
  kPqGraph = 1101,
  kUp = 1046,
  kDown = 1048,
};
// Grid columns count from 1: 1 is the test number, 2 is P and 3 is Q.
constexpr int kPressureColumn = 2;
// P and Q closer than this count as the same value in FindSameRecord.
constexpr double kSamePoint = 0.000001;
// Scale maxima used when a test gives none, or gives 0.
constexpr double kDefaultPressureMax = 5;
constexpr double kDefaultInjectionMax = 25;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// Field lines of the E3 record that the test list takes.
constexpr std::size_t kNumberField = 0, kPressureMaxField = 5, kInjectionMaxField = 6;

// The test number is the key, 1 to 9999 written "%04d". Rows are saved in key order, up to
// kRowLimit.
const GridPageConfig kConfig{
    .record = &LugeonDetailTagTable,
    .columns = {
        {.heading = "試験番号", .width = 62, .fieldId = kNumber, .enterFlag = 1},
        {.heading = " P", .width = 60, .fieldId = kPressure, .enterFlag = 1, .saveFormat = ValueFormat::Fixed3},
        {.heading = " Q", .width = 60, .fieldId = kInjection, .enterFlag = 2, .saveFormat = ValueFormat::Fixed2},
    },
    .rowLimit = CLugeonDetailPageDlg::kRowLimit,
    .key = IntegerKey("No.とP、Q", "%04d", 1, 9999),
    .order = SaveOrder::ByKey,
    .updateRowAtEndOfRow = false,
    .clearKeepsKey = true,
    .overwriteSelectedRow = true,
    .movesStayAmongFilledRows = true,
};

const ui::DialogTemplate kTemplate{
    161, "E4 ルジオン詳細データ", XYWH(0, 0, 720, 600),
    {
        {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 720, 600), ui::kHidden},
        {kSectionCodeEditId, CtlClass::Edit, "", XYWH(640, 4, 60, 22), ui::kHidden | ui::kNoTabStop},
        {2001, CtlClass::Static, "試験番号", XYWH(10, 10, 70, 18)},
        {kNumber, CtlClass::Edit, "", XYWH(10, 30, 62, 22)},
        {2002, CtlClass::Static, "P MPa", XYWH(80, 10, 70, 18)},
        {kPressure, CtlClass::Edit, "", XYWH(80, 30, 70, 22)},
        {2003, CtlClass::Static, "Q L/min/m", XYWH(160, 10, 80, 18)},
        {kInjection, CtlClass::Edit, "", XYWH(160, 30, 70, 22)},
        {1024, CtlClass::Button, "追加", XYWH(10, 62, 70, 28)},
        {1045, CtlClass::Button, "上書き", XYWH(86, 62, 70, 28)},
        {kInsertRow, CtlClass::Button, "行 挿入", XYWH(162, 62, 70, 28)},
        {1025, CtlClass::Button, "行 削除", XYWH(238, 62, 70, 28)},
        {kUp, CtlClass::Button, "↑", XYWH(214, 100, 30, 28)},
        {kDown, CtlClass::Button, "↓", XYWH(214, 134, 30, 28)},
        {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
        {kGridId, CtlClass::ListView, "", XYWH(10, 100, 200, 450), ui::kSingleSel},
        {2004, CtlClass::Static, "試験番号、Pmax、Qmax", XYWH(260, 100, 170, 18)},
        {kTestList, CtlClass::ListBox, "", XYWH(260, 120, 170, 120)},
        {kPqGraph, CtlClass::Button, "ＰＱグラフ", XYWH(440, 120, 100, 28)},
        {2005, CtlClass::Static, "P", XYWH(260, 250, 16, 18)},
        {kPressureMaxEdit, CtlClass::Edit, "", XYWH(280, 250, 40, 22)},
        {2006, CtlClass::Static, "MPa", XYWH(324, 252, 40, 18)},
        {kGraph, CtlClass::Canvas, "", XYWH(280, 280, 400, 240)},
        {2007, CtlClass::Static, "0", XYWH(264, 522, 14, 18)},
        {kInjectionMaxEdit, CtlClass::Edit, "", XYWH(640, 524, 40, 22)},
        {2008, CtlClass::Static, "Q L/min/m", XYWH(560, 526, 80, 18)},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(520, 560, 90, 30), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(620, 560, 90, 30)},
    }};

}  // namespace

CLugeonDetailPageDlg::CLugeonDetailPageDlg(int sectionCode) : GridPage(kTemplate, kConfig, sectionCode) {
  Bind(kTestList, ui::Notify::SelChange, [this] { OnSelchangeTestList(); });
  Bind(kPqGraph, ui::Notify::Clicked, [this] { OnPqGraph(); });
  Bind(kInsertRow, ui::Notify::Clicked, [this] { OnInsertRow(); });
  Bind(kUp, ui::Notify::Clicked, [this] { MoveRowUp(); });
  Bind(kDown, ui::Notify::Clicked, [this] { MoveRowDown(); });
  Bind(kGraph, ui::Notify::Paint, [this] { PaintGraph(); });
  // The curve is shown once the page is up.
  Bind(0, ui::Notify::MouseMove, [this] {
    if (firstDrawn_) return;
    firstDrawn_ = true;
    DrawPqGraph();
  });
}

void CLugeonDetailPageDlg::OnInitPage() {
  firstDrawn_ = false;
  shownTest_ = -1;
  // With rows in the grid, the first row's number is proposed; otherwise "1".
  std::string proposed = GetLastFilledRow() > 0 ? Grid()->GetItemText(0, 0) : "1";
  tests_.clear();
  // The tests come from the work file of the section code minus 10; with a code of 10 or below the
  // list stays empty.
  if (SectionCode() - 10 >= 1) {
    std::vector<RecordValues> records;
    ReadRecords(SectionWorkFilePath(SectionCode() - 10), LugeonTagTable, records);
    for (const RecordValues& values : records) {
      // At most kTestListLimit tests are taken; later records are ignored.
      if (static_cast<int>(tests_.size()) >= kTestListLimit) break;
      auto value = [&](std::size_t field) { return field < values.size() ? values[field] : std::string(); };
      const std::string number = value(kNumberField);
      // Only with an empty grid does the first test's number, if it reads as a number, replace
      // "1".
      if (tests_.empty() && GetLastFilledRow() == 0 && HasNumber(ReadNumberText(number))) proposed = number;
      // A number or scale the rule does not read is none (0): the default scale.
      tests_.push_back({ReadCellInteger(number), ReadCellInteger(value(kPressureMaxField)),
                        ReadCellInteger(value(kInjectionMaxField))});
      // The list line holds number, Pmax and Qmax as comma fields 1 to 3, which
      // OnSelchangeTestList splits back out.
      ListBox(kTestList)->AddString(number + "    ," + value(kPressureMaxField) + "," + value(kInjectionMaxField));
    }
  }
  SetDlgItemText(kNumber, proposed);
  SelectTestScales(ReadCellInteger(proposed));
  PaintGraph();
}

// Uses the first test with this number. With no match, or a max of 0, the defaults apply and the
// edits show "5" and "25".
void CLugeonDetailPageDlg::SelectTestScales(int number) {
  int p = 0, q = 0;
  for (const TestEntry& t : tests_) {
    if (t.number != number) continue;
    p = t.pressureMax;
    q = t.injectionMax;
    break;
  }
  pressureScaleMax_ = p > 0 ? p : kDefaultPressureMax;
  injectionScaleMax_ = q > 0 ? q : kDefaultInjectionMax;
  SetDlgItemText(kPressureMaxEdit, plat::Format("%d", static_cast<int>(pressureScaleMax_)));
  SetDlgItemText(kInjectionMaxEdit, plat::Format("%d", static_cast<int>(injectionScaleMax_)));
}

void CLugeonDetailPageDlg::OnSelchangeTestList() {
  auto* list = ListBox(kTestList);
  // The pick empties the fields: an entry typed and not added is asked
  // about first, and kept with the test shown before when the user goes back.
  if (!MayLeaveTypedEntry()) {
    // When the user goes back, the selection returns to the test shown before; -1 leaves nothing
    // selected.
    list->SetCurSel(shownTest_);
    return;
  }
  const int sel = list->GetCurSel();
  shownTest_ = sel;
  if (sel >= 0) {
    const std::string line = list->GetText(sel);
    std::string number, pressure, injection;
    GetCsvField(number, line, 1);
    GetCsvField(pressure, line, 2);
    GetCsvField(injection, line, 3);
    SetDlgItemText(kNumber, number);
    // A maximum of 1 or more that the number rule reads sets its scale.
    double max = 0;
    // A maximum under 1, such as "0.5", or one the rule does not read, keeps the previous scale
    // and edit text.
    if (HasNumber(ReadNumberText(pressure, &max)) && max >= 1) {
      pressureScaleMax_ = max;
      SetDlgItemText(kPressureMaxEdit, pressure);
    }
    if (HasNumber(ReadNumberText(injection, &max)) && max >= 1) {
      injectionScaleMax_ = max;
      SetDlgItemText(kInjectionMaxEdit, injection);
    }
    DrawPqGraph();
  }
  // With no selection (-1) the number and scales are left alone, but the fields are still cleared.
  ClearFields();
  // The test's number and the emptied fields are the page's, not typed.
  MarkFieldsShown();
  EnableItem(Config().addButton, true);
  // CurrentRow counts from 1, so its grid item is CurrentRow() - 1.
  if (CurrentRow() > 0) Grid()->SetItemState(CurrentRow() - 1, 0, ui::kLvisSelected);
  SetCurrentRow(0);
  GotoDlgCtrl(kPressure);
}

// ---------------------------------------------------------------- the graph

void CLugeonDetailPageDlg::DrawPqGraph() {
  // Either scale under 0.1 gives a message and no repaint; PaintGraph applies the same check.
  if (pressureScaleMax_ < 0.1 || injectionScaleMax_ < 0.1) {
    ui::MessageBoxId(kMsgGraphScale);
    return;
  }
  Canvas(kGraph)->Invalidate();
}

// The paint handler: the plot white, and the curve of the test in edit 1006
// with its origin at the bottom left. Drawn from the grid as it stands, so a
// repaint shows the same curve.
void CLugeonDetailPageDlg::PaintGraph() {
  auto* canvas = Canvas(kGraph);
  const ui::Rect area = canvas->ClientRect();
  const int w = area.Width(), h = area.Height();
  // The canvas is cleared and filled white before the scale check, so a bad scale leaves a blank
  // plot.
  canvas->Clear();
  canvas->AddFill(area, kWhite);
  if (pressureScaleMax_ < 0.1 || injectionScaleMax_ < 0.1) return;
  auto* grid = Grid();
  std::vector<PqRow> rows;
  rows.reserve(static_cast<std::size_t>(grid->GetItemCount()));
  // Every grid row is passed, with the number in edit 1006 selecting the test for PqCurvePoints.
  for (int r = 0; r < grid->GetItemCount(); ++r)
    rows.push_back({grid->GetItemText(r, 0), grid->GetItemText(r, 1), grid->GetItemText(r, 2)});
  const std::vector<ui::Point> points =
      PqCurvePoints(rows, ReadCellInteger(GetDlgItemText(kNumber)), pressureScaleMax_, injectionScaleMax_, w, h);
  // y is flipped as h - y so that 0 is at the bottom; fewer than two points draw no line.
  for (std::size_t i = 1; i < points.size(); ++i)
    canvas->AddLine(points[i - 1].x, h - points[i - 1].y, points[i].x, h - points[i].y);
}

void CLugeonDetailPageDlg::OnPqGraph() {
  const std::string number = GetDlgItemText(kNumber);
  // A number that is missing, unreadable or 0 gives the message and no redraw.
  if (ReadCellInteger(number) <= 0) {
    ui::MessageBoxText("試験番号がありません");
    return;
  }
  DrawPqGraph();
}

void CLugeonDetailPageDlg::OnRowClicked(int) {
  // The scales follow the clicked row's test, and the list selection is dropped because it may
  // name another test.
  SelectTestScales(ReadCellInteger(GetDlgItemText(kNumber)));
  DrawPqGraph();
  ListBox(kTestList)->SetCurSel(-1);
}

// Moving the editor to another row, or on from the number column, shows the
// curve of the number it now stands at.
bool CLugeonDetailPageDlg::PreTranslateMessage(ui::Msg& msg) {
  // Editing state, row and column are taken before the base handles the key, so a move can be
  // detected afterwards.
  const bool editing = IsEditing();
  const int row = CurrentRow(), column = CurrentColumn();
  const bool handled = GridPage::PreTranslateMessage(msg);
  if (editing && msg.message == ui::WM_KEYDOWN) {
    const int vk = msg.wParam;
    const bool moved = CurrentRow() != row;
    // Example: Up from row 3 to row 2 redraws, and Return in column 1 that moves to column 2
    // redraws; Return that leaves the editor in place elsewhere does not.
    if (((vk == ui::VK_UP || vk == ui::VK_DOWN) && moved) ||
        (vk == ui::VK_RETURN && (moved || (column == 1 && CurrentColumn() != 1))))
      DrawPqGraph();
  }
  return handled;
}

// ---------------------------------------------------------------- rows

bool CLugeonDetailPageDlg::ValidateFields(int count, MessageMode mode) {
  if (!GridPage::ValidateFields(count, mode)) return false;
  // After the base checks, P must not be empty; in Silent mode the refusal shows no message.
  if (FieldValue(kPressureColumn).empty()) {
    if (mode != MessageMode::Silent) ui::MessageBoxId(kMsgNoData);
    return false;
  }
  return true;
}

// A point repeats another when its test number, P and Q are all the same:
// by the number rule, a text it does not read the same only as the same text.
int CLugeonDetailPageDlg::FindSameRecord(int lastRow) const {
  const auto& fields = RowBuffer();
  auto* grid = Grid();
  for (int r = 0; r < lastRow; ++r) {
    const std::string cell = grid->GetItemText(r, 0);
    // The scan stops at the first row whose number cell is not a valid key.
    if (!KeyIsValid(Config().key, cell)) break;
    // RowBuffer slots 1 to 3 hold number, P and Q. The match is returned counted from 1, and 0
    // means none.
    if (SameWholeNumberCell(cell, fields[1]) && SameNumberText(grid->GetItemText(r, 1), fields[2], kSamePoint) &&
        SameNumberText(grid->GetItemText(r, 2), fields[3], kSamePoint))
      return r + 1;
  }
  return 0;
}

std::string CLugeonDetailPageDlg::DefaultCellText(int row, int column) const {
  // A new row's number defaults to that of the row above; other columns default to "".
  return column == 1 ? NumberOfRowAbove(*Grid(), row) : "";
}

void CLugeonDetailPageDlg::OnFieldsCleared() { DrawPqGraph(); }

// The number field shows the added row's own number, for its next point.
void CLugeonDetailPageDlg::OnRowAdded() {
  SetDlgItemText(kNumber, DefaultCellText(CurrentRow() + 1, 1));
  DrawPqGraph();
}

// Focus goes to P after an entry, since the test number carries over to the next point.
int CLugeonDetailPageDlg::FocusAfterEntry(bool) const { return kPressure; }

// The number field has no handler of its own; leaving P acts as leaving a key field does.
bool CLugeonDetailPageDlg::OnLeaveField(int column) {
  // Leaving the number column, or P, returns false; other columns return true. On P, a current
  // cell disables Add and updates that row from the fields; without one, Add is enabled.
  if (column == 1) return false;
  if (column != kPressureColumn) return true;
  const bool current = HasCurrentCell();
  EnableItem(Config().addButton, !current);
  if (current) UpdateRowFromFields();
  return false;
}

void CLugeonDetailPageDlg::OnInsertRow() {
  const int sel = SelectedInsertionRow(1);
  if (sel >= 0) {
    // The number comes from the row above the insertion point, or is "1" at the top.
    const std::string text = sel > 0 ? Grid()->GetItemText(sel - 1, 0) : std::string("1");
    ClearFields();
    SetDlgItemText(kNumber, text);
    // The page is marked changed only when the empty row was inserted.
    if (InsertEmptyRow(sel, text)) SetChanged(true);
  }
  // The test list is deselected whether or not a row was inserted.
  ListBox(kTestList)->SetCurSel(-1);
  GotoDlgCtrl(kPressure);
}

void CLugeonDetailPageDlg::MoveRowUp() {
  // Redraws through OnPqGraph, which shows its message instead when the number field holds no test
  // number.
  if (MoveSelectedRow(-1)) OnPqGraph();
}

void CLugeonDetailPageDlg::MoveRowDown() {
  if (MoveSelectedRow(1)) OnPqGraph();
}

}  // namespace borlex
