#include "platform/ui/button.h"

#include <algorithm>

#include "platform/ui/dialog.h"

namespace ui {

bool ButtonCtl::CanFocus() const { return cls_ != CtlClass::GroupBox && Control::CanFocus(); }

void ButtonCtl::OnClick(Point, bool) {
  if (cls_ == CtlClass::GroupBox) return;
  if (style_ & kAuto) {
    if (cls_ == CtlClass::CheckBox) {
      check_ = check_ ? 0 : 1;
    } else if (cls_ == CtlClass::RadioButton) {
      // An automatic radio button checks itself and clears the rest of its group.
      const auto& ctls = owner_->Controls();
      auto self = std::find_if(ctls.begin(), ctls.end(), [this](const auto& c) { return c.get() == this; });
      auto first = self;
      while (first != ctls.begin() && !((*first)->GetStyle() & kGroup)) --first;
      for (auto it = first; it != ctls.end(); ++it) {
        if (it != first && ((*it)->GetStyle() & kGroup)) break;
        if (auto* b = dynamic_cast<ButtonCtl*>(it->get()); b && b->Class() == CtlClass::RadioButton)
          b->check_ = 0;
      }
      check_ = 1;
    }
  }
  owner_->Command(id_);
}

bool ButtonCtl::OnKey(int vk, bool) {
  // Space presses the focused button, as a click.
  if (vk == ' ') {
    OnClick({}, false);
    return true;
  }
  return false;
}

}  // namespace ui
