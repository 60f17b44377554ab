// The grid engine: saving, key kinds and save orders, Cancel.
#include "tests/borlex/grid/grid_page_fixture.h"

using namespace borlex;

// ---------------------------------------------------------------- the work file

TEST_F(GridPageTest, OkWritesEveryRowWithAKeyInKeyOrderThroughTheRecordFormat) {
  OpenForAdding();
  Add("5", "abc");
  Add("1.5", "7");
  Add("7", "A&B<C");
  Add("9", "");
  // Equal keys arise only through the cell editor; an emptied key leaves a gap.
  ui::DblClickItem(kGridId, 2, 0);
  ui::TypeText(kCellEditorId, "1.50");
  ui::PressKey(ui::VK_TAB);
  ui::DblClickItem(kGridId, 0, 0);
  ui::TypeText(kCellEditorId, "");
  ui::PressKey(ui::VK_TAB);
  EXPECT_EQ(Cell(2, 0), "1.50");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_EQ(page->Result(), ui::IDOK);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(WorkFile(), Rec("1.50", "7.00") + Rec("1.50", "A&amp;B&lt;C") + Rec("9.00", ""));

  // Read back, the escaped value is as typed and the rows come in file order.
  Open(PairConfig());
  EXPECT_EQ(Cell(1, 1), "A&B<C");
  EXPECT_EQ(Cell(2, 0), "9.00");
  EXPECT_EQ(page->CurrentRow(), 4);
}

// A column's save format goes first, the record's own after it; the cells keep
// what was typed, and an empty cell stays empty through both.
TEST_F(GridPageTest, AColumnSaveFormatWritesTheCellItsWay) {
  GridPageConfig c = PairConfig();
  c.columns[1].saveFormat = ValueFormat::Integer;
  OpenForAdding(c);
  Add("2", "12.7");
  Add("1", "");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_EQ(WorkFile(), Rec("1.00", "") + Rec("2.00", "12.00"));

  WriteData("Ztmp990.tmp", "");
  OpenForAdding();
  Add("1", "12.7");
  EXPECT_EQ(Cell(0, 1), "12.7");
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(WorkFile(), Rec("1.00", "12.70"));
}

TEST_F(GridPageTest, AFileThatCannotBeWrittenKeepsThePageOpen) {
  OpenForAdding();
  Add("1", "a");
  std::filesystem::create_directories(root / "PawlgGT" / "Borlex2026" / "Ztmp990.tmp");
  ui::ClickControl(ui::IDOK);
  EXPECT_FALSE(page->IsEnded());
  EXPECT_EQ(MessageIds(), std::vector<int>{4005});
  EXPECT_EQ(fe.Messages()[0].text,
            "保存できませんでした\n（C:\\PawlgGT\\Borlex2026\\Ztmp990.tmp）\n理由：同じ名前のフォルダがあります");
  EXPECT_EQ(Cell(0, 1), "a");
}

TEST_F(GridPageTest, CancelAsksOnlyAfterAChangeThatLeftRows) {
  Open(PairConfig());
  ui::ClickControl(ui::IDCANCEL);
  EXPECT_TRUE(page->IsEnded());
  EXPECT_TRUE(fe.Messages().empty());

  WriteData("Ztmp990.tmp", Rec("1.00", "a") + Rec("2.00", "b"));
  Open(PairConfig());
  ui::ClickItem(kGridId, 0, 0);
  ui::ClickControl(1025);
  fe.QueueAnswer(ui::IDNO);
  ui::ClickControl(ui::IDCANCEL);
  EXPECT_FALSE(page->IsEnded());
  ASSERT_EQ(MessageIds(), std::vector<int>{130});
  EXPECT_EQ(fe.Messages()[0].text,
            "データが変更されましたが、終了してよいのですか？\n[はい] は保存せずに終了します（変更と入力中のデータは捨て"
            "られます）.\n[いいえ] は終了せずに戻ります.");
  fe.QueueAnswer(ui::IDYES);
  ui::PressKey(ui::VK_ESCAPE);
  EXPECT_TRUE(page->IsEnded());
  EXPECT_EQ(page->Result(), ui::IDCANCEL);
  EXPECT_EQ(WorkFile(), Rec("1.00", "a") + Rec("2.00", "b"));
}

