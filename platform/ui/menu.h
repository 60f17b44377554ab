// The main window's menu bar as a person works it: which menu is open, which
// entry is marked, and what the mouse and the keyboard do to them (Alt with a
// mnemonic or F10 opens, the arrows move, a letter or Enter chooses, Esc
// goes back to the marked title, a second Esc leaves the bar). Where titles and entries lie on the screen is the front end's;
// it tells the menu which title or entry the pointer is on.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/types.h"

namespace ui {

struct MenuItem {
  int id = 0;                    // 0 for a popup or a separator
  std::string caption;           // with "&" before the mnemonic; empty: separator
  std::vector<MenuItem> items;   // a popup's entries
};

// The mnemonic of a caption (the character after a single "&"), upper case;
// 0 when it has none or it is not ASCII.
char MnemonicOf(const std::string& caption);

class MenuState {
 public:
  MenuState() = default;
  explicit MenuState(std::vector<MenuItem> menu) : menu_(std::move(menu)) {}

  const std::vector<MenuItem>& Items() const { return menu_; }
  int TitleCount() const { return static_cast<int>(menu_.size()); }
  const MenuItem* Title(int index) const;
  // An entry of the open menu, null for none or a separator.
  const MenuItem* Entry(int index) const;

  bool IsOpen() const { return open_ >= 0; }
  int OpenTitle() const { return open_; }
  // The title marked on the bar with no menu open (Esc closed its menu):
  // the arrows move the mark, Down or Enter opens it, Esc leaves the bar.
  int MarkedTitle() const { return marked_; }
  int Hot() const { return hot_; }
  void Open(int title, bool selectFirst);
  void Close() { open_ = hot_ = marked_ = -1; }
  void SetHot(int entry);  // a separator marks nothing
  // Moves the marked entry by step, passing over separators, round the ends.
  void MoveHot(int step);
  int TitleForKey(char key) const;  // by mnemonic, -1 when none
  int EntryForKey(char key) const;  // in the open menu, -1 when none

  // What the input does; each returns the command to run (0: none). used
  // tells whether the menu took the input (an open menu takes every key).
  int Key(int vk, char letter, unsigned mods, bool& used);
  // A press with the pointer on title (-1: none), or inside the open menu's
  // drop-down (inDrop) on entry (-1: none there).
  int Press(int title, bool inDrop, int entry, bool& used);
  // The pointer moved while the menu is open.
  void Hover(int title, bool inDrop, int entry);
  // The button came up inside the open drop-down on entry.
  int Release(int entry);

 private:
  // Opens a title's drop-down. A command on the bar itself runs at once, or,
  // reached with the arrow keys, is only marked (Enter runs it).
  int OpenTitle(int title, bool byKey, bool byArrow);
  int Choose(const MenuItem* item);
  std::vector<MenuItem> menu_;
  int open_ = -1;
  int hot_ = -1;
  int marked_ = -1;
};

}  // namespace ui
