// CSoilTestListDlg: the soil-test result list STxnnnn.XML, a header and up to
// 200 samples, each row holding its record of test values as item data
// (column 7 shows its start). 追加 上書き writes the fields into the row of
// their number; ↑ and ↓ move a row with its record; 開く reads a list, 保存
// writes one. The local coordinates and the record are edited in
// sub-dialogs run through runLocalCoord and runSoilTestData. The title and
// the samples can also be taken from the log editor's files: a borehole
// log's title and sample pick list, a soil-property chart's samples as rows.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "borlex/grid/grid_page.h"
#include "common/open_account.h"

namespace borlex {

// What the record button hands to the data sheet and takes back on OK.
struct SoilTestDataHandOver {
  std::string record;
  std::string sampleNumber;
  std::string top;
  std::string bottom;
};

class CSoilTestListDlg : public GridPage {
 public:
  static constexpr int kRowLimit = 200;
  // The eight texts of the four local-coordinate points (definition, coordinate).
  using LocalCoords = std::array<std::string, 8>;
  // The sub-dialogs: they return IDOK when the texts are to be taken back.
  // Unset: the buttons do nothing. InstallSoilTestSubDialogs gives the real
  // ones; tests put theirs in.
  std::function<int(LocalCoords&)> runLocalCoord;
  std::function<int(SoilTestDataHandOver&)> runSoilTestData;

  CSoilTestListDlg();

  // 保存 (OK): false when the dialog stays open (a record not yet added and
  // the user goes back, Save dialog cancelled, 4005).
  bool SaveSoilTestListXml();
  void OnOpenXml();
  // 柱状図 開く: the title fields and the pick list of a borehole log's samples.
  void OnOpenLogFile();
  // 土性図 開く: one row a sample of a soil-property chart, after the rows with text.
  void OnOpenSoilChart();
  void OnLogSampleSelect();
  void OnLocalCoord();
  void OnSoilTestData();
  void OnDeleteRow();
  void OnMoveUp();
  void OnMoveDown();
  void OnCancel() override;

  bool ValidateFields(int count, MessageMode mode) override;
  // The 1-based index of the last row with text in columns 1-7 (0: none).
  int LastSampleRow() const;
  // A test record handed back by 土質試験データ入力 and not stored by 追加
  // 上書き: its field typed, in the one account.
  bool NotYetAdded() const { return FieldTyped(1063); }
  // After one confirmed deletion the next ones are not asked for the rest of
  // the program run.
  static void ForgetDeleteConfirmation();

 protected:
  void OnInitPage() override;
  bool SaveRows() override { return SaveSoilTestListXml(); }
  void DoDataExchange(ui::DataExchange&) override {}
  bool OnLeaveField(int column) override;
  int FindOverwriteRow(int lastRow) const override;
  void OnRowStoring() override { stored_ = true; }
  void OnEntryFinished() override;
  int FocusAfterEntry(bool) const override;
  void OnCellNotEditable(int column) override;

 private:
  void ResetRows();
  int SampleRowCount() const;
  void SetFieldNumberAfterRows();
  void DeselectRow();

  // What the last open left out (SoilTestLeftOutLines): 保存 asks before it
  // writes a list without it, until a save is done.
  std::vector<std::string> leftOut_;
  // What the last open of a file named, with its lines: the save's question
  // gives the lines of that file.
  OpenAccount opened_;
  bool stored_ = false;
};

}  // namespace borlex
