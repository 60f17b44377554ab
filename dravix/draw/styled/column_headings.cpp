#include "dravix/draw/styled/column_headings.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "common/number_text.h"
#include "dravix/draw/styled/graph_legend.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/styled/style_items.h"
#include "dravix/draw/styled/styled_grid_kit.h"
#include "dravix/draw/styled/styled_log_drawers.h"
#include "dravix/draw/styled/vertical_text.h"
#include "dravix/draw/text_room.h"
#include "dravix/log_cells.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr int kHeaderRows = 12;
constexpr int kMaxLegendEntries = 10;
constexpr int kLegendRows = 12;  // the letter N (13) names no row
constexpr int kBlowCountItem = 3104;
constexpr double kHeadingHeight = 2.0;
constexpr double kHeadingWidth = 0.8;  // the width factor of a heading's text
// A reading kind's sample line beside its caption.
constexpr double kSampleLength = 8.0;
constexpr double kShortestSample = 3.0;
constexpr double kSampleGap = 1.0;    // from the caption
constexpr double kSampleInset = 1.0;  // from the span's edges

// The item codes in the order their headings are written; the blow counts'
// sub-heading comes right before its item.
constexpr int kHeadingOrder[] = {
    1001, 1002, 1003, 1004, 1005, 1007, 1009, 1006, 1008, 1010, 1011, 1015, 1021, 1022, 1019, 1020, 1030, 1031,
    1032, 1033, 1034, 1035, 1036, 1037, 1038, 1039, 1040, 1041, 1042, 1081, 1023, 1024, 1025, 1026, 2300, 2301,
    2302, 3400, 1027, 3100, 3101, 3102, 3103, 3104, 3108, 3109, 3401, 3402, 3403, 3200, 3201, 3202, 3204, 3205,
    3203, 3300, 3301, 3302, 3303, 1044, 1045, 1046, 1043, 2051, 2052, 3500, 3501, 3502, 3600, 3601, 3602, 3603,
    3700, 3701, 3702, 3703, 1090, 3800, 3801, 3802, 3803, 3804, 3805, 3806, 3807, 3808, 3809, 3810, 3811};
static_assert(sizeof kHeadingOrder / sizeof kHeadingOrder[0] == 89);

// The sheet y of a header position p: header line a less the fraction of a
// row that p has beyond its integer part. An integer part above 12 becomes
// above12 (1 for a top, 12 for a bottom); one below 1 becomes 1, so that no
// line outside the band is read.
double HeaderPositionY(const StyledLogState& state, const std::string& position, int above12) {
  const auto& lines = state.headerRowLines;
  const double p = borlex::ReadCellNumber(position);
  const int whole = plat::SaturateToInt(p);
  int a = whole;
  if (a > kHeaderRows) a = above12;
  if (a < 1) a = 1;
  const double h = lines[1] - lines[2];
  return lines[static_cast<std::size_t>(a)] - (p - whole) * h;
}

// The left, right and centre of a heading and its text writers.
struct Heading {
  plat::fs::FileWriter& out;
  const LogTables& tables;
  const SheetTransform& sheet;
  EntityHandle handle;
  const std::string& textLayer;
  const std::string& lineLayer;
  double left, right, centre;

  void Text(double x1, double y1, double x2, double y2, int alignH, const std::string& text) {
    out.Write(DxfText(textLayer, handle++, x1, y1, x2, y2, kHeadingHeight, text, 0.0, kHeadingWidth, alignH, 0));
  }

  // A text fitted between two points: squeezed where it is wider than the
  // room between them, never stretched: a shorter one keeps its width
  // factor, centred between them (fitted, a four-character heading over a
  // wide group would be drawn several times its width).
  void Fitted(double x1, double y1, double x2, double y2, const std::string& text) {
    if (y1 == y2 && TextWidth(text, kHeadingHeight, kHeadingWidth) <= x2 - x1) {
      const double x = (x1 + x2) / 2;
      Text(x, y1, x, y1, 1, text);
    } else {
      Text(x1, y1, x2, y2, 5, text);
    }
  }

