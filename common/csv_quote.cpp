#include "common/csv_quote.h"

namespace borlex {

std::string QuoteCsvField(const std::string& field) {
  // Commas, quotes, CR and LF are ASCII bytes and no trail byte of CP932
  // (0x40..0xFC), so a byte search finds only the characters themselves.
  const auto pad = [](char c) { return c == ' ' || c == '\t'; };
  const bool padded = !field.empty() && (pad(field.front()) || pad(field.back()));
  if (!padded && field.find_first_of(",\"\r\n") == std::string::npos && field.rfind("$$", 0) != 0) return field;
  std::string quoted = "\"";
  for (const char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

}  // namespace borlex
