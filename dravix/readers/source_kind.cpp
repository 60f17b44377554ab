/*
 * Maps a source log's signature line to a kind code, then routes each later line of that file to
 * the reader for that kind. The TPJ and GTJ readers keep their progress in program-wide reader
 * state, so lines must come in file order.
 */
#include "dravix/readers/source_kind.h"

#include "common/format_detect.h"
#include "common/log_fields.h"
#include "common/log_readers.h"
#include "common/swedish_reader.h"
#include "dravix/readers/gtj_reader.h"
#include "dravix/program_state.h"
#include "dravix/readers/tivra_file.h"
#include "dravix/readers/tpj_reader.h"

namespace dravix {

namespace {

// Tried in this order, the first found wins: a known exchange-file version
// before the generic root tag, "TPJ" anywhere before every later signature.
// An exchange file of another version (5.00) falls to the generic tag.
const borlex::FormatSignature kSourceSignatures[] = {
    {"DTD_version=\"4.00\"", 204},
    {"DTD_version=\"3.00\"", 203},
    {"DTD_version=\"2.10\"", 202},
    {"DTD_version=\"2.01\"", 201},
    {"DTD_version=\"2.00\"", 200},
    {"ボーリング情報 DTD", 209},
    {"$$_JAPAW1", kSourceTivra},
    {"$$_JASTL1", kSourceJastl},
    {"$$_JPAWLG5", kSourceJacicSoil},
    {"$$_PGPAWLG5", kSourceJacicRock},
    {"$$_BPAWLG1", kSourceJacicLandslide},
    {"$$_HPAWLG1", kSourceJacicOther},
    {"TPJ", kSourceTpj},
    {"GTJ", kSourceGtj},
    {"$$_SWJPAWLG3", kSourceSwedishJ},
    {"$$_SWCPAWLG3", kSourceSwedishC},
    {"$$_MIZPAWLG3", 20},
    {"$$_LLPAWLG3", 25},
    {"$$_PRPAWLG3", 26},
    {"$$_PDCPAWLG1", kSourceCone},
    {"$$_ZVKQZ", kSourceSectionTivra},
    {"$$_ZJPAWLG", kSourceSectionJacic},
    {"$$_ZGPAWLG", kSourceSectionRock},
    {"$$_ZSPAWLG", kSourceSectionSwedish},
};

}  // namespace

int DetectSourceFileKind(const std::string& line) { return borlex::DetectFormat(line, kSourceSignatures); }

void DispatchSourceLine(int kind, const std::string& line, int extra) { DispatchSourceLine(Tables(), kind, line, extra); }

void DispatchSourceLine(LogTables& t, int kind, const std::string& line, int extra) {
  const std::string text = borlex::WithoutLineEnd(line);
  switch (kind) {
    case kSourceSectionTivra:
      ParseTivraLine(t, text, extra);
      break;
    case kSourceTivra:
      // Only a positive result from the Tivra reader sets the shared density/consistency kind;
      // zero keeps the earlier setting, and the cross-section Tivra case above ignores the result.
      if (const int density = ParseTivraLine(t, text, extra); density > 0) borlex::DensityConsistencyKind() = density;
      break;
    case kSourceJacicSoil:
    case kSourceJacicRock:
    case kSourceJacicLandslide:
    case kSourceJacicOther:
    case kSourceSectionJacic:
    case kSourceSectionRock:
    // All the JACIC-style kinds, including the three cross-section ones, share one reader, which
    // gets extra unchanged.
    case kSourceSectionSwedish: borlex::ParseJacicLine(text, extra, t); break;
    case kSourceSwedishJ: borlex::ParseSwedishLine(text, 'J', t); break;
    case kSourceSwedishC: borlex::ParseSwedishLine(text, 'C', t); break;
    case kSourceSectionSwedishJ:
    // Kinds 75 and 76 are not in the signature table, so these cases are reached only when a
    // caller passes those codes directly.
    case kSourceSectionSwedishC: borlex::ParseKind75Line(text, t); break;
    case kSourceCone: borlex::ParseConeLine(text, t); break;
    case kSourceTpj: ParseTpjLine(text, TpjReader(), t); break;
    case kSourceGtj: ParseGtjLine(text, GtjReader(), t); break;
    // Detected kinds without a case here, such as the version-coded exchange files, Jastl and 20,
    // 25 and 26, have their lines ignored.
    default: break;
  }
}

}  // namespace dravix
