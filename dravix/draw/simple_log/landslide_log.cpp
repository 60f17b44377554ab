// The landslide log: the simplified log with its water-level chart, the
// graphs of kinds 1..4 only and the observation pipe.
//
// The chart: each dated reading of w (column 1 level depth, column 2 date,
// column 7 year, columns 3 and 4 the two levels compared for the fill) owns
// a strip of 7.5 mm. In the strip: the date rotated at 2.5 hanging from the
// top (from under the mark when the mark would reach it), the mark at 4.0
// with a dashed line from the top down to it, its level rotated at 5.5 below
// it, and the strip's edge line at 7.5. The drilling
// records (J: column 1 depth, column 2 "month/day") mark in the strip's free
// first 2 mm how deep the hole was on the reading's day: a bar at 1.0 from
// the top down to the deepest record of that day, with a 1 mm foot.
#include <algorithm>
#include <cmath>

#include "common/date_text.h"
#include "common/log_title.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "dravix/draw/geology_column.h"
#include "dravix/draw/graph_area.h"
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

constexpr double kReadingWidth = 7.5;
constexpr double kDateAt = 2.5;
constexpr double kMarkAt = 4.0;
constexpr double kLevelAt = 5.5;
constexpr double kDateGap = 1.0;  // between a reading's date and its strip line
constexpr double kMarkHalfWidth = 1.6;
constexpr double kMarkHeight = 1.0;
constexpr double kDrilledAt = 1.0;
constexpr double kDrilledFoot = 0.5;  // half-width
constexpr int kMaxReadings = 50;
constexpr int kMaxDrillingRows = 200;
constexpr int kMaxPipeRows = 30;

const std::string& Layer(int line) { return Settings().texts[static_cast<std::size_t>(line)]; }

bool IsNumber(const std::string& text) { return borlex::IsNumericText(text) == 1; }

int CountRows(const borlex::TextTable& t, int column, int limit) {
  int n = 0;
  while (n < limit && IsNumber(t(n + 1, column))) ++n;
  return n;
}

// The year as written: two digits for 1900..2099, unchanged otherwise.
int ShortYear(int year) {
  if (year >= 2000) return year - 2000;
  if (year >= 1900) return year - 1900;
  return year;
}

// A date cell's year (when it gives one), month and day, by the one date
// rule ("4/12", "2023/04/12", "H20.4.12", full-width digits); a cell that
// holds no date gives none.
struct DateFields {
  bool read = false;
  std::string year;
  int month = 0, day = 0;
};

DateFields SplitDate(const std::string& date) {
  DateFields d;
  if (borlex::DateValue v; borlex::HasDate(borlex::ReadDateText(date, &v))) {
    d.read = true;
    if (v.hasYear) d.year = plat::Format("%d", v.year);
    d.month = v.month;
    d.day = v.day;
  }
  return d;
}

// " yy/mm/dd" of a reading: month and day from the date cell, the year from
// column 7 (or the date's own year when column 7 is empty). A cell the date
// rule cannot read ("04/13朝", "4/31") stands as typed, after column 7's year
// unless it writes one of its own (the open named it); an empty cell gives
// the year alone.
std::string ReadingDate(const LogTables& t, int row) {
  const borlex::TextTable& w = t.w;
  const DateFields d = SplitDate(w(row, kWaterDateColumn));
  const std::string& yearCell = w(row, 7);
  // The year by the date rule ("2008", "08", "H20"); one it does not read
  // stands as typed.
  const std::string& yearText = yearCell.empty() ? d.year : yearCell;
  int year = 0;
  const borlex::DateRead yearRead = borlex::ReadYearText(yearText, &year);
  const std::string yy = yearRead == borlex::DateRead::NotDate ? borlex::TrimBlanks(yearText)
                         : plat::Format("%02d", ShortYear(borlex::HasDate(yearRead) ? year : 0));
  if (d.read) return plat::Format(" %s/%02d/%02d", yy.c_str(), d.month, d.day);
  const std::string typed = borlex::TrimBlanks(w(row, kWaterDateColumn));
  if (typed.empty()) return yearCell.empty() ? std::string() : " " + yy;
  const bool ownYear = std::count(typed.begin(), typed.end(), '/') >= 2;
  return yearCell.empty() || ownYear ? " " + typed : " " + yy + "/" + typed;
}

