// The blow-count graphs: N value, Nd and mini-ram.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "common/log_title.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "common/test_count.h"
#include "dravix/draw/graph_area.h"
#include "dravix/draw/graphs/graph_drawers.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/text_room.h"
#include "dravix/log_cells.h"
#include "dravix/program_state.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr int kCapStepLine = 52;
constexpr int kMarkerLine = 53;
constexpr int kLabelLine = 54;
constexpr int kGraphWidthLine = 3;
constexpr int kLabelHeightLine = 16;
constexpr double kOverCapShift = 0.01;  // metres: a line to an over-cap point stops short of it

// How one table is read.
struct BlowTable {
  const TextTable& table;
  int lastRow;
  int breakColumn;
  bool breakOnAnyPositive;  // else only a flag of 1 breaks
  int reference;            // the reference penetration, cm
  bool pointAtDepth;        // else at the middle of the test interval
  bool rawLabel;            // the blows text as the label
  double bottom;            // the log's depth, where its frame ends (0 when none)
  borlex::TestCount (*read)(std::string_view);  // the count rule of the table's test
};

std::string FormatCount(const borlex::TestCount& count) {
  if (count.kind != borlex::TestCountKind::Count) return count.typed;
  if (count.hasPenetration) return plat::Format("%d/", count.blows) + count.penetrationMillimetres;
  return plat::Format("%d", count.blows);
}

// The log's depth as the frame is drawn to it, 0 when the header has none.
double LogBottom(const LogTables& tables) {
  const double d = borlex::ReadTitleDepth(tables.SectionHeader[kHeaderDepth]).value;
  return std::isfinite(d) && d > 0 ? d : 0.0;
}

