// Page E1 標準貫入試験 (section 7): one standard penetration test per row,
// with the blows and penetration (mm) of its three 100 mm intervals and the
// totals. In 100 mm mode the intervals are typed and the totals computed; in
// 300 mm mode only the totals are typed.
#pragma once

#include <string>

#include "borlex/grid/grid_page.h"

namespace borlex {

// The totals of a test from its three intervals (blows, penetration): an
// interval counts when its blow count is numeric, a missing penetration as
// 100 mm; blows are capped at 999 and a zero total is "00" when doubleZero.
// Both totals are empty when no interval has a blow count.
void ComputeSptTotals(const std::string blows[3], const std::string penetrations[3], bool doubleZero,
                      std::string& totalBlows, std::string& totalPenetration);

class CSptPageDlg : public GridPage {
 public:
  static constexpr int kRowLimit = 300;

  explicit CSptPageDlg(int sectionCode = 70);

  bool Mode100mm() const { return mode100mm_; }
  double DepthStep() const { return depthStep_; }
  void OnMode100mm();
  void OnMode300mm();
  // The totals of the fields read (columns 8 and 9 from 2 to 7).
  void UpdateTotals();
  // The depth proposed after row: its depth plus the step, "" without one.
  std::string GetNextDepth(int row, int column) const;
  bool ValidateFields(int count, MessageMode mode) override;

 protected:
  void OnInitPage() override;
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
  void SetDepthStep(double step) { depthStep_ = step; }
  bool mode100mm_ = true;
  double depthStep_ = 1.0;
  bool mmWarningShown_ = false;
};

}  // namespace borlex
