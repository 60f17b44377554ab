/*
 * Runs the blow-count graph drawers A, B and C through the column-drawer fixture and compares what
 * they write with expected DXF text built from the fixture's Text, Line and Circle helpers. Each
 * BlowCase fills one table from its rows, sets three integer settings and picks a drawer with its
 * trailing arguments; Run turns the case into the drawn string. Every case shares one geometry: x
 * runs from 10 to 30 at full scale 50, so x = 10 + 0.4 × N. Handles are hexadecimal and count up
 * from 3E8 (1000), one per entity. The later tests cover empty and unusable full scales, a label
 * lifted above the log's bottom frame line, and FormatBlowCount on its own.
 */
#include <limits>
#include <utility>
#include <string>
#include <vector>

#include "dravix/draw/graphs/graph_drawers.h"
#include "dravix/log_cells.h"
#include "tests/dravix/draw/column_drawer_fixture.h"
#include "tests/dravix/draw/dxf_entities.h"

using namespace dravix;

namespace {

// One table row. The flag goes into the drawer's flag column and defaults to empty.
struct Row {
  const char* depth;
  const char* blows;
  const char* flag = "";
};

// Chooses the drawer and the trailing arguments Run passes to it. B and C read table c, and every
// A variant reads table C.
enum class Drawer { A, ASwedishMid, ASwedishAtDepth, B, C };

// capStep, markerMode and labelMode go into settings ints 52, 53 and 54, and reversed goes to the
// drawer. expected is every entity concatenated in drawing order, and the drawing must equal it
// exactly.
struct BlowCase {
  const char* name;
  Drawer drawer;
  std::vector<Row> rows;
  int capStep, markerMode, labelMode, reversed;
  std::string expected;
};

}  // namespace

class BlowCountGraphTest : public ColumnDrawerTest {
 protected:
  using ColumnDrawerTest::Circle;
  using ColumnDrawerTest::Line;
  using ColumnDrawerTest::Text;
  // ClearBoringTables runs first so that rows from an earlier, longer case do not stay in the
  // shared tables; the three settings are overwritten on each call. Rows are numbered from 1.
  std::string Run(const BlowCase& c) {
    Settings().ints[52] = c.capStep;
    Settings().ints[53] = c.markerMode;
    Settings().ints[54] = c.labelMode;
    LogTables& t = Tables();
    ClearBoringTables(t);
    int r = 1;
    for (const Row& row : c.rows) {
      // B and C use table c with the flag in column 4, and the A variants use table C with the
      // flag in column 6. The same Row therefore lands in different cells depending on the drawer.
      TextTable& table = c.drawer == Drawer::B || c.drawer == Drawer::C ? t.c : t.C;
      table(r, 1) = row.depth;
      table(r, 2) = row.blows;
      table(r, c.drawer == Drawer::B || c.drawer == Drawer::C ? 4 : 6) = row.flag;
      ++r;
    }
    // Drawn calls the lambda with the writer and the starting handle and returns what was written.
    // The lambda returns the next free handle.
    return Drawn([&](plat::fs::FileWriter& out, EntityHandle h) {
      switch (c.drawer) {
        // Plain A passes 0, 0 as its last two arguments. ASwedishMid passes 1, 1, which puts each
        // point half-way between the previous row's depth and its own, so the first row at 1.00
        // lands at y 95, measured from depth 0. ASwedishAtDepth passes 1, 0, which puts the point
        // at the row's depth, y 90.
        case Drawer::A: return DrawGraphColumnA(out, Tables(), kSheet, "T", "G", h, 10, 30, 50, c.reversed, 0, 0);
        case Drawer::ASwedishMid:
          return DrawGraphColumnA(out, Tables(), kSheet, "T", "G", h, 10, 30, 50, c.reversed, 1, 1);
        case Drawer::ASwedishAtDepth:
          return DrawGraphColumnA(out, Tables(), kSheet, "T", "G", h, 10, 30, 50, c.reversed, 1, 0);
        case Drawer::B: return DrawGraphColumnB(out, Tables(), kSheet, "T", "G", h, 10, 30, 50, c.reversed);
        case Drawer::C: return DrawGraphColumnC(out, Tables(), kSheet, "T", "G", h, 10, 30, 50, c.reversed);
      }
      // This line is reached only for an enum value that has no case; it draws nothing and returns
      // the handle unchanged.
      return h;
    });
  }
  // The two marker circles at (x, y), handles h and the next.
  static std::string Circles(const char* h1, const char* h2, const char* x, const char* y) {
    // One marker is two concentric circles of radius 0.4 and 0.28 on layer G, so each marker takes
    // two consecutive handles.
    return Circle(h1, "G", x, y, "0.400000") + Circle(h2, "G", x, y, "0.280000");
  }
};

