// Page E3 ルジオン (section 9): one Lugeon test per row, keyed by its test
// number, with its depths, pressure-control method, the maxima of its P-Q
// graph, start points, Lugeon value and critical pressure. PQデータ saves
// and closes the page so that the hub opens the detail page E4.
#pragma once

#include <string>

#include "borlex/grid/grid_page.h"

namespace borlex {

class CLugeonPageDlg : public GridPage {
 public:
  static constexpr int kRowLimit = 300;

  explicit CLugeonPageDlg(int sectionCode = 90);

  // The text an empty cell or the number field starts with: with 自動 on,
  // column 1 below a numbered row gets that number + 1 ("%04d"), else "".
  std::string DefaultCellText(int row, int column) const override;
  bool AutoNumber() const { return autoNumber_; }

 protected:
  void OnInitPage() override;
  void OnRowAdded() override;
  bool OnLeaveField(int column) override;
  int FocusAfterEntry(bool added) const override;

 private:
  bool autoNumber_ = true;
};

}  // namespace borlex
