/*
 * Tests the value graphs: RQD and core length drawn from table o, Lugeon bars from table P, and qu
 * circles from table C. Most tests compare the exact entity string on a graph from x 10 to 30.
 * Others read the entities back to check where the label boxes fall, or compare drawings of one
 * table with a single cell retyped. The last two tests require a zero or unreadable full scale to
 * draw nothing, and a refused text to draw like an empty cell.
 */
#include <functional>
#include <string>

#include "dravix/draw/graphs/graph_drawers.h"
#include "dravix/draw/text_room.h"
#include "tests/dravix/draw/column_drawer_fixture.h"
#include "tests/dravix/draw/dxf_entities.h"

using namespace dravix;

// Graphs from x 10 to 30; depth d at y = (10 - d) x 10; label height 2.0.
class ValueGraphTest : public ColumnDrawerTest {};

// An RQD of 50 out of 100 gives x 20, reached by a horizontal from the edge at y 90 and then a
// drop to 80. 80 gives x 26. Row 3's column-4 value 8 starts again from the edge at 10 rather than
// stepping across from 26.
TEST_F(ValueGraphTest, RqdStepsFromRowToRow) {
  TextTable& o = Tables().o;
  o(1, 1) = "2.00", o(1, 3) = "50";
  o(2, 1) = "3.00", o(2, 3) = "80", o(2, 4) = "32";  // labelled
  o(3, 1) = "4.00", o(3, 3) = "40", o(3, 4) = "8";   // starts again from the edge
  // Each full-width bracket is 2.0 × 4/3 × 0.5 ≈ 1.33 wide and each digit half that, 4.0 in all.
  // Placed from 26.8 the label would end at 30.8, so it is right-aligned at 26 − 0.8 = 25.2, with
  // y 75 at the middle of its bar.
  const std::string expected =
      Line("3E8", "G", "10.000000", "90.000000", "20.000000", "90.000000") +
      Line("3E9", "G", "20.000000", "90.000000", "20.000000", "80.000000") +
      Line("3EA", "G", "20.000000", "80.000000", "26.000000", "80.000000") +
      Line("3EB", "G", "26.000000", "80.000000", "26.000000", "70.000000") +
      // 〔80〕 (4.0 wide) right of its bar would pass the graph's right edge
      // at 30: it stands left of the bar instead.
      Text("3EC", "T", "25.200000", "75.000000", "2.0", "〔80〕", "0.5", "     2", "     2") +
      Line("3ED", "G", "10.000000", "70.000000", "18.000000", "70.000000") +
      Line("3EE", "G", "18.000000", "70.000000", "18.000000", "60.000000");
  EXPECT_EQ(Drawn([](plat::fs::FileWriter& out, EntityHandle h) {
              return DrawRqdGraph(out, Tables(), kSheet, "T", "G", h, 10, 30, 100, 0, 1);
            }),
            expected);
}

// Core lengths 50, 30 and 70 land at x 20, 16 and 24. A plain row stands at its interval's middle
// (2.00 gives y 85). Column-4 value 2 puts the point at its depth (3.00 gives y 70). Value 4
// starts a new line, so 70 is not joined to 30. Labels are 1.6 high, centred and bottom-aligned,
// 0.1 above the point.
TEST_F(ValueGraphTest, CoreLengthAtMiddlesOrDepths) {
  TextTable& o = Tables().o;
  o(1, 1) = "2.00", o(1, 2) = "50";
  o(2, 1) = "3.00", o(2, 2) = "30", o(2, 4) = "2";  // at its depth
  o(3, 1) = "4.00", o(3, 2) = "70", o(3, 4) = "4";  // a new line
  const char* C = "     1";
  const char* B = "     1";
  const std::string expected = Text("3E8", "T", "20.000000", "85.100000", "1.6", "50", "0.5", C, B) +
                               Line("3E9", "G", "20.000000", "85.000000", "16.000000", "70.000000") +
                               Text("3EA", "T", "16.000000", "70.100000", "1.6", "30", "0.5", C, B) +
                               Text("3EB", "T", "24.000000", "65.100000", "1.6", "70", "0.5", C, B);
  EXPECT_EQ(Drawn([](plat::fs::FileWriter& out, EntityHandle h) {
              return DrawCoreLengthGraph(out, Tables(), kSheet, "T", "G", h, 10, 30, 100, 0, 1);
            }),
            expected);
}

