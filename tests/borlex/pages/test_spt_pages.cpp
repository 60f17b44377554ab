// Pages E1 and E2: the totals, the "00" rule, the millimetre warning, the
// proposed depth and the modes of the tests page; the key of depth and blow
// number, the cumulative penetration, the reference depths and the nested
// work file of the detail page.
#include <array>
#include <filesystem>
#include <memory>

#include "borlex/pages/spt_detail_page.h"
#include "borlex/pages/spt_page.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {
// Control ids of both pages: B and P are the blow count and penetration of the three intervals,
// and kDoubleZero is the check box whose state the totals and remark tests vary.
enum : int {
  kDepth = 1006,
  kB1 = 1010,
  kP1 = 1011,
  kB2 = 1000,
  kP2 = 1001,
  kB3 = 1047,
  kP3 = 1027,
  kTotalB = 1028,
  kTotalP = 1002,
  kRemark = 1026,
  kMode300 = 1012,
  kMode100 = 1013,
  kStepNone = 1017,
  kDoubleZero = 1081,
};

// One test as the page writes it, each element on its own line.
std::string SptTest(const std::string& depth, const std::vector<std::string>& v) {
  // v needs nine entries in this element order: three blow and penetration pairs, the two totals,
  // then the remark.
  static const char* const names[] = {"0_100打撃回数",   "0_100貫入量",   "100_200打撃回数",
                                      "100_200貫入量",   "200_300打撃回数", "200_300貫入量",
                                      "合計打撃回数",    "合計貫入量",    "備考"};
  std::string s = "<標準貫入試験>\r\n<標準貫入試験_開始深度>" + depth + "</標準貫入試験_開始深度>\r\n";
  for (int i = 0; i < 9; ++i)
    s += std::string("<標準貫入試験_") + names[i] + ">" + v[static_cast<std::size_t>(i)] + "</標準貫入試験_" + names[i] +
         ">\r\n";
  return s + "</標準貫入試験>\r\n";
}

// One blow element holding the count, penetration, cumulative penetration and remark, in that
// order.
std::string Blow(const std::string& n, const std::string& p, const std::string& c, const std::string& r = "") {
  return "<標準貫入試験詳細データ_打撃>\r\n<標準貫入試験詳細データ_打撃回数>" + n +
         "</標準貫入試験詳細データ_打撃回数>\r\n<標準貫入試験詳細データ_貫入量>" + p +
         "</標準貫入試験詳細データ_貫入量>\r\n<標準貫入試験詳細データ_累積貫入量>" + c +
         "</標準貫入試験詳細データ_累積貫入量>\r\n<標準貫入試験詳細データ_備考>" + r +
         "</標準貫入試験詳細データ_備考>\r\n</標準貫入試験詳細データ_打撃>\r\n";
}
// A detail block groups blows under one start depth; the file is a plain run of such blocks.
std::string Block(const std::string& depth, const std::string& blows) {
  return "<標準貫入試験詳細データ>\r\n<標準貫入試験詳細データ_開始深度>" + depth +
         "</標準貫入試験詳細データ_開始深度>\r\n" + blows + "</標準貫入試験詳細データ>\r\n";
}
}  // namespace

class SptPagesTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    fe.Reset();
  }
  template <class Page>
  std::unique_ptr<Page> Open() {
    auto page = std::make_unique<Page>();
    page->Create();
    // Lets go of the empty row that is current at opening, so that 追加 adds.
    ui::FocusControl(1087);
    ui::PressKey(ui::VK_DOWN);
    return page;
  }
  std::vector<int> MessageIds() {
    std::vector<int> ids;
    for (const auto& m : fe.Messages()) ids.push_back(m.id);
    return ids;
  }
};

// ---------------------------------------------------------------- E1

