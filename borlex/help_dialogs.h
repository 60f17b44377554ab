// The help and about dialogs.
#pragma once

#include "platform/ui/dialog.h"

namespace borlex {

// Template 148: the lines of "\Help.txt" in a simple combo box, and a button
// that opens the text with the desktop's viewer.
class CHelpDlg : public ui::Dialog {
 public:
  CHelpDlg();
  bool OnInitDialog() override;
  void OnOpenAndPrint();
};

// Template 100: the program's version.
class CBorlexAboutDlg : public ui::Dialog {
 public:
  CBorlexAboutDlg();
};

}  // namespace borlex
