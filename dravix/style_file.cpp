/*
 * Chooses, loads and defaults the log style data of the editor log. OwnLogStyleNumber picks one of
 * five styles from words in the style title. When the title names neither the SPT nor the all-core
 * form, it falls back on which data tables hold rows. LoadLogStyleFile reads "\StyleNN.jcs" from
 * the data folder into the style item table, section by section. InstallEditorLogDefaults
 * registers a hook that first fills title cells and legend rows, then loads a style file.
 */
#include "dravix/style_file.h"

#include <utility>

#include "common/message_ids.h"
#include "common/log_fields.h"
#include "common/strings.h"
#include "dravix/conversion_hooks.h"
#include "dravix/log_cells.h"
#include "dravix/numeric_cell.h"
#include "dravix/program_state.h"
#include "dravix/readers/source_kind.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace dravix {

namespace {

// A style file line arrives in pieces of at most 499 bytes.
constexpr std::size_t kStyleLinePiece = 500;

// Title cells with their defaults. Each is overwritten for source kind 500; otherwise it is set
// only when empty.
const std::pair<int, const char*> kEditorLogCells[] = {
    {81, "11.0"},       {82, "8.2"},      {83, "-8.0"},       {84, "-4.3"},   {85, "-4.0"},      {86, "1"},
    {87, "190"},        {88, "0"},        {89, "40"},         {90, "45"},     {91, "1  左詰め"}, {92, "_"},
    {93, "1  左詰め"},  {94, "4  均等"},  {95, "1  左詰め"},  {96, "14  縦均等"}, {103, "地質調査技士登録番号"},
};

// One entry for each legend row 1..6, split at commas into exactly 10 fields; the "@n" text is
// field 10.
const char* const kEditorLogLegends[] = {
    ":凡例35%65%N値,,,,,,,,,@1",
    "　コア採取率 %　,:凡例25%75%採取率,　最大コア長 cm ,:凡例25%75%コア長,　ＲＱＤ    %　,：凡例25%75%RQD,,,,@6",
    ":凡例5%95%自汲,,,,,,,,,@1",
    ":凡例60%85%自／汲,,,,,,,,,@1",
    "作業後,―――,作業前,,,,,,,@3",
    " P ：有効注入圧力 MPa, Q ：注入量　L/min/m, ( ) ：換算ルジオン値,《 》：限界圧力　MPa, , , ,,,@4",
};

bool LegendRowEmpty(const LogTables& t, int row) {
  for (int c = 1; c <= 10; ++c)
    if (!t.LegendTable(row, c).empty()) return false;
  return true;
}

bool Holds(const std::string& text, const char* what) { return plat::FindText(text, what) != std::string::npos; }

// The first rows of a table whose key cell starts like a number.
template <class Test>
bool AnyRow(const TextTable& table, int rows, int keyColumn, Test test) {
  // Scanning stops at the first row whose key cell does not start numeric, so rows after a gap are
  // never tested.
  for (int r = 1; r <= rows && StartsNumeric(table(r, keyColumn)); ++r)
    if (test(r)) return true;
  return false;
}

constexpr int kRockStyle = 1, kSoilCoreStyle = 2, kSoilSptStyle = 3, kSlideCoreStyle = 4, kSlideSptStyle = 5;

}  // namespace

int OwnLogStyleNumber(const LogTables& t) {
  const bool spt = StartsNumeric(t.C(1, kSptDepthColumn)) && StartsNumeric(t.C(1, kSptBlowsColumn));
  const std::string& title = t.StyleItemTable(0, kStyleTitleColumn);
  const bool titleSpt = Holds(title, "標準貫入");
  const bool titleCore = Holds(title, "オールコア");
  // A title word fixes the form. Otherwise the SPT form is chosen when row 1 has both an SPT depth
  // and blows. Example: a title containing "オールコア" gives the core form even with SPT data present.
  auto form = [&](int core, int withSpt) { return titleSpt ? withSpt : titleCore ? core : spt ? withSpt : core; };
  // The rock word is checked first, so a title holding both words gives the rock style.
  if (Holds(title, "岩盤")) return kRockStyle;
  if (Holds(title, "地すべり")) return form(kSlideCoreStyle, kSlideSptStyle);
  // Slide means any water-level row, or a fault row whose nature contains "すべり". Rock means any
  // Lugeon row, or a classification row with any cell from column 3 to the rock grade filled.
  if (!titleSpt && !titleCore) {
    const bool slide = AnyRow(t.w, borlex::kWaterLevelRows, kWaterLevelColumn, [](int) { return true; }) ||
                       AnyRow(t.V, 20, kFaultTopColumn, [&](int r) { return Holds(t.V(r, kFaultNatureColumn), "すべり"); });
    if (slide) return form(kSlideCoreStyle, kSlideSptStyle);
    const bool rock = AnyRow(t.P, borlex::kLugeonRows, kLugeonTopColumn, [](int) { return true; }) ||
                      AnyRow(t.S, borlex::kClassificationRows, kClassDepthColumn, [&](int r) {
                        for (int c = 3; c <= kClassRockGradeColumn; ++c)
                          if (!t.S(r, c).empty()) return true;
                        return false;
                      });
    if (rock) return kRockStyle;
  }
  return form(kSoilCoreStyle, kSoilSptStyle);
}

