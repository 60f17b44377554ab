// The entry the programs' loader looks up when it loads the screen front end
// as a module (platform/screen/loader/), so that a run that shows no window
// never maps GTK.
#include <functional>
#include <string>

#include "platform/screen/screen.h"

extern "C" __attribute__((visibility("default"))) int borlex_screen_run(const std::string* name, int* argc,
                                                                         char*** argv,
                                                                         const std::function<void()>* program) {
  return screen::RunOnScreen(*name, *argc, *argv, *program);
}
