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

  void SetAll(const std::string& t);  // caret after the last character
  void ReplaceSelection(const std::string& s);
  // Editing and caret keys; returns true when the text changed.
  bool Key(int vk, bool shift, bool multiLine, bool* used);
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
  void Dump(std::vector<std::string>& lines, bool focused) const override;

  const TextEditState& State() const { return edit_; }

 private:
  TextEditState edit_;
  int marginLeft_ = 0;
  int marginRight_ = 0;
};

}  // namespace ui
