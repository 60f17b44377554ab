/*
 * Text helpers for the styled text columns: trimming trailing blanks, filling a one-slot bracket
 * format, and choosing a value by a text's first byte.
 */
#include "dravix/draw/styled/text_columns.h"

#include "platform/text.h"

namespace dravix {

std::string RemoveTrailingBlanks(const std::string& text) {
  std::size_t n = text.size();
  while (n > 0 && text[n - 1] == ' ') --n;
  return text.substr(0, n);
}

std::string FillBracketFormat(const std::string& format, const std::string& text) {
  const std::size_t at = format.find("%s");
  // A format without "%s" comes back unchanged, and the text is dropped.
  if (at == std::string::npos) return format;
  return format.substr(0, at) + text + format.substr(at + 2);
}

int ChooseByFirstCharacter(const std::string& text, int singleByte, int doubleByte) {
  if (text.empty()) return 99;
  return plat::IsLeadByte(static_cast<unsigned char>(text[0])) ? doubleByte : singleByte;
}

}  // namespace dravix
