// The drawing check's judgement of labels against what they label, on
// entities written out by hand: a label inside its row's band, or on a
// short leader that runs through no other text; texts turned at any angle
// measured by their turned boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/dravix/draw/row_label_check.h"

namespace {

std::string Text(const char* handle, double x, double y, double h, const char* text) {
  return plat::Format("  0\r\nTEXT\r\n  5\r\n%s\r\n 10\r\n%.2f\r\n 20\r\n%.2f\r\n 40\r\n%.2f\r\n  1\r\n%s\r\n", handle, x,
                      y, h, text);
}
std::string Line(const char* handle, double x1, double y1, double x2, double y2) {
  return plat::Format("  0\r\nLINE\r\n  5\r\n%s\r\n 10\r\n%.2f\r\n 20\r\n%.2f\r\n 11\r\n%.2f\r\n 21\r\n%.2f\r\n", handle,
                      x1, y1, x2, y2);
}

// A text written at a width factor.
std::string Squeezed(const char* handle, double x, double y, double h, double factor, const char* text) {
  return plat::Format("  0\r\nTEXT\r\n  5\r\n%s\r\n 10\r\n%.2f\r\n 20\r\n%.2f\r\n 40\r\n%.2f\r\n 41\r\n%.2f\r\n  1\r\n%s\r\n",
                      handle, x, y, h, factor, text);
}

// A text turned by degrees about its insertion point (left, on its base line).
std::string Turned(const char* handle, double x, double y, double h, double degrees, const char* text) {
  return plat::Format(
      "  0\r\nTEXT\r\n  5\r\n%s\r\n 10\r\n%.4f\r\n 20\r\n%.4f\r\n 40\r\n%.2f\r\n  1\r\n%s\r\n 50\r\n%.1f\r\n",
      handle, x, y, h, text, degrees);
}

}  // namespace

TEST(LabelCheck, ALabelStandsInItsBandOrOnAShortLeaderThroughNoText) {
  // Text 0xA labels the band x 10..18, y 40..42 (a thin one 40..40.5 where
  // said); a "D" 1.5 high is 1.0 wide.
  const struct {
    const char* what;
    std::string entities;
    double top;
    bool staysInBand;
    const char* fault;  // a word of the fault, or none
  } cases[] = {
      {"inside its band", Text("A", 13, 40.2, 1.5, "D"), 42, false, nullptr},
      {"straddling its line", Text("A", 13, 41.2, 1.5, "D"), 42, false, "led by no line"},
      {"far, no leader", Text("A", 13, 50, 1.5, "D"), 42, false, "led by no line"},
      {"on a leader of 9.9", Text("A", 13, 50, 1.5, "D") + Line("B", 11, 41, 12.9, 50.7), 42, false, nullptr},
      {"leader from outside the band", Text("A", 13, 50, 1.5, "D") + Line("B", 11, 43, 12.9, 50.7), 42, false,
       "led by no line"},
      {"on a leader of 14.8", Text("A", 13, 55, 1.5, "D") + Line("B", 11, 41, 12.9, 55.7), 42, false, "mm long"},
      {"leader through another text",
       Text("A", 13, 50, 1.5, "D") + Line("B", 11, 41, 12.9, 50.7) + Text("C", 11.5, 45, 1.5, "CL"), 42, false,
       "runs through"},
      {"a value out of a band that holds it", Text("A", 13, 43, 1.5, "D") + Line("B", 11, 41, 12.9, 43.7), 42, true,
       "outside its row"},
      {"a value of a band too thin for it, led", Text("A", 13, 43, 1.5, "D") + Line("B", 11, 40.2, 12.9, 43.7), 40.5,
       true, nullptr},
  };
  for (const auto& c : cases) {
    dravix::LabelTarget target{0xA, 10, 40, 18, c.top, c.staysInBand};
    const drawing_check::Report r = drawing_check::Check(c.entities, true, {target});
    if (!c.fault) {
      EXPECT_TRUE(r.faults.empty()) << c.what << ": " << (r.faults.empty() ? "" : r.faults.front());
    } else {
      ASSERT_EQ(r.faults.size(), 1u) << c.what;
      EXPECT_NE(r.faults.front().find(c.fault), std::string::npos) << c.what << ": " << r.faults.front();
    }
  }
  // Two leaders that cross each other are told apart from neither.
  const std::string crossing = Text("A", 13, 50, 1.5, "D") + Line("B", 11, 41, 12.9, 50.7) +
                               Text("C", 13, 46, 1.5, "D") + Line("E", 11, 51.5, 12.9, 46.7);
  const drawing_check::Report r =
      drawing_check::Check(crossing, true, {{0xA, 10, 40, 18, 42}, {0xC, 10, 51, 18, 52}});
  ASSERT_EQ(r.faults.size(), 1u);
  EXPECT_NE(r.faults.front().find("crosses the leader"), std::string::npos) << r.faults.front();
}

