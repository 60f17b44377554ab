// Cross sections: the block lines filed by number, the log kinds and codes,
// the borings drawn at their distances and the elevation scales.
#include <memory>
#include <string>
#include <tuple>

#include "common/open_account.h"
#include "dravix/draw/section/section.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/log_cells.h"
#include "tests/dravix/draw/column_drawer_fixture.h"
#include "tests/dravix/draw/dxf_entities.h"

using namespace dravix;

namespace {

// A boring block of a kind-73 file: the log column and graph column 1 with
// N values, anchored at mid[1]; its embedded log follows.
std::vector<std::string> Boring(const char* marker, const char* distance, const char* name, const char* elevation,
                                const char* depth, std::initializer_list<std::string> log) {
  // The header lines sit at the same positions as the block-line numbers the reader files. "1.60"
  // is the fourth line, the boring code value, which kind 510 splits into placement 1 and width
  // "6.0" in the code table below. The elevation is the seventh line and the depth the eighth. The
  // file name's ".zqw" extension makes the block kind 510.
  std::vector<std::string> lines = {marker, distance, std::string(name) + ".zqw", name, "1.60",
                                    "-2.10  2003/04/01", "孔口標高", elevation, depth, "",
                                    "柱状図", "グラフ１", "", "", "0", "0", "", "", "0",
                                    "Ｎ値", "", "", "", "50", "", "", "", "20", "", "", "", "", "Ｎ値", "0", "50", "10",
                                    "0"};
  // The embedded log follows the header: "$$A" rows give depth and soil, and "$$C" rows give depth
  // and N value.
  lines.insert(lines.end(), log);
  return lines;
}

// Every line, the last included, ends in CRLF, so the reader never meets a final line without a
// terminator.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

// Start 0, borings at 20 and 55, end 80; top 10, bottom -10, step as given.
std::vector<std::string> Section(const char* step, bool withEnd = true) {
  // The sheet puts 10 units to each metre of distance, so boring B-1 at 20 stands at x 200 and the
  // closing block at 80 ends at x 800. The "標高(m)" title is written once for each of the two
  // scales.
  std::vector<std::string> lines = {"$$_ZVKQZ", plat::Format("100,100,10,-10,%s,,,,,,,標高(m),0", step), "$$Z",
                                    "0"};
  // B-1 has two geology rows and two N rows, and B-2 has one row down to 10.00. This lets the
  // drawing show that B-2's depth is its own.
  for (const auto& b : {Boring("$$Z1", "20", "B-1", "5.00", "6.00", {"$$A", "1.50,表土,,,,,,,,,", "6.00,粘土,,,,,,,,,",
                                                                      "$$C", "1.15,5,,,,,", "2.15,12,,,,,"}),
                        Boring("$$Z2", "55", "B-2", "8.00", "10.00", {"$$A", "10.00,砂,,,,,,,,,"})})
    lines.insert(lines.end(), b.begin(), b.end());
  // The closing block gives the section's end distance. It is also the last header the reader
  // files, which is why the handed tables end with "80".
  lines.insert(lines.end(), {"$$Z", "80"});
  // Without "$$Z END" the borings are still drawn, but no grid lines and no scale texts are, as
  // ScaleStepsAndALeftOutEnd checks.
  if (withEnd) lines.push_back("$$Z END");
  return lines;
}

}  // namespace

