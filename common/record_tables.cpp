/*
 * Stores the record tables as grids of strings and empties them region by region. A TextTable
 * makes its cells in blocks of kBlockRows rows on first write, so an untouched table holds no
 * strings, and a read of an unwritten or out-of-range cell returns an empty string. Each Clear
 * function wipes fixed inclusive ranges, clamped to the table's size; ClearExchangeTables runs the
 * record clears and then the exchange-only ones.
 */
#include "common/record_tables.h"

#include <algorithm>

#include "common/strings.h"
#include "common/table_cells.h"

namespace borlex {

TextTable::TextTable(int rows, int cols) : rows_(rows), cols_(cols) {}

// Deep copy block by block: a block the source never made stays null here too, so a sparse table
// stays sparse when copied.
TextTable::TextTable(const TextTable& other) : rows_(other.rows_), cols_(other.cols_) {
  blocks_.resize(other.blocks_.size());
  for (std::size_t b = 0; b < blocks_.size(); ++b) {
    if (!other.blocks_[b]) continue;
    blocks_[b] = std::make_unique<std::string[]>(BlockCells());
    std::copy_n(other.blocks_[b].get(), BlockCells(), blocks_[b].get());
  }
}

TextTable& TextTable::operator=(const TextTable& other) {
  if (this != &other) *this = TextTable(other);
  return *this;
}

std::string& TextTable::operator()(int row, int col) {
  // An out-of-range write lands in scratch_, which is emptied on each such call, so it changes no
  // cell.
  if (!Contains(row, col)) {
    scratch_.clear();
    return scratch_;
  }
  // The block list is sized on the first in-range write, one slot per kBlockRows rows rounded up;
  // a block itself is made only when one of its rows is written.
  if (blocks_.empty()) blocks_.resize(static_cast<std::size_t>((rows_ + kBlockRows - 1) / kBlockRows));
  std::unique_ptr<std::string[]>& block = blocks_[static_cast<std::size_t>(row / kBlockRows)];
  if (!block) block = std::make_unique<std::string[]>(BlockCells());
  // Cells of a block are row-major: row r, column c sits at (r % kBlockRows) * cols_ + c in block
  // r / kBlockRows.
  return block[static_cast<std::size_t>(row % kBlockRows) * cols_ + col];
}

const std::string& TextTable::operator()(int row, int col) const {
  static const std::string empty;
  // Reading never allocates: with no blocks, or a null block, the shared empty string is returned.
  if (!Contains(row, col) || blocks_.empty()) return empty;
  const std::unique_ptr<std::string[]>& block = blocks_[static_cast<std::size_t>(row / kBlockRows)];
  return block ? block[static_cast<std::size_t>(row % kBlockRows) * cols_ + col] : empty;
}

void TextTable::Clear(int r0, int r1, int c0, int c1) {
  // Bounds are inclusive and clamped, so Clear(1, 200, ...) on a 50-row table clears rows 1 to 49;
  // a range left empty after clamping clears nothing.
  r0 = std::max(r0, 0);
  c0 = std::max(c0, 0);
  r1 = std::min(r1, rows_ - 1);
  c1 = std::min(c1, cols_ - 1);
  if (blocks_.empty()) return;  // no cell made: all empty
  for (int r = r0; r <= r1; ++r) {
    std::unique_ptr<std::string[]>& block = blocks_[static_cast<std::size_t>(r / kBlockRows)];
    if (!block) continue;
    for (int c = c0; c <= c1; ++c) block[static_cast<std::size_t>(r % kBlockRows) * cols_ + c].clear();
  }
}

// T gets casingRows rows of 3 columns; W and w each get two rows beyond waterLevelRows.
RecordTables::RecordTables(int casingRows, int waterLevelRows)
    : T(casingRows, 3), W(waterLevelRows + 2, 11), w(waterLevelRows + 2, 9) {}

void ClearBoringTable_Z(RecordTables& t) { t.Z.Clear(0, 120, 0, 0); }
// Most clears start at row 1 and column 1, leaving row 0 and column 0 as they stand; F, R, S, T, U
// and Z reach row 0 or column 0, as their ranges show.
void ClearBoringTable_A(RecordTables& t) { t.A.Clear(1, 200, 1, 11); }
void ClearBoringTable_C(RecordTables& t) { t.C.Clear(1, 300, 1, 8); }
void ClearBoringTable_c(RecordTables& t) { t.c.Clear(1, 150, 1, 4); }
void ClearBoringTable_E(RecordTables& t) { t.E.Clear(1, 200, 1, 6); }
void ClearBoringTable_F(RecordTables& t) { t.F.Clear(0, 20, 1, 5); }
void ClearBoringTable_G(RecordTables& t) { t.G.Clear(1, 100, 1, 8); }
void ClearBoringTable_H(RecordTables& t) { t.H.Clear(1, 100, 1, 7); }
void ClearBoringTables_V_v(RecordTables& t) {
  t.V.Clear(1, 20, 1, 4);
  t.v.Clear(1, 30, 1, 3);
}
void ClearBoringTable_I(RecordTables& t) { t.I.Clear(1, 25, 1, 2); }
void ClearBoringTable_J(RecordTables& t) { t.J.Clear(1, 200, 1, 11); }
void ClearBoringTable_K(RecordTables& t) { t.K.Clear(1, 200, 1, 5); }
void ClearBoringTable_e(RecordTables& t) { t.e.Clear(1, 200, 1, 3); }
void ClearBoringTables_N_n(RecordTables& t) {
  t.N.Clear(1, 20, 1, 3);
  t.n.Clear(1, 20, 1, 3);
}
void ClearBoringTables_O_o_m(RecordTables& t) {
  t.O.Clear(1, 250, 1, 4);
  t.m.Clear(1, 20, 1, 2);
  t.o.Clear(1, 250, 1, 4);
}
void ClearBoringTable_P(RecordTables& t) { t.P.Clear(1, 30, 1, 10); }
void ClearBoringTables_R_r(RecordTables& t) {
  t.R.Clear(0, 40, 1, 3);
  t.r.Clear(1, 40, 1, 3);
}
void ClearBoringTable_k(RecordTables& t) { t.k.Clear(1, 20, 1, 3); }
void ClearBoringTable_S(RecordTables& t) { t.S.Clear(1, 300, 0, 9); }
void ClearBoringTables_T_U(RecordTables& t) {
  // The casing table's rows differ between the programs: its own shape says.
  t.T.Clear(1, t.T.RowLimit(), 0, 2);
  t.U.Clear(1, 20, 0, 3);
}
void ClearBoringTables_W_w(RecordTables& t) {
  t.W.Clear(1, t.W.RowLimit(), 1, 8);
  t.w.Clear(1, t.w.RowLimit(), 1, 8);
}
void ClearBoringTable_X(ExchangeTables& t) {
  t.X(0, 1).clear();
  t.X(1, 1).clear();
}

void ClearRecordTables(RecordTables& t) {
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
  t.Y.Clear(1, 200, 1, 4);
}

void ClearExchangeTables(ExchangeTables& t) {
  ClearRecordTables(t);
  t.carriedSections.Clear(0, t.carriedSections.Rows() - 1, 0, 0);
  t.titleFields.Clear(0, t.titleFields.Rows() - 1, 0, 0);
  // The columns only an older exchange file fills: the shared clears keep to
  // the regions the converter clears.
  t.H.Clear(1, t.H.RowLimit(), 8, 8);
  t.J.Clear(1, t.J.RowLimit(), 12, 15);
  t.O.Clear(1, t.O.RowLimit(), 5, 5);
  t.o.Clear(1, t.o.RowLimit(), 5, 5);
  t.W.Clear(1, t.W.RowLimit(), 9, 10);
  t.e.Clear(1, t.e.RowLimit(), 4, 5);
}

int CountGeologyRows(const RecordTables& t) {
  int n = 0;
  while (n < 200 && IsNumericText(t.A(n + 1, kGeologyDepthColumn)) == 1) ++n;
  return n;
}

}  // namespace borlex
