// The Lugeon pages: E3 (section 9) with its integer test numbers, its value
// formats, method combo and automatic numbers, and E4 (section 10) with its
// test list from E3, its point checks, row moves, grouped save and P-Q curve.
#include <filesystem>
#include <memory>

#include "borlex/pages/lugeon_detail_page.h"
#include "borlex/pages/lugeon_page.h"
#include "borlex/pages/pq_graph.h"
#include "common/list_helpers.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {

enum : int {
  kNumber = 1006,
  kUpper = 1010,
  kLower = 1011,
  kMethodCode = 1026,
  kMethodText = 1012,
  kPressureMax = 1000,
  kInjectionMax = 1001,
  kAuto = 1081,
  kDetail = 1084,
  // E4
  kP = 1111,
  kQ = 1090,
  kTestList = 1023,
  kPMaxEdit = 1001,
  kQMaxEdit = 1047,
  kGraph = 1092,
  kInsertRow = 1113,
  kPqGraph = 1101,
  kUp = 1046,
  kDown = 1048,
};

std::string E(const std::string& name, const std::string& value) { return "<" + name + ">" + value + "</" + name + ">\r\n"; }

// One E3 record, values in file order: number, upper, lower, method code,
// method, Pmax, Qmax, Psta, Qsta, class, Lugeon value, critical pressure.
std::string TestRecord(const std::vector<std::string>& v) {
  static const char* names[] = {"試験番号", "上端深度", "下端深度", "圧力管理方法コード", "圧力管理方法",
                                "圧力最大スケール", "注入量最大スケール", "圧力開始点", "注入量開始点",
                                "ルジオン値区分", "ルジオン値", "限界圧力"};
  std::string s = "<ルジオン試験>\r\n";
  for (int i = 0; i < 12; ++i) s += E(std::string("ルジオン試験_") + names[i], v[i]);
  return s + "</ルジオン試験>\r\n";
}

std::string Point(const std::string& number, const std::string& p, const std::string& q) {
  return "<ルジオン試験詳細データ>\r\n" + E("ルジオン試験詳細データ_試験番号", number) +
         E("ルジオン試験詳細データ_有効圧力", p) + E("ルジオン試験詳細データ_注入量", q) + "</ルジオン試験詳細データ>\r\n";
}

}  // namespace

class LugeonPagesTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    fe.Reset();
  }
  void OpenE3() {
    e3 = std::make_unique<CLugeonPageDlg>();
    e3->Create();
  }
  void OpenE4() {
    e4 = std::make_unique<CLugeonDetailPageDlg>();
    e4->Create();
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
  std::string Cell(ui::Dialog& d, int row, int col) { return d.ListView(1087)->GetItemText(row, col); }
  void AddPoint(const std::string& number, const std::string& p, const std::string& q) {
    ui::TypeText(kNumber, number);
    ui::TypeText(kP, p);
    ui::TypeText(kQ, q);
    ui::ClickControl(1024);
  }

  std::unique_ptr<CLugeonPageDlg> e3;
  std::unique_ptr<CLugeonDetailPageDlg> e4;
};

// ---------------------------------------------------------------- E3

