// Report-style list controls of a dialog, found by control id: cells, columns
// and the selected row. A missing list control is no crash: 0 or -1.
#pragma once

#include <string>

#include "platform/ui/dialog.h"

namespace borlex {

// Sets the text of cell (row, col) of an existing row; nonzero when the
// control took it. Never inserts a row.
int SetListCellText(ui::Dialog& dlg, int row, int col, const std::string& text, int listId);
// Column 0 inserts a row at index row with the text as its first cell (a
// refused insertion shows message 901 and gives 0); any other column sets
// that cell of the existing row whatever the control answers. 1 otherwise.
int AddListCellText(ui::Dialog& dlg, int row, int col, const std::string& text, int listId);
// Inserts a left-aligned column of width pixels at index; always 1.
int InsertListColumn(ui::Dialog& dlg, int index, int width, const std::string& heading, int listId);
// The first selected row from the top, -1 when none.
int GetSelectedListRow(ui::Dialog& dlg, int listId);

}  // namespace borlex
