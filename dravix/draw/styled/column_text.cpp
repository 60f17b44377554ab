#include "dravix/draw/styled/column_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "dravix/draw/label_targets.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/styled/vertical_text.h"
#include "dravix/draw/text_room.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr int kMaxLineBytes = 250;
constexpr int kMaxLines = 199;

// Bytes a line of the column holds, at most 250; compared as a real so that
// a width past any sheet is not cast out of the range of int.
int LineBytes(double width, double charWidth) {
  const double c = width / charWidth;
  if (c >= kMaxLineBytes) return kMaxLineBytes;
  return c > 0.0 ? static_cast<int>(c) : 0;
}

// The text cut into lines of at most c bytes: a CR LF ends a line and is
// dropped; a two-byte character is never split (it opens the next line); at
// most 199 lines. A line too narrow for one character still takes one.
std::vector<std::string> CutLines(const std::string& text, int c) {
  std::vector<std::string> lines;
  const std::size_t limit = c < 1 ? 1 : static_cast<std::size_t>(c);
  std::size_t p = 0;
  const std::size_t n = text.find('\0') == std::string::npos ? text.size() : text.find('\0');
  while (p < n && lines.size() < kMaxLines) {
    std::string line;
    while (p < n) {
      if (text[p] == '\r' && p + 1 < n && text[p + 1] == '\n') {
        p += 2;
        break;
      }
      const std::size_t len = plat::IsLeadByte(static_cast<unsigned char>(text[p])) && p + 1 < n ? 2 : 1;
      if (!line.empty() && line.size() + len > limit) break;
      line += text.substr(p, len);
      p += len;
    }
    lines.push_back(line);
  }
  return lines;
}

constexpr double kColumnInset = 0.5;   // a text keeps this far inside its column's edges
constexpr double kLegibleWidth = 0.6;  // a text is narrowed no further than this to fit; past it, it is wrapped
constexpr double kLineStep = 1.25;     // wrapped lines stand this many text heights apart
constexpr double kHangingGap = 0.01;   // metres between a hanging text and the boundary led under it
// Wrapped lines are laid out for a font this much wider than TextWidth
// measures it: the drawing's font (ipag.ttf, its em 2048 units and its
// capitals 1538 tall) advances 1.332 heights a character where a CAD program
// sets its capitals the text height tall, and a program that sizes it
// otherwise sets it a percent or so wider; a wrapped line's end stays inside
// its column in either.
constexpr double kWrapSlack = 1.02;

// A one-line text cut into the fewest lines that fit width when each is
// narrowed to no less than kLegibleWidth; a double-byte character is never
// split. The text whole when it fits at its own width factor.
std::vector<std::string> FittedLines(const std::string& text, double width, double height, double factor) {
  const double whole = TextWidth(text, height, factor);
  // A style's width factor or height that is no size leaves the text as it is.
  if (!(width > 0) || !(factor > 0) || !std::isfinite(whole) || !std::isfinite(width) || whole <= width) return {text};
  const double most = width * factor / std::min(factor, kLegibleWidth);  // a line's width at factor
  // Never more lines than characters.
  const double lineCount = std::min(std::ceil(whole / most - 1e-9), static_cast<double>(text.size()));
  const int n = std::max(1, static_cast<int>(lineCount));
  std::vector<std::string> lines(1);
  const double share = whole / n;
  for (std::size_t p = 0; p < text.size();) {
    const std::size_t len = plat::IsLeadByte(static_cast<unsigned char>(text[p])) && p + 1 < text.size() ? 2 : 1;
    const std::string piece = text.substr(p, len);
    // A new line where this one would pass its share by more than half the character.
    const double next = TextWidth(lines.back() + piece, height, factor);
    if (!lines.back().empty() && static_cast<int>(lines.size()) < n &&
        next > share + TextWidth(piece, height, factor) / 2)
      lines.emplace_back();
    lines.back() += piece;
    p += len;
  }
  return lines;
}

EntityHandle PutText(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x, double y,
                     double height, const std::string& text, double rotation, double widthFactor, int alignH,
                     int alignV) {
  out.Write(DxfText(layer, handle, x, y, x, y, height, text, rotation, widthFactor, alignH, alignV));
  return handle + 1;
}

}  // namespace

PlacedText BoundaryText(const SheetTransform& sheet, double anchorX, double depth, int mode, double height,
                        int alignKind, const std::string& text) {
  const double offset = mode == 0 ? 0.25 : mode == 2 ? 0.0 : -0.25;
  return {anchorX, sheet.LevelToSheetY(depth) + offset, height, 0.8, alignKind, mode, text};
}

