#include "dravix/log_tables.h"

#include "common/strings.h"

namespace dravix {

using namespace borlex;

void ClearBoringTables(LogTables& t) {
  ClearBoringTable_Z(t);
  ClearBoringTable_A(t);
  ClearBoringTable_C(t);
  ClearBoringTable_c(t);
  ClearBoringTable_E(t);
  ClearBoringTable_F(t);
  ClearBoringTable_G(t);
  ClearBoringTable_H(t);
  ClearBoringTables_V_v(t);
  ClearBoringTable_I(t);
  ClearBoringTable_J(t);
  ClearBoringTable_K(t);
  ClearBoringTable_e(t);
  ClearBoringTables_N_n(t);
  ClearBoringTables_O_o_m(t);
  ClearBoringTable_P(t);
  ClearBoringTables_R_r(t);
  ClearBoringTable_k(t);
  ClearBoringTable_S(t);
  ClearBoringTables_R_r(t);
  ClearBoringTables_T_U(t);
  ClearBoringTables_W_w(t);
  t.StyleItemTable.Clear(0, 50, 1, 21);
  // Not in the original list: a legend or remarks of the last file would
  // otherwise be drawn with the next one.
  t.LegendTable.Clear(1, 12, 1, 10);
  t.Y.Clear(1, 200, 1, 4);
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
int CountNoteRows(const LogTables& t, int column) {
  if (column < 0 || column > 5) return 0;
  return CountNumericRows(t.K, kObservationRows, column);
}

}  // namespace dravix
