// The rock-class column.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/number_text.h"
#include "dravix/draw/graph_area.h"
#include "dravix/draw/label_targets.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/strips/strip_drawers.h"
#include "dravix/draw/text_room.h"
#include "dravix/log_cells.h"
#include "dravix/program_state.h"
#include "dravix/values_not_drawn.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr int kTextHeightLine = 16;
constexpr std::size_t kMostClassesBetweenLines = 40;
constexpr double kLongestLeader = 10.0;  // sheet mm: a label farther from its row is not read as its
// The sizes a crowded column's labels are tried at, of the settings' size.
constexpr std::array<double, 4> kTextScales = {1.0, 0.85, 0.7, 0.6};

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
  const double mid = (x1 + x2) / 2;
  struct Band {
    double bottom, top;  // sheet y of the interval's bottom and top lines
    std::string upper, lower;
  };
  std::vector<Band> bands;
  std::vector<double> lines{sheet.LevelToSheetY(0.0)};
  double top = 0;
  const std::vector<bool> back = ClassRowsRunningBack(s);
  for (int row = 1; row <= s.RowLimit() && StartsNumeric(s(row, kClassDepthColumn)); ++row) {
    // A class whose depth is no number is not drawn, nor one above the row
    // before it, which has no band (the open named both).
    double depth = 0;
    if (!borlex::HasNumber(borlex::ReadNumberText(s(row, kClassDepthColumn), &depth))) continue;
    if (back[static_cast<std::size_t>(row)]) continue;
    Band b{sheet.LevelToSheetY(depth), sheet.LevelToSheetY(top), "", ""};
    SplitClass(s(row, kClassRockGradeColumn), b.upper, b.lower);
    lines.push_back(b.bottom);
    bands.push_back(b);
    top = depth;
  }
  // An interval too thin for its class's text (a seam) shares the label of
  // a neighbouring interval of the same class, as a drafter writes one label
  // for a run of like rows; intervals that hold their text keep their own,
  // and a shared label stands within a leader's reach of every interval it
  // names. A label stands in the middle of its run's interval that holds it
  // (else its tallest), unless that is too thin for it: then between the
  // nearest lines with room, as near as the others allow, led to that middle.
  const double fullHeight = sheet.ScaleToSheetY(size), fullGap = sheet.ScaleToSheetY(0.6 * size);
  auto thin = [&](const Band& b) {
    const double tall = b.lower.empty() ? fullHeight : 2 * fullGap + fullHeight;
    return b.top - b.bottom < tall + 0.2 * fullHeight;  // its text and the clearance from both lines
  };
  struct Label {
    std::size_t first;   // the run's first interval (written before its line)
    double bottom, top;  // the run's band
    double wanted;       // the middle of the interval it stands in
    double placed = 0;
  };
  std::vector<LikeRow> rows;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const Band& b = bands[i];
    const bool shown = !b.upper.empty() || !b.lower.empty();
    const bool like = i > 0 && bands[i - 1].upper == b.upper && bands[i - 1].lower == b.lower;
    rows.push_back({b.top, b.bottom, !thin(b), shown, like});
  }
  std::vector<Label> labels;
  for (const SharedLabel& run : ShareLikeRows(rows, sheet.ScaleToSheetY(kLongestLeader)))
    labels.push_back({run.first, bands[run.last].bottom, bands[run.first].top,
                      (bands[run.at].top + bands[run.at].bottom) / 2});
  // Each label as near its place as the others allow, on a leader of at most
  // kLongestLeader; where the lane cannot hold them so at the text's size,
  // the column's labels are written smaller, down to the last of kTextScales.
  // Beyond that they are set as near as the lines allow, however far.
  double height = 0, gap = 0;  // the text's height; of two lines, each from the middle
  const double leaderX = x1 + 0.15 * (x2 - x1);
  auto boxOf = [&](const Label& l, double y) {
    const Band& b = bands[l.first];
    if (b.lower.empty()) return PlacedText{mid, y, height, 0.8, kAlignCentre, kAlignMiddle, b.upper}.Box();
    // Two lines around the middle, the first above.
    TextBox box = PlacedText{mid, y + gap, height, 0.8, kAlignCentre, kAlignMiddle, b.upper}.Box();
    const TextBox second = PlacedText{mid, y - gap, height, 0.8, kAlignCentre, kAlignMiddle, b.lower}.Box();
    box.left = std::min(box.left, second.left), box.right = std::max(box.right, second.right);
    box.bottom = second.bottom;
    return box;
  };
  auto leaderOf = [&](const Label& l, double y) { return LeaderTo(leaderX, l.wanted, boxOf(l, y), 0.2 * height); };
  auto led = [&](const Label& l) { return std::fabs(l.placed - l.wanted) > 0.05 * height; };
  const double longest = sheet.ScaleToSheetY(kLongestLeader);
  for (const double scale : kTextScales) {
    height = sheet.ScaleToSheetY(size * scale);
    gap = sheet.ScaleToSheetY(0.6 * size * scale);
    const double spacing = std::max(kTextSpacing * sheet.unitY, 0.2 * height);
    const double clearance = 0.1 * height;
    std::vector<LaneBlock> blocks;
    std::vector<double> reach;
    for (const Label& l : labels) {
      const double half = bands[l.first].lower.empty() ? height / 2 : gap + height / 2;
      blocks.push_back({l.wanted, half, half, 0});
      // How far it may move: its leader, from leaderX to its box's side, no longer than longest.
      const double across = std::max(0.0, boxOf(l, 0).left - 0.2 * height - leaderX);
      reach.push_back(across < longest ? std::sqrt(longest * longest - across * across) : 0.0);
    }
    const bool last = scale == kTextScales.back();
    bool set = SetWithinReach(blocks, lines, spacing, clearance, reach, 0.05 * height);
    if (!set && last) SetBlocksApart(blocks, lines, spacing, clearance, kMostClassesBetweenLines), set = true;
    if (!set) continue;
    for (std::size_t k = 0; k < labels.size(); ++k) labels[k].placed = blocks[k].placed;
    break;
  }
  std::size_t k = 0;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    if (k < labels.size() && labels[k].first == i) {
      const Label& l = labels[k++];
      const Band& b = bands[i];
      const double y = l.placed;
      if (b.lower.empty()) {
        NoteLabelTarget({handle, x1, l.bottom, x2, l.top});
        handle = PutText(out, textLayer, handle, mid, y, height, b.upper, 0.8, kAlignCentre, kAlignMiddle);
      } else {
        NoteLabelTarget({handle, x1, l.bottom, x2, l.top});
        handle = PutText(out, textLayer, handle, mid, y + gap, height, b.upper, 0.8, kAlignCentre, kAlignMiddle);
        NoteLabelTarget({handle, x1, l.bottom, x2, l.top});
        handle = PutText(out, textLayer, handle, mid, y - gap, height, b.lower, 0.8, kAlignCentre, kAlignMiddle);
      }
      if (led(l)) {
        const Leader leader = leaderOf(l, y);
        handle = PutLine(out, lineLayer, handle, leader.x1, leader.y1, leader.x2, leader.y2);
      }
    }
    handle = PutLine(out, lineLayer, handle, x1, bands[i].bottom, x2, bands[i].bottom);
  }
  return handle;
}

}  // namespace dravix
