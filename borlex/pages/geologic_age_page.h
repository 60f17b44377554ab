// Page O1 地質時代 (section 31): depth intervals with a geologic age name and
// the limits of the formation and metamorphic ages, picked from a code list.
#pragma once

#include <string>

#include "borlex/grid_page.h"

namespace borlex {

class CGeologicAgeDlg : public GridPage {
 public:
  CGeologicAgeDlg();

  // Fills a code list view from a code master: field 1 the name, field 2 the code.
  void LoadCodeList(const std::string& path, int listId);
  // Makes age field k (1 to 4) editable and the other three read-only.
  void SetActiveAgeField(int k);
  int ActiveAgeField() const { return activeAgeField_; }

 protected:
  void OnInitPage() override;
  void OnFieldsCleared() override { SetActiveAgeField(1); }

 private:
  void OnClickCodeList();
  int activeAgeField_ = 1;
};

}  // namespace borlex
