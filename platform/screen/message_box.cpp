/*
 * Builds a message box as a model dialog. ButtonsOf gives the ids, captions and mark letters of a
 * button set. MakeTemplate sizes the wrapped text and centres the row of buttons below it.
 * MessageBoxDialog ends with a button's id when it is clicked. PreTranslateMessage first lets
 * ui::MessageBoxKey take a key, then presses a button whose mark letter is typed.
 */
#include "platform/screen/message_box.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/screen/paint.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace screen {

namespace {

struct BoxButton {
  int id;
  const char* caption;  // UTF-8
  char key;             // the letter of its mark, 0 for none
};

// The list's order is the buttons' order from left to right.
std::vector<BoxButton> ButtonsOf(ui::MbButtons set) {
  const BoxButton ok{ui::IDOK, "OK", 0}, cancel{ui::IDCANCEL, "キャンセル", 0};
  const BoxButton yes{ui::IDYES, "はい(&Y)", 'Y'}, no{ui::IDNO, "いいえ(&N)", 'N'};
  const BoxButton retry{ui::IDRETRY, "再試行(&R)", 'R'}, abort{ui::IDABORT, "中止(&A)", 'A'};
  const BoxButton ignore{ui::IDIGNORE, "無視(&I)", 'I'};
  switch (set) {
    case ui::MbButtons::Ok: return {ok};
    case ui::MbButtons::OkCancel: return {ok, cancel};
    case ui::MbButtons::YesNo: return {yes, no};
    case ui::MbButtons::YesNoCancel: return {yes, no, cancel};
    case ui::MbButtons::RetryCancel: return {retry, cancel};
    case ui::MbButtons::AbortRetryIgnore: return {abort, retry, ignore};
  }
  // Any other value falls back to a single OK button.
  return {ok};
}

constexpr int kMargin = 16;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 26;
constexpr int kButtonGap = 8;
constexpr int kWrapWidth = 560;

ui::DialogTemplate MakeTemplate(const ui::MessageBoxRequest& req, const std::string& caption) {
  // "&" stands for itself in a message.
  std::string text;
  for (char c : req.text) text += c == '&' ? std::string("&&") : std::string(1, c);
  // The size is measured from the message as given, before doubling, wrapped at 560 pixels.
  Text measure(plat::Cp932ToUtf8(req.text));
  measure.Wrap(kWrapWidth);
  // Four pixels of slack on the width; at least 16 in height, so an empty message still has a
  // line.
  const int tw = measure.Width() + 4, th = std::max(measure.Height(), 16);

  const auto buttons = ButtonsOf(req.buttons);
  const int n = static_cast<int>(buttons.size());
  const int rowWidth = n * kButtonWidth + (n - 1) * kButtonGap;
  // For YesNoCancel the row is 3×88 + 2×8 = 280, so the box is at least 312 wide.
  const int width = std::max({tw + 2 * kMargin, rowWidth + 2 * kMargin, 200});
  // The buttons sit 18 pixels below the text, and 14 more pixels follow them.
  const int buttonTop = kMargin + 2 + th + 18;
  const int height = buttonTop + kButtonHeight + 14;

  ui::DialogTemplate t;
  t.id = MessageBoxDialog::kTemplateId;
  t.caption = caption;
  t.rect = ui::XYWH(0, 0, width, height);
  t.controls.push_back({MessageBoxDialog::kTextId, ui::CtlClass::Static, text, ui::XYWH(kMargin, kMargin + 2, tw, th)});
  const int def = ui::DefaultAnswer(req.buttons);
  // The row is centred in the box.
  int x = (width - rowWidth) / 2;
  for (const BoxButton& b : buttons) {
    std::uint32_t style = b.id == def ? static_cast<std::uint32_t>(ui::kDefPush) : 0u;
    // Only the first button starts at the centred x, so it alone starts the group.
    if (x == (width - rowWidth) / 2) style |= ui::kGroup;
    t.controls.push_back({b.id, ui::CtlClass::Button, plat::Utf8ToCp932(b.caption),
                          ui::XYWH(x, buttonTop, kButtonWidth, kButtonHeight), style});
    x += kButtonWidth + kButtonGap;
  }
  return t;
}

}  // namespace

MessageBoxDialog::MessageBoxDialog(const ui::MessageBoxRequest& req, const std::string& caption)
    : ui::Dialog(MakeTemplate(req, caption)), buttons_(req.buttons), text_(ui::CopiedText(req)) {
  for (const BoxButton& b : ButtonsOf(buttons_)) {
    const int id = b.id;
    // id is captured by value, so each button ends the dialog with its own id.
    Bind(id, ui::Notify::Clicked, [this, id] { EndDialog(id); });
  }
}

bool MessageBoxDialog::OnInitDialog() {
  // The default answer's button gets the focus.
  SetFocus(ui::DefaultAnswer(buttons_));
  return false;
}

// Esc (and the close box) without a Cancel button: OK when that is the only
// button, else nothing.
void MessageBoxDialog::OnCancel() {
  // Any other set whose Cancel is missing ignores Esc.
  if (buttons_ == ui::MbButtons::Ok) EndDialog(ui::IDOK);
}

bool MessageBoxDialog::PreTranslateMessage(ui::Msg& msg) {
  if (ui::MessageBoxKey(msg, text_)) return true;
  if (msg.message != ui::WM_CHAR || msg.chars.size() != 1) return false;
  // Upper-casing lets 'y' and 'Y' both press Yes. OK and Cancel have key 0, so no letter presses
  // them.
  const char key = static_cast<char>(std::toupper(static_cast<unsigned char>(msg.chars[0])));
  for (const BoxButton& b : ButtonsOf(buttons_)) {
    if (b.key != 0 && b.key == key) {
      EndDialog(b.id);
      return true;
    }
  }
  return false;
}

}  // namespace screen