// Texts turned at 30 degrees are judged by their turned rectangles, not by
// the boxes around them. "ABCD" 2 high at the origin runs 5.4 along its base
// line at 30 degrees: its corners 0,0  4.68,2.70  3.68,4.43  -1.00,1.73.
TEST(LabelCheck, TextsTurnedAtAnyAngleAreMeasuredByTheirTurnedBoxes) {
  const std::string turned = Turned("A", 0, 0, 2, 30, "ABCD");
  // A point d across the base line from the origin (up and to the left).
  auto across = [](double d, double* x, double* y) { *x = -d * 0.5, *y = d * std::sqrt(3.0) / 2; };
  double x15 = 0, y15 = 0, x22 = 0, y22 = 0;
  across(1.5, &x15, &y15);
  across(2.2, &x22, &y22);
  const struct {
    const char* what;
    std::string entities;
    const char* fault;  // a word of the fault, or none
  } cases[] = {
      {"a turned text alone", turned, nullptr},
      {"a second one half its height into it", turned + Turned("B", x15, y15, 2, 30, "ABCD"), " over "},
      {"a second one just clear across (their upright boxes overlap)", turned + Turned("B", x22, y22, 2, 30, "ABCD"),
       nullptr},
      {"a second one just clear along", turned + Turned("B", 5.5 * 0.866, 5.5 * 0.5, 2, 30, "ABCD"), nullptr},
      {"an upright text in the box's corner, clear of the text", turned + Text("B", 3.0, 0.2, 1, "A"), nullptr},
      {"an upright text on the turned one", turned + Text("B", 2.0, 1.5, 1, "A"), " over "},
      {"a text turned at 120 degrees across it", turned + Turned("B", 2.0, 0.5, 1, 120, "AB"), " over "},
      {"a line across the sheet through it", turned + Line("L", -5, 2.5, 10, 2.5), "crossed by"},
      {"an upright line through its far end", turned + Line("L", 4.2, -1, 4.2, 10), "crossed by"},
      {"an upright line past its far corner", turned + Line("L", 4.6, -1, 4.6, 10), nullptr},
      {"a line over its top corner", turned + Line("L", -5, 4.6, 10, 4.6), nullptr},
      {"a line ending inside it", turned + Line("L", -10, 1.5, 1.0, 1.5), nullptr},
      // A blank before the text shows nothing: a pole through it strikes nothing.
      {"a pole through its leading blank", Turned("A", 0, 0, 2, 30, " ABCD") + Line("L", 0, -1, 0, 10), nullptr},
      {"a pole through its first letter", Turned("A", 0, 0, 2, 30, " ABCD") + Line("L", 1.6, -1, 1.6, 10),
       "crossed by"},
  };
  for (const auto& c : cases) {
    const drawing_check::Report r = drawing_check::Check(c.entities);
    if (!c.fault) {
      EXPECT_TRUE(r.faults.empty()) << c.what << ": " << (r.faults.empty() ? "" : r.faults.front());
    } else {
      ASSERT_EQ(r.faults.size(), 1u) << c.what;
      EXPECT_NE(r.faults.front().find(c.fault), std::string::npos) << c.what << ": " << r.faults.front();
    }
  }
  // Its box around: what the band judgement reads.
  const drawing_check::Drawing d = drawing_check::ReadDrawing(turned);
  ASSERT_EQ(d.texts.size(), 1u);
  EXPECT_NEAR(d.texts[0].left, -1.0, 1e-3);
  EXPECT_NEAR(d.texts[0].right, 5.4 * std::sqrt(3.0) / 2, 1e-3);
  EXPECT_NEAR(d.texts[0].bottom, 0.0, 1e-3);
  EXPECT_NEAR(d.texts[0].top, 2.7 + std::sqrt(3.0), 1e-3);
}