// Values at the graph's ends, either way round: each label's box (a
// character 4/3 of the height wide, a byte half that, at width factor 0.5)
// stays between the graph's edges at 10 and 30.
TEST_F(ValueGraphTest, CoreValuesAtTheEndsStayInTheGraph) {
  TextTable& o = Tables().o;
  const char* const values[] = {"0", "100", "5", "95", "100"};
  for (int r = 1; r <= 5; ++r) {
    o(r, 1) = plat::Format("%d.00", r + 1);
    o(r, 2) = values[r - 1];
    o(r, 3) = values[r - 1];
    o(r, 4) = "32";
  }
  // Both directions and both graphs are run. Values 0 and 100 put points on the edges, where a
  // label that was not shifted would cross 10 or 30.
  for (int reversed : {0, 1})
    for (bool rqd : {true, false}) {
      const auto all = ReadDrawnEntities(Drawn([&](plat::fs::FileWriter& out, EntityHandle h) {
        return rqd ? DrawRqdGraph(out, Tables(), kSheet, "T", "G", h, 10, 30, 100, reversed, 1)
                   : DrawCoreLengthGraph(out, Tables(), kSheet, "T", "G", h, 10, 30, 100, reversed, 1);
      }));
      int texts = 0;
      for (const DrawnEntity& e : all) {
        if (e.type != "TEXT") continue;
        ++texts;
        const double w = TextWidth(e.text, e.height, e.widthFactor);
        // The box's left side follows the DXF horizontal code: 1 is centred, 2 is right-aligned,
        // and anything else is left-aligned at x2.
        const double left = e.alignH == 1 ? e.x2 - w / 2 : e.alignH == 2 ? e.x2 - w : e.x2;
        EXPECT_GE(left, 10.0 - 1e-6) << e.text << " " << reversed << rqd;
        EXPECT_LE(left + w, 30.0 + 1e-6) << e.text << " " << reversed << rqd;
      }
      // All five rows keep their labels; none is dropped to stay inside the graph.
      EXPECT_EQ(texts, 5);
    }
}

// Lugeon 5 on a full scale of 20 gives a bar from 10 to 15 over 1.00 to 2.00, with its label
// left-aligned 0.6 past the bar's end. 12 reaches 22. With column 9 set to "4", the label 12以上 is
// centred inside the bar at 16.
TEST_F(ValueGraphTest, LugeonBarsAndLabels) {
  TextTable& p = Tables().P;
  p(1, 1) = "1.00", p(1, 2) = "2.00", p(1, 4) = "5";
  p(2, 1) = "3.00", p(2, 2) = "4.00", p(2, 4) = "12", p(2, 9) = "4";  // "以上", inside the bar
  const std::string expected =
      Line("3E8", "G", "10.000000", "80.000000", "10.000000", "90.000000") +
      Line("3E9", "G", "10.000000", "90.000000", "15.000000", "90.000000") +
      Line("3EA", "G", "15.000000", "80.000000", "15.000000", "90.000000") +
      Line("3EB", "G", "10.000000", "80.000000", "15.000000", "80.000000") +
      Text("3EC", "T", "15.600000", "85.000000", "2.0", "5", "0.5", "     0", "     2") +
      Line("3ED", "G", "10.000000", "60.000000", "10.000000", "70.000000") +
      Line("3EE", "G", "10.000000", "70.000000", "22.000000", "70.000000") +
      Line("3EF", "G", "22.000000", "60.000000", "22.000000", "70.000000") +
      Line("3F0", "G", "10.000000", "60.000000", "22.000000", "60.000000") +
      Text("3F1", "T", "16.000000", "65.000000", "2.0", "12以上", "0.5", "     1", "     2");
  EXPECT_EQ(Drawn([](plat::fs::FileWriter& out, EntityHandle h) {
              return DrawLugeonGraph(out, Tables(), kSheet, "T", "G", h, 10, 30, 20, 0);
            }),
            expected);

  // An empty top depth ends the walk, so only the first test is drawn. Reversed, its bar runs from
  // 30 to 25 and the label is right-aligned at 24.4.
  p(2, 1) = "";  // the walk stops there
  const std::string reversed =
      Line("3E8", "G", "30.000000", "80.000000", "30.000000", "90.000000") +
      Line("3E9", "G", "30.000000", "90.000000", "25.000000", "90.000000") +
      Line("3EA", "G", "25.000000", "80.000000", "25.000000", "90.000000") +
      Line("3EB", "G", "30.000000", "80.000000", "25.000000", "80.000000") +
      Text("3EC", "T", "24.400000", "85.000000", "2.0", "5", "0.5", "     2", "     2");
  EXPECT_EQ(Drawn([](plat::fs::FileWriter& out, EntityHandle h) {
              return DrawLugeonGraph(out, Tables(), kSheet, "T", "G", h, 10, 30, 20, 1);
            }),
            reversed);
}

