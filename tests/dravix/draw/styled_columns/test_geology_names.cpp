// The geology name column with its boundary leaders, and the fault-zone
// depths in the depth and elevation columns.
#include <string>
#include <vector>

#include "dravix/program_state.h"
#include "tests/dravix/draw/styled_drawer_fixture.h"

using namespace dravix;

// The names column spans x 15 to 45; depth d lies at y = 100 - 10 d.
class GeologyNamesTest : public StyledItemTest {
 protected:
  // One row of table A as the names drawer reads it: the bottom depth goes to column 1, the name
  // to 2 and the flags to 7, while the defaulted fields fill columns 8, 3, 10 and 11, so a case
  // names only what it needs.
  struct Layer {
    const char* bottom;
    const char* name;
    const char* flags;
    const char* symbol = "";  // column 8
    const char* second = "";  // column 3
    const char* before = "";  // column 10
    const char* after = "";   // column 11
  };
  void Layers(std::initializer_list<Layer> layers) {
    TextTable& a = Tables().A;
    // The table is emptied first so that no row from an earlier case stays below the new layers,
    // which then fill rows from 1 in the given order.
    a.Clear(0, 201, 0, 11);
    int i = 1;
    for (const Layer& l : layers) {
      a(i, 1) = l.bottom;
      a(i, 2) = l.name;
      a(i, 7) = l.flags;
      a(i, 8) = l.symbol;
      a(i, 3) = l.second;
      a(i, 10) = l.before;
      a(i, 11) = l.after;
      ++i;
    }
  }
  std::vector<std::string> Names(const char* align, EntityHandle* next = nullptr) {
    Style({{"1005", "10", ""}, {"1006", "30", align}});
    return Described(DrawGeologyNames, 2, 0, 2.0, next);
  }
};

TEST_F(GeologyNamesTest, ThinLayersStackTheirNamesAndLeadTheBoundariesDown) {
  // Wrapped at 22 bytes a line (30 / 1.32), 0.2 m a line: each two-line name
  // needs 0.45 m from its upper depth, more than its layer holds, so each
  // starts where the one above ended (0, 0.45, 0.90) and its boundary is
  // led down to that end (0.45, 0.90, 1.35).
  const std::string name(30, 'A');
  const std::string first(22, 'A');
  const std::string rest(8, 'A');
  Layers({{"0.30", name.c_str(), "130"}, {"0.40", name.c_str(), "130"}, {"0.50", name.c_str(), "130"}});
  EntityHandle next = 0;
  const auto drawn = Names("21", &next);
  auto text = [](const std::string& s, const char* y) { return "T|" + s + "|15.50|" + y + "|0|TX"; };
  // A boundary leader is three lines: in from the left edge at the boundary's y to x 15.60 at the
  // shifted y, across to 44.40, and back out to the right edge at the boundary's y. With both y
  // equal, all three lie flat on the boundary.
  auto leader = [](const char* y, const char* shifted) {
    return std::vector<std::string>{std::string("L|15.00|") + y + "|15.60|" + shifted + "|LN",
                                    std::string("L|15.60|") + shifted + "|44.40|" + shifted + "|LN",
                                    std::string("L|44.40|") + shifted + "|45.00|" + y + "|LN"};
  };
  // Each name's first line stands 0.60 below where it starts and its second 2.00 lower: from 100
  // (depth 0) at 99.40, from 95.50 (0.45) at 94.90, from 91.00 (0.90) at 90.40.
  std::vector<std::string> expected = {text(first, "99.40"), text(rest, "97.40")};
  for (const auto& l : leader("97.00", "95.50")) expected.push_back(l);
  expected.push_back(text(first, "94.90"));
  expected.push_back(text(rest, "92.90"));
  for (const auto& l : leader("96.00", "91.00")) expected.push_back(l);
  expected.push_back(text(first, "90.40"));
  expected.push_back(text(rest, "88.40"));
  for (const auto& l : leader("95.00", "86.50")) expected.push_back(l);
  EXPECT_EQ(Joined(drawn), Joined(expected));
  // Six texts and three leaders of three lines each make 15 entities, so from handle 1000 the next
  // free one is 1015.
  EXPECT_EQ(next, 1015);
}