// A turned label stands by its mark when its turned box does, and a leader
// is read from beside its turned box.
TEST(LabelCheck, ATurnedLabelIsJudgedByItsTurnedBox) {
  const struct {
    const char* what;
    std::string entities;
    dravix::LabelTarget target;
    const char* fault;
  } cases[] = {
      {"its mark at its corner", Turned("A", 0, 0, 2, 30, "ABCD"), {0xA, 0, 0, 0, 0}, nullptr},
      // Set off its mark by a blank 2.7 long: it stands by it all the same.
      {"its mark at the pole it is set off by a blank", Turned("A", 0, 0, 4, 30, " ABCD"), {0xA, 0, 0, 0, 0}, nullptr},
      {"its mark a blank and more away", Turned("A", 2.7, 0, 4, 30, " ABCD"), {0xA, 0, 0, 0, 0}, "led by no line"},
      // 3.5 right of the origin: 1.75 across below its base line, though
      // inside the box around it.
      {"a mark under its base line", Turned("A", 0, 0, 2, 30, "ABCD"), {0xA, 4.5, 0.2, 4.5, 0.2}, "led by no line"},
      {"a band it stands in", Turned("A", 0, 0, 2, 30, "ABCD"), {0xA, -2, -1, 6, 5}, nullptr},
      {"a mark led to from its top corner", Turned("A", 0, 0, 2, 30, "ABCD") + Line("B", 3.7, 4.5, 3.7, 12),
       {0xA, 3.7, 12, 3.7, 12}, nullptr},
      {"a line to the box around it only", Turned("A", 0, 0, 2, 30, "ABCD") + Line("B", 4.6, 0.3, 4.6, 8),
       {0xA, 4.6, 8, 4.6, 8}, "led by no line"},
  };
  for (const auto& c : cases) {
    const drawing_check::Report r = drawing_check::Check(c.entities, true, {c.target});
    if (!c.fault) {
      EXPECT_TRUE(r.faults.empty()) << c.what << ": " << (r.faults.empty() ? "" : r.faults.front());
    } else {
      ASSERT_EQ(r.faults.size(), 1u) << c.what;
      EXPECT_NE(r.faults.front().find(c.fault), std::string::npos) << c.what << ": " << r.faults.front();
    }
  }
}

TEST(LabelCheck, ALabelStandsInItsOwnColumnOrIsLedIntoIt) {
  // The row's band is x 10..18, y 40..42; the neighbouring columns lie left
  // of 10 and right of 18. A "D" 1.5 high is 1.0 wide, so one at y 40.2
  // stands between the row's lines wherever it stands across.
  const dravix::LabelTarget band{0xA, 10, 40, 18, 42};
  const dravix::LabelTarget value{0xA, 10, 40, 18, 42, true};
  const dravix::LabelTarget line{0xA, 10, 41, 18, 41};  // a depth's line across the column
  const dravix::LabelTarget mark{0xA, 14, 41, 14, 41};
  const struct {
    const char* what;
    dravix::LabelTarget target;
    std::string entities;
    const char* fault;  // a word of the fault, or none
  } cases[] = {
      {"in its column", band, Text("A", 13, 40.2, 1.5, "D"), nullptr},
      {"at its column's right edge, within the tolerance", band, Text("A", 17.1, 40.2, 1.5, "D"), nullptr},
      {"across its column's right edge", band, Text("A", 17.5, 40.2, 1.5, "D"), "led by no line"},
      {"in the next column right", band, Text("A", 20, 40.2, 1.5, "D"), "2.0 mm from it, led by no line"},
      {"in the next column left", band, Text("A", 7, 40.2, 1.5, "D"), "2.0 mm from it, led by no line"},
      {"in the next column, led into its own", band, Text("A", 20, 40.2, 1.5, "D") + Line("B", 15, 41, 19.9, 41),
       nullptr},
      {"in the next column, a leader ending short of its own", band,
       Text("A", 20, 40.2, 1.5, "D") + Line("B", 18.5, 41, 19.9, 41), "led by no line"},
      {"a value in its rows but the next column", value, Text("A", 20, 40.2, 1.5, "D"), "led by no line"},
      {"a value in the next column, led into its own", value,
       Text("A", 20, 40.2, 1.5, "D") + Line("B", 15, 41, 19.9, 41), nullptr},
      {"beside its depth's line", line, Text("A", 19, 40.3, 1.5, "D"), nullptr},
      {"level with its depth's line, a column away", line, Text("A", 21, 40.3, 1.5, "D"), "3.0 mm from it"},
      {"level with its mark, a column away", mark, Text("A", 17, 40.3, 1.5, "D"), "3.0 mm from it"},
  };
  for (const auto& c : cases) {
    const drawing_check::Report r = drawing_check::Check(c.entities, true, {c.target});
    if (!c.fault) {
      EXPECT_TRUE(r.faults.empty()) << c.what << ": " << (r.faults.empty() ? "" : r.faults.front());
    } else {
      ASSERT_EQ(r.faults.size(), 1u) << c.what;
      EXPECT_NE(r.faults.front().find(c.fault), std::string::npos) << c.what << ": " << r.faults.front();
    }
  }
}

