/*
 * Tests how DrawGeologyColumn turns the layer rows of table A, and cell 50 of table Z, into bands
 * of geology symbols, dividers and boundary lines. Each test fills the rows through Fill after
 * resetting the program state and the default settings. The column is drawn either with
 * RecordSymbol, which writes each symbol request into the byte stream as a DXF comment, or with
 * the real DrawBandSymbol drawer. Column and the group test read the bytes back in write order, so
 * symbols and lines can be compared as one sequence. A final test checks that the column reads
 * only the tables passed to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "dravix/draw/geology_column.h"
#include "dravix/dxf/patterns/geology_symbol.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/program_state.h"
#include "dravix/settings.h"
#include "platform/text.h"
#include "tests/dravix/dxf/patterns/pattern_test_kit.h"

using namespace dravix;

namespace {

// Records each symbol a band asks for as a DXF comment in the file, so that
// it stands in order among the lines the band writes; writes no entity.
EntityHandle RecordSymbol(plat::fs::FileWriter& out, const std::string&, EntityHandle handle, int code, double x1,
                          double y1, double x2, double y2, double fill) {
  // Group code 999 is a DXF comment, so the request lands in order among the band's lines. Column
  // reads it back as an entity of type "#" whose first value is this text.
  out.Write(plat::Format("999\r\nSYM %d %g %g %g %g %g\r\n", code, x1, y1, x2, y2, fill));
  // Returning the handle unchanged means symbols use up no handles, so a case's entity count is
  // its number of LINEs alone.
  return handle;
}

// A layer row: depth, name, column 3, code, second code, flags, percentage, column 11.
struct Layer {
  // Fill copies each field into table A as text, so every value goes through the same cell parsing
  // a loaded log's cells do.
  const char* depth;
  const char* name;
  const char* split;
  const char* code;
  const char* code2;
  const char* flags;
  const char* percent;
  const char* note;
};

}  // namespace

class GeologyColumn : public PatternTest {
 protected:
  // For example, depth 2 maps to y (10 - 2) * 10 = 80 and the surface to y 100, so a first layer
  // down to 2 m spans y 80..100.
  static constexpr SheetTransform kSheet{0.0, 10.0};  // 1:100, units 1: depth d at y (10 - d) * 10

  void SetUp() override {
    PatternTest::SetUp();
    ResetProgramState();
    // Later cases call this again after each ResetProgramState, so every case starts from the same
    // units and scales.
    SetDefaultSystemSettings();          // units 1, scales 1:100
  }
  // Rows start at 1 and columns 4, 8 and 10 stay untouched. Rows past the given layers are not
  // cleared, so a caller must reset the state first.
  void Fill(const std::vector<Layer>& layers) {
    // Row 1 is the first layer row; row 0 is left to whatever the tables already hold.
    int row = 1;
    for (const Layer& l : layers) {
      TextTable& a = Tables().A;
      a(row, 1) = l.depth;
      a(row, 2) = l.name;
      a(row, 3) = l.split;
      a(row, 5) = l.code;
      a(row, 6) = l.code2;
      a(row, 7) = l.flags;
      a(row, 9) = l.percent;
      a(row, 11) = l.note;
      ++row;
    }
  }
  // The symbols asked for and the lines written, in order ("LINE x1 y1 x2 y2").
  std::vector<std::string> Column(EntityHandle handle, EntityHandle* next,
                                  const GeologySymbolDrawer& symbol = RecordSymbol) {
    // next receives the handle the column returns, which is the one after its last written entity.
    const std::string bytes = Written(
        [&](plat::fs::FileWriter& out) {
          *next = DrawGeologyColumn(out, Tables(), kSheet, "S-BGD-BRG", handle, 0, 20, 0, symbol);
        });
    std::vector<std::string> items;
    // Entities must take consecutive handles from the starting handle, written as upper-case hex
    // (1000 gives 3E8). A symbol line in between does not advance h.
    EntityHandle h = handle;
    for (const WrittenEntity& e : ReadEntities(bytes)) {
      // A recorded symbol request keeps its own text, so the list mixes "SYM ..." lines and entity
      // texts in file order.
      if (e.type == "#") {
        items.push_back(e.values[0].second);
        continue;
      }
      EXPECT_EQ(e.handle, plat::Format("%X", h++));
      EXPECT_EQ(e.layer, "S-BGD-BRG");
      items.push_back(e.Text());
    }
    return items;
  }
};

using Items = std::vector<std::string>;

TEST_F(GeologyColumn, BandsDividersAndBoundaries) {
  const char* kMutual = "\x8c\xdd\x91\x77";  // "互層"
  struct Case {
    const char* name;
    std::vector<Layer> layers;
    const char* cell50;
    Items expected;
    int entities;
  };
  // In the recorded boxes, a left part's box is the full band width shifted left so that its right
  // edge falls at the split. At 30 percent of width 20 the split is at 6, so the box runs from 6 -
  // 20 = -14 to 6 with fill 0.3, and the right part keeps 0..20 with fill 0.7.
  const Case cases[] = {
      {"row 1 not numeric: nothing", {{"", "sand", "", "1234", "", "4", "", ""}}, "", {}, 0},
      {"a composite code: its parts overlaid, no divider",
       {{"2", "a", "", "1234", "", "", "", ""}},
       "",
       {"SYM 1200 0 80 20 100 1", "SYM 30 0 80 20 100 1", "SYM 4 0 80 20 100 1"},
       0},
      {"1200: tens and units are parts of 0",
       {{"2", "a", "", "1200", "", "", "", ""}},
       "",
       {"SYM 1200 0 80 20 100 1", "SYM 0 0 80 20 100 1", "SYM 0 0 80 20 100 1"},
       0},
      {"side by side at 50, no cell 50: no divider",
       {{"2", "a", "", "91234", "", "", "50", ""}},
       "",
       {"SYM 1200 -10 80 10 100 0.5", "SYM 3400 0 80 20 100 0.5"},
       0},
      {"side by side at 50 with cell 50: a divider after each part",
       {{"2", "a", "", "91234", "", "", "50", ""}},
       "1",
       {"SYM 1200 -10 80 10 100 0.5", "LINE 10.000000 80.000000 10.000000 100.000000", "SYM 3400 0 80 20 100 0.5",
        "LINE 10.000000 80.000000 10.000000 100.000000"},
       2},
      {"side by side at 30: the right part fills the 70 percent the left one leaves",
       {{"2", "a", "", "91234", "", "", "30", ""}},
       "",
       {"SYM 1200 -14 80 6 100 0.3", "SYM 3400 0 80 20 100 0.7"},
       0},
      {"an alternation's 49: the left part 49 percent, the right part 51",
       {{"2", "a", "", "98115", "", "", "49", kMutual}},
       "1",
       {"SYM 8100 -10.2 80 9.8 100 0.49", "LINE 9.800000 80.000000 9.800000 100.000000", "SYM 1500 0 80 20 100 0.51",
        "LINE 9.800000 80.000000 9.800000 100.000000"},
       2},
      {"side by side without a percentage: both over the whole band",
       {{"2", "a", "", "91234", "", "", "", ""}},
       "1",
       {"SYM 1200 0 80 20 100 1", "SYM 3400 0 80 20 100 1"},
       0},
      {"two codes at 30: divider at 30 percent after every part",
       {{"2", "a", "", "2100", "4100", "", "30", ""}},
       "",
       {"SYM 2100 -14 80 6 100 0.3", "LINE 6.000000 80.000000 6.000000 100.000000", "SYM 0 -14 80 6 100 0.3",
        "LINE 6.000000 80.000000 6.000000 100.000000", "SYM 0 -14 80 6 100 0.3",
        "LINE 6.000000 80.000000 6.000000 100.000000", "SYM 4100 0 80 20 100 0.7",
        "LINE 6.000000 80.000000 6.000000 100.000000", "SYM 0 0 80 20 100 0.7",
        "LINE 6.000000 80.000000 6.000000 100.000000", "SYM 0 0 80 20 100 0.7",
        "LINE 6.000000 80.000000 6.000000 100.000000"},
       6},
      {"two codes at 30 in an alternation: no divider",
       {{"2", "a", "", "2100", "4100", "", "30", kMutual}},
       "",
       {"SYM 2100 -14 80 6 100 0.3", "SYM 0 -14 80 6 100 0.3", "SYM 0 -14 80 6 100 0.3",
        "SYM 4100 0 80 20 100 0.7", "SYM 0 0 80 20 100 0.7", "SYM 0 0 80 20 100 0.7"},
       0},
      {"an alternation with cell 50: the divider stays",
       {{"2", "a", "", "2100", "4100", "", "30", kMutual}},
       "2",
       {"SYM 2100 -14 80 6 100 0.3", "LINE 6.000000 80.000000 6.000000 100.000000", "SYM 0 -14 80 6 100 0.3",
        "LINE 6.000000 80.000000 6.000000 100.000000", "SYM 0 -14 80 6 100 0.3",
        "LINE 6.000000 80.000000 6.000000 100.000000", "SYM 4100 0 80 20 100 0.7",
        "LINE 6.000000 80.000000 6.000000 100.000000", "SYM 0 0 80 20 100 0.7",
        "LINE 6.000000 80.000000 6.000000 100.000000", "SYM 0 0 80 20 100 0.7",
        "LINE 6.000000 80.000000 6.000000 100.000000"},
       6},
      {"percentages 0 and 100 read as 50",
       {{"2", "a", "", "10030", "10040", "", "0", ""}, {"3", "b", "", "10050", "10060", "", "100", ""}},
       "",
       {"SYM 10030 -10 80 10 100 0.5", "LINE 10.000000 80.000000 10.000000 100.000000",
        "SYM 10040 0 80 20 100 0.5", "LINE 10.000000 80.000000 10.000000 100.000000",
        "SYM 10050 -10 70 10 80 0.5", "LINE 10.000000 70.000000 10.000000 80.000000", "SYM 10060 0 70 20 80 0.5",
        "LINE 10.000000 70.000000 10.000000 80.000000"},
       4},
      {"flags 0x14 with column 3 at 40: two lines meeting at 40 percent",
       {{"2", "a", "x", "", "", "20", "40", ""}},
       "",
       {"LINE 0.000000 80.000000 8.000000 80.000000", "LINE 8.000000 80.000000 20.000000 80.000000"},
       2},
      {"boundaries: 0x04 whole, 0x10 alone only when split, column 3 without a percentage at 50",
       {{"1", "a", "", "", "", "4", "", ""}, {"2", "b", "", "", "", "16", "", ""}, {"3", "c", "y", "", "", "16", "", ""}},
       "",
       {"LINE 0.000000 90.000000 20.000000 90.000000", "LINE 10.000000 70.000000 20.000000 70.000000"},
       2},
      {"a row with neither name nor code merges into the next band",
       {{"1", "", "", "", "", "", "", ""}, {"2", "b", "", "10030", "", "", "", ""}},
       "",
       {"SYM 10030 0 80 20 100 1"},
       0},
      {"a named row without a code ends its band",
       {{"1", "a", "", "", "", "", "", ""}, {"2", "b", "", "10030", "", "", "", ""}},
       "",
       {"SYM 10030 0 80 20 90 1"},
       0},
      {"a code of the ten-thousands 1 is drawn whole",
       {{"2", "a", "", "10030", "", "", "", ""}},
       "",
       {"SYM 10030 0 80 20 100 1"},
       0},
  };
  // Each case resets the state and rewrites cell 50, so cells from an earlier case cannot reach
  // the next one.
  for (const Case& c : cases) {
    ResetProgramState();
    SetDefaultSystemSettings();
    Tables().Z[50] = c.cell50;
    Fill(c.layers);
    EntityHandle next = 0;
    EXPECT_EQ(Column(1000, &next), c.expected) << c.name;
    // With recorded symbols taking no handle, next - 1000 counts only the LINE entities listed in
    // expected.
    EXPECT_EQ(next, 1000 + c.entities) << c.name;
  }
}

// With the real dispatch: a code without a pattern draws nothing yet ends
// its band; the next band is filled from there.
TEST_F(GeologyColumn, ACodeWithoutAPatternStillAdvancesTheBand) {
  // Layer a runs from the surface to 4 m and ends with a whole boundary (flag 4). Layer b, with
  // code 1, runs from 4 to 10 m.
  Fill({{"4", "a", "", "1800", "", "4", "", ""}, {"10", "b", "", "1", "", "", "", ""}});
  EntityHandle next = 0;
  // Real drawers write entities with handles, so here every item is an entity and next counts all
  // of them.
  const Items items = Column(100, &next, DrawBandSymbol);
  // Band b from 4 m to 10 m is 60 high, 20 wide: chains of code 1 from y 60.
  ASSERT_GE(items.size(), 2u);
  EXPECT_EQ(items.front(), "CIRCLE 18.333333 58.333333 1.111111");
  // The last item is layer a's boundary at depth 4, y (10 - 4) * 10 = 60, drawn after the symbols
  // of the band below it.
  EXPECT_EQ(items.back(), "LINE 0.000000 60.000000 20.000000 60.000000");
  EXPECT_EQ(next, 100 + static_cast<int>(items.size()));
  // 1800 alone: nothing but its boundary.
  ResetProgramState();
  SetDefaultSystemSettings();
  // No drawer exists for 1800 (see CategoriesAndDispatch), so its band writes nothing but the
  // boundary; next 101 means exactly one entity.
  Fill({{"4", "a", "", "1800", "", "4", "", ""}});
  EXPECT_EQ(Column(100, &next, DrawBandSymbol), Items{"LINE 0.000000 60.000000 20.000000 60.000000"});
  EXPECT_EQ(next, 101);
}

// Group codes: kind 2 (column 3 set) draws the half-width line, the symbol
// in the left half over the group's rows and the second code in pass 2;
// kind 1 draws the symbol over the whole width and nothing else. Group mode
// 0 runs the group down over the split rows of the same name, mode 1 stops
// at the row itself.
TEST_F(GeologyColumn, GroupSymbolsByKindAndMode) {
  struct Case {
    const char* name;
    std::vector<Layer> layers;
    int mode;
    Items expected;
    int entities;
  };
  // Rows 2 and 3 share name b with column 3 set. That is the split run that group mode 0 extends
  // over and mode 1 does not.
  const std::vector<Layer> split = {{"1", "a", "", "3300", "", "", "", ""},
                                    {"2", "b", "x", "10001", "2100", "", "", ""},
                                    {"3", "b", "x", "", "", "", "", ""},
                                    {"4", "c", "", "3300", "", "", "", ""}};
  // These are the second code 2100 and its two zero parts in the right half of row 2's band, y
  // 80..90, each followed by the centre divider. The divider LINEs account for three of the four
  // entities in the kind 2 cases.
  const Items secondCode = {"SYM 2100 0 80 20 90 0.5", "LINE 10.000000 80.000000 10.000000 90.000000",
                            "SYM 0 0 80 20 90 0.5",    "LINE 10.000000 80.000000 10.000000 90.000000",
                            "SYM 0 0 80 20 90 0.5",    "LINE 10.000000 80.000000 10.000000 90.000000"};
  const auto join = [](Items a, const Items& b, const Items& c) {
    a.insert(a.end(), b.begin(), b.end());
    a.insert(a.end(), c.begin(), c.end());
    return a;
  };
  // Row 1 spans depths 0..1, so y 90..100. Row 4 spans 3..4, so y 60..70; its two zero parts
  // follow the main pattern as in the composite-code case.
  const Items first = {"SYM 3300 0 90 20 100 1", "SYM 0 0 90 20 100 1", "SYM 0 0 90 20 100 1"};
  const Items last = {"SYM 3300 0 60 20 70 1", "SYM 0 0 60 20 70 1", "SYM 0 0 60 20 70 1"};
  const Case cases[] = {
      {"kind 2, mode 0: the group runs over the split rows of its name",
       split,
       0,
       join(join(first, {"LINE 10.000000 70.000000 10.000000 90.000000", "SYM 10001 0 70 10 90 0"}, secondCode), last,
            {}),
       4},
      {"kind 2, mode 1: the group ends at its row",
       split,
       1,
       join(join(first, {"LINE 10.000000 80.000000 10.000000 90.000000", "SYM 10001 0 80 10 90 0"}, secondCode), last,
            {}),
       4},
      {"kind 1: over the whole width from the named row above",
       {{"1", "a", "", "3300", "", "", "", ""},
        {"2.5", "", "", "", "", "", "", ""},
        {"3", "b", "", "10003", "", "", "", ""}},
       0,
       join(first, {"SYM 10003 0 70 20 90 0"}, {}),
       0},
      {"kind 1 with a second code: pass 2 still draws it in the right half",
       {{"1", "a", "", "3300", "", "", "", ""}, {"2", "b", "", "10003", "2100", "", "", ""}},
       1,
       join(first, {"SYM 10003 0 80 20 90 0"}, secondCode),
       3},
      {"a negative second code gives kind 1",
       {{"1", "a", "", "3300", "", "", "", ""}, {"2", "b", "x", "10002", "-5", "", "", ""}},
       0,
       join(first, {"SYM 10002 0 80 20 90 0"}, {}),
       0},
  };
  // This mirrors Column but passes each case's group mode and skips the handle and layer checks.
  for (const Case& c : cases) {
    ResetProgramState();
    SetDefaultSystemSettings();
    Fill(c.layers);
    EntityHandle next = 0;
    const std::string bytes = Written([&](plat::fs::FileWriter& out) {
      next = DrawGeologyColumn(out, Tables(), kSheet, "S-BGD-BRG", 1000, 0, 20, c.mode, RecordSymbol);
    });
    Items items;
    for (const WrittenEntity& e : ReadEntities(bytes)) items.push_back(e.type == "#" ? e.values[0].second : e.Text());
    EXPECT_EQ(items, c.expected) << c.name;
    EXPECT_EQ(next, 1000 + c.entities) << c.name;
  }
  // With the real drawers: the figure of 10000 over the group box, the
  // second code's pattern in the right half only.
  ResetProgramState();
  SetDefaultSystemSettings();
  Fill({{"1", "a", "", "3300", "", "", "", ""}, {"2", "b", "x", "10000", "600", "", "", ""}});
  EntityHandle next = 0;
  const Items items = Column(1000, &next, DrawBandSymbol);
  const auto at = std::find(items.begin(), items.end(), "LINE 10.000000 80.000000 10.000000 90.000000");
  ASSERT_NE(at, items.end());
  ASSERT_GE(items.end() - at, 4);
  // The two diagonals of the group box, x 0..10 by y 80..90, follow straight after the half-width
  // line.
  EXPECT_EQ(at[1], "LINE 0.000000 80.000000 10.000000 90.000000");
  EXPECT_EQ(at[2], "LINE 0.000000 90.000000 10.000000 80.000000");
  // Rules of 600 every 5 from 90, cut at the middle.
  EXPECT_EQ(at[3], "LINE 10.000000 85.000000 20.000000 85.000000");
}

// Codes map to categories by range: below 0, plain codes to 9999, the ten-thousands with their
// special cases, 90000..99999 for side-by-side codes, and larger codes by the same pattern again.
TEST(GeologyCodes, CategoriesAndDispatch) {
  const std::pair<int, int> categories[] = {{-1, 0},    {0, 3},     {1234, 3},  {9999, 3},   {10000, 7},
                                            {10004, 11}, {10005, 4}, {19999, 4}, {20000, 3},  {89999, 3},
                                            {90000, 6},  {91234, 6}, {99999, 6}, {100000, 3}, {110000, 4}, {190000, 6}};
  for (auto [code, category] : categories) EXPECT_EQ(GetGeologyCodeCategory(code), category) << code;
  // Fill codes of the ten-thousands are drawn with an ordinary pattern code: 10010 with 8100 and
  // 10094 with 6800. 10080, 10095 and plain codes map to themselves.
  const std::pair<int, int> targets[] = {{10010, 8100}, {10040, 8400}, {10070, 8700}, {10091, 9100}, {10093, 9300},
                                         {10094, 6800}, {10080, 10080}, {10095, 10095}, {1, 1},      {8300, 8300}};
  for (auto [code, target] : targets) EXPECT_EQ(GeologySymbolTarget(code), target) << code;
  // None of these codes has a drawer. Bands coded with them still end and advance, as
  // ACodeWithoutAPatternStillAdvancesTheBand shows for 1800.
  for (int none : {0, 9, 70, 1000, 1800, 3900, 6000, 7000, 7300, 8000, 8800, 9000, 9400, 9999, 10005, 10009, 10080})
    EXPECT_EQ(FindGeologySymbolDrawer(none), nullptr) << none;
  // 60 and 3200, 3700, 6500..6700, 7100, 7200 are our own: the tuffaceous overlay, the fault rocks, hornfels,
  // chert, breccia, siliceous mudstone, tuff breccia.
  for (int drawn : {1, 60, 200, 300, 1100, 2100, 2200, 3200, 3700, 4100, 5000, 5400, 6500, 6600, 6700, 7100, 7200, 8100, 8300,
                    10010, 10030, 9900})
    EXPECT_NE(FindGeologySymbolDrawer(drawn), nullptr) << drawn;
  // 10030 resolves to the same drawer function as 8300, matching GeologySymbolTarget's mapping of
  // the fill codes.
  EXPECT_EQ(FindGeologySymbolDrawer(10030), FindGeologySymbolDrawer(8300));
}

// The column draws the layers of the tables it is handed, not the program's.
TEST_F(GeologyColumn, TheLayersComeFromTheTablesHanded) {
  // Both rows have a whole boundary and a code, so drawing the filled tables writes something,
  // which the first expectation needs.
  Fill({{"2", "a", "", "3300", "", "4", "", ""}, {"5", "b", "", "2100", "4100", "4", "30", ""}});
  const auto draw = [this](const LogTables& t) {
    return Written([&](plat::fs::FileWriter& out) { DrawGeologyColumn(out, t, kSheet, "S-BGD-BRG", 1000, 0, 20, 0); });
  };
  const std::string drawn = draw(Tables());
  EXPECT_NE(drawn, "");
  // The copy goes to the heap before the program's tables are cleared, so the handed tables hold
  // the layers while the program's are empty.
  const auto handed = std::make_unique<LogTables>(Tables());
  Tables() = LogTables();
  // Drawn from the cleared program tables, the column writes no bytes at all.
  EXPECT_EQ(draw(Tables()), "");
  // Drawing from the copy must give byte for byte what the program's tables gave before they were
  // cleared.
  EXPECT_EQ(draw(*handed), drawn);
}
