// What the styled log's two water-level columns, the groundwater levels and
// the second water-level table, write alike.
#pragma once

#include <string>

namespace dravix::water_texts {

// v by a printf format of one real; a value that shows as zero (a negated
// zero, or one too small for the digits) is written as zero, without "-".
std::string Fixed(const char* format, double v);

inline constexpr double kTextInset = 0.2;  // a text keeps this far inside the column's edges
inline constexpr double kMarkGap = 0.3;    // between a mark and the texts beside it
inline constexpr double kLineLift = 0.25;  // a text stands this far above the line it belongs to
inline constexpr double kPenWidth = 0.5;   // leaders closer than this print as one

}  // namespace dravix::water_texts
