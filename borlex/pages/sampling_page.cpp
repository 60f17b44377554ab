/*
 * Builds the sampling grid page, and the reader that puts the standard penetration intervals into
 * the shared table C. OnInitPage loads the test-kind list and the method code combo from files. It
 * then reads the section-7 work file into table C and disables N値深度コピー when no test was read.
 * OnCopySptDepths later appends rows from table C, so it copies what was read when the page
 * opened. Clicking the test list appends the entry to the multi-line test names, and focus skips
 * the free method text unless the code is 999.
 */
#include "borlex/pages/sampling_page.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "common/list_helpers.h"
#include "common/message_ids.h"
#include "common/number_text.h"
#include "common/shared_state.h"
#include "common/strings.h"
#include "borlex/grid/grid_page_values.h"
#include "borlex/settings/options.h"
#include "borlex/grid/page_handlers.h"
#include "borlex/sections/record_codec.h"
#include "borlex/sections/record_formats.h"
#include "borlex/sections/work_files.h"
#include "common/table_cells.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

enum : int {
  kUpper = 1006,
  kLower = 1010,
  kSampleNumber = 1011,
  kMethodCode = 1026,
  kMethodText = 1012,
  kTestNames = 1013,
  kTestList = 1023,
  kCopySpt = 1038,
};

// Section code of the standard penetration tests' work file.
constexpr int kSptSection = 70;
// Entries the two lists take from their files.
constexpr int kListLines = 249;
// 合計貫入量 of section 7 is in millimetres, depths in metres.
constexpr double kPenetrationToMetres = 0.001;

// Six columns keyed by the upper depth and saved in key order. SamplingTagTable has one field line
// per column, in the same order.
const GridPageConfig kConfig{
    .record = &SamplingTagTable,
    .columns =
        {
            {"深度 上", 66, kUpper, 1},
            {"深度 下", 66, kLower, 1},
            {"試料番号", 100, kSampleNumber, 1},
            {.heading = "コード", .width = 60, .fieldId = kMethodCode, .enterFlag = 1, .codeCombo = true},
            {"その他", 100, kMethodText, 1},
            // Edited in its multi-line field only, one name a line.
            {.heading = "試験名",
             .width = 300,
             .fieldId = kTestNames,
             .enterFlag = 0,
             .editInPlace = false,
             .listSeparator = ",",
             .listLimit = CSamplingPageDlg::kTestNameLimit},
        },
    .rowLimit = CSamplingPageDlg::kRowLimit,
    .key = DepthKey(),
    .order = SaveOrder::ByKey,
};

const ui::DialogTemplate kTemplate{
    162, "L 試料採取", XYWH(0, 0, 760, 640),
    {
        {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 760, 640), ui::kHidden},
        {kSectionCodeEditId, CtlClass::Edit, "", XYWH(680, 8, 60, 22), ui::kHidden | ui::kNoTabStop},
        {2001, CtlClass::Static, "深度 上", XYWH(10, 10, 70, 18)},
        {kUpper, CtlClass::Edit, "", XYWH(10, 30, 70, 22)},
        {2002, CtlClass::Static, "m", XYWH(84, 34, 14, 18)},
        {2003, CtlClass::Static, "深度 下", XYWH(104, 10, 70, 18)},
        {kLower, CtlClass::Edit, "", XYWH(104, 30, 70, 22)},
        {2004, CtlClass::Static, "m", XYWH(178, 34, 14, 18)},
        {2005, CtlClass::Static, "試料番号", XYWH(198, 10, 100, 18)},
        {kSampleNumber, CtlClass::Edit, "", XYWH(198, 30, 100, 22)},
        {2006, CtlClass::Static, "コード", XYWH(308, 10, 200, 18)},
        {kMethodCode, CtlClass::ComboBox, "", XYWH(308, 30, 220, 200), ui::kDropDown},
        {2007, CtlClass::Static, "その他　", XYWH(538, 10, 200, 18)},
        {kMethodText, CtlClass::Edit, "", XYWH(538, 30, 210, 22)},
        {2008, CtlClass::Static, "試験名", XYWH(10, 62, 200, 18)},
        {kTestNames, CtlClass::Edit, "", XYWH(10, 82, 330, 120), ui::kMultiLine | ui::kWantReturn | ui::kVScroll},
        {kTestList, CtlClass::ListBox, "", XYWH(350, 82, 398, 120), ui::kVScroll},
        {2009, CtlClass::Static, "↑クリックで追加", XYWH(350, 204, 200, 18)},
        {1024, CtlClass::Button, "追加", XYWH(10, 226, 80, 28)},
        {1045, CtlClass::Button, "上書き", XYWH(100, 226, 80, 28)},
        {1025, CtlClass::Button, "削除", XYWH(190, 226, 80, 28)},
        {kCopySpt, CtlClass::Button, "N値深度コピー", XYWH(600, 226, 148, 28)},
        {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
        {kGridId, CtlClass::ListView, "", XYWH(10, 262, 738, 320), ui::kSingleSel},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(558, 598, 90, 30), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(658, 598, 90, 30)},
    }};

