// Page Qx: Q2 孔径・孔壁保護 (350, section 35) and Q7 送水 (400, section 40),
// records keyed by the lower depth of a drilled interval. The drilled depths
// of Q1 are offered as reference depths, the codes come from a code master
// "\Mst\Q2.cde" or "\Mst\Q7.cde", and Q2's protection reason from the
// reference dictionary's list "孔壁保護理由".
#pragma once

#include <string>

#include "borlex/grid/grid_page.h"
#include "borlex/reference_dictionary.h"

namespace borlex {

class CQxPageDlg : public GridPage {
 public:
  static constexpr int kRowLimit = 200;
  static constexpr int kReferenceDepthLimit = 200;
  static constexpr int kCodeLineLimit = 249;

  explicit CQxPageDlg(int sectionCode);

  // 1 for Q7 (400), else 0 (Q2).
  static int ModeOf(int sectionCode) { return sectionCode == 400 ? 1 : 0; }
  // Every line of the code master, whole, into combo 1026; message 4006 with
  // the path when it cannot be opened.
  void LoadCodeList(const std::string& path);
  const ReferenceDictionary& Dictionary() const { return dictionary_; }

 protected:
  void OnInitPage() override;
  bool OnLeaveField(int column) override;
  bool SaveRows() override;

 private:
  void LoadReferenceDepths();

  int mode_;
  ReferenceDictionary dictionary_;
};

}  // namespace borlex
