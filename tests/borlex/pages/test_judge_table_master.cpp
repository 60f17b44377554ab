// The judgement-table master formats: what the editors' OK and save-as write,
// byte for byte, and what reads back.
#include "borlex/pages/judge_table_master.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

class JudgeTableMasterTest : public BorlexTest {
 protected:
  // Joins the name onto the same folder that WriteData fills, so each read below finds the file
  // the test just wrote.
  std::string Path(const std::string& name) { return "C:\\PawlgGT\\Borlex2026\\" + name; }
};

// The table has six item names, and each row has eight fields: the code, the class and six
// descriptions.
TEST_F(JudgeTableMasterTest, OkSortsByCodeWritesItThreeDigitsAndCommasAsIdeographicCommas) {
  JudgeTable t;
  t.itemNames = {"色調", "硬,軟", "", "", "", "備考"};
  t.rows = {{"950", "CL", "a,b", "", "", "", "", "x"},
            {"", "", "", "", "", "", "", ""},
            {"910", "A,1", "", "", "", "", "", ""},
            {"!9", "?", "", "", "", "", "", ""},
            {"0920", "B", "c", "d", "e", "f", "g", "h"}};
  // OK keeps only rows with a readable code and sorts them by that number. The blank row and "!9"
  // are dropped, "0920" is written as 920, and any comma inside a field becomes "、".
  EXPECT_EQ(ComposeJudgeTableMaster(t, JudgeTableLayout::MultiItem),
            "色調,硬、軟,,,,備考\r\n"
            "910,A、1,,,,,,\r\n"
            "920,B,c,d,e,f,g,h\r\n"
            "950,CL,a、b,,,,,x\r\n");
  // Save-as writes every row in grid order, the blank row and the untouched codes included.
  // Swapping commas for "、" is its only change.
  EXPECT_EQ(ComposeJudgeTableSaveAs(t, JudgeTableLayout::MultiItem),
            "色調,硬、軟,,,,備考\r\n"
            "950,CL,a、b,,,,,x\r\n"
            ",,,,,,,\r\n"
            "910,A、1,,,,,,\r\n"
            "!9,?,,,,,,\r\n"
            "0920,B,c,d,e,f,g,h\r\n");
}

// A code the number rule does not read is written as typed after the codes
// it reads, never as its first digits ("93x" is no 093).
TEST_F(JudgeTableMasterTest, OkWritesACodeTheNumberRuleDoesNotReadAsTyped) {
  JudgeTable t;
  // The full-width "９１０" reads as 910 and sorts and writes as such. "93x" and "1e3x" follow in
  // their grid order.
  t.rows = {{"93x", "X", "", "", "", "", "", ""}, {"950", "C", "", "", "", "", "", ""},
            {"９１０", "A", "", "", "", "", "", ""}, {"1e3x", "Y", "", "", "", "", "", ""}};
  // With no item names, the header is six empty fields, so it is five commas.
  EXPECT_EQ(ComposeJudgeTableMaster(t, JudgeTableLayout::MultiItem),
            ",,,,,\r\n"
            "910,A,,,,,,\r\n"
            "950,C,,,,,,\r\n"
            "93x,X,,,,,,\r\n"
            "1e3x,Y,,,,,,\r\n");
}

TEST_F(JudgeTableMasterTest, SingleDescriptionWritesLineBreaksAsBackslashN) {
  JudgeTable t;
  // A single-description row has four fields.
  t.rows = {{"905", "E", "極軟", "一行目\r\n二行目,続き"}, {"901", "A", "極硬", "a\\nb"}, {"", "", "", ""}};
  // A CR LF inside the description becomes the two characters backslash and n. The "a\\nb" already
  // typed passes through unchanged, and OK drops the empty row.
  EXPECT_EQ(ComposeJudgeTableMaster(t, JudgeTableLayout::SingleDescription),
            "901,A,極硬,a\\nb\r\n905,E,極軟,一行目\\n二行目、続き\r\n");
  // Save-as keeps grid order and writes the empty row as three commas.
  EXPECT_EQ(ComposeJudgeTableSaveAs(t, JudgeTableLayout::SingleDescription),
            "905,E,極軟,一行目\\n二行目、続き\r\n901,A,極硬,a\\nb\r\n,,,\r\n");
}

