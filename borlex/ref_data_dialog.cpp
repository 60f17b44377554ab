#include "borlex/ref_data_dialog.h"

#include <algorithm>

#include "common/list_helpers.h"
#include "common/message_ids.h"
#include "common/save_failure.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/msgbox.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

enum : int {
  kWordField = 1006,  // the grid's field edit, hidden
  kEditedItem = 1015,
  kItems = 1026,
  kEditItem = 1114,
  kMoveUp = 1048,
  kMoveDown = 1053,
  kDelete = 1025,
  kSave = 1038,
  kPath = 1116,
  kStatus = 1081,
};

const GridPageConfig kConfig{
    .record = nullptr,  // no work file: the dictionary is read and saved by the dialog
    .columns = {{"短文 (登録語)", 200, kWordField, 1}},
    .rowLimit = CRefDataDlg::kRowCount,
    .key = NoKey(),
    .order = SaveOrder::GridOrder,
};

const ui::DialogTemplate kTemplate{
    196, "参考データの編集", XYWH(0, 0, 560, 560),
    {
        {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 560, 560), ui::kHidden},
        {kSectionCodeEditId, CtlClass::Edit, "", XYWH(480, 8, 60, 22), ui::kHidden | ui::kNoTabStop},
        {2001, CtlClass::Static, "項目名", XYWH(10, 10, 200, 18)},
        {kItems, CtlClass::ComboBox, "", XYWH(10, 30, 200, 240), ui::kDropDownList | ui::kVScroll},
        {kEditItem, CtlClass::Button, "編集 →", XYWH(220, 30, 80, 24)},
        {2002, CtlClass::Static, "編集中の項目名", XYWH(310, 10, 200, 18)},
        {kEditedItem, CtlClass::Edit, "", XYWH(310, 30, 220, 22), ui::kReadOnly},
        {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
        {kGridId, CtlClass::ListView, "", XYWH(10, 64, 240, 400), ui::kSingleSel},
        {kMoveUp, CtlClass::Button, "↑", XYWH(260, 64, 60, 26)},
        {kMoveDown, CtlClass::Button, "↓", XYWH(260, 96, 60, 26)},
        {kDelete, CtlClass::Button, "削除", XYWH(260, 140, 60, 26)},
        {kSave, CtlClass::Button, "保存 ", XYWH(260, 190, 60, 26)},
        {kStatus, CtlClass::Static, " ", XYWH(330, 194, 200, 18)},
        {2003, CtlClass::Static, "・項目内の単語データは登場する画面で学習機能があります.", XYWH(260, 240, 290, 36)},
        {2004, CtlClass::Static, "・したがって各画面でも追加や順序の変更が自動的に行われる場合があります.",
         XYWH(260, 280, 290, 36)},
        {kWordField, CtlClass::Edit, "", XYWH(260, 330, 100, 22), ui::kHidden},
        {1024, CtlClass::Button, "add", XYWH(260, 360, 60, 24), ui::kHidden},
        {1045, CtlClass::Button, "ovw", XYWH(330, 360, 60, 24), ui::kHidden},
        {kPath, CtlClass::Edit, "", XYWH(10, 476, 540, 22), ui::kReadOnly},
        {ui::IDOK, CtlClass::Button, "終了", XYWH(360, 516, 90, 30), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "Cancel", XYWH(460, 516, 90, 30), ui::kHidden},
    }};

}  // namespace

CRefDataDlg::CRefDataDlg() : GridPage(kTemplate, kConfig, 0) {
  Bind(kEditItem, ui::Notify::Clicked, [this] { OnEditItem(); });
  Bind(kMoveUp, ui::Notify::Clicked, [this] { OnMoveUp(); });
  Bind(kMoveDown, ui::Notify::Clicked, [this] { OnMoveDown(); });
  Bind(kSave, ui::Notify::Clicked, [this] { OnSave(); });
}

void CRefDataDlg::OnInitPage() {
  SetDlgItemText(kStatus, " ");
  const std::string path = ReferenceDictionaryPath();
  LoadDictionary(path);
  SetDlgItemText(kPath, path);
}

