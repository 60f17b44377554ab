// One account of what a dialog holds typed and not stored: the text each of
// its fields showed when the dialog last filled or emptied it itself (its
// start, a row shown, an entry added, a file opened or saved). A field whose
// text differs now is a pending edit, one field alone included. Every way
// out of a dialog that would drop a field asks this account, and asks the
// user in the same words (LetTypedEditsGo), so that no dialog keeps a count
// of its own.
#pragma once

#include <string>
#include <vector>

namespace ui {
class Dialog;
}

namespace borlex {

class TypedAccount {
 public:
  // The fields the account keeps (control ids), in the dialog's order.
  explicit TypedAccount(std::vector<int> ids = {}) : ids_(std::move(ids)), shown_(ids_.size()) {}
  const std::vector<int>& Ids() const { return ids_; }

  // What the fields show now is the dialog's own: every field, or id alone.
  void MarkShown(const ui::Dialog& dlg);
  void MarkShown(const ui::Dialog& dlg, int id);
  // The field id shows again the text it was marked with: what was typed
  // there is let go.
  void PutBack(ui::Dialog& dlg, int id) const;
  // Whether the field id shows another text than it was marked with.
  bool IsTyped(const ui::Dialog& dlg, int id) const;
  // The fields typed since they were marked, in the account's order.
  std::vector<int> Typed(const ui::Dialog& dlg) const;
  bool AnyTyped(const ui::Dialog& dlg) const { return !Typed(dlg).empty(); }

 private:
  std::vector<int> ids_;
  std::vector<std::string> shown_;
};

// The questions of the ways out that would drop what is typed and not
// stored, each saying what its buttons do. Closing (キャンセル, the close box,
// Esc): message 130, yes closes without saving. Opening another file (開く):
// message 5002, yes drops the data and opens. True when the user lets the
// edit go (Yes), false to go back to it.
bool LetTypedEditsGo();
bool LetTypedEditsGoForAnotherFile();

// The question of a row click, a row key, a double click or a row operation
// that would put other values into the fields of an entry typed and not
// stored: message 132 naming the entry; true when the user lets the entry go
// (No), false to go back to it (Yes), to add or overwrite it.
bool LetTypedEntryGo(const std::string& entry);

// A field typed, as a question lists it: "heading：text", line breaks as
// blanks, cut on a character boundary after 60 bytes.
std::string TypedFieldText(const std::string& heading, const std::string& text);

}  // namespace borlex
