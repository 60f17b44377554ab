// Draws a dialog of the window model and its controls in the classic desktop
// look, and finds the text positions under the pointer in edits.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <map>

#include "platform/ui/dialog.h"

namespace screen {

// What the screen keeps per control beyond the model: which part of a combo
// box's list shows, and how far an edit's text has scrolled to keep the caret
// in view.
struct ControlView {
  int top = 0;                 // first entry of a combo box's list shown
  int lastSel = -2;            // the selection the list last scrolled to
  bool wasDropped = false;
  int scrollX = 0;             // edit text scrolled left
  int scrollY = 0;             // multi-line edit text scrolled up
  std::size_t lastCaret = std::string::npos;
};
using ControlViews = std::map<int, ControlView>;

struct PaintResult {
  bool hasCaret = false;
  ui::Rect caret;  // dialog client coordinates
};

// active: the window has the keyboard (caret, focus marks and selection show).
PaintResult PaintDialog(cairo_t* cr, const ui::Dialog& dlg, ControlViews& views, bool active);

// The CP932 offset in an edit's text nearest to p (dialog client coordinates).
std::size_t EditOffsetAt(const ui::EditCtl& edit, const ControlView& view, ui::Point p);

// The rows of a multi-line edit, for the wheel.
int EditLineHeight();

}  // namespace screen
