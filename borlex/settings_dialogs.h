// The small settings dialogs of the menu "設定": exchange-file options, geology
// master path and Enter-key behaviour.
#pragma once

#include <string>

#include "platform/ui/dialog.h"

namespace borlex {

// Template 202: the seven option bits of BedXmlOptionBits as check boxes.
class CBoringXmlOptionsDlg : public ui::Dialog {
 public:
  CBoringXmlOptionsDlg();
  bool OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(ui::DataExchange& dx) override;

  std::string bits;  // decimal text of the bit set, in and out
};

// Template 175: the path of the geology-name master.
class CGeoMasterDlg : public ui::Dialog {
 public:
  CGeoMasterDlg();
  void DoDataExchange(ui::DataExchange& dx) override;

  std::string path;
};

// Template 217: the Enter key's behaviour on the data-entry pages.
class CKeyBehaviorDlg : public ui::Dialog {
 public:
  CKeyBehaviorDlg();
  void DoDataExchange(ui::DataExchange& dx) override;

  int mode = -1;  // 0 standard, 1 next field, 2 swallowed; -1 none chosen
};

}  // namespace borlex
