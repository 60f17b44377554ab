// Page Qx: Q2 and Q7 by the section code, the drilled depths of Q1 as
// reference depths, the code master read whole and cut to the code on leaving,
// only the lower depth formatted, and Q2's protection reasons learnt.
#include <memory>
#include <string>
#include <vector>

#include "borlex/pages/qx_page.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/input.h"
#include "platform/ui/list_box.h"
#include "platform/ui/list_view.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {

enum : int { kDepth = 1006, kSecond = 1010, kFeed = 1011, kDrain = 1012, kText = 1013, kCode = 1026, kReason = 1050 };

const char* const kDic = "[孔壁保護理由]\r\n崩壊防止\r\n逸水\r\n[水位備考]\r\n[END]\r\n";

std::string Line(const std::string& name, const std::string& value) {
  return "<" + name + ">" + value + "</" + name + ">\r\n";
}

}  // namespace

class QxPageTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    WriteData("CommonDic.txt", kDic);
    WriteData("Mst\\Q2.cde", "// 孔壁保護\r\n1 泥水\r\n 2 ケーシング\r\n\r\n9 その他(不明含む)\r\n");
    WriteData("Mst\\Q7.cde", "1 無水\r\n2 清水\r\n");
    fe.Reset();
  }
  void Open(int code) {
    page = std::make_unique<CQxPageDlg>(code);
    page->Create();
    ui::FocusControl(kGridId);
    ui::PressKey(ui::VK_DOWN);
  }
  std::vector<std::string> Entries(int id) {
    std::vector<std::string> out;
    for (int i = 0; i < page->Combo(id)->GetCount(); ++i) out.push_back(page->Combo(id)->GetLBText(i));
    return out;
  }
  std::unique_ptr<CQxPageDlg> page;
};

// Q2: five columns, the reference depths of Q1 in file order, the code master
// whole (a line beginning with a blank stays whole on leaving), values as typed
// but the depth, and the reason learnt by the dictionary.
TEST_F(QxPageTest, HoleDiameterPage) {
  WriteData("Ztmp340.tmp",
            "<削孔工程>\r\n<削孔工程_測定年月日>2019-06-01</削孔工程_測定年月日>\r\n<削孔工程_削孔深度>2.00</削孔工程_削孔深度>\r\n"
            "</削孔工程>\r\n<削孔工程>\r\n<削孔工程_削孔深度>5.50</削孔工程_削孔深度>\r\n</削孔工程>\r\n"
            "<削孔工程>\r\n<削孔工程_削孔深度>9.00</削孔工程_削孔深度>\r\n</削孔工程>\r\n");
  Open(350);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(page->GetWindowText(), "Q2 孔径・孔壁保護");
  auto* grid = page->ListView(kGridId);
  EXPECT_EQ(grid->GetColumnCount(), 5);
  EXPECT_EQ(grid->GetItemCount(), 200);
  EXPECT_FALSE(page->GetDlgItem(kFeed)->IsVisible());
  EXPECT_TRUE(page->GetDlgItem(kReason)->IsVisible());
  auto* depths = page->ListBox(1023);
  ASSERT_EQ(depths->GetCount(), 3);
  EXPECT_EQ(depths->GetText(0), "2.00");
  EXPECT_EQ(depths->GetText(2), "9.00");
  depths->Pick(1);
  EXPECT_EQ(page->GetDlgItemText(kDepth), "5.50");
  ui::FocusControl(kDepth);
  EXPECT_EQ(Entries(kCode),
            (std::vector<std::string>{"// 孔壁保護", "1 泥水", " 2 ケーシング", "", "9 その他(不明含む)"}));
  EXPECT_EQ(Entries(kReason), (std::vector<std::string>{"崩壊防止", "逸水"}));
  ui::SelectEntry(kCode, 2);
  ui::FocusControl(kText);
  EXPECT_EQ(page->GetDlgItemText(kCode), " 2 ケーシング");
  ui::SelectEntry(kCode, 1);
  ui::FocusControl(kText);
  EXPECT_EQ(page->GetDlgItemText(kCode), "1");
  ui::TypeText(kSecond, "86.0");
  ui::TypeText(kReason, "逸水");
  ui::ClickControl(1024);
  EXPECT_EQ(page->GetDlgItemText(kCode), "");
  EXPECT_EQ(page->GetDlgItemText(kReason), "");
  ui::TypeText(kDepth, "1");
  ui::TypeText(kSecond, "116");
  ui::TypeText(kReason, "湧水");
  ui::ClickControl(1024);
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_TRUE(fe.Messages().empty());
  auto record = [](const std::string& depth, const std::string& dia, const std::string& code,
                   const std::string& reason) {
    return "<孔径孔壁保護>\r\n" + Line("孔径孔壁保護_下端深度", depth) + Line("孔径孔壁保護_孔径", dia) +
           Line("孔径孔壁保護_孔壁保護コード", code) + Line("孔径孔壁保護_孔壁保護方法", "") +
           Line("孔径孔壁保護_孔壁保護実施理由", reason) + "</孔径孔壁保護>\r\n";
  };
  EXPECT_EQ(ReadData("Ztmp350.tmp"), record("1.00", "116", "", "湧水") + record("5.50", "86.0", "1", "逸水"));
  // 追加 emptied the combo: nothing learnt, the list written back as it was.
  EXPECT_EQ(ReadData("CommonDic.txt"), kDic);
  // A reason left in the combo at OK goes first in its list.
  Open(350);
  ui::SelectEntry(kReason, 1);
  // The reason picked is in no row: OK asks (5023), No saves without it.
  fe.Reset();
  fe.QueueAnswer(ui::IDNO);
  ui::ClickControl(ui::IDOK);
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].id, 5023);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_EQ(ReadData("CommonDic.txt"), "[孔壁保護理由]\r\n逸水\r\n崩壊防止\r\n[水位備考]\r\n[END]\r\n");
}

// Q7: six columns in file order, no dictionary; missing master and Q1 file.
TEST_F(QxPageTest, WaterFeedPage) {
  plat::fs::Remove("C:\\PawlgGT\\Borlex2026\\Mst\\Q7.cde");
  Open(400);
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].id, 4006);
  EXPECT_NE(fe.Messages()[0].text.find("\\Mst\\Q7.cde"), std::string::npos);
  EXPECT_EQ(page->GetWindowText(), "Q7 送水");
  EXPECT_EQ(page->ListView(kGridId)->GetColumnCount(), 6);
  EXPECT_EQ(page->ListBox(1023)->GetCount(), 0);
  EXPECT_FALSE(page->GetDlgItem(kReason)->IsVisible());
  ui::TypeText(kDepth, "3");
  ui::TypeText(kSecond, "0.5");
  ui::TypeText(kFeed, "10");
  ui::TypeText(kDrain, "8");
  ui::TypeText(kCode, "2 清水");
  ui::TypeText(kText, "x");
  ui::ClickControl(1024);
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_EQ(ReadData("Ztmp400.tmp"), "<送水条件>\r\n" + Line("送水条件_下端深度", "3.00") + Line("送水条件_送水圧", "0.5") +
                                          Line("送水条件_送水量", "10") + Line("送水条件_排水量", "8") +
                                          Line("送水条件_送水種類コード", "2") + Line("送水条件_送水種類", "x") +
                                          "</送水条件>\r\n");
  EXPECT_EQ(ReadData("CommonDic.txt"), kDic);
}
