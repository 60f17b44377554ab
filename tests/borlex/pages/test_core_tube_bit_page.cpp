// Page Q4: what it adds to the grid engine: the tube and bit combos from the
// reference dictionary and their learning rewrite, the reference depths of
// the drilling-speed section, 200 rows.
#include <memory>
#include <string>

#include "borlex/pages/core_tube_bit_page.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/input.h"
#include "platform/ui/list_box.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {

enum : int { kDepth = 1006, kTube = 1026, kBit = 1050, kDepthList = 1023 };

const char* const kDic =
    "// 参考データ\r\n"
    "[水位備考]\r\n"
    "自然水位\r\n"
    "[コアチューブ]\r\n"
    "シングルコアチューブ\r\n"
    "// 二重管\r\n"
    "ダブルコアチューブ\r\n"
    "[ビット]\r\n"
    "メタルクラウン\r\n"
    "ダイヤモンドビット\r\n"
    "[END]\r\n";

std::string Record(const std::string& depth, const std::string& tube, const std::string& bit) {
  return "<コアチューブビット>\r\n<コアチューブビット_下端深度>" + depth + "</コアチューブビット_下端深度>\r\n" +
         "<コアチューブビット_コアチューブ名>" + tube + "</コアチューブビット_コアチューブ名>\r\n" +
         "<コアチューブビット_ビット名>" + bit + "</コアチューブビット_ビット名>\r\n</コアチューブビット>\r\n";
}

}  // namespace

class CoreTubeBitPageTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    fe.Reset();
  }
  void Open() {
    page = std::make_unique<CCoreTubeBitDlg>();
    page->Create();
  }
  std::vector<std::string> Entries(int id) {
    std::vector<std::string> out;
    for (int i = 0; i < page->Combo(id)->GetCount(); ++i) out.push_back(page->Combo(id)->GetLBText(i));
    return out;
  }
  void Add(const std::string& depth, const std::string& tube, const std::string& bit) {
    ui::TypeText(kDepth, depth);
    ui::TypeText(kTube, tube);
    ui::TypeText(kBit, bit);
    ui::ClickControl(1024);
  }
  std::unique_ptr<CCoreTubeBitDlg> page;
};

TEST_F(CoreTubeBitPageTest, OpensWithTheDictionaryListsAndTheDrillingSpeedDepths) {
  WriteData("CommonDic.txt", kDic);
  WriteData("Ztmp360.tmp",
            "<削孔速度>\r\n<削孔速度_下端深度>1.00</削孔速度_下端深度>\r\n<削孔速度_削孔速度>12</削孔速度_削孔速度>\r\n"
            "</削孔速度>\r\n<削孔速度><削孔速度_下端深度>2.50</削孔速度_下端深度></削孔速度>\r\n");
  WriteData("Ztmp370.tmp", Record("3.00", "T", "B"));
  Open();
  EXPECT_TRUE(fe.Messages().empty());
  auto* grid = page->ListView(kGridId);
  EXPECT_EQ(grid->GetItemCount(), 200);
  EXPECT_EQ(grid->GetColumnCount(), 3);
  EXPECT_EQ(grid->GetItemText(0, 1), "T");
  EXPECT_EQ(page->CurrentRow(), 2);
  EXPECT_EQ(Entries(kTube), (std::vector<std::string>{"シングルコアチューブ", "ダブルコアチューブ"}));
  EXPECT_EQ(Entries(kBit), (std::vector<std::string>{"メタルクラウン", "ダイヤモンドビット"}));
  auto* depths = page->ListBox(kDepthList);
  ASSERT_EQ(depths->GetCount(), 2);
  EXPECT_EQ(depths->GetText(1), "2.50");
  depths->Pick(1);
  EXPECT_EQ(page->GetDlgItemText(kDepth), "2.50");
}

