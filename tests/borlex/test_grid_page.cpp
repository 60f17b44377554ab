// The grid page engine on a small page of its own: two columns (a key and a
// value, or a note), five rows, record element 組.
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include "borlex/grid_page.h"
#include "borlex/grid_page_values.h"
#include "borlex/sections/record_format.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;
using ui::CtlClass;
using ui::XYWH;

namespace {

enum : int { kKey = 1006, kValue = 1010, kNote = 1011, kCombo = 1026, kCodes = 1023, kDetail = 1084, kCode = 990 };
constexpr int kRows = 5;

const RecordFormat kPair{"組", {Field("組_キー", 1), Field("組_値", 2, ValueFormat::Fixed2IfNumeric)}};

const ui::DialogTemplate kTemplate{
    900, "組", XYWH(0, 0, 500, 400),
    {
        {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 500, 400), ui::kHidden},
        {kSectionCodeEditId, CtlClass::Edit, "", XYWH(400, 8, 60, 22), ui::kHidden | ui::kNoTabStop},
        {kDetailFlagEditId, CtlClass::Edit, "", XYWH(400, 30, 60, 22), ui::kHidden | ui::kNoTabStop},
        {kKey, CtlClass::Edit, "", XYWH(10, 10, 80, 22)},
        {kValue, CtlClass::Edit, "", XYWH(100, 10, 120, 22)},
        {kNote, CtlClass::Edit, "", XYWH(230, 10, 160, 44), ui::kMultiLine | ui::kWantReturn},
        {kCombo, CtlClass::ComboBox, "", XYWH(400, 60, 90, 120), ui::kDropDown, {"00 ", "30 rd3 中ぐらい", ""}},
        {1024, CtlClass::Button, "追加", XYWH(10, 60, 60, 24)},
        {1045, CtlClass::Button, "上書き", XYWH(80, 60, 60, 24)},
        {1025, CtlClass::Button, "削除", XYWH(150, 60, 60, 24)},
        {kDetail, CtlClass::Button, "詳細", XYWH(220, 60, 60, 24)},
        {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
        {kGridId, CtlClass::ListView, "", XYWH(10, 90, 300, 150), ui::kSingleSel},
        {kCodes, CtlClass::ListView, "", XYWH(10, 250, 300, 100), ui::kSingleSel},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(320, 360, 80, 28), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(410, 360, 80, 28)},
    }};

GridPageConfig PairConfig(GridKey key = DepthKey(), SaveOrder order = SaveOrder::ByKey, int groupColumn = 0) {
  return {
      .record = &kPair,
      .columns = {{"キー", 60, kKey, 1}, {"値", 100, kValue, 1}},
      .rowLimit = kRows,
      .key = key,
      .order = order,
      .groupColumn = groupColumn,
      .codeLists = {{kCodes, "\\Mst\\T.cde", "名前", 120, "コード", 80}},
  };
}

// The value column as a note of at most limit bytes, shown in multi-line edit 1011.
GridPageConfig NoteConfig(std::size_t limit) {
  GridPageConfig config = PairConfig();
  config.columns[1] = {"記事", 100, kNote, 1, true, limit};
  return config;
}

class PairPage : public GridPage {
 public:
  explicit PairPage(const GridPageConfig& config) : GridPage(kTemplate, config, kCode) {
    Bind(kDetail, ui::Notify::Clicked, [this] { RequestDetailPage(); });
  }
  int cleared = 0;
  int finished = 0;
  std::vector<int> addedRows;   // the current row at each OnRowAdded
  std::vector<int> leftFields;  // the column of each OnLeaveField
  std::vector<int> clickedRows;  // the row of each OnRowClicked
  bool familyOnLeave = true;
  std::vector<std::pair<std::string, std::string>> picked;
  // Stands in for TakeLoadedRow when set.
  std::function<bool(std::vector<std::string>&)> take;

 protected:
  bool TakeLoadedRow(std::vector<std::string>& cells) override {
    return take ? take(cells) : GridPage::TakeLoadedRow(cells);
  }
  void OnFieldsCleared() override { ++cleared; }
  void OnEntryFinished() override { ++finished; }
  void OnRowAdded() override { addedRows.push_back(CurrentRow()); }
  void OnRowClicked(int row) override { clickedRows.push_back(row); }
  bool OnLeaveField(int column) override {
    leftFields.push_back(column);
    return familyOnLeave;
  }
  void OnCodePicked(int listId, const std::string& name, const std::string& code) override {
    EXPECT_EQ(listId, kCodes);
    picked.emplace_back(name, code);
  }
};

std::string Rec(const std::string& key, const std::string& value) {
  return "<組>\r\n<組_キー>" + key + "</組_キー>\r\n<組_値>" + value + "</組_値>\r\n</組>\r\n";
}

}  // namespace

class GridPageTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    WriteData("Mst\\T.cde", "// names\r\nA,1\r\nB,2\r\n");
    fe.Reset();
  }
  void Open(const GridPageConfig& c) {
    config = c;
    page = std::make_unique<PairPage>(config);
    page->Create();
  }
  // Lets go of the empty row that is current at opening, so that 追加 adds.
  void OpenForAdding(const GridPageConfig& c = PairConfig()) {
    Open(c);
    ui::FocusControl(kGridId);
    ui::PressKey(ui::VK_DOWN);
    ASSERT_EQ(page->CurrentRow(), 0);
  }
  void Add(const std::string& key, const std::string& value) {
    ui::TypeText(kKey, key);
    ui::TypeText(config.columns[1].fieldId, value);
    ui::ClickControl(1024);
  }
  std::vector<int> MessageIds() {
    std::vector<int> ids;
    for (const auto& m : fe.Messages()) ids.push_back(m.id);
    return ids;
  }
  std::string Cell(int row, int col) { return page->ListView(kGridId)->GetItemText(row, col); }
  std::string WorkFile() { return ReadData("Ztmp990.tmp"); }
  void RemoveWorkFile() { plat::fs::Remove("C:\\PawlgGT\\Borlex2026\\Ztmp990.tmp"); }
  void DeselectAll() {
    for (int r = 0; r < page->ListView(kGridId)->GetItemCount(); ++r)
      page->ListView(kGridId)->SetItemState(r, 0, ui::kLvisSelected);
  }

  GridPageConfig config;
  std::unique_ptr<PairPage> page;
};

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
      // empty value.
      {"fields forward only",
       "<組>\r\n<組_値>v</組_値>\r\n<組_キー>4  </組_キー>\r\n</組>\r\n<組>\r\n<組_キー>5</組_キー>\r\n<組_値/>\r\n</組>\r\n",
       {"4", "5"}, {"", ""}, kRows, 3},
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
  ui::ClickItem(kGridId, 1, 0);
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
  fe.Reset();
  ui::ClickItem(kGridId, 0, 0);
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
  ui::TypeText(kValue, "changed");
  page->familyOnLeave = false;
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

// ---------------------------------------------------------------- cell editing and keys

TEST_F(GridPageTest, TheEditorWalksWithEnterUpAndDown) {
  OpenForAdding();
  Add("1", "a");
  Add("2", "b");
  ui::DblClickItem(kGridId, 0, 0);
  ASSERT_TRUE(page->IsEditing());
  EXPECT_EQ(page->GetKeyState(), KeyState::EditorFocused);
  ui::TypeChars("5");
  ui::PressKey(ui::VK_RETURN);  // commits, on to column 2
  EXPECT_EQ(Cell(0, 0), "1.005");
  EXPECT_EQ(page->CurrentColumn(), 2);
  ui::TypeText(kCellEditorId, "z");
  ui::PressKey(ui::VK_RETURN);  // past the last column: the next row, column 1
  EXPECT_EQ(Cell(0, 1), "z");
  EXPECT_EQ(page->CurrentRow(), 2);
  EXPECT_EQ(page->CurrentColumn(), 1);
  EXPECT_EQ(page->GetDlgItemText(kValue), "b");  // the new row in the fields
  ui::PressKey(ui::VK_UP);
  EXPECT_EQ(page->CurrentRow(), 1);
  EXPECT_EQ(page->GetDlgItemText(kValue), "z");
  for (int row = 2; row <= kRows; ++row) {
    ui::PressKey(ui::VK_DOWN);
    EXPECT_EQ(page->CurrentRow(), row);
    EXPECT_TRUE(page->IsEditing());
  }
  ui::PressKey(ui::VK_DOWN);  // the last row: editing ends
  EXPECT_FALSE(page->IsEditing());
  EXPECT_EQ(page->GetKeyState(), KeyState::EnterMayClose);
  EXPECT_FALSE(page->IsEnded());
}

