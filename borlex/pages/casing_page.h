// Page U1 保孔管 (section 48): casing rows of a lower-end depth, a kind code
// from a simple combo box and a remark.
#pragma once

#include <string>

#include "borlex/grid/grid_page.h"

namespace borlex {

class CCasingPageDlg : public GridPage {
 public:
  static constexpr int kRowLimit = 200;

  explicit CCasingPageDlg(int sectionCode = 480);

 private:
  void OnKillFocusKindCode();
};

// The code of a combo entry "code name": the text before its first blank when
// that blank stands after the first character, else the text itself.
std::string KindCodeOf(const std::string& text);

}  // namespace borlex
