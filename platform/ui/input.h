// What a person does with mouse and keyboard, on the active dialog. Tests and
// the script runner use these; the screen front end turns real input into the
// same calls on the dialog.
#pragma once

#include <string>

#include "platform/ui/types.h"

namespace ui {

enum class InputResult { Ok, NoWindow, NoControl, Disabled, Hidden, ReadOnly, BadArgument };

// Clicks a button, check box or radio button (the pointer moves there first).
InputResult ClickControl(int id);
// Moves the keyboard focus to the control.
InputResult FocusControl(int id);
// Focuses the control and replaces its text by text, as typed (CP932).
InputResult TypeText(int id, const std::string& text);
// Presses a key on the focused control; mods: KeyMods held besides shift.
InputResult PressKey(int vk, bool shift = false, unsigned mods = 0);
// Types characters at the caret of the focused control.
InputResult TypeChars(const std::string& text);
// Picks entry n of a combo box or list box, as a click in its list does.
InputResult SelectEntry(int id, int n);
// Clicks or double-clicks a cell of a list view (scrolled into view first).
InputResult ClickItem(int id, int row, int col);
InputResult DblClickItem(int id, int row, int col);
// Moves the pointer over a control, or to a point of the dialog's client area.
InputResult MovePointer(int id);
InputResult MovePointerTo(Point clientPt);
// Turns the wheel by notches (above 0: down) with the pointer on control id.
InputResult TurnWheel(int id, int notches);
// The active dialog's close box.
InputResult CloseActive();

// Parses a key name of the scripts ("RETURN", "SHIFT+TAB", "F5", "CTRL+A",
// "ALT+DOWN", ...): modifiers SHIFT+, CTRL+ and ALT+ in any order before the
// key; a letter or digit is a key of its own.
bool KeyFromName(const std::string& name, int& vk, unsigned& mods);

}  // namespace ui
