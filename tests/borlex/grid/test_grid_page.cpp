// The grid engine: loading, adding, overwriting, deleting and the hooks.
#include "tests/borlex/grid/grid_page_fixture.h"

#include "borlex/grid/grid_page_values.h"

using namespace borlex;

// ---------------------------------------------------------------- loading

TEST_F(GridPageTest, LoadingTakesRecordsWithAValidKeyAndFillsTheGridToTheRowLimit) {
  std::string seven;
  for (int i = 1; i <= 7; ++i) seven += Rec(std::to_string(i), "v");
  struct Case {
    const char* name;
    std::string file;
    std::vector<std::string> keys;  // column 1 of the loaded rows
    std::vector<std::string> values;
    int rows;                       // rows of the grid
    int current;
  } cases[] = {
      {"no file", "", {}, {}, kRows, 1},
      {"invalid keys left out", Rec("2.00", "x") + Rec("abc", "y") + Rec("", "z") + Rec("1.5", "w"), {"2.00", "1.5"},
       {"x", "w"}, kRows, 3},
      // The value before the key closes a record without a key; the key
      // starts the next one, whose value is missing. An empty element is an
      // empty value; the blanks at a value's end are the value's.
      {"fields forward only",
       "<組>\r\n<組_値>v</組_値>\r\n<組_キー>4  </組_キー>\r\n</組>\r\n<組>\r\n<組_キー>5</組_キー>\r\n<組_値/>\r\n</組>\r\n",
       {"4  ", "5"}, {"", ""}, kRows, 3},
      {"more records than rows", seven, {"1", "2", "3", "4", "5", "6", "7"}, std::vector<std::string>(7, "v"), 7, 0},
  };
  for (const auto& c : cases) {
    RemoveWorkFile();
    if (!c.file.empty()) WriteData("Ztmp990.tmp", c.file);
    Open(PairConfig());
    EXPECT_EQ(page->GetLastFilledRow(), static_cast<int>(c.keys.size())) << c.name;
    for (std::size_t r = 0; r < c.keys.size(); ++r) {
      EXPECT_EQ(Cell(static_cast<int>(r), 0), c.keys[r]) << c.name;
      EXPECT_EQ(Cell(static_cast<int>(r), 1), c.values[r]) << c.name;
    }
    EXPECT_EQ(page->ListView(kGridId)->GetItemCount(), c.rows) << c.name;
    EXPECT_EQ(page->CurrentRow(), c.current) << c.name;
    EXPECT_EQ(page->GetDlgItemText(kSectionCodeEditId), "990");
  }
  EXPECT_TRUE(fe.Messages().empty());
}

TEST_F(GridPageTest, ARowTheListRefusesIsNotCountedAndItsCellsStayTogether) {
  WriteData("Ztmp990.tmp", Rec("1.00", "a") + Rec("2.00", "b") + Rec("3.00", "c"));
  struct Refusing : PairPage {
    using PairPage::PairPage;
    bool OnInitDialog() override {
      ListView(kGridId)->SetInsertFailure([n = 0](int) mutable { return ++n == 2; });
      return PairPage::OnInitDialog();
    }
  };
  config = PairConfig();
  Refusing refusing(config);
  refusing.Create();
  auto* grid = refusing.ListView(kGridId);
  EXPECT_EQ(grid->GetItemText(0, 1), "a");
  EXPECT_EQ(grid->GetItemText(1, 0), "3.00");
  EXPECT_EQ(grid->GetItemText(1, 1), "c");  // c's cells stay in c's row
  EXPECT_EQ(refusing.CurrentRow(), 3);
  EXPECT_EQ(MessageIds(), std::vector<int>{901});
}

// ---------------------------------------------------------------- 追加, 上書き, 削除

TEST_F(GridPageTest, AddChecksTheKey) {
  OpenForAdding();
  struct Case {
    const char* key;
    const char* value;
    int message;  // 0: added
  } cases[] = {
      {"1.5", "a", 0},      {"1.50", "b", 908},   {"1.5000001", "c", 908}, {"3000.001", "d", 4012},
      {"-1", "e", 0},       {"-1.01", "f", 4012}, {"3000", "g", 0},        {"", "only a value", 903},
      {"abc", "h", 903},
  };
  for (const auto& c : cases) {
    fe.Reset();
    int rows = page->GetLastFilledRow();
    Add(c.key, c.value);
    if (c.message) {
      EXPECT_EQ(MessageIds(), std::vector<int>{c.message}) << c.key;
      EXPECT_EQ(page->GetLastFilledRow(), rows) << c.key;
      EXPECT_EQ(page->GetDlgItemText(kValue), c.value) << c.key;  // the fields keep the record
    } else {
      EXPECT_TRUE(fe.Messages().empty()) << c.key;
      EXPECT_EQ(page->GetLastFilledRow(), rows + 1) << c.key;
      EXPECT_EQ(page->GetDlgItemText(kKey), "") << c.key;
    }
  }
  EXPECT_EQ(Cell(0, 0), "1.50");  // typed 1.5
  EXPECT_EQ(Cell(1, 0), "-1.00");
  fe.Reset();
  Add("", "");
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].text, "データが無い、または不正です.");
  fe.Reset();
  Add("3000", "x");
  ASSERT_EQ(MessageIds(), std::vector<int>{908});
  EXPECT_EQ(fe.Messages()[0].text, "同じ 深度データがあります.\n修正なら上書きしてください.");
}