// Graph from x 10 to 30, full scale 50 (0.4 units a blow); depth d at y = (10 - d) x 10;
// label height 2.0 (offset 0.8), graph width 20.0 (tick 2.0).
TEST_F(BlowCountGraphTest, EntitiesByCase) {
  // The alignment codes follow DXF. Horizontal 0 is left and 2 is right; vertical 2 is middle. The
  // words 自沈 and 貫入不能 use vertical "1", bottom, with their y placed 0.4 above the point.
  const char* L = "     0";  // left
  const char* R = "     2";  // right
  const char* M = "     2";  // middle
  // Worked values. 30/30 is N 30, drawn at x 22 and y 88.5, which is half its 30 cm below depth
  // 1.00. 50/10 is N 150, held at the cap at x 30 and y 89.5. capStep 1 moves the cap to 60 blows:
  // 10 + 60 × 0.4 = 34. Labels sit 0.8 from their anchor: 10.8 at the start edge, 22.8 beside a
  // point at 22, 29.2 right-aligned inside the right edge. Reversed, N 30 sits at 30 − 12 = 18.
  const BlowCase cases[] = {
      {"30/30, cap 50: N 30 labelled 30/300 at the start edge", Drawer::A, {{"1.00", "30/30"}}, 0, 0, 2, 0,
       Text("3E8", "T", "10.800000", "88.500000", "2.0", "30/300", "0.5", L, M) +
           Circles("3E9", "3EA", "22.000000", "88.500000")},
      {"label beside the point (mode 1)", Drawer::A, {{"1.00", "30/30"}}, 0, 0, 1, 0,
       Text("3E8", "T", "22.800000", "88.500000", "2.0", "30/300", "0.5", L, M) +
           Circles("3E9", "3EA", "22.000000", "88.500000")},
      {"mode 1 at the cap: off the point's inner side, right-aligned, inside the graph", Drawer::A,
       {{"1.00", "50/10"}}, 0, 0, 1, 0,
       Text("3E8", "T", "29.200000", "89.500000", "2.0", "50/100", "0.5", R, M) +
           Circles("3E9", "3EA", "30.000000", "89.500000")},
      {"mode 1 reversed at the cap: off the point's inner side, left-aligned", Drawer::A, {{"1.00", "50/10"}}, 0, 0,
       1, 1,
       Text("3E8", "T", "10.800000", "89.500000", "2.0", "50/100", "0.5", L, M) +
           Circles("3E9", "3EA", "10.000000", "89.500000")},
      {"label at the end edge, right-aligned (mode 3)", Drawer::A, {{"1.00", "30/30"}}, 0, 0, 3, 0,
       Text("3E8", "T", "29.200000", "88.500000", "2.0", "30/300", "0.5", R, M) +
           Circles("3E9", "3EA", "22.000000", "88.500000")},
      {"mode 3 reversed: the end edge is the left one, left-aligned", Drawer::A, {{"1.00", "30/30"}}, 0, 0, 3, 1,
       Text("3E8", "T", "10.800000", "88.500000", "2.0", "30/300", "0.5", L, M) +
           Circles("3E9", "3EA", "18.000000", "88.500000")},
      {"mode 5 reversed: the end edge is the left one, right-aligned", Drawer::A, {{"1.00", "30/30"}},
       0, 0, 5, 1,
       Text("3E8", "T", "9.200000", "88.500000", "2.0", "30/300", "0.5", R, M) +
           Circles("3E9", "3EA", "18.000000", "88.500000")},
      {"50/10 is N 150: at the cap, tick only in mode 1", Drawer::A, {{"1.00", "50/10"}}, 0, 1, 0, 0,
       Line("3E8", "G", "30.000000", "89.500000", "28.000000", "89.500000")},
      {"50/10 in mode 2: tick and circles", Drawer::A, {{"1.00", "50/10"}}, 0, 2, 0, 0,
       Line("3E8", "G", "30.000000", "89.500000", "28.000000", "89.500000") +
           Circles("3E9", "3EA", "30.000000", "89.500000")},
      {"50/10 in mode 0: circles only", Drawer::A, {{"1.00", "50/10"}}, 0, 0, 0, 0,
       Circles("3E8", "3E9", "30.000000", "89.500000")},
      {"cap 60 (line 52 = 1): 50/10 at 60 blows", Drawer::A, {{"1.00", "50/10"}}, 1, 0, 0, 0,
       Circles("3E8", "3E9", "34.000000", "89.500000")},
      {"reversed: N 0 at the right edge; full penetration ticks into the graph", Drawer::A,
       {{"1.00", "0/10"}, {"2.00", "0"}}, 0, 0, 0, 1,
       Circles("3E8", "3E9", "30.000000", "89.500000") +
           Line("3EA", "G", "30.000000", "89.500000", "30.000000", "78.500000") +
           Line("3EB", "G", "30.000000", "78.500000", "28.000000", "78.500000")},
      {"lines: over-cap ends 0.01 m short, a row without blows and a break flag start new lines", Drawer::A,
       {{"1.00", "10"}, {"2.00", "50/10"}, {"3.00", ""}, {"4.00", "20"}, {"5.00", "40", "1"}, {"6.00", "5", "0"}},
       0, 0, 0, 0,
       Circles("3E8", "3E9", "14.000000", "88.500000") +
           Line("3EA", "G", "14.000000", "88.500000", "30.000000", "79.600000") +
           Circles("3EB", "3EC", "30.000000", "79.500000") + Circles("3ED", "3EE", "18.000000", "58.500000") +
           Circles("3EF", "3F0", "26.000000", "48.500000") +
           Line("3F1", "G", "26.000000", "48.500000", "12.000000", "38.500000") +
           Circles("3F2", "3F3", "12.000000", "38.500000")},
      {"the line from an over-cap point leaves 0.01 m below it", Drawer::A, {{"1.00", "50/10"}, {"2.00", "10"}}, 0,
       1, 0, 0,
       Line("3E8", "G", "30.000000", "89.500000", "28.000000", "89.500000") +
           Line("3E9", "G", "30.000000", "89.400000", "14.000000", "78.500000") +
           Circles("3EA", "3EB", "14.000000", "78.500000")},
      {"sounding file, mode 1: between the previous depth and this one, flags not read", Drawer::ASwedishMid,
       {{"1.00", "10"}, {"2.00", "20", "1"}}, 0, 0, 0, 0,
       Circles("3E8", "3E9", "14.000000", "95.000000") +
           Line("3EA", "G", "14.000000", "95.000000", "18.000000", "85.000000") +
           Circles("3EB", "3EC", "18.000000", "85.000000")},
      {"sounding file, mode 0: at the row's depth", Drawer::ASwedishAtDepth, {{"1.00", "10"}}, 0, 0, 0, 0,
       Circles("3E8", "3E9", "14.000000", "90.000000")},
      {"Nd: at the row's depth; a flag above 0 breaks", Drawer::B, {{"1.00", "10"}, {"2.00", "20", "2"}}, 0, 0, 0,
       0, Circles("3E8", "3E9", "14.000000", "90.000000") + Circles("3EA", "3EB", "18.000000", "80.000000")},
      {"Nd: joined without a flag", Drawer::B, {{"1.00", "10"}, {"2.00", "20/15"}}, 0, 0, 2, 0,
       Text("3E8", "T", "10.800000", "90.000000", "2.0", "10", "0.5", L, M) +
           Circles("3E9", "3EA", "14.000000", "90.000000") +
           Text("3EB", "T", "10.800000", "80.000000", "2.0", "20/150", "0.5", L, M) +
           Line("3EC", "G", "14.000000", "90.000000", "26.000000", "80.000000") +
           Circles("3ED", "3EE", "26.000000", "80.000000")},
      {"自沈: N 0 at the axis, circled, its word beside the point", Drawer::A, {{"1.00", "自沈"}}, 0, 1, 0, 0,
       Text("3E8", "T", "10.800000", "88.900000", "2.0", "自沈", "0.5", L, "     1") +
           Circles("3E9", "3EA", "10.000000", "88.500000")},
      {"貫入不能 and 50/0: at the scale's end as beyond it, the word inside the graph", Drawer::A,
       {{"1.00", "貫入不能"}, {"2.00", "50/0"}}, 0, 1, 0, 0,
       Text("3E8", "T", "29.200000", "88.900000", "2.0", "貫入不能", "0.5", R, "     1") +
           Line("3E9", "G", "30.000000", "88.500000", "28.000000", "88.500000") +
           Line("3EA", "G", "30.000000", "88.400000", "30.000000", "80.100000") +
           Line("3EB", "G", "30.000000", "80.000000", "28.000000", "80.000000")},
      {"labels: 50/0 as typed, a word as its label, no count as typed and not plotted", Drawer::A,
       {{"1.00", "50/0"}, {"2.00", "自沈"}, {"3.00", "12.5"}, {"4.00", "15(10)"}}, 0, 0, 2, 0,
       Text("3E8", "T", "10.800000", "90.000000", "2.0", "50/0", "0.5", L, M) +
           Circles("3E9", "3EA", "30.000000", "90.000000") +
           Text("3EB", "T", "10.800000", "78.500000", "2.0", "自沈", "0.5", L, M) +
           Line("3EC", "G", "30.000000", "89.900000", "10.000000", "78.500000") +
           Circles("3ED", "3EE", "10.000000", "78.500000") +
           Text("3EF", "T", "10.800000", "68.500000", "2.0", "12.5", "0.5", L, M) +
           Text("3F0", "T", "10.800000", "58.500000", "2.0", "15(10)", "0.5", L, M)},
      {"no count is not plotted and breaks the line", Drawer::A,
       {{"1.00", "10"}, {"2.00", "12.5"}, {"3.00", "5回"}, {"4.00", "2+1"}, {"5.00", "10以上"}, {"6.00", "30cm"},
        {"7.00", "1e1"}, {"8.00", "20"}},
       0, 0, 0, 0,
       Circles("3E8", "3E9", "14.000000", "88.500000") + Circles("3EA", "3EB", "18.000000", "18.500000")},
      {"mini-ram: reference 20, the blows text as label", Drawer::C, {{"1.00", "10/5"}}, 0, 0, 2, 0,
       Text("3E8", "T", "10.800000", "89.750000", "2.0", "10/5", "0.5", L, M) +
           Circles("3E9", "3EA", "26.000000", "89.750000")},
      {"Nd: a count with a point or in full-width digits is that count", Drawer::B,
       {{"1.00", "12.0"}, {"2.00", "１２"}}, 0, 0, 2, 0,
       Text("3E8", "T", "10.800000", "90.000000", "2.0", "12", "0.5", L, M) +
           Circles("3E9", "3EA", "14.800000", "90.000000") +
           Text("3EB", "T", "10.800000", "80.000000", "2.0", "12", "0.5", L, M) +
           Line("3EC", "G", "14.800000", "90.000000", "14.800000", "80.000000") +
           Circles("3ED", "3EE", "14.800000", "80.000000")},
      {"Nd: no count is not plotted and breaks the line", Drawer::B,
       {{"1.00", "10"}, {"2.00", "12x"}, {"3.00", "約12"}, {"4.00", "12.5"}, {"5.00", "5+1"}, {"6.00", "1O"},
        {"7.00", "20"}},
       0, 0, 0, 0, Circles("3E8", "3E9", "14.000000", "90.000000") + Circles("3EA", "3EB", "18.000000", "30.000000")},
      {"Nd: no count as typed in the labels' lane", Drawer::B, {{"1.00", "12回"}}, 0, 0, 2, 0,
       Text("3E8", "T", "10.800000", "88.500000", "2.0", "12回", "0.5", L, M)},
      {"mini-ram: 12.0 is 12, its label as typed", Drawer::C, {{"1.00", "12.0"}}, 0, 0, 2, 0,
       Text("3E8", "T", "10.800000", "89.000000", "2.0", "12.0", "0.5", L, M) +
           Circles("3E9", "3EA", "14.800000", "89.000000")},
  };
  // The comparison covers the whole string, so an extra, missing or reordered entity, or a shifted
  // handle, fails the case named in the message.
  for (const BlowCase& c : cases) EXPECT_EQ(Run(c), c.expected) << c.name;
}

