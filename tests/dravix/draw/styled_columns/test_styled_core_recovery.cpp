// The core recovery column of the styled log: RQD bars, the core recovery
// line with crosses and the maximum core length line with circles on one
// scale of 0 to 100 (sheet: depth d at y = 100 - 10 d; row 1 from x 5 to
// 25, so a value v lies at x = 5 + 0.2 v).
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "tests/dravix/draw/drawing_text_check.h"
#include "tests/dravix/draw/styled_drawer_fixture.h"

using namespace dravix;

class StyledCoreRecoveryTest : public StyledColumnTest {
 protected:
  void Length(int r, const char* depth, const char* length, const char* rqd, const char* flags = "") {
    TextTable& o = Tables().o;
    o(r, 1) = depth, o(r, 2) = length, o(r, 3) = rqd, o(r, 4) = flags;
  }
  void Recovery(int r, const char* depth, const char* value, const char* place = "", const char* flags = "") {
    TextTable& O = Tables().O;
    O(r, 1) = depth, O(r, 2) = value, O(r, 3) = place, O(r, 4) = flags;
  }
};

TEST_F(StyledCoreRecoveryTest, OneRowOfEachAdvancesTheHandleByNineOrFive) {
  Length(1, "2.0", "80", "60", "0");
  Recovery(1, "2.0", "95");
  EntityHandle next = 0;
  const std::string bytes = Run(DrawCoreRecoveryColumn, 1, 3, 1.6, &next);
  EXPECT_EQ(next, 1009);
  EXPECT_EQ(bytes,
            // RQD 60 from 1.0 to 2.0: the step of zero length, the bar's end and its twin, the value.
            Line("3E8", "L", "17.000000", "90.000000", "17.000000", "90.000000") +
                Line("3E9", "L", "17.000000", "90.000000", "17.000000", "80.000000") +
                Line("3EA", "L", "17.100000", "90.000000", "17.100000", "80.000000") +
                Text("3EB", "T", "17.500000", "85.250000", "1.6", "60", "0.8", "     0", "     0") +
                // Recovery 95 at depth 1.5, written left of the point 0.5 from it, clear of
                // its cross (0.4 each way), and its cross.
                Text("3EC", "T", "23.500000", "85.250000", "1.6", "95", "0.8", "     2", "     0") +
                Line("3ED", "L", "23.600000", "84.600000", "24.400000", "85.400000") +
                Line("3EE", "L", "23.600000", "85.400000", "24.400000", "84.600000") +
                // Length 80 at depth 1.5, left of the point: above it the RQD value stands, so
                // it hangs below the point's line; then its circle.
                Text("3EF", "T", "20.500000", "84.750000", "1.6", "80", "0.8", "     2", "     3") +
                Circle("3F0", "L", "21.000000", "85.000000", "0.400000"));
  Run(DrawCoreRecoveryColumn, 1, 1, 1.6, &next);
  EXPECT_EQ(next, 1005);
  for (int variant : {0, 2, 4}) {
    EXPECT_EQ(Run(DrawCoreRecoveryColumn, 1, variant, 1.6, &next), "");
    EXPECT_EQ(next, 1000);
  }
  for (int row : {0, 50}) {
    EXPECT_EQ(Run(DrawCoreRecoveryColumn, row, 3, 1.6, &next), "");
    EXPECT_EQ(next, 1000);
  }
}

TEST_F(StyledCoreRecoveryTest, RqdBarSpans) {
  const struct {
    const char* what;
    const char* first;
    const char* second;
    double top;  // of the second bar
  } cases[] = {{"a metre above its depth", "1.5", "4.0", 3.0},
               {"never above the previous bottom", "1.5", "2.0", 1.5}};
  for (const auto& c : cases) {
    Length(1, c.first, "", "50");
    Length(2, c.second, "", "80");
    const auto all = Entities(DrawCoreRecoveryColumn, 1, 3, 1.6);
    ASSERT_EQ(all.size(), 8u) << c.what;
    // The second bar's step runs from the first bar's value at its top.
    EXPECT_NEAR(all[4].x, 15.0, 1e-9) << c.what;
    EXPECT_NEAR(all[4].x2, 21.0, 1e-9) << c.what;
    EXPECT_NEAR(all[4].y, 100 - 10 * c.top, 1e-9) << c.what;
  }
  Length(1, "0.5", "", "50");
  Length(2, "", "", "");
  const auto first = Entities(DrawCoreRecoveryColumn, 1, 3, 1.6);
  EXPECT_NEAR(first[1].y, 105.0, 1e-9);  // from -0.5
  EXPECT_NEAR(first[1].y2, 95.0, 1e-9);
}

