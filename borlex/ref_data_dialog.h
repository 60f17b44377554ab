// The reference dictionary's editor (settings menu): one item of
// "\CommonDic.txt" at a time in a one-column grid, words reordered, deleted,
// typed in place and saved into the file.
#pragma once

#include "borlex/grid/grid_page.h"
#include "borlex/reference_dictionary.h"

namespace borlex {

class CRefDataDlg : public GridPage {
 public:
  static constexpr int kRowCount = 80;

  CRefDataDlg();

  void OnCancel() override;
  // Reads the file into the dictionary and the item names into the combo;
  // message 4006 when it cannot be opened. Returns the number of lines read.
  int LoadDictionary(const std::string& path);
  const ReferenceDictionary& Dictionary() const { return dictionary_; }

 protected:
  void OnInitPage() override;
  // "終了": never writes the file; asks first when something was changed.
  bool SaveRows() override;

 private:
  void OnEditItem();
  void OnMoveUp();
  void OnMoveDown();
  void OnSave();
  void SwapRows(int a, int b);
  void PadRows();

  ReferenceDictionary dictionary_;
};

}  // namespace borlex
