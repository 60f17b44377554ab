// The reference dictionary's editor: items of the file, reordering, deleting
// and typing words, saving one item into the file with every other line kept.
#include <memory>
#include <string>

#include "borlex/ref_data_dialog.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {

enum : int { kItems = 1026, kEditItem = 1114, kEdited = 1015, kUp = 1048, kDown = 1053, kDelete = 1025, kSave = 1038,
             kPath = 1116, kStatus = 1081 };

const char* const kDic =
    "// 注\r\n"
    "[コアチューブ]\r\n"
    "D\r\n"
    "// 二重管\r\n"
    "S\r\n"
    "\r\n"
    "W\r\n"
    "[ビット]\r\n"
    "MC\r\n"
    "[END]\r\n";

}  // namespace

class RefDataDlgTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    fe.Reset();
  }
  void Open() {
    dlg = std::make_unique<CRefDataDlg>();
    dlg->Create();
  }
  void EditItem(int n) {
    ui::SelectEntry(kItems, n);
    ui::ClickControl(kEditItem);
  }
  std::string Cell(int row) { return dlg->ListView(kGridId)->GetItemText(row, 0); }
  void Select(int row) { ui::ClickItem(kGridId, row, 0); }
  std::vector<int> MessageIds() {
    std::vector<int> ids;
    for (const auto& m : fe.Messages()) ids.push_back(m.id);
    return ids;
  }
  std::unique_ptr<CRefDataDlg> dlg;
};

TEST_F(RefDataDlgTest, AnItemIsLoadedIntoTheGridWithoutItsComments) {
  WriteData("CommonDic.txt", kDic);
  Open();
  EXPECT_TRUE(fe.Messages().empty());
  auto* items = dlg->Combo(kItems);
  ASSERT_EQ(items->GetCount(), 2);
  EXPECT_EQ(items->GetLBText(1), "ビット");
  EXPECT_EQ(dlg->GetDlgItemText(kPath), "C:\\PawlgGT\\Borlex2026\\CommonDic.txt");
  EditItem(0);
  EXPECT_EQ(dlg->GetDlgItemText(kEdited), "コアチューブ");
  EXPECT_EQ(dlg->ListView(kGridId)->GetItemCount(), 80);
  EXPECT_EQ(Cell(0), "D");
  EXPECT_EQ(Cell(1), "S");
  EXPECT_EQ(Cell(2), "");
  EXPECT_EQ(Cell(3), "W");
}

// ↑ ↓ 削除 and a word typed in place, then 保存: the item's lines are the
// grid's rows up to the last filled one, the rest of the file as it was.
TEST_F(RefDataDlgTest, SaveWritesTheEditedItemAndKeepsEveryOtherLine) {
  WriteData("CommonDic.txt", kDic);
  Open();
  EditItem(0);
  Select(3);
  ui::ClickControl(kUp);  // W S "" ... -> D S W ""
  EXPECT_EQ(Cell(2), "W");
  Select(0);
  ui::ClickControl(kDown);  // S D W ""
  Select(1);
  ui::ClickControl(kDelete);  // S W "" ...
  ui::DblClickItem(kGridId, 3, 0);
  ui::TypeChars("新");
  ui::PressKey(ui::VK_TAB);
  EXPECT_EQ(Cell(3), "新");
  ui::ClickControl(kSave);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(ReadData("CommonDic.txt"),
            "// 注\r\n[コアチューブ]\r\nS\r\nW\r\n\r\n新\r\n[ビット]\r\nMC\r\n[END]\r\n");
  EXPECT_EQ(dlg->GetDlgItemText(kStatus), "保存しました");
  EXPECT_EQ(dlg->GetDlgItemText(kEdited), "");
  EXPECT_FALSE(dlg->IsChanged());
  plat::fs::Remove(ReferenceDictionaryPath());
  ui::ClickControl(kSave);  // nothing is being edited any more
  EXPECT_FALSE(DataExists("CommonDic.txt"));
  ui::ClickControl(ui::IDOK);
  EXPECT_TRUE(dlg->IsEnded());
}

TEST_F(RefDataDlgTest, ALongDictionaryKeepsAllItsLines) {
  std::string tail;
  for (int i = 4; i <= 449; ++i) tail += i % 9 == 0 ? std::string("\r\n") : "x" + std::to_string(i) + "\r\n";
  tail += "[END]\r\n";
  WriteData("CommonDic.txt", "[A]\r\na\r\n[B]\r\n" + tail);
  Open();
  EditItem(0);
  ui::DblClickItem(kGridId, 1, 0);
  ui::TypeChars("b");
  ui::PressKey(ui::VK_TAB);
  ui::ClickControl(kSave);
  EXPECT_EQ(ReadData("CommonDic.txt"), "[A]\r\na\r\nb\r\n[B]\r\n" + tail);
  EXPECT_EQ(dlg->Dictionary().Lines().size(), 451u);
}

