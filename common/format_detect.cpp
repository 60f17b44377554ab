/*
 * Identifies a data file's format from one line by searching an ordered signature table. The first
 * signature found wins, so table order settles overlaps. DetectDataFileFormat passes the built-in
 * table through the array template, which supplies the count.
 */
#include "common/format_detect.h"

#include "platform/text.h"

namespace borlex {

namespace {

// The order settles overlaps: a known version before the generic root tag,
// "TPJ" anywhere before every later signature.
const FormatSignature kSignatures[] = {
    {"DTD_version=\"5.00\"", kFormatBed500},
    {"DTD_version=\"4.00\"", kFormatBed400},
    {"DTD_version=\"3.00\"", kFormatBed300},
    {"DTD_version=\"2.10\"", kFormatBed210},
    {"DTD_version=\"2.01\"", kFormatBed201},
    {"DTD_version=\"2.00\"", kFormatBed200},
    {"ボーリング情報 DTD", kFormatBedOther},
    {"$$_JAPAW1", kFormatTivra},
    {"$$_JASTL1", kFormatJastl},
    {"$$_JPAWLG5", kFormatJacicSoil},
    {"$$_PGPAWLG5", kFormatJacicRock},
    {"$$_BPAWLG1", kFormatJacicLandslide},
    {"$$_HPAWLG1", kFormatJacicHarbour},
    {"TPJ", kFormatTpj},
    {"GTJ", kFormatGtj},
    {"$$_SWJPAWLG3", kFormatSwedishJ},
    {"$$_SWCPAWLG3", kFormatSwedishC},
    {"$$_MIZPAWLG3", kFormatPermeabilityLog},
    {"$$_LLPAWLG3", kFormatLateralLoadLog},
    {"$$_PRPAWLG3", kFormatPressuremeterLog},
    {"$$_PDCPAWLG1", kFormatConeLog},
    {"$$_ZVKQZ", kFormatSectionTivra},
    {"$$_ZJPAWLG", kFormatSectionJ},
    {"$$_ZGPAWLG", kFormatSectionG},
    {"$$_ZSPAWLG", kFormatSectionS},
};
}  // namespace

int DetectFormat(const std::string& line, const FormatSignature* signatures, std::size_t count) {
  // The length check runs before any search, so a 200-byte line holding "TPJ" still gives
  // kFormatNone.
  if (line.size() < 4 || line.size() > 127) return kFormatNone;
  // Signatures are tried in list order, so a line holding both "TPJ" and "GTJ" gives kFormatTpj.
  for (std::size_t i = 0; i < count; ++i)
    if (plat::FindText(line, signatures[i].text) != std::string::npos) return signatures[i].code;
  return kFormatNone;
}

int DetectDataFileFormat(std::string line) { return DetectFormat(line, kSignatures); }

}  // namespace borlex
