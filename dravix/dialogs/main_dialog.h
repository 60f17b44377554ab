// CDravixDlg: Dravix's main dialog. The user picks a conversion kind, opens
// a source log and saves it converted; the run marker exists while it is
// open. The item and style buttons belong to the current kind only.
#pragma once

#include "platform/run_marker.h"
#include "platform/ui/dialog.h"

namespace dravix {

// Control ids of the main dialog.
enum MainDialogId : int {
  kIdKindSoil = 1000,     // 1000..1004: kinds 2..6
  kIdKindSection = 1005,  // kind 7
  kIdKindLogDxf = 1007,   // kind 8
  kIdKindTivraFile = 1010,
  kIdKindStelvoFile = 1011,
  kIdWriterText = 1012,
  kIdSourcePath = 1013,   // 1013..1018: the loaded source
  kIdSourceLast = 1018,
  kIdOpen = 1022,
  kIdSaveAs = 1023,
  kIdPatternUpdate = 1030,
  kIdAutoFileName = 1031,
  kIdNote = 1033,
  kIdSavedPath = 1035,
  kIdKeyOption = 1045,
  kIdVersion = 1046,
  kIdLogKind = 1053,
  kIdSourceCaption = 1149,
};

constexpr int kAboutCommand = 16;  // system-menu command of the about box

class CDravixDlg : public ui::Dialog {
 public:
  CDravixDlg();

  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  bool PreTranslateMessage(ui::Msg& msg) override;
  void OnSysCommand(int id) override;

  // Disables every item and style button and 1053, then enables the kind's.
  void EnableKindButtons(int kind);
  void CheckKindRadio(int kind);
  // Empties edits 1013..1018 and the log tables.
  void ClearSource();
  // 1 "距離 標高 1st", else "総削孔長 m".
  void SetSourceCaption(int mode, int controlId);
  // Button 1022: reads a source log into the tables.
  void OnOpen();
  // Button 1023: writes the loaded source in the form of the current kind.
  void OnSaveAs();

  // The sub-dialogs of the item, style and option buttons.
  void OnKindItems(int kind);  // 1024..1027, 1050: kinds 2..6
  void OnSectionItems();       // 1028
  void OnSimpleLogStyle();     // 1029, 1039, 1040, 1048, 1052
  void OnSectionStyle();       // 1049
  void OnCadLogSettings();     // 1051
  void OnLogKind();            // 1053
  void OnKeyOption();          // 1045

  // Set by every confirmed drawing-item dialog.
  int ItemsChanged() const { return itemsChanged_; }
  void SetItemsChanged(int on) { itemsChanged_ = on; }

 private:
  void OnKind(int kind);
  void OnVersion();
  void OnDestroy();
  // Saves the item file; 404 when it cannot be written.
  bool SaveItems();
  // Saves a settings file by saver; 404 when it cannot be written.
  void SaveSettingsOrSay(bool (*saver)(const std::string&), const std::string& path);
  // Kind 4: message 395 when the scale text is above 2.01; Yes makes it 2.0.
  void AskWaterTextSize();

  int itemsChanged_ = 0;
  plat::RunMarker marker_;  // held while the dialog is open
};

}  // namespace dravix
