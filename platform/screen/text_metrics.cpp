/*
 * Answers the window model's text questions by laying out each CP932 string afresh as UTF-8 pango
 * text, wrapped only when the width is positive, and converting indexes between the two encodings.
 */
#include "platform/screen/text_metrics.h"

#include "platform/screen/paint.h"
#include "platform/text.h"

namespace screen {

std::size_t PangoTextMetrics::OffsetAt(const std::string& text, int wrapWidth, ui::Point p) const {
  Text t(plat::Cp932ToUtf8(text));
  if (wrapWidth > 0) t.Wrap(wrapWidth);
  // Pango returns a UTF-8 index, which is mapped back to a CP932 character boundary.
  return Cp932Offset(text, static_cast<std::size_t>(t.IndexAt(p.x, p.y)));
}

ui::Rect PangoTextMetrics::CaretAt(const std::string& text, int wrapWidth, std::size_t offset) const {
  Text t(plat::Cp932ToUtf8(text));
  if (wrapWidth > 0) t.Wrap(wrapWidth);
  return t.CursorAt(static_cast<int>(Utf8Index(text, offset)));
}

ui::Point PangoTextMetrics::Extent(const std::string& text, int wrapWidth) const {
  Text t(plat::Cp932ToUtf8(text));
  if (wrapWidth > 0) t.Wrap(wrapWidth);
  return {t.Width(), t.Height()};
}

}  // namespace screen
