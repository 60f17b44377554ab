// A message box as a dialog of the window model: the text and the buttons of
// the set, the default answer's button focused. Enter presses the focused
// button, Esc answers Cancel (OK in a box with only OK), the letters of the
// buttons' marks press them and Ctrl+C copies the text (the whole list, where
// the box shows part of one).
#pragma once

#include <string>

#include "platform/ui/dialog.h"
#include "platform/ui/frontend.h"

namespace screen {

class MessageBoxDialog : public ui::Dialog {
 public:
  static constexpr int kTemplateId = -2;
  static constexpr int kTextId = 65535;

  // caption: the program's name (CP932).
  MessageBoxDialog(const ui::MessageBoxRequest& req, const std::string& caption);

  bool OnInitDialog() override;
  void OnCancel() override;
  bool PreTranslateMessage(ui::Msg& msg) override;

 private:
  ui::MbButtons buttons_;
  std::string text_;  // what Ctrl+C copies
};

}  // namespace screen
