#include "dravix/draw/styled/column_text.h"

#include <vector>

#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/styled/vertical_text.h"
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

double BoundaryTextEnd(double depth, int mode, double height) {
  return mode == 2 ? depth + 0.05 * height : mode == 3 ? depth + 0.1 * height : depth;
}

double MeasureWrappedText(double width, double pitch, double charWidth, double emptyValue, const std::string& text) {
  if (charWidth <= 0.1) charWidth = 1.0;
  if (text.empty() || text[0] == '\0') return emptyValue;
  return 0.05 + static_cast<double>(CutLines(text, LineBytes(width, charWidth)).size()) * pitch;
}

EntityHandle DrawColumnText(double& outDepth, plat::fs::FileWriter& out, const SheetTransform& sheet, int /*row*/,
                            EntityHandle handle, const std::string& textLayer, const std::string& /*lineLayer*/,
                            double height, double leftX, double rightX, double anchorX, double upperDepth,
                            double lowerDepth, int alignCode, int alignKind, int mode, const std::string& text,
                            TextRoom* room) {
  const double h = height;
  outDepth = lowerDepth;
  // One line of text, moved clear of the room's texts when there is a room.
  auto put = [&](PlacedText t) {
    if (room != nullptr) {
      t.y -= room->DropToFree(t.Box());
      room->Take(t.Box());
    }
    out.Write(t.Entity(textLayer, handle));
    return handle + 1;
  };
  auto boundary = [&](double depth, double offset, int alignV) {
    return put({anchorX, sheet.LevelToSheetY(depth) + offset, h, 0.8, alignKind, alignV, text});
  };
  if (mode == 0 || mode == 2 || mode == 3) {
    outDepth = BoundaryTextEnd(lowerDepth, mode, h);
    return put(BoundaryText(sheet, anchorX, lowerDepth, mode, h, alignKind, text));
  }
  const int code = alignCode;
  if (code < 0 || code > 99) return handle;
  if (code <= 3 || code == 99) return boundary(lowerDepth, 0.25, 0);
  if (code <= 6) {
    if (lowerDepth - upperDepth >= 0.1 * h) return boundary((upperDepth + lowerDepth) / 2 - 0.05 * h, 0.0, 3);
    return boundary(upperDepth, -0.25, 3);
  }
  if (code <= 9) return boundary(upperDepth, -0.25, 3);
  if (code == 11 || code == 12 || code == 13 || code == 15) {
    const int placement = code == 11 ? 3 : code == 12 ? 2 : code == 13 ? 0 : 99;
    return DrawVerticalText(outDepth, out, sheet, handle, textLayer, leftX, upperDepth, rightX, lowerDepth, h, text,
                            placement);
  }
  if (code == 31) {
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
