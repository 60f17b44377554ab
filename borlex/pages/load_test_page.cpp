/*
 * Sets up page H's grid of nine columns and its dialog layout, plus the focus moves between its
 * fields. kConfig ties each grid column, in order, to an edit or combo of the template, and saves
 * rows in depth-key order up to kRowLimit rows. The constructor moves focus when either combo's
 * selection changes. OnLeaveField sends focus on from the method column according to the picked
 * code, and checks the format of the three moduli.
 */
#include "borlex/pages/load_test_page.h"

#include "common/strings.h"
#include "borlex/grid/page_handlers.h"
#include "borlex/sections/record_formats.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

// Control ids of the fields; a column's position in kConfig, counted from 1, is the column number
// that OnLeaveField receives.
enum : int {
  kDepth = 1006,
  kMethodCode = 1026,
  kMethodText = 1010,
  kPattern = 1050,
  kInitialPressure = 1011,
  kYieldPressure = 1012,
  kDeformation = 1013,
  kSecant = 1014,
  kTangent = 1000,
};
// Column numbers count from 1: column 2 is the method code (columns[1]), and columns 7 to 9 are
// the deformation, secant and tangent moduli.
constexpr int kMethodColumn = 2;
constexpr int kFirstModulusColumn = 7;
// This matches the code of the combo's "99 その他" entry.
constexpr int kOtherMethodCode = 99;

// Depth is the key; the method code, its text, the pattern, the pressures and the moduli follow
// it, in that order.
const GridPageConfig kConfig{
    .record = &LoadTestTagTable,
    .columns = {
        {" m", 52, kDepth, 1},
        {"コード", 52, kMethodCode, 1},
        {"その他", 52, kMethodText, 1},
        {"載荷パターン", 80, kPattern, 1},
        {"初期圧", 68, kInitialPressure, 1},
        {"降伏圧", 68, kYieldPressure, 1},
        {"変形係数", 72, kDeformation, 1},
        {"割線係数", 72, kSecant, 1},
        {"接線係数", 72, kTangent, 2},
    },
    .rowLimit = CLoadTestPageDlg::kRowLimit,
    .key = DepthKey(),
    .order = SaveOrder::ByKey,
    .updateRowAtEndOfRow = false,
};

const ui::DialogTemplate kTemplate{
    146, "H 孔内載荷試験", XYWH(0, 0, 720, 560),
    {
        {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 720, 560), ui::kHidden},
        {kSectionCodeEditId, CtlClass::Edit, "", XYWH(640, 8, 60, 22), ui::kHidden | ui::kNoTabStop},
        {2001, CtlClass::Static, "試験深度 m", XYWH(10, 10, 90, 18)},
        {kDepth, CtlClass::Edit, "", XYWH(10, 30, 70, 22)},
        {2002, CtlClass::Static, "試験方法", XYWH(90, 10, 200, 18)},
        {kMethodCode, CtlClass::ComboBox, "", XYWH(90, 30, 300, 120), ui::kDropDown,
         {"11 地盤の指標値を求めるためのﾌﾟﾚｯｼｬｰﾒｰﾀ試験", "12 地盤の物性を評価するためのﾌﾟﾚｯｼｬｰﾒｰﾀ試験",
          "13 ボアホールジャッキ試験方法", "99 その他 "}},
        {2003, CtlClass::Static, "その他", XYWH(400, 10, 120, 18)},
        {kMethodText, CtlClass::Edit, "", XYWH(400, 30, 200, 22)},
        {2004, CtlClass::Static, "載荷パターン", XYWH(10, 60, 120, 18)},
        {kPattern, CtlClass::ComboBox, "", XYWH(10, 80, 130, 120), ui::kDropDown, {"単調載荷", "繰り返し載荷", "　", ""}},
        {2005, CtlClass::Static, "初期圧", XYWH(150, 60, 80, 18)},
        {kInitialPressure, CtlClass::Edit, "", XYWH(150, 80, 80, 22)},
        {2006, CtlClass::Static, " kN/㎡", XYWH(234, 84, 50, 18)},
        {2007, CtlClass::Static, "降伏圧", XYWH(290, 60, 80, 18)},
        {kYieldPressure, CtlClass::Edit, "", XYWH(290, 80, 80, 22)},
        {2008, CtlClass::Static, " kN/㎡", XYWH(374, 84, 50, 18)},
        {2009, CtlClass::Static, "係数 x.xxE+nn 形式", XYWH(10, 110, 200, 18)},
        {2010, CtlClass::Static, "変形係数", XYWH(10, 130, 90, 18)},
        {kDeformation, CtlClass::Edit, "", XYWH(10, 150, 90, 22)},
        {2011, CtlClass::Static, "割線弾性係数", XYWH(110, 130, 100, 18)},
        {kSecant, CtlClass::Edit, "", XYWH(110, 150, 90, 22)},
        {2012, CtlClass::Static, "接線弾性係数", XYWH(210, 130, 100, 18)},
        {kTangent, CtlClass::Edit, "", XYWH(210, 150, 90, 22)},
        {1024, CtlClass::Button, "追加", XYWH(10, 184, 80, 28)},
        {1045, CtlClass::Button, "上書き", XYWH(100, 184, 80, 28)},
        {1025, CtlClass::Button, "削除", XYWH(190, 184, 80, 28)},
        {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
        {kGridId, CtlClass::ListView, "", XYWH(10, 222, 700, 290), ui::kSingleSel},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(520, 520, 90, 30), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(620, 520, 90, 30)},
    }};

}  // namespace

CLoadTestPageDlg::CLoadTestPageDlg(int sectionCode) : GridPage(kTemplate, kConfig, sectionCode) {
  // Picking a method moves to the method text edit; picking a loading pattern moves on to the next
  // control.
  Bind(kMethodCode, ui::Notify::SelChange, [this] { GotoDlgCtrl(kMethodText); });
  Bind(kPattern, ui::Notify::SelChange, [this] { MoveFocusToNextControl(*this); });
}

// The method combo keeps its code alone; only the other method (99) goes on
// to its text, any other to the loading pattern. The moduli are checked and
// kept as typed.
bool CLoadTestPageDlg::OnLeaveField(int column) {
  if (column == kMethodColumn) {
    // Example: "13 ボアホールジャッキ試験方法" gives 13, so focus goes to the pattern combo; "99 その他 " gives
    // 99, so it goes to the text edit.
    if (TrimComboToCode(kMethodCode) == kOtherMethodCode) GotoDlgCtrl(kMethodText);
    else GotoDlgCtrl(kPattern);
  } else if (column >= kFirstModulusColumn) {
    // Example: column 8 reads columns[7].fieldId, edit 1014 (secant). The result of the check is
    // not used, and the leave is still accepted.
    CheckExponentFormat(GetDlgItemText(Config().columns[column - 1].fieldId));
  }
  return true;
}

}  // namespace borlex
