// Basic types and numbers of the window model: geometry, control classes,
// styles, messages, notifications, keys and dialog results.
#pragma once

#include <cstdint>
#include <string>

namespace ui {

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  Rect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  Point Center() const { return {(left + right) / 2, (top + bottom) / 2}; }
  bool operator==(const Rect&) const = default;
};

inline Rect XYWH(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }

enum class CtlClass { Static, Picture, Button, CheckBox, RadioButton, GroupBox, Edit, ComboBox, ListBox, ListView, Canvas };
const char* ClassName(CtlClass c);  // the name used in dumps: "static", "edit", ...

// Control styles (our own bit values).
enum Style : std::uint32_t {
  kTabStop = 1u << 0,
  kGroup = 1u << 1,         // first control of a group (radio buttons, arrow keys)
  kDefPush = 1u << 2,       // the default push button
  kMultiLine = 1u << 3,     // edit
  kWantReturn = 1u << 4,    // multi-line edit: Enter is a new line
  kReadOnly = 1u << 5,      // edit
  kVScroll = 1u << 6,
  kAuto = 1u << 7,          // check box or radio button that checks itself
  kSimple = 1u << 8,        // combo box: edit over an always-shown list
  kDropDown = 1u << 9,      // combo box: edit with a drop-down list
  kDropDownList = 1u << 10, // combo box: drop-down list without edit
  kHidden = 1u << 11,       // not visible when created
  kDisabled = 1u << 12,     // disabled when created
  kSingleSel = 1u << 13,    // list view: one selected row at most
  kNoTabStop = 1u << 14,    // overrides the class's usual tab stop
};

// List-view extended styles, as the pages set them.
constexpr std::uint32_t kLvsExGridLines = 0x01;
constexpr std::uint32_t kLvsExFullRowSelect = 0x20;

// List-view item states.
constexpr unsigned kLvisFocused = 0x1;
constexpr unsigned kLvisSelected = 0x2;

// Dialog results and command ids.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Message box button sets.
enum class MbButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };

// Virtual keys.
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_PRIOR = 0x21;
constexpr int VK_NEXT = 0x22;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_INSERT = 0x2D;
constexpr int VK_DELETE = 0x2E;
constexpr int VK_F1 = 0x70;
constexpr int VK_F4 = 0x73;
constexpr int VK_F10 = 0x79;
constexpr int VK_F12 = 0x7B;

// Modifier keys held with a key. Letter keys are their upper-case ASCII
// code ('A' for Ctrl+A), as on the platform.
enum KeyMods : unsigned { kModShift = 1, kModCtrl = 2, kModAlt = 4 };

// Messages a dialog's PreTranslateMessage sees.
constexpr int WM_MOUSEMOVE = 0x0200;
constexpr int WM_KEYDOWN = 0x0100;
constexpr int WM_CHAR = 0x0102;
constexpr int WM_LBUTTONDOWN = 0x0201;
constexpr int WM_LBUTTONDBLCLK = 0x0203;

struct Msg {
  int message = 0;
  int target = 0;        // control id the message is for; 0 for the dialog itself
  int wParam = 0;        // the virtual key of WM_KEYDOWN
  std::string chars;     // the characters of WM_CHAR (CP932)
  Point pt;              // pointer position, screen coordinates
  bool shift = false;
  unsigned mods = 0;     // KeyMods of WM_KEYDOWN (shift included)
};

// Notifications and commands bound to handlers by control id (0: the dialog).
enum class Notify {
  Clicked,     // buttons; also menu commands
  DblClk,      // list view (item, sub-item), list box
  KeyDown,     // list view key down (vk)
  SetFocus,
  KillFocus,
  SelChange,   // combo box, list box
  Change,      // edit or combo edit text changed
  SetCursor,   // dialog: the pointer moved over it (pt)
  LButtonDown, // dialog: a click on its own surface (pt, client coordinates)
  MouseMove,   // dialog: pointer moved over its surface
  Destroy,     // dialog: it is being destroyed
  Paint,       // canvas: draw yourself
};

struct NotifyInfo {
  NotifyInfo() = default;
  NotifyInfo(int id_, Notify code_) : id(id_), code(code_) {}
  int id = 0;
  Notify code = Notify::Clicked;
  int item = -1;     // list view row (from 0), -1 for none
  int subItem = -1;  // list view column (from 0)
  int vk = 0;        // key of KeyDown
  Point pt;
};

}  // namespace ui
