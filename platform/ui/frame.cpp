/*
 * Keeps a main window's title, menu bar state and command handlers, and turns menu input into
 * commands. MenuKey and MenuPress pass input to the menu state, which returns a command id (0 for
 * none) and whether it took the input. A nonzero id goes to OnCommand, which, like CloseBox, runs
 * a bound handler inside one file-layer operation or falls back to Close for the exit command. Run
 * brackets the front end's main loop with its open and close notices and the form's creation and
 * destruction.
 */
#include "platform/ui/frame.h"

#include "platform/fs.h"

#include "platform/ui/frontend.h"

namespace ui {

Frame::Frame(std::string title, std::vector<MenuItem> menu) : title_(std::move(title)), menuBar_(std::move(menu)) {}

namespace {
bool Contains(const std::vector<MenuItem>& items, int id) {
  for (const auto& m : items)
    if ((m.id == id && !m.caption.empty()) || Contains(m.items, id)) return true;
  return false;
}
}  // namespace

// Id 0 is never a command, so MenuRelease passing 0 for "nothing chosen" runs nothing.
bool Frame::HasCommand(int id) const { return id != 0 && Contains(Menu(), id); }

bool Frame::MenuKey(int vk, char letter, unsigned mods) {
  bool used = false;
  if (const int id = menuBar_.Key(vk, letter, mods, used)) OnCommand(id);
  return used;
}

bool Frame::MenuPress(int title, bool inDrop, int entry) {
  bool used = false;
  if (const int id = menuBar_.Press(title, inDrop, entry, used)) OnCommand(id);
  return used;
}

void Frame::BindCommand(int id, std::function<void()> handler) { handlers_[id] = std::move(handler); }

bool Frame::OnCommand(int id) {
  if (!HasCommand(id)) return false;
  const plat::fs::Operation operation;  // one operation of the file layer
  auto it = handlers_.find(id);
  if (it != handlers_.end()) {
    // The handler is copied before it runs, so a handler that rebinds commands does not destroy
    // the function being run.
    auto handler = it->second;
    handler();
  } else if (id == kExitCommand) {
    Close();
  }
  return true;
}

void Frame::CloseBox() {
  const plat::fs::Operation operation;
  auto it = handlers_.find(kExitCommand);
  if (it != handlers_.end()) {
    auto handler = it->second;
    handler();
  } else {
    Close();
  }
}

void Frame::Run() {
  closed_ = false;
  CurrentFrontEnd().FrameOpened(*this);
  if (form_) form_->Create();
  CurrentFrontEnd().RunMainLoop(*this);
  if (form_) form_->Destroy();
  CurrentFrontEnd().FrameClosed(*this);
}

}  // namespace ui