class SectionTest : public ColumnDrawerTest {
 protected:
  void SetUp() override {
    ColumnDrawerTest::SetUp();
    ConversionSettings& s = Settings();
    // The six layer texts are named after their setting lines, so entities can be picked out by
    // layer name "L21".."L26".
    for (int line = 21; line <= 26; ++line) s.texts[static_cast<std::size_t>(line)] = plat::Format("L%d", line);
    // These widths match the other drawings: log column 8 mm after a 1 mm gap (mid 1, right 9),
    // and graph column 20 mm.
    s.reals[1] = 8.0, s.reals[3] = 20.0;
    for (int line = 6; line <= 9; ++line) s.reals[static_cast<std::size_t>(line)] = 1.0;
    // Grid lines, scale ticks and scale labels go to "GRD", and Texts() and the counts filter on
    // that layer.
    s.sectionLayer = "GRD";
  }
  std::vector<DrawnEntity> Drawn(const std::vector<std::string>& lines) {
    // Every test reads the same fixed path, so each call overwrites the previous section file.
    EXPECT_TRUE(plat::fs::WriteWholeFile("C:\\section.azw", JoinLines(lines)));
    // The callback hands the entity handle back as it got it; the section writer is only given the
    // output, path, tables and sheet.
    return ReadDrawnEntities(ColumnDrawerTest::Drawn([](plat::fs::FileWriter& out, EntityHandle h) {
      WriteSectionEntities(out, "C:\\section.azw", Tables(), kSheet);
      return h;
    }));
  }
  // Texts are kept in drawing order, so comparisons check the order of the labels as well as their
  // values.
  static std::vector<std::string> Texts(const std::vector<DrawnEntity>& all, const std::string& layer) {
    std::vector<std::string> texts;
    for (const auto& e : all)
      if (e.type == "TEXT" && e.layer == layer) texts.push_back(e.text);
    return texts;
  }
};

TEST_F(SectionTest, LogKindsByTheExtension) {
  const struct {
    const char* name;
    int kind;
  } cases[] = {{"b.zqw", 510}, {"B.ZQW", 510}, {"a.jdw", 500}, {"a.bdw", 490}, {"a.gdw", 480}, {"a.sdw", 300},
               {"a.pdw", 350}, {"a.txt", 0},   {"zqw", 510},   {"qw", -1},     {"", -1}};
  // The extension is matched regardless of case, and a bare "zqw" counts too. A known-length name
  // with an unknown extension gives 0, and names too short for an extension give -1.
  for (const auto& c : cases) EXPECT_EQ(ClassifyLogFile(c.name), c.kind) << c.name;
}

TEST_F(SectionTest, BoringCodesSplitIntoPlacementWidthAndPercentage) {
  // The "6.0" widths below appear only while reals[30] is -6.0.
  Settings().reals[30] = -6.0;
  const struct {
    int L;
    const char* text;
    const char* c14;
    const char* c4;
    const char* c18;
  } cases[] = {
      {500, "2.5", "4", "", "10"},   {500, "1.5", "1", "6.0", ""}, {300, "3.80", "4", "", "100"},
      {510, "1.60", "1", "6.0", ""}, {490, "7", "7", "", "7"},     {350, "2.5", "2", "", ""},
      // By the number rule: full-width forms read, a text that is no number
      // is none (never its first digits).
      {500, "２．５", "4", "", "10"}, {500, "2.5x", "0", "6.0", ""}, {490, "7x", "0", "0.0", ""},
  };
  for (const auto& c : cases) {
    // The header is cleared before each case, so a field left empty by one code is not read as a
    // leftover from an earlier case.
    ClearSectionHeader(Tables());
    SplitBoringCodeValue(Tables(), c.L, c.text);
    const auto& h = Tables().SectionHeader;
    EXPECT_EQ(h[14], c.c14) << c.L << " " << c.text;
    EXPECT_EQ(h[4], c.c4) << c.L << " " << c.text;
    EXPECT_EQ(h[18], c.c18) << c.L << " " << c.text;
  }
}

