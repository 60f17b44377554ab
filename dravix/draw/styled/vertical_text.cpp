/*
 * Writes text entities for the styled log one character at a time. A two-byte character is a lead
 * byte plus the byte after it. The vertical routines cut the text into characters and give each
 * its own TEXT, one handle apiece. DrawVerticalText also turns depths into sheet y and records
 * each printed character as a label target.
 */
#include "dravix/draw/styled/vertical_text.h"

#include <algorithm>
#include <array>

#include "dravix/draw/label_targets.h"
#include "dravix/draw/sheet_transform.h"
#include "platform/text.h"

namespace dravix {

namespace {

// The length of the character at p: two for a lead byte with a byte after it.
std::size_t CharBytes(const std::string& text, std::size_t p) {
  // A lead byte in the last place counts as one byte, so a walk over the string never steps past
  // its end.
  return plat::IsLeadByte(static_cast<unsigned char>(text[p])) && p + 1 < text.size() ? 2 : 1;
}

EntityHandle PutText(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x, double y,
                     double height, const std::string& text) {
  out.Write(DxfText(layer, handle, x, y, x, y, height, text, 0.0, 1.0, 1, 3));
  return handle + 1;
}

// The small katakana that stand right of the column's middle.
constexpr std::array<const char*, 9> kSmallKatakana = {"ッ", "ャ", "ュ", "ョ", "ァ", "ィ", "ゥ", "ェ", "ォ"};

}  // namespace

int CountTextCharacters(const std::string& text) {
  int n = 0;
  // Counting stops at an embedded '\0', as the drawing loops do.
  for (std::size_t p = 0; p < text.size() && text[p] != '\0'; p += CharBytes(text, p)) ++n;
  return n;
}

EntityHandle DrawCentredText(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double height, double rotation, double widthFactor,
                             int alignV, const std::string& text) {
  const double xc = (x1 + x2) / 2;
  out.Write(DxfText(layer, handle, xc, y1, xc, y2, height, text, rotation, widthFactor, 1, alignV));
  return handle + 1;
}

EntityHandle DrawVerticalTextInBox(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                                   double x1, double topY, double x2, double bottomY, double height,
                                   const std::string& text) {
  const double xc = (x1 + x2) / 2;
  const std::size_t n = text.size();
  double step = topY - bottomY;
  // n counts bytes, not characters. Example: top 50, bottom 40, height 2, six bytes gives a step
  // of (10 − 2) / 4 = 2.
  if (n >= 3) step = (topY - bottomY - height) / static_cast<double>(n - 2);
  // The floor keeps characters from stacking on one point when the box is shorter than the text
  // height.
  if (step <= 0.1) step = 0.1;
  for (std::size_t p = 0; p < n && text[p] != '\0';) {
    const std::size_t len = CharBytes(text, p);
    // y follows the byte offset p, so a two-byte character moves down two steps: three of them
    // stand at 50, 46 and 42.
    handle = PutText(out, layer, handle, xc, topY - static_cast<double>(p) * step, height, text.substr(p, len));
    p += len;
  }
  return handle;
}

EntityHandle DrawVerticalText(double& endDepth, plat::fs::FileWriter& out, const SheetTransform& sheet,
                              EntityHandle handle, const std::string& layer, double x1, double topDepth, double x2,
                              double bottomDepth, double height, const std::string& text, int mode) {
  endDepth = bottomDepth;
  // Empty text writes nothing, takes no handle and ends at the bottom depth.
  if (text.empty() || text[0] == '\0') return handle;
  // Each character labels the interval between the depths (one running on
  // below a thin interval may stand outside it).
  const double bandTop = sheet.LevelToSheetY(topDepth), bandBottom = sheet.LevelToSheetY(bottomDepth);
  auto note = [&](const std::string& shown) {
    // A character of only spaces is still written but is not noted as a target.
    if (shown.find_first_not_of(' ') == std::string::npos) return;
    NoteLabelTarget({handle, std::min(x1, x2), std::min(bandTop, bandBottom), std::max(x1, x2),
                     std::max(bandTop, bandBottom), false});
  };
  const double xc = (x1 + x2) / 2;
  const double pitch = 0.1 * height;
  int n = CountTextCharacters(text);
  if (n < 1) n = 1;
  const double length = n * pitch;
  const double centred = (topDepth + bottomDepth) / 2 - length / 2;
  // Example: top 3, bottom 3.5, four characters at pitch 0.25. Centred start is 2.75, above the
  // top, and 0.5 / 4 = 0.125 < 0.175, so the text lies flat.
  if (mode == 99 && centred < topDepth && (bottomDepth - topDepth) / n < 0.7 * pitch) {
    const double y = sheet.LevelToSheetY(bottomDepth) + 0.2;
    note(text);
    out.Write(DxfText(layer, handle, x1, y, x1, y, 0.8 * height, text, 0.0, 0.8, 0, 0));
    return handle + 1;
  }
  double d = centred;
  if (mode == 0) {
    d = bottomDepth - length;
  } else if (mode == 3) {
    d = centred > topDepth + 0.1 ? topDepth + 0.1 : topDepth;
  }
  // Every mode but 3 starts at least 0.05 below the top depth.
  if (mode != 3 && d < topDepth + 0.05) d = topDepth + 0.05;
  for (std::size_t p = 0; p < text.size() && text[p] != '\0';) {
    const std::size_t len = CharBytes(text, p);
    std::string ch = text.substr(p, len);
    p += len;
    if (ch == "ー" || ch == "－") ch = "｜";
    double shift = 0.0;
    for (const char* small : kSmallKatakana)
      if (ch == small) shift = 1.8 * pitch;
    note(ch);
    handle = PutText(out, layer, handle, xc + shift, sheet.LevelToSheetY(d), height, ch);
    d += pitch;
  }
  // The end is the depth after the last character, which can run past the bottom.
  endDepth = d > bottomDepth ? d : bottomDepth;
  return handle;
}

}  // namespace dravix
