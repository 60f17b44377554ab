// The base of the window model's controls. A control belongs to one dialog,
// knows its id, class, text, style, state and rectangle (dialog client
// coordinates), and answers the input the dialog routes to it. Texts are CP932.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/types.h"

namespace ui {

class Dialog;

// One control of a dialog template.
struct ControlTemplate {
  int id = 0;
  CtlClass cls = CtlClass::Static;
  std::string text;
  Rect rect;
  std::uint32_t style = 0;
  std::vector<std::string> items;  // initial list of a combo box or list box
};

class Control {
 public:
  Control(Dialog* owner, const ControlTemplate& t);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  int Id() const { return id_; }
  CtlClass Class() const { return cls_; }
  Dialog* Owner() const { return owner_; }

  virtual std::string GetText() const { return text_; }
  virtual void SetText(const std::string& text);

  std::uint32_t GetStyle() const { return style_; }
  bool HasStyle(std::uint32_t s) const { return (style_ & s) != 0; }
  void ModifyStyle(std::uint32_t remove, std::uint32_t add) { style_ = (style_ & ~remove) | add; }

  bool IsEnabled() const { return enabled_; }
  void Enable(bool on);
  // A background colour of its own (0xRRGGBB) in place of the class's usual
  // one; none by default.
  void SetBackground(std::uint32_t rgb) { background_ = rgb; hasBackground_ = true; }
  void ResetBackground() { hasBackground_ = false; }
  bool HasBackground() const { return hasBackground_; }
  std::uint32_t Background() const { return background_; }
  bool IsVisible() const { return visible_; }
  void Show(bool on);
  Rect GetRect() const { return rect_; }
  void Move(const Rect& r) { rect_ = r; }
  // The part that takes the mouse (a closed drop-down combo: its edit only).
  virtual Rect HitRect() const { return rect_; }

  // Whether Tab and clicks can give it the focus.
  virtual bool CanFocus() const;
  virtual bool IsTabStop() const;

  // Input routed by the dialog. OnKey returns true when the key was used.
  virtual bool OnKey(int vk, bool shift) { return false; }
  // A key held with Ctrl (editing commands: select all, copy, paste, ...).
  virtual bool OnCtrlKey(int vk, bool shift) { return false; }
  virtual void OnChars(const std::string& chars) {}
  virtual void OnClick(Point p, bool shift) {}  // p in dialog client coordinates
  virtual void OnDblClick(Point p) {}
  virtual void OnFocus(bool gained) {}
  // A press on the control's own scroll bar scrolls and does nothing else (the
  // focus stays where it is); false when p is not on one.
  virtual bool OnScrollBarPress(Point p) { return false; }
  // The pointer moved with the button held, after the control took the mouse
  // (Dialog::SetCapture); the button came up.
  virtual void OnDrag(Point p) {}
  virtual void OnRelease() {}
  // Wheel notches over the control (dy above 0: down, dx above 0: right).
  virtual void OnWheel(Point p, int dx, int dy) {}

  // Lines of a dump (script transcript).
  virtual void Dump(std::vector<std::string>& lines, bool focused) const;

 protected:
  void Fire(Notify code) const;
  std::string DumpHead(bool focused) const;
  std::string DumpFlags(bool focused) const;
  virtual bool DumpChecked() const { return false; }

  Dialog* owner_;
  int id_;
  CtlClass cls_;
  std::string text_;
  std::uint32_t style_;
  bool enabled_;
  bool visible_;
  Rect rect_;
  std::uint32_t background_ = 0;
  bool hasBackground_ = false;
};

}  // namespace ui