// qu values 2.5 and 4 on a full scale of 10 give x 15 and 18 at y 90 and 70. Row 2.00 has no
// value, so it gets no circle.
TEST_F(ValueGraphTest, QuCirclesForNumericValues) {
  TextTable& c = Tables().C;
  c(1, 1) = "1.00", c(1, 3) = "2.5";
  c(2, 1) = "2.00";  // no value
  c(3, 1) = "3.00", c(3, 3) = "4";
  // Radius: the larger of 0.16 x 2.0 and 0.2.
  EXPECT_EQ(Drawn([](plat::fs::FileWriter& out, EntityHandle h) {
              return DrawQuGraph(out, Tables(), kSheet, "T", "G", h, 10, 30, 10, 0);
            }),
            Circle("3E8", "G", "15.000000", "90.000000", "0.320000") +
                Circle("3E9", "G", "18.000000", "70.000000", "0.320000"));
}

// Every graph that divides by its full scale: 0, or what a text that is no
// number gives, draws nothing at all.
TEST_F(ValueGraphTest, AFullScaleOfZeroDrawsNothing) {
  // Each table gets one readable row so that every graph draws something at a full scale of 50.
  // That makes an empty result at 0 meaningful.
  LogTables& t = Tables();
  t.C(1, 1) = "1.00", t.C(1, 2) = "10", t.C(1, 3) = "2";
  t.c(1, 1) = "1.00", t.c(1, 2) = "10";
  t.o(1, 1) = "1.00", t.o(1, 2) = "50", t.o(1, 3) = "50", t.o(1, 4) = "32";
  t.P(1, 1) = "1.00", t.P(1, 2) = "2.00", t.P(1, 4) = "5";
  using Graph = std::function<EntityHandle(plat::fs::FileWriter&, EntityHandle, double)>;
  const std::pair<const char*, Graph> graphs[] = {
      {"N",
       [](auto& o, EntityHandle h, double f) {
         return DrawGraphColumnA(o, Tables(), kSheet, "T", "G", h, 10, 30, f, 0, 0, 0);
       }},
      {"Nd",
       [](auto& o, EntityHandle h, double f) {
         return DrawGraphColumnB(o, Tables(), kSheet, "T", "G", h, 10, 30, f, 0);
       }},
      {"mini-ram",
       [](auto& o, EntityHandle h, double f) {
         return DrawGraphColumnC(o, Tables(), kSheet, "T", "G", h, 10, 30, f, 1);
       }},
      {"RQD",
       [](auto& o, EntityHandle h, double f) {
         return DrawRqdGraph(o, Tables(), kSheet, "T", "G", h, 10, 30, f, 0, 1);
       }},
      {"core",
       [](auto& o, EntityHandle h, double f) {
         return DrawCoreLengthGraph(o, Tables(), kSheet, "T", "G", h, 10, 30, f, 0, 1);
       }},
      {"Lugeon",
       [](auto& o, EntityHandle h, double f) {
         return DrawLugeonGraph(o, Tables(), kSheet, "T", "G", h, 10, 30, f, 0);
       }},
      {"qu",
       [](auto& o, EntityHandle h, double f) {
         return DrawQuGraph(o, Tables(), kSheet, "T", "G", h, 10, 30, f, 1);
       }},
  };
  for (const auto& [name, graph] : graphs) {
    EntityHandle next = 0;
    // The drawing at 50 must be non-empty, or the empty checks below would pass trivially.
    EXPECT_NE(Drawn([&](plat::fs::FileWriter& out, EntityHandle h) { return graph(out, h, 50); }), "") << name;
    EXPECT_EQ(Drawn([&](plat::fs::FileWriter& out, EntityHandle h) { return graph(out, h, 0); }, &next), "")
        << name;
    EXPECT_EQ(next, 1000) << name;
    // A full scale parsed from text that is no number must also draw nothing.
    EXPECT_EQ(Drawn([&](plat::fs::FileWriter& out, EntityHandle h) { return graph(out, h, plat::ParseNumber("abc")); }),
              "")
        << name;
  }
}

