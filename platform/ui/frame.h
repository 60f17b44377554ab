// The main window: a title, a menu bar with drop-down menus, and a form view
// (a dialog opened modelessly inside it). Menu commands go to handlers bound
// by command id.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/menu.h"

namespace ui {

class Frame {
 public:
  Frame(std::string title, std::vector<MenuItem> menu);
  virtual ~Frame() = default;

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& t) { title_ = t; }
  const std::vector<MenuItem>& Menu() const { return menuBar_.Items(); }
  bool HasCommand(int id) const;
  // The menu bar's open menu and marked entry.
  const MenuState& MenuBar() const { return menuBar_; }
  // Input on the menu bar (see MenuState); a command chosen runs. The key
  // and the press return whether the menu took them.
  bool MenuKey(int vk, char letter, unsigned mods);
  bool MenuPress(int title, bool inDrop, int entry);
  void MenuHover(int title, bool inDrop, int entry) { menuBar_.Hover(title, inDrop, entry); }
  void MenuRelease(int entry) { OnCommand(menuBar_.Release(entry)); }
  void CloseMenu() { menuBar_.Close(); }

  // The form shown in the window; opened by Run.
  void SetForm(Dialog* form) {
    form_ = form;
    if (form_) form_->SetChildForm(true);
  }
  Dialog* Form() const { return form_; }

  void BindCommand(int id, std::function<void()> handler);
  // Runs the command's handler; false when the menu has no such command.
  bool OnCommand(int id);

  // Opens the form, runs the main loop of the current front end, then
  // destroys the form. Returns when the window has closed.
  void Run();
  void Close() { closed_ = true; }
  // The caption's close box: the exit command's handler when one is bound.
  void CloseBox();
  bool IsClosed() const { return closed_; }

  static constexpr int kExitCommand = 57665;

 private:
  std::string title_;
  MenuState menuBar_;
  Dialog* form_ = nullptr;
  std::map<int, std::function<void()>> handlers_;
  bool closed_ = false;
};

}  // namespace ui