  // A legend caption at y, placed by the line's kind (the centre as it is);
  // the span it takes (left > right when nothing is written).
  std::pair<double, double> Caption(int kind, double y, const std::string& text) {
    const double w = TextWidth(text, kHeadingHeight, kHeadingWidth);
    switch (kind) {
      case 1: Text(left + 0.5, y, left + 0.5, y, 0, text); return {left + 0.5, left + 0.5 + w};
      case 2: Text(centre, y, centre, y, 1, text); return {centre - w / 2, centre + w / 2};
      case 3: Text(right - 0.5, y, right - 0.5, y, 2, text); return {right - 0.5 - w, right - 0.5};
      case 4: {
        Fitted(left + 0.5, y, right - 1.0, y, text);
        const double c = (left + 0.5 + right - 1.0) / 2, half = std::min(w, right - 1.5 - left) / 2;
        return {c - half, c + half};
      }
      default: return {1.0, 0.0};
    }
  }

  // A caption that names a kind of water-level reading gets a sample of its
  // line beside it, on the wider side within the span, its text's middle high.
  void ReadingSample(std::pair<double, double> taken, double y, const std::string& caption) {
    const int reading = ReadingKindOfCaption(caption);
    if (reading == 0 || taken.first > taken.second) return;
    const double roomRight = right - kSampleInset - (taken.second + kSampleGap);
    const double roomLeft = taken.first - kSampleGap - (left + kSampleInset);
    const double length = std::min(kSampleLength, std::max(roomRight, roomLeft));
    if (length < kShortestSample) return;
    const double x1 = roomRight >= roomLeft ? taken.second + kSampleGap : taken.first - kSampleGap - length;
    handle = WriteReadingLine(out, lineLayer, handle, reading == 2, x1, y + kHeadingHeight / 2, x1 + length);
  }

  // Legend row `row`, count entries in equal steps from yA down to yB.
  void Legend(int kind, int row, int count, double yA, double yB) {
    const double step = (yA - yB) / count;
    const TextTable& legend = tables.LegendTable;
    for (int j = 1; j <= count; ++j) {
      const double top = yA - (j - 1) * step, bottom = yA - j * step;
      std::string caption;
      handle =
          DrawGraphLegend(caption, out, tables, handle, textLayer, lineLayer, left, top, right, bottom, legend(row, j));
      if (caption.empty()) continue;
      ReadingSample(Caption(kind, bottom + 0.96, caption), bottom + 0.96, caption);
    }
  }

  // One heading line: its text by its kind, or the legend it names.
  void Line(const std::string& text, int kind, double yA, double yB) {
    const std::size_t at = plat::FindChar(text, '@');
    const int row = at == std::string::npos || at + 1 >= text.size() ? 0 : LegendRowOfLetter(text[at + 1]);
    if (row >= 1) {
      if (row > kLegendRows || kind < 1 || kind > 4) return;
      const std::size_t next = plat::FindChar(text, '@', at + 2);
      int count = next == std::string::npos ? 0 : borlex::ReadCellInteger(std::string_view(text).substr(next + 1));
      if (count < 1 || count > kMaxLegendEntries) count = kMaxLegendEntries;
      Legend(kind, row, count, yA, yB);
      return;
    }
    switch (kind) {
      case 1: Text(left + 0.5, yA, right, yA, 0, text); break;
      case 2: Text(sheet.ToSheetX(centre), yA, sheet.ToSheetX(centre), yA, 1, text); break;
      case 3: Text(right - 0.5, yA, right, yA, 2, text); break;
      case 4: Fitted(left + 0.5, yA, right - 0.5, yB, text); break;
      case 11:
        handle = DrawVerticalTextInBox(out, textLayer, handle, left, yA, right, yB, 2.4, text);
        break;
      case 12: case 13: case 14: case 99:
        handle = DrawVerticalTextInBox(out, textLayer, handle, left, yA - 0.48, right, yB, 2.4, text);
        break;
      case 31: case 32: case 33:
        handle = DrawCentredText(out, textLayer, handle, left, yA - 1.44, right, yA - 1.44, 2.4, 270.0, 1.0, 2, text);
        break;
      default: break;
    }
  }
};