TEST_F(GridPageTest, AFullGridRefusesTheRowAndAShortOneSaysSo) {
  std::string full;
  for (int i = 1; i <= kRows; ++i) full += Rec(plat::Format("%d.00", i), "n");
  WriteData("Ztmp990.tmp", full);
  Open(PairConfig());
  EXPECT_EQ(page->CurrentRow(), 0);
  Add("9", "z");
  EXPECT_EQ(MessageIds(), std::vector<int>{902});
  // The record refused is still typed: the click asks (132), and No lets it
  // go to make room for it.
  fe.Reset();
  fe.QueueAnswer(ui::IDNO);
  ui::ClickItem(kGridId, 1, 0);
  EXPECT_EQ(MessageIds(), std::vector<int>{132});
  ui::ClickControl(1025);
  EXPECT_EQ(page->ListView(kGridId)->GetItemCount(), kRows);
  EXPECT_EQ(page->GetLastFilledRow(), kRows - 1);
  EXPECT_EQ(Cell(1, 0), "3.00");
  fe.Reset();
  Add("9", "z");
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(Cell(kRows - 1, 0), "9.00");

  // A grid that could not be filled to its rows has no row for the next record.
  RemoveWorkFile();
  struct Short : PairPage {
    using PairPage::PairPage;
    bool OnInitDialog() override {
      ListView(kGridId)->SetInsertFailure([](int index) { return index >= 1; });
      return PairPage::OnInitDialog();
    }
  };
  config = PairConfig();
  Short shortPage(config);
  shortPage.Create();
  ui::FocusControl(kGridId);
  ui::PressKey(ui::VK_DOWN);
  Add("1", "a");
  fe.Reset();
  Add("2", "b");
  EXPECT_EQ(MessageIds(), std::vector<int>{901});
  EXPECT_EQ(shortPage.GetDlgItemText(kKey), "2");
}

TEST_F(GridPageTest, OverwriteTargetsTheRowOfTheSameKey) {
  OpenForAdding();
  ui::TypeText(kKey, "1");
  ui::TypeText(kValue, "x");
  ui::ClickControl(1045);
  EXPECT_EQ(MessageIds(), std::vector<int>{904});  // empty grid
  fe.Reset();
  Add("1", "a");
  Add("3", "b");
  ui::ClickItem(kGridId, 1, 0);  // select the 3.00 row ...
  ui::TypeText(kKey, "1.0");     // ... but the key names the first
  ui::TypeText(kValue, "c");
  ui::ClickControl(1045);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(Cell(0, 0), "1.00");
  EXPECT_EQ(Cell(0, 1), "c");
  EXPECT_EQ(Cell(1, 1), "b");
  EXPECT_EQ(page->CurrentRow(), 0);
  EXPECT_TRUE(page->GetDlgItem(1024)->IsEnabled());
  ui::TypeText(kKey, "9");
  ui::TypeText(kValue, "y");
  ui::ClickControl(1045);
  ASSERT_EQ(MessageIds(), std::vector<int>{907});
  EXPECT_EQ(fe.Messages()[0].text, "上書きできません、同じ 深度 がありません.");
  // Outside the buttons a row must be given, within the limit.
  fe.Reset();
  ui::TypeText(kKey, "3");
  EXPECT_FALSE(page->OverwriteRowFromFields(0, 1, MessageMode::Show));
  EXPECT_FALSE(page->OverwriteRowFromFields(kRows + 1, 1, MessageMode::Show));
  EXPECT_FALSE(page->OverwriteRowFromFields(kRows + 1, 1, MessageMode::Silent));
  EXPECT_EQ(MessageIds(), (std::vector<int>{905, 905}));
}