// The classification page's export puts a comma after every field.
TEST_F(JudgeTableMasterTest, AnExportedMasterWithTrailingCommasReadsAsTheEditorsOwn) {
  // The header's trailing comma adds no seventh name, and the "// note" line is skipped. A lone
  // space stays a field of its own.
  WriteData("Mst\\T1C9.mst", "色調,硬軟, ,備考,項目5,項目6,\r\n910,A,青灰,極硬, ,d4,d5,d6,\r\n// note\r\n920,B,,,,,,,\r\n");
  JudgeTable t;
  ASSERT_EQ(ReadJudgeTableMaster(Path("Mst\\T1C9.mst"), JudgeTableLayout::MultiItem, t), MasterReadResult::Read);
  EXPECT_EQ(t.itemNames, (std::vector<std::string>{"色調", "硬軟", " ", "備考", "項目5", "項目6"}));
  ASSERT_EQ(t.rows.size(), 2u);
  // Dropping the trailing empty field leaves exactly eight fields per row.
  EXPECT_EQ(t.rows[0], (std::vector<std::string>{"910", "A", "青灰", "極硬", " ", "d4", "d5", "d6"}));
  EXPECT_EQ(t.rows[1], (std::vector<std::string>{"920", "B", "", "", "", "", "", ""}));

  WriteData("Mst\\G1C9.mst", "901,A,極硬,a\\nb,\r\n902,B,硬,,\r\n");
  ASSERT_EQ(ReadJudgeTableMaster(Path("Mst\\G1C9.mst"), JudgeTableLayout::SingleDescription, t),
            MasterReadResult::Read);
  ASSERT_EQ(t.rows.size(), 2u);
  // The same trailing comma is dropped in the four-field layout.
  EXPECT_EQ(t.rows[0], (std::vector<std::string>{"901", "A", "極硬", "a\\nb"}));
}

// A row the editor writes (six descriptions of 202 bytes, commas doubled in
// bytes as "、") is longer than any fixed line buffer: it reads back whole.
TEST_F(JudgeTableMasterTest, TheLongestRowsTheEditorsWriteReadBackWhole) {
  JudgeTable t;
  t.itemNames = {"1", "2", "3", "4", "5", "6"};
  std::vector<std::string> row = {"999", "D"};
  // Each description is 101 commas. Written as "、", each becomes 202 bytes, so the six of them
  // come to 1212 bytes on one line.
  for (int d = 0; d < 6; ++d) row.push_back(std::string(101, ','));
  t.rows = {row};
  WriteData("Mst\\T1C9.mst", ComposeJudgeTableMaster(t, JudgeTableLayout::MultiItem));
  JudgeTable back;
  ASSERT_EQ(ReadJudgeTableMaster(Path("Mst\\T1C9.mst"), JudgeTableLayout::MultiItem, back), MasterReadResult::Read);
  ASSERT_EQ(back.rows.size(), 1u);
  std::string ideographic;
  for (int i = 0; i < 101; ++i) ideographic += "、";
  EXPECT_EQ(back.rows[0][7], ideographic);
  // Composing what was read gives the original bytes again, so the long row survives the round
  // trip.
  EXPECT_EQ(ComposeJudgeTableMaster(back, JudgeTableLayout::MultiItem),
            ComposeJudgeTableMaster(t, JudgeTableLayout::MultiItem));
}