TEST_F(GridPageTest, KeyKindsAndSaveOrders) {
  using Rows = std::vector<std::pair<std::string, std::string>>;
  struct KindCase {
    const char* name;
    GridKey key;
    SaveOrder order;
    int groupColumn;
    Rows typed;
    std::vector<std::string> keys;  // column 1 after adding
    std::string file;
  } cases[] = {
      {"integer by key", IntegerKey("番号", "%04d"), SaveOrder::ByKey, 0,
       {{"3", "a"}, {"1", "b"}, {"12", "c"}}, {"0003", "0001", "0012"},
       Rec("0001", "b") + Rec("0003", "a") + Rec("0012", "c")},
      {"text by key", TextKey("年月日"), SaveOrder::ByKey, 0,
       {{"2020-05-01", "a"}, {"2019-12-31", "b"}, {"2020-01-15", "c"}}, {"2020-05-01", "2019-12-31", "2020-01-15"},
       Rec("2019-12-31", "b") + Rec("2020-01-15", "c") + Rec("2020-05-01", "a")},
      {"no key in grid order", NoKey(), SaveOrder::GridOrder, 0,
       {{"b", "x"}, {"a", "y"}, {"b", "x"}}, {"b", "a", "b"},
       Rec("b", "x") + Rec("a", "y") + Rec("b", "x")},
      {"grouped by the value, then the key", IntegerKey("番号", "%04d"), SaveOrder::Grouped, 2,
       {{"4", "2"}, {"1", "2"}, {"3", "1"}, {"2", "1"}}, {"0004", "0001", "0003", "0002"},
       Rec("0002", "1.00") + Rec("0003", "1.00") + Rec("0001", "2.00") + Rec("0004", "2.00")},
      {"depth in grid order", DepthKey(), SaveOrder::GridOrder, 0,
       {{"5", "a"}, {"1", "b"}}, {"5.00", "1.00"}, Rec("5.00", "a") + Rec("1.00", "b")},
  };
  for (const auto& c : cases) {
    fe.Reset();
    RemoveWorkFile();
    OpenForAdding(PairConfig(c.key, c.order, c.groupColumn));
    for (const auto& [key, value] : c.typed) Add(key, value);
    EXPECT_TRUE(fe.Messages().empty()) << c.name;
    for (std::size_t r = 0; r < c.keys.size(); ++r) EXPECT_EQ(Cell(static_cast<int>(r), 0), c.keys[r]) << c.name;
    ui::ClickControl(ui::IDOK);
    EXPECT_TRUE(page->IsEnded()) << c.name;
    EXPECT_EQ(WorkFile(), c.file) << c.name;
  }
}

TEST_F(GridPageTest, EachKeyKindFindsItsOwnDuplicates) {
  struct Case {
    GridKey key;
    const char* first;
    const char* second;
    int message;  // for the second
    const char* text;
  } cases[] = {
      {IntegerKey("番号", "%04d"), "7", "7.9", 908, "同じ 番号データがあります.\n修正なら上書きしてください."},
      {IntegerKey("番号", "%04d", 1, 9999), "7", "10000", 4012, "数値が異常です"},
      {IntegerKey("番号", "%04d"), "7", "x", 903, "データが無い、または不正です."},
      {TextKey("年月日"), "2020-01-01", "2020-01-01", 908, "同じ 年月日データがあります.\n修正なら上書きしてください."},
      {TextKey("年月日"), "a", "A", 0, ""},
      {NoKey(), "a", "a", 0, ""},
  };
  for (const auto& c : cases) {
    RemoveWorkFile();
    OpenForAdding(PairConfig(c.key));
    Add(c.first, "v");
    fe.Reset();
    Add(c.second, "w");
    if (c.message == 0) {
      EXPECT_TRUE(fe.Messages().empty()) << c.second;
      EXPECT_EQ(page->GetLastFilledRow(), 2) << c.second;
    } else {
      ASSERT_EQ(MessageIds(), std::vector<int>{c.message}) << c.second;
      EXPECT_EQ(fe.Messages()[0].text, c.text);
      EXPECT_EQ(page->GetLastFilledRow(), 1) << c.second;
    }
  }
}

// Without a key the row taken into the fields is the one overwritten, and a
// field edited there goes straight back into it.
TEST_F(GridPageTest, WithoutAKeyTheCurrentRowIsTheOneChanged) {
  WriteData("Ztmp990.tmp", Rec("a", "1") + Rec("b", "2") + Rec("c", "3"));
  Open(PairConfig(NoKey(), SaveOrder::GridOrder));
  ui::ClickItem(kGridId, 1, 0);
  ui::TypeText(kKey, "a");
  ui::TypeText(kValue, "20");  // leaving the key field updates the row
  EXPECT_EQ(Cell(1, 0), "a");
  ui::ClickControl(1045);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(Cell(1, 1), "20");
  EXPECT_EQ(Cell(0, 1), "1");
  ui::TypeText(kKey, "d");
  ui::ClickControl(1045);  // no current row any more
  EXPECT_EQ(MessageIds(), std::vector<int>{905});
  // The key typed is stored nowhere: OK asks (5023), No saves without it.
  fe.Reset();
  fe.QueueAnswer(ui::IDNO);
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(MessageIds(), std::vector<int>{5023});
  EXPECT_EQ(WorkFile(), Rec("a", "1.00") + Rec("a", "20.00") + Rec("c", "3.00"));
}


