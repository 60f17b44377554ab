// The style dialogs of the simplified logs (one for the five kinds) and of
// the cross section, on one table of controls and settings lines; the
// cross-section dialog lacks the controls of the simplified logs only.
#pragma once

#include <string>

#include "dravix/dialogs/dialog_kit.h"

namespace dravix {

// Kind 2 "土質", 3 "岩盤", 4 "地すべり", 5 "スウエーデン", 6 "簡易動的コーン貫入試験"; else empty.
std::string GetSimpleLogKindName(int kind);

class CStyleDlg : public DravixDialog {
 public:
  bool OnInitDialog() override;
  void OnOK() override;
  void SetExample();    // 1045 "設定 例"
  void SetGuideline();  // 1046 "要領 例"
  void OnSubdivide();   // 1146 "細分する"
  // The controls of the Swedish plot depth and the N-value part; the strip widths.
  void HideSwedishControls();
  void DisableStripWidths();

  ConversionSettings values;

 protected:
  CStyleDlg(bool simpleLog, int kind);
  bool simple_;
  int kind_;
};

// Template 130: kinds 2..6; line 70 is the dialog's for every kind, the
// caller keeps it for kind 5 only.
class CSimpleLogStyleDlg : public CStyleDlg {
 public:
  explicit CSimpleLogStyleDlg(int kind) : CStyleDlg(true, kind) {}
};

// Template 132.
class CSectionStyleDlg : public CStyleDlg {
 public:
  CSectionStyleDlg() : CStyleDlg(false, 7) {}
};

}  // namespace dravix
