/*
 * Records lines and fills in shapes_, in the order added, for the dialog to redraw; Invalidate
 * sends the owner a Paint notification and does nothing without an owner.
 */
#include "platform/ui/canvas.h"

#include "platform/ui/dialog.h"

namespace ui {

void CanvasCtl::AddLine(int x1, int y1, int x2, int y2, std::uint32_t color) {
  shapes_.push_back({Shape::Line, {x1, y1, x2, y2}, color});
}

void CanvasCtl::AddFill(const Rect& r, std::uint32_t color) { shapes_.push_back({Shape::Fill, r, color}); }

void CanvasCtl::Invalidate() {
  if (owner_) owner_->Fire(id_, Notify::Paint);
}

}  // namespace ui