// The number of the field of format whose element is name, 0 when none is.
int FieldNamed(const RecordFormat& format, const char* name) {
  // Field numbers count from 1, matching v[field - 1] in ReadSptEndDepths.
  for (int n = 1; n <= format.FieldCount(); ++n)
    if (std::string_view(format.FieldAt(n).text) == name) return n;
  return 0;
}

// Calls take(line) for each line of the file at path, at most kListLines of
// them; false when the file cannot be opened.
template <typename Take>
bool ReadListLines(const std::string& path, Take take) {
  plat::fs::LineReader in;
  if (!in.Open(path, plat::fs::LineReader::kText)) return false;
  std::string line;
  // Lines past kListLines (249) are left unread. A file that opens but is empty still returns
  // true.
  for (int n = 0; n < kListLines && in.ReadLine(line); ++n) take(line);
  return true;
}

}  // namespace

int ReadSptEndDepths(const std::string& path) {
  // Cleared before reading, so a file that cannot be read leaves no intervals from an earlier
  // read.
  TextTable& c = TheSharedState().boringTables.C;
  c.Clear(1, kSptRows, 1, 2);
  std::vector<RecordValues> records;
  if (!ReadRecords(path, SptTagTable, records)) return -1;
  // A name missing from the format gives field 0, and value() then yields an empty text for every
  // record.
  const int startField = FieldNamed(SptTagTable, "標準貫入試験_開始深度");
  const int totalField = FieldNamed(SptTagTable, "標準貫入試験_合計貫入量");
  auto value = [](const RecordValues& v, int field) {
    return field > 0 && static_cast<std::size_t>(field) <= v.size() ? v[field - 1] : std::string();
  };
  int count = 0;
  for (const RecordValues& v : records) {
    // Records past kSptRows are left out, so count never exceeds kSptRows.
    if (count == kSptRows) break;
    ++count;
    const std::string start = value(v, startField), total = value(v, totalField);
    c(count, kSptDepthColumn) = start;
    // The end depth only from a start and a total the number rule reads.
    double from = 0, penetration = 0;
    if (HasNumber(ReadNumberText(start, &from)) && HasNumber(ReadNumberText(total, &penetration)))
      c(count, kSptBlowsColumn) = plat::Format("%.2f", from + penetration * kPenetrationToMetres);
  }
  return count;
}

CSamplingPageDlg::CSamplingPageDlg(int sectionCode) : GridPage(kTemplate, kConfig, sectionCode) {
  Bind(kCopySpt, ui::Notify::Clicked, [this] { OnCopySptDepths(); });
  Bind(kTestList, ui::Notify::SelChange, [this] { OnTestListSelChange(); });
  // Leaving the test list writes the fields into the current row, when there is one, so names
  // appended from the list reach the grid.
  Bind(kTestList, ui::Notify::KillFocus, [this] {
    if (HasCurrentCell()) UpdateRowFromFields();
  });
  Bind(kMethodText, ui::Notify::SetFocus, [this] { OnSetFocusMethodText(); });
  Bind(kMethodCode, ui::Notify::SelChange, [this] { MoveFocusToNextControl(*this); });
  Bind(0, ui::Notify::Destroy, [this] { OnDestroyGridPage(*this); });
}

void CSamplingPageDlg::OnInitPage() {
  LoadTestList(ThePaths().groundTestCodePath);
  LoadMethodCodeList(DataFolder() + "\\Mst\\L0.cde");
  // The copy button is disabled both for an unreadable file (-1) and for a file with no test (0).
  if (ReadSptEndDepths(SectionWorkFilePath(kSptSection)) < 1) EnableItem(kCopySpt, false);
}

