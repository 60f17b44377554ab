// Page L 試料採取 (section 29): samples by depth interval with a sample
// number, a sampling-method code, a free method text for code 999 and the
// names of the tests made on the sample, picked from the test-kind list. The
// button N値深度コピー turns the intervals of the standard penetration tests
// (section 7) into sample rows.
#pragma once

#include <string>

#include "borlex/grid/grid_page.h"

namespace borlex {

class CSamplingPageDlg : public GridPage {
 public:
  static constexpr int kRowLimit = 300;
  // Test names a sample keeps, read and written alike.
  static constexpr int kTestNameLimit = 30;
  // The method code whose free text edit 1012 takes.
  static constexpr int kOtherMethodCode = 999;

  explicit CSamplingPageDlg(int sectionCode = 290);

  // List box 1023 from field 2 of the test-kind list; message 4006 when the
  // file cannot be opened.
  void LoadTestList(const std::string& path);
  // Combo 1026 from the whole lines of the method code master; message 4006
  // when it cannot be opened.
  void LoadMethodCodeList(const std::string& path);

 protected:
  void OnInitPage() override;
  // Besides the family's check, 追加 and 上書き say when the lower depth is
  // not a number; the row is taken all the same.
  bool ValidateFields(int count, MessageMode mode) override;

 private:
  void OnCopySptDepths();
  void OnTestListSelChange();
  void OnSetFocusMethodText();
};

// The intervals of the standard penetration tests of a section-7 work file
// into BoringTable_C rows 1 to 300: cell 1 the start depth as written, cell 2
// the end depth, start + total penetration (millimetres), "%.2f", when the
// total is a number. Returns the number of tests taken, -1 when the file
// cannot be read.
int ReadSptEndDepths(const std::string& path);

}  // namespace borlex
