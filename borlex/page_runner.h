// How the hub runs the page of a section: by its section code, through the
// section table.
#pragma once

#include <functional>

namespace borlex {

// Runs the page of sectionCode modally (0: the header page, 10: the title
// page, ...). Returns the page's follow-on flag (1 when it asked for its
// detail page, else 0), or -1 when the section has no page (yet).
int RunSectionPage(int sectionCode);

// Tests stand in for the pages; an empty runner restores the real ones.
using PageRunner = std::function<int(int sectionCode)>;
void SetPageRunner(PageRunner runner);

// The pages as the section table runs them: a grid page is constructed with
// its section code and tells whether it asked for its detail page.
int RunHeaderPage(int sectionCode);
int RunTitlePage(int sectionCode);
int RunFreeInfoPage(int sectionCode);
template <typename Page>
int RunGridPage(int sectionCode) {
  Page page(sectionCode);
  page.DoModal();
  return page.DetailRequested() ? 1 : 0;
}

}  // namespace borlex
