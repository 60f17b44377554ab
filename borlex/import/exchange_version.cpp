#include "borlex/import/exchange_version.h"

#include <cmath>

#include "common/element_reader.h"
#include "common/format_detect.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "platform/text.h"

namespace borlex {

namespace {

// The versions of the exchange file: the DTD_version text, the DTD file the
// DOCTYPE names, the format code its reader takes.
struct BedVersion {
  const char* version;
  const char* dtd;
  int code;
};
constexpr BedVersion kBedVersions[] = {
    {"5.00", "BED0500.DTD", kFormatBed500}, {"4.00", "BED0400.DTD", kFormatBed400},
    {"3.00", "BED0300.DTD", kFormatBed300}, {"2.10", "BED0210.DTD", kFormatBed210},
    {"2.01", "BED0201.DTD", kFormatBed201}, {"2.00", "BED0200.DTD", kFormatBed200},
    {"1.10", "BED0110.DTD", kFormatBedOther},
};

// The version a DTD_version text gives: its text, or its number (" 3.00 ",
// "3.0" are 3.00); nullptr for none.
const BedVersion* VersionOfAttribute(const std::string& text) {
  double value = 0;
  const bool number = HasNumber(ReadNumberText(text, &value));
  for (const BedVersion& v : kBedVersions) {
    double known = 0;
    ReadNumberText(v.version, &known);
    if (text == v.version || (number && std::fabs(value - known) < 1e-9)) return &v;
  }
  return nullptr;
}

// The DTD file a DOCTYPE declaration names ("BED0300.DTD", any case, any
// folder before it); "" when it names none.
std::string DoctypeDtd(std::string_view special) {
  const std::size_t open = special.find_first_of("\"'");
  if (!special.starts_with("!DOCTYPE") || open == std::string_view::npos) return {};
  const std::size_t close = special.find(special[open], open + 1);
  if (close == std::string_view::npos) return {};
  std::string path(special.substr(open + 1, close - open - 1));
  const std::size_t sep = path.find_last_of("/\\");
  if (sep != std::string::npos) path.erase(0, sep + 1);
  return path;
}

const BedVersion* VersionOfDtd(const std::string& dtd) {
  const std::string upper = ToUpperCp932(dtd);
  for (const BedVersion& v : kBedVersions)
    if (upper == v.dtd) return &v;
  return nullptr;
}

}  // namespace

ExchangeVersion ReadExchangeVersion(std::string_view bytes) {
  ExchangeVersion result;
  ElementReader reader(bytes);
  XmlToken t;
  std::string dtd;
  // The root comes after any number of comments, instructions and
  // declarations; the first token of another kind decides.
  while (reader.Next(t)) {
    if (t.kind == XmlToken::Kind::Special) {
      if (dtd.empty()) dtd = DoctypeDtd(t.name);
      continue;
    }
    if (t.kind == XmlToken::Kind::End || t.kind == XmlToken::Kind::Text || t.name != "ボーリング情報") return result;
    // One reading of the version: the DTD the DOCTYPE names and the
    // attribute together. The DTD is what the file is written against: where
    // the two disagree (or the attribute is missing, empty or another
    // version's) the file is read as its DTD's version, and that is said.
    std::string attribute;
    const bool hasAttribute = XmlAttribute(t.attributes, "DTD_version", attribute);
    const BedVersion* byDtd = VersionOfDtd(dtd);
    const BedVersion* byAttribute = hasAttribute ? VersionOfAttribute(attribute) : nullptr;
    const BedVersion* read = byDtd ? byDtd : byAttribute;
    const std::string shown =
        hasAttribute ? "DTD_version=\"" + CleanEnteringText(plat::CutAtCharBoundary(attribute, 16), false) + "\""
                     : std::string("DTD_version なし");
    if (read && (byAttribute != read || (hasAttribute && attribute != read->version))) {
      const std::string named = CleanEnteringText(plat::CutAtCharBoundary(dtd, 40), false);
      std::string sentence = "ボーリング情報の " + shown;
      if (byAttribute == read)
        sentence += plat::Format(" を %s と読みました", read->version) + (dtd.empty() ? "" : " (DOCTYPE: " + named + ")") + ".";
      else
        sentence += (dtd.empty() ? std::string() : " と DOCTYPE の " + named) + " が一致しません. " +
                    plat::Format("DTD %s (%s) のファイルとして読み込みました.", read->dtd, read->version);
      result.note = sentence;
    }
    if (read) {
      result.code = read->code;
      result.bed110 = read->code == kFormatBedOther;
    } else if (hasAttribute) {
      result.code = DetectDataFileFormat("<ボーリング情報 DTD_version=\"" + plat::CutAtCharBoundary(attribute, 16) + "\">");
    }
    return result;
  }
  return result;
}


}  // namespace borlex
