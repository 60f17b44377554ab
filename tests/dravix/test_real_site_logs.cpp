// Three logs written from real public borings (a soft-clay boring with many
// self-sinking tests, a dam-foundation rock log with core graphs and thin
// class rows, a landslide boring with shallow and zero water readings),
// drawn through the main dialog in every simplified kind and in every
// shipped style. The fixture's legibility check reads each drawing: no text
// crossed by a line or printed over another, numbers included.
#include <filesystem>
#include <string>

#include "dravix/dialogs/main_dialog.h"
#include "dravix/program_state.h"
#include "platform/text.h"
#include "platform/ui/input.h"
#include "tests/dravix/shipped_styles_fixture.h"

using namespace dravix;

class RealSiteLogTest : public ShippedStylesFixture {
 protected:
  // The log (a file of tests/dravix/fixtures) drawn in the simplified kinds
  // 2..6 and in the editor's style with each shipped style; the drawings
  // stay in C:\in for the check.
  void DrawEveryWay(const std::string& file) {
    WriteIn(file, DravixFixture(file));
    const std::string stem = file.substr(0, file.find('.'));
    for (int kind = 2; kind <= 6; ++kind) Save(kIdKindSoil + kind - 2, -1, file, plat::Format("%s_kind%d.dxf", stem.c_str(), kind));
    for (int style = 1; style <= 5; ++style)
      Save(kIdKindLogDxf, style - 1, file, plat::Format("%s_style%d.dxf", stem.c_str(), style));
    EXPECT_TRUE(fe.Messages().empty());
  }
  void Save(int kindButton, int logKind, const std::string& source, const std::string& name) {
    Run([&](ui::Dialog&) {
      ui::ClickControl(kindButton);
      if (logKind >= 0) ProgramState().logKind = logKind;
      Open("C:\\in\\" + source);
      SaveAs("C:\\in\\" + name);
    });
    EXPECT_TRUE(std::filesystem::exists(root / "in" / name)) << name;
  }
};

TEST_F(RealSiteLogTest, TheSoftClayBoringIsLegibleEveryWay) { DrawEveryWay("real_soft.jdw"); }
TEST_F(RealSiteLogTest, TheRockBoringIsLegibleEveryWay) { DrawEveryWay("real_rock.gdw"); }
TEST_F(RealSiteLogTest, TheLandslideBoringIsLegibleEveryWay) { DrawEveryWay("real_slide.bdw"); }
