// Telling the data files apart by content: the boring exchange file of each
// DTD version, the editor's and other programs' log files.
#pragma once

#include <string>

namespace borlex {

// Codes of DataFileFormatCode (0: no signature on the line).
enum DataFileFormat : int {
  kFormatNone = 0,
  kFormatTpj = 2,
  kFormatGtj = 3,
  kFormatPermeabilityLog = 20,
  kFormatLateralLoadLog = 25,
  kFormatPressuremeterLog = 26,
  kFormatConeLog = 27,
  kFormatSectionJ = 70,
  kFormatSectionG = 71,
  kFormatSectionS = 72,
  kFormatSectionTivra = 73,
  kFormatBed200 = 200,
  kFormatBed201 = 201,
  kFormatBed210 = 202,
  kFormatBed300 = 203,
  kFormatBed400 = 204,
  kFormatBed500 = 205,
  kFormatBedOther = 209,
  kFormatSwedishJ = 300,
  kFormatSwedishC = 302,
  kFormatJacicRock = 480,
  kFormatJacicLandslide = 490,
  kFormatJacicSoil = 500,
  kFormatJastl = 509,
  kFormatTivra = 510,
  kFormatJacicHarbour = 600,
};

// The code of the first signature found in line (plain substrings, tried in a
// fixed order); only lines of 4 to 127 bytes are examined.
int DetectDataFileFormat(std::string line);

}  // namespace borlex
