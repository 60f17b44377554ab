// Controls of the window model. A control belongs to one dialog, knows its id,
// class, text, style, state and rectangle (dialog client coordinates), and
// answers the input the dialog routes to it. Texts are CP932.
#pragma once

#include <cstdint>
#include <functional>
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
  virtual void OnChars(const std::string& chars) {}
  virtual void OnClick(Point p) {}      // p in dialog client coordinates
  virtual void OnDblClick(Point p) {}
  virtual void OnFocus(bool gained) {}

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
};

class StaticCtl : public Control {
 public:
  using Control::Control;
};

// Push button, check box, radio button, group box.
class ButtonCtl : public Control {
 public:
  using Control::Control;
  int GetCheck() const { return check_; }
  void SetCheck(int state) { check_ = state; }
  bool IsPush() const { return cls_ == CtlClass::Button; }
  void OnClick(Point p) override;
  bool OnKey(int vk, bool shift) override;
  bool CanFocus() const override;

 private:
  bool DumpChecked() const override { return check_ != 0; }
  int check_ = 0;
};

// Text with a selection and caret, shared by edits and the edit part of combo
// boxes. Positions are byte offsets that never split a CP932 character.
struct TextEditState {
  std::string text;
  std::size_t selStart = 0;
  std::size_t selEnd = 0;  // the caret

  void SetAll(const std::string& t);  // caret after the last character
  void ReplaceSelection(const std::string& s);
  // Editing and caret keys; returns true when the text changed.
  bool Key(int vk, bool shift, bool multiLine, bool* used);
};

class EditCtl : public Control {
 public:
  EditCtl(Dialog* owner, const ControlTemplate& t);
  std::string GetText() const override { return edit_.text; }
  void SetText(const std::string& text) override;  // EN_CHANGE follows, as on the platform

  void SetSel(int start, int end);  // -1 as end: to the end; -1 as start: no selection
  void GetSel(int& start, int& end) const;
  void ReplaceSel(const std::string& text);
  bool IsReadOnly() const { return HasStyle(kReadOnly); }
  void SetReadOnly(bool on) {
    const std::uint32_t ro = kReadOnly;
    ModifyStyle(on ? 0u : ro, on ? ro : 0u);
  }
  void SetMargins(int left, int right) { marginLeft_ = left; marginRight_ = right; }
  int MarginLeft() const { return marginLeft_; }
  int MarginRight() const { return marginRight_; }
  bool IsMultiLine() const { return HasStyle(kMultiLine); }

  bool OnKey(int vk, bool shift) override;
  void OnChars(const std::string& chars) override;
  void OnFocus(bool gained) override;
  void Dump(std::vector<std::string>& lines, bool focused) const override;

  const TextEditState& State() const { return edit_; }

 private:
  TextEditState edit_;
  int marginLeft_ = 0;
  int marginRight_ = 0;
};

constexpr int CB_ERR = -1;
constexpr int CB_ERRSPACE = -2;
constexpr int LB_ERR = -1;

class ComboCtl : public Control {
 public:
  ComboCtl(Dialog* owner, const ControlTemplate& t);
  std::string GetText() const override { return edit_.text; }
  void SetText(const std::string& text) override;

  int AddString(const std::string& s);  // index, or CB_ERRSPACE when full
  int InsertString(int index, const std::string& s);
  int DeleteString(int index);
  void ResetContent();
  int GetCount() const { return static_cast<int>(items_.size()); }
  int GetCurSel() const { return curSel_; }
  int SetCurSel(int index);  // no notification; -1 clears
  std::string GetLBText(int index) const;
  int FindStringExact(const std::string& s) const;
  bool IsDropListOnly() const { return HasStyle(kDropDownList); }
  bool IsSimple() const { return HasStyle(kSimple); }
  void ShowDropDown(bool on);
  bool GetDroppedState() const { return dropped_; }
  // Tests can make the list refuse entries beyond a count (as when memory runs out).
  void SetCapacity(int maxItems) { capacity_ = maxItems; }
  // The edit part's caret and selection (byte offsets).
  const TextEditState& EditState() const { return edit_; }
  static constexpr int kEditHeight = 22;
  Rect HitRect() const override;

  bool SetItemData(int index, const std::string& data);
  std::string GetItemData(int index) const;

  // A person picking entry n in the list: text, selection, CBN_SELCHANGE.
  void Pick(int n);
  // A person typing text into the edit part: no entry is selected any more.
  void TypeText(const std::string& text);

  bool OnKey(int vk, bool shift) override;
  void OnChars(const std::string& chars) override;
  void OnFocus(bool gained) override;
  void Dump(std::vector<std::string>& lines, bool focused) const override;

 private:
  std::vector<std::string> items_;
  std::vector<std::string> data_;  // item data, one per entry
  int curSel_ = -1;
  bool dropped_ = false;
  int capacity_ = -1;
  TextEditState edit_;
};

