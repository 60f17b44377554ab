#include "borlex/pages/page_runner.h"

namespace borlex {

namespace {
PageRunner& Override() {
  static PageRunner runner;
  return runner;
}
}  // namespace

void SetPageRunner(PageRunner runner) { Override() = std::move(runner); }

int RunSectionPage(int sectionCode) {
  if (Override()) return Override()(sectionCode);
  switch (sectionCode) {
    default:
      return -1;
  }
}

}  // namespace borlex
