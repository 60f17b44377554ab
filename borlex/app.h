// Borlex's application: the main window with its menu and form.
#pragma once

namespace borlex {

// Opens the main window and runs it until it closes.
void RunApplication();

}  // namespace borlex
