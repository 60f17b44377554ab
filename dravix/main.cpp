#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dravix/app.h"
#include "dravix/draw/label_targets.h"
#include "platform/screen/screen.h"
#include "platform/ui/script.h"

namespace {

// DRAVIX_LABEL_TARGETS=FILE (a host path): each drawing's labels and what they
// label are appended to FILE, one line a label: "drawing handle left bottom
// right top" (tab-separated, the handle in hex as in the DXF). The comparison
// of two builds judges a moved label against its own row this way; the
// drawings themselves are the same bytes with or without it.
void ListenForTheComparison() {
  const char* file = std::getenv("DRAVIX_LABEL_TARGETS");
  if (file == nullptr || *file == '\0') return;
  const std::string path = file;
  dravix::ListenToLabelTargets([path](const std::string& drawing, const std::vector<dravix::LabelTarget>& targets) {
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (f == nullptr) return;
    for (const auto& t : targets)
      std::fprintf(f, "%s\t%X\t%.4f\t%.4f\t%.4f\t%.4f\n", drawing.c_str(), static_cast<unsigned>(t.text), t.left,
                   t.bottom, t.right, t.top);
    std::fclose(f);
  });
}

}  // namespace

int main(int argc, char** argv) {
  ListenForTheComparison();
  std::string script;
  if (ui::ScriptArgument(argc, argv, script)) return ui::RunScript(script, [] { dravix::RunApplication(); });
  return screen::RunOnScreen("Dravix", argc, argv, [] { dravix::RunApplication(); });
}