TEST_F(RefDataDlgTest, RefusedSavesSayWhy) {
  WriteData("CommonDic.txt", kDic);
  Open();
  EditItem(1);
  Select(0);
  ui::ClickControl(kDelete);
  ui::ClickControl(kSave);  // no word left
  EXPECT_EQ(MessageIds(), std::vector<int>{4013});
  EXPECT_EQ(ReadData("CommonDic.txt"), kDic);
  fe.Reset();
  fe.QueueAnswer(ui::IDNO);  // 135: the changes are given up
  EditItem(1);
  EXPECT_EQ(MessageIds(), std::vector<int>{135});
  EXPECT_EQ(Cell(0), "MC");
  plat::fs::Remove(ReferenceDictionaryPath());
  plat::fs::MakeFolders(ReferenceDictionaryPath());  // nothing can replace it
  ui::DblClickItem(kGridId, 1, 0);
  ui::TypeChars("DC");
  ui::PressKey(ui::VK_TAB);
  fe.Reset();
  ui::ClickControl(kSave);
  EXPECT_EQ(MessageIds(), std::vector<int>{4005});
  EXPECT_EQ(dlg->Dictionary().Lines().size(), 10u);  // the table as it was
}

// A missing file: 4006 with its path, no item; nothing is ever written.
TEST_F(RefDataDlgTest, AMissingFileIsSaidAndNeverCreated) {
  Open();
  ASSERT_EQ(MessageIds(), std::vector<int>{4006});
  EXPECT_EQ(dlg->Combo(kItems)->GetCount(), 0);
  ui::ClickControl(ui::IDOK);
  EXPECT_TRUE(dlg->IsEnded());
  EXPECT_FALSE(DataExists("CommonDic.txt"));
}

// 終了 after a change asks 130: No stays (and forgets the change), a second
// 終了 closes without asking; the file is not written.
TEST_F(RefDataDlgTest, CloseAsksOnceAfterAChangeAndNeverWrites) {
  WriteData("CommonDic.txt", kDic);
  Open();
  EditItem(0);
  Select(1);
  ui::ClickControl(kUp);
  fe.QueueAnswer(ui::IDNO);
  ui::ClickControl(ui::IDOK);
  EXPECT_FALSE(dlg->IsEnded());
  EXPECT_EQ(MessageIds(), std::vector<int>{130});
  ui::ClickControl(ui::IDOK);
  EXPECT_TRUE(dlg->IsEnded());
  EXPECT_EQ(MessageIds(), std::vector<int>{130});
  EXPECT_EQ(ReadData("CommonDic.txt"), kDic);
}

// A word typed into a cell is the grid's: 終了 asks only 130 about it, and
// once the item is saved, or given up for another one, nothing at all.
TEST_F(RefDataDlgTest, AWordTypedIntoACellIsNeverAskedAboutAsAnEntryNotAdded) {
  WriteData("CommonDic.txt", kDic);
  enum class Then { Close, Save, LoadAnother };
  for (Then then : {Then::Close, Then::Save, Then::LoadAnother}) {
    SCOPED_TRACE(static_cast<int>(then));
    WriteData("CommonDic.txt", kDic);
    fe.Reset();
    Open();
    EditItem(0);
    ui::DblClickItem(kGridId, 4, 0);
    ui::TypeChars("新");
    ui::PressKey(ui::VK_TAB);
    ASSERT_EQ(Cell(4), "新");
    std::vector<int> asked;
    if (then == Then::Save) ui::ClickControl(kSave);
    if (then == Then::LoadAnother) {
      fe.QueueAnswer(ui::IDNO);  // 135: the change is given up
      EditItem(1);
      asked.push_back(135);
    }
    if (then == Then::Close) {
      fe.QueueAnswer(ui::IDNO);  // 130: stay
      ui::ClickControl(ui::IDOK);
      EXPECT_FALSE(dlg->IsEnded());
      asked.push_back(130);
    }
    ui::ClickControl(ui::IDOK);
    EXPECT_TRUE(dlg->IsEnded());
    EXPECT_EQ(MessageIds(), asked);
    ui::CloseEndedModeless();
  }
}