std::string LogStyleFileName(int number) {
  if (number < 1 || number > 5) return {};
  // Example: 3 gives "\Style03.jcs".
  return plat::Format("\\Style%02d.jcs", number);
}

void LoadLogStyleFile(int number) {
  const std::string name = LogStyleFileName(number);
  if (name.empty()) return;
  const std::string path = ProgramState().paths.dataFolder + name;
  plat::fs::LineReader in;
  // When the file is missing, a message is shown and the style table keeps its previous contents.
  if (!in.Open(path, plat::fs::LineReader::kBinary)) {
    ui::MessageBoxId(borlex::kMsgDxFileNotFound, ui::MbButtons::Ok, "様式ファイル");
    return;
  }
  TextTable& style = Tables().StyleItemTable;
  int item = 0;
  int titleLines = 0;
  char section = 0;
  std::string line;
  while (in.ReadString(line, kStyleLinePiece)) {
    if (line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0)
      line.resize(line.size() - 2);
    else if (!line.empty() && line.back() == '\n')
      line.pop_back();
    // The third byte of a marker line names the section, and item and title counts restart. A
    // marker of two bytes or fewer sets '_', so lines up to the next marker are ignored.
    if (borlex::IsMarkerLine(line)) {
      if (line.size() > 2) {
        section = line[2];
        item = 1;
        titleLines = 0;
      } else {
        section = '_';
      }
      continue;
    }
    // An X line whose first field is not numeric is skipped without using up an item row. Rows
    // past kStyleItemRowsRead are ignored.
    if (section == 'X' && item >= 1 && item <= kStyleItemRowsRead) {
      std::string field;
      borlex::GetCsvField(field, line, 1);
      if (borlex::IsNumericText(field) < 1) continue;
      // The code is left-justified and padded to at least 24 bytes.
      style(item, kStyleCodeColumn) = plat::Format("%-24s", field.c_str());
      for (int f = 2; f <= kStyleItemFields; ++f) {
        borlex::GetCsvField(field, line, f);
        style(item, f) = field;
      }
      ++item;
    } else if (section == 'z') {
      ++titleLines;
      if (titleLines == 1) style(0, kStyleTitleColumn) = line;
      // The second title line's text is not kept; its arrival stores the file's path.
      if (titleLines == 2) style(0, kStylePathColumn) = path;
    }
  }
}

void SetEditorLogDefaults(int sourceKind) {
  // Kind 500 overwrites every default; any other kind fills only empty cells and empty legend
  // rows.
  const bool all = sourceKind == 500;
  LogTables& t = Tables();
  for (const auto& [cell, value] : kEditorLogCells)
    if (all || t.Z[cell].empty()) t.Z[cell] = value;
  for (int row = 1; row <= 6; ++row) {
    if (!all && !LegendRowEmpty(t, row)) continue;
    std::string field;
    for (int c = 1; c <= 10; ++c) {
      borlex::GetCsvField(field, kEditorLogLegends[row - 1], c);
      t.LegendTable(row, c) = field;
    }
  }
}

void InstallEditorLogDefaults() {
  TheConversionHooks().editorLogDefaults = [](int sourceKind) {
    SetEditorLogDefaults(sourceKind);
    // A Tivra source whose style table already has a code in row 1 keeps that table.
    if (sourceKind == kSourceTivra && !Tables().StyleItemTable(1, kStyleCodeColumn).empty()) return;
    const bool ownKind = sourceKind == kSourceTivra && ProgramState().conversionKind == 8;
    // Example: log kind 0 loads Style01. A number outside 1..5 gives an empty name, so nothing is
    // loaded.
    LoadLogStyleFile(ownKind ? OwnLogStyleNumber(Tables()) : ProgramState().logKind + 1);
  };
}

}  // namespace dravix
