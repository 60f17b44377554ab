// Hiding and showing the mouse pointer whatever its display count was.
#pragma once

namespace borlex {

// show: ShowCursor(true) until the count is 0 or more (at most 98 calls), then
// one ShowCursor(false) when it ended above 0. !show: ShowCursor(false) until
// the count is negative (at most 89 calls).
void ForceShowCursor(bool show);

}  // namespace borlex
