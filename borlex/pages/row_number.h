// What the pages whose rows carry a number in column 1 share: the number a
// new row takes from the row above it.
#pragma once

#include <string>

namespace ui {
class ListViewCtl;
}  // namespace ui

namespace borlex {

// The text of column 1 of the row above row (from 1); "" for row 1 and for a
// row beyond the one after the grid's last.
std::string NumberOfRowAbove(const ui::ListViewCtl& grid, int row);
// 自動: the number of the row above plus one, "%04lld". When the row above
// holds no number: its text as it stands when keepText, else "".
std::string NextNumberAfterRowAbove(const ui::ListViewCtl& grid, int row, bool keepText);

}  // namespace borlex
