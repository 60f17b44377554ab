// The tracer logging pages: V1 (section 50) with its integer logging numbers,
// value formats, method combo, automatic numbers and the comma list of its
// measuring times, and V2 (section 51) with its run list from V1, its depth
// and time grids, click checks, pair key and save order.
#include <memory>

#include "borlex/pages/gw_logging_page.h"
#include "borlex/pages/tracer_detail_page.h"
#include "common/list_helpers.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {

// V1 and V2 give the same ids other meanings: 1010 is kUpper on V1 and kDepth on V2, and 1000 is
// both kTimes and kValue. Use each name only on its own page.
enum : int {
  kNumber = 1006,
  kUpper = 1010,
  kLower = 1011,
  kDrilled = 1012,
  kWaterLevel = 1013,
  kMethodCode = 1026,
  kConcentration = 1014,
  kTimes = 1000,
  kAuto = 1081,
  kDetail = 1084,
  // V2
  kRunUpper = 1012,
  kRunLower = 1013,
  kDepth = 1010,
  kSeries = 1011,
  kRunTimes = 1063,
  kStep = 1014,
  kValue = 1000,
  kRunList = 1023,
  kTimeGrid = 1088,
};

// One element and its CR LF, as the work files hold them; an empty value gives an empty element.
std::string E(const std::string& name, const std::string& value) { return "<" + name + ">" + value + "</" + name + ">\r\n"; }

// One V1 record: number, upper, lower, drilled, water level, method code,
// concentration, then the measuring times.
std::string RunRecord(const std::vector<std::string>& v, const std::vector<std::string>& times) {
  // v needs at least seven entries, since it is read by index without a check. times gives one
  // element each, an empty string included.
  static const char* names[] = {"検層番号", "上端深度", "下端深度", "削孔深度", "孔内水位", "検層方法コード", "電解質溶液濃度"};
  const std::string p = "トレーサーによる地下水流動層検層_";
  std::string s = "<トレーサーによる地下水流動層検層>\r\n";
  for (int i = 0; i < 7; ++i) s += E(p + names[i], v[static_cast<std::size_t>(i)]);
  for (const auto& t : times) s += E(p + "測定時間", t);
  return s + "</トレーサーによる地下水流動層検層>\r\n";
}

std::string Depth(const std::string& number, const std::string& depth, const std::vector<std::string>& values) {
  const std::string p = "トレーサーによる地下水流動層検層詳細データ_";
  std::string s = "<トレーサーによる地下水流動層検層詳細データ>\r\n" + E(p + "検層番号", number) + E(p + "測定深度", depth);
  for (const auto& v : values) s += E(p + "比抵抗値", v);
  return s + "</トレーサーによる地下水流動層検層詳細データ>\r\n";
}

// Numbers(3, "%d.00") gives 1.00, 2.00, 3.00.
std::vector<std::string> Numbers(int n, const char* format) {
  std::vector<std::string> out;
  for (int i = 1; i <= n; ++i) out.push_back(plat::Format(format, i));
  return out;
}

}  // namespace

class TracerLoggingPagesTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    // Reset after setup so that messages raised while setting up are not counted.
    fe.Reset();
  }
  void OpenV1() {
    v1 = std::make_unique<CGwLoggingPageDlg>();
    v1->Create();
  }
  void OpenV2() {
    v2 = std::make_unique<CTracerDetailPageDlg>();
    v2->Create();
  }
  // Lets go of the first empty row, so that 追加 adds.
  void LetGoOfTheEmptyRow() {
    ui::FocusControl(1087);
    ui::PressKey(ui::VK_DOWN);
  }
  std::vector<int> MessageIds() {
    std::vector<int> ids;
    for (const auto& m : fe.Messages()) ids.push_back(m.id);
    return ids;
  }
  std::string Cell(ui::Dialog& d, int row, int col, int grid = 1087) { return d.ListView(grid)->GetItemText(row, col); }
  void AddRun(const std::vector<std::string>& v) {
    const int ids[] = {kNumber, kUpper, kLower, kDrilled, kWaterLevel, kMethodCode, kConcentration, kTimes};
    // v needs eight entries, typed in the order of ids with the times last; 1024 then adds the
    // run.
    for (int i = 0; i < 8; ++i) ui::TypeText(ids[i], v[static_cast<std::size_t>(i)]);
    ui::ClickControl(1024);
  }
  // V2 with run 0001 (times 5, 10, 20) chosen.
  void OpenV2WithRun(const std::string& detail = "") {
    WriteData("Ztmp500.tmp", RunRecord({"0001", "12.00", "14.00", "", "", "1", ""}, {"5", "10", "20"}) +
                                 RunRecord({"0002", "15.00", "16.00", "", "", "1", ""}, {"3", "", "9"}));
    if (!detail.empty()) WriteData("Ztmp510.tmp", detail);
    OpenV2();
    // Selecting run 0001 fills its number, depths and time steps, as
    // V2ListsTheRunsAndAChosenRunGivesItsTimeSteps checks.
    ui::SelectEntry(kRunList, 0);
  }
  void TypeTimeValue(int row, const std::string& value) {
    // Column 1 of a time row is edited by double click, and moving focus to the depth field ends
    // the edit and keeps the value.
    ui::DblClickItem(kTimeGrid, row, 1);
    ui::TypeChars(value);
    ui::FocusControl(kDepth);
  }

  std::unique_ptr<CGwLoggingPageDlg> v1;
  std::unique_ptr<CTracerDetailPageDlg> v2;
};

// ---------------------------------------------------------------- V1

TEST_F(TracerLoggingPagesTest, V1WritesItsRunsInNumberOrderEachValueInItsFormat) {
  OpenV1();
  LetGoOfTheEmptyRow();
  // Depths and the water level take two decimals ("3.456" to "3.46") and the concentration one
  // ("1.26" to "1.3"). Text such as "abc" stays, and "5,,15" keeps its empty middle time.
  AddRun({"3", "12", "abc", "20.5", "3.456", "2 汲み上げ法 (水位変化法)", "1.26", "5,,15"});
  EXPECT_EQ(Cell(*v1, 0, 0), "0003");
  EXPECT_EQ(Cell(*v1, 0, 5), "2");  // the combo cut to its code
  AddRun({"0002", "1", "2", "", "", "", "x", "5,10"});
  AddRun({"2", "1", "2", "", "", "", "", ""});  // the same integer number
  // Only 908 comes, with the text below, and the refused run stays in the fields.
  EXPECT_EQ(MessageIds(), std::vector<int>{908});
  EXPECT_EQ(fe.Messages()[0].text, "同じ 検層番号データがあります.\n修正なら上書きしてください.");
  // The run refused is still typed: the double click asks (132), No lets it
  // go.
  fe.Reset();
  fe.QueueAnswer(ui::IDNO);
  // A number typed in a cell is written "%04d"; an empty run keeps its record.
  ui::DblClickItem(1087, 2, 0);
  EXPECT_EQ(MessageIds(), std::vector<int>{132});
  EXPECT_EQ(v1->Edit(1200)->GetText(), "0003");  // proposed: the row above + 1
  ui::PressKey(ui::VK_BACK);
  ui::PressKey(ui::VK_BACK);
  ui::PressKey(ui::VK_BACK);
  ui::PressKey(ui::VK_BACK);
  ui::TypeChars("7");
  ui::FocusControl(1087);
  ASSERT_EQ(Cell(*v1, 2, 0), "7");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(v1->IsEnded());
  EXPECT_FALSE(v1->DetailRequested());
  // The file is sorted by number whatever the grid order, and the empty run 0007 still gets a
  // record with no times.
  EXPECT_EQ(ReadData("Ztmp500.tmp"), RunRecord({"0002", "1.00", "2.00", "", "", "", "x"}, {"5", "10"}) +
                                         RunRecord({"0003", "12.00", "abc", "20.50", "3.46", "2", "1.3"}, {"5", "", "15"}) +
                                         RunRecord({"0007", "", "", "", "", "", ""}, {}));
}