TEST_F(GeologyNamesTest, LeaderStaysOnTheBoundaryWhenTheNameFits) {
  // Flags 130 hold 128, which writes the name, and 2, which draws the boundary leader; the short
  // name needs less than the 2 m layer, so the leader stays flat at y 80.
  Layers({{"2.00", "砂", "130"}});
  EXPECT_EQ(Joined(Names("8")), Joined({"T|砂|30.00|99.75|1|TX", "L|15.00|80.00|15.60|80.00|LN",
                                        "L|15.60|80.00|44.40|80.00|LN", "L|44.40|80.00|45.00|80.00|LN"}));
}

TEST_F(GeologyNamesTest, NameTexts) {
  // Setting 50 decides how the symbol joins the name: 1 in brackets, 2 after a blank, 0 not at
  // all. Flag 128 writes the name, 256 the second name with its joining texts, and 384 both. For
  // an empty name, codes 8 and 1 still write an empty text, while the wrapping codes 21 and 23
  // write nothing.
  const struct {
    const char* what;
    int line50;
    Layer layer;
    const char* align;
    std::vector<std::string> expected;
  } cases[] = {
      {"symbol in brackets", 1, {"2.00", "砂", "128", "S"}, "8", {"T|砂 (S)|30.00|99.75|1|TX"}},
      {"symbol after a blank", 2, {"2.00", "砂", "128", "S"}, "8", {"T|砂 S|30.00|99.75|1|TX"}},
      {"symbol not joined", 0, {"2.00", "砂", "128", "S"}, "8", {"T|砂|30.00|99.75|1|TX"}},
      {"second name with its joining texts",
       0,
       {"2.00", "砂", "384", "", "礫混じり", "(", ")"},
       "8",
       {"T|砂(礫混じり)|30.00|99.75|1|TX"}},
      {"second name alone", 1, {"2.00", "砂", "256", "S", "礫", "[", "]"}, "8", {"T|[礫]|30.00|99.75|1|TX"}},
      {"empty second name leaves out its joining texts",
       0,
       {"2.00", "砂", "384", "", "", "(", ")"},
       "8",
       {"T|砂|30.00|99.75|1|TX"}},
      {"no name flags: no text", 1, {"2.00", "砂", "0", "S"}, "8", {}},
      {"an alternation's second half is not drawn without its first",
       0,
       {"2.00", "砂岩", "256", "", "泥岩", "・", "互層"},
       "8",
       {}},
      {"an alternation drawn whole", 0, {"2.00", "砂岩", "384", "", "泥岩", "・", "互層"}, "8",
       {"T|砂岩・泥岩互層|30.00|99.75|1|TX"}},
      {"empty name: an empty text", 0, {"2.00", "", "128"}, "8", {"T||30.00|99.75|1|TX"}},
      {"empty name: an empty text (code 1)", 0, {"2.00", "", "128"}, "1", {"T||15.20|80.25|0|TX"}},
      {"empty name wrapped: nothing", 0, {"2.00", "", "128"}, "21", {}},
      {"empty name wrapped: nothing (23)", 0, {"2.00", "", "128"}, "23", {}},
  };
  for (const auto& c : cases) {
    Settings().ints[50] = c.line50;
    Layers({c.layer});
    EXPECT_EQ(Joined(Names(c.align)), Joined(c.expected)) << c.what;
  }
}

TEST_F(GeologyNamesTest, NamesFollowTheLayersAndStopAtATextDepth) {
  // Code 8 hangs each name 0.25 below its upper depth: 0, 2, 3.
  Layers({{"2.00", "砂", "128"}, {"3.00", "粘土", "0"}, {"5.00", "礫", "128"}, {"", "岩", "128"}});
  // The 粘土 row's flags 0 write no text, but its depth still opens the next layer at 3.00 (y 70,
  // text at 69.75). The fourth row has no depth, so drawing stops before 岩.
  EXPECT_EQ(Joined(Names("8")), Joined({"T|砂|30.00|99.75|1|TX", "T|礫|30.00|69.75|1|TX"}));
}

