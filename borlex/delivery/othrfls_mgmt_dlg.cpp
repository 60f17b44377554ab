/*
 * Edits OTHRFLS.XML as a grid page. Each grid row holds the file name, software, content and other
 * comment, in the column order of OthrFlsRow. 適用要領基準 and コメント are file fields outside the grid.
 * GridPage does the entry and row handling that kConfig sets up, and this class adds the file-name
 * checks, ↑/↓ reordering, 開く and 保存. 開く inserts the file's rows at the top and keeps its account
 * in opened_, which a later save uses to place its findings at that file's lines.
 */
#include "borlex/delivery/othrfls_mgmt_dlg.h"

#include "borlex/delivery/dialog_controls.h"
#include "borlex/delivery/mgmt_file.h"
#include "borlex/delivery/othrfls_xml.h"
#include "borlex/delivery/save_judge.h"
#include "common/list_helpers.h"
#include "common/message_ids.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

enum : int {
  // kGuideline and kComment take the shared ids kGuidelineFieldId and kCommentFieldId rather than
  // numbers of their own; kConfig lists them as fileFields.
  kFileName = 1006, kSoftware = 1026, kContent = 1011, kOtherComment = 1012, kGuideline = kGuidelineFieldId, kComment = kCommentFieldId,
  kUp = 1046, kDown = 1048, kOpen = 1034,
  // "追加時にクリア": empty the field after 追加, 上書き and 削除.
  kClearSoftware = 1081, kClearContent = 1047, kClearOtherComment = 1108,
};

// File-dialog filter made of label and pattern pairs separated by '|' and ended by '||'; the same
// filter serves both open and save.
constexpr const char* kFilter = "その他管理(OTHRFLS.XML)、*.XML|*.xml|すべて(*.*)|*.*||";

// The same index path goes to OpenManagementFile and SaveManagementFile, so open and save share
// it.
const ManagementIndex kOthrFlsIndex("\\FileOth.ndx");

// The software combo's dictionary entry is filled when the page starts and saved after each save
// that passes the findings question.
const std::vector<DictionaryCombo> kSoftwareCombo = {{kSoftware, "OTHRソフト"}};

// The fields that only their box empties, each with its box.
constexpr std::pair<int, int> kClearedByBox[] = {
    {kSoftware, kClearSoftware}, {kContent, kClearContent}, {kOtherComment, kClearOtherComment}};

// Column order must match OthrFlsRow, since SaveOthrFlsXml copies grid column c into row[c]. The
// three keptByClear columns are exactly the fields kClearedByBox pairs with a box.
GridPageConfig MakeConfig() {
  return GridPageConfig{
      .columns =
          {
              {"ファイル名", 140, kFileName, 1},
              {.heading = "ソフト名", .width = 140, .fieldId = kSoftware, .enterFlag = 1, .keptByClear = true},
              {.heading = "内容", .width = 180, .fieldId = kContent, .enterFlag = 1, .keptByClear = true},
              {.heading = "その他コメント", .width = 180, .fieldId = kOtherComment, .enterFlag = -1, .keptByClear = true},
          },
      .rowLimit = COthrFlsMgmtDlg::kRowLimit,
      .key = NoKey(),
      .order = SaveOrder::GridOrder,
      .overwriteSelectedRow = true,
      .cancelAsksEveryEdit = true,
      .fileFields = {kGuideline, kComment},
  };
}

const GridPageConfig kConfig = MakeConfig();

// Every clear box has the same caption; only its id and place differ.
ui::ControlTemplate ClearBox(int id, ui::Rect r) { return {id, CtlClass::CheckBox, "追加時にクリア", r, ui::kAuto}; }

