// Dravix's program-wide state in one place: the log tables, the settings,
// the data folder and its paths, the conversion kind and the options of the
// item file; with the shared code's state behind it. Tests start each case
// from ResetProgramState.
#pragma once

#include <array>
#include <string>

#include "common/data_folder.h"
#include "dravix/log_tables.h"
#include "dravix/readers/gtj_reader.h"
#include "dravix/readers/opened_source.h"
#include "dravix/readers/tpj_reader.h"
#include "dravix/settings.h"

namespace dravix {

// Paths built from the data folder.
struct Paths {
  borlex::DataFolderLocation location;
  bool found = false;             // the folder is looked up once per run
  std::string dataFolder;         // "C:\PawlgGT\Borlex2026"
  std::string systemSettings;     // "\Sys.ndx"
  std::array<std::string, 5> simpleLogSettings;  // "\Sy1.ndx".."\Sy5.ndx", kinds 2..6
  std::string cadLogSettings;     // "\Ty2.ndx"
  std::string itemTable;          // "\Syx.ndx"
  std::string options;            // "\Scs.ndx", Borlex's
  std::string geologyMaster;      // "\WdtvVKQ.mst", the default master
  std::string dxfPatternMap;      // "\DdxfA.mst", the default map
  std::string groundTestCodes;    // "\GrndCode.ndx"
  std::string runMarker;          // "\DravixRun.tmp"
};

constexpr int kStelvoTexts = 8;
constexpr int kTitleLineEntries = 20;

struct DravixState {
  LogTables tables;
  ConversionSettings settings;
  Paths paths;
  int conversionKind = 2;     // 2..10
  int sourceFileKind = 0;     // of the loaded source, 0 when none
  int patternUpdateFlag = 1;  // check box 1030
  int enterKeyMode = 0;       // 0 standard, 1 next control, 2 confirm only
  int logKind = 0;            // 0..4, stored as 1..5
  std::array<std::string, kStelvoTexts> stelvoExport;
  std::array<int, kTitleLineEntries + 1> titleLineList{};  // entries 1..20
  OpenedSource source;
  TpjReaderState tpjReader;  // what the TPJ and GTJ readers keep between lines
  GtjReaderState gtjReader;
};

DravixState& ProgramState();
inline LogTables& Tables() { return ProgramState().tables; }
inline ConversionSettings& Settings() { return ProgramState().settings; }
// Dravix's state and the shared state back to their state at program start.
void ResetProgramState();

}  // namespace dravix