TEST_F(StyledCoreRecoveryTest, RqdStepFromTheLeftAndClosedBottom) {
  const struct {
    const char* flags;
    int lines;
    double stepFrom;
  } cases[] = {{"0", 6, 15.0}, {"8", 6, 5.0}, {"16", 7, 15.0}, {"24", 7, 5.0}};
  for (const auto& c : cases) {
    Length(1, "1.0", "", "50");
    Length(2, "2.0", "", "80", c.flags);
    const auto all = Entities(DrawCoreRecoveryColumn, 1, 3, 1.6);
    EXPECT_EQ(CountEntities(all, "LINE", "L"), c.lines) << c.flags;
    EXPECT_NEAR(all[4].x, c.stepFrom, 1e-9) << c.flags;
    if (c.lines == 7) {
      EXPECT_NEAR(all[7].x, 5.0, 1e-9);  // along the bottom from the left edge
      EXPECT_NEAR(all[7].x2, 21.0, 1e-9);
      EXPECT_NEAR(all[7].y, 80.0, 1e-9);
    }
  }
  // After a row without a value the next step starts at its own value.
  Length(1, "1.0", "", "50");
  Length(2, "2.0", "", "");
  Length(3, "3.0", "", "80");
  const auto all = Entities(DrawCoreRecoveryColumn, 1, 3, 1.6);
  EXPECT_NEAR(all[4].x, 21.0, 1e-9);
  EXPECT_NEAR(all[4].x2, 21.0, 1e-9);
}

TEST_F(StyledCoreRecoveryTest, RecoveryTextPlacement) {
  const struct {
    const char* value;
    const char* place;
    const char* cell97;
    double x, y;
    int alignH;
  } cases[] = {
      // The column 5..25 has its scale's lines at 9, 13, 17 and 21. Beside
      // its point a value would be struck by one: 90 at 23.0 (90.9, which
      // counts as 90, at 23.18; 91 at 23.2) by 21 when left of it, and kept
      // 0.2 inside the right edge it would cover its cross when right of it;
      // 50 at 15.0 by 17. Each stands centred just above its cross (0.4
      // each way) instead, between the lines.
      {"90", "", "", 23.0, 85.5, 1},      {"90.9", "", "", 23.18, 85.5, 1},
      {"91", "", "", 23.2, 85.5, 1},
      {"50", "1", "", 15.0, 85.5, 1},     {"50", "2", "", 15.0, 85.5, 1},    {"50", "0", "", 15.0, 85.5, 1},
      {"50", "2", "1", 24.5, 85.25, 2},
  };
  for (const auto& c : cases) {
    Recovery(1, "2.0", c.value, c.place);
    Tables().Z[97] = c.cell97;
    const auto all = Entities(DrawCoreRecoveryColumn, 1, 1, 1.6);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].text, plat::Format("%d", plat::ParseInt(c.value)));
    EXPECT_NEAR(all[0].x, c.x, 1e-6) << c.value << " " << c.place;  // written with six decimals
    EXPECT_NEAR(all[0].y, c.y, 1e-9) << c.value << " " << c.place;
    EXPECT_EQ(all[0].alignH, c.alignH) << c.value << " " << c.place;
  }
}

TEST_F(StyledCoreRecoveryTest, PointsAtMidRunOrRowDepthAndBrokenLines) {
  const struct {
    const char* flags;
    double y1, y2;
    int joins;
  } cases[] = {{"", 85.0, 75.0, 1}, {"2", 80.0, 70.0, 1}, {"4", 85.0, 75.0, 0}};
  for (const auto& c : cases) {
    Recovery(1, "2.0", "50", "", c.flags);
    Recovery(2, "3.0", "60", "", c.flags);
    const auto all = Entities(DrawCoreRecoveryColumn, 1, 1, 1.6);
    EXPECT_EQ(CountEntities(all, "LINE", "L"), 4 + c.joins) << c.flags;
    EXPECT_NEAR(all[1].y, c.y1 - 0.4, 1e-9) << c.flags;  // the first cross
    EXPECT_NEAR(all.back().y, c.y2 + 0.4, 1e-9) << c.flags;
  }
  // An empty value breaks the line; the next point starts a new one.
  Recovery(1, "1.0", "50", "", "2");
  Recovery(2, "2.0", "", "", "2");
  Recovery(3, "3.0", "60", "", "2");
  EXPECT_EQ(CountEntities(Entities(DrawCoreRecoveryColumn, 1, 1, 1.6), "LINE", "L"), 4);
}

