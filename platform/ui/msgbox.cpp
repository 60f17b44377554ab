/*
 * Keeps the string table in a map created on first use, and turns its texts or literal texts into
 * message-box requests for the current front end; each show function returns the front end's
 * answer. Each show function raises the shown count before the front end sees the request, so the
 * count has already risen while the box is up. Placeholders are filled by stepping through the
 * text one character at a time, so a match is tried only where a character starts.
 */
#include "platform/ui/msgbox.h"

#include <map>

#include "platform/text.h"
#include "platform/ui/frontend.h"

namespace ui {

namespace {
std::map<int, std::string>& Table() {
  static std::map<int, std::string> table;
  return table;
}
}  // namespace

void RegisterString(int id, const std::string& text) { Table()[id] = text; }

std::string LoadString(int id) {
  auto it = Table().find(id);
  return it == Table().end() ? std::string() : it->second;
}

std::string FormatString1(int id, const std::string& arg) {
  std::string text = LoadString(id);
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    // Every %1 is filled, not only the first; a % not followed by 1 is copied as it is.
    if (text.compare(i, 2, "%1") == 0) {
      out += arg;
      i += 2;
      continue;
    }
    std::size_t n = plat::CharLength(text, i);
    out.append(text, i, n);
    i += n;
  }
  return out;
}

namespace {
int& ShownCount() {
  static int count = 0;
  return count;
}
}  // namespace

int MessageBoxesShown() { return ShownCount(); }

bool MessageBoxKey(const Msg& msg, const std::string& text) {
  // Shift may be held as well; Ctrl must be down and Alt up.
  if (msg.message != WM_KEYDOWN || (msg.mods & (kModCtrl | kModAlt)) != kModCtrl) return false;
  if (msg.wParam != 'C' && msg.wParam != VK_INSERT) return false;
  CurrentFrontEnd().SetClipboardText(text);
  return true;
}

int MessageBoxId(int id, MbButtons buttons, const std::string& arg) {
  ++ShownCount();
  MessageBoxRequest req;
  req.id = id;
  req.text = FormatString1(id, arg);
  req.buttons = buttons;
  return CurrentFrontEnd().ShowMessageBox(req);
}

int MessageBoxIdText(int id, const std::string& text, MbButtons buttons) {
  ++ShownCount();
  MessageBoxRequest req;
  req.id = id;
  req.text = text;
  req.buttons = buttons;
  return CurrentFrontEnd().ShowMessageBox(req);
}

const std::string& CopiedText(const MessageBoxRequest& req) {
  return req.wholeText.empty() ? req.text : req.wholeText;
}

int MessageBoxText(const std::string& text, MbButtons buttons, const std::string& wholeText) {
  ++ShownCount();
  MessageBoxRequest req;
  req.text = text;
  req.buttons = buttons;
  // An equal wholeText is dropped, so CopiedText falls back to the shown text.
  req.wholeText = wholeText == text ? std::string() : wholeText;
  return CurrentFrontEnd().ShowMessageBox(req);
}

}  // namespace ui
