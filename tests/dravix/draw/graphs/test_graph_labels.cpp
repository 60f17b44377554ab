// The graphs' labels judged by the drawing check against the rows the
// drawers name: each as drawn stands by its reading; the same label moved
// into a neighbour's row, or away from its bar, is caught.
#include <functional>
#include <string>
#include <vector>

#include "dravix/draw/graphs/graph_drawers.h"
#include "dravix/draw/label_targets.h"
#include "platform/text.h"
#include "tests/dravix/draw/column_drawer_fixture.h"
#include "tests/dravix/draw/drawing_text_check.h"
#include "tests/dravix/draw/dxf_entities.h"

using namespace dravix;

namespace {

struct Drawing {
  std::string bytes;
  std::vector<LabelTarget> targets;
};

}  // namespace

// Graphs from x 10 to 30; depth d at y = (10 - d) x 10; label height 2.0.
class GraphLabelTest : public ColumnDrawerTest {
 protected:
  Drawing Draw(const std::function<EntityHandle(plat::fs::FileWriter&, EntityHandle)>& draw) {
    LabelTargetCollector collected;
    Drawing d;
    d.bytes = Drawn(draw);
    d.targets = collected.Targets();
    return d;
  }
  static std::vector<std::string> Faults(const Drawing& d) { return drawing_check::Check(d.bytes, true, d.targets).faults; }
};

TEST_F(GraphLabelTest, NValuesStandInTheirReadingsRows) {
  // Tests a metre apart, one of them 自沈 (written beside its point), one a
  // text that is no count (written where the labels stand).
  TextTable& c = Tables().C;
  const char* rows[][2] = {{"1.15", "5"}, {"2.15", "12"}, {"3.15", "自沈"}, {"4.15", "50/7"}, {"5.15", "打止め"},
                           {"6.15", "30"}};
  for (int r = 1; r <= 6; ++r) c(r, 1) = rows[r - 1][0], c(r, 2) = rows[r - 1][1];
  for (const int labelMode : {1, 2}) {
    Settings().ints[54] = labelMode;
    const Drawing d = Draw([](plat::fs::FileWriter& out, EntityHandle h) {
      return DrawGraphColumnA(out, Tables(), kSheet, "T", "G", h, 10, 30, 50, 0, 0, 0);
    });
    for (const std::string& f : Faults(d)) ADD_FAILURE() << labelMode << ": " << f;
    int texts = 0;
    for (const DrawnEntity& e : ReadDrawnEntities(d.bytes)) texts += e.type == "TEXT";
    EXPECT_EQ(d.targets.size(), static_cast<std::size_t>(texts)) << labelMode;
    // Each row runs half-way to its neighbours: 2.15's from 1.80 to 2.80.
    ASSERT_GE(d.targets.size(), 2u);
    EXPECT_NEAR(d.targets[1].top, 100 - 10 * 1.80, 1e-6);
    EXPECT_NEAR(d.targets[1].bottom, 100 - 10 * 2.80, 1e-6);
    // A value drawn in the next reading's row (7 units down: a label 2.0
    // high still fits the 10-unit row it lands in) is caught.
    const std::string moved = MovedTextDown(d.bytes, drawing_check::HandleText(d.targets[1].text), 7.0);
    const std::vector<std::string> faults = drawing_check::Check(moved, true, d.targets).faults;
    ASSERT_EQ(faults.size(), 1u) << labelMode;
    EXPECT_NE(faults[0].find("outside its row"), std::string::npos) << faults[0];
  }
}

TEST_F(GraphLabelTest, LugeonValuesStandInTheirTestsIntervals) {
  TextTable& p = Tables().P;
  p(1, 1) = "1.00", p(1, 2) = "2.00", p(1, 4) = "5";
  p(2, 1) = "2.00", p(2, 2) = "6.00", p(2, 4) = "12", p(2, 9) = "4";
  const Drawing d = Draw([](plat::fs::FileWriter& out, EntityHandle h) {
    return DrawLugeonGraph(out, Tables(), kSheet, "T", "G", h, 10, 30, 20, 0);
  });
  EXPECT_TRUE(Faults(d).empty());
  ASSERT_EQ(d.targets.size(), 2u);
  EXPECT_NEAR(d.targets[0].top, 90, 1e-9);
  EXPECT_NEAR(d.targets[0].bottom, 80, 1e-9);
  EXPECT_TRUE(d.targets[0].staysInBand);
  // The first test's value drawn a metre down, in the second test's stage.
  const std::vector<std::string> faults =
      drawing_check::Check(MovedTextDown(d.bytes, drawing_check::HandleText(d.targets[0].text), 10.0), true, d.targets).faults;
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("outside its row"), std::string::npos) << faults[0];
}

TEST_F(GraphLabelTest, SoundingCountsStandByTheirRows) {
  // Nd readings every 0.25 m (2.5 units on the sheet): a row just holds
  // its 2.0 high count; one a row off is caught.
  TextTable& c = Tables().c;
  for (int r = 1; r <= 8; ++r) c(r, 1) = plat::Format("%.2f", 0.25 * r), c(r, 2) = plat::Format("%d", 2 * r);
  Settings().ints[54] = 2;
  const Drawing d = Draw([](plat::fs::FileWriter& out, EntityHandle h) {
    return DrawGraphColumnB(out, Tables(), kSheet, "T", "G", h, 10, 30, 50, 0);
  });
  for (const std::string& f : Faults(d)) ADD_FAILURE() << f;
  ASSERT_EQ(d.targets.size(), 8u);
  const std::vector<std::string> faults =
      drawing_check::Check(MovedTextDown(d.bytes, drawing_check::HandleText(d.targets[3].text), 2.5), true, d.targets).faults;
  bool caught = false;
  for (const std::string& f : faults) caught = caught || f.find("outside its row") != std::string::npos;
  EXPECT_TRUE(caught);
}
