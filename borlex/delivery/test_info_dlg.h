// CTestInfoDlg: the test records of one GRNDTST.XML site, one grid row a
// test, keyed by (試料連番, 試験連番). It reads the work file Ysj.tmp when it
// opens and rewrites it on OK in ascending key order (serial 0 last), and
// teaches the software names typed to the reference dictionary. The photos
// after the fourth of a test, which the grid has no columns for, are its
// row's item data (a record of their fields): they stay with the row through
// 上書き and the save order and go with it on 削除; a test added has none.
#pragma once

#include <string>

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
  bool RowTakesTyping(int column) const override { return !FromTestKinds(column); }

 private:
  // コード, JIS, JGS and 名称 come from the test kinds: typing or leaving
  // them does not put them into the row (上書き does).
  static bool FromTestKinds(int column) { return column >= 8 && column <= 11; }
  void OnFileName(int target, const char* extension);
  void OnPhotoName(int target, const char* suffix, bool makeName);
  void CheckDate(int id);
  void LoadTestKinds();
  void LoadSampleLines();

  TestInfoHandOver given_;
  std::string addedTestSerial_;
};

// Runs the dialog: what CGrndTstMgmtDlg::runTestInfo is by default.
int RunTestInfoDialog(const TestInfoHandOver& given);

}  // namespace borlex