TEST_F(SptPagesTest, TotalsFollowOneRuleWhenAddedShownAndSaved) {
  // The page opens in 100 mm mode. Before each row the test sets the double-zero box and selects
  // no step.
  auto page = Open<CSptPageDlg>();
  ASSERT_TRUE(page->Mode100mm());
  struct Case {
    const char* depth;
    std::vector<std::string> intervals;  // blows, penetration x 3
    int doubleZero;
    std::vector<std::string> row;  // cells 2..9 as stored
  } cases[] = {
      {"1", {"5", "", "8", "100", "12", "100"}, 1, {"5", "", "8", "100", "12", "100", "25", "300"}},
      {"2", {"30", "100", "20", "50", "", ""}, 1, {"30", "100", "20", "50", "", "", "50", "150"}},
      {"3", {"600", "", "500", "", "", ""}, 1, {"600", "", "500", "", "", "", "999", "200"}},
      {"4", {"", "", "", "", "", ""}, 1, {"", "", "", "", "", "", "", ""}},
      {"5", {"0", "", "0", "", "0", ""}, 1, {"00", "", "00", "", "00", "", "00", "300"}},
      {"6", {"0", "", "0", "", "0", ""}, 0, {"0", "", "0", "", "0", "", "0", "300"}},
  };
  const int fields[] = {kB1, kP1, kB2, kP2, kB3, kP3};
  int row = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.depth);
    page->CheckDlgButton(kDoubleZero, c.doubleZero);
    ui::ClickControl(kStepNone);
    ui::TypeText(kDepth, c.depth);
    for (int i = 0; i < 6; ++i) ui::TypeText(fields[i], c.intervals[static_cast<std::size_t>(i)]);
    ui::ClickControl(1024);
    for (int col = 2; col <= 9; ++col)
      EXPECT_EQ(page->ListView(1087)->GetItemText(row, col - 1), c.row[static_cast<std::size_t>(col - 2)]) << col;
    ++row;
  }
  // Only the 50 mm interval of the second test raises 209, even though five more rows follow.
  EXPECT_EQ(MessageIds(), std::vector<int>{209});  // the 50 of the second test, once
  // A click on the first test shows the totals it was stored with.
  page->CheckDlgButton(kDoubleZero, 1);
  ui::ClickItem(1087, 0, 2);
  EXPECT_EQ(page->GetDlgItemText(kTotalP), "300");
  EXPECT_EQ(page->GetDlgItemText(kTotalB), "25");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  // Depths are written with two decimals and the remark stays empty.
  EXPECT_EQ(ReadData("Ztmp70.tmp"),
            SptTest("1.00", {"5", "", "8", "100", "12", "100", "25", "300", ""}) +
                SptTest("2.00", {"30", "100", "20", "50", "", "", "50", "150", ""}) +
                SptTest("3.00", {"600", "", "500", "", "", "", "999", "200", ""}) +
                SptTest("4.00", {"", "", "", "", "", "", "", "", ""}) +
                SptTest("5.00", {"00", "", "00", "", "00", "", "00", "300", ""}) +
                SptTest("6.00", {"0", "", "0", "", "0", "", "0", "300", ""}));
}

TEST_F(SptPagesTest, ValuesOutsideTheirRangeAreRefusedAndARemarkOfZeroFollowsTheRule) {
  auto page = Open<CSptPageDlg>();
  struct Case {
    int field;
    const char* value;
    int message;
  } cases[] = {{kB1, "-1", 4012}, {kB1, "30000", 4012}, {kP2, "29999", 0}, {kDepth, "abc", 903}, {kRemark, "0", 0}};
  double depth = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    fe.Reset();
    ui::TypeText(kDepth, plat::Format("%.2f", depth++));
    ui::TypeText(kB1, "1");
    ui::TypeText(c.field, c.value);
    ui::ClickControl(1024);
    EXPECT_EQ(MessageIds(), c.message ? std::vector<int>{c.message} : std::vector<int>{});
  }
  EXPECT_EQ(page->GetLastFilledRow(), 2);
  // A remark of "0" is stored as "00".
  EXPECT_EQ(page->ListView(1087)->GetItemText(1, 9), "00");
}

TEST_F(SptPagesTest, TheMillimetreWarningComesOncePerOpening) {
  struct Case {
    std::vector<std::pair<int, const char*>> typed;
    int warnings;
  } cases[] = {
      {{{kP1, "30"}, {kP2, "25"}}, 1},
      {{{kP1, "0.9"}, {kP2, "50.1"}, {kP3, "100"}}, 0},
  };
  for (const auto& c : cases) {
    auto page = Open<CSptPageDlg>();
    fe.Reset();
    for (const auto& [id, text] : c.typed) {
      ui::TypeText(id, text);
      ui::FocusControl(kRemark);
    }
    EXPECT_EQ(MessageIds(), std::vector<int>(static_cast<std::size_t>(c.warnings), 209));
  }
}

