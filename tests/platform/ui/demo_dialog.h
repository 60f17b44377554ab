// A dialog made for the tests of the window model: one control of each kind,
// a nested dialog, message boxes, a file dialog and an Enter-key mode.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/frame.h"

namespace demo {

enum : int {
  kName = 1001,
  kKind = 1002,
  kGrid = 1003,
  kConfirm = 1004,
  kRadioA = 1005,
  kRadioB = 1006,
  kSave = 1007,
  kAsk = 1008,
  kNote = 1009,
  kInfo = 1010,
  kChild = 1011,
  kCount = 1012,
  kChildEdit = 2001,
};

constexpr int kQuestionId = 130;

class DemoDialog : public ui::Dialog {
 public:
  // enterMode 0: Enter reaches the default button; 1: moves to the next
  // control; 2: is swallowed.
  explicit DemoDialog(int enterMode = 0);

  bool OnInitDialog() override;
  bool PreTranslateMessage(ui::Msg& msg) override;
  void DoDataExchange(ui::DataExchange& dx) override;

  std::vector<std::string> events;  // handler calls in order ("kill 1001", "click 1007", ...)
  int enterSeen = 0;                // Enters that reached PreTranslateMessage
  int count = 3;                    // exchanged with edit 1012
  std::string name;                 // exchanged with edit 1001
  std::string savedPath;
  bool disableSaveOnKill = false;   // edit 1001's kill focus disables 1007

 private:
  int enterMode_;
};

const ui::DialogTemplate& ChildTemplate();

// Registers the string table the demo uses.
void RegisterStrings();

// The main window of the demo program: menu 100 opens the dialog with Enter
// mode 0, 101 with mode 1, 102 with mode 2.
void RunDemoApplication();

}  // namespace demo
