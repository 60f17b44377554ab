/*
 * Defines the casing page of section 48, a grid of depth, kind-code and remark rows that is saved
 * in depth order through the casing tag table. The kind-code combo offers entries written as a
 * code followed by a name. Leaving the combo cuts its text down to the code and, when a row is
 * current, writes the fields back into that row. That way the saved rows hold codes only.
 */
#include "borlex/pages/casing_page.h"

#include "borlex/sections/record_formats.h"
#include "platform/text.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

enum : int {
  kDepth = 1006,
  kKindCode = 1026,
  kRemark = 1010,
};

const GridPageConfig kConfig{
    .record = &CasingTagTable,
    .columns = {{" m", 70, kDepth, 1}, {"コード", 70, kKindCode, 1}, {"備考", 190, kRemark, 2}},
    .rowLimit = CCasingPageDlg::kRowLimit,
    .key = DepthKey(),
    .order = SaveOrder::ByKey,
};

const ui::DialogTemplate kTemplate{
    136, "U1 保孔管", XYWH(0, 0, 560, 560),
    {
        {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 560, 560), ui::kHidden},
        {kSectionCodeEditId, CtlClass::Edit, "", XYWH(480, 8, 60, 22), ui::kHidden | ui::kNoTabStop},
        {2001, CtlClass::Static, "深度", XYWH(10, 10, 60, 18)},
        {kDepth, CtlClass::Edit, "", XYWH(10, 30, 70, 22)},
        {2002, CtlClass::Static, "m", XYWH(84, 34, 16, 18)},
        {2003, CtlClass::Static, "コード", XYWH(110, 10, 160, 18)},
        {kKindCode, CtlClass::ComboBox, "", XYWH(110, 30, 170, 120), ui::kSimple,
         {"1 保孔管なし", "2 有孔区間", "3 無孔区間", "4 遮水区間", "9 その他(不明含む)", ""}},
        {2004, CtlClass::Static, "備考", XYWH(290, 10, 250, 18)},
        {kRemark, CtlClass::Edit, "", XYWH(290, 30, 250, 22)},
        {1024, CtlClass::Button, "追加", XYWH(290, 62, 70, 28)},
        {1045, CtlClass::Button, "上書き", XYWH(370, 62, 70, 28)},
        {1025, CtlClass::Button, "削除", XYWH(450, 62, 70, 28)},
        {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
        {kGridId, CtlClass::ListView, "", XYWH(10, 160, 540, 340), ui::kSingleSel},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(350, 516, 90, 30), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(450, 516, 90, 30)},
    }};

}  // namespace

std::string KindCodeOf(const std::string& text) {
  // The blank must stand after the first character: "2 有孔区間" gives "2", while " x" or a text with
  // no blank comes back whole.
  const std::size_t blank = plat::FindChar(text, ' ');
  return blank != std::string::npos && blank > 0 ? text.substr(0, blank) : text;
}

CCasingPageDlg::CCasingPageDlg(int sectionCode) : GridPage(kTemplate, kConfig, sectionCode) {
  // In place of the engine's handler of the field: the code is cut first.
  Bind(kKindCode, ui::Notify::KillFocus, [this] { OnKillFocusKindCode(); });
}

// Leaving the combo keeps only the code of an entry, in the combo and, when a
// row is current, in that row.
void CCasingPageDlg::OnKillFocusKindCode() {
  const std::string text = GetDlgItemText(kKindCode);
  const std::string code = KindCodeOf(text);
  // The text is only set back when it changed, so a bare code typed by hand is left as it is.
  if (code != text) SetDlgItemText(kKindCode, code);
  // The row is updated after the cut, so it takes the code and not the code with its name.
  if (HasCurrentCell()) UpdateRowFromFields();
}

}  // namespace borlex