TEST_F(TracerLoggingPagesTest, V1ReadsEveryTimeInPlaceAndKeepsAHundred) {
  std::vector<std::string> times = Numbers(101, "%d");
  WriteData("Ztmp500.tmp", RunRecord({"0001", "1.00", "2.00", "", "", "1", ""}, {"5", "", "15"}) +
                               RunRecord({"0002", "3.00", "4.00", "", "", "1", ""}, times) +
                               RunRecord({"x", "3.00", "4.00", "", "", "1", ""}, {"1"}));
  OpenV1();
  // Times are read in place with the empty one kept, and the text ends each time with a comma.
  EXPECT_EQ(Cell(*v1, 0, 7), "5,,15,");
  ui::ClickItem(1087, 0, 0);
  EXPECT_EQ(v1->GetDlgItemText(kTimes), "5,,15,");
  EXPECT_TRUE(Cell(*v1, 2, 0).empty());  // no number, no row
  v1->OnOK();
  ASSERT_TRUE(v1->IsEnded());
  // Of the 101 times only the first 100 are written back, and the record numbered "x" is not
  // written at all.
  times.pop_back();
  const std::string expected = RunRecord({"0001", "1.00", "2.00", "", "", "1", ""}, {"5", "", "15"}) +
                               RunRecord({"0002", "3.00", "4.00", "", "", "1", ""}, times);
  EXPECT_EQ(ReadData("Ztmp500.tmp"), expected);
  // A second open and OK writes the same bytes.
  OpenV1();
  v1->OnOK();
  EXPECT_EQ(ReadData("Ztmp500.tmp"), expected);
}

TEST_F(TracerLoggingPagesTest, V1ChecksTheNumberAndProposesTheNext) {
  OpenV1();
  LetGoOfTheEmptyRow();
  AddRun({"0", "1", "2", "", "", "", "", ""});
  AddRun({"10000", "1", "2", "", "", "", "", ""});
  AddRun({"abc", "1", "2", "", "", "", "", ""});
  // 0 and 10000 give 4012 and text gives 903, and each refuses its run, so 9998 below becomes row
  // 0.
  EXPECT_EQ(MessageIds(), (std::vector<int>{4012, 4012, 903}));
  AddRun({"9998", "1", "2", "", "", "", "", ""});
  EXPECT_EQ(v1->GetDlgItemText(kNumber), "9999");  // 自動増分
  EXPECT_EQ(v1->GetFocusId(), kUpper);
  ui::TypeText(kNumber, "12");
  ui::FocusControl(kUpper);
  EXPECT_EQ(v1->GetDlgItemText(kNumber), "0012");
  // A number the rule does not read stays as typed, for 追加 to refuse.
  for (const char* typed : {"ab", "12x", "1 2"}) {
    ui::TypeText(kNumber, typed);
    ui::FocusControl(kUpper);
    EXPECT_EQ(v1->GetDlgItemText(kNumber), typed);
  }
  ui::TypeText(kNumber, "１２");
  ui::FocusControl(kUpper);
  EXPECT_EQ(v1->GetDlgItemText(kNumber), "0012");
  // After 1081 is clicked, adding 9999 proposes nothing: the number field is left empty with the
  // focus on it.
  ui::ClickControl(kAuto);
  ui::TypeText(kNumber, "9999");
  ui::TypeText(kUpper, "1");
  ui::ClickControl(1024);
  EXPECT_EQ(v1->GetDlgItemText(kNumber), "");
  EXPECT_EQ(v1->GetFocusId(), kNumber);
  EXPECT_EQ(Cell(*v1, 1, 0), "9999");
}

