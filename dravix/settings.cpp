#include "dravix/settings.h"

#include "common/strings.h"
#include "dravix/program_state.h"
#include "platform/fs.h"
#include "platform/text.h"

namespace dravix {

using borlex::BangMark;
using borlex::IsNumericText;

namespace {

// How a line is read and written.
enum class Kind { None, Int, Real1, Real4, Real31, Text, Item };

// The lines of the system and simplified-log files.
Kind SystemLineKind(int line) {
  if (line >= 101 && line <= 160) return Kind::Item;
  switch (line) {
    case 1: case 2: case 3: case 4: case 6: case 7: case 8: case 9:
    case 14: case 15: case 16: case 27: case 30: case 68: case 69:
      return Kind::Real1;
    case 75: case 76: return Kind::Real4;
    case 81: return Kind::Real31;
    case 10: case 19: case 20: case 28: case 29: case 31: case 32: case 33:
    case 41: case 42: case 43: case 44: case 45: case 46: case 47: case 48:
    case 50: case 51: case 52: case 53: case 54: case 57: case 58: case 60:
    case 61: case 62: case 63: case 64: case 65: case 66: case 67:
    case 70: case 71: case 72: case 74: case 77: case 78:
    case 82: case 83: case 84: case 85: case 88:
      return Kind::Int;
    case 17: case 18: case 21: case 22: case 23: case 24: case 25: case 26:
    case 35: case 36: case 37: case 59: case 86: case 87: case 89: case 90:
    case 91: case 95: case 96: case 98: case 99:
      return Kind::Text;
    default: return Kind::None;
  }
}

// The lines of the styled-log file; 45..48 are texts there (bracket styles).
Kind CadLogLineKind(int line) {
  switch (line) {
    case 17: case 18: case 45: case 46: case 47: case 48: case 59: case 89: case 90:
      return Kind::Text;
    case 19: case 50: case 51: case 52: case 53: case 54: case 57: case 58: case 60:
    case 61: case 62: case 63: case 64: case 65: case 66: case 67:
    case 70: case 71: case 72: case 74: case 77: case 78: case 82: case 83: case 84:
      return Kind::Int;
    case 68: case 69: return Kind::Real1;
    case 75: case 76: return Kind::Real4;
    case 81: return Kind::Real31;
    default: return Kind::None;
  }
}

// Written by the styled-log writer beside its own lines.
Kind CadLogWrittenKind(int line) {
  if (line == 87 || line == 95 || line == 96) return Kind::Text;
  if (line == 88) return Kind::Int;
  return CadLogLineKind(line);
}

// Lines 43 and 61 hold one value: the later line read wins.
int ValueIndex(int line) { return line == 61 ? kFlagPositionLine : line; }

// Lines 101..160 are rows 0..2, columns 1..20 of the active item table.
std::string& ItemCell(int line) {
  const int offset = line - 101;
  return Tables().ActiveItemTable(offset / 20, offset % 20 + 1);
}

void ApplyLine(int line, Kind kind, const std::string& text) {
  ConversionSettings& s = Settings();
  const int v = ValueIndex(line);
  // A line whose text is not numeric (a "!" mark accepted) stores 0 or 0.0 for an Int or Real
  // kind, not its text.
  const bool numeric = IsNumericText(text, BangMark::Accepted) >= 1;
  switch (kind) {
    case Kind::Int: s.ints[v] = numeric ? plat::ParseInt(text) : 0; break;
    case Kind::Real1:
    case Kind::Real4:
    case Kind::Real31: s.reals[v] = numeric ? plat::ParseNumber(text) : 0.0; break;
    case Kind::Text:
      s.texts[v] = text;
      // A Swedish maximum whose integer is below 100 becomes "800": "50" becomes "800", while
      // "200" stays.
      if (line == kSwedishMaxLine && plat::ParseInt(text) < 100) s.texts[v] = "800";
      break;
    case Kind::Item: ItemCell(line) = text; break;
    case Kind::None: break;
  }
}

std::string LineText(int line, Kind kind) {
  const ConversionSettings& s = Settings();
  const int v = ValueIndex(line);
  switch (kind) {
    // The three real kinds differ only in print precision: 1.0 is written as "1.0", "1.0000" and
    // "1.0".
    case Kind::Int: return plat::Format("%d", s.ints[v]);
    case Kind::Real1: return plat::Format("%.1f", s.reals[v]);
    case Kind::Real4: return plat::Format("%.4f", s.reals[v]);
    case Kind::Real31: return plat::Format("%3.1f", s.reals[v]);
    case Kind::Text: return s.texts[v];
    case Kind::Item: return ItemCell(line);
    case Kind::None: return {};
  }
  return {};
}

bool WriteLines(const std::string& path, Kind (*kindOf)(int)) {
  std::string out;
  for (int line = 0; line < kSettingsLines; ++line) {
    out += line == 0 ? std::string("610") : LineText(line, kindOf(line));
    out += "\r\n";
  }
  return plat::fs::WriteWholeFile(path, out);
}

const std::string& SettingsPath(int kind) {
  const Paths& p = ProgramState().paths;
  if (kind == kOptionsFileKind) return p.options;
  if (kind == kSystemSettingsKind) return p.systemSettings;
  // Kinds 2..6 map to slots 0..4. The loader range-checks before calling, so only kinds 1..7
  // arrive here.
  return p.simpleLogSettings[static_cast<std::size_t>(kind - 2)];
}

constexpr const char* kBoringLayer = "S-BGD-BRG";
constexpr const char* kSectionLayer = "S-TTL-GRD";
// The default of line 98: a neutral department name.
constexpr const char* kDepartment = "地質調査技術部門";

}  // namespace

bool LoadSettingsFile(int kind, bool whole) {
  if (kind < kOptionsFileKind || kind > kSystemSettingsKind) return false;
  plat::fs::LineReader in;
  const bool opened = in.Open(SettingsPath(kind), plat::fs::LineReader::kText);
  std::string text;
  // Whole lines: a long path must not shift the settings after it.
  for (int line = 0; opened && line < kSettingsLines && in.ReadLine(text); ++line) {
    if (!whole && line > kPartialLastLine) break;
    if (kind == kOptionsFileKind) {
      if (line == kGeologyMasterPathLine) {
        Settings().texts[kGeologyMasterPathLine] = text;
        break;
      }
      continue;
    }
    if (line == 0 || line == 5 || line == 34 || line == kGeologyMasterPathLine || line == 100) continue;
    // The DXF pattern map path is taken only from the system settings file.
    if (line == kDxfPatternMapPathLine && kind != kSystemSettingsKind) continue;
    ApplyLine(line, SystemLineKind(line), text);
  }
  // This runs even when the file failed to open, so the repairs hold after a failed load too.
  ValidateSettings();
  // True once the file opened, however many lines it actually held.
  return opened;
}

bool SaveSettingsFile(const std::string& path) { return WriteLines(path, SystemLineKind); }

bool LoadCadLogSettings(int kind) {
  if (kind != 8) return false;
  plat::fs::LineReader in;
  const bool opened = in.Open(ProgramState().paths.cadLogSettings, plat::fs::LineReader::kText);
  std::string text;
  for (int line = 0; opened && line <= 90 && in.ReadLine(text); ++line)
    if (line >= 17) ApplyLine(line, CadLogLineKind(line), text);
  ValidateSettings();
  return opened;
}

bool SaveCadLogSettings(const std::string& path) { return WriteLines(path, CadLogWrittenKind); }

// Only the listed lines are assigned; every other line keeps the value it already holds.
void SetDefaultSystemSettings() {
  ConversionSettings& s = Settings();
  for (const auto& [line, value] : {std::pair{1, 8.0}, {3, 20.0}, {14, 2.5}, {15, 4.0}, {16, 2.0}, {27, 1.4},
                                    {30, -6.0}, {75, 1.0}, {76, 1.0}, {81, 1.0}})
    s.reals[line] = value;
  for (const auto& [line, value] :
       {std::pair{10, 0}, {19, 0}, {20, 0}, {28, 0}, {29, 0}, {31, 30}, {32, 18}, {33, 25}, {41, 1}, {43, 1},
        {44, 0}, {45, 0}, {46, 0}, {47, 0}, {48, 0}, {51, 0}, {52, 0}, {53, 1}, {54, 0}, {58, 0}, {60, 0},
        {62, 1}, {63, 0}, {64, 1}, {65, 0}, {66, 0}, {77, 10}, {78, 10}, {82, 1}, {83, 0}, {84, 0}, {85, 1}})
    s.ints[line] = value;
  for (int line : {17, 18, 21, 22, 23, 24, 25, 26}) s.texts[line] = kBoringLayer;
  s.texts[35] = "：";
  s.texts[36] = "：";
  s.texts[37] = "Dep";
  s.texts[86] = "200";
  s.texts[89] = "自沈";
  s.texts[90] = "貫入不能";
  s.texts[kColourLine] = "127";
  s.texts[kDepartmentLine] = kDepartment;
  s.texts[99] = "-";
  s.sectionLayer = kSectionLayer;
  // The log kind goes back to 0, which later selects style file 1.
  ProgramState().logKind = 0;
}

void ValidateSettings() {
  ConversionSettings& s = Settings();
  const Paths& p = ProgramState().paths;
  for (int line : {kUnitXLine, kUnitYLine})
    if (s.reals[line] < 0.00001) s.reals[line] = 1.0;
  // Each master path is replaced by the program's own path unless it contains the fixed text
  // checked for.
  if (plat::FindText(s.texts[kGeologyMasterPathLine], "WdtvVKQ") == std::string::npos)
    s.texts[kGeologyMasterPathLine] = p.geologyMaster;
  if (plat::FindText(s.texts[kDxfPatternMapPathLine], "DdxfA") == std::string::npos)
    s.texts[kDxfPatternMapPathLine] = p.dxfPatternMap;
  for (int line : {17, 18})
    if (s.texts[line].size() <= 1) s.texts[line] = kBoringLayer;
  if (s.sectionLayer.size() <= 1) s.sectionLayer = kSectionLayer;
  if (s.texts[kColourLine].size() <= 1) s.texts[kColourLine] = "127";
}

void SetStelvoDefaults() {
  DravixState& st = ProgramState();
  const std::string& z31 = st.tables.Z[31];
  // The last two export fields are copies of title cell 31 as it stands at this call.
  st.stelvoExport = {"TPJ2 Ge201", "10.0", "0.0", "-1", "50", "soilpat.asg", z31, z31};
  const int entries[] = {1, 0, 2, 0, 5, 3, 14, 15, 4, 6, 39, 40, 16, 13, 20, 21, 22, 23};
  // Slot 0 stays 0 and slots 1..18 take the entries in order; the entries themselves include
  // zeros.
  st.titleLineList.fill(0);
  for (int i = 0; i < 18; ++i) st.titleLineList[static_cast<std::size_t>(i + 1)] = entries[i];
}

}  // namespace dravix
