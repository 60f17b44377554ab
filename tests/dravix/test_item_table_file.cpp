/*
 * Tests reading, writing and copying the drawing item table, which the tables hold as
 * DrawingItemTable. Load writes the given bytes to Syx.ndx in the data folder and reads them back
 * through LoadItemTable. The "$$X" header line sets the program state's enter key mode and log
 * kind. The lines after the header fill the table's blocks and columns, and SaveItemTable writes
 * them back in the same layout. ResetProgramState between cases keeps one header from leaking into
 * the next.
 */
#include <string>

#include "dravix/item_table_file.h"
#include "tests/dravix/dravix_fixture.h"

using namespace dravix;

class ItemTableTest : public DravixTest {
 protected:
  // Returns what LoadItemTable returns: true for a file that is read, even one without a header.
  bool Load(const std::string& bytes) {
    WriteData("Syx.ndx", bytes);
    return LoadItemTable(std::string(kData) + "Syx.ndx");
  }
  TextTable& Items() { return Tables().DrawingItemTable; }
};

// "$$X,2,5" gives mode 2 and kind 4, because the file's kind is stored less one. A missing or
// non-numeric field keeps the defaults, mode 1 and kind 0. The leading "old line" shows that lines
// before the header are skipped.
TEST_F(ItemTableTest, HeaderGivesTheEnterKeyModeAndTheLogKind) {
  const struct {
    std::string header;
    int enterKeyMode, logKind;
  } cases[] = {{"$$X,2,5", 2, 4},     {"$$X", 1, 0},         {"$$X,abc,", 1, 0},     {" x $$X ,0,1", 0, 0},
               // A field that is no number keeps the default, "!7" as "abc"
               // and "2x" (never its first digits); full-width digits read.
               {"$$X,!7,3", 1, 2},     {"$$X,2x,5x", 1, 0},   {"$$X,２,５", 2, 4}};
  for (const auto& c : cases) {
    ResetProgramState();
    ASSERT_TRUE(Load(Lines({"old line", c.header})));
    EXPECT_EQ(ProgramState().enterKeyMode, c.enterKeyMode) << c.header;
    EXPECT_EQ(ProgramState().logKind, c.logKind) << c.header;
  }
}

// Line k after the header goes to block k%3 of column 1+k/3. Its field j goes to ItemRow(block,
// j+1), so the fourth line starts column 2.
TEST_F(ItemTableTest, LinesFillBlocksOfOneColumnThenTheNext) {
  std::string many;
  for (int i = 1; i <= 34; ++i) many += plat::Format("m%d,", i);
  ASSERT_TRUE(Load(Lines({"$$X,1,1", "a1,a2,,a4", "b1", "c1," + std::string("x"), many})));
  EXPECT_EQ(Items()(ItemRow(0, 1), 1), "a1");
  EXPECT_EQ(Items()(ItemRow(0, 3), 1), "");
  EXPECT_EQ(Items()(ItemRow(0, 4), 1), "a4");
  EXPECT_EQ(Items()(ItemRow(1, 1), 1), "b1");
  EXPECT_EQ(Items()(ItemRow(2, 2), 1), "x");
  EXPECT_EQ(Items()(ItemRow(0, 1), 2), "m1");
  EXPECT_EQ(Items()(ItemRow(0, 32), 2), "m32");
  EXPECT_EQ(Items()(ItemRow(1, 1), 2), "");  // fields past 32 go nowhere
  EXPECT_EQ(Items()(ItemRow(0, 1), 3), "");
  // The rows around the three blocks' items stay empty in every column.
  for (int r : {0, 33, 34, 67, 68, 101})
    for (int c = 0; c < 6; ++c) EXPECT_EQ(Items()(r, c), "") << r << "," << c;
}

// With no header, the file still opens but fills nothing. A missing file returns false.
TEST_F(ItemTableTest, WithoutAHeaderOrAFileNothingIsLoaded) {
  EXPECT_TRUE(Load(Lines({"a1,a2", "b1"})));
  EXPECT_EQ(Items()(ItemRow(0, 1), 1), "");
  EXPECT_EQ(ProgramState().enterKeyMode, 0);
  EXPECT_FALSE(LoadItemTable(std::string(kData) + "None.ndx"));
  EXPECT_EQ(ProgramState().logKind, 0);
}

// Three blocks over five columns make fifteen lines. Each line is 31 commas joining 32 fields, and
// the log kind is written one more than it is held (3 becomes 4).
TEST_F(ItemTableTest, SaveWritesTheHeaderAndFifteenLinesOf32Items) {
  ProgramState().enterKeyMode = 2;
  ProgramState().logKind = 3;
  Items()(ItemRow(0, 1), 1) = "図模様";
  Items()(ItemRow(2, 32), 5) = "last";
  ASSERT_TRUE(SaveItemTable(std::string(kData) + "Syx.ndx"));
  const std::string empty(31, ',');
  std::string expected = "$$X,2,4\r\n図模様" + empty + "\r\n";
  for (int n = 0; n < 13; ++n) expected += empty + "\r\n";
  expected += empty + "last\r\n";
  EXPECT_EQ(ReadData("Syx.ndx"), expected);
}

// Kind 4 copies item column 3 of each block into the active table, items 0..32. Kinds 7 and 1
// leave it as it was.
TEST_F(ItemTableTest, CopyKindItemColumnFillsThreeRowsOf33Items) {
  for (int b = 0; b < 3; ++b)
    for (int i = 0; i <= 33; ++i)
      for (int c = 0; c < 6; ++c) Items()(34 * b + i, c) = plat::Format("%d/%d/%d", b, i, c);
  CopyKindItemColumn(4);
  EXPECT_EQ(Tables().ActiveItemTable(0, 0), "0/0/3");
  EXPECT_EQ(Tables().ActiveItemTable(1, 32), "1/32/3");
  EXPECT_EQ(Tables().ActiveItemTable(2, 5), "2/5/3");
  EXPECT_EQ(Tables().ActiveItemTable(2, 33), "");  // item 33 is not copied
  CopyKindItemColumn(7);
  CopyKindItemColumn(1);
  EXPECT_EQ(Tables().ActiveItemTable(0, 0), "0/0/3");
}
