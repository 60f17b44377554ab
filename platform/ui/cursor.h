// The mouse pointer: its display counter and its position (screen coordinates).
#pragma once

#include "platform/ui/types.h"

namespace ui {

// Adds 1 (show) or takes 1 (hide) from the display counter and returns the new
// count; the pointer is visible while the count is 0 or more.
int ShowCursor(bool show);
int CursorShowCount();
bool IsCursorVisible();
void SetCursorPos(int x, int y);
Point GetCursorPos();
// Set by SetCursorPos until the model has told the dialog under the pointer.
bool TakeCursorMoved();
void ResetCursor();  // count 0, position (0, 0)

}  // namespace ui
