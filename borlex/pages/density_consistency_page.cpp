/*
 * Sets up page F as a plain GridPage: a column table, a dialog template and two focus bindings.
 * Each grid column takes its text from one edit or combo field. Rows are saved in depth-key order
 * into the 相対密度稠度 record lines. Picking an entry in either code combo moves the focus on to the
 * next control.
 */
#include "borlex/pages/density_consistency_page.h"

#include "borlex/grid/page_handlers.h"
#include "borlex/sections/record_formats.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

// Field ids, which the grid columns also name as their source fields.
enum : int { kDepth = 1006, kDensityCode = 1026, kDensityState = 1010, kConsistencyCode = 1050, kConsistencyState = 1011 };

// A function rather than a plain initializer because the codeCombo flags are set by column index
// after the columns are listed.
GridPageConfig MakeConfig() {
  GridPageConfig c{
      .record = &DensityConsistencyTagTable,
      .columns = {
          {" m", 48, kDepth, 1},
          {"密度", 48, kDensityCode, 1},
          {"状態", 70, kDensityState, 1},
          {"稠度", 48, kConsistencyCode, 1},
          {"状態", 70, kConsistencyState, 2},
      },
      .rowLimit = CDensityConsistencyPageDlg::kRowLimit,
      .key = DepthKey(),
      .order = SaveOrder::ByKey,
      .updateRowAtEndOfRow = false,
  };
  // The combos are read as their two-digit codes; the state texts stay whole.
  c.columns[1].codeCombo = true;
  // Index 3 is the 稠度 column, as index 1 above is 密度; for example, picking "20 rd2 緩い" puts "20"
  // into the row.
  c.columns[3].codeCombo = true;
  return c;
}

// Built once at static initialization and shared by every instance of the page.
const GridPageConfig kConfig = MakeConfig();

// The combo entries start with the two-digit code that the codeCombo columns keep.
const ui::DialogTemplate kTemplate{
    144, "F 相対密度稠度", XYWH(0, 0, 560, 560),
    {
        {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 560, 560), ui::kHidden},
        {kSectionCodeEditId, CtlClass::Edit, "", XYWH(480, 8, 60, 22), ui::kHidden | ui::kNoTabStop},
        {2001, CtlClass::Static, "下端深度 m", XYWH(10, 10, 90, 18)},
        {kDepth, CtlClass::Edit, "", XYWH(10, 30, 70, 22)},
        {2002, CtlClass::Static, "相対密度", XYWH(90, 10, 180, 18)},
        {kDensityCode, CtlClass::ComboBox, "", XYWH(90, 30, 180, 160), ui::kDropDown,
         {"00 ", "10 rd1 非常に緩い", "20 rd2 緩い", "30 rd3 中ぐらい", "40 rd4 密な", "50 rd5 非常に密な", "99 その他",
          ""}},
        {2003, CtlClass::Static, "状態", XYWH(280, 10, 120, 18)},
        {kDensityState, CtlClass::Edit, "", XYWH(280, 30, 160, 22)},
        {2004, CtlClass::Static, "相対稠度", XYWH(90, 60, 180, 18)},
        {kConsistencyCode, CtlClass::ComboBox, "", XYWH(90, 80, 180, 160), ui::kDropDown,
         {"00 ", "10 rc1 非常に軟らかい", "20 rc2 軟らかい", "30 rc3 締まった", "40 rc4 硬い", "50 rc5 非常に硬い",
          "99 その他", ""}},
        {2005, CtlClass::Static, "状態", XYWH(280, 60, 120, 18)},
        {kConsistencyState, CtlClass::Edit, "", XYWH(280, 80, 160, 22)},
        {1024, CtlClass::Button, "追加", XYWH(10, 116, 80, 28)},
        {1045, CtlClass::Button, "上書き", XYWH(100, 116, 80, 28)},
        {1025, CtlClass::Button, "削除", XYWH(190, 116, 80, 28)},
        {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
        {kGridId, CtlClass::ListView, "", XYWH(10, 154, 320, 360), ui::kSingleSel},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(360, 520, 90, 30), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(460, 520, 90, 30)},
    }};

}  // namespace

// Every instance uses the one template and config; sectionCode defaults to 110.
CDensityConsistencyPageDlg::CDensityConsistencyPageDlg(int sectionCode)
    : GridPage(kTemplate, kConfig, sectionCode) {
  // A pick in either code combo moves the focus to the following control, with no extra key press.
  Bind(kDensityCode, ui::Notify::SelChange, [this] { MoveFocusToNextControl(*this); });
  Bind(kConsistencyCode, ui::Notify::SelChange, [this] { MoveFocusToNextControl(*this); });
}

}  // namespace borlex