TEST_F(SptPagesTest, TheNextDepthIsProposedByTheStepAndTheFocusMovesOn) {
  auto page = Open<CSptPageDlg>();
  ui::TypeText(kDepth, "3.15");
  ui::TypeText(kB1, "10");
  ui::ClickControl(1024);
  // The default step turns 3.15 into 4.15, and the focus moves to the first blow count.
  EXPECT_EQ(page->GetDlgItemText(kDepth), "4.15");
  EXPECT_EQ(page->GetFocusId(), kB1);
  ui::ClickControl(1015);  // 0.75 m
  ui::TypeText(kB1, "10");
  ui::ClickControl(1024);
  EXPECT_EQ(page->GetDlgItemText(kDepth), "4.90");
  ui::ClickControl(kStepNone);
  ui::TypeText(kB1, "10");
  ui::ClickControl(1024);
  // With no step the depth is left empty and the focus goes back to it.
  EXPECT_EQ(page->GetDlgItemText(kDepth), "");
  EXPECT_EQ(page->GetFocusId(), kDepth);
  // 300 mm mode goes on to the total blow count.
  ui::ClickControl(1014);
  ui::ClickControl(kMode300);
  ui::TypeText(kDepth, "6");
  ui::TypeText(kTotalB, "50");
  ui::TypeText(kTotalP, "200");
  ui::ClickControl(1024);
  EXPECT_EQ(page->GetDlgItemText(kDepth), "7.00");
  EXPECT_EQ(page->GetFocusId(), kTotalB);
  EXPECT_EQ(page->GetLastFilledRow(), 4);
}

TEST_F(SptPagesTest, A300mmTestOpensIn300mmModeAndKeepsNoIntervals) {
  // The first test has only totals, and the page opens in 300 mm mode with the interval fields
  // disabled.
  WriteData("Ztmp70.tmp", SptTest("1.00", {"", "", "", "", "", "", "50", "200", ""}) +
                              SptTest("2.00", {"5", "100", "5", "100", "5", "100", "15", "300", ""}));
  auto page = Open<CSptPageDlg>();
  EXPECT_FALSE(page->Mode100mm());
  EXPECT_EQ(page->IsDlgButtonChecked(kMode300), 1);
  EXPECT_EQ(page->IsDlgButtonChecked(kMode100), 0);
  EXPECT_TRUE(page->GetDlgItem(kTotalB)->IsEnabled());
  EXPECT_FALSE(page->GetDlgItem(kB1)->IsEnabled());
  // 上書き of the second test keeps its typed totals and drops its intervals;
  // the focus stays on the grid.
  ui::ClickItem(1087, 1, 0);
  ui::TypeText(kTotalB, "60");
  ui::ClickControl(1045);
  EXPECT_EQ(page->GetFocusId(), 1087);
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(ReadData("Ztmp70.tmp"), SptTest("1.00", {"", "", "", "", "", "", "50", "200", ""}) +
                                        SptTest("2.00", {"", "", "", "", "", "", "60", "300", ""}));
}

TEST_F(SptPagesTest, EnterWalksTheColumnsOfTheMode) {
  WriteData("Ztmp70.tmp", SptTest("1.00", {"5", "100", "5", "100", "5", "100", "15", "300", ""}) +
                              SptTest("2.00", {"5", "100", "5", "100", "5", "100", "15", "300", ""}));
  for (bool mode100 : {true, false}) {
    SCOPED_TRACE(mode100);
    auto page = Open<CSptPageDlg>();
    ui::ClickControl(mode100 ? kMode100 : kMode300);
    ui::DblClickItem(1087, 0, 0);
    std::vector<int> columns{page->CurrentColumn()};
    for (int i = 0; i < 8; ++i) {
      ui::PressKey(ui::VK_RETURN);
      if (page->CurrentRow() != 1) break;
      columns.push_back(page->CurrentColumn());
    }
    // CurrentRow reports 1 for the first grid row here. In 100 mm mode Enter visits columns 1 to
    // 7, while 300 mm mode visits 1 and 8 to 10; the next Enter moves to row 2, column 1.
    const std::vector<int> walk = mode100 ? std::vector<int>{1, 2, 3, 4, 5, 6, 7} : std::vector<int>{1, 8, 9, 10};
    EXPECT_EQ(columns, walk);
    EXPECT_EQ(page->CurrentRow(), 2);
    EXPECT_EQ(page->CurrentColumn(), 1);
  }
}

