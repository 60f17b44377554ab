// Telling the data files apart by content: the boring exchange file of each
// DTD version, the editor's and other programs' log files.
#pragma once

#include <cstddef>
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

// A signature text and the code it gives.
struct FormatSignature {
  const char* text;
  int code;
};

// The code of the first signature of the list found in line (substrings
// where a character starts, never across half a double-byte character,
// tried in the list's order); only lines of 4 to 127 bytes are
// examined; 0 when none is found.
int DetectFormat(const std::string& line, const FormatSignature* signatures, std::size_t count);
template <std::size_t N>
int DetectFormat(const std::string& line, const FormatSignature (&signatures)[N]) {
  return DetectFormat(line, signatures, N);
}

// Borlex's list: every exchange-file version it knows and the log files.
int DetectDataFileFormat(std::string line);

}  // namespace borlex
