// The small dialogs of the soil-test result list: the four local-coordinate
// points, and the second blocks of the data sheet (圧密 2, せん断 2, 透水 2).
// Each gets its texts from its opener, which takes them back only on OK.
#pragma once

#include <string>
#include <vector>

#include "borlex/delivery/soil_test_list_dlg.h"
#include "platform/ui/dialog.h"

namespace borlex {

// Cuts the text of a code combo before its first half-width blank after the
// first character ("99999 基準・規格外 その他" -> "99999"); returns the
// integer value of what is left.
int TrimComboToCode(ui::Dialog& dlg, int id);

class CSoilTestLocalCoordDlg : public ui::Dialog {
 public:
  CSoilTestLocalCoordDlg();
  bool PreTranslateMessage(ui::Msg& msg) override;
  void DoDataExchange(ui::DataExchange& dx) override;

  // Point 1 definition, coordinate, point 2 ..., as the list holds them.
  CSoilTestListDlg::LocalCoords texts;
};

// A second block: combo 1026 with the code, then the texts in 1006, 1010,
// 1011, ... Only the form of each kind differs.
class CSoilTestSecondBlockDlg : public ui::Dialog {
 public:
  enum class Codes { Consolidation, Shear, Permeability };
  CSoilTestSecondBlockDlg(const ui::DialogTemplate& tmpl, Codes codes, bool formEnterKey);
  bool OnInitDialog() override;
  bool PreTranslateMessage(ui::Msg& msg) override;
  void DoDataExchange(ui::DataExchange& dx) override;

  // code, text, values: as many as the form has fields.
  std::vector<std::string> values;

 private:
  Codes codes_;
  bool formEnterKey_;
};

class CConsolidation2Dlg : public CSoilTestSecondBlockDlg {
 public:
  static constexpr int kFields = 7;  // code, method, 圧縮指数 ... 圧力範囲
  CConsolidation2Dlg();
};

class CShear2Dlg : public CSoilTestSecondBlockDlg {
 public:
  static constexpr int kFields = 6;  // code, condition, c, φ, c', φ'
  CShear2Dlg();
};

class CPermeability2Dlg : public CSoilTestSecondBlockDlg {
 public:
  static constexpr int kFields = 3;  // code, method, coefficient
  CPermeability2Dlg();
};

// The opener's side: runs dlg on texts (as many as it has fields) and copies
// them back when it returns IDOK.
template <class SubDialog, class Texts>
int RunWithTexts(SubDialog& dlg, Texts& texts, Texts SubDialog::*member) {
  dlg.*member = texts;
  const int result = dlg.DoModal();
  if (result == ui::IDOK) texts = dlg.*member;
  return result;
}

}  // namespace borlex