// The fixed sub-heading of the blow counts per 100 mm over the first three
// quarters of their column: two caption lines, then the ranges 0-100,
// 100-200 and 200-300 as their two numbers with a turned wave dash between.
EntityHandle DrawBlowCountSubHeading(plat::fs::FileWriter& out, const LogTables& tables, const StyledLogState& state,
                                     EntityHandle h, const std::string& layer) {
  double left = 0.0, right = 0.0;
  if (!StyledColumnEdges(state, FindStyleItem(tables, kBlowCountItem), left, right)) return h;
  const auto& lines = state.headerRowLines;
  const double q = (right - left) / 4;
  const double g = 0.1 * (lines[13] - lines[7]);
  const double upper = lines[7] + g, lower = lines[13] - g, middle = (lines[7] + lines[13]) / 2;
  for (const auto& [text, y] : {std::pair<const char*, double>{"100mmごと", lines[4]}, {"の打撃回数", lines[5]}})
    out.Write(DxfText(layer, h++, left + 1.2, y, left + 3 * q - 1.2, y, 1.92, text, 0.0, 1.0, 5, 0));
  auto quarter = [&](int k, double y, double height, double rotation, double widthFactor, int alignV,
                     const char* text) {
    h = DrawCentredText(out, layer, h, left + (k - 1) * q, y, left + k * q, y, height, rotation, widthFactor, alignV,
                        text);
  };
  const char* const from[] = {"0", "100", "200"};
  const char* const to[] = {"100", "200", "300"};
  for (int k = 1; k <= 3; ++k) quarter(k, upper, 1.92, 0.0, 0.8, 0, from[k - 1]);
  for (int k = 1; k <= 3; ++k) quarter(k, lower, 1.92, 0.0, 0.8, 0, to[k - 1]);
  for (int k = 1; k <= 3; ++k) quarter(k, middle, 2.4, 270.0, 1.0, 2, "～");
  return h;
}

}  // namespace

int LegendRowOfLetter(char letter) {
  static const char kLetters[] = "ABCDEFGHJKLMN";
  const char* p = letter != '\0' ? std::strchr(kLetters, letter) : nullptr;
  return p ? static_cast<int>(p - kLetters) + 1 : 0;
}

EntityHandle DrawColumnHeading(plat::fs::FileWriter& out, const LogTables& tables, const SheetTransform& sheet,
                               StyledLogState& state, int code, EntityHandle handle, const std::string& textLayer,
                               const std::string& lineLayer, int /*unused*/) {
  const int r = FindStyleItem(tables, code);
  double left = 0.0, right = 0.0;
  if (!StyledColumnEdges(state, r, left, right)) return handle;
  const TextTable& style = tables.StyleItemTable;
  int e = r;
  if (code % 100 == 0) {
    const int span = StyleCellInteger(style(r, kStyleSpanColumn));
    if (span > kStyleEdges) return handle;
    if (span > 0) e = r + span;  // a span below 0 keeps the item's own column
  }
  if (e + 1 > kStyleEdges) return handle;
  if (e > StyledLastEdgeNumber(state)) e = StyledLastEdgeNumber(state);
  right = state.edges[static_cast<std::size_t>(e)];
  // The blow counts' own heading takes the last quarter of its column, the
  // first three holding the sub-heading: a centred heading is centred there
  // too (at the column's centre it would stand on the sub-heading's marks).
  if (code == kBlowCountItem) left = right - (state.edges[r] - state.edges[r - 1]) / 4;
  const double centre = (left + right) / 2;
  Heading heading{out, tables, sheet, handle, textLayer, lineLayer, left, right, centre};
  for (int k = 0; k < 4; ++k) {
    const int c = 3 + 4 * k;
    const double yA = HeaderPositionY(state, style(r, c + 2), 1) - 0.96;
    const double yB = HeaderPositionY(state, style(r, c + 3), kHeaderRows) - 0.96;
    heading.Line(style(r, c), StyleCellInteger(style(r, c + 1)), yA, yB);
  }
  if (code >= 1031 && code <= 1036) state.classificationHeadingDrawn = 1;
  return heading.handle;
}

DRAVIX_STYLED_DRAWER(DrawColumnHeadings) {
  for (int code : kHeadingOrder) {
    if (code == kBlowCountItem) handle = DrawBlowCountSubHeading(out, tables, state, handle, textLayer);
    handle = DrawColumnHeading(out, tables, sheet, state, code, handle, textLayer, lineLayer, 0);
  }
  return handle;
}

}  // namespace dravix
