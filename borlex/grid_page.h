// The grid page: the data-entry page of one section of the exchange data that
// edits a list of records. Field edits above a report grid take one record;
// 追加, 上書き and 削除 change the grid; cells are also edited in place by an
// editor laid over the cell; OK writes the section's work file sorted by the
// key (the first column). Each page of the family is this machine configured
// by a GridPageConfig, with hooks where its behaviour differs.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/dialog.h"

namespace borlex {

// How a column's value goes into the work file.
enum class SaveFormat {
  AsTyped,          // the cell text, XML-escaped
  Fixed2,           // "%.2f" of its number (an empty cell gives 0.00)
  Fixed2IfNumeric,  // "%.2f" when it starts like a number, else as typed
};

struct GridColumn {
  const char* heading;
  int width;        // pixels
  int fieldId;      // the field edit that shows this column
  int enterFlag;    // non-zero: Enter may move the cell editor into this column
  SaveFormat save = SaveFormat::AsTyped;
};

struct GridPageConfig {
  // The record's lines in file order: the start tag, the field lines (a
  // "%s" for the value), any fixed lines, the end tag.
  std::vector<const char*> tags;
  // For each entry of tags, the grid column (from 1) its value fills; 0 for a
  // line without a value.
  std::vector<int> tagColumn;
  std::vector<GridColumn> columns;
  int rowLimit = 100;
  const char* keyName = "深度";  // %1 of messages 907 and 908
  double keyMin = -1;
  double keyMax = 3000;
  int addButton = 1024;
  int deleteButton = 1025;
  int overwriteButton = 1045;
  // Enter at the end of a row writes the row back before the editor moves on.
  bool updateRowAtEndOfRow = true;
};

// Control ids every grid page has.
enum GridPageId : int {
  kGridId = 1087,
  kCellEditorId = 1200,
  kPageFrameId = 1181,
  kSectionCodeEditId = 1076,
};

class GridPage : public ui::Dialog {
 public:
  GridPage(const ui::DialogTemplate& tmpl, const GridPageConfig& config);

  int sectionCode = 0;  // set by the hub before the page runs

  // ui::Dialog
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  bool PreTranslateMessage(ui::Msg& msg) override;
  void DoDataExchange(ui::DataExchange& dx) override;

  // The family's operations. Rows and columns count from 1.
  int LoadSectionFile();
  // Writes every row with a valid key, in ascending key order (equal keys in
  // grid order); false after message 4005 when the file cannot be written.
  bool SaveSectionFile();
  int InsertRowFromFields(int show);
  int OverwriteRowFromFields(int row, int column, int mode);
  int DeleteSelectedRow();
  void UpdateRowFromFields();
  virtual int ValidateFields(int count, int show);
  void ReadFields();
  void ClearFields();
  void ShowRowInFields(int row, int column);
  int GetLastFilledRow() const;
  // 0 placed, 2 the row is too far outside the visible rows, 4 under 5 pixels
  // of the cell can be seen, 8 row or column out of range.
  int BeginCellEdit(int row, int column);
  void CommitCellEdit();

  // State, readable by tests and pages.
  int CurrentRow() const { return currentRow_; }
  int CurrentColumn() const { return currentColumn_; }
  bool IsEditing() const { return editing_; }
  bool IsChanged() const { return changed_; }
  const std::vector<std::string>& RowBuffer() const { return rowBuffer_; }
  const GridPageConfig& Config() const { return config_; }

 protected:
  // Hooks of the pages.
  virtual void OnInitPage() {}
  virtual void OnFieldsCleared() {}  // after the fields were emptied by an operation
  virtual std::string CellEditText(int row, int column);

  void OnAdd();
  void OnDelete();
  void OnOverwrite();
  void OnClickGrid(const ui::NotifyInfo& info);
  void OnDblClkGrid(const ui::NotifyInfo& info);
  void OnKeyDownGrid();
  void OnSetCursor();
  void OnLButtonDown();
  void OnKillFocusField(int column);

  ui::ListViewCtl* Grid() const { return ListView(kGridId); }
  int ColumnCount() const { return static_cast<int>(config_.columns.size()); }

  const GridPageConfig& config_;
  std::vector<std::string> rowBuffer_;  // index = column (0 unused)
  int currentRow_ = 0;
  int currentColumn_ = 1;
  bool editing_ = false;
  int editorClosed_ = 1;  // 0 while the editor stands over a cell
  int keyState_ = 2;      // 1 editor focused, 2 initial, 4 Enter may close, 8 Enter moves the editor
  bool downKeyPending_ = false;
  bool changed_ = false;
  int savedTop_ = 0;
  ui::Rect gridRect_, editorRect_, frameRect_;
  int gridWidth_ = 0;

 private:
  bool KeyInEditing(int vk);
  bool committing_ = false;
};

}  // namespace borlex
