// CSoilTestDataDlg: the data sheet of one sample, every value of its record
// of 97 in a control of its own (the second 圧密, せん断 and 透水 through
// their dialogs). The classes come from the classification master, the
// consolidation and shear methods from the test-kind list, the compaction and
// CBR methods from the reference dictionary, which learns the typed ones.
#pragma once

#include "borlex/delivery/soil_test_list_dlg.h"
#include "borlex/reference_dictionary.h"
#include "platform/ui/dialog.h"

namespace borlex {

class CSoilTestDataDlg : public ui::Dialog {
 public:
  CSoilTestDataDlg();
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  bool PreTranslateMessage(ui::Msg& msg) override;
  void DoDataExchange(ui::DataExchange& dx) override;

  void OnConsolidation2();
  void OnShear2();
  void OnPermeability2();
  // 1019 := the sum of 礫分, 砂分, シルト分, 粘土分 and 細粒分, when one of
  // them is a number.
  void UpdateCompositionTotal();
  bool IsChanged() const { return changed_; }

  // The record, sample number and depths handed over by the list.
  SoilTestDataHandOver data;

 private:
  void LoadClasses();
  void LoadTestKinds();
  void OnLeaveCodeCombo(int id);
  void OnClassPicked();

  ReferenceDictionary dictionary_;
  bool changed_ = false;
};

// Lets a soil-test result list open its sub-dialogs.
void InstallSoilTestSubDialogs(CSoilTestListDlg& list);

}  // namespace borlex
