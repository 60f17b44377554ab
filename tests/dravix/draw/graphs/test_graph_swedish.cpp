/*
 * Tests the Swedish sounding graph in two parts: SwedishScaleFraction, which maps a value to a
 * fraction of the graph's width, and DrawSwedishGraph, which draws step lines from table c. Each
 * row's value is 100 × column 2 + column 3, and the graph runs from x 10 to 30, so x = 10 + 20 ×
 * fraction. The cases cover full scales, reversal, rows without a value under both gap modes,
 * over-scale marks, and which typed values are read.
 */
#include <string>
#include <vector>

#include "dravix/draw/graphs/graph_drawers.h"
#include "tests/dravix/draw/column_drawer_fixture.h"

using namespace dravix;

// Traced points. On a full scale of 400, 200 gives 0.6135, so 100 falls at 0.30675. On 800, 100
// gives 0.257; on 200 it gives 0.38. A value above full gives 1. Values up to 0.01, negative
// values, a full scale of 0, and 100 on 300 all give 0.
TEST(SwedishScaleFraction, LinearThenLogarithmic) {
  const struct {
    double value;
    int full;
    double fraction;
  } cases[] = {
      {200, 400, 0.6135}, {500, 400, 1.0},  {0.005, 400, 0.0}, {0.01, 400, 0.0}, {100, 200, 0.38},
      {100, 800, 0.257},  {900, 800, 1.0},  {300, 200, 1.0},   {100, 300, 0.0},  {100, 0, 0.0},
      {-5, 400, 0.0},
  };
  for (const auto& c : cases) EXPECT_NEAR(SwedishScaleFraction(c.value, c.full), c.fraction, 1e-12)
                                  << c.value << " of " << c.full;
}

namespace {

struct SwedishRow {
  const char* depth;
  const char* whole;  // column 2, hundreds
  const char* rest;   // column 3
};

// gapMode sets where the step after an empty row begins: 0 keeps the last drawn row's depth, 1
// uses the empty row's depth.
struct SwedishCase {
  const char* name;
  std::vector<SwedishRow> rows;
  double full;
  int reversed, markMode, gapMode;
  std::string expected;
};

}  // namespace

// Graph from x 10 to 30; depth d at y = (10 - d) x 10.
class SwedishGraphTest : public ColumnDrawerTest {
 protected:
  // The tables are cleared first so that rows from an earlier case do not leak into this one; rows
  // are numbered from 1.
  std::string Run(const SwedishCase& c) {
    ClearBoringTables(Tables());
    int r = 1;
    for (const SwedishRow& row : c.rows) {
      Tables().c(r, 1) = row.depth;
      Tables().c(r, 2) = row.whole;
      Tables().c(r, 3) = row.rest;
      ++r;
    }
    return Drawn([&](plat::fs::FileWriter& out, EntityHandle h) {
      return DrawSwedishGraph(out, Tables(), kSheet, "T", "G", h, 10, 30, c.full, c.reversed, c.markMode, c.gapMode);
    });
  }
};

// Worked values. 1, 0 is 100, at 0.257 of 800, so x = 15.14, drawn from depth 0 to 1.00 (y 100 to
// 90). 0, 50 is 50, so x = 12.57, joined by a horizontal at y 90. 2, 50 is 250, so x = 22.175279.
// 10, 0 is 1000 on a scale of 200, held at x 30. Mark mode 2 writes ">" and mode 3 writes "→" at
// the step's lower end.
TEST_F(SwedishGraphTest, EntitiesByCase) {
  const SwedishCase cases[] = {
      {"full scale 300 is drawn as 800: 100 at 0.257", {{"1.00", "1", "0"}}, 300, 0, 0, 0,
       Line("3E8", "G", "15.140000", "100.000000", "15.140000", "90.000000")},
      {"full scale 400: 100 at 0.30675", {{"1.00", "1", "0"}}, 400, 0, 0, 0,
       Line("3E8", "G", "16.135000", "100.000000", "16.135000", "90.000000")},
      {"a step line: 100 x column 2 + column 3, joined at the interval's top", {{"1.00", "1", "0"}, {"2.00", "0", "50"}},
       800, 0, 0, 0,
       Line("3E8", "G", "15.140000", "100.000000", "15.140000", "90.000000") +
           Line("3E9", "G", "15.140000", "90.000000", "12.570000", "90.000000") +
           Line("3EA", "G", "12.570000", "90.000000", "12.570000", "80.000000")},
      {"reversed: from the right edge", {{"1.00", "1", "0"}}, 800, 1, 0, 0,
       Line("3E8", "G", "24.860000", "100.000000", "24.860000", "90.000000")},
      {"a row without a value: no join, the interval keeps its start", {{"1.00", "1", "0"}, {"2.00", "", ""},
       {"3.00", "2", "50"}}, 800, 0, 0, 0,
       Line("3E8", "G", "15.140000", "100.000000", "15.140000", "90.000000") +
           Line("3E9", "G", "22.175279", "90.000000", "22.175279", "70.000000")},
      {"gap mode 1: the interval starts at the empty row", {{"1.00", "1", "0"}, {"2.00", "", ""}, {"3.00", "2", "50"}},
       800, 0, 0, 1,
       Line("3E8", "G", "15.140000", "100.000000", "15.140000", "90.000000") +
           Line("3E9", "G", "22.175279", "80.000000", "22.175279", "70.000000")},
      {"over the scale, mark mode 2: held at the end and marked >", {{"1.00", "10", "0"}}, 200, 0, 2, 0,
       Line("3E8", "G", "30.000000", "100.000000", "30.000000", "90.000000") +
           Text("3E9", "T", "30.000000", "90.000000", "2.0", ">", "0.5", "     0", "     2")},
      {"mark mode 3: →", {{"1.00", "10", "0"}}, 200, 0, 3, 0,
       Line("3E8", "G", "30.000000", "100.000000", "30.000000", "90.000000") +
           Text("3E9", "T", "30.000000", "90.000000", "2.0", "→", "0.5", "     0", "     2")},
      {"mark mode 1: held, no mark", {{"1.00", "10", "0"}}, 200, 0, 1, 0,
       Line("3E8", "G", "30.000000", "100.000000", "30.000000", "90.000000")},
  };
  for (const SwedishCase& c : cases) EXPECT_EQ(Run(c), c.expected) << c.name;
}