TEST_F(StyledCoreRecoveryTest, LengthsOutsideTheColumnAndAtTheLeftEdge) {
  Length(1, "2.0", "150", "", "2");
  auto all = Entities(DrawCoreRecoveryColumn, 1, 1, 1.6);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].text, "150");
  EXPECT_NEAR(all[1].x, 35.0, 1e-9);  // one and a half widths right of the left edge
  EXPECT_NEAR(all[0].x, 24.8, 1e-9);  // its value stays in the column, 0.2 inside the right edge
  Tables().Z[98] = "1";
  all = Entities(DrawCoreRecoveryColumn, 1, 1, 1.6);
  EXPECT_NEAR(all[0].x, 5.5, 1e-9);
  EXPECT_EQ(all[0].alignH, 0);
}

// A value's box as a CAD program shows it in the drawing's font: a byte half
// a character wide, a character 4/3 of the height, from the baseline (or the
// middle or top it hangs from) up by the height.
struct ValueBox {
  double left, bottom, right, top;
};
ValueBox BoxOf(const DrawnEntity& e) {
  const double w = static_cast<double>(e.text.size()) * 0.5 * 4.0 / 3.0 * e.height * e.widthFactor;
  const double left = e.alignH == 1 ? e.x - w / 2 : e.alignH == 2 ? e.x - w : e.x;
  const double bottom = e.alignV == 2 ? e.y - e.height / 2 : e.alignV == 3 ? e.y - e.height : e.y;
  return {left, bottom, left + w, bottom + e.height};
}

TEST_F(StyledCoreRecoveryTest, ValuesOfTheThreeGraphsStandClearOfEachOtherInTheColumn) {
  // Recoveries of 100 and lengths of 80 or 10 at the same points, RQD bars
  // beside them: by the placements alone "(100)" stands over "〔80〕" and
  // "(85)" over the RQD "10"; a short length's value left of its point
  // leaves the column.
  Settings().texts[46] = "(　)";
  Settings().texts[47] = "〔　〕";
  const char* const recovery[] = {"100", "85", "100", "95"};
  const char* const length[] = {"80", "10", "85", "5"};
  const char* const rqd[] = {"80", "10", "90", "0"};
  for (int r = 1; r <= 4; ++r) {
    Recovery(r, plat::Format("%d.0", r).c_str(), recovery[r - 1]);
    Length(r, plat::Format("%d.0", r).c_str(), length[r - 1], rqd[r - 1]);
  }
  const auto all = Entities(DrawCoreRecoveryColumn, 1, 3, 1.6);
  std::vector<ValueBox> boxes;
  for (const auto& e : all)
    if (e.type == "TEXT") boxes.push_back(BoxOf(e));
  ASSERT_EQ(boxes.size(), 12u);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_GE(boxes[i].left, 5.0 - 1e-6) << i;  // within the column 5..25
    EXPECT_LE(boxes[i].right, 25.0 + 1e-6) << i;
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const ValueBox &a = boxes[i], &b = boxes[j];
      const bool apart = a.right <= b.left + 1e-6 || b.right <= a.left + 1e-6 || a.top <= b.bottom + 1e-6 ||
                         b.top <= a.bottom + 1e-6;
      EXPECT_TRUE(apart) << i << " and " << j;
    }
  }
}

TEST_F(StyledCoreRecoveryTest, ValuesInTheirBracketStyles) {
  Settings().texts[46] = "(　)";
  Settings().texts[47] = "無";
  Settings().texts[48] = "[　]";
  Recovery(1, "2.0", "85.7", "", "2");
  Length(1, "2.0", "85.7", "40", "2");
  Tables().Z[98] = "1";  // RQD centred in the column
  const auto all = Entities(DrawCoreRecoveryColumn, 1, 3, 1.6);
  EXPECT_EQ(Texts(all), (std::vector<std::string>{"[40]", "(85)", "85"}));
  EXPECT_NEAR(FindDrawnText(all, "[40]")->x, 15.0, 1e-9);
}

