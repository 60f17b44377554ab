#include "borlex/pages/geology_class_page.h"

#include <array>

#include "common/log_text.h"
#include "common/message_ids.h"
#include "common/number_text.h"
#include "common/save_failure.h"
#include "common/strings.h"
#include "borlex/settings/options.h"
#include "borlex/grid/grid_page_values.h"
#include "borlex/grid/page_handlers.h"
#include "borlex/pages/judge_table_9xx_dlg.h"
#include "borlex/pages/judge_table_dlg.h"
#include "borlex/pages/judge_table_section.h"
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
  kUpper = 1006,  // the first depth: the lower depth, for G6 the upper one
  kLower = 1010,  // G6 only
  kCode = 1011,
  kLowerLabel = 1159,
  kLowerUnit = 1150,
  kCodeList = 1023,
  kEditJudgeTable = 1038,
  kUnavailableNote = 2005,  // the groups whose code list is not installed
};

// The group buttons of groups 1 (01x) to 9 (9xx).
constexpr std::array<int, 10> kGroupButtons = {0, 1055, 1001, 1002, 1003, 1004, 1005, 1110, 1047, 1019};
constexpr const char* kGroupCaptions[10] = {"", "01x", "02x", "03x", "04x", "05x", "06x", "07x", "08x", "9xx"};

struct ClassItemLayout {
  const char* title;
  const char* prefix;  // below the data folder
  unsigned groups;     // bit n: group n allowed
};

constexpr unsigned Groups(std::initializer_list<int> list) {
  unsigned bits = 0;
  for (int g : list) bits |= 1u << g;
  return bits;
}

// By item, as GeologyClassTagTable: G1 to G5, T1, G6.
const ClassItemLayout kItems[kGeologyClassItemCount] = {
    {"G1 硬軟", "\\Mst\\G1C", Groups({1, 2, 3, 4, 5, 6, 9})},
    {"G2 ボーリングコアの形状", "\\Mst\\G2C", Groups({1, 3, 9})},
    {"G3 割れ目の状態", "\\Mst\\G3C", Groups({1, 2, 3, 4, 5, 6, 7, 9})},
    {"G4 風化の程度", "\\Mst\\G4C", Groups({1, 2, 3, 5, 6, 7, 8, 9})},
    {"G5 熱水変質の程度", "\\Mst\\G5C", Groups({1, 2, 3, 9})},
    {"T1 岩級", "\\Mst\\T1C", Groups({9})},
    {"G6 破砕度", "\\Mst\\G6C", Groups({9})},
};

int ItemOf(int sectionCode) {
  for (int i = 0; i < kGeologyClassItemCount; ++i)
    if (GeologyClassTagTable[i].sectionCode == sectionCode) return i;
  return -1;
}

GridPageConfig MakeConfig(int item) {
  const bool crush = item == kCrushDegreeItem;
  const int width = crush ? 45 : 56;
  GridColumn code{"コード", width, kCode, 2};
  code.saveFormat = ValueFormat::Code3IfNumeric;
  code.codeCombo = true;  // an entry taken from the list is cut to its code
  GridPageConfig config{
      .record = &GeologyClassTagTable[item].format,
      .columns = {{" m", width, kUpper, 1}},
      .rowLimit = CGeologyClassPageDlg::kRowLimit,
      .key = DepthKey(),
      .order = SaveOrder::ByKey,
  };
  if (crush) config.columns.push_back({" m", width, kLower, 1});
  config.columns.push_back(code);
  return config;
}

std::array<GridPageConfig, kGeologyClassItemCount> MakeConfigs() {
  std::array<GridPageConfig, kGeologyClassItemCount> configs;
  for (int i = 0; i < kGeologyClassItemCount; ++i) configs[i] = MakeConfig(i);
  return configs;
}

const std::array<GridPageConfig, kGeologyClassItemCount> kConfigs = MakeConfigs();

