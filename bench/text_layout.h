// The text layout of the drawings timed: texts placed clear of each other by
// Dravix's TextRoom, all at one depth (the worst case: each goes below all
// the others).
#pragma once

namespace bench {

// Places 3,000 and 10,000 texts at one depth, all alike and of three widths
// in turn, repeats times each; prints the best and median milliseconds.
void PrintTextLayoutTimes(int repeats);

}  // namespace bench
