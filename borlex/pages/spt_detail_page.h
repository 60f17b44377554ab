// Page E2 標準貫入試験詳細 (section 8): the blows of the standard penetration
// tests, one row per blow (depth, blow number, penetration, cumulative
// penetration, remark); the work file holds one block per depth with a blow
// group per blow. The key of a row is its depth with its blow number.
#pragma once

#include <string>

#include "borlex/grid/grid_page.h"

namespace borlex {

class CSptDetailPageDlg : public GridPage {
 public:
  static constexpr int kRowLimit = 300;
  static constexpr int kMaxReferenceDepths = 200;

  explicit CSptDetailPageDlg(int sectionCode = 80);

  // This blow's penetration plus those of the earlier blows at the same depth
  // in the grid; "" when a text is not numeric or below -1.
  std::string ComputeCumulativePenetration(const std::string& depth, const std::string& blow,
                                           const std::string& penetration) const;
  // Kind 1: the depth of row - 1; kind 2: the blow number of row (1 at a
  // new depth, else the blow above + 1 while 自動増分 is set).
  std::string GetNextValue(int row, int kind) const;
  // Empties the field edits: kind 1 all, 2 all but the depth, 3 all but the
  // depth and the blow number.
  void ClearFieldsAfter(int kind);
  void OnSelectReferenceDepth();

 protected:
  void OnInitPage() override;
  int LoadRows() override;
  bool SaveRows() override;
  void OnFieldsRead() override;
  void ShowFieldsRead() override;
  void OnRowStoring() override;
  void OnRowShown(int row, int column) override;
  void OnRowAdded() override;
  bool OnLeaveField(int column) override;
  bool EnterVisits(int column) const override;
  int FocusAfterAdd(bool added) override;
  int FocusAfterOverwrite(bool done) override;
  std::string DefaultCellText(int row, int column) const override;

 private:
  bool AutoIncrement() const;
  bool AutoCumulative() const;
  void LoadReferenceDepths();
};

}  // namespace borlex