bool OneLineColumnText(const SheetTransform& sheet, double height, double leftX, double rightX, double anchorX,
                       double upperDepth, double lowerDepth, int alignCode, int alignKind, const std::string& text,
                       PlacedText& placed) {
  if (alignCode < 4 || alignCode > 9) return false;
  const double lineRoom = (rightX - leftX - 2 * kColumnInset) / kWrapSlack;
  if (FittedLines(text, lineRoom, height, 0.8).size() != 1) return false;
  const bool middle = alignCode <= 6 && lowerDepth - upperDepth >= 0.1 * height;
  // In the middle of the interval, or hanging from the top of one thinner than the text.
  const double depth = middle ? (upperDepth + lowerDepth) / 2 - 0.05 * height : upperDepth;
  placed = {anchorX, sheet.LevelToSheetY(depth) + (middle ? 0.0 : -0.25), height, 0.8, alignKind, 3, text};
  // Narrowed to the room wrapped lines are laid out in, inside the column's insets.
  placed.FitWidth(lineRoom);
  placed.KeepWithin(leftX + kColumnInset, rightX - kColumnInset);
  return true;
}

bool WrappedLinesFitInterval(double height, double leftX, double rightX, double upperDepth, double lowerDepth,
                             int alignCode, const std::string& text) {
  if (alignCode < 4 || alignCode > 9) return false;
  const double lineRoom = (rightX - leftX - 2 * kColumnInset) / kWrapSlack;
  const std::size_t lines = FittedLines(text, lineRoom, height, 0.8).size();
  return lines > 1 && lowerDepth - upperDepth >= 0.1 * height * kLineStep * static_cast<double>(lines);
}

double BoundaryTextEnd(double depth, int mode, double height) {
  return mode == 2 ? depth + 0.05 * height : mode == 3 ? depth + 0.1 * height : depth;
}

double MeasureWrappedText(double width, double pitch, double charWidth, double emptyValue, const std::string& text) {
  if (charWidth <= 0.1) charWidth = 1.0;
  if (text.empty() || text[0] == '\0') return emptyValue;
  return 0.05 + static_cast<double>(CutLines(text, LineBytes(width, charWidth)).size()) * pitch;
}

void NoteColumnLabel(const SheetTransform& sheet, EntityHandle text, double left, double right, double upperDepth,
                     double lowerDepth, bool staysInBand) {
  const double a = sheet.LevelToSheetY(upperDepth), b = sheet.LevelToSheetY(lowerDepth);
  NoteLabelTarget({text, std::min(left, right), std::min(a, b), std::max(left, right), std::max(a, b), staysInBand});
}

