// Page Ds: the eight sections whose records are a lower-end depth with at most
// one value (6 観察記事枠線, 36 削孔速度, 38 給圧条件, 39 回転数, 42 コア採取率,
// 43 最大コア長, 44 RQD, 45 コア質量). The section code picks the layout; a
// list of reference depths taken from another section's work file fills the
// depth field.
#pragma once

#include <string>

#include "borlex/grid/grid_page.h"

namespace borlex {

class CDepthValuePageDlg : public GridPage {
 public:
  static constexpr int kRowLimit = 300;
  static constexpr int kReferenceLimit = 200;  // entries of the reference list

  explicit CDepthValuePageDlg(int sectionCode = 360);

  // 0 D2 ... 7 S4, by the section code (0 for a code the page does not serve).
  int PageIndex() const { return index_; }

 protected:
  void OnInitPage() override;

 private:
  void LoadReferenceDepths();
  void OnSelchangeReferenceDepth();

  int index_;
};

}  // namespace borlex