// An empty table draws nothing, even with mark and gap modes set, and the handle stays at 1000.
TEST_F(SwedishGraphTest, EmptyTableDrawsNothing) {
  EntityHandle next = 0;
  EXPECT_EQ(Drawn([](plat::fs::FileWriter& out, EntityHandle h) {
              return DrawSwedishGraph(out, Tables(), kSheet, "T", "G", h, 10, 30, 200, 0, 2, 1);
            }, &next), "");
  EXPECT_EQ(next, 1000);
}

// A value the number rule does not read is invalid data, as an empty one:
// no step and no join, never a step at its first digits; full-width digits
// are read as their value.
TEST_F(SwedishGraphTest, ValuesByTheNumberRule) {
  // These are the expected drawings for a middle row that is not read; they match the empty-row
  // cases under gap modes 0 and 1.
  const std::string notPlotted = Line("3E8", "G", "15.140000", "100.000000", "15.140000", "90.000000") +
                                 Line("3E9", "G", "22.175279", "90.000000", "22.175279", "70.000000");
  const std::string notPlottedGap = Line("3E8", "G", "15.140000", "100.000000", "15.140000", "90.000000") +
                                    Line("3E9", "G", "22.175279", "80.000000", "22.175279", "70.000000");
  const struct {
    const char* load;
    const char* turns;
  } refused[] = {{"1", "12x"}, {"1", "12回"}, {"1", "5+1"}, {"1", "10以上"}, {"1", "1O"},
                 {"1", "約12"}, {"1.0kN", "0"}, {"1,00", "0"}, {"x", ""}};
  for (const auto& r : refused) {
    for (int gap = 0; gap <= 1; ++gap) {
      // The refused pair sits between two valid rows, so a misread value would show up as an extra
      // step or an extra join.
      const SwedishCase c{"", {{"1.00", "1", "0"}, {"2.00", r.load, r.turns}, {"3.00", "2", "50"}}, 800, 0, 0, gap, ""};
      EXPECT_EQ(Run(c), gap == 0 ? notPlotted : notPlottedGap) << r.load << " " << r.turns << " gap " << gap;
    }
  }
  // 1 with １２ is 112: 0.514 × 112 / 200 = 0.28784, so x = 15.7568. 1.00 with 16.7 is 116.7, so x =
  // 15.99838. 0.75 alone is 75, so x = 13.855.
  const SwedishCase read[] = {
      {"full-width half-turns: 112 at 0.514 x 112 / 200", {{"1.00", "1", "１２"}}, 800, 0, 0, 0,
       Line("3E8", "G", "15.756800", "100.000000", "15.756800", "90.000000")},
      {"full-width load", {{"1.00", "１．００", "0"}}, 800, 0, 0, 0,
       Line("3E8", "G", "15.140000", "100.000000", "15.140000", "90.000000")},
      {"half-turns as a rate: 116.7", {{"1.00", "1.00", "16.7"}}, 800, 0, 0, 0,
       Line("3E8", "G", "15.998380", "100.000000", "15.998380", "90.000000")},
      {"no half-turns: the load alone", {{"1.00", "0.75", ""}}, 800, 0, 0, 0,
       Line("3E8", "G", "13.855000", "100.000000", "13.855000", "90.000000")},
  };
  for (const SwedishCase& c : read) EXPECT_EQ(Run(c), c.expected) << c.name;
}