class ListBoxCtl : public Control {
 public:
  ListBoxCtl(Dialog* owner, const ControlTemplate& t);
  int AddString(const std::string& s);
  int InsertString(int index, const std::string& s);
  int DeleteString(int index);
  void ResetContent();
  int GetCount() const { return static_cast<int>(items_.size()); }
  int GetCurSel() const { return curSel_; }
  int SetCurSel(int index);  // no notification
  std::string GetText(int index) const;
  int RowHeight() const { return 16; }
  int GetTopIndex() const { return top_; }
  // Scrolls by whole rows (the wheel, the scroll bar).
  void Scroll(int rows);

  void Pick(int n);  // a click on entry n: selection and LBN_SELCHANGE
  bool OnKey(int vk, bool shift) override;
  void OnClick(Point p) override;
  void OnDblClick(Point p) override;
  void Dump(std::vector<std::string>& lines, bool focused) const override;

 private:
  int RowAt(Point p) const;
  void KeepVisible(int row);
  std::vector<std::string> items_;
  int curSel_ = -1;
  int top_ = 0;
};

// Report list view: columns, rows of cells, row states, item data, top row,
// fixed row height and hit tests.
class ListViewCtl : public Control {
 public:
  static constexpr int kRowHeight = 17;
  static constexpr int kHeaderHeight = 20;
  static constexpr int kBorder = 2;
  static constexpr int kScrollBarWidth = 17;

  using Control::Control;

  void SetExtendedStyle(std::uint32_t ex) { exStyle_ = ex; }
  std::uint32_t GetExtendedStyle() const { return exStyle_; }

  int InsertColumn(int index, const std::string& heading, int width);
  int GetColumnCount() const { return static_cast<int>(columns_.size()); }
  int GetColumnWidth(int col) const;
  std::string GetColumnHeading(int col) const;

  // Insert a row at index (later rows move down); returns its index or -1.
  int InsertItem(int index, const std::string& text);
  bool SetItemText(int row, int col, const std::string& text);
  std::string GetItemText(int row, int col) const;
  bool DeleteItem(int row);
  void DeleteAllItems();
  int GetItemCount() const { return static_cast<int>(rows_.size()); }
  bool SetItemData(int row, const std::string& data);
  std::string GetItemData(int row) const;
  bool SetItemState(int row, unsigned state, unsigned mask);
  unsigned GetItemState(int row, unsigned mask) const;
  // Next row after start (-1: from the top) having all states of mask; -1 when none.
  int GetNextItem(int start, unsigned mask) const;
  // Tests can make InsertItem fail (as the control does when it runs out of room).
  void SetInsertFailure(std::function<bool(int index)> fails) { insertFails_ = std::move(fails); }

  int GetTopIndex() const { return top_; }
  int GetCountPerPage() const;
  bool HasVScrollBar() const { return GetItemCount() > GetCountPerPage(); }
  // Scrolls by dy pixels, whole rows only, and by dx pixels sideways.
  void Scroll(int dy, int dx = 0);
  int GetScrollX() const { return scrollX_; }
  // Width of the part of the rows that can be seen (less the scroll bar).
  int VisibleWidth() const;
  // Scrolls sideways so that as much of column col as fits can be seen.
  void EnsureColumnVisible(int col);
  void EnsureVisible(int row);
  // Rectangles in the list's client coordinates, as the control reports them.
  Rect GetItemRect(int row) const;
  Rect GetSubItemRect(int row, int col) const;
  // The same moved into dialog client coordinates.
  Point ClientOrigin() const { return {rect_.left + kBorder, rect_.top + kBorder}; }
  // Row and column under a point in dialog client coordinates, -1 when none.
  void HitTest(Point p, int& row, int& col) const;

  bool OnKey(int vk, bool shift) override;
  void OnClick(Point p) override;
  void OnDblClick(Point p) override;
  void OnFocus(bool gained) override;
  bool CanFocus() const override { return Control::CanFocus(); }
  void Dump(std::vector<std::string>& lines, bool focused) const override;

 private:
  struct Column {
    std::string heading;
    int width = 0;
  };
  struct Row {
    std::vector<std::string> cells;
    unsigned state = 0;
    std::string data;
  };
  void SelectOnly(int row);
  void ClampTop();
  int TotalWidth() const;
  std::vector<Column> columns_;
  std::vector<Row> rows_;
  int top_ = 0;
  int scrollX_ = 0;
  std::uint32_t exStyle_ = 0;
  std::function<bool(int)> insertFails_;
};

// A surface a dialog draws itself: it records lines and fills in pixels of
// its client area (origin top left), redrawn through the Paint notification.
class CanvasCtl : public Control {
 public:
  struct Shape {
    enum Kind { Line, Fill } kind = Line;
    Rect r;  // a line from (left, top) to (right, bottom); a fill rectangle
    std::uint32_t color = 0;
  };
  using Control::Control;
  void Clear() { shapes_.clear(); }
  void AddLine(int x1, int y1, int x2, int y2, std::uint32_t color = 0);
  void AddFill(const Rect& r, std::uint32_t color);
  const std::vector<Shape>& Shapes() const { return shapes_; }
  Rect ClientRect() const { return {0, 0, rect_.Width(), rect_.Height()}; }
  void Invalidate();  // asks the dialog to repaint it now

 private:
  std::vector<Shape> shapes_;
};

}  // namespace ui
