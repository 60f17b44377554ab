#include <cstdio>
#include <string>

#include "dravix/app.h"
#include "platform/ui/script.h"

int main(int argc, char** argv) {
  std::string script;
  if (ui::ScriptArgument(argc, argv, script)) return ui::RunScript(script, [] { dravix::RunApplication(); });
  std::fputs("Dravix: no window can be shown yet; run a session with --script FILE.\n", stderr);
  return 0;
}