// A page of many rows per key keeps the key in its field, and 上書き writes
// the selected row whatever key it holds.
TEST_F(GridPageTest, TheKeyCanStayInItsFieldAndOverwriteCanTargetTheSelectedRow) {
  GridPageConfig c = PairConfig(IntegerKey("番号", "%04d", 1, 9999));
  c.clearKeepsKey = true;
  c.overwriteSelectedRow = true;
  OpenForAdding(c);
  Add("1", "a");
  EXPECT_EQ(page->GetDlgItemText(kKey), "1");
  EXPECT_EQ(page->GetDlgItemText(kValue), "");
  EXPECT_EQ(page->GetFocusId(), kKey);
  ui::TypeText(kValue, "b");
  ui::ClickControl(1024);
  EXPECT_EQ(MessageIds(), std::vector<int>{908});  // the key alone makes the duplicate by default
  fe.Reset();
  Add("2", "b");
  DeselectAll();
  ui::TypeText(kKey, "7");
  ui::ClickControl(1045);
  EXPECT_EQ(MessageIds(), std::vector<int>{906});
  // The key refused is still typed: the click asks (132); No lets it go.
  fe.Reset();
  fe.QueueAnswer(ui::IDNO);
  ui::ClickItem(kGridId, 0, 0);
  EXPECT_EQ(MessageIds(), std::vector<int>{132});
  fe.Reset();
  EXPECT_EQ(page->clickedRows, std::vector<int>{1});
  ui::TypeText(kKey, "5");
  ui::TypeText(kValue, "z");
  ui::ClickControl(1045);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(Cell(0, 0), "0005");
  EXPECT_EQ(Cell(0, 1), "z");
  EXPECT_EQ(Cell(1, 0), "0002");
  EXPECT_EQ(page->GetDlgItemText(kKey), "5");
  EXPECT_EQ(page->CurrentRow(), 0);
}

TEST_F(GridPageTest, DeleteRemovesTheSelectedRowOnly) {
  WriteData("Ztmp990.tmp", Rec("1.00", "a") + Rec("2.00", "b"));
  Open(PairConfig());
  ui::FocusControl(kGridId);
  ui::PressKey(ui::VK_DOWN);
  DeselectAll();
  ui::ClickControl(1025);  // nothing selected: nothing deleted
  EXPECT_EQ(page->GetLastFilledRow(), 2);
  EXPECT_FALSE(page->IsChanged());
  ui::ClickItem(kGridId, 0, 0);
  EXPECT_FALSE(page->GetDlgItem(1024)->IsEnabled());
  EXPECT_EQ(page->GetDlgItemText(kValue), "a");
  ui::ClickControl(1025);
  EXPECT_EQ(Cell(0, 0), "2.00");
  EXPECT_EQ(page->ListView(kGridId)->GetItemCount(), kRows);
  EXPECT_EQ(page->GetDlgItemText(kValue), "");
  EXPECT_TRUE(page->GetDlgItem(1024)->IsEnabled());
  EXPECT_EQ(page->GetFocusId(), kKey);
  EXPECT_TRUE(page->IsChanged());
}

// A grid loaded with more rows than its limit keeps its filled rows together
// when one is deleted: the empty row goes last, and OK keeps every row.
TEST_F(GridPageTest, DeleteInAGridOverItsLimitPutsTheEmptyRowLast) {
  std::string file;
  for (int i = 1; i <= kRows + 2; ++i) file += Rec(std::to_string(i) + ".00", "v");
  WriteData("Ztmp990.tmp", file);
  Open(PairConfig());
  ASSERT_EQ(page->ListView(kGridId)->GetItemCount(), kRows + 2);
  ui::ClickItem(kGridId, 0, 0);
  ui::ClickControl(1025);
  ASSERT_EQ(page->ListView(kGridId)->GetItemCount(), kRows + 2);
  for (int r = 0; r < kRows + 1; ++r) EXPECT_EQ(Cell(r, 0), std::to_string(r + 2) + ".00") << r;
  EXPECT_EQ(Cell(kRows + 1, 0), "");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  std::string expected;
  for (int i = 2; i <= kRows + 2; ++i) expected += Rec(std::to_string(i) + ".00", "v");
  EXPECT_EQ(WorkFile(), expected);
}

// A field that does not update the row on leaving waits for 上書き; the key
// field still does.
TEST_F(GridPageTest, AFieldThatDoesNotUpdateOnLeavingWaitsForOverwrite) {
  WriteData("Ztmp990.tmp", Rec("1.00", "a"));
  GridPageConfig c = PairConfig();
  c.columns[1].leaveUpdatesRow = false;
  Open(c);
  ui::ClickItem(kGridId, 0, 0);
  ui::TypeText(kValue, "b");
  ui::FocusControl(kKey);
  EXPECT_EQ(Cell(0, 1), "a");
  ui::FocusControl(kValue);
  ui::FocusControl(kKey);
  ui::FocusControl(kValue);  // leaving the key field writes every field
  EXPECT_EQ(Cell(0, 1), "b");
}

