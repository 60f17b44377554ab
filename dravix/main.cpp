#include <string>

#include "dravix/app.h"
#include "platform/screen/screen.h"
#include "platform/ui/script.h"

int main(int argc, char** argv) {
  std::string script;
  if (ui::ScriptArgument(argc, argv, script)) return ui::RunScript(script, [] { dravix::RunApplication(); });
  return screen::RunOnScreen("Dravix", argc, argv, [] { dravix::RunApplication(); });
}
