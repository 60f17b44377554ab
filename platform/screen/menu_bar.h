// The main window's menu bar drawn: where its titles and drop-down entries
// lie and how they look. Which menu is open and what input does to it is the
// model's (ui::MenuState); the bar shows the state it follows and tells the
// model which title or entry lies under the pointer.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "platform/ui/menu.h"
#include "platform/ui/types.h"

namespace screen {

constexpr int kMenuBarHeight = 20;

class MenuBar {
 public:
  MenuBar() = default;
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;

  // Lays the titles out for menu (CP932 captions), with a state of its own.
  void Layout(const std::vector<ui::MenuItem>& menu);
  // Lays out a frame's menu and shows the frame's state from now on.
  void Follow(const ui::MenuState& state);
  int Width() const;  // the bar's natural width

  bool IsOpen() const { return state_->IsOpen(); }
  // A menu is open or a title marked: the bar has the keyboard.
  bool HasKeyboard() const { return state_->IsOpen() || state_->MarkedTitle() >= 0; }
  int OpenTitle() const { return state_->OpenTitle(); }
  int Hot() const { return state_->Hot(); }
  int TitleCount() const { return static_cast<int>(titles_.size()); }
  // The bar's own state, when it follows no frame.
  void Open(int title, bool selectFirst) { own_.Open(title, selectFirst); }
  void Close() { own_.Close(); }
  void SetHot(int entry) { own_.SetHot(entry); }
  void MoveHot(int step) { own_.MoveHot(step); }

  int TitleAt(ui::Point p) const;                      // -1 when none
  int TitleForKey(char key) const { return state_->TitleForKey(key); }
  int EntryForKey(char key) const { return state_->EntryForKey(key); }
  // The open drop-down, hanging below its title in the bar's coordinates
  // (it may reach past the main window: it is shown in a window of its
  // own); empty when closed.
  ui::Rect DropRect() const;
  int EntryAt(ui::Point p) const;  // entry of the open menu under p, -1 when none
  // The open menu's entry, null for none or a separator.
  const ui::MenuItem* Entry(int index) const { return state_->Entry(index); }
  const ui::MenuItem* Title(int index) const { return state_->Title(index); }

  void PaintBar(cairo_t* cr, int windowWidth) const;
  // The open drop-down with its top left corner at the origin.
  void PaintDrop(cairo_t* cr) const;

 private:
  struct TitleBox {
    ui::Rect rect;
    std::string text;  // UTF-8 without marks
    int underline = -1, underlineEnd = -1;
  };
  struct EntryBox {
    int height = 0;
    bool separator = false;
    std::string text;
    int underline = -1, underlineEnd = -1;
  };
  void LayOut(const std::vector<ui::MenuItem>& menu);
  std::vector<ui::Rect> EntryRects() const;
  ui::MenuState own_;
  const ui::MenuState* state_ = &own_;
  std::vector<TitleBox> titles_;
  std::vector<std::vector<EntryBox>> entries_;
  std::vector<int> dropWidths_;
};

}  // namespace screen
