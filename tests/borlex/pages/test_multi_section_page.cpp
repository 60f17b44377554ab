// Page Ps: the six modes (title, headings, record format, field count), the
// K record whose test name stands first in the file, lower depths that are not
// numbers, the word list of each mode and its learning rewrite.
#include <memory>
#include <string>
#include <vector>

#include "borlex/pages/multi_section_page.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/input.h"
#include "platform/ui/list_view.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {

enum : int { kUpper = 1006, kLower = 1010, kNamed = 1026, kFourth = 1012, kKeep = 1081 };

const char* const kDic =
    "[地層岩体名]\r\n"
    "a\r\n"
    "// note\r\n"
    "b\r\n"
    "[計測機器]\r\n"
    "水位計\r\n"
    "[その他原位置試験]\r\n"
    "PS検層\r\n"
    "[END]\r\n"
    "after\r\n";

std::string Line(const std::string& name, const std::string& value) {
  return "<" + name + ">" + value + "</" + name + ">\r\n";
}

std::string OtherTest(const std::string& name, const std::string& upper, const std::string& lower,
                      const std::string& result) {
  return "<その他原位置試験>\r\n" + Line("その他原位置試験_試験名", name) + Line("その他原位置試験_上端深度", upper) +
         Line("その他原位置試験_下端深度", lower) + Line("その他原位置試験_試験結果", result) +
         "</その他原位置試験>\r\n";
}

}  // namespace

class MultiSectionPageTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    fe.Reset();
  }
  void Open(int code) {
    page = std::make_unique<CMultiSectionPageDlg>(code);
    page->Create();
    ui::FocusControl(kGridId);
    ui::PressKey(ui::VK_DOWN);
  }
  std::vector<std::string> Entries(int id) {
    std::vector<std::string> out;
    for (int i = 0; i < page->Combo(id)->GetCount(); ++i) out.push_back(page->Combo(id)->GetLBText(i));
    return out;
  }
  void Add(const std::string& upper, const std::string& lower, const std::string& named, const std::string& fourth) {
    ui::TypeText(kUpper, upper);
    ui::TypeText(kLower, lower);
    ui::TypeText(kNamed, named);
    if (!fourth.empty()) ui::TypeText(kFourth, fourth);
    ui::ClickControl(1024);
  }
  std::unique_ptr<CMultiSectionPageDlg> page;
};

