// The grid page engine on a small page of its own: two columns (a key and a
// value, or a note), five rows, record element 組; the fixture of its tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include "borlex/grid/grid_page.h"
#include "borlex/grid/grid_page_values.h"
#include "borlex/sections/record_format.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;
using ui::CtlClass;
using ui::XYWH;

namespace grid_page_test {

enum : int { kKey = 1006, kValue = 1010, kNote = 1011, kCombo = 1026, kCodes = 1023, kDetail = 1084, kCode = 990 };
constexpr int kRows = 5;

inline const RecordFormat kPair{"組", {Field("組_キー", 1), Field("組_値", 2, ValueFormat::Fixed2IfNumeric)}};

inline const ui::DialogTemplate kTemplate{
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

inline GridPageConfig PairConfig(GridKey key = DepthKey(), SaveOrder order = SaveOrder::ByKey, int groupColumn = 0) {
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
inline GridPageConfig NoteConfig(std::size_t limit) {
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
  // A page that keeps a field apart from the row on leaving keeps it apart
  // while it is typed too.
  bool RowTakesTyping(int) const override { return familyOnLeave; }
  void OnCodePicked(int listId, const std::string& name, const std::string& code) override {
    EXPECT_EQ(listId, kCodes);
    picked.emplace_back(name, code);
  }
};

inline std::string Rec(const std::string& key, const std::string& value) {
  return "<組>\r\n<組_キー>" + key + "</組_キー>\r\n<組_値>" + value + "</組_値>\r\n</組>\r\n";
}

}  // namespace grid_page_test

using namespace grid_page_test;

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