TEST(LabelCheck, TextsOfOneTargetStackedOnOneAnotherAreOneLabel) {
  // A reading's level line at y 40 (x 10..14); texts 1.8 high from x 15, the
  // first on the line: "3.00" (0xA), then 0xB and 0xC above it.
  const dravix::LabelTarget level{0, 10, 40, 14, 40};
  auto labels = [&](std::initializer_list<int> handles) {
    std::vector<dravix::LabelTarget> out;
    for (int h : handles) {
      dravix::LabelTarget t = level;
      t.text = h;
      out.push_back(t);
    }
    return out;
  };
  const struct {
    const char* what;
    std::string entities;
    std::vector<dravix::LabelTarget> targets;
    std::size_t faults;
  } cases[] = {
      {"stacked 0.2 apart", Text("A", 15, 40.25, 1.8, "3.00") + Text("B", 15, 42.25, 1.8, "ab") +
                                Text("C", 15, 44.25, 1.8, "cd"),
       labels({0xA, 0xB, 0xC}), 0},
      {"a gap of 1.5 under the top one", Text("A", 15, 40.25, 1.8, "3.00") + Text("B", 15, 42.25, 1.8, "ab") +
                                              Text("C", 15, 45.55, 1.8, "cd"),
       labels({0xA, 0xB, 0xC}), 1},
      {"the middle one labels another line", Text("A", 15, 40.25, 1.8, "3.00") + Text("B", 15, 42.25, 1.8, "ab") +
                                                  Text("C", 15, 44.25, 1.8, "cd"),
       {{0xA, 10, 40, 14, 40}, {0xB, 10, 60, 14, 60}, {0xC, 10, 40, 14, 40}}, 2},
      {"a stack away from its line", Text("A", 15, 43.25, 1.8, "3.00") + Text("B", 15, 45.25, 1.8, "ab"),
       labels({0xA, 0xB}), 2},
      {"a stack led to its line", Text("A", 15, 43.25, 1.8, "3.00") + Text("B", 15, 45.25, 1.8, "ab") +
                                      Line("D", 14, 40, 14.8, 44.1),
       labels({0xA, 0xB}), 0},
  };
  for (const auto& c : cases) {
    const drawing_check::Report r = drawing_check::Check(c.entities, true, c.targets);
    EXPECT_EQ(r.faults.size(), c.faults) << c.what << ": " << (r.faults.empty() ? "" : r.faults.front());
  }
}