TEST_F(TracerLoggingPagesTest, V1DetailButtonSavesAndAsksAndCancelAsksNothing) {
  OpenV1();
  LetGoOfTheEmptyRow();
  AddRun({"1", "1", "2", "", "", "", "", "5"});
  ui::ClickControl(ui::IDCANCEL);
  ASSERT_FALSE(fe.Messages().empty());  // 130: the rows were changed
  EXPECT_TRUE(v1->IsEnded());
  EXPECT_FALSE(v1->DetailRequested());
  EXPECT_FALSE(DataExists("Ztmp500.tmp"));
  OpenV1();
  LetGoOfTheEmptyRow();
  AddRun({"1", "1", "2", "", "", "", "", "5"});
  ui::ClickControl(kDetail);
  ASSERT_TRUE(v1->IsEnded());
  EXPECT_TRUE(v1->DetailRequested());
  // 1084 writes the runs as OK does and reports DetailRequested.
  EXPECT_EQ(ReadData("Ztmp500.tmp"), RunRecord({"0001", "1.00", "2.00", "", "", "", ""}, {"5"}));
}

// ---------------------------------------------------------------- V2

TEST_F(TracerLoggingPagesTest, V2ListsTheRunsAndAChosenRunGivesItsTimeSteps) {
  WriteData("Ztmp500.tmp", RunRecord({"0001", "12.00", "14.00", "", "", "1", ""}, {"5", "10", "20"}));
  OpenV2();
  auto* list = v2->ListBox(kRunList);
  ASSERT_EQ(list->GetCount(), 1);
  // An entry holds the number padded to eight places, then upper, lower and each time, each
  // followed by a comma.
  EXPECT_EQ(list->GetText(0), "0001    ,12.00,14.00,5,10,20,");
  EXPECT_EQ(list->GetCurSel(), 0);
  EXPECT_EQ(v2->GetDlgItemText(kNumber), "");  // selected without acting on it
  // Before a run is chosen the time grid has 12 rows. Run 0001, with three times, leaves six: the
  // two fixed steps, the times and one empty row.
  ASSERT_EQ(v2->ListView(kTimeGrid)->GetItemCount(), 12);
  EXPECT_EQ(Cell(*v2, 0, 0, kTimeGrid), "-1 投入前");
  ui::SelectEntry(kRunList, 0);
  EXPECT_EQ(v2->GetDlgItemText(kNumber), "0001    ");
  EXPECT_EQ(v2->GetDlgItemText(kRunUpper), "12.00");
  EXPECT_EQ(v2->GetDlgItemText(kRunLower), "14.00");
  EXPECT_EQ(v2->GetDlgItemText(kRunTimes), "5,10,20,");
  const std::vector<std::string> steps{"-1 投入前", "0  直後", "5", "10", "20", ""};
  ASSERT_EQ(v2->ListView(kTimeGrid)->GetItemCount(), 6);
  for (int r = 0; r < 6; ++r) EXPECT_EQ(Cell(*v2, r, 0, kTimeGrid), steps[static_cast<std::size_t>(r)]) << r;
}

