// Page I 透水試験 (section 25) and R 断層破砕帯区分 (section 41): depth
// intervals with a code from a fixed list, a text and a fifth field (the
// permeability coefficient in I, a remark in R). The section code chooses
// the mode.
#pragma once

#include "borlex/grid/grid_page.h"

namespace borlex {

class CPermeabilityPageDlg : public GridPage {
 public:
  static constexpr int kRowLimit = 100;

  explicit CPermeabilityPageDlg(int sectionCode = 250);

  // 1 for R (section code 410), else 0 for I.
  static int ModeOf(int sectionCode) { return sectionCode == 410 ? 1 : 0; }
  // Empties combo id, adds the mode's list up to its first entry shorter
  // than 2 bytes, then one empty entry.
  void FillCodeCombo(int mode, int comboId);

 protected:
  void OnInitPage() override;
  bool OnLeaveField(int column) override;
};

}  // namespace borlex
