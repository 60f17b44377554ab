// Combo boxes: simple, drop-down and drop-down list, with an edit part that
// shares the edit's caret handling.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/edit.h"

namespace ui {

constexpr int CB_ERR = -1;
constexpr int CB_ERRSPACE = -2;

class ComboCtl : public Control {
 public:
  ComboCtl(Dialog* owner, const ControlTemplate& t);
  std::string GetText() const override { return edit_.text; }
  void SetText(const std::string& text) override;

  int AddString(const std::string& s);  // index, or CB_ERRSPACE when full
  int InsertString(int index, const std::string& s);
  int DeleteString(int index);
  void ResetContent();
  int GetCount() const { return static_cast<int>(items_.size()); }
  int GetCurSel() const { return curSel_; }
  int SetCurSel(int index);  // no notification; -1 clears
  std::string GetLBText(int index) const;
  int FindStringExact(const std::string& s) const;
  bool IsDropListOnly() const { return HasStyle(kDropDownList); }
  bool IsSimple() const { return HasStyle(kSimple); }
  void ShowDropDown(bool on);
  bool GetDroppedState() const { return dropped_; }
  // Tests can make the list refuse entries beyond a count (as when memory runs out).
  void SetCapacity(int maxItems) { capacity_ = maxItems; }
  // The edit part's caret and selection (byte offsets).
  const TextEditState& EditState() const { return edit_; }
  static constexpr int kEditHeight = 22;
  Rect HitRect() const override;

  bool SetItemData(int index, const std::string& data);
  std::string GetItemData(int index) const;

  // A person picking entry n in the list: text, selection, CBN_SELCHANGE.
  void Pick(int n);
  // A person typing text into the edit part: no entry is selected any more.
  void TypeText(const std::string& text);

  bool OnKey(int vk, bool shift) override;
  void OnChars(const std::string& chars) override;
  void OnFocus(bool gained) override;
  void Dump(std::vector<std::string>& lines, bool focused) const override;

 private:
  std::vector<std::string> items_;
  std::vector<std::string> data_;  // item data, one per entry
  int curSel_ = -1;
  bool dropped_ = false;
  int capacity_ = -1;
  TextEditState edit_;
};

}  // namespace ui