// Every text at least width factor 0.5, every label at least 0.6 of the
// height its column writes its labels at (the tallest label of the column).
TEST(LabelCheck, ATextSqueezedOrShrunkPastTheLimitIsAFault) {
  const dravix::LabelTarget first{0xA, 10, 40, 18, 40}, second{0xB, 10, 30, 18, 30};
  const struct {
    const char* what;
    std::string entities;
    const char* fault;
  } cases[] = {
      {"both at 1.8 and 0.8", Squeezed("A", 11, 40, 1.8, 0.8, "3.00") + Squeezed("B", 11, 30, 1.8, 0.8, "4.00"),
       nullptr},
      {"one at width 0.5", Squeezed("A", 11, 40, 1.8, 0.5, "3.00") + Squeezed("B", 11, 30, 1.8, 0.8, "4.00"), nullptr},
      {"one squeezed to 0.2", Squeezed("A", 11, 40, 1.8, 0.2, "3.00") + Squeezed("B", 11, 30, 1.8, 0.8, "4.00"),
       "width factor 0.20"},
      {"one at 0.6 of the other's height", Squeezed("A", 11, 40, 1.08, 0.8, "3.00") + Squeezed("B", 11, 30, 1.8, 0.8, "4.00"),
       nullptr},
      {"one at half the other's height", Squeezed("A", 11, 40, 0.9, 0.8, "3.00") + Squeezed("B", 11, 30, 1.8, 0.8, "4.00"),
       "lower than 0.6"},
  };
  for (const auto& c : cases) {
    const drawing_check::Report r = drawing_check::Check(c.entities, true, {first, second});
    if (!c.fault) {
      EXPECT_TRUE(r.faults.empty()) << c.what << ": " << (r.faults.empty() ? "" : r.faults.front());
    } else {
      ASSERT_EQ(r.faults.size(), 1u) << c.what;
      EXPECT_NE(r.faults.front().find(c.fault), std::string::npos) << c.what << ": " << r.faults.front();
    }
  }
}

