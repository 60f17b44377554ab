/*
 * Serves two sections with one class, chosen by the section code in the constructor. Code 530
 * takes the remarks configuration, which adds a title column and uses record table entry 1. Any
 * other code takes the observation configuration with entry 0. While rows are read, an observation
 * lacking its upper depth takes the last lower depth seen, held in lastLower_. Validation also
 * demands a numeric lower depth. 英数字チェック scans the note column and lists at most three rows.
 */
#include "borlex/pages/obs_notes_page.h"

#include "common/message_ids.h"
#include "common/strings.h"
#include "borlex/sections/record_formats.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

enum : int {
  kUpper = 1006,
  kLower = 1010,
  kNote = 1011,
  kTitle = 1012,
  kTitleLabel = 1002,
  kNoteLabel = 1028,
  kCheckFullWidth = 1038,
};

// Column number counted from 1; grid text reads it at index kNoteColumn - 1, that is 2.
constexpr int kNoteColumn = 3;
// Rows the full-width check lists before it stops.
constexpr int kFullWidthRowsShown = 3;
// Bytes of a found tail shown per row, cut at a character boundary.
constexpr std::size_t kFullWidthShown = 40;

// The title is appended after the note, so the note stays column 3 in both layouts.
std::vector<GridColumn> Columns(bool remarks) {
  std::vector<GridColumn> columns = {
      {"m 上", 48, kUpper, 1},
      {"m 下", 48, kLower, 1},
      // Edited in its multi-line field only; Enter in the cell editor passes it by.
      {.heading = "記事", .width = 340, .fieldId = kNote, .enterFlag = 0, .note = true, .editInPlace = false},
  };
  if (remarks) columns.push_back({"タイトル", 110, kTitle, 1});
  return columns;
}

// Remarks use ObsNotesTagTable[1] and observations use [0].
GridPageConfig Config(bool remarks) {
  return {
      .record = &ObsNotesTagTable[remarks ? 1 : 0],
      .columns = Columns(remarks),
      .rowLimit = CObsNotesPageDlg::kRowLimit,
      .key = DepthKey(),
      .order = SaveOrder::ByKey,
  };
}

// Both configurations are built once; the constructor picks one by the section code.
const GridPageConfig kObservationConfig = Config(false);
const GridPageConfig kRemarksConfig = Config(true);

const ui::DialogTemplate kTemplate{
    160, "D1 Y", XYWH(0, 0, 640, 600),
    {
        {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 640, 600), ui::kHidden},
        {kSectionCodeEditId, CtlClass::Edit, "", XYWH(560, 8, 60, 22), ui::kHidden | ui::kNoTabStop},
        {2001, CtlClass::Static, "深度(上)ｍ", XYWH(10, 10, 80, 18)},
        {kUpper, CtlClass::Edit, "", XYWH(10, 30, 80, 22)},
        {2002, CtlClass::Static, "深度(下)ｍ", XYWH(100, 10, 80, 18)},
        {kLower, CtlClass::Edit, "", XYWH(100, 30, 80, 22)},
        {kTitleLabel, CtlClass::Static, "", XYWH(190, 10, 200, 18)},
        {kTitle, CtlClass::Edit, "", XYWH(190, 30, 240, 22)},
        {kNoteLabel, CtlClass::Static, "", XYWH(10, 62, 200, 18)},
        {kNote, CtlClass::Edit, "", XYWH(10, 82, 620, 110), ui::kMultiLine | ui::kWantReturn | ui::kVScroll},
        {2003, CtlClass::Static, "改行は \\n で表示します", XYWH(10, 196, 300, 18)},
        {1024, CtlClass::Button, "追加", XYWH(10, 220, 80, 28)},
        {1045, CtlClass::Button, "上書き", XYWH(100, 220, 80, 28)},
        {1025, CtlClass::Button, "削除", XYWH(190, 220, 80, 28)},
        {kCheckFullWidth, CtlClass::Button, "英数字チェック", XYWH(500, 220, 130, 28)},
        {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
        {kGridId, CtlClass::ListView, "", XYWH(10, 256, 620, 290), ui::kSingleSel},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(440, 558, 90, 30), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(540, 558, 90, 30)},
    }};

}  // namespace