TEST_F(SectionTest, BlockLinesAreFiledByTheirNumberUpToLine53) {
  SectionBlockReader reader;
  ParseSectionBlockLine(reader, Tables(), "$$Z1", 73);
  for (int n = 1; n <= 60; ++n) {
    std::string line = plat::Format("L%d", n);
    if (n == 2) line = "b.zqw";
    if (n == 5) line = "2.10  2003/04/01";
    EXPECT_EQ(ParseSectionBlockLine(reader, Tables(), line, 73), n == 1 ? 0 : 510);
  }
  const auto& h = Tables().SectionHeader;
  EXPECT_EQ(h[2], "L1");
  EXPECT_EQ(h[5], "2.10");  // the level alone, read by the number rule where it is drawn
  EXPECT_EQ(h[15], "2003/04/01");
  EXPECT_EQ(h[9], "510");
  EXPECT_EQ(Tables().ActiveItemTable(0, 1), "L10");
  EXPECT_EQ(Tables().ActiveItemTable(0, 5), "L18");
  EXPECT_EQ(Tables().ActiveItemTable(1, 17), "L28");
  EXPECT_EQ(Tables().ActiveItemTable(0, 6), "L36");
  EXPECT_EQ(Tables().ActiveItemTable(2, 16), "L53");
  for (int row = 0; row <= 2; ++row)
    for (int col = 0; col <= 32; ++col) {
      const std::string& cell = Tables().ActiveItemTable(row, col);
      EXPECT_TRUE(cell != "L54" && cell != "L60") << row << " " << col;
    }
  // A single blank divides when there is no double one.
  ParseSectionBlockLine(reader, Tables(), "$$Z", 73);
  // The new "$$Z" restarts the line count. Here "2.10 x y" has only single blanks, so the level is
  // cut at the first one and the date keeps "x y".
  for (const char* line : {"1", "b.zqw", "3", "4", "2.10 x y"}) ParseSectionBlockLine(reader, Tables(), line, 73);
  EXPECT_EQ(h[5], "2.10");
  EXPECT_EQ(h[15], "x y");
}

TEST_F(SectionTest, JacicBlocksChooseTheColumnsAndTheGraphByLines9To13) {
  ConversionSettings& s = Settings();
  // The item-table values 3, 5 and "400" expected below come from these settings, not from the
  // block lines.
  s.ints[52] = 0, s.ints[62] = 3, s.ints[63] = 5, s.ints[85] = 1;
  s.texts[86] = "400";
  SectionBlockReader reader;
  ParseSectionBlockLine(reader, Tables(), "$$Z1", 70);
  for (const char* line : {"20", "b.jdw", "B-1", "2.5", "-1.0", "標高", "5.0", "6.0", "5", "2", "1", "1", "x", "t"})
    ParseSectionBlockLine(reader, Tables(), line, 70);
  const auto& a = Tables().ActiveItemTable;
  EXPECT_EQ(a(0, 1), "グラフ１");
  EXPECT_EQ(a(0, 2), "柱状図");
  EXPECT_EQ(a(0, 9), "3");
  EXPECT_EQ(a(0, 10), "5");
  EXPECT_EQ(a(0, 7), "4");
  EXPECT_EQ(a(0, 8), "1");
  EXPECT_EQ(a(0, 5), "1");
  EXPECT_EQ(a(0, 15), "1");
  EXPECT_EQ(a(0, 16), "400");
  EXPECT_EQ(a(1, 1), "ミニラム");
  EXPECT_EQ(a(1, 5), "50");
  EXPECT_EQ(a(1, 9), "20.0");
  EXPECT_EQ(a(1, 18), "Nd値");
  const auto& h = Tables().SectionHeader;
  // A ".jdw" file is kind 500, as in LogKindsByTheExtension.
  EXPECT_EQ(h[9], "500");
  // Kind 500 splits "2.5" into placement 4 and percentage 10, the same as the first row of the
  // code table.
  EXPECT_EQ(h[14], "4");
  EXPECT_EQ(h[18], "10");
  EXPECT_EQ(h[17], "t");
}