// The 追加, 上書き and 削除 buttons (1024, 1045, 1025) get no binding in this file.
std::vector<ui::ControlTemplate> Controls() {
  return {
      {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 760, 600), ui::kHidden},
      Label(2001, "管理ファイル ", XYWH(10, 8, 90, 18)),
      Label(2002, "OTHRFLS．XML", XYWH(100, 8, 120, 18)),
      Label(2003, "適用要領基準", XYWH(230, 8, 90, 18)),
      {kGuideline, CtlClass::ComboBox, "", XYWH(322, 4, 160, 120), ui::kDropDown | ui::kVScroll, {"土木201610-01"}},
      Label(2010, "ファイル名", XYWH(10, 36, 100, 18)),
      Field(kFileName, XYWH(10, 56, 170, 22)),
      Label(2011, "ソフトウェア名", XYWH(190, 36, 120, 18)),
      {kSoftware, CtlClass::ComboBox, "", XYWH(190, 56, 170, 160), ui::kDropDown | ui::kVScroll},
      ClearBox(kClearSoftware, XYWH(190, 80, 130, 18)),
      Label(2012, "ファイル内容", XYWH(370, 36, 120, 18)),
      Field(kContent, XYWH(370, 56, 180, 22)),
      ClearBox(kClearContent, XYWH(370, 80, 130, 18)),
      Label(2013, "その他コメント", XYWH(560, 36, 120, 18)),
      Field(kOtherComment, XYWH(560, 56, 180, 22)),
      ClearBox(kClearOtherComment, XYWH(560, 80, 130, 18)),
      {kOpen, CtlClass::Button, "開く", XYWH(10, 106, 80, 28)},
      {1024, CtlClass::Button, "追加", XYWH(400, 106, 80, 28)},
      {1045, CtlClass::Button, "上書き", XYWH(486, 106, 80, 28)},
      {1025, CtlClass::Button, "削除", XYWH(572, 106, 80, 28)},
      {kUp, CtlClass::Button, "↑", XYWH(660, 106, 36, 28)},
      {kDown, CtlClass::Button, "↓", XYWH(700, 106, 36, 28)},
      {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
      {kGridId, CtlClass::ListView, "", XYWH(10, 142, 740, 400), ui::kSingleSel},
      Label(2014, "コメント", XYWH(10, 558, 60, 18)),
      Field(kComment, XYWH(72, 554, 380, 22)),
      {ui::IDOK, CtlClass::Button, "保存", XYWH(470, 550, 130, 32), ui::kDefPush},
      {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(610, 550, 130, 32)},
  };
}

const ui::DialogTemplate kTemplate{159, "その他管理 OTHRFLS.XML  [o11o.dtd]", XYWH(0, 0, 760, 600), Controls()};

}  // namespace

// Only 開く, ↑ and ↓ are bound here.
COthrFlsMgmtDlg::COthrFlsMgmtDlg() : GridPage(kTemplate, kConfig, 0) {
  Bind(kOpen, ui::Notify::Clicked, [this] { OnOpenOthrFlsXml(); });
  Bind(kUp, ui::Notify::Clicked, [this] { OnMoveUp(); });
  Bind(kDown, ui::Notify::Clicked, [this] { OnMoveDown(); });
}

// Clearing lastPath_ starts the page with no remembered file, and the software combo is then
// filled from the dictionary.
void COthrFlsMgmtDlg::OnInitPage() {
  SetDlgItemText(kGuideline, kGuidelineVersionLabel);
  lastPath_.clear();
  FillDictionaryCombos(*this, dictionary_, kSoftwareCombo);
}

// Empties each kept field whose box is checked; a field whose box is unchecked keeps its text.
void COthrFlsMgmtDlg::OnFieldsCleared() {
  for (const auto& [field, box] : kClearedByBox)
    if (IsDlgButtonChecked(box)) SetDlgItemText(field, "");
}

// Rows are counted from 1 here while the grid is indexed from 0, hence r - 1. Element 1 of
// RowBuffer is compared with grid column 0. Example: column 0 holds a, b, a; with name a and
// except 1 the result is 3.
int COthrFlsMgmtDlg::FindSameFileName(int except) const {
  auto* grid = Grid();
  const std::string& name = RowBuffer()[1];
  const int last = GetLastFilledRow();
  for (int r = 1; r <= last; ++r)
    if (r != except && grid->GetItemText(r - 1, 0) == name) return r;
  return 0;
}

// The checks of 追加 (Show) and 上書き (Button) before the row is written;
// leaving a field (Silent) checks the fields only.
bool COthrFlsMgmtDlg::ValidateFields(int count, MessageMode mode) {
  if (!GridPage::ValidateFields(count, mode)) return false;
  const bool show = mode != MessageMode::Silent;
  // Names of two bytes or fewer are refused in every mode: "ab" fails and "abc" passes.
  if (FieldValue(1).size() <= 2) {
    if (show) ui::MessageBoxId(kMsgBadName);
    return false;
  }
  // Silent mode ends here, before any message or question.
  if (!show) return true;
  // This is only a warning; the row is still accepted.
  WarnFullWidthAlnum(FieldValue(1));
  int except = 0;
  // For 上書き, except is the selected row counted from 1, so the row being overwritten never counts
  // as its own duplicate.
  if (mode == MessageMode::Button) {
    const int sel = GetSelectedListRow(*this, kGridId);
    if (sel < 0) {
      ui::MessageBoxId(kMsgCannotOverwrite);
      return false;
    }
    // sel counts from 0, so an empty row below the filled ones is refused: with 3 filled rows, sel
    // 3 means row 4.
    if (sel + 1 > GetLastFilledRow()) {
      ui::MessageBoxId(kMsgOverwriteOutOfRange);
      return false;
    }
    except = sel + 1;
  }
  // Yes gives up; No writes the row all the same.
  if (FindSameFileName(except) > 0 &&
      ui::MessageBoxId(kMsgSameDataAsk, ui::MbButtons::YesNo, "「ファイル名」が") == ui::IDYES)
    return false;
  return true;
}

