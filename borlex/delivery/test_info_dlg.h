// CTestInfoDlg: the test records of one GRNDTST.XML site, one grid row a
// test, keyed by (試料連番, 試験連番). It reads the work file Ysj.tmp when it
// opens and rewrites it on OK in ascending key order (serial 0 last), and
// teaches the software names typed to the reference dictionary.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "borlex/delivery/grndtst_mgmt_dlg.h"
#include "borlex/delivery/grndtst_xml.h"
#include "borlex/grid/grid_page.h"

namespace borlex {

class CTestInfoDlg : public GridPage {
 public:
  static constexpr int kRowLimit = 200;

  explicit CTestInfoDlg(const TestInfoHandOver& given);

  bool ValidateFields(int count, MessageMode mode) override;
  void OnCancel() override;
  void MakeTsName();
  bool CheckSerials();
  void OnSelectSample();
  void OnSelectTestKind();

 protected:
  void OnInitPage() override;
  int LoadRows() override;
  bool SaveRows() override;
  void DoDataExchange(ui::DataExchange&) override {}
  bool RowSavesBefore(int a, int b) const override;
  void OnRowStoring() override;
  void OnRowAdded() override;
  void OnRowShown(int row, int column) override { MakeTsName(); }
  bool OnLeaveField(int column) override;

 private:
  void OnFileName(int target, const char* extension);
  void OnPhotoName(int target, const char* suffix, bool makeName);
  void CheckDate(int id);
  void LoadTestKinds();
  void LoadSampleLines();

  TestInfoHandOver given_;
  std::string addedTestSerial_;
  // The photos after the fourth of each test read, by (試料連番, 試験連番):
  // the grid has four photo columns; OK writes them back after its fields.
  std::map<std::pair<std::string, std::string>, TestRecord> morePhotos_;
};

// Runs the dialog: what CGrndTstMgmtDlg::runTestInfo is by default.
int RunTestInfoDialog(const TestInfoHandOver& given);

}  // namespace borlex