// The deepest drilling record of the reading's day; false when the reading
// has no day or no record was made on it.
bool DrilledDepthOn(const LogTables& t, int row, double& depth) {
  const DateFields on = SplitDate(t.w(row, kWaterDateColumn));
  if (on.month < 1 || on.day < 1) return false;
  const borlex::TextTable& j = t.J;
  bool found = false;
  for (int r = 1, n = CountFilledRowsJ(t, 1); r <= n; ++r) {
    const DateFields d = SplitDate(j(r, kDrillingDateColumn));
    double drilled = 0;
    if (d.month != on.month || d.day != on.day ||
        !borlex::HasNumber(borlex::ReadNumberText(j(r, kDrillingDepthColumn), &drilled)))
      continue;
    if (!found || drilled > depth) depth = drilled;
    found = true;
  }
  return found;
}

int ReadingCount(const LogTables& t) {
  const int first = CountFilledRowsW(t, 1), second = CountFilledRowsW(t, 2);
  return first > second ? first : second;
}

}  // namespace

int CountFilledRowsW(const LogTables& t, int column) {
  if (column < 0 || column > 8) return 0;
  return CountRows(t.w, column, kMaxReadings);
}

int CountFilledRowsJ(const LogTables& t, int column) {
  if (column < 1 || column > 11) return 0;
  return CountRows(t.J, column, kMaxDrillingRows);
}

std::string PipeKindCode(const std::string& text) {
  static const std::pair<const char*, const char*> kWords[] = {
      {"な", "1"}, {"有孔", "2"}, {"無孔", "3"}, {"遮", "4"}, {"そ", "9"}};
  for (const auto& [word, code] : kWords)
    if (HoldsText(text, word)) return code;
  return "9";
}

EntityHandle DrawChartStep(plat::fs::FileWriter& out, const SheetTransform& sheet, const std::string& layer,
                           EntityHandle h, double x1, double y1, double x2, double y2, double size) {
  if (std::fabs(y2 - y1) <= 2 * sheet.ScaleToSheetY(size)) return PutLine(out, layer, h, x1, y1, x2, y2);
  const double xm = (x1 + x2) / 2;
  h = PutLine(out, layer, h, x1, y1, xm, y1);
  h = PutLine(out, layer, h, xm, y1, xm, y2);
  return PutLine(out, layer, h, xm, y2, x2, y2);
}

