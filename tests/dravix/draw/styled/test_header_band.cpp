// The header band's ruling: frame, separators, group rules (under every
// column an open group heading spans), and the sub-divisions of the blow counts (band lines 1..13 at
// y = 160, 156, ... 112).
#include <string>
#include <vector>

#include "tests/dravix/draw/styled_drawer_fixture.h"

using namespace dravix;

namespace {

struct Seg {
  double x1, y1, x2, y2;
};

}  // namespace

class HeaderBandTest : public StyledItemsTest {
 protected:
  void ExpectLines(const std::vector<Seg>& expected) {
    EntityHandle next = 0;
    const std::vector<DrawnEntity> e = Draw(DrawHeaderBandLines, 0, 0.0, &next);
    ASSERT_EQ(e.size(), expected.size());
    for (std::size_t i = 0; i < e.size(); ++i) {
      EXPECT_EQ(e[i].type, "LINE") << i;
      EXPECT_EQ(e[i].layer, "LN") << i;
      EXPECT_DOUBLE_EQ(e[i].x, expected[i].x1) << i;
      EXPECT_DOUBLE_EQ(e[i].y, expected[i].y1) << i;
      EXPECT_DOUBLE_EQ(e[i].x2, expected[i].x2) << i;
      EXPECT_DOUBLE_EQ(e[i].y2, expected[i].y2) << i;
    }
    EXPECT_EQ(next, 1000 + static_cast<int>(e.size()));
  }
};

TEST_F(HeaderBandTest, NoWidthsGiveTheFrameOnly) {
  Style({{"1001", "x"}, {"3100", "8"}});
  ExpectLines({{5, 160, 5, 112}, {5, 160, 5, 112}, {5, 160, 5, 160}, {5, 112, 5, 112}});
}

TEST_F(HeaderBandTest, GroupHeadingOverItsMembers) {
  Style({{"1001", "8"}, {"3100", "0"}, {"3101", "10"}, {"3102", "10"}, {"3103", "10"}, {"1024", "20"}});
  Cell(2, 21) = "3";
  // Edges 5, 13, 13, 23, 33, 43, 63.
  ExpectLines({{5, 160, 5, 112}, {63, 160, 63, 112}, {5, 160, 63, 160}, {5, 112, 63, 112},
               {13, 112, 13, 160},                       // 1001
               {13, 112, 13, 160},                       // the group heading's own (empty) column
               {13, 152, 23, 152}, {23, 112, 23, 152},   // members: rule at line 3, separator up to it
               {23, 152, 33, 152}, {33, 112, 33, 152},
               {33, 152, 43, 152}, {43, 112, 43, 152}, {43, 160, 43, 152}});  // the group closed
}

TEST_F(HeaderBandTest, MembersOfGroup3500AtLineFiveAndItsRuleOverTwoColumns) {
  Style({{"3500", "0"}, {"3501", "20"}, {"3502", "10"}});
  Cell(1, 21) = "2";
  ExpectLines({{5, 160, 5, 112}, {35, 160, 35, 112}, {5, 160, 35, 160}, {5, 112, 35, 112},
               {5, 112, 5, 160},
               {5, 144, 25, 144}, {25, 112, 25, 144},
               {25, 144, 35, 144},
               {5, 152, 35, 152}});
}

// A column of another group under an open group heading (in-situ test
// results under 原位置試験) is ruled as a member: the rule under the heading
// runs across it and its separator stops there. No slanting line crosses
// the heading's rows, where the heading's text runs.
TEST_F(HeaderBandTest, AColumnUnderAnOpenGroupHeadingIsRuledAsAMember) {
  Style({{"3100", "0"}, {"3101", "10"}, {"1024", "10"}, {"3102", "10"}});
  Cell(1, 21) = "3";
  ExpectLines({{5, 160, 5, 112}, {35, 160, 35, 112}, {5, 160, 35, 160}, {5, 112, 35, 112},
               {5, 112, 5, 160},
               {5, 152, 15, 152}, {15, 112, 15, 152},
               {15, 152, 25, 152}, {25, 112, 25, 152},
               {25, 152, 35, 152}});
  // Under the heading of group 3500 the rule is at line 5, as for its members.
  Style({{"3500", "0"}, {"3502", "10"}, {"1024", "10"}, {"1027", "10"}});
  Cell(1, 21) = "2";
  ExpectLines({{5, 160, 5, 112}, {35, 160, 35, 112}, {5, 160, 35, 160}, {5, 112, 35, 112},
               {5, 112, 5, 160},
               {5, 144, 15, 144}, {15, 112, 15, 144},
               {15, 144, 25, 144}, {25, 112, 25, 144}, {25, 160, 25, 144}});
}

// A span beyond int (read as its largest value) reaches past the last
// column like any long span: the group stays open to the end.
TEST_F(HeaderBandTest, SpanBeyondIntKeepsTheGroupOpen) {
  Style({{"3100", "0"}, {"3101", "10"}, {"1024", "10"}});
  Cell(1, 21) = "99999999999";
  ExpectLines({{5, 160, 5, 112}, {25, 160, 25, 112}, {5, 160, 25, 160}, {5, 112, 25, 112},
               {5, 112, 5, 160},
               {5, 152, 15, 152}, {15, 112, 15, 152},
               {15, 152, 25, 152}});
}

TEST_F(HeaderBandTest, LugeonPressureSeparatorHasNoLength) {
  Style({{"3401", "10"}, {"3402", "10"}, {"3403", "10"}});
  ExpectLines({{5, 160, 5, 112}, {35, 160, 35, 112}, {5, 160, 35, 160}, {5, 112, 35, 112},
               {5, 152, 15, 152}, {15, 112, 15, 152},
               {15, 152, 25, 152}, {25, 112, 25, 112},
               {25, 152, 35, 152}});
}

TEST_F(HeaderBandTest, BlowCountSubdivisions) {
  Style({{"3104", "20"}});
  ExpectLines({{5, 160, 5, 112}, {25, 160, 25, 112}, {5, 160, 25, 160}, {5, 112, 25, 112},
               {5, 152, 25, 152},
               {5, 140, 20, 140}, {10, 140, 10, 112}, {15, 140, 15, 112}, {20, 140, 20, 112}});
}

// The rule of 3501 in the last column stops at the log's right edge.
TEST_F(HeaderBandTest, LogGraphRuleInTheLastColumn) {
  Style({{"1001", "10"}, {"3501", "20"}});
  ExpectLines({{5, 160, 5, 112}, {35, 160, 35, 112}, {5, 160, 35, 160}, {5, 112, 35, 112},
               {15, 112, 15, 160},
               {15, 144, 35, 144},
               {15, 152, 35, 152}});
}
