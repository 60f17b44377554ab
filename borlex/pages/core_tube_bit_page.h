// Page Q4 コアチューブビット (section 37): per lower-end depth, the core tube
// and the bit used, picked from the reference dictionary's lists, which learn
// the names used; the depths of the drilling-speed section are offered as
// reference depths.
#pragma once

#include "borlex/grid/grid_page.h"
#include "borlex/reference_dictionary.h"

namespace borlex {

class CCoreTubeBitDlg : public GridPage {
 public:
  static constexpr int kRowLimit = 200;
  static constexpr int kReferenceDepthLimit = 200;

  explicit CCoreTubeBitDlg(int sectionCode = 370);

  const ReferenceDictionary& Dictionary() const { return dictionary_; }

 protected:
  void OnInitPage() override;
  void ShowFieldsRead() override;
  bool SaveRows() override;

 private:
  void LoadReferenceDepths();
  // The dictionary learns the tube and bit last read from the fields; false
  // after message 4005 when it could not be rewritten.
  bool SaveDictionaryWords();

  ReferenceDictionary dictionary_;
};

}  // namespace borlex
