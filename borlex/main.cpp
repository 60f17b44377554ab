#include <cstdio>
#include <string>

#include "borlex/app.h"
#include "platform/ui/script.h"

int main(int argc, char** argv) {
  std::string script;
  if (ui::ScriptArgument(argc, argv, script)) return ui::RunScript(script, [] { borlex::RunApplication(); });
  std::fputs("Borlex2026: no window can be shown yet; run a session with --script FILE.\n", stderr);
  return 0;
}
