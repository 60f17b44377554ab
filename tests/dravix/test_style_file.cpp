// Style files into the style item table, and the editor-log title and legend
// values set for sources that do not carry them.
#include <string>

#include "dravix/program_state.h"
#include "dravix/style_file.h"
#include "platform/text.h"
#include "tests/dravix/dravix_fixture.h"

using namespace dravix;

class StyleFileTest : public DravixTest {
 protected:
  void SetUp() override {
    DravixTest::SetUp();
    ProgramState().paths.dataFolder = "C:\\PawlgGT\\Borlex2026";
  }
  TextTable& Style() { return Tables().StyleItemTable; }
};

TEST_F(StyleFileTest, TwoFieldItemFillsColumnsOneAndTwoOnly) {
  WriteData("Style01.jcs", Lines({"$$X", "1002,12.5"}));
  for (int c = 3; c <= 21; ++c) Style()(1, c) = "old";
  LoadLogStyleFile(1);
  EXPECT_EQ(Style()(1, 1), "1002                    ");
  EXPECT_EQ(Style()(1, 2), "12.5");
  for (int c = 3; c <= 21; ++c) EXPECT_EQ(Style()(1, c), "") << c;
  EXPECT_TRUE(fe.Messages().empty());
}

TEST_F(StyleFileTest, SectionsTitleAndRestart) {
  WriteData("Style03.jcs", Lines({"$$X", "1001,8", "heading,9", "1003,10", "$$z", "3 title", "", "more",
                                  "$$X", "1005,20,柱状図,11,1,12", "$", "1006,4"}));
  Style()(3, 1) = "kept";
  ProgramState().logKind = 2;
  LoadLogStyleFile(3);
  EXPECT_EQ(Style()(0, 1), "3 title");
  EXPECT_EQ(Style()(0, 2), std::string(kData) + "Style03.jcs");
  // The second "$$X" starts again at row 1; a non-numeric code uses no row.
  EXPECT_EQ(plat::ParseNumber(Style()(1, 1)), 1005);
  EXPECT_EQ(Style()(1, 3), "柱状図");
  EXPECT_EQ(Style()(1, 6), "12");
  EXPECT_EQ(plat::ParseNumber(Style()(2, 1)), 1006);
  EXPECT_EQ(Style()(3, 1), "kept");
}

TEST_F(StyleFileTest, KeepsFortyNineItemsOfSixty) {
  std::string file = "$$X\r\n";
  for (int i = 1; i <= 60; ++i) file += plat::Format("%d,5\r\n", 1000 + i);
  WriteData("Style05.jcs", file);
  Style()(50, 1) = "row 50";
  LoadLogStyleFile(5);
  EXPECT_EQ(plat::ParseNumber(Style()(49, 1)), 1049);
  EXPECT_EQ(Style()(50, 1), "row 50");
}

TEST_F(StyleFileTest, MissingFileShows401AndKeepsTable) {
  Style()(1, 1) = "1001";
  LoadLogStyleFile(2);
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].text, "ファイルが見つかりません.\n( 様式ファイル )");
  EXPECT_EQ(Style()(1, 1), "1001");
  LoadLogStyleFile(6);  // no such number: nothing read, nothing shown
  EXPECT_EQ(fe.Messages().size(), 1u);
}

TEST_F(StyleFileTest, ShippedStylesFitTheSheet) {
  for (int n = 1; n <= 5; ++n) {
    WriteData(plat::Format("Style%02d.jcs", n), Shipped(plat::Format("Style%02d.jcs", n)));
    Tables().StyleItemTable.Clear(0, 51, 0, 21);
    LoadLogStyleFile(n);
    EXPECT_EQ(Style()(0, 1).rfind("ボーリング柱状図（", 0), 0u) << n;
    double width = 0;
    int rows = 0;
    for (int r = 1; r <= 49 && !Style()(r, 1).empty(); ++r, ++rows) width += plat::ParseNumber(Style()(r, 2));
    EXPECT_GE(rows, 10) << n;
    EXPECT_DOUBLE_EQ(width + 5.0, 275.0) << n;  // from the title block's left edge to its right
  }
  EXPECT_TRUE(fe.Messages().empty());
}

