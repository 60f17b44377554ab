// Page C: section 4 色調 and section 30 地盤材料の工学的分類, records of a
// lower-end depth with one text. The section code picks the record, caption,
// value heading and word list; a word picked in the list is appended to the
// value.
#pragma once

#include <string>

#include "borlex/grid/grid_page.h"

namespace borlex {

class CColorSoilClassDlg : public GridPage {
 public:
  static constexpr int kRowLimit = 300;
  static constexpr int kWordLimit = 249;  // lines of the word list

  explicit CColorSoilClassDlg(int sectionCode = 40);

  // 1 for section 30 (code 300), else 0.
  int PageIndex() const { return index_; }

 protected:
  void OnInitPage() override;

 private:
  void LoadWordList(const std::string& path);
  void OnSelchangeWord();

  int index_;
};

}  // namespace borlex