const ui::DialogTemplate kTemplate{
    218, "G", XYWH(0, 0, 560, 600),
    {
        {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 560, 600), ui::kHidden},
        {kSectionCodeEditId, CtlClass::Edit, "", XYWH(480, 8, 60, 22), ui::kHidden | ui::kNoTabStop},
        {2001, CtlClass::Static, "深度", XYWH(10, 10, 70, 18)},
        {kUpper, CtlClass::Edit, "", XYWH(10, 30, 70, 22)},
        {2002, CtlClass::Static, "m", XYWH(84, 32, 16, 18)},
        {kLowerLabel, CtlClass::Static, "深度下", XYWH(104, 10, 70, 18)},
        {kLower, CtlClass::Edit, "", XYWH(104, 30, 70, 22)},
        {kLowerUnit, CtlClass::Static, "m", XYWH(178, 32, 16, 18)},
        {2003, CtlClass::Static, "コード", XYWH(200, 10, 80, 18)},
        {kCode, CtlClass::Edit, "", XYWH(200, 30, 80, 22)},
        {1024, CtlClass::Button, "追加", XYWH(10, 62, 70, 28)},
        {1045, CtlClass::Button, "上書き", XYWH(90, 62, 70, 28)},
        {1025, CtlClass::Button, "削除", XYWH(170, 62, 70, 28)},
        {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
        {kGridId, CtlClass::ListView, "", XYWH(10, 100, 190, 450), ui::kSingleSel},
        {1055, CtlClass::RadioButton, "01x", XYWH(220, 100, 50, 20), ui::kAuto | ui::kGroup},
        {1001, CtlClass::RadioButton, "02x", XYWH(275, 100, 50, 20), ui::kAuto},
        {1002, CtlClass::RadioButton, "03x", XYWH(330, 100, 50, 20), ui::kAuto},
        {1003, CtlClass::RadioButton, "04x", XYWH(385, 100, 50, 20), ui::kAuto},
        {1004, CtlClass::RadioButton, "05x", XYWH(440, 100, 50, 20), ui::kAuto},
        {1005, CtlClass::RadioButton, "06x", XYWH(220, 124, 50, 20), ui::kAuto},
        {1110, CtlClass::RadioButton, "07x", XYWH(275, 124, 50, 20), ui::kAuto},
        {1047, CtlClass::RadioButton, "08x", XYWH(330, 124, 50, 20), ui::kAuto},
        {1019, CtlClass::RadioButton, "9xx", XYWH(385, 124, 50, 20), ui::kAuto},
        {2004, CtlClass::Static, "クリックでコード選択", XYWH(220, 188, 200, 18), ui::kGroup},
        {kUnavailableNote, CtlClass::Static, "", XYWH(220, 146, 330, 42)},
        {kCodeList, CtlClass::ListBox, "", XYWH(220, 208, 330, 304), ui::kVScroll},
        {kEditJudgeTable, CtlClass::Button, "9xx判定表 編集", XYWH(220, 520, 140, 28)},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(360, 560, 90, 30), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(460, 560, 90, 30)},
    }};

}  // namespace

CGeologyClassPageDlg::CGeologyClassPageDlg(int sectionCode)
    : GridPage(kTemplate, kConfigs[ItemOf(sectionCode) < 0 ? 0 : ItemOf(sectionCode)], sectionCode),
      item_(ItemOf(sectionCode) < 0 ? 0 : ItemOf(sectionCode)) {
  for (int g = 1; g <= 9; ++g) Bind(kGroupButtons[g], ui::Notify::Clicked, [this, g] { OnCodeListGroup(g); });
  Bind(kCodeList, ui::Notify::SelChange, [this] { OnSelChangeCodeList(); });
  Bind(kEditJudgeTable, ui::Notify::Clicked, [this] { OnEditJudgeTable9xx(); });
}

void CGeologyClassPageDlg::DoDataExchange(ui::DataExchange& dx) {
  int code = SectionCode();
  ExchangeGridPageData(dx, code);
}