// A value the number rule does not read is no point: each graph draws the
// row as one without a value, never its first digits. A qu value that is a
// count plots its blows.
TEST_F(ValueGraphTest, AValueThatIsNoNumberIsNoPoint) {
  using Graph = std::function<EntityHandle(plat::fs::FileWriter&, EntityHandle)>;
  const struct {
    const char* name;
    std::function<std::string&(LogTables&)> cell;
    Graph draw;
  } graphs[] = {
      {"RQD", [](LogTables& t) -> std::string& { return t.o(1, 3); },
       [](auto& o, EntityHandle h) { return DrawRqdGraph(o, Tables(), kSheet, "T", "G", h, 10, 30, 100, 0, 1); }},
      {"core", [](LogTables& t) -> std::string& { return t.o(1, 2); },
       [](auto& o, EntityHandle h) {
         return DrawCoreLengthGraph(o, Tables(), kSheet, "T", "G", h, 10, 30, 100, 0, 1);
       }},
      {"Lugeon", [](LogTables& t) -> std::string& { return t.P(1, 4); },
       [](auto& o, EntityHandle h) { return DrawLugeonGraph(o, Tables(), kSheet, "T", "G", h, 10, 30, 20, 0); }},
      {"qu", [](LogTables& t) -> std::string& { return t.C(1, 3); },
       [](auto& o, EntityHandle h) { return DrawQuGraph(o, Tables(), kSheet, "T", "G", h, 10, 30, 10, 0); }},
  };
  // These rows let each graph draw something besides the cell under test, so the cell's effect
  // shows as a difference.
  LogTables& t = Tables();
  t.o(1, 1) = "2.00", t.o(1, 4) = "32";
  t.o(2, 1) = "3.00", t.o(2, 2) = "30", t.o(2, 3) = "80", t.o(2, 4) = "32";
  t.P(1, 1) = "1.00", t.P(1, 2) = "2.00";
  t.P(2, 1) = "3.00", t.P(2, 2) = "4.00", t.P(2, 4) = "5";
  t.C(1, 1) = "1.00";
  t.C(2, 1) = "2.00", t.C(2, 3) = "4";
  for (const auto& g : graphs) {
    // g.cell returns a reference into t, so writing cell changes the table the draw reads.
    std::string& cell = g.cell(t);
    cell = "";
    // The baseline is the drawing with the cell empty; every refused text must reproduce it
    // exactly.
    const std::string withoutValue = Drawn(g.draw);
    for (const char* typed : {"12x", "1O", "-", "12.5.0", "5+1"}) {
      cell = typed;
      EXPECT_EQ(Drawn(g.draw), withoutValue) << g.name << " " << typed;
    }
    cell = "12";
    const std::string twelve = Drawn(g.draw);
    // 12 must change the drawing; otherwise the refused-text checks above would prove nothing.
    EXPECT_NE(twelve, withoutValue) << g.name;
    // Full-width digits read as their value (a Lugeon label is the text as typed).
    cell = "１２";
    // Lugeon labels are the text as typed, so full-width １２ changes its drawing and is skipped
    // here.
    if (std::string(g.name) != "Lugeon") {
      EXPECT_EQ(Drawn(g.draw), twelve) << g.name;
    }
    cell = "";
  }
  // Graph 3 is qu. A count of 12/5 in its cell must draw exactly as 12 does.
  t.C(1, 3) = "12/5";
  const std::string count = Drawn(graphs[3].draw);
  t.C(1, 3) = "12";
  EXPECT_EQ(count, Drawn(graphs[3].draw));
  // An RQD with its unit is its number, bar and label alike; a core length
  // has no unit to allow.
  t.o(1, 3) = "12";
  const std::string rqd = Drawn(graphs[0].draw);
  // Graph 0 is RQD. 12 with a half-width, full-width or spaced percent sign must draw exactly as
  // 12.
  for (const char* typed : {"12%", "１２％", "12 %"}) {
    t.o(1, 3) = typed;
    EXPECT_EQ(Drawn(graphs[0].draw), rqd) << typed;
  }
  t.o(1, 3) = "";
  // Graph 1 is core length. 12% must draw the same as an empty cell.
  t.o(1, 2) = "12%";
  const std::string noLength = Drawn(graphs[1].draw);
  t.o(1, 2) = "";
  EXPECT_EQ(noLength, Drawn(graphs[1].draw));
}
