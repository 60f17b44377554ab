// The steps both simplified logs share: column layout, origin, frames and
// grid lines, depth ticks, header flag and rows, graph scales.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/log_title.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "dravix/draw/graph_area.h"
#include "dravix/draw/graphs/graph_drawers.h"
#include "dravix/draw/label_targets.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/simple_log/simple_log.h"
#include "dravix/draw/strips/strip_drawers.h"
#include "dravix/draw/text_room.h"
#include "dravix/log_cells.h"
#include "dravix/program_state.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr double kDegreesToRadians = 0.01745327777777778;
constexpr int kMaxGridLines = 100;
constexpr int kMaxScaleLabels = 21;
constexpr double kNarrowestLabel = 0.2;  // scale labels are never narrowed below this
constexpr double kChartGap = 4.0;
constexpr double kRowClearance = 1.25;   // header rows stand this many row heights apart, across their slant
constexpr double kLeastRowCosine = 0.3;  // rows turned steeper are spaced as at about 73 degrees

const std::string& Layer(int line) { return Settings().texts[static_cast<std::size_t>(line)]; }
double Real(int line) { return Settings().reals[static_cast<std::size_t>(line)]; }
int Int(int line) { return Settings().ints[static_cast<std::size_t>(line)]; }
const std::string& Item(const LogTables& t, int row, int col) { return t.ActiveItemTable(row, col); }
double ItemNumber(const LogTables& t, int row, int col) { return borlex::ReadCellNumber(Item(t, row, col)); }

EntityHandle Text(plat::fs::FileWriter& out, const SheetTransform& sheet, const std::string& layer, EntityHandle h,
                  double x, double y, double height, const std::string& text, double rotation, double width, int alignH,
                  int alignV) {
  out.Write(DxfText(layer, h, x, y, x, y, sheet.ScaleToSheetY(height), text, rotation, width, alignH, alignV));
  return h + 1;
}

// Step 1: the listed columns side by side.
void LayOutColumns(const LogTables& t, SimpleLogFrame& f, double chartWidth) {
  double s = 0.0;
  for (int i = 1; i <= 4; ++i) {
    int c = ClassifyColumnName(Item(t, 0, i));
    if (c < 1) break;
    // Without a chart a "水位" column counts as graph column 2.
    if (c == 5 && chartWidth < 0) c = 4;
    const auto k = static_cast<std::size_t>(c);
    const double gap = c == 5 ? kChartGap : Real(5 + c);
    const double width = c == 5 ? chartWidth : Real(c);
    f.left[k] = s;
    f.mid[k] = s + gap;
    f.right[k] = f.mid[k] + width;
    s = f.right[k];
    f.present[k] = true;
    if (f.firstColumn == 0) f.firstColumn = c;
  }
}

// Step 2: the edge by row 0 cell 7.
double AnchorOf(const LogTables& t, const SimpleLogFrame& f) {
  switch (borlex::ReadCellInteger(Item(t, 0, kItemFlagPosition))) {
    case 1: return f.right[1];
    case 2: return f.mid[2];
    case 3: return f.right[2];
    case 4: return f.mid[3];
    case 5: return f.right[3];
    case 6: return f.mid[4];
    case 7: return f.right[4];
    default: return f.mid[1];
  }
}

// Step 4: frames, and the grid lines of the graph columns.
EntityHandle DrawFrames(plat::fs::FileWriter& out, const LogTables& t, EntityHandle h, const SimpleLogFrame& f) {
  const SheetTransform& sheet = f.sheet;
  const std::string& frameLayer = Layer(24);
  for (std::size_t c = 1; c <= 4; ++c) {
    if (!f.present[c]) continue;
    const double xm = sheet.ToSheetX(f.mid[c]), xr = sheet.ToSheetX(f.right[c]);
    h = PutLine(out, frameLayer, h, xm, f.bottom, xm, f.top);
    h = PutLine(out, frameLayer, h, xm, f.top, xr, f.top);
    h = PutLine(out, frameLayer, h, xr, f.bottom, xr, f.top);
    h = PutLine(out, frameLayer, h, xm, f.bottom, xr, f.bottom);
    for (const double X : GraphGridLines(t, f, c)) {
      out.Write(Int(60) != 0 ? DxfDotLine(Layer(25), h, X, f.top, X, f.bottom)
                             : DxfLine(Layer(25), h, X, f.top, X, f.bottom));
      ++h;
    }
  }
  return h;
}

