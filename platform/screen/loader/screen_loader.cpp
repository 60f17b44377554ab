// screen::RunOnScreen for the programs: the GTK front end is a module loaded
// only when a window is to be shown, so that --script runs and start-up do not
// map GTK and its libraries. The module lies beside the program (installed),
// else where the build put it.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "platform/screen/screen.h"

namespace screen {

namespace {

using Entry = int (*)(const std::string*, int*, char***, const std::function<void()>*);

constexpr const char* kModuleName = "borlex_screen.so";

std::string ProgramFolder() {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return std::string();
  const std::string exe(buf, static_cast<std::size_t>(n));
  return exe.substr(0, exe.rfind('/') + 1);
}

}  // namespace

int RunOnScreen(const std::string& name, int& argc, char**& argv, const std::function<void()>& program) {
  std::string error;
  void* module = nullptr;
  for (const std::string& path : {ProgramFolder() + kModuleName, std::string(BORLEX_SCREEN_MODULE)}) {
    if (path.empty() || access(path.c_str(), R_OK) != 0) continue;
    module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module != nullptr) break;
    if (const char* e = dlerror()) error = e;
  }
  const auto entry = module ? reinterpret_cast<Entry>(dlsym(module, "borlex_screen_run")) : nullptr;
  if (entry == nullptr) {
    std::fprintf(stderr, "cannot load the screen front end %s%s%s\n", kModuleName, error.empty() ? "" : ": ",
                 error.c_str());
    return 1;
  }
  // The module stays loaded to the end: GTK keeps state until the exit.
  return entry(&name, &argc, &argv, &program);
}

}  // namespace screen