void COthrFlsMgmtDlg::OnMoveUp() {
  const int sel = GetSelectedListRow(*this, kGridId);
  // Row 0 cannot go up, and rows past the filled ones are not moved.
  if (sel < 1 || sel >= GetLastFilledRow()) return;
  MoveRow(sel, sel - 1);
  // SetCurrentRow counts from 1: the row now at index sel - 1 is row sel.
  SetCurrentRow(sel);
  SetChanged(true);
}

void COthrFlsMgmtDlg::OnMoveDown() {
  const int sel = GetSelectedListRow(*this, kGridId);
  // The last filled row cannot go down: with 3 filled rows, only sel 0 and 1 move.
  if (sel < 0 || sel >= GetLastFilledRow() - 1) return;
  MoveRow(sel, sel + 1);
  // The moved row now sits at index sel + 1, which is row sel + 2 counted from 1.
  SetCurrentRow(sel + 2);
  SetChanged(true);
}

// Returns false when the user stops at the findings question, in which case nothing is written and
// the dictionary is not saved; otherwise returns the write's result.
bool COthrFlsMgmtDlg::SaveOthrFlsXml() {
  OthrFlsFile file;
  file.guideline = GetDlgItemText(kGuideline);
  file.comment = GetDlgItemText(kComment);
  // Written from a copy: the grid keeps its rows whatever happens.
  auto* grid = Grid();
  // Only rows up to the last filled one are taken. An empty row among them is dropped by
  // ComposeOthrFlsXml because it holds no value.
  for (int r = 0, last = GetLastFilledRow(); r < last; ++r) {
    OthrFlsRow row;
    for (int c = 0; c < kOthrFlsColumns; ++c) row[c] = grid->GetItemText(r, c);
    file.rows.push_back(std::move(row));
  }
  // The bytes are read back through OthrFlsSaveFindings, so the findings are what a later 開く of
  // them would report.
  const JudgedFile judged = ComposeJudged([&] { return ComposeOthrFlsXml(file); }, OthrFlsSaveFindings);
  // opened_ lets the findings carry the line numbers of the file last opened.
  if (!ConfirmSaveFindings("OTHRFLS.XML", judged.findings, &opened_)) return false;
  const std::string& bytes = judged.bytes;
  const bool written = SaveManagementFile(kOthrFlsIndex, lastPath_, kFilter, bytes);
  // This runs whether or not the write succeeded.
  SaveDictionaryCombos(*this, dictionary_, kSoftwareCombo);
  return written;
}

// The rows read go in front of the rows there; the grid keeps 200 rows, so
// rows that find no room are not read (said so).
void COthrFlsMgmtDlg::OnOpenOthrFlsXml() {
  // The rows there and an entry typed stay; the file fields are replaced.
  if (!MayDropEdits(false, false)) return;
  std::string path;
  OutsideText source;
  // When the open does not go through, this page changes nothing.
  if (!OpenManagementFile(kOthrFlsIndex, kFilter, path, source)) return;
  OthrFlsRead read = ReadOthrFlsXml(source.text);
  auto* grid = Grid();
  // Example: 190 filled rows leave room for 10, so a file of 15 rows places 10, and 5 are reported
  // as left out.
  const int room = kRowLimit - GetLastFilledRow();
  int rows = 0;
  for (const OthrFlsRow& row : read.file.rows) {
    if (rows >= room) break;
    // Inserting at index rows puts each record below the ones just read, so the file's order holds
    // above the rows already there. A failed insert stops the reading.
    if (!AddListCellText(*this, rows, 0, row[0], kGridId)) break;
    for (int c = 1; c < kOthrFlsColumns; ++c) SetListCellText(*this, rows, c, row[c], kGridId);
    ++rows;
  }
  // The empty rows at the bottom make room.
  for (int count = grid->GetItemCount(); count > kRowLimit && GetLastFilledRow() < count; --count)
    grid->DeleteItem(count - 1);
  ShowManagementFileRead(*this, path, read.marker, read.file.guideline, read.file.comment, lastPath_);
  MarkFileFieldsShown();
  // The rows before shifted down: no stored row is current, typing makes a
  // new entry in the empty row after them.
  MakeRowAfterEntriesCurrent();
  // Rows read but not placed are counted as left out.
  AccountRecordsLeftOut(read.account, "その他電子情報", static_cast<int>(read.file.rows.size()) - rows);
  ShowXmlOpenAccount(source, read.account);
  // Kept for the next save, which places its findings at this file's lines.
  opened_ = read.account;
}

}  // namespace borlex
