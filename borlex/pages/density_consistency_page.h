// Page F 相対密度稠度 (section 11): per layer, keyed by its lower depth, a
// relative-density and a relative-consistency code with their state texts.
#pragma once

#include "borlex/grid/grid_page.h"

namespace borlex {

class CDensityConsistencyPageDlg : public GridPage {
 public:
  static constexpr int kRowLimit = 300;

  explicit CDensityConsistencyPageDlg(int sectionCode = 110);
};

}  // namespace borlex
