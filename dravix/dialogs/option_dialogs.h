// The smaller option dialogs of the converter: the Enter-key option, the
// kind of editor-style log, the settings of the editor-style log drawing
// and the cross-section drawing items. The caller puts the values in before
// DoModal and takes them back after OK.
#pragma once

#include "dravix/dialogs/dialog_kit.h"

namespace dravix {

// Template 157: EnterKeyMode 0, 1, 2 (radios 1000..1002).
class CKeyOptionDlg : public DravixDialog {
 public:
  CKeyOptionDlg();
  bool OnInitDialog() override;
  void OnOK() override;
  int mode = 0;
};

// Template 163: LogKind 0..4 (radios 1000..1004).
class CLogKindDlg : public DravixDialog {
 public:
  CLogKindDlg();
  bool OnInitDialog() override;
  void OnOK() override;
  int kind = 0;
};

// Template 133: the settings of the editor-style log drawing (kind 8).
class CCadLogDlg : public DravixDialog {
 public:
  CCadLogDlg();
  bool OnInitDialog() override;
  void OnOK() override;
  void SetDefaults();   // button 1045 "標準の設定"
  void OnSubdivide();   // check box 1146 "細分する"
  ConversionSettings values;
};

// Template 131: the Swedish items of cross sections, lines 85..88.
class CSectionItemDlg : public DravixDialog {
 public:
  CSectionItemDlg();
  bool OnInitDialog() override;
  void OnOK() override;
  void SetExample();  // button 1045 "設定 例"
  ConversionSettings values;
};

}  // namespace dravix
