// Draws a dialog of the window model and its controls in the classic desktop
// look. Drawing reads the model and never changes it.
#pragma once

#include <cairo.h>

#include "platform/ui/dialog.h"

namespace screen {

struct PaintResult {
  bool hasCaret = false;
  ui::Rect caret;       // dialog client coordinates
  ui::Rect caretShown;  // the caret's bar within its field (empty: outside)
};

// active: the window has the keyboard (caret, focus marks and selection show).
PaintResult PaintDialog(cairo_t* cr, const ui::Dialog& dlg, bool active);

}  // namespace screen
