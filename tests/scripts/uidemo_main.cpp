// The window model's demo program, driven by --script in the script tests.
#include <string>

#include "platform/ui/script.h"
#include "tests/platform/ui/demo_dialog.h"

int main(int argc, char** argv) {
  std::string script;
  if (!ui::ScriptArgument(argc, argv, script)) return 64;
  return ui::RunScript(script, [] { demo::RunDemoApplication(); });
}