std::string CGeologyClassPageDlg::GroupListPath(int group) const { return stem_ + plat::Format("%d.mst", group); }

bool CGeologyClassPageDlg::TakeLoadedRow(std::vector<std::string>& cells) {
  if (!GridPage::TakeLoadedRow(cells)) return false;
  if (!firstRowRead_) {
    // Codes 9 to 18 give 1, 19 gives 2, 899 to 998 give 90 to 99.
    firstRowRead_ = true;
    // A code the number rule does not read gives no group (0).
    double code = 0;
    dataGroup_ = HasNumber(ReadNumberText(cells.back(), &code)) ? plat::SaturateToInt((code + 1.0) * 0.1) : 0;
  }
  return true;
}

void CGeologyClassPageDlg::OnInitPage() {
  stem_ = DataFolder() + kItems[item_].prefix;
  SetWindowText(kItems[item_].title);
  if (item_ != kCrushDegreeItem)
    for (int id : {kLower, kLowerLabel, kLowerUnit}) ShowItem(id, false);
  if (dataGroup_ >= 90 && dataGroup_ <= 99) dataGroup_ = 9;
  fileTable_.clear();
  plat::fs::ReadWholeFile(SectionWorkFilePath(GeologyClassTagTable[item_].judgeTableCode), fileTable_);
  // A table of the file's own 9xx codes is the 9xx list, also where no row
  // gives a 9xx code (a rock class of letters, none at all, a first row
  // without a code): the page opens on it, so that a code taken from the
  // list is one the file's table defines.
  const std::vector<JudgeTableEntry> own = JudgeTableEntries(item_, fileTable_);
  const bool ownTable = !own.empty() && ReadCellInteger(own[0].code) >= 900;
  if (ownTable && dataGroup_ == 0 && (kItems[item_].groups & (1u << 9))) dataGroup_ = 9;
  currentGroup_ = startGroup_ = ApplyAllowedGroups(SectionCode());
  codeListPath_ = GroupListPath(currentGroup_);
  pendingMaster_.clear();
  if (currentGroup_ == 9 && (dataGroup_ >= 1 || ownTable)) {
    int records = 0;
    pendingMaster_ = ComposeExportedMaster(item_, fileTable_, records);
    if (records == 0) pendingMaster_.clear();  // a table without a code never replaces the user's own
  }
  CheckDlgButton(kGroupButtons[currentGroup_], 1);
  const bool example = IsMultiItemTable(item_) && dataGroup_ == 0 && !ownTable;
  LoadCodeList(example ? stem_ + "91_2026.mst" : codeListPath_, 0);
}

int CGeologyClassPageDlg::ApplyAllowedGroups(int sectionCode) {
  const int item = ItemOf(sectionCode);
  if (item < 0) return 1;
  const unsigned allowed = kItems[item].groups;
  // A group the item does not allow is not offered: its button, captioned
  // empty, is hidden. One whose code list is not installed is shown greyed,
  // and the note above the list names its file.
  std::string missing;
  for (int g = 1; g <= 9; ++g) {
    const bool isAllowed = (allowed & (1u << g)) != 0;
    SetDlgItemText(kGroupButtons[g], isAllowed ? kGroupCaptions[g] : "");
    ShowItem(kGroupButtons[g], isAllowed);
    const bool installed = g == 9 || !isAllowed || plat::fs::CanRead(GroupListPath(g));
    EnableItem(kGroupButtons[g], installed);
    if (!installed) {
      const std::string path = GroupListPath(g);
      const std::size_t slash = plat::ReverseFindChar(path, '\\');
      missing += std::string(missing.empty() ? "" : " ") + kGroupCaptions[g] + "(" +
                 (slash == std::string::npos ? path : path.substr(slash + 1)) + ")";
    }
  }
  SetDlgItemText(kUnavailableNote, missing.empty() ? std::string() : ui::FormatString1(kMsgNoCodeListFor, missing));
  if (IsMultiItemTable(item)) return 9;
  return dataGroup_ >= 1 && dataGroup_ <= 9 && (allowed & (1u << dataGroup_)) ? dataGroup_ : 1;
}

