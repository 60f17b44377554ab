/*
 * Drives the pointer's display count to exactly 0 (shown) or below 0 (hidden), whatever it was,
 * within a bounded number of calls.
 */
#include "common/cursor_helpers.h"

#include "platform/ui/cursor.h"

namespace borlex {

void ForceShowCursor(bool show) {
  if (show) {
    int count = 0;
    for (int i = 0; i < 98; ++i)
      if ((count = ui::ShowCursor(true)) >= 0) break;
    if (count > 0) ui::ShowCursor(false);  // back to exactly visible
  } else {
    for (int i = 0; i < 89; ++i)
      if (ui::ShowCursor(false) < 0) break;
  }
}

}  // namespace borlex
