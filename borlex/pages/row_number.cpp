/*
 * Reads column 1 of the row above a 1-based row and derives the next number from it, zero-padded
 * to four digits.
 */
#include "borlex/pages/row_number.h"

#include "common/number_text.h"
#include "platform/text.h"
#include "platform/ui/list_view.h"

namespace borlex {

std::string NumberOfRowAbove(const ui::ListViewCtl& grid, int row) {
  // Row r's predecessor is grid item r - 2. For example, row 3 reads item 1, and row count + 1
  // reads the last item.
  if (row <= 1 || row - 1 > grid.GetItemCount()) return "";
  return grid.GetItemText(row - 2, 0);
}

std::string NextNumberAfterRowAbove(const ui::ListViewCtl& grid, int row, bool keepText) {
  const std::string above = NumberOfRowAbove(grid, row);
  if (!HasNumber(ReadNumberText(above))) return keepText ? above : "";
  // Example: "0012" above gives "0013".
  return plat::Format("%04lld", static_cast<long long>(ReadCellInteger(above)) + 1);
}

}  // namespace borlex