TEST_F(StyleFileTest, EditorLogDefaultsBySourceKind) {
  struct Case {
    int kind;
    const char* cell81;     // after a reader left 81 empty and 82 "9.9"
    const char* cell82;
    const char* legend1;    // after a reader left row 1 empty and row 2 set
    const char* legend2;
  } cases[] = {
      {500, "11.0", "8.2", ":凡例35%65%N値", "　コア採取率 %　"},
      {2, "11.0", "9.9", ":凡例35%65%N値", "own"},
      {490, "11.0", "9.9", ":凡例35%65%N値", "own"},
      {600, "11.0", "9.9", ":凡例35%65%N値", "own"},  // drawn in the editor's style all the same
      {0, "11.0", "9.9", ":凡例35%65%N値", "own"},    // a kind a cancelled Open forgot
  };
  for (const Case& c : cases) {
    ResetProgramState();
    LogTables& t = Tables();
    t.Z[82] = "9.9";
    t.LegendTable(2, 3) = "own";
    SetEditorLogDefaults(c.kind);
    EXPECT_EQ(t.Z[81], c.cell81) << c.kind;
    EXPECT_EQ(t.Z[82], c.cell82) << c.kind;
    EXPECT_EQ(t.LegendTable(1, 1), c.legend1) << c.kind;
    EXPECT_EQ(t.LegendTable(2, c.kind == 500 ? 1 : 3), c.legend2) << c.kind;
  }
  EXPECT_EQ(Tables().Z[96], "14  縦均等");  // left empty, so filled
  SetEditorLogDefaults(500);
  EXPECT_EQ(Tables().Z[96], "14  縦均等");
  EXPECT_EQ(Tables().Z[103], "地質調査技士登録番号");
  EXPECT_EQ(Tables().LegendTable(6, 4), "《 》：限界圧力　MPa");
  EXPECT_EQ(Tables().LegendTable(6, 10), "@4");
  EXPECT_EQ(Tables().LegendTable(5, 2), "―――");
}

TEST_F(StyleFileTest, ShippedStylesHeadEachItemByWhatItDraws) {
  // 3103 draws the test intervals (their depths), 3102 the N values (50
  // blows in 11 cm print 136.4, not a blow count), 3104 the blow counts,
  // 1015 the layers' colours, 1011 the soil classification: each under the
  // heading that names it.
  const struct {
    int style, code;
    const char* heading;
  } cases[] = {{3, 3103, "深度"}, {3, 3102, "N値"},      {3, 3104, "打撃回数"},
                 {5, 3103, "深度"}, {5, 3102, "N値"},      {5, 3104, "打撃回数"},
                 {2, 1015, "色調"}};
  for (const auto& c : cases) {
    WriteData(plat::Format("Style%02d.jcs", c.style), Shipped(plat::Format("Style%02d.jcs", c.style)));
    Tables().StyleItemTable.Clear(0, 51, 0, 21);
    LoadLogStyleFile(c.style);
    int row = 0;
    for (int r = 1; r <= 50 && row == 0; ++r)
      if (plat::ParseInt(Style()(r, 1)) == c.code) row = r;
    ASSERT_GE(row, 1) << c.style << " " << c.code;
    EXPECT_EQ(Style()(row, 3), c.heading) << c.style << " " << c.code;
  }
  // No shipped style heads the soil classification 色調.
  for (int n = 1; n <= 5; ++n) {
    WriteData(plat::Format("Style%02d.jcs", n), Shipped(plat::Format("Style%02d.jcs", n)));
    Tables().StyleItemTable.Clear(0, 51, 0, 21);
    LoadLogStyleFile(n);
    for (int r = 1; r <= 50; ++r)
      if (plat::ParseInt(Style()(r, 1)) == 1011) {
        EXPECT_NE(Style()(r, 3), "色調") << n;
      }
  }
}