TEST_F(LugeonPagesTest, E3WritesEachColumnInItsOwnFormat) {
  struct Case {
    const char* name;
    std::vector<std::string> typed;    // as loaded into the grid
    std::vector<std::string> written;  // as saved, nothing edited
  } cases[] = {
      {"blanks stay blank",
       {"1", "", "", "", "", "", "", "", "", "", "", ""},
       {"0001", "", "", "", "", "", "", "", "", "", "", ""}},
      {"numbers",
       {"7", "10", "15.555", "2", "", "2.5", "50.9", "0.1", "5", "1", "2.345", "0.5"},
       // A read value keeps its digits where the format would change its number.
       {"0007", "10.00", "15.555", "2", "", "2.5", "50.9", "0.100", "5.00", "1", "2.345", "0.500"}},
      {"text stays",
       {"0012", "上", "abc", "9", "R&D <x>", "x", "-3", "-0.25", "y", "2", "z", "-1"},
       {"0012", "上", "abc", "9", "R&amp;D &lt;x&gt;", "x", "-3", "-0.250", "y", "2", "z", "-1"}},
      {"critical pressure 0 and text",
       {"13", "1", "2", "", "", "1", "1", "1", "1", "", "1", "0"},
       {"0013", "1.00", "2.00", "", "", "1", "1", "1.000", "1.00", "", "1.00", "0.000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> typed = c.typed;
    for (auto& v : typed) v = plat::XmlEscape(v);
    WriteData("Ztmp90.tmp", TestRecord(typed));
    OpenE3();
    ui::ClickControl(ui::IDOK);
    ASSERT_TRUE(e3->IsEnded());
    EXPECT_EQ(ReadData("Ztmp90.tmp"), TestRecord(c.written));
  }
}

TEST_F(LugeonPagesTest, E3SavesInNumberOrderAndKeepsRowsBelowAnEmptiedNumber) {
  std::vector<std::string> rest(11, "");
  auto t = [&](const std::string& n) {
    std::vector<std::string> v{n};
    v.insert(v.end(), rest.begin(), rest.end());
    return v;
  };
  auto saved = [&](const std::string& n, const std::string& upper) {
    return TestRecord({n, upper, "", "", "", "", "", "", "", "", "", ""});
  };
  WriteData("Ztmp90.tmp", TestRecord(t("3")) + TestRecord(t("1")) + TestRecord(t("x")) + TestRecord(t("2")) + TestRecord(t("3")));
  OpenE3();
  EXPECT_EQ(e3->GetLastFilledRow(), 4);  // the record without a number is not loaded
  e3->ListView(1087)->SetItemText(0, 1, "first");
  e3->ListView(1087)->SetItemText(1, 0, "");  // number 1 emptied by a cell edit
  e3->ListView(1087)->SetItemText(3, 1, "second");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(e3->IsEnded());
  EXPECT_EQ(ReadData("Ztmp90.tmp"), saved("0002", "") + saved("0003", "first") + saved("0003", "second"));
}

TEST_F(LugeonPagesTest, E3ChecksTheTestNumberAsAnInteger) {
  OpenE3();
  LetGoOfTheEmptyRow();
  struct Case {
    const char* number;
    std::vector<int> messages;
  } cases[] = {{"", {903}}, {"abc", {903}}, {"0", {4012}}, {"10000", {4012}}, {"5", {}}, {"5.7", {908}}, {"0005", {908}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    fe.Reset();
    ui::TypeText(kNumber, c.number);
    ui::TypeText(kUpper, "1");
    ui::ClickControl(1024);
    EXPECT_EQ(MessageIds(), c.messages);
  }
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].text, "同じ 試験番号データがあります.\n修正なら上書きしてください.");
  EXPECT_EQ(Cell(*e3, 0, 0), "0005");
  EXPECT_EQ(e3->GetLastFilledRow(), 1);
}

TEST_F(LugeonPagesTest, TheMethodComboIsCutToItsCodeAndOnlyCode9KeepsTheMethodText) {
  OpenE3();
  ui::FocusControl(kMethodCode);
  EXPECT_TRUE(e3->GetDlgItem(kMethodText)->IsEnabled());
  ui::SelectEntry(kMethodCode, 1);
  ui::FocusControl(kUpper);
  EXPECT_EQ(e3->GetDlgItemText(kMethodCode), "2");
  EXPECT_FALSE(e3->GetDlgItem(kMethodText)->IsEnabled());
  EXPECT_EQ(e3->GetFocusId(), kPressureMax);
  // Back in the combo the text is editable again; code 9 leaves it so.
  ui::FocusControl(kMethodCode);
  EXPECT_TRUE(e3->GetDlgItem(kMethodText)->IsEnabled());
  ui::SelectEntry(kMethodCode, 2);
  ui::FocusControl(kMethodText);
  EXPECT_EQ(e3->GetDlgItemText(kMethodCode), "9");
  EXPECT_TRUE(e3->GetDlgItem(kMethodText)->IsEnabled());
  EXPECT_EQ(e3->GetFocusId(), kMethodText);
  // The class combo keeps its code too.
  ui::SelectEntry(1050, 1);
  ui::FocusControl(kUpper);
  EXPECT_EQ(e3->GetDlgItemText(1050), "2");
}

TEST_F(LugeonPagesTest, WithAutoOnTheNextNumberIsProposed) {
  OpenE3();
  EXPECT_EQ(e3->IsDlgButtonChecked(kAuto), 1);
  LetGoOfTheEmptyRow();
  ui::TypeText(kNumber, "6");
  ui::TypeText(kUpper, "1");
  ui::ClickControl(1024);
  EXPECT_EQ(e3->GetDlgItemText(kNumber), "0007");
  EXPECT_EQ(e3->GetFocusId(), kUpper);
  // An empty number cell below a numbered row starts with the next number.
  ui::DblClickItem(1087, 1, 0);
  EXPECT_EQ(e3->Edit(1200)->GetText(), "0007");
  e3->Edit(1200)->SetText("");
  ui::ClickItem(1087, 0, 0);  // ends the editing, the cell stays empty
  EXPECT_EQ(Cell(*e3, 1, 0), "");
  ui::ClickControl(kAuto);
  EXPECT_FALSE(e3->AutoNumber());
  ui::DblClickItem(1087, 1, 0);
  EXPECT_EQ(e3->Edit(1200)->GetText(), "");
  ui::ClickItem(1087, 0, 0);
  LetGoOfTheEmptyRow();
  ui::TypeText(kNumber, "8");
  ui::TypeText(kUpper, "1");
  ui::ClickControl(1024);
  EXPECT_EQ(Cell(*e3, 1, 0), "0008");
  EXPECT_EQ(e3->GetDlgItemText(kNumber), "");
  EXPECT_EQ(e3->GetFocusId(), kNumber);
}

TEST_F(LugeonPagesTest, PqDataDuringACellEditWaitsForTheNextPress) {
  WriteData("Ztmp90.tmp", TestRecord({"1", "1", "2", "", "", "2", "50", "", "", "", "", ""}));
  OpenE3();
  EXPECT_EQ(e3->GetDlgItemText(1076), "90");
  ui::DblClickItem(1087, 0, 1);
  ui::ClickControl(kDetail);
  EXPECT_FALSE(e3->IsEnded());
  EXPECT_EQ(e3->GetDlgItemText(1003), "1");
  ui::ClickControl(kDetail);
  ASSERT_TRUE(e3->IsEnded());
  EXPECT_TRUE(e3->DetailRequested());
  EXPECT_EQ(ReadData("Ztmp90.tmp"), TestRecord({"0001", "1.00", "2.00", "", "", "2", "50", "", "", "", "", ""}));
  // Cancel asks for no detail page.
  OpenE3();
  ui::DblClickItem(1087, 0, 1);
  ui::ClickControl(kDetail);
  fe.QueueAnswer(ui::IDYES);
  ui::ClickControl(ui::IDCANCEL);
  ASSERT_TRUE(e3->IsEnded());
  EXPECT_FALSE(e3->DetailRequested());
}

TEST_F(LugeonPagesTest, E3KeepsThePageOpenWhenItsFileCannotBeWritten) {
  OpenE3();
  LetGoOfTheEmptyRow();
  ui::TypeText(kNumber, "1");
  ui::TypeText(kUpper, "1");
  ui::ClickControl(1024);
  std::filesystem::create_directories(root / "PawlgGT" / "Borlex2026" / "Ztmp90.tmp");
  ui::ClickControl(kDetail);
  EXPECT_FALSE(e3->IsEnded());
  EXPECT_EQ(MessageIds(), std::vector<int>{4005});
  EXPECT_EQ(Cell(*e3, 0, 0), "0001");
}

// ---------------------------------------------------------------- E4

// A pick from the list empties the fields: what was typed there and not
// added is asked about (132); はい goes back to it, いいえ lets it go.
TEST_F(LugeonPagesTest, E4AsksAboutAnEntryTypedBeforeATestIsPicked) {
  WriteData("Ztmp90.tmp", TestRecord({"0001", "1", "2", "", "", "2", "50", "", "", "", "", ""}) +
                              TestRecord({"0002", "2", "3", "", "", "3", "30", "", "", "", "", ""}));
  OpenE4();
  LetGoOfTheEmptyRow();
  ui::FocusControl(kP);
  ui::TypeChars("0.5");
  fe.Reset();
  fe.QueueAnswer(ui::IDYES);
  ui::SelectEntry(kTestList, 1);
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].id, 132);
  EXPECT_NE(fe.Messages()[0].text.find("0.5"), std::string::npos);
  EXPECT_EQ(e4->GetDlgItemText(kP), "0.5");
  EXPECT_EQ(e4->GetDlgItemText(kNumber), "0001");
  EXPECT_EQ(e4->ListBox(kTestList)->GetCurSel(), -1);
  fe.Reset();
  fe.QueueAnswer(ui::IDNO);
  ui::SelectEntry(kTestList, 1);
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].id, 132);
  EXPECT_EQ(e4->GetDlgItemText(kP), "");
  EXPECT_EQ(e4->GetDlgItemText(kNumber), "0002    ");
  // Nothing typed: the pick asks nothing.
  fe.Reset();
  ui::SelectEntry(kTestList, 0);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(e4->GetDlgItemText(kNumber), "0001    ");
}

