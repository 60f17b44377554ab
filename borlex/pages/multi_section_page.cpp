#include "borlex/pages/multi_section_page.h"

#include "common/message_ids.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "borlex/grid/grid_page_values.h"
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
  kNamed = 1026,
  kFourth = 1012,
  kLastNamed = 1028,
  kKeepNamed = 1081,
  kNamedLabel = 1159,
  kFourthLabel = 1150,
  kKeepLabel = 1149,
};
constexpr int kLowerColumn = 2;
constexpr int kUnknownMode = 6;  // the layout of a code that names no mode

constexpr int kSectionCodes[kMultiSectionModeCount] = {260, 270, 280, 320, 490, 520};

const char* const MultiSectionTitleTable[] = {
    "J 弾性波速度検層 P波", "J 弾性波速度検層 S波", "K その他の原位置", "O2 地層･岩体区分", "U2 計測機器",
    "V3 トレ-サ-による地下水流動層検層判定結果", "",
};
const char* const MultiSectionDictionaryKeyTable[] = {
    "P波試験起振方式", "S波試験起振方式", "その他原位置試験", "地層岩体名", "計測機器", "流動層検層結果", "",
};
// The third and fourth headings.
const char* const kNamedHeadings[] = {"起振方式", "起振方式", "名称", "地層岩体", "計測機器", "検層結果", ""};
const char* const kFourthHeadings[] = {"速度 m/s", "速度 m/s", "結果", "", "備考", "", ""};

GridPageConfig MakeConfig(int layout) {
  const bool four = layout == kUnknownMode || CMultiSectionPageDlg::FieldCountOf(layout) == 4;
  GridPageConfig c{
      .record = &MultiSectionTagTable[layout == kUnknownMode ? 0 : layout],
      .columns = {
          {"深度 上", 66, kUpper, 1},
          {"深度 下", 66, kLower, 1},
          {kNamedHeadings[layout], 130, kNamed, four ? 1 : 2},
          {kFourthHeadings[layout], 130, kFourth, four ? 2 : 0},
      },
      .rowLimit = CMultiSectionPageDlg::kRowLimit,
      .key = DepthKey(),
      .order = SaveOrder::ByKey,
      .updateRowAtEndOfRow = true,
  };
  // The named value stays for the next rows unless 追加 takes it away.
  c.columns[2].keptByClear = true;
  // No field feeds the fourth column of the three-field modes.
  c.columns[3].editInPlace = four;
  return c;
}

const GridPageConfig kConfigs[] = {MakeConfig(0), MakeConfig(1), MakeConfig(2), MakeConfig(3),
                                   MakeConfig(4), MakeConfig(5), MakeConfig(kUnknownMode)};

const ui::DialogTemplate kTemplate{
    130, "Ps", XYWH(0, 0, 620, 600),
    {
        {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 620, 600), ui::kHidden},
        {kSectionCodeEditId, CtlClass::Edit, "", XYWH(540, 8, 60, 22), ui::kHidden | ui::kNoTabStop},
        {2001, CtlClass::Static, "深度 上", XYWH(10, 10, 70, 18)},
        {kUpper, CtlClass::Edit, "", XYWH(10, 30, 70, 22)},
        {2002, CtlClass::Static, "m", XYWH(84, 34, 14, 18)},
        {2003, CtlClass::Static, "深度 下", XYWH(100, 10, 70, 18)},
        {kLower, CtlClass::Edit, "", XYWH(100, 30, 70, 22)},
        {2004, CtlClass::Static, "m", XYWH(174, 34, 14, 18)},
        {kNamedLabel, CtlClass::Static, "", XYWH(196, 10, 180, 18)},
        {kNamed, CtlClass::ComboBox, "", XYWH(196, 30, 180, 150), ui::kSimple | ui::kVScroll},
        {kFourthLabel, CtlClass::Static, "", XYWH(386, 10, 120, 18)},
        {kFourth, CtlClass::Edit, "", XYWH(386, 30, 120, 22)},
        {kLastNamed, CtlClass::Edit, "", XYWH(386, 60, 120, 22), ui::kHidden | ui::kReadOnly | ui::kNoTabStop},
        {kKeepLabel, CtlClass::Static, "", XYWH(386, 90, 130, 18)},
        {kKeepNamed, CtlClass::CheckBox, "", XYWH(386, 110, 20, 20), ui::kAuto},
        {2005, CtlClass::Static, "データ追加", XYWH(408, 110, 100, 18)},
        {2006, CtlClass::Static, "時に残す", XYWH(408, 128, 100, 18)},
        {1024, CtlClass::Button, "追加", XYWH(10, 70, 80, 28)},
        {1045, CtlClass::Button, "上書き", XYWH(10, 104, 80, 28)},
        {1025, CtlClass::Button, "削除", XYWH(100, 104, 80, 28)},
        {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
        {kGridId, CtlClass::ListView, "", XYWH(10, 190, 430, 360), ui::kSingleSel},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(420, 556, 90, 30), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(520, 556, 90, 30)},
    }};

