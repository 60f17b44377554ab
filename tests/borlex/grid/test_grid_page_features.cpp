// The grid engine: code lists, notes, lists, loaded-row hooks, detail requests.
#include "tests/borlex/grid/grid_page_fixture.h"

using namespace borlex;

// ---------------------------------------------------------------- code lists

TEST_F(GridPageTest, ACodeListIsFilledFromItsMasterAndHandsThePickToThePage) {
  std::string longName(300, 'N');
  WriteData("Mst\\T.cde", "// names\r\n完新世,111010000\r\n\r\n" + longName + ",9\r\n更新世,111020000,x\r\n");
  Open(PairConfig());
  auto* list = page->ListView(kCodes);
  ASSERT_EQ(list->GetItemCount(), 3);
  EXPECT_EQ(list->GetColumnHeading(1), "コード");
  EXPECT_EQ(list->GetItemText(1, 0), longName);  // a long line stays one entry
  EXPECT_EQ(list->GetItemText(2, 1), "111020000");
  ui::ClickItem(kCodes, 2, 0);
  ui::ClickItem(kCodes, 0, 1);
  EXPECT_EQ(page->picked, (std::vector<std::pair<std::string, std::string>>{{"更新世", "111020000"},
                                                                          {"完新世", "111010000"}}));
  EXPECT_TRUE(fe.Messages().empty());
}

TEST_F(GridPageTest, AMissingCodeMasterIsReportedWithItsPath) {
  plat::fs::Remove("C:\\PawlgGT\\Borlex2026\\Mst\\T.cde");
  Open(PairConfig());
  ASSERT_EQ(MessageIds(), std::vector<int>{4006});
  EXPECT_EQ(fe.Messages()[0].text, "ファイルが見つかりません\n（C:\\PawlgGT\\Borlex2026\\Mst\\T.cde）");
  EXPECT_EQ(page->ListView(kCodes)->GetItemCount(), 0);
  ui::FocusControl(kGridId);
  ui::PressKey(ui::VK_DOWN);
  Add("1", "a");  // the page works without it
  EXPECT_EQ(Cell(0, 0), "1.00");
}

// ---------------------------------------------------------------- notes

TEST_F(GridPageTest, NoteLineBreaksAreBackslashNInCellsAndFiles) {
  TheOptions().ints[kEnterKeyModeLine] = 1;  // a note takes Enter whatever the mode
  WriteData("Ztmp990.tmp", "<組>\r\n<組_キー>1.00</組_キー>\r\n<組_値>x\r\ny</組_値>\r\n</組>\r\n");
  OpenForAdding(NoteConfig(0));
  EXPECT_EQ(Cell(0, 1), "x\\ny");  // a value over two lines
  ui::TypeText(kKey, "2");
  ui::TypeText(kNote, "ab");
  ui::PressKey(ui::VK_RETURN);
  ui::TypeChars("表n");
  EXPECT_EQ(page->GetFocusId(), kNote);
  EXPECT_EQ(page->GetDlgItemText(kNote), "ab\r\n表n");
  ui::ClickControl(1024);
  EXPECT_EQ(Cell(1, 1), "ab\\n表n");
  ui::ClickItem(kGridId, 1, 0);
  EXPECT_EQ(page->GetDlgItemText(kNote), "ab\r\n表n");  // 表's trail byte is no backslash
  ui::ClickItem(kGridId, 0, 0);
  EXPECT_EQ(page->GetDlgItemText(kNote), "x\r\ny");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_EQ(WorkFile(), Rec("1.00", "x\\ny") + Rec("2.00", "ab\\n表n"));
}