TEST_F(LugeonPagesTest, E4ListsTheTestsOfE3AndTakesTheirScales) {
  std::string e3file = TestRecord({"0001", "1", "2", "", "", "2", "50", "", "", "", "", ""}) +
                       TestRecord({"0002", "2", "3", "", "", "0", "", "", "", "", "", ""}) +
                       TestRecord({"0003", "3", "4", "", "", "-1", "10", "", "", "", "", ""});
  WriteData("Ztmp90.tmp", e3file);
  OpenE4();
  EXPECT_EQ(e4->GetDlgItemText(1076), "100");
  EXPECT_EQ(e4->ListView(1087)->GetItemCount(), 1200);
  auto* list = e4->ListBox(kTestList);
  ASSERT_EQ(list->GetCount(), 3);
  EXPECT_EQ(list->GetText(0), "0001    ,2,50");
  EXPECT_EQ(list->GetText(1), "0002    ,0,");
  // The first test is proposed on an empty grid, with its scales.
  EXPECT_EQ(e4->GetDlgItemText(kNumber), "0001");
  EXPECT_EQ(e4->GetDlgItemText(kPMaxEdit), "2");
  EXPECT_EQ(e4->GetDlgItemText(kQMaxEdit), "50");
  struct Case {
    int number;
    double p, q;
  } cases[] = {{1, 2, 50}, {2, 5, 25}, {3, 5, 10}, {9, 5, 25}};
  for (const Case& c : cases) {
    e4->SelectTestScales(c.number);
    EXPECT_EQ(e4->PressureScaleMax(), c.p) << c.number;
    EXPECT_EQ(e4->InjectionScaleMax(), c.q) << c.number;
  }
  // A pick from the list takes its number and its scales above 0.
  ui::SelectEntry(kTestList, 2);
  EXPECT_EQ(e4->GetDlgItemText(kNumber), "0003    ");
  EXPECT_EQ(e4->GetDlgItemText(kPMaxEdit), "5");
  EXPECT_EQ(e4->GetDlgItemText(kQMaxEdit), "10");
  EXPECT_EQ(e4->InjectionScaleMax(), 10);
  EXPECT_EQ(e4->GetFocusId(), kP);

  // Own rows propose their first number; at most 249 tests are listed.
  std::string many;
  for (int i = 1; i <= 260; ++i) many += TestRecord({plat::Format("%04d", i), "", "", "", "", "3", "30", "", "", "", "", ""});
  WriteData("Ztmp90.tmp", many);
  WriteData("Ztmp100.tmp", Point("0005", "0.100", "1.00"));
  OpenE4();
  EXPECT_EQ(e4->ListBox(kTestList)->GetCount(), 249);
  EXPECT_EQ(e4->TestList().size(), 249u);
  EXPECT_EQ(e4->GetDlgItemText(kNumber), "0005");
  EXPECT_EQ(e4->GetDlgItemText(kPMaxEdit), "3");

  // Without the E3 file the list is empty and the scales fall back.
  plat::fs::Remove("C:\\PawlgGT\\Borlex2026\\Ztmp90.tmp");
  plat::fs::Remove("C:\\PawlgGT\\Borlex2026\\Ztmp100.tmp");
  OpenE4();
  EXPECT_EQ(e4->ListBox(kTestList)->GetCount(), 0);
  EXPECT_EQ(e4->GetDlgItemText(kNumber), "1");
  EXPECT_EQ(e4->PressureScaleMax(), 5);
  EXPECT_EQ(e4->InjectionScaleMax(), 25);
}