// The second key rule commits only from the editor and keeps the editing on
// at the first and last row; the standard one ends it there.
TEST_F(GridPageTest, TheKeyRuleDecidesWhetherTheEditingOutlivesTheEdges) {
  for (CellKeyRule rule : {CellKeyRule::Standard, CellKeyRule::EditorFocusOnly}) {
    const bool keeps = rule == CellKeyRule::EditorFocusOnly;
    GridPageConfig c = PairConfig();
    c.keyRule = rule;
    OpenForAdding(c);
    Add("1", "a");
    ui::DblClickItem(kGridId, 0, 1);
    ui::TypeChars("b");
    ui::PressKey(ui::VK_UP);  // the first row
    EXPECT_EQ(Cell(0, 1), "ab");
    EXPECT_EQ(page->IsEditing(), keeps);
    EXPECT_EQ(page->GetKeyState(), KeyState::EnterMayClose);
    EXPECT_FALSE(page->Edit(kCellEditorId)->IsVisible());
    if (keeps) {
      // The editor has not the focus: the key neither commits nor moves it.
      ui::PressKey(ui::VK_DOWN);
      EXPECT_EQ(page->CurrentRow(), 1);
      EXPECT_TRUE(page->IsEditing());
      EXPECT_EQ(page->GetKeyState(), KeyState::EnterMayClose);
      EXPECT_FALSE(page->Edit(kCellEditorId)->IsVisible());
    }
    ui::DblClickItem(kGridId, kRows - 1, 1);
    ui::TypeChars("z");
    ui::PressKey(ui::VK_DOWN);  // the last row
    EXPECT_EQ(Cell(kRows - 1, 1), "z");
    EXPECT_EQ(page->IsEditing(), keeps);
    ui::DblClickItem(kGridId, kRows - 1, 1);
    ui::PressKey(ui::VK_RETURN);  // past the last column of the last row
    EXPECT_EQ(page->IsEditing(), keeps);
    EXPECT_EQ(page->GetKeyState(), KeyState::EnterMovesEditor);
    EXPECT_FALSE(page->IsEnded());
    page->EndDialog(ui::IDCANCEL);
  }
}

TEST_F(GridPageTest, OkWhileEditingEndsTheEditingFirst) {
  OpenForAdding();
  Add("1", "a");
  ui::DblClickItem(kGridId, 0, 1);
  ASSERT_TRUE(page->IsEditing());
  ui::TypeChars("b");
  ui::ClickControl(ui::IDOK);  // the pointer leaves the editor: OK only ends editing
  EXPECT_FALSE(page->IsEnded());
  EXPECT_FALSE(page->IsEditing());
  EXPECT_EQ(Cell(0, 1), "ab");
  ui::PressKey(ui::VK_RETURN);
  EXPECT_TRUE(page->IsEnded());
  EXPECT_EQ(WorkFile(), Rec("1.00", "ab"));
}

TEST_F(GridPageTest, TheDefaultButtonReachedDuringEditingIsAbsorbedThenEndsEditing) {
  OpenForAdding();
  Add("1", "a");
  ui::DblClickItem(kGridId, 0, 1);
  ASSERT_TRUE(page->IsEditing());
  page->OnOK();  // right after the editor got the focus: absorbed
  EXPECT_TRUE(page->IsEditing());
  EXPECT_EQ(page->GetKeyState(), KeyState::EnterMovesEditor);
  page->OnOK();  // the next one ends editing
  EXPECT_FALSE(page->IsEditing());
  EXPECT_FALSE(page->IsEnded());
  page->OnOK();  // a later one saves and closes
  EXPECT_TRUE(page->IsEnded());
}

TEST_F(GridPageTest, EnterOutsideTheEditorFollowsTheEnterKeyMode) {
  struct Case {
    int mode;
    int focusAfter;
    bool closes;
  } cases[] = {{0, kKey, true}, {1, kValue, false}, {2, kKey, false}};
  for (const auto& c : cases) {
    TheOptions().ints[kEnterKeyModeLine] = c.mode;
    Open(PairConfig());
    ui::FocusControl(kKey);
    ui::PressKey(ui::VK_RETURN);
    EXPECT_EQ(page->IsEnded(), c.closes) << c.mode;
    if (!c.closes) {
      EXPECT_EQ(page->GetFocusId(), c.focusAfter) << c.mode;
    }
  }
}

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
// what was typed.
TEST_F(GridPageTest, AColumnSaveFormatWritesTheCellItsWay) {
  GridPageConfig c = PairConfig();
  c.columns[1].saveFormat = ValueFormat::Integer;
  OpenForAdding(c);
  Add("2", "12.7");
  Add("1", "");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_EQ(WorkFile(), Rec("1.00", "0.00") + Rec("2.00", "12.00"));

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
  EXPECT_EQ(fe.Messages()[0].text, "保存できませんでした");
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
  EXPECT_EQ(fe.Messages()[0].text, "データが変更されましたが、終了してよいのですか？");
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
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(WorkFile(), Rec("a", "1.00") + Rec("a", "20.00") + Rec("c", "3.00"));
}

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
  // A row taken into the fields is updated only while the pair stays.
  ui::ClickItem(kGridId, 0, 0);
  ui::TypeText(kValue, "5");
  ui::FocusControl(kKey);
  ui::FocusControl(kValue);
  ui::FocusControl(1024);
  EXPECT_EQ(Cell(0, 1), "2");
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(WorkFile(), Rec("0.50", "7.00") + Rec("1.00", "1.00") + Rec("1.00", "2.00") + Rec("1.00", "3.00"));
}
