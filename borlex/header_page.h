// The header page (template 134 "0 基礎情報"): the header fragment Ztmp0.tmp,
// the XML declaration, the document type, the root start tag and the 基礎情報
// block with the publication flag.
#pragma once

#include "platform/ui/dialog.h"

namespace borlex {

class CBasicInfoDlg : public ui::Dialog {
 public:
  CBasicInfoDlg();
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void OnKillFocusCode();
};

}  // namespace borlex
