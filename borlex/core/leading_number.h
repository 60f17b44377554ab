// The standard leading-number conversions of cell texts (atoi and atof), made
// safe: a value beyond int saturates, and the decimal point is always '.'.
#pragma once

#include <string>

namespace borlex {

// The integer the text begins with after leading white space; 0 when it does
// not begin with one. Values beyond int saturate at INT_MIN / INT_MAX.
int LeadingInt(const std::string& text);

// The number the text begins with after leading white space, in the C locale;
// 0 when it does not begin with one.
double LeadingNumber(const std::string& text);

}  // namespace borlex
