/*
 * Sets up the editor of the single-description 9xx judgement tables on top of JudgeTableEditor. It
 * provides the grid columns with the code key, the example file names, the title and master stem
 * per mode, and the template. Modes 0 to 4 select an item. Any other mode calls no SetItem, so the
 * base editor keeps an empty stem. ValidateFields adds the description length check to the base
 * validation.
 */
#include "borlex/pages/judge_table_9xx_dlg.h"

#include "borlex/grid/grid_page_values.h"
#include "common/message_ids.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

// Field ids in column order: code, 記号, 区分, description.
enum : int { kCode = 1006, kSymbol = 1010, kClass = 1011, kDescription = 1012 };

// The description is a note: a multi-line edit whose line breaks the row and
// the master hold as "\n". Its limit is checked with a message on 追加 and
// 上書き only, so the column cuts nothing by itself.
const GridPageConfig kConfig{
    .columns = {{"コード", 60, kCode, 1},
                {"記号", 50, kSymbol, 1},
                {"区分", 50, kClass, 1},
                {"説明", 470, kDescription, 1, true, 0}},
    .rowLimit = CJudgeTable9xxDlg::kRowLimit,
    .key = IntegerKey("コード", "%03d", 900, 999),
};

// One example pair. 名前を付けて保存 proposes a name with "9_2026." replaced by "9_0000.", and refuses any
// path containing "9_2026.mst".
const JudgeTableFiles kFiles{JudgeTableLayout::SingleDescription, {{"9_2026.", "9_0000."}}};

struct JudgeItem {
  const char* title;
  const char* stem;
};
// Indexed by mode. SetItem puts the data folder before the stem, so mode 0's example is
// DataFolder() + "\Mst\G1C9_2026.mst".
const JudgeItem kItems[5] = {
    {"G1 硬軟区分判定表", "\\Mst\\G1C"},
    {"G2 ボーリングコアの形状区分判定表", "\\Mst\\G2C"},
    {"G3 割れ目の状態区分判定表", "\\Mst\\G3C"},
    {"G4 風化の程度区分判定表", "\\Mst\\G4C"},
    {"G5 熱水変質の程度区分判定表", "\\Mst\\G5C"},
};

const ui::DialogTemplate kTemplate{
    169, "G9xx", XYWH(0, 0, 680, 640),
    {
        {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 680, 640), ui::kHidden},
        {kSectionCodeEditId, CtlClass::Edit, "", XYWH(600, 8, 60, 22), ui::kHidden | ui::kNoTabStop},
        {2001, CtlClass::Static, "コード 9xx", XYWH(10, 10, 70, 18)},
        {kCode, CtlClass::Edit, "", XYWH(10, 30, 70, 22)},
        {2002, CtlClass::Static, "記号", XYWH(86, 10, 70, 18)},
        {kSymbol, CtlClass::Edit, "", XYWH(86, 30, 70, 22)},
        {2003, CtlClass::Static, "区分", XYWH(162, 10, 100, 18)},
        {kClass, CtlClass::Edit, "", XYWH(162, 30, 100, 22)},
        {2004, CtlClass::Static, "説明", XYWH(268, 10, 100, 18)},
        {kDescription, CtlClass::Edit, "", XYWH(268, 30, 400, 80), ui::kMultiLine | ui::kWantReturn},
        {1024, CtlClass::Button, "追加", XYWH(10, 120, 80, 28)},
        {1045, CtlClass::Button, "上書き", XYWH(100, 120, 80, 28)},
        {1025, CtlClass::Button, "削除", XYWH(190, 120, 80, 28)},
        {kJudgeOpenId, CtlClass::Button, "開く", XYWH(330, 120, 80, 28)},
        {kJudgeSaveAsId, CtlClass::Button, "名前を付けて保存", XYWH(420, 120, 130, 28)},
        {kJudgeExample1Id, CtlClass::Button, "要領の例", XYWH(560, 120, 100, 28)},
        {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
        {kGridId, CtlClass::ListView, "", XYWH(10, 156, 660, 420), ui::kSingleSel},
        {kJudgePathEditId, CtlClass::Edit, "", XYWH(10, 600, 440, 22), ui::kReadOnly | ui::kNoTabStop},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(480, 596, 90, 30), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(580, 596, 90, 30)},
    }};

}  // namespace

CJudgeTable9xxDlg::CJudgeTable9xxDlg(int mode) : JudgeTableEditor(kTemplate, kConfig, kFiles, mode) {
  // A mode outside 0 to 4 would index past kItems, so it gets no item.
  if (mode >= 0 && mode < 5) SetItem(kItems[mode].title, kItems[mode].stem);
  Bind(kJudgeExample1Id, ui::Notify::Clicked, [this] { LoadExample("9_2026.mst"); });
}

// The base checks come first, and their refusal stands. A silent check stops there, so the length
// check and its message come only with messages shown.
bool CJudgeTable9xxDlg::ValidateFields(int count, MessageMode mode) {
  if (!JudgeTableEditor::ValidateFields(count, mode)) return false;
  if (mode == MessageMode::Silent) return true;
  // A reference to the fourth field, the description. Cutting it changes the value the row takes.
  std::string& text = FieldValue(4);
  // Example: a 700-byte description shows the message and is cut to 600 bytes by CutNote. The row
  // is still accepted.
  if (text.size() > kDescriptionLimit) {
    ui::MessageBoxId(kMsgReduceText, ui::MbButtons::Ok,
                     plat::Format("説明 %d字以下", static_cast<int>(kDescriptionLimit)));
    text = CutNote(text, kDescriptionLimit);
  }
  return true;
}

}  // namespace borlex
