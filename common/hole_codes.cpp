#include "common/hole_codes.h"

#include <iterator>
#include <string_view>

#include "common/strings.h"
#include "platform/text.h"

namespace borlex {

namespace {

struct Keyword {
  std::string_view word;
  const char* code;
};

// The code of the first keyword the text holds, else fallback.
const char* FirstKeywordCode(const std::string& text, const Keyword* keywords, std::size_t count,
                             const char* fallback) {
  for (std::size_t i = 0; i < count; ++i)
    if (plat::FindText(text, keywords[i].word) != std::string_view::npos) return keywords[i].code;
  return fallback;
}

}  // namespace

std::string ConvertToBCode(const std::string& text) {
  if (text.empty()) return {};
  if (IsNumericText(text) > 0) {
    switch (plat::ParseInt(text)) {
      case 1: return "B1";
      case 2: return "B2";
      case 3: return "B3";
      case 9: return "B9";
      default: return "B4";
    }
  }
  static const Keyword kWords[] = {{"泥", "B1"}, {"ケー", "B2"}, {"セメ", "B3"}};
  return FirstKeywordCode(text, kWords, std::size(kWords), "B9");
}

std::string ConvertToWCode(const std::string& text) {
  if (text.empty()) return {};
  if (IsNumericText(text) > 0) {
    const int n = plat::ParseInt(text);
    if (n >= 1 && n <= 5) return "w" + std::to_string(n);
    return n == 9 ? "w9" : "";
  }
  static const Keyword kWords[] = {{"無水", "w1"}, {"清", "w2"}, {"泥", "w3"}, {"界", "w4"}, {"増", "w5"}};
  return FirstKeywordCode(text, kWords, std::size(kWords), "w9");
}

}  // namespace borlex
