/*
 * Runs the modal page of a section code, through the test runner when one is set and otherwise
 * through the section table. The header, title and free-info pages always return 0.
 */
#include "borlex/page_runner.h"

#include "borlex/header_page.h"
#include "borlex/pages/free_info_page.h"
#include "borlex/pages/title_page.h"
#include "borlex/program_state.h"
#include "borlex/sections/section_table.h"

namespace borlex {

void SetPageRunner(PageRunner runner) { ProgramState().pageRunner = std::move(runner); }

int RunSectionPage(int sectionCode) {
  if (ProgramState().pageRunner) return ProgramState().pageRunner(sectionCode);
  // Only multiples of ten name a section, so 480 looks up section 48 while 485 returns -1.
  const SectionInfo* s = sectionCode % 10 == 0 ? FindSection(sectionCode / 10) : nullptr;
  if (!s || !s->page) return -1;
  return s->page(sectionCode);
}

int RunHeaderPage(int) {
  CBasicInfoDlg page;
  page.DoModal();
  return 0;
}

int RunTitlePage(int sectionCode) {
  CTitleInfoPageDlg page;
  page.sectionCode = sectionCode;
  page.DoModal();
  return 0;
}

int RunFreeInfoPage(int sectionCode) {
  CFreeInfoPageDlg page(sectionCode);
  page.DoModal();
  return 0;
}

}  // namespace borlex