// Drawn stores the handle the lambda returns in next. With empty tables nothing is written and
// next stays 1000, the number the first expected entity 3E8 would have taken.
TEST_F(BlowCountGraphTest, NothingToDrawLeavesTheHandle) {
  EntityHandle next = 0;
  EXPECT_EQ(Drawn([](plat::fs::FileWriter& out, EntityHandle h) {
              return DrawGraphColumnA(out, Tables(), kSheet, "T", "G", h, 10, 30, 50, 0, 0, 0);
            }, &next), "");
  EXPECT_EQ(next, 1000);
  // A full scale of 0 or one read from a text that is no number: nothing,
  // never an infinite coordinate.
  Tables().C(1, 1) = "1.00";
  // These cells give tables C and c one readable row each, so only the full scale can keep the
  // drawers from plotting.
  Tables().C(1, 2) = "10";
  Tables().c(1, 1) = "1.00";
  Tables().c(1, 2) = "10";
  // Full scales of 0, infinity and NaN must each give an empty drawing and leave the handle at
  // 1000. The three drawers run in a chain, each starting from the handle the previous one
  // returned.
  for (double full : {0.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(Drawn([&](plat::fs::FileWriter& out, EntityHandle h) {
                h = DrawGraphColumnA(out, Tables(), kSheet, "T", "G", h, 10, 30, full, 0, 0, 0);
                h = DrawGraphColumnB(out, Tables(), kSheet, "T", "G", h, 10, 30, full, 1);
                return DrawGraphColumnC(out, Tables(), kSheet, "T", "G", h, 10, 30, full, 0);
              }, &next), "") << full;
    EXPECT_EQ(next, 1000);
  }
}

TEST_F(BlowCountGraphTest, AReadingAtTheLogsBottomHasItsLabelAboveTheFrame) {
  // Nd points stand at their depths: a reading at the log's depth (10.00, y
  // 0 on this sheet, where the frame ends) would have its label centred on
  // the frame's bottom line. Labels by the start edge (mode 2), height 1.8.
  Settings().ints[54] = 2;
  // A label 1.8 high, centred on its point, reaches 0.9 below it. At depth 9.99 (y 0.1) its bottom
  // would sit at −0.8, under the frame line at y 0.
  Settings().reals[16] = 1.8;
  for (const auto& [depth, bottom] :
       {std::pair{"10.00", "10.00"}, std::pair{"9.99", "10.00"}, std::pair{"10.00", ""}}) {
    ClearBoringTables(Tables());
    // Comma expressions set two cells in one statement. Row 1 at 5.00 (y 50) is the reading well
    // inside the log.
    Tables().c(1, 1) = "5.00", Tables().c(1, 2) = "4";
    Tables().c(2, 1) = depth, Tables().c(2, 2) = "7";
    Tables().SectionHeader[kHeaderDepth] = bottom;
    std::vector<DrawnEntity> texts;
    for (const DrawnEntity& e : ReadDrawnEntities(Drawn([&](plat::fs::FileWriter& out, EntityHandle h) {
           return DrawGraphColumnB(out, Tables(), kSheet, "T", "G", h, 10, 30, 50, 0);
         })))
      if (e.type == "TEXT") texts.push_back(e);
    // Each reading gives one label. The first label belongs to 5.00 and the second to the reading
    // near the bottom.
    ASSERT_EQ(texts.size(), 2u) << depth << " " << bottom;
    EXPECT_DOUBLE_EQ(texts[0].y2, 50.0) << "a reading inside the log keeps its place";
    const dravix::TextBox box = DrawnTextBox(texts[1]);
    // *bottom is true when the header holds a depth. The box must then clear y 0; otherwise the
    // label's alignment point stays at y 0.
    if (*bottom) EXPECT_GT(box.bottom, 0.0) << depth << ": the label stands above the frame's bottom line";
    else EXPECT_DOUBLE_EQ(texts[1].y2, 0.0) << "without the log's depth the label stays centred on its point";
    // The label is lifted by less than 2.0, so it still sits beside its own point.
    EXPECT_LT(box.bottom, 2.0) << depth << ": and stays beside its point";
  }
}

// The number after the slash comes back ten times larger, so 30/30 gives 30/300 and 12/3.5 gives
// 12/35. Full-width digits and slash come back half-width. 50/0, a missing part ("7/", "/5"), a
// decimal, a bracket and a word come back as typed.
TEST(FormatBlowCount, PenetrationInMillimetresAndWhatIsNoCountAsTyped) {
  // Read by the count rule: every digit of a penetration kept, a text that is
  // no count as typed, never the number its first digits make.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"30/30", "30/300"}, {"50/10", "50/100"}, {"10", "10"},       {"", ""},
               {"50/0", "50/0"},    {"12/3.5", "12/35"}, {"５０／７", "50/70"}, {"7/", "7/"},
               {"/5", "/5"},        {"5.9", "5.9"},      {"15(10)", "15(10)"}, {"自沈", "自沈"}};
  for (const auto& c : cases) EXPECT_EQ(FormatBlowCount(c.in), c.out) << c.in;
}