// The rows of a log walked and each found by its label: class rows CM 0-1.00
// (y 100..90), CM 1.00-1.10 (90..89), CM 1.10-2.00 (89..80) on a sheet of
// y = 100 - 10 depth, the class column x 10..18; labels "CM" 1.5 high.
TEST(LabelCheck, EachRowOfTheLogIsFoundByItsLabelWithinReach) {
  using drawing_check::RowKind;
  using drawing_check::SourceRow;
  const drawing_check::DepthScale scale{100, 10, true};
  const std::vector<SourceRow> cm = {{RowKind::Class, 0.0, 1.0, "CM"},
                                     {RowKind::Class, 1.0, 1.1, "CM"},
                                     {RowKind::Class, 1.1, 2.0, "CM"}};
  const dravix::LabelTarget run{0xA, 10, 80, 18, 100}, upper{0xA, 10, 90, 18, 100}, lower{0xB, 10, 80, 18, 89};
  const struct {
    const char* what;
    std::vector<SourceRow> rows;
    std::string entities;
    std::vector<dravix::LabelTarget> targets;
    std::vector<const char*> faults;  // a word of each fault
  } cases[] = {
      {"one label for the run: the 9 mm row bare", cm, Text("A", 13, 94.3, 1.5, "CM"), {run},
       {"class row 1.10-2.00 m \"CM\""}},
      {"each thick row its own, the thin row sharing", cm,
       Text("A", 13, 94.3, 1.5, "CM") + Text("B", 13, 83.8, 1.5, "CM"), {upper, lower}, {}},
      {"the lower label led into its row from 3 mm below it", cm,
       Text("A", 13, 94.3, 1.5, "CM") + Text("B", 13, 76, 1.5, "CM") + Line("C", 11, 84, 12.9, 76.7), {upper, lower},
       {}},
      {"the lower label on a leader of 15 mm", cm,
       Text("A", 13, 94.3, 1.5, "CM") + Text("B", 13, 68, 1.5, "CM") + Line("C", 11, 83, 12.9, 68.7), {upper, lower},
       {"mm long", "class row 1.10-2.00"}},
      // A thin row whose like neighbours' labels stand more than a
      // centimetre away: the shared label does not reach it.
      {"a thin row far from the shared label",
       {{RowKind::Class, 0.0, 3.0, "CM"}, {RowKind::Class, 3.0, 3.1, "CM"}, {RowKind::Class, 3.1, 4.0, "D"}},
       Text("A", 13, 84.3, 1.5, "CM") + Text("B", 13, 64.3, 1.5, "D"),
       {{0xA, 10, 69, 18, 100}, {0xB, 10, 60, 18, 69}}, {"class row 3.00-3.10 m \"CM\" (sheet y 69.00..70.00, too thin"}},
      {"a row the open named as not drawn", {{RowKind::Class, 0.0, 2.0, "CM"}, {RowKind::Class, 1.0, 1.0, "II", 1, true}},
       Text("A", 13, 89.3, 1.5, "CM"), {{0xA, 10, 80, 18, 100}}, {}},
      {"a boundary's depth beside its line, another's missing",
       {{RowKind::Class, 0.0, 2.0, "CM"}, {RowKind::Boundary, 1.0, 1.0, "1.00"}, {RowKind::Boundary, 1.5, 1.5, "1.50"}},
       Text("A", 13, 89.3, 1.5, "CM") + Text("B", 19, 90.2, 1.5, "1.00"), {{0xA, 10, 80, 18, 100}, {0xB, 18, 90, 18, 90}},
       {"layer boundary 1.50-1.50 m"}},
      {"a boundary that asks for no depth text",
       {{RowKind::Class, 0.0, 2.0, "CM"}, {RowKind::Boundary, 1.0, 1.0, "1.00"},
        {RowKind::Boundary, 1.5, 1.5, "1.50", 1, false, true}},
       Text("A", 13, 89.3, 1.5, "CM") + Text("B", 19, 90.2, 1.5, "1.00"), {{0xA, 10, 80, 18, 100}, {0xB, 18, 90, 18, 90}},
       {}},
      {"a reading's level and date stacked beside its line",
       {{RowKind::Water, 2.5, 2.5, "2.50"}}, Text("A", 19, 75.2, 1.5, "2.50 9/11"), {{0xA, 10, 75, 18, 75}}, {}},
      {"a reading's text two rows away", {{RowKind::Water, 2.5, 2.5, "2.50"}}, Text("A", 19, 70.2, 1.5, "2.50 9/11"),
       {{0xA, 10, 75, 18, 75}}, {"water reading 2.50-2.50 m"}},
      // Table rows led as a group: one leader from the rows to the span that
      // joins the ends of their readings' lines (y 75 and 72) reaches both;
      // a reading below the span (y 70) is not reached by it.
      {"two readings led as a group to the span of their lines",
       {{RowKind::Water, 2.5, 2.5, "2.50"}, {RowKind::Water, 2.8, 2.8, "2.80"}},
       Line("B", 10, 75, 18, 75) + Line("C", 10, 72, 18, 72) + Line("D", 18, 75, 18, 72) +
           Line("E", 18, 73.5, 21.8, 79) + Text("F", 22, 80.2, 1.5, "2.50 9/11") + Text("10", 22, 78.4, 1.5, "2.80 9/12"),
       {{0xF, 10, 72, 18, 75}, {0x10, 10, 72, 18, 75}}, {}},
      {"a reading beyond the span its group's leader reaches",
       {{RowKind::Water, 2.5, 2.5, "2.50"}, {RowKind::Water, 2.8, 2.8, "2.80"}, {RowKind::Water, 3.0, 3.0, "3.00"}},
       Line("B", 10, 75, 18, 75) + Line("C", 10, 72, 18, 72) + Line("D", 18, 75, 18, 72) +
           Line("E", 18, 73.5, 21.8, 79) + Text("F", 22, 80.2, 1.5, "2.50 9/11") +
           Text("10", 22, 78.4, 1.5, "2.80 9/12") + Line("11", 10, 70, 18, 70) + Text("12", 22, 76.2, 1.5, "3.00 9/13"),
       {{0xF, 10, 72, 18, 75}, {0x10, 10, 72, 18, 75}, {0x12, 10, 70, 18, 70}}, {"water reading 3.00-3.00 m"}},
  };
  for (const auto& c : cases) {
    drawing_check::Report r = drawing_check::Check(c.entities, true, c.targets);
    r.faults.erase(std::remove_if(r.faults.begin(), r.faults.end(),
                                  [](const std::string& f) { return f.find("led by no line") != std::string::npos; }),
                   r.faults.end());  // a label away from a target the case names on purpose
    drawing_check::CheckRows(drawing_check::ReadDrawing(c.entities), c.targets, c.rows, scale, r.faults);
    std::string all;
    for (const std::string& f : r.faults) all += "\n  " + f;
    ASSERT_EQ(r.faults.size(), c.faults.size()) << c.what << all;
    for (std::size_t i = 0; i < c.faults.size(); ++i)
      EXPECT_NE(r.faults[i].find(c.faults[i]), std::string::npos) << c.what << all;
  }
}

