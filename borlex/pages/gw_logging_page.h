// Page V1 地下水検層 (section 50): one tracer groundwater logging run per row,
// keyed by its logging number, with its depths, water level, method code,
// electrolyte concentration and the comma list of its measuring times.
// 比抵抗データ saves and closes the page so that the hub opens page V2.
#pragma once

#include <string>

#include "borlex/grid/grid_page.h"

namespace borlex {

class CGwLoggingPageDlg : public GridPage {
 public:
  static constexpr int kRowLimit = 200;
  // Measuring times a run keeps, read and written.
  static constexpr std::size_t kTimeLimit = 100;

  explicit CGwLoggingPageDlg(int sectionCode = 500);

  // The text an empty number cell or the number field starts with: with 自動増分
  // on, column 1 below a row gets that row's number + 1 ("%04d"), or the
  // row's number itself when it is no number.
  std::string DefaultCellText(int row, int column) const override;
  bool AutoIncrement() const { return autoIncrement_; }

 protected:
  void OnInitPage() override;
  void OnRowAdded() override;
  bool OnLeaveField(int column) override;
  int FocusAfterAdd(bool added) override;
  int FocusAfterOverwrite(bool done) override;

 private:
  bool autoIncrement_ = true;
};

}  // namespace borlex