// A long core of many runs, the values crowding their marks and bars as a
// rock log's do: recoveries of 90 and 100 beside RQD bars of 80 to 100,
// lengths close to the recoveries. No value's box covers a cross, a circle,
// a bar (the three lines of each RQD bar and its step) or a line joining the
// points of a graph, and each value stays
// beside what it labels: a point's value within 5 units (half a metre) of its
// mark, an RQD value within its bar's depths and 5 units of the bar's end.
TEST_F(StyledCoreRecoveryTest, ValuesStandClearOfEveryMarkAndBarBesideWhatTheyLabel) {
  Settings().texts[46] = "(　)";
  Settings().texts[47] = "〔　〕";
  Settings().texts[48] = "[　]";
  const char* const recovery[] = {"90", "100", "95", "100", "85", "100", "90", "98", "100", "70"};
  const char* const length[] = {"80", "95", "40", "100", "85", "25", "90", "100", "60", "5"};
  const char* const rqd[] = {"80", "100", "60", "95", "80", "30", "85", "100", "75", "0"};
  for (const char* cell98 : {"", "1"}) {
    Tables().Z[98] = cell98;
    for (int r = 1; r <= 30; ++r) {
      const std::string depth = plat::Format("%d.00", r);
      Recovery(r, depth.c_str(), recovery[r % 10], r % 3 == 0 ? "2" : "");
      Length(r, depth.c_str(), length[(r + 3) % 10], rqd[r % 10]);
    }
    const auto all = Entities(DrawCoreRecoveryColumn, 1, 3, 1.6);
    // In order: per RQD row its step, end and twin, then its value; per core
    // recovery row its value, the joining line (not the first), the two
    // lines of its cross; per length row its value, the joining line, its
    // circle; last the leaders to values that stand farther off.
    const std::size_t drawn = 30u * 4 + (30u * 4 - 1) + (30u * 3 - 1);
    ASSERT_GE(all.size(), drawn);
    const std::vector<DrawnEntity> leaders(all.begin() + static_cast<std::ptrdiff_t>(drawn), all.end());
    EXPECT_LE(leaders.size(), 6u);
    std::vector<ValueBox> marks;
    struct Labelled {
      ValueBox text, of;
      bool bar;
    };
    std::vector<Labelled> values;
    auto box = [](const DrawnEntity& e) {
      if (e.type == "CIRCLE") return ValueBox{e.x - 0.4, e.y - 0.4, e.x + 0.4, e.y + 0.4};
      return ValueBox{std::min(e.x, e.x2), std::min(e.y, e.y2), std::max(e.x, e.x2), std::max(e.y, e.y2)};
    };
    std::size_t i = 0;
    for (int r = 1; r <= 30; ++r, i += 4) {
      marks.push_back(box(all[i]));
      const ValueBox bar{all[i + 1].x, std::min(all[i + 1].y, all[i + 1].y2), all[i + 2].x,
                         std::max(all[i + 1].y, all[i + 1].y2)};
      marks.push_back(bar);
      ASSERT_EQ(all[i + 3].type, "TEXT");
      values.push_back({BoxOf(all[i + 3]), bar, true});
    }
    std::vector<DrawnEntity> joins;
    for (int r = 1; r <= 30; ++r) {
      const ValueBox text = BoxOf(all[i]);
      if (r > 1) joins.push_back(all[++i]);
      const ValueBox cross = box(all[i + 1]);
      ASSERT_NEAR(cross.right - cross.left, 0.8, 1e-6);
      marks.push_back(cross);
      values.push_back({text, cross, false});
      i += 3;
    }
    for (int r = 1; r <= 30; ++r) {
      const ValueBox text = BoxOf(all[i]);
      if (r > 1) joins.push_back(all[++i]);
      ASSERT_EQ(all[i + 1].type, "CIRCLE");
      marks.push_back(box(all[i + 1]));
      values.push_back({text, marks.back(), false});
      i += 2;
    }
    const std::string what = std::string("cell 98 ") + (*cell98 ? cell98 : "empty");
    ASSERT_EQ(values.size(), 90u) << what;
    // A leader is short and runs from a mark or bar to a value's box.
    auto near = [](double x, double y, const ValueBox& b, double within) {
      return std::hypot(std::max({0.0, b.left - x, x - b.right}), std::max({0.0, b.bottom - y, y - b.top})) <= within;
    };
    auto ledTo = [&](const Labelled& v) {
      for (const DrawnEntity& l : leaders)
        if (near(l.x2, l.y2, v.text, 0.3) && near(l.x, l.y, v.of, 0.5)) return true;
      return false;
    };
    for (const DrawnEntity& l : leaders) {
      ASSERT_EQ(l.type, "LINE");
      EXPECT_LE(std::hypot(l.x2 - l.x, l.y2 - l.y), 10.0) << what;
      joins.push_back(l);
    }
    for (const Labelled& v : values) {
      for (const DrawnEntity& j : joins)
        EXPECT_FALSE(LineCrossesBox(j, {v.text.left, v.text.bottom, v.text.right, v.text.top, false}))
            << what << ": value at " << v.text.left << "," << v.text.bottom << " over the line from " << j.x << ","
            << j.y << " to " << j.x2 << "," << j.y2;
      for (const ValueBox& m : marks) {
        const bool apart = v.text.right <= m.left + 1e-6 || m.right <= v.text.left + 1e-6 ||
                           v.text.top <= m.bottom + 1e-6 || m.top <= v.text.bottom + 1e-6;
        EXPECT_TRUE(apart) << what << ": value at " << v.text.left << "," << v.text.bottom << " over a mark or bar at "
                           << m.left << "," << m.bottom;
      }
      // Beside what it labels: the gap between the boxes.
      const double dx = std::max({0.0, v.of.left - v.text.right, v.text.left - v.of.right});
      const double dy = std::max({0.0, v.of.bottom - v.text.top, v.text.bottom - v.of.top});
      if (v.bar) {
        EXPECT_TRUE(dy == 0.0 || ledTo(v)) << what << ": an RQD value beside its bar's depths";
        if (!*cell98) {
          EXPECT_TRUE(dx <= 5.0 || ledTo(v)) << what << ": an RQD value beside its bar";
        }
      } else if (!*cell98) {
        EXPECT_TRUE(std::hypot(dx, dy) <= 5.0 || ledTo(v)) << what << ": a value beside its point at " << v.of.left << "," << v.of.bottom << " stands at " << v.text.left << ".." << v.text.right << ", " << v.text.bottom << ".." << v.text.top;
      }
    }
  }
}

