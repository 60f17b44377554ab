// The depth-value, colour and casing pages survive any bytes in their work
// files, in the work files they take reference depths from and in the word
// lists.
#include <random>

#include "borlex/pages/casing_page.h"
#include "borlex/pages/color_soil_class_page.h"
#include "borlex/pages/depth_value_page.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {
// Builds at least n bytes, and possibly one piece more, by adding a random single byte on one draw
// in three and a listed piece on the others. The pieces are tags, line ends, escapes, field names
// and stray bytes, so the pages meet text that is nearly well-formed as well as noise.
std::string RandomBytes(std::mt19937& rng, std::size_t n) {
  static const std::string pieces[] = {"<", ">", "</", "/>", "\r\n", "\n", "\r", "&amp;", "&", "削孔速度", "_下端深度",
                                       "下端深度>", "削孔工程_削孔深度", "保孔管", "色調", "1.50", "-", "\x95", "\x5C",
                                       "\0", " "};
  std::string s;
  while (s.size() < n) {
    if (rng() % 3 == 0) s += static_cast<char>(rng() % 256);
    else s += pieces[rng() % (sizeof pieces / sizeof pieces[0])];
  }
  return s;
}

// The page lives only inside the inner scope, so it is destroyed after OK and before the ended
// modeless windows are closed.
template <typename Page>
void OpenAndSave(int code) {
  {
    Page page(code);
    page.Create();
    ui::ClickControl(ui::IDOK);
  }
  ui::CloseEndedModeless();
}
}  // namespace

class ValuePagesFuzzTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
  }
};

TEST_F(ValuePagesFuzzTest, PagesSurviveAnyBytes) {
  // A fixed seed gives the same bytes on every run, so a failure repeats.
  std::mt19937 rng(20260423);
  for (int round = 0; round < 30; ++round) {
    // Every fourth round (0, 4, 8, …) takes files of up to 6000 bytes and the others up to 400; n
    // is never 0.
    const std::size_t n = 1 + rng() % (round % 4 == 0 ? 6000 : 400);
    for (int code : {40, 50, 60, 300, 340, 360, 380, 420, 450, 480})
      WriteData(plat::Format("Ztmp%d.tmp", code), RandomBytes(rng, n));
    WriteData("Mst\\C0.mst", RandomBytes(rng, n));
    WriteData("Mst\\N0.mst", RandomBytes(rng, n));
    fe.Reset();
    for (int code : {60, 360, 380, 390, 420, 430, 440, 450}) OpenAndSave<CDepthValuePageDlg>(code);
    for (int code : {40, 300}) {
      {
        CColorSoilClassDlg page(code);
        page.Create();
        // Random word lists can leave list 1023 empty. An entry is selected only when one exists,
        // so the save runs with a selection whenever there is one to make.
        if (page.ListBox(1023)->GetCount() > 0) ui::SelectEntry(1023, 0);
        ui::ClickControl(ui::IDOK);
      }
      ui::CloseEndedModeless();
    }
    OpenAndSave<CCasingPageDlg>(480);
  }
}
