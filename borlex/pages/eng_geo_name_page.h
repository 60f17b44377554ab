// Page B 工学的地質区分名 現場土質名 (section 2): layers with their name,
// symbol, rock group and up to three sets of rock and soil codes, picked from
// the four B09 code masters. The work file begins with "<コア情報>".
#pragma once

#include <string>
#include <vector>

#include "borlex/grid/grid_page.h"

namespace borlex {

class CEngGeoNamePageDlg : public GridPage {
 public:
  static constexpr int kRowLimit = 300;

  explicit CEngGeoNamePageDlg(int sectionCode = 20);

  // Fills picker list listId from a B09 code master: name, symbol, code and
  // a fourth value per line, a heading ("[" or "{") with the symbol "－－－"
  // and no code. A master that cannot be opened is named in a message.
  void LoadCodeMasterList(const std::string& path, int listId);
  // Sets 2 and 3 enabled, then the rock-group code of the combo disables
  // them: 1 (単一種の岩石) both, 2 (互層) set 3.
  void ApplyRockGroupRule();
  // Makes set (1 to 3) current for the pickers and enables its fields.
  void SetCurrentSet(int set);
  int CurrentSet() const { return currentSet_; }

 protected:
  void OnInitPage() override;
  bool OnLeaveField(int column) override;
  void OnGridClicked(int row) override;
  // A layer whatever its depth holds.
  bool TakeLoadedRow(std::vector<std::string>& cells) override { return HoldsAnyCell(cells); }
  std::string ComposeSectionFile(const std::vector<RecordValues>& records) const override;

 private:
  void OnPick(int picker);
  void TakePickerName(int picker, bool append);
  void ClearPickerEdits();
  void EnableSet(int set, bool on);

  int currentSet_ = 1;
};

}  // namespace borlex