CObsNotesPageDlg::CObsNotesPageDlg(int sectionCode)
    : GridPage(kTemplate, sectionCode == kRemarksCode ? kRemarksConfig : kObservationConfig, sectionCode),
      remarks_(sectionCode == kRemarksCode) {
  Bind(kCheckFullWidth, ui::Notify::Clicked, [this] { OnCheckFullWidth(); });
}

bool CObsNotesPageDlg::OnInitDialog() {
  // Set before the base init, as the value the first observation falls back on when it has no
  // upper depth.
  lastLower_ = "0.00";
  return GridPage::OnInitDialog();
}

void CObsNotesPageDlg::OnInitPage() {
  SetWindowText(remarks_ ? "Y 備考" : "D1 観察記事");
  SetDlgItemText(kNoteLabel, remarks_ ? "備考" : "観察記事");
  SetDlgItemText(kTitleLabel, remarks_ ? "タイトル" : "");
  // The title edit shows only for remarks. For observations its label is set empty too.
  GetDlgItem(kTitle)->Show(remarks_);
}

// A remark needs its upper depth; an observation either depth, a missing upper
// one being the lower depth of the observation before (0.00 for the first).
bool CObsNotesPageDlg::TakeLoadedRow(std::vector<std::string>& cells) {
  if (remarks_) return GridPage::TakeLoadedRow(cells);
  // A value counts as a depth only when IsNumericText returns more than 0.
  const bool upper = IsNumericText(cells[1]) > 0;
  const bool lower = IsNumericText(cells[2]) > 0;
  // A row with neither depth is dropped.
  if (!upper && !lower) return false;
  // Example: a row read as "", "3.50" after a row whose lower depth was 2.00 becomes 2.00 to 3.50,
  // and 3.50 is then kept for the next row.
  if (!upper) cells[1] = lastLower_;
  if (lower) lastLower_ = cells[2];
  return true;
}

// A row without a numeric lower depth is refused as well: the file would say 0.00.
bool CObsNotesPageDlg::ValidateFields(int count, MessageMode mode) {
  if (!GridPage::ValidateFields(count, mode)) return false;
  // Index 2 of the row buffer is the lower depth, the same layout TakeLoadedRow sees.
  if (IsNumericText(RowBuffer()[2]) > 0) return true;
  // In silent mode the row is still refused, only without a message.
  if (mode != MessageMode::Silent) ui::MessageBoxId(kMsgNoOrBadData);
  return false;
}

void CObsNotesPageDlg::OnCheckFullWidth() {
  std::string text = "　全角英数字";
  int found = 0;
  auto* grid = Grid();
  for (int r = 0; r < grid->GetItemCount(); ++r) {
    const std::string tail = GetFullWidthAlnumTail(grid->GetItemText(r, kNoteColumn - 1));
    if (tail.empty()) continue;
    // The heading is completed only once, at the first row found.
    if (++found == 1) text += "があります\r\n";
    // The fourth row found adds "- -" instead of its own line and ends the scan, so at most three
    // rows are listed.
    if (found > kFullWidthRowsShown) {
      text += "    - -\r\n";
      break;
    }
    // Each listed line reads "( upper m-lower m ) tail", taken from grid columns 0 and 1.
    text += "( " + grid->GetItemText(r, 0) + "m-" + grid->GetItemText(r, 1) + "m ) " +
            plat::CutAtCharBoundary(tail, kFullWidthShown) + "  \r\n";
  }
  // With no row found, the message says 無し.
  if (found == 0) text += " 無し　";
  ui::MessageBoxText(text);
}

}  // namespace borlex