int LayoutOf(int sectionCode) {
  const int mode = CMultiSectionPageDlg::ModeOf(sectionCode);
  return mode < 0 ? kUnknownMode : mode;
}

}  // namespace

int CMultiSectionPageDlg::ModeOf(int sectionCode) {
  for (int m = 0; m < kMultiSectionModeCount; ++m)
    if (kSectionCodes[m] == sectionCode) return m;
  return -1;
}

int CMultiSectionPageDlg::FieldCountOf(int mode) { return mode == 3 || mode == 5 ? 3 : 4; }

CMultiSectionPageDlg::CMultiSectionPageDlg(int sectionCode)
    : GridPage(kTemplate, kConfigs[LayoutOf(sectionCode)], sectionCode), mode_(ModeOf(sectionCode)) {}

void CMultiSectionPageDlg::OnInitPage() {
  const int layout = mode_ < 0 ? kUnknownMode : mode_;
  SetWindowText(MultiSectionTitleTable[layout]);
  SetDlgItemText(kNamedLabel, kNamedHeadings[layout]);
  SetDlgItemText(kFourthLabel, kFourthHeadings[layout]);
  SetDlgItemText(kKeepLabel, mode_ < 0 ? std::string() : std::string(kNamedHeadings[layout]) + "を");
  const bool four = mode_ >= 0 && FieldCountOf(mode_) == 4;
  CheckDlgButton(kKeepNamed, four ? 1 : 0);
  if (mode_ >= 0 && !four) {
    EnableItem(kFourth, false);
    ShowItem(kFourth, false);
  }
  if (mode_ >= 0 && LoadReferenceDictionary(dictionary_))
    FillDictionaryCombo(*this, kNamed, dictionary_, MultiSectionDictionaryKeyTable[mode_]);
}

int CMultiSectionPageDlg::LoadRows() { return mode_ < 0 ? 0 : LoadSectionFile(); }

// A lower depth that is not a number is said so, and the row still taken.
bool CMultiSectionPageDlg::ValidateFields(int count, MessageMode mode) {
  if (!GridPage::ValidateFields(count, mode)) return false;
  if (mode != MessageMode::Silent && count >= kLowerColumn && IsNumericText(FieldValue(kLowerColumn)) == 0)
    ui::MessageBoxId(kMsgNoOrBadData);
  return true;
}

// With 1081 clear the named value leaves the combo for the next row; hidden
// 1028 keeps it so that OK still lets the dictionary learn it.
void CMultiSectionPageDlg::OnRowAdded() {
  if (IsDlgButtonChecked(kKeepNamed)) return;
  SetDlgItemText(kLastNamed, RowBuffer()[3]);
  SetDlgItemText(kNamed, "");
}

bool CMultiSectionPageDlg::SaveRows() {
  if (mode_ < 0) return true;
  if (!TextDepthsFit()) return false;
  if (!SaveSectionFile()) return false;
  // The named value is given back to the combo for the dictionary only: a
  // page kept open shows again what it showed, nothing typed by it.
  const std::string shown = GetDlgItemText(kNamed);
  if (!IsDlgButtonChecked(kKeepNamed)) SetDlgItemText(kNamed, GetDlgItemText(kLastNamed));
  if (SaveDictionaryCombos(*this, dictionary_, {{kNamed, MultiSectionDictionaryKeyTable[mode_]}},
                           MissingDictionary::Create))
    return true;
  SetDlgItemText(kNamed, shown);
  return false;
}

// A lower depth that is no number is written as typed, up to kTextDepthLimit
// bytes. One typed longer is not cut without a word: OK asks for it shorter
// (4033) and shows its row, the page staying open. One the work file gave
// is written as it was read. K writes every lower depth as a number.
bool CMultiSectionPageDlg::TextDepthsFit() {
  if (mode_ == 2) return true;
  auto* grid = Grid();
  for (int r = 0; r < grid->GetItemCount(); ++r) {
    if (!KeyIsValid(Config().key, grid->GetItemText(r, 0))) continue;
    const std::string lower = grid->GetItemText(r, kLowerColumn - 1);
    if (lower.size() <= kTextDepthLimit || HasNumber(ReadNumberText(lower)) || IsReadCell(kLowerColumn, lower))
      continue;
    const std::string head = plat::CutAtCharBoundary(lower, kTextDepthLimit);
    ui::MessageBoxId(kMsgReduceText, ui::MbButtons::Ok,
                     plat::Format("深度 下 %d行目 %d字以下[%s …] ", r + 1, static_cast<int>(kTextDepthLimit),
                                  head.c_str()));
    ShowRowAsClicked(r + 1);
    SetFocus(kLower);
    return false;
  }
  return true;
}

}  // namespace borlex
