#include "dravix/log_tables.h"

#include "common/number_text.h"
#include "common/strings.h"
#include "common/table_cells.h"

namespace dravix {

using namespace borlex;

void ClearBoringTables(LogTables& t) {
  ClearRecordTables(t);
  t.StyleItemTable.Clear(0, 50, 1, 21);
  // The legend rows are cleared too, though only the editor log fills them:
  // a legend of the last file would otherwise be drawn with the next one (the
  // remarks Y go with the record tables for the same reason).
  t.LegendTable.Clear(1, 12, 1, 10);
}

namespace {
int CountNumericRows(const TextTable& table, int limit, int column) {
  int n = 0;
  while (n < limit && IsNumericText(table(n + 1, column), BangMark::Accepted) >= 1) ++n;
  return n;
}
}  // namespace

int CountGeologyRows(const LogTables& t) { return CountNumericRows(t.A, kGeologyRows, 1); }
int CountSptRows(const LogTables& t) { return CountNumericRows(t.C, kSptRows, 1); }
int CountWaterReadings(const borlex::RecordTables& t) {
  int n = 0;
  while (n < kWaterLevelRows &&
         (!TrimBlanks(t.W(n + 1, kWaterLevelColumn)).empty() || !TrimBlanks(t.W(n + 1, kWaterDateColumn)).empty()))
    ++n;
  return n;
}
bool HasWaterLevel(const borlex::RecordTables& t, int row) {
  return HasNumber(ReadNumberText(t.W(row, kWaterLevelColumn)));
}
int CountNoteRows(const LogTables& t, int column) {
  if (column < 0 || column > 5) return 0;
  return CountNumericRows(t.K, kObservationRows, column);
}

}  // namespace dravix
