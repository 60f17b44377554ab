// The converter's settings: one value per line of the line-numbered settings
// files "\Sys.ndx" (general and cross-section), "\Sy1.ndx".."\Sy5.ndx" (the
// simplified-log kinds 2..6) and "\Ty2.ndx" (the styled log, kind 8). One
// global set: the file just read overwrites the lines it holds.
#pragma once

#include <array>
#include <string>

namespace dravix {

constexpr int kSettingsLines = 161;  // lines 0..160 of every settings file
constexpr int kPartialLastLine = 100;  // a kind change reads lines 0..100 only

struct ConversionSettings {
  std::array<int, kSettingsLines> ints{};
  std::array<double, kSettingsLines> reals{};
  std::array<std::string, kSettingsLines> texts{};
  std::string sectionLayer;  // the cross-section layer; no file holds it
};

// Setting lines other code names.
enum SettingLine : int {
  kWaterMarkLine = 30,
  kFlagReversedLine = 42,
  kFlagPositionLine = 43,  // line 61 holds the same value
  kSampleMarkLine = 62,    // where a simplified log marks the samples
  kTestMarkLine = 63,      // and the in-situ test marks
  kUnitYLine = 75,
  kUnitXLine = 76,
  kSwedishLoadLine = 85,
  kSwedishMaxLine = 86,
  kColourLine = 91,
  kGeologyMasterPathLine = 95,
  kDxfPatternMapPathLine = 96,
  kDepartmentLine = 98,
};

// Which file a load reads: 1 Borlex's options file (line 95 only), 2..6 the
// simplified-log files, 7 the system settings file.
constexpr int kOptionsFileKind = 1;
constexpr int kSystemSettingsKind = 7;

// Reads the kind's file (all lines, or lines 0..100 when whole is false),
// then ValidateSettings (also when the file cannot be opened). False when it
// cannot be opened or the kind is not 1..7.
bool LoadSettingsFile(int kind, bool whole);
// Writes lines 0..160 of the system or a simplified-log settings file.
bool SaveSettingsFile(const std::string& path);
// The styled-log file, read only for kind 8 (lines 17..90 it holds).
bool LoadCadLogSettings(int kind);
bool SaveCadLogSettings(const std::string& path);

void SetDefaultSystemSettings();
// Repairs after every load: scales, master paths, layers and the colour.
void ValidateSettings();
// The fixed texts of the Stelvo writer and the title-line list.
void SetStelvoDefaults();

}  // namespace dravix