TEST_F(SectionTest, TwoBoringsStandAtTheirDistancesBetweenTheScales) {
  const auto all = Drawn(Section("10"));
  // The anchor (mid of the log column, 1 mm) on the boring's position.
  for (const auto& [name, x] : {std::pair{" No.B-1 ", 200.0}, {" No.B-2 ", 550.0}}) {
    const DrawnEntity* e = FindDrawnText(all, name);
    ASSERT_NE(e, nullptr) << name;
    EXPECT_NEAR(e->x, x, 1e-6) << name;
  }
  // The two scales each label the levels 10, 0 and -10 top down, first the left scale and then the
  // right, followed by the two titles.
  EXPECT_EQ(Texts(all, "GRD"), (std::vector<std::string>{"10", "0", "-10", "10", "0", "-10", "標高(m)", "標高(m)"}));
  // The grid lines across run from 0 m to 80 m, except where a boring's
  // header stands: the +10 m line stops short of "No.B-2" on both sides.
  int across = 0;
  // A full-width grid line runs from x 0 to x 800. Of the three levels only two are drawn this
  // way, because the +10 line is cut at B-2's header.
  for (const auto& e : all) across += e.type == "LINE" && e.layer == "GRD" && e.x == 0.0 && e.x2 == 800.0;
  EXPECT_EQ(across, 2);
  const DrawnEntity* name = FindDrawnText(all, " No.B-2 ");
  ASSERT_NE(name, nullptr);
  int pieces = 0;
  for (const auto& e : all) {
    // This skips vertical lines and ticks shorter than 20 units. Any remaining horizontal piece
    // that does not span the whole width must lie wholly to one side of B-2's name.
    if (e.type != "LINE" || e.layer != "GRD" || e.y != e.y2 || e.x2 - e.x < 20.0) continue;
    if (e.x > 0.0 || e.x2 < 800.0) {
      ++pieces;
      EXPECT_TRUE(e.x2 < name->x || e.x > name->x) << e.x << ".." << e.x2;
    }
  }
  // The +10 line is cut into exactly two pieces, one on each side of the header.
  EXPECT_EQ(pieces, 2);
  // The second boring's depth is its own, not the first's rows continued.
  EXPECT_NE(FindDrawnText(all, " Dep：10.00m "), nullptr);
}

// A boring whose distance or elevation is no number has no place in the
// section: it is not drawn (never at its first digits, nor at 0) and is
// named; the others stand as before.
TEST_F(SectionTest, ABoringPlacedByNoNumberIsNamedAndNotDrawn) {
  for (const auto& [distance, elevation, item] :
       {std::tuple{"55m", "8.00", "B-2 距離 55m"}, std::tuple{"55", "約8", "B-2 標高 約8"}}) {
    // The header line is the same as Section("10"), written out here so that B-2's distance and
    // elevation can vary.
    std::vector<std::string> lines = {"$$_ZVKQZ", "100,100,10,-10,10,,,,,,,標高(m),0", "$$Z", "0"};
    for (const auto& b : {Boring("$$Z1", "20", "B-1", "5.00", "6.00", {"$$A", "6.00,粘土,,,,,,,,,"}),
                          Boring("$$Z2", distance, "B-2", elevation, "10.00", {"$$A", "10.00,砂,,,,,,,,,"})})
      lines.insert(lines.end(), b.begin(), b.end());
    lines.insert(lines.end(), {"$$Z", "80", "$$Z END"});
    // The account is cleared before each drawing, so CountUnder sees only this run's entries.
    borlex::CurrentOpenAccount().Clear();
    const auto all = Drawn(lines);
    EXPECT_NE(FindDrawnText(all, " No.B-1 "), nullptr) << item;
    EXPECT_EQ(FindDrawnText(all, " No.B-2 "), nullptr) << item;
    // Exactly one entry is expected. B-1's values are numbers, and B-2's other value is valid in
    // each case.
    EXPECT_EQ(borlex::CurrentOpenAccount().CountUnder(borlex::kAccountNotNumber), 1) << item;
    bool named = false;
    for (const auto& e : borlex::CurrentOpenAccount().Entries()) named = named || e.item == item;
    EXPECT_TRUE(named) << item;
  }
}

