#include "borlex/pages/geologic_age_page.h"

#include "borlex/sections/record_formats.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

enum : int {
  kUpper = 1006,
  kLower = 1010,
  kName = 1011,
  kFormationUpper = 1012,
  kFormationLower = 1013,
  kMetamorphicUpper = 1014,
  kMetamorphicLower = 1000,
  kPickedName = 1001,
  kCodeList = 1023,
  kCopyName = 1018,
  kCopyFormation = 1038,
  kCopyMetamorphic = 1039,
};

const int kAgeFields[4] = {kFormationUpper, kFormationLower, kMetamorphicUpper, kMetamorphicLower};

const GridPageConfig kConfig{
    .record = &GeologicAgeTagTable,
    .columns = {
        {"上端 m", 56, kUpper, 1},
        {"下端 m", 56, kLower, 1},
        {"地質時代名", 188, kName, 1},
        {"形成上限", 84, kFormationUpper, 1},
        {"形成下限", 84, kFormationLower, 1},
        {"変成上限", 84, kMetamorphicUpper, 1},
        {"変成下限", 84, kMetamorphicLower, 2},
    },
    .rowLimit = CGeologicAgeDlg::kRowLimit,
    .key = DepthKey(),
    .order = SaveOrder::ByKey,
    .codeLists = {{kCodeList, "\\Mst\\O1.cde", "地質時代名", 240, "区分コード", 170}},
};

const ui::DialogTemplate kTemplate{
    163, "O1 地質時代", XYWH(0, 0, 720, 600),
    {
        {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 720, 600), ui::kHidden},
        {kSectionCodeEditId, CtlClass::Edit, "", XYWH(640, 8, 60, 22), ui::kHidden | ui::kNoTabStop},
        {2001, CtlClass::Static, "上端 m", XYWH(10, 10, 70, 18)},
        {kUpper, CtlClass::Edit, "", XYWH(10, 30, 70, 22)},
        {2002, CtlClass::Static, "下端 m", XYWH(90, 10, 70, 18)},
        {kLower, CtlClass::Edit, "", XYWH(90, 30, 70, 22)},
        {2003, CtlClass::Static, "地質時代名", XYWH(170, 10, 200, 18)},
        {kName, CtlClass::Edit, "", XYWH(170, 30, 240, 22)},
        {2004, CtlClass::Static, "形成年代 上限", XYWH(10, 62, 120, 18)},
        {kFormationUpper, CtlClass::Edit, "", XYWH(10, 82, 110, 22)},
        {kCopyFormation, CtlClass::Button, "↓", XYWH(124, 82, 26, 22)},
        {2005, CtlClass::Static, "形成年代 下限", XYWH(154, 62, 120, 18)},
        {kFormationLower, CtlClass::Edit, "", XYWH(154, 82, 110, 22)},
        {2006, CtlClass::Static, "変成年代 上限", XYWH(290, 62, 120, 18)},
        {kMetamorphicUpper, CtlClass::Edit, "", XYWH(290, 82, 110, 22)},
        {kCopyMetamorphic, CtlClass::Button, "↓", XYWH(404, 82, 26, 22)},
        {2007, CtlClass::Static, "変成年代 下限", XYWH(434, 62, 120, 18)},
        {kMetamorphicLower, CtlClass::Edit, "", XYWH(434, 82, 110, 22)},
        {1024, CtlClass::Button, "追加", XYWH(10, 116, 80, 28)},
        {1045, CtlClass::Button, "上書き", XYWH(100, 116, 80, 28)},
        {1025, CtlClass::Button, "削除", XYWH(190, 116, 80, 28)},
        {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
        {kGridId, CtlClass::ListView, "", XYWH(10, 152, 700, 262), ui::kSingleSel},
        {2008, CtlClass::Static, "地質時代 (コード表)", XYWH(10, 424, 200, 18)},
        {kCodeList, CtlClass::ListView, "", XYWH(10, 444, 440, 146), ui::kSingleSel},
        {kPickedName, CtlClass::Edit, "", XYWH(460, 444, 200, 22)},
        {kCopyName, CtlClass::Button, "↑", XYWH(664, 444, 40, 22)},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(520, 556, 90, 30), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(620, 556, 90, 30)},
    }};

}  // namespace

CGeologicAgeDlg::CGeologicAgeDlg(int sectionCode) : GridPage(kTemplate, kConfig, sectionCode) {
  for (int k = 0; k < 4; ++k) Bind(kAgeFields[k], ui::Notify::SetFocus, [this, k] { SetActiveAgeField(k + 1); });
  Bind(kCodeList, ui::Notify::KillFocus, [this] {
    if ((activeAgeField_ == 3 || activeAgeField_ == 4) && CurrentRow() >= 1 && CurrentColumn() >= 1)
      UpdateRowFromFields();
  });
  Bind(kCopyFormation, ui::Notify::Clicked, [this] {
    SetDlgItemText(kFormationLower, GetDlgItemText(kFormationUpper));
    SetActiveAgeField(3);
    GotoDlgCtrl(kMetamorphicUpper);
  });
  Bind(kCopyMetamorphic, ui::Notify::Clicked, [this] {
    SetDlgItemText(kMetamorphicLower, GetDlgItemText(kMetamorphicUpper));
    SetActiveAgeField(1);
    GotoDlgCtrl(kUpper);
  });
  Bind(kCopyName, ui::Notify::Clicked, [this] { SetDlgItemText(kName, GetDlgItemText(kPickedName)); });
}

void CGeologicAgeDlg::SetActiveAgeField(int k) {
  activeAgeField_ = k;
  for (int i = 0; i < 4; ++i)
    if (auto* e = Edit(kAgeFields[i])) e->SetReadOnly(i + 1 != k);
}

// The name goes into the picked-name edit, and into the name field when that
// is empty; the code into the active age field.
void CGeologicAgeDlg::OnCodePicked(int, const std::string& name, const std::string& code) {
  SetDlgItemText(kPickedName, name);
  if (GetDlgItemText(kName).empty()) SetDlgItemText(kName, name);
  SetDlgItemText(kAgeFields[activeAgeField_ - 1], code);
}

}  // namespace borlex
