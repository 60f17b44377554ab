// Page O1 地質時代 (section 31): depth intervals with a geologic age name and
// the limits of the formation and metamorphic ages, picked from a code list.
#pragma once

#include <string>

#include "borlex/grid/grid_page.h"

namespace borlex {

class CGeologicAgeDlg : public GridPage {
 public:
  static constexpr int kRowLimit = 100;

  explicit CGeologicAgeDlg(int sectionCode = 310);

  // Makes age field k (1 to 4) editable and the other three read-only.
  void SetActiveAgeField(int k);
  int ActiveAgeField() const { return activeAgeField_; }

 protected:
  void OnInitPage() override { SetActiveAgeField(1); }
  void OnFieldsCleared() override { SetActiveAgeField(1); }
  void OnEntryFinished() override { SetActiveAgeField(1); }
  void OnCodePicked(int listId, const std::string& name, const std::string& code) override;

 private:
  int activeAgeField_ = 1;
};

}  // namespace borlex
