// Page D1 観察記事 (section 5) and Y 備考 (section 53): depth intervals with a
// note of several lines, kept in the grid with its line breaks as "\n" and
// edited only in the note field; remarks carry a title as well.
#pragma once

#include <string>
#include <vector>

#include "borlex/grid/grid_page.h"

namespace borlex {

class CObsNotesPageDlg : public GridPage {
 public:
  static constexpr int kRowLimit = 300;
  static constexpr int kRemarksCode = 530;

  // Section code 530 gives the remarks, any other the observation notes.
  explicit CObsNotesPageDlg(int sectionCode = 50);

  bool OnInitDialog() override;
  // The family's checks, and a lower depth that starts like a number.
  bool ValidateFields(int count, MessageMode mode) override;
  // 英数字チェック: the first rows whose note holds full-width letters or digits.
  void OnCheckFullWidth();
  bool IsRemarks() const { return remarks_; }

 protected:
  void OnInitPage() override;
  bool TakeLoadedRow(std::vector<std::string>& cells) override;

 private:
  bool remarks_;
  std::string lastLower_;  // the last numeric lower depth read, for a missing upper one
};

}  // namespace borlex
