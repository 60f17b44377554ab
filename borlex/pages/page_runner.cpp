/*
 * Opens the page dialog for a section code modally, unless a runner has been installed through
 * SetPageRunner, which then takes every call instead.
 */
#include "borlex/pages/page_runner.h"

#include "borlex/header_page.h"
#include "borlex/pages/geologic_age_page.h"
#include "borlex/pages/title_page.h"

namespace borlex {

namespace {
// A function-local static, so the runner exists before the first call and stays unset until
// SetPageRunner assigns one.
PageRunner& Override() {
  static PageRunner runner;
  return runner;
}
}  // namespace

void SetPageRunner(PageRunner runner) { Override() = std::move(runner); }

int RunSectionPage(int sectionCode) {
  if (Override()) return Override()(sectionCode);
  switch (sectionCode) {
    case 0: {
      CBasicInfoDlg page;
      page.DoModal();
      return 0;
    }
    case 10: {
      CTitleInfoPageDlg page;
      page.sectionCode = sectionCode;
      page.DoModal();
      return 0;
    }
    case 310: {
      CGeologicAgeDlg page(sectionCode);
      page.DoModal();
      return 0;
    }
    default:
      // A section code with no page here gives -1; a page that opened gives 0, whatever its dialog
      // returned.
      return -1;
  }
}

}  // namespace borlex
