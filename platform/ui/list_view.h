// The report list view: columns, rows, row states, scrolling and hit tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/scroll_bar.h"

namespace ui {

// Report list view: columns, rows of cells, row states, item data, top row,
// fixed row height and hit tests.
class ListViewCtl : public Control {
 public:
  static constexpr int kRowHeight = 17;
  static constexpr int kHeaderHeight = 20;
  static constexpr int kBorder = 2;
  static constexpr int kScrollBarWidth = ui::kScrollBarWidth;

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
  // Columns wider together than the list: a horizontal bar below the rows.
  bool HasHScrollBar() const;
  // The horizontal scroll bar in dialog client coordinates; empty when none.
  Rect HScrollBarRect() const;
  static constexpr int kHScrollStep = 8;  // pixels an arrow of the bar scrolls
  static constexpr int kHeadingMargins = 12;  // a heading's text from its cell's edges
  int HSteps() const;  // the columns' width in those steps
  // Scrolls by dy pixels, whole rows only, and by dx pixels sideways.
  void Scroll(int dy, int dx = 0);
  int GetScrollX() const { return scrollX_; }
  // Width of the part of the rows that can be seen (less the scroll bar).
  int VisibleWidth() const;
  // The vertical scroll bar in dialog client coordinates; empty when none.
  Rect ScrollBarRect() const;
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

  // The keys that move the selection (Up, Down, Home, End, Page Up and
  // Down), and the row (from 0) such a key selects from where the focus
  // stands: the owner learns it from the key-down notification, before the
  // row moves, and keeps the row by taking the focus away. -1: no row.
  static bool IsRowKey(int vk);
  int RowAfterKey(int vk) const;
  bool OnKey(int vk, bool shift) override;
  void OnClick(Point p, bool shift) override;
  void OnDblClick(Point p) override;
  void OnFocus(bool gained) override;
  bool OnScrollBarPress(Point p) override;
  void OnDrag(Point p) override;
  void OnRelease() override {
    thumb_.Release();
    hThumb_.Release();
    sizing_ = -1;
  }
  void OnWheel(Point p, int dx, int dy) override;
  bool CanFocus() const override { return Control::CanFocus(); }
  // The column whose heading's right edge is under p (dialog client
  // coordinates), -1 when none: a press there drags the column wider or
  // narrower, as on the platform's header.
  int HeaderEdgeAt(Point p) const;
  void SetColumnWidth(int col, int width);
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
  void FitColumnToText(int col, const std::string& text);
  int TotalWidth() const;
  std::vector<Column> columns_;
  std::vector<Row> rows_;
  int top_ = 0;
  int scrollX_ = 0;
  std::uint32_t exStyle_ = 0;
  std::function<bool(int)> insertFails_;
  ScrollBarDrag thumb_, hThumb_;
  int sizing_ = -1;  // the column whose width is being dragged
};

}  // namespace ui
