// Combo boxes: simple, drop-down and drop-down list, with an edit part that
// shares the edit's caret handling.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/edit.h"
#include "platform/ui/scroll_bar.h"

namespace ui {

constexpr int CB_ERR = -1;
constexpr int CB_ERRSPACE = -2;

class ComboCtl;

constexpr int kComboFieldHeight = 22;  // the edit part of a combo box
constexpr int kListRowHeight = 16;     // rows of list boxes and combo lists
constexpr int kDropRowsAtMost = 10;    // a drop-down list taller than its control

// Where the parts of a combo box lie, dialog client coordinates.
struct ComboLayout {
  Rect field;      // edit part, or the closed field of a drop-down list
  Rect arrow;      // drop-down button; empty for a simple combo box
  Rect list;       // the list with its border: always for a simple combo, when dropped otherwise
  int border = 0;  // width of the list's border
  int rows = 0;    // rows the list shows
  bool scrollBar = false;
  // A simple combo's list whose widest entry is wider than the list scrolls
  // sideways by columns (kListColumn pixels).
  bool hScrollBar = false;
  int columns = 0;       // columns the widest entry takes
  int columnsShown = 0;  // columns the list shows
  Rect Rows() const;       // inside the border, less the scroll bars
  Rect ScrollBar() const;  // empty without one
  Rect HScrollBar() const; // empty without one
};

constexpr int kListColumn = 8;

// dialogHeight: the list opens upwards when it would leave the dialog.
ComboLayout ComboGeometry(const ComboCtl& c, int dialogHeight);
// The entry under p given the first entry shown, -1 for none.
int ComboEntryAt(const ComboLayout& parts, int top, int count, Point p);
// The first entry to show so that sel is visible (top kept when it is).
int KeepRowVisible(int top, int sel, int rows, int count);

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
  static constexpr int kEditHeight = kComboFieldHeight;
  Rect HitRect() const override;
  ComboLayout Layout() const;
  // The first entry its list shows; the list follows the selection.
  int ListTop() const { return listTop_; }
  void ScrollList(int rows);
  // The first column a simple combo's list shows (scrolled sideways).
  int ListLeft() const { return listLeft_; }
  void ScrollListSideways(int columns);
  // The widest entry's width in pixels, as the current text metrics measure it.
  int WidestEntry() const;
  // Where the edit part's text shows, and how it has scrolled.
  Rect EditArea() const;
  const TextView& View() const { return view_; }

  bool SetItemData(int index, const std::string& data);
  std::string GetItemData(int index) const;

  // A person picking entry n in the list: text, selection, CBN_SELCHANGE.
  void Pick(int n);
  // A person typing text into the edit part: no entry is selected any more.
  void TypeText(const std::string& text);

  // A press while the drop-down list is open, wherever it lands: an entry is
  // picked, the scroll bar scrolls, anywhere else the list closes.
  void DroppedListPress(Point p);

  bool OnKey(int vk, bool shift) override;
  bool OnCtrlKey(int vk, bool shift) override;
  void OnDblClick(Point p) override;
  void OnChars(const std::string& chars) override;
  void OnFocus(bool gained) override;
  void OnClick(Point p, bool shift) override;
  bool OnScrollBarPress(Point p) override;
  void OnDrag(Point p) override;
  void OnRelease() override;
  void OnWheel(Point p, int dx, int dy) override;
  void Dump(std::vector<std::string>& lines, bool focused) const override;

 private:
  void ListScrollBarPress(const ComboLayout& parts, Point p);
  void ClampListTop();
  void FollowSelection();
  void EditChanged();
  int listTop_ = 0;
  int listLeft_ = 0;
  mutable int widest_ = -1;  // measured on demand; -1 after a change of the entries
  ScrollBarDrag thumb_;
  ScrollBarDrag hThumb_;
  bool selecting_ = false;
  TextView view_;
  std::vector<std::string> items_;
  std::vector<std::string> data_;  // item data, one per entry
  int curSel_ = -1;
  bool dropped_ = false;
  // What the list was opened on: Esc closes it back to that.
  int selAtDrop_ = -1;
  std::string textAtDrop_;
  int capacity_ = -1;
  TextEditState edit_;
};

}  // namespace ui