bool CGeologyClassPageDlg::CodeListLines(const std::string& path, std::vector<std::string>& lines) const {
  if (!pendingMaster_.empty() && path == GroupListPath(9)) {
    lines = SplitLogLines(pendingMaster_);
    return true;
  }
  return ReadCodeListLines(path, lines);
}

int CGeologyClassPageDlg::LoadCodeList(const std::string& path, int group) {
  std::vector<std::string> lines;
  if (!CodeListLines(path, lines)) {
    if (group == 9)
      ui::MessageBoxId(kMsgMake9xxTable);
    else
      ui::MessageBoxId(kMsgFileNotFoundPath, ui::MbButtons::Ok, path);
    return 1;
  }
  auto* list = ListBox(kCodeList);
  list->ResetContent();
  std::string code, rest;
  for (int n = 0; n < kListLines && n < static_cast<int>(lines.size()); ++n) {
    if (n == 0 && IsMultiItemTable(item_)) continue;  // the item names
    const std::string line = plat::CutAtCharBoundary(lines[static_cast<std::size_t>(n)], kListLineCut);
    GetCsvField(code, line, 1);
    StrAfter(rest, line, ",");
    list->AddString(code + "  ," + rest);
  }
  return 0;
}

bool CGeologyClassPageDlg::WriteJudgeTableSection(const std::string& listPath) {
  std::vector<std::string> lines;
  CodeListLines(listPath, lines);  // a list that cannot be read leaves the section empty
  const std::string text = ComposeJudgeTableSection(item_, lines);
  const std::string path = SectionWorkFilePath(GeologyClassTagTable[item_].judgeTableCode);
  if (!plat::fs::WriteWholeFile(path, text)) {
    ShowSaveFailure(kMsgCannotSave, path);
    return false;
  }
  return true;
}

// Only a table that holds a code is held: a missing or empty judgement table
// never empties the user's own master.
void CGeologyClassPageDlg::ExportJudgeTable(const std::string& masterPath) {
  if (!pendingMaster_.empty() && !plat::fs::WriteWholeFile(masterPath, pendingMaster_))
    ShowSaveFailure(kMsgCannotSave, masterPath);
}

void CGeologyClassPageDlg::MoveGroupCheck(int newButton, int oldButton) {
  CheckDlgButton(oldButton, 0);
  CheckDlgButton(newButton, 1);
}

void CGeologyClassPageDlg::OnCodeListGroup(int group) {
  if (group == currentGroup_) return;
  if (GetDlgItemText(kGroupButtons[group]).empty()) {
    ui::MessageBoxId(kMsgCannotSpecify);
    MoveGroupCheck(kGroupButtons[currentGroup_], kGroupButtons[group]);
    return;
  }
  const std::string path = GroupListPath(group);
  if (LoadCodeList(path, group) != 0) {
    MoveGroupCheck(kGroupButtons[currentGroup_], kGroupButtons[group]);
    return;
  }
  currentGroup_ = group;
  codeListPath_ = path;
}

void CGeologyClassPageDlg::OnSelChangeCodeList() {
  auto* list = ListBox(kCodeList);
  const int sel = list->GetCurSel();
  if (sel < 0) return;
  SetDlgItemText(kCode, list->GetText(sel));
  TrimCodeField(kCode);
  if (HasCurrentCell()) UpdateRowFromFields();
}