// ---------------------------------------------------------------- a key of two columns

TEST_F(GridPageTest, ASecondKeyColumnMakesTheKeyAPairAndOrdersTheSave) {
  GridKey key = DepthKey("キーと値が");
  key.secondColumn = 2;
  key.secondMin = 0;
  key.secondMax = 99;
  key.missingName = "キーと値";
  OpenForAdding(PairConfig(key));
  Add("1", "2");
  Add("1", "1");
  Add("0.5", "7");
  EXPECT_TRUE(fe.Messages().empty());
  struct Case {
    const char* key;
    const char* value;
    int message;  // 0: added
  } cases[] = {{"1", "2", 908}, {"1.0000001", "2.9", 908}, {"1", "", 903}, {"1", "x", 903},
               {"1", "100", 4012}, {"1", "-1", 4012}, {"1", "3", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "/" + c.value);
    fe.Reset();
    Add(c.key, c.value);
    EXPECT_EQ(MessageIds(), c.message ? std::vector<int>{c.message} : std::vector<int>{});
    if (c.message == 908) {
      EXPECT_NE(fe.Messages()[0].text.find("キーと値がデータ"), std::string::npos);
    }
  }
  EXPECT_EQ(page->GetLastFilledRow(), 4);
  // 上書き finds the row of the pair, whichever row is current.
  fe.Reset();
  ui::TypeText(kKey, "1");
  ui::TypeText(kValue, "4");
  ui::ClickControl(1045);
  ASSERT_EQ(MessageIds(), std::vector<int>{907});
  EXPECT_NE(fe.Messages()[0].text.find("キーと値 が"), std::string::npos);
  // The pair refused is still typed: the click asks (132), No lets it go.
  fe.Reset();
  fe.QueueAnswer(ui::IDNO);
  ui::ClickItem(kGridId, 0, 0);
  EXPECT_EQ(MessageIds(), std::vector<int>{132});
  // A row taken into the fields is updated only while the pair stays.
  ui::TypeText(kValue, "5");
  ui::FocusControl(kKey);
  ui::FocusControl(kValue);
  ui::FocusControl(1024);
  EXPECT_EQ(Cell(0, 1), "2");
  // The pair 1/5 is stored nowhere: OK asks (5023), No saves without it.
  fe.Reset();
  fe.QueueAnswer(ui::IDNO);
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(MessageIds(), std::vector<int>{5023});
  EXPECT_EQ(WorkFile(), Rec("0.50", "7.00") + Rec("1.00", "1.00") + Rec("1.00", "2.00") + Rec("1.00", "3.00"));
}

// A key is read by the number rule: typed, a text it does not read is refused
// (903) and full-width digits are a number; a key cell edited into such a
// text is kept and written as typed, after the keys it reads, and comes back
// as it was written.
TEST_F(GridPageTest, AKeyTheNumberRuleDoesNotReadIsRefusedWhenTypedAndKeptAsTypedInACell) {
  struct Case {
    const char* typed;
    std::vector<int> messages;
    const char* cell;
  } cases[] = {
      {"12x", {903}, ""},       {"1.2.3", {903}, ""},        {"12,5", {903}, ""},  {"1O", {903}, ""},
      {"１２．５", {}, "12.50"}, {" 7 ", {}, "7.00"},          {"-1", {}, "-1.00"},  {"3000.001", {4012}, ""},
  };
  for (const auto& c : cases) {
    fe.Reset();
    RemoveWorkFile();
    OpenForAdding();
    Add(c.typed, "v");
    EXPECT_EQ(MessageIds(), c.messages) << c.typed;
    EXPECT_EQ(Cell(0, 0), c.cell) << c.typed;
  }

  fe.Reset();
  RemoveWorkFile();
  OpenForAdding();
  Add("5", "a");
  Add("1", "b");
  Add("3", "c");
  ui::DblClickItem(kGridId, 1, 0);
  ui::TypeText(kCellEditorId, "2x");
  ui::PressKey(ui::VK_TAB);
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  const std::string written = Rec("3.00", "c") + Rec("5.00", "a") + Rec("2x", "b");
  EXPECT_EQ(WorkFile(), written);

  Open(PairConfig());
  EXPECT_EQ(Cell(2, 0), "2x");
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(WorkFile(), written);
}
