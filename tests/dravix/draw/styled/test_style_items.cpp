// The styled log's shared helpers: item lookup, alignment, column edges,
// value and level formats, and the rd/rc label lists.
#include <string>

#include "dravix/draw/styled/style_items.h"
#include "dravix/program_state.h"
#include "platform/text.h"
#include "tests/dravix/dravix_fixture.h"

using namespace dravix;

// Item fills one row of the style item table: column 1 the code, 2 the width, 20 the alignment.
// The state is shared by the edge and label-list tests.
class StyleItemsTest : public DravixTest {
 protected:
  void Item(int row, const std::string& code, const std::string& width, const std::string& align = "") {
    TextTable& s = Tables().StyleItemTable;
    s(row, 1) = code;
    s(row, 2) = width;
    s(row, 20) = align;
  }
  StyledLogState state;
};

// The code is read as a number, so "1001" with trailing spaces still matches. Among duplicates the
// first row wins (row 2, not 7), and an absent code gives 0.
TEST_F(StyleItemsTest, FindsTheFirstRowOfACode) {
  Item(1, "1001                    ", "8");
  Item(2, "1005", "20");
  Item(7, "1005", "10");
  Item(50, "3104", "5");
  EXPECT_EQ(FindStyleItem(Tables(), 1001), 1);
  EXPECT_EQ(FindStyleItem(Tables(), 1005), 2);
  EXPECT_EQ(FindStyleItem(Tables(), 3104), 50);
  EXPECT_EQ(FindStyleItem(Tables(), 1009), 0);
  EXPECT_EQ(FindStyleItem(Tables(), 0), 0);  // empty rows hold no code
}

// A code or alignment beyond int is not taken for its low 32 bits:
// 4294970397 is 2^32 + 3101, 4294967297 is 2^32 + 1.
TEST_F(StyleItemsTest, CodesBeyondIntNameNoItem) {
  Item(1, "4294970397", "8", "4294967297");
  Item(2, "3101", "8");
  EXPECT_EQ(FindStyleItem(Tables(), 3101), 2);
  EXPECT_NE(StyleItemAlignCode(Tables(), 1), 1);
  // An alignment that does not fit in int falls into kind 1, the same as an empty one.
  EXPECT_EQ(StyleItemAlignKind(Tables(), 1), 1);
}

// Kind 0 for codes 1, 4, 7, 21, 23 and 88, kind 2 for 3, 6 and 9; every other code, empty ones
// included, gives kind 1.
TEST_F(StyleItemsTest, AlignmentKinds) {
  const struct {
    const char* code;
    int kind;
  } cases[] = {{"88", 0}, {"1", 0}, {"4", 0}, {"7", 0}, {"21", 0}, {"23", 0}, {"3", 2}, {"6", 2}, {"9", 2},
               {"2", 1},  {"5", 1}, {"8", 1}, {"0", 1}, {"", 1},   {"24", 1}, {"100", 1}};
  for (const auto& c : cases) {
    Item(1, "1001", "8", c.code);
    EXPECT_EQ(StyleItemAlignKind(Tables(), 1), c.kind) << c.code;
  }
  // Rows 0 and 51 hold no item, so they give kind 1 and alignment code 0.
  EXPECT_EQ(StyleItemAlignKind(Tables(), 0), 1);
  EXPECT_EQ(StyleItemAlignKind(Tables(), 51), 1);
  EXPECT_EQ(StyleItemAlignCode(Tables(), 51), 0);
  // Kind 0 anchors 0.2 inside the left edge and kind 2 0.2 inside the right; any other kind, such
  // as 7, anchors at the middle, (10 + 20) / 2 = 15.
  EXPECT_DOUBLE_EQ(TextAnchorX(0, 10, 20), 10.2);
  EXPECT_DOUBLE_EQ(TextAnchorX(2, 10, 20), 19.8);
  EXPECT_DOUBLE_EQ(TextAnchorX(1, 10, 20), 15.0);
  EXPECT_DOUBLE_EQ(TextAnchorX(7, 10, 20), 15.0);
}

// Edges start at 5 and add each width: 5, 25, 55. Row 3's "x" ends the run, so row 4's 15 is never
// added; the count 2 is the number of columns, and the next edge is 0.
TEST_F(StyleItemsTest, EdgesStopAtTheFirstNonNumericWidth) {
  Item(1, "1001", "20");
  Item(2, "1002", "30");
  Item(3, "1003", "x");
  Item(4, "1004", "15");
  EXPECT_EQ(BuildStyleColumnEdges(Tables(), state), 2);
  const auto& e = state.edges;
  EXPECT_DOUBLE_EQ(e[0], 5.0);
  EXPECT_DOUBLE_EQ(e[1], 25.0);
  EXPECT_DOUBLE_EQ(e[2], 55.0);
  EXPECT_DOUBLE_EQ(e[3], 0.0);
  // With no items the count is 0, and only the starting edge 5 is left, followed by 0.
  Tables().StyleItemTable.Clear(0, 51, 0, 21);
  EXPECT_EQ(BuildStyleColumnEdges(Tables(), state), 0);
  EXPECT_DOUBLE_EQ(e[0], 5.0);
  EXPECT_DOUBLE_EQ(e[1], 0.0);
}

