// The N-value plot: points, connectors, marks by the graph symbol, notes.
#include <string>
#include <vector>

#include "dravix/draw/styled_columns/n_value_plot.h"
#include "dravix/program_state.h"
#include "dravix/draw/label_targets.h"
#include "tests/dravix/draw/drawing_text_check.h"
#include "tests/dravix/draw/styled_drawer_fixture.h"

using namespace dravix;

// The plot's column spans x 15 to 35 (20 wide); depth d lies at y = 100 - 10 d.
class NValuePlotTest : public StyledItemTest {
 protected:
  void SetUp() override {
    StyledItemTest::SetUp();
    Style({{"1001", "10", ""}, {"3101", "20", ""}});
    Settings().ints[51] = 1;  // maximum 60: a blow is 1/3 wide
  }
  struct Row {
    const char* start;
    const char* blows;
    const char* restart = "";
    const char* note = "";
  };
  void Tests(std::initializer_list<Row> rows) {
    TextTable& c = Tables().C;
    c.Clear(0, 301, 0, 7);
    int i = 1;
    for (const Row& r : rows) {
      c(i, 1) = r.start;
      c(i, 2) = r.blows;
      c(i, 6) = r.restart;
      c(i, 7) = r.note;
      ++i;
    }
  }
  std::vector<std::string> Plot(EntityHandle* next = nullptr) { return Described(DrawNValuePlot, 2, 0, 1.8, next); }
};

TEST_F(NValuePlotTest, OffScalePointAtTheRightEdgeByMarkStyle) {
  // N 5, 70 and 12 at the middles 1.15, 2.15 and 3.15: x 16.67, 35 (held at
  // the maximum) and 19; the connectors meet the off-scale point 0.1 m above
  // and below it.
  Tests({{"1.00", "5/30"}, {"2.00", "70/30"}, {"3.00", "12/30"}});
  const std::string in = "L|16.67|88.50|35.00|79.50|LN";
  const std::string out = "L|35.00|77.50|19.00|68.50|LN";
  const struct {
    int style;
    std::vector<std::string> expected;
  } cases[] = {
      {0, {"C|16.67|88.50|LN", in, "C|35.00|78.50|LN", out, "C|19.00|68.50|LN"}},
      {1, {"C|16.67|88.50|LN", in, "L|35.00|78.50|31.00|78.50|LN", out, "C|19.00|68.50|LN"}},
      {2, {"C|16.67|88.50|LN", in, "C|35.00|78.50|LN", "L|35.00|78.50|31.00|78.50|LN", out, "C|19.00|68.50|LN"}},
      {3, {in, out}},
  };
  for (const auto& c : cases) {
    Settings().ints[57] = c.style;
    EntityHandle next = 0;
    EXPECT_EQ(Joined(Plot(&next)), Joined(c.expected)) << c.style;
    EXPECT_EQ(next, 1000 + static_cast<int>(c.expected.size())) << c.style;
  }
}

TEST_F(NValuePlotTest, MarkFollowsTheGraphSymbolTheDialogEdits) {
  // Line 53 is not the dialog's: only line 57 chooses the mark.
  Tests({{"2.00", "70/30"}});
  Settings().ints[53] = 0;
  Settings().ints[57] = 1;
  EXPECT_EQ(Joined(Plot()), Joined({"L|35.00|78.50|31.00|78.50|LN"}));
  Settings().ints[53] = 1;
  Settings().ints[57] = 0;
  EXPECT_EQ(Joined(Plot()), Joined({"C|35.00|78.50|LN"}));
}

TEST_F(NValuePlotTest, ZeroBlowsAndOtherMaxima) {
  Settings().ints[57] = 1;
  const struct {
    int line51;
    const char* blows;
    std::vector<std::string> expected;
  } cases[] = {
      // 0 blows over less than 30 cm is a circle; over 30 cm or more a line
      // to the right at the column's left edge.
      {1, "0/20", {"C|15.00|89.00|LN"}},
      {1, "0/45", {"L|15.00|87.75|19.00|87.75|LN"}},
      {1, "0", {"L|15.00|88.50|19.00|88.50|LN"}},
      // Maximum 50 (any other value): N 50 is on the scale, 60 is beyond it.
      {0, "50/30", {"C|35.00|88.50|LN"}},
      {7, "60/30", {"L|35.00|88.50|31.00|88.50|LN"}},
      // Maximum 100: N 60 at 12 of 20.
      {2, "60/30", {"C|27.00|88.50|LN"}},
  };
  for (const auto& c : cases) {
    Settings().ints[51] = c.line51;
    Tests({{"1.00", c.blows}});
    EXPECT_EQ(Joined(Plot()), Joined(c.expected)) << c.line51 << " " << c.blows;
  }
}

TEST_F(NValuePlotTest, CountThatIsNoCountOrRestartFlagBreaksTheLine) {
  Settings().ints[57] = 0;
  // Never plotted from its first digits: 12.5, 15(10), 5回, 2+1, 10以上,
  // 30cm and 1e1 are no counts.
  for (const char* none : {"12.5", "15(10)", "5回", "2+1", "10以上", "30cm", "1e1"}) {
    Tests({{"1.00", "5/30"}, {"2.00", none}, {"3.00", "12/30"}, {"4.00", "15/30"}});
    EXPECT_EQ(Joined(Plot()), Joined({"C|16.67|88.50|LN", "C|19.00|68.50|LN", "L|19.00|68.50|20.00|58.50|LN",
                                      "C|20.00|58.50|LN"}))
        << none;
  }
  Tests({{"1.00", "5/30"}, {"2.00", "12/30", "1"}, {"3.00", "15/30", "0"}});
  EXPECT_EQ(Joined(Plot()), Joined({"C|16.67|88.50|LN", "C|19.00|78.50|LN", "L|19.00|78.50|20.00|68.50|LN",
                                    "C|20.00|68.50|LN"}));
}