// ---------------------------------------------------------------- E2

TEST_F(SptPagesTest, DetailBlowsAreSavedInBlocksOfAscendingDepthAndReopenInThatOrder) {
  {
    auto page = Open<CSptDetailPageDlg>();
    page->CheckDlgButton(1046, 0);  // the cumulative values as typed
    // The rows are typed out of order, each with a cumulative value made of its depth and blow, so
    // the file order can be checked.
    for (auto [depth, blow] : {std::pair{"3", "2"}, {"1", "1"}, {"3", "1"}, {"1", "2"}}) {
      ui::TypeText(kDepth, depth);
      ui::TypeText(1010, blow);
      ui::TypeText(1011, "10");
      ui::TypeText(1012, std::string(depth) + blow);
      ui::ClickControl(1024);
    }
    EXPECT_TRUE(fe.Messages().empty());
    ui::ClickControl(ui::IDOK);
    ASSERT_TRUE(page->IsEnded());
  }
  // The blocks are written by ascending depth and the blows by ascending number. Reopening and
  // saving again yields the same bytes.
  const std::string file = Block("1.00", Blow("1", "10", "11") + Blow("2", "10", "12")) +
                           Block("3.00", Blow("1", "10", "31") + Blow("2", "10", "32"));
  EXPECT_EQ(ReadData("Ztmp80.tmp"), file);
  auto page = Open<CSptDetailPageDlg>();
  const char* expected[][2] = {{"1.00", "1"}, {"1.00", "2"}, {"3.00", "1"}, {"3.00", "2"}};
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(page->ListView(1087)->GetItemText(r, 0), expected[r][0]);
    EXPECT_EQ(page->ListView(1087)->GetItemText(r, 1), expected[r][1]);
  }
  EXPECT_EQ(page->GetLastFilledRow(), 4);
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(ReadData("Ztmp80.tmp"), file);
}

TEST_F(SptPagesTest, DetailCumulativePenetrationAddsTheEarlierBlowsOfTheDepth) {
  auto page = Open<CSptDetailPageDlg>();
  ui::TypeText(kDepth, "1");
  ui::TypeText(1010, "1");
  // The blow number is typed once, yet three rows are added at depth 1, so the page supplies the
  // next blow number each time.
  for (const char* p : {"100", "50", "30"}) {
    ui::TypeText(1011, p);
    ui::ClickControl(1024);
    EXPECT_EQ(page->GetFocusId(), 1011);
  }
  ui::TypeText(kDepth, "2");
  ui::TypeText(1010, "2");
  ui::TypeText(1011, "20");
  ui::ClickControl(1024);
  // The sums run 100, 150, 180 within depth 1 and start again at 20 for depth 2.
  const char* cumulative[] = {"100", "150", "180", "20"};
  for (int r = 0; r < 4; ++r) EXPECT_EQ(page->ListView(1087)->GetItemText(r, 3), cumulative[r]);
  // A blow that is no number, an empty penetration or a negative depth each give an empty result.
  EXPECT_EQ(page->ComputeCumulativePenetration("1", "x", "10"), "");
  EXPECT_EQ(page->ComputeCumulativePenetration("1", "2", ""), "");
  EXPECT_EQ(page->ComputeCumulativePenetration("-2", "2", "5"), "");
}

