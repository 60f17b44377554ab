// Page V2 トレーサーによる地下水流動層検層詳細データ (section 51): for each
// logging run of page V1, the resistivity measured at each depth over the
// run's time steps. The depth grid holds one row per run and depth with its
// series; the time grid shows the chosen run's time steps and, in column 2,
// the series of the depth being edited, one value a step.
#pragma once

#include <string>
#include <vector>

#include "borlex/grid/grid_page.h"

namespace borlex {

class CTracerDetailPageDlg : public GridPage {
 public:
  static constexpr int kRowLimit = 200;
  static constexpr int kTimeRowLimit = 100;
  static constexpr int kOpeningTimeRows = 12;
  static constexpr int kRunListLimit = 99;
  // Values of a series, read and written.
  static constexpr std::size_t kValueLimit = 100;

  // A logging run of page V1.
  struct Run {
    std::string number;
    std::string upper;
    std::string lower;
    std::vector<std::string> times;
  };

  explicit CTracerDetailPageDlg(int sectionCode = 510);

  // Column 1 of a row after the first starts with the number of the row above.
  std::string DefaultCellText(int row, int column) const override;
  // The time grid's column 2 as a series: each value up to the last one
  // filled, "%.2f," when numeric, a "," alone for any other, so every value
  // keeps its time step.
  std::string JoinListColumn() const;
  // Value i of series into time row i; rows past the series are emptied.
  void FillColumnFromCsv(const std::string& series);
  const std::vector<Run>& Runs() const { return runs_; }
  bool ValidateFields(int count, MessageMode mode) override;

 protected:
  void OnInitPage() override;
  void OnFieldsRead() override;
  void OnFieldsCleared() override;
  void OnRowAdded() override;
  void OnRowShown(int row, int column) override;
  void OnEntryFinished() override;
  bool OnLeaveField(int column) override { return false; }
  bool RowTakesTyping(int) const override { return false; }
  int FocusAfterEntry(bool added) const override;
  bool AcceptGridClick(int row) override;
  int FindSameRecord(int lastRow) const override;
  int FindOverwriteRow(int lastRow) const override { return FindSameRecord(lastRow); }
  bool RowSavesBefore(int a, int b) const override;
  std::string ComposeSectionFile(const std::vector<RecordValues>& records) const override;

 private:
  void LoadRunList();
  void OnSelChangeLoggingList();
  void AddTimeRow(const std::string& time);

  std::vector<Run> runs_;
};

}  // namespace borlex