TEST_F(LugeonPagesTest, E4SavesPointsGroupedByNumberInGridOrder) {
  WriteData("Ztmp100.tmp", Point("3", "0.1", "1") + Point("1", "", "") + Point("3", "0.2", "2") +
                               Point("2", "abc", "1.005") + Point("-2000000000", "1", "1") +
                               Point("2000000000", "2", "2"));
  OpenE4();
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(e4->IsEnded());
  EXPECT_EQ(ReadData("Ztmp100.tmp"), Point("-2000000000", "1.000", "1.00") + Point("0001", "", "") +
                                         Point("0002", "abc", "1.005") + Point("0003", "0.100", "1.00") +
                                         Point("0003", "0.200", "2.00") + Point("2000000000", "2.000", "2.00"));
}

TEST_F(LugeonPagesTest, E4ChecksNumberPressureAndTheWholePoint) {
  OpenE4();
  LetGoOfTheEmptyRow();
  struct Case {
    const char* number;
    const char* p;
    const char* q;
    std::vector<int> messages;
  } cases[] = {
      {"", "0.1", "1", {903}},      {"x", "0.1", "1", {903}},   {"0", "0.1", "1", {4012}},
      {"1", "", "1", {4013}},       {"1", "0.1", "1", {}},      {"0001", "0.10", "1.0", {908}},
      {"1", "0.1", "2", {}},        {"2", "0.1", "1", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.number) + "/" + c.p + "/" + c.q);
    fe.Reset();
    AddPoint(c.number, c.p, c.q);
    EXPECT_EQ(MessageIds(), c.messages);
  }
  EXPECT_EQ(fe.Messages().size(), 0u);
  EXPECT_EQ(e4->GetLastFilledRow(), 3);
  // After 追加 the number stays for the next point; P and Q are emptied.
  EXPECT_EQ(e4->GetDlgItemText(kNumber), "0002");
  EXPECT_EQ(e4->GetDlgItemText(kP), "");
  EXPECT_EQ(e4->GetFocusId(), kP);
  fe.Reset();
  AddPoint("1", "0.1", "1");
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].text, "同じ No.とP、Qデータがあります.\n修正なら上書きしてください.");
}

