/*
 * Remembers the text each tracked control showed, keeping shown_ in step with ids_ by index, so
 * typed changes can be found and undone. MarkShown records the text after the page fills its
 * controls; IsTyped and Typed compare the current text with it, and PutBack restores it. The free
 * functions ask the user about discarding typed data and build a short line describing a typed
 * field.
 */
#include "borlex/grid/typed_account.h"

#include "common/message_ids.h"
#include "common/strings.h"
#include "platform/text.h"
#include "platform/ui/dialog.h"
#include "platform/ui/msgbox.h"

namespace borlex {

void TypedAccount::MarkShown(const ui::Dialog& dlg) {
  for (std::size_t i = 0; i < ids_.size(); ++i) shown_[i] = dlg.GetDlgItemText(ids_[i]);
}

void TypedAccount::MarkShown(const ui::Dialog& dlg, int id) {
  for (std::size_t i = 0; i < ids_.size(); ++i)
    if (ids_[i] == id) shown_[i] = dlg.GetDlgItemText(id);
}

void TypedAccount::PutBack(ui::Dialog& dlg, int id) const {
  for (std::size_t i = 0; i < ids_.size(); ++i)
    if (ids_[i] == id) dlg.SetDlgItemText(id, shown_[i]);
}

bool TypedAccount::IsTyped(const ui::Dialog& dlg, int id) const {
  for (std::size_t i = 0; i < ids_.size(); ++i)
    if (ids_[i] == id) return dlg.GetDlgItemText(id) != shown_[i];
  // An id that is not tracked never counts as typed.
  return false;
}

std::vector<int> TypedAccount::Typed(const ui::Dialog& dlg) const {
  std::vector<int> typed;
  for (std::size_t i = 0; i < ids_.size(); ++i)
    if (dlg.GetDlgItemText(ids_[i]) != shown_[i]) typed.push_back(ids_[i]);
  return typed;
}

bool LetTypedEditsGo() { return ui::MessageBoxId(kMsgDataChanged, ui::MbButtons::YesNo) == ui::IDYES; }

bool LetTypedEditsGoForAnotherFile() {
  return ui::MessageBoxId(kMsgUnsavedReplace, ui::MbButtons::YesNo) == ui::IDYES;
}

bool LetTypedEntryGo(const std::string& entry) {
  // Inverted: true unless the user answers Yes for the entry not yet added.
  return ui::MessageBoxId(kMsgNotYetAdded, ui::MbButtons::YesNo, entry) != ui::IDYES;
}

std::string TypedFieldText(const std::string& heading, const std::string& text) {
  // CR LF pairs become spaces before plat::CutAtCharBoundary cuts the text at 60.
  return heading + "：" + plat::CutAtCharBoundary(StrReplaceAll(text, "\r\n", " "), 60);
}

}  // namespace borlex
