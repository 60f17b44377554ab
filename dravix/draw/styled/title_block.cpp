#include "dravix/draw/styled/title_block.h"

#include <cmath>

#include "common/log_title.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "dravix/draw/styled/dials.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/styled/style_items.h"
#include "dravix/draw/styled/styled_log_drawers.h"
#include "dravix/draw/text_room.h"
#include "dravix/draw/styled/vertical_text.h"
#include "dravix/log_cells.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr double kCellInset = 0.5;  // a value ends this far before its cell's right line

// A month or day: "%d" and the unit for a number (by the title's date-part
// rule), the unit alone for an empty cell, else the cell as typed whole.
std::string DatePart(const std::string& cell, int read, const char* unit) {
  if (read >= 0) return plat::Format("%d", read) + unit;
  if (read == borlex::kDatePartEmpty) return unit;
  const std::string typed = borlex::TrimBlanks(cell);
  const std::string_view tail = unit;
  const bool hasUnit = typed.size() >= tail.size() && typed.compare(typed.size() - tail.size(), tail.size(), tail) == 0;
  return hasUnit ? typed : typed + unit;
}

// A length or level as the title reader reads it, in "%6.2f m" (full-width
// digits, a unit or a prefix read); nothing for a cell that gives none or a
// text that is no number (named after the open, as every output names it).
std::string Metres(const borlex::TitleNumber& read) {
  return borlex::HasNumber(read.read) ? plat::Format("%6.2f m", read.value) : std::string();
}

// A coordinate as the title reader reads its parts: "%3sﾟ%s'%s\"" of the
// degree, minute and second, a part that is no number drawn as none; nothing
// when the title gives no degree.
std::string Coordinate(const TextTable& z, int first) {
  if (z[first].empty()) return "";
  const borlex::TitleCoordinate c = borlex::ReadTitleCoordinate(z, first);
  return plat::Format("%3sﾟ%s'%s\"", borlex::TitleCoordinate::Text(c.degree).c_str(),
                      borlex::TitleCoordinate::Text(c.minute).c_str(), borlex::TitleCoordinate::Text(c.second).c_str());
}

// The first count characters of text from character first (0-based).
std::string Characters(const std::string& text, int first, int count) {
  std::size_t p = 0;
  for (int i = 0; i < first && p < text.size(); ++i) p += plat::CharLength(text, p);
  std::size_t end = p;
  for (int i = 0; i < count && end < text.size(); ++i) end += plat::CharLength(text, end);
  return text.substr(p, end - p);
}

// A latitude or longitude: degrees, minutes and seconds; nothing when the
// degrees are empty (marks without numbers say nothing).

// The survey period: the start and end dates joined by "～"; a date whose
// year, month and day are all empty is left out, and with both left out
// nothing is written (no bare units).
std::string SurveyPeriod(const TextTable& z) {
  // Each date with its era as the title reader takes it (the end's, else the start's).
  auto date = [&](int first) {
    if (z[first].empty() && z[first + 1].empty() && z[first + 2].empty()) return std::string();
    std::string out;
    FormatEraDate(out, borlex::TitleEraCell(z, first), z[first], z[first + 1], z[first + 2]);
    return out;
  };
  const std::string from = date(kTitleStartDate), to = date(kTitleEndDate);
  return from.empty() && to.empty() ? std::string() : from + "～" + to;
}

// The writing of the block: texts on the text layer, lines on the line layer,
// x in sheet millimetres, y as sheet y.
struct Block {
  plat::fs::FileWriter& out;
  const SheetTransform& sheet;
  EntityHandle handle;
  const std::string& textLayer;
  const std::string& lineLayer;

  void Line(double x1, double y1, double x2, double y2) {
    out.Write(DxfLine(lineLayer, handle++, sheet.ToSheetX(x1), y1, sheet.ToSheetX(x2), y2));
  }
  void Text(double x1, double x2, double y, double height, double widthFactor, int alignH,
            const std::string& text) {
    out.Write(DxfText(textLayer, handle++, sheet.ToSheetX(x1), y, sheet.ToSheetX(x2), y, height, text, 0.0,
                      widthFactor, alignH, 0));
  }
  void Label(double x1, double x2, double y, const std::string& text) { Text(x1, x2, y, 3.0, 1.0, 5, text); }
  // A value narrowed to stay within its cell, which ends at cellRight.
  void Value(double x1, double x2, double y, const std::string& text, double height = 3.0, double cellRight = 0) {
    PlacedText t{x1, y, height, 0.8, 0, 0, text};
    t.FitWidth((cellRight > 0 ? cellRight : x2) - x1 - kCellInset);
    Text(x1, x2, y, t.height, t.widthFactor, 0, text);
  }
};

}  // namespace

