// How wide text is, for the model's hit tests in edits (which character a
// click lands on) and for keeping the caret in view. The screen front end
// measures with its font; headless runs use a fixed metric: every byte of
// CP932 text kCharWidth pixels wide (a double-byte character twice that),
// lines kLineHeight high.
#pragma once

#include <cstddef>
#include <string>

#include "platform/ui/types.h"

namespace ui {

// Text (CP932) laid out from the origin; wrapWidth above 0 wraps lines at
// that width (a multi-line edit), 0 breaks them at line breaks only.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // The character boundary nearest to p (a byte offset).
  virtual std::size_t OffsetAt(const std::string& text, int wrapWidth, Point p) const = 0;
  // The caret before byte offset: x, and the top and bottom of its line.
  virtual Rect CaretAt(const std::string& text, int wrapWidth, std::size_t offset) const = 0;
  // Width and height of the whole text.
  virtual Point Extent(const std::string& text, int wrapWidth) const = 0;
  // Whether dialogs take their unit from this measure (the screen's font), so
  // that their texts fit; the fixed measure keeps the templates' pixels.
  virtual bool SizesDialogs() const { return false; }
};

class FixedTextMetrics : public TextMetrics {
 public:
  static constexpr int kCharWidth = 8;
  static constexpr int kLineHeight = 16;
  std::size_t OffsetAt(const std::string& text, int wrapWidth, Point p) const override;
  Rect CaretAt(const std::string& text, int wrapWidth, std::size_t offset) const override;
  Point Extent(const std::string& text, int wrapWidth) const override;
};

const TextMetrics& CurrentTextMetrics();
// Makes m the metric of the model (null: back to the fixed one).
void SetTextMetrics(const TextMetrics* m);

}  // namespace ui
