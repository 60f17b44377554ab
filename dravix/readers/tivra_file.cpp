#include "dravix/readers/tivra_file.h"

#include "common/csv_quote.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "common/test_count.h"
#include "dravix/log_cells.h"
#include "dravix/numeric_cell.h"
#include "dravix/program_state.h"
#include "platform/text.h"

namespace dravix {

using borlex::BangMark;
using borlex::IsNumericText;
using borlex::kFreeRows;
using borlex::kObservationRows;
using borlex::kTitleRows;

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr int kStyleRows = 50;
constexpr int kStyleFields = 21;
constexpr int kLegendRows = 12;
constexpr int kLegendFields = 10;
constexpr int kStyleHeadLines = 4;  // the z lines written, and read back

// Columns 1..fields joined by ",", each quoted where reading it back would
// cut it; a value list (listColumn: its values each followed by ",") is
// written as it is.
std::string Joined(const TextTable& table, int row, int fields, int listColumn = 0) {
  std::string line;
  for (int c = 1; c <= fields; ++c) {
    if (c > 1) line += ',';
    line += c == listColumn ? table(row, c) : borlex::QuoteCsvField(table(row, c));
  }
  return line;
}

void Marker(std::string& out, char letter) {
  out += "$$";
  out += letter;
  out += "_\r\n";
}

// Rows 1..limit while column 1 starts like a number.
void NumericRows(std::string& out, const TextTable& table, int limit, int fields, int listColumn) {
  for (int r = 1; r <= limit && StartsNumeric(table(r, 1)); ++r) out += Joined(table, r, fields, listColumn) + kCrLf;
}

// Rows 1..count whatever they hold.
void CountedRows(std::string& out, const TextTable& table, int count, int fields) {
  for (int r = 1; r <= count; ++r) out += Joined(table, r, fields) + kCrLf;
}

bool EndsWithCrLf(const std::string& text) { return text.size() >= 2 && text.compare(text.size() - 2, 2, kCrLf) == 0; }

// Columns 1..3 a line each, the note's text lines, the end mark, column 5.
void NoteRows(std::string& out, LogTables& t) {
  for (int r = 1; r <= kObservationRows && StartsNumeric(t.K(r, kNoteTopColumn)); ++r) {
    for (int c = 1; c <= 3; ++c) out += t.K(r, c) + kCrLf;
    std::string& note = t.K(r, kNoteTextColumn);
    if (!EndsWithCrLf(note)) note += kCrLf;
    out += note;
    out += "\x07\r\n";
    out += t.K(r, kNoteFrameColumn) + kCrLf;
  }
}

}  // namespace

borlex::TivraTargets DravixTivraTargets(LogTables& t) {
  return {t, t.StyleItemTable, kStyleRows, kStyleFields, t.LegendTable, kLegendRows, kLegendFields, kCasingRows,
          kStyleHeadLines};
}

int ParseTivraLine(LogTables& t, const std::string& line, int patternUpdate) {
  return borlex::ParseTivraLine(line, patternUpdate, DravixTivraTargets(t));
}

int SetGeologyDepthTitle(LogTables& t) {
  const int rows = CountGeologyRows(t);
  t.Z[kTitleGeologyBottom] = rows > 0 ? t.A(rows, kGeologyDepthColumn) : std::string();
  return rows;
}

int SetSptEndDepth(LogTables& t) {
  const int rows = CountSptRows(t);
  const double depth = borlex::ReadCellNumber(t.C(rows, kSptDepthColumn));
  // The penetration the count rule reads ("50/7.5" whole), the full 30 cm
  // where the count gives none.
  const double penetration = borlex::TestPenetration(borlex::ReadTestCount(t.C(rows, kSptBlowsColumn)), 30);
  t.Z[kTitleSptBottom] = plat::Format("%.2f", depth + 0.01 * penetration);
  return rows;
}

