// CGrndTstMgmtDlg: the management file of soil tests and ground surveys,
// GRNDTST.XML. 200 numbered rows, never added or removed, one test site
// each; every row holds its test records (SiteTestRecords) as item data,
// column 15 showing their start. 追加 上書き writes the fields into the row
// of their number; ↑ and ↓ move a row with its records; 開く reads a file,
// 保存 writes one. The site's position and samples come from a soil-test
// result list; its test records are edited in the test information dialog,
// run through runTestInfo with the work file Ysj.tmp.
#pragma once

#include <functional>
#include <string>

#include "borlex/grid/grid_page.h"
#include "common/open_account.h"

namespace borlex {

// What the test information dialog is given; it reads and rewrites Ysj.tmp.
struct TestInfoHandOver {
  int displayNo = 0;
  std::string siteName;
  std::string arrangedDate;    // 整理年月日 of the last list read
  std::string arrangedPerson;  // 整理担当者
  std::string records;         // edit 1063
  std::string sampleList;      // edit 1064
};

// Runs CTestInfoDlg (test_info_dlg): the dialog's runTestInfo by default.
int RunTestInfoDialog(const TestInfoHandOver& given);

class CGrndTstMgmtDlg : public GridPage {
 public:
  static constexpr int kRowLimit = 200;
  // Runs the test information dialog: IDOK when Ysj.tmp holds the records
  // to take back. By default CTestInfoDlg; tests put theirs in.
  std::function<int(const TestInfoHandOver&)> runTestInfo = RunTestInfoDialog;

  CGrndTstMgmtDlg();

  // 保存 (OK): false when the dialog stays open.
  bool SaveGrndTstXml();
  void OnOpenGrndTstXml();
  void OnOpenSoilTestList();
  void OnExtract();
  void OnTestInfo();
  void OnDeleteRow();
  void OnMoveUp();
  void OnMoveDown();
  void MakeBedFileName();
  void MakeListFileName(const char* prefix);
  void OnCancel() override;

  bool ValidateFields(int count, MessageMode mode) override;
  // The 1-based index of the last row with text in columns 1-15 (0: none).
  int LastSiteRow() const;
  // Test records taken back by 各種試験情報 データ and not stored by 追加
  // 上書き: their field typed, in the one account.
  bool TestInfoPending() const { return FieldTyped(1063); }
  // Whether list box 1023 is painted white (a list was read) or grey.
  bool SampleListWhite() const { return listWhite_; }
  static std::string TestInfoTempPath();
  static void ForgetDeleteConfirmation();

 protected:
  void OnInitPage() override;
  bool SaveRows() override { return SaveGrndTstXml(); }
  void DoDataExchange(ui::DataExchange&) override {}
  bool OnLeaveField(int column) override;
  int FindOverwriteRow(int lastRow) const override;
  void OnRowStoring() override { stored_ = true; }
  void OnEntryFinished() override;
  int FocusAfterEntry(bool) const override;
  void OnCellNotEditable(int column) override;

 private:
  void ResetRows();
  void SetSampleListWhite(bool white);

  bool stored_ = false;
  bool listWhite_ = false;
  std::string lastPath_;  // the last file opened with its marker
  // What the last open of a file named, with its lines: the save's question
  // gives the lines of that file.
  OpenAccount opened_;
  std::string arrangedDate_, arrangedPerson_;
};

}  // namespace borlex
