// The grid page: the data-entry page of one section of the exchange data that
// edits a list of records. Field edits above a report grid take one record;
// 追加, 上書き and 削除 change the grid; cells are also edited in place by an
// editor laid over the cell; OK writes the section's work file in the page's
// save order. Each page of the family is this machine configured by a
// GridPageConfig, with hooks where its behaviour differs.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "borlex/grid/grid_page_config.h"
#include "borlex/grid/typed_account.h"
#include "borlex/sections/record_codec.h"
#include "platform/ui/dialog.h"

namespace borlex {

// Where the Enter key goes next.
enum class KeyState {
  EditorFocused = 1,     // the editor has just received the focus
  Initial = 2,
  EnterMayClose = 4,
  EnterMovesEditor = 8,
  // The editor of the second grid took an Enter: the next one ends its editing.
  SecondGridEditor = 16,
};

enum class CellEditResult {
  Placed,
  RowOutOfView,   // more than one row outside the visible rows
  CellTooNarrow,  // under 5 pixels of the cell can be seen
  OutOfRange,     // row or column out of range
};

// How an operation reports what it refuses.
enum class MessageMode {
  Silent,
  Show,    // every message; an overwrite needs a current row
  Button,  // as the 上書き button: every message, no current row needed
};

class GridPage : public ui::Dialog {
 public:
  GridPage(const ui::DialogTemplate& tmpl, const GridPageConfig& config, int sectionCode);

  // ui::Dialog
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  bool PreTranslateMessage(ui::Msg& msg) override;
  void DoDataExchange(ui::DataExchange& dx) override;
  void BeforeHandler(const ui::NotifyInfo& info) override;
  void AfterHandler(const ui::NotifyInfo& info) override;

  // The family's operations. Rows and columns count from 1.
  int LoadSectionFile();
  // Writes every row with a valid key in the save order; false after message
  // 4005 when the file cannot be written.
  bool SaveSectionFile();
  bool InsertRowFromFields(MessageMode mode);
  bool OverwriteRowFromFields(int row, int column, MessageMode mode);
  bool DeleteSelectedRow();
  void UpdateRowFromFields();
  virtual bool ValidateFields(int count, MessageMode mode);
  // Copies the fields into the row buffer (a code combo's code alone, what
  // the page computes from them) and shows what it computed (ShowFieldsRead)
  // with the combos cut to their codes.
  void ReadFields();
  void ClearFields();
  void ShowRowInFields(int row, int column);
  int GetLastFilledRow() const;
  CellEditResult BeginCellEdit(int row, int column);
  void CommitCellEdit();
  // Fills code list view listId from a code master; message 4006 when it
  // cannot be opened.
  void LoadCodeList(const std::string& path, int listId);
  // Cuts the text of combo id before its first half-width blank when that
  // stands after the first character, and writes it back; returns the
  // integer value of what is left.
  int TrimComboToCode(int id);
  // Asks the hub for the detail page: edit 1003 := "1", then the page's OK.
  void RequestDetailPage();

