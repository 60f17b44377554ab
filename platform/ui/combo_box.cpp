#include "platform/ui/combo_box.h"

#include <algorithm>

#include "platform/ui/dialog.h"
#include "platform/ui/frontend.h"

namespace ui {

ComboCtl::ComboCtl(Dialog* owner, const ControlTemplate& t)
    : Control(owner, t), items_(t.items), data_(t.items.size()) {
  edit_.SetAll(IsDropListOnly() ? std::string() : t.text);
}

void ComboCtl::SetText(const std::string& text) {
  if (IsDropListOnly()) {
    curSel_ = FindStringExact(text);
    edit_.SetAll(curSel_ >= 0 ? items_[curSel_] : std::string());
    return;
  }
  edit_.SetAll(text);
}

int ComboCtl::AddString(const std::string& s) {
  if (capacity_ >= 0 && GetCount() >= capacity_) return CB_ERRSPACE;
  items_.push_back(s);
  data_.emplace_back();
  return GetCount() - 1;
}

int ComboCtl::InsertString(int index, const std::string& s) {
  if (capacity_ >= 0 && GetCount() >= capacity_) return CB_ERRSPACE;
  if (index < 0 || index > GetCount()) index = GetCount();
  items_.insert(items_.begin() + index, s);
  data_.insert(data_.begin() + index, std::string());
  if (curSel_ >= index) ++curSel_;
  return index;
}

int ComboCtl::DeleteString(int index) {
  if (index < 0 || index >= GetCount()) return CB_ERR;
  items_.erase(items_.begin() + index);
  data_.erase(data_.begin() + index);
  if (curSel_ == index) curSel_ = -1;
  else if (curSel_ > index) --curSel_;
  return GetCount();
}

void ComboCtl::ResetContent() {
  items_.clear();
  data_.clear();
  curSel_ = -1;
  if (IsDropListOnly()) edit_.SetAll("");
}

int ComboCtl::SetCurSel(int index) {
  if (index < 0 || index >= GetCount()) {
    curSel_ = -1;
    if (IsDropListOnly()) edit_.SetAll("");
    return CB_ERR;
  }
  curSel_ = index;
  edit_.SetAll(items_[index]);
  return index;
}

std::string ComboCtl::GetLBText(int index) const {
  return index >= 0 && index < GetCount() ? items_[index] : std::string();
}

int ComboCtl::FindStringExact(const std::string& s) const {
  for (int i = 0; i < GetCount(); ++i)
    if (items_[i] == s) return i;
  return CB_ERR;
}

bool ComboCtl::SetItemData(int index, const std::string& data) {
  if (index < 0 || index >= GetCount()) return false;
  data_[index] = data;
  return true;
}

std::string ComboCtl::GetItemData(int index) const {
  return index >= 0 && index < GetCount() ? data_[index] : std::string();
}

void ComboCtl::TypeText(const std::string& text) {
  edit_.SetAll(text);
  curSel_ = -1;
  Fire(Notify::Change);
}

Rect ComboCtl::HitRect() const {
  if (IsSimple() || dropped_) return rect_;
  return {rect_.left, rect_.top, rect_.right, rect_.top + std::min(rect_.Height(), kEditHeight)};
}

void ComboCtl::ShowDropDown(bool on) { dropped_ = on && !IsSimple(); }

// The edit text is updated before CBN_SELCHANGE, so a handler reads the entry picked.
void ComboCtl::Pick(int n) {
  if (n < 0 || n >= GetCount()) return;
  SetCurSel(n);
  dropped_ = false;
  Fire(Notify::SelChange);
}

bool ComboCtl::OnKey(int vk, bool shift) {
  if (vk == VK_F4 && !IsSimple()) {
    dropped_ = !dropped_;
    return true;
  }
  if (dropped_ && (vk == VK_RETURN || vk == VK_ESCAPE)) {
    dropped_ = false;
    return true;
  }
  if (vk == VK_UP || vk == VK_DOWN) {
    int n = curSel_ < 0 ? (vk == VK_DOWN ? 0 : -1) : curSel_ + (vk == VK_DOWN ? 1 : -1);
    if (n >= 0 && n < GetCount() && n != curSel_) {
      SetCurSel(n);
      Fire(Notify::SelChange);
    }
    return true;
  }
  if (IsDropListOnly()) return false;
  bool used = false;
  if (edit_.Key(vk, shift, false, &used)) Fire(Notify::Change);
  return used;
}

void ComboCtl::OnChars(const std::string& chars) {
  if (IsDropListOnly()) {
    // A typed character picks the next entry that starts with it.
    if (chars.empty()) return;
    for (int k = 1; k <= GetCount(); ++k) {
      int i = (std::max(curSel_, -1) + k) % GetCount();
      if (items_[i].compare(0, chars.size(), chars) == 0) {
        if (i != curSel_) {
          SetCurSel(i);
          Fire(Notify::SelChange);
        }
        return;
      }
    }
    return;
  }
  std::string s;
  for (char c : chars)
    if (static_cast<unsigned char>(c) >= 0x20) s += c;
  if (s.empty()) return;
  edit_.ReplaceSelection(s);
  curSel_ = -1;
  Fire(Notify::Change);
}

void ComboCtl::OnFocus(bool gained) {
  if (!gained) dropped_ = false;
}

void ComboCtl::Dump(std::vector<std::string>& lines, bool focused) const {
  std::string head = DumpHead(focused);
  if (dropped_) head += " dropped";
  lines.push_back(head);
  for (int i = 0; i < GetCount(); ++i)
    lines.push_back("entry " + std::to_string(i) + ": " + Quote(items_[i]) + (i == curSel_ ? " selected" : ""));
}

}  // namespace ui