TEST_F(TracerLoggingPagesTest, V2ClickChecksComeInOrder) {
  WriteData("Ztmp510.tmp", Depth("0002", "5.00", {"1.00"}) + Depth("0001", "7.00", {"1.00", "2.00", "3.00", "4.00", "5.00"}));
  WriteData("Ztmp500.tmp", RunRecord({"0001", "12.00", "14.00", "", "", "1", ""}, {"5", "10", "20"}) +
                               RunRecord({"0002", "", "14.00", "", "", "1", ""}, {"5"}) +
                               RunRecord({"0003", "12.00", "14.00", "", "", "1", ""}, {}));
  OpenV2();
  // Row 0 holds number 0002 and is clicked four times. The first click comes with no run chosen,
  // and the next three with run 0002 (no upper depth), run 0003 (no times) and run 0001. The four
  // messages come in that order, and none of the clicks fills the depth.
  ui::ClickItem(1087, 0, 0);
  ui::SelectEntry(kRunList, 1);
  ui::ClickItem(1087, 0, 0);
  ui::SelectEntry(kRunList, 2);
  ui::ClickItem(1087, 0, 0);
  ui::SelectEntry(kRunList, 0);
  ui::ClickItem(1087, 0, 0);
  std::vector<std::string> texts;
  for (const auto& m : fe.Messages()) texts.push_back(m.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"検層番号がセットされていません.クリックで選択して下さい. ",
                                             "上端深度がありません. ", "時間データがありません. ",
                                             "検層番号が不一致です.　"}));
  EXPECT_EQ(v2->GetDlgItemText(kDepth), "");
  // The row of the run: its depth, and its series over the time steps.
  ui::ClickItem(1087, 1, 0);
  // Grid row 1, run 0001 at 7.00, is what CurrentRow reports as 2.
  EXPECT_EQ(v2->CurrentRow(), 2);
  EXPECT_EQ(v2->GetDlgItemText(kDepth), "7.00");
  EXPECT_EQ(v2->GetDlgItemText(kSeries), "1.00,2.00,3.00,4.00,5.00,");
  for (int r = 0; r < 5; ++r) EXPECT_EQ(Cell(*v2, r, 1, kTimeGrid), plat::Format("%d.00", r + 1)) << r;
  // Five values fill the first five steps, and the sixth stays empty.
  EXPECT_EQ(Cell(*v2, 5, 1, kTimeGrid), "");
}

TEST_F(TracerLoggingPagesTest, V2TakesTheSeriesFromTheTimeGridInPlace) {
  OpenV2WithRun();
  ui::TypeText(kDepth, "10");
  TypeTimeValue(0, "12.3");
  TypeTimeValue(1, "11.8");
  TypeTimeValue(3, "9.6");  // the third step left empty
  ui::ClickControl(1024);
  EXPECT_EQ(MessageIds(), std::vector<int>{});
  EXPECT_EQ(Cell(*v2, 0, 0), "0001");
  // Values take two decimals, and the skipped third step stays an empty slot between commas.
  EXPECT_EQ(Cell(*v2, 0, 2), "12.30,11.80,,9.60,");
  EXPECT_EQ(v2->GetDlgItemText(kNumber), "0001");  // kept for the next depth
  EXPECT_EQ(v2->GetDlgItemText(kDepth), "");
  EXPECT_EQ(Cell(*v2, 0, 1, kTimeGrid), "");  // the time grid's values cleared
  EXPECT_EQ(v2->GetFocusId(), kDepth);
  // The same number and depth within 1e-6 is the same key.
  ui::TypeText(kDepth, "10.0000001");
  ui::ClickControl(1024);
  EXPECT_EQ(MessageIds(), std::vector<int>{908});
  EXPECT_EQ(fe.Messages()[0].text, "同じ No.と深度データがあります.\n修正なら上書きしてください.");
  // An empty depth is said and taken.
  ui::TypeText(kDepth, "");
  ui::ClickControl(1024);
  // 4013 is said but the row is still added, and it is written after the 10.00 row.
  EXPECT_EQ(MessageIds(), (std::vector<int>{908, 4013}));
  EXPECT_EQ(Cell(*v2, 1, 0), "0001");
  v2->OnOK();
  ASSERT_TRUE(v2->IsEnded());
  EXPECT_EQ(ReadData("Ztmp510.tmp"),
            Depth("0001", "10.00", {"12.30", "11.80", "", "9.60"}) + Depth("0001", "", {}));
  // Both records read back as they were.
  OpenV2();
  EXPECT_EQ(Cell(*v2, 0, 2), "12.30,11.80,,9.60,");
  EXPECT_EQ(Cell(*v2, 1, 0), "0001");
  v2->OnOK();
  EXPECT_EQ(ReadData("Ztmp510.tmp"),
            Depth("0001", "10.00", {"12.30", "11.80", "", "9.60"}) + Depth("0001", "", {}));
}