  int SectionCode() const { return sectionCode_; }
  int CurrentRow() const { return currentRow_; }
  int CurrentColumn() const { return currentColumn_; }
  bool HasCurrentCell() const;
  bool IsEditing() const { return editing_; }
  // The second grid: its current row (0: none) and whether a cell of it is edited.
  int SecondRow() const { return secondRow_; }
  bool IsEditingSecond() const { return secondEditing_; }
  CellEditResult BeginSecondCellEdit(int row);
  void ShowSecondRowInFields(int row);
  void ClearSecondFields();
  bool IsChanged() const { return changed_; }
  // Whether Cancel, the close box or Esc would drop an edit (they ask, 130):
  // an entry typed and not added, a file field typed, and a changed grid
  // that holds a row (with cancelAsksEveryEdit, any changed grid).
  virtual bool HoldsUnsavedEdits();
  // An entry typed (or picked) into the fields since the page last filled or
  // emptied them, which no row holds: the current row, if any, was not given
  // it (追加 not pressed, or a row the fields do not belong to). One field
  // typed alone is an entry, a value kept for the next rows too.
  bool TypedEntryPending();
  // The fields of the entry typed that hold a text, each as "heading：text",
  // joined by separator (all of them: an answer may drop each).
  std::string TypedEntryText(const std::string& separator);
  // Before a way out that drops the page's file fields typed and, where
  // rows, its grid changed and, where entry, the entry typed (開く): asks
  // (5002) when one of them holds an edit. True when the way out goes on.
  bool MayDropEdits(bool rows, bool entry);
  // Before an operation puts other values into the fields (a row shown by a
  // click, a key or a double click, the fields emptied): an entry typed and
  // not stored is asked about (132, naming it). True when it goes on;
  // false: back to the entry.
  bool MayLeaveTypedEntry();
  // Before a page's 保存 or OK writes its rows: an entry typed and not added is
  // asked about (5023): Yes (the default) stops the save and goes back with
  // the entry in the fields, No saves without it, as every question of a
  // save points. True when the save goes on.
  bool SettleTypedEntry();
  // Whether a field of fileFields differs from what the page last showed.
  bool FileFieldsEdited() const;
  // Whether field id (a column's or a file field) differs from what the page
  // last showed in it.
  bool FieldTyped(int id) const { return typed_.IsTyped(*this, id); }
  KeyState GetKeyState() const { return keyState_; }
  // Read by the hub after the page closed with OK.
  bool DetailRequested() const { return detailRequested_ == 1; }
  const std::vector<std::string>& RowBuffer() const { return rowBuffer_; }
  const GridPageConfig& Config() const { return config_; }