// A boring's elevation and depth as a log's title gives them ("T.P.", a unit,
// full-width digits) place and draw it as the plain numbers do.
TEST_F(SectionTest, ABoringsElevationAndDepthAsTheTitleReaderReadsThem) {
  auto drawn = [&](const char* elevation, const char* depth) {
    std::vector<std::string> lines = {"$$_ZVKQZ", "100,100,10,-10,10,,,,,,,標高(m),0", "$$Z", "0"};
    const auto b = Boring("$$Z1", "20", "B-1", elevation, depth, {"$$A", "10.00,砂,,,,,,,,,"});
    lines.insert(lines.end(), b.begin(), b.end());
    lines.insert(lines.end(), {"$$Z", "80", "$$Z END"});
    borlex::CurrentOpenAccount().Clear();
    return Drawn(lines);
  };
  // The plain numbers give the reference height for the name that the other forms must match.
  const auto plain = drawn("8.00", "10.00");
  const DrawnEntity* at = FindDrawnText(plain, " No.B-1 ");
  ASSERT_NE(at, nullptr);
  // "T.P." with a unit, and full-width digits with a "GL-" depth, must both read as 8 and 10. Only
  // then do the name's height and the formatted header rows equal the plain drawing's.
  for (const auto& [elevation, depth] : {std::pair{"T.P.8.00", "10.00m"}, std::pair{"８．００ｍ", "GL-10.00"}}) {
    const auto all = drawn(elevation, depth);
    const DrawnEntity* name = FindDrawnText(all, " No.B-1 ");
    ASSERT_NE(name, nullptr) << elevation;
    EXPECT_DOUBLE_EQ(name->y, at->y) << elevation;
    EXPECT_NE(FindDrawnText(all, " 孔口標高： 8.00m "), nullptr) << elevation;
    EXPECT_NE(FindDrawnText(all, " Dep：10.00m "), nullptr) << depth;
    EXPECT_EQ(borlex::CurrentOpenAccount().CountUnder(borlex::kAccountNotNumber), 0) << elevation;
  }
}

TEST_F(SectionTest, ScaleStepsAndALeftOutEnd) {
  // With step 3 from 10 down, the labels go 10, 7, …, -8. The next level, -11, lies below the
  // bottom of -10, so -10 itself gets no label.
  EXPECT_EQ(Texts(Drawn(Section("3")), "GRD"),
            (std::vector<std::string>{"10", "7", "4", "1", "-2", "-5", "-8", "10", "7", "4", "1", "-2", "-5", "-8",
                                      "標高(m)", "標高(m)"}));
  const auto zero = Drawn(Section("0"));
  // Step 0 gives 201 levels over the 20 m span, that is 0.1 m apart. Each level has a label on
  // both sides, and the two titles are added.
  EXPECT_EQ(CountEntities(zero, "TEXT", "GRD"), 201 * 2 + 2);
  // Every one of the 201 lines across is cut in two by a boring's header.
  EXPECT_EQ(CountEntities(zero, "LINE", "GRD"), 2 + 201 * 4);
  // Each level draws two ticks and an across line cut in two, which makes 4 lines per level, plus
  // the 2 vertical scale lines.
  const auto open = Drawn(Section("10", false));
  EXPECT_EQ(CountEntities(open, "LINE", "GRD") + CountEntities(open, "TEXT", "GRD"), 0);
  EXPECT_NE(FindDrawnText(open, " No.B-2 "), nullptr);
}

TEST_F(SectionTest, AFileOfAnotherKindOrNoneGivesAnEmptySection) {
  // This is the DXF entities section with nothing in it, the expected output for a file of another
  // kind and for a missing file alike.
  const std::string empty = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n";
  EXPECT_TRUE(plat::fs::WriteWholeFile("C:\\section.azw", JoinLines({"$$_JAPAW100", "$$Z", "1"})));
  for (const char* path : {"C:\\section.azw", "C:\\missing.azw"})
    EXPECT_EQ(ColumnDrawerTest::Drawn([&](plat::fs::FileWriter& out, EntityHandle h) {
                WriteSectionEntities(out, path, Tables(), kSheet);
                return h;
              }),
              empty)
        << path;
}

