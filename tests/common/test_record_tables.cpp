/*
 * Tests the sizes and clearing of the text tables that hold a record's cells. The usual pattern is
 * that FillAll marks every cell "x", a clear function runs, and ExpectClearedRegion checks that
 * exactly the given rectangle became empty, so a clear that reaches too far or stops short fails.
 * Other tests pin the row limits of W and w, which tables ClearExchangeTables leaves filled, and
 * that cells out of range read empty and take no writes. The rest cover how CountGeologyRows
 * counts, and that cell references stay valid while other rows are made and copies share no cells.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/record_tables.h"

using namespace borlex;

namespace {
// Puts "x" in every cell, so any cell found empty afterwards can only have been emptied by the
// clear under test; Rows() and Cols() keep every write inside the table.
void FillAll(TextTable& t) {
  for (int r = 0; r < t.Rows(); ++r)
    for (int c = 0; c < t.Cols(); ++c) t(r, c) = "x";
}

// Every cell of t is empty exactly inside rows r0..r1 and columns c0..c1.
void ExpectClearedRegion(const TextTable& t, int r0, int r1, int c0, int c1, const char* what) {
  for (int r = 0; r < t.Rows(); ++r)
    for (int c = 0; c < t.Cols(); ++c) {
      // Both bounds are inclusive: for A (202 rows) with rows 1..200, rows 0 and 201 must still
      // hold "x".
      bool inside = r >= r0 && r <= r1 && c >= c0 && c <= c1;
      EXPECT_EQ(t(r, c).empty(), inside) << what << " row " << r << " col " << c;
    }
}
}  // namespace

// Each table's expected rows and columns; many are two rows larger than the range their clear
// covers, e.g. C has 302 rows and is cleared over rows 1..300.
TEST(RecordTables, ShapesOfBorlexTables) {
  ExchangeTables t;
  struct Shape {
    // Held by reference, so Rows() and Cols() are read from the tables inside t itself.
    const TextTable& table;
    int rows, cols;
  } shapes[] = {{t.Z, 122, 1}, {t.A, 202, 12}, {t.C, 302, 9}, {t.c, 152, 5},  {t.E, 202, 7},  {t.F, 22, 6},
                {t.G, 102, 9}, {t.H, 102, 9},  {t.V, 22, 5},  {t.v, 32, 4},   {t.I, 27, 3},   {t.J, 202, 16},
                {t.K, 202, 6}, {t.r, 42, 4},   {t.e, 202, 6}, {t.N, 22, 4},   {t.n, 22, 4},   {t.O, 252, 6},
                {t.o, 252, 6}, {t.m, 22, 3},   {t.P, 32, 11}, {t.Spare, 126, 1}, {t.k, 22, 4}, {t.R, 42, 4},
                {t.S, 302, 10}, {t.T, 22, 3},  {t.U, 22, 4},  {t.W, 102, 11}, {t.w, 102, 9},   {t.Y, 202, 5},
                {t.X, 3, 2},   {t.t, 2, 2},   {t.carriedSections, 56, 1}, {t.titleFields, 64, 1}};
  for (const auto& s : shapes) {
    EXPECT_EQ(s.table.Rows(), s.rows);
    EXPECT_EQ(s.table.Cols(), s.cols);
  }
}

// Borlex's water-level tables hold what real older files hold; the tables of
// the converter's log files keep their 50 rows.
TEST(RecordTables, OnlyBorlexWaterLevelTablesAreLonger) {
  // With this construction W and w allow only 50 rows, so ClearBoringTables_W_w stops at row 50
  // and rows past it keep their "x".
  RecordTables shared(32);
  EXPECT_EQ(shared.W.RowLimit(), 50);
  EXPECT_EQ(shared.w.RowLimit(), 50);
  FillAll(shared.W);
  ClearBoringTables_W_w(shared);
  ExpectClearedRegion(shared.W, 1, 50, 1, 8, "W");
  // The same tables in ExchangeTables allow 100 rows, matching the 1..100 region checked for W and
  // w below.
  ExchangeTables t;
  EXPECT_EQ(t.W.RowLimit(), 100);
  EXPECT_EQ(t.w.RowLimit(), 100);
}

TEST(RecordTables, EachClearEmptiesExactlyItsRegion) {
  struct Case {
    const char* name;
    // The clear takes the whole ExchangeTables because several functions clear two or three tables
    // at once (V_v, O_o_m); the table function picks the one checked in that case.
    std::function<void(ExchangeTables&)> clear;
    std::function<TextTable&(ExchangeTables&)> table;
    int r0, r1, c0, c1;
  } cases[] = {
      {"Z", ClearBoringTable_Z, [](ExchangeTables& t) -> TextTable& { return t.Z; }, 0, 120, 0, 0},
      {"A", ClearBoringTable_A, [](ExchangeTables& t) -> TextTable& { return t.A; }, 1, 200, 1, 11},
      {"C", ClearBoringTable_C, [](ExchangeTables& t) -> TextTable& { return t.C; }, 1, 300, 1, 8},
      {"c", ClearBoringTable_c, [](ExchangeTables& t) -> TextTable& { return t.c; }, 1, 150, 1, 4},
      {"E", ClearBoringTable_E, [](ExchangeTables& t) -> TextTable& { return t.E; }, 1, 200, 1, 6},
      {"F", ClearBoringTable_F, [](ExchangeTables& t) -> TextTable& { return t.F; }, 0, 20, 1, 5},
      {"G", ClearBoringTable_G, [](ExchangeTables& t) -> TextTable& { return t.G; }, 1, 100, 1, 8},
      {"H", ClearBoringTable_H, [](ExchangeTables& t) -> TextTable& { return t.H; }, 1, 100, 1, 7},
      {"V", ClearBoringTables_V_v, [](ExchangeTables& t) -> TextTable& { return t.V; }, 1, 20, 1, 4},
      {"v", ClearBoringTables_V_v, [](ExchangeTables& t) -> TextTable& { return t.v; }, 1, 30, 1, 3},
      {"I", ClearBoringTable_I, [](ExchangeTables& t) -> TextTable& { return t.I; }, 1, 25, 1, 2},
      {"J", ClearBoringTable_J, [](ExchangeTables& t) -> TextTable& { return t.J; }, 1, 200, 1, 11},
      {"K", ClearBoringTable_K, [](ExchangeTables& t) -> TextTable& { return t.K; }, 1, 200, 1, 5},
      {"e", ClearBoringTable_e, [](ExchangeTables& t) -> TextTable& { return t.e; }, 1, 200, 1, 3},
      {"N", ClearBoringTables_N_n, [](ExchangeTables& t) -> TextTable& { return t.N; }, 1, 20, 1, 3},
      {"n", ClearBoringTables_N_n, [](ExchangeTables& t) -> TextTable& { return t.n; }, 1, 20, 1, 3},
      {"O", ClearBoringTables_O_o_m, [](ExchangeTables& t) -> TextTable& { return t.O; }, 1, 250, 1, 4},
      {"o", ClearBoringTables_O_o_m, [](ExchangeTables& t) -> TextTable& { return t.o; }, 1, 250, 1, 4},
      {"m", ClearBoringTables_O_o_m, [](ExchangeTables& t) -> TextTable& { return t.m; }, 1, 20, 1, 2},
      {"P", ClearBoringTable_P, [](ExchangeTables& t) -> TextTable& { return t.P; }, 1, 30, 1, 10},
      {"R", ClearBoringTables_R_r, [](ExchangeTables& t) -> TextTable& { return t.R; }, 0, 40, 1, 3},
      {"r", ClearBoringTables_R_r, [](ExchangeTables& t) -> TextTable& { return t.r; }, 1, 40, 1, 3},
      {"k", ClearBoringTable_k, [](ExchangeTables& t) -> TextTable& { return t.k; }, 1, 20, 1, 3},
      {"S", ClearBoringTable_S, [](ExchangeTables& t) -> TextTable& { return t.S; }, 1, 300, 0, 9},
      {"T", ClearBoringTables_T_U, [](ExchangeTables& t) -> TextTable& { return t.T; }, 1, 20, 0, 2},
      {"U", ClearBoringTables_T_U, [](ExchangeTables& t) -> TextTable& { return t.U; }, 1, 20, 0, 3},
      {"W", ClearBoringTables_W_w, [](ExchangeTables& t) -> TextTable& { return t.W; }, 1, 100, 1, 8},
      {"w", ClearBoringTables_W_w, [](ExchangeTables& t) -> TextTable& { return t.w; }, 1, 100, 1, 8},
      {"X", ClearBoringTable_X, [](ExchangeTables& t) -> TextTable& { return t.X; }, -1, -1, -1, -1},
  };
  for (const auto& c : cases) {
    // A fresh set of tables per case, so only the checked table holds "x" and earlier cases cannot
    // leave cells behind.
    ExchangeTables t;
    TextTable& table = c.table(t);
    FillAll(table);
    c.clear(t);
    // X is checked cell by cell: only (0,1) and (1,1) may end empty, and the -1 bounds in its case
    // row are never used.
    if (std::string(c.name) == "X") {
      for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 2; ++col)
          EXPECT_EQ(table(r, col).empty(), (r == 0 || r == 1) && col == 1) << "X " << r << " " << col;
      continue;
    }
    ExpectClearedRegion(table, c.r0, c.r1, c.c0, c.c1, c.name);
  }
}

// After ClearExchangeTables, Y (202x5) is empty over rows 1..200 and columns 1..4 and A over its
// own region, while X, t and Spare keep what they held.
TEST(RecordTables, ClearingAllLeavesSpareXAndTAlone) {
  ExchangeTables t;
  FillAll(t.Y);
  FillAll(t.X);
  FillAll(t.t);
  FillAll(t.Spare);
  FillAll(t.A);
  ClearExchangeTables(t);
  ExpectClearedRegion(t.Y, 1, 200, 1, 4, "Y");
  ExpectClearedRegion(t.A, 1, 200, 1, 11, "A");
  EXPECT_EQ(t.X(0, 1), "x");
  EXPECT_EQ(t.t(1, 1), "x");
  // Spare, like Z, is one column wide and indexed by a single number.
  EXPECT_EQ(t.Spare[5], "x");
}

// V is 22x5, so row 22, row -1 and column 5 are each just past an edge: such writes land nowhere,
// reads there give "", and the loop confirms no cell inside took them.
TEST(RecordTables, CellsOutsideATableAreNeverWritten) {
  ExchangeTables t;
  t.V(22, 1) = "past the end";
  t.V(-1, 1) = "before";
  t.V(1, 5) = "wide";
  EXPECT_EQ(t.V(22, 1), "");
  EXPECT_EQ(t.V(1, 5), "");
  for (int r = 0; r < t.V.Rows(); ++r)
    for (int c = 0; c < t.V.Cols(); ++c) EXPECT_EQ(t.V(r, c), "");
  // Z has 122 rows, so 121 is its last cell, which reads and writes normally.
  EXPECT_EQ(t.Z[121], "");
  t.Z[121] = "last";
  EXPECT_EQ(t.Z[121], "last");
}

// Counts rows of A's column 1 from row 1 up to the first non-numeric text: an empty row 1 gives 0
// even with "3.0" in row 2, and "1.0", "3.0", "abc" gives 2. Filling rows 1..201 gives 200, so the
// count ends at row 200.
TEST(RecordTables, CountGeologyRowsStopsAtTheFirstNonNumericDepth) {
  ExchangeTables t;
  EXPECT_EQ(CountGeologyRows(t), 0);
  t.A(2, 1) = "3.0";
  EXPECT_EQ(CountGeologyRows(t), 0);  // row 1 empty
  t.A(1, 1) = "1.0";
  t.A(3, 1) = "abc";
  t.A(4, 1) = "5.0";
  EXPECT_EQ(CountGeologyRows(t), 2);
  for (int r = 1; r <= 201; ++r) t.A(r, 1) = "1";
  EXPECT_EQ(CountGeologyRows(t), 200);
}

// Cells are made as rows are reached; a cell once reached stays where it is
// while others are made, so a reference to it held across the making of
// another row's cells stays good. Copies are whole and separate.
TEST(RecordTables, CellsStayPutAsRowsAreMadeAndCopiesAreSeparate) {
  TextTable t(302, 8);
  const TextTable& read = t;
  EXPECT_EQ(read(150, 3), "");  // a read makes nothing and finds nothing
  // Clearing a table whose cells were never reached must also work.
  t.Clear(0, 301, 0, 7);
  // The reference is taken before rows 2..301 get cells; writing through it afterwards and
  // comparing the address shows the cell did not move.
  std::string& first = t(1, 1);
  first = "1.00";
  const std::string* where = &t(1, 1);
  for (int r = 2; r < t.Rows(); ++r) t(r, 7) = "row " + std::to_string(r);
  first += "0";
  EXPECT_EQ(&t(1, 1), where);
  EXPECT_EQ(read(1, 1), "1.000");
  EXPECT_EQ(read(301, 7), "row 301");
  EXPECT_EQ(read(150, 3), "");

  // The copy owns its own cells: changes to it stay out of t until t = copy, which brings over row
  // 200, a row made only in the copy.
  TextTable copy = t;
  copy(1, 1) = "copy";
  copy(200, 0) = "new in the copy";
  EXPECT_EQ(read(1, 1), "1.000");
  EXPECT_EQ(read(200, 0), "");
  EXPECT_EQ(copy(301, 7), "row 301");
  t = copy;
  EXPECT_EQ(read(200, 0), "new in the copy");
  // Clearing rows 100..301 of t empties row 200 there but leaves row 99 and the copy untouched.
  t.Clear(100, 301, 0, 7);
  EXPECT_EQ(read(200, 0), "");
  EXPECT_EQ(read(99, 7), "row 99");
  EXPECT_EQ(copy(200, 0), "new in the copy");
}
