// The edit control and the text-with-caret state it shares with combo boxes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace ui {

// Text with a selection and caret, shared by edits and the edit part of combo
// boxes. Positions are byte offsets that never split a CP932 character.
struct TextEditState {
  std::string text;
  std::size_t selStart = 0;
  std::size_t selEnd = 0;  // the caret

  void SetAll(const std::string& t);  // caret after the last character; nothing to undo
  void ReplaceSelection(const std::string& s);
  // Characters typed over the selection; a run of typing is undone as one.
  void Type(const std::string& s);
  // Editing and caret keys; returns true when the text changed. readOnly
  // keeps the text: only the caret and the selection move.
  bool Key(int vk, bool shift, bool multiLine, bool* used, bool readOnly = false);
  // Keys with Ctrl: A selects all, C (or Insert) copies, X cuts, V pastes
  // (a single line takes the clipboard's first line), Z undoes the last
  // change (again: redoes it), Left and Right go by words, Home and End to
  // the ends of the text. Returns true when the text changed.
  bool CtrlKey(int vk, bool shift, bool multiLine, bool* used, bool readOnly = false);
  // A double click: the word (or the run of blanks) around pos.
  void SelectWordAt(std::size_t pos);

 private:
  void Remember(bool typing);  // the state before a change, for undo
  void Paste(bool multiLine);
  void Cut();
  std::string undoText_;
  std::size_t undoStart_ = 0;
  std::size_t undoEnd_ = 0;
  bool canUndo_ = false;
  bool typing_ = false;  // the last change was typing: more typing joins it
};

// The text as a one-line field lays it out: line breaks in a value set from
// outside stand as blanks on its one line (the same bytes, so offsets hold).
std::string OneLineText(std::string text);

// Where the text of an edit or a combo box's edit part shows in its area:
// how far it has scrolled to keep the caret in view, and the caret a click or
// a drag of the mouse puts. Measured with CurrentTextMetrics().
class TextView {
 public:
  int ScrollX() const { return scrollX_; }
  int ScrollY() const { return scrollY_; }
  // Scrolls so that the caret shows: a single line sideways by a quarter of
  // the area beyond it, several lines by as many lines as needed.
  void FollowCaret(const TextEditState& st, const Rect& area, bool multiLine);
  // Scrolls a multi-line text by pixels (the wheel), within the text.
  void ScrollBy(int dy, const TextEditState& st, const Rect& area);
  // The origin of the text (its first line's left) for the scroll position.
  Point TextOrigin(const TextEditState& st, const Rect& area, bool multiLine) const;
  // The start of the character under p (a double click's word is around it).
  std::size_t CharAt(const TextEditState& st, const Rect& area, bool multiLine, Point p) const;
  // The character boundary nearest to p (dialog client coordinates).
  std::size_t OffsetAt(const TextEditState& st, const Rect& area, bool multiLine, Point p) const;
  // A press puts the caret at p; with shift the selection reaches from its
  // start to p. A drag moves the caret, the press's anchor staying.
  void Press(TextEditState& st, const Rect& area, bool multiLine, Point p, bool shift);
  void Drag(TextEditState& st, const Rect& area, bool multiLine, Point p);

 private:
  int scrollX_ = 0;
  int scrollY_ = 0;
  std::size_t anchor_ = 0;
};

class EditCtl : public Control {
 public:
  EditCtl(Dialog* owner, const ControlTemplate& t);
  std::string GetText() const override { return edit_.text; }
  void SetText(const std::string& text) override;  // EN_CHANGE follows, as on the platform

  void SetSel(int start, int end);  // -1 as end: to the end; -1 as start: no selection
  void GetSel(int& start, int& end) const;
  void ReplaceSel(const std::string& text);
  bool IsReadOnly() const { return HasStyle(kReadOnly); }
  void SetReadOnly(bool on) {
    const std::uint32_t ro = kReadOnly;
    ModifyStyle(on ? 0u : ro, on ? ro : 0u);
  }
  void SetMargins(int left, int right) { marginLeft_ = left; marginRight_ = right; }
  int MarginLeft() const { return marginLeft_; }
  int MarginRight() const { return marginRight_; }
  bool IsMultiLine() const { return HasStyle(kMultiLine); }

  bool OnKey(int vk, bool shift) override;
  void OnChars(const std::string& chars) override;
  void OnFocus(bool gained) override;
  bool OnCtrlKey(int vk, bool shift) override;
  void OnClick(Point p, bool shift) override;
  void OnDblClick(Point p) override;
  void OnDrag(Point p) override;
  void OnWheel(Point p, int dx, int dy) override;
  void Dump(std::vector<std::string>& lines, bool focused) const override;

  const TextEditState& State() const { return edit_; }
  // Where the text shows (inside the border, margins and scroll bar).
  Rect TextArea() const;
  const TextView& View() const { return view_; }

 private:
  void Changed();  // the caret or text moved: keep the caret in view
  TextEditState edit_;
  TextView view_;
  int marginLeft_ = 0;
  int marginRight_ = 0;
};

}  // namespace ui