TEST_F(GeologyNamesTest, RowsOutsideOneToFortyNineDrawNothing) {
  Layers({{"2.00", "砂", "130"}});
  Style({{"1005", "10", ""}, {"1006", "30", "8"}});
  // Rows 0 and 50 draw nothing and take no handle, so next stays at 1000.
  for (int row : {0, 50}) {
    EntityHandle next = 0;
    EXPECT_TRUE(Described(DrawGeologyNames, row, 0, 2.0, &next).empty());
    EXPECT_EQ(next, 1000);
  }
}

// Items 1003 (x 15 to 25) and 1002 (x 25 to 40) beside the geology column.
class FaultZoneDepthsTest : public StyledItemTest {
 protected:
  void SetUp() override {
    StyledItemTest::SetUp();
    Style({{"1005", "10", ""}, {"1003", "10", "5"}, {"1002", "15", "6"}});
  }
  void Zones(std::initializer_list<std::vector<const char*>> rows) {
    TextTable& v = Tables().V;
    // Each zone fills a row from 1, with its top in column 1, its bottom in 2 and its bits in 4;
    // the rows and columns are cleared first so that no earlier zone remains.
    v.Clear(0, 21, 0, 4);
    int i = 1;
    for (const auto& r : rows) {
      v(i, 1) = r[0];
      v(i, 2) = r[1];
      v(i, 4) = r[2];
      ++i;
    }
  }
  std::vector<std::string> Depths(int row1003, int row1002, double elevation, EntityHandle* next = nullptr) {
    StyledLogValues values;
    values.elevation = elevation;
    values.row1003 = row1003;
    values.row1002 = row1002;
    return Described(DrawFaultZoneDepths, 1, 0, 1.6, next, values);
  }
};

TEST_F(FaultZoneDepthsTest, LinesAndTextsByTheZoneBits) {
  // As these results bear out, bits 1 and 2 give the line and the text at the top depth, and 4 and
  // 8 at the bottom. Zone 1 (15) draws all four at 2.00 and 3.00, with elevations 10 - 2 = 8.00
  // and 10 - 3 = 7.00. Zone 2 (4) draws only the line at 6.50 (y 35), and zone 3 (2) only the text
  // at 7.00. The fourth row has no top and ends the zones.
  Zones({{"2.00", "3.00", "15"}, {"5.00", "6.50", "4"}, {"7.00", "8.00", "2"}, {"", "9.00", "15"}});
  EntityHandle next = 0;
  EXPECT_EQ(Joined(Depths(2, 3, 10.0, &next)),
            Joined({"L|15.00|80.00|25.00|80.00|LN", "L|25.00|80.00|40.00|80.00|LN", "T| 2.00|20.00|80.25|1|TX",
                    "T|   8.00|39.80|80.25|2|TX", "L|15.00|70.00|25.00|70.00|LN", "L|25.00|70.00|40.00|70.00|LN",
                    "T| 3.00|20.00|70.25|1|TX", "T|   7.00|39.80|70.25|2|TX", "L|15.00|35.00|25.00|35.00|LN",
                    "L|25.00|35.00|40.00|35.00|LN", "T| 7.00|20.00|30.25|1|TX", "T|   3.00|39.80|30.25|2|TX"}));
  EXPECT_EQ(next, 1012);
}

TEST_F(FaultZoneDepthsTest, AbsentColumnsAndUnknownElevation) {
  Zones({{"2.00", "3.00", "3"}});
  // Bits 3 give only the top line and text. With row 1002 at 0, only the depth column draws. With
  // row 1003 at 0, only the elevation column draws, and its text is left out when the elevation is
  // -999.99.
  EXPECT_EQ(Joined(Depths(2, 0, 10.0)), Joined({"L|15.00|80.00|25.00|80.00|LN", "T| 2.00|20.00|80.25|1|TX"}));
  EXPECT_EQ(Joined(Depths(0, 3, -999.99)), Joined({"L|25.00|80.00|40.00|80.00|LN"}));
  EXPECT_EQ(Joined(Depths(0, 50, 10.0)), "");
  EntityHandle next = 0;
  StyledLogValues values;
  values.row1003 = 2;
  // With 0 where the other calls pass 1, nothing is drawn and no handle is taken.
  EXPECT_TRUE(Described(DrawFaultZoneDepths, 0, 0, 1.6, &next, values).empty());
  EXPECT_EQ(next, 1000);
}