// The fields-cleared hook runs when the fields were emptied; the entry hook
// after every 追加 and 上書き.
TEST_F(GridPageTest, HooksRunWhenTheirContractHolds) {
  OpenForAdding();
  struct Step {
    const char* what;
    std::function<void()> act;
    int cleared;
    int finished;
  } steps[] = {
      {"add refused", [&] { Add("", "x"); }, 0, 1},
      {"add taken", [&] { Add("1", "x"); }, 1, 1},
      {"overwrite refused", [&] { ui::TypeText(kKey, "7"); ui::ClickControl(1045); }, 0, 1},
      {"overwrite taken", [&] { ui::TypeText(kKey, "1"); ui::ClickControl(1045); }, 1, 1},
      {"delete without selection", [&] { DeselectAll(); ui::ClickControl(1025); }, 0, 0},
  };
  for (const auto& s : steps) {
    fe.Reset();
    page->cleared = page->finished = 0;
    s.act();
    EXPECT_EQ(page->cleared, s.cleared) << s.what;
    EXPECT_EQ(page->finished, s.finished) << s.what;
  }
}

// The row-added hook runs after a 追加 that took the row, with the new row
// current; the leave hook before the family's handling, which it may skip.
TEST_F(GridPageTest, TheRowAddedAndLeaveHooksRunAtTheirPlaces) {
  OpenForAdding();
  Add("", "x");
  Add("1", "x");
  Add("2", "y");
  EXPECT_EQ(page->addedRows, (std::vector<int>{1, 2}));
  page->leftFields.clear();
  ui::ClickItem(kGridId, 0, 0);
  page->familyOnLeave = false;
  ui::TypeText(kValue, "changed");
  ui::FocusControl(kKey);
  EXPECT_EQ(Cell(0, 1), "x");  // skipped: the row keeps its value
  page->familyOnLeave = true;
  ui::FocusControl(kValue);
  ui::FocusControl(kKey);
  EXPECT_EQ(Cell(0, 1), "changed");
  EXPECT_EQ(page->leftFields, (std::vector<int>{1, 2, 1, 2}));
}

// A code combo's field is read as its code, which it then shows alone.
TEST_F(GridPageTest, ACodeComboIsCutToItsCodeWhenItsFieldIsRead) {
  struct Case {
    std::string typed, stored;
  } cases[] = {
      {"30 rd3 中ぐらい", "30"}, {"00 ", "00"}, {"", ""}, {" 5 x", " 5 x"}, {"7", "7"}, {"12 a b", "12"},
  };
  GridPageConfig c = PairConfig();
  c.columns[1] = {"コード", 60, kCombo, 1};
  c.columns[1].codeCombo = true;
  OpenForAdding(c);
  int row = 0;
  for (const auto& k : cases) {
    ui::TypeText(kKey, std::to_string(row + 1));
    ui::TypeText(kCombo, k.typed);
    page->ReadFields();
    EXPECT_EQ(page->GetDlgItemText(kCombo), k.stored) << k.typed;
    EXPECT_EQ(page->RowBuffer()[2], k.stored) << k.typed;
    ui::ClickControl(1024);
    EXPECT_EQ(Cell(row, 1), k.stored) << k.typed;
    EXPECT_EQ(page->GetDlgItemText(kCombo), "");  // emptied with the fields
    if (++row == kRows) break;
  }
  ui::SelectEntry(kCombo, 1);
  EXPECT_EQ(page->TrimComboToCode(kCombo), 30);
  EXPECT_EQ(page->GetDlgItemText(kCombo), "30");
}