int CRefDataDlg::LoadDictionary(const std::string& path) {
  if (!dictionary_.Load(path)) {
    ui::MessageBoxId(kMsgFileNotFoundPath, ui::MbButtons::Ok, path);
    return 0;
  }
  // Items the combo refuses are not offered; the file keeps them all.
  auto* combo = Combo(kItems);
  for (const std::string& name : dictionary_.ItemNames()) {
    const int r = combo->AddString(name);
    if (r == ui::CB_ERR || r == ui::CB_ERRSPACE) {
      ui::MessageBoxId(kMsgTooMuchData);
      break;
    }
  }
  return static_cast<int>(dictionary_.Lines().size());
}

void CRefDataDlg::PadRows() {
  for (int r = Grid()->GetItemCount(); r < kRowCount; ++r) AddListCellText(*this, r, 0, "", kGridId);
}

void CRefDataDlg::OnEditItem() {
  if (IsChanged() && ui::MessageBoxId(kMsgChangedSaveFirst, ui::MbButtons::YesNo) == ui::IDYES) return;
  SetChanged(false);
  Grid()->DeleteAllItems();
  const std::string item = GetDlgItemText(kItems);
  SetDlgItemText(kEditedItem, item);
  int row = 0;
  if (!item.empty())
    for (const std::string& word : dictionary_.Words(item))
      if (AddListCellText(*this, row, 0, word, kGridId)) ++row;
  PadRows();
  SetDlgItemText(kStatus, " ");
}

void CRefDataDlg::SwapRows(int a, int b) {
  auto* grid = Grid();
  const std::string ta = grid->GetItemText(a, 0);
  SetListCellText(*this, a, 0, grid->GetItemText(b, 0), kGridId);
  SetListCellText(*this, b, 0, ta, kGridId);
  grid->SetItemState(a, 0, ui::kLvisSelected | ui::kLvisFocused);
  grid->SetItemState(b, ui::kLvisSelected | ui::kLvisFocused, ui::kLvisSelected | ui::kLvisFocused);
  grid->EnsureVisible(b);
  SetChanged(true);
  SetDlgItemText(kStatus, " ");
}

void CRefDataDlg::OnMoveUp() {
  const int sel = GetSelectedListRow(*this, kGridId);
  if (sel > 0) SwapRows(sel, sel - 1);
}

// Only a row standing before the last filled one moves down.
void CRefDataDlg::OnMoveDown() {
  const int sel = GetSelectedListRow(*this, kGridId);
  if (sel >= 0 && sel + 1 < GetLastFilledRow()) SwapRows(sel, sel + 1);
}

// The edited item's lines become the grid's rows from the first to the last
// filled one; every other line of the file stays as it was.
void CRefDataDlg::OnSave() {
  const std::string item = GetDlgItemText(kEditedItem);
  if (item.empty()) return;
  const int last = GetLastFilledRow();
  if (last == 0) {
    ui::MessageBoxId(kMsgNoData);
    return;
  }
  std::vector<std::string> words;
  for (int r = 0; r < last; ++r) words.push_back(Grid()->GetItemText(r, 0));
  ReferenceDictionary updated = dictionary_;
  // A dictionary that was not read, or has lost the item, is not written.
  if (!updated.IsLoaded()) {
    ShowSaveFailure(kMsgCannotSave, updated.Path(), UnreadFileNotRewrittenText());
    return;
  }
  if (!updated.SetWords(item, words)) {
    ShowSaveFailure(kMsgCannotSave, updated.Path(), "ファイルに項目「" + item + "」がありません");
    return;
  }
  if (!updated.Save()) {
    ShowSaveFailure(kMsgCannotSave, updated.Path());
    return;
  }
  SetChanged(false);
  SetDlgItemText(kStatus, "保存しました");
  SetDlgItemText(kEditedItem, "");
  SetDlgItemText(kWordField, "");
  // The field emptied by the save is the dialog's own doing, not a word typed.
  MarkFieldsShown();
  dictionary_.Load(updated.Path());
}

bool CRefDataDlg::SaveRows() {
  if (!IsChanged() || ui::MessageBoxId(kMsgDataChanged, ui::MbButtons::YesNo) == ui::IDYES) return true;
  SetChanged(false);
  return false;
}

void CRefDataDlg::OnCancel() {
  if (IsChanged() && ui::MessageBoxId(kMsgDataChanged, ui::MbButtons::YesNo) != ui::IDYES) return;
  EndDialog(ui::IDCANCEL);
}

}  // namespace borlex