TEST_F(SptPagesTest, DetailKeyIsTheDepthWithTheBlowNumber) {
  auto page = Open<CSptDetailPageDlg>();
  struct Case {
    const char* depth;
    const char* blow;
    int message;
  } cases[] = {{"2", "3", 0}, {"2.00", "3", 908}, {"2", "4", 0}, {"2", "10000", 4012}, {"2", "-1", 4012},
               {"2", "9999", 0}, {"2", "", 903}, {"2", "0", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.depth) + "/" + c.blow);
    fe.Reset();
    ui::TypeText(kDepth, c.depth);
    ui::TypeText(1010, c.blow);
    ui::ClickControl(1024);
    EXPECT_EQ(MessageIds(), c.message ? std::vector<int>{c.message} : std::vector<int>{});
    if (c.message == 908) {
      EXPECT_NE(fe.Messages()[0].text.find("深度と打撃回数がデータ"), std::string::npos);
    }
  }
  // The fourth added row, blow "0", is shown as "00".
  EXPECT_EQ(page->ListView(1087)->GetItemText(3, 1), "00");
  fe.Reset();
  ui::TypeText(kDepth, "2");
  ui::TypeText(1010, "5");
  // Overwriting (1045) a depth and blow key that no row has gives 907.
  ui::ClickControl(1045);
  ASSERT_EQ(MessageIds(), std::vector<int>{907});
  EXPECT_NE(fe.Messages()[0].text.find("深度と打撃回数 が"), std::string::npos);
}

TEST_F(SptPagesTest, DetailAddProposesTheNextBlow) {
  auto page = Open<CSptDetailPageDlg>();
  for (int autoIncrement : {1, 0}) {
    SCOPED_TRACE(autoIncrement);
    ui::ClickControl(1081);  // the click handler sets the state
    page->CheckDlgButton(1081, autoIncrement);
    ui::TypeText(kDepth, "2.00");
    ui::TypeText(1010, autoIncrement ? "5" : "7");
    ui::ClickControl(1024);
    EXPECT_EQ(page->GetDlgItemText(kDepth), "2.00");
    // With the box checked, the depth stays, the blow goes from 5 to 6 and the focus moves to the
    // penetration. Unchecked, the blow is cleared and the focus stays on it.
    EXPECT_EQ(page->GetDlgItemText(1010), autoIncrement ? "6" : "");
    EXPECT_EQ(page->GetFocusId(), autoIncrement ? 1011 : 1010);
  }
}

TEST_F(SptPagesTest, DetailReferenceDepthsComeFromTheTestsPage) {
  WriteData("Ztmp70.tmp", SptTest("3.15", {"", "", "", "", "", "", "50", "300", ""}) +
                              SptTest("5.15", {"", "", "", "", "", "", "50", "300", ""}));
  auto page = Open<CSptDetailPageDlg>();
  auto* list = page->ListBox(1023);
  // List 1023 holds the start depth of each test in Ztmp70.tmp.
  ASSERT_EQ(list->GetCount(), 2);
  ui::TypeText(1010, "4");
  ui::TypeText(1011, "10");
  ui::TypeText(kRemark, "貫入不能");
  ui::SelectEntry(1023, 0);
  EXPECT_EQ(page->GetDlgItemText(kDepth), "3.15");
  // Picking a depth clears the blow, penetration, cumulative and remark fields.
  for (int id : {1010, 1011, 1012, 1026}) EXPECT_EQ(page->GetDlgItemText(id), "") << id;
}

TEST_F(SptPagesTest, DetailEmptyGridWritesAnEmptyFileAndAFailedSaveKeepsThePageOpen) {
  WriteData("Ztmp80.tmp", Block("1.00", Blow("1", "10", "10")));
  {
    auto page = Open<CSptDetailPageDlg>();
    ui::ClickItem(1087, 0, 0);
    // 1025 deletes the selected row, and saving an empty grid still creates an empty file.
    ui::ClickControl(1025);
    ui::ClickControl(ui::IDOK);
    EXPECT_TRUE(page->IsEnded());
  }
  EXPECT_TRUE(DataExists("Ztmp80.tmp"));
  EXPECT_EQ(ReadData("Ztmp80.tmp"), "");
  // A blow with a remark that needs escaping, then a file that cannot be written.
  auto page = Open<CSptDetailPageDlg>();
  ui::TypeText(kDepth, "1");
  ui::TypeText(1010, "1");
  ui::TypeText(kRemark, "a<b");
  ui::ClickControl(1024);
  std::filesystem::remove(root / "PawlgGT" / "Borlex2026" / "Ztmp80.tmp");
  // A directory at the file's path makes the save fail with 4005 and keeps the page open. Removing
  // the directory lets the next OK succeed.
  std::filesystem::create_directories(root / "PawlgGT" / "Borlex2026" / "Ztmp80.tmp");
  fe.Reset();
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(MessageIds(), std::vector<int>{4005});
  EXPECT_FALSE(page->IsEnded());
  std::filesystem::remove(root / "PawlgGT" / "Borlex2026" / "Ztmp80.tmp");
  ui::ClickControl(ui::IDOK);
  EXPECT_TRUE(page->IsEnded());
  // The remark's < is written as &lt;, and the empty penetration leaves the cumulative value
  // empty.
  EXPECT_EQ(ReadData("Ztmp80.tmp"), Block("1.00", Blow("1", "", "", "a&lt;b")));
}

