// The record tables of one borehole while it is imported or converted: fixed
// tables of text cells, one per record letter of the log formats. Rows and
// columns count from 0; the readers fill from 1. A read outside a table gives
// "", a write outside it is dropped, so no input can run past a table's end.
// Cells are made in blocks of rows when a cell of the block is first reached
// for writing, so a table costs what its used rows do (most runs fill few
// tables, and few rows of those); a cell once made stays where it is.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace borlex {

class TextTable {
 public:
  TextTable(int rows, int cols);
  TextTable(const TextTable& other);
  TextTable& operator=(const TextTable& other);
  TextTable(TextTable&&) = default;
  TextTable& operator=(TextTable&&) = default;
  int Rows() const { return rows_; }
  // The last data row: data rows count from 1, and every table holds one
  // spare row beyond them.
  int RowLimit() const { return rows_ - 2; }
  int Cols() const { return cols_; }
  bool Contains(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }

  // The cell, or a scratch cell (emptied at each use) when outside the table.
  std::string& operator()(int row, int col);
  const std::string& operator()(int row, int col) const;
  // Cell n of a one-column table.
  std::string& operator[](int n) { return (*this)(n, 0); }
  const std::string& operator[](int n) const { return (*this)(n, 0); }

  // Empties rows r0..r1 and columns c0..c1 (inclusive, clipped to the table).
  void Clear(int r0, int r1, int c0, int c1);

 private:
  static constexpr int kBlockRows = 16;
  std::size_t BlockCells() const { return static_cast<std::size_t>(kBlockRows) * static_cast<std::size_t>(cols_); }
  int rows_;
  int cols_;
  // Rows kBlockRows * b .. of block b; null until one of its cells is reached
  // for writing (the list itself is made then too).
  std::vector<std::unique_ptr<std::string[]>> blocks_;
  std::string scratch_;
};

// The data rows (from 1) of the record tables; each table holds two rows
// more (row 0 and one spare), so that no input can run past its end.
constexpr int kTitleRows = 120;          // Z, cells 1..120
constexpr int kGeologyRows = 200;        // A
constexpr int kSptRows = 300;            // C
constexpr int kSampleRows = 200;         // E
constexpr int kFreeRows = 20;            // F
constexpr int kOtherTestRows = 100;      // G
constexpr int kHoleRows = 100;           // H
constexpr int kDrillingRows = 200;       // J
constexpr int kObservationRows = 200;    // K
constexpr int kTracerRows = 40;          // r and R
constexpr int kAgeRows = 20;             // N and n
constexpr int kCoreLengthRows = 250;     // O and o
constexpr int kLugeonRows = 30;          // P
constexpr int kClassificationRows = 300; // S
constexpr int kWaterLevelRows = 50;      // W and w (the converter's)
// Borlex's W and w hold as many readings as its water-level page: real older
// exchange files hold more than 50.
constexpr int kExchangeWaterLevelRows = 100;

// The tables both programs hold, by letter; letters are case-sensitive. The
// casing table T and the water-level tables W and w have different lengths in
// the two programs.
struct RecordTables {
  explicit RecordTables(int casingRows, int waterLevelRows = kWaterLevelRows);

  TextTable Z{kTitleRows + 2, 1};  // title lines, one cell each
  TextTable A{kGeologyRows + 2, 12}; // geology layers
  TextTable C{kSptRows + 2, 9};  // standard penetration tests
  TextTable c{152, 5};  // sounding rows
  TextTable E{kSampleRows + 2, 7};  // samples
  TextTable F{kFreeRows + 2, 6};   // free information
  TextTable G{kOtherTestRows + 2, 9};  // other in-situ and loading tests
  TextTable H{kHoleRows + 2, 9};  // hole diameter, wall protection, core tube and bit
  TextTable V{22, 5};   // fault and crush zones
  TextTable v{32, 4};   // crush degree
  TextTable I{27, 3};   // engineering soil classification
  TextTable J{kDrillingRows + 2, 16}; // drilling records
  TextTable K{kObservationRows + 2, 6};  // observation notes
  TextTable r{kTracerRows + 2, 4};   // tracer groundwater-flow logging
  TextTable e{202, 6};  // relative density and consistency
  TextTable N{kAgeRows + 2, 4};   // geologic ages
  TextTable n{kAgeRows + 2, 4};   // strata and rock bodies
  TextTable O{kCoreLengthRows + 2, 6};  // core recovery
  TextTable o{kCoreLengthRows + 2, 6};  // maximum core length and RQD
  TextTable m{22, 3};   // core mass
  TextTable P{kLugeonRows + 2, 11};  // Lugeon tests
  TextTable Spare{126, 1};
  TextTable k{22, 4};   // remark rows
  TextTable R{kTracerRows + 2, 4};   // tracer-logging judgement results
  TextTable S{kClassificationRows + 2, 10}; // rock and core classifications
  TextTable T;          // casing
  TextTable U{22, 4};   // measuring instruments
  TextTable W;          // groundwater levels (T, W and w: shaped by the constructor)
  TextTable w;          // second water-level table
  TextTable Y{202, 5};  // remarks
};

// Borlex's set: the shared tables with the casing table of 22 rows and the
// water-level tables of 100, and two small tables of the editor's log files.
struct ExchangeTables : RecordTables {
  ExchangeTables() : RecordTables(22, kExchangeWaterLevelRows) {}
  TextTable X{3, 2};
  TextTable t{2, 2};
  // The sections an older exchange file holds in the current form (its own
  // judgement tables, for one): their work-file lines by section number;
  // row 0 is "1" once the tables are read from an exchange file.
  TextTable carriedSections{56, 1};
  // An older exchange file's title values by the field number of the
  // current title record (1..62).
  TextTable titleFields{64, 1};
};

// Borlex's tables, one set for the whole run.
ExchangeTables& BoringTables();

// The per-table clears: each empties exactly its table's used region.
void ClearBoringTable_Z(RecordTables& t);
void ClearBoringTable_A(RecordTables& t);
void ClearBoringTable_C(RecordTables& t);
void ClearBoringTable_c(RecordTables& t);
void ClearBoringTable_E(RecordTables& t);
void ClearBoringTable_F(RecordTables& t);
void ClearBoringTable_G(RecordTables& t);
void ClearBoringTable_H(RecordTables& t);
void ClearBoringTables_V_v(RecordTables& t);
void ClearBoringTable_I(RecordTables& t);
void ClearBoringTable_J(RecordTables& t);
void ClearBoringTable_K(RecordTables& t);
void ClearBoringTable_e(RecordTables& t);
void ClearBoringTables_N_n(RecordTables& t);
void ClearBoringTables_O_o_m(RecordTables& t);
void ClearBoringTable_P(RecordTables& t);
void ClearBoringTables_R_r(RecordTables& t);
void ClearBoringTable_k(RecordTables& t);
void ClearBoringTable_S(RecordTables& t);
void ClearBoringTables_T_U(RecordTables& t);
void ClearBoringTables_W_w(RecordTables& t);
void ClearBoringTable_X(ExchangeTables& t);

// Empties every region a reader fills of the tables both programs hold, in
// the order of the per-table clears (Y included).
void ClearRecordTables(RecordTables& t);
// Empties every region an importer fills (all but X, t and Spare).
void ClearExchangeTables(ExchangeTables& t);

// Consecutive rows of A from row 1 whose depth (column 1) starts like a
// number; at most 200.
int CountGeologyRows(const RecordTables& t);

// The engineering-geology code list loaded from the four code masters: rows
// 1..400 of (code or name, text, third field); row 0 stays empty.
TextTable& BoringCodeTable();

}  // namespace borlex
