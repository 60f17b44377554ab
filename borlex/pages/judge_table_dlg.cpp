/*
 * Builds the multi-item judgement-table editor for T1S (mode 5) and G6S (mode 6). It has two grid
 * configurations that differ only in the second column's heading, and a template assembled in code
 * with an item-name edit above each of six description fields. Mode 6 picks the fracture
 * configuration and any other mode the rock class one, but only modes 5 and 6 get a title and
 * stem. OnInitPage relabels the second field and shows 要領の例2 for T1S only. ShowItemNames and
 * ItemNames move the six item names between a table and the edits.
 */
#include "borlex/pages/judge_table_dlg.h"

#include "common/message_ids.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

enum : int {
  kCode = 1006,
  kSecond = 1010,
  kSecondLabel = 1159,
  kExample2 = 1019,
};

// Both arrays follow description order 1 to 6. kItemNameIds[d] is the edit above
// kDescriptionIds[d].
const int kDescriptionIds[6] = {1011, 1012, 1013, 1014, 1000, 1001};
const int kItemNameIds[kJudgeItemCount] = {1027, 1028, 1002, 1003, 1008, 1015};

// Only the code field writes the row when it is left; the others wait for 上書き.
GridPageConfig MakeConfig(const char* second) {
  // Code first, keyed "%03d" from 900 to 999, then the second column with the given heading.
  GridPageConfig config{
      .columns = {{"コード", 44, kCode, 1}, {.heading = second, .width = 44, .fieldId = kSecond, .enterFlag = 1, .leaveUpdatesRow = false}},
      .rowLimit = CJudgeTableDlg::kRowLimit,
      .key = IntegerKey("コード", "%03d", 900, 999),
  };
  // The six descriptions follow. The grid has eight columns, and description d sits at field 2 +
  // d, as ValidateFields reads it.
  for (int d = 0; d < 6; ++d) {
    static const char* const kHeadings[6] = {"説明1", "説明2", "説明3", "説明4", "説明5", "説明6"};
    config.columns.push_back(
        {.heading = kHeadings[d], .width = 100, .fieldId = kDescriptionIds[d], .enterFlag = 1, .leaveUpdatesRow = false});
  }
  return config;
}

// Both configurations exist from the start. The constructor picks one by mode before the base page
// is built.
const GridPageConfig kRockClassConfig = MakeConfig("区分");
const GridPageConfig kFractureConfig = MakeConfig("記号");

// Two example pairs, for 要領の例1 (91_) and 要領の例2 (92_), both used by Save As.
const JudgeTableFiles kFiles{JudgeTableLayout::MultiItem, {{"91_2026.", "91_0000."}, {"92_2026.", "92_0000."}}};

struct JudgeItem {
  const char* title;
  const char* stem;
  const char* second;
  bool secondExample;
};
// Only T1S has a second example.
const JudgeItem kRockClass{"T1S 岩級区分判定表", "\\Mst\\T1C", "区分", true};
const JudgeItem kFracture{"G6S 破砕度判定表", "\\Mst\\G6C", "記号", false};

// Null for every mode but 5 and 6.
const JudgeItem* JudgeItemOf(int mode) { return mode == 5 ? &kRockClass : mode == 6 ? &kFracture : nullptr; }

