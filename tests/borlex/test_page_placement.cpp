// Every page the hub runs is placed wholly on a 1366 x 768 screen: centred
// over the hub, then moved into the work area by the window model's rule, its
// frame included. The front end below places each window as the screen's
// does, over the window that opened it.
#include <utility>
#include <vector>

#include "borlex/exchange_hub.h"
#include "borlex/sections/section_table.h"
#include "borlex/sections/work_files.h"
#include "platform/ui/input.h"
#include "platform/ui/placement.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {

constexpr ui::Rect kScreen{0, 0, 1366, 768};
constexpr ui::FrameExtents kFrame{16, 48};

class PlacingFrontEnd : public ui::Headless {
 public:
  void WindowOpened(ui::Dialog& dlg) override {
    Headless::WindowOpened(dlg);
    const ui::Rect r = dlg.ClientRect();
    const ui::WindowPlace p =
        ui::PlaceWindow(kScreen, r.Width(), r.Height(), kFrame, owners_.empty() ? nullptr : &owners_.back());
    owners_.push_back(p.Outer(kFrame));
    placed.emplace_back(dlg.GetWindowText(), owners_.back());
  }
  void WindowClosed(ui::Dialog& dlg, int result) override {
    if (!owners_.empty()) owners_.pop_back();
    Headless::WindowClosed(dlg, result);
  }
  // Each window opened, by caption, frame included.
  std::vector<std::pair<std::string, ui::Rect>> placed;

 private:
  std::vector<ui::Rect> owners_;
};

}  // namespace

class PagePlacementTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    ResetSectionFiles();
    ui::SetFrontEnd(&placing);
  }
  PlacingFrontEnd placing;
};

// The rule itself: centred over the owner, then moved in; a window as large
// as the area starts at its corner; one too large is made smaller.
TEST_F(PagePlacementTest, TheRuleKeepsAWindowWhollyInTheWorkArea) {
  struct Case {
    const char* what;
    ui::Rect area, over;
    bool hasOver;
    int width, height;
    ui::WindowPlace want;
  } cases[] = {
      {"centred on the area", kScreen, {}, false, 780, 560, {285, 80, 780, 560}},
      {"centred over its owner", kScreen, ui::XYWH(285, 80, 796, 608), true, 400, 300, {475, 210, 400, 300}},
      {"tall page over a low owner comes up", kScreen, ui::XYWH(285, 300, 796, 608), true, 900, 652,
       {225, 68, 900, 652}},
      {"owner off the left edge", kScreen, ui::XYWH(-300, 0, 400, 300), true, 600, 300, {0, 0, 600, 300}},
      {"larger than the area", kScreen, {}, false, 2000, 900, {0, 0, 1350, 720}},
      {"area with a panel on top", ui::XYWH(0, 30, 1366, 738), {}, false, 1300, 696, {25, 30, 1300, 690}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ui::WindowPlace p = ui::PlaceWindow(c.area, c.width, c.height, kFrame, c.hasOver ? &c.over : nullptr);
    EXPECT_EQ(p.x, c.want.x);
    EXPECT_EQ(p.y, c.want.y);
    EXPECT_EQ(p.width, c.want.width);
    EXPECT_EQ(p.height, c.want.height);
    const ui::Rect outer = p.Outer(kFrame);
    EXPECT_GE(outer.left, c.area.left);
    EXPECT_GE(outer.top, c.area.top);
    EXPECT_LE(outer.right, c.area.right);
    EXPECT_LE(outer.bottom, c.area.bottom);
  }
}

// Every section button of the hub: its page (and the hub) lie wholly on the
// screen, frame included.
TEST_F(PagePlacementTest, EveryPageLiesWhollyOnA1366x768Screen) {
  CBoringExchangeDlg hub;
  hub.Create();
  int pages = 0;
  for (const SectionInfo& s : SectionTable) {
    if (!s.button) continue;
    // The page closes as soon as it waits for input; a question it asks
    // takes its default.
    placing.Queue([] {
      if (ui::Dialog* d = ui::ActiveDialog()) d->EndDialog(ui::IDCANCEL);
    });
    ui::ClickControl(s.button);
    ++pages;
  }
  hub.EndDialog(ui::IDCANCEL);
  ui::CloseEndedModeless();
  // The hub and the page of every button.
  EXPECT_EQ(placing.placed.size(), static_cast<std::size_t>(pages + 1));
  for (const auto& [caption, r] : placing.placed) {
    SCOPED_TRACE(plat::Cp932ToUtf8(caption));
    EXPECT_GE(r.left, 0);
    EXPECT_GE(r.top, 0);
    EXPECT_LE(r.right, 1366);
    EXPECT_LE(r.bottom, 768);
    std::printf("%-40s %4d x %3d at %4d,%3d\n", plat::Cp932ToUtf8(caption).c_str(), r.Width() - kFrame.width,
                r.Height() - kFrame.height, r.left, r.top);
  }
  // The pages the screen used to put off its bottom edge are among them.
  for (const char* caption : {"標題情報", "工学的地質区分名", "試料採取"}) {
    bool found = false;
    for (const auto& [c, r] : placing.placed) found |= c.find(caption) != std::string::npos;
    EXPECT_TRUE(found) << plat::Cp932ToUtf8(caption);
  }
}
