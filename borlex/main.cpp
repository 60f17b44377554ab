/*
 * Starts the application either under a script named by the command-line arguments or on screen,
 * with the same entry point in both cases.
 */
#include <string>

#include "borlex/app.h"
#include "platform/screen/screen.h"
#include "platform/ui/script.h"

int main(int argc, char** argv) {
  std::string script;
  if (ui::ScriptArgument(argc, argv, script)) return ui::RunScript(script, [] { borlex::RunApplication(); });
  return screen::RunOnScreen("Borlex2026", argc, argv, [] { borlex::RunApplication(); });
}
