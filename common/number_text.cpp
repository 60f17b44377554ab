#include "common/number_text.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace borlex {
namespace {

bool IsLead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
bool IsAsciiBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// The ASCII form of a full-width character of a number, 0 for any other.
char AsciiOf(unsigned char lead, unsigned char trail) {
  if (lead == 0x82 && trail >= 0x4F && trail <= 0x58) return static_cast<char>('0' + (trail - 0x4F));
  if (lead == 0x81) {
    switch (trail) {
      case 0x44: return '.';  // ．
      case 0x7C: return '-';  // － (also what U+2212 − becomes in CP932)
      case 0x7B: return '+';  // ＋
      case 0x40: return ' ';  // full-width space
      default: return 0;
    }
  }
  return 0;
}

}  // namespace

std::string NormalizeNumberText(std::string_view text, bool* changed) {
  std::string out;
  out.reserve(text.size());
  bool repaired = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (IsLead(c) && i + 1 < text.size()) {
      const char a = AsciiOf(c, static_cast<unsigned char>(text[i + 1]));
      if (a != 0) {
        out += a;
        repaired = true;
      } else {
        out += text.substr(i, 2);
      }
      ++i;
      continue;
    }
    out += text[i];
  }
  // Outer blanks, the full-width space included (now an ASCII blank).
  std::size_t b = 0, e = out.size();
  while (b < e && IsAsciiBlank(out[b])) ++b;
  while (e > b && IsAsciiBlank(out[e - 1])) --e;
  out = out.substr(b, e - b);
  // A full-width space, even at an end, counts as a repair; outer ASCII
  // blanks alone do not.
  if (changed) *changed = repaired;
  return out;
}

NumberRead ReadNumberText(std::string_view text, double* value) {
  bool changed = false;
  const std::string s = NormalizeNumberText(text, &changed);
  if (s.empty()) return NumberRead::Empty;
  std::size_t i = 0;
  if (s[i] == '+' || s[i] == '-') ++i;
  std::size_t digits = 0, points = 0;
  for (; i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9') {
      ++digits;
    } else if (s[i] == '.') {
      if (++points > 1) return NumberRead::NotNumber;
    } else {
      break;
    }
  }
  if (digits == 0) return NumberRead::NotNumber;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exp_digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++exp_digits;
    if (exp_digits == 0) return NumberRead::NotNumber;
  }
  if (i != s.size()) return NumberRead::NotNumber;
  errno = 0;
  const double v = std::strtod(s.c_str(), nullptr);
  if (!std::isfinite(v) || errno == ERANGE) return NumberRead::NotNumber;
  if (value) *value = v;
  return changed ? NumberRead::Repaired : NumberRead::Plain;
}

}  // namespace borlex