// Colour rows, RQD and recovery values and N values walked from the log
// tables as their drawers write them: the styled log's columns and graphs,
// and the simplified logs' graphs, which write some values only when asked.
TEST(LabelCheck, ColoursCoreValuesAndNValuesAreWalkedAsTheirDrawersWriteThem) {
  using drawing_check::RowKind;
  dravix::ResetProgramState();
  dravix::LogTables t;
  t.A(1, 1) = "1.00", t.A(1, 4) = "褐色";
  t.A(2, 1) = "2.50";  // no colour
  t.A(3, 1) = "3.00", t.A(3, 4) = " 赤紫暗緑色 ";
  t.o(1, 1) = "1.50", t.o(1, 3) = "60";
  t.o(2, 1) = "2.00", t.o(2, 3) = "72.9";
  t.o(3, 1) = "4.00", t.o(3, 3) = "85", t.o(3, 4) = "32";
  t.O(1, 1) = "1.00", t.O(1, 2) = "95";
  t.O(2, 1) = "2.00", t.O(2, 2) = "88.6";
  const char* const counts[] = {"10", "50/7", "ロッド自沈", "貫入不能", "12.5"};
  for (int r = 1; r <= 5; ++r) t.C(r, 1) = plat::Format("%d.15", r), t.C(r, 2) = counts[r - 1];
  dravix::Settings().texts[46] = "(　)";
  dravix::Settings().texts[48] = "〔　〕";
  struct Row {
    RowKind kind;
    double top, bottom;
    const char* text;
    bool unmarked;
  };
  auto expect = [&](const std::vector<Row>& wanted, const char* what) {
    const std::vector<drawing_check::SourceRow> rows = drawing_check::RowsOf(t);
    ASSERT_EQ(rows.size(), wanted.size()) << what;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(plat::Format("%s row %d", what, static_cast<int>(i)));
      EXPECT_EQ(rows[i].kind, wanted[i].kind);
      EXPECT_NEAR(rows[i].top, wanted[i].top, 1e-9);
      EXPECT_NEAR(rows[i].bottom, wanted[i].bottom, 1e-9);
      EXPECT_EQ(plat::Cp932ToUtf8(rows[i].text), plat::Cp932ToUtf8(wanted[i].text));
      EXPECT_EQ(rows[i].unmarked, wanted[i].unmarked);
    }
  };
  const Row boundaries[] = {{RowKind::Boundary, 1.0, 1.0, "1.00", true}, {RowKind::Boundary, 2.5, 2.5, "2.50", true},
                            {RowKind::Boundary, 3.0, 3.0, "3.00", true}};
  const Row colours[] = {{RowKind::Colour, 0.0, 1.0, "褐色", false}, {RowKind::Colour, 2.5, 3.0, "赤紫暗緑色", false}};
  // The styled log: every RQD over its bar (a metre at most, from the bar
  // above), every recovery over its run, the N column's texts.
  dravix::ProgramState().conversionKind = 8;
  std::vector<Row> styled(std::begin(boundaries), std::end(boundaries));
  styled.insert(styled.end(), std::begin(colours), std::end(colours));
  styled.insert(styled.end(), {{RowKind::Rqd, 0.5, 1.5, "〔60〕", false},
                               {RowKind::Rqd, 1.5, 2.0, "〔72〕", false},
                               {RowKind::Rqd, 3.0, 4.0, "〔85〕", false},
                               {RowKind::Recovery, 0.0, 1.0, "(95)", false},
                               {RowKind::Recovery, 1.0, 2.0, "(88)", false},
                               {RowKind::NValue, 1.15, 1.45, "10", false},
                               {RowKind::NValue, 2.15, 2.22, "214.3", false},
                               {RowKind::NValue, 3.15, 3.45, "ロッド自沈", false},
                               {RowKind::NValue, 4.15, 4.45, "貫入不能", false},
                               {RowKind::NValue, 5.15, 5.45, "12.5", false}});
  expect(styled, "styled");
  // A simplified log: RQD over the run from the row above, written only
  // where flagged; blows as counted where the N graph's labels are set, a
  // text that is no count only where they stand at the graph's edge.
  for (const int labels : {0, 1, 3}) {
    dravix::ProgramState().conversionKind = 2;
    dravix::Settings().ints[54] = labels;
    std::vector<Row> simple(std::begin(boundaries), std::end(boundaries));
    simple.insert(simple.end(), std::begin(colours), std::end(colours));
    simple.insert(simple.end(), {{RowKind::Rqd, 0.5, 1.5, "〔60〕", true},
                                 {RowKind::Rqd, 1.5, 2.0, "〔72〕", true},
                                 {RowKind::Rqd, 2.0, 4.0, "〔85〕", false},
                                 {RowKind::NValue, 1.15, 1.45, "10", labels == 0},
                                 {RowKind::NValue, 2.15, 2.22, "50/70", labels == 0},
                                 {RowKind::NValue, 3.15, 3.45, "ロッド自沈", false},
                                 {RowKind::NValue, 4.15, 4.45, "貫入不能", false},
                                 {RowKind::NValue, 5.15, 5.45, "12.5", labels != 3}});
    expect(simple, plat::Format("simplified, labels %d", labels).c_str());
  }
  dravix::ResetProgramState();
}

