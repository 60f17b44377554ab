// The screen front end: the window model drawn in GTK 3 windows, real mouse,
// keyboard and input-method input turned into the model's events. This header
// is free of GTK so the programs' CP932 sources can include it.
#pragma once

#include <functional>
#include <string>

namespace screen {

// Opens the display and runs program (which opens the main window or the main
// dialog) with the screen front end until it returns. Returns the exit status:
// 0, or 1 after a message on standard error when no display can be opened.
// name: the program's name (CP932), the caption of its message boxes.
int RunOnScreen(const std::string& name, int& argc, char**& argv, const std::function<void()>& program);

}  // namespace screen