// A value or a depth the number rule does not read is kept as typed (a comma
// in a value, which would part the series, as 、); full-width digits are
// their value.
TEST_F(TracerLoggingPagesTest, V2KeepsWhatTheNumberRuleDoesNotReadAsTyped) {
  OpenV2WithRun(Depth("0001", "3x", {"1"}));
  ui::TypeText(kDepth, "10");
  TypeTimeValue(0, "12.3x");
  TypeTimeValue(1, "１１．８");
  TypeTimeValue(2, "1,5");
  ui::ClickControl(1024);
  EXPECT_EQ(MessageIds(), std::vector<int>{});
  // Row 0 is the record read from the file, so the new depth is row 1.
  EXPECT_EQ(Cell(*v2, 1, 2), "12.3x,11.80,1、5,");
  v2->OnOK();
  ASSERT_TRUE(v2->IsEnded());
  // The depth "3x" read from the file stays as typed, while its value 1 becomes 1.00.
  EXPECT_EQ(ReadData("Ztmp510.tmp"),
            Depth("0001", "10.00", {"12.3x", "11.80", "1、5"}) + Depth("0001", "3x", {"1.00"}));
}

TEST_F(TracerLoggingPagesTest, V2WritesByNumberThenDepthAndKeepsAHundredValues) {
  const std::vector<std::string> hundred = Numbers(100, "%d.00");
  std::vector<std::string> more = hundred;
  more.push_back("101.00");
  WriteData("Ztmp510.tmp", Depth("0002", "5.00", {"1.00"}) + Depth("0001", "7.00", more) +
                               Depth("1", "3", {"2.5", "x"}) + Depth("0001", "", {}) + Depth("abc", "1.00", {"1"}));
  OpenV2();
  EXPECT_EQ(Cell(*v2, 3, 2), "");  // no values: still a row
  v2->OnOK();
  ASSERT_TRUE(v2->IsEnded());
  // Sorted by number, then by depth, with the empty depth after 7.00.
  EXPECT_EQ(ReadData("Ztmp510.tmp"), Depth("0001", "3.00", {"2.50", "x"}) + Depth("0001", "7.00", hundred) +
                                         Depth("0001", "", {}) + Depth("0002", "5.00", {"1.00"}));
}

TEST_F(TracerLoggingPagesTest, V2OverwritesTheRowOfTheSameNumberAndDepth) {
  OpenV2WithRun(Depth("0001", "7.00", {"1.00"}) + Depth("0001", "3.00", {"2.00"}));
  // Clicking row 1, 0001 at 3.00, loads its values into the time grid.
  ui::ClickItem(1087, 1, 0);
  EXPECT_EQ(Cell(*v2, 0, 1, kTimeGrid), "2.00");
  TypeTimeValue(1, "4");
  // 1045 rewrites only the row with the same number and depth.
  ui::ClickControl(1045);
  EXPECT_EQ(MessageIds(), std::vector<int>{});
  EXPECT_EQ(Cell(*v2, 1, 2), "2.00,4.00,");
  EXPECT_EQ(Cell(*v2, 0, 2), "1.00,");
  ui::TypeText(kDepth, "8");
  // With depth 8 no row matches, and 1045 shows 907.
  ui::ClickControl(1045);
  EXPECT_EQ(MessageIds(), std::vector<int>{907});
}

TEST_F(TracerLoggingPagesTest, V2TypingInTheFieldsDoesNotChangeTheRow) {
  OpenV2WithRun(Depth("0001", "7.00", {"1.00"}));
  ui::ClickItem(1087, 0, 0);
  ui::TypeText(kDepth, "9");
  ui::TypeText(kSeries, "5,");
  // Typing in the depth and series fields and leaving them does not change the clicked row until a
  // button acts.
  ui::FocusControl(kNumber);
  EXPECT_EQ(Cell(*v2, 0, 1), "7.00");
  EXPECT_EQ(Cell(*v2, 0, 2), "1.00,");
}
