/*
 * Builds the grid page for Q2 and Q7, which share one template and differ in columns, labels, code
 * master and a reason combo. The constructor sets the configuration and mode_ from the same
 * ModeOf. OnInitPage hides the other mode's controls and lists the drilled depths of the
 * drilling-process work file as reference depths. It also fills the code combo from the mode's
 * code file and, for Q2 only, the reason combo from the reference dictionary. SaveRows writes the
 * section file first, then, in Q2, saves the reason combo back to the dictionary.
 */
#include "borlex/pages/qx_page.h"

#include <string_view>

#include "common/element_reader.h"
#include "common/message_ids.h"
#include "borlex/settings/options.h"
#include "borlex/grid/page_handlers.h"
#include "borlex/sections/record_formats.h"
#include "borlex/sections/work_files.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/list_box.h"
#include "platform/ui/msgbox.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

// Edit 1010 holds the second field of both modes, 孔径 in Q2 and 送水圧 in Q7; OnInitPage sets its
// label.
enum : int {
  kDepth = 1006,
  kSecond = 1010,
  kFeedVolume = 1011,
  kDrainVolume = 1012,
  kKindText = 1013,
  kCode = 1026,
  kReason = 1050,
  kReferenceDepths = 1023,
  kReferenceSource = 1014,
  kSecondLabel = 1159,
  kFeedLabel = 1149,
  kDrainLabel = 1150,
  kReasonLabel = 1188,
};

// Section code of the work file whose drilled depths become reference depths.
constexpr int kDrillingProcessCode = 340;
// Any element whose name ends with this suffix counts as a drilled depth, whatever comes before
// it.
constexpr std::string_view kDrilledDepthSuffix = "_削孔深度";
constexpr const char* kReasonItem = "孔壁保護理由";

const char* const QxTitleTable[] = {"Q2 孔径・孔壁保護", "Q7 送水", ""};
// Paths below the data folder, indexed by mode; the empty third entry is not reached.
const char* const QxCodeFileTable[] = {"\\Mst\\Q2.cde", "\\Mst\\Q7.cde", ""};
const char* const kSecondLabels[] = {"孔径 mm", "送水圧MPa"};

GridPageConfig MakeConfig(int mode) {
  GridPageConfig c{
      .record = &QxTagTable[mode],
      .rowLimit = CQxPageDlg::kRowLimit,
      .key = DepthKey(),
      .order = SaveOrder::ByKey,
      .updateRowAtEndOfRow = true,
  };
  if (mode == 0) {
    c.columns = {
        {"深度m", 70, kDepth, 1},
        {"孔径mm", 70, kSecond, 1},
        {"コード", 70, kCode, 1},
        {"その他", 95, kKindText, 1},
        {"保護理由", 95, kReason, 2},
    };
  } else {
    c.columns = {
        {"深度m", 64, kDepth, 1},    {"送水圧", 64, kSecond, 1}, {"送水量", 64, kFeedVolume, 1},
        {"排水量", 64, kDrainVolume, 1}, {"コード", 62, kCode, 1},   {"その他", 85, kKindText, 2},
    };
  }
  // The code column is third in Q2's five columns and fifth in Q7's six, so the codeCombo index
  // follows the mode.
  c.columns[mode == 0 ? 2 : 4].codeCombo = true;
  return c;
}

// Built once and indexed by ModeOf, so 400 selects Q7 and any other code selects Q2.
const GridPageConfig kConfigs[2] = {MakeConfig(0), MakeConfig(1)};

// The feed, drain and reason controls are all in the template, and OnInitPage hides the ones the
// current mode lacks.
const ui::DialogTemplate kTemplate{
    165, "Qx", XYWH(0, 0, 660, 600),
    {
        {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 660, 600), ui::kHidden},
        {kSectionCodeEditId, CtlClass::Edit, "", XYWH(580, 8, 60, 22), ui::kHidden | ui::kNoTabStop},
        {2001, CtlClass::Static, "深度 m", XYWH(10, 10, 70, 18)},
        {kDepth, CtlClass::Edit, "", XYWH(10, 30, 70, 22)},
        {kSecondLabel, CtlClass::Static, "", XYWH(90, 10, 90, 18)},
        {kSecond, CtlClass::Edit, "", XYWH(90, 30, 80, 22)},
        {kFeedLabel, CtlClass::Static, "送水量", XYWH(180, 10, 80, 18)},
        {kFeedVolume, CtlClass::Edit, "", XYWH(180, 30, 80, 22)},
        {kDrainLabel, CtlClass::Static, "排水量L/min", XYWH(270, 10, 100, 18)},
        {kDrainVolume, CtlClass::Edit, "", XYWH(270, 30, 80, 22)},
        {2002, CtlClass::Static, "コード", XYWH(10, 60, 200, 18)},
        {kCode, CtlClass::ComboBox, "", XYWH(10, 80, 200, 200), ui::kDropDown | ui::kVScroll},
        {2003, CtlClass::Static, "その他　", XYWH(220, 60, 150, 18)},
        {kKindText, CtlClass::Edit, "", XYWH(220, 80, 150, 22)},
        {kReasonLabel, CtlClass::Static, "保護理由", XYWH(380, 60, 200, 18)},
        {kReason, CtlClass::ComboBox, "", XYWH(380, 80, 200, 200), ui::kDropDown | ui::kVScroll},
        {1024, CtlClass::Button, "追加", XYWH(10, 114, 80, 28)},
        {1045, CtlClass::Button, "上書き", XYWH(100, 114, 80, 28)},
        {1025, CtlClass::Button, "削除", XYWH(190, 114, 80, 28)},
        {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
        {kGridId, CtlClass::ListView, "", XYWH(10, 152, 470, 400), ui::kSingleSel},
        {kReferenceDepths, CtlClass::ListBox, "", XYWH(500, 152, 140, 330), ui::kVScroll},
        {2004, CtlClass::Static, "↑参考深度", XYWH(500, 486, 140, 18)},
        {kReferenceSource, CtlClass::Edit, "", XYWH(500, 506, 140, 22), ui::kReadOnly | ui::kNoTabStop},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(460, 560, 90, 30), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(560, 560, 90, 30)},
    }};

