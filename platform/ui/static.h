// A label: text only, it takes neither focus nor clicks.
#pragma once

#include "platform/ui/control.h"

namespace ui {

class StaticCtl : public Control {
 public:
  using Control::Control;
};

}  // namespace ui