// Step 5: a tick and its metre every metre down the first column, and the
// log's bottom labelled too: its metre, or its depth "%.2f" between metres
// (a metre number too close above it gives way). A metre number gives way
// to a boundary's depth label in its lane too: the label names the depth
// more closely, and the tick stays.
EntityHandle DrawDepthTicks(plat::fs::FileWriter& out, EntityHandle h, const SimpleLogFrame& f,
                            const LogTables& t) {
  const SheetTransform& sheet = f.sheet;
  if (Int(29) == 0 || !(f.depth > 0)) return h;
  const double m = f.FirstMid();
  const double x = sheet.ToSheetX(m - Real(27));
  // The bottom as its label gives it: a depth whose "%.2f" is a whole metre
  // is that metre, labelled once.
  const double last = std::round(f.depth * 100.0) / 100.0;
  const bool whole = last == std::round(last);
  const double bottom = sheet.LevelToSheetY(last);
  const double apart = sheet.ScaleToSheetY(Real(14)) + kTextSpacing;  // two numbers' middles
  auto number = [&](double y, const std::string& text) {
    h = Text(out, sheet, Layer(21), h, x, y, Real(14), text, 0.0, 0.5, kAlignRight, kAlignMiddle);
  };
  TextRoom labels;
  if (f.present[1])
    for (const LayerDepthLabel& l :
         PlaceLayerDepthLabels(t, sheet, sheet.ToSheetX(f.mid[1]), sheet.ToSheetX(f.right[1]), f.flagPointsLeft))
      labels.Take(l.text.Box());
  auto clear = [&](double y, const std::string& text) {
    return labels.Free(PlacedText{x, y, sheet.ScaleToSheetY(Real(14)), 0.5, kAlignRight, kAlignMiddle, text}.Box());
  };
  for (int d = 0; d < last && d <= 10000; ++d) {
    const double y = sheet.LevelToSheetY(d);
    h = PutLine(out, Layer(24), h, sheet.ToSheetX(m), y, sheet.ToSheetX(m - 1.0), y);
    const std::string text = plat::Format("%d", d);
    if ((whole || std::fabs(y - bottom) >= apart) && clear(y, text)) number(y, text);
  }
  const std::string end = whole ? plat::Format("%d", static_cast<int>(std::lround(last))) : plat::Format("%.2f", last);
  if (last <= 10000 && clear(bottom, end)) number(bottom, end);
  return h;
}

// " 経度%s%sﾟ%s'%s" + '"' + " " of cells first..first+2, or the word alone.
std::string CoordinateRow(const LogTables& t, const char* word, int first) {
  const borlex::TextTable& z = t.Z;
  if (z[first].empty() && z[first + 1].empty()) return std::string(" ") + word;
  // Each part as the title reader reads it; one that is no number drawn as none.
  const borlex::TitleCoordinate c = borlex::ReadTitleCoordinate(z, first);
  return plat::Format(" %s%s%sﾟ%s'%s", word, Settings().texts[36].c_str(),
                      borlex::TitleCoordinate::Text(c.degree).c_str(), borlex::TitleCoordinate::Text(c.minute).c_str(),
                      borlex::TitleCoordinate::Text(c.second).c_str()) +
         "\" ";
}