std::string ComposeTivraFile(LogTables& t) {
  const int geologyRows = SetGeologyDepthTitle(t);
  const int sptRows = SetSptEndDepth(t);
  const auto coordinates = [&](int first) {
    return borlex::QuoteCsvField(t.Z[first]) + "," + borlex::QuoteCsvField(t.Z[first + 1]) + "," +
           borlex::QuoteCsvField(t.Z[first + 2]);
  };
  t.Z[kTitleLatitudeLine] = coordinates(kTitleLatitude);
  t.Z[kTitleLongitudeLine] = coordinates(kTitleLongitude);

  std::string out = "$$_JAPAW100\r\n";
  Marker(out, 'z');
  for (int c = 1; c <= kStyleHeadLines; ++c) out += t.StyleItemTable(0, c) + kCrLf;
  Marker(out, 'X');
  for (int r = 1; r <= kStyleRows && !t.StyleItemTable(r, kStyleCodeColumn).empty(); ++r)
    out += Joined(t.StyleItemTable, r, kStyleFields) + kCrLf;
  Marker(out, 'Z');
  for (int n = 1; n <= kTitleRows; ++n) out += EndsWithCrLf(t.Z[n]) ? t.Z[n] : t.Z[n] + kCrLf;
  Marker(out, 'A');
  // A colour slice goes out as the nameless row it is, its slice bit in its
  // flags: the editor's rows without a name are no layers (Borlex's layer
  // section passes over them, its colour section takes their colour), and
  // both programs' readers take the bit back, so the layer keeps its name
  // across the colour boundary in every drawing.
  CountedRows(out, t.A, geologyRows, 11);
  Marker(out, 'C');
  CountedRows(out, t.C, sptRows, 7);
  struct Plain {
    char letter;
    const TextTable LogTables::*table;
    int limit;
    int fields;
    int listColumn = 0;
  };
  auto plain = [&](const Plain& p) {
    Marker(out, p.letter);
    NumericRows(out, t.*(p.table), p.limit, p.fields, p.listColumn);
  };
  plain({'c', &LogTables::c, 150, 4});
  plain({'E', &LogTables::E, 200, 6});
  plain({'e', &LogTables::e, 200, 3});
  plain({'G', &LogTables::G, 100, 8});
  plain({'H', &LogTables::H, 100, 7});
  plain({'I', &LogTables::I, 25, 2});
  plain({'J', &LogTables::J, 200, 11});
  Marker(out, 'K');
  NoteRows(out, t);
  plain({'k', &LogTables::k, 20, 3});
  plain({'N', &LogTables::N, 20, 3});
  plain({'n', &LogTables::n, 20, 3});
  plain({'m', &LogTables::m, 20, 2});
  plain({'O', &LogTables::O, 250, 4});
  plain({'o', &LogTables::o, 250, 4});
  // The value lists of P (column 10) and r (column 3) end with their own ",".
  plain({'P', &LogTables::P, 30, 10, kLugeonDetailColumn});
  Marker(out, 'Q');
  plain({'R', &LogTables::R, 40, 3});
  plain({'r', &LogTables::r, 40, 3, kTracerValuesColumn});
  plain({'S', &LogTables::S, 300, 9});
  plain({'T', &LogTables::T, kCasingRows, 2});
  plain({'U', &LogTables::U, 20, 3});
  plain({'V', &LogTables::V, 20, 4});
  plain({'v', &LogTables::v, 30, 3});
  // Every water reading, one without a level with its date, a level that is
  // no number as typed.
  Marker(out, 'W');
  for (int r = 1; r <= CountWaterReadings(t); ++r) {
    std::string line = Joined(t.W, r, 8);
    if (borlex::TrimBlanks(t.W(r, kWaterLevelColumn)).empty()) line.erase(0, line.find(','));
    out += line + kCrLf;
  }
  plain({'w', &LogTables::w, 50, 8});
  Marker(out, 't');
  CountedRows(out, t.LegendTable, kLegendRows, kLegendFields);
  Marker(out, 'F');
  auto freeRow = [&](int r) {
    for (int c = 1; c <= 5; ++c) out += borlex::QuoteCsvField(t.F(r, c)) + ",";
    out += kCrLf;
  };
  freeRow(0);
  for (int r = 1; r <= kFreeRows && StartsNumeric(t.F(r, kFreeFirstColumn)); ++r) freeRow(r);
  // The remarks, which the editor's own files do not hold, last and only
  // when there are any: a log taken through Dravix keeps them, and a file
  // without them keeps the bytes it always had.
  if (StartsNumeric(t.Y(1, 1))) plain({'Y', &LogTables::Y, 200, 4});
  return out;
}

std::string WriteTivraFile(plat::fs::FileWriter& out) {
  out.Write(ComposeTivraFile(Tables()));
  return {};
}

}  // namespace dravix