// Rows 10 cm apart (a millimetre on the sheet) with values 5 apart, values
// of 0 and 100, RQD bars of 0 at the left edge, two- and three-digit values:
// read by the suite's text check (its own font measure), no value is crossed
// by a line of the scale (9, 13, 17, 21), a column edge (5, 25), a bar or a
// line joining the points, none overprints another, and each stands within
// 5 units of its point or bar or is led to it.
TEST_F(StyledCoreRecoveryTest, CrowdedValuesStandClearOfEveryLineNearWhatTheyLabel) {
  Settings().texts[46] = "(　)";
  Settings().texts[47] = "〔　〕";
  Settings().texts[48] = "[　]";
  // Recoveries in rows 10 cm apart; lengths and RQDs in rows a metre apart.
  const char* const recoveries[] = {"100", "95", "90", "85", "80", "0", "5", "10", "100", "45", "50", "55"};
  constexpr int kRecoveries = static_cast<int>(std::size(recoveries));
  for (int r = 1; r <= kRecoveries; ++r)
    Recovery(r, plat::Format("%.2f", 1.0 + 0.1 * (r - 1)).c_str(), recoveries[r - 1]);
  const struct {
    const char *depth, *length, *rqd;
  } rows[] = {{"1.00", "100", "0"}, {"2.00", "5", "0"}, {"3.00", "0", "100"}, {"4.00", "95", "0"}, {"5.00", "10", "5"}};
  constexpr int kLengths = static_cast<int>(std::size(rows));
  int r = 1;
  for (const auto& row : rows) Length(r++, row.depth, row.length, row.rqd);
  const std::string bytes = Run(DrawCoreRecoveryColumn, 1, 3, 1.6);
  const auto all = ReadDrawnEntities(bytes);
  const drawing_check::Drawing d = drawing_check::ReadDrawing(bytes);
  ASSERT_EQ(d.texts.size(), static_cast<std::size_t>(kRecoveries + 2 * kLengths));
  // The scale's lines and the column's edges, the length of the column.
  std::vector<drawing_check::Line> scale;
  for (const double x : {5.0, 9.0, 13.0, 17.0, 21.0, 25.0}) scale.push_back({x, 0.0, x, 100.0, "scale"});
  for (std::size_t i = 0; i < d.texts.size(); ++i) {
    const drawing_check::Text& t = d.texts[i];
    for (const drawing_check::Line& l : scale)
      EXPECT_FALSE(drawing_check::RunsThrough(l, t)) << drawing_check::Describe(t) << " on x " << l.x1;
    for (std::size_t j = i + 1; j < d.texts.size(); ++j)
      EXPECT_FALSE(drawing_check::Overprint(t, d.texts[j]))
          << drawing_check::Describe(t) << " over " << drawing_check::Describe(d.texts[j]);
    const dravix::TextBox box{t.left + drawing_check::kCrossInset, t.bottom + drawing_check::kCrossInset,
                              t.right - drawing_check::kCrossInset, t.top - drawing_check::kCrossInset, false};
    for (const DrawnEntity& e : all)
      if (e.type == "LINE") {
        EXPECT_FALSE(LineCrossesBox(e, box)) << drawing_check::Describe(t) << " crossed by " << e.handle;
      }
  }
  // What each value labels: an RQD value the last upright line before it
  // (its bar), a recovery value the cross drawn just before the next value,
  // a length value the next circle. The leaders follow the last circle.
  std::size_t lastCircle = 0;
  for (std::size_t k = 0; k < all.size(); ++k)
    if (all[k].type == "CIRCLE") lastCircle = k;
  std::vector<DrawnEntity> leaders(all.begin() + static_cast<std::ptrdiff_t>(lastCircle) + 1, all.end());
  auto distance = [](const dravix::TextBox& b, double x1, double y1, double x2, double y2) {
    // Upright or level segments and points only: the gap between boxes.
    const double dx = std::max({0.0, std::min(x1, x2) - b.right, b.left - std::max(x1, x2)});
    const double dy = std::max({0.0, std::min(y1, y2) - b.top, b.bottom - std::max(y1, y2)});
    return std::hypot(dx, dy);
  };
  int texts = 0;
  for (std::size_t k = 0; k < all.size(); ++k) {
    if (all[k].type != "TEXT") continue;
    const dravix::TextBox b = PlacedText{all[k].x2, all[k].y2, all[k].height, all[k].widthFactor, all[k].alignH,
                                         all[k].alignV, all[k].text}.Box();
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const int n = texts++;
    const int phase = n < kLengths ? 0 : n < kLengths + kRecoveries ? 1 : 2;  // RQD, recovery, length
    if (phase == 0) {
      std::size_t bar = k;
      while (bar > 0 && !(all[bar].type == "LINE" && all[bar].x == all[bar].x2)) --bar;
      x1 = all[bar].x, y1 = all[bar].y, x2 = all[bar].x2, y2 = all[bar].y2;
    } else if (phase == 1) {
      std::size_t next = k + 1;
      while (next < all.size() && all[next].type != "TEXT") ++next;
      const DrawnEntity& stroke = all[next - 1];
      x1 = x2 = (stroke.x + stroke.x2) / 2, y1 = y2 = (stroke.y + stroke.y2) / 2;
    } else {
      std::size_t circle = k + 1;
      while (circle < all.size() && all[circle].type != "CIRCLE") ++circle;
      ASSERT_LT(circle, all.size());
      x1 = x2 = all[circle].x, y1 = y2 = all[circle].y;
    }
    if (distance(b, x1, y1, x2, y2) <= 5.0) continue;
    bool led = false;
    for (const DrawnEntity& l : leaders)
      led |= distance(b, l.x2, l.y2, l.x2, l.y2) <= 0.5 && distance({x1, y1, x2, y2, false}, l.x, l.y, l.x, l.y) <= 1.0 &&
             std::hypot(l.x2 - l.x, l.y2 - l.y) <= 10.0;
    EXPECT_TRUE(led) << all[k].text << " at " << b.left << "," << b.bottom << " is far from " << x1 << "," << y1;
  }
  EXPECT_EQ(texts, kRecoveries + 2 * kLengths);
}
