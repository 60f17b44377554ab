// Where the parts of controls lie that the window model leaves to the screen:
// the edit, arrow and list of a combo box, and scroll bars. Drawing and mouse
// hits use the same numbers. Model pixels, dialog client coordinates.
#pragma once

#include "platform/ui/combo_box.h"
#include "platform/ui/list_box.h"
#include "platform/ui/list_view.h"
#include "platform/ui/types.h"

namespace screen {

constexpr int kComboFieldHeight = 22;  // the edit part of a combo box
constexpr int kListRowHeight = 16;     // rows of list boxes and combo lists
constexpr int kScrollBarWidth = 17;
constexpr int kDropRowsAtMost = 10;    // a drop-down list taller than its control

struct ComboParts {
  ui::Rect field;  // edit part, or the closed field of a drop-down list
  ui::Rect arrow;  // drop-down button; empty for a simple combo box
  ui::Rect list;   // the list with its border: always for a simple combo, when dropped otherwise
  int border = 0;  // width of the list's border
  int rows = 0;    // rows the list shows
  bool scrollBar = false;
  ui::Rect Rows() const;       // inside the border, less the scroll bar
  ui::Rect ScrollBar() const;  // empty without one
};

// dialogHeight: the list opens upwards when it would leave the dialog.
ComboParts ComboGeometry(const ui::ComboCtl& c, int dialogHeight);
// The entry under p given the first entry shown, -1 for none.
int ComboEntryAt(const ComboParts& parts, int top, int count, ui::Point p);
// The first entry to show so that sel is visible (top kept when it is).
int KeepRowVisible(int top, int sel, int rows, int count);

struct ScrollParts {
  ui::Rect up, down, track, thumb;  // thumb empty when nothing scrolls
};
// A vertical scroll bar over total rows of which perPage show from top.
ScrollParts VScrollGeometry(const ui::Rect& bar, int total, int perPage, int top);
// The first row a thumb dragged to y shows.
int TopForThumb(const ScrollParts& parts, int total, int perPage, int thumbTop);

// Scroll bars of the list controls, empty when there is none.
ui::Rect ListViewScrollBar(const ui::ListViewCtl& lv);
ui::Rect ListBoxScrollBar(const ui::ListBoxCtl& lb);
int ListBoxRowsPerPage(const ui::ListBoxCtl& lb);

}  // namespace screen