// Steps 6 and 7: the flag and the header rows.
EntityHandle DrawHeader(plat::fs::FileWriter& out, const LogTables& t, EntityHandle h, SimpleLogFrame& f) {
  const SheetTransform& sheet = f.sheet;
  const double a = Int(31);
  const double cosine = f.flagPointsLeft ? -std::cos(a * kDegreesToRadians) : std::cos(a * kDegreesToRadians);
  f.textRotation = f.flagPointsLeft ? 360 - a : a;
  f.textAlign = f.flagPointsLeft ? kAlignRight : kAlignLeft;
  const double x0 = sheet.ToSheetX(f.anchor);
  const ConversionSettings& s = Settings();
  const borlex::TextTable& z = t.Z;
  int rows = s.ints[44] != 0 || s.ints[45] != 0 ? 4 : 2;
  // A vertical hole has no angle or azimuth to show; an angle that is no
  // number shows as written.
  double angle = 0;
  const borlex::NumberRead angleRead = borlex::ReadNumberText(z[kTitleHoleAngle], &angle);
  const bool vertical = angleRead == borlex::NumberRead::Empty ||
                        (borlex::HasNumber(angleRead) && (std::trunc(angle) == 0 || std::trunc(angle) == 180));
  const bool angleRows = s.ints[47] != 0 && !vertical;
  if (angleRows) rows += 2;
  // Rows turned by the flag's angle stand their pitch times its cosine
  // apart: at least a row's height and a gap, or they touch. The pole grows
  // by what that adds, so that the lowest row keeps its place.
  const double pitch = HeaderRowPitch(rows);
  const double turned = std::max(std::cos(a * kDegreesToRadians), kLeastRowCosine);
  const double p = std::max(pitch, kRowClearance * Real(14) / turned);
  const double yt = f.top + sheet.ScaleToSheetY(Int(32) + rows * (p - pitch));
  const double flag = sheet.ScaleToSheetX(Int(33));
  h = PutLine(out, Layer(24), h, x0, f.top, x0, yt);
  h = PutLine(out, Layer(24), h, x0, yt, x0 + flag * cosine, yt + flag * std::sin(a * kDegreesToRadians));
  f.header = {std::min(x0, x0 + flag * cosine), f.top, std::max(x0, x0 + flag * cosine),
              std::max(yt, yt + flag * std::sin(a * kDegreesToRadians)), false};

  const std::string& header = s.texts[22];
  auto put = [&](double below, double height, double width, const std::string& text) {
    const double y = yt - sheet.ScaleToSheetY(below);
    // Each row hangs from the boring's pole: it labels the pole's point at its foot.
    if (text.find_first_not_of(' ') != std::string::npos) NoteLabelTarget({h, x0, y, x0, y});
    h = Text(out, sheet, header, h, x0, y, height, text, f.textRotation, width, f.textAlign, kAlignBottom);
    // The rotated text's corners, into what the header covers.
    const double r = f.textRotation * kDegreesToRadians, hh = sheet.ScaleToSheetY(height);
    const double length = (f.textAlign == kAlignRight ? -1 : 1) * TextWidth(text, hh, width);
    for (double along : {0.0, length})
      for (double up : {0.0, hh}) {
        const double cx = x0 + along * std::cos(r) - up * std::sin(r), cy = y + along * std::sin(r) + up * std::cos(r);
        f.header = {std::min(f.header.left, cx), std::min(f.header.bottom, cy), std::max(f.header.right, cx),
                    std::max(f.header.top, cy), false};
      }
  };
  const borlex::TextTable& sh = t.SectionHeader;
  put(0, s.reals[15], 0.75, (s.ints[41] != 0 ? " No." : " ") + sh[kHeaderBoringName] + " ");
  // The elevation and the depth as the title reader reads them (full-width
  // digits, "T.P.", "GL-" and a unit "m" read); one the header does not give,
  // or that is no number (named after the open), is drawn as nothing after
  // its caption.
  const auto metres = [](const borlex::TitleNumber& n) {
    return borlex::HasNumber(n.read) ? plat::Format("%5.2fm", n.value) : std::string();
  };
  put(p + 1.0, s.reals[14], 0.8,
      plat::Format(" %s%s%s ", sh[kHeaderElevationCaption].c_str(), s.texts[35].c_str(),
                   metres(borlex::ReadTitleElevation(sh[kHeaderElevation])).c_str()));
  put(2 * p + 1.0, s.reals[14], 0.8,
      plat::Format(" %s%s%s ", s.texts[37].c_str(), s.texts[36].c_str(),
                   metres(borlex::ReadTitleDepth(sh[kHeaderDepth])).c_str()));
  const double longitudeAt = s.ints[48] == 0 ? 3 * p + 1.0 : 4 * p + 1.0;
  const double latitudeAt = s.ints[48] == 0 ? 4 * p + 1.0 : 3 * p + 1.0;
  if (s.ints[45] != 0) put(longitudeAt, s.reals[14], 0.8, CoordinateRow(t, "経度", 54));
  if (s.ints[44] != 0) put(latitudeAt, s.reals[14], 0.8, CoordinateRow(t, "緯度", 51));
  if (angleRows) {
    put(5 * p + 1.0, s.reals[14], 0.8, plat::Format(" 角度%s%sﾟ ", s.texts[36].c_str(), z[kTitleHoleAngle].c_str()));
    put(6 * p + 1.0, s.reals[14], 0.8, plat::Format(" 方位%sN%sﾟ ", s.texts[36].c_str(), z[kTitleHoleAzimuth].c_str()));
  }
  return h;
}

