// COthrFlsMgmtDlg: the other documents management file OTHRFLS.XML, one grid
// row per document (at most 200) in the order the user gives them (↑, ↓).
// 上書き writes the selected row; 開く puts the rows of a file in front of the
// rows there; 保存 writes every row that has a file name, in grid order. The
// software names are learnt in the reference dictionary on every save.
#pragma once

#include <string>

#include "borlex/grid/grid_page.h"
#include "common/open_account.h"
#include "borlex/reference_dictionary.h"

namespace borlex {

class COthrFlsMgmtDlg : public GridPage {
 public:
  static constexpr int kRowLimit = 200;

  COthrFlsMgmtDlg();

  bool SaveOthrFlsXml();
  void OnOpenOthrFlsXml();
  void OnMoveUp();
  void OnMoveDown();

  const std::string& LastOthrFlsPath() const { return lastPath_; }
  bool ValidateFields(int count, MessageMode mode) override;

 protected:
  void OnInitPage() override;
  bool SaveRows() override { return SaveOthrFlsXml(); }
  void DoDataExchange(ui::DataExchange&) override {}
  void OnFieldsCleared() override;

 private:
  // Another row than except (from 1; 0: none) holding the file name of the
  // fields, 0 when none.
  int FindSameFileName(int except) const;

  std::string lastPath_;
  // What the last open of a file named, with its lines: the save's question
  // gives the lines of that file.
  OpenAccount opened_;
  ReferenceDictionary dictionary_;
};

}  // namespace borlex