// Precisions 1 to 3 keep precision - 1 decimals, 0 drops trailing zeros, and 4 gives an empty
// text; an empty value stays empty.
TEST(StyleFormats, ByPrecisionAndLevel) {
  EXPECT_EQ(FormatByPrecision("", 1), "");
  EXPECT_EQ(FormatByPrecision("2.50", 0), "2.5");
  EXPECT_EQ(FormatByPrecision("2.5", 1), "2");  // "%.0f" rounds half to even
  EXPECT_EQ(FormatByPrecision("2.46", 2), "2.5");
  EXPECT_EQ(FormatByPrecision("2.456", 3), "2.46");
  EXPECT_EQ(FormatByPrecision("2.4", 4), "");
  // Full-width digits read as their value; a text that is no number stands
  // as typed, never as its first digits.
  EXPECT_EQ(FormatByPrecision("２．４５６", 3), "2.46");
  for (const char* typed : {"12x", "1O", "-", "1.2.3"}) EXPECT_EQ(FormatByPrecision(typed, 3), typed);
  EXPECT_EQ(FormatByPrecision(" 12x ", 2), "12x");
  std::string out;
  // 10.00 - 10.003 = -0.003 prints as "0.0", with no minus sign.
  EXPECT_EQ(FormatLevel(out, 10.003, 10.00, 0.0, 1, "%.1f"), 1);
  EXPECT_EQ(out, "0.0");
  // An elevation of -999.99 gives 0 and an empty text.
  EXPECT_EQ(FormatLevel(out, 2.0, -999.99, 0.0, 1, "%.2f"), 0);
  EXPECT_EQ(out, "");
  // 10.0 - 2.0 * cos(60 degrees) = 9.00; with 0 in the fifth argument the text is the 2.0 itself.
  EXPECT_EQ(FormatLevel(out, 2.0, 10.0, 60.0, 1, "%.2f"), 1);
  EXPECT_EQ(out, "9.00");
  EXPECT_EQ(FormatLevel(out, 2.0, 10.0, 0.0, 0, "%.2f"), 1);
  EXPECT_EQ(out, "2.00");
}

TEST(StyleLabels, LabelTexts) {
  EXPECT_STREQ(kRcLabelTexts[5], "rc5");
  EXPECT_STREQ(kRdLabelTexts[5], "");
}

// Layers fill A (bottom depth, name, code) and tests fill C (depth, blows per 30). Only two tests
// become rd entries, and the lists count from index 1.
TEST_F(StyleItemsTest, RdEntriesFollowTheClassChanges) {
  LogTables& t = Tables();
  t.A(1, 1) = "2.00"; t.A(1, 2) = "盛土"; t.A(1, 5) = "1200";
  t.A(2, 1) = "6.00"; t.A(2, 2) = "砂";   t.A(2, 5) = "1200.1";
  const char* tests[][2] = {{"1.00", "5/30"}, {"2.15", "3/30"}, {"3.15", "5/30"}, {"5.50", "8/30"}};
  for (int i = 0; i < 4; ++i) {
    t.C(i + 1, 1) = tests[i][0];
    t.C(i + 1, 2) = tests[i][1];
  }
  BuildRdRcLabelLists(Tables(), state, 200, 300, 1.8);
  const LabelList& rd = state.rd;
  ASSERT_EQ(rd.count, 2);
  EXPECT_DOUBLE_EQ(rd.depths[1], 2.30);   // 2.15 + 0.15, kept 0.2 under the top
  EXPECT_EQ(rd.classes[1], 0);
  EXPECT_DOUBLE_EQ(rd.depths[2], 5.65);   // the test with N 8
  EXPECT_EQ(rd.classes[2], 1);
  // -99.9 marks each slot past the last entry.
  EXPECT_DOUBLE_EQ(rd.depths[3], -99.9);
  EXPECT_EQ(state.rc.count, 0);
  EXPECT_DOUBLE_EQ(state.rc.depths[1], -99.9);
}

TEST_F(StyleItemsTest, LabelListsNeverTakeMoreThanTheirCapacity) {
  LogTables& t = Tables();
  t.A(1, 1) = "400.00"; t.A(1, 2) = "砂"; t.A(1, 5) = "1200.3";
  // Three hundred tests alternate between 2/30 and 60/30 within one layer down to 400 m, so both
  // lists fill up to 300.
  for (int i = 1; i <= 300; ++i) {
    t.C(i, 1) = plat::Format("%d.00", i);
    t.C(i, 2) = i % 2 ? "2/30" : "60/30";
  }
  BuildRdRcLabelLists(Tables(), state, 200, 300, 1.8);
  EXPECT_EQ(state.rd.count, 300);
  EXPECT_EQ(state.rc.count, 300);
  EXPECT_EQ(state.rd.classes[300], 4);
}
