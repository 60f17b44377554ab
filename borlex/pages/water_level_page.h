// Page P 孔内水位 (section 33): water-level readings by date, drilling state
// and level, with a remark from the reference dictionary's list "水位備考".
// The rows keep the order the user gives them: 行 挿入, ↑ and ↓ place them,
// and OK writes them in grid order, empty rows in between included.
#pragma once

#include <string>

#include "borlex/grid/grid_page.h"
#include "borlex/reference_dictionary.h"

namespace borlex {

class CWaterLevelPageDlg : public GridPage {
 public:
  static constexpr int kRowLimit = 100;

  explicit CWaterLevelPageDlg(int sectionCode = 330);

  bool ValidateFields(int count, MessageMode mode) override;
  // "yyyy-mm-" of the date of the row before row (from 1) while check box
  // 1081 is set, else "".
  std::string GetKeptYearMonth(int row) const;
  void OnInsertRow();
  void OnMoveUp();
  void OnMoveDown();
  void OnOverwriteYear();
  const ReferenceDictionary& Dictionary() const { return dictionary_; }

 protected:
  void OnInitPage() override;
  void OnRowAdded() override;
  bool OnLeaveField(int column) override;
  std::string DefaultCellText(int row, int column) const override;
  // Every reading that holds a value, one without a date too (an older file's level).
  bool TakeLoadedRow(std::vector<std::string>& cells) override { return HoldsAnyCell(cells); }
  int FindSameRecord(int lastRow) const override;
  bool SaveRows() override;

 private:
  ReferenceDictionary dictionary_;
};

}  // namespace borlex