constexpr double kScaleLabelGap = 0.5;  // the least gap between scale labels, in label heights

constexpr double kSmallestLabel = 0.5;  // scale labels are never made smaller than this part of their height

// Lays out one scale row's labels (sheet millimetres, in the order of the
// row) so that no two come closer than gapFactor of their height: they are
// set in one lane along the row, each as near its place as the others allow.
// While one would move more than half its width, the row's labels are
// narrowed together (not below kNarrowestLabel), then made smaller (not
// below kSmallestLabel of their height). Every label is written.
void SetScaleLabelsApart(std::vector<PlacedText>& labels, double gapFactor) {
  if (labels.empty()) return;
  const double height = labels[0].height;
  for (;;) {
    std::vector<LaneBlock> lane;
    for (const PlacedText& label : labels) {
      // The lane runs from the row's left end to its right: its "up" is left.
      const TextBox box = label.Box();
      lane.push_back({-label.x, label.x - box.left, box.right - label.x, 0.0});
    }
    SetInLane(lane, std::max(kTextSpacing, gapFactor * labels[0].height));
    bool far = false;
    for (std::size_t i = 0; i < labels.size(); ++i)
      far = far || std::fabs(lane[i].placed - lane[i].wanted) > (lane[i].above + lane[i].below) / 2 + 1e-9;
    const bool narrowest = labels[0].widthFactor <= kNarrowestLabel + 1e-9;
    const bool smallest = labels[0].height <= kSmallestLabel * height + 1e-9;
    if (!far || (narrowest && smallest)) {
      for (std::size_t i = 0; i < labels.size(); ++i)
        if (std::fabs(lane[i].placed - lane[i].wanted) > 1e-9) labels[i].x = -lane[i].placed;
      return;
    }
    for (PlacedText& label : labels) {
      if (!narrowest) label.widthFactor = std::max(kNarrowestLabel, label.widthFactor - 0.1);
      else label.height = std::max(kSmallestLabel * height, label.height - 0.1 * height);
    }
  }
}

// Step 8: the two scale rows of one graph column.
EntityHandle DrawGraphScales(plat::fs::FileWriter& out, const LogTables& t, EntityHandle h, const SimpleLogFrame& f,
                             int column) {
  const SheetTransform& sheet = f.sheet;
  const auto c = static_cast<std::size_t>(column + 2);
  if (!f.present[c]) return h;
  const double mid = f.mid[c], right = f.right[c];
  const bool reversed = borlex::ReadCellInteger(Item(t, 0, 4 + column)) == 1;
  const double l16 = Real(16);
  for (int k = 0; k < 2; ++k) {
    const int start = borlex::ReadCellInteger(Item(t, column, 11 + 3 * k));
    int end = borlex::ReadCellInteger(Item(t, column, 12 + 3 * k));
    const int step = std::abs(borlex::ReadCellInteger(Item(t, column, 13 + 3 * k)));
    const std::string& title = Item(t, column, 17 + k);
    const double y = f.top + sheet.ScaleToSheetY((k == 0 ? 2.7 : 0.2) * l16);
    if (step > 0 && start != end) {
      const bool swedish = column == 1 && HoldsText(title, "sw");
      if (swedish && end != 200 && end != 400 && end != 800) end = 800;
      const int dir = end > start ? 1 : -1;
      const double span = std::abs(static_cast<double>(end) - start);
      // Labels closer than a digit's width read as one number ("300400"):
      // they stand at least that far apart. They are measured in sheet
      // millimetres, so that every drawing unit chooses the same labels.
      const double ux = sheet.ScaleToSheetX(1.0) > 0 ? sheet.ScaleToSheetX(1.0) : 1.0;
      const double uy = sheet.ScaleToSheetY(1.0) > 0 ? sheet.ScaleToSheetY(1.0) : 1.0;
      std::vector<PlacedText> labels;
      std::vector<double> positions;  // each label's x before the sheet transform
      for (int i = 0; i < kMaxScaleLabels; ++i) {
        const long long v = start + static_cast<long long>(dir) * i * step;
        if (dir > 0 ? v > end : v < end) break;
        const double fraction = swedish ? SwedishScaleFraction(static_cast<double>(v), end) : i * step / span;
        const double x = reversed ? right - fraction * (right - mid) : mid + fraction * (right - mid);
        const int align = i == 0 ? (reversed ? kAlignRight : kAlignLeft) : kAlignCentre;
        labels.push_back({sheet.ToSheetX(x) / ux, y / uy, l16, 0.5, align, kAlignBottom, plat::Format("%lld", v)});
        positions.push_back(x);
      }
      // Where the scale crowds its labels (the Swedish scale's upper end)
      // they move apart along the row (SetScaleLabelsApart).
      std::vector<double> places;
      for (const PlacedText& label : labels) places.push_back(label.x);
      SetScaleLabelsApart(labels, kScaleLabelGap);
      for (std::size_t i = 0; i < labels.size(); ++i) {
        PlacedText drawn = labels[i];
        // A label left at its place keeps its sheet x exactly, in any unit.
        drawn.x = drawn.x == places[i] ? sheet.ToSheetX(positions[i]) : drawn.x * ux;
        drawn.y = y;
        drawn.height = sheet.ScaleToSheetY(labels[i].height);
        out.Write(drawn.Entity(Layer(22), h++));
      }
    }
    // Titles above their own labels: row 0's above row 0, row 1's between.
    if (!title.empty())
      h = Text(out, sheet, Layer(22), h, sheet.ToSheetX(mid), y + sheet.ScaleToSheetY(1.2 * l16), Real(14), title, 0.0,
               0.8, kAlignLeft, kAlignBottom);
  }
  return h;
}

}  // namespace