 protected:
  // Hooks of the pages.
  virtual void OnInitPage() {}
  // The field edits were emptied by an operation.
  virtual void OnFieldsCleared() {}
  // 追加 or 上書き is done, whether or not it took the row: no row is current
  // and the focus goes back to the key field.
  virtual void OnEntryFinished() {}
  virtual void OnCodePicked(int listId, const std::string& name, const std::string& code) {}
  // ReadFields has copied the field edits into the row buffer: what a page
  // computes from them goes into the row buffer here, no field is set.
  virtual void OnFieldsRead() {}
  // After OnFieldsRead, except when the fields are only looked at: the page
  // shows what it computed.
  virtual void ShowFieldsRead() {}
  void SetChanged(bool changed) { changed_ = changed; }
  // What the fields (column: that column's only) and the file fields show now
  // is the page's own, no typing: a page calls it after it filled them from
  // a file or emptied them itself.
  void MarkFieldsShown(int column = 0);
  // What the fields of fileFields show now is the file's (opened or saved).
  void MarkFileFieldsShown();
  // The empty row after the last filled one becomes current and selected, as
  // when the page opens: what is typed next is a new entry (none when the
  // grid is full).
  void MakeRowAfterEntriesCurrent();
  // 上書き: the fields into the row FindOverwriteRow names; true when written.
  bool OverwriteFromFields();
  // A page's own row operations (moving, inserting rows) make a row current.
  void SetCurrentRow(int row) { currentRow_ = row; }
  // Puts rows (cells by column from index 0) in place of every row of the
  // grid, at most the row limit; a row the list refuses is left out (its
  // cells would go to the next one). The grid is padded to its limit, no row
  // is current and 追加 is enabled. Returns the rows taken.
  template <typename Rows>
  int ReplaceRows(const Rows& rows) {
    Grid()->DeleteAllItems();
    int taken = 0;
    for (const auto& row : rows) {
      if (taken >= config_.rowLimit) break;
      if (AddRowCells(taken, row.data(), row.size())) ++taken;
    }
    FinishReplacedRows(taken);
    return taken;
  }
  // The row (from 1) whose first cell holds the number the key field read
  // holds, among all rows within the limit; 0 when none (numbered rows).
  int RowNumberedAsKeyField() const;
  // ↑ / ↓ of a page of user-ordered rows: the selected row trades places with
  // the one above (step -1) or below (+1) within the limit and stays current;
  // false when there is none to move.
  bool MoveSelectedRow(int step);
  // 行挿入 of a page of user-ordered rows: the selected row (index from 0),
  // before which a row may go, or -1 after the message that refuses it: the
  // grid is full, none is selected, or it is one of the last tailRows filled
  // rows or below them.
  int SelectedInsertionRow(int tailRows);
  // The rows holding text in any of their first N cells, in grid order, as
  // arrays of those cells (the records of a management file: a record read
  // without a serial is one too).
  template <std::size_t N>
  std::vector<std::array<std::string, N>> FilledRows() const {
    std::vector<std::array<std::string, N>> rows;
    auto* grid = Grid();
    for (int r = 0; r < grid->GetItemCount(); ++r) {
      std::array<std::string, N> row;
      bool any = false;
      for (std::size_t c = 0; c < N; ++c) {
        row[c] = grid->GetItemText(r, static_cast<int>(c));
        any |= !row[c].empty();
      }
      if (any) rows.push_back(std::move(row));
    }
    return rows;
  }
  // Every row up to the limit numbered from 1 in column 1, the other cells
  // empty (dialogs of numbered rows).
  void ResetNumberedRows();
  // The last row (from 1) with text in a column other than the first; 0 none.
  int LastRowWithTextBesideKey() const;
  // 削除 of a dialog of numbered rows: unless confirmed already holds the
  // user's yes (kept for the program run) or question is empty, asks question
  // (Yes/No); then empties every cell of row (index from 0) after its number
  // and the fields, and marks the page changed. False when the user said no.
  bool ClearNumberedRowOnceConfirmed(int row, const std::string& question, bool& confirmed);
  // Adds grid row `row` (from 0) with the cells; false when the list refuses it.
  bool AddRowCells(int row, const std::string* cells, std::size_t count);
  // Rows the user orders (indexes from 0). MoveRow: the cells of row from go
  // to index to, the row is shown, selected and focused. InsertEmptyRow: an
  // empty row at index at (firstCell in its first cell), the rows below it
  // moving down; an empty row at the bottom goes so that the grid keeps
  // rowLimit rows; the new row is selected.
  void MoveRow(int from, int to);
  bool InsertEmptyRow(int at, const std::string& firstCell = "");
  // 追加 took the row and emptied the fields; the new row is current.
  virtual void OnRowAdded() {}
  // The field of column lost the focus; false skips the family's handling
  // (追加 enabled or the current row updated).
  virtual bool OnLeaveField(int column) { return true; }
  // Whether what is typed in the field of column goes into the row being
  // edited as it is typed; false where leaving the field does not put it
  // there either (OnLeaveField false).
  virtual bool RowTakesTyping(int column) const { return true; }
  // 追加 or 上書き is about to write the checked fields (FieldValue) into a row.
  virtual void OnRowStoring() {}
  // ShowRowInFields has shown row (column 0: every column).
  virtual void OnRowShown(int row, int column) {}
  // Whether Enter moves the cell editor into column: by default its enterFlag.
  virtual bool EnterVisits(int column) const { return config_.columns[column - 1].enterFlag != 0; }
  // The control that has the focus after 追加 (added: the row was taken) and
  // after 上書き (done: the row was written); by default FocusAfterEntry.
  virtual int FocusAfterAdd(bool added) { return FocusAfterEntry(added); }
  virtual int FocusAfterOverwrite(bool done) { return FocusAfterEntry(false); }
  // The text the cell editor starts with: the cell's, or DefaultCellText
  // when the cell is empty.
  virtual std::string CellEditText(int row, int column);
  // The text the cell editor proposes for an empty cell (row and column
  // from 1): by default none.
  virtual std::string DefaultCellText(int row, int column) const { return {}; }
  // A record read from the work file, as the cells of a row (index = column,
  // 0 unused), in file order: true when it becomes a row. A page may fill in
  // cells here. By default a row needs a valid key.
  virtual bool TakeLoadedRow(std::vector<std::string>& cells);
  // For a page that takes every record holding a value, its key or not (the
  // page writes every row back: a record left out would be gone after an OK
  // that edited nothing); only a record with nothing in it is no row.
  static bool HoldsAnyCell(const std::vector<std::string>& cells);
  // The first of rows 1..lastRow that the fields read would duplicate
  // (追加 refuses it with message 908), 0 when none. By default the first
  // row with the same key.
  virtual int FindSameRecord(int lastRow) const;
  // The field that takes the focus after 追加 (added: it took the row),
  // 上書き and 削除, unless FocusAfterAdd or FocusAfterOverwrite says
  // otherwise. By default the key field.
  virtual int FocusAfterEntry(bool added) const;
  // A click on the grid took row into the field edits.
  virtual void OnRowClicked(int row) {}
  // A double click on a cell edited in its field only (editInPlace false):
  // by default message 134.
  virtual void OnCellNotEditable(int column);
  // The cell text that shows value in column (the preview of a column held
  // as item data).
  std::string CellTextOf(int column, const std::string& value) const;
  // Puts value into the cell of row and column (both from 1), or into the
  // row's item data and the preview for a column held so; false when the
  // grid has no such row.
  bool PutCell(int row, int column, const std::string& value);
  // The value of the cell of row and column (both from 1): the item data of
  // a column held so.
  std::string CellValue(int row, int column) const;
  // A click on the grid, on row (0: none selected), before the engine takes
  // it: false leaves the fields and the current row as they are.
  virtual bool AcceptGridClick(int row) { return true; }
  // The row 上書き writes, of rows 1..lastRow (0: none, message 907): by
  // default the first row with the key of the fields.
  virtual int FindOverwriteRow(int lastRow) const { return FindKeyRow(lastRow); }
  // SaveOrder::ByPage: whether row a (from 0) is written before row b.
  virtual bool RowSavesBefore(int a, int b) const { return RowKeyLess(a, b); }
  // Where the rows come from when the page opens and where OK puts them: the
  // section's work file, unless the page keeps its rows in another file.
  // LoadRows returns the rows added (the engine pads the grid after them);
  // SaveRows (OK when no cell is edited) returns false when the page is to
  // stay open.
  virtual int LoadRows() { return config_.record ? LoadSectionFile() : 0; }
  virtual bool SaveRows() { return SaveSectionFile(); }
  // The work file's text from the records of the rows, in save order (values
  // in the record format's field order): by default the records one after
  // another.
  virtual std::string ComposeSectionFile(const std::vector<RecordValues>& records) const;
  // A click in the grid was handled: row (from 1) became current, or 0 when
  // the click selected none.
  virtual void OnGridClicked(int row) {}
  // Row (from 1) selected and shown in the fields as a click on it would.
  void ShowRowAsClicked(int row);
  // Whether text is one the work file gave column (from 1) when the page
  // opened: such a cell keeps its number when it is written.
  bool IsReadCell(int column, const std::string& text) const;
  // The fields as the operation under way read them (index = column), for a
  // page's own checks to mend before the row is stored.
  std::string& FieldValue(int column) { return rowBuffer_[static_cast<std::size_t>(column)]; }

