// The list box: one column of entries, one selected at most.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/scroll_bar.h"

namespace ui {

constexpr int LB_ERR = -1;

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
  int RowsPerPage() const;
  // Scrolls by whole rows (the wheel, the scroll bar).
  void Scroll(int rows);
  // The scroll bar, shown when not every entry fits; empty otherwise.
  Rect ScrollBarRect() const;
  // The bar below the entries, shown when the widest is wider than the list:
  // the entries scroll sideways by columns of kListColumn pixels.
  Rect HScrollBarRect() const;
  int Columns() const;       // columns the widest entry takes
  int ColumnsShown() const;  // columns the list shows
  int GetLeftColumn() const { return left_; }
  void ScrollSideways(int columns);

  void Pick(int n);  // a click on entry n: selection and LBN_SELCHANGE
  bool OnKey(int vk, bool shift) override;
  void OnClick(Point p, bool shift) override;
  void OnDblClick(Point p) override;
  bool OnScrollBarPress(Point p) override;
  void OnDrag(Point p) override;
  void OnRelease() override {
    thumb_.Release();
    hThumb_.Release();
  }
  void OnWheel(Point p, int dx, int dy) override;
  void Dump(std::vector<std::string>& lines, bool focused) const override;

 private:
  ScrollBarDrag thumb_, hThumb_;
  int RowAt(Point p) const;
  bool HScrolls() const;
  int WidestEntry() const;
  void KeepVisible(int row);
  std::vector<std::string> items_;
  int curSel_ = -1;
  int top_ = 0;
  int left_ = 0;
  mutable int widest_ = -1;  // pixels, measured when first needed
};

}  // namespace ui
