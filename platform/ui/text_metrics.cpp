/*
 * Implements the fixed metric by laying text out as a list of stops, one per character boundary,
 * which each query scans. The hit test picks the nearest stop on the clicked line, the caret takes
 * the last stop at or before an offset, and the extent takes the largest x and the last line. A
 * process-wide pointer chooses the metric; when none is set, a static fixed metric answers.
 */
#include "platform/ui/text_metrics.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/text.h"

namespace ui {

namespace {

// Where each character boundary of the text lies: x and line.
struct Stop {
  std::size_t offset;
  int x;
  int line;
};

std::vector<Stop> Lay(const std::string& text, int wrapWidth) {
  constexpr int w = FixedTextMetrics::kCharWidth;
  std::vector<Stop> stops;
  int x = 0, line = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    stops.push_back({i, x, line});
    if (text[i] == '\r' || text[i] == '\n') {  // CR LF breaks the line as one
      i += text.compare(i, 2, "\r\n") == 0 ? 2 : 1;
      x = 0;
      ++line;
      continue;
    }
    // At least one byte, so the loop always moves on even if CharLength gives 0.
    const std::size_t n = std::max<std::size_t>(1, plat::CharLength(text, i));
    const int cw = static_cast<int>(n) * w;
    // x > 0: a character wider than the wrap width still sits alone on a line instead of being
    // pushed down again and again.
    if (wrapWidth > 0 && x > 0 && x + cw > wrapWidth) {
      // The character starts the next line; its boundary goes with it.
      stops.back() = {i, 0, ++line};
      x = 0;
    }
    x += cw;
    i += n;
  }
  stops.push_back({text.size(), x, line});
  return stops;
}

}  // namespace

std::size_t FixedTextMetrics::OffsetAt(const std::string& text, int wrapWidth, Point p) const {
  const std::vector<Stop> stops = Lay(text, wrapWidth);
  // A point above the text takes the first line, and one below it takes the last.
  const int line = std::clamp(p.y / kLineHeight, 0, stops.back().line);
  std::size_t best = stops.back().offset;
  int bestDist = -1;
  for (const Stop& s : stops) {
    if (s.line != line) continue;
    const int d = std::abs(s.x - p.x);
    if (bestDist < 0 || d < bestDist) {
      best = s.offset;
      bestDist = d;
    }
  }
  return best;
}

Rect FixedTextMetrics::CaretAt(const std::string& text, int wrapWidth, std::size_t offset) const {
  const std::vector<Stop> stops = Lay(text, wrapWidth);
  // An offset past the end, or inside a double-byte character, gets the last boundary before it;
  // offset 0 always matches the first stop.
  Stop at = stops.back();
  for (const Stop& s : stops)
    if (s.offset <= offset) at = s;
  return {at.x, at.line * kLineHeight, at.x + 1, (at.line + 1) * kLineHeight};
}

Point FixedTextMetrics::Extent(const std::string& text, int wrapWidth) const {
  const std::vector<Stop> stops = Lay(text, wrapWidth);
  int width = 0;
  for (const Stop& s : stops) width = std::max(width, s.x);
  return {width, (stops.back().line + 1) * kLineHeight};
}

namespace {
const TextMetrics*& Current() {
  static const TextMetrics* current = nullptr;
  return current;
}
}  // namespace

const TextMetrics& CurrentTextMetrics() {
  static const FixedTextMetrics fixed;
  return Current() ? *Current() : fixed;
}

void SetTextMetrics(const TextMetrics* m) { Current() = m; }

}  // namespace ui
