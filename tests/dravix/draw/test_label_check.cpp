// The drawing check's judgement of labels against what they label, on
// entities written out by hand: a label inside its row's band, or on a
// short leader that runs through no other text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/dravix/draw/drawing_text_check.h"

namespace {

std::string Text(const char* handle, double x, double y, double h, const char* text) {
  return plat::Format("  0\r\nTEXT\r\n  5\r\n%s\r\n 10\r\n%.2f\r\n 20\r\n%.2f\r\n 40\r\n%.2f\r\n  1\r\n%s\r\n", handle, x,
                      y, h, text);
}
std::string Line(const char* handle, double x1, double y1, double x2, double y2) {
  return plat::Format("  0\r\nLINE\r\n  5\r\n%s\r\n 10\r\n%.2f\r\n 20\r\n%.2f\r\n 11\r\n%.2f\r\n 21\r\n%.2f\r\n", handle,
                      x1, y1, x2, y2);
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