EntityHandle DrawWaterLevelChart(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                                 const std::string& textLayer, const std::string& lineLayer, EntityHandle h, double x0,
                                 double left, double right) {
  const int n = ReadingCount(t);
  if (n == 0 || !(right > left)) return h;
  const double top = sheet.LevelToSheetY(0);
  const double bottom = sheet.LevelToSheetY(borlex::ReadTitleDepth(t.SectionHeader[kHeaderDepth]).value);
  const double l16 = Settings().reals[16];
  const borlex::TextTable& w = t.w;
  h = PutLine(out, lineLayer, h, x0, top, x0, bottom);
  double lastX = 0, lastY = 0;
  bool last = false;  // whether the reading before was plotted
  for (int i = 0; i < n; ++i) {
    const double x = x0 + sheet.ScaleToSheetX(kReadingWidth * i);
    // A level that is no number is not plotted: its text stands as typed
    // below the top, beside its date (the open named it); none, nothing.
    double level = 0;
    const bool plotted = borlex::HasNumber(borlex::ReadNumberText(w(i + 1, kWaterLevelColumn), &level));
    const double y = sheet.LevelToSheetY(level);
    const double xMark = x + sheet.ScaleToSheetX(kMarkAt);
    const int fill = borlex::ReadCellNumber(w(i + 1, 3)) == borlex::ReadCellNumber(w(i + 1, 4)) ? 1 : 2;
    // The date hangs from the top; a level so shallow that its mark would
    // stand over the date has the date hanging below the mark instead, as
    // its level's text does.
    const std::string date = ReadingDate(t, i + 1);
    const double dateLength = TextWidth(date, sheet.ScaleToSheetY(l16), 0.5);
    const double markTop = y + sheet.ScaleToSheetY(kMarkHeight + kDateGap);
    const double dateTop = plotted && markTop > top - sheet.ScaleToSheetY(0.5) - dateLength
                               ? y - sheet.ScaleToSheetY(kMarkHeight)
                               : top - sheet.ScaleToSheetY(0.5);
    // The date labels its reading's strip, from the chart's top to its bottom.
    const double stripRight = x + sheet.ScaleToSheetX(kReadingWidth);
    if (date.find_first_not_of(' ') != std::string::npos) NoteLabelTarget({h, x, bottom, stripRight, top});
    out.Write(DxfText(textLayer, h++, x + sheet.ScaleToSheetX(kDateAt), dateTop, x + sheet.ScaleToSheetX(kDateAt),
                      dateTop, sheet.ScaleToSheetY(l16), date, 90.0, 0.5, kAlignRight, kAlignMiddle));
    // The strip's line starts below the date written down beside it.
    const double belowDate = top - sheet.ScaleToSheetY(0.5 + kDateGap) - dateLength;
    if (plotted && belowDate > y)
      h = WriteDxfDashedLineV(out, lineLayer, h, xMark, belowDate, 0, y, sheet.ScaleToSheetY(0.9),
                              sheet.ScaleToSheetY(1.8));
    if (plotted)
      h = DrawWaterLevelMark(out, sheet, lineLayer, h, xMark, level, sheet.ScaleToSheetX(kMarkHalfWidth), kMarkHeight,
                             fill);
    const double yText = y - sheet.ScaleToSheetY(kMarkHeight);
    const std::string typed = borlex::TrimBlanks(w(i + 1, kWaterLevelColumn));
    // A level labels its mark's point; one that is no number has no mark: it
    // stands under the top and labels its reading's strip.
    if (plotted) NoteLabelTarget({h, xMark, y, xMark, y});
    else if (!typed.empty()) NoteLabelTarget({h, x, bottom, stripRight, top});
    if (plotted || !typed.empty())
      out.Write(DxfText(textLayer, h++, x + sheet.ScaleToSheetX(kLevelAt), yText, x + sheet.ScaleToSheetX(kLevelAt),
                        yText, sheet.ScaleToSheetY(0.94 * l16), plotted ? plat::Format(" %.2f", level) : " " + typed,
                        90.0, 0.5, kAlignRight, kAlignMiddle));
    h = PutLine(out, lineLayer, h, stripRight, top, stripRight, bottom);
    double drilled = 0;
    if (DrilledDepthOn(t, i + 1, drilled)) {
      const double xBar = x + sheet.ScaleToSheetX(kDrilledAt), yBar = sheet.LevelToSheetY(drilled);
      h = PutLine(out, lineLayer, h, xBar, top, xBar, yBar);
      h = PutLine(out, lineLayer, h, xBar - sheet.ScaleToSheetX(kDrilledFoot), yBar,
                  xBar + sheet.ScaleToSheetX(kDrilledFoot), yBar);
    }
    if (!plotted) {
      last = false;
      continue;
    }
    if (last) h = DrawChartStep(out, sheet, lineLayer, h, lastX, lastY, xMark, y, kMarkHeight);
    lastX = xMark;
    lastY = y;
    last = true;
  }
  return h;
}

