/*
 * Checks LogTables in three ways: the row and column counts of some of its tables, the exact cells
 * ClearBoringTables empties in each table, and where the row counters stop. The clear test fills
 * every cell with "x" and then compares each cell with the kCleared list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "dravix/log_tables.h"

using namespace dravix;

namespace {
// Picks one table through a member pointer and gives the bounds of the region the clear empties;
// r0..r1 and c0..c1 both include their ends, as the inside test below checks.
struct Region {
  const char* name;
  TextTable LogTables::*table;
  int r0, r1, c0, c1;  // the cells the clear empties; r0 > r1 for none
};

// What ClearBoringTables empties, table by table, written out from the
// table list rather than from the clears.
const std::vector<Region> kCleared = {
    {"Z", &LogTables::Z, 0, 120, 0, 0},       {"A", &LogTables::A, 1, 200, 1, 11},
    {"C", &LogTables::C, 1, 300, 1, 8},       {"c", &LogTables::c, 1, 150, 1, 4},
    {"E", &LogTables::E, 1, 200, 1, 6},       {"F", &LogTables::F, 0, 20, 1, 5},
    {"G", &LogTables::G, 1, 100, 1, 8},       {"H", &LogTables::H, 1, 100, 1, 7},
    {"V", &LogTables::V, 1, 20, 1, 4},        {"v", &LogTables::v, 1, 30, 1, 3},
    {"I", &LogTables::I, 1, 25, 1, 2},        {"J", &LogTables::J, 1, 200, 1, 11},
    {"K", &LogTables::K, 1, 200, 1, 5},       {"e", &LogTables::e, 1, 200, 1, 3},
    {"N", &LogTables::N, 1, 20, 1, 3},        {"n", &LogTables::n, 1, 20, 1, 3},
    {"O", &LogTables::O, 1, 250, 1, 4},       {"o", &LogTables::o, 1, 250, 1, 4},
    {"m", &LogTables::m, 1, 20, 1, 2},        {"P", &LogTables::P, 1, 30, 1, 10},
    {"R", &LogTables::R, 0, 40, 1, 3},        {"r", &LogTables::r, 1, 40, 1, 3},
    {"k", &LogTables::k, 1, 20, 1, 3},        {"S", &LogTables::S, 1, 300, 0, 9},
    {"T", &LogTables::T, 1, 30, 0, 2},        {"U", &LogTables::U, 1, 20, 0, 3},
    {"W", &LogTables::W, 1, 50, 1, 8},        {"w", &LogTables::w, 1, 50, 1, 8},
    {"Y", &LogTables::Y, 1, 200, 1, 4},       {"Spare", &LogTables::Spare, 1, 0, 0, 0},
    {"StyleItemTable", &LogTables::StyleItemTable, 0, 50, 1, 21},
    {"LegendTable", &LogTables::LegendTable, 1, 12, 1, 10},
    {"ActiveItemTable", &LogTables::ActiveItemTable, 1, 0, 0, 0},
    {"DrawingItemTable", &LogTables::DrawingItemTable, 1, 0, 0, 0},
    {"SectionHeader", &LogTables::SectionHeader, 1, 0, 0, 0},
};
}  // namespace

// The clear test relies on these sizes. A has 202 rows, and its cleared rows run 1 to 200, so row
// 0 and row 201 must keep their "x".
TEST(LogTables, ShapesOfTheConvertersOwnTables) {
  LogTables t;
  const struct {
    const TextTable& table;
    int rows, cols;
  } shapes[] = {{t.T, 32, 3},           {t.StyleItemTable, 52, 22},   {t.LegendTable, 13, 11},
                {t.ActiveItemTable, 3, 34}, {t.DrawingItemTable, 102, 6}, {t.SectionHeader, 22, 1},
                {t.A, 202, 12},         {t.Y, 202, 5}};
  for (const auto& s : shapes) {
    EXPECT_EQ(s.table.Rows(), s.rows);
    EXPECT_EQ(s.table.Cols(), s.cols);
  }
}

TEST(LogTables, ClearEmptiesExactlyTheReadersRegionsAndKeepsTheRest) {
  auto t = std::make_unique<LogTables>();
  for (const Region& g : kCleared) {
    // The member pointer is applied to the heap object, so the same loop reaches every listed
    // table.
    TextTable& table = (*t).*(g.table);
    for (int r = 0; r < table.Rows(); ++r)
      for (int c = 0; c < table.Cols(); ++c) table(r, c) = "x";
  }
  ClearBoringTables(*t);
  for (const Region& g : kCleared) {
    const TextTable& table = (*t).*(g.table);
    int wrong = 0;
    for (int r = 0; r < table.Rows(); ++r)
      for (int c = 0; c < table.Cols(); ++c) {
        const bool inside = r >= g.r0 && r <= g.r1 && c >= g.c0 && c <= g.c1;
        // Since && short-circuits, wrong is only counted on a mismatch. That caps the reports at
        // three per table, while every cell is still checked.
        if (table(r, c).empty() != inside && ++wrong <= 3)
          ADD_FAILURE() << g.name << " row " << r << " col " << c << (inside ? " kept" : " cleared");
      }
  }
}

TEST(LogTables, RowCountersStopAtTheFirstKeyThatIsNotNumeric) {
  auto t = std::make_unique<LogTables>();
  t->A(1, 1) = "1.0";
  t->A(2, 1) = "!2.5";  // Dravix's walks take a leading "!"
  t->A(3, 1) = " 3";
  t->A(5, 1) = "5.0";  // after the gap: not counted
  // Rows 1 to 3 count, including the "!" and leading-space keys. Empty row 4 ends the count, so
  // row 5 is never reached and the result is 3.
  EXPECT_EQ(CountGeologyRows(*t), 3);
  for (int r = 1; r <= 300; ++r) t->C(r, 1) = "1";
  t->C(301, 1) = "1";  // the spare row is never counted
  EXPECT_EQ(CountSptRows(*t), 300);
  t->K(1, 4) = "2";
  t->K(2, 4) = "x";
  // In column 4, "2" counts and "x" stops the count at 1. Columns 1 and 6 are empty in row 1, so
  // they give 0.
  EXPECT_EQ(CountNoteRows(*t, 4), 1);
  EXPECT_EQ(CountNoteRows(*t, 1), 0);
  EXPECT_EQ(CountNoteRows(*t, 6), 0);
}