void FormatEraDate(std::string& out, const std::string& era, const std::string& year, const std::string& month,
                   const std::string& day) {
  const borlex::LogTitleDate d = borlex::ReadLogTitleDate(era, year, month, day);
  // A date the date rule does not read (a year that is no year, a day the
  // calendar does not have) stands as typed, every character whole.
  if (d.read == borlex::DateRead::NotDate) {
    out = borlex::TypedTitleDate(era, year, month, day);
    return;
  }
  if (borlex::HasDate(d.read) && d.era.name) {
    // The era and year the date lies in by the calendar; its first year
    // "元年" unless typed as the number 1.
    double typed = 0;
    const bool one = borlex::HasNumber(borlex::ReadNumberText(year, &typed)) && typed == 1;
    out = std::string(d.era.name) + (d.era.year == 1 && !one ? std::string("元") : plat::Format("%d", d.era.year)) + "年";
  } else {
    // No year given, or one before the eras: the era and year as typed.
    out = borlex::TrimBlanks(era) + borlex::TrimBlanks(year) + "年";
  }
  out += DatePart(month, d.month, "月");
  out += DatePart(day, d.day, "日");
}

EntityHandle DrawTitleCellText(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                               double y1, double x2, double y2, double height, const std::string& text) {
  const double mid = (y1 + y2) / 2;
  auto put = [&](double y, const std::string& t) {
    out.Write(DxfText(layer, handle++, x1, y, x2, y, height, t, 0.0, 0.8, 5, 0));
  };
  const int n = CountTextCharacters(text);
  if (n == 0) return handle;
  if (n <= 4) {
    put(y2, text);
    return handle;
  }
  if (text == "ボーリング責任者") {
    put(mid, "ボーリン");
    put(y2, "グ責任者");
    return handle;
  }
  // Split before a mark or word: the part before it at the middle (the whole
  // text when it stands first), the rest at the bottom.
  auto split = [&](std::size_t at, std::size_t skip) {
    put(mid, at == 0 ? text : text.substr(0, at));
    put(y2, text.substr(at + skip));
  };
  if (const std::size_t at = plat::FindChar(text, '@'); at != std::string::npos) {
    split(at, 1);
    return handle;
  }
  for (const char* word : {"技術者", "責任者", "代理人", "鑑定者"}) {
    if (const std::size_t at = plat::FindText(text, word); at != std::string::npos) {
      split(at, 0);
      return handle;
    }
  }
  const int m = n / 2;
  put(mid, Characters(text, 0, m));
  put(y2, Characters(text, m, 20));
  return handle;
}

