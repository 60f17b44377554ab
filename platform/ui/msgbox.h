// Message boxes with texts from the string table or literal texts.
#pragma once

#include <string>

#include "platform/ui/types.h"

namespace ui {

struct MessageBoxRequest;

// The program's string table: id -> text (CP932).
void RegisterString(int id, const std::string& text);
std::string LoadString(int id);  // empty when unknown
// The text of id with "%1" replaced by arg.
std::string FormatString1(int id, const std::string& arg);

// Shows the string-table text of id (with %1 filled by arg when given).
int MessageBoxId(int id, MbButtons buttons = MbButtons::Ok, const std::string& arg = {});
// wholeText: the whole of a list text shows part of (MessageBoxRequest).
int MessageBoxText(const std::string& text, MbButtons buttons = MbButtons::Ok, const std::string& wholeText = {});
// The message id with a text composed from its string-table text (details
// added to it).
int MessageBoxIdText(int id, const std::string& text, MbButtons buttons = MbButtons::Ok);

// A key pressed in a message box: Ctrl+C or Ctrl+Insert puts the box's text
// on the clipboard, as a Windows message box does; true when it did.
bool MessageBoxKey(const Msg& msg, const std::string& text);
// What Ctrl+C copies from the box of req: the whole list when the box shows
// part of it, else the text shown.
const std::string& CopiedText(const MessageBoxRequest& req);

// How many message boxes have been shown so far (a box shown while the mouse
// button is down takes the click away).
int MessageBoxesShown();

}  // namespace ui