// Each mode: its title and headings, its record as the file holds it: the
// three-field modes end the record after the third field and never save the
// fourth column; a lower depth that is no number stays as typed.
TEST_F(MultiSectionPageTest, EachModeWritesItsOwnRecord) {
  struct Case {
    int code;
    const char* title;
    const char* third;
    const char* fourth;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {260, "J 弾性波速度検層 P波", "起振方式", "速度 m/s",
       "<P波試験>\r\n" + Line("P波試験_上端深度", "1.00") + Line("P波試験_下端深度", "2.50") +
           Line("P波試験_起振方式", "X") + Line("P波試験_速度", "Y") + "</P波試験>\r\n"},
      {270, "J 弾性波速度検層 S波", "起振方式", "速度 m/s",
       "<S波試験>\r\n" + Line("S波試験_上端深度", "1.00") + Line("S波試験_下端深度", "2.50") +
           Line("S波試験_起振方式", "X") + Line("S波試験_速度", "Y") + "</S波試験>\r\n"},
      {280, "K その他の原位置", "名称", "結果", OtherTest("X", "1.00", "2.50", "Y")},
      {320, "O2 地層･岩体区分", "地層岩体", "",
       "<地層岩体区分>\r\n" + Line("地層岩体区分_上端深度", "1.00") + Line("地層岩体区分_下端深度", "2.50") +
           Line("地層岩体区分_地層岩体名", "X") + "</地層岩体区分>\r\n"},
      {490, "U2 計測機器", "計測機器", "備考",
       "<計測機器>\r\n" + Line("計測機器_上端深度", "1.00") + Line("計測機器_下端深度", "2.50") +
           Line("計測機器_機器種別", "X") + Line("計測機器_備考", "Y") + "</計測機器>\r\n"},
      {520, "V3 トレ-サ-による地下水流動層検層判定結果", "検層結果", "",
       "<トレーサーによる地下水流動層検層判定結果>\r\n" +
           Line("トレーサーによる地下水流動層検層判定結果_上端深度", "1.00") +
           Line("トレーサーによる地下水流動層検層判定結果_下端深度", "2.50") +
           Line("トレーサーによる地下水流動層検層判定結果_地下水流動層検層結果", "X") +
           "</トレーサーによる地下水流動層検層判定結果>\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    WriteData("CommonDic.txt", kDic);
    fe.Reset();
    Open(c.code);
    EXPECT_EQ(page->GetWindowText(), c.title);
    auto* grid = page->ListView(kGridId);
    EXPECT_EQ(grid->GetItemCount(), 300);
    ASSERT_EQ(grid->GetColumnCount(), 4);
    EXPECT_EQ(grid->GetColumnHeading(2), c.third);
    EXPECT_EQ(grid->GetColumnHeading(3), c.fourth);
    EXPECT_EQ(page->GetDlgItemText(1149), std::string(c.third) + "を");
    const bool four = std::string(c.fourth) != "";
    EXPECT_EQ(page->GetDlgItem(kFourth)->IsVisible(), four);
    EXPECT_EQ(page->IsDlgButtonChecked(kKeep), four ? 1 : 0);
    Add("1", "2.5", "X", four ? "Y" : "");
    // The fourth cell of a three-field mode is never saved.
    if (!four) grid->SetItemText(0, 3, "Z");
    ui::ClickControl(ui::IDOK);
    ASSERT_TRUE(page->IsEnded());
    EXPECT_TRUE(fe.Messages().empty());
    EXPECT_EQ(ReadData("Ztmp" + std::to_string(c.code) + ".tmp"), c.expected);
  }
}

// K: the test name stands first in the file and third in the grid; the depths
// are written "%.2f", a blank lower depth stays blank.
TEST_F(MultiSectionPageTest, TheOtherTestsKeepTheirNameFirstInTheFile) {
  WriteData("Ztmp280.tmp", OtherTest("A", "1.5", "2", "B") + OtherTest("C", "0.5", "", ""));
  Open(280);
  auto* grid = page->ListView(kGridId);
  EXPECT_EQ(grid->GetItemText(0, 0), "1.5");
  EXPECT_EQ(grid->GetItemText(0, 1), "2");
  EXPECT_EQ(grid->GetItemText(0, 2), "A");
  EXPECT_EQ(grid->GetItemText(0, 3), "B");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_EQ(ReadData("Ztmp280.tmp"), OtherTest("C", "0.50", "", "") + OtherTest("A", "1.50", "2.00", "B"));
}

// A lower depth that is no number is said so (903), kept, and written as typed
// up to 12 bytes; a blank one is an empty element. One typed longer is not cut
// at OK: 4033 asks for it shorter and shows its row, the page staying open.
TEST_F(MultiSectionPageTest, ALowerDepthThatIsNoNumberIsKeptAsText) {
  WriteData("CommonDic.txt", kDic);
  Open(320);
  Add("1", "aあいうえおか", "X", "");
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].id, 903);
  EXPECT_EQ(page->ListView(kGridId)->GetItemText(0, 1), "aあいうえおか");
  Add("2", "", "Y", "");
  ui::TypeText(kUpper, "x");
  ui::ClickControl(1024);
  EXPECT_EQ(page->ListView(kGridId)->GetItemText(2, 0), "");
  // The upper depth refused is stored nowhere: OK asks (5023) first, No
  // saves without it.
  fe.Reset();
  fe.QueueAnswer(ui::IDNO);
  ui::ClickControl(ui::IDOK);
  ASSERT_FALSE(page->IsEnded());
  ASSERT_EQ(fe.Messages().size(), 2u);
  EXPECT_EQ(fe.Messages()[0].id, 5023);
  EXPECT_EQ(fe.Messages()[1].id, 4033);
  EXPECT_EQ(fe.Messages()[1].text, "文字数を減らして下さい ( 深度 下 1行目 12字以下[aあいうえお …]  )");
  EXPECT_FALSE(DataExists("Ztmp320.tmp"));
  // The row stands in the fields, the lower depth focused, to be shortened.
  EXPECT_EQ(page->GetDlgItemText(kLower), "aあいうえおか");
  EXPECT_EQ(page->GetFocusId(), kLower);
  ui::TypeText(kLower, "aあいうえお");
  fe.Reset();
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_EQ(ReadData("Ztmp320.tmp"),
            "<地層岩体区分>\r\n" + Line("地層岩体区分_上端深度", "1.00") + Line("地層岩体区分_下端深度", "aあいうえお") +
                Line("地層岩体区分_地層岩体名", "X") + "</地層岩体区分>\r\n<地層岩体区分>\r\n" +
                Line("地層岩体区分_上端深度", "2.00") + Line("地層岩体区分_下端深度", "") +
                Line("地層岩体区分_地層岩体名", "Y") + "</地層岩体区分>\r\n");
}

