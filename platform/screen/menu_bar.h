// The main window's menu bar and its drop-down menus, drawn from the frame's
// menu. The bar only shows and picks; the frame runs the command.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "platform/ui/frame.h"

namespace screen {

constexpr int kMenuBarHeight = 20;

class MenuBar {
 public:
  // Lays the titles out for menu (CP932 captions).
  void Layout(const std::vector<ui::MenuItem>& menu);
  int Width() const;  // the bar's natural width

  bool IsOpen() const { return open_ >= 0; }
  int OpenTitle() const { return open_; }
  int Hot() const { return hot_; }
  void Open(int title, bool selectFirst);
  void Close() { open_ = hot_ = -1; }
  void SetHot(int entry) { hot_ = entry; }
  // Moves the chosen entry by step, passing over separators.
  void MoveHot(int step);
  int TitleCount() const { return static_cast<int>(titles_.size()); }

  int TitleAt(ui::Point p) const;                      // -1 when none
  int TitleForKey(char key) const;                     // by mnemonic, -1 when none
  int EntryForKey(char key) const;                     // in the open menu
  ui::Rect DropRect(int windowWidth) const;            // the open drop-down; empty when closed
  int EntryAt(ui::Point p, int windowWidth) const;     // entry of the open menu under p, -1 when none
  // The open menu's entry, null for none or a separator.
  const ui::MenuItem* Entry(int index) const;
  const ui::MenuItem* Title(int index) const;

  void Paint(cairo_t* cr, int windowWidth) const;

 private:
  struct TitleBox {
    ui::Rect rect;
    std::string text;  // UTF-8 without marks
    int underline = -1, underlineEnd = -1;
    char key = 0;
  };
  struct EntryBox {
    int height = 0;
    bool separator = false;
    std::string text;
    int underline = -1, underlineEnd = -1;
    char key = 0;
  };
  std::vector<ui::Rect> EntryRects(int windowWidth) const;
  std::vector<ui::MenuItem> menu_;
  std::vector<TitleBox> titles_;
  std::vector<std::vector<EntryBox>> entries_;
  std::vector<int> dropWidths_;
  int open_ = -1;
  int hot_ = -1;
};

}  // namespace screen
