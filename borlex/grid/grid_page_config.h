// How a grid page is configured: its key, its columns, its save order, its
// code lists, its second grid and the switches where pages differ
// (GridPageConfig), and the control ids every grid page has.
#pragma once

#include <cstddef>
#include <vector>

#include "borlex/sections/record_format.h"

namespace borlex {

// What column 1, the key of a row, holds.
enum class KeyKind {
  Depth,    // a number within the key's range, written "%.2f"; equal within 1e-6
  Integer,  // a number written as an integer with the key's format; equal as integers
  Text,     // a text or a date, compared as text
  None,     // no key: every row is kept, in grid order, and never compared
};

struct GridKey {
  KeyKind kind = KeyKind::Depth;
  const char* name = "深度";     // %1 of messages 907 and 908
  const char* format = "%.2f";  // Depth, Integer: how a key is written ("": as typed)
  double min = -1;              // Depth, Integer: the accepted range (message
  double max = 3000;            // 4012), checked when min <= max
  // A second key column (0: none): a row's key is column 1 together with the
  // integer value of this column, which must be numeric and, when
  // secondMin <= secondMax, within that range (message 4012).
  int secondColumn = 0;
  double secondMin = 1;
  double secondMax = 0;
  const char* missingName = nullptr;  // %1 of message 907 when it differs from name
};

constexpr GridKey DepthKey(const char* name = "深度") { return {KeyKind::Depth, name, "%.2f", -1, 3000}; }
constexpr GridKey IntegerKey(const char* name, const char* format, double min = 1, double max = 0) {
  return {KeyKind::Integer, name, format, min, max};
}
constexpr GridKey TextKey(const char* name) { return {KeyKind::Text, name, "", 1, 0}; }
constexpr GridKey NoKey() { return {KeyKind::None, "", "", 1, 0}; }

// The order in which OK writes the rows.
enum class SaveOrder {
  ByKey,      // ascending key, equal keys in grid order
  Grouped,    // ascending group column, then ascending key, then grid order
  GridOrder,  // as the rows stand in the grid
  ByPage,     // the page's RowSavesBefore, equal rows in grid order
};

struct GridColumn {
  const char* heading;
  int width;        // pixels
  int fieldId;      // the field edit that shows this column
  int enterFlag;    // non-zero: Enter may move the cell editor into this column
  // A note: the field is a multi-line edit showing line breaks as CR LF; the
  // cell and the work file hold them as the two characters "\n".
  bool note = false;
  std::size_t noteLimit = 0;  // bytes a note keeps (0: no limit)
  // How OK writes the cell, before the record format's own value format: a
  // page can write a value its own way where the import writes it as read.
  ValueFormat saveFormat = ValueFormat::AsTyped;
  // false: the cell is edited in its field only; a double click on it shows
  // message 134 instead of the cell editor.
  bool editInPlace = true;
  // Leaving the field writes the fields into the current row. The key field
  // (column 1) always does; a page whose other fields wait for 上書き turns
  // this off for them.
  bool leaveUpdatesRow = true;
  // A combo box whose entries are a code, a blank and a text: reading the
  // field cuts it to its code (TrimComboToCode), so rows hold the code alone.
  bool codeCombo = false;
  // Emptying the fields (after 追加, 上書き, 削除) leaves this one as it stands:
  // a value that usually holds for the next rows too.
  bool keptByClear = false;
  // A list of values: the field is a multi-line edit with one value a line,
  // the cell holds the values joined by listSeparator, and the column's
  // field of the work file, a repeating one, holds one value per element.
  // Empty values are neither read nor written; at most listLimit values are
  // taken both ways (0: no limit).
  const char* listSeparator = nullptr;
  std::size_t listLimit = 0;
  // A list kept as the user types it ("5,,15"): the field is a one-line edit
  // showing the cell as it stands, and every value keeps its place. Each
  // element read adds its value and a separator to the cell, an empty one a
  // separator alone; each value of the cell, empty ones included, is one
  // element (a separator at the end adds none).
  bool listKeepsPlaces = false;
  // Non-zero: the column's value is held whole as the row's item data (one
  // such column a grid) and the cell shows only its first previewBytes bytes,
  // cut on a character boundary and marked " …" when cut. It is edited in its
  // field only.
  std::size_t itemDataPreview = 0;
  bool IsList() const { return listSeparator != nullptr; }
  bool HeldAsItemData() const { return itemDataPreview != 0; }
};

// A second grid beside the page's own, with rows the page puts in it: a
// click shows a row in its columns' fields; the cell editor edits one of its
// columns, where Enter goes on to the next row and Up and Down move.
struct SecondGrid {
  int gridId = 0;  // 0: the page has none
  std::vector<GridColumn> columns;  // heading, width, fieldId
  int rowLimit = 0;
  int editColumn = 0;  // the one column (from 1) the cell editor edits
};

// A code list view filled from a code master of the data folder: CSV field 1
// the name, field 2 the code. A click on an entry goes to OnCodePicked.
struct CodeList {
  int listId;
  const char* file;  // below the data folder: "\\Mst\\O1.cde"
  const char* nameHeading;
  int nameWidth;
  const char* codeHeading;
  int codeWidth;
};

// How the keys Tab, Enter, Esc, Up and Down act while a cell is edited.
enum class CellKeyRule {
  Standard,  // each commits the editor; at the first and last row the editing ends
  // They commit only while the editor holds the focus (else the key state
  // stays), and at the first and last row the editing goes on.
  EditorFocusOnly,
};

struct GridPageConfig {
  // The record of the work file; each field line names the grid column it fills.
  // A page without a work file (an editor of another file) leaves it null and
  // gives SaveRows of its own.
  const RecordFormat* record = nullptr;
  std::vector<GridColumn> columns;
  int rowLimit = 100;
  GridKey key;
  SaveOrder order = SaveOrder::ByKey;
  int groupColumn = 0;  // SaveOrder::Grouped
  std::vector<CodeList> codeLists;
  int addButton = 1024;
  int deleteButton = 1025;
  int overwriteButton = 1045;
  // Enter at the end of a row writes the row back before the editor moves on.
  bool updateRowAtEndOfRow = true;
  CellKeyRule keyRule = CellKeyRule::Standard;
  // Hidden edit 1003, where the page has one, carries the request for the
  // detail page; false where control 1003 is a field of the page.
  bool detailFlag = true;
  // The leading fields that a successful 追加 or 上書き leaves as they are
  // (0: every field is emptied).
  int fieldsKeptAfterAdd = 0;
  int fieldsKeptAfterOverwrite = 0;
  // ClearFields leaves the key field as it stands: a page that takes many
  // rows of one key (the points of one test) keeps typing under it.
  bool clearKeepsKey = false;
  // 上書き writes the fields into the grid's selected row (message 906 when
  // none is selected) instead of the row holding their key.
  bool overwriteSelectedRow = false;
  // SaveOrder::GridOrder: every row up to the last filled one is written,
  // also one whose key is empty or invalid (user-ordered rows).
  bool saveEveryRow = false;
  // MoveSelectedRow moves no row down past the last filled one.
  bool movesStayAmongFilledRows = false;
  // A page that edits a file of its own (the management dialogs): Cancel,
  // the close box and Esc ask about a changed grid emptied too, not only a
  // changed grid that holds a row. An entry typed that no row holds and a
  // field of fileFields typed are asked about on every page.
  bool cancelAsksEveryEdit = false;
  // Fields outside the grid that the page's file holds (適用要領基準, コメント).
  std::vector<int> fileFields;
  SecondGrid second;
};

// Control ids every grid page has.
enum GridPageId : int {
  kGridId = 1087,
  kCellEditorId = 1200,
  kPageFrameId = 1181,
  kSectionCodeEditId = 1076,
  kDetailFlagEditId = 1003,  // only on pages with a detail page
};

}  // namespace borlex
