// Page H 孔内載荷試験 (section 24): one borehole loading test per row, with
// its method, loading pattern, pressures and the three moduli typed as
// x.xxE+nn.
#pragma once

#include "borlex/grid/grid_page.h"

namespace borlex {

class CLoadTestPageDlg : public GridPage {
 public:
  static constexpr int kRowLimit = 100;

  explicit CLoadTestPageDlg(int sectionCode = 240);

 protected:
  bool OnLeaveField(int column) override;
};

}  // namespace borlex
