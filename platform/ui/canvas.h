// A drawing surface of a dialog.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/control.h"

namespace ui {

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
