#include "borlex/pages/permeability_page.h"

#include <cstring>

#include "common/strings.h"
#include "borlex/grid/page_handlers.h"
#include "borlex/sections/record_formats.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

// The coefficient edit 1012 and the remark edit 1013 sit at the same place in the template, so
// only the one for the current mode is left visible.
enum : int {
  kUpper = 1006,
  kLower = 1010,
  kCode = 1026,
  kText = 1011,
  kCoefficient = 1012,  // I
  kRemark = 1013,       // R
  kCodeLabel = 1149,
  kCoefficientLabel = 1150,
  kCoefficientHint = 1189,
  kRemarkLabel = 1188,
};
// Column numbers count from 1 here, so 5 is the fifth field, which is the coefficient in mode I.
constexpr int kCoefficientColumn = 5;

// Indexed by mode. ModeOf only gives 0 or 1, so the trailing empty entry is not reached.
const char* const PermeabilityTitleTable[] = {"I 透水試験", "R 断層破砕帯区分", ""};

// Each list starts and ends with empty entries.
const char* const PermeabilityTestMethodList[] = {
    "",
    "01 非定常法（回復法）単孔JGS1314-2012",
    "02 非定常法（注水法）単孔JGS1314-2012",
    "03 定常法（定水位法）単孔JGS1314-2012",
    "10 揚水試験方法JGS1315-2003",
    "20 孔内水位回復法による岩盤の透水試験JGS1321-2012",
    "30 注水による岩盤の透水試験JGS1322-2012",
    "99 その他",
    "",
    "",
};
// FillCodeCombo stops at the first entry shorter than 2 bytes, so the trailing empties end its
// walk; a new code has to go before them.
const char* const FaultRockPropertyList[] = {
    "",
    "1 シュードタキライト化",
    "2 マイロナイト化",
    "3 カタクラサイト化",
    "4 角礫状",
    "5 砂・礫混じり粘土状",
    "6 粘土状",
    "7 破砕帯",
    "9 その他（不明含む）",
    "",
    "",
};

// The record table, the fifth heading and the fifth field id depend on mode. Depth is the key, and
// rows are saved ordered by it.
GridPageConfig MakeConfig(int mode) {
  GridPageConfig c{
      .record = mode == 1 ? &FaultZoneTagTable : &PermeabilityTagTable,
      .columns = {
          {"深度 上", 66, kUpper, 1},
          {"深度 下", 66, kLower, 1},
          {"コード", 66, kCode, 1},
          {"その他", 112, kText, 1},
          {mode == 1 ? "備考" : "透水係数", 120, mode == 1 ? kRemark : kCoefficient, 2},
      },
      .rowLimit = CPermeabilityPageDlg::kRowLimit,
      .key = DepthKey(),
      .order = SaveOrder::ByKey,
      .updateRowAtEndOfRow = true,
  };
  // Index 2 is the third column, コード, which is edited through combo kCode.
  c.columns[2].codeCombo = true;
  return c;
}

// Both configurations are built once, at static initialisation. Section 410 gets index 1 and any
// other code index 0, so the default 250 selects I.
const GridPageConfig kConfigs[2] = {MakeConfig(0), MakeConfig(1)};

// One template serves both modes. The coefficient pair and the remark pair overlap at x 260, and
// OnInitPage hides the pair the mode does not use.
const ui::DialogTemplate kTemplate{
    149, "I 透水試験", XYWH(0, 0, 620, 540),
    {
        {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 620, 540), ui::kHidden},
        {kSectionCodeEditId, CtlClass::Edit, "", XYWH(540, 8, 60, 22), ui::kHidden | ui::kNoTabStop},
        {2001, CtlClass::Static, "深度 上 m", XYWH(10, 10, 80, 18)},
        {kUpper, CtlClass::Edit, "", XYWH(10, 30, 70, 22)},
        {2002, CtlClass::Static, "深度 下 m", XYWH(90, 10, 80, 18)},
        {kLower, CtlClass::Edit, "", XYWH(90, 30, 70, 22)},
        {kCodeLabel, CtlClass::Static, "コード", XYWH(170, 10, 200, 18)},
        {kCode, CtlClass::ComboBox, "", XYWH(170, 30, 330, 180), ui::kDropDown},
        {2003, CtlClass::Static, "その他", XYWH(10, 60, 120, 18)},
        {kText, CtlClass::Edit, "", XYWH(10, 80, 240, 22)},
        {kCoefficientLabel, CtlClass::Static, "透水係数 m/s", XYWH(260, 60, 120, 18)},
        {kCoefficient, CtlClass::Edit, "", XYWH(260, 80, 110, 22)},
        {kCoefficientHint, CtlClass::Static, "x.xxE+nn 形式", XYWH(374, 84, 110, 18)},
        {kRemarkLabel, CtlClass::Static, "備考", XYWH(260, 60, 120, 18)},
        {kRemark, CtlClass::Edit, "", XYWH(260, 80, 240, 22)},
        {1024, CtlClass::Button, "追加", XYWH(10, 116, 80, 28)},
        {1045, CtlClass::Button, "上書き", XYWH(100, 116, 80, 28)},
        {1025, CtlClass::Button, "削除", XYWH(190, 116, 80, 28)},
        {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
        {kGridId, CtlClass::ListView, "", XYWH(10, 154, 600, 330), ui::kSingleSel},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(420, 500, 90, 30), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(520, 500, 90, 30)},
    }};

}  // namespace

CPermeabilityPageDlg::CPermeabilityPageDlg(int sectionCode)
    : GridPage(kTemplate, kConfigs[ModeOf(sectionCode)], sectionCode) {
  // Picking a code in the combo moves focus to the next control at once.
  Bind(kCode, ui::Notify::SelChange, [this] { MoveFocusToNextControl(*this); });
}

void CPermeabilityPageDlg::FillCodeCombo(int mode, int comboId) {
  auto* combo = Combo(comboId);
  // An id that names no combo leaves everything untouched.
  if (!combo) return;
  combo->ResetContent();
  const char* const* list = mode == 1 ? FaultRockPropertyList : PermeabilityTestMethodList;
  // The entries after the leading empty one, up to the first short one.
  for (int k = 1; std::strlen(list[k]) >= 2; ++k) combo->AddString(list[k]);
  // With mode 0 the combo ends with eight entries: the seven codes 01 to 99, then this empty one.
  // Mode 1 gives eight codes plus the empty one.
  combo->AddString("");
}

void CPermeabilityPageDlg::OnInitPage() {
  const int mode = ModeOf(SectionCode());
  SetWindowText(PermeabilityTitleTable[mode]);
  if (mode == 1) {
    ShowItem(kCoefficient, false);
    ShowItem(kCoefficientLabel, false);
    ShowItem(kCoefficientHint, false);
  } else {
    ShowItem(kRemark, false);
    ShowItem(kRemarkLabel, false);
    SetDlgItemText(kCodeLabel, "試験方法コード");
  }
  FillCodeCombo(mode, kCode);
}

// The permeability coefficient is checked for its form and kept as typed.
bool CPermeabilityPageDlg::OnLeaveField(int column) {
  // Mode R has no coefficient, and its column 5 is the remark, so it goes unchecked. Returning
  // true lets the field be left whatever the check finds.
  if (column == kCoefficientColumn && ModeOf(SectionCode()) == 0) CheckExponentFormat(GetDlgItemText(kCoefficient));
  return true;
}

}  // namespace borlex