// The totals by the number rule: a blow count or penetration it does not read
// leaves both totals empty rather than a sum made without it; full-width
// digits are their value.
TEST(SptTotals, AValueTheNumberRuleDoesNotReadLeavesTheTotalsEmpty) {
  struct Case {
    std::array<std::string, 3> blows, penetrations;
    const char *totalBlows, *totalPenetration;
  } cases[] = {
      {{"5", "8", "12"}, {"", "100", "100"}, "25", "300"},
      {{"５", "", ""}, {"５０", "", ""}, "5", "50"},
      {{"5x", "8", ""}, {"", "", ""}, "", ""},
      {{"5", "8", ""}, {"1O0", "", ""}, "", ""},
      {{"自沈", "8", ""}, {"", "", ""}, "", ""},
      {{"", "", ""}, {"100", "", ""}, "", ""},
  };
  for (const auto& c : cases) {
    std::string b, p;
    ComputeSptTotals(c.blows.data(), c.penetrations.data(), true, b, p);
    EXPECT_EQ(b, c.totalBlows) << c.blows[0] << " " << c.penetrations[0];
    EXPECT_EQ(p, c.totalPenetration) << c.blows[0] << " " << c.penetrations[0];
  }
}

TEST_F(SptPagesTest, AnIntervalTheNumberRuleDoesNotReadIsRefused) {
  auto page = Open<CSptPageDlg>();
  ui::TypeText(kDepth, "1");
  // An interval the number rule cannot read is refused with 4012 and no row is added.
  ui::TypeText(kB1, "5x");
  ui::ClickControl(1024);
  EXPECT_EQ(MessageIds(), std::vector<int>{4012});
  EXPECT_EQ(page->GetLastFilledRow(), 0);
}

// A depth cell edited into a text the rule does not read is kept as typed,
// its block after the depths it reads; the cumulative penetration is not
// summed over a penetration it does not read.
TEST_F(SptPagesTest, DetailDepthTheNumberRuleDoesNotReadIsKeptAsTyped) {
  auto page = Open<CSptDetailPageDlg>();
  page->CheckDlgButton(1046, 0);
  for (auto [depth, blow] : {std::pair{"3", "1"}, {"2", "1"}, {"1", "1"}}) {
    ui::TypeText(kDepth, depth);
    ui::TypeText(1010, blow);
    ui::TypeText(1011, "10");
    ui::TypeText(1012, "10");
    ui::ClickControl(1024);
  }
  // Grid rows are in insertion order (3, 2, 1). Row 1's depth becomes "2x" and row 0's penetration
  // becomes "1O" through the in-place edit 1200, and Tab commits each edit.
  ui::DblClickItem(1087, 1, 0);
  ui::TypeText(1200, "2x");
  ui::PressKey(ui::VK_TAB);
  ui::DblClickItem(1087, 0, 2);
  ui::TypeText(1200, "1O");
  ui::PressKey(ui::VK_TAB);
  // Blow 2 at depth 3 follows the unreadable "1O", so its sum is empty, while depth 1 gives
  // 10+10=20.
  EXPECT_EQ(page->ComputeCumulativePenetration("3", "2", "10"), "");
  EXPECT_EQ(page->ComputeCumulativePenetration("1", "2", "10"), "20");
  EXPECT_EQ(page->ComputeCumulativePenetration("1x", "2", "10"), "");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  // A readable depth is written with two decimals and ascending, and the unread "2x" block comes
  // last, kept as typed.
  EXPECT_EQ(ReadData("Ztmp80.tmp"), Block("1.00", Blow("1", "10", "10")) + Block("3.00", Blow("1", "1O", "10")) +
                                        Block("2x", Blow("1", "10", "10")));
}