EntityHandle DrawColumnText(double& outDepth, plat::fs::FileWriter& out, const SheetTransform& sheet, int /*row*/,
                            EntityHandle handle, const std::string& textLayer, const std::string& /*lineLayer*/,
                            double height, double leftX, double rightX, double anchorX, double upperDepth,
                            double lowerDepth, int alignCode, int alignKind, int mode, const std::string& text,
                            TextRoom* room) {
  const double h = height;
  outDepth = lowerDepth;
  // What the texts label: the interval between the depths (the lower depth's
  // line for a text at a boundary); stays: a text the interval holds stays in it.
  double labelUpper = upperDepth;
  bool stays = true;
  bool noting = true;  // false for the lines after a wrapped text's first
  auto note = [&](EntityHandle first, EntityHandle end, bool blank) {
    if (blank || !noting) return;
    for (EntityHandle k = first; k < end; ++k)
      NoteColumnLabel(sheet, k, leftX, rightX, labelUpper, lowerDepth, stays);
  };
  // One line of text, moved clear of the room's texts when there is a room.
  auto put = [&](PlacedText t) {
    if (room != nullptr) {
      t.y -= room->DropToFree(t.Box());
      room->Take(t.Box());
    }
    note(handle, handle + 1, t.Box().blank);
    out.Write(t.Entity(textLayer, handle));
    return handle + 1;
  };
  // A text wider than the column is narrowed to fit it, kept inside it; one
  // that fits stands where its anchor puts it.
  auto fitted = [&](PlacedText t) {
    const TextBox box = t.Box();
    if (box.right - box.left <= rightX - leftX) return t;
    t.FitWidth(rightX - leftX - 2 * kColumnInset);
    t.KeepWithin(leftX, rightX);
    return t;
  };
  auto boundary = [&](double depth, double offset, int alignV) {
    return put(fitted({anchorX, sheet.LevelToSheetY(depth) + offset, h, 0.8, alignKind, alignV, text}));
  };
  // A line of a text the column wraps: narrowed to the room wrapped lines
  // are laid out in, inside the column's insets.
  const double lineRoom = (rightX - leftX - 2 * kColumnInset) / kWrapSlack;
  auto wrapped = [&](double depth, double offset, const std::string& line) {
    PlacedText t{anchorX, sheet.LevelToSheetY(depth) + offset, h, 0.8, alignKind, 3, line};
    t.FitWidth(lineRoom);
    t.KeepWithin(leftX + kColumnInset, rightX - kColumnInset);
    return put(t);
  };
  if (mode == 0 || mode == 2 || mode == 3) {
    labelUpper = lowerDepth;
    outDepth = BoundaryTextEnd(lowerDepth, mode, h);
    return put(fitted(BoundaryText(sheet, anchorX, lowerDepth, mode, h, alignKind, text)));
  }
  const int code = alignCode;
  if (code < 0 || code > 99) return handle;
  if (code <= 3 || code == 99) return boundary(lowerDepth, 0.25, 0);
  if (code <= 9) {
    // A text too long for the column at a legible width is wrapped: its
    // lines stand together where the one line would, in the middle of the
    // interval or hanging from its top, and the text ends below its last.
    PlacedText one;
    if (OneLineColumnText(sheet, h, leftX, rightX, anchorX, upperDepth, lowerDepth, code, alignKind, text, one)) {
      // Hanging from the top of an interval thinner than the text (a seam):
      // the text ends below it, so that the boundary under it is led down
      // past the text rather than drawn through it. (A text at one depth
      // hangs from its own line, which stays.)
      const bool middle = code <= 6 && lowerDepth - upperDepth >= 0.1 * h;
      if (!middle && lowerDepth > upperDepth)
        outDepth = std::max(lowerDepth, upperDepth + 0.025 + 0.1 * h + kHangingGap);
      return put(one);
    }
    const std::vector<std::string> lines = FittedLines(text, lineRoom, h, 0.8);
    const bool middle = code <= 6 && lowerDepth - upperDepth >= 0.1 * h * kLineStep * static_cast<double>(lines.size());
    stays = middle;  // lines hanging below a thin interval are read as one block
    const double step = 0.1 * h * kLineStep;
    const double block = step * static_cast<double>(lines.size());
    const double start = middle ? (upperDepth + lowerDepth) / 2 - block / 2 : upperDepth;
    const double offset = middle ? 0.0 : -0.25;
    // The lines after the first stand with it: the first labels the interval.
    for (std::size_t k = 0; k < lines.size(); ++k) {
      if (k == 1) noting = false;
      handle = wrapped(start + step * static_cast<double>(k), offset, lines[k]);
    }
    outDepth = std::max(lowerDepth, start + block + (middle ? 0.0 : 0.025 * h));
    return handle;
  }
  if (code == 11 || code == 12 || code == 13 || code == 15) {
    const int placement = code == 11 ? 3 : code == 12 ? 2 : code == 13 ? 0 : 99;
    return DrawVerticalText(outDepth, out, sheet, handle, textLayer, leftX, upperDepth, rightX, lowerDepth, h, text,
                            placement);
  }
  const bool blank = text.find_first_not_of(' ') == std::string::npos;
  stays = false;
  if (code == 31) {
    note(handle, handle + 1, blank);
    return PutText(out, textLayer, handle, anchorX, sheet.LevelToSheetY(upperDepth) - 0.1 * h, h, text, 270.0, 0.8, 1,
                   3);
  }
  if (code < 21 || code > 23) return handle;

  const double w = rightX - leftX;
  const int c = LineBytes(w, 0.66 * h);
  const double need = MeasureWrappedText(w, 0.1 * h, 0.66 * h, 0.1, text);
  double start = upperDepth;
  double offset = code == 21 ? -0.1 : code == 22 ? 0.0 : 0.25;
  if (code == 23 && lowerDepth - need > upperDepth) start = lowerDepth - need;
  const std::vector<std::string> lines = CutLines(text, c);
  double depth = start + 0.05;
  for (const std::string& line : lines) {
    note(handle, handle + 1, line.find_first_not_of(' ') == std::string::npos);
    noting = false;  // the lines after the first stand with it
    handle = PutText(out, textLayer, handle, leftX + 0.5, sheet.LevelToSheetY(depth) + offset, h, line, 0.0, 0.9, 0, 3);
    depth += 0.1 * h;
  }
  const double end = upperDepth + 0.05 + static_cast<double>(lines.size()) * 0.1 * h;
  outDepth = end > lowerDepth ? end : lowerDepth;
  return handle;
}

EntityHandle DrawBoundaryLeader(plat::fs::FileWriter& out, EntityHandle handle, const std::string& layer, double left,
                                double right, double yLeft, double yShifted, double yRight, double d) {
  out.Write(DxfLine(layer, handle++, left, yLeft, left + d, yShifted));
  out.Write(DxfLine(layer, handle++, left + d, yShifted, right - d, yShifted));
  out.Write(DxfLine(layer, handle++, right - d, yShifted, right, yRight));
  return handle;
}

}  // namespace dravix
