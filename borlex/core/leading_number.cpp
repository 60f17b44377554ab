/*
 * Parses the number a text begins with: integers go through strtoll and are clamped to int, reals
 * go through strtod_l in the C locale.
 */
#include "borlex/core/leading_number.h"

#include <locale.h>
#include <stdlib.h>

#include <climits>

namespace borlex {

int LeadingInt(const std::string& text) {
  const long long v = std::strtoll(text.c_str(), nullptr, 10);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

double LeadingNumber(const std::string& text) {
  // The C locale is created once, on first use; if newlocale fails, plain strtod reads the number
  // in the process locale.
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  if (c == static_cast<locale_t>(0)) return std::strtod(text.c_str(), nullptr);
  return strtod_l(text.c_str(), nullptr, c);
}

}  // namespace borlex