// The length test comes first because a name shorter than the suffix would make the subtraction
// wrap and substr throw out_of_range.
bool IsDrilledDepth(std::string_view name) {
  return name.size() >= kDrilledDepthSuffix.size() &&
         name.substr(name.size() - kDrilledDepthSuffix.size()) == kDrilledDepthSuffix;
}

}  // namespace

CQxPageDlg::CQxPageDlg(int sectionCode)
    : GridPage(kTemplate, kConfigs[ModeOf(sectionCode)], sectionCode), mode_(ModeOf(sectionCode)) {
  Bind(kCode, ui::Notify::SelChange, [this] { MoveFocusToNextControl(*this); });
  // Choosing a reference depth copies its text into the depth edit; a selection of -1 is ignored.
  Bind(kReferenceDepths, ui::Notify::SelChange, [this] {
    auto* list = ListBox(kReferenceDepths);
    const int sel = list->GetCurSel();
    if (sel >= 0) SetDlgItemText(kDepth, list->GetText(sel));
  });
}

void CQxPageDlg::OnInitPage() {
  SetWindowText(QxTitleTable[mode_]);
  SetDlgItemText(kSecondLabel, kSecondLabels[mode_]);
  if (mode_ == 0) {
    for (int id : {kFeedVolume, kFeedLabel, kDrainVolume, kDrainLabel}) ShowItem(id, false);
  } else {
    for (int id : {kReason, kReasonLabel}) ShowItem(id, false);
  }
  SetDlgItemText(kReferenceSource, "( 削孔工程 )");
  LoadReferenceDepths();
  LoadCodeList(DataFolder() + QxCodeFileTable[mode_]);
  // The reason combo is filled only when the dictionary loads; otherwise it is left unfilled.
  if (mode_ == 0 && LoadReferenceDictionary(dictionary_)) FillDictionaryCombo(*this, kReason, dictionary_, kReasonItem);
}

// The drilled depths of Q1 in file order; a missing file leaves the list empty.
void CQxPageDlg::LoadReferenceDepths() {
  std::string text;
  if (!plat::fs::ReadWholeFile(SectionWorkFilePath(kDrillingProcessCode), text)) return;
  auto* list = ListBox(kReferenceDepths);
  ElementReader reader(text);
  XmlToken token;
  int count = 0;
  // Stops after kReferenceDepthLimit (200) entries or when the tokens run out. Non-element tokens
  // and other names are skipped without counting.
  while (count < kReferenceDepthLimit && reader.Next(token)) {
    if (token.kind != XmlToken::Kind::Element || !IsDrilledDepth(token.name)) continue;
    // The value is unescaped before it is listed. A negative index from AddString ends the
    // loading.
    if (list->AddString(plat::XmlUnescape(token.value)) < 0) break;
    ++count;
  }
}

// Whole lines, comments and empty ones too: what stays in the combo is cut to
// its code when the combo is left.
void CQxPageDlg::LoadCodeList(const std::string& path) {
  auto* combo = Combo(kCode);
  combo->ResetContent();
  plat::fs::LineReader in;
  // When the file cannot be opened, the combo stays empty after ResetContent and the message names
  // the path.
  if (!in.Open(path, plat::fs::LineReader::kBinary)) {
    ui::MessageBoxId(kMsgFileNotFoundPath, ui::MbButtons::Ok, path);
    return;
  }
  std::string line;
  // Reads at most kCodeLineLimit (249) lines; CB_ERR or CB_ERRSPACE from the combo stops early.
  for (int n = 0; n < kCodeLineLimit && in.ReadLine(line); ++n) {
    const int r = combo->AddString(line);
    if (r == ui::CB_ERR || r == ui::CB_ERRSPACE) break;
  }
}

bool CQxPageDlg::OnLeaveField(int column) {
  // column is 1-based, so columns[column - 1] is its configuration. Only the code column is
  // trimmed, whichever place it has in the mode.
  if (Config().columns[column - 1].fieldId == kCode) TrimComboToCode(kCode);
  return true;
}

bool CQxPageDlg::SaveRows() {
  // The dictionary is saved only after the section file is written. Q7 has no reason combo, so it
  // stops after the file.
  if (!SaveSectionFile()) return false;
  if (mode_ != 0) return true;
  return SaveDictionaryCombos(*this, dictionary_, {{kReason, kReasonItem}}, MissingDictionary::Create);
}

}  // namespace borlex
