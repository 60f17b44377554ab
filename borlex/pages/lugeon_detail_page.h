// Page E4 ルジオン詳細データ (section 10): the measured points {test number,
// effective pressure P, injection rate Q} of every Lugeon test, and the P-Q
// curve of one test drawn on canvas 1092, scaled by the maxima the E3 page
// keeps for that test.
#pragma once

#include <string>
#include <vector>

#include "borlex/grid/grid_page.h"

namespace borlex {

class CLugeonDetailPageDlg : public GridPage {
 public:
  static constexpr int kRowLimit = 1200;
  static constexpr int kTestListLimit = 249;

  struct TestEntry {
    int number = 0;
    int pressureMax = 0;
    int injectionMax = 0;
  };

  explicit CLugeonDetailPageDlg(int sectionCode = 100);

  // The maxima of test n from the E3 list; a maximum <= 0, or a test the list
  // lacks, gives 5 (P) and 25 (Q). Shown in edits 1001 and 1047.
  void SelectTestScales(int number);
  // Checks the maxima (message 4024) and repaints the curve.
  void DrawPqGraph();
  // ＰＱグラフ: the curve of the test in edit 1006, when that is a number > 0.
  void OnPqGraph();
  void OnInsertRow();
  void MoveRowUp();
  void MoveRowDown();
  std::string DefaultCellText(int row, int column) const override;

  double PressureScaleMax() const { return pressureScaleMax_; }
  double InjectionScaleMax() const { return injectionScaleMax_; }
  const std::vector<TestEntry>& TestList() const { return tests_; }
  bool ValidateFields(int count, MessageMode mode) override;
  bool PreTranslateMessage(ui::Msg& msg) override;

 protected:
  void OnInitPage() override;
  void OnFieldsCleared() override;
  void OnRowAdded() override;
  void OnRowClicked(int row) override;
  bool OnLeaveField(int column) override;
  // Its run number goes into a row only by 追加 and 上書き.
  bool RowTakesTyping(int column) const override { return column != 1; }
  int FocusAfterEntry(bool added) const override;
  int FindSameRecord(int lastRow) const override;

 private:
  void LoadTestList();
  void OnSelchangeTestList();
  void PaintGraph();

  std::vector<TestEntry> tests_;
  double pressureScaleMax_ = 5;
  double injectionScaleMax_ = 25;
  bool firstDrawn_ = false;
  int shownTest_ = -1;  // the test of the list last taken into the fields
};

}  // namespace borlex
