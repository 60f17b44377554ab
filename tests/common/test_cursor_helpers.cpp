#include <gtest/gtest.h>

#include "common/cursor_helpers.h"
#include "platform/ui/cursor.h"

namespace {

// Sets the pointer's display count as a run of ShowCursor calls would leave it.
void StartAt(int count) {
  ui::ResetCursor();
  while (ui::CursorShowCount() < count) ui::ShowCursor(true);
  while (ui::CursorShowCount() > count) ui::ShowCursor(false);
}

TEST(ForceShowCursor, EndsVisibleOrHiddenWithinItsCallLimits) {
  const struct {
    int start;
    bool show;
    int expected;
  } cases[] = {
      {0, true, 0},       {3, true, 3},       {-5, true, 0},     {-98, true, 0},
      {-99, true, -1},    {-200, true, -102},  // at most 98 calls
      {0, false, -1},     {-3, false, -4},     {88, false, -1},
      {89, false, 0},     {100, false, 11},    // at most 89 calls
  };
  for (const auto& c : cases) {
    StartAt(c.start);
    borlex::ForceShowCursor(c.show);
    EXPECT_EQ(ui::CursorShowCount(), c.expected) << c.start << (c.show ? " show" : " hide");
  }
  ui::ResetCursor();
}

}  // namespace
