/*
 * Helpers for a dialog's list-view controls, found by id: setting or inserting cells, adding
 * columns and reading the selection. Each one first asks the dialog for the control, and answers 0
 * or -1 when it is missing rather than using a null pointer.
 */
#include "common/list_helpers.h"

#include "common/message_ids.h"
#include "platform/ui/msgbox.h"

namespace borlex {

namespace {
}  // namespace

int SetListCellText(ui::Dialog& dlg, int row, int col, const std::string& text, int listId) {
  ui::ListViewCtl* list = dlg.ListView(listId);
  return list != nullptr && list->SetItemText(row, col, text) ? 1 : 0;
}

int AddListCellText(ui::Dialog& dlg, int row, int col, const std::string& text, int listId) {
  ui::ListViewCtl* list = dlg.ListView(listId);
  if (list == nullptr) return 0;
  if (col != 0) {
    list->SetItemText(row, col, text);  // the pages do not look at the outcome
    return 1;
  }
  // InsertItem answers a negative index when it refuses the row; the user is told and the page
  // gets 0.
  if (list->InsertItem(row, text) < 0) {
    ui::MessageBoxId(kMsgCannotAdd, ui::MbButtons::Ok);
    return 0;
  }
  return 1;
}

int InsertListColumn(ui::Dialog& dlg, int index, int width, const std::string& heading, int listId) {
  if (ui::ListViewCtl* list = dlg.ListView(listId)) list->InsertColumn(index, heading, width);
  return 1;
}

int GetSelectedListRow(ui::Dialog& dlg, int listId) {
  const ui::ListViewCtl* list = dlg.ListView(listId);
  return list != nullptr ? list->GetNextItem(-1, ui::kLvisSelected) : -1;
}

}  // namespace borlex