void CSamplingPageDlg::LoadTestList(const std::string& path) {
  auto* list = ListBox(kTestList);
  list->ResetContent();
  bool opened = ReadListLines(path, [&](const std::string& line) {
    std::string name;
    // Field 2 of each CSV line becomes the list entry.
    GetCsvField(name, line, 2);
    list->AddString(name);
  });
  if (!opened) ui::MessageBoxId(kMsgFileNotFoundPath, ui::MbButtons::Ok, path);
}

void CSamplingPageDlg::LoadMethodCodeList(const std::string& path) {
  auto* combo = Combo(kMethodCode);
  combo->ResetContent();
  bool opened = ReadListLines(path, [&](const std::string& line) { combo->AddString(line); });
  if (!opened) ui::MessageBoxId(kMsgFileNotFoundPath, ui::MbButtons::Ok, path);
}

bool CSamplingPageDlg::ValidateFields(int count, MessageMode mode) {
  const bool valid = GridPage::ValidateFields(count, mode);
  // FieldValue(2) is the lower depth. A Silent validation shows nothing, and the result is the
  // family's either way.
  if (valid && mode != MessageMode::Silent && IsNumericText(FieldValue(2)) <= 0) ui::MessageBoxId(kMsgNoOrBadData);
  return valid;
}

// The free method text is for code 999 only: any other code passes it by.
void CSamplingPageDlg::OnSetFocusMethodText() {
  if (TrimComboToCode(kMethodCode) != kOtherMethodCode) SetFocus(kTestNames);
}

void CSamplingPageDlg::OnTestListSelChange() {
  auto* list = ListBox(kTestList);
  const int sel = list->GetCurSel();
  if (sel < 0) return;
  const std::string entry = list->GetText(sel);
  std::string text = GetDlgItemText(kTestNames);
  // A newline separates the new entry from the existing text, so each name keeps its own line. For
  // example, "A" and then a click on "B" gives "A\r\nB".
  if (!text.empty() && !entry.empty()) text += "\r\n";
  SetDlgItemText(kTestNames, text + entry);
}

// Each test interval read when the page opened becomes a row after the last
// filled one; one whose start stands as an upper depth already is asked for.
void CSamplingPageDlg::OnCopySptDepths() {
  // With the grid full, nothing is copied.
  if (GetLastFilledRow() >= kRowLimit) {
    ui::MessageBoxText("FULL");
    return;
  }
  auto* grid = Grid();
  const GridKey& key = Config().key;
  std::vector<std::string> uppers;  // of the rows filled before the copy
  // Collects only the leading run of rows with a numeric upper depth; the first non-numeric one
  // ends it.
  for (int r = 0; r < grid->GetItemCount(); ++r) {
    std::string upper = grid->GetItemText(r, 0);
    if (IsNumericText(upper) <= 0) break;
    uppers.push_back(std::move(upper));
  }
  const TextTable& spt = TheSharedState().boringTables.C;
  // The copy ends at the first row of table C whose start is not a number, such as the cleared
  // rows after the last test.
  for (int r = 1; r <= kSptRows && IsNumericText(spt(r, kSptDepthColumn)) > 0; ++r) {
    // Each row goes to index n, after the last filled row. n is read again on every pass, so the
    // row limit is checked for each interval.
    const int n = GetLastFilledRow();
    if (n >= kRowLimit) break;
    const std::string& start = spt(r, kSptDepthColumn);
    // Duplicates are looked for only among the rows present before the copy, not among rows this
    // loop adds.
    auto same = std::find_if(uppers.begin(), uppers.end(), [&](const std::string& u) { return SameKey(key, u, start); });
    if (same != uppers.end()) {
      // Yes copies the interval anyway, No skips it, and Cancel stops the copy while keeping the
      // rows already added.
      const int answer = ui::MessageBoxId(kMsgSameDepthAsk, ui::MbButtons::YesNoCancel, *same);
      if (answer == ui::IDCANCEL) break;
      if (answer != ui::IDYES) continue;
    }
    // The start becomes the upper depth and the end depth the lower. The other four cells are
    // blanked, with six entries for kConfig's six columns.
    const std::string cells[] = {start, spt(r, kSptBlowsColumn), "", "", "", ""};
    for (int c = 0; c < ColumnCount(); ++c) SetListCellText(*this, n, c, cells[c], kGridId);
    grid->EnsureVisible(n);
    SetChanged(true);
  }
  // Focus goes back to the upper depth edit after the copy, also after a cancel.
  GotoDlgCtrl(kUpper);
}

}  // namespace borlex
