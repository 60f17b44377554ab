// The rock-class column.
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/number_text.h"
#include "dravix/draw/graph_area.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/strips/strip_drawers.h"
#include "dravix/draw/text_room.h"
#include "dravix/log_cells.h"
#include "dravix/program_state.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr int kTextHeightLine = 16;
constexpr std::size_t kMostClassesBetweenLines = 40;

// The class text as one or two lines: split at the first "～", else at the
// first "N" (neither kept).
void SplitClass(const std::string& text, std::string& upper, std::string& lower) {
  for (const char* mark : {"～", "N"}) {
    const std::size_t at = plat::FindText(text, mark);
    if (at == std::string::npos) continue;
    upper = text.substr(0, at);
    lower = text.substr(at + std::string(mark).size());
    return;
  }
  upper = text;
  lower.clear();
}

}  // namespace

EntityHandle DrawRockClassColumn(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                                 const std::string& textLayer, const std::string& lineLayer, EntityHandle handle,
                                 double x1, double x2) {
  const TextTable& s = t.S;
  const double size = Settings().reals[kTextHeightLine];
  const double height = sheet.ScaleToSheetY(size);
  const double mid = (x1 + x2) / 2;
  const double gap = sheet.ScaleToSheetY(0.6 * size);  // of two lines, each from the middle
  struct Band {
    double middle, bottom;  // sheet y of the interval's middle and of its bottom line
    std::string upper, lower;
    double placed = 0;
  };
  std::vector<Band> bands;
  std::vector<double> lines{sheet.LevelToSheetY(0.0)};
  double top = 0;
  for (int row = 1; row <= s.RowLimit() && StartsNumeric(s(row, kClassDepthColumn)); ++row) {
    // A class whose depth is no number is not drawn (the open named it).
    double depth = 0;
    if (!borlex::HasNumber(borlex::ReadNumberText(s(row, kClassDepthColumn), &depth))) continue;
    Band b{sheet.LevelToSheetY((top + depth) / 2), sheet.LevelToSheetY(depth), "", ""};
    SplitClass(s(row, kClassRockGradeColumn), b.upper, b.lower);
    lines.push_back(b.bottom);
    bands.push_back(b);
    top = depth;
  }
  // A class in the middle of its interval, unless the interval is too thin
  // for it (a seam): then it stands between the nearest lines with room, as
  // near as the others allow, led to the middle of its interval.
  std::vector<LaneBlock> blocks;
  std::vector<std::size_t> written;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    if (bands[i].upper.empty() && bands[i].lower.empty()) continue;
    const double reach = bands[i].lower.empty() ? height / 2 : gap + height / 2;
    blocks.push_back({bands[i].middle, reach, reach, 0});
    written.push_back(i);
  }
  const double spacing = std::max(kTextSpacing * sheet.unitY, 0.2 * height);
  SetBlocksApart(blocks, lines, spacing, 0.1 * height, kMostClassesBetweenLines);
  for (std::size_t k = 0; k < written.size(); ++k) bands[written[k]].placed = blocks[k].placed;
  std::size_t k = 0;
  for (const Band& b : bands) {
    const bool shown = k < written.size() && &bands[written[k]] == &b;
    if (shown) {
      ++k;
      const double y = b.placed;
      TextBox box;
      if (b.lower.empty()) {
        handle = PutText(out, textLayer, handle, mid, y, height, b.upper, 0.8, kAlignCentre, kAlignMiddle);
        box = PlacedText{mid, y, height, 0.8, kAlignCentre, kAlignMiddle, b.upper}.Box();
      } else {
        // Two lines around the middle, the first above.
        handle = PutText(out, textLayer, handle, mid, y + gap, height, b.upper, 0.8, kAlignCentre, kAlignMiddle);
        handle = PutText(out, textLayer, handle, mid, y - gap, height, b.lower, 0.8, kAlignCentre, kAlignMiddle);
        box = PlacedText{mid, y + gap, height, 0.8, kAlignCentre, kAlignMiddle, b.upper}.Box();
        const TextBox second = PlacedText{mid, y - gap, height, 0.8, kAlignCentre, kAlignMiddle, b.lower}.Box();
        box.left = std::min(box.left, second.left), box.right = std::max(box.right, second.right);
        box.bottom = second.bottom;
      }
      if (std::fabs(y - b.middle) > 0.05 * height) {
        const Leader l = LeaderTo(x1 + 0.15 * (x2 - x1), b.middle, box, 0.2 * height);
        handle = PutLine(out, lineLayer, handle, l.x1, l.y1, l.x2, l.y2);
      }
    }
    handle = PutLine(out, lineLayer, handle, x1, b.bottom, x2, b.bottom);
  }
  return handle;
}

}  // namespace dravix