// A long text lower depth the work file gave is written back whole, asking
// nothing; K keeps a long one too, as its lower depth is no limited text.
TEST_F(MultiSectionPageTest, ALongTextLowerDepthAsReadIsKeptWhole) {
  const std::string meter = "<計測機器>\r\n" + Line("計測機器_上端深度", "1.00") +
                            Line("計測機器_下端深度", "孔底付近で不明のため記載") + Line("計測機器_機器種別", "X") +
                            Line("計測機器_備考", "Y") + "</計測機器>\r\n";
  WriteData("CommonDic.txt", kDic);
  WriteData("Ztmp490.tmp", meter);
  Open(490);
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(ReadData("Ztmp490.tmp"), meter);
  const std::string other = OtherTest("A", "1.00", "孔底付近で不明のため記載", "B");
  WriteData("Ztmp280.tmp", "");
  fe.Reset();
  Open(280);
  Add("1", "孔底付近で不明のため記載", "A", "B");
  fe.Reset();
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(ReadData("Ztmp280.tmp"), other);
}

// O2 (1081 clear): the list offers a and b; 追加 empties the combo, and OK
// still moves the word last added to the top of its list; comments of that
// list go, everything else stays up to "[END]".
TEST_F(MultiSectionPageTest, TheWordUsedLastMovesToTheTopOfItsList) {
  WriteData("CommonDic.txt", kDic);
  Open(320);
  EXPECT_EQ(Entries(kNamed), (std::vector<std::string>{"a", "b"}));
  ui::TypeText(kUpper, "1");
  ui::SelectEntry(kNamed, 1);
  ui::ClickControl(1024);
  EXPECT_EQ(page->GetDlgItemText(kNamed), "");
  EXPECT_EQ(page->ListView(kGridId)->GetItemText(0, 2), "b");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_EQ(ReadData("CommonDic.txt"),
            "[地層岩体名]\r\nb\r\na\r\n[計測機器]\r\n水位計\r\n[その他原位置試験]\r\nPS検層\r\n[END]\r\n");
}

