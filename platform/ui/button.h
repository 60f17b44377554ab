// Push buttons, check boxes, radio buttons and group boxes.
#pragma once

#include "platform/ui/control.h"

namespace ui {

// Push button, check box, radio button, group box.
class ButtonCtl : public Control {
 public:
  using Control::Control;
  int GetCheck() const { return check_; }
  void SetCheck(int state) { check_ = state; }
  bool IsPush() const { return cls_ == CtlClass::Button; }
  void OnClick(Point p, bool shift) override;
  bool OnKey(int vk, bool shift) override;
  bool CanFocus() const override;

 private:
  bool DumpChecked() const override { return check_ != 0; }
  int check_ = 0;
};

}  // namespace ui