TEST_F(GridPageTest, ANoteIsCutAtItsLimitOnAWholeCharacter) {
  // "表" is two bytes: bytes 7 and 8 of "abcdef表".
  struct Case {
    std::string typed;
    std::size_t limit;
    std::string cell;
  } cases[] = {
      {"abcdef表", 7, "abcdef"},
      {"abcdef表", 8, "abcdef表"},
      {"abcde\r\nx", 6, "abcde"},  // half a "\n" is dropped
      {"abcde\r\nx", 7, "abcde\\n"},
      {"表\r\n", 0, "表\\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NoteFromEdit(c.typed, c.limit), c.cell) << c.limit;
    RemoveWorkFile();
    OpenForAdding(NoteConfig(c.limit));
    ui::TypeText(kKey, "1");
    ui::TypeText(kNote, c.typed);
    ui::ClickControl(1024);
    EXPECT_EQ(Cell(0, 1), c.cell) << c.limit;
  }
  // The cell editor keeps to the limit as well.
  OpenForAdding(NoteConfig(7));
  Add("1", "a");
  ui::DblClickItem(kGridId, 0, 1);
  ui::TypeText(kCellEditorId, "abcdef表");
  ui::PressKey(ui::VK_TAB);
  EXPECT_EQ(Cell(0, 1), "abcdef");
}

TEST_F(GridPageTest, ACellEditedOnlyInItsFieldAnswersADoubleClickWithMessage134) {
  GridPageConfig c = NoteConfig(0);
  c.columns[1].editInPlace = false;
  WriteData("Ztmp990.tmp", Rec("1.00", "x"));
  Open(c);
  ui::DblClickItem(kGridId, 0, 1);
  EXPECT_EQ(MessageIds(), std::vector<int>{134});
  EXPECT_FALSE(page->IsEditing());
  EXPECT_FALSE(page->Edit(kCellEditorId)->IsVisible());
  ui::DblClickItem(kGridId, 0, 0);  // the key cell still takes the editor
  EXPECT_TRUE(page->IsEditing());
  EXPECT_EQ(MessageIds(), std::vector<int>{134});
}

// ---------------------------------------------------------------- lists

const RecordFormat kTagged{"組", {Field("組_キー", 1), RepeatedField("組_名", 2)}};

// The value column as a list of at most limit names, one a line in multi-line edit 1011.
GridPageConfig ListConfig(std::size_t limit) {
  GridPageConfig config = PairConfig();
  config.record = &kTagged;
  config.columns[1] = {.heading = "名", .width = 100, .fieldId = kNote, .enterFlag = 0, .listSeparator = ",",
                       .listLimit = limit};
  return config;
}

std::string Tagged(const std::string& key, const std::vector<std::string>& names) {
  std::string out = "<組>\r\n<組_キー>" + key + "</組_キー>\r\n";
  for (const auto& n : names) out += "<組_名>" + n + "</組_名>\r\n";
  return out + "</組>\r\n";
}

TEST_F(GridPageTest, AListColumnHoldsTheValuesOfARepeatingField) {
  TheOptions().ints[kEnterKeyModeLine] = 1;  // a list takes Enter whatever the mode
  WriteData("Ztmp990.tmp", Tagged("1.00", {"a", "", "表"}) + Tagged("2.00", {}) + Tagged("3.00", {""}));
  OpenForAdding(ListConfig(0));
  EXPECT_EQ(Cell(0, 1), "a,表,");  // each value followed by the separator; empty ones left out
  EXPECT_EQ(Cell(1, 1), "");
  EXPECT_EQ(Cell(2, 1), "");
  ui::ClickItem(kGridId, 0, 0);
  EXPECT_EQ(page->GetDlgItemText(kNote), "a\r\n表\r\n");
  ui::ClickItem(kGridId, 1, 0);
  ui::FocusControl(kNote);
  ui::TypeChars("x");
  ui::PressKey(ui::VK_RETURN);
  ui::PressKey(ui::VK_RETURN);  // a blank line is no value
  ui::TypeChars("y");
  EXPECT_EQ(page->GetFocusId(), kNote);
  ui::FocusControl(kKey);
  EXPECT_EQ(Cell(1, 1), "x,,y");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_EQ(WorkFile(), Tagged("1.00", {"a", "表"}) + Tagged("2.00", {"x", "y"}) + Tagged("3.00", {}));
}

TEST_F(GridPageTest, AListTakesAsManyValuesAsItWrites) {
  struct Case {
    std::string cell;
    std::vector<std::string> values;
  } cases[] = {
      {"", {}}, {",", {}}, {"a", {"a"}}, {"a,b,", {"a", "b"}}, {",a,,b", {"a", "b"}},
      {"a,b,c,d", {"a", "b", "c"}}, {"\x95\x5c,x", {"\x95\x5c", "x"}},
  };
  GridColumn column{.heading = "名", .width = 1, .fieldId = kNote, .enterFlag = 0, .listSeparator = ",",
                    .listLimit = 3};
  for (const Case& c : cases) EXPECT_EQ(ListValuesOfCell(column, c.cell), c.values) << c.cell;
  EXPECT_EQ(ListCellFromValues(column, {"a", "", "b", "c", "d"}), "a,b,c,");
  // Four values read, three kept and written back.
  WriteData("Ztmp990.tmp", Tagged("1.00", {"a", "b", "c", "d"}));
  Open(ListConfig(3));
  EXPECT_EQ(Cell(0, 1), "a,b,c,");
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(WorkFile(), Tagged("1.00", {"a", "b", "c"}));
}

// ---------------------------------------------------------------- the loaded rows hook

TEST_F(GridPageTest, APageMayFillInOrRefuseTheRecordsItLoads) {
  WriteData("Ztmp990.tmp", Rec("1.00", "a") + Rec("", "b") + Rec("3.00", "c"));
  config = PairConfig();
  page = std::make_unique<PairPage>(config);
  std::vector<std::string> seen;
  page->take = [&](std::vector<std::string>& cells) {
    seen.push_back(cells[2]);
    if (cells[1].empty()) cells[1] = "2.00";  // filled in
    return cells[2] != "c";                   // refused
  };
  page->Create();
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(Cell(0, 0), "1.00");
  EXPECT_EQ(Cell(1, 0), "2.00");
  EXPECT_EQ(Cell(1, 1), "b");
  EXPECT_EQ(Cell(2, 1), "");
}

// ---------------------------------------------------------------- the detail page

TEST_F(GridPageTest, ADetailRequestSavesClosesAndIsReadAfterwards) {
  OpenForAdding();
  Add("1", "a");
  EXPECT_EQ(page->GetDlgItemText(kDetailFlagEditId), "0");
  ui::ClickControl(kDetail);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_EQ(page->Result(), ui::IDOK);
  EXPECT_TRUE(page->DetailRequested());
  EXPECT_EQ(WorkFile(), Rec("1.00", "a"));

  // While a cell is edited the request ends the editing and waits for the next OK.
  Open(PairConfig());
  ui::DblClickItem(kGridId, 0, 1);
  ui::ClickControl(kDetail);
  EXPECT_FALSE(page->IsEnded());
  EXPECT_FALSE(page->IsEditing());
  EXPECT_EQ(page->GetDlgItemText(kDetailFlagEditId), "1");
  EXPECT_FALSE(page->DetailRequested());
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_TRUE(page->DetailRequested());

  // Cancel asks for nothing.
  Open(PairConfig());
  ui::DblClickItem(kGridId, 0, 1);
  ui::ClickControl(kDetail);
  ui::ClickControl(ui::IDCANCEL);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_FALSE(page->DetailRequested());
}