TEST_F(JudgeTableMasterTest, ASingleDescriptionMasterMustStartWithCodes) {
  struct Case {
    const char* bytes;
    MasterReadResult result;
    std::size_t rows;
  } cases[] = {
      {"色調,1,2,3,4,5\r\n910,A,,,,,,\r\n", MasterReadResult::NotJudgeTable, 0},
      {"// comment\r\n901,A,x,y\r\n", MasterReadResult::NotJudgeTable, 0},
      {"1000,A,x,y\r\n", MasterReadResult::NotJudgeTable, 0},
      {"\r\n901,A,x,y\r\n", MasterReadResult::NotJudgeTable, 0},
      {"1,A,x,y\r\nfree line\r\n999,B,x,y\r\n", MasterReadResult::Read, 2},
      {"", MasterReadResult::Read, 0},
  };
  for (const Case& c : cases) {
    WriteData("Mst\\G2C9.mst", c.bytes);
    JudgeTable t;
    EXPECT_EQ(ReadJudgeTableMaster(Path("Mst\\G2C9.mst"), JudgeTableLayout::SingleDescription, t), c.result)
        << c.bytes;
    EXPECT_EQ(t.rows.size(), c.rows) << c.bytes;
  }
  JudgeTable t;
  EXPECT_EQ(ReadJudgeTableMaster(Path("Mst\\none.mst"), JudgeTableLayout::SingleDescription, t),
            MasterReadResult::NotFound);
}

// The shipped masters and examples hold 9xx codes only and are in the layout
// OK writes, so that loading one and confirming changes no byte.
TEST_F(JudgeTableMasterTest, ShippedMastersHoldNineXxCodesInTheLayoutOkWrites) {
  // The shipped masters are read from the data folder next to the test sources.
  const std::string shipped = plat::fs::ToWindowsPath(std::string(TEST_SOURCE_DIR) + "/../data/Mst");
  const std::pair<const char*, JudgeTableLayout> files[] = {
      {"T1C9.mst", JudgeTableLayout::MultiItem},          {"T1C91_2026.mst", JudgeTableLayout::MultiItem},
      {"T1C92_2026.mst", JudgeTableLayout::MultiItem},    {"G6C91_2026.mst", JudgeTableLayout::MultiItem},
      {"G1C9_2026.mst", JudgeTableLayout::SingleDescription}, {"G2C9_2026.mst", JudgeTableLayout::SingleDescription},
      {"G3C9_2026.mst", JudgeTableLayout::SingleDescription}, {"G4C9_2026.mst", JudgeTableLayout::SingleDescription},
      {"G5C9_2026.mst", JudgeTableLayout::SingleDescription},
  };
  for (const auto& [name, layout] : files) {
    const std::string path = shipped + "\\" + name;
    std::string bytes;
    ASSERT_TRUE(plat::fs::ReadWholeFile(path, bytes)) << name;
    JudgeTable t;
    ASSERT_EQ(ReadJudgeTableMaster(path, layout, t), MasterReadResult::Read) << name;
    ASSERT_FALSE(t.rows.empty()) << name;
    for (const auto& row : t.rows) {
      // Every code is checked to lie between 900 and 999 inclusive.
      EXPECT_GE(plat::ParseInt(row[0]), 900) << name;
      EXPECT_LE(plat::ParseInt(row[0]), 999) << name;
    }
    // Recomposing each file must give its exact bytes, so confirming an unedited master rewrites
    // nothing.
    EXPECT_EQ(ComposeJudgeTableMaster(t, layout), bytes) << name;
  }
  JudgeTable rock;
  // The result is not checked here because the loop above has already required this file to read.
  ReadJudgeTableMaster(shipped + "\\T1C9.mst", JudgeTableLayout::MultiItem, rock);
  std::string classes;
  for (const auto& row : rock.rows) classes += row[0] + row[1] + " ";
  // The classes follow in code order, each code joined to its class letters.
  EXPECT_EQ(classes, "910A 920B 930CH 940CM 950CL 960D ");
}