// U2 (1081 set): the named value stays for the next row, the other fields go;
// 上書き and 削除 leave it too; an empty combo on OK changes no list.
TEST_F(MultiSectionPageTest, WithTheBoxSetTheNamedValueStays) {
  WriteData("CommonDic.txt", kDic);
  Open(490);
  Add("1", "2", "水位計", "note");
  EXPECT_EQ(page->GetDlgItemText(kNamed), "水位計");
  EXPECT_EQ(page->GetDlgItemText(kUpper), "");
  EXPECT_EQ(page->GetDlgItemText(kFourth), "");
  ui::ClickItem(kGridId, 0, 0);
  ui::ClickControl(1025);
  EXPECT_EQ(page->GetDlgItemText(kNamed), "水位計");
  EXPECT_EQ(page->ListView(kGridId)->GetItemText(0, 0), "");
  page->SetDlgItemText(kNamed, "");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_EQ(ReadData("CommonDic.txt"),
            "[地層岩体名]\r\na\r\n// note\r\nb\r\n[計測機器]\r\n水位計\r\n[その他原位置試験]\r\nPS検層\r\n[END]\r\n");
}

// An unknown code: an empty page that writes nothing; a missing dictionary is
// said so with its path, and not created while the page's own save fails; a
// work file that cannot be written is said so and the page stays open.
TEST_F(MultiSectionPageTest, FailuresWriteNothingTheyShouldNot) {
  Open(330);
  EXPECT_EQ(page->GetWindowText(), "");
  EXPECT_EQ(page->ListView(kGridId)->GetColumnHeading(2), "");
  EXPECT_TRUE(fe.Messages().empty());
  Add("1", "2", "X", "Y");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_FALSE(DataExists("Ztmp330.tmp"));
  EXPECT_FALSE(DataExists("Ztmp0.tmp"));

  Open(260);
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].id, 4006);
  EXPECT_NE(fe.Messages()[0].text.find("CommonDic.txt"), std::string::npos);
  plat::fs::MakeFolders("C:\\PawlgGT\\Borlex2026\\Ztmp260.tmp");
  Add("1", "2", "X", "Y");
  fe.Reset();
  ui::ClickControl(ui::IDOK);
  EXPECT_FALSE(page->IsEnded());
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].id, 4005);
  EXPECT_FALSE(DataExists("CommonDic.txt"));
}

// OK with no dictionary file makes one: 200 empty lines and "[END]", CR LF,
// the word typed not in it (no list is ever created), written whole or not
// at all. Something in its place that could not be read is left alone.
TEST_F(MultiSectionPageTest, OkWithoutADictionaryCreatesAnEmptyOne) {
  std::string empty;
  for (int i = 0; i < 200; ++i) empty += "\r\n";
  empty += "[END]\r\n";
  ASSERT_EQ(empty.size(), 407u);

  plat::fs::SetWriteFault(
      [](const std::string& path, plat::fs::WriteStage stage) {
        return stage == plat::fs::WriteStage::kWrite && path.find("CommonDic") != std::string::npos;
      });
  Open(260);
  Add("1", "2", "水位計", "");
  ui::ClickControl(ui::IDOK);
  plat::fs::SetWriteFault(nullptr);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_FALSE(DataExists("CommonDic.txt"));
  EXPECT_EQ(plat::fs::ListFolder("C:\\PawlgGT\\Borlex2026", "*Dic*").size(), 0u);

  // The page opens on the rows saved above: the same depths typed again are
  // refused (908) and stored nowhere, so OK asks (5023); No saves without them.
  Open(260);
  Add("1", "2", "水位計", "");
  EXPECT_EQ(fe.Messages().back().id, 908);
  fe.QueueAnswer(ui::IDNO);
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(fe.Messages().back().id, 5023);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_EQ(ReadData("CommonDic.txt"), empty);

  ASSERT_TRUE(plat::fs::Remove("C:\\PawlgGT\\Borlex2026\\CommonDic.txt"));
  plat::fs::MakeFolders("C:\\PawlgGT\\Borlex2026\\CommonDic.txt");
  Open(260);
  Add("1", "2", "水位計", "");
  fe.QueueAnswer(ui::IDNO);
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(fe.Messages().back().id, 5023);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_TRUE(plat::fs::IsFolder("C:\\PawlgGT\\Borlex2026\\CommonDic.txt"));
}
