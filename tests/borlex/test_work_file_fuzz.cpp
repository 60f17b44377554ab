// Work files are outside files too: whatever bytes they hold, the pages, the
// hub's counts, the save and the open survive them.
#include <random>

#include "borlex/bed_open.h"
#include "borlex/bed_save.h"
#include "borlex/exchange_hub.h"
#include "borlex/header_page.h"
#include "borlex/pages/geologic_age_page.h"
#include "borlex/pages/title_page.h"
#include "borlex/sections/work_files.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {
// Builds a string of at least n bytes from markup-like pieces and random bytes; because pieces are
// appended whole, it can run past n by up to one piece's length.
std::string RandomBytes(std::mt19937& rng, std::size_t n) {
  // Mostly markup-like bytes, with lead bytes cut off and line ends mixed in.
  static const std::string pieces[] = {"<", ">", "</", "/>", "\r\n", "\n", "\r", "&amp;", "&", "地質時代",
                                       "_上端深度", "標題情報", "調査名", "1.50", "-", "\x95", "\x5C", "\0", ","};
  std::string s;
  while (s.size() < n) {
    // About one step in three adds a single random byte, so lead bytes can be cut off or stand
    // alone.
    if (rng() % 3 == 0) s += static_cast<char>(rng() % 256);
    else s += pieces[rng() % (sizeof pieces / sizeof pieces[0])];
  }
  return s;
}
}  // namespace

class WorkFileFuzzTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
  }
};

TEST_F(WorkFileFuzzTest, PagesCountsSaveAndOpenSurviveAnyBytes) {
  // A fixed seed makes every run feed the same bytes, so a failure repeats.
  std::mt19937 rng(20261212);
  for (int round = 0; round < 40; ++round) {
    // Rounds 0, 4, 8 and so on allow up to 6000 bytes, the others up to 400; the added 1 keeps n
    // at least 1.
    std::size_t n = 1 + rng() % (round % 4 == 0 ? 6000 : 400);
    // Each work file gets its own bytes of the same length, because rng advances between calls.
    for (int code : {0, 10, 20, 120, 310, 540}) WriteData(plat::Format("Ztmp%d.tmp", code), RandomBytes(rng, n));
    fe.Reset();
    {
      CGeologicAgeDlg page(310);
      page.Create();
      ui::ClickControl(ui::IDOK);
    }
    ui::CloseEndedModeless();
    {
      CBasicInfoDlg header;
      header.Create();
      ui::ClickControl(ui::IDOK);
    }
    ui::CloseEndedModeless();
    {
      CTitleInfoPageDlg title;
      title.sectionCode = 10;
      title.Create();
      ui::ClickControl(ui::IDOK);
    }
    ui::CloseEndedModeless();
    {
      CBoringExchangeDlg hub;
      hub.Create();
      // The hub is cancelled rather than saved from; the save is made directly below.
      hub.EndDialog(ui::IDCANCEL);
    }
    ui::CloseEndedModeless();
    plat::fs::MakeFolders("C:\\out");
    // Only a save that reports it wrote the file is read back and opened; a refused save passes,
    // as long as nothing breaks.
    if (WriteBoringExchangeFile("C:\\out\\BED0001.XML", 127).written) {
      std::string bytes;
      ASSERT_TRUE(plat::fs::ReadWholeFile("C:\\out\\BED0001.XML", bytes));
      SplitCurrentBedFile(bytes);
      TakeHeaderFromFile(bytes);
    }
  }
}