// A colour name the column wraps is found by its first line; a core value
// or N value without its label within reach is a fault unless the style
// leaves it unwritten. (Sheet y = 100 - 10 depth, the column x 10..18.)
TEST(LabelCheck, EachColourAndValueRowIsFoundByItsLabel) {
  using drawing_check::RowKind;
  using drawing_check::SourceRow;
  const drawing_check::DepthScale scale{100, 10, true};
  const std::vector<SourceRow> colours = {{RowKind::Colour, 0.0, 2.0, "赤紫暗緑色"}, {RowKind::Colour, 2.0, 4.0, "褐色"}};
  const std::vector<SourceRow> rqd = {{RowKind::Rqd, 1.0, 2.0, "〔60〕"}, {RowKind::Rqd, 2.0, 3.0, "〔85〕"}};
  std::vector<SourceRow> rqdUnmarked = rqd;
  rqdUnmarked[1].unmarked = true;
  const struct {
    const char* what;
    std::vector<SourceRow> rows;
    std::string entities;
    std::vector<dravix::LabelTarget> targets;
    std::vector<const char*> faults;
  } cases[] = {
      {"a wrapped name by its first line", colours,
       Text("A", 11, 88, 1.5, "赤紫") + Text("B", 11, 86, 1.5, "暗緑色") + Text("C", 11, 70, 1.5, "褐色"),
       {{0xA, 10, 80, 18, 100}, {0xC, 10, 60, 18, 80}}, {}},
      {"a colour without its name", colours, Text("A", 11, 88, 1.5, "赤紫"), {{0xA, 10, 80, 18, 100}},
       {"colour row 2.00-4.00 m"}},
      {"a colour's name in the row above", colours,
       Text("A", 11, 88, 1.5, "赤紫") + Text("C", 11, 84, 1.5, "褐色"),
       {{0xA, 10, 80, 18, 100}, {0xC, 10, 60, 18, 80}}, {"colour row 2.00-4.00 m"}},
      {"each RQD in its bar's band", rqd, Text("A", 11, 84, 1.5, "〔60〕") + Text("B", 11, 74, 1.5, "〔85〕"),
       {{0xA, 10, 80, 18, 90}, {0xB, 10, 70, 18, 80}}, {}},
      {"an RQD without its value", rqd, Text("A", 11, 84, 1.5, "〔60〕"), {{0xA, 10, 80, 18, 90}},
       {"RQD row 2.00-3.00 m"}},
      {"an RQD the style writes no value for", rqdUnmarked, Text("A", 11, 84, 1.5, "〔60〕"), {{0xA, 10, 80, 18, 90}},
       {}},
      {"an N value beside another test", {{RowKind::NValue, 1.15, 1.45, "12"}, {RowKind::NValue, 2.15, 2.45, "30"}},
       Text("A", 11, 86.5, 1.5, "12") + Text("B", 11, 83, 1.5, "30"), {{0xA, 10, 85.5, 18, 88.5}, {0xB, 10, 75.5, 18, 78.5}},
       {"N value 2.15-2.45 m"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> faults;
    drawing_check::CheckRows(drawing_check::ReadDrawing(c.entities), c.targets, c.rows, scale, faults);
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    ASSERT_EQ(faults.size(), c.faults.size()) << c.what << all;
    for (std::size_t i = 0; i < c.faults.size(); ++i)
      EXPECT_NE(faults[i].find(c.faults[i]), std::string::npos) << c.what << all;
  }
}