std::vector<ui::ControlTemplate> Controls() {
  std::vector<ui::ControlTemplate> c = {
      {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 760, 620), ui::kHidden},
      {kSectionCodeEditId, CtlClass::Edit, "", XYWH(680, 8, 60, 22), ui::kHidden | ui::kNoTabStop},
      {2001, CtlClass::Static, "項目", XYWH(10, 32, 80, 18)},
      {2002, CtlClass::Static, "コード 9xx", XYWH(10, 62, 80, 18)},
      {kCode, CtlClass::Edit, "", XYWH(10, 82, 60, 22)},
      {kSecondLabel, CtlClass::Static, "区分", XYWH(76, 62, 60, 18)},
      {kSecond, CtlClass::Edit, "", XYWH(76, 82, 60, 22)},
  };
  // Columns start at x = 142 + d * 102, from 142 for d = 0 to 652 for d = 5. Each is 100 wide, so
  // the last ends at 752 within the 760-wide page.
  for (int d = 0; d < 6; ++d) {
    const int x = 142 + d * 102;
    // A number label over each item-name edit and a 説明 label over each description edit.
    c.push_back({2010 + d, CtlClass::Static, std::to_string(d + 1), XYWH(x, 10, 100, 18)});
    c.push_back({kItemNameIds[d], CtlClass::Edit, "", XYWH(x, 30, 100, 22)});
    c.push_back({2020 + d, CtlClass::Static, "説明" + std::to_string(d + 1), XYWH(x, 62, 100, 18)});
    c.push_back({kDescriptionIds[d], CtlClass::Edit, "", XYWH(x, 82, 100, 22)});
  }
  // Buttons, grid, path field and OK/Cancel follow the column controls.
  std::vector<ui::ControlTemplate> rest = {
      {1024, CtlClass::Button, "追加", XYWH(10, 116, 80, 28)},
      {1045, CtlClass::Button, "上書き", XYWH(100, 116, 80, 28)},
      {1025, CtlClass::Button, "削除", XYWH(190, 116, 80, 28)},
      {kJudgeOpenId, CtlClass::Button, "開く", XYWH(330, 116, 80, 28)},
      {kJudgeSaveAsId, CtlClass::Button, "名前を付けて保存", XYWH(420, 116, 130, 28)},
      {kJudgeExample1Id, CtlClass::Button, "要領の例1", XYWH(560, 116, 90, 28)},
      {kExample2, CtlClass::Button, "要領の例2", XYWH(660, 116, 90, 28)},
      {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
      {kGridId, CtlClass::ListView, "", XYWH(10, 152, 740, 410), ui::kSingleSel},
      {kJudgePathEditId, CtlClass::Edit, "", XYWH(10, 580, 520, 22), ui::kReadOnly | ui::kNoTabStop},
      {ui::IDOK, CtlClass::Button, "OK", XYWH(560, 576, 90, 30), ui::kDefPush},
      {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(660, 576, 90, 30)},
  };
  c.insert(c.end(), rest.begin(), rest.end());
  return c;
}

const ui::DialogTemplate kTemplate{141, "G6S T1S 判定表", XYWH(0, 0, 760, 620), Controls()};

}  // namespace

CJudgeTableDlg::CJudgeTableDlg(int mode)
    : JudgeTableEditor(kTemplate, mode == 6 ? kFractureConfig : kRockClassConfig, kFiles, mode) {
  if (const JudgeItem* item = JudgeItemOf(mode)) SetItem(item->title, item->stem);
  // Example 1 loads stem + "91_2026.mst", e.g. DataFolder() + "\Mst\T1C91_2026.mst" for T1S.
  Bind(kJudgeExample1Id, ui::Notify::Clicked, [this] { LoadExample("91_2026.mst"); });
  Bind(kExample2, ui::Notify::Clicked, [this] { LoadExample("92_2026.mst"); });
}

void CJudgeTableDlg::OnInitPage() {
  const JudgeItem* item = JudgeItemOf(Mode());
  // An unknown mode keeps the template's label and buttons.
  if (!item) return;
  SetDlgItemText(kSecondLabel, item->second);
  // Hidden for G6S, whose item has no second example.
  ShowItem(kExample2, item->secondExample);
}

void CJudgeTableDlg::ShowItemNames(const std::vector<std::string>& names) {
  // A table with fewer names leaves the remaining edits empty, so no names stay from a table shown
  // earlier. Names past the sixth edit are not shown.
  for (int i = 0; i < kJudgeItemCount; ++i)
    SetDlgItemText(kItemNameIds[i], static_cast<std::size_t>(i) < names.size() ? names[i] : std::string());
}

std::vector<std::string> CJudgeTableDlg::ItemNames() const {
  std::vector<std::string> names;
  // One name per edit in order, empty ones included, so the table always carries every item name.
  for (int id : kItemNameIds) names.push_back(GetDlgItemText(id));
  return names;
}

// The first description over the limit is cut to it, with a message showing
// its number and its beginning; later ones of the row are left as typed.
bool CJudgeTableDlg::ValidateFields(int count, MessageMode mode) {
  // The base checks come first. A silent check ends after them, with no cutting.
  if (!JudgeTableEditor::ValidateFields(count, mode)) return false;
  if (mode == MessageMode::Silent) return true;
  for (int d = 1; d <= 6; ++d) {
    std::string& text = FieldValue(2 + d);
    if (text.size() <= kDescriptionLimit) continue;
    // The cut lands on a character boundary at or below 202 bytes.
    text = plat::CutAtCharBoundary(text, kDescriptionLimit);
    // The message shows the first 12 bytes of the cut text, again at a character boundary.
    const std::string head = plat::CutAtCharBoundary(text, 12);
    ui::MessageBoxId(kMsgReduceText, ui::MbButtons::Ok,
                     plat::Format("説明%d行目 %d字以下[%s …] ", d, static_cast<int>(kDescriptionLimit), head.c_str()));
    break;
  }
  return true;
}

}  // namespace borlex