TEST_F(NValuePlotTest, SelfSinkingAtTheAxisNoPenetrationAndFiftyOverNothingAtTheEnd) {
  // 自沈 is N 0 on the axis (a circle in every symbol) with its word; 貫入不能
  // and 50/0 have no converted N and stand at the maximum as an N past it;
  // 50/0 measures nothing, so its point is at its start depth. The grid
  // lines stand every 3.33 (15.00, 18.33, ... 35.00): each word stands
  // between two of them, 0.4 clear, narrowed to the room (none holds it
  // whole). Left of its tick's end 貫入不能 would stand 3 away from it (the
  // nearer room is too narrow): it stands just above the tick instead, in
  // the room over the tick's end.
  Settings().ints[57] = 1;
  Tests({{"2.00", "自沈"}, {"3.00", "貫入不能"}, {"4.00", "50/0"}, {"5.00", "ハンマー自沈", "", "ハンマー自沈"}});
  EXPECT_EQ(Joined(Plot()),
            Joined({"C|15.00|78.50|LN", "T|自沈|18.73|77.85|0|TX", "L|15.00|78.50|35.00|69.50|LN",
                    "L|35.00|68.50|31.00|68.50|LN", "T|貫入不能|31.27|68.90|2|TX", "L|35.00|67.50|35.00|61.00|LN",
                    "L|35.00|60.00|31.00|60.00|LN", "L|35.00|59.00|15.00|48.50|LN", "C|15.00|48.50|LN",
                    "T|ハンマー自沈|18.73|47.85|0|TX"}));
}

// The words stand clear of every line of the graph and beside their marks:
// 自沈 at 1.50 under a connector falling from N 50 above it, 自沈 at 2.50
// over the one running down to the 貫入不能 at 3.85, whose point (4.00)
// lies on the 4 m line of the grid. Judged from the drawing: the plot's
// lines and a line across the column at every metre, and each word against
// its mark by the drawing check.
TEST_F(NValuePlotTest, WordsStandClearOfTheLinesBesideTheirMarks) {
  Settings().ints[57] = 1;
  Style({{"1001", "10", ""}, {"3101", "60", ""}});  // x 15 to 75, a blow 1 wide, grid lines every 10
  Tests({{"1.00", "50/30"}, {"1.50", "自沈"}, {"2.50", "自沈"}, {"3.85", "貫入不能"}});
  dravix::StyledLogValues values;
  values.bottom = 6.0;
  LabelTargetCollector targets;
  const std::string bytes = Run(DrawNValuePlot, 2, 0, 1.8, nullptr, values, "TX", "LN");
  drawing_check::Drawing d = drawing_check::ReadDrawing(bytes, true);
  for (int m = 0; m <= 6; ++m) d.lines.push_back({15.0, 100.0 - 10 * m, 75.0, 100.0 - 10 * m, "metre"});
  int words = 0;
  for (const drawing_check::Text& t : d.texts) {
    ++words;
    for (const drawing_check::Line& l : d.lines)
      EXPECT_FALSE(drawing_check::SegmentThrough(l, t, drawing_check::kCrossInset))
          << drawing_check::Describe(t) << " struck by " << l.handle;
  }
  EXPECT_EQ(words, 3);
  std::vector<std::string> faults;
  drawing_check::CheckLabels(d, targets.Targets(), faults);
  for (const std::string& f : faults) ADD_FAILURE() << f;
  EXPECT_EQ(targets.Targets().size(), 3u);
}

TEST_F(NValuePlotTest, NotesBesideTheMark) {
  // At depth + 0.05 x 1.8 = 1.24 (y 87.6), 0.25 above: below N 30 left-aligned
  // right of the mark, from N 30 on right-aligned left of it, each in the
  // nearest room between two grid lines (every 3.33 from 15.00) that holds
  // it 0.4 clear of both lines and of the mark (玉石 narrowed to the room).
  Settings().ints[57] = 0;
  Tests({{"1.00", "5/30", "", "礫"}, {"1.00", "30/30", "1", "玉石"}});
  EXPECT_EQ(Joined(Plot()), Joined({"C|16.67|88.50|LN", "T|礫|18.73|87.85|0|TX", "C|25.00|88.50|LN",
                                    "T|玉石|21.27|87.85|2|TX"}));
}

TEST_F(NValuePlotTest, WidthReadAsAnIntegerAndRowZero) {
  Settings().ints[57] = 0;
  Tests({{"1.00", "30/30"}});
  Style({{"1001", "10", ""}, {"3101", "20.9", ""}});  // unit 20 / 60
  EXPECT_EQ(Joined(Plot()), Joined({"C|25.00|88.50|LN"}));
  EntityHandle next = 0;
  EXPECT_TRUE(Described(DrawNValuePlot, 0, 0, 1.8, &next).empty());
  EXPECT_EQ(next, 1000);
}

TEST_F(NValuePlotTest, CircleBytes) {
  Settings().ints[57] = 0;
  Tests({{"1.00", "30/30"}});
  EXPECT_EQ(Drawn([](plat::fs::FileWriter& out, EntityHandle h) {
              return DrawNValueMark(out, Tables(), Sheet(), h, "TX", "LN", 25.0, 1.15, 1, 30.0, 60.0);
            }),
            Circle("3E8", "LN", "25.000000", "88.500000", "0.400000"));
}