TEST_F(LugeonPagesTest, E4OverwritesTheSelectedRow) {
  WriteData("Ztmp100.tmp", Point("0001", "0.100", "1.00") + Point("0001", "0.200", "2.00"));
  OpenE4();
  ui::ClickItem(1087, 1, 0);
  ui::TypeText(kNumber, "2");
  ui::TypeText(kP, "0.5");
  ui::TypeText(kQ, "5");
  ui::ClickControl(1045);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(Cell(*e4, 1, 0), "0002");
  EXPECT_EQ(Cell(*e4, 1, 1), "0.5");
  EXPECT_EQ(Cell(*e4, 0, 1), "0.100");
  EXPECT_EQ(e4->GetDlgItemText(kNumber), "2");
  EXPECT_EQ(e4->GetFocusId(), kP);
  for (int r = 0; r < 3; ++r) e4->ListView(1087)->SetItemState(r, 0, ui::kLvisSelected);
  ui::TypeText(kP, "0.7");
  ui::ClickControl(1045);
  EXPECT_EQ(MessageIds(), std::vector<int>{906});
}

TEST_F(LugeonPagesTest, E4InsertsAndMovesRows) {
  WriteData("Ztmp100.tmp", Point("0001", "0.100", "1.00") + Point("0002", "0.200", "2.00") +
                               Point("0002", "0.300", "3.00"));
  OpenE4();
  auto* grid = e4->ListView(1087);
  for (int r = 0; r < grid->GetItemCount(); ++r) grid->SetItemState(r, 0, ui::kLvisSelected);
  ui::ClickControl(kInsertRow);
  EXPECT_EQ(MessageIds(), std::vector<int>{4015});
  fe.Reset();
  ui::ClickItem(1087, 2, 0);  // the last filled row
  ui::ClickControl(kInsertRow);
  EXPECT_EQ(MessageIds(), std::vector<int>{4026});
  fe.Reset();
  ui::ClickItem(1087, 1, 0);
  ui::ClickControl(kInsertRow);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(grid->GetItemCount(), 1200);
  EXPECT_EQ(Cell(*e4, 1, 0), "0001");  // the number of the row above
  EXPECT_EQ(Cell(*e4, 1, 1), "");
  EXPECT_EQ(Cell(*e4, 2, 1), "0.200");
  EXPECT_EQ(e4->GetDlgItemText(kNumber), "0001");
  EXPECT_EQ(e4->GetFocusId(), kP);
  EXPECT_EQ(GetSelectedListRow(*e4, 1087), 1);
  // ↑ and ↓ move the selected row; row 1 cannot go up, the last filled row not down.
  ui::ClickItem(1087, 2, 0);
  ui::ClickControl(kUp);
  EXPECT_EQ(Cell(*e4, 1, 1), "0.200");
  EXPECT_EQ(Cell(*e4, 2, 1), "");
  EXPECT_EQ(e4->CurrentRow(), 2);
  ui::ClickItem(1087, 0, 0);
  ui::ClickControl(kUp);
  EXPECT_EQ(Cell(*e4, 0, 1), "0.100");
  ui::ClickItem(1087, 3, 0);
  ui::ClickControl(kDown);
  EXPECT_EQ(Cell(*e4, 3, 1), "0.300");
  ui::ClickItem(1087, 0, 0);
  ui::ClickControl(kDown);
  EXPECT_EQ(Cell(*e4, 1, 1), "0.100");
  EXPECT_EQ(Cell(*e4, 0, 1), "0.200");
  EXPECT_EQ(e4->CurrentRow(), 2);
  EXPECT_TRUE(e4->IsChanged());
}