EntityHandle DrawLogTitleBlock(plat::fs::FileWriter& out, const LogTables& tables, const SheetTransform& sheet,
                               EntityHandle handle, const std::string& textLayer, const std::string& lineLayer) {
  const auto& z = tables.Z;
  const double a = borlex::ReadCellNumber(z[kTitleBlockLevelA]);
  const double b = borlex::ReadCellNumber(z[kTitleBlockLevelB]);
  double y[8];
  for (int k = 1; k <= 7; ++k) y[k] = sheet.LevelToSheetY(a + (k - 1) * (b - a) / 6);
  double q[5];
  for (int i = 0; i < 4; ++i) q[i] = 86.0 + i * kTitleBlockColumnWidth;
  q[4] = 275.0;

  Block k{out, sheet, handle, textLayer, lineLayer};
  k.Line(5, y[1], 275, y[1]);
  k.Line(5, y[7], 275, y[7]);
  k.Line(5, y[1], 5, y[7]);
  k.Line(275, y[1], 275, y[7]);
  k.Line(5, y[2], 275, y[2]);
  k.Line(5, y[3], 275, y[3]);
  k.Line(5, y[5], 275, y[5]);
  k.Line(86, y[4], 275, y[4]);
  k.Line(5, y[6], 48, y[6]);
  k.Line(133, y[6], 275, y[6]);
  k.Line(31, y[1], 31, y[7]);
  k.Line(86, y[1], 86, y[2]);
  k.Line(103, y[1], 103, y[2]);
  k.Line(222, y[1], 222, y[3]);
  k.Line(239, y[1], 239, y[3]);
  for (int i = 0; i < 4; ++i) {
    k.Line(q[i], y[3], q[i], y[5]);
    k.Line(q[i] + 16, y[3], q[i] + 16, y[5]);
  }
  k.Line(133, y[2], 133, y[3]);
  k.Line(149, y[2], 149, y[3]);
  k.Line(133, y[5], 133, y[7]);
  k.Line(149, y[5], 149, y[7]);
  for (const double x : {48.0, 56.0, 72.0, 80.0, 101.0, 109.0, 125.0}) k.Line(x, y[5], x, y[7]);
  k.Line(204, y[6], 204, y[7]);
  k.Line(219, y[6], 219, y[7]);

  k.Label(6.2, 29.8, y[2] + 1, "ボーリング名");
  k.Value(32.2, 31, y[2] + 1, z[kTitleBoringName], 3.0, 86);
  k.Label(87.2, 101.8, y[2] + 1, "調査位置");
  k.Value(104.2, 222, y[2] + 1, z[kTitleSiteAddress]);
  k.Label(222, 239, y[2] + 1, " 北緯 ");
  k.Value(240.2, 275, y[2] + 1, Coordinate(z, kTitleLatitude));
  k.Label(6.2, 29.8, y[3] + 1, "発注機関");
  k.Value(32.2, 133, y[3] + 1, z[kTitleClientName]);
  k.Label(134.2, 147.8, y[3] + 1, "調査期間");
  k.Value(150.2, 222, y[3] + 1, SurveyPeriod(z));
  k.Label(222, 239, y[3] + 1, " 東経 ");
  k.Value(240.2, 275, y[3] + 1, Coordinate(z, kTitleLongitude));
  k.Label(6.2, 29.8, y[4] + 1, "調査業者名");
  k.Value(32.2, 86, y[4] + 1, z[kTitleCompanyName]);
  k.Value(32.2, 86, y[5] + 1, z[kTitleCompanyPhone]);
  for (int i = 0; i < 4; ++i)
    k.handle = DrawTitleCellText(out, textLayer, k.handle, sheet.ToSheetX(q[i] + 1.2), y[3],
                                 sheet.ToSheetX(q[i] + 16 - 1.2), y[4] + 1, 2.4, z[41 + i]);
  for (int i = 0; i < 4; ++i) k.Value(q[i] + 17.2, q[i + 1], y[4] + 1, z[16 + i]);
  for (int i = 0; i < 4; ++i) k.Text(q[i] + 1.2, q[i] + 14.8, (y[4] + y[5] + 1) / 2, 2.1, 0.8, 0, "地質調査技士");
  for (int i = 0; i < 4; ++i) k.Text(q[i] + 1.2, q[i] + 14.8, y[5] + 1, 2.1, 0.8, 0, "登録番号");
  for (int i = 0; i < 4; ++i) k.Value(q[i] + 17.2, q[i + 1], y[5] + 1, z[76 + i]);
  k.Label(6.2, 29.8, y[6] + 1, "孔口標高");
  k.Value(32.2, 48, (y[6] + y[5]) / 2, z[kTitleElevationCaption], 2.4);
  if (const std::string elevation = Metres(borlex::ReadTitleElevation(z[kTitleCollarElevation])); !elevation.empty())
    k.Value(32.2, 0, y[6] + 0.5, elevation, 2.4, 48);
  const struct {
    double x1, x2, top;
    const char* text;
  } boxes[] = {{48, 56, 1.5, "角度"}, {72, 80, 1.5, "方位"}, {101, 109, 1.0, "地盤勾配"}, {125, 133, 1.0, "使用機種"}};
  for (const auto& box : boxes)
    k.handle = DrawVerticalTextInBox(out, textLayer, k.handle, sheet.ToSheetX(box.x1), y[5] - box.top,
                                     sheet.ToSheetX(box.x2), y[7] + 1, 2.4, box.text);
  k.Label(134.2, 147.8, y[6] + 1, "試錐機");
  k.Value(150.2, 275, y[6] + 1, z[kTitleDrillingMachine]);
  k.Label(6.2, 29.8, y[7] + 1, "総削孔長");
  k.Label(134.2, 147.8, y[7] + 1, "エンジン");
  k.Label(205.2, 217.8, y[7] + 1, "ポンプ");
  // The drilled length as the title gives it (as BED's 総削孔長); a log
  // that gives none shows none (its depth line is the drawing's depth only).
  if (const std::string depth = Metres(borlex::ReadDrilledLength(z)); !depth.empty())
    k.Value(31, 48, y[7] + 1, depth, 2.4);
  k.Value(150.2, 204, y[7] + 1, z[kTitleEngine]);
  k.Value(220.2, 275, y[7] + 1, z[kTitlePump]);

  k.handle = DrawHoleAngleCell(out, sheet, k.handle, textLayer, lineLayer, 56, y[5], 72, y[7], z[kTitleHoleAngle]);
  k.handle = DrawAzimuthCell(out, sheet, k.handle, textLayer, lineLayer, 80, y[5], 101, y[7], z[kTitleHoleAzimuth]);
  k.handle =
      DrawQuarterAngleCell(out, sheet, k.handle, textLayer, lineLayer, 109, y[5], 125, y[7], z[kTitleGroundSlope]);
  return k.handle;
}

}  // namespace dravix