EntityHandle DrawBlowCounts(plat::fs::FileWriter& out, const SheetTransform& sheet, const std::string& textLayer,
                            const std::string& lineLayer, EntityHandle handle, double x1, double x2, double fullScale,
                            int reversed, const BlowTable& t, int swedishFile, int nValueMode,
                            const std::vector<double>& gridLines) {
  const std::optional<GraphArea> area = MakeGraphArea(x1, x2, fullScale, reversed);
  if (!area) return handle;
  const ConversionSettings& s = Settings();
  const double cap = 10.0 * s.ints[kCapStepLine] + 50;
  const double tick = 0.1 * s.reals[kGraphWidthLine] * (area->reversed ? -1 : 1);
  const double radius = sheet.ScaleToSheetY(std::max(0.2 * s.reals[kLabelHeightLine], 0.2));
  const double textHeight = sheet.ScaleToSheetY(s.reals[kLabelHeightLine]);
  const int labelMode = s.ints[kLabelLine];
  const int markerMode = s.ints[kMarkerLine];

  // Label anchor and alignment: 3 and 5 at the end edge, others at the
  // start edge; 3 and 4 right-aligned and pulled back, others left-aligned
  // and pushed on; a reversed column mirrors the alignment.
  const double anchor = labelMode == 3 || labelMode == 5 ? area->end : area->start;
  const bool right = (labelMode == 3 || labelMode == 4) != area->reversed;
  const int align = right ? kAlignRight : kAlignLeft;
  const double offset = sheet.ScaleToSheetX(s.reals[kLabelHeightLine] * (right ? -0.4 : 0.4));

  // A label centred on a reading at the log's bottom would run across the
  // frame's bottom line: it stands just above it instead.
  const double frameBottom = t.bottom > 0 ? sheet.LevelToSheetY(t.bottom) : -HUGE_VAL;
  auto labelY = [&](double y) {
    return y - textHeight / 2 < frameBottom + kTextSpacing && y > frameBottom - textHeight / 2
               ? frameBottom + kTextSpacing + textHeight / 2
               : y;
  };

  // A text inside the graph stands between two of its grid lines (given
  // for the simplified log's columns), the label offset clear of them:
  // where the first room from its place holds it, else further on, else
  // narrowed to the widest room within from..to.
  std::vector<double> grid = {std::min(x1, x2), std::max(x1, x2)};
  grid.insert(grid.begin() + 1, gridLines.begin(), gridLines.end());
  const double gap = std::abs(offset);
  auto write = [&](EntityHandle h, PlacedText text, double from, double to) {
    if (!gridLines.empty() && text.x > grid.front() && text.x < grid.back())
      SetBetweenGridLines(text, grid, from, to, text.alignH == kAlignLeft, gap);
    out.Write(text.Entity(textLayer, h));
    return h + 1;
  };
  // A label at the graph's edge, within the graph.
  auto edgeLabel = [&](EntityHandle h, double y, const std::string& text) {
    return write(h, PlacedText{anchor + offset, y, textHeight, 0.5, align, kAlignMiddle, text}, grid.front(),
                 grid.back());
  };

  // A text written beside a point (自沈 at the axis, 貫入不能 at the scale's
  // end) stands inside the graph, off the point by the label offset.
  auto besidePoint = [&](EntityHandle h, double x, double y, const std::string& text) {
    const bool atStart = std::abs(x - area->start) < std::abs(x - area->end);
    const bool towardsRight = atStart != area->reversed;
    const double shift = sheet.ScaleToSheetX(s.reals[kLabelHeightLine] * 0.4) * (towardsRight ? 1 : -1);
    const PlacedText word{x + shift, y + radius, textHeight, 0.5, towardsRight ? kAlignLeft : kAlignRight,
                          kAlignBottom, text};
    return towardsRight ? write(h, word, x + shift, grid.back()) : write(h, word, grid.front(), x + shift);
  };

  // A label at its point (line 54 at 1) stands off the point by the label
  // offset; where that would carry it past the graph's far edge (a count at
  // the cap), it stands as far off on the point's other side, in the graph
  // as a word beside its point does.
  auto atPoint = [&](EntityHandle h, double x, double y, const std::string& text) {
    const double w = TextWidth(text, textHeight, 0.5);
    auto inside = [&](double at, int alignH) {
      const double left = alignH == kAlignRight ? at - w : at;
      return left >= grid.front() - 1e-9 && left + w <= grid.back() + 1e-9;
    };
    const int other = align == kAlignRight ? kAlignLeft : kAlignRight;
    const bool turned = !inside(x + offset, align) && inside(x - offset, other);
    return PutText(out, textLayer, h, turned ? x - offset : x + offset, labelY(y), textHeight, text, 0.5,
                   turned ? other : align, kAlignMiddle);
  };

  std::vector<PointLabel> labelled;  // each label by the y of the reading it labels
  bool startsLine = true;
  double prevX = 0, prevMid = 0, prevN = 0, prevDepth = 0;
  for (int row = 1; row <= t.lastRow && StartsNumeric(t.table(row, 1)); ++row) {
    const double depth = borlex::ReadCellNumber(t.table(row, 1));
    const std::string& blows = t.table(row, 2);
    const borlex::TestCount count = t.read(blows);
    const bool plotted = count.HasN() || count.BeyondScale() || count.kind == borlex::TestCountKind::SelfSinking;
    const double typedY = sheet.LevelToSheetY(depth + TestPenetration(count, t.reference) * 0.005);
    if (!plotted) {
      // Not read as a count: no point; the text as typed where labels stand.
      if (count.kind != borlex::TestCountKind::Empty && labelMode >= 2 && labelMode <= 5) {
        labelled.push_back({handle, typedY});
        handle = edgeLabel(handle, labelY(typedY), count.typed);
      }
      startsLine = true;
      prevDepth = depth;
      continue;
    }
    const double penetration = TestPenetration(count, t.reference);
    double mid = depth;
    if (swedishFile == 1)
      mid = (depth + (nValueMode != 0 ? prevDepth : depth)) / 2;
    else if (!t.pointAtDepth)
      mid = (depth + (depth + penetration * 0.01)) / 2;
    const double y = sheet.LevelToSheetY(mid);
    // Beyond any scale (50/0, 貫入不能): plotted at the cap, as an N past it.
    const double n = count.BeyondScale() ? std::numeric_limits<double>::infinity() : TestNValue(count, t.reference);
    const double x = area->At(std::min(n, cap));
    const bool word = count.kind != borlex::TestCountKind::Count;

    if (labelMode >= 1 && labelMode <= 5 && !(word && labelMode == 1)) {
      const std::string label = word ? count.typed : t.rawLabel ? blows : FormatCount(count);
      labelled.push_back({handle, y});
      handle = labelMode == 1 ? atPoint(handle, x, y, label) : edgeLabel(handle, labelY(y), label);
    } else if (word) {
      labelled.push_back({handle, y});
      handle = besidePoint(handle, x, y, count.typed);
    }

    bool breaks = false;
    if (swedishFile != 1) {
      const int flag = borlex::ReadCellInteger(t.table(row, t.breakColumn));
      breaks = t.breakOnAnyPositive ? flag > 0 : flag == 1;
    }
    if (!startsLine && !breaks) {
      const double from = sheet.LevelToSheetY(prevMid + (prevN > cap ? kOverCapShift : 0));
      const double to = sheet.LevelToSheetY(mid - (n > cap ? kOverCapShift : 0));
      handle = PutLine(out, lineLayer, handle, prevX, from, x, to);
    }

    // 自沈 is a point at the axis: circles, as an N of 0 over less than the
    // reference penetration.
    const bool selfSinking = count.kind == borlex::TestCountKind::SelfSinking;
    const bool circles = (n > 0 && n <= cap) || (n == 0 && (selfSinking || penetration < t.reference)) ||
                         (n > cap && markerMode != 1);
    if (n > cap && (markerMode == 1 || markerMode == 2))
      handle = PutLine(out, lineLayer, handle, x, y, x - tick, y);
    else if (n == 0 && !selfSinking && penetration >= t.reference)
      handle = PutLine(out, lineLayer, handle, x, y, x + tick, y);  // full penetration without a blow
    if (circles) {
      handle = PutCircle(out, lineLayer, handle, x, y, radius);
      handle = PutCircle(out, lineLayer, handle, x, y, 0.7 * radius);
    }

    startsLine = false;
    prevX = x;
    prevMid = mid;
    prevN = n;
    prevDepth = depth;
  }
  NotePointLabelRows(labelled, x1, x2, std::fabs(sheet.LevelToSheetY(0.5) - sheet.LevelToSheetY(0.0)));
  return handle;
}