TEST_F(LugeonPagesTest, PqGraphWithoutANumberSaysSo) {
  OpenE4();
  ui::TypeText(kNumber, "");
  ui::ClickControl(kPqGraph);
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].text, "試験番号がありません");
}

// ---------------------------------------------------------------- the P-Q graph

TEST(PqGraph, ScaleToAxisMapsTheRangeOntoThePlot) {
  struct Case {
    double v, a, b, c, d, result;
  } cases[] = {
      {25, 0, 25, 2, 400, 400},         // Q = Qmax: the right edge
      {0, 0, 25, 2, 400, 2},            // Q = 0: two pixels in
      {12.5, 0, 25, 2, 402, 202},
      {5, 0, 5, 0, 240, 240},           // P = Pmax: the top edge
      {0, 0, 5, 0, 240, 0},
      {1, 0, 0.009, 0, 240, 0},         // a range below 0.01
      {1, 0, -5, 0, 240, 0},
      {30, 0, 25, 2, 400, 479.6},       // a little past the maximum: toward its place
      {1e9, 0, 1, 2, 400, 400},         // far past: held at the edge
      {-1e9, 0, 1, 2, 400, 2},
  };
  for (const Case& c : cases) EXPECT_NEAR(ScaleToAxis(c.v, c.a, c.b, c.c, c.d), c.result, 1e-9) << c.v;
}

