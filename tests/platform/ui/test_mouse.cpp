// The mouse on the window model: drop-down lists, scroll bars, the wheel and
// the caret a click puts, measured with the headless fixed text metric.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/input.h"
#include "platform/ui/text_metrics.h"
#include "tests/platform/ui/headless_fixture.h"

namespace {

constexpr int kCombo = 10, kDropList = 11, kButton = 12, kList = 13, kEdit = 14, kView = 15;
constexpr int kW = ui::FixedTextMetrics::kCharWidth;

ui::DialogTemplate MouseTemplate() {
  return {800, "mouse", ui::XYWH(0, 0, 400, 300),
          {{kCombo, ui::CtlClass::ComboBox, "", ui::XYWH(10, 10, 150, 120), ui::kDropDown,
            {"a", "b", "c", "d", "e", "f", "g", "h", "i"}},
           {kDropList, ui::CtlClass::ComboBox, "", ui::XYWH(10, 270, 150, 22), ui::kDropDownList, {"x", "y"}},
           {kButton, ui::CtlClass::Button, "ok", ui::XYWH(10, 60, 60, 20)},
           {kList, ui::CtlClass::ListBox, "", ui::XYWH(200, 10, 100, 4 * 16 + 4), 0,
            {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
           {kEdit, ui::CtlClass::Edit, "", ui::XYWH(200, 100, 180, 22)},
           {kView, ui::CtlClass::ListView, "", ui::XYWH(200, 130, 180, 100)}}};
}

class MouseTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    dlg.Create();
    dlg.Bind(kCombo, ui::Notify::SelChange, [this] { changes.push_back(dlg.GetDlgItemText(kCombo)); });
    dlg.Bind(kButton, ui::Notify::Clicked, [this] { changes.push_back("button"); });
    dlg.Bind(kList, ui::Notify::SelChange, [this] { changes.push_back("list " + std::to_string(list()->GetCurSel())); });
  }
  void TearDown() override {
    dlg.EndDialog(ui::IDCANCEL);
    dlg.Destroy();
    HeadlessTest::TearDown();
  }
  ui::ComboCtl* combo() { return dlg.Combo(kCombo); }
  ui::ListBoxCtl* list() { return dlg.ListBox(kList); }
  void Click(ui::Point p, bool shift = false) {
    dlg.MouseDown(p, false, shift);
    dlg.MouseUp(p);
  }
  // A press, a move with the button held, and the release.
  void DragFromTo(ui::Point from, ui::Point to) {
    dlg.MouseDown(from);
    dlg.MouseMove(to);
    dlg.MouseUp(to);
  }
  ui::Dialog dlg{MouseTemplate()};
  std::vector<std::string> changes;
};

TEST_F(MouseTest, TheArrowDropsTheListAndAClickOnAnEntryPicksIt) {
  Click(combo()->Layout().arrow.Center());
  ASSERT_TRUE(combo()->GetDroppedState());
  EXPECT_EQ(dlg.GetFocusId(), kCombo);
  const ui::ComboLayout parts = combo()->Layout();
  ASSERT_EQ(parts.rows, 6);
  Click({parts.Rows().left + 5, parts.Rows().top + 4 * ui::kListRowHeight + 3});
  EXPECT_FALSE(combo()->GetDroppedState());
  EXPECT_EQ(combo()->GetCurSel(), 4);
  EXPECT_EQ(changes, (std::vector<std::string>{"e"}));

  // A press outside the open list only closes it: the button beneath hears nothing.
  Click(combo()->Layout().arrow.Center());
  ASSERT_TRUE(combo()->GetDroppedState());
  Click({300, 280});
  EXPECT_FALSE(combo()->GetDroppedState());
  Click(combo()->Layout().arrow.Center());
  Click(combo()->Layout().arrow.Center());  // the arrow again closes it
  EXPECT_FALSE(combo()->GetDroppedState());
  EXPECT_EQ(changes, (std::vector<std::string>{"e"}));

  // A drop-down list opens from anywhere on its field; this one opens upwards
  // as the dialog ends below it.
  ui::ComboCtl* drop = dlg.Combo(kDropList);
  Click(drop->Layout().field.Center());
  ASSERT_TRUE(drop->GetDroppedState());
  EXPECT_EQ(drop->Layout().list.bottom, drop->Layout().field.top);
  Click({drop->Layout().Rows().left + 5, drop->Layout().Rows().top + ui::kListRowHeight + 3});
  EXPECT_EQ(drop->GetText(), "y");
}

TEST_F(MouseTest, TheDroppedListScrollsByItsBarAndTheWheelAndFollowsTheSelection) {
  Click(combo()->Layout().arrow.Center());
  const ui::ComboLayout parts = combo()->Layout();
  const ui::ScrollParts bar = ui::VScrollGeometry(parts.ScrollBar(), 9, parts.rows, 0);
  Click(bar.down.Center());
  EXPECT_EQ(combo()->ListTop(), 1);
  EXPECT_TRUE(combo()->GetDroppedState());  // scrolling keeps it open
  Click({bar.track.left + 2, bar.track.bottom - 1});  // the track below the thumb: a page
  EXPECT_EQ(combo()->ListTop(), 3);                   // no further than the last page
  dlg.MouseWheel(parts.Rows().Center(), 0, -1);
  EXPECT_EQ(combo()->ListTop(), 0);
  // The thumb follows the pointer while the button is held.
  const ui::ScrollParts top = ui::VScrollGeometry(parts.ScrollBar(), 9, parts.rows, 0);
  DragFromTo(top.thumb.Center(), {top.thumb.Center().x, bar.track.bottom + 30});
  EXPECT_EQ(combo()->ListTop(), 3);
  EXPECT_EQ(dlg.GetCapture(), nullptr);
  EXPECT_TRUE(changes.empty());

  // Opened again, the list shows the selected entry.
  combo()->ShowDropDown(false);
  combo()->SetCurSel(0);
  EXPECT_EQ(combo()->ListTop(), 0);
  ui::PressKey(ui::VK_F4);
  combo()->SetCurSel(8);
  EXPECT_EQ(combo()->ListTop(), 3);
}

TEST_F(MouseTest, ListBoxScrollBarScrollsWithoutTakingTheFocusAndAClickPicks) {
  ui::FocusControl(kEdit);
  const ui::Rect barRect = list()->ScrollBarRect();
  ASSERT_GT(barRect.Height(), 0);
  const ui::ScrollParts bar = ui::VScrollGeometry(barRect, 10, 4, 0);
  Click(bar.down.Center());
  EXPECT_EQ(list()->GetTopIndex(), 1);
  EXPECT_EQ(dlg.GetFocusId(), kEdit);
  Click({bar.track.left + 2, bar.track.bottom - 1});
  EXPECT_EQ(list()->GetTopIndex(), 5);
  dlg.MouseWheel(list()->GetRect().Center(), 0, 1);
  EXPECT_EQ(list()->GetTopIndex(), 6);
  dlg.MouseWheel(list()->GetRect().Center(), 0, -1);
  EXPECT_EQ(list()->GetTopIndex(), 3);
  const ui::ScrollParts now = ui::VScrollGeometry(barRect, 10, 4, 3);
  DragFromTo(now.thumb.Center(), {now.thumb.Center().x, 0});
  EXPECT_EQ(list()->GetTopIndex(), 0);
  Click({list()->GetRect().left + 10, list()->GetRect().top + 2 + 16 + 3});
  EXPECT_EQ(changes, (std::vector<std::string>{"list 1"}));
  EXPECT_EQ(dlg.GetFocusId(), kList);
}

TEST_F(MouseTest, ListViewScrollsByArrowsTrackThumbAndWheel) {
  ui::ListViewCtl* lv = dlg.ListView(kView);
  lv->InsertColumn(0, "n", 60);
  for (int i = 0; i < 10; ++i) lv->InsertItem(i, std::to_string(i));
  ASSERT_EQ(lv->GetCountPerPage(), 4);
  ui::FocusControl(kEdit);
  const ui::Rect barRect = lv->ScrollBarRect();
  const ui::ScrollParts bar = ui::VScrollGeometry(barRect, 10, 4, 0);
  Click(bar.down.Center());
  EXPECT_EQ(lv->GetTopIndex(), 1);
  Click(bar.up.Center());
  Click(bar.up.Center());  // not above the first row
  EXPECT_EQ(lv->GetTopIndex(), 0);
  Click({bar.track.left + 2, bar.track.bottom - 1});
  EXPECT_EQ(lv->GetTopIndex(), 4);
  EXPECT_EQ(dlg.GetFocusId(), kEdit);
  EXPECT_EQ(lv->GetNextItem(-1, ui::kLvisSelected), -1);  // nothing was clicked on
  dlg.MouseWheel(lv->GetRect().Center(), 0, 1);
  EXPECT_EQ(lv->GetTopIndex(), 6);
  dlg.MouseWheel(lv->GetRect().Center(), 0, -1);
  EXPECT_EQ(lv->GetTopIndex(), 3);
  const ui::ScrollParts now = ui::VScrollGeometry(barRect, 10, 4, 3);
  dlg.MouseDown(now.thumb.Center());
  dlg.MouseMove({now.thumb.Center().x, barRect.bottom + 50});
  EXPECT_EQ(lv->GetTopIndex(), 6);
  dlg.MouseMove({now.thumb.Center().x, barRect.top - 50});
  EXPECT_EQ(lv->GetTopIndex(), 0);
  dlg.MouseUp({0, 0});
  dlg.MouseMove({now.thumb.Center().x, barRect.bottom});  // released: the thumb stays
  EXPECT_EQ(lv->GetTopIndex(), 0);
}

TEST_F(MouseTest, AClickPutsTheCaretAtTheNearestCharacterBoundary) {
  ui::EditCtl* e = dlg.Edit(kEdit);
  e->SetText("ab表cd");  // 表 is two bytes, its second one a backslash
  const int x0 = e->TextArea().left, y = e->GetRect().Center().y;
  const struct {
    int x;
    int caret;
  } cases[] = {{0, 0}, {kW / 2 + 1, 1}, {2 * kW + 3, 2}, {2 * kW + kW - 1, 2}, {2 * kW + kW + 1, 4},
               {4 * kW + 2, 4}, {6 * kW, 6}, {20 * kW, 6}, {-2, 0}};
  for (const auto& c : cases) {
    Click({x0 + c.x, y});
    int s, t;
    e->GetSel(s, t);
    EXPECT_EQ(s, c.caret) << "x " << c.x;
    EXPECT_EQ(t, c.caret) << "x " << c.x;
  }
  EXPECT_EQ(dlg.GetFocusId(), kEdit);
}

TEST_F(MouseTest, ShiftClickAndDragSelectInEditsAndComboEditParts) {
  ui::EditCtl* e = dlg.Edit(kEdit);
  e->SetText("abcdef");
  const int x0 = e->TextArea().left, y = e->GetRect().Center().y;
  Click({x0 + 4 * kW, y});
  Click({x0 + 1 * kW, y}, true);
  int s, t;
  e->GetSel(s, t);
  EXPECT_EQ(s, 1);
  EXPECT_EQ(t, 4);
  EXPECT_EQ(e->State().selEnd, 1u);  // the caret went to the shift-click
  DragFromTo({x0 + 2 * kW, y}, {x0 + 5 * kW, y + 30});
  e->GetSel(s, t);
  EXPECT_EQ(s, 2);
  EXPECT_EQ(t, 5);
  ui::TypeChars("X");
  EXPECT_EQ(e->GetText(), "abXf");

  combo()->SetText("12345");
  const ui::Rect area = combo()->EditArea();
  Click({area.left + 2 * kW, area.Center().y});
  EXPECT_FALSE(combo()->GetDroppedState());
  EXPECT_EQ(combo()->EditState().selEnd, 2u);
  ui::TypeChars("-");
  EXPECT_EQ(combo()->GetText(), "12-345");
}

TEST_F(MouseTest, TheTextScrollsToKeepTheCaretInViewAndClicksFollowIt) {
  ui::EditCtl* e = dlg.Edit(kEdit);
  const int width = e->TextArea().Width();
  e->SetText(std::string(60, 'a'));
  EXPECT_EQ(e->View().ScrollX(), 0);
  e->SetSel(60, 60);
  ASSERT_GT(e->View().ScrollX(), 0);
  EXPECT_LE(60 * kW - e->View().ScrollX(), width);  // the caret shows
  // A click lands on the character drawn under it, scrolled.
  Click({e->TextArea().left + 2 * kW, e->GetRect().Center().y});
  EXPECT_EQ(e->State().selEnd, static_cast<std::size_t>((e->View().ScrollX() + 2 * kW) / kW));
  ui::PressKey(ui::VK_HOME);
  EXPECT_EQ(e->View().ScrollX(), 0);
}

TEST_F(MouseTest, LosingTheKeyboardClosesTheListAndEndsADrag) {
  Click(combo()->Layout().arrow.Center());
  ASSERT_TRUE(combo()->GetDroppedState());
  const ui::ScrollParts bar = ui::VScrollGeometry(combo()->Layout().ScrollBar(), 9, 6, 0);
  dlg.MouseDown(bar.thumb.Center());
  ASSERT_EQ(dlg.GetCapture(), combo());
  dlg.Deactivate();
  EXPECT_FALSE(combo()->GetDroppedState());
  EXPECT_EQ(dlg.GetCapture(), nullptr);
}

}  // namespace