EntityHandle DrawPipeColumn(plat::fs::FileWriter& out, const LogTables& tables, const SheetTransform& sheet,
                            const std::string& layer, EntityHandle h, double x, double halfWidth) {
  const double half = sheet.ScaleToSheetX(halfWidth);
  h = PutLine(out, layer, h, x - half, sheet.LevelToSheetY(0), x + half, sheet.LevelToSheetY(0));
  const borlex::TextTable& t = tables.T;
  double previous = 0;
  for (int row = 1; row <= kMaxPipeRows && IsNumber(t(row, kCasingDepthColumn)); ++row) {
    // A depth that is no number places no section.
    double depth = 0;
    if (!borlex::HasNumber(borlex::ReadNumberText(t(row, kCasingDepthColumn), &depth))) continue;
    const double y0 = sheet.LevelToSheetY(previous), y1 = sheet.LevelToSheetY(depth);
    switch (borlex::ReadCellInteger(PipeKindCode(t(row, kCasingKindColumn)))) {
      case 2:
        h = WriteDxfDashedLineV(out, layer, h, x, y0, 0, y1, sheet.ScaleToSheetY(0.9), sheet.ScaleToSheetY(1.8));
        break;
      case 3: h = PutLine(out, layer, h, x, y0, x, y1); break;
      case 4:
        h = PutLine(out, layer, h, x, y0, x, y1);
        h = PutLine(out, layer, h, x + sheet.ScaleToSheetX(0.1), y0, x + sheet.ScaleToSheetX(0.1), y1);
        break;
      default: break;
    }
    h = PutLine(out, layer, h, x - half, y1, x + half, y1);
    previous = depth;
  }
  return h;
}

EntityHandle DrawLandslideLog(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet, double offset,
                              EntityHandle handle) {
  const ConversionSettings& s = Settings();
  const int readings = ReadingCount(t);
  SimpleLogFrame f;
  EntityHandle h = DrawSimpleLogFrame(out, t, sheet, offset, handle, kReadingWidth * readings, f);
  const SheetTransform& at = f.sheet;
  if (f.present[1]) {
    h = DrawGeologyColumn(out, t, at, Layer(24), h, f.mid[1], f.right[1], 0);
    h = DrawLayerDepthLabels(out, t, at, Layer(21), h, at.ToSheetX(f.mid[1]), at.ToSheetX(f.right[1]),
                             f.flagPointsLeft ? 1 : 0);
    h = DrawFaultZoneMarks(out, t, at, Layer(24), h, at.ToSheetX(f.mid[1]), at.ToSheetX(f.right[1]));
  }
  if (f.present[2])
    h = DrawRockClassColumn(out, t, at, Layer(23), Layer(25), h, at.ToSheetX(f.mid[2]), at.ToSheetX(f.right[2]));
  h = DrawGraphSlots(out, t, h, f, {0, 0, 0, s.ints[70]}, 4);
  if (f.present[5]) {
    const double x0 = at.ToSheetX(f.mid[5]);
    h = PutLine(out, Layer(25), h, x0, f.top, x0 - at.ScaleToSheetX(1.0), f.top);
    h = DrawWaterLevelChart(out, t, at, Layer(23), Layer(25), h, x0, f.mid[5], f.right[5]);
    const std::string& title = t.ActiveItemTable(2, 18);
    if (!title.empty()) {
      const bool centred = readings > 4;
      const double x = centred ? at.ToSheetX((f.mid[5] + f.right[5]) / 2) : x0;
      const double y = f.top + at.ScaleToSheetY(4.5 * s.reals[16]);
      out.Write(DxfText(Layer(22), h++, x, y, x, y, at.ScaleToSheetY(s.reals[16]), title, 0.0, 0.8,
                        centred ? kAlignCentre : kAlignLeft, kAlignBottom));
    }
  }
  h = DrawSimpleLogStrips(out, t, h, f);
  return DrawPipeColumn(out, t, at, Layer(26), h, at.ToSheetX(f.left[1]), 0.4) + 10;
}

}  // namespace dravix
