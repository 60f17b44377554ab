/*
 * Implements the base control's state, focus and Tab-stop rules, notifications and dump lines.
 * Enable and Show hand the focus back to the owning dialog when they take it from this control.
 * Fire passes a notification, keyed by this control's id, to the owner's handler table. Dump
 * builds one line from DumpHead and DumpFlags, and subclasses add the checked flag through
 * DumpChecked.
 */
#include "platform/ui/control.h"

#include "platform/ui/dialog.h"
#include "platform/ui/frontend.h"

namespace ui {

// Gives the word that names the class in dump lines; a value outside the listed classes gives "?".
const char* ClassName(CtlClass c) {
  switch (c) {
    case CtlClass::Static: return "static";
    case CtlClass::Picture: return "picture";
    case CtlClass::Button: return "button";
    case CtlClass::CheckBox: return "check";
    case CtlClass::RadioButton: return "radio";
    case CtlClass::GroupBox: return "group";
    case CtlClass::Edit: return "edit";
    case CtlClass::ComboBox: return "combo";
    case CtlClass::ListBox: return "listbox";
    case CtlClass::ListView: return "listview";
    case CtlClass::Canvas: return "canvas";
  }
  return "?";
}

// ---------------------------------------------------------------- Control

Control::Control(Dialog* owner, const ControlTemplate& t)
    : owner_(owner),
      id_(t.id),
      cls_(t.cls),
      text_(t.text),
      style_(t.style),
      enabled_((t.style & kDisabled) == 0),
      visible_((t.style & kHidden) == 0),
      rect_(t.rect) {}

void Control::SetText(const std::string& text) { text_ = text; }

void Control::Enable(bool on) {
  enabled_ = on;
  // A disabled control cannot keep the keyboard focus.
  if (!on && owner_ && owner_->GetFocus() == this) owner_->SetFocus(static_cast<Control*>(nullptr));
}

void Control::Show(bool on) {
  visible_ = on;
  // A hidden control loses the focus to the dialog itself.
  if (!on && owner_ && owner_->GetFocus() == this) owner_->SetFocus(static_cast<Control*>(nullptr));
}

// Labels, pictures, frames and canvases can never take the focus; every other class can only while
// it is both enabled and visible, so TabOrder and clicks pass over disabled or hidden controls.
bool Control::CanFocus() const {
  switch (cls_) {
    case CtlClass::Static:
    case CtlClass::Picture:
    case CtlClass::GroupBox:
    case CtlClass::Canvas:
      return false;
    default:
      return enabled_ && visible_;
  }
}

// kNoTabStop wins over kTabStop, and either wins over the class default. Among radio buttons only
// the one marked kGroup is a stop, so Tab enters a group once and the arrow keys (MoveInGroup)
// move inside it.
bool Control::IsTabStop() const {
  if (style_ & kNoTabStop) return false;
  if (style_ & kTabStop) return true;
  switch (cls_) {
    case CtlClass::Button:
    case CtlClass::CheckBox:
    case CtlClass::Edit:
    case CtlClass::ComboBox:
    case CtlClass::ListBox:
    case CtlClass::ListView:
      return true;
    case CtlClass::RadioButton:
      return (style_ & kGroup) != 0;
    default:
      return false;
  }
}

// A control without an owner drops the notification; otherwise it goes to the owner's handler
// bound to this id and code, if there is one.
void Control::Fire(Notify code) const {
  if (owner_) owner_->Fire(id_, code);
}

// For example, a disabled edit with id 12 that has the focus gives "ctl 12 edit ", then its quoted
// text, then " disabled focus".
std::string Control::DumpHead(bool focused) const {
  return "ctl " + std::to_string(id_) + " " + ClassName(cls_) + " " + Quote(GetText()) + DumpFlags(focused);
}

std::string Control::DumpFlags(bool focused) const {
  std::string s;
  if (!enabled_) s += " disabled";
  if (!visible_) s += " hidden";
  // The read-only style is reported only for edits, even when another class carries the bit.
  if ((style_ & kReadOnly) && cls_ == CtlClass::Edit) s += " readonly";
  if (DumpChecked()) s += " checked";
  if (focused) s += " focus";
  return s;
}

// The base writes a single line; subclasses may override this to add lines of their own.
void Control::Dump(std::vector<std::string>& lines, bool focused) const {
  lines.push_back(DumpHead(focused));
}

}  // namespace ui
