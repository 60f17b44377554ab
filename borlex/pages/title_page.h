// Page A 標題情報 (section 1, work file Ztmp10.tmp): one record of 62 fields,
// one control each, kept with the element walk of the header page. The page
// also shows the third-order grid-square code of the borehole's position.
#pragma once

#include "platform/ui/dialog.h"

namespace borlex {

// The JIS X 0410 third-order (about 1 km) grid-square code of a position in
// degrees, as an 8-digit number: -1 for a latitude or longitude not above -1,
// 0 for one below 1 or a position outside the code's range.
int LatLonToMeshCode(double latitude, double longitude);

class CTitleInfoPageDlg : public ui::Dialog {
 public:
  CTitleInfoPageDlg();
  bool OnInitDialog() override;
  void OnOK() override;
  bool PreTranslateMessage(ui::Msg& msg) override;

  // Edit 1033 := the grid-square code of the six position fields, when all
  // six start numerically.
  void UpdateMeshCode();

  int sectionCode = 10;

 private:
  void KeepCodeOnly(int comboId);
  void OnSeconds();
};

}  // namespace borlex
