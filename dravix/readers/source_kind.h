// Which reader a source log file needs: the kind its signature line gives,
// and the dispatch of each line of the file to the reader of that kind.
#pragma once

#include <string>

#include "dravix/log_tables.h"

namespace dravix {

// SourceFileKind codes (0: no signature).
enum SourceFileKindCode : int {
  kSourceNone = 0,
  kSourceTpj = 2,
  kSourceGtj = 3,
  kSourceSectionJacic = 70,
  kSourceSectionRock = 71,
  kSourceSectionSwedish = 72,
  kSourceSectionTivra = 73,
  kSourceSectionSwedishJ = 75,  // a Swedish weight sounding boring of a cross section
  kSourceSectionSwedishC = 76,
  kSourceSwedishJ = 300,
  kSourceSwedishC = 302,
  kSourceCone = 350,
  kSourceJacicRock = 480,
  kSourceJacicLandslide = 490,
  kSourceJacicSoil = 500,
  kSourceJastl = 509,
  kSourceTivra = 510,
  kSourceJacicOther = 600,
};

// The kind of the first signature in line (lines of 4 to 127 bytes only).
int DetectSourceFileKind(const std::string& line);

// One line of a file of the given kind (its line end is cut here) to the
// reader of that kind, into the tables t (the program's when none is given);
// kinds without a reader ignore their lines. extra is the pattern-update
// flag the readers pass on.
void DispatchSourceLine(LogTables& t, int kind, const std::string& line, int extra);
void DispatchSourceLine(int kind, const std::string& line, int extra);

}  // namespace dravix
