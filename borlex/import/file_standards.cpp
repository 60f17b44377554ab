#include "borlex/import/file_standards.h"

#include <vector>

#include "common/element_reader.h"
#include "platform/text.h"

namespace borlex {

namespace {
constexpr std::string_view kStandard = "適用規格";
// The blocks whose elements are no standards of the file.
constexpr std::string_view kOtherBlocks[] = {"標題情報", "コア情報"};

bool IsOtherBlock(std::string_view name) {
  for (std::string_view b : kOtherBlocks)
    if (name == b) return true;
  return false;
}
}  // namespace

bool IsFileStandardName(std::string_view name) { return name == kStandard; }

std::string WithFileStandards(const std::string& header, std::string_view fileText, bool* stated) {
  std::vector<std::string> standards;
  ElementReader reader(fileText);
  reader.ReadMixedValues(IsFileStandardName);
  XmlToken t;
  // The header block is read wherever it stands: before the title, or
  // after it or the sections.
  int inOther = 0;
  while (reader.Next(t)) {
    if (IsOtherBlock(t.name) && t.kind == XmlToken::Kind::Start) ++inOther;
    if (IsOtherBlock(t.name) && t.kind == XmlToken::Kind::End && inOther > 0) --inOther;
    if (inOther > 0 || t.kind != XmlToken::Kind::Element || t.name != kStandard) continue;
    const std::string value = XmlValueText(t.value);
    if (value.find_first_not_of(" \t") != std::string::npos) standards.push_back(value);
  }
  if (stated) *stated = !standards.empty();
  if (standards.empty()) return header;
  const std::string open = "<" + std::string(kStandard) + ">";
  const std::string close = "</" + std::string(kStandard) + ">\r\n";
  std::string out;
  bool placed = false;
  for (std::size_t start = 0; start < header.size();) {
    std::size_t end = header.find('\n', start);
    end = end == std::string::npos ? header.size() : end + 1;
    const std::string_view line(header.data() + start, end - start);
    start = end;
    if (!line.starts_with(open)) {
      out += line;
      continue;
    }
    if (placed) continue;
    for (const std::string& s : standards) out += open + plat::XmlEscape(s) + close;
    placed = true;
  }
  return out;
}

}  // namespace borlex
