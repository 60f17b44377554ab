/*
 * Keeps the pointer's display counter, its position and a moved flag in one function-local static
 * that every function here reads or writes; ResetCursor restores all three defaults.
 */
#include "platform/ui/cursor.h"

namespace ui {

namespace {
struct CursorState {
  int count = 0;
  Point pos;
  bool moved = false;
};
CursorState& State() {
  static CursorState s;
  return s;
}
}  // namespace

// The count starts at 0, so one hide makes it -1 (hidden) and one show after that brings it back
// to 0 (visible).
int ShowCursor(bool show) { return State().count += show ? 1 : -1; }
int CursorShowCount() { return State().count; }
bool IsCursorVisible() { return State().count >= 0; }

void SetCursorPos(int x, int y) {
  State().pos = {x, y};
  State().moved = true;
}

Point GetCursorPos() { return State().pos; }

// Reads and clears the flag, so each SetCursorPos is reported at most once.
bool TakeCursorMoved() {
  bool m = State().moved;
  State().moved = false;
  return m;
}

void ResetCursor() { State() = CursorState{}; }

}  // namespace ui
