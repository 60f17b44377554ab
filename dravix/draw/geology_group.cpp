#include <algorithm>

#include "common/number_text.h"
#include "common/strings.h"
#include "dravix/draw/geology_column.h"
#include "dravix/log_cells.h"
#include "dravix/log_tables.h"
#include "platform/text.h"

namespace dravix {

namespace {

// The nearest row above a with a name; 0 when none.
int NamedRowAbove(const TextTable& a, int row) {
  for (int n = row - 1; n >= 1; --n)
    if (!a(n, 2).empty()) return n;
  return 0;
}

}  // namespace

int FindLayerGroupExtent(const LogTables& t, int row, int lastRow, int& first, int& last, int& kind, int groupMode) {
  const TextTable& a = t.A;
  const int d = borlex::ReadCellInteger(a(row, kGeologyCodeColumn));
  first = row - 1;
  last = row;
  kind = 0;
  if (d < 10000 || d > 10009) return 0;
  if (a(row, kGeologySecondNameColumn).empty()) {
    first = NamedRowAbove(a, row);
    kind = 1;
    return 0;
  }
  const std::string& name = a(row, kGeologyNameColumn);
  if (d < 10006) {
    if (groupMode < 1) {
      // Up to the first row of another name, or of this name but not split.
      first = 0;
      for (int n = row - 1; n >= 1; --n) {
        const std::string& other = a(n, kGeologyNameColumn);
        if (!other.empty() && (other != name || a(n, kGeologySecondNameColumn).empty())) {
          first = n;
          break;
        }
      }
      // Down over the split rows of this name; unnamed rows are passed over.
      const int end = std::min(lastRow, a.RowLimit());
      for (int n = row + 1; n <= end; ++n) {
        const std::string& other = a(n, kGeologyNameColumn);
        if (other.empty()) continue;
        if (other != name || a(n, kGeologySecondNameColumn).empty()) break;
        last = n;
      }
    } else {
      first = NamedRowAbove(a, row);
    }
  }
  kind = 2;
  if (!borlex::HasNumber(borlex::ReadNumberText(a(row, kGeologySecondCodeColumn)))) return 0;
  const int second = borlex::ReadCellInteger(a(row, kGeologySecondCodeColumn));
  if (second < 0) {
    kind = 1;
    return 0;
  }
  return second;
}

}  // namespace dravix
