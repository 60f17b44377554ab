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
