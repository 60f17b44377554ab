// The window model's text measure on the screen: pango's layout in the UI
// font, so a click in an edit lands on the character drawn there.
#pragma once

#include "platform/ui/text_metrics.h"

namespace screen {

class PangoTextMetrics : public ui::TextMetrics {
 public:
  std::size_t OffsetAt(const std::string& text, int wrapWidth, ui::Point p) const override;
  ui::Rect CaretAt(const std::string& text, int wrapWidth, std::size_t offset) const override;
  ui::Point Extent(const std::string& text, int wrapWidth) const override;
  bool SizesDialogs() const override { return true; }
};

}  // namespace screen
