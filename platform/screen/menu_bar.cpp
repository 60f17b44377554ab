/*
 * Lays out and paints the main window's menu bar and the open drop-down from a list of
 * ui::MenuItem. The open title, hot entry and marked title come from a ui::MenuState the bar
 * either owns or follows. LayOut turns captions into UTF-8 with underline ranges and fixes title
 * rectangles and each menu's drop width. DropRect, EntryRects and EntryAt work out the open menu's
 * geometry on demand from the state, and both Paint methods draw from that same geometry.
 */
#include "platform/screen/menu_bar.h"

#include <algorithm>

#include "platform/screen/paint.h"
#include "platform/text.h"

namespace screen {

namespace {
constexpr int kTitlePad = 8;
constexpr int kEntryHeight = 18;
constexpr int kSeparatorHeight = 8;
constexpr int kDropBorder = 3;
constexpr int kEntryIndent = 20;

}  // namespace

void MenuBar::Layout(const std::vector<ui::MenuItem>& menu) {
  // The own state is rebuilt and pointed at, so a bar that followed a frame stops following it.
  own_ = ui::MenuState(menu);
  state_ = &own_;
  LayOut(menu);
}

void MenuBar::Follow(const ui::MenuState& state) {
  // The state is borrowed, not copied; it must outlive the bar or the next Layout or Follow.
  state_ = &state;
  LayOut(state.Items());
}

void MenuBar::LayOut(const std::vector<ui::MenuItem>& menu) {
  titles_.clear();
  entries_.clear();
  dropWidths_.clear();
  // Titles sit side by side from x 2, each its text width plus 8 on either side, inset 1 pixel
  // from the bar's top and bottom.
  int x = 2;
  for (const auto& m : menu) {
    TitleBox t;
    t.text = Text::Mnemonic(plat::Cp932ToUtf8(m.caption), &t.underline, &t.underlineEnd);
    const int w = Text(t.text).Width() + 2 * kTitlePad;
    t.rect = {x, 1, x + w, kMenuBarHeight - 1};
    x += w;
    titles_.push_back(t);

    std::vector<EntryBox> entries;
    // A drop is at least 100 wide, else as wide as its widest entry plus indent, 24 and both
    // borders. Text of 80 gives 80+20+24+6 = 130.
    int width = 100;
    for (const auto& item : m.items) {
      EntryBox e;
      // An empty caption marks a separator.
      e.separator = item.caption.empty();
      e.height = e.separator ? kSeparatorHeight : kEntryHeight;
      if (!e.separator) {
        e.text = Text::Mnemonic(plat::Cp932ToUtf8(item.caption), &e.underline, &e.underlineEnd);
        width = std::max(width, Text(e.text).Width() + kEntryIndent + 24 + 2 * kDropBorder);
      }
      entries.push_back(e);
    }
    entries_.push_back(std::move(entries));
    dropWidths_.push_back(width);
  }
}

// It adds a 2 pixel margin after the last title, matching the start at x 2, and is 0 for an empty
// menu.
int MenuBar::Width() const { return titles_.empty() ? 0 : titles_.back().rect.right + 2; }

int MenuBar::TitleAt(ui::Point p) const {
  for (int i = 0; i < TitleCount(); ++i)
    if (p.y >= 0 && p.y < kMenuBarHeight && p.x >= titles_[i].rect.left && p.x < titles_[i].rect.right) return i;
  return -1;
}

ui::Rect MenuBar::DropRect() const {
  // It is empty when nothing is open or the open menu has no entries.
  if (OpenTitle() < 0 || entries_[OpenTitle()].empty()) return {};
  int h = 2 * kDropBorder;
  for (const auto& e : entries_[OpenTitle()]) h += e.height;
  // Three entries and one separator give 6 + 3×18 + 8 = 68 in height.
  return ui::XYWH(titles_[OpenTitle()].rect.left, kMenuBarHeight, dropWidths_[OpenTitle()], h);
}

std::vector<ui::Rect> MenuBar::EntryRects() const {
  std::vector<ui::Rect> rects;
  const ui::Rect drop = DropRect();
  if (drop.Width() <= 0) return rects;
  int y = drop.top + kDropBorder;
  for (const auto& e : entries_[OpenTitle()]) {
    rects.push_back({drop.left + kDropBorder, y, drop.right - kDropBorder, y + e.height});
    y += e.height;
  }
  return rects;
}

int MenuBar::EntryAt(ui::Point p) const {
  const auto rects = EntryRects();
  for (int i = 0; i < static_cast<int>(rects.size()); ++i)
    if (rects[i].Contains(p) && !entries_[OpenTitle()][i].separator) return i;
  return -1;
}

void MenuBar::PaintBar(cairo_t* cr, int windowWidth) const {
  FillRect(cr, {0, 0, windowWidth, kMenuBarHeight}, colour::kFace);
  for (int i = 0; i < TitleCount(); ++i) {
    const TitleBox& t = titles_[i];
    Text text(cr, t.text);
    text.UnderlineRange(t.underline, t.underlineEnd);
    const int y = t.rect.top + (t.rect.Height() - text.Height()) / 2;
    // The open title and the keyboard's marked title are both drawn selected.
    if (i == OpenTitle() || i == state_->MarkedTitle()) {
      FillRect(cr, t.rect, colour::kSelection);
      text.Draw(cr, t.rect.left + kTitlePad, y, colour::kSelectionText);
    } else {
      text.Draw(cr, t.rect.left + kTitlePad, y, colour::kText);
    }
  }
}

void MenuBar::PaintDrop(cairo_t* cr) const {
  const ui::Rect drop = DropRect();
  if (drop.Width() <= 0) return;
  cairo_save(cr);
  // The drop's top left moves to the origin, the popup window's own coordinates.
  cairo_translate(cr, -drop.left, -drop.top);
  FillRect(cr, drop, colour::kFace);
  Frame3D(cr, drop, Bevel::Raised);
  const auto rects = EntryRects();
  for (int i = 0; i < static_cast<int>(rects.size()); ++i) {
    const EntryBox& e = entries_[OpenTitle()][i];
    const ui::Rect& r = rects[i];
    if (e.separator) {
      // A separator is a shadow line over a highlight line at the middle of its 8 pixels.
      const int y = r.top + r.Height() / 2 - 1;
      HLine(cr, r.left + 1, r.right - 1, y, colour::kShadow);
      HLine(cr, r.left + 1, r.right - 1, y + 1, colour::kHighlight);
      continue;
    }
    Text text(cr, e.text);
    text.UnderlineRange(e.underline, e.underlineEnd);
    const int y = r.top + (r.Height() - text.Height()) / 2;
    if (i == Hot()) {
      FillRect(cr, r, colour::kSelection);
      text.Draw(cr, r.left + kEntryIndent, y, colour::kSelectionText);
    } else {
      text.Draw(cr, r.left + kEntryIndent, y, colour::kText);
    }
  }
  cairo_restore(cr);
}

}  // namespace screen