TEST_F(SectionTest, ElevationScalesSpelledOutEntityByEntity) {
  // reals[14] is the text height. The titles stand at the top's y of 10 plus 2.5, which gives
  // 12.5.
  Settings().reals[14] = 2.5;
  EntityHandle next = 0;
  const std::string bytes = ColumnDrawerTest::Drawn(
      [](plat::fs::FileWriter& out, EntityHandle h) {
        // Level difference 1 m: y 10 at the top, 0 at the bottom.
        return DrawSectionElevationScales(out, SheetTransform{0.0, 1.0}, "G", 0.0, 10.0, 1.0, 0.0, 1.0, "c", h);
      },
      &next);
  // These are DXF alignment codes: horizontal 0 left, 1 centre, 2 right; vertical 0 baseline, 2
  // middle.
  const char *L = "     0", *C = "     1", *R = "     2", *M = "     2", *B = "     0";
  // The left scale is a vertical line with ticks from -5 to 0 and right-aligned labels at -10. The
  // right scale mirrors it with ticks to 105 and left-aligned labels at 110.
  EXPECT_EQ(bytes, Line("3E8", "G", "0.000000", "10.000000", "0.000000", "0.000000") +
                       Line("3E9", "G", "-5.000000", "10.000000", "0.000000", "10.000000") +
                       Text("3EA", "G", "-10.000000", "10.000000", "2.5", "1", "0.5", R, M) +
                       Line("3EB", "G", "-5.000000", "0.000000", "0.000000", "0.000000") +
                       Text("3EC", "G", "-10.000000", "0.000000", "2.5", "0", "0.5", R, M) +
                       Line("3ED", "G", "100.000000", "10.000000", "100.000000", "0.000000") +
                       Line("3EE", "G", "0.000000", "10.000000", "100.000000", "10.000000") +
                       Line("3EF", "G", "100.000000", "10.000000", "105.000000", "10.000000") +
                       Text("3F0", "G", "110.000000", "10.000000", "2.5", "1", "0.5", L, M) +
                       Line("3F1", "G", "0.000000", "0.000000", "100.000000", "0.000000") +
                       Line("3F2", "G", "100.000000", "0.000000", "105.000000", "0.000000") +
                       Text("3F3", "G", "110.000000", "0.000000", "2.5", "0", "0.5", L, M) +
                       Text("3F4", "G", "0.000000", "12.500000", "2.5", "c", "0.5", C, B) +
                       Text("3F5", "G", "100.000000", "12.500000", "2.5", "c", "0.5", C, B));
  // Fourteen entities are numbered from 0x3E8 (1000), so the next free handle is 0x3F6 (1014).
  EXPECT_EQ(next, 0x3F6);
}

// The embedded logs are read into the tables the section is handed, and
// post-processed there: the program's tables are left as they were.
TEST_F(SectionTest, TheBoringsAreReadIntoTheTablesHanded) {
  // The file is written once and then drawn twice, so both drawings read identical input.
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\section.azw", JoinLines(Section("10"))));
  auto draw = [&](LogTables& tables) {
    return ColumnDrawerTest::Drawn([&](plat::fs::FileWriter& out, EntityHandle h) {
      WriteSectionEntities(out, "C:\\section.azw", tables, kSheet);
      return h;
    });
  };
  const std::string withProgramTables = draw(Tables());
  ASSERT_NE(withProgramTables.find("No.B-2"), std::string::npos);
  ClearBoringTables(Tables());
  ClearSectionHeader(Tables());
  // This sentinel would be overwritten if reading the borings touched the program's tables.
  Tables().A(1, kGeologyDepthColumn) = "untouched";
  const auto handed = std::make_unique<LogTables>();
  // A fresh LogTables gives the same bytes, so nothing in the drawing is taken from the program's
  // tables.
  EXPECT_EQ(draw(*handed), withProgramTables);
  EXPECT_EQ(Tables().A(1, kGeologyDepthColumn), "untouched");
  EXPECT_EQ(Tables().SectionHeader[kHeaderBoringName], "");
  // The last block filed is the closing one at distance 80, not B-2's 55.
  EXPECT_EQ(handed->SectionHeader[kHeaderDistance], "80");  // the block after the last boring
}
