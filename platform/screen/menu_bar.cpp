#include "platform/screen/menu_bar.h"

#include <algorithm>
#include <cctype>

#include "platform/screen/paint.h"
#include "platform/text.h"

namespace screen {

namespace {
constexpr int kTitlePad = 8;
constexpr int kEntryHeight = 18;
constexpr int kSeparatorHeight = 8;
constexpr int kDropBorder = 3;
constexpr int kEntryIndent = 20;

char KeyOf(const std::string& text, int underline) {
  if (underline < 0 || underline >= static_cast<int>(text.size())) return 0;
  const unsigned char c = static_cast<unsigned char>(text[underline]);
  return c < 0x80 ? static_cast<char>(std::toupper(c)) : 0;
}
}  // namespace

void MenuBar::Layout(const std::vector<ui::MenuItem>& menu) {
  menu_ = menu;
  titles_.clear();
  entries_.clear();
  dropWidths_.clear();
  int x = 2;
  for (const auto& m : menu_) {
    TitleBox t;
    t.text = Text::Mnemonic(plat::Cp932ToUtf8(m.caption), &t.underline, &t.underlineEnd);
    t.key = KeyOf(t.text, t.underline);
    const int w = Text(t.text).Width() + 2 * kTitlePad;
    t.rect = {x, 1, x + w, kMenuBarHeight - 1};
    x += w;
    titles_.push_back(t);

    std::vector<EntryBox> entries;
    int width = 100;
    for (const auto& item : m.items) {
      EntryBox e;
      e.separator = item.caption.empty();
      e.height = e.separator ? kSeparatorHeight : kEntryHeight;
      if (!e.separator) {
        e.text = Text::Mnemonic(plat::Cp932ToUtf8(item.caption), &e.underline, &e.underlineEnd);
        e.key = KeyOf(e.text, e.underline);
        width = std::max(width, Text(e.text).Width() + kEntryIndent + 24 + 2 * kDropBorder);
      }
      entries.push_back(e);
    }
    entries_.push_back(std::move(entries));
    dropWidths_.push_back(width);
  }
}

int MenuBar::Width() const { return titles_.empty() ? 0 : titles_.back().rect.right + 2; }

void MenuBar::Open(int title, bool selectFirst) {
  open_ = (title >= 0 && title < TitleCount()) ? title : -1;
  hot_ = -1;
  if (open_ >= 0 && selectFirst) MoveHot(1);
}

void MenuBar::MoveHot(int step) {
  if (open_ < 0) return;
  const auto& entries = entries_[open_];
  const int n = static_cast<int>(entries.size());
  if (n == 0) return;
  int i = hot_;
  for (int k = 0; k < n; ++k) {
    i = i < 0 ? (step > 0 ? 0 : n - 1) : (i + step + n) % n;
    if (!entries[i].separator) {
      hot_ = i;
      return;
    }
  }
}

int MenuBar::TitleAt(ui::Point p) const {
  for (int i = 0; i < TitleCount(); ++i)
    if (p.y >= 0 && p.y < kMenuBarHeight && p.x >= titles_[i].rect.left && p.x < titles_[i].rect.right) return i;
  return -1;
}

int MenuBar::TitleForKey(char key) const {
  key = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  for (int i = 0; i < TitleCount(); ++i)
    if (key != 0 && titles_[i].key == key) return i;
  return -1;
}

int MenuBar::EntryForKey(char key) const {
  if (open_ < 0) return -1;
  key = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  const auto& entries = entries_[open_];
  for (int i = 0; i < static_cast<int>(entries.size()); ++i)
    if (key != 0 && entries[i].key == key) return i;
  return -1;
}

ui::Rect MenuBar::DropRect(int windowWidth) const {
  if (open_ < 0 || entries_[open_].empty()) return {};
  int h = 2 * kDropBorder;
  for (const auto& e : entries_[open_]) h += e.height;
  const int w = dropWidths_[open_];
  int x = titles_[open_].rect.left;
  if (x + w > windowWidth) x = std::max(0, windowWidth - w);
  return ui::XYWH(x, kMenuBarHeight, w, h);
}

std::vector<ui::Rect> MenuBar::EntryRects(int windowWidth) const {
  std::vector<ui::Rect> rects;
  const ui::Rect drop = DropRect(windowWidth);
  if (drop.Width() <= 0) return rects;
  int y = drop.top + kDropBorder;
  for (const auto& e : entries_[open_]) {
    rects.push_back({drop.left + kDropBorder, y, drop.right - kDropBorder, y + e.height});
    y += e.height;
  }
  return rects;
}

int MenuBar::EntryAt(ui::Point p, int windowWidth) const {
  const auto rects = EntryRects(windowWidth);
  for (int i = 0; i < static_cast<int>(rects.size()); ++i)
    if (rects[i].Contains(p) && !entries_[open_][i].separator) return i;
  return -1;
}

const ui::MenuItem* MenuBar::Entry(int index) const {
  if (open_ < 0 || index < 0 || index >= static_cast<int>(menu_[open_].items.size())) return nullptr;
  const ui::MenuItem& item = menu_[open_].items[index];
  return item.caption.empty() ? nullptr : &item;
}

const ui::MenuItem* MenuBar::Title(int index) const {
  return index >= 0 && index < TitleCount() ? &menu_[index] : nullptr;
}

void MenuBar::Paint(cairo_t* cr, int windowWidth) const {
  FillRect(cr, {0, 0, windowWidth, kMenuBarHeight}, colour::kFace);
  for (int i = 0; i < TitleCount(); ++i) {
    const TitleBox& t = titles_[i];
    Text text(cr, t.text);
    text.UnderlineRange(t.underline, t.underlineEnd);
    const int y = t.rect.top + (t.rect.Height() - text.Height()) / 2;
    if (i == open_) {
      FillRect(cr, t.rect, colour::kSelection);
      text.Draw(cr, t.rect.left + kTitlePad, y, colour::kSelectionText);
    } else {
      text.Draw(cr, t.rect.left + kTitlePad, y, colour::kText);
    }
  }
  const ui::Rect drop = DropRect(windowWidth);
  if (drop.Width() <= 0) return;
  FillRect(cr, drop, colour::kFace);
  Frame3D(cr, drop, Bevel::Raised);
  const auto rects = EntryRects(windowWidth);
  for (int i = 0; i < static_cast<int>(rects.size()); ++i) {
    const EntryBox& e = entries_[open_][i];
    const ui::Rect& r = rects[i];
    if (e.separator) {
      const int y = r.top + r.Height() / 2 - 1;
      HLine(cr, r.left + 1, r.right - 1, y, colour::kShadow);
      HLine(cr, r.left + 1, r.right - 1, y + 1, colour::kHighlight);
      continue;
    }
    Text text(cr, e.text);
    text.UnderlineRange(e.underline, e.underlineEnd);
    const int y = r.top + (r.Height() - text.Height()) / 2;
    if (i == hot_) {
      FillRect(cr, r, colour::kSelection);
      text.Draw(cr, r.left + kEntryIndent, y, colour::kSelectionText);
    } else {
      text.Draw(cr, r.left + kEntryIndent, y, colour::kText);
    }
  }
}

}  // namespace screen