  ui::ListViewCtl* Grid() const { return ListView(kGridId); }
  ui::ListViewCtl* SecondGridCtl() const { return ListView(config_.second.gridId); }
  bool HasSecondGrid() const { return config_.second.gridId != 0; }
  int ColumnCount() const { return static_cast<int>(config_.columns.size()); }

 private:
  void FinishReplacedRows(int taken);
  // 追加: true when the row was taken.
  bool AddFromFields();
  void OnAdd();
  void OnDelete();
  void OnOverwrite();
  void OnClickGrid();
  void OnDblClkGrid(const ui::NotifyInfo& info);
  void OnKeyDownGrid(const ui::NotifyInfo& info);
  // The row buffer from the fields and OnFieldsRead, no field changed.
  void ReadFieldsIntoBuffer();
  // Back to the entry typed after a question: the row clicked (from 0; -1:
  // none) is let go, the current row stays selected and the focus goes to
  // the first field typed.
  void BackToTypedEntry(int clicked);
  // The entry typed was let go: each column field typed shows again what the
  // page last showed in it.
  void DropTypedEntry();
  void OnSetCursor();
  void OnLButtonDown();
  void OnKillFocusField(int column);
  // The field of column changed: typed there, the row being edited shows it
  // at once, as leaving the field would put it there.
  void OnFieldTyped(int column);
  bool IsPickSource(const ui::NotifyInfo& info) const;
  std::vector<std::string> FieldTexts() const;
  void OnClickCodeList(int listId);
  bool KeyInEditing(int vk);
  bool KeyInSecondGrid(int vk);
  void OnClickSecondGrid();
  void OnDblClkSecondGrid(const ui::NotifyInfo& info);
  void OnKillFocusSecondField(int column);
  void LetGoOfSecondRow();
  // Ends the editing of both grids.
  void EndEditing() { editing_ = secondEditing_ = false; }
  // The editor over a cell of grid (rows up to rowLimit and present).
  CellEditResult PlaceEditor(ui::ListViewCtl* grid, const ui::Rect& rect, int width, int rowLimit, int columns,
                             int row, int column, const std::string& text);
  bool KeepsEditingAtEdges() const { return config_.keyRule == CellKeyRule::EditorFocusOnly; }
  bool EnterInEditing();
  bool IsNoteField(int id) const;
  // The first of rows 1..lastRow holding the key of the fields, 0 when none.
  int FindKeyRow(int lastRow) const;
  bool RowHasFieldKey(int row) const;
  bool RowKeyLess(int a, int b) const;
  void ClearFieldsFrom(int column);
  void SetRowCells(int row, const std::vector<std::string>& cells);

