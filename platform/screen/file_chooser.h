// The file open and save dialog on the screen: GTK's file chooser with the
// model's filters, initial folder and name; the answer as a Windows path.
#pragma once

#include <gtk/gtk.h>

#include <string>

#include "platform/ui/frontend.h"

namespace screen {

// True with req.path set (default extension applied) when a file was chosen.
// The chooser is sized and placed whole on the work area of its parent's
// monitor. While it runs, *running (when given) is the chooser's window.
bool RunFileChooser(GtkWindow* parent, ui::FileDialogRequest& req, GtkWidget** running = nullptr);

// Whether a file name (UTF-8, as the host has it) passes a filter pattern
// ("*.jdw;*.gdw;", CP932): compared without regard to case, and a name CP932
// cannot hold never passes.
bool FilterAccepts(const std::string& utf8Name, const std::string& cp932Pattern);

}  // namespace screen