void CGeologyClassPageDlg::OnEditJudgeTable9xx() {
  // The editor starts from the table the page holds for the master, as the
  // master will hold it; its OK writes the master, which then holds nothing
  // more to write.
  int result = ui::IDCANCEL;
  if (IsMultiItemTable(item_)) {
    CJudgeTableDlg dlg(item_ == kRockClassItem ? 5 : 6);
    dlg.StartFrom(pendingMaster_);
    result = dlg.DoModal();
  } else {
    CJudgeTable9xxDlg dlg(item_);
    dlg.StartFrom(pendingMaster_);
    result = dlg.DoModal();
  }
  if (result == ui::IDOK) pendingMaster_.clear();
  // A 9xx table the editor did not write leaves the list, the check and the
  // group as they were, as a group button does: the list shown, the button
  // checked and the table OK writes always belong together.
  const std::string path = GroupListPath(9);
  if (LoadCodeList(path, 0) != 0) return;
  if (result == ui::IDOK) tableEdited_ = true;
  codeListPath_ = path;
  MoveGroupCheck(kGroupButtons[9], kGroupButtons[currentGroup_]);
  currentGroup_ = 9;
}

// Only the first row's code is checked against the current group, and only
// where the user changed a row or chose a table: the question guards what a
// change writes, and a page confirmed as it was read writes its rows and its
// table back as they were. Yes to 4025 goes back to editing with nothing
// written.
bool CGeologyClassPageDlg::SaveRows() {
  auto* grid = Grid();
  const int codeColumn = ColumnCount() - 1;
  const std::string code = grid->GetItemCount() > 0 ? grid->GetItemText(0, codeColumn) : std::string();
  if ((IsChanged() || TableChosen()) && grid->GetItemCount() > 0 && IsNumericText(grid->GetItemText(0, 0)) > 0 &&
      !code.empty()) {
    const int c = ReadCellInteger(code);
    if (c / 10 != currentGroup_ && !(currentGroup_ == 9 && c >= 900 && c <= 999) &&
        ui::MessageBoxId(kMsgCodeGroupMismatch, ui::MbButtons::YesNo) == ui::IDYES)
      return false;
  }
  bool writeTable = false;
  if (!DecideJudgeTable(writeTable)) return false;
  if (!SaveSectionFile()) return false;
  if (writeTable && !WriteJudgeTableSection(codeListPath_)) return false;
  // The data's own 9xx table joins the master once the page is confirmed; a
  // master that cannot be written is named, the section stays saved.
  ExportJudgeTable(GroupListPath(9));
  return true;
}

bool CGeologyClassPageDlg::HasRows() const {
  auto* grid = Grid();
  for (int r = 0; r < grid->GetItemCount(); ++r)
    if (KeyIsValid(Config().key, grid->GetItemText(r, 0))) return true;
  return false;
}

// The file's own table stays byte for byte unless the user chose another; a
// table nobody chose is written only for rows entered on this page.
bool CGeologyClassPageDlg::DecideJudgeTable(bool& write) {
  const bool hadTable = fileTable_.find_first_not_of(" \t\r\n") != std::string::npos;
  write = false;
  if (!TableChosen()) {
    write = !hadTable && HasRows() && IsChanged();
    return true;
  }
  if (!hadTable && !HasRows()) return true;
  std::vector<std::string> lines;
  CodeListLines(codeListPath_, lines);
  const std::vector<JudgeTableEntry> lost =
      EntriesNotIn(JudgeTableEntries(item_, fileTable_), JudgeTableEntries(item_, ComposeJudgeTableSection(item_, lines)));
  if (!lost.empty()) {
    std::string text = "選んだ判定表に次のコードがありません. ファイルの判定表から除いてよいですか？\n";
    constexpr std::size_t kShown = 20;
    for (std::size_t i = 0; i < lost.size() && i < kShown; ++i)
      text += "　" + (lost[i].code.empty() ? std::string("(空)") : lost[i].code) +
              (lost[i].symbol.empty() ? "" : " " + lost[i].symbol) + "\n";
    if (lost.size() > kShown) text += plat::Format("　ほか %zu 件\n", lost.size() - kShown);
    text += "[いいえ] は修正、編集に戻ります.";
    if (ui::MessageBoxText(text, ui::MbButtons::YesNo) != ui::IDYES) return false;
  }
  write = true;
  return true;
}

}  // namespace borlex