std::vector<double> GraphGridLines(const LogTables& t, const SimpleLogFrame& f, std::size_t c) {
  std::vector<double> xs;
  if (c < 3 || c > 4 || !f.present[c]) return xs;
  const double step = ItemNumber(t, static_cast<int>(c) - 2, 9) * (f.right[c] - f.mid[c]) * 0.01;
  if (!(std::fabs(step) > 0.001)) return xs;
  for (int k = 1; k <= kMaxGridLines; ++k) {
    const double x = f.mid[c] + k * step;
    if (!(x < f.right[c])) break;
    xs.push_back(f.sheet.ToSheetX(x));
  }
  return xs;
}

int ClassifyColumnName(const std::string& name) {
  static const std::pair<const char*, int> kTests[] = {{"図", 1}, {"岩", 2}, {"１", 3}, {"２", 4},
                                                       {"1", 3},  {"2", 4},  {"水位", 5}};
  for (const auto& [word, code] : kTests)
    if (HoldsText(name, word)) return code;
  return 0;
}

int ClassifyGraphName(const std::string& name) {
  static const std::pair<const char*, int> kTests[] = {{"Ｎ値", 1}, {"N値", 1}, {"Ｒ", 2},  {"最", 3},
                                                       {"ル", 4},   {"ス", 5},  {"ｑ", 6},  {"ミ", 7},
                                                       {"Ｎｄ", 8}, {"Nd", 8},  {"RQ", 2},  {"qu", 6}};
  for (const auto& [word, kind] : kTests)
    if (HoldsText(name, word)) return kind;
  return 0;
}

double HeaderRowPitch(int rows) {
  return std::min(Real(14) * 1.3, (Int(32) - 1.0) / rows);
}

EntityHandle DrawSimpleLogFrame(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                                double offset, EntityHandle handle, double chartWidth, SimpleLogFrame& f) {
  f = {};
  LayOutColumns(t, f, chartWidth);
  // Which way the header's flag points decides the side of the boundary
  // labels, which the depth ticks' numbers give way to.
  f.flagPointsLeft = borlex::ReadCellInteger(Item(t, 0, kItemFlagReversed)) != 0;
  f.anchor = AnchorOf(t, f);
  f.sheet = sheet.At(offset >= 0.01 ? offset - sheet.horizontalScale * 0.001 * f.anchor : 0.0);
  f.depth = borlex::ReadTitleDepth(t.SectionHeader[kHeaderDepth]).value;
  f.top = sheet.LevelToSheetY(0.0);
  f.bottom = sheet.LevelToSheetY(f.depth);
  EntityHandle h = DrawFrames(out, t, handle, f);
  h = DrawDepthTicks(out, h, f, t);
  h = DrawHeader(out, t, h, f);
  h = DrawGraphScales(out, t, h, f, 1);
  return DrawGraphScales(out, t, h, f, 2);
}

}  // namespace dravix