  const GridPageConfig& config_;
  int sectionCode_;
  int detailRequested_ = 0;
  std::vector<std::string> rowBuffer_;  // index = column (0 unused)
  int currentRow_ = 0;
  int currentColumn_ = 1;
  bool editing_ = false;
  bool editorOverCell_ = false;  // the last BeginCellEdit placed it, no commit since
  KeyState keyState_ = KeyState::Initial;
  bool downKeyPending_ = false;
  bool changed_ = false;
  // The texts read from the work file into each column (index = column),
  // each with the values it was read from (a list cell: one per element): a
  // cell that still holds one keeps its number when it is written, a list
  // its elements, so that an unedited value stays as it was.
  std::vector<std::map<std::string, RecordValues>> readCells_;
  bool committing_ = false;
  // A pick under way: the field texts before the handler of the control a
  // person picked from, and the depth of nested handlers.
  int handlerDepth_ = 0;
  // The row being typed into as it stood before the typing in the field of
  // column began (cells by column from 1), and whether the page had changed.
  struct TypingBase {
    int row = 0;
    int column = 0;
    std::vector<std::string> cells;
    bool changed = false;
  } typingBase_;
  // The column fields and fileFields as the page last filled or emptied
  // them (MarkFieldsShown, MarkFileFieldsShown): what is typed since.
  TypedAccount typed_;
  // Whether row (from 1) holds a value beside its first cell.
  bool RowHoldsValues(int row) const;
  bool watchingPick_ = false;
  std::vector<std::string> fieldsBeforePick_;
  int savedTop_ = 0;
  ui::Rect gridRect_, editorRect_, frameRect_;
  int gridWidth_ = 0;
  // The second grid.
  bool secondEditing_ = false;
  bool editorInSecond_ = false;  // the editor stands over its cell
  int secondRow_ = 0;
  ui::Rect secondRect_;
  int secondWidth_ = 0;
};

}  // namespace borlex
