// Water readings of any number and spacing in the styled log's groundwater
// column (item 1027) and observation column (item 3601), at the widths of
// the shipped landslide and soil styles (sheet: depth d at y = 100 - 10 d;
// the column from x 5). Read as an engineer reads a daily record: each
// reading's date and level read together and against its own line, no two
// leaders closer than a pen's width (0.5 mm) or crossing (leaders of one
// table's fan no closer than 1 mm, which the eye can follow), no text over
// another or over a line, none narrower than width factor 0.5 or lower than
// 0.6 of the column's text height.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dravix/draw/label_targets.h"
#include "dravix/log_tables.h"
#include "tests/dravix/draw/drawing_text_check.h"
#include "tests/dravix/draw/styled_drawer_fixture.h"

using namespace dravix;

namespace {

constexpr double kPen = 0.5;
constexpr double kReadable = 1.0;  // leaders of one fan the eye follows from row to mark

// Every text wide and tall enough to read on paper: a message naming the
// first that is not, else "".
std::string SqueezedText(const std::vector<DrawnEntity>& all, double height) {
  for (const DrawnEntity& e : all)
    if (e.type == "TEXT" && (e.widthFactor < 0.5 - 1e-9 || e.height < 0.6 * height - 1e-9))
      return plat::Format("\"%s\" at %.2f,%.2f: height %.2f, width factor %.2f", plat::Cp932ToUtf8(e.text).c_str(), e.x,
                          e.y, e.height, e.widthFactor);
  return "";
}

double PointToSegment(double px, double py, const DrawnEntity& s) {
  const double dx = s.x2 - s.x, dy = s.y2 - s.y, len2 = dx * dx + dy * dy;
  const double t = len2 > 0 ? std::clamp(((px - s.x) * dx + (py - s.y) * dy) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(px - (s.x + t * dx), py - (s.y + t * dy));
}

// The least distance between two segments, measured from points along each
// (crossing segments come out at about 0).
double Apart(const DrawnEntity& a, const DrawnEntity& b) {
  double least = HUGE_VAL;
  for (int k = 0; k <= 1000; ++k) {
    const double t = k / 1000.0;
    least = std::min(least, PointToSegment(a.x + t * (a.x2 - a.x), a.y + t * (a.y2 - a.y), b));
    least = std::min(least, PointToSegment(b.x + t * (b.x2 - b.x), b.y + t * (b.y2 - b.y), a));
  }
  return least;
}

TextBox BoxOf(const DrawnEntity& e) {
  const bool aligned = e.alignH != 0 || e.alignV != 0;
  return PlacedText{aligned ? e.x2 : e.x, aligned ? e.y2 : e.y, e.height, e.widthFactor, e.alignH, e.alignV, e.text}
      .Box();
}

bool Horizontal(const DrawnEntity& l) { return std::fabs(l.y - l.y2) < 1e-9; }
// A side of a groundwater mark's triangle (1.0 wide, 1.0 high).
bool TriangleSide(const DrawnEntity& l) {
  return std::fabs(std::fabs(l.x2 - l.x) - 1.0) < 1e-6 && std::fabs(std::fabs(l.y2 - l.y) - 1.0) < 1e-6;
}

// Offsets (in spacings) of the readings: falling steadily, or a reading a
// day going down and up again, some days at the level of an earlier one.
double Offset(bool daily, int i) { return daily ? i / 2 + 2 * (i % 2) : i; }

struct ShippedWidths {
  const char* name;
  const char* groundwater;  // width of item 1027
  const char* observation;  // width of item 3601, "" when the style has none
};
const ShippedWidths kStyles[] = {{"Style04", "20", "50"}, {"Style05", "18", "40"}, {"Style03", "15", ""}};
const int kCounts[] = {2, 5, 14, 30};
const double kSpacings[] = {0.05, 0.1, 0.25, 0.5};

}  // namespace

class DenseWaterReadingsTest : public StyledColumnTest {
 protected:
  // Leaders (lines neither across nor a mark's side nor a table's side)
  // pairwise: a message naming the first two that cross, or that come
  // closer than a pen, else "". A table's rows are led in a fan from their
  // readings' levels to the table's side, rows and readings in one order:
  // two leaders of one fan (both ending on one table's side) may not cross
  // and keep kReadable apart along their whole run, marks included.
  static std::string CloseLeaders(const std::vector<DrawnEntity>& all) {
    auto onAcross = [&](double x, double y) {
      for (const DrawnEntity& e : all)
        if (e.type == "LINE" && Horizontal(e) && std::fabs(e.y - y) < 1e-6 &&
            (std::fabs(e.x - x) < 1e-6 || std::fabs(e.x2 - x) < 1e-6))
          return true;
      return false;
    };
    std::vector<const DrawnEntity*> leaders, sides;
    for (const DrawnEntity& e : all) {
      if (e.type != "LINE") continue;
      if (std::fabs(e.x - e.x2) < 1e-9 && onAcross(e.x, e.y) && onAcross(e.x2, e.y2)) sides.push_back(&e);
      else if (!Horizontal(e) && !TriangleSide(e)) leaders.push_back(&e);
    }
    // The table side a leader ends on (texts stand right of the marks: its right end), if any.
    auto sideOf = [&](const DrawnEntity& l) -> const DrawnEntity* {
      const double x = std::max(l.x, l.x2), y = l.x >= l.x2 ? l.y : l.y2;
      for (const DrawnEntity* s : sides)
        if (std::fabs(s->x - x) < 1e-6 && y >= std::min(s->y, s->y2) - 1e-6 && y <= std::max(s->y, s->y2) + 1e-6)
          return s;
      return nullptr;
    };
    auto side = [](const DrawnEntity& l, double px, double py) {
      return (l.x2 - l.x) * (py - l.y) - (l.y2 - l.y) * (px - l.x);
    };
    for (std::size_t i = 0; i < leaders.size(); ++i)
      for (std::size_t j = i + 1; j < leaders.size(); ++j) {
        const DrawnEntity& a = *leaders[i];
        const DrawnEntity& b = *leaders[j];
        const bool cross = side(a, b.x, b.y) * side(a, b.x2, b.y2) < -1e-12 &&
                           side(b, a.x, a.y) * side(b, a.x2, a.y2) < -1e-12;
        const bool fan = sideOf(a) != nullptr && sideOf(a) == sideOf(b);
        const double d = cross ? 0.0 : Apart(a, b), least = fan ? kReadable : kPen;
        if (d < least - 1e-6)
          return plat::Format("%.2f,%.2f-%.2f,%.2f and %.2f,%.2f-%.2f,%.2f %.3f apart", a.x, a.y, a.x2, a.y2, b.x, b.y,
                              b.x2, b.y2, d);
      }
    return "";
  }
  // A line ending at sheet y (a leader to that level), other than across.
  static bool LedTo(const std::vector<DrawnEntity>& all, double y) {
    for (const DrawnEntity& e : all)
      if (e.type == "LINE" && !Horizontal(e) && !TriangleSide(e) &&
          (std::fabs(e.y - y) < 0.01 || std::fabs(e.y2 - y) < 0.01))
        return true;
    return false;
  }
};

TEST_F(DenseWaterReadingsTest, GroundwaterReadingsOfAnyNumberAndSpacingReadAtAGlance) {
  // Each reading: its mark, "水位" and its date (flags 3). Its date and level
  // stand together: one table row holding both, or the block of its level
  // with the date over it, on its own line or led to it.
  for (const ShippedWidths& style : kStyles)
    for (int n : kCounts)
      for (double spacing : kSpacings)
        for (bool daily : {false, true}) {
          ClearBoringTables(Tables());
          Style(1, style.groundwater, "4");
          const std::string name = plat::Format("%s n=%d s=%.2f %s", style.name, n, spacing, daily ? "daily" : "falling");
          TextTable& W = Tables().W;
          std::vector<double> levels;
          for (int i = 0; i < n; ++i) {
            levels.push_back(3.0 + spacing * Offset(daily, i));
            W(i + 1, 1) = plat::Format("-%.2f", levels.back());
            W(i + 1, 2) = "水位";
            W(i + 1, 3) = plat::Format("2023/04/%02d", i + 1);
            W(i + 1, 4) = "3";
          }
          const auto all = Entities(DrawStyledGroundwaterColumn, 1, 0, 1.8);
          EXPECT_EQ(OverlappingTexts(all), "") << name;
          EXPECT_EQ(CloseLeaders(all), "") << name;
          for (const DrawnEntity& e : all)  // within the column
            if (e.type == "TEXT") {
              EXPECT_GE(BoxOf(e).left, 5.0 - 1e-6) << name << " " << e.text;
              EXPECT_LE(BoxOf(e).right, 5.0 + std::atof(style.groundwater) + 1e-6) << name << " " << e.text;
            }
          for (int i = 0; i < n; ++i) {
            const std::string level = plat::Format("%.2f", levels[i]), date = plat::Format("2023/04/%02d", i + 1);
            const double Y = 100 - 10 * levels[i];
            std::vector<const DrawnEntity*> dates;
            for (const DrawnEntity& e : all)
              if (e.type == "TEXT" && e.text.find(date) != std::string::npos) dates.push_back(&e);
            ASSERT_EQ(dates.size(), 1u) << name << " " << date;
            const DrawnEntity& d = *dates.front();
            if (d.text.find(level) != std::string::npos) continue;  // a table row
            // A further line of the row of its level: the lines over it in
            // its table, up to the first, which begins with the level (or
            // holds it alone, the row's readings under it).
            const DrawnEntity* over = &d;
            for (bool more = true; more;) {
              const DrawnEntity* next = nullptr;  // the line right over it (a row's pitch, under 2.5)
              for (const DrawnEntity& e : all)
                if (e.type == "TEXT" && std::fabs(e.x - d.x) < 1e-6 && e.y > over->y + 1e-6 && e.y < over->y + 2.5 &&
                    (!next || e.y < next->y))
                  next = &e;
              more = next && next->text.find('.') == std::string::npos;  // a level opens the row
              if (next) over = next;
            }
            if (over != &d && (over->text == level || over->text.rfind(level + " ", 0) == 0)) continue;
            const DrawnEntity* own = nullptr;  // the level of its block, under the date
            for (const DrawnEntity& e : all)
              if (e.type == "TEXT" && e.text == level && std::fabs(e.x - d.x) < 1e-6 && d.y > e.y &&
                  d.y - e.y < 2 * (1.8 + 0.2) + 1e-6)
                own = &e;
            ASSERT_NE(own, nullptr) << name << ": " << date << " stands apart from its level " << level;
            const bool onLine = std::fabs(BoxOf(*own).bottom - (Y + 0.25)) < 0.1 + 1e-6;
            EXPECT_TRUE(onLine || LedTo(all, Y)) << name << ": " << level << " neither on its line nor led to it";
          }
        }
}

TEST_F(DenseWaterReadingsTest, ObservationDatesOfAnyNumberAndSpacingStandOnTheirOwnLines) {
  // Each date stands on a line at its own depth (across the column or a
  // short tick of its own) or is led to it; no line passes through a date.
  for (const ShippedWidths& style : kStyles) {
    if (!*style.observation) continue;
    for (int n : kCounts)
      for (double spacing : kSpacings)
        for (bool daily : {false, true}) {
          ClearBoringTables(Tables());
          Style(1, style.observation, "4");
          const double right = 5.0 + std::atof(style.observation);
          const std::string name = plat::Format("%s n=%d s=%.2f %s", style.name, n, spacing, daily ? "daily" : "falling");
          TextTable& w = Tables().w;
          std::vector<double> depths;
          for (int i = 0; i < n; ++i) {
            depths.push_back(3.0 + spacing * Offset(daily, i));
            w(i + 1, 1) = plat::Format("%.2f", depths.back());
            w(i + 1, 2) = plat::Format("04/%02d", i + 1);
          }
          StyledLogValues values;
          values.bottom = 25.0;
          const auto all = Entities(DrawStyledWaterLevel2Column, 1, 1, 1.8, nullptr, values);
          EXPECT_EQ(OverlappingTexts(all), "") << name;
          EXPECT_EQ(CloseLeaders(all), "") << name;
          for (int i = 0; i < n; ++i) {
            const std::string date = plat::Format("04/%02d", i + 1);
            const double Y = 100 - 10 * depths[i];
            const DrawnEntity* text = FindDrawnText(all, date);
            ASSERT_NE(text, nullptr) << name << " " << date;
            const TextBox box = BoxOf(*text);
            EXPECT_GE(box.left, 5.0 - 1e-6) << name << " " << date;
            EXPECT_LE(box.right, right + 1e-6) << name << " " << date;
            bool under = false, crossed = false;
            for (const DrawnEntity& l : all) {
              if (l.type != "LINE") continue;
              const double lo = std::min(l.x, l.x2), hi = std::max(l.x, l.x2);
              if (Horizontal(l) && l.y > box.bottom + 0.01 && l.y < box.top - 0.01 && hi > box.left && lo < box.right)
                crossed = true;
              // Its own line under (or over) it along the whole text.
              if (Horizontal(l) && std::fabs(l.y - Y) < 1e-6 && lo <= box.left + 1e-6 && hi >= box.right - 1e-6 &&
                  (std::fabs(box.bottom - (Y + 0.25)) < 1e-6 || std::fabs(box.top - (Y - 0.25)) < 1e-6))
                under = true;
            }
            EXPECT_FALSE(crossed) << name << ": a line through " << date;
            EXPECT_TRUE(under || LedTo(all, Y)) << name << ": " << date << " neither on its line nor led to it";
          }
        }
  }
}

TEST_F(DenseWaterReadingsTest, EveryGroundwaterTextStandsByItsReadingOrIsLedToIt) {
  // Readings within a metre, at the column's top (from the ground down),
  // in its middle and at its bottom (the hole's end at 25 m), with a remark
  // all share (one row over or under a table) or one each; every text judged
  // against its reading's level line (the shared row: the span of the
  // readings it heads) by the drawings' check. A column leads at most about
  // a dozen rows to readings within a metre (writing them smaller where the
  // ground or the hole's end holds the table to one side of them); more
  // rows share leaders, each to the span of its readings' levels, where the
  // table can stand beside them. Beyond that (reach false: thirty readings
  // under the ground's line or over the hole's end) the table stands unled
  // and only its rows are found away from their readings, none over another
  // text or crossed.
  struct Case {
    int n;
    const char* place;
    int firstCm;
    bool reach;
  };
  const Case cases[] = {{2, "top", 5, true},     {2, "middle", 300, true},  {2, "bottom", 2400, true},
                        {5, "top", 5, true},     {5, "middle", 300, true},  {5, "bottom", 2400, true},
                        {12, "top", 5, true},    {12, "middle", 300, true}, {12, "bottom", 2400, true},
                        {30, "top", 5, false},   {30, "middle", 300, true}, {30, "bottom", 2400, false}};
  for (const char* width : {"20", "15"})
    for (const Case& c : cases)
      for (bool shared : {true, false}) {
        ClearBoringTables(Tables());
        Style(1, width, "4");
        TextTable& W = Tables().W;
        for (int i = 0; i < c.n; ++i) {
          const int cm = c.firstCm + i * 99 / (c.n - 1);  // the last 0.99 m under the first
          W(i + 1, 1) = plat::Format("-%d.%02d", cm / 100, cm % 100);
          W(i + 1, 2) = plat::Format("04/%02d", i + 1);
          W(i + 1, 3) = shared ? std::string("水位") : plat::Format("No.%d", i + 1);
          W(i + 1, 4) = "3";
        }
        StyledLogValues values;
        values.bottom = 25.0;
        LabelTargetCollector targets;
        const std::string bytes = Run(DrawStyledGroundwaterColumn, 1, 0, 1.8, nullptr, values);
        const std::string name =
            plat::Format("width %s, %d readings at the %s, %s", width, c.n, c.place, shared ? "shared" : "own");
        int texts = 0;
        for (const DrawnEntity& e : ReadDrawnEntities(bytes)) texts += e.type == "TEXT";
        EXPECT_EQ(targets.Targets().size(), static_cast<std::size_t>(texts)) << name << ": a text labels nothing";
        const drawing_check::Report r = drawing_check::Check(bytes, true, targets.Targets());
        if (c.reach) {
          for (std::size_t f = 0; f < r.faults.size() && f < 3; ++f) ADD_FAILURE() << name << ": " << r.faults[f];
          EXPECT_EQ(r.faults.size(), 0u) << name;
        } else {
          EXPECT_FALSE(r.faults.empty()) << name << ": led after all";
          for (const std::string& f : r.faults)
            EXPECT_NE(f.find("mm from it, led by no line"), std::string::npos) << name << ": " << f;
        }
      }
}

TEST_F(DenseWaterReadingsTest, DenseTablesStayReadableOnPaper) {
  // A well's record of many readings: a level kept for days (one row listing
  // its dates), levels a few centimetres apart, deep in the hole, near the
  // ground and above it; dates written year first ("10/10/28"), a remark all
  // share or one each. Every text keeps width factor 0.5 and 0.6 of the
  // text's height; no two texts meet, no fan's leaders come closer than 1 mm.
  struct Place {
    const char* name;
    double first;  // depth of the highest reading (negative: above the ground)
  };
  const Place places[] = {{"deep", 30.0}, {"near the ground", 0.3}, {"above the ground", -1.25}};
  for (const char* width : {"20", "18", "15"})
    for (const Place& place : places)
      for (int n : {4, 8, 14, 24})
        for (bool shared : {true, false}) {
          ClearBoringTables(Tables());
          Style(1, width, "4");
          TextTable& W = Tables().W;
          for (int i = 0; i < n; ++i) {
            // Two days at a level, then the next a few centimetres lower.
            const double level = place.first + 0.04 * (i / 2) + 0.01 * (i % 3 == 2);
            W(i + 1, 1) = plat::Format("%.2f", -level);
            W(i + 1, 2) = plat::Format("10/%02d/%02d", 10 + i / 28, 1 + i % 28);
            W(i + 1, 3) = shared ? std::string("孔内水位") : plat::Format("No.%d", i + 1);
            W(i + 1, 4) = "3";
          }
          StyledLogValues values;
          values.bottom = 40.0;
          const std::string name = plat::Format("width %s, %d readings %s, %s", width, n, place.name,
                                                shared ? "shared" : "own");
          const auto all = Entities(DrawStyledGroundwaterColumn, 1, 0, 1.8, nullptr, values);
          EXPECT_EQ(SqueezedText(all, 1.8), "") << name;
          EXPECT_EQ(OverlappingTexts(all), "") << name;
          EXPECT_EQ(CloseLeaders(all), "") << name;
          for (int i = 0; i < n; ++i) {
            int found = 0;
            for (const DrawnEntity& e : all) found += e.type == "TEXT" && e.text.find(W(i + 1, 2)) != std::string::npos;
            EXPECT_EQ(found, 1) << name << " " << W(i + 1, 2);
          }
        }
}