constexpr int kSoundingRows = 150;

}  // namespace

std::string FormatBlowCount(const std::string& blows) { return FormatCount(borlex::ReadTestCount(blows)); }

EntityHandle DrawGraphColumnA(plat::fs::FileWriter& out, const LogTables& tables, const SheetTransform& sheet,
                              const std::string& textLayer, const std::string& lineLayer, EntityHandle handle,
                              double x1, double x2, double fullScale, int reversed, int swedishFile, int nValueMode,
                              const std::vector<double>& grid) {
  const BlowTable t{tables.C, borlex::kSptRows, 6, false, 30, false, false, LogBottom(tables), borlex::ReadTestCount};
  return DrawBlowCounts(out, sheet, textLayer, lineLayer, handle, x1, x2, fullScale, reversed, t, swedishFile,
                        nValueMode, grid);
}

EntityHandle DrawGraphColumnB(plat::fs::FileWriter& out, const LogTables& tables, const SheetTransform& sheet,
                              const std::string& textLayer, const std::string& lineLayer, EntityHandle handle,
                              double x1, double x2, double fullScale, int reversed, const std::vector<double>& grid) {
  const BlowTable t{tables.c, kSoundingRows, 4, true, 30, true, false, LogBottom(tables), borlex::ReadSoundingCount};
  return DrawBlowCounts(out, sheet, textLayer, lineLayer, handle, x1, x2, fullScale, reversed, t, 0, 0, grid);
}

EntityHandle DrawGraphColumnC(plat::fs::FileWriter& out, const LogTables& tables, const SheetTransform& sheet,
                              const std::string& textLayer, const std::string& lineLayer, EntityHandle handle,
                              double x1, double x2, double fullScale, int reversed, const std::vector<double>& grid) {
  const BlowTable t{tables.c, kSoundingRows, 4, true, 20, false, true, LogBottom(tables), borlex::ReadSoundingCount};
  return DrawBlowCounts(out, sheet, textLayer, lineLayer, handle, x1, x2, fullScale, reversed, t, 0, 0, grid);
}

}  // namespace dravix
