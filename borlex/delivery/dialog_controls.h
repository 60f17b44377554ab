// The control templates the delivery dialogs are laid out with: a label, an
// edit field, a push button and a drop-down combo (initial items optional).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/control.h"

namespace borlex {

inline ui::ControlTemplate Label(int id, const char* text, ui::Rect r) { return {id, ui::CtlClass::Static, text, r}; }
inline ui::ControlTemplate Field(int id, ui::Rect r) { return {id, ui::CtlClass::Edit, "", r}; }
inline ui::ControlTemplate Button(int id, const char* text, ui::Rect r) { return {id, ui::CtlClass::Button, text, r}; }
inline ui::ControlTemplate Combo(int id, ui::Rect r, std::vector<std::string> items = {}) {
  return {id, ui::CtlClass::ComboBox, "", r, ui::kDropDown | ui::kVScroll, std::move(items)};
}

}  // namespace borlex
