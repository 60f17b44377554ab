#include "common/hole_codes.h"

#include <cmath>
#include <iterator>
#include <string_view>

#include "common/number_text.h"
#include "platform/text.h"

namespace borlex {

namespace {

struct Keyword {
  std::string_view word;
  const char* code;
};

// The word for "other": its code says what it says.
constexpr std::string_view kOtherWord = "その他";

// The code of the first keyword text holds; else fallback, which says what
// the text says only when the text is the word for "other" (or blanks,
// which say nothing).
HoleCode WordCode(const std::string& text, const Keyword* keywords, std::size_t count, const char* fallback) {
  for (std::size_t i = 0; i < count; ++i)
    if (plat::FindText(text, keywords[i].word) != std::string_view::npos) return {keywords[i].code, true};
  const std::string word = NormalizeNumberText(text);
  return {fallback, word.empty() || word == kOtherWord};
}

}  // namespace

bool ReadCodeNumber(const std::string& text, double* number) {
  double v = 0;
  if (!HasNumber(ReadNumberText(text, &v)) || std::floor(v) != v) return false;
  if (number) *number = v;
  return true;
}

HoleCode ReadBCode(const std::string& text) {
  if (text.empty()) return {};
  if (double n = 0; ReadCodeNumber(text, &n)) {
    if (n == 1) return {"B1"};
    if (n == 2) return {"B2"};
    if (n == 3) return {"B3"};
    if (n == 9) return {"B9"};
    return {"B4", false};
  }
  static const Keyword kWords[] = {{"泥", "B1"}, {"ケー", "B2"}, {"セメ", "B3"}};
  return WordCode(text, kWords, std::size(kWords), "B9");
}

HoleCode ReadWCode(const std::string& text) {
  if (text.empty()) return {};
  if (double n = 0; ReadCodeNumber(text, &n)) {
    if (n >= 1 && n <= 5) return {"w" + std::to_string(static_cast<int>(n))};
    if (n == 9) return {"w9"};
    return {"", false};
  }
  static const Keyword kWords[] = {{"無水", "w1"}, {"清", "w2"}, {"泥", "w3"}, {"界", "w4"}, {"増", "w5"}};
  return WordCode(text, kWords, std::size(kWords), "w9");
}

}  // namespace borlex