// A tube typed that is not in the list goes first in its item, a bit chosen
// from the list moves first; the next opening offers them first.
TEST_F(CoreTubeBitPageTest, OkWritesTheRecordsAndTheDictionaryLearnsTheNamesUsed) {
  WriteData("CommonDic.txt", kDic);
  Open();
  ui::FocusControl(kGridId);
  ui::PressKey(ui::VK_DOWN);
  Add("5", "ダブルコアチューブ", "メタルクラウン");
  Add("1.5", "ワイヤーライン", "ダイヤモンドビット");
  EXPECT_EQ(page->GetDlgItemText(kTube), "");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(ReadData("Ztmp370.tmp"), Record("1.50", "ワイヤーライン", "ダイヤモンドビット") +
                                         Record("5.00", "ダブルコアチューブ", "メタルクラウン"));
  EXPECT_EQ(ReadData("CommonDic.txt"),
            "// 参考データ\r\n[水位備考]\r\n自然水位\r\n[コアチューブ]\r\nワイヤーライン\r\nシングルコアチューブ\r\n"
            "ダブルコアチューブ\r\n[ビット]\r\nダイヤモンドビット\r\nメタルクラウン\r\n[END]\r\n");
  Open();
  EXPECT_EQ(Entries(kTube)[0], "ワイヤーライン");
}

// Confirmed without an edit, a row looked at or not: the dictionary stays
// byte for byte (before, an empty word went first in both lists, and the
// words of a row looked at moved first).
TEST_F(CoreTubeBitPageTest, AnUneditedPageLeavesTheDictionaryAsItWas) {
  for (const bool lookedAt : {false, true}) {
    SCOPED_TRACE(lookedAt ? "a row looked at" : "nothing touched");
    WriteData("CommonDic.txt", kDic);
    WriteData("Ztmp370.tmp", Record("3.00", "ダブルコアチューブ", "ダイヤモンドビット"));
    Open();
    if (lookedAt) ui::ClickItem(kGridId, 0, 1);
    ui::ClickControl(ui::IDOK);
    ASSERT_TRUE(page->IsEnded());
    EXPECT_TRUE(fe.Messages().empty());
    EXPECT_EQ(ReadData("CommonDic.txt"), kDic);
    EXPECT_EQ(ReadData("Ztmp370.tmp"), Record("3.00", "ダブルコアチューブ", "ダイヤモンドビット"));
  }
}

// Every line of a long dictionary is kept (no count limit), empty ones too.
TEST_F(CoreTubeBitPageTest, ALongDictionaryKeepsAllItsLines) {
  std::string head = "[コアチューブ]\r\nA\r\n[ビット]\r\nB\r\n[水位備考]\r\n";
  std::string tail;
  for (int i = 6; i <= 449; ++i) tail += i % 10 == 0 ? std::string("\r\n") : "r" + std::to_string(i) + "\r\n";
  tail += "[END]\r\n";
  WriteData("CommonDic.txt", head + tail);
  Open();
  ui::FocusControl(kGridId);
  ui::PressKey(ui::VK_DOWN);
  Add("1", "C", "B");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_EQ(ReadData("CommonDic.txt"), "[コアチューブ]\r\nC\r\nA\r\n[ビット]\r\nB\r\n[水位備考]\r\n" + tail);
}

// A dictionary that was not there is created empty (200 empty lines and
// "[END]", no list made for the words typed); one that cannot be rewritten is
// said so, and the page stays open.
TEST_F(CoreTubeBitPageTest, TheDictionaryIsRewrittenOnlyWhenItWasRead) {
  Open();
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].id, 4006);
  EXPECT_EQ(page->Combo(kTube)->GetCount(), 0);
  ui::FocusControl(kGridId);
  ui::PressKey(ui::VK_DOWN);
  Add("1", "T", "B");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_EQ(ReadData("Ztmp370.tmp"), Record("1.00", "T", "B"));
  std::string empty;
  for (int i = 0; i < 200; ++i) empty += "\r\n";
  EXPECT_EQ(ReadData("CommonDic.txt"), empty + "[END]\r\n");

  WriteData("CommonDic.txt", kDic);
  fe.Reset();
  Open();
  plat::fs::Remove(ReferenceDictionaryPath());
  plat::fs::MakeFolders(ReferenceDictionaryPath());  // nothing can replace it now
  ui::ClickControl(ui::IDOK);
  EXPECT_FALSE(page->IsEnded());
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].id, 4005);
}
