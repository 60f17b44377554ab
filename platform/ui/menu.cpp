/*
 * Tracks a menu bar's keyboard and mouse state: which title's drop-down is open, which entry is
 * highlighted, and, with no drop-down open, which title is marked after Esc. Key, Press, Hover and
 * Release feed it input; Key, Press and Release return the id of a chosen command, 0 otherwise,
 * and Key and Press set used to tell the caller whether the menu took the input. OpenTitle opens
 * titles and runs a title without entries directly, and Choose closes the menu on a choice.
 * Entries with empty captions are separators: they cannot be highlighted or returned by Entry.
 */
#include "platform/ui/menu.h"

#include <cctype>

#include "platform/text.h"
#include "platform/ui/types.h"

namespace ui {

char MnemonicOf(const std::string& caption) {
  // Steps by whole characters, so bytes inside a multi-byte character are never read as '&'. The
  // first '&' with a character after it gives the mnemonic, upper-cased; anything outside
  // printable ASCII gives 0, and a trailing '&' is ignored.
  for (std::size_t i = 0; i < caption.size(); i += std::max<std::size_t>(1, plat::CharLength(caption, i))) {
    if (caption[i] != '&' || i + 1 >= caption.size()) continue;
    if (caption[i + 1] == '&') {  // "&&" is a plain "&"
      ++i;
      continue;
    }
    const unsigned char c = static_cast<unsigned char>(caption[i + 1]);
    return c > 0x20 && c < 0x7F ? static_cast<char>(std::toupper(c)) : 0;
  }
  return 0;
}

const MenuItem* MenuState::Title(int index) const {
  return index >= 0 && index < TitleCount() ? &menu_[index] : nullptr;
}

const MenuItem* MenuState::Entry(int index) const {
  // Null with no menu open, for an index out of range, or on a separator.
  if (open_ < 0 || index < 0 || index >= static_cast<int>(menu_[open_].items.size())) return nullptr;
  const MenuItem& item = menu_[open_].items[index];
  return item.caption.empty() ? nullptr : &item;
}

void MenuState::Open(int title, bool selectFirst) {
  open_ = (title >= 0 && title < TitleCount()) ? title : -1;
  // Opening clears the highlight and the bar's mark; selectFirst highlights the first entry that
  // is not a separator.
  hot_ = marked_ = -1;
  if (open_ >= 0 && selectFirst) MoveHot(1);
}

void MenuState::SetHot(int entry) { hot_ = Entry(entry) ? entry : -1; }

void MenuState::MoveHot(int step) {
  // Wraps around in either direction and skips separators; with no highlight it starts at the
  // first or the last entry. A menu holding only separators keeps the highlight as it was.
  if (open_ < 0) return;
  const auto& entries = menu_[open_].items;
  const int n = static_cast<int>(entries.size());
  int i = hot_;
  for (int k = 0; k < n; ++k) {
    i = i < 0 ? (step > 0 ? 0 : n - 1) : (i + step + n) % n;
    if (!entries[i].caption.empty()) {
      hot_ = i;
      return;
    }
  }
}

int MenuState::TitleForKey(char key) const {
  // Upper-cases so that a lowercase letter matches; the first title with that mnemonic wins.
  key = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  for (int i = 0; i < TitleCount(); ++i)
    if (key != 0 && MnemonicOf(menu_[i].caption) == key) return i;
  return -1;
}

int MenuState::EntryForKey(char key) const {
  if (open_ < 0) return -1;
  key = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  const auto& entries = menu_[open_].items;
  for (int i = 0; i < static_cast<int>(entries.size()); ++i)
    if (key != 0 && MnemonicOf(entries[i].caption) == key) return i;
  return -1;
}

int MenuState::Choose(const MenuItem* item) {
  // Only an entry without sub-items and with a nonzero id is chosen; any other entry, or null,
  // gives 0 and leaves the menu open.
  if (!item || !item->items.empty() || item->id == 0) return 0;
  Close();
  return item->id;
}

int MenuState::OpenTitle(int title, bool byKey, bool byArrow) {
  const MenuItem* t = Title(title);
  if (!t) return 0;
  // A title with no entries is itself a command, unless reached by arrow keys, which open it as an
  // empty drop-down instead. Opening by key highlights the first entry.
  if (t->items.empty() && !byArrow) {
    Close();
    return t->id;
  }
  Open(title, byKey);
  return 0;
}

int MenuState::Key(int vk, char letter, unsigned mods, bool& used) {
  used = true;
  const bool alt = (mods & kModAlt) != 0;
  const int n = TitleCount();
  // With a title marked and nothing open, the bar keeps the keyboard: Left and Right move the mark
  // with wrap-around, Up, Down and Enter open it (Enter can run a title without entries), and a
  // letter opens a title by mnemonic.
  if (!IsOpen() && marked_ >= 0 && n > 0) {
    switch (vk) {
      case VK_ESCAPE:
      case VK_F10:
        marked_ = -1;
        return 0;
      case VK_LEFT:
        marked_ = (marked_ + n - 1) % n;
        return 0;
      case VK_RIGHT:
        marked_ = (marked_ + 1) % n;
        return 0;
      case VK_DOWN:
      case VK_UP:
      case VK_RETURN:
        return OpenTitle(marked_, true, vk != VK_RETURN);
      default:
        break;
    }
    if (letter)
      if (const int t = TitleForKey(letter); t >= 0) return OpenTitle(t, true, false);
    return 0;  // the bar keeps the keyboard until Esc
  }
  if (!IsOpen()) {
    // F10 without Shift or Ctrl opens the first title as by arrow, so a title without entries
    // opens rather than runs; keys the menu does not take report unused.
    if (n > 0 && vk == VK_F10 && !(mods & (kModShift | kModCtrl))) return OpenTitle(0, true, true);
    if (alt && letter)
      if (const int t = TitleForKey(letter); t >= 0) return OpenTitle(t, true, false);
    used = false;
    return 0;
  }
  switch (vk) {
    case VK_ESCAPE: {
      // Esc closes the drop-down but marks its title, so a second Esc leaves the bar.
      const int title = open_;
      Close();
      marked_ = title;
      return 0;
    }
    case VK_LEFT:
      return OpenTitle((open_ + n - 1) % n, true, true);
    case VK_RIGHT:
      return OpenTitle((open_ + 1) % n, true, true);
    case VK_UP:
      MoveHot(-1);
      return 0;
    case VK_DOWN:
      MoveHot(1);
      return 0;
    case VK_RETURN:
      // Enter chooses the highlighted entry, or the open title when nothing is highlighted, which
      // gives 0 when the title has entries.
      return Choose(hot_ >= 0 ? Entry(hot_) : Title(open_));
    default:
      break;
  }
  // Alt with a letter switches titles; a plain letter chooses the entry with that mnemonic, or
  // nothing when none matches.
  if (letter && alt) {
    if (const int t = TitleForKey(letter); t >= 0) return OpenTitle(t, true, false);
  } else if (letter) {
    return Choose(Entry(EntryForKey(letter)));
  }
  return 0;  // the open menu has the keyboard
}

int MenuState::Press(int title, bool inDrop, int entry, bool& used) {
  used = true;
  // Any press clears the bar's mark first.
  if (marked_ >= 0) {
    marked_ = -1;
    if (title < 0) {
      used = false;  // a press off the bar leaves it and goes where it lands
      return 0;
    }
  }
  if (IsOpen()) {
    if (inDrop) {
      SetHot(entry);
      return 0;
    }
    if (title == open_ || title < 0) {
      Close();  // a click elsewhere only closes the menu
      return 0;
    }
    return OpenTitle(title, false, false);
  }
  if (title < 0) {
    used = false;
    return 0;
  }
  return OpenTitle(title, false, false);
}

void MenuState::Hover(int title, bool inDrop, int entry) {
  // Works only while a menu is open: hovering another title opens it with nothing highlighted, and
  // hovering the drop-down moves the highlight.
  if (!IsOpen()) return;
  if (title >= 0 && title != open_) Open(title, false);
  else if (inDrop) SetHot(entry);
}

// Releasing over an entry chooses it; a separator or an index out of range gives 0.
int MenuState::Release(int entry) { return IsOpen() ? Choose(Entry(entry)) : 0; }

}  // namespace ui
