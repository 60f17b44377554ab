// The dialog unit taken from the font, the layout check, a list box's
// sideways scrolling and a list view's column widths dragged at the header.
#include <gtest/gtest.h>

#include "platform/ui/input.h"
#include "platform/ui/layout.h"
#include "tests/platform/ui/headless_fixture.h"

using ui::CtlClass;
using ui::XYWH;

namespace {

// The fixed measure (8 pixels a byte), as a screen font that sizes dialogs.
class SizingMetrics : public ui::FixedTextMetrics {
 public:
  bool SizesDialogs() const override { return true; }
};

const ui::DialogTemplate kCramped{
    950, "cramped", XYWH(0, 0, 300, 120),
    {
        // 10 characters (80 pixels) on a 60-pixel button: 4 pixels of edge.
        {1, CtlClass::Button, "ABCDEFGHIJ", XYWH(10, 10, 60, 24)},
        // A label running under the edit beside it.
        {2, CtlClass::Static, "ABCDEFGH", XYWH(10, 50, 100, 18)},
        {3, CtlClass::Edit, "", XYWH(80, 50, 60, 22)},
        {4, CtlClass::CheckBox, "ABCD", XYWH(160, 10, 40, 20)},
        {5, CtlClass::ListBox, "", XYWH(10, 80, 100, 38), 0, {"short", "a rather long entry"}},
    }};

class Cramped : public ui::Dialog {
 public:
  Cramped() : ui::Dialog(kCramped) {}
};

}  // namespace

class LayoutTest : public HeadlessTest {};

TEST_F(LayoutTest, TheFixedMeasureKeepsTheTemplatesPixelsAndFindsWhatDoesNotFit) {
  Cramped dlg;
  dlg.Create();
  EXPECT_EQ(dlg.Unit().x, 1.0);
  EXPECT_EQ(dlg.GetDlgItem(1)->GetRect(), XYWH(10, 10, 60, 24));
  const auto findings = ui::LayoutFindings(dlg, ui::CurrentTextMetrics());
  ASSERT_EQ(findings.size(), 3u);
  EXPECT_EQ(findings[0], "text 1 button ABCDEFGHIJ: 80x16 in 56x20");
  EXPECT_EQ(findings[1], "text 4 check ABCD: 32x16 in 23x20");
  EXPECT_EQ(findings[2], "overlap 2 static ABCDEFGH / 3 edit ");
}

TEST_F(LayoutTest, AScreenFontWidensTheDialogUntilEveryCaptionFits) {
  SizingMetrics m;
  ui::SetTextMetrics(&m);
  Cramped dlg;
  dlg.Create();
  ui::SetTextMetrics(nullptr);
  // The button needs 84 of 60 pixels: the smallest step of 0.05 that gives it.
  EXPECT_NEAR(dlg.Unit().x, 1.4, 1e-9);
  EXPECT_DOUBLE_EQ(dlg.Unit().y, 1.0);
  EXPECT_EQ(dlg.GetDlgItem(1)->GetRect(), (ui::Rect{14, 10, 98, 34}));
  EXPECT_EQ(dlg.ClientRect().Width(), 420);
  // The label ends where the edit begins, and its text fits there.
  EXPECT_EQ(dlg.GetDlgItem(2)->GetRect().right, dlg.GetDlgItem(3)->GetRect().left);
  EXPECT_TRUE(ui::LayoutFindings(dlg, m).empty());
}

TEST_F(LayoutTest, AListBoxScrollsSidewaysWhenAnEntryIsWiderThanIt) {
  Cramped dlg;
  dlg.Create();
  auto* list = dlg.ListBox(5);
  // "a rather long entry": 19 bytes, 152 pixels, in a list 96 pixels wide.
  const ui::Rect bar = list->HScrollBarRect();
  ASSERT_GT(bar.Height(), 0);
  EXPECT_EQ(bar.bottom, 116);
  EXPECT_EQ(list->RowsPerPage(), 1);  // 34 pixels inside, 17 of them the bar
  EXPECT_EQ(list->Columns(), 20);
  EXPECT_EQ(list->ColumnsShown(), 9);  // beside the vertical bar
  dlg.MouseDown({bar.right - 5, bar.top + 5});  // the right arrow
  dlg.MouseUp({bar.right - 5, bar.top + 5});
  EXPECT_EQ(list->GetLeftColumn(), 1);
  list->ScrollSideways(100);
  EXPECT_EQ(list->GetLeftColumn(), 11);  // no further than the widest entry
  list->DeleteString(1);
  EXPECT_EQ(list->HScrollBarRect(), ui::Rect{});
}

TEST_F(LayoutTest, AColumnIsWidenedByDraggingTheRightEdgeOfItsHeading) {
  demo::DemoDialog dlg;
  dlg.Create();
  auto* grid = dlg.ListView(demo::kGrid);
  // The grid at 10,40 inside a 2-pixel border; column 0 is 56 pixels wide.
  const int edge = 12 + grid->GetColumnWidth(0);
  EXPECT_EQ(grid->HeaderEdgeAt({edge, 50}), 0);
  EXPECT_EQ(grid->HeaderEdgeAt({edge - 20, 50}), -1);
  EXPECT_EQ(grid->HeaderEdgeAt({edge, 70}), -1);  // below the heading
  dlg.MouseDown({edge, 50});
  dlg.MouseMove({edge + 30, 52});
  dlg.MouseUp({edge + 30, 52});
  EXPECT_EQ(grid->GetColumnWidth(0), 86);
  dlg.MouseMove({edge + 60, 52});  // the button is up: nothing more
  EXPECT_EQ(grid->GetColumnWidth(0), 86);
  EXPECT_EQ(grid->GetNextItem(-1, ui::kLvisSelected), -1);  // no row was clicked
}

TEST_F(LayoutTest, ColumnsWiderThanTheListGetAHorizontalBar) {
  demo::DemoDialog dlg;
  dlg.Create();
  auto* grid = dlg.ListView(demo::kGrid);
  EXPECT_FALSE(grid->HasHScrollBar());  // 176 pixels of columns in 296
  EXPECT_EQ(grid->GetCountPerPage(), 4);
  grid->InsertColumn(2, "wide", 200);
  ASSERT_TRUE(grid->HasHScrollBar());
  // The bar takes 17 of the 76 pixels below the heading: 3 whole rows.
  EXPECT_EQ(grid->GetCountPerPage(), 3);
  const ui::Rect bar = grid->HScrollBarRect();
  EXPECT_EQ(bar, (ui::Rect{12, 121, 308, 138}));
  dlg.MouseDown({bar.right - 5, bar.top + 5});  // its right arrow
  dlg.MouseUp({bar.right - 5, bar.top + 5});
  EXPECT_EQ(grid->GetScrollX(), ui::ListViewCtl::kHScrollStep);
  // A click on the bar is no click on a row.
  EXPECT_EQ(grid->GetNextItem(-1, ui::kLvisSelected), -1);
}
