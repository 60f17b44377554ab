// Page Q1 削孔工程 (section 34): the drilled depth, the casing bottom and the
// date of each measurement. Cell keys follow the second key rule; a year
// typed into combo 1007 replaces the year of every date at once.
#pragma once

#include <string>

#include "borlex/grid/grid_page.h"

namespace borlex {

class CDrillingProcessPageDlg : public GridPage {
 public:
  static constexpr int kRowLimit = 200;

  explicit CDrillingProcessPageDlg(int sectionCode = 340);

  // "yyyy-mm-" of the date of row when check box 1081 is set and the date has
  // more than 7 bytes, else "".
  std::string GetKeptYearMonth(int row) const;
  // 年 上書き: the year of combo 1007 into every date of the form year-rest.
  void OnOverwriteYear();
  static std::string GetCurrentYearText();

 protected:
  void OnInitPage() override;
  void OnRowAdded() override;
  bool OnLeaveField(int column) override;
  bool RowTakesTyping(int column) const override;
  std::string DefaultCellText(int row, int column) const override;
};

}  // namespace borlex