TEST(PqGraph, TheCurveFollowsItsTestInGridOrderUpToTheFirstBlank) {
  const std::vector<PqRow> rows = {{"0001", "0", "0"},   {"0002", "1", "1"}, {"0001", "2.5", "12.5"},
                                   {"0001", "5", "25"},  {"0001", "", "5"},  {"0001", "1", "1"}};
  EXPECT_EQ(PqCurvePoints(rows, 1, 5, 25, 402, 240),
            (std::vector<ui::Point>{{2, 0}, {202, 120}, {402, 240}}));
  EXPECT_EQ(PqCurvePoints(rows, 2, 5, 25, 402, 240), (std::vector<ui::Point>{{18, 48}}));
  EXPECT_TRUE(PqCurvePoints(rows, 0, 5, 25, 402, 240).empty());
  EXPECT_TRUE(PqCurvePoints(rows, 3, 5, 25, 402, 240).empty());
}

// A number the rule does not read is no test's; a P or Q it does not read
// ends the curve; full-width digits are their value.
TEST(PqGraph, TheCurveReadsItsCellsByTheNumberRule) {
  const std::vector<PqRow> rows = {{"0001", "0", "0"}, {"1x", "1", "1"},       {"１", "５", "２５"},
                                   {"0001", "2.5x", "12.5"}, {"0001", "5", "25"}};
  EXPECT_EQ(PqCurvePoints(rows, 1, 5, 25, 402, 240), (std::vector<ui::Point>{{2, 0}, {402, 240}}));
}

TEST_F(LugeonPagesTest, TheCanvasHoldsTheCurveOfTheTestInItsNumberField) {
  // Test 4 is not in the E3 file: its scales are 5 and 25.
  WriteData("Ztmp100.tmp", Point("0004", "0", "0") + Point("0004", "2.5", "12.5") + Point("0009", "1", "1") +
                               Point("0004", "5", "25") + Point("0004", "", "5") + Point("0004", "4", "4"));
  OpenE4();
  auto* canvas = e4->Canvas(kGraph);
  const ui::Rect area = canvas->ClientRect();
  const int w = area.Width(), h = area.Height();
  const auto& shapes = canvas->Shapes();
  ASSERT_EQ(shapes.size(), 3u);  // the white plot and two segments; the blank P ends the curve
  EXPECT_EQ(shapes[0].kind, ui::CanvasCtl::Shape::Fill);
  EXPECT_EQ(shapes[0].color, 0xFFFFFFu);
  EXPECT_EQ(shapes[0].r, area);
  const int midX = static_cast<int>(2 + 0.5 * (w - 2)), midY = h - static_cast<int>(0.5 * h);
  EXPECT_EQ(shapes[1].r, (ui::Rect{2, h, midX, midY}));
  EXPECT_EQ(shapes[2].r, (ui::Rect{midX, midY, w, 0}));
  // A repaint draws the same; another test in the number field its own.
  canvas->Invalidate();
  EXPECT_EQ(canvas->Shapes().size(), 3u);
  ui::ClickItem(1087, 2, 0);
  EXPECT_EQ(e4->GetDlgItemText(kNumber), "0009");
  EXPECT_EQ(canvas->Shapes().size(), 1u);  // one point: no segment
}