// The row being edited shows what is typed in its fields as it is typed,
// without the focus moving: a row taken from the grid and the empty row
// current at opening alike. A field that leaves its row alone on leaving
// (no update on leaving, or a page that skips it) leaves it alone while
// typed; text the page itself puts into the fields (a row shown, the fields
// cleared) goes into no row.
TEST_F(GridPageTest, ARowShowsWhatIsTypedAsItIsTyped) {
  WriteData("Ztmp990.tmp", Rec("1.00", "a") + Rec("2.00", "b"));
  Open(PairConfig());
  // At opening the first empty row (the third) is current: 追加 is grey.
  ASSERT_EQ(page->CurrentRow(), 3);
  // A key typed character by character: each state as leaving would leave
  // it, never held back as another key by its own first digit.
  ui::FocusControl(kKey);
  for (const char* typed : {"1", "2", ".", "5"}) ui::TypeChars(typed);
  EXPECT_EQ(Cell(2, 0), "12.5");
  ui::FocusControl(kValue);
  EXPECT_EQ(Cell(2, 0), "12.5");
  ui::TypeChars("x");
  EXPECT_EQ(Cell(2, 1), "x");
  ui::TypeChars("y");
  EXPECT_EQ(Cell(2, 1), "xy");
  EXPECT_FALSE(page->GetDlgItem(1024)->IsEnabled());
  // A row taken from the grid: its fields show it, and only typing changes it.
  ui::ClickItem(kGridId, 0, 0);
  EXPECT_EQ(Cell(0, 1), "a");
  EXPECT_EQ(Cell(2, 1), "xy");
  ui::FocusControl(kValue);
  ui::PressKey(ui::VK_END);
  ui::TypeChars("z");
  EXPECT_EQ(Cell(0, 1), "az");
  EXPECT_EQ(Cell(1, 1), "b");
  // Another key typed into a row that holds one leaves the row's key, as
  // leaving would: 追加 or 上書き decide.
  ui::FocusControl(kKey);
  ui::PressKey(ui::VK_END);
  ui::TypeChars("7");
  EXPECT_EQ(page->GetDlgItemText(kKey), "1.007");
  EXPECT_EQ(Cell(0, 0), "1.00");
  ui::PressKey(ui::VK_BACK);
  ui::PressKey(ui::VK_BACK);
  EXPECT_EQ(Cell(0, 0), "1.0");
  // After the Down key in the grid no row is current: typing a key lights
  // 追加 at once and changes no row.
  ui::FocusControl(kGridId);
  ui::PressKey(ui::VK_DOWN);
  ASSERT_EQ(page->CurrentRow(), 0);
  page->EnableItem(1024, false);
  ui::TypeText(kKey, "4");
  EXPECT_TRUE(page->GetDlgItem(1024)->IsEnabled());
  for (int r = 0; r < 3; ++r) EXPECT_NE(Cell(r, 0), "4") << r;

  struct Case {
    const char* what;
    bool leaveUpdatesRow, family;
  } cases[] = {{"no update on leaving", false, true}, {"the page skips the family", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GridPageConfig withField = PairConfig();
    withField.columns[1].leaveUpdatesRow = c.leaveUpdatesRow;
    page->EndDialog(ui::IDCANCEL);
    ui::CloseEndedModeless();
    Open(withField);
    page->familyOnLeave = c.family;
    ui::ClickItem(kGridId, 0, 0);
    ui::TypeText(kValue, "changed");
    EXPECT_EQ(Cell(0, 1), "a");
  }
}

// Keys by the number rule: a key it does not read equals only the same text
// and sorts after every number; an integer key by its whole part.
TEST(GridPageValues, KeysCompareByTheNumberRule) {
  const GridKey depth = DepthKey(), number = IntegerKey("番号", "%04d");
  struct Case {
    const GridKey* key;
    const char *a, *b;
    bool same, less;
  } cases[] = {
      {&depth, "1.5", "1.50", true, false},   {&depth, "１．５", "1.5", true, false},
      {&depth, "12x", "12.00", false, false}, {&depth, "12.00", "12x", false, true},
      {&depth, "12x", "12x", true, false},    {&depth, "12x", "2x", false, false},
      {&number, "0012", "12.7", true, false}, {&number, "1O", "1", false, false},
      {&number, "3", "12", false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SameKey(*c.key, c.a, c.b), c.same) << c.a << " " << c.b;
    EXPECT_EQ(KeyLess(*c.key, c.a, c.b), c.less) << c.a << " " << c.b;
  }
  EXPECT_EQ(NormalizeKey(depth, "12x"), "12x");
  EXPECT_EQ(NormalizeKey(depth, "１２"), "12.00");
  EXPECT_EQ(NormalizeKey(number, "12.7"), "0012");
  EXPECT_TRUE(KeyIsValid(depth, "12x"));   // kept as a row, as typed
  EXPECT_FALSE(KeyIsNumber(depth, "12x"));  // but no key to add
  EXPECT_TRUE(KeyIsValid(depth, "１２"));
  EXPECT_FALSE(KeyIsValid(depth, "abc"));
  EXPECT_FALSE(KeyOutOfRange(depth, "9999x"));
  EXPECT_TRUE(KeyOutOfRange(depth, "3000.01"));
}
