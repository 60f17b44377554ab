// Borlex's application: the main window with menu 128 and the form view, which
// finds the data folder and the options when first shown and runs each menu
// command's dialog.
#pragma once

#include <functional>
#include <string>

#include "platform/run_marker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frame.h"

namespace borlex {

// Menu command ids.
enum Command : int {
  kCmdBoringXml = 32771,
  kCmdDataConvert = 32773,
  kCmdMgmtBoring = 32774,
  kCmdMgmtCorePic = 32775,
  kCmdMgmtGrndTest = 32776,
  kCmdMgmtOtherFiles = 32777,
  kCmdSoilTestList = 32778,
  kCmdDxfLogPattern = 32779,
  kCmdGeologyMaster = 32780,
  kCmdDataSheet = 32782,
  kCmdRefDictionary = 32783,
  kCmdOptions = 32784,
  kCmdKeyBehaviour = 32785,
  kCmdAppAbout = 57664,
  kCmdAppExit = 57665,
  kCmdHelpOperation = 57670,
};

// The form view of the main window (template 101).
class CBorlexView : public ui::Dialog {
 public:
  CBorlexView();
  // First display: folders, options, the run marker, leftover work files.
  // A second start on a data folder another Borlex holds says so and closes
  // the main window, touching no work file.
  bool OnInitDialog() override;

  // Binds every menu command of the frame to its handler; the frame is the
  // window a second start closes.
  void BindCommands(ui::Frame& frame);

  void OnBoringXml();
  void OnDataConvert();
  void OnDxfLogPattern();
  void OnGeologyMaster();
  void OnOptions();
  void OnKeyBehaviour();
  void OnMgmtBoring();
  void OnMgmtCorePic();
  void OnMgmtOtherFiles();
  void OnRefDictionary();
  void OnHelpOperation();
  void OnAppAbout();

  // The core-photo dialog runs through this hook once it exists: it gets the
  // text of option line 3 and returns the dialog's result with the text it
  // ended with.
  std::function<int(std::string& text)> runCorePicDialog;

 private:
  void Repaint();

  ui::Frame* frame_ = nullptr;
  plat::RunMarker marker_;  // held while the view runs
};

// The menu of the main window.
std::vector<ui::MenuItem> MainMenu();

// Removes the work files of sections 1 to 54 that can be opened.
void RemoveLeftoverWorkFiles();

// "\BorlexRun.tmp" in the data folder: held by the Borlex that runs on it.
std::string BorlexRunMarkerPath();

// Opens the main window and runs it until it closes.
void RunApplication();

}  // namespace borlex
